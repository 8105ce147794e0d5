#pragma once
// The check of one welded lap joint by its weld kind: both sides of a weld pair with an inclined plate, plug welds
// by their area, welding with a packing plate, and the maximum utilisation with the verdict. The entry of the weld
// resistances for the weld checks of welded connections and of the weld lines of a section.

#include "connections/welds/weld_resistance_checks.h"
#include "connections/welds/welded_lap_joint.h"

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
