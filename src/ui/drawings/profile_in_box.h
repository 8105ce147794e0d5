#pragma once
// A section from the cross-section editor drawn on the screen: thin sheet lines with their thicknesses and fillets,
// or closed polygons with holes, with optional axes. The counterpart of Draw_Profile_on_Screen for editor sections.
// Conventions of screen_primitives.h.

#include "sections/profiles/steel_profile.h"

/// Fills the box (x1, y1)-(x2, y2) with the sheet background, then draws an editor section (kind 2): thin-walled
/// sections at the scale (pixels per mm) with the profile's origin at (x1, y1), turned by `angle` degrees
/// counter-clockwise; polygon sections at the scale from (x1, y1), or fitted into the box below 0.001 (the angle is
/// not used for them). With show_axes the axes, "S" at the centroid and the shear-centre mark. Any other profile,
/// one without nodes, or one whose lines disagree with its polygon switch leaves only the filled box.
void Draw_Profile_in_Box(int x1, int y1, int x2, int y2, double scale, const STEEL_PROFILE* profile, int show_axes,
                         double angle);

/// Frees the sheet-line model that the last thin-walled drawing keeps (the next one rebuilds it).
void Release_Profile_Box_Model();
