// gntgrfTaskCol: the bars of one row, in drawing order (no keys). Adding and
// removing are reported to the owning resource, which passes them up.
#pragma once

#include "frame/collection.h"
#include "frame/dispatchable.h"
#include "frame/enumerator.h"
#include "task_element.h"

namespace plotwell {

class gntgrfRsrcEl;

class PLOTWELL_EXPORT gntgrfTaskCol final : public Dispatchable {
public:
    gntgrfTaskCol() = default;
    ~gntgrfTaskCol() override;

    // The task takes the owning resource's colour; without a resource it fails
    // (error box, nothing added).
    Ref<gntgrfTaskEl> Add(double xStart, double xEnd, const QString& description = QString(),
                          const QString& category = QString());
    void Clear();
    int32_t Count() const;
    void Remove(int16_t index);
    Ref<gntgrfTaskEl> Item(int16_t index) const;
    Ref<Enumerator> NewEnum() const;
    // Position of the task added last; 0 after a removal or Clear.
    int32_t NewIndex() const { return newIndex_; }
    bool Dirty() const;
    void setDirty(bool dirty);

    gntgrfRsrcEl* Parent() const { return parent_; }
    void setParent(gntgrfRsrcEl* parent) { parent_ = parent; }

    int32_t indexOf(const gntgrfTaskEl* task) const { return tasks_.indexOf(task); }
    const OrderedCollection<gntgrfTaskEl>& tasks() const { return tasks_; }

    const DispatchTable& dispatchTable() const override;

private:
    OrderedCollection<gntgrfTaskEl> tasks_;
    gntgrfRsrcEl* parent_ = nullptr;
    int32_t newIndex_ = 0;
    bool clearing_ = false;
};

} // namespace plotwell
