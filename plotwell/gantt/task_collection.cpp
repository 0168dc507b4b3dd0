#include "task_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"
#include "resource_element.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("gntgrfTaskCol");
}

gntgrfTaskCol::~gntgrfTaskCol()
{
    tasks_.detachAll();
}

Ref<gntgrfTaskEl> gntgrfTaskCol::Add(double xStart, double xEnd, const QString& description,
                                     const QString& category)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        // The colour comes from the resource: without one nothing is added.
        if (!parent_)
            throw Error::objectRequired();
        auto task = makeRef<gntgrfTaskEl>();
        task->setParent(this);
        task->setXStart(xStart);
        task->setXEnd(xEnd);
        task->setDescription(description);
        task->setColor(parent_->Color());
        task->setCategory(category);
        task->setDirty(true);
        tasks_.append(task);
        setOwnDirty(true);
        parent_->RaiseTaskAdded(tasks_.count(), true);
        newIndex_ = tasks_.count();
        return task;
    });
}

void gntgrfTaskCol::Remove(int16_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<gntgrfTaskEl> task = Item(index);
        if (!task)
            throw Error::objectRequired();
        task->setParent(nullptr);
        tasks_.removeAt(index);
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
    guard(kModule, QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            tasks_.removeEachFirst([&] { Remove(1); });
            newIndex_ = 0;
        }
        // Also when there was nothing to remove.
        if (parent_)
            parent_->RaiseGoRefresh();
    });
}

int32_t gntgrfTaskCol::Count() const
{
    return tasks_.count();
}

Ref<gntgrfTaskEl> gntgrfTaskCol::Item(int16_t index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return tasks_.at(index); });
}

Ref<Enumerator> gntgrfTaskCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(tasks_); });
}

bool gntgrfTaskCol::Dirty() const
{
    if (ownDirty())
        return true;
    for (const auto& t : tasks_)
        if (t->Dirty())
            return true;
    return false;
}

void gntgrfTaskCol::setDirty(bool dirty)
{
    setOwnDirty(dirty);
    if (!dirty)
        for (const auto& t : tasks_)
            t->setDirty(false);
}

} // namespace plotwell
