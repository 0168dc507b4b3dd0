// lngfIncCol: the defined X-axis captions, used when DefineIncrement is True. Changing
// them raises nothing and does not redraw.
#pragma once

#include "frame/collection.h"
#include "frame/enumerator.h"
#include "increment_element.h"

namespace plotwell {

class PLOTWELL_EXPORT lngfIncCol final : public Dispatchable {
public:
    ~lngfIncCol() override;

    Ref<lngfIncEl> Add(const QString& caption);
    void Clear();
    int32_t Count() const;
    bool Exists(const QString& key) const;
    void Remove(int16_t index);
    Ref<lngfIncEl> Item(int16_t index) const;
    Ref<Enumerator> NewEnum() const;
    int32_t Index(const Variant& key) const;

    int32_t indexOf(const lngfIncEl* e) const { return captions_.indexOf(e); }
    const OrderedCollection<lngfIncEl>& captions() const { return captions_; }

    const DispatchTable& dispatchTable() const override;

private:
    OrderedCollection<lngfIncEl> captions_;
};

} // namespace plotwell
