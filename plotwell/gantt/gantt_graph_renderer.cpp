#include "gantt_graph_renderer.h"

#include "bar_placement.h"
#include "category_collection.h"
#include "day_serial.h"
#include "frame/canvas.h"
#include "frame/color_value.h"
#include "frame/graph_painter.h"
#include "frame/solid_fill.h"
#include "frame/text_output.h"
#include "frame/axis_label_format.h"
#include "frame/to_pixel.h"
#include "resource_collection.h"
#include "text_collection.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>

namespace plotwell {

namespace {

const QString kModule = QString::fromLatin1(kGanttGraphModule);

QStringList resourceNames(const gntgrfRsrcCol* resources)
{
    QStringList names;
    if (resources)
        for (const auto& r : resources->items())
            names << r->Name();
    return names;
}

// The drawing of one redraw: the layout and the canvas shared by the step
// routines, which are called in the order of paint().
class GanttGraphRenderer : private GraphPainter {
public:
    GanttGraphRenderer(Canvas& canvas, const GanttGraphScene& scene)
        : GraphPainter(canvas, scene.props, kModule, scene.tipOwner), scene_(scene), p_(scene.props),
          l_(ganttGraphLayout(canvas, scene))
    {
    }

    void paint()
    {
        if (scene_.drawnAreas)
            storeHitAreas(*scene_.drawnAreas);
        canvas_.clear();
        DrawPicture(plotArea());
        DrawAxis();
        DrawBorder();
        DrawGrid();
        if (l_.tooSmall()) {
            DisplayError(QStringLiteral("The graph area is too small to display the entire graph!"), NoticeText::Inset,
                         true);
            return;
        }
        DrawLegend();
        DrawDates();
        DrawBars();
    }

private:
    // --- helpers --------------------------------------------------------------------

    DrawnRect plotArea() const { return {l_.GL, l_.GT, l_.GL + l_.GW, l_.GT + l_.GH}; }

    // The plot area and, for every resource whether the legend shows or not, the
    // column left of the plot at the height of its name.
    void storeHitAreas(DrawnAreas& areas) const
    {
        areas.plotArea = plotArea();
        areas.legendBoxes.clear();
        for (int i = 1; i <= l_.resourceCount; ++i)
            areas.legendBoxes.push_back({2, l_.legendTop(i), 2 + l_.legendWidth, l_.legendTop(i) + l_.TH});
    }

    void pen(Colour c) { canvas_.setPenColor(c.value); }
    void pen(ColorValue c) { canvas_.setPenColor(c); }

    // A filled rectangle outlined with the current pen.
    void filled(ColorValue fill, int left, int top, int right, int bottom)
    {
        SolidFill solid(canvas_, fill);
        canvas_.drawRectangle(left, top, right, bottom);
    }

    // The trap of the routines run once per bar, with their labels made once.
    template <class F>
    void perBar(const QString& label, F&& body)
    {
        guard(kModule, label, std::forward<F>(body));
    }

    // --- drawing steps, in order --------------------------------------------------------

    void DrawAxis()
    {
        routine("DrawAxis", [&] {
            const int L = l_.GL, T = l_.GT, W = l_.GW, B = l_.B(), d = l_.d;
            pen(p_.TextColor);
            auto line = [&](int x1, int y1, int x2, int y2) { canvas_.drawLine({x1, y1}, {x2, y2}); };
            line(L, B, L + W, B);                     // front bottom
            line(L + d, B - d, L + W + d, B - d);     // back bottom
            line(L, T, L, B);                         // front left
            line(L + d, T - d, L + d, B - d);         // back left
            line(L + d, T - d, L + W + d, T - d);     // back top
            line(L + W + d, T - d, L + W + d, B - d); // back right
            line(L, T, L + d, T - d);
            line(L, B, L + d, B - d);
            line(L + W, B, L + W + d, B - d);

            erase(2, B + 1, W + 2, B + l_.xAxisTextHeight + 1);
            pen(p_.TextColor);
            const int captionTop = B + l_.xAxisMarkerHeight + 2;
            text(p_.XAxisName, L, captionTop, L + W, captionTop + measure(p_.XAxisName).height(), tfCenter);

            DrawXAxisMarkers();

            pen(p_.TextColor);
            text(p_.GraphTitle, L, 4, L + W, 4 + measure(p_.GraphTitle).height(), tfCenter);
        });
    }

    void DrawXAxisMarkers()
    {
        routine("DrawXAxisMarkers", [&] {
            if (p_.DateMode)
                return;
            const int L = l_.GL, W = l_.GW, B = l_.B();
            erase(L, B + 1, L + W, B + l_.xAxisMarkerHeight + 1);
            if (p_.IncrementHorz == 0)
                throw Error::divisionByZero();
            int s = toPixel(p_.IncrementHorz * l_.xPixelsPerUnit);
            if (s == 0)
                s = 1;
            const int e = toPixel((p_.MaxX - p_.MinX) / p_.IncrementHorz * s);
            if (e == 0)
                return;
            // Offsets past this lie wholly beyond the surface (a drawn label is at
            // most W + 4 wide, centred on its marker): nothing more can show.
            const int64_t visibleEnd = int64_t(l_.Wsurf) - L + (W + 4) / 2 + 1;
            int lastPosition[2] = {-1000, -1000}; // lower row, upper row
            int lastWidth = 0;
            int drawn = 0;
            for (int64_t g = 0; s > 0 ? g <= e : g >= e; g += s) {
                if (g > visibleEnd)
                    break;
                const int row = drawn % 2; // 0: lower, 1: upper
                if (!(lastWidth + lastPosition[row] + 2 < g))
                    continue;
                const int64_t k = g / s;
                QString label;
                if (p_.UseAxisText) {
                    const auto* labels = scene_.axisLabels;
                    if (labels && k + 1 >= 1 && k + 1 <= labels->Count())
                        label = labels->items().at(k + 1)->Text();
                } else {
                    label = formatAxisLabel(p_.MinX + p_.IncrementHorz * double(k), p_.DecimalPlaces,
                                            scene_.decimalPoint);
                }
                const QSize size = measure(label);
                const int tw = size.width();
                lastWidth = tw;
                const int left = std::max<int64_t>(0, L + g - tw / 2);
                const int top = row == 0 ? B + 2 + l_.TH : B + 2;
                lastPosition[row] = int(g);
                if (tw <= W + 4) {
                    pen(p_.TextColor);
                    text(label, left, top, left + tw, top + size.height(), tfCenter);
                    ++drawn;
                }
            }
        });
    }

    void DrawGrid()
    {
        routine("DrawGrid", [&] {
            pen(p_.GridColor);
            if (p_.GridMode != grdLines && p_.GridMode != grdDot)
                return;
            const int L = l_.GL, T = l_.GT, W = l_.GW, B = l_.B(), d = l_.d;
            const float step = float(p_.IncrementHorz * l_.xPixelsPerUnit);
            // A step that does not advance (zero, negative, not a number) draws no
            // grid; below one pixel every column holds a line.
            if (!(step > 0))
                return;
            auto gridLine = [&](int x) {
                canvas_.drawLine({x + d, T - d}, {x + d, B - d});
                canvas_.drawLine({x, B}, {x + d, B - d});
            };
            if (step < 1.0f) {
                for (int x = L; x < L + W; ++x)
                    gridLine(x);
                return;
            }
            for (float x = float(L); x < float(L + W); x += step)
                gridLine(toPixel(x));
        });
    }

    void DrawLegend()
    {
        routine("DrawLegend", [&] {
            if (!scene_.resources || scene_.resources->Count() == 0)
                return;
            erase(2, l_.GT, l_.legendWidth + 2, l_.GT + l_.GH);
            // The control's own foreground colour, which the library never sets.
            pen(SystemColor::ButtonText);
            if (!p_.ShowLegend)
                return;
            int i = 1;
            for (const auto& r : scene_.resources->items()) {
                const int top = l_.legendTop(i++);
                // Names further down fall below the window and draw nothing.
                if (top >= canvas_.size().height())
                    break;
                pen(p_.TextColor);
                const QString name = r->Name();
                const QSize size = measure(name);
                text(name, 14, top, 14 + size.width(), top + size.height(), tfLeft);
            }
        });
    }

    void DrawDates()
    {
        routine("DrawDates", [&] {
            if (!p_.DateMode)
                return;
            const int64_t n = daysIncluded(p_.MinDate.days, p_.MaxDate.days);
            const int h = l_.dateHeight;
            const int L = l_.GL, W = l_.GW, d = l_.d;
            const int top = l_.GT - d - h;
            filled(SystemColor::ButtonFace, L + d, top, L + W + d, top + h + 1);
            pen(p_.TextColor);
            if (n == 0)
                throw Error::divisionByZero();
            const int64_t cw = W / n;
            const QDate first = dayOfSerial(p_.MinDate.days);
            int lastX = INT_MIN;
            for (int64_t i = 1; i <= n; ++i) {
                const int x = int(L + d + int64_t(W) * (i - 1) / n);
                // More days than pixels: cells of no width hold no label, and a
                // separator drawn again on the same column changes nothing.
                if (x == lastX && cw == 0)
                    continue;
                lastX = x;
                canvas_.drawRectangle(int(x + cw), top, int(x + cw + 1), top + h - 1);
                if (cw == 0)
                    continue;
                const QString day = QString::number(first.addDays(i - 1).day());
                const QSize size = measure(day);
                if (size.width() <= cw)
                    text(day, x, top + 2, int(x + cw), top + h + 2, tfCenter);
            }
        });
    }

    // The colour of each distinct Category text, looked up once per redraw.
    ColorValue taskColour(const gntgrfTaskEl& task)
    {
        const auto* categories = scene_.categories;
        if (!categories || categories->Count() == 0)
            return task.Color().value;
        const QString category = task.Category();
        auto it = categoryColours_.constFind(category);
        if (it == categoryColours_.constEnd()) {
            const int32_t k = categories->Index(Variant(category));
            const std::optional<ColorValue> colour =
                k > 0 ? std::optional(categories->items().at(k)->Color().value) : std::nullopt;
            it = categoryColours_.insert(category, colour);
        }
        return it.value().value_or(task.Color().value);
    }

    void DrawBars()
    {
        if (!scene_.resources || scene_.resources->Count() == 0)
            return;
        const uint64_t stamp = nextPlacementStamp();
        int y = l_.GT;
        for (const auto& r : scene_.resources->items()) {
            if (gntgrfTaskCol* tasks = r->tasks()) {
                const BarPlacement row(l_, y + 4);
                if (y + 4 - (l_.d + 2) < canvas_.size().height())
                    forEachTask(tasks->items(), [&](gntgrfTaskEl& task) { DrawBar(task, row, stamp); });
                else
                    PlaceBars(*tasks, row, stamp);
            }
            y += l_.b + 8;
        }
    }

    // Each task lives in its own allocation: the ones a few bars ahead are asked
    // for while this one is drawn, or every bar waits on memory. What a pass
    // touches of a task is its two ends and, just after them, its bar.
    template <class F>
    static void forEachTask(const OrderedCollection<gntgrfTaskEl>& list, F&& f)
    {
        constexpr int kAhead = 16;
        auto prefetch = [](const gntgrfTaskEl* task) { task->prefetchForDrawing(); };
        const auto end = list.end();
        auto ahead = list.begin();
        for (int k = 0; k < kAhead && ahead != end; ++k, ++ahead)
            prefetch(ahead->get());
        for (auto it = list.begin(); it != end; ++it) {
            if (ahead != end)
                prefetch((ahead++)->get());
            f(**it);
        }
    }

    // Whether anything of a bar (its shadow and corner faces d pixels right and up
    // included) can fall on the surface: rows far below the plot area paint nothing.
    bool onSurface(const DrawnRect& r) const
    {
        const QSize surface = canvas_.size();
        const int margin = l_.d + 2;
        const int left = std::min(r.left, r.right) - margin, right = std::max(r.left, r.right) + margin;
        const int top = r.top - margin, bottom = r.bottom + margin;
        return right >= 0 && left < surface.width() && bottom >= 0 && top < surface.height();
    }

    // Where a task's bar goes, stored for the hit tests.
    static DrawnRect placeBar(gntgrfTaskEl& task, const BarPlacement& row, uint64_t stamp)
    {
        const DrawnRect r = row.place(task.XStart(), task.XEnd());
        task.setBar(r, stamp);
        return r;
    }

    // A row below the surface: its bars are placed, and none is drawn. When every
    // bar can be placed, the row keeps the placement and its tasks work their bars
    // out when asked: a long chart's hidden rows cost nothing per task.
    void PlaceBars(gntgrfTaskCol& tasks, const BarPlacement& row, uint64_t stamp)
    {
        static const QString label = QStringLiteral("DrawBar");
        const auto& list = tasks.items();
        if (row.placesAll(tasks.xBounds()))
            tasks.placeBarsLater(row, stamp);
        else
            forEachTask(list, [&](gntgrfTaskEl& task) { perBar(label, [&] { placeBar(task, row, stamp); }); });
        if (!list.isEmpty())
            pen(p_.TextColor); // as the bars' own steps would leave it
    }

    void DrawBar(gntgrfTaskEl& task, const BarPlacement& row, uint64_t stamp)
    {
        static const QString label = QStringLiteral("DrawBar");
        perBar(label, [&] {
            const int d = l_.d;
            const DrawnRect r = placeBar(task, row, stamp);
            if (!onSurface(r)) {
                pen(p_.TextColor); // as the bar's own steps would leave it
                return;
            }

            filled(p_.ShadowColor.value, r.left + d, r.top - d, r.right + d, r.bottom - d);
            AreaFillUpper(r.left, r.left + d, r.top, r.top - d);
            AreaFillLower(r.right, r.right + d, r.bottom, r.bottom - d);
            pen(p_.TextColor);
            // Filled and outlined in the text colour; outlining it once more, unfilled,
            // would paint the same pixels again.
            filled(taskColour(task), r.left, r.top, r.right, r.bottom);
            if (p_.UseDescription)
                text(task.Description(), r.left, r.top, r.right, r.bottom, tfCenterWordBreak);
        });
    }

    // The 3D face at a bar's upper-left corner: rows shortening upward, then the edge.
    void AreaFillUpper(int x1, int x2, int y1, int y2)
    {
        static const QString label = QStringLiteral("AreaFill");
        perBar(label, [&] {
            pen(p_.ShadowColor);
            for (int x = x1, y = y1; x < x2 + 1 && y > y2; --y, ++x)
                canvas_.drawLine({x, y}, {x2 + 1, y});
            pen(p_.TextColor);
            canvas_.drawLine({x1, y1}, {x2, y2});
        });
    }

    // The 3D face at a bar's lower-right corner, then its edge.
    void AreaFillLower(int x1, int x2, int y1, int y2)
    {
        static const QString label = QStringLiteral("AreaFill");
        perBar(label, [&] {
            pen(p_.ShadowColor);
            for (int x = x2, y = y2 - 1; x > x1 && y < y1; ++y, --x)
                canvas_.drawLine({x1, y}, {x, y});
            pen(p_.TextColor);
            canvas_.drawLine({x1, y1 - 2}, {x2, y2 - 2});
        });
    }

    const GanttGraphScene& scene_;
    const GanttGraphProperties& p_;
    const GanttLayout l_;
    QHash<QString, std::optional<ColorValue>> categoryColours_;
};

} // namespace

GanttLayout ganttGraphLayout(Canvas& canvas, const GanttGraphScene& scene)
{
    canvas.setFont(scene.props.Font);
    return computeGanttLayout(scene.props, {canvas.size(), resourceNames(scene.resources)},
                              [&canvas](const QString& t) { return canvas.textSize(t); });
}

void paintGanttGraph(Canvas& canvas, const GanttGraphScene& scene)
{
    GraphPainter::beginPass(canvas, scene.props);
    GanttGraphRenderer(canvas, scene).paint();
}

} // namespace plotwell
