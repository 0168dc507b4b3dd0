/*
 * Keeps one process-wide tooltip label, tied to one owner widget through an event filter.
 * SetToolTip creates or replaces the window and registers tool rectangles; the filter then shows
 * the label on the owner's tooltip events and hides it when the mouse moves out of every tool,
 * leaves the widget or presses a button.
 */
#include "tooltip.h"

#include "guard.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>

namespace plotwell {

namespace {

QPointer<TipWindow>& tipWindow()
{
    // A QPointer turns null when the window is destroyed along with its owner, so no dangling
    // window is handed out.
    static QPointer<TipWindow> w;
    return w;
}

} // namespace

TipWindow::TipWindow(QWidget* owner) : QObject(owner), owner_(owner)
{
    // A top-level tooltip window; it goes with its owner (QObject child of it).
    label_ = new QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAutoFillBackground(true);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(pal);
    owner->installEventFilter(this);
}

TipWindow::~TipWindow()
{
    delete label_;
}

void TipWindow::raiseToTop()
{
    label_->raise();
}

const TipWindow::Tool* TipWindow::toolAt(const QPoint& pos) const
{
    for (const auto& t : tools_)
        if (t.rect.contains(pos))
            return &t;
    return nullptr;
}

void TipWindow::showAt(const QPoint& pos)
{
    const Tool* tool = owner_ ? toolAt(pos) : nullptr;
    if (!tool || tool->text.isEmpty()) {
        label_->hide();
        return;
    }
    label_->setMaximumWidth(maxWidth_);
    label_->setText(tool->text);
    label_->adjustSize();
    // Centred under the tool: a tool spanning x 10 to 49 has centre 29, so a 60-pixel label starts
    // at x -1, one pixel below the tool's bottom, in owner coordinates mapped to the screen.
    const QPoint below(tool->rect.center().x() - label_->width() / 2, tool->rect.bottom() + 1);
    label_->move(owner_->mapToGlobal(below));
    label_->show();
}

bool TipWindow::isShowing() const
{
    return label_->isVisible();
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == owner_) {
        switch (event->type()) {
        case QEvent::ToolTip:
            showAt(static_cast<QHelpEvent*>(event)->pos());
            // Consuming the event keeps Qt's own tooltip from showing as well.
            return true;
        case QEvent::MouseMove:
            if (isShowing() && !toolAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                label_->hide();
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
            label_->hide();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

TipWindow* currentTipWindow()
{
    return tipWindow().data();
}

void SetToolTip(const QString& text, int left, int top, int width, int height, QWidget* owner,
                bool force)
{
    guard(QStringLiteral("Globals"), QStringLiteral("SetToolTip"), [&] {
        TipWindow* w = tipWindow().data();
        // For the same owner without force, the existing window is kept and the new tool is added
        // to those already registered.
        if (!w || w->owner() != owner || force) {
            delete w;
            tipWindow() = nullptr;
            // An empty text leaves no window at all.
            if (text.isEmpty())
                return;
            if (!owner)
                throw Error::invalidArgument();
            tipWindow() = new TipWindow(owner);
            w = tipWindow().data();
        }
        w->raiseToTop();
        w->addTool(QRect(left, top, width, height), text);
        w->setMaxWidth(80);
    });
}

} // namespace plotwell
