#pragma once
// Three panel calculations of EN 1993-1-5 on the factors of plate_buckling_factors.h: the effective width of a
// compressed panel with the interaction of plate-like and column-like buckling and the reduction for shear lag
// (4.4, 4.5.4, 3.3), the shear buckling resistance of a web with the contribution of the flanges (5.2 to 5.5), and
// the reduced stress method for normal and shear stresses together (10).
//
// Panels, webs and flanges are STEEL_PLATEs: t, b (loaded width, h_w of a web), l (panel length a), E, ν, f_y.
// Stresses N/mm² with compression positive, forces N, moments Nmm.

#include "standards/materials/steel_plate.h"

#include <cstdio>

/// The effective width b_c,eff (mm) of a panel under the edge stresses σ_1, σ_2; after shear lag (SHEAR_LAG_POSITION,
/// effective length L_e; 0 switches it off) when that applies. column_like adds the interaction with column-like
/// buckling (EN 1993-1-5 4.5.4); σ_com,Ed below 0.001 means no compression to reduce for. b_e1 receives b_e1 of an
/// internal element or b_c,eff of an outstand, b_t the width of the tension zone (either may be null).
double Calc_Effective_Plate_Width(const STEEL_PLATE& panel, int lag_position, double L_e, int internal, double sigma_1,
                                  double sigma_2, int column_like, double sigma_com_Ed, double* b_e1, double* b_t,
                                  std::FILE* list, int detail);

/// V_b,Rd = V_bw,Rd + V_bf,Rd <= η f_yw h_w t_w / (√3 γ_M1) in N of a web between two flanges under N_Ed and M_Ed;
/// V_bw,Rd goes through V_bw_Rd when given.
double Calc_Shear_Buckling_Resistance(const STEEL_PLATE& web, const STEEL_PLATE& flange_1, const STEEL_PLATE& flange_2,
                                      int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0, double gamma_M1,
                                      double* V_bw_Rd, std::FILE* list, int detail);

/// The utilisation returned when a stress meets no buckling resistance: far above 1, so that it never passes.
inline constexpr double Panel_Not_Verified = 1e6;

/// The utilisation of a panel under σ_1, σ_2 and τ_Ed by the reduced stress method (EN 1993-1-5 10); shear_depth is
/// the depth of the shear panel. 0 when there is nothing to check, Panel_Not_Verified when a stress finds no
/// resistance.
double Check_Panel_Reduced_Stress(const STEEL_PLATE& panel, double shear_depth, int internal, double sigma_1,
                                  double sigma_2, double tau_Ed, double gamma_M1, std::FILE* list, int detail);
