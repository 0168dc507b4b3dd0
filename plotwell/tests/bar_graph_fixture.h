// A BarGraph with its events recorded (through the DISPID-keyed sink, as a
// late-bound host sees them), its message boxes captured and its timers driven
// by hand.
#pragma once

#include "bar/bar_graph.h"
#include "line_graph_fixture.h"

namespace plotwell::test {

// A timer that ticks only when the test says so.
class HandTimer final : public RedrawTimer {
public:
    void start() override { active = true; }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void fire() { tick(); }
    bool active = false;
};

class BarGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        graph = std::make_unique<BarGraph>();
        graph->setAmbientHost(&host);
        graph->setEventSink(&BarGraphTest::record, this);
        auto timer = std::make_unique<HandTimer>();
        tip = timer.get();
        graph->setTipTimer(std::move(timer));
        graph->resize(400, 300);
    }

    static void record(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        auto* test = static_cast<BarGraphTest*>(self);
        if (test->onEvent)
            test->onEvent(dispid, args, argc);
        test->events.push_back({dispid, std::vector<Variant>(args, args + argc)});
    }

    // Model and click events as "name(args)" texts, "draw" for each redraw.
    QStringList trace() const
    {
        auto i32 = [](const Variant& v) { return QString::number(toInt32(v)); };
        QStringList out;
        for (const auto& e : events) {
            switch (e.dispid) {
            case BarGraph::evDrawStart: out << QStringLiteral("draw"); break;
            case BarGraph::evSeriesAdded: out << QStringLiteral("SeriesAdded(%1)").arg(i32(e.args[0])); break;
            case BarGraph::evSeriesRemoved: out << QStringLiteral("SeriesRemoved"); break;
            case BarGraph::evPointAdded: out << QStringLiteral("PointAdded(%1,%2)").arg(i32(e.args[0]), i32(e.args[1])); break;
            case BarGraph::evPointRemoved: out << QStringLiteral("PointRemoved(%1)").arg(i32(e.args[0])); break;
            case BarGraph::evInterlaceChange: out << QStringLiteral("InterlaceChange"); break;
            case BarGraph::evLegendClick: out << QStringLiteral("LegendClick(%1)").arg(i32(e.args[0])); break;
            case BarGraph::evBarClick: out << QStringLiteral("BarClick(%1,%2)").arg(i32(e.args[0]), i32(e.args[1])); break;
            case BarGraph::evBarDblClick: out << QStringLiteral("BarDblClick(%1,%2)").arg(i32(e.args[0]), i32(e.args[1])); break;
            case BarGraph::evClick: out << QStringLiteral("Click"); break;
            case BarGraph::evMarginClick: out << QStringLiteral("MarginClick"); break;
            case BarGraph::evMouseUp: out << QStringLiteral("MouseUp"); break;
            default: break; // DrawDone, MouseDown, MouseMove, Resize, keys
            }
        }
        return out;
    }

    int redraws() const
    {
        return int(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.dispid == BarGraph::evDrawStart; }));
    }

    // A series with the given values, added with DoUpdate off (one redraw at the end
    // is up to the caller).
    Ref<brgrfSeriesEl> addSeries(const QString& name, std::initializer_list<double> values, Colour color = Colour{0xFF})
    {
        const Ref<brgrfSeriesEl> s = graph->Series()->Add(name, color, name + QStringLiteral(" text"));
        for (double v : values)
            s->Points()->Add(v);
        return s;
    }

    MessageCapture boxes;
    FakeHost host;
    std::vector<RecordedEvent> events;
    std::function<void(int32_t, Variant*, int32_t)> onEvent;
    std::unique_ptr<BarGraph> graph;
    HandTimer* tip = nullptr;
};

} // namespace plotwell::test
