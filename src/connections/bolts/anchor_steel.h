#pragma once
// Steel failure of anchor bolts in concrete (EN 1992-4 7.2.1.3 and 7.2.2.3): the partial factor γ_Ms of the anchor
// steel and the shear resistance of a headed anchor or anchor plate with and without lever arm.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// γ_Ms = 1.5 for f_uk > 800 N/mm² or f_yk/f_uk > 0.8, else max(f_uk/f_yk, 1.25) (EN 1992-4 Table 4.1).
double Calc_Anchor_Gamma_Ms(double f_uk, double f_yk);
/// The γ_Ms term of the texts, without prefix or line end.
void Write_Anchor_Gamma_Ms_Text(std::FILE* list, double f_uk, double f_yk, double gamma_Ms);

/// V_Rd,s of an anchor bolt of anchor kind 1 or 2 (N) with its formula text; 0 when V_Rk,s is not positive.
double Calc_Anchor_Steel_Shear_Resistance(const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail);
