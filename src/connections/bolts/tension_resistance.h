#pragma once
// The tension side of one fastener (EN 1993-1-8 Table 3.4): the tension resistance of bolts and rivets, and for
// anchor bolts in concrete the steel failure with γ_Ms, the bond of a threaded rod or ribbed bar (EN 1992-1-1
// 8.4.2) and the pull-out of a headed anchor or anchor plate (EN 1992-4 7.2.1.5). The resistance is a terms record
// computed by a pure function and printed by its writer.

#include "connections/bolts/bolted_lap_joint.h"
#include "standards/materials/fastener_resistance.h"

#include <cstdio>

/// The steel failure of a headed anchor or anchor plate (EN 1992-4 Table 7.1): N_Rk,s = 0.9 f_uk A_s,
/// N_Rd,s = N_Rk,s / γ_Ms.
struct ANCHOR_STEEL_TERMS
{
    bool Formed = false; ///< N_Rk,s is positive
    double N_Rk_s = 0.0, Gamma_Ms = 0.0, N_Rd_s = 0.0;
    double Shown = 0.0; ///< N, the resistance that N_Rd,s is compared with in the text
};

/// The bond of a threaded rod or ribbed bar in poor bond conditions (EN 1992-1-1 8.4.2, η1 = 0.7):
/// f_bd = 2.25 η1 η2 f_ctd, F_bd = l f_bd 4 A_s / d.
struct ANCHOR_BOND_TERMS
{
    double F_ck = 0.0; ///< N/mm², at most 60
    double Eta_1 = 0.7, Eta_2 = 1.0;
    double F_ctm = 0.0, F_ctd = 0.0, F_bd_Strength = 0.0; ///< N/mm²
    double Length = 0.0;                                  ///< mm, anchorage length
    double F_bd = 0.0;                                    ///< N
};

/// The pull-out of the head (EN 1992-4 (7.11)): N_Rk,p = k2 A_h f_ck with k2 = 7.5 and d_h <= d + 6 t_h.
struct ANCHOR_PULL_OUT_TERMS
{
    double F_ck = 0.0;
    double K2 = 7.5;
    double A_h = 0.0; ///< mm²
    double N_Rk_p = 0.0, Gamma_c = 0.0, N_Rd_p = 0.0;
};

/// What F_t,Rd of one fastener is formed from.
struct TENSION_INPUTS
{
    int Kind = FASTENER_BOLT;
    int Anchor_Head = 0;           ///< of an anchor bolt: 0 threaded rod or ribbed bar, 1 headed anchor, 2 anchor plate
    BOLT_TENSION_INPUTS Bolt;      ///< bolts, rivets and threaded rods
    double D = 0.0, A_s = 0.0;     ///< mm, mm²
    double F_uk = 0.0, F_yk = 0.0; ///< N/mm² of an anchor
    double Head_Diameter = 0.0, Head_Thickness = 0.0; ///< mm, d_h and t_h of a headed anchor
    double Anchorage_Length = 0.0;                    ///< mm, of the bond
    double F_ck = 0.0;                                ///< N/mm², the concrete's characteristic strength
    double Gamma_c = 0.0;                             ///< of the persistent and transient design situation
    double Alpha_ct = 0.0;                            ///< of EN 1992-1-1 (3.16)
    double Previous_F_t_Rd = 0.0; ///< N, the result block's value that a headed anchor's steel is compared with
};

enum TENSION_STATUS : int
{
    TENSION_FORMED = 0,
    TENSION_NOT_APPLICABLE, ///< injection bolts and pins: no tension resistance here, the result stays
};

/// F_t,Rd (N) with the parts it is the least of.
struct TENSION_TERMS
{
    int Status = TENSION_FORMED;
    TENSION_INPUTS Inputs;
    bool Anchor_Steel = false; ///< a headed anchor or anchor plate: the steel failure in place of the bolt's
    ANCHOR_STEEL_TERMS Steel_Terms;
    BOLT_TENSION_TERMS Bolt;
    double Steel = 0.0; ///< N, the steel's resistance
    bool Bond = false, Pull_Out = false;
    ANCHOR_BOND_TERMS Bond_Terms;
    ANCHOR_PULL_OUT_TERMS Pull_Out_Terms;
    bool Concrete_Limits = false; ///< the bond or pull-out is compared with the steel
    double F_t_Rd = 0.0;
};
/// The terms of F_t,Rd; it prints nothing.
TENSION_TERMS Tension_Terms(const TENSION_INPUTS& inputs);
/// The formula text of the terms at the detail level; nothing without a list.
void Write_Tension_Terms(const TENSION_TERMS& terms, std::FILE* list, int detail);
/// The inputs of the lap joint's fastener in the edition given.
TENSION_INPUTS Tension_Inputs(const BOLTED_LAP_JOINT& joint, bool later_edition);

/// Stores F_t,Rd (N) in Results.F_t_Rd and writes the formula text; 1 when it is below -0.001 N. Injection bolts
/// and pins return 0 at once without touching F_t_Rd.
int Calc_Tension_Resistance_with_Pullout(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);
