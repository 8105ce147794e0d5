#pragma once
// The thin-walled model of a parametric or library profile: nodes on the mid-lines of its plates and straight
// plate lines between them with their thicknesses and fillet radii, built into the current thin-walled section
// (cm). y = 0 is the profile's vertical axis (the web mid-line of I, T and Z shapes, the middle of the flange
// width of C, U and L shapes, the centre of hollow and round shapes), z runs down from the top edge.

#include "sections/profiles/steel_profile.h"
#include "sections/thin_walled/thin_walled_section.h"

/// Resets Cur_VIRE_Section and builds the model of the profile; an editor section (kind 2) and type 0 build
/// nothing. Mirror 1 turns an angle over (its first leg to −y). The caller then runs Calc_VIRE_Section.
void Build_VIRE_Model_of_Profile(const STEEL_PROFILE* profile, int mirror);
/// Add_VIRE_Line of a straight plate line with the props given in mm.
VIRE_LINE* Add_Profile_Line(int line_id, int start_id, int end_id, const VIRE_LINE_PROPS& props_mm);
