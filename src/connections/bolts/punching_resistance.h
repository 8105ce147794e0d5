#pragma once
// Punching shear resistance B_p,Rd of the plate under the bolt head or nut (EN 1993-1-8 Table 3.4), with the
// countersunk forms of the two editions: a terms record computed by a pure function and printed by its writer.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// What B_p,Rd is formed from (mm, N/mm²).
struct PUNCHING_INPUTS
{
    int Kind = FASTENER_BOLT;
    bool Countersunk = false;
    bool Later_Edition = false;  ///< the later edition's cone of a countersunk head
    double D_m = 0.0;            ///< (s + e)/2 of the head or nut
    double D_ks = 0.0;           ///< head diameter of a countersunk bolt
    double D0 = 0.0;             ///< hole diameter: d + Δd of a bolt, the rivet hole
    double T_p = 0.0, F_u = 0.0; ///< the punched plate
    double Gamma_M2 = 0.0;
};

/// B_p,Rd = 0.6 π d_m t_p f_u / γ_M2, a countersunk bolt of the earlier edition with d_m <= its head diameter; under
/// the later edition a countersunk head punches through the cone, B_p,Rd = 0.3 π (d0 + t_p) t_p f_u / γ_M2.
struct PUNCHING_TERMS
{
    PUNCHING_INPUTS Inputs;
    bool Cone = false;
    double D_m = 0.0;    ///< mm, as B_p,Rd takes it
    double B_p_Rd = 0.0; ///< N
};
/// The terms of B_p,Rd; it prints nothing.
PUNCHING_TERMS Punching_Terms(const PUNCHING_INPUTS& inputs);
/// The formula text: at detail 0 the value alone, from detail 1 the formula, from 2 with its inputs; nothing without a
/// list.
void Write_Punching_Terms(const PUNCHING_TERMS& terms, std::FILE* list, int detail);
/// The inputs of the lap joint: its fastener and the plate that punches, in the edition given.
PUNCHING_INPUTS Punching_Inputs(const BOLTED_LAP_JOINT& joint, bool later_edition);

/// Stores B_p,Rd (N) in Results.B_p_Rd and writes its formula text; 1 when it is below -0.001 N. A rivet that is not
/// countersunk, a bolt in a tapped hole and an anchor bolt return 0 and leave B_p_Rd untouched.
int Calc_Punching_Resistance(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);
/// Whether the plate of the fastener can punch at all (not for plain rivets, bolts in tapped holes and anchors).
bool Punching_Applies(const FASTENER& fastener);
