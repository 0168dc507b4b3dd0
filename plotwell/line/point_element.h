// lngrfPointEl: one (X, Y) point of a series.
//
// Points live side by side in their collection's arrays; an element object exists
// only while a host holds one. While it belongs to a collection it reads and writes
// its point there (by slot, which the collection keeps up to date as points before
// it are removed); once removed it keeps the values it had.
#pragma once

#include "frame/collection_element.h"

namespace plotwell {

class lngrfPointCol;

class PLOTWELL_EXPORT lngrfPointEl final : public CollectionElement<lngrfPointEl, lngrfPointCol> {
public:
    lngrfPointEl() = default;
    lngrfPointEl(double x, double y, int32_t itemData, bool dirty);

    double X() const;
    void setX(double x);
    double Y() const;
    void setY(double y);
    bool Dirty() const;
    void setDirty(bool dirty);
    int32_t ItemData() const;
    void setItemData(int32_t v);

    const DispatchTable& dispatchTable() const override;

private:
    friend class lngrfPointCol;
    ~lngrfPointEl() override;
    void lastReleased() const override;
    // Takes the point's values from the collection and leaves it (on removal).
    void detach(double x, double y, int32_t itemData, bool dirty);

    size_t slot_ = 0;
    double x_ = 0;
    double y_ = 0;
};

} // namespace plotwell
