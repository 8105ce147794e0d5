#pragma once
// The loads of a welded lap joint on the effective throat area (EN 1993-1-8 4.5.3): line forces in the directions
// of σ⊥, τ⊥ and τ∥, the stresses of the directional method and the resultant line force of the simplified method.
// Each follows the resistance-function convention (list may be null; detail 1 one summary line, 2 the derivation).

#include "connections/welds/welded_lap_joint.h"

#include <cstdio>

/// F_Sigma_Perp, F_Tau_Perp, F_Tau_Par (N/m) from the internal forces; 1 when the effective length is 0.
int Calc_Weld_Throat_Forces(WELDED_LAP_JOINT* joint, std::FILE* list, int detail);
/// Sigma_Perp, Tau_Perp, Tau_Par (N/mm²) from the internal forces or the given line forces; 1 when the forces or
/// the stresses cannot be determined.
int Calc_Weld_Throat_Stress_Components(WELDED_LAP_JOINT* joint, std::FILE* list, int detail);
/// F_w_Ed (N/m) with the simplified-method inputs F_w_Ed_Input and f_w_Ed_Input; 1 when it cannot be determined.
int Calc_Weld_Resultant_Force(WELDED_LAP_JOINT* joint, std::FILE* list, int detail);
