// The save-file dialog for reports: the ".REP" filter and all files, the
// default extension "rep", the overwrite question, and a folder that must
// exist and take the file (otherwise the dialog says so and asks again).
#pragma once

#include "report/report_file.h"

class QWidget;

namespace omvik::gui {

class QtSaveDialog : public omvik::SaveDialog {
public:
    std::optional<std::string> askSaveFileName(const std::string& initialPath,
                                               const std::string& folder) override;
    // The user's documents folder, or the home folder when there is none.
    std::string documentsFolder() override;
};

// Why a chosen path cannot take a report file, empty when it can.
std::string SavePathProblem(const std::string& path);

}  // namespace omvik::gui
