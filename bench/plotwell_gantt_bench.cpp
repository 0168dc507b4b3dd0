// One full Refresh of a 1024 x 768 Gantt graph with 10 to 1,000 resources of 10
// or 100 tasks each, with and without descriptions, against a bare QPainter loop
// that fills and outlines the same bar rectangles and draws the same texts,
// centred and wrapped in each bar, in the same font. Each Refresh row also times
// the bare loop in the same run and reports both and their ratio; the bare loop
// has its own rows too. Before timing, each case checks that drawing the bare
// loop over the Refresh's picture changes no pixel: the control drew the same
// bars and texts.
#include "gantt/gantt_graph.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace plotwell;

constexpr QSize kSize(1024, 768);
const QFont& benchFont()
{
    static const QFont font(QStringLiteral("DejaVu Sans"), 8);
    return font;
}

struct Bar {
    QRect box; // left, top, right - left, bottom - top
    QRgb colour;
    QString text;
};

struct Scene {
    std::unique_ptr<GanttGraph> graph;
    std::vector<Bar> bars; // as the graph stored them after its Refresh
};

// Resource i's tasks tile 0..100 with a gap of a fifth of a slot; the colours
// cycle through six, the descriptions are a sentence with the task's numbers.
Scene& scene(int resources, int tasks, bool descriptions)
{
    static std::map<std::tuple<int, int, bool>, Scene> cache;
    Scene& s = cache[{resources, tasks, descriptions}];
    if (s.graph)
        return s;
    s.graph = std::make_unique<GanttGraph>();
    GanttGraph& g = *s.graph;
    g.setDoUpdate(false);
    g.resize(kSize);
    g.setFont(benchFont());
    g.setBackColor(Colour{0x00FFFFFF});
    g.setTextColor(Colour{0});
    g.setUseDescription(descriptions);
    const uint32_t colours[] = {0x00E0A060, 0x0060C0E0, 0x0080E080, 0x00A080E0, 0x0060A0F0, 0x00C0C060};
    const double slot = 100.0 / tasks;
    for (int i = 0; i < resources; ++i) {
        const auto r = g.Resources()->Add(QStringLiteral("Resource %1").arg(i + 1), Colour{colours[i % 6]});
        const auto list = r->Tasks();
        for (int j = 0; j < tasks; ++j)
            list->Add(j * slot, j * slot + slot * 0.8,
                      QStringLiteral("Task %1 of resource %2: replace the filter").arg(j + 1).arg(i + 1));
    }
    g.setDoUpdate(true);
    for (const auto& r : g.Resources()->items()) {
        const uint32_t c = r->Color().value; // 0x00BBGGRR
        const QRgb colour = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        for (const auto& t : r->Tasks()->items()) {
            const DrawnRect b = t->Bar();
            s.bars.push_back({QRect(b.left, b.top, b.right - b.left, b.bottom - b.top), colour,
                              descriptions ? t->Description() : QString()});
        }
    }
    return s;
}

// What a hand-written chart would do for each bar: fill, outline, wrapped text.
void drawBareLoop(QImage& image, const Scene& s)
{
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    painter.setFont(benchFont());
    for (const Bar& b : s.bars) {
        painter.fillRect(b.box, QColor(b.colour));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(b.box.adjusted(0, 0, -1, -1));
        if (!b.text.isEmpty())
            painter.drawText(b.box, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, b.text);
    }
}

bool sameBars(Scene& s)
{
    s.graph->Refresh();
    const QImage refreshed = s.graph->Image().convertToFormat(QImage::Format_RGB32);
    QImage over = refreshed;
    drawBareLoop(over, s);
    return over == refreshed;
}

double millisecondsOf(const std::function<void()>& f, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void Refresh(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    if (!sameBars(s)) {
        state.SkipWithError("the Refresh and the bare loop differ");
        return;
    }
    double refreshMs = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.graph->Refresh();
        refreshMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double bareMs = millisecondsOf([&] { drawBareLoop(image, s); }, std::max<int>(3, int(runs)));
    state.counters["refresh_ms"] = refreshMs / double(runs);
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = refreshMs / double(runs) / bareMs;
}

void BareQPainterLoop(benchmark::State& state)
{
    const Scene& s = scene(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    QImage image(kSize, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        image.fill(Qt::white);
        state.ResumeTiming();
        drawBareLoop(image, s);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int descriptions : {0, 1})
        for (auto [resources, tasks] : {std::pair{10, 10}, {100, 10}, {100, 100}, {1000, 100}})
            b->Args({resources, tasks, descriptions});
    b->ArgNames({"resources", "tasks", "descriptions"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Refresh)->Apply(sizes);
BENCHMARK(BareQPainterLoop)->Apply(sizes);

} // namespace
