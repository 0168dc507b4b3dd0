#include "combo_list.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include "qt_text.h"

namespace omvik::gui {

ComboList::ComboList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] { emit chosen(); });
}

ComboList* List(const char* objectName, QWidget* parent)
{
    auto* c = new ComboList(parent);
    c->setObjectName(QLatin1String(objectName));
    return c;
}

// Left to the window around the list, which may scroll.
void ComboList::wheelEvent(QWheelEvent* e) { e->ignore(); }

void ComboList::clear()
{
    const QSignalBlocker quiet(this);
    QComboBox::clear();
}

void ComboList::add(const std::string& text)
{
    const QSignalBlocker quiet(this);
    addItem(Qs(text));
    // A list gains no selection by being filled.
    if (QComboBox::count() == 1)
        setCurrentIndex(-1);
}

int ComboList::count() const { return QComboBox::count(); }

std::string ComboList::item(int index) const { return Ss(itemText(index)); }

int ComboList::selection() const { return currentIndex(); }

void ComboList::setSelection(int index)
{
    const int next = index >= 0 && index < count() ? index : -1;
    // Only a change of selection counts as a choice, as with the user's clicks.
    if (next == currentIndex())
        return;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(next);
    }
    emit chosen();
}

void ComboList::showPopup()
{
    emit aboutToOpen();
    QComboBox::showPopup();
}

}  // namespace omvik::gui
