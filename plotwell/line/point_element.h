// lngrfPointEl: one (X, Y) point of a series.
#pragma once

#include "frame/collection_element.h"

namespace plotwell {

class lngrfPointCol;

class PLOTWELL_EXPORT lngrfPointEl final : public CollectionElement<lngrfPointEl, lngrfPointCol> {
public:
    double X() const { return x_; }
    void setX(double x);
    double Y() const { return y_; }
    void setY(double y);
    bool Dirty() const { return ownDirty(); }
    void setDirty(bool dirty);
    const DispatchTable& dispatchTable() const override;

private:
    // With the base's ItemData and Parent the element is 40 bytes.
    double x_ = 0;
    double y_ = 0;
};

} // namespace plotwell
