#pragma once
// Shared conventions of the fastener and weld resistances: detail levels, the failure tolerance, unit factors of the
// texts and the table values of a fastener that user sizes and classes map to.

#include "geometry/scalar_routines.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"

/// Detail levels of the formula texts.
inline constexpr int DETAIL_COMPUTE = 0; ///< compute only
inline constexpr int DETAIL_LINE = 1;    ///< one formula line with the result
inline constexpr int DETAIL_INPUTS = 2;  ///< the formula followed by its input values

/// A resistance below this (N) counts as failure; one below the positive tolerance as zero.
inline constexpr double Negative_Resistance = -Negligible_Value;
inline constexpr double Zero_Resistance = Negligible_Value;

/// EN 1993-1-8 Table 3.4, combined shear and tension: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
inline constexpr double Shear_Tension_Interaction_Divisor = 1.4;

/// Text units: forces in kN, moments in kNm, areas in cm².
inline constexpr double Kilo = 0.001;
inline constexpr double Kilonewton_Metre = 1e-6;
inline constexpr double Square_Centimetre = 0.01;

/// The separator between a resistance's name and its formula: none at detail 1, ": " above.
inline const char* Detail_Colon(int detail)
{
    return detail > DETAIL_LINE ? ": " : "";
}

/// The strength class that the table rules apply to: the nearest class for user strengths.
inline int Table_Grade(const FASTENER& fastener)
{
    return fastener.User_Grade != 0 ? fastener.Last_Grade_Index : fastener.Grade_Index;
}
/// The standard size that the table rules apply to: the nearest size for user dimensions.
inline int Table_Size(const FASTENER& fastener)
{
    return fastener.User_Size != 0 ? fastener.Last_Size_Index : fastener.Size_Index;
}
/// The clearance of the hole: the large clearance for an oversize hole, the nominal one otherwise (mm).
inline double Hole_Clearance(const FASTENER& fastener)
{
    return fastener.Hole_Type == HOLE_OVERSIZE ? fastener.Hole_Extra : fastener.Clearance;
}
/// The nominal clearance Δd of a normal hole of the fastener: the check stores the oversize clearance in
/// Clearance of an oversize hole, so a standard size takes it from the table (2 mm with the 2 mm option).
inline double Nominal_Clearance(const FASTENER& fastener)
{
    if (fastener.User_Size != 0 || !Is_Standard_Bolt_Size(fastener.Size_Index) || fastener.Fitted_Bolt != 0) {
        return fastener.Clearance;
    }
    constexpr double two_mm = 2.0;
    return fastener.Clearance_2mm != 0 ? two_mm : Get_Bolt_Size_Row(fastener.Size_Index).Clearance_Normal;
}
/// An oversize hole whose large clearance exceeds the nominal one (the rules for large clearances apply).
inline bool Has_Large_Clearance(const FASTENER& fastener)
{
    constexpr double clearance_tolerance = 0.01;
    return fastener.Hole_Type == HOLE_OVERSIZE &&
           fastener.Hole_Extra > Nominal_Clearance(fastener) + clearance_tolerance;
}
/// Slotted holes along and across the force.
inline bool Is_Slot_Along_Force(int hole_type)
{
    return hole_type == HOLE_SHORT_SLOT_ALONG || hole_type == HOLE_LONG_SLOT_ALONG;
}
inline bool Is_Slot_Across_Force(int hole_type)
{
    return hole_type == HOLE_SHORT_SLOT_ACROSS || hole_type == HOLE_LONG_SLOT_ACROSS;
}
inline bool Is_Slot_Along_Force(const FASTENER& fastener)
{
    return Is_Slot_Along_Force(fastener.Hole_Type);
}
inline bool Is_Slot_Across_Force(const FASTENER& fastener)
{
    return Is_Slot_Across_Force(fastener.Hole_Type);
}

/// EN 1993-1-8 (3.3): β_p = 9 d/(8 d + 3 t_p) <= 1 for packing plates with t_p > d/3.
inline bool Packing_Reduces(double d, double t_p)
{
    constexpr double tolerance = 0.001;
    return t_p > d / 3.0 + tolerance;
}
inline double Packing_Factor(double d, double t_p)
{
    const double beta = 9.0 * d / (8.0 * d + 3.0 * t_p);
    return beta < 1.0 ? beta : 1.0;
}

/// x / γ, and 0 for a partial factor below 0.001: a missing factor gives no resistance rather than an infinite one.
inline double Divide_by_Gamma(double x, double gamma)
{
    constexpr double min_gamma = 0.001;
    return gamma < min_gamma ? 0.0 : x / gamma;
}
