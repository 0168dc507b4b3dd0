#include "task_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"
#include "resource_element.h"

namespace plotwell {

gntgrfTaskCol::~gntgrfTaskCol()
{
    // While the placement is still here: the tasks a host holds keep their bars.
    items_.detachAll();
}

Ref<gntgrfTaskEl> gntgrfTaskCol::Add(double xStart, double xEnd, const QString& description,
                                     const QString& category)
{
    return guard(className(), QStringLiteral("Add"), [&] {
        // The colour comes from the resource: without one nothing is added.
        if (!parent_)
            throw Error::objectRequired();
        auto task = makeRef<gntgrfTaskEl>();
        task->setXStart(xStart);
        task->setXEnd(xEnd);
        task->setDescription(description);
        task->setColor(parent_->Color());
        task->setCategory(category);
        task->setDirty(true);
        task->setParent(this);
        items_.append(task);
        setOwnDirty(true);
        parent_->RaiseTaskAdded(items_.count(), true);
        newIndex_ = items_.count();
        return task;
    });
}

void gntgrfTaskCol::Remove(int16_t index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(Variant(index));
        if (items_.isEmpty())
            xBounds_ = {};
        // A collection whose resource was removed cannot relay the event; its
        // Dirty and NewIndex then stay as they were.
        if (!parent_)
            throw Error::objectRequired();
        parent_->RaiseTaskRemoved(!clearing_);
        setOwnDirty(true);
        newIndex_ = 0;
    });
}

void gntgrfTaskCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            items_.removeEachFirst([&] { Remove(1); });
            newIndex_ = 0;
        }
        // Also when there was nothing to remove.
        if (parent_)
            parent_->RaiseGoRefresh();
    });
}

} // namespace plotwell
