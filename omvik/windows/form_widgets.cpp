/*
 * Builds widgets shared by the window layouts: a right-aligned text box wide enough for ten zeros,
 * and the system's fixed-pitch font at a chosen size and weight.
 */
#include "form_widgets.h"

#include <QFontDatabase>

namespace omvik::gui {

QLineEdit* NumberBox(const char* objectName, QWidget* parent, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    // The width of ten "0" characters in the box's own font, plus 12 pixels.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    return box;
}

QFont FixedFont(double pointSize, bool bold)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace omvik::gui
