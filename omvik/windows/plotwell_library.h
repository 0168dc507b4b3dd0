// The graph library loaded at run time from the program's folder: creates
// "Plotwell.LineGraph" through the library's C entry point and reaches it
// by DISPID through its dispatch face. Nothing is linked, so the program
// runs (without graphs) when the library is absent.
#pragma once

#include <QLibrary>
#include <QString>

#include "graph_control.h"

namespace omvik::gui {

class PlotwellLibrary : public GraphFactory {
public:
    // folder: where libplotwell is looked for first; the system's library
    // path is tried after it.
    explicit PlotwellLibrary(const QString& folder);
    ~PlotwellLibrary() override;

    std::unique_ptr<GraphControl> createLineGraph(QWidget* parent, QString* whyNot) override;

    // The property-file text of a design, in the library's "Key = type value" form.
    static QString DesignText(const GraphDesign& design);

private:
    bool load(QString* whyNot);

    QString folder_;
    QLibrary library_;
};

}  // namespace omvik::gui
