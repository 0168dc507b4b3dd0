/*
 * Builds the transient graph window. The graph factory supplies a line-graph control, which gets
 * the transient design and a TransientGraphFeed tied to it and to the y-axis caption label. feed()
 * hands that feed to the calculation. When the factory returns no control, a centred label shows
 * the reason and the File menu's three commands are disabled. resizeEvent places the menu bar,
 * then the graph or that label to the right of a fixed strip, and the caption inside the strip.
 */
#include "frm_graph.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>

#include "form_widgets.h"
#include "graph_control.h"
#include "line_graph_dispids.h"
#include "transient_graph_feed.h"

namespace omvik::gui {

namespace {
// kGraphLeft is the width of the left strip that holds the y-axis caption; the graph starts at
// this x.
constexpr int kGraphLeft = Twips(1560);
constexpr int kAxisLabelWidth = Twips(1335);
constexpr int kAxisLabelExtra = Twips(2500);
}  // namespace

GraphDesign TransientGraphDesign()
{
    GraphDesign d;
    d.graphTitle = QStringLiteral("Transient Calculation Graph");
    d.showLegend = false;
    // The control's own y-axis name stays empty, and lblGraphYAxis carries that caption instead.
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
    // whyNot receives the factory's reason when no control is created; it is shown in lblMissing.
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
    // buildMenu runs after lgTransient_ is settled, because it enables the commands according to
    // whether a control exists.
    buildMenu();
    resize(640, 440);
}

void FrmGraph::buildMenu()
{
    menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    mnuFilPrint = file->addAction(QStringLiteral("&Print..."), QKeySequence::Print, this, &FrmGraph::printGraph);
    mnuFilPreview = file->addAction(QStringLiteral("Print Pre&view..."), this, &FrmGraph::previewGraph);
    mnuFilSavePicture =
        file->addAction(QStringLiteral("&Save Picture..."), QKeySequence::Save, this, &FrmGraph::saveGraphPicture);
    for (QAction* a : {mnuFilPrint, mnuFilPreview, mnuFilSavePicture})
        a->setEnabled(lgTransient_ != nullptr);
}

void FrmGraph::printGraph()
{
    if (lgTransient_)
        lgTransient_->call(dispid::GoPrint, {false});
}

void FrmGraph::previewGraph()
{
    if (lgTransient_)
        lgTransient_->call(dispid::GoPreview);
}

void FrmGraph::saveGraphPicture()
{
    if (lgTransient_)
        lgTransient_->call(dispid::SavePicture);
}

FrmGraph::~FrmGraph() = default;

// Returns null when no control was created, since feed_ is only made alongside one.
omvik::TransientGraph* FrmGraph::feed() { return feed_.get(); }

void FrmGraph::resizeEvent(QResizeEvent* e)
{
    LoadedWindow::resizeEvent(e);
    // The inner area is the window below its menu bar.
    const int top = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), top);
    const int w = width(), h = height() - top;
    // Without the library the missing-library label takes the graph's place in the layout.
    QWidget* graph = lgTransient_ ? lgTransient_->widget() : lblMissing;
    // A window narrower than the strip leaves the graph as it was.
    if (w > kGraphLeft)
        graph->setGeometry(kGraphLeft, top, w - kGraphLeft, h);
    // The caption's top is placed at the middle of the graph's height, and the caption is then
    // narrowed to kAxisLabelWidth. Its height runs kAxisLabelExtra past the window's lower edge.
    const int graphHeight = graph->height();
    lblGraphYAxis->setGeometry(0, top + graphHeight / 2, w, h + kAxisLabelExtra);
    lblGraphYAxis->resize(kAxisLabelWidth, lblGraphYAxis->height());
}

}  // namespace omvik::gui
