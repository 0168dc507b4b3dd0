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

const QString kModule = QStringLiteral("GanttGraph");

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
    guard(kModule, QStringLiteral("Resources_GoRefresh"), [&] { q->Refresh(); });
}

void GanttGraphPrivate::ResourceAdded(int32_t resourceIndex, bool refresh)
{
    guard(kModule, QStringLiteral("Resources_ResourceAdded"), [&] {
        if (refresh)
            q->Refresh();
        emit q->ResourceAdded(resourceIndex);
        Variant args[] = {resourceIndex};
        q->raiseEvent(GanttGraph::evResourceAdded, args);
    });
}

void GanttGraphPrivate::ResourceRemoved(bool refresh)
{
    guard(kModule, QStringLiteral("Resources_ResourceRemoved"), [&] {
        q->SetAxisLabels();
        if (refresh)
            q->Refresh();
        emit q->ResourceRemoved();
        q->raiseEvent(GanttGraph::evResourceRemoved);
    });
}

void GanttGraphPrivate::TaskAdded(int32_t resourceIndex, int32_t taskIndex, bool refresh)
{
    guard(kModule, QStringLiteral("Resources_TaskAdded"), [&] {
        if (refresh)
            q->Refresh();
        emit q->TaskAdded(resourceIndex, taskIndex);
        Variant args[] = {resourceIndex, taskIndex};
        q->raiseEvent(GanttGraph::evTaskAdded, args);
    });
}

void GanttGraphPrivate::TaskRemoved(int32_t resourceIndex, bool refresh)
{
    guard(kModule, QStringLiteral("Resources_TaskRemoved"), [&] {
        if (refresh)
            q->Refresh();
        emit q->TaskRemoved(resourceIndex);
        Variant args[] = {resourceIndex};
        q->raiseEvent(GanttGraph::evTaskRemoved, args);
    });
}

// --- Life cycle --------------------------------------------------------------------

GanttGraph::GanttGraph(QWidget* parent) : ControlBase(ganttGraphTraits(), parent), d(new GanttGraphPrivate(this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(162, 120); // 2430 x 1800 twips
    setTipTimer(std::make_unique<QtRedrawTimer>(200));
    guard(kModule, QStringLiteral("UserControl_InitProperties"), [&] {
        d->resources = makeRef<gntgrfRsrcCol>();
        d->resources->setListener(d.get());
        d->categories = makeRef<gntgrfCategoryCol>();
        const QFont font = d->props.Font;
        setDefaults(ganttGraphPersistedProperties(), d->props, ambientHost().font());
        d->props.Font = font; // the ambient font comes with the first placement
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
    flags().Terminating = true;
    ScopeExit reset([&] { flags().Terminating = false; });
    guard(kModule, QStringLiteral("UserControl_Terminate"), [&] {
        d->tipTimer->stop();
        setDoUpdate(false);
        if (d->resources) {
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
        if (d->axisLabels) {
            d->axisLabels->Clear();
            d->axisLabels.reset();
        }
    });
}

void GanttGraph::InitProperties()
{
    guard(kModule, QStringLiteral("UserControl_InitProperties"), [&] {
        setDefaults(ganttGraphPersistedProperties(), d->props, ambientHost().font());
        QWidget::setFont(d->props.Font);
        clearImage();
        SetAxisLabels();
        LoadDesign();
    });
}

void GanttGraph::ReadProperties(const PropertyBag& bag)
{
    guard(kModule, QStringLiteral("UserControl_ReadProperties"), [&] {
        // Stored values are assigned as they are: no validation, redraws or notices,
        // UseUnicode without the system check, and MinX/MaxX as stored.
        readProperties(ganttGraphPersistedProperties(), d->props, bag, ambientHost().font());
        QWidget::setFont(d->props.Font);
        clearImage();
        SetAxisLabels();
        LoadDesign();
        if (!designMode())
            d->tipTimer->start();
    });
}

void GanttGraph::WriteProperties(PropertyBag& bag)
{
    guard(kModule, QStringLiteral("UserControl_WriteProperties"),
          [&] { writeProperties(ganttGraphPersistedProperties(), d->props, bag, ambientHost().font()); });
}

const GanttGraphProperties& GanttGraph::props() const
{
    return d->props;
}

CommonProperties& GanttGraph::common()
{
    return d->props;
}

const CommonProperties& GanttGraph::common() const
{
    return d->props;
}

void GanttGraph::setTipTimer(std::unique_ptr<RedrawTimer> timer)
{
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
        d->props.DateMode = v;
        SetDateX();
    });
}

void GanttGraph::setMaxDate(Date v)
{
    assign(QStringLiteral("MaxDate"), [&] {
        d->props.MaxDate = v;
        SetDateX();
    });
}

void GanttGraph::setMinDate(Date v)
{
    assign(QStringLiteral("MinDate"), [&] {
        d->props.MinDate = v;
        SetDateX();
    });
}

void GanttGraph::setUseDescription(bool v)
{
    assign(QStringLiteral("UseDescription"), [&] { d->props.UseDescription = v; });
}

void GanttGraph::setMode(int32_t v)
{
    assign(QStringLiteral("Mode"), [&] { d->props.Mode = v; });
}

void GanttGraph::setShadowColor(Colour c)
{
    assign(QStringLiteral("ShadowColor"), [&] { d->props.ShadowColor = c; });
}

void GanttGraph::setUseAxisText(bool v)
{
    assign(QStringLiteral("UseAxisText"), [&] { d->props.UseAxisText = v; });
}

// MinX and MaxX: checked against the other end; in date mode the value is ignored
// (no redraw); the change notice is sent in every case.
template <class F>
void GanttGraph::assignRange(const QString& name, F&& body)
{
    guard(kModule, name, [&] {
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
        if (v >= d->props.MaxX)
            throw Error::invalidValue(QStringLiteral("MaxX must be greater than MinX"));
        if (d->props.DateMode)
            return false;
        d->props.MinX = v;
        return true;
    });
}

void GanttGraph::setMaxX(double v)
{
    assignRange(QStringLiteral("MaxX"), [&] {
        if (v <= d->props.MinX)
            throw Error::invalidValue(QStringLiteral("MaxX must be greater than MinX"));
        if (d->props.DateMode)
            return false;
        d->props.MaxX = v;
        return true;
    });
}

void GanttGraph::SetMinMaxX(int32_t minX, int32_t maxX)
{
    guard(kModule, QStringLiteral("SetMinMaxX"), [&] {
        if (minX >= maxX)
            throw Error::invalidValue(QStringLiteral("MaxX must be greater than MinX"));
        if (d->props.DateMode)
            return;
        d->props.MinX = minX;
        d->props.MaxX = maxX;
        Refresh();
    });
}

void GanttGraph::SetMinMaxDate(Date minDate, Date maxDate)
{
    guard(kModule, QStringLiteral("SetMinMaxDate"), [&] {
        if (minDate.days > maxDate.days)
            throw Error{9, QStringLiteral("Subscript out of range")};
        d->props.MinDate = minDate;
        d->props.MaxDate = maxDate;
        SetDateX();
        Refresh();
    });
}

void GanttGraph::SetDateX()
{
    guard(kModule, QStringLiteral("SetDateX"), [&] {
        if (!d->props.DateMode)
            return;
        if (d->props.MinDate.days <= d->props.MaxDate.days) {
            d->props.MinX = 1;
            d->props.MaxX = double(daysIncluded(d->props.MinDate.days, d->props.MaxDate.days));
        } else {
            d->props.MinX = 0;
            d->props.MaxX = 0;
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
        d->props.DecimalPlaces = int16_t(v);
    });
}

void GanttGraph::setIncrementHorz(double v)
{
    if (v == 0) {
        guard(kModule, QStringLiteral("IncrementHorz"), [&] {
            ShowMessageBox({QStringLiteral("The property 'IncrementHorz' can not be zero!"), QStringLiteral("Error!"),
                            BoxIcon::Exclamation});
        });
        return;
    }
    assign(QStringLiteral("IncrementHorz"), [&] {
        d->props.IncrementHorz = v;
        SetAxisLabels();
    });
}

void GanttGraph::SetAxisLabels()
{
    guard(kModule, QStringLiteral("SetAxisLabels"), [&] {
        const GanttGraphProperties& p = d->props;
        const double wanted = roundHalfEven((p.MaxX - p.MinX + 1) / p.IncrementHorz);
        // A negative count (a negative increment) empties the texts; no more texts
        // are kept than a 16-bit position reaches.
        const int32_t n = std::isfinite(wanted) ? int32_t(std::clamp(wanted, 0.0, double(kMaxAxisLabels))) : 0;
        const Ref<gntgrfTextCol> labels = AxisLabels();
        while (labels->Count() < n)
            labels->Add(QString());
        while (labels->Count() > n)
            labels->Remove(int16_t(labels->Count()));
    });
}

void GanttGraph::LoadDesign()
{
    guard(kModule, QStringLiteral("LoadDesign"), [&] {
        if (!designMode() || d->inLoadDesign || !d->resources)
            return;
        d->inLoadDesign = true;
        ScopeExit done([&] { d->inLoadDesign = false; });
        const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        if (cursor)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ScopeExit restore([&] {
            if (cursor)
                QGuiApplication::restoreOverrideCursor();
        });
        d->resources->Clear();
        setDoUpdate(false);
        QRandomGenerator* random = QRandomGenerator::global();
        const Colour colours[] = {Colour{0x00FF0000}, Colour{0x000000FF}, Colour{0x0000FFFF}};
        const double half = d->props.MaxX / 2;
        for (int i = 1; i <= 3; ++i) {
            const Ref<gntgrfRsrcEl> r = d->resources->Add(QStringLiteral("Resource %1").arg(i), colours[i - 1]);
            if (!r)
                continue;
            double s = roundHalfEven(d->props.MinX);
            const int tasks = 1 + int(random->generateDouble() * 3);
            for (int j = 1; j <= tasks; ++j) {
                const double a = roundHalfEven(random->generateDouble() * half);
                const double b = roundHalfEven(random->generateDouble() * half);
                r->Tasks()->Add(s + a, s + a + b, QStringLiteral("Resource %1 -  Task %2").arg(i).arg(j));
                s = s + a + b;
            }
        }
        setDoUpdate(true);
    });
}

} // namespace plotwell
