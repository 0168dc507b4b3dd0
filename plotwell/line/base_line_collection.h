// lngrfBaseLineCol: the line graph's base lines in drawing order (no keys).
#pragma once

#include "base_line_element.h"
#include "frame/collection.h"
#include "frame/enumerator.h"

namespace plotwell {

// The one listener of the collection's Refresh event (the control).
class lngrfBaseLineColListener {
public:
    virtual void BaseLinesRefresh() = 0;

protected:
    ~lngrfBaseLineColListener() = default;
};

class PLOTWELL_EXPORT lngrfBaseLineCol final : public Dispatchable {
public:
    enum EventId : int32_t { evRefresh = 1 };

    ~lngrfBaseLineCol() override;

    int32_t NewIndex() const { return newIndex_; }
    Ref<lngrfBaseLineEl> Add(const QString& xyValue, int32_t direction, int32_t thickness,
                             Colour color = Colour{0});
    void Clear();
    int32_t Count() const;
    void Remove(int16_t index);
    Ref<lngrfBaseLineEl> Item(int16_t index) const;
    int32_t Index(const Variant& key) const;
    Ref<Enumerator> NewEnum() const;

    void setListener(lngrfBaseLineColListener* listener) { listener_ = listener; }
    void RaiseRefresh();
    int32_t indexOf(const lngrfBaseLineEl* e) const { return lines_.indexOf(e); }
    const OrderedCollection<lngrfBaseLineEl>& lines() const { return lines_; }

    const DispatchTable& dispatchTable() const override;

private:
    OrderedCollection<lngrfBaseLineEl> lines_;
    lngrfBaseLineColListener* listener_ = nullptr;
    int32_t newIndex_ = 0;
    bool clearing_ = false;
};

} // namespace plotwell
