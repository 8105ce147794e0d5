#pragma once
// The resistance checks of one weld of a welded lap joint: the simplified method F_w,Ed <= F_w,Rd (EN 1993-1-8
// 4.5.3.3), the directional method with its two conditions (4.5.3.2(6)), and butt welds against 0.9 f_u t / γ_M2
// (4.7.1). Both raise U_Max by each utilisation found (1000 when the loads cannot be converted).

#include "connections/welds/welded_lap_joint.h"

#include <cstdio>

/// A fillet or slot weld, or a partial-penetration butt weld treated as a fillet weld. 1 on a failure: the loads
/// cannot be converted, a force or strength is negative, or a loaded weld has no resistance. u_label is the index of
/// the utilisation symbol.
int Check_Weld_Resistance(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, const char* u_label);
/// A butt weld: fully penetrated (or whose throat reaches the plate) against 0.9 f_u t / γ_M2, any other through
/// Check_Weld_Resistance. Results as above.
int Check_Butt_Weld_Resistance(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, const char* u_label);

/// U = action/resistance, a value between 1 and 1.001 counting as 1.
double Weld_Utilisation(double action, double resistance);
