#pragma once
// Design bearing resistance F_b,Rd of one fastener on one plate of a lap joint: EN 1993-1-8 Table 3.4 in the rules
// of the edition in force (EC3_NAD_Version 0: α_d, α_b and k1 with the reductions of slotted and oversize holes;
// 1: α_b, k_m, the slot factor k_b, the deformation limit and the edge bolt across the force), Table 3.10 for pins,
// then the packing-plate and long-joint reductions.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Stores F_b,Rd of the plate (LAP_PLATE_2 selects plate 2, any other value plate 1) in Results.F_b_Rd or F_b_Rd_2
/// and writes its formula text; 1 when it is below -0.001 N. Fastener kinds outside the table return 0 without a
/// result.
int Calc_Bearing_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int plate);
