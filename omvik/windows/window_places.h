// Where the modeless windows open. A window reopened in this run comes back
// where it was when it was closed; a window opened for the first time takes
// the next step of a cascade down and right from the main window's corner,
// so it does not cover the one opened before it. Nothing is kept after the
// program ends.
#pragma once

#include <QHash>
#include <QPoint>
#include <QString>

class QWidget;

namespace omvik::gui {

class WindowPlaces {
public:
    // Moves a new, not yet shown window to its place; anchor is the main
    // window, or null.
    void place(QWidget& window, const QWidget* anchor);
    // Keeps the place of a window that is closing.
    void remember(const QWidget& window);

private:
    QHash<QString, QPoint> places_;  // by the window's object name
    int cascade_ = 0;
};

}  // namespace omvik::gui
