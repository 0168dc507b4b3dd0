/*
 * Styles a QLabel as a sunken result panel and turns a left-button press into clicked.
 */
#include "result_label.h"

#include <QMouseEvent>

namespace omvik::gui {

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // Wide enough for the text -0.0000E+000 in the label's font, plus 16 pixels.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0.0000E+000")) + 16);
}

void ResultLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
    // The base handler still runs, so the press is otherwise handled as for any label.
    QLabel::mousePressEvent(e);
}

}  // namespace omvik::gui
