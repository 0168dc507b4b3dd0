/*
 * Draws the bar graph onto a canvas in a fixed order and stores each drawn bar's rectangle in its
 * point. barGraphLayout collects the series counts and names, sets the scene font and measures
 * text with the canvas. paintBarGraph begins a pass and hands the scene to a BarGraphRenderer
 * built for that one call; its paint clears the canvas and runs the element routines in turn.
 * Every routine reads the same layout l_, so axis labels, bars and legend squares are placed from
 * the same numbers. A screen pass also copies the plot area and the legend-square zones into the
 * scene's DrawnAreas.
 */
#include "bar_graph_renderer.h"

#include "frame/axis_label_format.h"
#include "frame/graph_painter.h"
#include "frame/solid_fill.h"
#include "frame/text_output.h"
#include "series_collection.h"

namespace plotwell {

namespace {

const QString kModule = QString::fromLatin1(kBarGraphModule);

// The control surface's own foreground colour, which the control never changes.
constexpr ColorValue kSurfaceForeground = 0x80000012;

// Holds the scene, its properties and the layout for a single pass; the constructor computes the
// layout, which paint then returns.
class BarGraphRenderer final : GraphPainter {
public:
    BarGraphRenderer(Canvas& canvas, const BarGraphScene& scene)
        : GraphPainter(canvas, scene.props, kModule, nullptr), scene_(scene), p_(scene.props),
          l_(barGraphLayout(canvas, scene))
    {
    }

    BarGraphLayout paint()
    {
        canvas_.clear();
        DrawPicture(l_.plotArea());
        DrawBorder();
        DrawAxis();
        DrawGrid();
        // When the layout reports too little room, only the picture, border, axes and grid are
        // drawn before the notice, and no point gets a new bar rectangle, so points keep those of
        // an earlier pass.
        if (l_.tooSmall()) {
            DisplayError(QString::fromUtf16(kTooSmallNotice), NoticeText::Centred, false);
        } else {
            // S is non-zero only when the scene has a series collection, so DrawBars uses it
            // without a check.
            if (l_.S > 0)
                DrawBars();
            DrawLegend();
        }
        // Only a screen pass supplies drawn, and it is filled after everything is painted.
        if (scene_.drawn)
            storeAreas(*scene_.drawn);
        return l_;
    }

private:
    // The hit zones of the legend squares exist for every series, shown or not.
    void storeAreas(DrawnAreas& drawn) const
    {
        drawn.plotArea = l_.plotArea();
        drawn.legendBoxes.clear();
        // e equals the left of the legend squares in DrawLegend (left + 4, with left = GL + GW +
        // 3); with GL 60, GW 300, GT 20 and w 10, the second square (k 1) is stored as {367, 38,
        // 376, 48}.
        const int e = l_.GL + l_.GW + 7;
        const int w = l_.legendBoxSize;
        for (int k = 0; k < l_.S; ++k) {
            const int d = l_.GT + 4 + k * (w + 4);
            // Columns e..e+w-1 (whole pixels), rows d..d+w.
            drawn.legendBoxes.push_back({e, d, e + w - 1, d + w});
        }
    }

    // Centred in (left, top, right, top + the text's height).
    void centredText(const QString& s, int left, int top, int right)
    {
        // The box is exactly as tall as the text, so s is centred horizontally and starts at top.
        text(s, left, top, right, top + canvas_.textSize(s).height(), tfCenter);
    }

    // A rectangle whose outline and interior are both `color`.
    void solidBox(ColorValue color, int left, int top, int right, int bottom)
    {
        canvas_.setPenColor(color);
        SolidFill fill(canvas_, color);
        canvas_.drawRectangle(left, top, right, bottom);
    }

    void line(int x1, int y1, int x2, int y2) { canvas_.drawLine({x1, y1}, {x2, y2}); }

    // --- element routines, in drawing order -----------------------------------------

    //  (L+T, Yt−T) ┌──────────────┐ (L+W, Yt−T)      back wall, grid colour
    //            ╱ │              │
    //   (L, Yt) ┐  │              │
    //           │  └──────────────┘ (L+W, Yb−T)      back edge of the floor
    //           │ ╱              ╱
    //   (L, Yb) └───────────────┘ (L+W−T, Yb)        front edge, text colour
    void DrawAxis()
    {
        routine("DrawAxis", [&] {
            // The floor edges and the two left verticals are drawn in the text colour, then the
            // three depth diagonals and the back wall's top and right edges in the grid colour.
            const int L = l_.GL, W = l_.GW, T = l_.T, Yt = l_.GT, Yb = l_.Yb();
            canvas_.setPenColor(p_.TextColor.value);
            line(L, Yb, L + W - T, Yb);
            line(L + T, Yb - T, L + W, Yb - T);
            line(L, Yt, L, Yb);
            line(L + T, Yt - T, L + T, Yb - T);
            canvas_.setPenColor(p_.GridColor.value);
            line(L, Yt, L + T, Yt - T);
            line(L, Yb, L + T, Yb - T);
            line(L + W - T, Yb, L + W, Yb - T);
            line(L + T, Yt - T, L + W, Yt - T);
            line(L + W, Yt - T, L + W, Yb - T);

            // Clears the band under the floor before the X-axis name is drawn there, below the
            // room kept for the category labels.
            erase(L, Yb + 1, L + W, Yb + 1 + l_.xAxisTextHeight);
            canvas_.setPenColor(p_.TextColor.value);
            centredText(p_.XAxisName, L, Yb + l_.xAxisMarkerHeight + 2, L + W);

            // Clears the Y-axis name's column, from the surface's margin down to the floor.
            erase(2, 2, l_.yAxisTextWidth + 2, Yb);
            canvas_.setPenColor(p_.TextColor.value);
            const int n = int(p_.YAxisName.size());
            // The name is stacked one character per row, and the stack is centred on the plot
            // height: with GH 200, five characters and TH 16, the first row starts at GT + 60.
            int y = l_.GT + (l_.GH - n * l_.TH) / 2;
            for (const QChar c : p_.YAxisName) {
                centredText(QString(c), 2, y, l_.yAxisTextWidth + 2);
                y += l_.TH;
            }

            DrawYAxisMarkers();
            DrawXAxisMarkers();

            canvas_.setPenColor(p_.TextColor.value);
            centredText(p_.GraphTitle, L, 4, L + W);
        });
    }

    void DrawYAxisMarkers()
    {
        routine("DrawYAxisMarkers", [&] {
            // The marker column is cleared before the overflow check, so an overflowing step
            // leaves it blank.
            erase(l_.yAxisTextWidth + 2, 2, l_.GL - 1, l_.H - 3);
            if (l_.stepOverflow)
                throw Error::overflow();
            canvas_.setPenColor(p_.TextColor.value);
            const int left = l_.yAxisTextWidth + 2;
            for (const auto& label : l_.valueLabels) {
                // Each label is centred on its value's height above the floor: with Yb 220, pos
                // 200 and TH 16, top is 12; a label whose top would be 0 or less is skipped.
                const int top = l_.Yb() - label.pos - l_.TH / 2;
                if (top > 0)
                    centredText(formatAxisLabel(label.value, p_.DecimalPlaces, scene_.decimalPoint), left, top,
                                left + l_.yAxisMarkerWidth);
            }
        });
    }

    // Category labels alternate between an upper row (even index) and a lower row
    // (odd index), so that neighbouring long labels do not run into each other.
    void DrawXAxisMarkers()
    {
        routine("DrawXAxisMarkers", [&] {
            // With no series collection there are no categories or series to name.
            if (!scene_.series)
                return;
            canvas_.setPenColor(p_.TextColor.value);
            const int Yb = l_.Yb();
            auto label = [&](const QString& s, int k, int left, int right) {
                // An empty text or a box wholly off the surface draws no pixel: skipped,
                // which keeps a pass over thousands of undescribed positions cheap.
                if (s.isEmpty() || left >= l_.W || right <= 0)
                    return;
                centredText(s, left, k % 2 == 1 ? Yb + l_.TH + 6 : Yb + 2, right);
            };
            const double bw = l_.barWidth, S = l_.S, T = l_.T;
            if (p_.Interlace) {
                // g is the width one category takes in the interlaced bars: S slots of bw plus 4,
                // and 4 more after the group; S 2 and bw 20 give 52.
                const double g = S * bw + 4 * S + 4;
                // The first two anchors are set directly and later ones step by g; each label box
                // starts 0.2 g left of its anchor and is 1.4 g wide, wider than its group, which
                // the alternating rows make room for.
                double e = l_.GL - T + 4;
                int k = 0;
                for (const auto& d : scene_.series->PointDescriptions()->entries()) {
                    ++k;
                    if (k == 2)
                        e = l_.GL + S * (bw + T + 4);
                    else if (k > 2)
                        e += g;
                    const int left = barPixels(e - 0.2 * g);
                    label(d->Description(), k, left, barPixels(left + 1.4 * g));
                }
            } else {
                // w is the width of one series' block of D slots; b advances per series by M slots
                // plus the 8-pixel gap DrawBars leaves, and the model keeps D equal to M. Each
                // label starts half a block before b and spans two blocks plus 8.
                const double w = (bw + 4) * l_.D;
                double b = l_.GL + T - 4;
                int k = 0;
                for (const auto& s : scene_.series->series()) {
                    if (++k > 1)
                        b += (bw + 4) * l_.M + 8;
                    const int left = barPixels(b - 0.5 * w);
                    label(s->Description(), k, left, barPixels(left + 2 * w + 8));
                }
            }
        });
    }

    void DrawGrid()
    {
        routine("DrawGrid", [&] {
            // An overflowing step ends the grid routine before any line is drawn.
            if (l_.stepOverflow)
                throw Error::overflow();
            const int step = l_.step;
            // A zero step would never advance the loop; grid modes other than lines and dots draw
            // nothing here.
            if (step == 0 || (p_.GridMode != grdLines && p_.GridMode != grdDot))
                return;
            const int L = l_.GL, W = l_.GW, T = l_.T;
            canvas_.setPenColor(p_.GridColor.value);
            // pos is 64-bit so adding step after the last line cannot overflow int; with GH 200
            // and step 50 the lines lie at pos 0, 50, 100, 150 and 200.
            for (int64_t pos = 0; step > 0 ? pos <= l_.GH : pos >= l_.GH; pos += step) {
                const int y = l_.Yb() - T - int(pos);
                // Each grid line runs across the back wall, then down a diagonal to the front left
                // edge, T lower.
                line(L + T, y, L + W, y);
                line(L, y + T, L + T, y);
            }
        });
    }

    void DrawBars()
    {
        const int bw = l_.barWidth;
        const auto& all = scene_.series->series();
        if (p_.Interlace) {
            int x = l_.GL;
            // Interlaced: position by position, one slot per series; a series shorter than i still
            // takes its slot, so each group stays under its label. Positions are 1-based, as the
            // Count() >= i check shows.
            for (int i = 1; i <= l_.M; ++i) {
                for (const auto& s : all) {
                    const brgrfPointCol* points = s->pointsIfAny();
                    if (points && points->Count() >= i)
                        DrawBar(*points->points().at(i), x + 4, s->Color());
                    x += bw + 4;
                }
                // The extra 4 pixels between groups are part of the g that DrawXAxisMarkers
                // assumes.
                x += 4;
            }
        } else {
            int k = 0;
            for (const auto& s : all) {
                // Grouped by series: series k's block starts after k blocks of D slots and k gaps
                // of 8; with bw 20 and D 3, series 1 starts at GL + 80.
                int x = l_.GL + (bw + 4) * l_.D * k + 8 * k;
                ++k;
                // A series without a point collection leaves its block empty.
                if (const brgrfPointCol* points = s->pointsIfAny()) {
                    for (const auto& pt : points->points()) {
                        DrawBar(*pt, x + 4, s->Color());
                        x += bw + 4;
                    }
                }
            }
        }
    }

    void DrawBar(brgrfPointEl& point, int left, Colour color)
    {
        routine("DrawBar", [&] {
            // Values below MinY are raised to it, so they draw no height.
            const double v = std::max(point.Value(), p_.MinY);
            // A range that loaded values left empty or reversed draws bars of no height.
            const double range = p_.MaxY - p_.MinY;
            // a is the bar top's offset below GT: with MinY 0, MaxY 100, GH 200 and v 25, a is 200
            // - 50 = 150; a value above MaxY makes a negative, and the top is held at GT.
            const int a = range > 0 ? barPixels(l_.GH - (v - p_.MinY) / range * l_.GH) : l_.GH;
            DrawnRect r{left, a >= 0 ? l_.GT + a : l_.GT, left + l_.barWidth, l_.Yb()};
            // Stored before any drawing, so the point has its rectangle even if a later step in
            // this routine fails.
            point.setBar(r);
            const int T = l_.T;
            if (T > 0) {
                // The shadow is the bar moved T right and T up; the two triangles then join it to
                // the bar's top-left and bottom-right corners.
                solidBox(p_.ShadowColor.value, r.left + T, r.top - T, r.right + T, r.bottom - T);
                // AreaFillUpperLeft sets no pen of its own and draws with the shadow colour that
                // solidBox left.
                AreaFillUpperLeft(r.left, r.left + T, r.top, r.top - T);
                AreaFillLowerRight(r.right, r.right + T, r.bottom, r.bottom - T);
            }
            canvas_.setPenColor(p_.TextColor.value);
            SolidFill fill(canvas_, color.value);
            canvas_.drawRectangle(r.left, r.top, r.right, r.bottom);
        });
    }

    // The triangles that join a bar to its shadow, drawn as horizontal lines.
    void AreaFillUpperLeft(int x1, int x2, int y1, int y2)
    {
        routine("AreaFill", [&] {
            // k runs from 0 to T-1: each row is one pixel higher and starts one pixel further
            // right, ending at x2; with T 3, rows top, top-1 and top-2 start at left, left+1 and
            // left+2.
            for (int k = 0; x1 + k < x2 && y2 < y1 - k; ++k)
                line(x1 + k, y1 - k, x2, y1 - k);
        });
    }

    void AreaFillLowerRight(int x1, int x2, int y1, int y2)
    {
        routine("AreaFill", [&] {
            canvas_.setPenColor(p_.ShadowColor.value);
            // k runs from 0 to T-1, from the shadow's bottom row downwards, each line ending one
            // pixel further left, starting from x2 + 1 at k 0.
            for (int k = 0; x1 < x2 - k + 1 && y2 + k < y1; ++k)
                line(x1, y2 + k, x2 - k + 1, y2 + k);
        });
    }

    void DrawLegend()
    {
        routine("DrawLegend", [&] {
            // With the legend off, the area to the right of the plot is not erased either.
            if (!p_.ShowLegend || l_.S == 0 || !scene_.series)
                return;
            const int left = l_.GL + l_.GW + 3;
            const int right = left + l_.legendWidth;
            const int top = l_.GT;
            // Tall enough for one text row per series plus 4 pixels above and below.
            const int bottom = l_.GT + l_.TH * l_.S + 8;
            erase(left, top, l_.W - 2, l_.H - 3);
            // An offset copy in the surface's foreground colour, drawn first, shows 2 pixels right
            // and below the frame.
            solidBox(kSurfaceForeground, left + 2, top + 2, right + 2, bottom + 2);
            canvas_.setPenColor(p_.TextColor.value);
            {
                // Scoped so that this fill ends before the squares below set their own.
                SolidFill fill(canvas_, p_.BackColor.value);
                canvas_.drawRectangle(left, top, right, bottom);
            }
            const int box = l_.legendBoxSize;
            int k = 0;
            for (const auto& s : scene_.series->series()) {
                const int sl = left + 4;
                // One text row per series, starting 4 pixels inside the frame.
                const int st = l_.GT + l_.TH * k + 4;
                ++k;
                canvas_.setPenColor(p_.TextColor.value);
                {
                    SolidFill fill(canvas_, s->Color().value);
                    canvas_.drawRectangle(sl, st, sl + box, st + box);
                }
                const QSize size = canvas_.textSize(s->Name());
                const int nl = sl + box + 8;
                text(s->Name(), nl, st, nl + size.width(), st + size.height(), tfLeft);
            }
        });
    }

    const BarGraphScene& scene_;
    const BarGraphProperties& p_;
    BarGraphLayout l_;
};

} // namespace

BarGraphLayout barGraphLayout(Canvas& canvas, const BarGraphScene& scene)
{
    // The font is set before anything is measured, so every text size in the layout is in the
    // scene's font.
    canvas.setFont(scene.props.Font);
    BarLayoutInputs in;
    in.size = canvas.size();
    in.decimalPoint = scene.decimalPoint;
    // Without a series collection, the counts and names stay as BarLayoutInputs initialises them.
    if (scene.series) {
        in.S = scene.series->Count();
        in.M = scene.series->MaxPointCount();
        in.D = scene.series->PointDescriptions()->Count();
        for (const auto& s : scene.series->series())
            in.seriesNames << s->Name();
    }
    return computeBarGraphLayout(scene.props, in, [&canvas](const QString& t) { return canvas.textSize(t); });
}

BarGraphLayout paintBarGraph(Canvas& canvas, const BarGraphScene& scene)
{
    // The pass begins before the renderer's constructor computes the layout.
    GraphPainter::beginPass(canvas, scene.props);
    return BarGraphRenderer(canvas, scene).paint();
}

} // namespace plotwell
