/*
 * Loads the graph library at run time, builds line-graph controls through its C entry points, and
 * wraps each control so callers reach it by DISPID with GraphValue arguments. createLineGraph
 * first calls load, which tries the program folder and then the bare library name, then resolves
 * the create, destroy and read-properties functions and hands them to a PlotwellControlHandle.
 * Calls on the handle pass through its DispatchGraphObject, which converts each GraphValue to a
 * library Variant and back; object results come back as new DispatchGraphObjects. A design reaches
 * a control as property-file text written to a temporary file.
 */
#include "plotwell_library.h"

#include <QDir>
#include <QTemporaryFile>
#include <QWidget>

// Types and entry-point signatures only: the library itself is not linked.
#include "frame/plotwell_api.h"
#include "frame/property_text.h"

namespace omvik::gui {

using plotwell::QuotedPropertyText;

namespace {

// The type word comes first, then the value, to match the Key = type value lines built in
// DesignText.
QString BoolText(bool b) { return b ? QStringLiteral("bool True") : QStringLiteral("bool False"); }
// Seventeen significant digits let a double read back unchanged; 0.1 is written as double
// 0.10000000000000001.
QString DoubleText(double d) { return QStringLiteral("double ") + QString::number(d, 'g', 17); }

}  // namespace

// Each property is one line; text values pass through QuotedPropertyText, and the font is written
// in its QFont::toString form.
QString PlotwellLibrary::DesignText(const GraphDesign& d)
{
    QString t = QStringLiteral("# Plotwell properties\n");
    t += QStringLiteral("IncrementHorz = ") + DoubleText(d.incrementHorz) + QLatin1Char('\n');
    t += QStringLiteral("IncrementVert = ") + DoubleText(d.incrementVert) + QLatin1Char('\n');
    t += QStringLiteral("ShowLegend = ") + BoolText(d.showLegend) + QLatin1Char('\n');
    t += QStringLiteral("YAxisName = text ") + QuotedPropertyText(d.yAxisName) + QLatin1Char('\n');
    t += QStringLiteral("Font = font ") + QuotedPropertyText(d.font.toString()) + QLatin1Char('\n');
    t += QStringLiteral("GraphTitle = text ") + QuotedPropertyText(d.graphTitle) + QLatin1Char('\n');
    t += QStringLiteral("FillGraph = ") + BoolText(d.fillGraph) + QLatin1Char('\n');
    return t;
}

PlotwellLibrary::PlotwellLibrary(const QString& folder) : folder_(folder) {}

// The library stays loaded for the life of the program: controls created
// from it may outlive any one window.
PlotwellLibrary::~PlotwellLibrary() = default;

// Returns at once when already loaded, so repeated calls from createLineGraph do no work. A
// failure message reports only the error from the folder attempt.
bool PlotwellLibrary::load(QString* whyNot)
{
    if (library_.isLoaded())
        return true;
    // QLibrary adds the platform's prefix and suffix to the bare name, so this looks for the
    // library inside folder_.
    library_.setFileName(QDir(folder_).filePath(QStringLiteral("plotwell")));
    if (library_.load())
        return true;
    // Kept now because the second setFileName and load replace errorString.
    const QString firstError = library_.errorString();
    // Second try: the bare name, found through the system's library search path.
    library_.setFileName(QStringLiteral("plotwell"));
    if (library_.load())
        return true;
    if (whyNot)
        *whyNot = QStringLiteral("libplotwell could not be loaded: %1").arg(firstError);
    return false;
}

namespace {

class DispatchGraphObject;

// Method, and any value not listed, maps to the library's Method.
plotwell::CallKind ToPlotwell(CallKind k)
{
    switch (k) {
    case CallKind::Get: return plotwell::CallKind::Get;
    case CallKind::Let: return plotwell::CallKind::Let;
    case CallKind::Set: return plotwell::CallKind::Set;
    case CallKind::Method: break;
    }
    return plotwell::CallKind::Method;
}

plotwell::Variant ToPlotwell(const GraphValue& v);
GraphValue FromPlotwell(const plotwell::Variant& v);

// One object of the library's model, held by a counted reference.
class DispatchGraphObject : public GraphObject {
public:
    explicit DispatchGraphObject(plotwell::Ref<plotwell::DispatchObject> object) : object_(std::move(object)) {}

    // Arguments are converted in order. With no object or any status other than Ok, an empty value
    // is returned and args keep their values. On success each argument is read back from in, so
    // arguments passed by reference carry the control's changes.
    GraphValue invoke(std::int32_t dispid, CallKind kind, std::vector<GraphValue>& args) override
    {
        std::vector<plotwell::Variant> in;
        in.reserve(args.size());
        for (const GraphValue& a : args)
            in.push_back(ToPlotwell(a));
        plotwell::Variant result;
        if (!object_ || object_->invoke(dispid, ToPlotwell(kind), in, &result) != plotwell::InvokeStatus::Ok)
            return {};
        // Arguments taken by reference come back changed.
        for (size_t i = 0; i < args.size(); ++i)
            args[i] = FromPlotwell(in[i]);
        return FromPlotwell(result);
    }

    plotwell::DispatchObject* object() const { return object_.get(); }

private:
    plotwell::Ref<plotwell::DispatchObject> object_;
};

// Empty maps to an empty Variant and a colour to a library Colour. An object reference becomes the
// wrapped library object only when it is a DispatchGraphObject, and otherwise a null reference.
// The remaining alternatives go straight to the Variant constructor.
plotwell::Variant ToPlotwell(const GraphValue& v)
{
    return std::visit(
        [](const auto& x) -> plotwell::Variant {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, GraphColour>)
                return plotwell::Colour{x.value};
            else if constexpr (std::is_same_v<T, GraphObjectRef>) {
                const auto* d = dynamic_cast<const DispatchGraphObject*>(x.get());
                return plotwell::Ref<plotwell::DispatchObject>(d ? d->object() : nullptr);
            } else
                return plotwell::Variant(x);
        },
        v);
}

// Int16 is widened to int32, so callers see one integer type. An object becomes a fresh
// DispatchGraphObject sharing the counted reference, a null object becomes an empty
// GraphObjectRef, and any other type becomes an empty value.
GraphValue FromPlotwell(const plotwell::Variant& v)
{
    using Type = plotwell::Variant::Type;
    switch (v.type()) {
    case Type::Bool: return *v.peek<bool>();
    case Type::Int16: return std::int32_t{*v.peek<int16_t>()};
    case Type::Int32: return *v.peek<int32_t>();
    case Type::Double: return *v.peek<double>();
    case Type::Text: return *v.peek<QString>();
    case Type::Colour: return GraphColour{v.peek<plotwell::Colour>()->value};
    case Type::Object:
        if (auto o = v.object())
            return GraphObjectRef(std::make_shared<DispatchGraphObject>(o));
        return GraphObjectRef();
    default: return {};
    }
}

// Owns one control made by the library's create function: destroy_ is called on it when the handle
// is deleted, and face_ reaches its dispatch object.
class PlotwellControlHandle : public GraphControl {
public:
    PlotwellControlHandle(PlotwellControl* control, PlotwellDestroyFn destroy, PlotwellReadPropertiesFn read)
        : control_(control), destroy_(destroy), read_(read),
          face_(plotwell::Ref<plotwell::DispatchObject>(control->dispatch))
    {
    }
    ~PlotwellControlHandle() override { destroy_(control_); }

    QWidget* widget() override { return control_->widget; }

    GraphValue invoke(std::int32_t dispid, CallKind kind, std::vector<GraphValue>& args) override
    {
        return face_.invoke(dispid, kind, args);
    }

    // If the temporary file cannot be opened, the design is not applied and nothing is reported.
    // close flushes the text before read_ opens the file by name. QTemporaryFile removes the file
    // when it goes out of scope, after read_ has returned.
    void readDesign(const GraphDesign& design) override
    {
        // The design reaches the control through its property bag, as a
        // stored instance would be loaded.
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("omvik-graph-XXXXXX.txt")));
        if (!file.open())
            return;
        file.write(PlotwellLibrary::DesignText(design).toUtf8());
        file.close();
        read_(control_, QFile::encodeName(file.fileName()).constData());
    }

private:
    PlotwellControl* control_;
    PlotwellDestroyFn destroy_;
    PlotwellReadPropertiesFn read_;
    DispatchGraphObject face_;
};

}  // namespace

// Returns null, with whyNot set when given, if the library will not load, lacks any of the three
// entry points, or the create call gives no control, widget or dispatch object.
std::unique_ptr<GraphControl> PlotwellLibrary::createLineGraph(QWidget* parent, QString* whyNot)
{
    if (!load(whyNot))
        return nullptr;
    auto create = reinterpret_cast<PlotwellCreateFn>(library_.resolve(PLOTWELL_CREATE));
    auto destroy = reinterpret_cast<PlotwellDestroyFn>(library_.resolve(PLOTWELL_DESTROY));
    auto read = reinterpret_cast<PlotwellReadPropertiesFn>(library_.resolve(PLOTWELL_READ_PROPERTIES));
    if (!create || !destroy || !read) {
        if (whyNot)
            *whyNot = QStringLiteral("%1 does not offer the graph controls.").arg(library_.fileName());
        return nullptr;
    }
    PlotwellControl* control = create("Plotwell.LineGraph", parent);
    if (!control || !control->widget || !control->dispatch) {
        if (whyNot)
            *whyNot = QStringLiteral("%1 cannot create Plotwell.LineGraph.").arg(library_.fileName());
        return nullptr;
    }
    return std::make_unique<PlotwellControlHandle>(control, destroy, read);
}


}  // namespace omvik::gui
