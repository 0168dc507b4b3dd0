/*
 * Draws a line graph onto a Canvas from a LineGraphScene. lineGraphLayout sets the scene's font on
 * the canvas, then computes the layout from the canvas size, the series names and the decimal
 * point. paintLineGraph begins the pass and builds a LineGraphRenderer, whose constructor computes
 * that layout and a ValueMapping once for the whole redraw. paint() stores the hit areas, clears,
 * draws the background picture and then either the too-small notice or the elements in a fixed
 * order. Most elements run inside routine() under their own label, while the series drawing does
 * not. Each base line gets its drawn rectangle written back onto it for tooltips.
 */
#include "line_graph_renderer.h"

#include "frame/axis_label_format.h"
#include "base_line_collection.h"
#include "frame/canvas.h"
#include "frame/color_value.h"
#include "frame/graph_painter.h"
#include "frame/saved_pen.h"
#include "frame/solid_fill.h"
#include "frame/text_output.h"
#include "frame/tooltip.h"
#include "increment_collection.h"
#include "series_collection.h"
#include "series_mapping.h"
#include "value_mapping.h"

#include <array>
#include <vector>

namespace plotwell {

namespace {


// The names handed to the layout, in the collection's order; a null collection gives an empty list
// rather than failing.
QStringList seriesNames(const lngrfSeriesCol* series)
{
    QStringList names;
    if (series)
        for (const auto& s : series->series())
            names << s->Name();
    return names;
}

// A position plus a thickness; beyond 32 bits it is an overflow, as the
// stored rectangle could not hold it.
int32_t addPixels(int32_t position, int32_t thickness)
{
    int32_t sum = 0;
    // The builtin reports whether the true sum fits in 32 bits: 2147483600 plus 100 throws instead
    // of wrapping to a negative edge.
    if (__builtin_add_overflow(position, thickness, &sum))
        throw Error::overflow();
    return sum;
}

// The drawing of one redraw: the layout, the mapping and the canvas shared by
// the element routines, which are called in the order of paint().
class LineGraphRenderer : private GraphPainter {
public:
    // Members are set in declaration order, so layout_ exists before map_ is built from it;
    // swapping those two declarations would hand ValueMapping an unbuilt layout.
    LineGraphRenderer(Canvas& canvas, const LineGraphScene& scene)
        : GraphPainter(canvas, scene.props, QString::fromLatin1(kLineGraphModule), scene.tipOwner), scene_(scene), p_(scene.props),
          layout_(lineGraphLayout(canvas, scene)), map_(p_, layout_)
    {
    }

    void paint()
    {
        // Hit areas are stored before the too-small check, so the mouse sees the current plot area
        // even when only the notice is drawn.
        if (scene_.drawnAreas)
            storeHitAreas(*scene_.drawnAreas);
        canvas_.clear();
        DrawPicture(plotArea());
        // On the too-small path the tooltips are left as they were and no element routine runs.
        if (layout_.tooSmall()) {
            DisplayError(QStringLiteral("The graph area is too small to display the graph!"), NoticeText::Inset, true);
            return;
        }
        if (scene_.tipOwner)
            SetToolTip(QString(), 0, 0, 0, 0, scene_.tipOwner, true); // base-line tips are rebuilt
        // Order sets what covers what: grid under the series, base lines over the series, then the
        // legend, border and axes over the edges.
        DrawGrid();
        DrawSeries();
        DrawBaseLines();
        DrawLegend();
        DrawBorder();
        DrawAxis();
    }

    // Right and bottom are left plus width and top plus height: GL 40 and GW 300 give a right edge
    // of 340.
    DrawnRect plotArea() const
    {
        const auto& l = layout_;
        return {l.GL, l.GT, l.GL + l.GW, l.GT + l.GH};
    }

private:
    // --- helpers --------------------------------------------------------------------

    // The graph area and, for every series whether the legend shows or not, its
    // colour box (the names beside the boxes are no hit areas).
    void storeHitAreas(DrawnAreas& areas) const
    {
        const auto& l = layout_;
        areas.plotArea = plotArea();
        areas.legendBoxes.clear();
        // One box per series even when the legend is hidden. With GT 20 and legendBoxSize 10, the
        // tops are 24, 38 and 52, each at x GL+GW+7.
        const int n = scene_.series ? scene_.series->Count() : 0;
        const int left = l.GL + l.GW + 7;
        const int b = l.legendBoxSize;
        for (int i = 0, top = l.GT + 4; i < n; ++i, top += b + 4)
            areas.legendBoxes.push_back({left, top, left + b - 1, top + b});
    }

    // --- element routines, in drawing order --------------------------------------------

    void DrawGrid()
    {
        routine("DrawGrid", [&] {
            const auto& l = layout_;
            // Pixels per grid step, kept at least 1 so both loops always advance: IncrementHorz 10
            // at 3 pixels per unit gives 30, and an increment of 0 gives 1.
            const int xs = std::max(1, toPixel(p_.IncrementHorz * double(l.xPixelsPerUnit)));
            const int ys = std::max(1, toPixel(p_.IncrementVert * double(l.yPixelsPerUnit)));
            // The text colour is set first. Only grdLines switches to the grid colour, so any mode
            // other than lines or dots draws just the top and right edges, in the text colour.
            canvas_.setPenColor(p_.TextColor.value);
            if (p_.GridMode == grdLines) {
                canvas_.setPenColor(p_.GridColor.value);
                // Counted up from the bottom, so the bottom line always sits on the plot's lower
                // edge and any remainder falls at the top.
                for (int y = 0; y <= l.GH; y += ys)
                    canvas_.drawLine({l.GL, l.GT + l.GH - y}, {l.GL + l.GW, l.GT + l.GH - y});
                for (int x = 0; x <= l.GW; x += xs)
                    canvas_.drawLine({l.GL + x, l.GT}, {l.GL + x, l.GT + l.GH});
            } else if (p_.GridMode == grdDot) {
                // The dots are in the text colour, not the grid colour.
                for (int x = 0; x <= l.GW; x += xs)
                    for (int y = 0; y <= l.GH; y += ys)
                        canvas_.drawPixel({l.GL + x, l.GT + l.GH - y});
            }
            // Top and right edges, in the colour in force.
            canvas_.drawLine({l.GL, l.GT}, {l.GL + l.GW, l.GT});
            canvas_.drawLine({l.GL + l.GW, l.GT}, {l.GL + l.GW, l.GT + l.GH});
        });
    }

    // The series are part of Refresh itself: a failure here ends the redraw.
    void DrawSeries()
    {
        // Without a series collection nothing is drawn and the routine returns normally.
        if (!scene_.series)
            return;
        // Fill applies only when there is exactly one series; with two or more, FillGraph is
        // ignored.
        const bool fill = scene_.series->Count() == 1 && p_.FillGraph;
        const bool showMarkers = p_.ShowMarkers;
        // These vectors are reused for every series of this redraw.
        std::vector<QPoint> points;
        std::vector<QPoint> markers;
        const QRect bounds(QPoint(0, 0), canvas_.size());
        for (const auto& s : scene_.series->series()) {
            canvas_.setPenColor(s->Color().value);
            const Ref<lngrfPointCol> collection = s->Points();
            // With markers off, a null output is passed, so markers stays empty and neither
            // drawing routine draws marker squares.
            std::vector<QPoint>* const markersOut = showMarkers ? &markers : nullptr;
            // The reduced mapping, clipped to the canvas rectangle, is used only for unfilled
            // hairlines. Filled series and wide or styled pens get every point mapped.
            if (!fill && drawsHairline(*s))
                mapSeriesReduced(map_, collection->xs(), collection->ys(), bounds, points, markersOut);
            else
                mapSeries(map_, collection->xs(), collection->ys(), points, markersOut);
            if (fill)
                drawFilledSeries(*s, points, markers);
            else
                drawPlainSeries(*s, points, markers);
        }
    }

    // A solid one-pixel line, whose pixels do not depend on how its path is cut
    // into segments.
    bool drawsHairline(const lngrfSeriesEl& s) const
    {
        const auto style = PenStyle(s.DrawStyle());
        // A DrawWidth of 0 or below also counts as one pixel here.
        return p_.DrawWidth <= 1 && (style == PenStyle::Solid || style == PenStyle::InsideFrame);
    }

    // Markers and segments in one colour: their order does not matter, and the
    // canvas may draw them together.
    void drawPlainSeries(const lngrfSeriesEl& s, const std::vector<QPoint>& points,
                         const std::vector<QPoint>& markers)
    {
        // Style and width are set only when at least two points exist; with one point only its
        // marker is drawn. Width 1 and a solid pen are restored in both cases, so the next series
        // starts from them.
        if (points.size() > 1) {
            canvas_.setPenStyle(PenStyle(s.DrawStyle()));
            canvas_.setFillStyle(FillStyle::Transparent);
            canvas_.setPenWidth(p_.DrawWidth);
        }
        canvas_.drawPolyline(points, markers);
        canvas_.setPenWidth(1);
        canvas_.setPenStyle(PenStyle::Solid);
    }

    // With the fill, each segment's fill may paint over the line and marker
    // before it, so everything goes point by point in the documented order.
    void drawFilledSeries(const lngrfSeriesEl& s, const std::vector<QPoint>& points,
                          const std::vector<QPoint>& markers)
    {
        // Each segment is filled down to the plot's bottom edge.
        const int bottom = layout_.GT + layout_.GH;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!markers.empty()) {
                // Markers are indexed by point, so when present they need one entry per point.
                // Each marker is a 3x3 square: point (50,80) gives (49,79) to (51,81).
                const QPoint m = markers[i];
                canvas_.drawRectangle(m.x() - 1, m.y() - 1, m.x() + 1, m.y() + 1);
            }
            // The first point only gets its marker; segments join each point to the one before.
            if (i == 0)
                continue;
            const QPoint q = points[i - 1];
            const QPoint p = points[i];
            canvas_.setPenStyle(PenStyle(s.DrawStyle()));
            canvas_.setPenWidth(1);
            {
                SolidFill fill(canvas_, p_.FillColor.value);
                canvas_.setPenColor(p_.FillColor.value);
                // For q (10,50), p (20,30) and bottom 100, the corners are (10,50), (10,100),
                // (20,100) and (20,30). They are outlined in the fill colour, then filled as a
                // polygon.
                const std::array<QPoint, 4> corner{q, QPoint(q.x(), bottom), QPoint(p.x(), bottom), p};
                canvas_.drawLine(corner[0], corner[2]);
                canvas_.drawLine(corner[1], corner[2]);
                canvas_.drawLine(corner[2], corner[3]);
                canvas_.drawLine(corner[3], corner[0]);
                canvas_.drawPolygon(corner);
            }
            // The series' own line goes on last, over its fill, at DrawWidth; the pen then returns
            // to width 1 and solid.
            canvas_.setPenColor(s.Color().value);
            canvas_.setPenWidth(p_.DrawWidth);
            canvas_.drawLine(q, p);
            canvas_.setPenWidth(1);
            canvas_.setPenStyle(PenStyle::Solid);
        }
    }

    void DrawBaseLines()
    {
        routine("DrawBaseLines", [&] {
            // No base line collection leaves nothing drawn and no rectangles stored.
            if (!scene_.baseLines)
                return;
            const auto& l = layout_;
            SavedPen pen(canvas_);
            for (const auto& b : scene_.baseLines->lines()) {
                DrawnRect r;
                // A vertical line spans the full plot height and grows Thickness pixels to the
                // right of its mapped x. A horizontal one grows downward: top 120 with Thickness 3
                // gives bottom 123.
                if (b->Direction() == bldcVertical) {
                    r.left = toPixel(map_.baseLineX(b->XYValue()));
                    r.top = l.GT;
                    r.right = addPixels(r.left, b->Thickness());
                    r.bottom = l.GT + l.GH;
                } else {
                    r.left = l.GL;
                    r.top = toPixel(map_.y(b->XYValue()));
                    r.right = l.GL + l.GW;
                    r.bottom = addPixels(r.top, b->Thickness());
                }
                // The stored rectangle is what mouseMoved tests to show this line's ToolTipText.
                b->setDrawn(r);
                // A bar with a one-pixel outline in the text colour: at thickness 1
                // or 2 only the outline shows.
                SolidFill fill(canvas_, b->Color().value);
                canvas_.setPenColor(p_.TextColor.value);
                canvas_.drawRectangle(r.left, r.top, r.right, r.bottom);
            }
        });
    }

    void DrawLegend()
    {
        routine("DrawLegend", [&] {
            // With no series the legend column is not even erased.
            const int n = scene_.series ? scene_.series->Count() : 0;
            if (n == 0)
                return;
            const auto& l = layout_;
            const int a = l.GL + l.GW;
            const int left = a + 3;
            // The column is erased before the ShowLegend test, so hiding the legend still wipes
            // its area.
            erase(left, l.GT, l.W, l.H);
            if (!p_.ShowLegend)
                return;
            // The control's own foreground colour, which the library never sets.
            const ColorValue foreground = SystemColor::ButtonText;
            canvas_.setPenColor(foreground);
            {
                SolidFill shadow(canvas_, foreground);
                // The shadow is offset 2 pixels right and down: with a at 340, the box starts at x
                // 343 and the shadow at 345, and the shadow reaches 2 pixels further down.
                canvas_.drawRectangle(a + 5, l.GT + 2, left + l.legendWidth + 2, l.GT + l.TH * n + 10);
            }
            {
                SolidFill box(canvas_, p_.BackColor.value);
                canvas_.drawRectangle(left, l.GT, left + l.legendWidth, l.GT + l.TH * n + 8);
            }
            const int box = l.legendBoxSize;
            int index = 0;
            for (const auto& s : scene_.series->series()) {
                // Rows are TH apart from GT+4: GT 20 and TH 14 give tops 24, 38 and 52.
                const int top = l.GT + l.TH * index++ + 4;
                {
                    SolidFill colour(canvas_, s->Color().value);
                    canvas_.setPenColor(p_.TextColor.value);
                    canvas_.drawRectangle(a + 7, top, a + box + 7, top + box);
                }
                // The name starts 8 pixels right of its colour box.
                textAt(s->Name(), a + box + 15, top);
            }
        });
    }

    void DrawAxis()
    {
        routine("DrawAxis", [&] {
            const auto& l = layout_;
            // The X-axis name sits below the row of X labels.
            const int nameTop = l.GT + l.GH + l.xAxisMarkerHeight;
            erase(l.GL, nameTop, l.GL + l.GW, nameTop + l.xAxisTextHeight - 1);
            canvas_.setPenColor(p_.TextColor.value);
            text(p_.XAxisName, l.GL, nameTop + 2, l.GL + l.GW, nameTop + 2 + l.TH, tfCenter);

            erase(2, l.GT, l.yAxisTextWidth + 2, l.GT + l.GH);
            // The Y-axis name stands vertically, one character per line.
            int top = (l.GT + l.GH - int(p_.YAxisName.size()) * l.TH) / 2;
            // top starts at (GT+GH − characters×TH)/2: GT 20, GH 200, six characters and TH 14
            // give (220 − 84)/2 = 68.
            for (const QChar c : p_.YAxisName) {
                canvas_.setPenColor(p_.TextColor.value);
                text(QString(c), 2, top, l.yAxisTextWidth + 2, top + l.TH, tfCenter);
                top += l.TH;
            }

            canvas_.setPenColor(p_.TextColor.value);
            // The border goes on before the markers and title, so those texts are drawn over it.
            canvas_.drawRectangle(l.GL, l.GT, l.GL + l.GW + 2, l.GT + l.GH);
            DrawYAxisMarkers();
            DrawXAxisMarkers();

            erase(l.GL, 2, l.GL + l.GW, l.GT - 1);
            canvas_.setPenColor(p_.TextColor.value);
            text(p_.GraphTitle, l.GL, 4, l.GL + l.GW, 4 + measure(p_.GraphTitle).height(), tfCenter);
        });
    }

    void DrawYAxisMarkers()
    {
        routine("DrawYAxisMarkers", [&] {
            const auto& l = layout_;
            erase(l.yAxisTextWidth + 2, 2, l.yAxisTextWidth + l.yAxisMarkerWidth + 1, l.H - 3);
            // A reversed axis makes the labels decrease upward.
            const double sign = p_.MinY > p_.MaxY ? -1.0 : 1.0;
            for (const int f : l.yLabelOffsets) {
                // f is the label's pixel offset above the bottom: MinY 0, IncrementVert 10, a step
                // of 30 and f 60 give 20. f 0 gives MinY exactly.
                const double value = f == 0 ? p_.MinY : p_.MinY + sign * p_.IncrementVert * (double(f) / l.yLabels.step);
                const QString label = formatAxisLabel(value, p_.DecimalPlacesY, scene_.decimalPoint);
                canvas_.setPenColor(p_.TextColor.value);
                const int top = l.GT + l.GH - f - l.TH / 2;
                // A label whose top would be at or above the canvas top is skipped.
                if (top > 0)
                    textAt(label, l.yAxisTextWidth + 6, top);
            }
        });
    }

    void DrawXAxisMarkers()
    {
        routine("DrawXAxisMarkers", [&] {
            const auto& l = layout_;
            erase(l.GL, l.GT + l.GH + 1, l.GL + l.GW + 1, l.GT + l.GH + l.xAxisMarkerHeight);
            // e is pixels per horizontal increment, as in DrawGrid but without the clamp to 1.
            const int e = toPixel(p_.IncrementHorz * double(l.xPixelsPerUnit));
            const bool defined = p_.DefineIncrement;
            const int count = defined && scene_.definedIncs ? scene_.definedIncs->Count() : 0;
            // Tested before the division in last, so a zero increment raises the library's error
            // instead of dividing.
            if (!defined && p_.IncrementHorz == 0)
                throw Error::divisionByZero();
            const int first = 0;
            // With captions, last is the final caption's index; otherwise it is the pixel span.
            // xRange 100, increment 10 and e 30 give 300.
            const int last = defined ? count - 1 : toPixel(l.xRange / p_.IncrementHorz * e);
            const int step = defined ? 1 : e;
            // A zero step or last draws no labels. No captions gives last -1, and the loop then
            // never runs.
            if (step == 0 || last == 0)
                return;
            const double sign = p_.MinX > p_.MaxX ? -1.0 : 1.0;
            int k = 0;
            // A negative e counts down, and the condition flips to match.
            for (qint64 m = first; step > 0 ? m <= last : m >= last; m += step) {
                // Labels are spread evenly over the width: m 150 of last 300 with GW 300 gives
                // 150, and five captions fall at 0, ¼, ½, ¾ and the full width.
                const int pos = toPixel(double(m) / (last - first) * l.GW);
                QString label;
                if (defined)
                    label = scene_.definedIncs->captions().at(m + 1)->Caption();
                else
                    label = formatAxisLabel(m == 0 ? p_.MinX : p_.MinX + sign * p_.IncrementHorz * (double(m) / e),
                                            p_.DecimalPlacesX, scene_.decimalPoint);
                const int v = measure(label).width();
                // Each label is centred on its tick by half its measured width.
                const int left = l.GL + pos - v / 2;
                // Labels alternate between the lower row (1st, 3rd, ...) and the upper.
                const int top = l.GT + l.GH + 2 + (k % 2 == 0 ? l.TH : 0);
                canvas_.setPenColor(p_.TextColor.value);
                textAt(label, left, top);
                ++k;
            }
        });
    }

    const LineGraphScene& scene_;
    const LineGraphProperties& p_;
    const LineGraphLayout layout_;
    const ValueMapping map_;
};

} // namespace

LineGraphLayout lineGraphLayout(Canvas& canvas, const LineGraphScene& scene)
{
    canvas.setFont(scene.props.Font);
    return computeLineGraphLayout(scene.props, {canvas.size(), seriesNames(scene.series), scene.decimalPoint},
                                  measureOn(canvas));
}

void paintLineGraph(Canvas& canvas, const LineGraphScene& scene)
{
    GraphPainter::beginPass(canvas, scene.props);
    LineGraphRenderer(canvas, scene).paint();
}

} // namespace plotwell
