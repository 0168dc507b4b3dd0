// The exported C entry points (see plotwell_api.h).
#include "class_registry.h"
#include "control_base.h"
#include "control_face.h"
#include "property_bag.h"

#include <QFileInfo>
#include <QPointer>

namespace {

using namespace plotwell;

// The record handed to the host, with what the library needs to tear it down.
struct ControlRecord : PlotwellControl {
    QPointer<ControlBase> control;
};

ControlBase* controlOf(PlotwellControl* c)
{
    return c ? static_cast<ControlRecord*>(c)->control.data() : nullptr;
}

} // namespace

extern "C" {

PLOTWELL_EXPORT PlotwellControl* plotwell_create(const char* progIdOrClassId, QWidget* parent)
{
    if (!progIdOrClassId)
        return nullptr;
    const ControlClass* cls = findControlClass(QString::fromUtf8(progIdOrClassId));
    if (!cls)
        return nullptr;
    auto* record = new ControlRecord;
    ControlBase* control = cls->create(parent);
    record->control = control;
    record->widget = control;
    auto* face = new ControlFace(control);
    face->addRef(); // the record's reference
    record->dispatch = face;
    return record;
}

PLOTWELL_EXPORT void plotwell_destroy(PlotwellControl* c)
{
    if (!c)
        return;
    auto* record = static_cast<ControlRecord*>(c);
    delete record->control.data(); // nullptr when the parent already destroyed it
    if (record->dispatch)
        record->dispatch->release();
    delete record;
}

PLOTWELL_EXPORT const PlotwellClassList* plotwell_classes()
{
    // Asked after the library has loaded, when every control has registered.
    static const std::vector<PlotwellClassInfo> infos = [] {
        std::vector<PlotwellClassInfo> v;
        for (const auto& c : controlClasses())
            v.push_back(c.info);
        return v;
    }();
    static const PlotwellClassList list{kTypeLibName, kTypeLibId, static_cast<int32_t>(infos.size()),
                                        infos.data()};
    return &list;
}

PLOTWELL_EXPORT int32_t plotwell_advise(PlotwellControl* c, EventSinkFn sink, void* context)
{
    ControlBase* control = controlOf(c);
    if (!control)
        return -1;
    control->setEventSink(sink, context);
    return 0;
}

PLOTWELL_EXPORT void plotwell_init_properties(PlotwellControl* c)
{
    if (ControlBase* control = controlOf(c))
        control->InitProperties();
}

PLOTWELL_EXPORT int32_t plotwell_read_properties(PlotwellControl* c, const char* utf8Path)
{
    ControlBase* control = controlOf(c);
    if (!control || !utf8Path)
        return Error::invalidArgument().number;
    const QString path = QString::fromUtf8(utf8Path);
    FilePropertyBag bag;
    try {
        if (QFileInfo::exists(path))
            bag.load(path);
    } catch (const Error& e) {
        ReportError(e.number, e.description, control->moduleName(), QStringLiteral("UserControl_ReadProperties"));
        return e.number;
    }
    control->ReadProperties(bag);
    return 0;
}

PLOTWELL_EXPORT int32_t plotwell_write_properties(PlotwellControl* c, const char* utf8Path)
{
    ControlBase* control = controlOf(c);
    if (!control || !utf8Path)
        return Error::invalidArgument().number;
    FilePropertyBag bag;
    control->WriteProperties(bag);
    try {
        bag.save(QString::fromUtf8(utf8Path));
    } catch (const Error& e) {
        ReportError(e.number, e.description, control->moduleName(), QStringLiteral("UserControl_WriteProperties"));
        return e.number;
    }
    return 0;
}

} // extern "C"
