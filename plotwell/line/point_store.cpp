/*
 * Carries out the moves of the point store: appends into the PointBlock, removals that either
 * close the gap or advance head_, and compaction of the dead head. itemData_ is either empty or
 * exactly end_ entries long, and each path that changes end_ keeps it that way.
 */
#include "point_store.h"

#include <algorithm>
#include <cstring>

namespace plotwell {

void PointStore::setItemData(size_t slot, int32_t v)
{
    if (itemData_.empty()) {
        // Setting 0 on an empty table allocates nothing, because itemData() already reads 0 there.
        if (v == 0)
            return;
        itemData_.assign(end_, 0);
    }
    itemData_[slot] = v;
}

void PointStore::grow(size_t atLeast)
{
    // The room at least doubles and is never below 64: the first append gives 64, then 128, 256.
    block_.reserve(std::max({atLeast, 2 * block_.capacity(), size_t{64}}), end_);
}

void PointStore::append(std::span<const double> xs, std::span<const double> ys)
{
    const size_t n = std::min(xs.size(), ys.size());
    if (n == 0)
        return;
    // Room for the whole span is reserved at once, keeping the first end_ points.
    block_.reserve(end_ + n, end_);
    std::memcpy(block_.xs() + end_, xs.data(), n * sizeof(double));
    std::memcpy(block_.ys() + end_, ys.data(), n * sizeof(double));
    std::memset(block_.dirty() + end_, 1, n);
    end_ += n;
    if (!itemData_.empty())
        itemData_.resize(end_, 0);
}

void PointStore::moveDown(size_t from, size_t to)
{
    const size_t n = end_ - from;
    std::memmove(block_.xs() + to, block_.xs() + from, n * sizeof(double));
    std::memmove(block_.ys() + to, block_.ys() + from, n * sizeof(double));
    std::memmove(block_.dirty() + to, block_.dirty() + from, n);
    // end_ drops by the width of the gap: from 10 to 9 when from is 6 and to is 5.
    end_ -= from - to;
}

PointStore::Removal PointStore::remove(size_t slot)
{
    // Removing any slot but the head closes the gap, moving every later slot down by one.
    if (slot != head_) {
        moveDown(slot + 1, slot);
        if (!itemData_.empty())
            itemData_.erase(itemData_.begin() + static_cast<std::ptrdiff_t>(slot));
        return {Shift::AfterOne, 0};
    }
    ++head_;
    if (head_ == end_) {
        // Empty: start again at slot 0, keeping the room for a refill.
        const size_t compacted = head_;
        head_ = end_ = 0;
        itemData_.clear();
        return {Shift::All, compacted};
    }
    // Compaction runs only when the dead head is at least 4096 and at least as large as the live
    // part. Head 5000 with 3000 live points compacts; with 6000 live points it does not.
    if (head_ < 4096 || head_ < size())
        return {};
    const size_t compacted = head_;
    moveDown(head_, 0);
    if (!itemData_.empty())
        itemData_.erase(itemData_.begin(), itemData_.begin() + static_cast<std::ptrdiff_t>(compacted));
    head_ = 0;
    return {Shift::All, compacted};
}

bool PointStore::anyDirty() const
{
    const size_t n = size();
    // Dirty bytes are only ever written as 0 or 1, so a search for byte 1 finds any dirty point.
    return n > 0 && std::memchr(block_.dirty() + head_, 1, n) != nullptr;
}

void PointStore::clearDirty()
{
    if (const size_t n = size())
        std::memset(block_.dirty() + head_, 0, n);
}

} // namespace plotwell
