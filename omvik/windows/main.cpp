// Omvik Tools: resolves the data folder, starts the core, shows the main
// window maximized.
#include <QApplication>
#include <QDir>

#include "data/program_folder.h"
#include "data/program_state.h"
#include "frm_main.h"
#include "omvik_app.h"
#include "plotwell_library.h"
#include "qt_ui.h"
#include "save_dialog.h"
#include "screenshot_tour.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Omvik Tools"));

    const std::string exeDir = QDir(QApplication::applicationDirPath()).absolutePath().toStdString();
    const std::string folder =
        omvik::ResolveProgramFolder(exeDir, OMVIK_INSTALL_DATADIR, omvik::UserDataHome());

    omvik::gui::QtUi ui;
    omvik::ProgramState state;
    if (!omvik::StartupInit(state, ui, folder))
        return 1;

    omvik::gui::QtSaveDialog saveDialog;
    omvik::gui::PlotwellLibrary graphs(QApplication::applicationDirPath());
    omvik::gui::OmvikApp app(state, ui, saveDialog, graphs);
    app.mainWindow().showMaximized();

    if (const QString shots = qEnvironmentVariable("OMVIK_SCREENSHOT_DIR"); !shots.isEmpty())
        return omvik::gui::RunScreenshotTour(app, shots);
    return application.exec();
}
