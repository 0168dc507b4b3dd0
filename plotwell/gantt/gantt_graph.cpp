/*
 * Implements the Gantt chart control. The constructor builds the resource and category collections
 * and makes the private part the resources' listener, so that resource changes come back through
 * the GanttGraphPrivate handlers to be redrawn and re-raised. The property setters keep MinX and
 * MaxX ordered, and in date mode they are derived from MinDate and MaxDate by SetDateX.
 * SetAxisLabels sizes the AxisLabels texts to the number of increments across the range. Teardown
 * empties every collection, and LoadDesign fills sample resources in design mode.
 */
#include "gantt_graph.h"

#include "frame/class_registry.h"
#include "frame/report_error.h"
#include "frame/scope_exit.h"
#include "frame/variant_convert.h"
#include "day_serial.h"
#include "gantt_graph_p.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <cmath>

namespace plotwell {

namespace {

const QString kModule = QString::fromLatin1(kGanttGraphModule);

const ControlRegistration<GanttGraph> registration{"Plotwell.GanttGraph", kGanttGraphClassId};

ControlTraits ganttGraphTraits()
{
    using G = GanttGraph;
    return {kModule,
            200,
            QStringLiteral("Timer2_Timer"),
            G::evDrawStart,
            G::evDrawDone,
            G::evResize,
            {G::evMouseDown, G::evMouseMove, G::evMouseUp, G::evClick, G::evMarginClick, G::evLegendClick,
             G::evKeyDown, G::evKeyPress, G::evKeyUp},
            LegendPressMiss::EndsRelease};
}

// More texts than a 16-bit Item position can reach are never kept.
constexpr int32_t kMaxAxisLabels = 32767;

} // namespace

// --- Model events: redraw first when asked, then re-raise to the host -----------

void GanttGraphPrivate::GoRefresh()
{
    // GoRefresh has no host event of its own: it passes kNoEvent, no arguments and an empty signal
    // lambda, with the redraw flag always set.
    q->relayModelEvent(QStringLiteral("Resources_GoRefresh"), true, kNoEvent, {}, [] {});
}

void GanttGraphPrivate::ResourceAdded(int32_t resourceIndex, bool refresh)
{
    Variant args[] = {resourceIndex};
    q->relayModelEvent(QStringLiteral("Resources_ResourceAdded"), refresh, GanttGraph::evResourceAdded, args,
                       [&] { emit q->ResourceAdded(resourceIndex); });
}

void GanttGraphPrivate::ResourceRemoved(bool refresh)
{
    // The axis texts follow the range first (a removal runs SetAxisLabels).
    q->SetAxisLabels();
    q->relayModelEvent(QStringLiteral("Resources_ResourceRemoved"), refresh, GanttGraph::evResourceRemoved, {},
                       [&] { emit q->ResourceRemoved(); });
}

void GanttGraphPrivate::TaskAdded(int32_t resourceIndex, int32_t taskIndex, bool refresh)
{
    Variant args[] = {resourceIndex, taskIndex};
    q->relayModelEvent(QStringLiteral("Resources_TaskAdded"), refresh, GanttGraph::evTaskAdded, args,
                       [&] { emit q->TaskAdded(resourceIndex, taskIndex); });
}

void GanttGraphPrivate::TaskRemoved(int32_t resourceIndex, bool refresh)
{
    Variant args[] = {resourceIndex};
    q->relayModelEvent(QStringLiteral("Resources_TaskRemoved"), refresh, GanttGraph::evTaskRemoved, args,
                       [&] { emit q->TaskRemoved(resourceIndex); });
}

// --- Life cycle --------------------------------------------------------------------

GanttGraph::GanttGraph(QWidget* parent)
    : GraphControl(ganttGraphTraits(), ganttGraphPersistedProperties(), parent), d(new GanttGraphPrivate(this))
{
    // Mouse tracking delivers move events with no button pressed, which MouseMove needs.
    setMouseTracking(true);
    // Strong focus takes focus both by click and by Tab, and the key events in the traits depend
    // on it.
    setFocusPolicy(Qt::StrongFocus);
    resize(162, 120); // 2430 x 1800 twips
    setTipTimer(std::make_unique<QtRedrawTimer>(200));
    guard(kModule, QStringLiteral("UserControl_InitProperties"), [&] {
        d->resources = makeRef<gntgrfRsrcCol>();
        // With the private part as listener, resource changes reach the Resources_* handlers
        // above.
        d->resources->setListener(d.get());
        d->categories = makeRef<gntgrfCategoryCol>();
        // setDefaultProperties resets the font too, so the current font is held across the call.
        const QFont font = props_.Font;
        setDefaultProperties();
        props_.Font = font; // the ambient font comes with the first placement
        // This runs after the defaults so that the text count matches the default range and
        // increment.
        SetAxisLabels();
        LoadDesign(); // the host cannot tell its mode yet: nothing happens
    });
}

GanttGraph::~GanttGraph()
{
    teardown();
}

void GanttGraph::teardown()
{
    d->tipTimer->stop();
    tearDown([&] {
        if (d->resources) {
            // Events are suppressed so that Clear raises no removals during teardown. The listener
            // is detached before release because a host may still hold the collection through
            // Resources().
            d->resources->setSuppressEvents(true);
            d->resources->Clear();
            d->resources->setSuppressEvents(false);
            d->resources->setListener(nullptr);
            d->resources.reset();
        }
        if (d->categories) {
            d->categories->Clear();
            d->categories.reset();
        }
        // The texts exist only once AxisLabels() or SetAxisLabels has created them.
        if (d->axisLabels) {
            d->axisLabels->Clear();
            d->axisLabels.reset();
        }
    });
}

void GanttGraph::InitProperties()
{
    GraphControl::InitProperties();
    SetAxisLabels();
}

void GanttGraph::propertiesRead()
{
    // Stored MinX and MaxX are kept as stored (no SetDateX); no redraw of its own.
    clearImage();
    SetAxisLabels();
    if (!designMode())
        d->tipTimer->start();
}

void GanttGraph::setTipTimer(std::unique_ptr<RedrawTimer> timer)
{
    // If a timer is swapped in while the old one runs, the new one starts at once, so tips keep
    // going.
    const bool active = d->tipTimer && d->tipTimer->isActive();
    d->tipTimer = std::move(timer);
    d->tipTimer->setOnTick([this] { tipTick(); });
    if (active)
        d->tipTimer->start();
}

RedrawTimer& GanttGraph::tipTimer()
{
    return *d->tipTimer;
}

// --- Model access -------------------------------------------------------------------

Ref<gntgrfRsrcCol> GanttGraph::Resources() const
{
    return d->resources;
}

Ref<gntgrfCategoryCol> GanttGraph::Categories() const
{
    return d->categories;
}

Ref<gntgrfTextCol> GanttGraph::AxisLabels()
{
    if (!d->axisLabels)
        d->axisLabels = makeRef<gntgrfTextCol>();
    return d->axisLabels;
}

bool GanttGraph::Dirty() const
{
    return d->resources && d->resources->Dirty();
}

void GanttGraph::setDirty(bool v)
{
    if (d->resources)
        d->resources->setDirty(v);
}

// --- Properties ---------------------------------------------------------------------

void GanttGraph::setDateMode(bool v)
{
    assign(QStringLiteral("DateMode"), [&] {
        props_.DateMode = v;
        // SetDateX recomputes MinX and MaxX only while date mode is on. Turning it off leaves the
        // last derived range in place.
        SetDateX();
    });
}

void GanttGraph::setMaxDate(Date v)
{
    assign(QStringLiteral("MaxDate"), [&] {
        props_.MaxDate = v;
        SetDateX();
    });
}

void GanttGraph::setMinDate(Date v)
{
    assign(QStringLiteral("MinDate"), [&] {
        props_.MinDate = v;
        SetDateX();
    });
}

void GanttGraph::setUseDescription(bool v)
{
    assign(QStringLiteral("UseDescription"), [&] { props_.UseDescription = v; });
}

void GanttGraph::setMode(int32_t v)
{
    assign(QStringLiteral("Mode"), [&] { props_.Mode = v; });
}

void GanttGraph::setShadowColor(Colour c)
{
    assign(QStringLiteral("ShadowColor"), [&] { props_.ShadowColor = c; });
}

void GanttGraph::setUseAxisText(bool v)
{
    assign(QStringLiteral("UseAxisText"), [&] { props_.UseAxisText = v; });
}

// MinX and MaxX: checked against the other end; in date mode the value is ignored
// (no redraw); the change notice is sent in every case.
template <class F>
void GanttGraph::assignRange(const QString& name, F&& body)
{
    guard(kModule, name, [&] {
        // Labels are resized and the chart redrawn only when the body stored the value. A
        // date-mode assignment returns false and changes nothing.
        if (body()) {
            SetAxisLabels();
            Refresh();
        }
    });
    notifyChanged(name);
}

void GanttGraph::setMinX(double v)
{
    assignRange(QStringLiteral("MinX"), [&] {
        // The order check comes before the date-mode test, so an out-of-order value is refused
        // even in date mode. With MaxX 10, setMinX(10) fails.
        if (v >= props_.MaxX)
            throw Error::invalidValue(QStringLiteral("MaxX must be greater than MinX"));
        if (props_.DateMode)
            return false;
        props_.MinX = v;
        return true;
    });
}

void GanttGraph::setMaxX(double v)
{
    assignRange(QStringLiteral("MaxX"), [&] {
        if (v <= props_.MinX)
            throw Error::invalidValue(QStringLiteral("MaxX must be greater than MinX"));
        if (props_.DateMode)
            return false;
        props_.MaxX = v;
        return true;
    });
}

void GanttGraph::SetMinMaxX(int32_t minX, int32_t maxX)
{
    guard(kModule, QStringLiteral("SetMinMaxX"), [&] {
        if (minX >= maxX)
            throw Error::invalidValue(QStringLiteral("MaxX must be greater than MinX"));
        if (props_.DateMode)
            return;
        props_.MinX = minX;
        props_.MaxX = maxX;
        Refresh();
    });
}

void GanttGraph::SetMinMaxDate(Date minDate, Date maxDate)
{
    guard(kModule, QStringLiteral("SetMinMaxDate"), [&] {
        // Equal dates are allowed and give a one-day range. Outside date mode SetDateX does
        // nothing, so only the dates are stored before the redraw.
        if (minDate.days > maxDate.days)
            throw Error{9, QStringLiteral("Subscript out of range")};
        props_.MinDate = minDate;
        props_.MaxDate = maxDate;
        SetDateX();
        Refresh();
    });
}

void GanttGraph::SetDateX()
{
    guard(kModule, QStringLiteral("SetDateX"), [&] {
        if (!props_.DateMode)
            return;
        // Times of day are dropped: MinDate 100.75 and MaxDate 102.2 give days 100 and 102, so
        // MinX becomes 1 and MaxX 3. Reversed dates give the range 0 to 0.
        if (props_.MinDate.days <= props_.MaxDate.days) {
            props_.MinX = 1;
            props_.MaxX = double(daysIncluded(props_.MinDate.days, props_.MaxDate.days));
        } else {
            props_.MinX = 0;
            props_.MaxX = 0;
        }
    });
}

void GanttGraph::setDecimalPlaces(int32_t v)
{
    assign(QStringLiteral("DecimalPlaces"), [&] {
        if (v < 0)
            throw Error::invalidValue(QStringLiteral("DecimalPlaces has to be zero or greater."));
        if (v > 32767)
            throw Error::overflow();
        props_.DecimalPlaces = int16_t(v);
    });
}

void GanttGraph::setIncrementHorz(double v)
{
    // Zero is refused with a message box rather than an error, and the stored increment stays as
    // it was.
    if (v == 0) {
        guard(kModule, QStringLiteral("IncrementHorz"), [&] {
            ShowMessageBox({QStringLiteral("The property 'IncrementHorz' can not be zero!"), QStringLiteral("Error!"),
                            BoxIcon::Exclamation});
        });
        return;
    }
    assign(QStringLiteral("IncrementHorz"), [&] {
        props_.IncrementHorz = v;
        SetAxisLabels();
    });
}

void GanttGraph::SetAxisLabels()
{
    guard(kModule, QStringLiteral("SetAxisLabels"), [&] {
        const GanttGraphProperties& p = props_;
        // The count is the number of increments across the inclusive range. MinX 0, MaxX 10 and
        // increment 4 give 11/4 = 2.75, so 3 texts; MinX 0, MaxX 4 and increment 2 give 2.5, which
        // rounds to 2.
        const double wanted = roundHalfEven((p.MaxX - p.MinX + 1) / p.IncrementHorz);
        // A negative count (a negative increment) empties the texts; no more texts
        // are kept than a 16-bit position reaches.
        const int32_t n = std::isfinite(wanted) ? int32_t(std::clamp(wanted, 0.0, double(kMaxAxisLabels))) : 0;
        const Ref<gntgrfTextCol> labels = AxisLabels();
        // Texts are added and removed only at the end, so texts a host set at lower positions
        // survive a resize. New texts start empty.
        while (labels->Count() < n)
            labels->Add(QString());
        while (labels->Count() > n)
            labels->Remove(int16_t(labels->Count()));
    });
}

void GanttGraph::LoadDesign()
{
    guard(kModule, QStringLiteral("LoadDesign"), [&] {
        // Runs only in design mode with resources present. The flag blocks a nested call while the
        // sample data is built, and ScopeExit clears it on every exit, a throw included.
        if (!designMode() || d->inLoadDesign || !d->resources)
            return;
        d->inLoadDesign = true;
        ScopeExit done([&] { d->inLoadDesign = false; });
        // An override cursor needs a GUI application, so it is skipped in a core-only one.
        const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        if (cursor)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ScopeExit restore([&] {
            if (cursor)
                QGuiApplication::restoreOverrideCursor();
        });
        // Existing resources are removed first, so each call replaces the sample data.
        d->resources->Clear();
        // Updates are held off while the resources and tasks are added, and turned back on once
        // all are in.
        setDoUpdate(false);
        QRandomGenerator* random = QRandomGenerator::global();
        const Colour colours[] = {Colour{0x00FF0000}, Colour{0x000000FF}, Colour{0x0000FFFF}};
        // Offsets are drawn from half of MaxX, so each rounded gap and length is at most half of
        // it.
        const double half = props_.MaxX / 2;
        for (int i = 1; i <= 3; ++i) {
            const Ref<gntgrfRsrcEl> r = d->resources->Add(QStringLiteral("Resource %1").arg(i), colours[i - 1]);
            if (!r)
                continue;
            double s = roundHalfEven(props_.MinX);
            // generateDouble lies in [0, 1), so each resource gets one to three tasks.
            const int tasks = 1 + int(random->generateDouble() * 3);
            for (int j = 1; j <= tasks; ++j) {
                const double a = roundHalfEven(random->generateDouble() * half);
                const double b = roundHalfEven(random->generateDouble() * half);
                // Tasks run end to end. With MinX 1, a = 12 and b = 30 give a task from 13 to 43,
                // and the next task's offset counts from 43.
                r->Tasks()->Add(s + a, s + a + b, QStringLiteral("Resource %1 -  Task %2").arg(i).arg(j));
                s = s + a + b;
            }
        }
        setDoUpdate(true);
    });
}

} // namespace plotwell
