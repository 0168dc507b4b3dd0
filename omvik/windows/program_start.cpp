/*
 * Resolves the data folder and starts the core with a Qt message interface, and only then builds
 * the dialogs, the graph library and the application object. All are stack objects that live until
 * run returns, and the app holds references to them.
 */
#include "program_start.h"

#include <QApplication>
#include <QDir>

#include "data/program_folder.h"
#include "data/program_state.h"
#include "omvik_app.h"
#include "plotwell_library.h"
#include "qt_ui.h"
#include "save_dialog.h"

namespace omvik::gui {

int StartProgram(const std::function<int(OmvikApp&)>& run)
{
    const std::string exeDir = QDir(QApplication::applicationDirPath()).absolutePath().toStdString();
    const std::string folder = ResolveProgramFolder(exeDir, OMVIK_INSTALL_DATADIR, UserDataHome());

    QtUi ui;
    ProgramState state;
    if (!StartupInit(state, ui, folder))
        return 1;

    QtSaveDialog saveDialog;
    PlotwellLibrary graphs(QApplication::applicationDirPath());
    OmvikApp app(state, ui, saveDialog, graphs);
    return run(app);
}

}  // namespace omvik::gui
