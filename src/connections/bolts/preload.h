#pragma once
// Preload values of high-strength bolts: F_p,C* = 0.7 f_yb A_s (DIN EN 1993-1-8/NA), half of it, and
// F_p,C = 0.7 f_ub A_s (EN 1993-1-8 (3.7)), optionally divided by γ_M7. Their texts carry neither line prefix nor
// line end: the caller frames them.

#include <cstdio>

/// 0.7 f_yb A_s in N.
double Calc_Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int detail);
/// 0.5 · 0.7 f_yb A_s in N.
double Calc_Half_Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int detail);
/// 0.7 f_ub A_s in N, the design value F_p,Cd = F_p,C / γ_M7 when gamma_M7 > 0.001.
double Calc_Preload_Fp_C(double f_ub, double A_s, double gamma_M7, std::FILE* list, int detail);
