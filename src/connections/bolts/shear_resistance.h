#pragma once
// Design shear resistance F_v,Rd of one fastener per shear plane: EN 1993-1-8 Table 3.4 for bolts, injection bolts
// and rivets, Table 3.10 for pins, and the steel failure of anchor bolts in concrete (EN 1992-4 7.2.2.3), with the
// reductions for 2 mm clearances (3.6.1(5)), packing plates (3.6.1(12)) and long joints (3.8).

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Stores F_v,Rd (N) in joint->Results.F_v_Rd and writes its formula text; 1 when it is below -0.001 N.
/// A bolt in an oversize hole with a large clearance and a bolt in a slot along the force get 0 and return 0.
int Calc_Shear_Resistance_per_Plane(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);

/// The factor 0.85 of EN 1993-1-8 3.6.1(5) for M12 and M14 bolts in holes with 2 mm clearance of the classes 4.8,
/// 5.8, 6.8, 8.8 and 10.9: 1 with the factor 0.85 when it applies, else 0 with 1.0. factor may be null.
int Calc_Shear_Reduction_Factor(const FASTENER& fastener, double* factor);

/// F reduced by β_Lf = 1 − (L_j − 15 d)/(200 d), at least 0.75 (EN 1993-1-8 3.8), for p1 > 0.1 mm and L_j > p1;
/// letter is the index of the resistance in the text ("v", "b").
double Calc_Long_Joint_Factor(const char* letter, std::FILE* list, int detail, double p1, double L_j, double d,
                              double F);
