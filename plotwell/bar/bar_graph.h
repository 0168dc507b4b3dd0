// BarGraph: the bar graph control. Series of values drawn as 2D or 3D bars,
// grouped by point position (Interlace) or by series, on a fixed value scale,
// with category labels, grid, legend and value tooltips. Drawing and mouse
// handling live in their own files.
#pragma once

#include "bar_graph_layout.h"
#include "bar_graph_properties.h"
#include "frame/graph_control.h"
#include "frame/series_event_relay.h"
#include "series_collection.h"

#include <memory>

namespace plotwell {

class BarGraphPrivate;

class PLOTWELL_EXPORT BarGraph : public GraphControl<BarGraphProperties> {
    Q_OBJECT
public:
    // DISPIDs of the control's events.
    enum EventId : int32_t {
        evLegendClick = 1, evDrawDone = 2, evDrawStart = 3, evClick = 4, evInterlaceChange = 5,
        evSeriesAdded = 6, evSeriesRemoved = 7, evPointAdded = 8, evPointRemoved = 9,
        evBarClick = -600, evBarDblClick = 10, evMarginClick = 11, evKeyDown = 12, evKeyPress = 13,
        evKeyUp = 14, evMouseDown = -605, evMouseMove = -606, evMouseUp = -607, evResize = 15,
    };

    explicit BarGraph(QWidget* parent = nullptr);
    ~BarGraph() override;

    Ref<brgrfSeriesCol> Series() const;

    QString YAxisName() const { return props().YAxisName; }
    void setYAxisName(const QString& v);
    bool Interlace() const { return props().Interlace; }
    // On a change: store, redraw, InterlaceChange; the notice in every case.
    void setInterlace(bool v);
    int32_t DecimalPlaces() const { return props().DecimalPlaces; }
    // Below 0: error 380; above 32767: overflow. The value is kept in both cases.
    void setDecimalPlaces(int32_t v);
    double IncrementVert() const { return props().IncrementVert; }
    // 0 is refused with its own message box; negative values are taken.
    void setIncrementVert(double v);
    double MinY() const { return props().MinY; }
    void setMinY(double v); // at or above MaxY: error 380, value kept
    double MaxY() const { return props().MaxY; }
    void setMaxY(double v); // at or below MinY: error 380, value kept
    void SetMinMaxY(int32_t minY, int32_t maxY);
    int32_t Mode() const { return props().Mode; }
    void setMode(int32_t v);
    Colour ShadowColor() const { return props().ShadowColor; }
    void setShadowColor(Colour c);
    // The series model's modified flag; no redraw, no notice.
    bool Dirty() const;
    void setDirty(bool v);

    // Design-time sample: three series of two random bars, only in a designer.
    void LoadDesign() override;

    // The layout of the last drawing pass on the screen.
    const BarGraphLayout& lastLayout() const;
    // 65536 × series position + point position of the first bar whose stored
    // rectangle holds the point; 0 for none. Sets the tooltip's bar when found.
    int32_t OverBar(int32_t x, int32_t y);
    // The bar the tooltip last found (0, 0 for none).
    QPoint tipBar() const;
    // The tooltip timer (200 ms; enabled by loading in run mode); replaceable for tests.
    void setTipTimer(std::unique_ptr<RedrawTimer> timer);
    RedrawTimer& tipTimer();

    const DispatchTable& dispatchTable() const override;

signals:
    void SeriesAdded(int32_t seriesIndex);
    void SeriesRemoved();
    void PointAdded(int32_t seriesIndex, int32_t pointIndex);
    void PointRemoved(int32_t seriesIndex);
    void InterlaceChange(bool value);

protected:
    // Loaded in run mode: the tooltip timer runs; in a designer it does not.
    void propertiesRead() override;
    void paintGraph(Canvas& canvas, PaintTarget target) override;
    // A press and release on the same bar: BarClick.
    bool releaseOnElement(MouseArgs& args) override;
    // BarDblClick for the bar under the press.
    void doubleClicked() override;

private:
    friend class BarGraphPrivate;
    friend class SeriesEventRelay<BarGraph>;
    void teardown();
    void tipTick();
    void setRange(const QString& procedure, double minY, double maxY, bool notify);

    std::unique_ptr<BarGraphPrivate> d;
};

} // namespace plotwell
