#pragma once
// The check of one welded lap joint by its weld kind: both sides of a weld pair with an inclined plate, plug welds
// by their area, welding with a packing plate, and the maximum utilisation with the verdict. The entry of the weld
// resistances for the weld checks of welded connections and of the weld lines of a section.

#include "connections/welds/weld_resistance_checks.h"
#include "connections/welds/welded_lap_joint.h"
#include "connections/welds/welded_lap_joint_validation.h"

#include <cstdio>

/// 0 when the check ran (the maximum utilisation in U_Max, which may exceed 1); 1 on an input error (also an unknown
/// weld kind) or a failed resistance, with U_Max -1. show_messages goes to the validation; u_label is the index of
/// the utilisation symbol.
int Check_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int detail, int show_messages,
                           const char* u_label);

/// A plug weld carries shear on its hole area, spread over its perimeter (EN 1993-1-8 4.8): a hole of diameter d
/// and length l (mm) has A_w = (π d/4 + max(l − d, 0)) d and u = π d + 2 max(l − d, 0), and F_w,Rd = f_vw,d A_w / u.
struct PLUG_WELD_TERMS
{
    double Area = 0.0;        ///< A_w, mm²
    double Perimeter = 0.0;   ///< u, mm
    double f_vw_d = 0.0;      ///< N/mm²
    double F_w_Rd = 0.0;      ///< N/m
    WELD_CONDITION Condition; ///< F_w,Ed against F_w,Rd; not applicable without a load
};
/// f_vw_d in N/mm², the design line force F_w_Ed in N/m (0: no load to compare).
PLUG_WELD_TERMS Plug_Weld_Terms(double d, double l, double f_vw_d, double F_w_Ed);

/// The least throat of a fillet weld through a packing, mm (EN 1993-1-8 4.5.2(2)).
inline constexpr double Least_Packing_Weld_Throat = 3.0;

/// Welding with a packing plate (EN 1993-1-8 4.4): the throat the load needs, a_erf = U_max a and at least 3 mm,
/// its leg a_1 = a_erf / cos(θ/2), and the throat required of the weld: a_erf of separate welds where the packing is
/// at least as thick as the leg, else (a_1 + t_p) cos(θ/2) of a weld through it.
struct PACKING_WELD_TERMS
{
    double Angle = 0.0;             ///< θ of the governing weld, degrees: the smaller of an inclined pair
    double Cosine = 0.0;            ///< cos(θ/2)
    double U_Max = 0.0;             ///< the joint's utilisation the throat is scaled with
    bool From_Utilisation = false;  ///< U_max was found; otherwise the given throat stands
    double Load_Throat = 0.0;       ///< U_max a, or a, mm
    bool Raised_to_Minimum = false; ///< the load throat lies below 3 mm
    double a_erf = 0.0;             ///< mm
    double Leg = 0.0;               ///< a_1, mm
    bool Separate = false;          ///< the packing is welded on its own
    double Required_Throat = 0.0;   ///< mm
    double Ratio = 0.0;             ///< required over given throat, judged; 1000 without a throat
    bool Holds() const { return Ratio <= 1.0; }
};
/// θ in degrees, both_sides for a weld pair, a and t_p (packing) in mm, U_max of the weld checks (below 0.001: none).
PACKING_WELD_TERMS Packing_Weld_Terms(double theta, bool both_sides, double a, double U_max, double t_p);

/// One weld of the joint: the angle it meets the plate under, where the two welds of an inclined pair are checked
/// one by one, and what its resistance check found.
struct WELDED_LAP_WELD
{
    bool Angle_Shown = false;
    double Angle = 0.0; ///< θ, degrees
    WELD_RESISTANCE_FINDINGS Resistance;
};
inline constexpr int Max_Welds_of_Joint = 2;

/// Plug welds (EN 1993-1-8 4.8): the design line force, the shear strength of the simplified method and the terms.
struct PLUG_WELD_CHECK
{
    bool Loads = false;
    bool From_Internal_Forces = false; ///< F_w,Ed is the resultant of the internal forces
    WELD_RESULTANT_FORCE Resultant;
    WELDED_LAP_JOINT Joint; ///< as the resultant left it, for its lines
    WELD_STRENGTH_BASIS Basis;
    double Filler_Strength = 0.0; ///< f_u,FM, N/mm²
    PLUG_WELD_TERMS Terms;
    bool Holds = true;
};

/// What the check of one welded lap joint found, in the order it ran: the validation, each weld's terms and
/// judgement, the packing plate and the verdict. Find_Welded_Lap_Joint_Check forms it once and keeps the results in
/// the joint; Write_Welded_Lap_Joint_Check prints it and calculates nothing.
struct WELDED_LAP_JOINT_CHECK_FINDINGS
{
    bool Verdict_Only = false; ///< the calculation kept out of the list
    bool Known_Kind = true;
    bool Validated = false; ///< the validation ran here, not left to the caller
    WELDED_LAP_JOINT_FINDINGS Validation;
    bool Invalid = false;
    int Kind = WELD_FILLET;
    bool Full_Penetration = false;
    WELDED_LAP_WELD Welds[Max_Welds_of_Joint];
    int Weld_Count = 0;
    PLUG_WELD_CHECK Plug;
    bool Failed = false; ///< a resistance failed: no packing plate, U_max -1
    bool Packing_Checked = false;
    PACKING_WELD_TERMS Packing;
    double Given_Throat = 0.0; ///< a, mm
    bool Loads = false;
    bool Marks = true;
    bool Verdict_Shown = false; ///< loads verified and the verdict asked for
    double U_Max = 0.0;
    int Result_Flags = 0;
};
/// The check of Check_Welded_Lap_Joint; keeps the results in the joint and prints nothing.
WELDED_LAP_JOINT_CHECK_FINDINGS Find_Welded_Lap_Joint_Check(WELDED_LAP_JOINT& joint);
/// The lines of the findings and, with show_messages, the message boxes of the validation; u_label as above.
void Write_Welded_Lap_Joint_Check(const WELDED_LAP_JOINT_CHECK_FINDINGS& findings, std::FILE* list, int detail,
                                  int show_messages, const char* u_label);
