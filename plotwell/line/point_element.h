// lngrfPointEl: one (X, Y) point of a series.
#pragma once

#include "frame/dispatchable.h"

namespace plotwell {

class lngrfPointCol;

class PLOTWELL_EXPORT lngrfPointEl final : public Dispatchable {
public:
    double X() const { return x_; }
    void setX(double x);
    double Y() const { return y_; }
    void setY(double y);
    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }
    bool Dirty() const { return ownDirty(); }
    void setDirty(bool dirty);
    // 1-based position in the owning collection, found by identity; 0 once removed.
    int32_t Index() const;

    lngrfPointCol* Parent() const { return parent_; }
    void setParent(lngrfPointCol* parent) { parent_ = parent; }

    const DispatchTable& dispatchTable() const override;

private:
    // Member order keeps the element at 40 bytes (the int fills the base's spare word).
    int32_t itemData_ = 0;
    double x_ = 0;
    double y_ = 0;
    lngrfPointCol* parent_ = nullptr;
};

} // namespace plotwell
