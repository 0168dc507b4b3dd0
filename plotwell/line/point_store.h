// PointStore: the values of one series' points side by side: X and Y in two
// contiguous arrays, a Dirty byte per point and the host's ItemData (allocated only
// once a host sets one). A million points cost about 17 bytes each.
//
// Points are addressed by slot. Removing the first point (how every Clear empties a
// collection) only moves the head, so clearing n points costs O(n); the dead head is
// compacted away once it is as large as the live part. Any other removal closes the
// gap and moves the slots after it down by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plotwell {

class PointStore {
public:
    size_t size() const { return xs_.size() - head_; }
    // The slot of a 1-based position, and back.
    size_t slotOf(int64_t position) const { return head_ + static_cast<size_t>(position - 1); }
    int32_t positionOf(size_t slot) const { return static_cast<int32_t>(slot - head_ + 1); }

    std::span<const double> xs() const { return std::span<const double>(xs_).subspan(head_); }
    std::span<const double> ys() const { return std::span<const double>(ys_).subspan(head_); }

    double x(size_t slot) const { return xs_[slot]; }
    double y(size_t slot) const { return ys_[slot]; }
    void setX(size_t slot, double v) { xs_[slot] = v; dirty_[slot] = 1; }
    void setY(size_t slot, double v) { ys_[slot] = v; dirty_[slot] = 1; }
    bool dirty(size_t slot) const { return dirty_[slot] != 0; }
    void setDirty(size_t slot, bool d) { dirty_[slot] = d ? 1 : 0; }
    int32_t itemData(size_t slot) const { return itemData_.empty() ? 0 : itemData_[slot]; }
    void setItemData(size_t slot, int32_t v);

    // Appends points; each new point is dirty (its X and Y were set).
    void append(double x, double y);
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
    size_t head_ = 0;
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::vector<uint8_t> dirty_;
    std::vector<int32_t> itemData_; // empty until a host sets an ItemData
};

} // namespace plotwell
