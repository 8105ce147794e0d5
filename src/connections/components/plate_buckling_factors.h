#pragma once
// The factors of EN 1993-1-5 that the panel checks combine: the buckling coefficient k_σ with the elastic critical
// plate buckling stress of a panel supported on one or two longitudinal edges (Tables 4.1, 4.2), the reduction
// factor ρ (4.4 (2)), the shear buckling coefficient k_τ with the critical shear stress (Annex A.3), the reduction
// factor χ_w (Table 5.1), and the shear-lag effectivity factor β (Table 3.1).
//
// A panel is a STEEL_PLATE: thickness t, width b (the loaded edge, or h_w of a web), length l (the panel length a),
// and E, ν and f_y of its material. Stresses N/mm², compression positive. Each routine writes its lines when a list
// is given and detail is at least 1.

#include "standards/materials/steel_plate.h"

#include <cstdio>

/// σ_E = π² E t² / (12 (1 − ν²) b²), the reference stress of the panel (N/mm²); 0 for a width below 0.001 mm.
double Calc_Plate_Reference_Stress(const STEEL_PLATE& panel);

/// σ_cr,p = k_σ σ_E for the edge stresses σ_a and σ_b; ψ, the ratio of the smaller to the larger edge stress, goes
/// through psi (1 when the larger stress is 0: the panel is treated as uniformly loaded). internal: supported on
/// both longitudinal edges, else an outstand.
double Calc_Plate_Buckling_Stress(const STEEL_PLATE& panel, int internal, double* psi, double sigma_a, double sigma_b,
                                  std::FILE* list, int detail);
/// ρ for the plate slenderness λ̄_p and the stress ratio ψ (EN 1993-1-5 4.4 (2)), at most 1.
double Calc_Plate_Buckling_Reduction(int internal, std::FILE* list, int detail, double lambda_p, double psi);
/// τ_cr = k_τ σ_E of a web panel without longitudinal stiffeners (b = h_w, l = a).
double Calc_Shear_Buckling_Stress(const STEEL_PLATE& panel, std::FILE* list, int detail);
/// χ_w for the web slenderness λ̄_w, with or without a rigid end post; η from the active annex.
double Calc_Shear_Buckling_Reduction(int rigid_end_post, std::FILE* list, int detail, double lambda_w);

/// Positions of a panel for shear lag.
enum SHEAR_LAG_POSITION : int
{
    SHEAR_LAG_END_SUPPORT = 0,
    SHEAR_LAG_SAGGING = 1,
    SHEAR_LAG_HOGGING = 2,
};
/// β of Table 3.1 for the position; κ = α_0 b_0 / L_e (b_0 / L_e for α_0 below 0.001) goes through kappa when given.
/// 0 when t, L_e or b_0 is below 0.001 and for an unknown position.
double Calc_Shear_Lag_Factor(int position, double* kappa, double alpha_0, double b_0, double t, double L_e);

/// The factor η of EN 1993-1-5 5.1 (2) from the active annex; 1 without one.
double Get_Shear_Buckling_Eta();
