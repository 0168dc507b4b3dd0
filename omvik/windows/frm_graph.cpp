#include "frm_graph.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>

#include "form_widgets.h"
#include "graph_control.h"
#include "transient_graph_feed.h"

namespace omvik::gui {

namespace {
constexpr int kGraphLeft = Twips(1560);
constexpr int kAxisLabelWidth = Twips(1335);
constexpr int kAxisLabelExtra = Twips(2500);
}  // namespace

GraphDesign TransientGraphDesign()
{
    GraphDesign d;
    d.graphTitle = QStringLiteral("Transient Calculation Graph");
    d.showLegend = false;
    d.yAxisName = QString();
    d.fillGraph = false;
    d.incrementHorz = 1;
    d.incrementVert = 1;
    d.font = QApplication::font();
    d.font.setPointSizeF(8.25);
    d.font.setBold(true);
    return d;
}

FrmGraph::FrmGraph(GraphFactory& graphs, QWidget* parent) : LoadedWindow(parent)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("Transient-Calc Graph"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    lblGraphYAxis = new QLabel(QStringLiteral("Indoor Concentration"), this);
    lblGraphYAxis->setObjectName(QStringLiteral("lblGraphYAxis"));
    lblGraphYAxis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGraphYAxis->setWordWrap(true);

    QString whyNot;
    lgTransient_ = graphs.createLineGraph(this, &whyNot);
    if (lgTransient_) {
        lgTransient_->widget()->setObjectName(QStringLiteral("lgTransient"));
        lgTransient_->readDesign(TransientGraphDesign());
        feed_ = std::make_unique<TransientGraphFeed>(*lgTransient_, *lblGraphYAxis);
    } else {
        lblMissing = new QLabel(this);
        lblMissing->setObjectName(QStringLiteral("lblMissing"));
        lblMissing->setWordWrap(true);
        lblMissing->setAlignment(Qt::AlignCenter);
        lblMissing->setText(QStringLiteral("The graph library is missing, so the graph cannot be drawn.\n%1\n\n"
                                           "The transient table is calculated as usual.")
                                .arg(whyNot));
    }
    resize(640, 440);
}

FrmGraph::~FrmGraph() = default;

omvik::TransientGraph* FrmGraph::feed() { return feed_.get(); }

void FrmGraph::resizeEvent(QResizeEvent* e)
{
    LoadedWindow::resizeEvent(e);
    const int w = width(), h = height();
    QWidget* graph = lgTransient_ ? lgTransient_->widget() : lblMissing;
    // A window narrower than the strip leaves the graph as it was.
    if (w > kGraphLeft)
        graph->setGeometry(kGraphLeft, 0, w - kGraphLeft, h);
    const int graphHeight = graph->height();
    lblGraphYAxis->setGeometry(0, graphHeight / 2, w, h + kAxisLabelExtra);
    lblGraphYAxis->resize(kAxisLabelWidth, lblGraphYAxis->height());
}

}  // namespace omvik::gui
