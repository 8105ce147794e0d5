#pragma once
// The loads of a welded lap joint on the effective throat area (EN 1993-1-8 4.5.3): line forces in the directions
// of σ⊥, τ⊥ and τ∥, the stresses of the directional method and the resultant line force of the simplified method.
// Each is computed as a terms record of the joint, which the checks store in the joint and the writers print by the
// resistance-function convention (list may be null; detail 1 one summary line, 2 the derivation).

#include "connections/welds/weld_throat_force_terms.h"
#include "connections/welds/welded_lap_joint.h"

#include <cstdio>

/// Whether the loads reach the throat area.
enum WELD_THROAT_STATUS : int
{
    WELD_THROAT_FOUND = 0,
    WELD_THROAT_NO_LENGTH = 1, ///< the effective length is 0: no line forces
    WELD_THROAT_NO_THROAT = 2, ///< a loaded weld without throat: no stresses, no resultant
};

/// The line forces on the throat area from the internal forces, with the load terms that their derivation shows.
struct WELD_THROAT_FORCES
{
    int Status = WELD_THROAT_FOUND;
    weld_throat::WELD_LOAD_TERMS Load;
    weld_throat::LINE_FORCES Lines;
    double F_Sigma_Perp = 0.0, F_Tau_Perp = 0.0, F_Tau_Par = 0.0; ///< N/m, all 0 without a length
};
WELD_THROAT_FORCES Weld_Throat_Forces(const WELDED_LAP_JOINT& joint);

/// The stresses on the throat area, |F| / a of the line forces: of the internal forces where they are the input,
/// else of the joint's line forces. Slot and plug welds carry no σ⊥.
struct WELD_THROAT_STRESSES
{
    int Status = WELD_THROAT_FOUND;
    bool From_Internal_Forces = false;
    WELD_THROAT_FORCES Forces;                              ///< the line forces the stresses come from
    double Sigma_Perp = 0.0, Tau_Perp = 0.0, Tau_Par = 0.0; ///< N/mm², all 0 without a throat
};
WELD_THROAT_STRESSES Weld_Throat_Stresses(const WELDED_LAP_JOINT& joint);

/// The design line force F_w,Ed of the simplified method (EN 1993-1-8 4.5.3.3): the given line force, the given
/// stress times a, or (F(σ⊥)² + F(τ⊥)² + F(τ∥)²)^½ of the internal forces, with the inputs the joint keeps of it.
struct WELD_RESULTANT_FORCE
{
    int Status = WELD_THROAT_FOUND;
    WELD_THROAT_FORCES Forces; ///< of the internal forces, where they are the input
    bool Shear_Only = false;   ///< slot and plug welds
    double F = 0.0;            ///< kN/m, the resultant of the internal forces
    double F_w_Ed = 0.0;       ///< N/m, 0 where it cannot be determined
    double F_w_Ed_Input = 0.0; ///< N/m
    double f_w_Ed_Input = 0.0; ///< N/mm²
};
WELD_RESULTANT_FORCE Weld_Resultant_Force(const WELDED_LAP_JOINT& joint);

/// Keeps the stresses in the joint, with the line forces where they come from the internal forces.
void Store_Weld_Throat_Stresses(WELDED_LAP_JOINT& joint, const WELD_THROAT_STRESSES& terms);
/// The derivation of the stresses, or the line that says why there are none (detail 1: one summary line).
void Write_Weld_Throat_Stresses(const WELDED_LAP_JOINT& joint, const WELD_THROAT_STRESSES& terms, std::FILE* list,
                                int detail);
/// Keeps F_w_Ed and the inputs in the joint, with the line forces where they come from the internal forces.
void Store_Weld_Resultant_Force(WELDED_LAP_JOINT& joint, const WELD_RESULTANT_FORCE& terms);
/// The derivation of F_w,Ed, or the line that says why there is none (detail 1: one summary line).
void Write_Weld_Resultant_Force(const WELDED_LAP_JOINT& joint, const WELD_RESULTANT_FORCE& terms, std::FILE* list,
                                int detail);
