// SetToolTip: the library's one tooltip window, shared by all controls of the process.
//
// The window belongs to one owner widget and holds tools (rectangles in the owner's
// pixels with a text); it pops up while the mouse rests in a tool, centred under it,
// white with black text, at most 80 pixels wide (longer texts wrap). A call for
// another owner, a forced call, or a call when no window exists re-creates it; an
// empty text then removes it.
#pragma once

#include "plotwell_export.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

namespace plotwell {

class PLOTWELL_EXPORT TipWindow : public QObject {
    Q_OBJECT
public:
    struct Tool {
        QRect rect;
        QString text;
    };

    explicit TipWindow(QWidget* owner);
    ~TipWindow() override;

    QWidget* owner() const { return owner_; }
    const std::vector<Tool>& tools() const { return tools_; }
    void addTool(const QRect& rect, const QString& text) { tools_.push_back({rect, text}); }
    int maxWidth() const { return maxWidth_; }
    void setMaxWidth(int w) { maxWidth_ = w; }
    void raiseToTop();

    // The tool under a point of the owner (the first registered), nullptr when none.
    const Tool* toolAt(const QPoint& pos) const;
    // Shows the tip of the tool under pos (hides it when there is none).
    void showAt(const QPoint& pos);
    bool isShowing() const;
    QLabel* label() const { return label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> owner_;
    std::vector<Tool> tools_;
    int maxWidth_ = 80;
    QLabel* label_ = nullptr;
};

// The library's tooltip window, nullptr when none exists.
PLOTWELL_EXPORT TipWindow* currentTipWindow();

PLOTWELL_EXPORT void SetToolTip(const QString& text, int left, int top, int width, int height,
                                QWidget* owner, bool force);

} // namespace plotwell
