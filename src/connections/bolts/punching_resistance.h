#pragma once
// Punching shear resistance B_p,Rd of the plate under the bolt head or nut (EN 1993-1-8 Table 3.4), with the
// countersunk forms of the two editions.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Stores B_p,Rd (N) in Results.B_p_Rd and writes its formula text; 1 when it is below -0.001 N. A rivet that is not
/// countersunk, a bolt in a tapped hole and an anchor bolt return 0 and leave B_p_Rd untouched.
int Calc_Punching_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);
/// Whether the plate of the fastener can punch at all (not for plain rivets, bolts in tapped holes and anchors).
bool Punching_Applies(const FASTENER& fastener);
