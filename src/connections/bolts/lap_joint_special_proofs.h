#pragma once
// The resistances of the lap-joint check that are formed inside it: the bearing of the resin of an injection bolt
// (EN 1993-1-8 3.6.2, Table 3.5) and, for an anchor bolt in concrete, pry-out, concrete cone and the interaction of
// shear and tension for concrete failure (simplified EN 1992-4). Each is a terms record formed by a pure function
// and printed by its writer (the formula lines; the proof's title and utilisation are the check's).

#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/concrete_cone.h"

#include <cstdio>

/// F_b,Rd,resin = k_t k_s β f_b,resin d t_b,resin / γ_M4 and its factors: k_s of the hole, β and t_b,resin of the
/// plate ratio t1/t2.
struct RESIN_BEARING
{
    double k_t = 0.0, k_s = 0.0, Beta = 0.0, t_b = 0.0, L_b = 0.0;
    bool k_s_Negative = false; ///< 1 − 0.1 (Δd_large − Δd) fell below 0 and was taken as 0
    bool Long_Bolt = false;
    double F = 0.0;
    bool Oversize = false;        ///< an oversize hole
    double Thickness_Ratio = 0.0; ///< t1/t2, 0 without t2
    double D = 0.0;               ///< mm
    bool Serviceability = false;  ///< category B: k_t of the serviceability limit state
};
RESIN_BEARING Calc_Resin_Bearing(const BOLTED_LAP_JOINT& joint);
/// The formula lines of F_b,Rd,resin (the factors from level 2); nothing without a list or below level 1.
void Write_Resin_Bearing(const RESIN_BEARING& terms, std::FILE* list, int detail);

/// V_Rd,cp = k8 N_Rk,c / γ_Mc (EN 1992-4), with N_Rk,c the simplified cone resistance, for a bonded anchor at most
/// its combined pull-out and concrete resistance, 0 for the other design kinds beyond it (N).
struct PRY_OUT_TERMS
{
    int Design_Kind = 0;  ///< FASTENER::Anchor_Head_Plate
    bool Applies = false; ///< V_Rk,cp above 0.001 N: the proof is made
    CONE_TERMS Cone;      ///< the concrete cone of the derivation
    double N_Rk_c = 0.0, k8 = 0.0, V_Rk_cp = 0.0, Gamma_Mc = 0.0, V_Rd_cp = 0.0;
};
PRY_OUT_TERMS Pry_Out_Terms(const BOLTED_LAP_JOINT& joint);
/// The lines of V_Rk,cp and V_Rd,cp at the detail level; nothing without a list.
void Write_Pry_Out_Terms(const PRY_OUT_TERMS& terms, std::FILE* list, int detail);

/// N_Rd,c = N_Rk,c / γ_Mc of the simplified concrete cone (N).
struct ANCHOR_CONE_TERMS
{
    bool Applies = false; ///< N_Rk,c above 0.001 N: the proof is made
    CONE_TERMS Cone;
    double Gamma_Mc = 0.0, N_Rd_c = 0.0;
};
ANCHOR_CONE_TERMS Anchor_Cone_Terms(const BOLTED_LAP_JOINT& joint);
/// The derivation of N_Rk,c and the line of N_Rd,c; nothing without a list.
void Write_Anchor_Cone_Terms(const ANCHOR_CONE_TERMS& terms, std::FILE* list, int detail);

/// (V/V_Rd,cp)^1.5 + (N/N_Rd,c)^1.5 <= 1 or (V/V_Rd,cp + N/N_Rd,c)/1.2 <= 1, the smaller (EN 1992-4), from the
/// design forces and the pry-out and cone resistances in the joint's results.
struct CONCRETE_INTERACTION_TERMS
{
    bool Applies = false;          ///< with loads and both resistances above 0.001 N
    const char* Shear_Symbol = ""; ///< "(F_v,Ed/2)" in double shear
    double U1 = 0.0, U2 = 0.0;     ///< each rounded
    double U = 0.0;
    bool Negative = false; ///< a ratio below 0: an error
};
CONCRETE_INTERACTION_TERMS Concrete_Interaction_Terms(const BOLTED_LAP_JOINT& joint);
/// The title and the lines of the interaction; nothing without a list.
void Write_Concrete_Interaction_Terms(const CONCRETE_INTERACTION_TERMS& terms, std::FILE* list, int detail);
