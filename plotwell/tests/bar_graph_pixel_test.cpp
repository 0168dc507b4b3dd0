// The bar graph's real image: bar, 3D shadow and its joining triangles, the flat
// mode, and the notice instead of bars.
#include "bar_graph_fixture.h"

namespace plotwell::test {
namespace {

class BarPixels : public BarGraphTest {
protected:
    void SetUp() override
    {
        BarGraphTest::SetUp();
        graph->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        graph->setBackColor(Colour{0xFFFFFF});
        graph->setTextColor(Colour{0x000000});
        graph->setShadowColor(Colour{0x563412}); // a colour no antialiased text makes
        graph->setGridMode(grdNone);
    }
    QRgb at(int x, int y) const { return graph->Image().pixel(x, y); }
    int count(QRgb colour) const
    {
        const QImage image = graph->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
    static constexpr QRgb kRed = qRgb(0xFF, 0, 0);
    static constexpr QRgb kShadow = qRgb(0x12, 0x34, 0x56);
    static constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
    static constexpr QRgb kBlack = qRgb(0, 0, 0);
};

TEST_F(BarPixels, ThreeDBarWithItsShadow)
{
    graph->setShowLegend(false);
    const auto s = addSeries(QStringLiteral("s"), {50}, Colour{0x0000FF});
    const DrawnRect b = s->Points()->Item(Variant(int32_t{1}))->Bar();
    ASSERT_GT(b.right - b.left, 10);
    // Outline in the text colour, interior in the series colour, right edge excluded.
    EXPECT_EQ(at(b.left, b.top), kBlack);
    EXPECT_EQ(at(b.right - 1, b.bottom - 1), kBlack);
    EXPECT_EQ(at((b.left + b.right) / 2, (b.top + b.bottom) / 2), kRed);
    // The shadow two pixels right and up, and the triangles that join it to the bar.
    EXPECT_EQ(at(b.right, b.top), kShadow);
    EXPECT_EQ(at(b.right + 1, b.top - 2), kShadow);
    EXPECT_EQ(at(b.right + 2, b.top - 2), kWhite);
    EXPECT_EQ(at(b.left + 1, b.top - 1), kShadow);
    EXPECT_EQ(at(b.left, b.top - 1), kWhite);
    EXPECT_EQ(at(b.right + 1, b.bottom - 1), kShadow);
    EXPECT_EQ(at(b.right + 2, b.bottom - 1), kWhite);
    EXPECT_EQ(at(b.right + 2, b.bottom - 2), kShadow);
}

TEST_F(BarPixels, FlatBarsHaveNoShadow)
{
    graph->setMode(graph2d);
    const auto s = addSeries(QStringLiteral("s"), {50, 75}, Colour{0x0000FF});
    EXPECT_EQ(count(kShadow), 0);
    const DrawnRect b = s->Points()->Item(Variant(int32_t{2}))->Bar();
    EXPECT_EQ(at(b.right, b.top), kWhite);
    EXPECT_GT(count(kRed), (b.right - b.left - 2) * (b.bottom - b.top - 2));
}

TEST_F(BarPixels, NoticeInsteadOfBarsAndLegend)
{
    graph->setDoUpdate(false);
    addSeries(QStringLiteral("s"), {}, Colour{0x0000FF});
    graph->setDoUpdate(true);
    // The tooltip colours of the palette, and no legend square in the series colour.
    const QRgb tipBack = graph->palette().color(QPalette::ToolTipBase).rgb();
    EXPECT_GT(count(tipBack), 1000);
    EXPECT_EQ(count(kRed), 0);
}

} // namespace
} // namespace plotwell::test
