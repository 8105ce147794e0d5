#pragma once
// Design slip resistance F_s,Rd of one preloaded bolt at the ultimate limit state (EN 1993-1-8 3.9.1 and 3.9.2,
// categories B and C), with the reduction by an applied tension force: a terms record computed by a pure function
// and printed by its writer, shared with the serviceability limit state.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// The preload that a slip resistance is formed with: F_p,C = 0.7 f_ub A_s (EN 1993-1-8 (3.7)), or the fastener's
/// given preload when it is smaller (up to 0.1 N above counts as equal); a lower preload is what the bolt carries.
struct SLIP_PRELOAD_TERMS
{
    double F_ub = 0.0, A_s = 0.0; ///< N/mm², mm²
    double Computed = 0.0;        ///< N, 0.7 f_ub A_s
    double Given = 0.0;           ///< N, 0 when none is given
    bool Given_Used = false;
    double F_p_C = 0.0; ///< N
};
SLIP_PRELOAD_TERMS Slip_Preload_Terms(const FASTENER& fastener);
/// "F_p,C = ..." without prefix or line end at detail 1 and above.
void Write_Slip_Preload_Terms(const SLIP_PRELOAD_TERMS& terms, std::FILE* list, int detail);

/// What F_s,Rd of one preloaded bolt is formed from, at the ultimate or the serviceability limit state.
struct SLIP_INPUTS
{
    bool Serviceability = false; ///< F_s,Rd,ser with γ_M3,ser and F_t,Ed,ser
    int Hole_Type = HOLE_NORMAL;
    int Friction_Surfaces = 1; ///< n
    int Slip_Class = 0;        ///< index of EN 1993-1-8 Table 3.7
    SLIP_PRELOAD_TERMS Preload;
    double F_t_Ed = 0.0; ///< N
    /// The applied tension reduces the preload: a bolt in a connection with a tension category.
    bool Tension_Reduces = false;
    double Gamma_M3 = 0.0;
};

enum SLIP_STATUS : int
{
    SLIP_FORMED = 0,
    SLIP_NO_PARTIAL_FACTOR, ///< γ_M3 missing: no slip resistance can be claimed, F_s,Rd = 0
    SLIP_NO_CLAMPING,       ///< F_t,Ed >= F_p,C/0.8: the tension has taken the whole clamping force
};

/// F_s,Rd = k_s n μ F_p,C / γ_M3 (EN 1993-1-8 (3.6)); with tension (3.8a), (3.8b) F_p,C − 0.8 F_t,Ed in its place.
struct SLIP_TERMS
{
    int Status = SLIP_FORMED;
    SLIP_INPUTS Inputs;
    double K_s = 0.0; ///< Table 3.6
    double Mu = 0.0;  ///< Table 3.7
    bool Tension = false;
    double Clamping = 0.0; ///< N, F_p,C or F_p,C − 0.8 F_t,Ed
    double F_s_Rd = 0.0;   ///< N
};
/// The terms of F_s,Rd; it prints nothing.
SLIP_TERMS Slip_Terms(const SLIP_INPUTS& inputs);
/// The formula text from detail 1 (its inputs from detail 2), and the red line of a bolt without clamping force;
/// nothing without a list.
void Write_Slip_Terms(const SLIP_TERMS& terms, std::FILE* list, int detail);
/// The inputs of the lap joint at the limit state.
SLIP_INPUTS Slip_Inputs(const BOLTED_LAP_JOINT& joint, bool serviceability);

/// Stores the preload used in Results.F_p_C and F_s,Rd (N) in Results.F_s_Rd and writes the formula text. 1 when
/// the bolt is not slip-resistant, when γ_M3 is missing (below 0.001) or when F_s,Rd is below -0.001 N; a rivet
/// returns 0 at once.
int Calc_Slip_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);

/// The refusals that the slip resistances at both limit states share: Slip_Check_Goes_On when the resistance is to
/// be calculated, else their answer: 0 for a rivet (no slip check), 1 without joint or factors and for a bolt that is
/// not slip-resistant (said in the list).
constexpr int Slip_Check_Goes_On = -1;
int Slip_Check_Refusal(const BOLTED_LAP_JOINT* joint, std::FILE* list);
/// The red line of a bolt that is not slip-resistant, as the refusal writes it (nothing without a list).
void Write_Not_Slip_Resistant(std::FILE* list);
