// The deferred redraw after a resize, driven by a hand-operated timer and clock.
#include "line_graph_fixture.h"

namespace plotwell::test {
namespace {

// Each test starts from a shown 200x100 graph with an empty event list, and its redraw timer ticks
// only when the test calls fire().
class DeferredRedraw : public LineGraphTest {
protected:
    void SetUp() override
    {
        LineGraphTest::SetUp();
        // Keep the raw pointer before ownership moves into the graph, so the test can tick and
        // inspect the timer the graph now owns.
        auto t = std::make_unique<ManualTimer>();
        timer = t.get();
        graph->setRedrawTimer(std::move(t));
        // The lambda reads day and seconds on each call, so ++seconds moves the graph's clock
        // forward by one second (1/86400 of a day).
        graph->setClock([this] { return Date{day + seconds / 86400.0}; });
        graph->resize(200, 100);
        graph->show();
        // Drop the events from the setup resize and show, so that resizes() and redraws() count
        // only what the test does.
        events.clear();
    }

    int resizes() const
    {
        return int(std::count_if(events.begin(), events.end(), [](auto& e) { return e.dispid == LineGraph::evResize; }));
    }

    ManualTimer* timer = nullptr;
    double day = 45000;
    int seconds = 10;
};

// Each resize fires Resize at once, but the redraw waits. Ticks within the same clock second only
// keep it pending, and the first tick after the second changes draws once and stops the timer.
TEST_F(DeferredRedraw, ABurstOfResizesEndsInOneRedrawAfterTheSecondChanges)
{
    for (int w : {210, 220, 230}) {
        graph->resize(w, 100);
        timer->fire();
    }
    EXPECT_EQ(resizes(), 3);
    EXPECT_EQ(redraws(), 0);
    EXPECT_TRUE(timer->active);
    EXPECT_TRUE(graph->flags().Drawing);
    EXPECT_EQ(graph->Image().size(), QSize(230, 100));
    // The clock has not moved, so this tick still does not draw.
    timer->fire();
    EXPECT_EQ(redraws(), 0);
    ++seconds;
    timer->fire();
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(timer->active);
    EXPECT_FALSE(graph->flags().Drawing);
    // The timer is stopped, so ManualTimer::fire does not tick and nothing more is drawn.
    timer->fire();
    EXPECT_EQ(redraws(), 1);
}

TEST_F(DeferredRedraw, InADesignerTheFirstTickRedraws)
{
    // With the host's user mode false, the first tick redraws without waiting for the clock to
    // change.
    host.mode = false;
    graph->resize(250, 120);
    timer->fire();
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(timer->active);
}

TEST_F(DeferredRedraw, AnyOtherRefreshReplacesThePendingRedraw)
{
    graph->resize(250, 120);
    // Refresh draws at once and stops the timer, so the tick after the clock moves finds nothing
    // pending and the count stays at 1.
    graph->Refresh();
    EXPECT_FALSE(timer->active);
    ++seconds;
    timer->fire();
    EXPECT_EQ(redraws(), 1);
}

TEST_F(DeferredRedraw, AResizeFromInsideTheResizeEventIsIgnored)
{
    // The handler tries a second resize while the first is still being handled. Only one Resize
    // event may result, and InResize must be clear afterwards.
    QObject::connect(graph.get(), &ControlBase::Resize, graph.get(), [this] {
        if (graph->width() < 300)
            graph->resize(400, 100);
    });
    graph->resize(260, 100);
    EXPECT_EQ(resizes(), 1);
    EXPECT_FALSE(graph->flags().InResize);
}

} // namespace
} // namespace plotwell::test
