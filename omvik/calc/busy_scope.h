// Scope objects for what the program shows while it works on a choice: the
// wait cursor, and ProgramState::Busy, which keeps the program's own list
// selections from re-entering a selection handler. Both are undone however
// the scope is left.
#pragma once

#include <cstdint>
#include <optional>

#include "data/program_state.h"
#include "data/ui.h"

namespace omvik {

class Hourglass {
public:
    explicit Hourglass(Ui& ui) : ui_(ui) { ui_.setHourglass(true); }
    ~Hourglass() { ui_.setHourglass(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Ui& ui_;
};

// Busy = -1 for the scope, then back to what it was (0 outside a handler);
// given the Ui, the wait cursor is up for the scope as well.
class BusyScope {
public:
    explicit BusyScope(ProgramState& state) : state_(state), before_(state.Busy) { state_.Busy = -1; }
    BusyScope(ProgramState& state, Ui& ui) : BusyScope(state) { hourglass_.emplace(ui); }
    ~BusyScope()
    {
        hourglass_.reset();
        state_.Busy = before_;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ProgramState& state_;
    std::int16_t before_;
    std::optional<Hourglass> hourglass_;
};

}  // namespace omvik
