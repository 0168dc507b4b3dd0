// Omvik Tools: starts the core and shows the main window maximized.
#include <QApplication>

#include "frm_main.h"
#include "omvik_app.h"
#include "program_start.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Omvik Tools"));
    return omvik::gui::StartProgram([](omvik::gui::OmvikApp& app) {
        app.mainWindow().showMaximized();
        return QApplication::exec();
    });
}
