// The steady-state balance of one well-mixed zone,
//   Qm x Co + G = Qm x C + Qf x (e / 100) x C,
// solved for the indoor concentration, the generation rate or the
// ventilation rate from CalcInputs. Each checks its inputs in a fixed order
// and stops at the first refusal; the result goes into the field of the
// quantity solved for, in the unit the window put there. They return true
// when a result was produced.
#pragma once

namespace omvik {

struct CalcContext;

bool CalcSteadyConcentration(CalcContext& ctx);
bool CalcSteadyGeneration(CalcContext& ctx);
bool CalcSteadyVentilation(CalcContext& ctx);

}  // namespace omvik
