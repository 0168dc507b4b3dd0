// LineGraph: the line graph control. Series of (X, Y) points drawn as connected lines
// over a host-chosen range, with base lines, defined X captions, title, axis names,
// grid and legend. Drawing, mouse and printing come from their own files.
#pragma once

#include "base_line_collection.h"
#include "frame/graph_control.h"
#include "frame/series_event_relay.h"
#include "increment_collection.h"
#include "line_graph_layout.h"
#include "line_graph_properties.h"
#include "series_collection.h"

#include <memory>

namespace plotwell {

class PrintOptions;
class LineGraphPrivate;
struct LineGraphScene;

class PLOTWELL_EXPORT LineGraph : public GraphControl<LineGraphProperties> {
    Q_OBJECT
public:
    // DISPIDs of the control's events.
    enum EventId : int32_t {
        evLegendClick = 1, evDrawStart = 2, evDrawDone = 3, evClick = -600,
        evSeriesAdded = 4, evSeriesRemoved = 5, evPointAdded = 6, evPointRemoved = 7,
        evMarginClick = 8, evKeyDown = 9, evKeyPress = 10, evKeyUp = 11,
        evMouseDown = -605, evMouseMove = -606, evMouseUp = -607, evResize = 12,
    };

    explicit LineGraph(QWidget* parent = nullptr);
    ~LineGraph() override;

    Ref<lngrfSeriesCol> Series() const;
    Ref<lngrfBaseLineCol> BaseLines() const;
    Ref<lngfIncCol> DefinedIncs();            // created on first use

    int32_t DecimalPlacesX() const { return props().DecimalPlacesX; }
    void setDecimalPlacesX(int32_t v); // below 0: error 380, value kept
    int32_t DecimalPlacesY() const { return props().DecimalPlacesY; }
    void setDecimalPlacesY(int32_t v);
    int32_t DrawWidth() const { return props().DrawWidth; }
    void setDrawWidth(int32_t v);
    Colour FillColor() const { return props().FillColor; }
    void setFillColor(Colour c);
    bool FillGraph() const { return props().FillGraph; }
    void setFillGraph(bool v);
    double MinX() const { return props().MinX; }
    void setMinX(double v);
    double MaxX() const { return props().MaxX; }
    void setMaxX(double v);
    double MinY() const { return props().MinY; }
    void setMinY(double v);
    double MaxY() const { return props().MaxY; }
    void setMaxY(double v);
    double IncrementHorz() const { return props().IncrementHorz; }
    void setIncrementHorz(double v);
    double IncrementVert() const { return props().IncrementVert; }
    void setIncrementVert(double v);
    bool Showmarkers() const { return props().ShowMarkers; }
    void setShowmarkers(bool v);
    QString YAxisName() const { return props().YAxisName; }
    void setYAxisName(const QString& v);
    bool DefineIncrement() const { return props().DefineIncrement; }
    void setDefineIncrement(bool v);
    // The series model's modified flag; no redraw, no notice.
    bool Dirty() const;
    void setDirty(bool v);

    void SetMinMaxX(double minX, double maxX);
    void SetMinMaxY(double minY, double maxY);

    // Design-time sample data: two random series, only when the host is a designer.
    void LoadDesign() override;

    // The layout a drawing pass computes for the current properties, series, font
    // and size (the mouse reads the hit areas of the last pass, drawnAreas()).
    LineGraphLayout currentLayout() const;

    const DispatchTable& dispatchTable() const override;

signals:
    void SeriesAdded(int32_t seriesIndex);
    void SeriesRemoved();
    void PointAdded(int32_t seriesIndex, int32_t pointIndex);
    void PointRemoved(int32_t seriesIndex);

protected:
    void paintGraph(Canvas& canvas, PaintTarget target) override;
    // Loading stored properties ends with one redraw.
    void propertiesRead() override;
    // Registers the tooltip of every base line under the pointer.
    void mouseMoved(const MouseArgs& args) override;

private:
    friend class LineGraphPrivate;
    friend class SeriesEventRelay<LineGraph>;
    void teardown();
    // What the renderer draws; `drawn` receives the hit areas (none: left alone).
    LineGraphScene scene(DrawnAreas* drawn) const;

    std::unique_ptr<LineGraphPrivate> d;
};

} // namespace plotwell
