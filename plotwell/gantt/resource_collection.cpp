/*
 * Holds the resources keyed by their names and passes every change in the model to one listener.
 * Each method runs inside guard, labelled with the class and method name. Events go out only while
 * events are not suppressed and a listener is set. Remove clears a resource's tasks before
 * detaching it; Clear removes position 1 until none is left, with clearing_ set so each removal
 * asks for no redraw, then raises one GoRefresh.
 */
#include "resource_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"

namespace plotwell {

gntgrfRsrcCol::~gntgrfRsrcCol()
{
    // Released: cleared without events (the face then detaches what a host still holds).
    suppressEvents_ = true;
    Clear();
}

Ref<gntgrfRsrcEl> gntgrfRsrcCol::Add(const QString& name, Colour color)
{
    return guard(className(), QStringLiteral("Add"), [&]() -> Ref<gntgrfRsrcEl> {
        // A name that refuseExistingName rejects yields a null Ref, with nothing added or marked
        // dirty.
        if (refuseExistingName(name))
            return {};
        auto resource = makeRef<gntgrfRsrcEl>();
        resource->setParent(this);
        resource->setName(name);
        resource->setColor(color);
        items_.append(resource, name);
        setOwnDirty(true);
        if (raising())
            listener_->ResourceAdded(items_.count(), true);
        return resource;
    });
}

void gntgrfRsrcCol::Remove(const Variant& index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        const Ref<gntgrfRsrcEl> resource = Item(index);
        if (!resource)
            throw Error::objectRequired();
        // Each task goes with its TaskRemoved (no redraw), then one GoRefresh.
        resource->Tasks()->Clear();
        resource->releaseTasks();
        resource->setParent(nullptr);
        items_.removeAt(items_.indexOf(resource.get()));
        setOwnDirty(true);
        if (raising())
            listener_->ResourceRemoved(!clearing_);
    });
}

void gntgrfRsrcCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            // The reset also runs when a removal throws, so later single removals ask for a redraw
            // again.
            ScopeExit reset([&] { clearing_ = false; });
            items_.removeEachFirst([&] { Remove(Variant(int32_t{1})); });
        }
        if (raising())
            listener_->GoRefresh();
    });
}

void gntgrfRsrcCol::setTitle(const QString& v)
{
    title_ = v;
    setOwnDirty(true);
}

void gntgrfRsrcCol::setSubject(const QString& v)
{
    subject_ = v;
    setOwnDirty(true);
}

void gntgrfRsrcCol::setCreator(const QString& v)
{
    creator_ = v;
    setOwnDirty(true);
}

void gntgrfRsrcCol::setDescription(const QString& v)
{
    description_ = v;
    setOwnDirty(true);
}

void gntgrfRsrcCol::RaiseGoRefresh()
{
    guard(className(), QStringLiteral("RaiseGoRefresh"), [&] {
        if (raising())
            listener_->GoRefresh();
    });
}

void gntgrfRsrcCol::RaiseTaskAdded(int32_t resourceIndex, int32_t taskIndex, bool refresh)
{
    guard(className(), QStringLiteral("RaiseTaskAdded"), [&] {
        if (raising())
            listener_->TaskAdded(resourceIndex, taskIndex, refresh);
    });
}

void gntgrfRsrcCol::RaiseTaskRemoved(int32_t resourceIndex, bool refresh)
{
    guard(className(), QStringLiteral("RaiseTaskRemoved"), [&] {
        if (raising())
            listener_->TaskRemoved(resourceIndex, refresh);
    });
}

} // namespace plotwell
