// gntgrfCategoryCol: colours by category name. A task whose Category names one
// (without regard to case) is drawn in that category's colour. The control does
// not listen to this collection; a host may.
#pragma once

#include "category_element.h"
#include "frame/collection.h"
#include "frame/dispatchable.h"
#include "frame/enumerator.h"

#include <functional>

namespace plotwell {

class PLOTWELL_EXPORT gntgrfCategoryCol final : public Dispatchable {
public:
    enum EventId : int32_t { evAdded = 1, evRemoved = 2 };

    gntgrfCategoryCol() = default;
    ~gntgrfCategoryCol() override;

    // A non-empty name already in use (any case) is refused with the error box.
    Ref<gntgrfCategoryEl> Add(const QString& name, Colour color = Colour{0x00FF0000});
    void Clear();
    int32_t Count() const;
    bool Exists(const Variant& key) const;
    int32_t Index(const Variant& key) const;
    // A number, or a text that reads as one, is a position; any other text a key.
    Ref<gntgrfCategoryEl> Item(const Variant& index) const;
    Ref<Enumerator> NewEnum() const;
    void Remove(const Variant& index);

    // The collection's events (Added, Removed), for a host that listens.
    void setEventHandler(std::function<void(EventId)> handler) { handler_ = std::move(handler); }
    const OrderedCollection<gntgrfCategoryEl>& categories() const { return categories_; }
    int32_t indexOf(const gntgrfCategoryEl* c) const { return categories_.indexOf(c); }

    const DispatchTable& dispatchTable() const override;

private:
    const Ref<gntgrfCategoryEl>& itemAt(const Variant& index) const;
    void raise(EventId id)
    {
        if (handler_)
            handler_(id);
    }

    OrderedCollection<gntgrfCategoryEl> categories_;
    std::function<void(EventId)> handler_;
};

} // namespace plotwell
