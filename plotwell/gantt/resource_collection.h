// gntgrfRsrcCol: the rows of the Gantt chart, and the top of its model: adding or
// removing resources and tasks travels up to here and reaches the control as events.
#pragma once

#include "frame/stored_collection.h"
#include "resource_element.h"

namespace plotwell {

// The one listener of the resource collection's events (the control).
class gntgrfRsrcColListener {
public:
    virtual void GoRefresh() = 0;
    virtual void ResourceAdded(int32_t resourceIndex, bool refresh) = 0;
    virtual void ResourceRemoved(bool refresh) = 0;
    virtual void TaskAdded(int32_t resourceIndex, int32_t taskIndex, bool refresh) = 0;
    virtual void TaskRemoved(int32_t resourceIndex, bool refresh) = 0;

protected:
    ~gntgrfRsrcColListener() = default;
};

class PLOTWELL_EXPORT gntgrfRsrcCol final : public StoredCollection<gntgrfRsrcEl> {
public:
    // Event DISPIDs of the collection's outgoing interface.
    enum EventId : int32_t { evGoRefresh = 1, evResourceAdded = 2, evResourceRemoved = 3, evTaskAdded = 4, evTaskRemoved = 5 };

    gntgrfRsrcCol() = default;
    ~gntgrfRsrcCol() override;

    // Item selects by position for a number and by key for a text (also a text of
    // digits); Index reads a text of digits as a position.
    Ref<gntgrfRsrcEl> Add(const QString& name, Colour color = Colour{0});
    void Clear();
    void Remove(const Variant& index);

    QString Title() const { return title_; }
    void setTitle(const QString& v);
    QString Subject() const { return subject_; }
    void setSubject(const QString& v);
    QString Creator() const { return creator_; }
    void setCreator(const QString& v);
    QString Description() const { return description_; }
    void setDescription(const QString& v);

    // Internal (control and resources).
    bool SuppressEvents() const { return suppressEvents_; }
    void setSuppressEvents(bool v) { suppressEvents_ = v; }
    bool Clearing() const { return clearing_; }
    void setListener(gntgrfRsrcColListener* listener) { listener_ = listener; }
    void RaiseGoRefresh();
    void RaiseTaskAdded(int32_t resourceIndex, int32_t taskIndex, bool refresh);
    void RaiseTaskRemoved(int32_t resourceIndex, bool refresh);

    const DispatchTable& dispatchTable() const override;

protected:
    std::optional<QString> indexName(int32_t position) const override { return items_.at(position)->Name(); }

private:
    bool raising() const { return !suppressEvents_ && listener_; }

    QString title_, subject_, creator_, description_;
    gntgrfRsrcColListener* listener_ = nullptr;
    bool suppressEvents_ = false;
    bool clearing_ = false;
};

} // namespace plotwell
