#pragma once
// Design slip resistance F_s,Rd of one preloaded bolt at the ultimate limit state (EN 1993-1-8 3.9.1 and 3.9.2,
// categories B and C), with the reduction by an applied tension force.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Stores the preload used in Results.F_p_C and F_s,Rd (N) in Results.F_s_Rd and writes the formula text. 1 when
/// the bolt is not slip-resistant, when γ_M3 is missing (below 0.001) or when F_s,Rd is below -0.001 N; a rivet
/// returns 0 at once.
int Calc_Slip_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);

/// The refusals that the slip resistances at both limit states share: Slip_Check_Goes_On when the resistance is to
/// be calculated, else their answer: 0 for a rivet (no slip check), 1 without joint or factors and for a bolt that is
/// not slip-resistant (said in the list).
constexpr int Slip_Check_Goes_On = -1;
int Slip_Check_Refusal(const BOLTED_LAP_JOINT* joint, std::FILE* list);

/// The preload of a slip resistance (N): F_p,C = 0.7 f_ub A_s (EN 1993-1-8 (3.7)), or the fastener's given preload
/// when it is smaller; a lower preload is what the bolt actually carries. Writes "F_p,C = ..." without prefix or line
/// end at detail 1 and above.
double Calc_Slip_Preload(const FASTENER& fastener, std::FILE* list, int detail);
