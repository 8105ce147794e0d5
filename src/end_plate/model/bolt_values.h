#pragma once
// Two values of one bolt that the geometry check, the FE model and the result snapshot share: the stiffness of its
// spring in the plate model and its preload.

#include "standards/materials/fastener.h"

/// E · A_s / L_b in N/mm for the clamped thickness t (mm): E = 210000 N/mm² (200000 for the stainless classes of
/// the bolt tables); L_b the elongation length of EN 1993-1-8 Table 6.2. 0 when L_b ≤ 0.001 mm.
double Calc_Bolt_Spring_Stiffness(const FASTENER& fastener, double t);
/// Preload in N: 0 for a bolt that is not preloadable; F_p,C* = 0.7 f_yb A_s for high-strength bolts (user
/// strengths with f_ub above 700 N/mm², classes 8.8, 10.9 and stainless 80); half of it for every other bolt.
double Calc_Bolt_Preload(const FASTENER& fastener);
/// 1 for a bolt of a stainless strength class of the bolt tables (50, 70, 80), which the check treats apart.
int Is_Stainless_Bolt(const FASTENER& fastener);
/// E of the bolt steel in N/mm²: 200 000 for stainless bolts, else 210 000.
double Get_Bolt_E_Modulus(const FASTENER& fastener);

struct END_PLATE;
/// The tension a bolt's preload must stay below, N: with plastic bolts F_t,f = f_t,f · F_t,Rd (ft_rd_gamma), else
/// F_t,Rk (ft_rd, formed with the factor 1.0); both as derived by the geometry check, reduced in fire.
double Preload_Limit(const END_PLATE& record, double ft_rd, double ft_rd_gamma);
/// 1 when the preload (N) exceeds Preload_Limit less 0.1 N: an input error of the geometry check and the red mark
/// of the listing, from the one rule.
int Is_Preload_too_High(const END_PLATE& record, double preload, double ft_rd, double ft_rd_gamma);
