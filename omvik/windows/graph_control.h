// The line graph as the calculator reaches it: late-bound, by DISPID, with
// get/let/set/method calls and a small value type. The graph library is
// loaded at run time; a GraphFactory hands out controls, or says why it
// cannot.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class QWidget;

namespace omvik::gui {

enum class CallKind { Get, Let, Set, Method };

// 0x00BBGGRR, or 0x80000000 plus a system-colour index.
struct GraphColour {
    std::uint32_t value = 0;
    friend bool operator==(GraphColour, GraphColour) = default;
};

class GraphObject;
using GraphObjectRef = std::shared_ptr<GraphObject>;
using GraphValue = std::variant<std::monostate, bool, std::int32_t, double, QString, GraphColour, GraphObjectRef>;

// One object of the graph's model (the control, a collection, an element).
class GraphObject {
public:
    virtual ~GraphObject() = default;
    // args may be changed by the callee where it takes them by reference.
    virtual GraphValue invoke(std::int32_t dispid, CallKind kind, std::vector<GraphValue>& args) = 0;

    GraphValue get(std::int32_t dispid);
    void let(std::int32_t dispid, GraphValue value);
    GraphValue call(std::int32_t dispid, std::vector<GraphValue> args = {});
};

// The settings a control is designed with, loaded through its property bag.
struct GraphDesign {
    QString graphTitle;
    bool showLegend = true;
    QString yAxisName;
    bool fillGraph = true;
    double incrementHorz = 10;
    double incrementVert = 10;
    QFont font;
};

class GraphControl : public GraphObject {
public:
    virtual QWidget* widget() = 0;
    virtual void readDesign(const GraphDesign& design) = 0;
};

class GraphFactory {
public:
    virtual ~GraphFactory() = default;
    // A "Plotwell.LineGraph" on parent, or null with the reason in whyNot.
    virtual std::unique_ptr<GraphControl> createLineGraph(QWidget* parent, QString* whyNot) = 0;
};

// The numbers of a value, whatever its numeric kind; 0 for anything else.
double GraphNumber(const GraphValue& v);

}  // namespace omvik::gui
