/*
 * Fills a unit drop-down. ListClasses maps a list code to unit class numbers. FillUnitList adds
 * every unit of the table in those classes, in table order, and for concentration and generation
 * lists keeps only the classes the current contaminant allows. It then selects the default unit.
 */
#include "data/unit_lists.h"

#include <algorithm>

#include "data/list_control.h"
#include "data/program_state.h"
#include "data/text_util.h"
#include "data/ui.h"

namespace omvik {

std::vector<int> ListClasses(const std::string& listCode)
{
    const std::string code = ToUpper(listCode);
    if (code == "CONC")
        return {18, 28, 29, 30, 31, 34, 36};
    if (code == "GEN")
        return {9, 8, 33, 32, 35, 37};
    if (code == "VENT" || code == "FILT")
        return {8};
    if (code == "VOL")
        return {15};
    if (code == "PRES")
        return {5};
    return {};
}

void FillUnitList(ProgramState& state, Ui& ui, const std::string& listCode, ListControl& list)
{
    const std::string code = ToUpper(listCode);
    const bool perContaminant = code == "CONC" || code == "GEN";
    const ContaminantRecord* contaminant = state.currentContaminant();
    // Without a contaminant the list is left as it was, not cleared.
    if (perContaminant && !contaminant) {
        ui.messageBox("Please Select Contaminant First", kAppTitle, Icon::Exclamation, Buttons::Ok);
        return;
    }
    list.clear();

    std::string preselect;
    // The dereferences below are reached only with a contaminant, checked above; "PRES" has no
    // default, so its list selects the first item.
    if (code == "CONC")
        preselect = contaminant->DefaultConcUnit;
    else if (code == "GEN")
        preselect = contaminant->DefaultGenUnit;
    else if (code == "VENT")
        preselect = state.Defaults.VentUnit;
    else if (code == "FILT")
        preselect = state.Defaults.FiltUnit;
    else if (code == "VOL")
        preselect = state.Defaults.VolumeUnit;

    const std::vector<int> classes = ListClasses(code);
    // An unknown code leaves the list empty.
    if (classes.empty())
        return;

    // When no name matches the default, sel stays 0: the first item listed.
    int sel = 0;
    bool found = false;
    for (const UnitRecord& u : state.Units) {
        const bool inClass = std::find(classes.begin(), classes.end(), u.UnitClass) != classes.end();
        if (!inClass || (perContaminant && !contaminant->allowsClass(u.UnitClass)))
            continue;
        list.add(u.Name);
        // The contaminant lists take the last matching item, the others the first.
        if (!preselect.empty() && EqualsNoCase(u.Name, preselect) && (perContaminant || !found)) {
            sel = list.count() - 1;
            found = true;
        }
    }
    if (list.count() > 0)
        list.setSelection(sel);
}

}  // namespace omvik
