/*
 * One resource owns its task collection and is that collection's parent, so tasks take its colour
 * and their events climb through it. The Raise methods add the resource's own Index and pass on to
 * the owning collection, doing nothing without one. Dirty is true when either the resource or its
 * tasks are marked.
 */
#include "resource_element.h"

#include "frame/guard.h"
#include "resource_collection.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("gntgrfRsrcEl");
}

gntgrfRsrcEl::gntgrfRsrcEl() : tasks_(makeRef<gntgrfTaskCol>())
{
    tasks_->setParent(this);
}

gntgrfRsrcEl::~gntgrfRsrcEl()
{
    // Released: the tasks go (a host may still hold the collection, which then
    // has no resource behind it).
    releaseTasks();
}

void gntgrfRsrcEl::setName(const QString& name)
{
    name_ = name;
    setOwnDirty(true);
}

void gntgrfRsrcEl::setColor(Colour c)
{
    color_ = c;
    // Unlike setName, this marks the tasks dirty as well.
    setDirty(true);
}

bool gntgrfRsrcEl::Dirty() const
{
    return ownDirty() || (tasks_ && tasks_->Dirty());
}

void gntgrfRsrcEl::setDirty(bool dirty)
{
    setOwnDirty(dirty);
    if (tasks_)
        tasks_->setDirty(dirty);
}

Ref<gntgrfTaskCol> gntgrfRsrcEl::Tasks()
{
    // A collection made here has no parent, so its Add fails with objectRequired.
    if (!tasks_)
        tasks_ = makeRef<gntgrfTaskCol>();
    return tasks_;
}

void gntgrfRsrcEl::releaseTasks()
{
    if (!tasks_)
        return;
    if (tasks_->Parent() == this)
        tasks_->setParent(nullptr);
    tasks_.reset();
}

void gntgrfRsrcEl::RaiseGoRefresh()
{
    guard(kModule, QStringLiteral("RaiseGoRefresh"), [&] {
        if (Parent())
            Parent()->RaiseGoRefresh();
    });
}

void gntgrfRsrcEl::RaiseTaskAdded(int32_t taskIndex, bool refresh)
{
    guard(kModule, QStringLiteral("RaiseTaskAdded"), [&] {
        if (Parent())
            Parent()->RaiseTaskAdded(Index(), taskIndex, refresh);
    });
}

void gntgrfRsrcEl::RaiseTaskRemoved(bool refresh)
{
    guard(kModule, QStringLiteral("RaiseTaskRemoved"), [&] {
        if (Parent())
            Parent()->RaiseTaskRemoved(Index(), refresh);
    });
}

} // namespace plotwell
