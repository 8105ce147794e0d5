#pragma once
// Design bearing resistance F_b,Rd of one fastener on one plate of a lap joint: EN 1993-1-8 Table 3.4 in the rules
// of the edition in force (EC3_NAD_Version 0: α_d, α_b and k1 with the reductions of slotted and oversize holes;
// 1: α_b, k_m, the slot factor k_b, the deformation limit and the edge bolt across the force), Table 3.10 for pins,
// then the packing-plate and long-joint reductions.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// The plate, distances and strengths that the bearing formulas use (mm, N/mm²); a distance of 0 is not given.
struct BEARING_INPUTS
{
    double E1 = 0.0, E2 = 0.0, P1 = 0.0, P2 = 0.0;
    double T = 0.0;  ///< mm, bearing thickness after countersinks
    double Fy = 0.0; ///< plate
    double Fu = 0.0; ///< plate, for stainless bolts limited
    double Fub = 0.0;
    double D = 0.0;  ///< bolt diameter, rivet hole
    double D0 = 0.0; ///< hole diameter
    bool Stainless = false;
    bool Countersunk_Deducted = false;
    const char* Label = " Schraube"; ///< "innen liegende Schraube", "innen liegender Niet"
};

/// The factors of EN 1993-1-8:2005 Table 3.4 with the terms they are the minimum of: α_d of an inner bolt (p1) and of
/// an end bolt (e1), α_b = min(α_d, f_ub/f_u, 1.0); k1 of an inner bolt (p2) and of an edge bolt (e2),
/// k1 = min(k1 terms, 2.5). A term whose distance is not given is not formed.
struct BEARING_TERMS_2005
{
    bool Inner = false, End = false; ///< p1, e1 given
    double Alpha_d_Inner = 0.0;      ///< p1/(3 d0) - 1/4
    double Alpha_d_End = 0.0;        ///< e1/(3 d0)
    double Strength_Ratio = 0.0;     ///< f_ub/f_u
    double Alpha_b = 0.0;
    bool Spacing = false, Edge = false; ///< p2, e2 given
    double K1_Inner = 0.0;              ///< 1.4 p2/d0 - 1.7
    double K1_Edge = 0.0;               ///< 2.8 e2/d0 - 1.7
    double K1 = 0.0;
};
/// The terms of α_b and k1; it prints nothing.
BEARING_TERMS_2005 Bearing_Terms_2005(const BEARING_INPUTS& inputs);

/// Stores F_b,Rd of the plate (LAP_PLATE_2 selects plate 2, any other value plate 1) in Results.F_b_Rd or F_b_Rd_2
/// and writes its formula text; 1 when it is below -0.001 N. Fastener kinds outside the table return 0 without a
/// result.
int Calc_Bearing_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int plate);
