/*
 * Implements the bar graph control's life cycle, model access and property setters on top of
 * GraphControl. The constructor creates the series collection with the private part as its
 * listener, then applies defaults. Teardown, run from the destructor, stops the tooltip timer and
 * empties the collection before dropping it. LoadDesign fills random sample bars only in design
 * mode, and propertiesRead decides whether the tooltip timer runs.
 */
#include "bar_graph.h"

#include "bar_graph_p.h"
#include "frame/class_registry.h"
#include "frame/report_error.h"
#include "frame/scope_exit.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace plotwell {

namespace {

const QString kModule = QString::fromLatin1(kBarGraphModule);

const ControlRegistration<BarGraph> registration{"Plotwell.BarGraph", kBarGraphClassId};

constexpr int kRedrawIntervalMs = 200;
constexpr int kTipIntervalMs = 200;

// A positional aggregate, in this order: the module, the redraw interval and the redraw timer's
// procedure name. Then come the draw-start, draw-done and resize events, the mouse and key events
// to raise, and the legend press policy.
ControlTraits barGraphTraits()
{
    using G = BarGraph;
    return {kModule,
            kRedrawIntervalMs,
            QStringLiteral("Timer2_Timer"),
            G::evDrawStart,
            G::evDrawDone,
            G::evResize,
            {G::evMouseDown, G::evMouseMove, G::evMouseUp, G::evClick, G::evMarginClick, G::evLegendClick,
             G::evKeyDown, G::evKeyPress, G::evKeyUp},
            LegendPressMiss::GoesOn};
}

const QString kRangeMessage = QStringLiteral("MaxY must be greater than MinY");

} // namespace

// --- Life cycle --------------------------------------------------------------------

BarGraph::BarGraph(QWidget* parent)
    : GraphControl(barGraphTraits(), barGraphPersistedProperties(), parent), d(new BarGraphPrivate(this))
{
    // Mouse tracking delivers move events with no button held, which the hover tooltip reads.
    // Strong focus lets the key events reach the control.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Set before the guarded block, so tipTimer is not null for propertiesRead or teardown even
    // when the block fails.
    setTipTimer(std::make_unique<QtRedrawTimer>(kTipIntervalMs));
    guard(kModule, QStringLiteral("UserControl_InitProperties"), [&] {
        d->series = makeRef<brgrfSeriesCol>();
        d->series->setListener(d.get());
        setDefaultProperties();
        LoadDesign(); // the host cannot tell its mode yet: nothing happens
    });
}

BarGraph::~BarGraph()
{
    teardown();
}

void BarGraph::teardown()
{
    // Stopped first, so no tick runs tipTick while the collection is being emptied.
    d->tipTimer->stop();
    tearDown([&] {
        if (d->series) {
            // Events are suppressed only around Clear, so removing the series reaches no listener.
            // The listener is then detached before the reference is dropped.
            d->series->setSuppressEvents(true);
            d->series->Clear();
            d->series->setSuppressEvents(false);
            d->series->setListener(nullptr);
            d->series.reset();
        }
    });
}

void BarGraph::propertiesRead()
{
    clearImage();
    if (designMode())
        d->tipTimer->stop();
    else
        d->tipTimer->start();
}

void BarGraph::setTipTimer(std::unique_ptr<RedrawTimer> timer)
{
    d->tipTimer = std::move(timer);
    d->tipTimer->setOnTick([this] { tipTick(); });
}

RedrawTimer& BarGraph::tipTimer()
{
    return *d->tipTimer;
}

// --- Model access -------------------------------------------------------------------

Ref<brgrfSeriesCol> BarGraph::Series() const
{
    return guard(kModule, QStringLiteral("Series [Get]"), [&] { return d->series; });
}

bool BarGraph::Dirty() const
{
    return guard(kModule, QStringLiteral("Dirty"), [&] { return d->series && d->series->Dirty(); });
}

void BarGraph::setDirty(bool v)
{
    guard(kModule, QStringLiteral("Dirty"), [&] {
        if (d->series)
            d->series->setDirty(v);
    });
}

// --- Properties ---------------------------------------------------------------------

void BarGraph::setYAxisName(const QString& v)
{
    assign(QStringLiteral("YAxisName"), [&] { props_.YAxisName = v; });
}

void BarGraph::setMode(int32_t v)
{
    assign(QStringLiteral("Mode"), [&] { props_.Mode = v; });
}

void BarGraph::setShadowColor(Colour c)
{
    assign(QStringLiteral("ShadowColor"), [&] { props_.ShadowColor = c; });
}

void BarGraph::setDecimalPlaces(int32_t v)
{
    assign(QStringLiteral("DecimalPlaces"), [&] {
        if (v < 0)
            throw Error::invalidValue(QStringLiteral("DecimalPlaces has to be zero or greater."));
        props_.DecimalPlaces = toInt16(Variant(v));
    });
}

void BarGraph::setIncrementVert(double v)
{
    // Checked outside assign. Zero only shows the box and returns, leaving the stored value as it
    // was; a negative increment passes.
    if (v == 0) {
        ShowMessageBox({QStringLiteral("The property 'IncrementVert' can not be zero!"), QStringLiteral("Error!"),
                        BoxIcon::Exclamation});
        return;
    }
    assign(QStringLiteral("IncrementVert"), [&] { props_.IncrementVert = v; });
}

void BarGraph::setInterlace(bool v)
{
    guard(kModule, QStringLiteral("Interlace"), [&] {
        // An unchanged value leaves the lambda only; the notice after the guard still runs.
        if (v == props_.Interlace)
            return;
        props_.Interlace = v;
        Refresh();
        emit InterlaceChange(v);
        Variant args[] = {v};
        raiseEvent(evInterlaceChange, args);
    });
    notifyChanged(QStringLiteral("Interlace"));
}

void BarGraph::setMinY(double v)
{
    assign(QStringLiteral("MinY"), [&] {
        // Checked against the stored MaxY, so raising both bounds past it needs MaxY first. With a
        // range of 0 to 100, setMinY(200) throws, while setMaxY(300) followed by setMinY(200)
        // works.
        if (v >= props_.MaxY)
            throw Error::invalidValue(kRangeMessage);
        props_.MinY = v;
        LoadDesign();
    });
}

void BarGraph::setMaxY(double v)
{
    assign(QStringLiteral("MaxY"), [&] {
        if (v <= props_.MinY)
            throw Error::invalidValue(kRangeMessage);
        props_.MaxY = v;
        LoadDesign();
    });
}

// Checks both bounds together, so going from 0–100 to 200–300 works in one call. It redraws with
// Refresh, not LoadDesign.
void BarGraph::SetMinMaxY(int32_t minY, int32_t maxY)
{
    guard(kModule, QStringLiteral("SetMinMaxY"), [&] {
        if (minY >= maxY)
            throw Error::invalidValue(kRangeMessage);
        props_.MinY = minY;
        props_.MaxY = maxY;
        Refresh();
    });
}

void BarGraph::LoadDesign()
{
    // Returns at run time, without a collection, or when called again while a load is under way.
    if (d->loadingDesign || !designMode() || !d->series)
        return;
    d->loadingDesign = true;
    ScopeExit done([&] { d->loadingDesign = false; });
    guard(kModule, QStringLiteral("LoadDesign"), [&] {
        d->series->Clear();
        // Drawing is held back while the six points are added. It is turned back on after the
        // guard, so a failure inside does not leave it off.
        setDoUpdate(false);
        QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        const BarGraphProperties& p = props_;
        struct Sample {
            const char* name;
            uint32_t color;
            const char* description;
        };
        // Three series of two points each. Every value is MinY plus a fraction in [0, 1) of
        // YRange.
        for (const Sample& s : {Sample{"Series 1", 0x00FF0000, "First Series"},
                                Sample{"Series 2", 0x000000FF, "Second Series"},
                                Sample{"Series 3", 0x0000FF00, "Third Series"}}) {
            const Ref<brgrfSeriesEl> series = d->series->Add(QString::fromLatin1(s.name), Colour{s.color},
                                                             QString::fromLatin1(s.description));
            if (!series)
                continue;
            for (int i = 0; i < 2; ++i)
                series->Points()->Add(p.MinY + random.generateDouble() * p.YRange());
        }
    });
    setDoUpdate(true);
}

} // namespace plotwell
