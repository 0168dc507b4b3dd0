/*
 * Converts one typed value from one selected unit to another. Missing selections, out-of-range
 * values and unit classes the matrix does not link are all refused before ConvertValue runs. The
 * result is then shown, and a report block is appended if the report box is ticked.
 * NotLinkedMessage and ApproximateFlag look up unit classes by name in the same unit table, to
 * explain a refusal or to mark a result as approximate.
 */
#include "calc/convert_units.h"

#include <utility>

#include "calc/calc_context.h"
#include "calc/number_range.h"
#include "data/list_control.h"
#include "data/number_text.h"
#include "data/program_state.h"
#include "data/text_util.h"
#include "data/unit_lists.h"
#include "data/unit_table.h"

namespace omvik {

namespace {

// The name must be in state.Units, because FindUnit's result is used directly as an index.
int ClassOf(const ProgramState& state, const std::string& unitName)
{
    return state.Units[static_cast<size_t>(FindUnit(state, unitName))].UnitClass;
}

bool Offers(const ListControl& list, const std::string& name)
{
    for (int i = 0; i < list.count(); ++i)
        if (EqualsNoCase(list.item(i), name))
            return true;
    return false;
}

// The unit every concentration and every generation class converts to
// and from: the internal unit of the list the "from" unit belongs to.
std::string HubUnit(int unitClass)
{
    // Only classes in the "CONC" and "GEN" lists have a hub. Any other class gives an empty
    // string, which NotLinkedMessage reads as having no route.
    for (const auto& [code, hub] : {std::pair{"CONC", "KG/KG"}, std::pair{"GEN", "KG/SEC"}})
        for (int c : ListClasses(code))
            if (c == unitClass)
                return hub;
    return {};
}

}  // namespace

std::string NotLinkedMessage(const ProgramState& state, const std::string& fromName, const std::string& toName,
                             const ListControl& offered)
{
    std::string text = fromName + " cannot be converted directly to " + toName + " for this contaminant.";
    const std::string hub = HubUnit(ClassOf(state, fromName));
    const int hubClass = hub.empty() ? 0 : ClassOf(state, hub);
    // The hint is added only when the hub is offered in the list and the matrix links from→hub and
    // hub→to. links takes the target class first, as in ConvertUnits.
    if (!hub.empty() && Offers(offered, hub) && state.Matrix.links(hubClass, ClassOf(state, fromName)) &&
        state.Matrix.links(ClassOf(state, toName), hubClass))
        text += "  Convert " + fromName + " to " + hub + " first, then " + hub + " to " + toName + ".";
    return text;
}

bool ApproximateFlag(const ProgramState& state, const std::string& fromName, const std::string& toName)
{
    const ContaminantRecord* c = state.currentContaminant();
    // An empty unit table gives false before any lookup, so FindUnit is never indexed into an
    // empty table here.
    if (!c || c->Name != "PARTICULATES" || state.Units.empty())
        return false;
    const int from = state.Units[static_cast<size_t>(FindUnit(state, fromName))].UnitClass;
    const int to = state.Units[static_cast<size_t>(FindUnit(state, toName))].UnitClass;
    // These are fixed pairs of unit classes, each listed in both directions; only these pairs are
    // marked approximate.
    constexpr std::pair<int, int> kPairs[] = {{29, 18}, {18, 29}, {29, 30}, {30, 29}, {33, 9}, {9, 33}};
    for (const auto& [a, b] : kPairs)
        if (from == a && to == b)
            return true;
    return false;
}

bool ConvertUnits(CalcContext& ctx, ConvertView& view)
{
    ProgramState& s = ctx.state;
    if (view.fromList().selection() < 0)
        return ctx.refuse("Please select units to convert from before calculating");
    if (view.toList().selection() < 0)
        return ctx.refuse("Please select units to convert to before calculating");
    const TypedNumber typed = ReadTypedNumber(view.valueText());
    const double v = typed.value;
    // The range [0, 1.4E-35) is refused, so 0 never reaches ConvertValue.
    if (v >= 0 && v < 1.4E-35)
        return ctx.impossible("VALUE IS SMALLER THAN ALLOWABLE BY THE PROGRAM (1.4E-35).");
    if (v < 0)
        return ctx.impossible("PROGRAM DOES NOT CONVERT NEGATIVE NUMBERS.");
    if (typed.tooLarge)
        return ctx.impossible(TooLargeMessage(""));

    const std::string from = view.fromList().selectedText();
    const std::string to = view.toList().selectedText();
    // ConvertValue gives 0 between classes the matrix does not link; that 0
    // is no answer, so it is refused here.
    if (!s.Matrix.links(ClassOf(s, to), ClassOf(s, from)))
        return ctx.impossible(NotLinkedMessage(s, from, to, view.fromList()));
    // A result that is infinite or NaN is refused before anything is shown.
    const double r = ConvertValue(s, from, to, v);
    if (!FiniteOrRefuse(ctx, {r}))
        return false;
    view.setResultText(ctx.sci(r));
    if (!view.reportTicked())
        return true;

    const std::string& lb = s.LineBreak;
    const ContaminantRecord* c = s.currentContaminant();
    ctx.append("*****  UNIT CONVERSION REPORT  *****" + lb);
    ctx.append("   CONTAMINANT:     " + (c ? c->Name : std::string()) + lb);
    ctx.append("   CONVERTING FROM:    " + view.valueText() + "   " + from + lb);
    // The result line uses the text just shown, not r, so the report matches the window. The
    // approximate note goes on the same line, followed by three line breaks, and "#" closes the
    // block.
    ctx.append("RESULT:" + view.resultText() + " " + to);
    if (ApproximateFlag(s, from, to))
        ctx.append("   (APPROXIMATE)");
    ctx.append(lb + lb + lb);
    ctx.append("#");
    return true;
}

}  // namespace omvik
