#include "end_plate/report/joint_findings.h"

#include "end_plate/analysis/mesh_size.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/load_combinations.h"
#include "end_plate/report/strain_limits.h"
#include "end_plate/report/summary_scan.h"
#include "end_plate/report/utilisation_limits.h"
#include "standards/annex/nad_list.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

/// One part of the proviso: the finding that calls for it and the words that name it.
struct PROVISO_PART
{
    bool JOINT_FINDINGS::*Finding;
    const char* Words;
    bool Plural;
};

/// The parts in the order the proviso names them. Each check switched off, the torsion of shear forces beside a
/// shear centre, which no check takes, and the warping of a torsional moment on a section that warps; the maxima of
/// Table 3.3, which "should" be kept against corrosion and local buckling; the conditions the list notes as "EC
/// 3-Bedingung" (the throat minimum of the German annex among them); the bolt distances when they are not checked (the
/// FE and the bearing formulas of EN 1993-1-8, 3.6.1 hold only within the distances of Table 3.3) or belong to a
/// section of the cross-section editor, known by its centre lines only; FE results whose accuracy is not ensured; and
/// plastic strain limits raised above those the checks support, which the list marks red.
constexpr PROVISO_PART Proviso_Parts[] = {
    {&JOINT_FINDINGS::Plate_Unchecked, "die Stirnplatte", false},
    {&JOINT_FINDINGS::Section_Unchecked, "der Trägerquerschnitt", false},
    {&JOINT_FINDINGS::Shear_Centre_Torsion, "das Torsionsmoment aus dem Abstand des Schubmittelpunkts", false},
    {&JOINT_FINDINGS::Warping_Torsion, "die Wölbkrafttorsion", false},
    {&JOINT_FINDINGS::Welds_Unchecked, "die Schweißnähte", true},
    {&JOINT_FINDINGS::Bolts_Unchecked, "die Schrauben", true},
    {&JOINT_FINDINGS::Contact_Unchecked, "die Kontaktpressungen", true},
    {&JOINT_FINDINGS::Spacing_Maxima_Exceeded, "die maximalen Rand- und Lochabstände", true},
    {&JOINT_FINDINGS::EC3_Conditions_Unmet, "die Bedingungen nach EC 3-1-8", true},
    {&JOINT_FINDINGS::Distances_Unchecked, "die Rand- und Schraubenabstände", true},
    {&JOINT_FINDINGS::FE_Accuracy_Unsure, "die Genauigkeit der FE-Ergebnisse", false},
    {&JOINT_FINDINGS::Strain_Limits_Raised, "die erhöhten Dehnungsgrenzen", true},
};

std::string Proviso_of(const JOINT_FINDINGS& findings)
{
    std::vector<const PROVISO_PART*> parts;
    for (const PROVISO_PART& part : Proviso_Parts) {
        if (findings.*part.Finding) {
            parts.push_back(&part);
        }
    }
    if (parts.empty()) {
        return std::string();
    }
    std::string text = "sofern ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += i == 0 ? "" : i + 1 == parts.size() ? " und " : ", ";
        text += parts[i]->Words;
    }
    const bool plural = parts.size() > 1 || parts[0]->Plural;
    return text + (plural ? " separat nachgewiesen sind" : " separat nachgewiesen ist");
}

/// The first combination's result with an unmet condition of EN 1993-1-8, or null.
const COMBINATION_RESULT* First_Unmet_Condition(const END_PLATE& joint)
{
    const int n = Summary_Combination_Count(joint);
    for (int c = 0; c < n; ++c) {
        if (joint.Combination_Results[c].EC3_Conditions_Unmet != 0) {
            return &joint.Combination_Results[c];
        }
    }
    return nullptr;
}

/// A shear centre this far from the centroid, mm, takes the shear forces' torsion out of the checks.
constexpr double Shear_Centre_Offset_Neglected = 0.5;

} // namespace

bool Shear_Centre_Torsion_Neglected(const END_PLATE& joint)
{
    const PROFILE_VALUES& v = joint.Profile.values;
    if (std::hypot(v.y_M, v.z_M) <= Shear_Centre_Offset_Neglected) {
        return false;
    }
    return std::any_of(joint.Combinations.begin(), joint.Combinations.end(),
                       [](const LOAD_COMBINATION& c) { return std::fabs(c.V_y) > 0.0 || std::fabs(c.V_z) > 0.0; });
}

bool Warping_Torsion_Neglected(const END_PLATE& joint)
{
    const STEEL_PROFILE& p = joint.Profile;
    if (p.kind != PROFILE_EDITOR) {
        switch (p.type) {
        case PROFILE_I:
        case PROFILE_H:
        case PROFILE_DIL:
        case PROFILE_S:
        case PROFILE_W:
        case PROFILE_C:
        case PROFILE_U:
        case PROFILE_Z:
        case PROFILE_TROUGH:
            break;
        default:
            return false;
        }
    }
    return std::any_of(joint.Combinations.begin(), joint.Combinations.end(),
                       [](const LOAD_COMBINATION& c) { return !Is_Negligible_Moment(c.M_x); });
}

bool FE_Accuracy_Exceeded(const END_PLATE& joint)
{
    const double limit = joint.Tolerance * 1000.0 + 0.001;
    for (const FE_COMBINATION_SUMMARY& s : joint.FE_Results.FE_Combination_Results) {
        if (s.Accuracy * 1000.0 > limit) {
            return true;
        }
    }
    return false;
}

bool Thick_Plate_Shear_Unsure(const END_PLATE& joint)
{
    if (joint.Check_Plate_Stress == 0 || joint.FE_Plate_Shear_Coarse == 0) {
        return false;
    }
    // The search's results themselves, not their maximum, which the summary forms after its groups have warned.
    if (joint.Load_Increase != 0) {
        const int n = std::min(Summary_Combination_Count(joint), int(joint.Load_Increase_Results.size()));
        for (int c = 0; c < n; ++c) {
            if (joint.Load_Increase_Results[std::size_t(c)].Utilisation * Thick_Plate_Shear_Margin > 1.0) {
                return true;
            }
        }
    }
    return std::any_of(joint.Combination_Results.begin(), joint.Combination_Results.end(),
                       [](const COMBINATION_RESULT& r) { return r.Plate * Thick_Plate_Shear_Margin > 1.0; });
}

JOINT_FINDINGS Collect_Findings(const END_PLATE& joint)
{
    JOINT_FINDINGS f;
    f.Results_Failed = joint.Results_Error != 0;
    f.Overall = joint.Max_Utilisation;
    f.Load_Increase = joint.Max_Load_Increase_Utilisation;
    f.Load_Increase_Failed = joint.Load_Increase && Is_Failed_Utilisation(joint.Max_Load_Increase_Utilisation);
    f.Annex_Unreadable = NAD_Load_Failure() != nullptr;
    f.Bolts_Unfit = !Bolts_inside_Closed_Section(joint).empty();
    // With every resistance check switched off or skipped the FE bolt strains still give a utilisation: no proof.
    f.Checks_Made = joint.Check_Mode != CHECK_MODE_FE_ONLY && Any_Resistance_Checked(joint);
    f.Tolerance_Percent = joint.Print_Options.tolerance_percent;

    f.Plate_Unchecked = joint.Check_Plate_Stress == 0;
    f.Section_Unchecked = joint.Check_Section == 0;
    // The list says that the torsion V·e of the shear centre's offset is not considered: a pass leaves it to the
    // engineer (the beam, the welds and the plate all carry it).
    f.Shear_Centre_Torsion = Shear_Centre_Torsion_Neglected(joint);
    // The list says that the warping of M_x is not considered: the flanges' bimoment is left to the engineer.
    f.Warping_Torsion = Warping_Torsion_Neglected(joint);
    f.Welds_Unchecked = joint.Check_Welds == 0;
    f.Bolts_Unchecked = joint.Check_Bolts == 0;
    // The list says "Kontaktpressungen werden nicht überprüft !!": a pass leaves them to the engineer.
    f.Contact_Unchecked = !joint.Check_Contact_Pressure;
    f.Spacing_Maxima_Exceeded =
        joint.Check_Bolts != 0 && joint.Check_Bolt_Spacing != 0 && joint.Spacing_Maximum_Exceeded != 0;
    f.Spacing_Excess = joint.Spacing_Excess;
    const COMBINATION_RESULT* unmet = First_Unmet_Condition(joint);
    f.EC3_Conditions_Unmet = unmet != nullptr;
    if (unmet != nullptr) {
        f.Unmet_Throat = unmet->Unmet_Throat;
    }
    f.Distances_Unchecked =
        (joint.Check_Bolts != 0 && joint.Check_Bolt_Spacing == 0) || joint.Profile.kind == PROFILE_EDITOR;
    // The FE iteration ended above its tolerance, the solver took fewer elements than the automatic mesh asked for,
    // or a bolt lies closer to the free edge than the FE model resolves (max(1.2 d_0, d_p/2)).
    f.FE_Accuracy_Unsure = FE_Accuracy_Exceeded(joint) || FE_Mesh_Exceeds_Solver(joint) ||
                           joint.FE_Edge_Distance_Short != 0 || Thick_Plate_Shear_Unsure(joint);
    // The list marks these limits "!!": a pass under them leaves the raised strains to the engineer.
    f.Strain_Limits_Raised = Plate_Edge_Strain_Raised(joint) || Bolt_Strain_Factor_Raised(joint);
    return f;
}

JOINT_JUDGEMENT Judge_Findings(const JOINT_FINDINGS& findings)
{
    const bool overall_failed = findings.Results_Failed || Is_Failed_Utilisation(findings.Overall) ||
                                findings.Overall > Utilisation_Overflow_Limit;
    double judged = 0.0;
    if (!overall_failed && findings.Overall > Utilisation_Present_Limit) {
        judged = findings.Overall;
    }
    if (findings.Load_Increase > Utilisation_Present_Limit) {
        judged = std::max(judged, findings.Load_Increase);
    }
    VERDICT_FACTS facts;
    facts.Failed = overall_failed || findings.Load_Increase_Failed || findings.Annex_Unreadable || findings.Bolts_Unfit;
    facts.Judged = judged;
    facts.Checks_Made = findings.Checks_Made;
    facts.Tolerance_Percent = findings.Tolerance_Percent;
    JOINT_JUDGEMENT judgement;
    judgement.Verdict = Judge_Joint(facts);
    judgement.Tolerance_Percent = findings.Tolerance_Percent;
    if (judgement.Verdict == VERDICT_FULFILLED || judgement.Verdict == VERDICT_FULFILLED_WITH_TOLERANCE) {
        judgement.Proviso = Proviso_of(findings);
    }
    return judgement;
}
