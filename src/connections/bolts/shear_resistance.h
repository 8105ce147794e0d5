#pragma once
// Design shear resistance F_v,Rd of one fastener per shear plane: EN 1993-1-8 Table 3.4 for bolts, injection bolts
// and rivets, Table 3.10 for pins, and the steel failure of anchor bolts in concrete (EN 1992-4 7.2.2.3), with the
// reductions for 2 mm clearances (3.6.1(5)), packing plates (3.6.1(12)) and long joints (3.8). The resistance is a
// terms record computed by a pure function and printed by its writer.

#include "connections/bolts/anchor_steel.h"
#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// The long-joint reduction of EN 1993-1-8 3.8 of a resistance F (N): β_Lf = 1 − (L_j − 15 d)/(200 d), at least 0.75;
/// it applies for p1 > 0.1 mm and L_j > p1, and reduces only below 0.999.
struct LONG_JOINT_TERMS
{
    bool Applies = false;
    double Unlimited = 1.0; ///< 1 − (L_j − 15 d)/(200 d)
    bool Limited = false;   ///< the unlimited value is below 0.75
    double Beta = 1.0;      ///< β_Lf
    bool Reduces = false;
    double F = 0.0, F_Reduced = 0.0; ///< N, before and after
};
/// The terms of β_Lf for the pitch p1, the joint length L_j, the diameter d (mm) and the resistance F (N).
LONG_JOINT_TERMS Long_Joint_Terms(double p1, double L_j, double d, double F);
/// The long-joint line (nothing without a reduction's test, at detail 0 or without a list); letter is the index of
/// the resistance in the text ("v", "b").
void Write_Long_Joint_Terms(const LONG_JOINT_TERMS& terms, const char* letter, std::FILE* list, int detail);

/// A packing plate of thickness t_p under a fastener of diameter d (EN 1993-1-8 3.6.1(12)): thicker than d/3 it
/// reduces by β_p = 9 d/(8 d + 3 t_p) <= 1.
struct PACKING_TERMS
{
    bool Present = false;
    double T_p = 0.0, D = 0.0; ///< mm
    bool Reduces = false;
    double Beta_p = 1.0;
    double F = 0.0, F_Reduced = 0.0; ///< N, before and after
};
PACKING_TERMS Packing_Terms(bool present, double d, double t_p, double F);

/// What the shear resistance of one fastener is formed from (mm, mm², N/mm²).
struct SHEAR_INPUTS
{
    int Kind = FASTENER_BOLT;
    bool Threads_in_Plane = false;    ///< the shear plane passes through the threads
    bool Pin_Is_Bolt = false;         ///< a pin made as a bolt: α_v of its threads, a separating layer for packing
    int Table_Grade = 0;              ///< the class the α_v rules take (the nearest one for user strengths)
    const char* Grade_Name = nullptr; ///< the class shown beside α_v of threads; nullptr for user strengths
    double D = 0.0;                   ///< bolt diameter: packing and long joint
    double A = 0.0, A_s = 0.0;        ///< shank and stress areas
    double F_ub = 0.0, F_yb = 0.0;
    double Part_D = 0.0;           ///< rivet hole d0, pin diameter
    double Part_F_u = 0.0;         ///< f_ur of a rivet, f_up of a pin
    bool Large_Clearance = false;  ///< oversize hole beyond the nominal clearance
    bool Slot_along_Force = false; ///< slotted hole with its axis along the force
    double Clearance_Factor = 1.0; ///< 0.85 of EN 1993-1-8 3.6.1(5), else 1
    bool Anchor_Tested = false;    ///< an anchor of round steel with suitability tests
    bool Anchor_Head = false;      ///< a headed anchor or anchor plate: its steel failure in concrete
    ANCHOR_SHEAR_INPUTS Anchor;
    bool Has_Packing = false;
    double Packing_Thickness = 0.0; ///< mm
    int Shear_Planes = 1;
    double P1 = 0.0, Joint_Length = 0.0; ///< mm
    double Gamma_M2 = 0.0;
};

enum SHEAR_STATUS : int
{
    SHEAR_FORMED = 0,
    SHEAR_LARGE_CLEARANCE, ///< oversize hole without the 2 mm rule: shear is to be shown separately, F_v,Rd = 0
    SHEAR_SLOT_ALONG,      ///< a bolt in a slot along the force needs no shear check, F_v,Rd = 0
    SHEAR_NO_FASTENER,     ///< a kind without a shear rule here, F_v,Rd = 0
};

/// The area and factor of the basic resistance.
enum SHEAR_FORM : int
{
    SHEAR_SHANK = 0,      ///< α_v = 0.6 on A
    SHEAR_THREADS,        ///< α_v 0.6 or 0.5 on A_s
    SHEAR_ANCHOR_THREADS, ///< α_b = 0.44 − 0.0003 f_yb on A_s
    SHEAR_RIVET,          ///< 0.6 f_ur A0
    SHEAR_PIN,            ///< α f_up A, A = π d²/4
    SHEAR_ANCHOR_STEEL,   ///< V_Rd,s of a headed anchor or anchor plate
};

/// What F_v,Rd is formed from, step by step (N).
struct SHEAR_TERMS
{
    int Status = SHEAR_NO_FASTENER;
    SHEAR_INPUTS Inputs;
    int Form = SHEAR_SHANK;
    double Alpha = 0.0;
    double Area = 0.0; ///< mm²
    double F_yb = 0.0; ///< f_yb of α_b, within 235..640 N/mm²
    double F_Basic = 0.0;
    ANCHOR_SHEAR_TERMS Anchor_Steel;
    bool Untested_Anchor = false; ///< an anchor of round steel without tests: 0.85 F
    double F_Anchor = 0.0;
    bool Packing_Checked = false; ///< the fastener takes the packing rule
    PACKING_TERMS Packing;
    bool Clearance_Reduced = false;
    double F_Clearance = 0.0; ///< after the 0.85 of 2 mm clearances
    bool Long_Joint_Checked = false;
    LONG_JOINT_TERMS Long_Joint;
    double F_v_Rd = 0.0;
};

/// The terms of F_v,Rd; it prints nothing.
SHEAR_TERMS Shear_Terms(const SHEAR_INPUTS& inputs);
/// The formula text of the terms at the detail level (nothing without a list; at detail 0 only the characteristic
/// steel resistance of a headed anchor).
void Write_Shear_Terms(const SHEAR_TERMS& terms, std::FILE* list, int detail);
/// The inputs of the lap joint's fastener.
SHEAR_INPUTS Shear_Inputs(const BOLTED_LAP_JOINT& joint);

/// Stores F_v,Rd (N) in joint->Results.F_v_Rd and writes its formula text; 1 when it is below -0.001 N.
/// A bolt in an oversize hole with a large clearance and a bolt in a slot along the force get 0 and return 0.
int Calc_Shear_Resistance_per_Plane(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);

/// The factor 0.85 of EN 1993-1-8 3.6.1(5) for M12 and M14 bolts in holes with 2 mm clearance of the classes 4.8,
/// 5.8, 6.8, 8.8 and 10.9: 1 with the factor 0.85 when it applies, else 0 with 1.0. factor may be null.
int Calc_Shear_Reduction_Factor(const FASTENER& fastener, double* factor);

/// F reduced by β_Lf = 1 − (L_j − 15 d)/(200 d), at least 0.75 (EN 1993-1-8 3.8), for p1 > 0.1 mm and L_j > p1;
/// letter is the index of the resistance in the text ("v", "b").
double Calc_Long_Joint_Factor(const char* letter, std::FILE* list, int detail, double p1, double L_j, double d,
                              double F);
