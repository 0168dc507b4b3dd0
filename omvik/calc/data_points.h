// The number of time steps of the transient table, as the user sets it.
#pragma once

#include <cstdint>
#include <string>

namespace omvik {

class Ui;
struct ProgramState;

// The point count an answer gives: above 100 is 100, below 20 is 20, else
// the nearest whole number with halves to the even neighbour.
std::int16_t PointsFromAnswer(const std::string& answer);

// Asks for a new count with the "SET DATA POINTS" prompt; an empty answer
// or a cancel keeps the old one.
void SetDataPoints(ProgramState& state, Ui& ui);

}  // namespace omvik
