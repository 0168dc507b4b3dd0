#include "loaded_window.h"

#include <QCloseEvent>

namespace omvik::gui {

Qt::WindowFlags FixedWindowFlags()
{
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

LoadedWindow::LoadedWindow(QWidget* parent) : QDialog(parent, FixedWindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

bool LoadedWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        onActivate();
    return QDialog::event(e);
}

void LoadedWindow::closeEvent(QCloseEvent* e)
{
    // QDialog's own close handling would route through reject(); a loaded
    // window decides here and is gone once it accepts.
    if (!queryClose()) {
        e->ignore();
        return;
    }
    e->accept();
    emit unloaded();
}

}  // namespace omvik::gui
