/*
 * Builds the line graph control and wires it to its models. The constructor creates the series and
 * base line collections with the private part as their listener, sets defaults and tries the
 * design sample; teardown unhooks and releases them again. Setters store into props_ through
 * assign, and the range setters and SetMinMaxX/Y also rebuild the design-time sample, which exists
 * only in design mode. The defined captions are created on first request.
 */
#include "line_graph.h"

#include "frame/class_registry.h"
#include "line_graph_p.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace plotwell {

namespace {

// A namespace-scope object, so the registration is made during static initialisation.
const ControlRegistration<LineGraph> registration{"Plotwell.LineGraph", kLineGraphClassId};

ControlTraits lineGraphTraits()
{
    using G = LineGraph;
    return {QString::fromLatin1(kLineGraphModule),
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

void LineGraphPrivate::BaseLinesRefresh()
{
    // The base lines' Refresh reaches the control here and goes on through relayModelEvent with no
    // host event id.
    q->relayModelEvent(QStringLiteral("BaseLines_Refresh"), true, kNoEvent, {}, [] {});
}

// --- Life cycle --------------------------------------------------------------------

LineGraph::LineGraph(QWidget* parent)
    : GraphControl(lineGraphTraits(), lineGraphPersistedProperties(), parent), d(new LineGraphPrivate(this))
{
    // Tracking lets mouseMoveEvent run without a button held, so base line tooltips appear on
    // hover; StrongFocus lets the control receive key events.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    guard(moduleName(), QStringLiteral("UserControl_Initialize"), [&] {
        d->series = makeRef<lngrfSeriesCol>();
        // Listeners are set before the defaults and the sample touch the collections, so those
        // changes already reach the control.
        d->series->setListener(d.get());
        d->baseLines = makeRef<lngrfBaseLineCol>();
        d->baseLines->setListener(d.get());
        // Defaults come first because LoadDesign reads the ranges from props_.
        setDefaultProperties();
        LoadDesign(); // the host cannot tell its mode yet: nothing happens
    });
}

LineGraph::~LineGraph()
{
    teardown();
}

void LineGraph::teardown()
{
    tearDown([&] {
        if (d->series) {
            d->series->setSuppressEvents(true);
            d->series->Clear();
            d->series->setSuppressEvents(false);
            // Each listener is reset before its reference is released.
            d->series->setListener(nullptr);
            d->series.reset();
        }
        if (d->baseLines) {
            d->baseLines->setListener(nullptr);
            d->baseLines.reset();
        }
        // Null when DefinedIncs() was never called.
        if (d->definedIncs) {
            d->definedIncs->Clear();
            d->definedIncs.reset();
        }
    });
}

void LineGraph::propertiesRead()
{
    clearImage();
    Refresh();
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
    // Created on the first call, which is why this getter is not const.
    if (!d->definedIncs)
        d->definedIncs = makeRef<lngfIncCol>();
    return d->definedIncs;
}

bool LineGraph::Dirty() const
{
    // False once teardown has released the series.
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
        // The throw comes before the assignment, so a negative value leaves the old one in place.
        if (v < 0)
            throw Error::invalidValue(QStringLiteral("DecimalPlacesX has to be zero or greater."));
        props_.DecimalPlacesX = v;
    });
}

void LineGraph::setDecimalPlacesY(int32_t v)
{
    assign(QStringLiteral("DecimalPlacesY"), [&] {
        if (v < 0)
            throw Error::invalidValue(QStringLiteral("DecimalPlacesY has to be zero or greater."));
        props_.DecimalPlacesY = v;
    });
}

void LineGraph::setDrawWidth(int32_t v)
{
    assign(QStringLiteral("DrawWidth"), [&] { props_.DrawWidth = v; });
}

void LineGraph::setFillColor(Colour c)
{
    assign(QStringLiteral("FillColor"), [&] { props_.FillColor = c; });
}

void LineGraph::setFillGraph(bool v)
{
    assign(QStringLiteral("FillGraph"), [&] { props_.FillGraph = v; });
}

// The range setters regenerate the design-time sample before the redraw.
void LineGraph::setMinX(double v)
{
    assign(QStringLiteral("MinX"), [&] {
        // Stored first so the sample below uses the new bound.
        props_.MinX = v;
        LoadDesign();
    });
}

void LineGraph::setMaxX(double v)
{
    assign(QStringLiteral("MaxX"), [&] {
        props_.MaxX = v;
        LoadDesign();
    });
}

void LineGraph::setMinY(double v)
{
    assign(QStringLiteral("MinY"), [&] {
        props_.MinY = v;
        LoadDesign();
    });
}

void LineGraph::setMaxY(double v)
{
    assign(QStringLiteral("MaxY"), [&] {
        props_.MaxY = v;
        LoadDesign();
    });
}

void LineGraph::setIncrementHorz(double v)
{
    assign(QStringLiteral("IncrementHorz"), [&] { props_.IncrementHorz = v; });
}

void LineGraph::setIncrementVert(double v)
{
    assign(QStringLiteral("IncrementVert"), [&] { props_.IncrementVert = v; });
}

void LineGraph::setShowmarkers(bool v)
{
    assign(QStringLiteral("Showmarkers"), [&] { props_.ShowMarkers = v; });
}

void LineGraph::setYAxisName(const QString& v)
{
    assign(QStringLiteral("YAxisName"), [&] { props_.YAxisName = v; });
}

void LineGraph::setDefineIncrement(bool v)
{
    assign(QStringLiteral("DefineIncrement"), [&] { props_.DefineIncrement = v; });
}

void LineGraph::SetMinMaxX(double minX, double maxX)
{
    guard(moduleName(), QStringLiteral("SetMinMaxX"), [&] {
        props_.MinX = minX;
        props_.MaxX = maxX;
        // Unlike the setters, these go through guard, and they call Refresh themselves after the
        // sample is rebuilt.
        LoadDesign();
        Refresh();
    });
}

void LineGraph::SetMinMaxY(double minY, double maxY)
{
    guard(moduleName(), QStringLiteral("SetMinMaxY"), [&] {
        props_.MinY = minY;
        props_.MaxY = maxY;
        LoadDesign();
        Refresh();
    });
}

void LineGraph::LoadDesign()
{
    guard(moduleName(), QStringLiteral("LoadDesign"), [&] {
        // Outside design mode, or after teardown released the series, the sample is left alone.
        if (!designMode() || !d->series)
            return;
        // Seeded from the clock, so each call produces a different sample.
        QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        const LineGraphProperties& p = props_;
        // A fifth of XRange() as a whole number: with MinX 0, MaxX 100 and an XRange() of 100,
        // step is 20 and x takes 0, 20, 40, 60, 80, 100, giving six points per series.
        const int32_t step = toInt32(Variant(p.XRange() / 5));
        // Returning before Clear keeps the existing series when the range gives no positive step,
        // and the loop below never runs with a zero step.
        if (step <= 0)
            return;
        d->series->Clear();
        const Ref<lngrfSeriesEl> s1 = d->series->Add(QStringLiteral("Series 1"), Colour{0x00FF0000});
        const Ref<lngrfSeriesEl> s2 = d->series->Add(QStringLiteral("Series 2"), Colour{0x000000FF});
        if (!s1 || !s2)
            return;
        const int32_t from = toInt32(Variant(p.MinX));
        const int32_t to = toInt32(Variant(p.MaxX));
        // Y is MinY plus a random share of YRange(), converted to a 16-bit whole number.
        auto sampleY = [&] { return p.MinY + toInt16(Variant(random.generateDouble() * p.YRange())); };
        // A 64-bit counter, so x += step cannot overflow when to is near the 32-bit limit.
        for (int64_t x = from; x <= to; x += step) {
            s1->Points()->Add(double(x), sampleY());
            s2->Points()->Add(double(x), sampleY());
        }
    });
}

} // namespace plotwell
