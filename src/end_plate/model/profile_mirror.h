#pragma once
// Whether the joint lays its profile mirrored, and how the outline builder draws that mirror. One rule for the FE
// line loads, the checks, the placement on the plate, the automatic mesh size and every picture.

#include "end_plate/model/end_plate.h"

/// True for an L section with "L-Profil gespiegelt" and for a Z section with "Z-Profil gespiegelt" while single
/// welds are enabled (the only times the page offers the switch); never for an editor section. The mirror is the
/// reflection y -> -y of the section's own axes: left and right change sides, top and bottom stay.
bool Is_Profile_Mirrored(const END_PLATE& joint);

/// The orientation switches of Build_Profile_Contour (profile_contour.h) that draw the profile as the joint lays
/// it. The outline builder reflects an angle across its heel's y with "flip" (its "mirror" would turn it upside
/// down) and a Z section about its web with "mirror".
struct CONTOUR_SWITCHES
{
    int Flip = 0;
    int Mirror = 0;
};
CONTOUR_SWITCHES Profile_Contour_Switches(const END_PLATE& joint);
