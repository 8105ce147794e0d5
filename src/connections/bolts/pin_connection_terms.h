#pragma once
// What the check of a pin connection (EN 1993-1-8 3.13) is formed from: the geometric requirements of the eye bars
// (Table 3.9), the resistances of Table 3.10, formed once, and for each pass (one under the earlier edition, the
// four load situations of the later one) its actions and the judgement of each proof line. A pure function forms
// the terms; its writer prints them.

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/pin_forces.h"
#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/tension_resistance.h"

#include <array>
#include <cstdio>
#include <vector>

/// The geometric requirements of EN 1993-1-8 Table 3.9.
enum PIN_REQUIREMENT_KIND : int
{
    PIN_EDGE_ALONG = 0, ///< option A: a = e1 − 0.5 d0 >= a_min
    PIN_EDGE_ACROSS,    ///< option A: c = e2 − 0.5 d0 >= c_min
    PIN_THICKNESS,      ///< option B: t >= t_min
    PIN_HOLE,           ///< option B: d0 <= d0,max
    PIN_END_DISTANCE,   ///< option B: e1 >= 1.6 d0
    PIN_SIDE_MATERIAL,  ///< option B: c = e2 − d0/2 >= 0.75 d0
    PIN_END_OVER_EDGE,  ///< option B: e1 − e2 >= 0.3 d0
    PIN_EDGE_DISTANCE,  ///< option B: e2 >= 1.25 d0
};

/// One requirement: value >= limit (<= for the maximum of the hole) within 0.01 mm.
struct PIN_REQUIREMENT
{
    int Kind = PIN_EDGE_ALONG;
    double Value = 0.0, Limit = 0.0; ///< mm
    double Shown = 0.0;              ///< the value, or the limit when within the tolerance
    bool Maximum = false;
    bool Met = true;
};

inline constexpr int PIN_GEOMETRY_OPTION_A = 1; ///< the geometry follows from t, d0 and F_Ed
inline constexpr int PIN_GEOMETRY_OPTION_B = 2; ///< the geometry is given

/// Table 3.9 for one eye bar; eye bar 2 is the outer pair, each plate with F_Ed/2.
struct EYE_BAR_GEOMETRY_TERMS
{
    int Eye_Bar = PIN_EYE_BAR_1;
    double T = 0.0, D_0 = 0.0, F = 0.0;  ///< mm, N
    double A_min = 0.0, C_min = 0.0;     ///< option A, mm
    double T_min = 0.0, D_0_max = 0.0;   ///< option B, mm
    bool Distances_of_Eye_Bar_1 = false; ///< option B: eye bar 2 refers to the distances checked at eye bar 1
    std::vector<PIN_REQUIREMENT> Requirements;
    bool Met = true;
};

struct PIN_GEOMETRY_TERMS
{
    bool Checked = false; ///< loads, an option A or B and at least one eye bar checked
    int Option = 0;
    bool Bar_1 = true, Bar_2 = true;
    std::array<EYE_BAR_GEOMETRY_TERMS, 2> Bars; ///< eye bar 1, eye bar 2
    bool Met = true;
};

/// One proof line and its judgement by the lap-joint proof rule, which its writer prints.
struct PIN_PROOF
{
    LAP_PROOF_LINE Line{"", ""};
    LAP_JUDGEMENT Judgement;
};

/// A proof that is made when its action is above 0.001 (or without loads), else at level 0 a zero line.
struct PIN_CHECK
{
    bool Made = false;
    PIN_PROOF Proof;
};

/// The serviceability bearing of a replaceable pin on one eye bar in one pass.
struct PIN_SERVICEABILITY_CHECK
{
    double F_Ser = 0.0; ///< F_b,Ed,ser, N
    PIN_CHECK Resistance;
    bool Stress_Formed = true; ///< with loads, σ_h,Ed could be formed (else an error line)
    bool Stress_Judged = false;
    PIN_PROOF Stress;
};

/// The bending resistance of EN 1993-1-8 Table 3.10: a pin 1.5 f_yp W_el/γ_M0; a bolt as pin 0.9 f_yp W (W_el for
/// 10.9, W_pl = 16/(3π) W_el otherwise); a replaceable pin 0.8 f_yp W_el/γ_M6,ser.
struct PIN_BENDING_TERMS
{
    bool Bolt = false, Class_10_9 = false;
    double W_el = 0.0, W_pl = 0.0; ///< mm³
    double F_yp = 0.0;             ///< N/mm²
    double M_Rd = 0.0;             ///< N m
    double M_Rd_ser = 0.0;         ///< N m
};

/// One interaction of Table 3.10 (shear and bending) or 3.4 (shear and tension).
struct PIN_INTERACTION
{
    bool Formed = false;
    bool Negative = false; ///< U < 0: an error, U_max undetermined
    double U = 0.0;
};

/// One pass of the check.
struct PIN_PASS_TERMS
{
    int Situation = PIN_SYMMETRIC_MAX_MOMENT;
    bool Shear_Section = false;
    PIN_ACTION_TERMS Shear_Action;
    PIN_CHECK Shear;
    bool Bearing_Section = false;
    PIN_CHECK Bearing_1;
    PIN_SERVICEABILITY_CHECK Serviceability_1;
    EYE_BAR_2_FORCE_TERMS Force_2, Force_2_Ser;
    PIN_CHECK Bearing_2;
    PIN_SERVICEABILITY_CHECK Serviceability_2;
    bool Moment_from_Model = false; ///< M_Ed comes from the pin model and has its text
    PIN_ACTION_TERMS Moment_Action, Moment_Action_Ser;
    PIN_CHECK Bending, Bending_Ser;
    bool Tension_Section = false;
    PIN_PROOF Tension;
    bool Interactions = false; ///< loads and F_v,Rd above 0.001 N
    PIN_INTERACTION Shear_Bending, Shear_Tension;
};

/// Everything the check of a pin connection is formed from, and its outcome.
struct PIN_CONNECTION_TERMS
{
    bool Later_Edition = false;
    bool Refused = false; ///< negative design forces: the error line stands for the proofs
    /// The joint with the results the check stored, U_max and Result_Flags (LAP_FAILED on an error,
    /// LAP_PIN_GEOMETRY when a geometric requirement is missed).
    BOLTED_LAP_JOINT Joint;
    int Governing_Situation = -1; ///< the pass that raised U_max last, -1 when none
    PIN_GEOMETRY_TERMS Geometry;
    SHEAR_TERMS Shear;
    BEARING_TERMS Bearing_1, Bearing_2;
    PIN_SERVICEABILITY_TERMS Serviceability_1, Serviceability_2;
    PIN_BENDING_TERMS Bending;
    TENSION_TERMS Tension;
    std::vector<PIN_PASS_TERMS> Passes;
};

/// The terms of the check of a pin joint (Fastener.Kind FASTENER_PIN, Factors set) in the edition given; the joint's
/// results are taken as the caller left them (cleared). It prints nothing.
PIN_CONNECTION_TERMS Pin_Connection_Terms(const BOLTED_LAP_JOINT& joint, bool later_edition);
/// The geometric requirements of Table 3.9 of the joint.
PIN_GEOMETRY_TERMS Pin_Geometry_Terms(const BOLTED_LAP_JOINT& joint);

/// The text of the check at the detail level; nothing without a list.
void Write_Pin_Connection_Terms(const PIN_CONNECTION_TERMS& terms, std::FILE* list, int detail);
/// The text of the geometric requirements.
void Write_Pin_Geometry_Terms(const PIN_GEOMETRY_TERMS& terms, std::FILE* list, int detail);
