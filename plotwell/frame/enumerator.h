// Enumerator: what NewEnum returns. It walks a snapshot of a collection taken when it
// was created, so removals during the walk do not disturb it.
#pragma once

#include "dispatchable.h"
#include "plotwell_export.h"

#include <vector>

namespace plotwell {

class PLOTWELL_EXPORT Enumerator final : public Dispatchable {
public:
    explicit Enumerator(std::vector<Variant> items) : items_(std::move(items)) {}

    template <class Collection>
    static Ref<Enumerator> over(const Collection& c)
    {
        std::vector<Variant> items;
        items.reserve(static_cast<size_t>(c.count()));
        for (const auto& e : c)
            items.emplace_back(e);
        return makeRef<Enumerator>(std::move(items));
    }

    // The next element, or Empty after the last one.
    Variant Next();
    void Reset() { next_ = 0; }

    const DispatchTable& dispatchTable() const override;

private:
    std::vector<Variant> items_;
    size_t next_ = 0;
};

} // namespace plotwell
