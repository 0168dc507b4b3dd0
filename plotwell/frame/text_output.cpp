/*
 * Chooses the text form for the wide-character or 8-bit path and draws it through the canvas, with
 * failures reported to the error box.
 */
#include "text_output.h"

#include "guard.h"
#include "unicode.h"

namespace plotwell {

QString outputText(const QString& text, bool useUnicode)
{
    // Text stays unchanged only when Unicode is both available and asked for.
    if (UnicodeAvailable() && useUnicode)
        return text;
    return QString::fromLatin1(text.toLatin1());
}

void DisplayUnicode(Canvas& canvas, const QString& text, const TextBox& box, unsigned format,
                    bool useUnicode)
{
    guard(QStringLiteral("Globals"), QStringLiteral("DisplayUnicode"), [&] {
        canvas.drawText(outputText(text, useUnicode), box.left, box.top, box.right, box.bottom,
                        format | TextFormat::NoPrefix);
    });
}

} // namespace plotwell
