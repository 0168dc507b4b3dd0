// The exported C entry points (see plotwell_api.h).
#include "class_registry.h"
#include "control_base.h"
#include "control_face.h"
#include "property_bag.h"
#include "report_error.h"

#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace {

using namespace plotwell;

// The icon values crossing the C boundary are the enum's own values, so the message sink can cast
// the icon directly; the build fails if the two ever drift apart.
static_assert(int32_t(BoxIcon::Exclamation) == PlotwellIconExclamation && int32_t(BoxIcon::Critical) == PlotwellIconCritical);

// A host's PlotwellAmbientHost record as the control's AmbientHost.
class CAmbientHost final : public AmbientHost {
public:
    // The host record is copied, so the caller's struct need not outlive this call; only the
    // context it points to must.
    explicit CAmbientHost(const PlotwellAmbientHost& host) : host_(host) {}

    std::optional<bool> userMode() const override
    {
        // A missing callback counts as -1, and any answer other than 0 or 1 leaves the mode
        // unknown: a host returning 2 gets nullopt.
        const int32_t mode = host_.userMode ? host_.userMode(host_.context) : -1;
        return mode == 1 ? std::optional<bool>(true) : mode == 0 ? std::optional<bool>(false) : std::nullopt;
    }
    QFont font() const override
    {
        // The font starts as the default host's font, so a host without the callback, or one that
        // leaves the font untouched, still yields a usable font.
        QFont f = fallback_.font();
        if (host_.font)
            host_.font(host_.context, &f);
        return f;
    }
    void propertyChanged(const QString& name) override
    {
        // The UTF-8 buffer lives only for the duration of the callback; a host that keeps the name
        // must copy it.
        if (host_.propertyChanged)
            host_.propertyChanged(host_.context, name.toUtf8().constData());
    }

private:
    PlotwellAmbientHost host_;
    DefaultAmbientHost fallback_;
};

// The record handed to the host, with what the library needs to tear it down.
struct ControlRecord : PlotwellControl {
    // QPointer becomes null when something else deletes the control, such as its parent widget, so
    // entry points see null instead of a dangling pointer.
    QPointer<ControlBase> control;
    std::unique_ptr<CAmbientHost> ambient; // outlives the control (deleted after it)
};

ControlBase* controlOf(PlotwellControl* c)
{
    // Each control-taking entry point after creation reaches the control through here; a null
    // record and an already destroyed control both give nullptr.
    return c ? static_cast<ControlRecord*>(c)->control.data() : nullptr;
}

} // namespace

extern "C" {

// Returns null for a null name or for one that no registered class matches.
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
    // The face is reference counted; the record owns this one reference and gives it back in
    // plotwell_destroy.
    face->addRef(); // the record's reference
    record->dispatch = face;
    return record;
}

PLOTWELL_EXPORT void plotwell_destroy(PlotwellControl* c)
{
    if (!c)
        return;
    auto* record = static_cast<ControlRecord*>(c);
    // The order matters: the control goes first, while the ambient host it may still call during
    // teardown exists; then the face's reference is released; deleting the record last destroys
    // the ambient host.
    delete record->control.data(); // nullptr when the parent already destroyed it
    if (record->dispatch)
        record->dispatch->release();
    delete record; // then the ambient host the teardown still talked to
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
    // The list points into the static vector, so the returned pointer stays valid while the
    // library is loaded and must not be freed by the host.
    static const PlotwellClassList list{kTypeLibName, kTypeLibId, static_cast<int32_t>(infos.size()),
                                        infos.data()};
    return &list;
}

PLOTWELL_EXPORT int32_t plotwell_advise(PlotwellControl* c, EventSinkFn sink, void* context)
{
    ControlBase* control = controlOf(c);
    // An unknown or destroyed control gives -1 here, not an Error number as the property functions
    // return.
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
        // A missing file is not an error: ReadProperties then reads an empty bag.
        if (QFileInfo::exists(path))
            bag.load(path);
    } catch (const Error& e) {
        // A load failure is reported and its number returned without calling ReadProperties.
        ReportError(e.number, e.description, control->moduleName(), QStringLiteral("UserControl_ReadProperties"));
        return e.number;
    }
    return control->ReadProperties(bag);
}

PLOTWELL_EXPORT int32_t plotwell_write_properties(PlotwellControl* c, const char* utf8Path)
{
    ControlBase* control = controlOf(c);
    if (!control || !utf8Path)
        return Error::invalidArgument().number;
    FilePropertyBag bag;
    // A nonzero result from WriteProperties is passed back as it is, and no file is saved.
    if (const int32_t number = control->WriteProperties(bag))
        return number; // nothing is written
    try {
        bag.save(QString::fromUtf8(utf8Path));
    } catch (const Error& e) {
        ReportError(e.number, e.description, control->moduleName(), QStringLiteral("UserControl_WriteProperties"));
        return e.number;
    }
    return 0;
}

PLOTWELL_EXPORT void plotwell_set_message_sink(PlotwellMessageSinkFn sink, void* context)
{
    if (!sink) {
        // A null sink clears whatever sink was installed.
        setMessageSink({});
        return;
    }
    setMessageSink([sink, context](const MessageBoxRequest& r) {
        // The text and title buffers live only for the duration of the call; the icon cast relies
        // on the static_assert at the top.
        sink(context, r.text.toUtf8().constData(), r.title.toUtf8().constData(), static_cast<int32_t>(r.icon));
    });
}

PLOTWELL_EXPORT int32_t plotwell_set_ambient_host(PlotwellControl* c, const PlotwellAmbientHost* host)
{
    ControlBase* control = controlOf(c);
    if (!control)
        return -1;
    auto* record = static_cast<ControlRecord*>(c);
    std::unique_ptr<CAmbientHost> next = host ? std::make_unique<CAmbientHost>(*host) : nullptr;
    // The control switches to the new host before the record takes ownership, so the old host is
    // destroyed only once the control no longer refers to it.
    control->setAmbientHost(next.get());
    record->ambient = std::move(next);
    return 0;
}

PLOTWELL_EXPORT void plotwell_ambient_changed(PlotwellControl* c, const char* utf8Name)
{
    // A null name reaches the control as an empty string.
    if (ControlBase* control = controlOf(c))
        control->AmbientChanged(QString::fromUtf8(utf8Name ? utf8Name : ""));
}

} // extern "C"
