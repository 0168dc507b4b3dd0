// A GanttGraph with its events recorded (through the DISPID-keyed sink, as a
// late-bound host sees them), its message boxes captured and its timers ticked by hand.
#pragma once

#include "fake_host_fixture.h"
#include "gantt/gantt_graph.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace plotwell::test {

// A GanttGraph wired to the fake host, to the recording sink and to two hand-ticked timers (redraw
// and tooltip). Its clock reads seconds on each call, so a test moves time with ++seconds.
class GanttGraphTest : public ::testing::Test {
protected:
    // One delivered event: its DISPID and copies of its arguments.
    struct Event {
        int32_t dispid;
        std::vector<Variant> args;
    };

    void SetUp() override
    {
        graph = std::make_unique<GanttGraph>();
        graph->setAmbientHost(&host);
        graph->setEventSink(&GanttGraphTest::record, this);
        // The raw pointers are taken before ownership moves into the graph. They stay valid for as
        // long as graph lives.
        auto redraw = std::make_unique<ManualTimer>();
        redrawTimer = redraw.get();
        graph->setRedrawTimer(std::move(redraw));
        auto tip = std::make_unique<ManualTimer>();
        tipTimer = tip.get();
        graph->setTipTimer(std::move(tip));
        graph->setClock([this] { return Date{45000 + seconds / 86400.0}; });
    }

    // Static because the sink is a plain function with a context pointer, and self is the fixture
    // given to setEventSink. onEvent runs first and sees the live argument array before its values
    // are copied.
    static void record(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        auto* test = static_cast<GanttGraphTest*>(self);
        if (test->onEvent)
            test->onEvent(dispid, args, argc);
        // Copies the range [args, args + argc), so argc 0 stores an empty vector.
        test->events.push_back({dispid, std::vector<Variant>(args, args + argc)});
    }

    // The model events and redraws as "Name(args)" texts, "draw" for each DrawStart.
    QStringList trace() const
    {
        QStringList out;
        for (const auto& e : events) {
            QStringList args;
            for (const auto& a : e.args)
                args << QString::number(toDouble(a));
            QString name;
            switch (e.dispid) {
            // continue skips the argument formatting, so a redraw shows as a bare "draw".
            case GanttGraph::evDrawStart: out << QStringLiteral("draw"); continue;
            case GanttGraph::evResourceAdded: name = QStringLiteral("ResourceAdded"); break;
            case GanttGraph::evResourceRemoved: name = QStringLiteral("ResourceRemoved"); break;
            case GanttGraph::evTaskAdded: name = QStringLiteral("TaskAdded"); break;
            case GanttGraph::evTaskRemoved: name = QStringLiteral("TaskRemoved"); break;
            default: continue;
            }
            out << name + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        return out;
    }

    int count(int32_t dispid) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.dispid == dispid; }));
    }
    int redraws() const { return count(GanttGraph::evDrawStart); }

    // graph is declared after host, events and boxes, so it is destroyed before the host it points
    // to and before the sink's targets.
    MessageCapture boxes;
    FakeHost host;
    std::vector<Event> events;
    std::function<void(int32_t, Variant*, int32_t)> onEvent;
    std::unique_ptr<GanttGraph> graph;
    ManualTimer* redrawTimer = nullptr;
    ManualTimer* tipTimer = nullptr;
    int seconds = 10;
};

} // namespace plotwell::test
