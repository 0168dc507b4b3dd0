// The bordered, light-yellow, right-aligned label that shows a result; a
// click on it raises clicked() (the windows answer with a beep).
#pragma once

#include <QLabel>

namespace omvik::gui {

class ResultLabel : public QLabel {
    Q_OBJECT
public:
    explicit ResultLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace omvik::gui
