// gntgrfCategoryCol: colours by category name. A task whose Category names one
// (without regard to case) is drawn in that category's colour. The control does
// not listen to this collection; a host may.
#pragma once

#include "category_element.h"
#include "frame/stored_collection.h"

#include <functional>

namespace plotwell {

class PLOTWELL_EXPORT gntgrfCategoryCol final : public StoredCollection<gntgrfCategoryEl> {
public:
    enum EventId : int32_t { evAdded = 1, evRemoved = 2 };

    // A non-empty name already in use (any case) is refused with the error box.
    Ref<gntgrfCategoryEl> Add(const QString& name, Colour color = Colour{0x00FF0000});
    void Clear();
    // Item and Remove: a number, or a text that reads as one, is a position; any
    // other text a key.
    void Remove(const Variant& index);

    // The collection's events (Added, Removed), for a host that listens.
    void setEventHandler(std::function<void(EventId)> handler) { handler_ = std::move(handler); }

    const DispatchTable& dispatchTable() const override;

protected:
    std::optional<QString> indexName(int32_t position) const override { return items_.at(position)->Name(); }
    Ref<gntgrfCategoryEl> lookup(const Variant& index) const override;

private:
    void raise(EventId id)
    {
        if (handler_)
            handler_(id);
    }

    std::function<void(EventId)> handler_;
};

} // namespace plotwell
