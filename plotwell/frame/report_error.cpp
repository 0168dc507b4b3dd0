/*
 * Routes message boxes through one replaceable sink, with a modal QMessageBox as the default, and
 * builds the library's error box text on top of it.
 */
#include "report_error.h"

#include <QApplication>
#include <QMessageBox>

namespace plotwell {

namespace {

void showQtBox(const MessageBoxRequest& r)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return; // no widgets in this process: nothing can be shown
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (r.icon) {
    case BoxIcon::None: icon = QMessageBox::NoIcon; break;
    case BoxIcon::Exclamation: icon = QMessageBox::Warning; break;
    case BoxIcon::Information: icon = QMessageBox::Information; break;
    case BoxIcon::Critical: icon = QMessageBox::Critical; break;
    }
    const QString title = r.title.isEmpty() ? QApplication::applicationDisplayName() : r.title;
    QMessageBox box(icon, title, r.text, QMessageBox::Ok);
    box.exec();
}

MessageSink& currentSink()
{
    // A function-local static, so the default sink is set up on first use whatever the order of
    // static initialisation.
    static MessageSink sink = showQtBox;
    return sink;
}

} // namespace

MessageSink setMessageSink(MessageSink sink)
{
    MessageSink previous = std::move(currentSink());
    // The previous sink goes back to the caller even when it was the default, so it can be
    // reinstalled later.
    currentSink() = sink ? std::move(sink) : MessageSink(showQtBox);
    return previous;
}

void ShowMessageBox(const MessageBoxRequest& request)
{
    try {
        currentSink()(request);
    } catch (...) {
        // A failing box must not turn into a failure of the procedure that reports.
    }
}

QString ErrorBoxText(int32_t number, const QString& description, const QString& module,
                     const QString& procedure)
{
    // Worked: number 5, module Graph and procedure Draw give "Error Number: 5", "Module: Graph",
    // "Procedure: Draw", an empty line and then the description, each line ended by CR LF.
    const QString br = QStringLiteral("\r\n");
    return QStringLiteral("Error Number: ") + QString::number(number) + br + QStringLiteral("Module: ")
        + module + br + QStringLiteral("Procedure: ") + procedure + br + br + description + br;
}

void ReportError(int32_t number, const QString& description, const QString& module,
                 const QString& procedure)
{
    try {
        ShowMessageBox({ErrorBoxText(number, description, module, procedure),
                        QStringLiteral("Error!"), BoxIcon::Exclamation});
    } catch (...) {
    }
}

} // namespace plotwell
