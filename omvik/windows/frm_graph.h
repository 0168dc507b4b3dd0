// frmGraph ("Transient-Calc Graph"): the line graph lgTransient, created
// from the graph library when the window loads, with the window's own
// word-wrapped y-axis caption in the strip to its left, and a File menu
// that prints, previews and saves the graph through the control's own
// members. Without the library the window says so (and the menu's
// commands are off) and the transient table works as usual.
#pragma once

#include <memory>

#include "loaded_window.h"

class QAction;
class QLabel;
class QMenuBar;

namespace omvik {
class TransientGraph;
}

namespace omvik::gui {

class GraphControl;
class GraphFactory;
class TransientGraphFeed;

class FrmGraph : public LoadedWindow {
    Q_OBJECT
public:
    FrmGraph(GraphFactory& graphs, QWidget* parent);
    ~FrmGraph() override;

    // The graph as the transient calculation feeds it; null without the library.
    omvik::TransientGraph* feed();
    GraphControl* lgTransient() { return lgTransient_.get(); }

    QLabel* lblGraphYAxis = nullptr;
    QLabel* lblMissing = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* mnuFilPrint = nullptr;
    QAction* mnuFilPreview = nullptr;
    QAction* mnuFilSavePicture = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildMenu();
    // GoPrint() and GoPreview() show their dialogs; SavePicture() without a
    // name asks for one. Their failures are the library's to report.
    void printGraph();
    void previewGraph();
    void saveGraphPicture();

    std::unique_ptr<GraphControl> lgTransient_;
    std::unique_ptr<TransientGraphFeed> feed_;
};

// The design settings of the transient graph.
struct GraphDesign;
GraphDesign TransientGraphDesign();

}  // namespace omvik::gui
