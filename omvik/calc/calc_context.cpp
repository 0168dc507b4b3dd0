/*
 * Gives every calculation one way to refuse an input, to report an impossible result, to add to
 * the report and to format numbers and report lines. It also holds three small checks that the
 * calculations share. The report, number format and line break all come from the context's state
 * and Ui, so each calculation writes the same way.
 */
#include "calc/calc_context.h"

#include "data/number_text.h"
#include "data/program_state.h"
#include "data/text_util.h"
#include "data/ui.h"
#include "report/report_text.h"

namespace omvik {

bool CalcContext::refuse(const std::string& text)
{
    ui.messageBox(text, kAppTitle, Icon::Exclamation, Buttons::Ok);
    return false;
}

bool CalcContext::impossible(const std::string& text)
{
    ShowMessage(ui, text);
    return false;
}

void CalcContext::append(const std::string& text) { AppendReport(state, ui, report, text); }

// The decimal separator comes from the Ui, so reported numbers use the separator the Ui gives, not
// a fixed point.
std::string CalcContext::sci(double x) { return FormatSci(x, ui.decimalSeparator()); }

std::string CalcContext::line(const std::string& label, double value, const std::string& unit)
{
    return label + sci(value) + " " + unit + state.LineBreak;
}

// A negative value is refused before the unit is looked at. A value of exactly 0 passes with no
// unit.
bool SignAndUnitOk(CalcContext& ctx, double value, const std::string& unit, const char* negative,
                   const char* missingUnit)
{
    if (value < 0)
        return ctx.refuse(negative);
    if (value > 0 && unit.empty())
        return ctx.refuse(missingUnit);
    return true;
}

std::string UnconvertibleMessage(const std::string& quantity, const std::string& unit)
{
    return "The " + quantity + " in " + unit +
           " cannot be converted for this contaminant.  Please choose another unit.";
}

// Case is ignored, so "particulates" matches too. ApproximateFlag, by contrast, compares the name
// exactly.
bool IsParticulates(const std::string& contaminantName)
{
    return EqualsNoCase(contaminantName, "PARTICULATES");
}

}  // namespace omvik
