// omvik-screenshots FOLDER: starts Omvik Tools as the program does, opens
// every window with a worked example, saves one PNG per window into FOLDER
// and ends. A documentation tool built beside the program; not installed.
#include <QApplication>
#include <QTextStream>

#include "frm_main.h"
#include "omvik_app.h"
#include "program_start.h"
#include "screenshot_tour.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Omvik Tools"));
    if (argc != 2) {
        QTextStream(stderr) << "usage: omvik-screenshots FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    return omvik::gui::StartProgram([&](omvik::gui::OmvikApp& app) {
        app.mainWindow().showMaximized();
        return omvik::gui::RunScreenshotTour(app, folder);
    });
}
