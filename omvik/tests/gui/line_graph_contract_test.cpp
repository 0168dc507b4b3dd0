// The contract with the graph library: a transient calculation drives the
// real line graph (libplotwell, loaded at run time as the program loads
// it) through frmGraph by DISPID; reading the control back by DISPID shows
// the series, points, ranges, increments and decimal places it ended with.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "calc/graph_scale.h"
#include "combo_list.h"
#include "frm_graph.h"
#include "frm_trans.h"
#include "gui_fixture.h"
#include "line_graph_dispids.h"
#include "plotwell_library.h"

namespace omvik::gui::test {
namespace {

// Closes any modal box the library raises (its error box) and keeps its text,
// so that a failure inside the control fails the test instead of blocking it.
class ModalWatcher {
public:
    ModalWatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(w))
                    seen.push_back(box->text().toStdString());
                else
                    seen.push_back(w->windowTitle().toStdString());
                w->close();
            }
        });
        timer_.start(20);
    }
    std::vector<std::string> seen;

private:
    QTimer timer_;
};

GraphObjectRef Object(const GraphValue& v)
{
    const auto* o = std::get_if<GraphObjectRef>(&v);
    return o ? *o : nullptr;
}

QString Text(const GraphValue& v)
{
    const auto* t = std::get_if<QString>(&v);
    return t ? *t : QStringLiteral("(not text)");
}

// The (time, concentration) rows of the transient table as shown.
std::vector<std::pair<double, double>> TableRows(const QString& table)
{
    std::vector<std::pair<double, double>> rows;
    for (const QString& line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 2)
            rows.emplace_back(cells[0].trimmed().toDouble(), cells[1].trimmed().toDouble());
    }
    return rows;
}

using LineGraphContractTest = GuiTest;

TEST_F(LineGraphContractTest, TransientCurveReachesTheRealLineGraph)
{
    struct Case {
        const char* name;
        const char* duration;
        const char* initial;
        double xMax, incH;
        int decimalsX;
    };
    const Case cases[] = {
        {"8 hours", "8", "2", 9, 1, 0},
        {"half an hour", "0.5", "30", 0.6, 0.1, 1},
    };
    PlotwellLibrary library(QCoreApplication::applicationDirPath());
    ModalWatcher boxes;
    OmvikApp& a = start(&library);
    FrmTrans& t = a.transient();
    activate(t);
    t.comboContamTrans->setFocus();
    choose(t.comboContamTrans, QStringLiteral("CARBON MONOXIDE"));
    type(t.txtGenRateTrans, QStringLiteral("10"));
    type(t.txtVentFlowTrans, QStringLiteral("100"));
    type(t.txtVolTrans, QStringLiteral("10000"));
    click(t.chkGraphTrans);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(t.txtDurTrans, QString::fromUtf8(c.duration));
        type(t.txtInitConcTrans, QString::fromUtf8(c.initial));
        click(t.btnCalcTrans);
        ASSERT_TRUE(ui.messages.empty()) << ui.lastText();

        FrmGraph* g = a.graphIfLoaded();
        ASSERT_NE(g, nullptr);
        GraphControl* graph = g->lgTransient();
        ASSERT_NE(graph, nullptr) << (g->lblMissing ? g->lblMissing->text().toStdString() : "");
        ASSERT_TRUE(g->isVisible());

        // One series, "Square", holding one point per table row in order.
        GraphObjectRef series = Object(graph->get(dispid::Series));
        ASSERT_TRUE(series);
        EXPECT_EQ(GraphNumber(series->call(dispid::SeriesCount)), 1);
        GraphObjectRef first = Object(series->call(dispid::Item, {std::int32_t{1}}));
        ASSERT_TRUE(first);
        EXPECT_EQ(Text(first->get(dispid::SeriesName)), "Square");
        GraphObjectRef points = Object(first->get(dispid::SeriesPoints));
        ASSERT_TRUE(points);
        const auto rows = TableRows(t.txtListTrans->toPlainText());
        ASSERT_EQ(rows.size(), 41u);
        ASSERT_EQ(GraphNumber(points->call(dispid::PointsCount)), 41);
        double largest = 0;
        for (int i = 0; i < 41; ++i) {
            GraphObjectRef p = Object(points->call(dispid::Item, {std::int32_t(i + 1)}));
            ASSERT_TRUE(p) << i;
            const double x = GraphNumber(p->get(dispid::PointX));
            const double y = GraphNumber(p->get(dispid::PointY));
            EXPECT_DOUBLE_EQ(x, rows[i].first) << i;
            EXPECT_NEAR(y, rows[i].second, std::abs(rows[i].second) * 1e-4) << i;
            largest = std::max(largest, y);
        }

        // Ranges, steps and decimals as the calculator set them.
        const GraphScale scale = ComputeGraphScale(std::stod(c.duration), std::max(std::stod(c.initial), largest));
        EXPECT_DOUBLE_EQ(GraphNumber(graph->get(dispid::MinX)), 0);
        EXPECT_DOUBLE_EQ(GraphNumber(graph->get(dispid::MaxX)), c.xMax);
        EXPECT_DOUBLE_EQ(GraphNumber(graph->get(dispid::MinY)), 0);
        EXPECT_DOUBLE_EQ(GraphNumber(graph->get(dispid::MaxY)), scale.yMax);
        EXPECT_DOUBLE_EQ(GraphNumber(graph->get(dispid::IncrementHorz)), c.incH);
        EXPECT_DOUBLE_EQ(GraphNumber(graph->get(dispid::IncrementVert)), scale.IncrementVert);
        EXPECT_EQ(GraphNumber(graph->get(dispid::DecimalPlacesX)), c.decimalsX);
        EXPECT_EQ(GraphNumber(graph->get(dispid::DecimalPlacesY)), 0);

        // The design settings and the run-time switches.
        EXPECT_EQ(Text(graph->get(dispid::XAxisName)), "HOUR");
        EXPECT_EQ(Text(graph->get(dispid::GraphTitle)), "Transient Calculation Graph");
        EXPECT_EQ(Text(graph->get(dispid::YAxisName)), "");
        EXPECT_EQ(graph->get(dispid::ShowLegend), GraphValue(false));
        EXPECT_EQ(graph->get(dispid::FillGraph), GraphValue(false));
        EXPECT_EQ(GraphNumber(graph->get(dispid::GridMode)), 1);
        EXPECT_EQ(graph->get(dispid::DoUpdate), GraphValue(true));
        EXPECT_EQ(g->lblGraphYAxis->text(), "PPM");
    }
    EXPECT_TRUE(boxes.seen.empty()) << boxes.seen.front();
}

}  // namespace
}  // namespace omvik::gui::test
