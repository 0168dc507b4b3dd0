// The library's about window: product name, version (major.minor.revision), legal
// notices, an OK button and "&System Info..." that starts the system's
// system-information program.
#pragma once

#include "plotwell_export.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace plotwell {

class PLOTWELL_EXPORT AboutDialog : public QDialog {
    Q_OBJECT
public:
    // Finds the system-information program (empty: none) and starts it.
    using ProgramFinder = std::function<QString()>;
    using ProgramStarter = std::function<bool(const QString& program)>;

    explicit AboutDialog(QWidget* parent = nullptr);

    void setProgramFinder(ProgramFinder f) { finder_ = std::move(f); }
    void setProgramStarter(ProgramStarter s) { starter_ = std::move(s); }
    QPushButton* okButton() const { return ok_; }
    QPushButton* systemInfoButton() const { return sysInfo_; }
    QString shownText() const;

    static QString versionText();

private:
    void startSystemInfo();

    QPushButton* ok_ = nullptr;
    QPushButton* sysInfo_ = nullptr;
    QString text_;
    ProgramFinder finder_;
    ProgramStarter starter_;
};

// Shows the about window modally.
PLOTWELL_EXPORT void showAboutBox(QWidget* parent);

} // namespace plotwell
