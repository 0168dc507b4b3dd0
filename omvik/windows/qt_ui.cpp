/*
 * Implements the core's user interface with Qt dialogs and cursors. hourglassDepth_ counts the
 * wait cursors pushed by setHourglass, so messageBox can show an arrow during a busy step and the
 * destructor can pop any still pushed. Dates come from the local clock and the default QLocale.
 */
#include "qt_ui.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>

#include "qt_text.h"

namespace omvik::gui {

namespace {

QMessageBox::Icon ToQt(Icon icon)
{
    switch (icon) {
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// An unlisted value falls back to a single Ok button.
QMessageBox::StandardButtons ToQt(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The core ends lines with CR LF; a message box wants plain line feeds.
QString MessageText(const std::string& text)
{
    QString q = Qs(text);
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return q;
}

}  // namespace

QtUi::~QtUi()
{
    // Pops one override cursor for each unbalanced setHourglass(true), leaving the application's
    // cursor stack as it was.
    while (hourglassDepth_-- > 0)
        QApplication::restoreOverrideCursor();
}

Answer QtUi::messageBox(const std::string& text, const std::string& title, Icon icon, Buttons buttons)
{
    QMessageBox box(ToQt(icon), Qs(title), MessageText(text), ToQt(buttons), QApplication::activeWindow());
    // A message must be readable with the arrow pointer even inside a busy step.
    const bool busy = hourglassDepth_ > 0;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    // Any other result, such as the box closed by Esc, falls through to the default below. With
    // OkCancel or YesNoCancel that gives Cancel, and with YesNo it gives No.
    switch (pressed) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: break;
    }
    // Closed by Esc or the close box: the button that stands for "not now".
    return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<std::string> QtUi::inputBox(const std::string& prompt, const std::string& title,
                                          const std::string& defaultText)
{
    bool ok = false;
    // ok is false when the dialog is cancelled, which returns nullopt rather than an empty string.
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), Qs(title), MessageText(prompt),
                                                 QLineEdit::Normal, Qs(defaultText), &ok);
    if (!ok)
        return std::nullopt;
    return Ss(answer);
}

// Calls nest: each on pushes a cursor and each off pops one. An off with nothing pushed is
// ignored, so it cannot remove a cursor pushed elsewhere.
void QtUi::setHourglass(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++hourglassDepth_;
    } else if (hourglassDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --hourglassDepth_;
    }
}

void QtUi::beep() { QApplication::beep(); }

DateTime QtUi::now()
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second()};
}

std::string QtUi::longDateText(const DateTime& when)
{
    return Ss(QLocale().toString(QDate(when.year, when.month, when.day), QLocale::LongFormat));
}

// The core takes a single byte, so a separator longer than one character or outside ASCII falls
// back to '.'.
char QtUi::decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? static_cast<char>(point.at(0).unicode()) : '.';
}

}  // namespace omvik::gui
