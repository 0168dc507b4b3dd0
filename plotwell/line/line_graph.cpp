#include "line_graph.h"

#include "frame/class_registry.h"
#include "frame/scope_exit.h"
#include "line_graph_p.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace plotwell {

namespace {

const QString kModule = QStringLiteral("LineGraph");

const ControlRegistration<LineGraph> registration{"Plotwell.LineGraph", kLineGraphClassId};

ControlTraits lineGraphTraits()
{
    using G = LineGraph;
    return {kModule,
            50,
            QStringLiteral("Timer1_Timer"),
            G::evDrawStart,
            G::evDrawDone,
            G::evResize,
            {G::evMouseDown, G::evMouseMove, G::evMouseUp, G::evClick, G::evMarginClick, G::evLegendClick,
             G::evKeyDown, G::evKeyPress, G::evKeyUp},
            LegendPressMiss::EndsRelease};
}

} // namespace

// --- Model events: redraw when asked, then re-raise to the host -------------------

void LineGraphPrivate::GoRefresh()
{
    guard(kModule, QStringLiteral("Series_GoRefresh"), [&] { q->Refresh(); });
}

void LineGraphPrivate::SeriesAdded(int32_t seriesIndex, bool refresh)
{
    guard(kModule, QStringLiteral("Series_SeriesAdded"), [&] {
        if (refresh)
            q->Refresh();
        emit q->SeriesAdded(seriesIndex);
        Variant args[] = {seriesIndex};
        q->raiseEvent(LineGraph::evSeriesAdded, args);
    });
}

void LineGraphPrivate::SeriesRemoved(bool refresh)
{
    guard(kModule, QStringLiteral("Series_SeriesRemoved"), [&] {
        if (refresh)
            q->Refresh();
        emit q->SeriesRemoved();
        q->raiseEvent(LineGraph::evSeriesRemoved);
    });
}

void LineGraphPrivate::PointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh)
{
    guard(kModule, QStringLiteral("Series_PointAdded"), [&] {
        if (refresh)
            q->Refresh();
        emit q->PointAdded(seriesIndex, pointIndex);
        Variant args[] = {seriesIndex, pointIndex};
        q->raiseEvent(LineGraph::evPointAdded, args);
    });
}

void LineGraphPrivate::PointRemoved(int32_t seriesIndex, bool refresh)
{
    guard(kModule, QStringLiteral("Series_PointRemoved"), [&] {
        if (refresh)
            q->Refresh();
        emit q->PointRemoved(seriesIndex);
        Variant args[] = {seriesIndex};
        q->raiseEvent(LineGraph::evPointRemoved, args);
    });
}

void LineGraphPrivate::BaseLinesRefresh()
{
    guard(kModule, QStringLiteral("BaseLines_Refresh"), [&] { q->Refresh(); });
}

// --- Life cycle --------------------------------------------------------------------

LineGraph::LineGraph(QWidget* parent) : ControlBase(lineGraphTraits(), parent), d(new LineGraphPrivate(this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    guard(kModule, QStringLiteral("UserControl_Initialize"), [&] {
        d->series = makeRef<lngrfSeriesCol>();
        d->series->setListener(d.get());
        d->baseLines = makeRef<lngrfBaseLineCol>();
        d->baseLines->setListener(d.get());
        setDefaults(lineGraphPersistedProperties(), d->props, ambientHost().font());
        LoadDesign(); // the host cannot tell its mode yet: nothing happens
    });
}

LineGraph::~LineGraph()
{
    teardown();
}

void LineGraph::teardown()
{
    flags().Terminating = true;
    ScopeExit reset([&] { flags().Terminating = false; });
    guard(kModule, QStringLiteral("UserControl_Terminate"), [&] {
        setDoUpdate(false);
        if (d->series) {
            d->series->setSuppressEvents(true);
            d->series->Clear();
            d->series->setSuppressEvents(false);
            d->series->setListener(nullptr);
            d->series.reset();
        }
        if (d->baseLines) {
            d->baseLines->setListener(nullptr);
            d->baseLines.reset();
        }
        if (d->definedIncs) {
            d->definedIncs->Clear();
            d->definedIncs.reset();
        }
        releasePrintOptions();
    });
}

void LineGraph::InitProperties()
{
    guard(kModule, QStringLiteral("UserControl_InitProperties"), [&] {
        setDefaults(lineGraphPersistedProperties(), d->props, ambientHost().font());
        QWidget::setFont(d->props.Font);
        LoadDesign();
    });
}

void LineGraph::ReadProperties(const PropertyBag& bag)
{
    guard(kModule, QStringLiteral("UserControl_ReadProperties"), [&] {
        // Stored values are assigned as they are: no validation, redraws or notices,
        // and UseUnicode without the system check.
        readProperties(lineGraphPersistedProperties(), d->props, bag, ambientHost().font());
        QWidget::setFont(d->props.Font);
        clearImage();
        LoadDesign();
        Refresh();
    });
}

void LineGraph::WriteProperties(PropertyBag& bag)
{
    guard(kModule, QStringLiteral("UserControl_WriteProperties"),
          [&] { writeProperties(lineGraphPersistedProperties(), d->props, bag, ambientHost().font()); });
}

const LineGraphProperties& LineGraph::props() const
{
    return d->props;
}

CommonProperties& LineGraph::common()
{
    return d->props;
}

const CommonProperties& LineGraph::common() const
{
    return d->props;
}

// --- Model access -------------------------------------------------------------------

Ref<lngrfSeriesCol> LineGraph::Series() const
{
    return d->series;
}

Ref<lngrfBaseLineCol> LineGraph::BaseLines() const
{
    return d->baseLines;
}

Ref<lngfIncCol> LineGraph::DefinedIncs()
{
    if (!d->definedIncs)
        d->definedIncs = makeRef<lngfIncCol>();
    return d->definedIncs;
}

bool LineGraph::Dirty() const
{
    return d->series && d->series->Dirty();
}

void LineGraph::setDirty(bool v)
{
    if (d->series)
        d->series->setDirty(v);
}

// --- Properties ---------------------------------------------------------------------

void LineGraph::setDecimalPlacesX(int32_t v)
{
    assign(QStringLiteral("DecimalPlacesX"), [&] {
        if (v < 0)
            throw Error::invalidValue(QStringLiteral("DecimalPlacesX has to be zero or greater."));
        d->props.DecimalPlacesX = v;
    });
}

void LineGraph::setDecimalPlacesY(int32_t v)
{
    assign(QStringLiteral("DecimalPlacesY"), [&] {
        if (v < 0)
            throw Error::invalidValue(QStringLiteral("DecimalPlacesY has to be zero or greater."));
        d->props.DecimalPlacesY = v;
    });
}

void LineGraph::setDrawWidth(int32_t v)
{
    assign(QStringLiteral("DrawWidth"), [&] { d->props.DrawWidth = v; });
}

void LineGraph::setFillColor(Colour c)
{
    assign(QStringLiteral("FillColor"), [&] { d->props.FillColor = c; });
}

void LineGraph::setFillGraph(bool v)
{
    assign(QStringLiteral("FillGraph"), [&] { d->props.FillGraph = v; });
}

// The range setters regenerate the design-time sample before the redraw.
void LineGraph::setMinX(double v)
{
    assign(QStringLiteral("MinX"), [&] {
        d->props.MinX = v;
        LoadDesign();
    });
}

void LineGraph::setMaxX(double v)
{
    assign(QStringLiteral("MaxX"), [&] {
        d->props.MaxX = v;
        LoadDesign();
    });
}

void LineGraph::setMinY(double v)
{
    assign(QStringLiteral("MinY"), [&] {
        d->props.MinY = v;
        LoadDesign();
    });
}

void LineGraph::setMaxY(double v)
{
    assign(QStringLiteral("MaxY"), [&] {
        d->props.MaxY = v;
        LoadDesign();
    });
}

void LineGraph::setIncrementHorz(double v)
{
    assign(QStringLiteral("IncrementHorz"), [&] { d->props.IncrementHorz = v; });
}

void LineGraph::setIncrementVert(double v)
{
    assign(QStringLiteral("IncrementVert"), [&] { d->props.IncrementVert = v; });
}

void LineGraph::setShowmarkers(bool v)
{
    assign(QStringLiteral("Showmarkers"), [&] { d->props.ShowMarkers = v; });
}

void LineGraph::setYAxisName(const QString& v)
{
    assign(QStringLiteral("YAxisName"), [&] { d->props.YAxisName = v; });
}

void LineGraph::setDefineIncrement(bool v)
{
    assign(QStringLiteral("DefineIncrement"), [&] { d->props.DefineIncrement = v; });
}

void LineGraph::SetMinMaxX(double minX, double maxX)
{
    guard(kModule, QStringLiteral("SetMinMaxX"), [&] {
        d->props.MinX = minX;
        d->props.MaxX = maxX;
        LoadDesign();
        Refresh();
    });
}

void LineGraph::SetMinMaxY(double minY, double maxY)
{
    guard(kModule, QStringLiteral("SetMinMaxY"), [&] {
        d->props.MinY = minY;
        d->props.MaxY = maxY;
        LoadDesign();
        Refresh();
    });
}

void LineGraph::LoadDesign()
{
    guard(kModule, QStringLiteral("LoadDesign"), [&] {
        if (!designMode() || !d->series)
            return;
        QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        const LineGraphProperties& p = d->props;
        const int32_t step = toInt32(Variant(p.XRange() / 5));
        if (step <= 0)
            return;
        d->series->Clear();
        const Ref<lngrfSeriesEl> s1 = d->series->Add(QStringLiteral("Series 1"), Colour{0x00FF0000});
        const Ref<lngrfSeriesEl> s2 = d->series->Add(QStringLiteral("Series 2"), Colour{0x000000FF});
        if (!s1 || !s2)
            return;
        const int32_t from = toInt32(Variant(p.MinX));
        const int32_t to = toInt32(Variant(p.MaxX));
        auto sampleY = [&] { return p.MinY + toInt16(Variant(random.generateDouble() * p.YRange())); };
        for (int64_t x = from; x <= to; x += step) {
            s1->Points()->Add(double(x), sampleY());
            s2->Points()->Add(double(x), sampleY());
        }
    });
}

} // namespace plotwell
