#include "point_element.h"

#include "point_collection.h"

namespace plotwell {

using Base = CollectionElement<lngrfPointEl, lngrfPointCol>;

lngrfPointEl::lngrfPointEl(double x, double y, int32_t itemData, bool dirty) : x_(x), y_(y)
{
    Base::setItemData(itemData);
    setOwnDirty(dirty);
}

lngrfPointEl::~lngrfPointEl()
{
    if (Parent())
        Parent()->forget(this);
}

void lngrfPointEl::lastReleased() const
{
    if (Parent())
        Parent()->recycle(const_cast<lngrfPointEl*>(this));
    else
        delete this;
}

double lngrfPointEl::X() const
{
    return Parent() ? Parent()->store().x(slot_) : x_;
}

void lngrfPointEl::setX(double x)
{
    if (Parent())
        Parent()->store().setX(slot_, x);
    else {
        x_ = x;
        setOwnDirty(true);
    }
}

double lngrfPointEl::Y() const
{
    return Parent() ? Parent()->store().y(slot_) : y_;
}

void lngrfPointEl::setY(double y)
{
    if (Parent())
        Parent()->store().setY(slot_, y);
    else {
        y_ = y;
        setOwnDirty(true);
    }
}

bool lngrfPointEl::Dirty() const
{
    return Parent() ? Parent()->store().dirty(slot_) : ownDirty();
}

void lngrfPointEl::setDirty(bool dirty)
{
    if (Parent())
        Parent()->store().setDirty(slot_, dirty);
    else
        setOwnDirty(dirty);
}

int32_t lngrfPointEl::ItemData() const
{
    return Parent() ? Parent()->store().itemData(slot_) : Base::ItemData();
}

void lngrfPointEl::setItemData(int32_t v)
{
    if (Parent())
        Parent()->store().setItemData(slot_, v);
    else
        Base::setItemData(v);
}

void lngrfPointEl::detach(double x, double y, int32_t itemData, bool dirty)
{
    x_ = x;
    y_ = y;
    Base::setItemData(itemData);
    setOwnDirty(dirty);
    setParent(nullptr);
}

} // namespace plotwell
