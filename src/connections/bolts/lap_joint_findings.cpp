/*
 * Runs the design proofs of one bolted lap joint in a fixed order, writes resistances, utilisation
 * and failure flags into the joint, and records each proof or finding as a step for later
 * printing. The proofs share the joint through a run record, and order matters: the M12 rule and
 * the interactions use resistances that earlier proofs have left in the result block. Most proofs
 * follow one pattern: form the terms, store the resistance, then judge it and append the step.
 * Negative design forces stop the run before the first proof, and pins take a separate path that
 * yields one terms record instead of steps.
 */
#include "connections/bolts/lap_joint_findings.h"

#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/threaded_hole_engagement.h"
#include "report/text/text_records.h"

#include <cstdio>

namespace {

// One value serves as slack for forces in N, lengths in mm and utilisations, so a utilisation
// counts as exceeded only above 1.001.
constexpr double Tolerance = 0.001;
constexpr double Min_Net_Area = 0.1; ///< mm²
constexpr int Double_Shear = 2;

/// The proofs of one joint as they run: the joint they fill and the steps found so far.
struct LAP_PROOF_RUN
{
    // Both references point to objects owned elsewhere: the caller's joint, which the proofs
    // change in place, and the step list of the findings, which must outlive the run.
    BOLTED_LAP_JOINT& J;
    std::vector<LAP_STEP>& Steps;
    bool Later_Edition = false;
};

bool Double_Shear_Joint(const BOLTED_LAP_JOINT& j)
{
    return j.Shear_Planes == Double_Shear;
}

/// The shear action on one plane: F_v,Ed/2 in double shear.
double Shear_per_Plane(const BOLTED_LAP_JOINT& j)
{
    // In double shear 100 kN on the bolt leave 50 kN for each plane. The result must be compared
    // with a resistance that also holds for one plane.
    return Double_Shear_Joint(j) ? j.F_v_Ed / 2.0 : j.F_v_Ed;
}

// Gives the error code that the judgement expects: 1 for a resistance under the threshold
// Negative_Resistance, else 0.
int Refused_Below_Zero(double R)
{
    return R < Negative_Resistance ? 1 : 0;
}

/// Judges the proof against the action, keeps the judgement in the joint and adds the proof to the steps.
template <class TERMS>
void Judge_and_Keep(LAP_PROOF_RUN& run, LAP_RESISTANCE_PROOF<TERMS>& proof, int e, double R, double A, int bits)
{
    // The order is binding: the judgement must be in the proof and in the joint before the proof
    // is moved into the list. After the call the caller's proof is a moved-from object, so
    // anything still needed has to be read from run.Steps.back(). Appending may also relocate the
    // list, so no reference to an earlier step may be held across this call.
    proof.Judgement = Judge_Lap_Terms(run.J.Has_Loads != 0, e, R, A);
    Keep_Lap_Judgement(run.J, proof.Line, proof.Judgement, bits);
    run.Steps.emplace_back(std::move(proof));
}

LAP_PROOF_HEAD Head(const char* title, bool standalone = false, const char* note = nullptr)
{
    LAP_PROOF_HEAD head;
    // A null title means no title and must become an empty string, as a std::string may not be
    // built from null; Prove_Tension relies on this for rivets.
    head.Title = title != nullptr ? title : "";
    head.Standalone = standalone;
    // Only the pointer is kept, while the title is copied. The note must therefore outlive the
    // findings, as the string literals passed here do.
    head.Note = note;
    return head;
}

void Prove_Shear(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    // The remark about the halved force makes sense only when there is a force to judge.
    const bool half = Double_Shear_Joint(j) && j.Has_Loads != 0;
    SHEAR_PROOF proof;
    proof.Head = Head("Abscheren", false, half ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)" : nullptr);
    proof.Formed = true;
    proof.Terms = Shear_Terms(Shear_Inputs(j));
    proof.Line = {"F╬\\v,Ed╬r", "F╬\\v,Rd╬r", Double_Shear_Joint(j)};
    // Stored before judging because the M12 rule and the interaction with tension read F_v,Rd from
    // the result block later.
    const double R = j.Results.F_v_Rd = proof.Terms.F_v_Rd;
    Judge_and_Keep(run, proof, Refused_Below_Zero(R), R, Shear_per_Plane(j), LAP_SHEAR_SIDE);
}

// Shared start of both bearing proofs; the caller still has to add the heading, the line symbols
// and the judgement.
BEARING_PROOF Bearing_Proof(LAP_PROOF_RUN& run, int plate)
{
    BEARING_PROOF proof;
    proof.Formed = true;
    proof.Terms = Bearing_Terms(Bearing_Inputs(run.J, plate, run.Later_Edition));
    return proof;
}

void Prove_Bearing_1(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const FASTENER& f = j.Fastener;
    BEARING_PROOF proof = Bearing_Proof(run, LAP_PLATE_1);
    proof.Head = Head("Lochleibung");
    if ((j.Options & LAP_PLATE_2_UNCHECKED) == 0) {
        char title[80];
        std::snprintf(title, sizeof title, "Lochleibung von %s und %s",
                      f.Kind == FASTENER_ANCHOR ? "Stahlplatte" : "Blech 1",
                      f.Kind == FASTENER_RIVET ? "Niet" : "Schraube");
        // The short title must be saved before it is overwritten. With plate 2 also checked, the
        // long title names the plate, and the short one remains for the lowest detail level. The
        // local buffer may go out of scope, since the assignment copies it into a string.
        proof.Head.Compute_Title = proof.Head.Title;
        proof.Head.Title = title;
    }
    proof.Line = {"F╬\\v,Ed╬r", "F╬\\b,Rd╬r"};
    const double R = j.Results.F_b_Rd = proof.Terms.F_b_Rd;
    // Plate 1 is judged against the full F_v,Ed even in double shear, whereas Prove_Bearing_2 uses
    // half of it: 100 kN load plate 1 with 100 kN and plate 2 with 50 kN.
    Judge_and_Keep(run, proof, Refused_Below_Zero(R), R, j.F_v_Ed, LAP_BEARING);
}

void Prove_Bearing_2(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    BEARING_PROOF proof = Bearing_Proof(run, LAP_PLATE_2);
    // Categories B and C name the fastener a bolt in the title even when its kind is a rivet.
    const bool slip_category = j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C;
    const bool rivet = j.Fastener.Kind == FASTENER_RIVET && !slip_category;
    const bool half = Double_Shear_Joint(j) && j.Has_Loads != 0;
    proof.Head = Head(rivet ? "Lochleibung von Blech 2 und Niet╬r" : "Lochleibung von Blech 2 und Schraube╬r", false,
                      half ? "  ╬S(mit F╬\\v,Ed╬r╬S/2)" : nullptr);
    proof.Head.Line_Levels_Only = true;
    proof.Line = {"F╬\\v,Ed╬r", "F╬\\b,Rd╬r", Double_Shear_Joint(j)};
    const double R = j.Results.F_b_Rd_2 = proof.Terms.F_b_Rd;
    Judge_and_Keep(run, proof, Refused_Below_Zero(R), R, Shear_per_Plane(j), LAP_BEARING);
}

void Prove_Bearing(LAP_PROOF_RUN& run)
{
    const BOLTED_LAP_JOINT& j = run.J;
    Prove_Bearing_1(run);
    // Anchors get no second bearing proof; F_b,Rd of plate 2 then keeps its entry value, which the
    // M12 rule allows for by ignoring values of about zero.
    if ((j.Options & LAP_PLATE_2_UNCHECKED) == 0 && j.Fastener.Kind != FASTENER_ANCHOR) {
        Prove_Bearing_2(run);
    }
}

/// F_s,Rd at the limit state, stored with the preload it takes; the error code of the resistance.
int Form_Slip(LAP_PROOF_RUN& run, bool serviceability, SLIP_PROOF& proof)
{
    BOLTED_LAP_JOINT& j = run.J;
    // A pointer to member picks the result field once, so both limit states share the code below.
    double LAP_JOINT_RESULTS::*field = serviceability ? &LAP_JOINT_RESULTS::F_s_Rd_ser : &LAP_JOINT_RESULTS::F_s_Rd;
    // Any answer other than Slip_Check_Goes_On ends the proof with Formed still false and the
    // result field untouched. Only a nonzero answer marks the bolt as not slip-resistant and
    // counts as an error.
    if (const int refused = Slip_Check_Refusal(&j, nullptr); refused != Slip_Check_Goes_On) {
        proof.Terms.Not_Slip_Resistant = refused != 0;
        return refused;
    }
    proof.Formed = true;
    // The reference points into the proof, so it is valid only until the proof is moved into the
    // steps.
    const SLIP_TERMS& terms = proof.Terms.Slip = Slip_Terms(Slip_Inputs(j, serviceability));
    j.Results.*field = terms.F_s_Rd;
    // Without a partial factor the preload is not stored. With missing clamping it is stored
    // first, and the error is returned afterwards; both cases give the code 1 whatever F_s,Rd
    // holds.
    if (terms.Status == SLIP_NO_PARTIAL_FACTOR) {
        return 1;
    }
    j.Results.F_p_C = terms.Inputs.Preload.F_p_C;
    if (terms.Status == SLIP_NO_CLAMPING) {
        return 1;
    }
    return Refused_Below_Zero(terms.F_s_Rd);
}

void Prove_Slip(LAP_PROOF_RUN& run, bool serviceability)
{
    BOLTED_LAP_JOINT& j = run.J;
    SLIP_PROOF proof;
    proof.Head = Head("Gleiten");
    // The resistance must be formed first, because the judgement below reads it back from the
    // result block. The serviceability case compares F_s,Rd,ser with F_v,Ed,ser, the ultimate case
    // F_s,Rd with F_v,Ed, so the two pairs must not be mixed.
    const int e = Form_Slip(run, serviceability, proof);
    if (serviceability) {
        proof.Line = {"F╬\\v,Ed,ser╬r", "F╬\\s,Rd,ser╬r"};
        Judge_and_Keep(run, proof, e, j.Results.F_s_Rd_ser, j.F_v_Ed_ser, LAP_SHEAR_SIDE);
    } else {
        proof.Line = {"F╬\\v,Ed╬r", "F╬\\s,Rd╬r"};
        Judge_and_Keep(run, proof, e, j.Results.F_s_Rd, j.F_v_Ed, LAP_SHEAR_SIDE);
    }
}

/// EN 1993-1-8 Table 3.2, category C: N_net,Rd = A_net f_y / γ_M0 along the critical tear line.
void Prove_Net_Section(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    NET_SECTION_PROOF proof;
    proof.Head = Head("Querschnittsversagen");
    proof.Formed = true;
    NET_SECTION_TERMS& t = proof.Terms;
    t.A_net = j.Net_Area;
    t.F_y = j.Plate_1.Material.Fy;
    t.Gamma_M0 = j.Factors->Gamma_M0;
    // 1000 mm² with f_y = 235 N/mm² and γ_M0 = 1.0 give 235 000 N = 235 kN. The material is that
    // of plate 1, and Factors must be set, as it is used without a null test.
    t.N_net_Rd = Divide_by_Gamma(t.A_net * t.F_y, t.Gamma_M0);
    j.Results.N_net_Rd = t.N_net_Rd;
    proof.Line = {"▓F╬\\v,Ed╬r", "N╬\\net,Rd╬r"};
    const double R = t.N_net_Rd;
    // Judged against the summed force, not the force of one bolt, since the net section carries
    // the whole group.
    Judge_and_Keep(run, proof, Refused_Below_Zero(R), R, j.Sum_F_v_Ed, LAP_BOTH_SIDES);
}

// Every heading needs a matching Close_Category, which ends the indent of the category.
void Open_Category(LAP_PROOF_RUN& run, const char* heading)
{
    run.Steps.emplace_back(LAP_CATEGORY_HEADING{heading});
}

void Close_Category(LAP_PROOF_RUN& run)
{
    run.Steps.emplace_back(LAP_CATEGORY_END{});
}

// Category A proves shear and bearing, B adds slip at serviceability, C puts slip at the ultimate
// limit state first and has no shear proof. F_v,Rd thus keeps its entry value in category C; if
// that is zero, the M12 rule and the interaction with tension are skipped.
void Shear_Category_Proofs(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const bool anchor = j.Fastener.Kind == FASTENER_ANCHOR;
    if (j.Shear_Category == CATEGORY_A) {
        Open_Category(run, anchor ? "Scher-/Lochleibungsverbindung"
                                  : "Scherverbindung Kategorie A:  Scher-/Lochleibungsverbindung");
        if (j.Check_Shear != 0) {
            Prove_Shear(run);
        }
        if (j.Check_Bearing != 0) {
            Prove_Bearing(run);
        }
    } else if (j.Shear_Category == CATEGORY_B) {
        Open_Category(run, "Scherverbindung Kategorie B:  Gleitfeste Verbindung im GZG");
        if (j.Check_Shear != 0) {
            Prove_Shear(run);
        }
        if (j.Check_Bearing != 0) {
            Prove_Bearing(run);
        }
        if (j.Check_Slip != 0) {
            Prove_Slip(run, true);
        }
    } else if (j.Shear_Category == CATEGORY_C) {
        Open_Category(run, "Scherverbindung Kategorie C:  Gleitfeste Verbindung im GZT");
        if (j.Check_Slip != 0) {
            Prove_Slip(run, false);
        }
        // The later edition drops the bearing proof of category C.
        if (j.Check_Bearing != 0 && !run.Later_Edition) {
            Prove_Bearing(run);
        }
        // A net area of about zero means there is no section to prove, so the proof is left out
        // instead of failing with no resistance.
        if (j.Check_Net_Section != 0 && j.Net_Area > Min_Net_Area) {
            Prove_Net_Section(run);
        }
    } else {
        // Leaves without closing, because no heading was opened for an unknown or absent category.
        return;
    }
    Close_Category(run);
}

/// EN 1993-1-8 3.6.1(5): M12 and M14 bolts may be used in 2 mm clearance holes provided that the resistance based on
/// bearing is less than or equal to that based on bolt shear (taken as 0.85 times Table 3.4's): the bolt must not be
/// the weaker part, so that bearing, the ductile mode, governs.
void Apply_M12_Rule(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const LAP_JOINT_RESULTS& r = j.Results;
    // The rule needs both resistances from the proofs before it, and a fastener for which the
    // reduction factor function answers 1.
    if (r.F_v_Rd <= Tolerance || r.F_b_Rd <= Tolerance || Calc_Shear_Reduction_Factor(j.Fastener, nullptr) != 1) {
        return;
    }
    LAP_M12_RULE rule;
    rule.F_v_Rd = r.F_v_Rd;
    // The smaller bearing resistance counts, and plate 2 takes part only if it was proved. F_b,Rd
    // = 80 and 70 kN give 70 kN, which meets the rule with F_v,Rd = 75 kN; with plate 2 at 0 the
    // 80 kN count and the rule is broken.
    rule.F_b_min = r.F_b_Rd_2 > Tolerance && r.F_b_Rd_2 < r.F_b_Rd ? r.F_b_Rd_2 : r.F_b_Rd;
    rule.Met = rule.F_b_min <= rule.F_v_Rd + Tolerance;
    if (!rule.Met) {
        j.Result_Flags |= LAP_SHEAR_SIDE;
    }
    run.Steps.emplace_back(rule);
}

void Prove_Tension(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    TENSION_PROOF proof;
    proof.Head = Head(j.Fastener.Kind == FASTENER_RIVET ? nullptr : "Zugversagen");
    proof.Terms = Tension_Terms(Tension_Inputs(j, run.Later_Edition));
    proof.Line = {"F╬\\t,Ed╬r", "F╬\\t,Rd╬r"};
    int e = 0;
    // A fastener without a tension rule here keeps F_t,Rd = 0.
    if (proof.Terms.Status != TENSION_NOT_APPLICABLE) {
        proof.Formed = true;
        j.Results.F_t_Rd = proof.Terms.F_t_Rd;
        e = Refused_Below_Zero(proof.Terms.F_t_Rd);
    }
    // The proof is judged and listed even when no tension rule applies; Formed = false then tells
    // the writer that there are no terms to print.
    Judge_and_Keep(run, proof, e, j.Results.F_t_Rd, j.F_t_Ed, LAP_TENSION_SIDE);
}

void Prove_Punching(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    PUNCHING_PROOF proof;
    proof.Head = Head("Durchstanzen");
    proof.Line = {"F╬\\t,Ed╬r", "B╬\\p,Rd╬r"};
    int e = 0;
    // Where punching does not apply, the step is still added, with the stored B_p,Rd and no error
    // code.
    if (Punching_Applies(j.Fastener)) {
        proof.Formed = true;
        proof.Terms = Punching_Terms(Punching_Inputs(j, run.Later_Edition));
        j.Results.B_p_Rd = proof.Terms.B_p_Rd;
        e = Refused_Below_Zero(proof.Terms.B_p_Rd);
    }
    Judge_and_Keep(run, proof, e, j.Results.B_p_Rd, j.F_t_Ed, LAP_PUNCHING);
}

void Tension_Category_Proofs(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const bool anchor = j.Fastener.Kind == FASTENER_ANCHOR;
    const bool rivet = j.Fastener.Kind == FASTENER_RIVET;
    if (j.Tension_Category != CATEGORY_D && j.Tension_Category != CATEGORY_E) {
        return;
    }
    if (j.Tension_Category == CATEGORY_D) {
        // Changes the caller's joint: from here on the fastener counts as not preloaded. The shear
        // categories, with their slip proofs, have already run by now and must stay ahead of this.
        j.Fastener.Preloaded = 0;
    }
    Open_Category(run, j.Tension_Category == CATEGORY_E ? "Zugverbindung Kategorie E:  Vorgespannt"
                       : anchor                         ? "Zugverbindung"
                                                        : "Zugverbindung Kategorie D:  Nicht vorgespannt");
    if (j.Check_Tension != 0) {
        Prove_Tension(run);
    }
    // Rivets get a punching proof only under the later edition.
    if (j.Check_Punching != 0 && !(rivet && !run.Later_Edition)) {
        Prove_Punching(run);
    }
    Close_Category(run);
}

/// EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1; anchors with a head the squares of EN 1992-4.
void Prove_Shear_and_Tension(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    LAP_JOINT_RESULTS& r = j.Results;
    // Besides skipping needless work, this keeps the two divisions below from a zero or negative
    // divisor, as when one of the proofs was not run.
    if (j.Has_Loads == 0 || r.F_v_Rd <= Tolerance || r.F_t_Rd <= Tolerance) {
        return;
    }
    const FASTENER& f = j.Fastener;
    const bool anchor = f.Kind == FASTENER_ANCHOR;
    LAP_SHEAR_TENSION step;
    step.Headed = anchor && f.Anchor_Head_Plate > 0;
    step.Title = step.Headed ? "Kombination von Querlast mit Zug (Stahlbruch)"
                 : anchor    ? "Kombination von Abscheren und Zug (Stahlbruch)"
                             : "Kombination von Abscheren und Zug";
    step.Shear_Symbol = Double_Shear_Joint(j) ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r";
    const double r_v = Shear_per_Plane(j) / r.F_v_Rd;
    const double r_t = j.F_t_Ed / r.F_t_Rd;
    // With d = 20 mm the limit is 10 mm: a 12 mm layer takes this branch, a layer of exactly 10 mm
    // does not. The step is still recorded so that the writer can report the case, and the
    // utilisation is set to 0 explicitly.
    if (step.Headed && j.Has_Packing != 0 && j.Packing_Thickness > Tolerance + 0.5 * f.D) {
        // Shear with a lever arm (EN 1992-4) is checked through the steel shear resistance alone.
        step.Lever_Arm = true;
        r.U_Shear_Tension = 0.0;
        run.Steps.emplace_back(step);
        return;
    }
    constexpr double one_over_1_4 = 1.0 / Shear_Tension_Interaction_Divisor;
    // Ratios of 0.5 in shear and 0.7 in tension give 0.5 + 0.7/1.4 = 1.0 by the linear rule, but
    // 0.25 + 0.49 = 0.74 by the squares for headed anchors.
    const double U_raw = step.Headed ? r_v * r_v + r_t * r_t : r_v + r_t * one_over_1_4;
    r.U_Shear_Tension = U_raw;
    // The result block keeps the unrounded value, while the step and the joint's utilisation use
    // the rounded one. The tests below therefore decide on the same number that is recorded for
    // printing.
    step.U = Round_Utilisation(U_raw);
    if (step.U < Negative_Resistance) {
        step.Negative = true;
        j.Result_Flags |= LAP_BOTH_SIDES;
    } else if (step.U > Tolerance) {
        step.Shown = true;
        Keep_Utilisation(j, step.U);
    }
    run.Steps.emplace_back(step);
}

void Prove_Resin_Bearing(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    RESIN_BEARING_PROOF proof;
    proof.Head = Head("Lochleibung des Injektionsharzes");
    proof.Formed = true;
    proof.Terms = Calc_Resin_Bearing(j);
    proof.Line = {"F╬\\v,Ed╬r", "F╬\\b,Rd,resin╬r"};
    const double R = j.Results.F_b_Rd_resin = proof.Terms.F;
    Judge_and_Keep(run, proof, Refused_Below_Zero(R), R, j.F_v_Ed, LAP_BEARING);
}

void Prove_Pry_Out(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    PRY_OUT_PROOF proof;
    // The terms decide first whether the proof applies; if not, no step is added at all, unlike
    // tension and punching, which then leave an unformed one.
    proof.Terms = Pry_Out_Terms(j);
    if (!proof.Terms.Applies) {
        return;
    }
    proof.Head = Head("Betonausbruch auf der lastabgewandten Seite", true);
    proof.Formed = true;
    proof.Line = {"F╬\\v,Ed╬r", "V╬\\Rd,cp╬r", false, false};
    const double R = j.Results.V_Rd_cp = proof.Terms.V_Rd_cp;
    // The error code is fixed at 0 here and in Prove_Anchor_Cone, so these two concrete proofs
    // leave the outcome to the comparison of resistance and action.
    Judge_and_Keep(run, proof, 0, R, j.F_v_Ed, LAP_SHEAR_SIDE);
}

void Prove_Anchor_Cone(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    ANCHOR_CONE_PROOF proof;
    proof.Terms = Anchor_Cone_Terms(j);
    if (!proof.Terms.Applies) {
        return;
    }
    proof.Head = Head("kegelförmiger Betonausbruch", true);
    proof.Formed = true;
    proof.Line = {"F╬\\t,Ed╬r", "N╬\\Rd,c╬r", false, false};
    const double R = j.Results.N_Rd_c = proof.Terms.N_Rd_c;
    Judge_and_Keep(run, proof, 0, R, j.F_t_Ed, LAP_TENSION_SIDE);
}

void Prove_Concrete_Interaction(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    // Runs after the pry-out and cone proofs, so the joint already holds V_Rd,cp and N_Rd,c where
    // these apply. A negative result flags both sides and is kept out of the utilisation.
    const CONCRETE_INTERACTION_TERMS terms = Concrete_Interaction_Terms(j);
    if (!terms.Applies) {
        return;
    }
    if (terms.Negative) {
        j.Result_Flags |= LAP_BOTH_SIDES;
    } else {
        Keep_Utilisation(j, terms.U);
    }
    run.Steps.emplace_back(terms);
}

void Prove_Block_Tearing(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const STEEL_MATERIAL& m = j.Plate_1.Material;
    // The areas enter in place of the lengths with the thickness 1.
    BLOCK_TEARING_INPUTS block;
    block.Concentric = (j.Options & LAP_CONCENTRIC_BLOCK) != 0;
    // An area of 300 mm² passed as a length of 300 mm with T = 1 gives 300 mm² again, so the
    // general formula works without knowing the real lengths. T must stay 1 for as long as areas
    // are passed.
    block.T = 1.0;
    block.L_nt = j.Block_A_nt;
    block.L_nv = j.Block_A_nv;
    block.L_gv = j.Block_A_gv;
    block.F_y = m.Fy;
    block.F_u = m.Fu;
    block.Gamma_M0 = j.Factors->Gamma_M0;
    block.Gamma_M2 = j.Factors->Gamma_M2;
    block.Later_Edition = run.Later_Edition;
    BLOCK_TEARING_PROOF proof;
    proof.Head = Head("Blockversagen von Schraubengruppen", true);
    proof.Formed = true;
    proof.Terms = Block_Tearing_Terms(block);
    proof.Line = {"V╬\\eff,Ed╬r", "V╬\\eff,Rd╬r"};
    const double R = j.Results.V_eff_Rd = proof.Terms.V_eff_Rd;
    Judge_and_Keep(run, proof, Refused_Below_Zero(R), R, j.V_eff_Ed, LAP_FAILED);
}

void Prove_Angle(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const STEEL_MATERIAL& m = j.Plate_1.Material;
    ANGLE_LEG_INPUTS in;
    in.N = j.Angle_Bolts_per_Row;
    in.E1 = j.E1_1;
    in.P1 = j.P1;
    in.E2 = j.E2_1;
    // The hole diameter is derived from the bolt: d = 20 mm with a clearance of 2 mm gives 22 mm.
    in.D0 = j.Fastener.D + Hole_Clearance(j.Fastener);
    in.T = j.Plate_1.T;
    in.A_net = j.Angle_Net_Area;
    in.F_y = m.Fy;
    in.F_u = m.Fu;
    in.Gamma_M2 = j.Factors->Gamma_M2;
    in.Block_Tearing = j.Check_Block_Tearing != 0;
    in.Later_Edition = run.Later_Edition;
    ANGLE_PROOF proof;
    proof.Head = Head("Einseitig angeschlossene Winkel unter Zugbeanspruchung", true);
    proof.Formed = true;
    proof.Terms.Bolts = in.N;
    proof.Terms.Angle = Angle_Leg_Terms(in);
    proof.Line = {"N╬\\Ed╬r", "N╬\\u,Rd╬r"};
    const double R = j.Results.N_u_Rd = proof.Terms.Angle.N_u_Rd;
    Judge_and_Keep(run, proof, Refused_Below_Zero(R), R, j.N_Ed, LAP_FAILED);
    // An overloaded angle fails the joint outright.
    const auto& kept = std::get<ANGLE_PROOF>(run.Steps.back());
    if (kept.Judgement.U > 1.0 + Tolerance) {
        j.Result_Flags |= LAP_FAILED;
    }
}

void Prove_Thread_Engagement(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    LAP_SCREW_IN_DEPTH step;
    // The thread is that of plate 2, into which the bolt is screwed; the step is recorded whether
    // or not the depth suffices.
    step.Terms = Threaded_Hole_Terms(j.Plate_2, j.Fastener, EC3_NAD_Version == 1);
    if (step.Terms.Failed) {
        j.Result_Flags |= LAP_THREAD_ENGAGEMENT;
    }
    run.Steps.emplace_back(step);
}

// The order carries data: shear results must exist before the M12 rule, shear and tension results
// before their interaction, both concrete proofs before theirs. Injection bolts end after the
// resin proof and rivets after the interaction, so a proof added further down does not reach them.
void Run_Proofs(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    const int kind = j.Fastener.Kind;
    Shear_Category_Proofs(run);
    if (kind == FASTENER_BOLT) {
        Apply_M12_Rule(run);
    }
    if (kind == FASTENER_INJECTION_BOLT) {
        if (j.Check_Bearing != 0) {
            Prove_Resin_Bearing(run);
        }
        return;
    }
    if (kind == FASTENER_ANCHOR) {
        Prove_Pry_Out(run);
    }
    Tension_Category_Proofs(run);
    if (kind == FASTENER_ANCHOR) {
        Prove_Anchor_Cone(run);
    }
    Prove_Shear_and_Tension(run);
    if (kind == FASTENER_RIVET) {
        return;
    }
    if (kind == FASTENER_ANCHOR) {
        Prove_Concrete_Interaction(run);
    }
    if (j.Check_Block_Tearing != 0) {
        Prove_Block_Tearing(run);
    }
    if (j.Check_Angle != 0) {
        Prove_Angle(run);
    }
    // The screw-in depth is examined only for ordinary bolts in a threaded hole and only when
    // loads are given.
    if (j.Has_Loads != 0 && kind == FASTENER_BOLT && j.Fastener.Threaded_Hole != 0) {
        Prove_Thread_Engagement(run);
    }
}

/// A design force that no proof of the chosen categories takes up (no shear category, no tension category, or an
/// injection bolt, which gets no tension proofs) is left unchecked: such a joint gets no positive verdict, since a
/// connection must be shown to resist every action on it (EN 1993-1-8 3.4.1).
void Refuse_Unchecked_Forces(LAP_PROOF_RUN& run)
{
    BOLTED_LAP_JOINT& j = run.J;
    if (j.Has_Loads == 0) {
        return;
    }
    const bool shear_proofs =
        j.Shear_Category == CATEGORY_A || j.Shear_Category == CATEGORY_B || j.Shear_Category == CATEGORY_C;
    const bool tension_proofs = j.Fastener.Kind != FASTENER_INJECTION_BOLT &&
                                (j.Tension_Category == CATEGORY_D || j.Tension_Category == CATEGORY_E);
    LAP_UNCHECKED_FORCES step;
    // Forces up to 0.001 N count as absent, so rounding residue does not refuse a joint.
    step.Shear = j.F_v_Ed > Tolerance && !shear_proofs;
    step.Tension = j.F_t_Ed > Tolerance && !tension_proofs;
    if (!step.Shear && !step.Tension) {
        return;
    }
    j.Result_Flags |= LAP_FAILED;
    run.Steps.emplace_back(step);
}

} // namespace

LAP_JOINT_FINDINGS Find_Lap_Joint_Proofs(BOLTED_LAP_JOINT& joint)
{
    LAP_JOINT_FINDINGS findings;
    // Nothing is proved with negative forces: the steps stay empty, the joint is flagged as
    // failed, and U_max is set to the mark for an undetermined value so that no old utilisation
    // remains.
    if (Has_Negative_Design_Forces(joint)) {
        findings.Negative_Forces = true;
        joint.Result_Flags |= LAP_FAILED;
        joint.Results.U_max = Undetermined_Utilisation;
        return findings;
    }
    LAP_PROOF_RUN run{joint, findings.Steps, EC3_NAD_Version != 0};
    Run_Proofs(run);
    // Must follow the proofs, so that the refusal stands as the last step. Flags are only added
    // with OR throughout the run, so bits that were set on entry survive it.
    Refuse_Unchecked_Forces(run);
    return findings;
}

LAP_JOINT_FINDINGS Find_Pin_Joint_Proofs(BOLTED_LAP_JOINT& joint)
{
    LAP_JOINT_FINDINGS findings;
    // The terms are built in place inside the findings, and the reference stays valid while they
    // are filled here. They carry a joint of their own, from which only the result block and the
    // flags are taken over; the flags are replaced, not added to.
    const PIN_CONNECTION_TERMS& terms = findings.Pin.emplace(Pin_Connection_Terms(joint, EC3_NAD_Version != 0));
    joint.Results = terms.Joint.Results;
    joint.Result_Flags = terms.Joint.Result_Flags;
    return findings;
}

int Governing_Pin_Situation(const LAP_JOINT_FINDINGS& findings)
{
    // Tests for the pin terms first, because reading an empty optional is undefined; findings of a
    // joint with steps thus give -1.
    return findings.Pin ? findings.Pin->Governing_Situation : -1;
}
