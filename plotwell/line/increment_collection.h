// lngfIncCol: the defined X-axis captions, used when DefineIncrement is True. Changing
// them raises nothing and does not redraw.
#pragma once

#include "frame/stored_collection.h"
#include "increment_element.h"

namespace plotwell {

class PLOTWELL_EXPORT lngfIncCol final : public StoredCollection<lngfIncEl> {
public:
    Ref<lngfIncEl> Add(const QString& caption);
    void Clear();
    void Remove(int16_t index);

    const OrderedCollection<lngfIncEl>& captions() const { return items(); }

    const DispatchTable& dispatchTable() const override;

protected:
    std::optional<QString> indexName(int32_t position) const override { return items_.at(position)->Caption(); }
};

} // namespace plotwell
