#include "window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace omvik::gui {

namespace {
constexpr int kFirstStep = 40;  // from the anchor's corner, clear of its menu bar
constexpr int kStep = 32;       // a title bar's height, so each caption shows
constexpr int kSteps = 10;      // then the cascade starts again at the top
}  // namespace

void WindowPlaces::place(QWidget& window, const QWidget* anchor)
{
    if (const auto it = places_.constFind(window.objectName()); it != places_.constEnd()) {
        window.move(*it);
        return;
    }
    const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QPoint corner = anchor ? anchor->geometry().topLeft() : area.topLeft();
    QPoint at = corner + QPoint(kFirstStep, kFirstStep) + cascade_ * QPoint(kStep, kStep);
    cascade_ = (cascade_ + 1) % kSteps;
    // Keep the caption on the screen.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - 200)));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - 100)));
    window.move(at);
}

void WindowPlaces::remember(const QWidget& window) { places_.insert(window.objectName(), window.pos()); }

}  // namespace omvik::gui
