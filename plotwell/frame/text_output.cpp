#include "text_output.h"

#include "guard.h"
#include "unicode.h"

#include <QPainter>

namespace plotwell {

QString outputText(const QString& text, bool useUnicode)
{
    if (UnicodeAvailable() && useUnicode)
        return text;
    return QString::fromLatin1(text.toLatin1());
}

void DisplayUnicode(QPainter& painter, const QString& text, const TextBox& box, int format,
                    bool useUnicode)
{
    guard(QStringLiteral("Globals"), QStringLiteral("DisplayUnicode"), [&] {
        format |= tfNoPrefix;
        int flags = Qt::AlignTop;
        flags |= (format & tfCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
        if (format & tfWordBreak)
            flags |= Qt::TextWordWrap;
        // Qt processes "&" only when asked to (Qt::TextShowMnemonic), so the no-prefix
        // flag needs no translation.
        const QRect rect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
        const Qt::BGMode oldMode = painter.backgroundMode();
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.drawText(rect, flags, outputText(text, useUnicode));
        painter.setBackgroundMode(oldMode);
    });
}

} // namespace plotwell
