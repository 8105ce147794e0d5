#pragma once
// End and edge distances and pitches of a bolted lap joint against the limits of EN 1993-1-8 Table 3.3: minima are
// errors, maxima (corrosion and local buckling) warnings. The findings are formed first, then written.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>
#include <vector>

/// One distance or pitch against its limits (mm).
struct SPACING_FINDING
{
    bool Pitch = false; ///< p1 or p2, else e1 or e2
    bool Along = false; ///< along the force: e1, p1
    double Value = 0.0;
    double Factor = 0.0;    ///< k of the minimum k d0
    bool Slot_Here = false; ///< the slot lies in this direction: + ΔL (distances) or + 2 ΔL (pitches)
    double Min = 0.0;
    bool Has_Max = true; ///< distances have a maximum only in normal and oversize holes
    double Max = 0.0;
    double Cap = 0.0;                ///< pitches: 200 mm, in weathering steel 175 mm
    const char* Thickness_Name = ""; ///< the t of a distance's maximum: "1", "2", "min"
    bool Min_Missed = false, Max_Exceeded = false;
};

/// What the spacing check found.
struct LAP_SPACING_FINDINGS
{
    bool All_Zero = false; ///< every distance and pitch zero: an error
    bool Checked = false;  ///< the limits were checked (no prior error, spacings not switched off)
    double Slot = 0.0;     ///< ΔL = (d_L − d0)/2 of slotted holes
    bool Weathering = false;
    std::vector<SPACING_FINDING> Findings;
    bool Min_Missed = false, Max_Exceeded = false;
    int Result = 0; ///< 1 when all are zero, after a prior error or when a minimum is missed
};
/// The findings of the joint's spacings; it prints nothing. After a prior error only the rule on all distances zero
/// applies; with Spacings_Unchecked nothing beyond that rule is checked.
LAP_SPACING_FINDINGS Find_Lap_Joint_Spacings(const BOLTED_LAP_JOINT& joint, int prior_error);
/// The lines of the findings; nothing without a list.
void Write_Lap_Joint_Spacings(const LAP_SPACING_FINDINGS& findings, std::FILE* list);

/// 1 when all distances are zero or a minimum is missed, else 0. After a prior error only the rule on all distances
/// zero applies. With Spacings_Unchecked nothing beyond that rule is checked. Writes the findings and, with show, the
/// message boxes of the missed minima.
int Check_Lap_Joint_Spacings(BOLTED_LAP_JOINT& joint, std::FILE* list, int show, int prior_error);
