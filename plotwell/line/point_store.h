// PointStore: the values of one series' points side by side: X and Y in two
// contiguous arrays and a Dirty byte per point (one PointBlock), and the host's
// ItemData (allocated only once a host sets one). A million points cost about 17
// bytes each.
//
// Points are addressed by slot. Removing the first point (how every Clear empties a
// collection) only moves the head, so clearing n points costs O(n); the dead head is
// compacted away once it is as large as the live part. Any other removal closes the
// gap and moves the slots after it down by one.
#pragma once

#include "point_block.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plotwell {

class PointStore {
public:
    size_t size() const { return end_ - head_; }
    // The slot of a 1-based position, and back.
    size_t slotOf(int64_t position) const { return head_ + static_cast<size_t>(position - 1); }
    int32_t positionOf(size_t slot) const { return static_cast<int32_t>(slot - head_ + 1); }

    std::span<const double> xs() const { return {block_.xs() + head_, size()}; }
    std::span<const double> ys() const { return {block_.ys() + head_, size()}; }

    double x(size_t slot) const { return block_.xs()[slot]; }
    double y(size_t slot) const { return block_.ys()[slot]; }
    void setX(size_t slot, double v) { block_.xs()[slot] = v; block_.dirty()[slot] = 1; }
    void setY(size_t slot, double v) { block_.ys()[slot] = v; block_.dirty()[slot] = 1; }
    bool dirty(size_t slot) const { return block_.dirty()[slot] != 0; }
    void setDirty(size_t slot, bool d) { block_.dirty()[slot] = d ? 1 : 0; }
    int32_t itemData(size_t slot) const { return itemData_.empty() ? 0 : itemData_[slot]; }
    void setItemData(size_t slot, int32_t v);

    // Appends points; each new point is dirty (its X and Y were set). One at a time
    // the room doubles; a span gets room for all of it at once.
    void append(double x, double y)
    {
        if (end_ == block_.capacity())
            grow(end_ + 1);
        block_.xs()[end_] = x;
        block_.ys()[end_] = y;
        block_.dirty()[end_] = 1;
        if (!itemData_.empty())
            itemData_.push_back(0);
        ++end_;
    }
    void append(std::span<const double> xs, std::span<const double> ys);

    // How a removal moved the slots of the points after it.
    enum class Shift {
        None,     // the first point went: no slot moved
        AfterOne, // the slots after the removed one moved down by one
        All,      // the head was compacted: every slot moved down by `compacted`
    };
    struct Removal {
        Shift shift = Shift::None;
        size_t compacted = 0;
    };
    Removal remove(size_t slot);

    bool anyDirty() const;
    void clearDirty();

private:
    void grow(size_t atLeast);
    // Moves slots [from, end) down to `to` in every column.
    void moveDown(size_t from, size_t to);

    size_t head_ = 0; // slots before it are dead (removed from the front)
    size_t end_ = 0;
    PointBlock block_;
    std::vector<int32_t> itemData_; // empty until a host sets an ItemData
};

} // namespace plotwell
