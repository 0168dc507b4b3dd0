/*
 * Builds the modal about window: a plain-text label with the product name, version and legal
 * notices, above an OK button and a System Info button. OK accepts the dialog. System Info asks
 * the finder for a program path and passes it to the starter, which by default starts it detached
 * with no arguments. The setters can replace either function at any time before the click. An
 * empty path, an unset function or a failed start shows an error box instead.
 */
#include "about_box.h"

#include "guard.h"
#include "library_info.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace plotwell {

namespace {

// System-information programs of the common Linux desktops, in order of preference.
QString findSystemInfoProgram()
{
    // The first name found wins, so the order of this list sets the preference.
    for (const char* name : {"kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    // An empty path means none was found; startSystemInfo then reports the error.
    return QString();
}

} // namespace

QString AboutDialog::versionText()
{
    // For example, major 2, minor 1 and revision 0 give "Version 2.1.0".
    return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), finder_(findSystemInfoProgram),
      starter_([](const QString& p) { return QProcess::startDetached(p, {}); })
{
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kProductName));
    text_ = QString::fromLatin1(kProductName) + QLatin1Char('\n') + versionText() + QStringLiteral("\n\n")
        + QString::fromLatin1(kLegalNotices);
    auto* label = new QLabel(text_, this);
    // The legal notices are shown as written, never interpreted as rich text.
    label->setTextFormat(Qt::PlainText);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    sysInfo_ = new QPushButton(QStringLiteral("&System Info..."), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(sysInfo_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo_, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);
}

QString AboutDialog::shownText() const
{
    return text_;
}

void AboutDialog::startSystemInfo()
{
    guard(QStringLiteral("frmAbout"), QStringLiteral("cmdSysInfo_Click"), [&] {
        const QString program = finder_ ? finder_() : QString();
        // Short-circuit order: the starter is only called with a non-empty path and only when it
        // is set.
        if (program.isEmpty() || !starter_ || !starter_(program))
            ShowMessageBox({QStringLiteral("System Information Is Unavailable At This Time"),
                            QStringLiteral("Error!"), BoxIcon::Exclamation});
    });
}

void showAboutBox(QWidget* parent)
{
    AboutDialog dialog(parent);
    dialog.exec();
}

} // namespace plotwell
