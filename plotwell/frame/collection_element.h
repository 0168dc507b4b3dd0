// CollectionElement<Self, Owner>: what every element of a collection has: the
// non-owning back link Parent (cleared on removal), Index (its 1-based position in
// Parent, found by identity on each call; 0 without Parent) and the host's ItemData,
// with their dispatch rows.
#pragma once

#include "dispatchable.h"
#include "guard.h"
#include "variant_convert.h"

namespace plotwell {

template <class Self, class Owner>
class CollectionElement : public Dispatchable {
public:
    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }

    int32_t Index() const
    {
        return guard(this, QStringLiteral("Index [Get]"),
                     [&] { return parent_ ? parent_->indexOf(static_cast<const Self*>(this)) : 0; });
    }

    Owner* Parent() const { return parent_; }
    void setParent(Owner* parent) { parent_ = parent; }

    // Where the owner's OrderedCollection last put this element (see collection.h).
    int64_t orderedSlot() const { return orderedSlot_; }
    void setOrderedSlot(int64_t slot) { orderedSlot_ = slot; }

    static DispatchMember indexRow(int32_t id)
    {
        DispatchMember m;
        m.dispid = id;
        m.name = QStringLiteral("Index");
        m.get = [](Dispatchable& o, Args) { return Variant(static_cast<CollectionElement&>(o).Index()); };
        return m;
    }
    static DispatchMember itemDataRow(int32_t id)
    {
        DispatchMember m;
        m.dispid = id;
        m.name = QStringLiteral("ItemData");
        m.get = [](Dispatchable& o, Args) { return Variant(static_cast<CollectionElement&>(o).ItemData()); };
        m.let = [](Dispatchable& o, Args, const Variant& v) {
            static_cast<CollectionElement&>(o).setItemData(toInt32(v));
        };
        return m;
    }

private:
    // First, so that it fills the spare word of the base: a point element stays small.
    int32_t itemData_ = 0;
    Owner* parent_ = nullptr;
    int64_t orderedSlot_ = -1;
};

} // namespace plotwell
