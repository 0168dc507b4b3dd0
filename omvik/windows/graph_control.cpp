/*
 * Turns the single invoke entry point of a graph object into get, let and method calls, and reads
 * any numeric GraphValue as a double.
 */
#include "graph_control.h"

namespace omvik::gui {

GraphValue GraphObject::get(std::int32_t dispid)
{
    std::vector<GraphValue> none;
    return invoke(dispid, CallKind::Get, none);
}

void GraphObject::let(std::int32_t dispid, GraphValue value)
{
    std::vector<GraphValue> args{std::move(value)};
    invoke(dispid, CallKind::Let, args);
}

GraphValue GraphObject::call(std::int32_t dispid, std::vector<GraphValue> args)
{
    return invoke(dispid, CallKind::Method, args);
}

double GraphNumber(const GraphValue& v)
{
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    // True reads as -1, the automation value of true.
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? -1 : 0;
    return 0;
}

}  // namespace omvik::gui
