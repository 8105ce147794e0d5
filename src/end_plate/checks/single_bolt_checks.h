#pragma once
// The checks of one bolt of the end plate for one load combination, each through one of the bolted-connection
// checks of EN 1993-1-8 set up for a single bolt: shear (3.6.1, Table 3.4, with the tension interaction of Table
// 3.4 and, for slip-resistant bolts, 3.9), bearing of the end plate under the bolt's resultant shear, and tension
// with punching (B_p,Rd). Forces in N, lengths in mm.
//
// A check that cannot be made (its validation or its check fails, or it yields no resistance for a force that is
// present) gives the utilisation -1 and the failed flag of the result; it never passes.
//
// Each check computes its result with the terms of its connection and prints nothing; its writer prints the
// connection's texts and the line of a check that could not be made.

#include "connections/bolts/bearing_connection.h"
#include "connections/bolts/shear_connection.h"
#include "connections/bolts/tension_connection.h"
#include "standards/materials/fastener.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>
#include <vector>

/// What every connection of a bolt is built with.
struct BOLT_CHECK_SETTINGS
{
    double Gamma_M2 = 0.0; ///< γ_M2 of the connections, also in fire: they give the resistances at 20 °C
    double Gamma_M3 = 0.0; ///< γ_M3 of the slip resistance (category C)
    /// The fire situation (EN 1993-1-2, D.1): a resistance at 20 °C becomes R_t,Rd = k · R_Rd · γ_M2/γ_M,fi, and a
    /// slip-resistant bolt is checked as a bearing-type bolt (it has slipped in fire, D.1.1).
    int Fire = 0;
    double Gamma_M_fi = 1.0;
    double Bolt_Fire_Factor = 1.0;        ///< k_b,θ: shear, bearing and tension of the bolt (Table D.1)
    double Plate_Fire_Factor = 1.0;       ///< f_u,θ/f_u of the end plate: punching, a failure of the plate
    double Plate_Yield_Fire_Factor = 1.0; ///< k_y,θ = f_y,θ/f_y of the end plate: its block tearing
    int Thread_in_Shear_Plane = 0;
    int Plastic_Bolts = 0;      ///< the bolt's tension is limited by the plastic FE model: punching only, u_t <= 1
    int Extra_Info = 0;         ///< print option handed to the validations
    bool Later_Edition = false; ///< the rules of the later edition of EN 1993-1-8 in place of EN 1993-1-8:2005
    double Gamma_M0 = 1.0;      ///< γ_M0 of the annex: the shear faces of block tearing (EN 1993-1-8:2005 (3.10))
};

/// Where a bolt sits on the plate, for bearing: its distances to the real edges of plate and opening along and across
/// the force it carries (EN 1993-1-8 Figure 3.1: e1 in the direction of load transfer, e2 at right angles to it),
/// and its pitches.
struct BOLT_BEARING_GEOMETRY
{
    double E1 = 0.0; ///< mm, to the first edge met along the force, the nearer of the two senses
    double E2 = 0.0; ///< mm, the same across the force
    double P1 = 0.0; ///< mm, along the force to the nearest bolt ahead or behind in its line; 0 without one
    double P2 =
        0.0; ///< mm, to the nearest bolt beside its line: across to one of its row, L to a staggered one; 0 without one
    /// No other bolt lies ahead or behind along the force: the joint has one bolt row across it, and a single-lap
    /// joint of one row is limited to 1.5 f_u d t / γ_M2 (EN 1993-1-8 3.6.1(10)).
    bool One_Row = true;
    /// Every bolt beside the bolt's line stands staggered against it (offset along the force by d0 or more): none
    /// lies on the bolt's net section across the force. False without a bolt beside the line.
    bool P2_Staggered = false;
    /// The bolts whose holes lie on the straight net section across the force through the bolt (offset along it below
    /// d0; the bolt itself included), within one piece of plate, and the net length of that section in mm, edge to
    /// edge less their holes; 0 when the section finds no edge.
    int Row_Bolts = 1;
    double Row_Net_Length = 0.0;
    /// The places of those holes across the force from the bolt, in order (mm; the bolt's own 0 among them), empty
    /// without bolts of its row: the row tears out as one block too (EN 1993-1-8 3.10.2).
    std::vector<double> Row_Offsets = {};
    /// The blocks of a run of that row with the bolts ahead of it up to the end edge.
    std::vector<BOLT_FIELD_BLOCK> Field_Blocks = {};
    /// The zigzag net section through the bolt and a staggered one whose share per bolt is the least: its holes (0:
    /// none), its net length (mm) and its term s²/(4p) of the diagonal (mm, EN 1993-1-1 6.2.2.2(4)).
    int Staggered_Bolts = 0;
    double Staggered_Net_Length = 0.0, Staggered_Term = 0.0;
};

/// The factor by which a resistance at 20 °C becomes the one in fire: k · γ_M2/γ_M,fi (EN 1993-1-2, D.1); 1 outside
/// the fire situation, 0 without a γ_M,fi.
double Fire_Resistance_Factor(const BOLT_CHECK_SETTINGS& settings, double k);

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
    double U_v = 0.0;       ///< T / F_v,Rd, or T / F_s,Rd of a slip-resistant bolt (category C)
    double U_t = 0.0;       ///< F_t / F_t,Rd, limited to 1 with plastic bolts; 0 when it does not enter the interaction
    double U_t_Ratio = 0.0; ///< F_t / F_t,Rd as judged, before the plastic limit; 0 without F_t,Rd or a slip check
    double U_vt = 0.0;      ///< U_v + U_t / 1.4 (EN 1993-1-8 Table 3.4); U_v when the bolt carries no tension or slips
    double F_v_Rd = 0.0;    ///< F_v,Rd, or F_s,Rd of a slip-resistant bolt
    double F_t_Rd = 0.0;
    int Slip = 0; ///< category C: F_v_Rd holds F_s,Rd, and the tension enters F_s,Rd instead of an interaction
    int Failed = 0;
    BOLTED_SHEAR_CONNECTION Connection; ///< as set up, before its validation
    bool Invalid = false;               ///< the validation refused the connection
    VALIDATION_NOTES Refusal;           ///< what the validation found
    SHEAR_CONNECTION_TERMS Terms;
};
/// Shear of one bolt under the resultant T with its tension F_t; has_tension tells whether the combination
/// carries bolt tension at all. A slip-resistant bolt (category C, EN 1993-1-8 Table 3.2) is checked against F_s,Rd
/// of 3.9, reduced by the applied tension F_t_Ed (3.8a) and formed with the preload the bolt is tightened to
/// (bolt.F_pC when given); the Table 3.4 interaction is a rule of bearing-type bolts and is not applied to it.
BOLT_SHEAR_RESULT Check_Bolt_Shear(const FASTENER& bolt, const BOLT_CHECK_SETTINGS& settings, double T, double F_t,
                                   bool has_tension, double F_t_Ed = 0.0);

/// The force that a bearing check takes: the bolt's shear, or its part normal or parallel to an edge.
enum BEARING_FORCE : int
{
    BEARING_RESULTANT = 0,
    BEARING_NORMAL_TO_EDGE,
    BEARING_PARALLEL_TO_EDGE,
};

struct BOLT_BEARING_RESULT
{
    double U_b = 0.0; ///< T / F_b,Rd with T = √(T_y² + T_z²)
    double T = 0.0;   ///< N, the force checked
    int Force = BEARING_RESULTANT;
    double F_b_Rd = 0.0; ///< with e1, e2 along and across T; k1 α_b <= 1.5 for one bolt row (EN 1993-1-8 3.6.1(10))
    int Failed = 0;
    bool Checked = false; ///< the bolt carries shear
    BOLT_BEARING_GEOMETRY Geometry;
    BOLTED_BEARING_CONNECTION Connection; ///< as set up with the geometry, before its validation
    bool Invalid = false;
    BEARING_CONNECTION_FINDINGS Refusal; ///< what the validation found
    BEARING_CONNECTION_TERMS Terms;
    /// In fire (N): the bolt's bearing k_b,θ F_b,Rd γ_M2/γ_M,fi (EN 1993-1-2, D.1) and, where the bolt can tear a block
    /// out, the smallest block at the plate's f_y,θ and f_u,θ with γ_M,fi (N/mm²); F_b_Rd is the smaller.
    double Fire_Bearing = 0.0, Fire_Block = 0.0;
    double F_y_Fire = 0.0, F_u_Fire = 0.0;
    /// N, the least bearing resistance ΣF_b,Rd at 20 °C (Table 3.4, before block tearing) among the checks of the
    /// bolt's force and of its parts to the edges; 0 when none was formed.
    double Least_Bearing = 0.0;
};
/// Bearing of the end plate at one bolt under its shear components T_y (along the plate's x axis) and T_z (along y),
/// with the geometry taken along their resultant. The end plates of a splice, bolted face to face, are a single-lap
/// joint in shear: with One_Row (no second bolt along the force) each bolt is limited to 1.5 f_u d t / γ_M2.
BOLT_BEARING_RESULT Check_Bolt_Bearing(const FASTENER& bolt, const STEEL_PLATE& plate,
                                       const BOLT_CHECK_SETTINGS& settings, const BOLT_BEARING_GEOMETRY& geometry,
                                       double T_y, double T_z);

struct BOLT_TENSION_RESULT
{
    double U_tp = 0.0; ///< F_t / F_tp,Rd: min(F_t,Rd, B_p,Rd), punching only with plastic bolts
    double U_t = 0.0;  ///< plastic bolts: F_t / F_t,Rd, the tension of the bolt itself beside its punching
    double F_tp_Rd = 0.0;
    /// In fire, the two parts at 20 °C that F_tp,Rd is formed from (N); F_t,Rd 0 when only punching is checked.
    double F_t_Rd = 0.0, B_p_Rd = 0.0;
    double F_t = 0.0;        ///< N, the bolt force checked
    double Own_F_t_Rd = 0.0; ///< plastic bolts: the bolt's own tension resistance (in fire at temperature) of U_t
    int Failed = 0;
    BOLTED_TENSION_CONNECTION Connection; ///< as set up, before its validation
    bool Invalid = false;
    VALIDATION_NOTES Refusal; ///< what the validation found
    TENSION_CONNECTION_TERMS Terms;
};
/// Tension and punching of one bolt through the end plate. A plastic bolt's U_tp is punching alone, and U_t its
/// tension against F_t,Rd. with_shear: the combination carries shear.
BOLT_TENSION_RESULT Check_Bolt_Tension(const FASTENER& bolt, const STEEL_PLATE& plate,
                                       const BOLT_CHECK_SETTINGS& settings, double F_t, bool with_shear);

/// EN 1993-1-8 3.6.1(5): M12 and M14 bolts of classes 4.8 to 10.9 may sit in 2 mm clearance holes only with F_v,Rd
/// taken as 0.85 times the value of Table 3.4 and that reduced F_v,Rd not less than F_b,Rd, so that the plate bears
/// before the bolt shears. Compared at 20 °C (in fire both take the same k_b,θ γ_M2/γ_M,fi).
struct TWO_MM_CLEARANCE_RULE
{
    bool Applies = false; ///< a bearing-type bolt with the 0.85 reduction, its shear and bearing both formed
    bool Met = true;
    double F_v_Rd = 0.0; ///< N, the reduced shear resistance of one shear plane
    double F_b_Rd = 0.0; ///< N, the least bearing resistance (Table 3.4) of the checks the bolt's bearing took
};
TWO_MM_CLEARANCE_RULE Two_mm_Clearance_Rule(const BOLT_SHEAR_RESULT& shear, const BOLT_BEARING_RESULT& bearing);
/// "Schraube k: F_v,Rd = ... kN < F_b,Rd = ... kN: 2 mm Lochspiel ... nicht zulässig" with the alarm mark, for a rule
/// that is not met; nothing otherwise.
void Write_Two_mm_Clearance_Rule(int k, const TWO_MM_CLEARANCE_RULE& rule, std::FILE* list);

/// The texts of the checks: the connection's formulas from detail 2, the geometry of bearing, and the line of a check
/// that could not be made, with the validation's findings. list is the combination's list of the detailed texts.
void Write_Bolt_Shear_Check(const BOLT_SHEAR_RESULT& shear, std::FILE* list, int detail);
void Write_Bolt_Bearing_Check(const BOLT_BEARING_RESULT& bearing, std::FILE* list, int detail);
void Write_Bolt_Tension_Check(const BOLT_TENSION_RESULT& tension, std::FILE* list, int detail);
