#pragma once
// Steel failure of anchor bolts in concrete (EN 1992-4 7.2.1.3 and 7.2.2.3): the partial factor γ_Ms of the anchor
// steel and the shear resistance of a headed anchor or anchor plate with and without lever arm, a terms record
// computed by a pure function and printed by its writer.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// γ_Ms = 1.5 for f_uk > 800 N/mm² or f_yk/f_uk > 0.8, else max(f_uk/f_yk, 1.25) (EN 1992-4 Table 4.1).
double Calc_Anchor_Gamma_Ms(double f_uk, double f_yk);
/// The γ_Ms term of the texts, without prefix or line end.
void Write_Anchor_Gamma_Ms_Text(std::FILE* list, double f_uk, double f_yk, double gamma_Ms);

/// What the steel shear resistance of a headed anchor or anchor plate is formed from (mm, mm², N/mm², N).
struct ANCHOR_SHEAR_INPUTS
{
    double D = 0.0, A_s = 0.0;
    double F_uk = 0.0, F_yk = 0.0;
    double T_1 = 0.0;              ///< the anchor plate
    double T_m = 0.0;              ///< mortar layer, 0 without one
    double Concrete = 0.0;         ///< f_ck, at most 60 N/mm²
    double Anchorage_Length = 0.0; ///< embedment depth
    double Fixity_Degree = 1.0;    ///< α_M
    double F_t_Ed = 0.0;           ///< tension per anchor
};
ANCHOR_SHEAR_INPUTS Anchor_Shear_Inputs(const BOLTED_LAP_JOINT& joint);

/// V_Rk,s with lever arm (EN 1992-4 (7.37)), α_M M_Rk,s / l_a with M_Rk,s = M_Rk,s^0 (1 − N_Ed/N_Rd,s), when the
/// mortar layer is at least d/2; else without (7.35), k7 k6 A_s f_uk. V_Rd,s = V_Rk,s / γ_Ms.
struct ANCHOR_SHEAR_TERMS
{
    ANCHOR_SHEAR_INPUTS Inputs;
    bool Lever_Arm = false;
    double L_a = 0.0, N_Rk_s = 0.0, N_Rd_s = 0.0, N_Ed = 0.0, M0_Rk_s = 0.0, M_Rk_s = 0.0; ///< with lever arm
    double K6 = 0.0, K7 = 0.0;                                                             ///< without lever arm
    double V_Rk_s = 0.0;
    double Gamma_Ms = 0.0;
    double V_Rd_s = 0.0; ///< N, 0 when V_Rk,s is not positive
};
/// The terms of V_Rd,s; it prints nothing.
ANCHOR_SHEAR_TERMS Anchor_Shear_Terms(const ANCHOR_SHEAR_INPUTS& inputs);
/// The formula text: at detail 0 "V_Rk,s = ... kN" without prefix or line end, framed by the caller; nothing without a
/// list.
void Write_Anchor_Shear_Terms(const ANCHOR_SHEAR_TERMS& terms, std::FILE* list, int detail);
