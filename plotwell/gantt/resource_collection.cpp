#include "resource_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("gntgrfRsrcCol");
}

gntgrfRsrcCol::~gntgrfRsrcCol()
{
    // Released: clear without events, then let the host's remaining elements go free.
    suppressEvents_ = true;
    Clear();
    resources_.detachAll();
}

Ref<gntgrfRsrcEl> gntgrfRsrcCol::Add(const QString& name, Colour color)
{
    return guard(kModule, QStringLiteral("Add"), [&]() -> Ref<gntgrfRsrcEl> {
        if (Exists(Variant(name))) {
            ShowMessageBox({QStringLiteral("The element already exists in this collection."), QString(),
                            BoxIcon::Exclamation});
            return {};
        }
        auto resource = makeRef<gntgrfRsrcEl>();
        resource->setParent(this);
        resource->setName(name);
        resource->setColor(color);
        resources_.append(resource, name);
        setOwnDirty(true);
        if (raising())
            listener_->ResourceAdded(resources_.count(), true);
        return resource;
    });
}

void gntgrfRsrcCol::Remove(const Variant& index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<gntgrfRsrcEl> resource = Item(index);
        if (!resource)
            throw Error::objectRequired();
        // Each task goes with its TaskRemoved (no redraw), then one GoRefresh.
        resource->Tasks()->Clear();
        resource->releaseTasks();
        resource->setParent(nullptr);
        resources_.removeAt(resources_.indexOf(resource.get()));
        setOwnDirty(true);
        if (raising())
            listener_->ResourceRemoved(!clearing_);
    });
}

void gntgrfRsrcCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            resources_.removeEachFirst([&] { Remove(Variant(int32_t{1})); });
        }
        if (raising())
            listener_->GoRefresh();
    });
}

int32_t gntgrfRsrcCol::Count() const
{
    return resources_.count();
}

int32_t gntgrfRsrcCol::Index(const Variant& key) const
{
    return guard(kModule, QStringLiteral("GetIndex"),
                 [&] { return resources_.indexByKey(key, [](const gntgrfRsrcEl& r) { return r.Name(); }); });
}

bool gntgrfRsrcCol::Exists(const Variant& key) const
{
    return guard(kModule, QStringLiteral("Exists"), [&] { return Index(key) > 0; });
}

Ref<gntgrfRsrcEl> gntgrfRsrcCol::Item(const Variant& index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return resources_.item(index); });
}

Ref<Enumerator> gntgrfRsrcCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(resources_); });
}

bool gntgrfRsrcCol::Dirty() const
{
    if (ownDirty())
        return true;
    for (const auto& r : resources_)
        if (r->Dirty())
            return true;
    return false;
}

void gntgrfRsrcCol::setDirty(bool dirty)
{
    setOwnDirty(dirty);
    if (!dirty)
        for (const auto& r : resources_)
            r->setDirty(false);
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
    guard(kModule, QStringLiteral("RaiseGoRefresh"), [&] {
        if (raising())
            listener_->GoRefresh();
    });
}

void gntgrfRsrcCol::RaiseTaskAdded(int32_t resourceIndex, int32_t taskIndex, bool refresh)
{
    guard(kModule, QStringLiteral("RaiseTaskAdded"), [&] {
        if (raising())
            listener_->TaskAdded(resourceIndex, taskIndex, refresh);
    });
}

void gntgrfRsrcCol::RaiseTaskRemoved(int32_t resourceIndex, bool refresh)
{
    guard(kModule, QStringLiteral("RaiseTaskRemoved"), [&] {
        if (raising())
            listener_->TaskRemoved(resourceIndex, refresh);
    });
}

} // namespace plotwell
