/*
 * Builds a comparable key from the program state and keeps the last key marked.
 */
#include "refresh_stamp.h"

#include "data/program_state.h"

namespace omvik::gui {

// With no current contaminant the two unit names stay empty, so choosing one later counts as a
// change.
RefreshStamp::Key RefreshStamp::KeyOf(const ProgramState& state)
{
    Key k;
    k.contaminant = state.CurrentContaminant;
    if (const ContaminantRecord* c = state.currentContaminant()) {
        k.concUnit = c->DefaultConcUnit;
        k.genUnit = c->DefaultGenUnit;
    }
    k.ventUnit = state.Defaults.VentUnit;
    k.filtUnit = state.Defaults.FiltUnit;
    return k;
}

bool RefreshStamp::changed(const ProgramState& state) const { return !last_ || !(*last_ == KeyOf(state)); }

void RefreshStamp::mark(const ProgramState& state) { last_ = KeyOf(state); }

}  // namespace omvik::gui
