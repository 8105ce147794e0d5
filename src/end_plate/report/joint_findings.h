#pragma once
// What the joint's checks found, gathered for the verdict. The checks fill the joint's result records; Collect_Findings
// reads them into one record, Judge_Findings judges the verdict and its proviso from that record alone, and the
// output list and the results tab print that one judgement. Nothing here comes from what a list printed: every
// detail level of the list gives the same findings and the same judgement.
//
// A new finding is a field here, filled in Collect_Findings; one that a pass must name is a row of the proviso's
// table in joint_findings.cpp as well.

#include "connections/welds/weld_check.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_verdict.h"

#include <string>

struct END_PLATE;

struct JOINT_FINDINGS
{
    // How far the checks proved the joint.
    bool Results_Failed = false;       ///< a check failed or was impossible, the input was refused, the run aborted
    double Overall = 0.0;              ///< the largest utilisation of all combinations; below 0 a failure code
    double Load_Increase = 0.0;        ///< the largest utilisation of the load-increase search (0 without one)
    bool Load_Increase_Failed = false; ///< the search gave up: the requested reserve is unknown
    bool Annex_Unreadable = false;     ///< a user annex could not be read: the recommended values were taken
    bool Bolts_Unfit = false;          ///< bolts inside a closed hollow section: the joint cannot be built as drawn
    bool Checks_Made = false;          ///< a force was compared with a resistance (not only the FE bolt strains)
    double Tolerance_Percent = 0.0;    ///< accepted excess of the utilisation, per cent

    // What the checks leave to the engineer: each names a part of the proviso of a pass.
    bool Plate_Unchecked = false;         ///< the plate's stress check is switched off
    bool Section_Unchecked = false;       ///< the beam's section check is switched off
    bool Shear_Centre_Torsion = false;    ///< V acts beside the shear centre: its torsion is left out of every check
    bool Warping_Torsion = false;         ///< M_x on a section that warps: its warping is left out of every check
    bool Welds_Unchecked = false;         ///< the weld check is switched off
    bool Bolts_Unchecked = false;         ///< the bolt checks are switched off
    bool Contact_Unchecked = false;       ///< the contact pressures under the plate are not checked
    bool Spacing_Maxima_Exceeded = false; ///< a maximum of EN 1993-1-8 Table 3.3 is exceeded
    SPACING_EXCESS Spacing_Excess;        ///< the first one, which the list names beside the verdict
    bool EC3_Conditions_Unmet = false;    ///< a condition of EN 1993-1-8 is unmet (a weld's throat minimum)
    UNMET_THROAT Unmet_Throat;            ///< the weld of that condition, which the list names beside the verdict
    bool Distances_Unchecked = false;     ///< the bolt distances are not checked, or the section has no outline
    bool FE_Accuracy_Unsure = false;      ///< the FE results may miss their accuracy (tolerance, mesh, edge bolts)
    bool Strain_Limits_Raised = false;    ///< a plastic strain limit above 50 per mille (plate) or 0.25 (bolts)
};

/// The verdict with its proviso "sofern … separat nachgewiesen ist/sind" (empty for a pass without condition and
/// for every verdict but a pass).
struct JOINT_JUDGEMENT
{
    JOINT_VERDICT Verdict = VERDICT_NO_PROOF;
    std::string Proviso;
    double Tolerance_Percent = 0.0; ///< the accepted excess that a pass within the tolerance names
};

/// The findings of the joint's last run; its maxima must be formed (Write_Result_Summary, with or without a list).
JOINT_FINDINGS Collect_Findings(const END_PLATE& joint);

/// The one judgement of the findings.
JOINT_JUDGEMENT Judge_Findings(const JOINT_FINDINGS& findings);

/// Whether the torsion of shear forces acting at the centroid, beside the shear centre of a channel, angle or tee,
/// is left out of the checks: the shear centre lies more than half a millimetre from the centroid and a combination
/// carries V_y or V_z.
bool Shear_Centre_Torsion_Neglected(const END_PLATE& joint);

/// Whether a combination carries a torsional moment M_x on a section whose restrained torsion warps (I, H, channel,
/// Z, trough, and a section of the cross-section editor, whose shape the checks do not know): the checks take M_x as
/// St. Venant torsion alone and leave out the bimoment and its warping stresses, which EN 1993-1-1, 6.2.7(2) and
/// (7) let be neglected only for closed sections. Hollow sections, solid bars and flats, angles and tees hardly warp.
bool Warping_Torsion_Neglected(const END_PLATE& joint);

/// Whether the FE iteration of some combination ended above its tolerance.
bool FE_Accuracy_Exceeded(const END_PLATE& joint);

/// Against elements of 1.0 mm a mesh of 2 to 2.5 mm across the flanges read the plate of an HEB 200 on 200 x 320 x 25
/// with eight M20 (V_z = 80 kN, M_y = 90 kNm) 0.8988 against 0.9324 (-3.6 %), on 30 mm 0.8426 against 0.8586, an
/// IPE 240 on 30 mm 0.5674 against 0.5773: on a mesh that does not resolve that shear a plate utilisation within this
/// share of full use proves nothing, nor does a load-increase factor within it of 1, whose search stops where the
/// plate, read so, may be the first to reach full use.
inline constexpr double Thick_Plate_Shear_Margin = 1.04;

/// Whether a plate whose mesh does not resolve its shear at a web's end (FE_Plate_Shear_Coarse) is utilised, or the
/// joint's load-increase factor lies, so near full use that the shear the mesh reads low could take it beyond.
bool Thick_Plate_Shear_Unsure(const END_PLATE& joint);
