// lngrfBaseLineCol: the line graph's base lines in drawing order (no keys).
#pragma once

#include "base_line_element.h"
#include "frame/stored_collection.h"

namespace plotwell {

// The one listener of the collection's Refresh event (the control).
class lngrfBaseLineColListener {
public:
    virtual void BaseLinesRefresh() = 0;

protected:
    ~lngrfBaseLineColListener() = default;
};

class PLOTWELL_EXPORT lngrfBaseLineCol final : public StoredCollection<lngrfBaseLineEl> {
public:
    enum EventId : int32_t { evRefresh = 1 };

    int32_t NewIndex() const { return newIndex_; }
    Ref<lngrfBaseLineEl> Add(const QString& xyValue, int32_t direction, int32_t thickness,
                             Colour color = Colour{0});
    void Clear();
    void Remove(int16_t index);

    void setListener(lngrfBaseLineColListener* listener) { listener_ = listener; }
    void RaiseRefresh();
    const OrderedCollection<lngrfBaseLineEl>& lines() const { return items(); }

    const DispatchTable& dispatchTable() const override;

private:
    lngrfBaseLineColListener* listener_ = nullptr;
    int32_t newIndex_ = 0;
    bool clearing_ = false;
};

} // namespace plotwell
