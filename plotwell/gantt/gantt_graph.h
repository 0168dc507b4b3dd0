// GanttGraph: the Gantt chart control. One row per resource, one bar per task
// from XStart to XEnd, along a numeric X axis or a row of calendar days, with
// category colours, descriptions inside the bars, title, legend and grid.
// Drawing, mouse and keys come from their own files.
#pragma once

#include "category_collection.h"
#include "frame/graph_control.h"
#include "gantt_graph_layout.h"
#include "gantt_graph_properties.h"
#include "resource_collection.h"
#include "text_collection.h"

#include <memory>

namespace plotwell {

class PrintOptions;
class GanttGraphPrivate;

class PLOTWELL_EXPORT GanttGraph : public GraphControl<GanttGraphProperties> {
    Q_OBJECT
public:
    // DISPIDs of the control's events.
    enum EventId : int32_t {
        evLegendClick = 1, evDrawStart = 2, evDrawDone = 3, evClick = 4,
        evResourceAdded = 5, evResourceRemoved = 6, evTaskAdded = 7, evTaskRemoved = 8,
        evBarClick = -600, evBarDblClick = 9, evMarginClick = 10,
        evKeyDown = 11, evKeyPress = 12, evKeyUp = 13,
        evMouseDown = -605, evMouseMove = -606, evMouseUp = -607, evResize = 14,
    };

    explicit GanttGraph(QWidget* parent = nullptr);
    ~GanttGraph() override;

    Ref<gntgrfRsrcCol> Resources() const;
    Ref<gntgrfCategoryCol> Categories() const;
    Ref<gntgrfTextCol> AxisLabels(); // created on first use

    bool DateMode() const { return props().DateMode; }
    void setDateMode(bool v);
    Date MaxDate() const { return props().MaxDate; }
    void setMaxDate(Date v);
    Date MinDate() const { return props().MinDate; }
    void setMinDate(Date v);
    bool UseDescription() const { return props().UseDescription; }
    void setUseDescription(bool v);
    int32_t Mode() const { return props().Mode; }
    void setMode(int32_t v);
    double MinX() const { return props().MinX; }
    void setMinX(double v); // not below MaxX; ignored in date mode
    double MaxX() const { return props().MaxX; }
    void setMaxX(double v);
    int32_t DecimalPlaces() const { return props().DecimalPlaces; }
    void setDecimalPlaces(int32_t v); // 0..32767
    double IncrementHorz() const { return props().IncrementHorz; }
    void setIncrementHorz(double v); // 0 is refused with a message box
    Colour ShadowColor() const { return props().ShadowColor; }
    void setShadowColor(Colour c);
    bool UseAxisText() const { return props().UseAxisText; }
    void setUseAxisText(bool v);
    // The model's modified flag; no redraw, no notice.
    bool Dirty() const;
    void setDirty(bool v);

    void SetMinMaxX(int32_t minX, int32_t maxX);
    void SetMinMaxDate(Date minDate, Date maxDate);
    // In date mode: MinX = 1 and MaxX = the days from MinDate to MaxDate, both included.
    void SetDateX();
    // Keeps one axis text per marker position as the control counts them.
    void SetAxisLabels();
    // Design-time sample chart: three resources with random tasks, only in a designer.
    void LoadDesign() override;
    // Defaults, then the axis texts kept at the marker count.
    void InitProperties() override;

    // The layout for the current properties, resources, font and size.
    GanttLayout currentLayout() const;
    // The first bar, as last drawn, holding the point (edges included): its
    // resource and task positions go to the out values, left alone when none.
    bool FindPointByCor(int32_t x, int32_t y, int32_t& resourceIndex, int32_t& taskIndex);
    // The resource and task of the bar found last (0 when none).
    QPoint tipBar() const;

    // The tooltip timer (Timer1): enabled by loading stored properties at run time.
    void setTipTimer(std::unique_ptr<RedrawTimer> timer);
    RedrawTimer& tipTimer();

    const DispatchTable& dispatchTable() const override;

signals:
    void ResourceAdded(int32_t resourceIndex);
    void ResourceRemoved();
    void TaskAdded(int32_t resourceIndex, int32_t taskIndex);
    void TaskRemoved(int32_t resourceIndex);

protected:
    void paintGraph(Canvas& canvas, PaintTarget target) override;
    // After loading: the axis texts, and at run time the tooltip timer.
    void propertiesRead() override;

    // A press and release on bars: BarClick for the bar under the release.
    bool releaseOnElement(MouseArgs& args) override;
    // BarDblClick for the bar under the last press.
    void doubleClicked() override;

private:
    friend class GanttGraphPrivate;
    void teardown();
    void tipTick();
    template <class F>
    void assignRange(const QString& name, F&& body);

    std::unique_ptr<GanttGraphPrivate> d;
};

} // namespace plotwell
