#include "point_store.h"

#include <algorithm>
#include <cstring>

namespace plotwell {

void PointStore::setItemData(size_t slot, int32_t v)
{
    if (itemData_.empty()) {
        if (v == 0)
            return;
        itemData_.assign(xs_.size(), 0);
    }
    itemData_[slot] = v;
}

void PointStore::append(double x, double y)
{
    xs_.push_back(x);
    ys_.push_back(y);
    dirty_.push_back(1);
    if (!itemData_.empty())
        itemData_.push_back(0);
}

void PointStore::append(std::span<const double> xs, std::span<const double> ys)
{
    xs_.insert(xs_.end(), xs.begin(), xs.end());
    ys_.insert(ys_.end(), ys.begin(), ys.end());
    dirty_.resize(xs_.size(), 1);
    if (!itemData_.empty())
        itemData_.resize(xs_.size(), 0);
}

PointStore::Removal PointStore::remove(size_t slot)
{
    if (slot != head_) {
        const auto at = static_cast<std::ptrdiff_t>(slot);
        xs_.erase(xs_.begin() + at);
        ys_.erase(ys_.begin() + at);
        dirty_.erase(dirty_.begin() + at);
        if (!itemData_.empty())
            itemData_.erase(itemData_.begin() + at);
        return {Shift::AfterOne, 0};
    }
    ++head_;
    if (head_ == xs_.size()) {
        // Empty: start again at slot 0, keeping the capacity for a refill.
        const size_t compacted = head_;
        head_ = 0;
        xs_.clear();
        ys_.clear();
        dirty_.clear();
        itemData_.clear();
        return {Shift::All, compacted};
    }
    if (head_ < 4096 || head_ < size())
        return {};
    const size_t compacted = head_;
    const auto dead = static_cast<std::ptrdiff_t>(head_);
    xs_.erase(xs_.begin(), xs_.begin() + dead);
    ys_.erase(ys_.begin(), ys_.begin() + dead);
    dirty_.erase(dirty_.begin(), dirty_.begin() + dead);
    if (!itemData_.empty())
        itemData_.erase(itemData_.begin(), itemData_.begin() + dead);
    head_ = 0;
    return {Shift::All, compacted};
}

bool PointStore::anyDirty() const
{
    const size_t n = size();
    return n > 0 && std::memchr(dirty_.data() + head_, 1, n) != nullptr;
}

void PointStore::clearDirty()
{
    std::fill(dirty_.begin() + static_cast<std::ptrdiff_t>(head_), dirty_.end(), uint8_t{0});
}

} // namespace plotwell
