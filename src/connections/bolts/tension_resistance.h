#pragma once
// The tension side of one fastener (EN 1993-1-8 Table 3.4): the tension resistance of bolts and rivets, and for
// anchor bolts in concrete the steel failure with γ_Ms, the bond of a threaded rod or ribbed bar (EN 1992-1-1
// 8.4.2) and the pull-out of a headed anchor or anchor plate (EN 1992-4 7.2.1.5).

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Stores F_t,Rd (N) in Results.F_t_Rd and writes the formula text; 1 when it is below -0.001 N. Injection bolts
/// and pins return 0 at once without touching F_t_Rd.
int Calc_Tension_Resistance_with_Pullout(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);
