// The library's common error box and the replaceable sink that shows message boxes.
//
// Every library procedure reports its failures through ReportError; the warning of a
// duplicate element goes through the same sink. The default sink shows a modal
// QMessageBox; tests and headless hosts install their own.
#pragma once

#include "plotwell_export.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace plotwell {

enum class BoxIcon { None, Exclamation, Information, Critical };

struct MessageBoxRequest {
    QString text;
    QString title; // empty: no title given (the host's application title is used)
    BoxIcon icon = BoxIcon::None;
};

using MessageSink = std::function<void(const MessageBoxRequest&)>;

// Installs a sink and returns the one it replaces; an empty sink restores the default.
PLOTWELL_EXPORT MessageSink setMessageSink(MessageSink sink);

// Shows a message box through the current sink. Failures of the sink are swallowed.
PLOTWELL_EXPORT void ShowMessageBox(const MessageBoxRequest& request);

// The text of the error box: number, module, procedure, an empty line, the description.
PLOTWELL_EXPORT QString ErrorBoxText(int32_t number, const QString& description,
                                     const QString& module, const QString& procedure);

// Shows the "Error!" box (exclamation icon, OK button). Errors inside are ignored.
PLOTWELL_EXPORT void ReportError(int32_t number, const QString& description, const QString& module,
                                 const QString& procedure);

} // namespace plotwell
