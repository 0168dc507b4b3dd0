#include "calc/convert_units.h"

#include <utility>

#include "calc/calc_context.h"
#include "data/list_control.h"
#include "data/number_text.h"
#include "data/program_state.h"
#include "data/unit_table.h"

namespace omvik {

bool ApproximateFlag(const ProgramState& state, const std::string& fromName, const std::string& toName)
{
    const ContaminantRecord* c = state.currentContaminant();
    if (!c || c->Name != "PARTICULATES" || state.Units.empty())
        return false;
    const int from = state.Units[static_cast<size_t>(FindUnit(state, fromName))].UnitClass;
    const int to = state.Units[static_cast<size_t>(FindUnit(state, toName))].UnitClass;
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
    const double v = ReadNumber(view.valueText());
    if (v >= 0 && v < 1.4E-35)
        return ctx.impossible("VALUE IS SMALLER THAN ALLOWABLE BY THE PROGRAM (1.4E-35).");
    if (v < 0)
        return ctx.impossible("PROGRAM DOES NOT CONVERT NEGATIVE NUMBERS.");

    const std::string from = view.fromList().selectedText();
    const std::string to = view.toList().selectedText();
    view.setResultText(ctx.sci(ConvertValue(s, from, to, v)));
    if (!view.reportTicked())
        return true;

    const std::string& lb = s.LineBreak;
    const ContaminantRecord* c = s.currentContaminant();
    ctx.append("*****  UNIT CONVERSION REPORT  *****" + lb);
    ctx.append("   CONTAMINANT:     " + (c ? c->Name : std::string()) + lb);
    ctx.append("   CONVERTING FROM:    " + view.valueText() + "   " + from + lb);
    ctx.append("RESULT:" + view.resultText() + " " + to);
    if (ApproximateFlag(s, from, to))
        ctx.append("   (APPROXIMATE)");
    ctx.append(lb + lb + lb);
    ctx.append("#");
    return true;
}

}  // namespace omvik
