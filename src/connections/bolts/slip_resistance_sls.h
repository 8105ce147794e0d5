#pragma once
// Design slip resistance F_s,Rd,ser of one preloaded bolt at the serviceability limit state (EN 1993-1-8 3.9.1 and
// 3.9.2, category B), with the reduction by an applied serviceability tension force.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Stores the preload used in Results.F_p_C and F_s,Rd,ser (N) in Results.F_s_Rd_ser and writes the formula text.
/// 1 when the bolt is not slip-resistant, when γ_M3,ser is missing (below 0.001) or when F_s,Rd,ser is below
/// -0.001 N; a rivet returns 0 at once without a result.
int Calc_Slip_Resistance_SLS(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);
