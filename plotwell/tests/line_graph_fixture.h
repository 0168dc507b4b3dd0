// A LineGraph with its events recorded (through the DISPID-keyed sink, as a late-bound
// host sees them) and its message boxes captured.
#pragma once

#include "fake_host_fixture.h"
#include "line/line_graph.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace plotwell::test {

struct RecordedEvent {
    int32_t dispid;
    std::vector<Variant> args;
};

class LineGraphTest : public ::testing::Test {
protected:
    void SetUp() override { makeGraph(); }

    void makeGraph()
    {
        graph = std::make_unique<LineGraph>();
        graph->setAmbientHost(&host);
        graph->setEventSink(&LineGraphTest::record, this);
    }

    // The host's handler runs first (it may change by-reference arguments), then
    // the event is recorded as the handler left it.
    static void record(void* self, int32_t dispid, Variant* args, int32_t argc)
    {
        auto* test = static_cast<LineGraphTest*>(self);
        if (test->onEvent)
            test->onEvent(dispid, args, argc);
        test->events.push_back({dispid, std::vector<Variant>(args, args + argc)});
    }

    // Events other than DrawStart/DrawDone, as "name(args)" texts, plus "draw" for each redraw.
    QStringList trace() const
    {
        QStringList out;
        for (const auto& e : events) {
            switch (e.dispid) {
            case LineGraph::evDrawStart: out << QStringLiteral("draw"); break;
            case LineGraph::evDrawDone: break;
            case LineGraph::evSeriesAdded: out << QStringLiteral("SeriesAdded(%1)").arg(*e.args[0].peek<int32_t>()); break;
            case LineGraph::evSeriesRemoved: out << QStringLiteral("SeriesRemoved"); break;
            case LineGraph::evPointAdded:
                out << QStringLiteral("PointAdded(%1,%2)").arg(*e.args[0].peek<int32_t>()).arg(*e.args[1].peek<int32_t>());
                break;
            case LineGraph::evPointRemoved: out << QStringLiteral("PointRemoved(%1)").arg(*e.args[0].peek<int32_t>()); break;
            default: out << QStringLiteral("event %1").arg(e.dispid);
            }
        }
        return out;
    }

    int redraws() const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [](const auto& e) { return e.dispid == LineGraph::evDrawStart; }));
    }

    MessageCapture boxes;
    FakeHost host;
    std::vector<RecordedEvent> events;
    std::function<void(int32_t, Variant*, int32_t)> onEvent;
    std::unique_ptr<LineGraph> graph;
};

} // namespace plotwell::test
