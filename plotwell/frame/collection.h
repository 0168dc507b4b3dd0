// OrderedCollection<T>: the one ordered, 1-based container behind every collection
// of the controls (series, points, base lines, captions, ...).
//
// Elements are held by Ref (a host may keep one after removal). Text keys are
// optional, unique and compared without regard to case. An element's position is
// found by identity on each call: elements that carry an ordered slot (every
// CollectionElement) are found at their slot in constant time, others by a walk.
// Removing the first element moves no slot, so emptying a collection from the front
// costs O(n); any other removal renumbers the elements after it.
#pragma once

#include "error.h"
#include "ref.h"
#include "variant.h"
#include "variant_convert.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>

namespace plotwell {

template <class T>
concept HasOrderedSlot = requires(const T& t) { t.orderedSlot(); };

template <class T>
class OrderedCollection {
public:
    using const_iterator = typename std::deque<Ref<T>>::const_iterator;

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // The element at a 1-based position; an invalid argument outside 1..count.
    const Ref<T>& at(int64_t position) const
    {
        if (position < 1 || position > count())
            throw Error::invalidArgument();
        return items_[static_cast<size_t>(position - 1)];
    }

    // The element added under a key (without regard to case); an invalid argument when none.
    const Ref<T>& byKey(const QString& key) const
    {
        const auto it = keys_.constFind(key.toCaseFolded());
        if (it == keys_.constEnd())
            throw Error::invalidArgument();
        return at(indexOf(it.value()));
    }

    bool hasKey(const QString& key) const { return keys_.contains(key.toCaseFolded()); }

    // Item by a Variant: a text selects by key, also when it reads as a number;
    // anything else is a position (rounded half to even).
    const Ref<T>& item(const Variant& index) const
    {
        if (const auto* text = index.peek<QString>())
            return byKey(*text);
        return at(toInt32(index));
    }

    // Appends, under a key when one is given (an existing key is an invalid argument).
    void append(Ref<T> element, const QString& key = QString())
    {
        if (!key.isEmpty()) {
            const QString folded = key.toCaseFolded();
            if (keys_.contains(folded))
                throw Error{457, QStringLiteral("This key is already associated with an element of this collection")};
            keys_.insert(folded, element.get());
            keyOf_.insert(element.get(), folded);
        }
        if constexpr (HasOrderedSlot<T>)
            element->setOrderedSlot(head_ + static_cast<int64_t>(items_.size()));
        items_.push_back(std::move(element));
    }

    // Removes the entry at a 1-based position (and its key) and returns the element.
    Ref<T> removeAt(int64_t position)
    {
        Ref<T> element = at(position);
        if (const auto key = keyOf_.constFind(element.get()); key != keyOf_.constEnd()) {
            keys_.remove(key.value());
            keyOf_.erase(key);
        }
        items_.erase(items_.begin() + (position - 1));
        if constexpr (HasOrderedSlot<T>) {
            if (position == 1)
                ++head_;
            else
                for (size_t i = static_cast<size_t>(position - 1); i < items_.size(); ++i)
                    items_[i]->setOrderedSlot(items_[i]->orderedSlot() - 1);
        }
        return element;
    }

    // 1-based position of the element by identity; 0 when it is not here.
    int32_t indexOf(const T* element) const
    {
        if constexpr (HasOrderedSlot<T>) {
            const int64_t i = element->orderedSlot() - head_;
            if (i >= 0 && i < static_cast<int64_t>(items_.size())
                && items_[static_cast<size_t>(i)].get() == element)
                return static_cast<int32_t>(i + 1);
            return 0;
        }
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == element)
                return static_cast<int32_t>(i + 1);
        return 0;
    }

    // The Index(Key) rule shared by the collections: a numeric key (number, or text
    // that reads as one) rounded half to even is the answer when it lies in 1..count,
    // else 0; any other key is compared as text, without regard to case, with the
    // name that nameOf gives each element, and the first match's position is the answer.
    template <class NameOf>
    int32_t indexByKey(const Variant& key, NameOf nameOf) const
    {
        if (isNumeric(key)) {
            const int32_t k = toInt32(key);
            return k >= 1 && k <= count() ? k : 0;
        }
        const QString text = toText(key);
        for (size_t i = 0; i < items_.size(); ++i)
            if (nameOf(*items_[i]).compare(text, Qt::CaseInsensitive) == 0)
                return static_cast<int32_t>(i + 1);
        return 0;
    }

    // Clears the back link of every element (the owner is going away while a host
    // may still hold elements).
    void detachAll() const
    {
        for (const auto& e : items_)
            e->setParent(nullptr);
    }

    // The Clear of every collection: remove the first element through the owner's
    // Remove until none is left. Stops if a Remove did not shrink the collection (a
    // host handler adding while it is cleared), rather than looping for ever.
    template <class RemoveFirst>
    void removeEachFirst(RemoveFirst removeFirst) const
    {
        while (count() > 0) {
            const int32_t before = count();
            removeFirst();
            if (count() >= before)
                break;
        }
    }

private:
    // A deque: appending never moves the elements and removing the first one (how
    // every Clear empties a collection) costs O(1), so clearing n elements is O(n).
    std::deque<Ref<T>> items_;
    QHash<QString, T*> keys_; // case-folded key -> element
    QHash<const T*, QString> keyOf_; // and back
    int64_t head_ = 0;        // the ordered slot of the first element
};

} // namespace plotwell
