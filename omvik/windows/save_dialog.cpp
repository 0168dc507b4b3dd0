/*
 * Asks for a report file name with QFileDialog and checks the chosen path before returning it.
 * When a path fails the check, a warning explains why and the dialog opens again.
 */
#include "save_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "qt_text.h"

namespace omvik::gui {

// An existing file must itself be writable, while a new file needs a writable folder. Both
// messages show the path with native separators.
std::string SavePathProblem(const std::string& path)
{
    const QFileInfo file(Qs(path));
    const QFileInfo dir(file.absolutePath());
    if (!dir.exists() || !dir.isDir())
        return "The folder " + Ss(QDir::toNativeSeparators(dir.absoluteFilePath())) + " does not exist.";
    if (file.exists() ? !file.isWritable() : !dir.isWritable())
        return "The file " + Ss(QDir::toNativeSeparators(file.absoluteFilePath())) + " cannot be written.";
    return {};
}

std::string QtSaveDialog::documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // The trailing slash lets callers append a file name directly.
    return Ss(QDir(folder).absolutePath() + QLatin1Char('/'));
}

std::optional<std::string> QtSaveDialog::askSaveFileName(const std::string& initialPath,
                                                         const std::string& folder)
{
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Save Report"), Qs(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Upper- and lower-case extensions both count: Linux names are case-sensitive.
    dialog.setNameFilters({QStringLiteral("Report(*.REP *.rep)"), QStringLiteral("AllFiles(*)")});
    dialog.setDefaultSuffix(QStringLiteral("rep"));
    dialog.selectFile(Qs(initialPath));
    // Loops until a usable path is chosen or the dialog is cancelled; an empty selection also ends
    // the loop with nullopt.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty())
            break;
        const std::string path = Ss(chosen.front());
        const std::string problem = SavePathProblem(path);
        if (problem.empty())
            return path;
        QMessageBox::warning(&dialog, QStringLiteral("Save Report"), Qs(problem));
    }
    return std::nullopt;
}

}  // namespace omvik::gui
