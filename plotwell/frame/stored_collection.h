// StoredCollection<El>: a collection face whose elements are objects kept in an
// OrderedCollection (1-based, optional case-insensitive keys). The collection class
// adds its Add, Remove and Clear on top and, when its elements have names, says which
// text Index compares (indexName). Its elements are detached when it goes away, as a
// host may still hold them.
#pragma once

#include "collection.h"
#include "collection_face.h"

namespace plotwell {

template <class El>
class StoredCollection : public CollectionFace<El> {
public:
    ~StoredCollection() override { items_.detachAll(); }

    const OrderedCollection<El>& items() const { return items_; }
    int32_t indexOf(const El* element) const override { return items_.indexOf(element); }

protected:
    // The first steps of a Remove: the element Item gives for the index (the error box
    // "Item" when there is none, then an object-required error for the caller's trap),
    // detached and taken out of the collection.
    Ref<El> takeItem(const Variant& index)
    {
        const Ref<El> element = this->Item(index);
        if (!element)
            throw Error::objectRequired();
        element->setParent(nullptr);
        items_.removeAt(items_.indexOf(element.get()));
        return element;
    }

    int32_t elementCount() const override { return items_.count(); }
    Ref<El> elementAt(int32_t position) const override { return items_.at(position); }
    Ref<El> elementByKey(const QString& key) const override { return items_.byKey(key); }

    bool childrenDirty() const override
    {
        if constexpr (requires(const El& e) { e.Dirty(); }) {
            for (const auto& e : items_)
                if (e->Dirty())
                    return true;
        }
        return false;
    }
    void clearChildrenDirty() override
    {
        if constexpr (requires(El& e) { e.setDirty(false); }) {
            for (const auto& e : items_)
                e->setDirty(false);
        }
    }

    OrderedCollection<El> items_;
};

} // namespace plotwell
