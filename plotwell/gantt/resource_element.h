// gntgrfRsrcEl: one row of the chart: its legend name, the colour its new tasks
// take, and its tasks.
#pragma once

#include "frame/collection_element.h"
#include "task_collection.h"

namespace plotwell {

class gntgrfRsrcCol;

class PLOTWELL_EXPORT gntgrfRsrcEl final : public CollectionElement<gntgrfRsrcEl, gntgrfRsrcCol> {
public:
    gntgrfRsrcEl();
    ~gntgrfRsrcEl() override;

    QString Name() const { return name_; }
    void setName(const QString& name);
    Colour Color() const { return color_; }
    // Tasks already added keep their colour.
    void setColor(Colour c);
    bool Dirty() const;
    void setDirty(bool dirty);
    // The task collection; once released (the resource was removed), a new empty
    // one without a resource behind it.
    Ref<gntgrfTaskCol> Tasks();
    const gntgrfTaskCol* tasks() const { return tasks_.get(); }
    gntgrfTaskCol* tasks() { return tasks_.get(); }

    void releaseTasks();

    void RaiseGoRefresh();
    void RaiseTaskAdded(int32_t taskIndex, bool refresh);
    void RaiseTaskRemoved(bool refresh);

    const DispatchTable& dispatchTable() const override;

private:
    QString name_;
    Colour color_;
    Ref<gntgrfTaskCol> tasks_;
};

} // namespace plotwell
