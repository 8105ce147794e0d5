#pragma once
// What the proofs of one bolted lap joint found, step by step in the order they ran: the category headings, each
// proof's resistance terms and judgement, the M12 rule, the interactions, the screw-in depth and the refusals; for a
// pin, the terms of the pin connection. The check forms the findings once and keeps their results in the joint; the
// writer prints them and calculates nothing.

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/block_tearing.h"
#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/concrete_cone.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/lap_joint_special_proofs.h"
#include "connections/bolts/pin_connection_terms.h"
#include "connections/bolts/punching_resistance.h"
#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/slip_resistance.h"
#include "connections/bolts/tension_resistance.h"
#include "connections/bolts/threaded_hole_engagement.h"

#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The title of a proof as Write_Lap_Proof_Title writes it.
struct LAP_PROOF_HEAD
{
    std::string Title; ///< empty: no title
    bool Standalone = false;
    const char* Note = nullptr;
    std::string Compute_Title;     ///< the title at level 0 where it differs; empty: Title
    bool Line_Levels_Only = false; ///< no title below level 1
};

/// One proof whose resistance is a terms record, judged against one design force.
template <class TERMS>
struct LAP_RESISTANCE_PROOF
{
    LAP_PROOF_HEAD Head;
    bool Formed = false; ///< the resistance applies: its terms are printed
    TERMS Terms;
    LAP_PROOF_LINE Line;
    LAP_JUDGEMENT Judgement;
};

/// The slip resistance at either limit state, or the refusal of a bolt that is not slip-resistant.
struct LAP_SLIP_TERMS
{
    bool Not_Slip_Resistant = false;
    SLIP_TERMS Slip;
};

/// EN 1993-1-8 Table 3.2, category C: N_net,Rd = A_net f_y / γ_M0 (mm², N/mm², N).
struct NET_SECTION_TERMS
{
    double A_net = 0.0, F_y = 0.0, Gamma_M0 = 0.0;
    double N_net_Rd = 0.0;
};

/// The angle connected by one leg with n bolts in its row.
struct LAP_ANGLE_TERMS
{
    int Bolts = 0;
    ANGLE_LEG_TERMS Angle;
};

/// The heading of a whole category and the end of its indent.
struct LAP_CATEGORY_HEADING
{
    const char* Heading = "";
};
struct LAP_CATEGORY_END
{};

/// EN 1993-1-8 3.6.1(5): min F_b,Rd of an M12 or M14 bolt in a 2 mm clearance hole at most its F_v,Rd (N).
struct LAP_M12_RULE
{
    double F_v_Rd = 0.0, F_b_min = 0.0;
    bool Met = false;
};

/// EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd); for headed anchors the sum of the squares.
struct LAP_SHEAR_TENSION
{
    const char* Title = "";
    const char* Shear_Symbol = ""; ///< "(F_v,Ed/2)" in double shear
    bool Headed = false;
    bool Lever_Arm = false; ///< a headed anchor over a mortar layer thicker than d/2: no interaction proof
    bool Negative = false;  ///< U below 0
    bool Shown = false;     ///< U above 0.001
    double U = 0.0;         ///< rounded
};

/// The screw-in depth of a bolt in the threaded hole of plate 2.
struct LAP_SCREW_IN_DEPTH
{
    THREADED_HOLE_TERMS Terms;
};

/// Design forces that no proof of the chosen categories takes up.
struct LAP_UNCHECKED_FORCES
{
    bool Shear = false, Tension = false;
};

using SHEAR_PROOF = LAP_RESISTANCE_PROOF<SHEAR_TERMS>;
using BEARING_PROOF = LAP_RESISTANCE_PROOF<BEARING_TERMS>;
using SLIP_PROOF = LAP_RESISTANCE_PROOF<LAP_SLIP_TERMS>;
using NET_SECTION_PROOF = LAP_RESISTANCE_PROOF<NET_SECTION_TERMS>;
using TENSION_PROOF = LAP_RESISTANCE_PROOF<TENSION_TERMS>;
using PUNCHING_PROOF = LAP_RESISTANCE_PROOF<PUNCHING_TERMS>;
using BLOCK_TEARING_PROOF = LAP_RESISTANCE_PROOF<BLOCK_TEARING_TERMS>;
using ANGLE_PROOF = LAP_RESISTANCE_PROOF<LAP_ANGLE_TERMS>;
using RESIN_BEARING_PROOF = LAP_RESISTANCE_PROOF<RESIN_BEARING>;
using PRY_OUT_PROOF = LAP_RESISTANCE_PROOF<PRY_OUT_TERMS>;
using ANCHOR_CONE_PROOF = LAP_RESISTANCE_PROOF<ANCHOR_CONE_TERMS>;

using LAP_STEP = std::variant<LAP_CATEGORY_HEADING, LAP_CATEGORY_END, SHEAR_PROOF, BEARING_PROOF, SLIP_PROOF,
                              NET_SECTION_PROOF, LAP_M12_RULE, TENSION_PROOF, PUNCHING_PROOF, LAP_SHEAR_TENSION,
                              RESIN_BEARING_PROOF, PRY_OUT_PROOF, ANCHOR_CONE_PROOF, CONCRETE_INTERACTION_TERMS,
                              BLOCK_TEARING_PROOF, ANGLE_PROOF, LAP_SCREW_IN_DEPTH, LAP_UNCHECKED_FORCES>;

/// The findings of the proofs of a joint: the steps of a joint that is not a pin, or the terms of a pin.
struct LAP_JOINT_FINDINGS
{
    bool Negative_Forces = false; ///< refused before any proof (a pin's terms hold their own refusal)
    std::vector<LAP_STEP> Steps;
    std::optional<PIN_CONNECTION_TERMS> Pin;
};

/// Runs the proofs of a validated joint that is not a pin: fills its result block, U_max and Result_Flags (and clears
/// the preload switch of tension category D) and returns what they found; it prints nothing.
LAP_JOINT_FINDINGS Find_Lap_Joint_Proofs(BOLTED_LAP_JOINT& joint);
/// Forms the terms of a pin joint (Factors set) in the annex edition in force and keeps their result block, U_max and
/// Result_Flags in the joint, whose result block the caller has cleared; it prints nothing.
LAP_JOINT_FINDINGS Find_Pin_Joint_Proofs(BOLTED_LAP_JOINT& joint);
/// The index of the pin situation that raised U_max last, -1 when none or not a pin.
int Governing_Pin_Situation(const LAP_JOINT_FINDINGS& findings);
/// The texts of the findings at the detail level; nothing without a list.
void Write_Lap_Joint_Findings(const LAP_JOINT_FINDINGS& findings, std::FILE* list, int detail);
