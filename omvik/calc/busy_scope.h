// ProgramState::Busy held at -1 while a selection is processed, so that the
// selections the program makes itself do not re-enter a selection handler;
// given the Ui, the wait cursor is up for the same scope. Both are undone
// however the scope is left.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/hourglass.h"
#include "data/program_state.h"

namespace omvik {

class BusyScope {
public:
    explicit BusyScope(ProgramState& state) : state_(state), before_(state.Busy) { state_.Busy = -1; }
    BusyScope(ProgramState& state, Ui& ui) : BusyScope(state) { hourglass_.emplace(ui); }
    ~BusyScope()
    {
        hourglass_.reset();
        state_.Busy = before_;  // 0 outside a handler
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ProgramState& state_;
    std::int16_t before_;
    std::optional<Hourglass> hourglass_;
};

}  // namespace omvik
