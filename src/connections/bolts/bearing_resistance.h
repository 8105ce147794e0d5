#pragma once
// Design bearing resistance F_b,Rd of one fastener on one plate of a lap joint: EN 1993-1-8 Table 3.4 in the rules
// of the edition in force (EC3_NAD_Version 0: α_d, α_b and k1 with the reductions of slotted and oversize holes;
// 1: α_b, k_m, the slot factor k_b, the deformation limit and the edge bolt across the force), Table 3.10 for pins,
// then the packing-plate and long-joint reductions. The resistance is a terms record computed by a pure function and
// printed by its writer.

#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/shear_resistance.h"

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
    /// The rules of the later edition (α_b, k_m, k_b, the deformation limit and the edge bolt) in place of
    /// EN 1993-1-8:2005 (α_d, α_b, k1 and the hole reductions).
    bool Later_Edition = false;
    int Kind = FASTENER_BOLT;
    int Hole_Type = HOLE_NORMAL;
    /// An oversize hole beyond the nominal clearance without the 2 mm rule: 0.8 F_b,Rd under EN 1993-1-8:2005.
    bool Large_Clearance_Reduces = false;
    bool High_Strength_Plate = false; ///< a plate of high-strength steel (k_m = 0.9, no deformation factor 0.8)
    bool Deformation_Limit = false;
    /// A single-lap joint with one bolt row (EN 1993-1-8 3.6.1(10)): k α_b <= 1.5 for bolts without p1.
    bool Single_Lap_One_Row = false;
    int Shear_Planes = 1;
    double Gamma_M2 = 0.0;
    double Gamma_M0 = 0.0;             ///< of a pin
    double Pin_D = 0.0, Pin_F_y = 0.0; ///< a pin's diameter and yield strength
    double Bolt_D = 0.0;               ///< mm, of packing and long joint
    bool Has_Packing = false;
    double Packing_Thickness = 0.0, Joint_Length = 0.0; ///< mm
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

/// The factors of the later edition of EN 1993-1-8 Table 3.4: α_b = min(p1/d0 − 1/2, e1/d0, 3 f_ub/f_u, 3.0), with
/// the deformation limit 0.8 α_b (not for high-strength steel) and α_b <= 2.0; k_m 1.0, 0.9 for high-strength plates;
/// k_b of slots across the force, 0.9 short, 0.375 α_b + 0.15 <= 0.9 long. A term whose distance is not given is not
/// formed.
struct BEARING_TERMS_2025
{
    bool Inner = false, End = false; ///< p1, e1 given
    double Alpha_d_Inner = 0.0;      ///< p1/d0 - 1/2
    double Alpha_d_End = 0.0;        ///< e1/d0
    double Strength_Ratio = 0.0;     ///< 3 f_ub/f_u
    double Alpha_b_Unlimited = 0.0;  ///< before the deformation limit
    double Alpha_b = 0.0;
    double K_m = 1.0;
    double K_b_Unlimited = 1.0; ///< 0.375 α_b + 0.15 of a long slot
    double K_b = 1.0;
    double K = 1.0; ///< k_m k_b
};
/// The terms of α_b and k of the later edition; it prints nothing.
BEARING_TERMS_2025 Bearing_Terms_2025(const BEARING_INPUTS& inputs);

enum BEARING_STATUS : int
{
    BEARING_FORMED = 0,
    BEARING_SLOT_ALONG, ///< a bolt in a slot along the force needs no bearing check, F_b,Rd = 0
    BEARING_PIN,        ///< EN 1993-1-8 Table 3.10: 1.5 t d f_y,min / γ_M0
    BEARING_NO_RULE,    ///< a fastener kind without a bearing rule, F_b,Rd = 0
};

/// F_b,Rd of a bolt, injection bolt, rivet or anchor bolt on one plate, step by step (N).
struct BEARING_TERMS
{
    int Status = BEARING_FORMED;
    BEARING_INPUTS Inputs;
    double Pin_F_y_min = 0.0; ///< the smaller yield strength of plate and pin
    BEARING_TERMS_2005 Earlier;
    BEARING_TERMS_2025 Later;
    double Alpha_b = 0.0, K = 0.0; ///< of the edition in force
    bool Single_Row_Limited = false;
    double K_Alpha_Unlimited = 0.0; ///< k α_b before the single-row limit
    double K_Alpha = 0.0;
    double F_Basic = 0.0; ///< k α_b f_u d t / γ_M2
    // EN 1993-1-8:2005: slots across the force 0.6 F, large clearances 0.8 F.
    bool Slot_Reduced = false, Clearance_Reduced = false;
    // The later edition: an edge bolt tears out across the force, N_u,Rd = 2 (e2 − d0/2) t f_u / γ_M2.
    bool Edge_Bolt = false;
    double N_u_Rd = 0.0;
    double F_Hole = 0.0; ///< after the hole reductions or the edge bolt
    bool Packing_Checked = false;
    PACKING_TERMS Packing;
    LONG_JOINT_TERMS Long_Joint;
    double F_b_Rd = 0.0;
};
/// The terms of F_b,Rd; it prints nothing.
BEARING_TERMS Bearing_Terms(const BEARING_INPUTS& inputs);
/// The formula text of the terms at the detail level (nothing at detail 0 or without a list).
void Write_Bearing_Terms(const BEARING_TERMS& terms, std::FILE* list, int detail);
/// The inputs of the selected plate of the lap joint (LAP_PLATE_2 or plate 1) in the edition given.
BEARING_INPUTS Bearing_Inputs(const BOLTED_LAP_JOINT& joint, int plate, bool later_edition);

/// Stores F_b,Rd of the plate (LAP_PLATE_2 selects plate 2, any other value plate 1) in Results.F_b_Rd or F_b_Rd_2
/// and writes its formula text; 1 when it is below -0.001 N. Fastener kinds outside the table return 0 without a
/// result.
int Calc_Bearing_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int plate);
