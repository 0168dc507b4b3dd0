// gntgrfTextCol: the X-axis marker texts, in marker order (no keys). Only the
// control adds and removes them, keeping their number at the marker count.
#pragma once

#include "frame/stored_collection.h"
#include "text_element.h"

namespace plotwell {

class PLOTWELL_EXPORT gntgrfTextCol final : public StoredCollection<gntgrfTextEl> {
public:
    // Internal (the control).
    Ref<gntgrfTextEl> Add(const QString& text);
    void Remove(int16_t index);
    void Clear();

    const DispatchTable& dispatchTable() const override;
};

} // namespace plotwell
