// gntgrfTextCol: the X-axis marker texts, in marker order (no keys). Only the
// control adds and removes them, keeping their number at the marker count.
#pragma once

#include "frame/collection.h"
#include "frame/dispatchable.h"
#include "frame/enumerator.h"
#include "text_element.h"

namespace plotwell {

class PLOTWELL_EXPORT gntgrfTextCol final : public Dispatchable {
public:
    gntgrfTextCol() = default;
    ~gntgrfTextCol() override;

    int32_t Count() const;
    Ref<gntgrfTextEl> Item(int16_t index) const;
    Ref<Enumerator> NewEnum() const;

    // Internal (the control).
    Ref<gntgrfTextEl> Add(const QString& text);
    void Remove(int16_t index);
    void Clear();
    int32_t indexOf(const gntgrfTextEl* t) const { return texts_.indexOf(t); }
    const OrderedCollection<gntgrfTextEl>& texts() const { return texts_; }

    const DispatchTable& dispatchTable() const override;

private:
    OrderedCollection<gntgrfTextEl> texts_;
};

} // namespace plotwell
