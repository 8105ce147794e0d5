#pragma once
// The checks of one bolt of the end plate for one load combination, each through one of the bolted-connection
// checks of EN 1993-1-8 set up for a single bolt: shear (3.6.1, Table 3.4, with the tension interaction of Table
// 3.4 and, for slip-resistant bolts, 3.9), bearing of the end plate in the two directions of the plate, and tension
// with punching (B_p,Rd). Forces in N, lengths in mm.
//
// A check that cannot be made (its validation or its check fails, or it yields no resistance for a force that is
// present) gives the utilisation -1 and the failed flag of the result; it never passes.

#include "standards/materials/fastener.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

/// What every connection of a bolt is built with.
struct BOLT_CHECK_SETTINGS
{
    double Gamma_M2 = 0.0; ///< the joint's γ_M2 (γ_M,fi in the fire situation)
    double Gamma_M3 = 0.0; ///< γ_M3 of the slip resistance (category C)
    int Fire = 0;          ///< the fire situation: every resistance times Bolt_Fire_Factor (EN 1993-1-2, D.1)
    double Bolt_Fire_Factor = 1.0;
    int Thread_in_Shear_Plane = 0;
    int Plastic_Bolts = 0; ///< the bolt's tension is limited by the plastic FE model: punching only, u_t <= 1
    int Extra_Info = 0;    ///< print option handed to the validations
};

/// Where a bolt sits on the plate, for bearing: distances to the real edges of plate and opening, and the pitch.
struct BOLT_BEARING_GEOMETRY
{
    double Edge_X = 0.0; ///< mm, smallest distance to an edge along the plate's x axis
    double Edge_Y = 0.0; ///< mm, the same along y
    double Pitch = 0.0;  ///< mm, distance to the nearest other bolt; 0 for a single bolt
};

/// The utilisation as it is stored, printed and judged (Judged_Utilisation of base/rounding.h: 1 within floating-point
/// noise, a value above 1 that would print "1.000" raised to 1.001). A NaN or infinite value becomes
/// Failed_Utilisation: it is no utilisation and must never pass.
double Snap_Utilisation(double U);
/// The running maximum with failure: r takes u when r is above -0.001 and u is greater or below the threshold;
/// once r has failed it no longer changes. A NaN or infinite r or u gives Failed_Utilisation.
double Running_Maximum(double r, double u, double failure_threshold);

/// Failure threshold of the maxima over parts and over bolts.
inline constexpr double Part_Failure_Threshold = -0.001;
inline constexpr double Bolt_Failure_Threshold = -0.1;
/// The value of a check that was not possible.
inline constexpr double Failed_Utilisation = -1.0;

struct BOLT_SHEAR_RESULT
{
    double U_v = 0.0;  ///< T / F_v,Rd (or F_s,Rd of a slip-resistant bolt)
    double U_t = 0.0;  ///< F_t / F_t,Rd, limited to 1 with plastic bolts; 0 when it does not enter the interaction
    double U_vt = 0.0; ///< U_v + U_t / 1.4 (EN 1993-1-8 Table 3.4); U_v when the bolt carries no tension
    double F_v_Rd = 0.0, F_t_Rd = 0.0;
    int Failed = 0;
};
/// Shear of one bolt under the resultant T with its tension F_t; has_tension tells whether the combination
/// carries bolt tension at all. list and detail as the connection checks take them.
BOLT_SHEAR_RESULT Check_Bolt_Shear(const FASTENER& bolt, const BOLT_CHECK_SETTINGS& settings, double T, double F_t,
                                   bool has_tension, std::FILE* list, int detail);

struct BOLT_BEARING_RESULT
{
    double U_by = 0.0, U_bz = 0.0; ///< |T_y| / F_b,Rd and |T_z| / F_b,Rd
    double U_b = 0.0;              ///< √(U_by² + U_bz²)
    double F_b_Rd_y = 0.0, F_b_Rd_z = 0.0;
    int Failed = 0;
};
/// Bearing of the end plate at one bolt under the components T_y (along the plate's x axis) and T_z (along y).
BOLT_BEARING_RESULT Check_Bolt_Bearing(const FASTENER& bolt, const STEEL_PLATE& plate,
                                       const BOLT_CHECK_SETTINGS& settings, const BOLT_BEARING_GEOMETRY& geometry,
                                       double T_y, double T_z, std::FILE* list, int detail);

struct BOLT_TENSION_RESULT
{
    double U_tp = 0.0; ///< F_t / F_tp,Rd: min(F_t,Rd, B_p,Rd), punching only with plastic bolts
    double U_t = 0.0;  ///< plastic bolts without shear: F_t / F_t,Rd (the elastic tension utilisation)
    double F_tp_Rd = 0.0;
    int Failed = 0;
};
/// Tension and punching of one bolt through the end plate. with_shear: the combination carries shear (then the
/// elastic tension utilisation of a plastic bolt comes from the shear check).
BOLT_TENSION_RESULT Check_Bolt_Tension(const FASTENER& bolt, const STEEL_PLATE& plate,
                                       const BOLT_CHECK_SETTINGS& settings, double F_t, bool with_shear,
                                       std::FILE* list, int detail);
