// The base of the modeless windows: a window exists ("is loaded") from its
// first use until it is closed, and closing it unloads it, so the next use
// builds it afresh. A window may refuse to close (queryClose); an accepted
// close raises unloaded() at once, before the object is deleted later.
//
// It is a QDialog so that its default button answers Enter; Esc, which a
// dialog takes as "reject", does nothing here unless a window says so.
#pragma once

#include <QDialog>

namespace omvik::gui {

class LoadedWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoadedWindow(QWidget* parent);

    // Raised by each activation; the windows refresh themselves here.
    virtual void onActivate() {}

signals:
    void unloaded();

protected:
    virtual bool queryClose() { return true; }
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}
};

// Window flags of a window with a close box and no minimize or maximize button.
Qt::WindowFlags FixedWindowFlags();

}  // namespace omvik::gui
