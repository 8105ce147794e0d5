#pragma once
// Concrete-side resistances of an anchor bolt (fastener kind FASTENER_ANCHOR) whose Plate_2 is the concrete member:
// thickness h is the member thickness, the material's current yield strength holds f_ck. Simplified forms of
// EN 1992-4: the anchor is taken far from edges (c = c_cr,N = 1.5 h_ef), A_c,N/A_c,N⁰ = 1 and ψ_re,N = ψ_ec,N =
// ψ_M,N = 1.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

enum CONCRETE_CONE_MODE : int
{
    CONE_CONCRETE = 0, ///< N_Rk,c, concrete cone failure (EN 1992-4 7.2.1.4), with its text
    CONE_BONDED = 1,   ///< N_Rk,p, combined pull-out and concrete failure of a bonded anchor (7.2.1.6), no text
};

/// Anchor design kinds (FASTENER::Anchor_Head_Plate).
inline constexpr int ANCHOR_THREADED_ROD = 0; ///< threaded rod or ribbed bar, k1 = 7.7
inline constexpr int ANCHOR_HEADED = 1;       ///< anchor plate or headed stud
inline constexpr int ANCHOR_BONDED = 2;       ///< bonded anchor

/// What N_Rk,c = N_Rk,c⁰ ψ_s,N of the concrete cone is formed from, N_Rk,c⁰ = k1 √min(f_ck, 60) h_ef^1.5 (EN 1992-4
/// (7.1), (7.2); N, mm, N/mm²).
struct CONE_TERMS
{
    double K1 = 0.0;
    double F_ck = 0.0; ///< limited to 60 N/mm²
    double H_ef = 0.0;
    double Psi_s_N = 1.0;
    double N0 = 0.0, N = 0.0;
};
/// The terms of N_Rk,c; it prints nothing.
CONE_TERMS Concrete_Cone_Terms(const BOLTED_LAP_JOINT& joint);
/// The text of N_Rk,c as Calc_Concrete_Cone_Resistance writes it; nothing without a list.
void Write_Concrete_Cone_Terms(const CONE_TERMS& terms, std::FILE* list, int detail);

/// The characteristic resistance in N of the mode. CONE_BONDED gives 0 for anchors that are not bonded.
/// Text of CONE_CONCRETE: below detail 1 only "N_Rk,c = .. kN" without line end (the caller goes on), at 1 the
/// product of the ψ factors, at 2 and above also the derivation of N_Rk,c⁰.
double Calc_Concrete_Cone_Resistance(const BOLTED_LAP_JOINT& joint, int mode, std::FILE* list, int detail);

/// γ_c · max(v_1, v_min) in N/mm² for a member of thickness h (mm) and f_ck (N/mm²): the shear strength without
/// reinforcement of EN 1992-1-1 6.2.2(1) with ρ_l = 0, from the annex's C_Rd,c and v_min; used as the bond strength
/// τ_Rk of a bonded anchor.
double Calc_Concrete_Min_Shear_Strength(double h, double f_ck);

/// The simplified N_Rk,c = k1 ψ_s,N √min(f_ck, 60) h_ef^1.5 in N (k1 7.7 for threaded rods, else 8.9).
double Calc_Simplified_Cone_Resistance(const BOLTED_LAP_JOINT& joint);
/// γ_c of the persistent and transient design situation of the active annex, used as γ_Mc.
double Get_Concrete_Gamma_Mc();
