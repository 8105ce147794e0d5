#pragma once
// Design strengths of welds (EN 1993-1-8 4.5.3 and 4.7, EN 1993-1-12 for high-strength steels): the shear strength
// f_vw,d of the simplified method and its line resistance, the line resistance f_y t / γ_M0 of full-penetration
// butt welds (the weaker part joined, 4.7.1(1)), and the plate-pair strengths of the T-stub weld checks. Each joined
// plate's tensile strength is the one of its own thickness range (EN 1993-1-1 Table 3.1), and the weaker plate governs
// (EN 1993-1-8 4.5.3.2(6)); high-strength plates take the filler metal into account. Every strength takes the
// joint's partial factors as they stand: the check sets them from the annex first where they follow it.

#include "connections/welds/welded_lap_joint.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

/// The tensile strength and correlation factor that a weld of the joint is designed with.
struct WELD_STRENGTH_BASIS
{
    double F_u = 0.0; ///< N/mm², modified by the filler metal where Modified
    double Plate_F_u = 0.0;
    double Beta_w = 0.0;
    int Plate_Index = 1;   ///< 1 or 2
    bool Modified = false; ///< f_u,mod = 0.25 f_u + 0.75 f_u,FM of a high-strength plate
};
/// The basis of the simplified and directional methods.
WELD_STRENGTH_BASIS Get_Weld_Strength_Basis(const WELDED_LAP_JOINT& joint);
/// EN 1993-1-8 (4.4): the shear strength f_vw,d = f_u / √3 / (β_w γ_M2) of the simplified method, N/mm²; 0 where
/// β_w γ_M2 vanishes.
double Simplified_Weld_Shear_Strength(const WELD_STRENGTH_BASIS& basis, double gamma_M2);
/// γ_M2 of the joint's partial factors (0 without them).
double Get_Weld_Gamma_M2(const WELDED_LAP_JOINT& joint);
/// γ_M0 of the joint's partial factors (0 without them): full-penetration butt welds resist as the weaker part.
double Get_Weld_Gamma_M0(const WELDED_LAP_JOINT& joint);

/// The line resistance of a weld that resists as the plate it joins (EN 1993-1-8, 4.7.1(1)): f_y a / γ_M0 of the
/// weaker part joined, each at its own thickness. A high-strength plate welded with a filler metal of another
/// strength is not joined with matching consumables: its weld takes f_u,mod = 0.85 (0.9 f_u) + 0.15 f_u,FM over
/// γ_M2 (in fire the caller's f_y carries k_y,θ and γ_M0 is γ_M,fi, EN 1993-1-2, D.2(1)).
struct BUTT_WELD_STRENGTH_TERMS
{
    bool Modified = false; ///< the mixed strength of a high-strength plate applies
    double F_y = 0.0;      ///< N/mm², the weaker plate's
    double F_u_mod = 0.0;  ///< N/mm², where Modified
    double Strength = 0.0; ///< f_y/γ_M0 or f_u,mod/γ_M2, N/mm²
    double F_w_Rd = 0.0;   ///< Strength · a, N/m
    int Plate_Index = 1;   ///< the plate whose strength governs, 1 or 2
};
/// The terms for a throat a (mm) with the joint's partial factors as they stand.
BUTT_WELD_STRENGTH_TERMS Butt_Weld_Strength_Terms(const WELDED_LAP_JOINT& joint, double a);
/// "Tragfähigkeit der Schweißnaht: F_w,Rd = ..." from detail 1, with the strength and its plate from detail 2.
void Write_Butt_Weld_Strength(const BUTT_WELD_STRENGTH_TERMS& terms, std::FILE* list, int detail);
/// The derivation of f_vw,d of the simplified method from its basis; f_u_FM is the filler metal's strength.
void Write_Simplified_Weld_Strength(const WELD_STRENGTH_BASIS& basis, double f_vw_d, double f_u_FM, std::FILE* list);
/// The line resistance of the simplified method (EN 1993-1-8 4.5.3.3): f_vw,d of its basis and F_w,Rd = f_vw,d a.
struct SIMPLIFIED_WELD_RESISTANCE
{
    WELD_STRENGTH_BASIS Basis;
    double f_vw_d = 0.0; ///< N/mm²
    double F_w_Rd = 0.0; ///< N/m
};
/// The terms of the joint's throat.
SIMPLIFIED_WELD_RESISTANCE Simplified_Weld_Resistance(const WELDED_LAP_JOINT& joint);
/// The derivation of f_vw,d from detail 2 and the line "F_w,Rd = f_vw,d · a = ..." from detail 1.
void Write_Simplified_Weld_Resistance_Terms(const WELDED_LAP_JOINT& joint, const SIMPLIFIED_WELD_RESISTANCE& terms,
                                            std::FILE* list, int detail);
/// Plate-pair strengths in N/mm² of the T-stub's weld: f_1w,d = f_u/(β_w γ_M2) of condition 1 (0 for γ_M2 below
/// 0.01), f_vw,d = f_u/(√3 β_w γ_M2), and of a full-penetration butt weld f_sw,Rd = f_y/γ_M0 of the weaker plate
/// (EN 1993-1-8, 4.5.3.2(6), 4.5.3.3, 4.7.1(1)); f_u_FM is the filler metal's strength.
double Calc_Fillet_Weld_Strength_Cond1(const STEEL_PLATE& plate_1, const STEEL_PLATE& plate_2, double f_u_FM,
                                       double gamma_M2);
double Calc_Fillet_Weld_Shear_Strength(const STEEL_PLATE& plate_1, const STEEL_PLATE& plate_2, double f_u_FM,
                                       double gamma_M2);
double Calc_Butt_Weld_Strength(const STEEL_PLATE& plate_1, const STEEL_PLATE& plate_2, double gamma_M0);
