#pragma once
// The picture of the loads tab: the joint's own plate and section, seen on the plate as the end-plate page shows it,
// with the section's axes and the directions of the six internal forces of the loads table at the centroid: N along
// x (out of the plate), V_y and V_z along y' and z', the moments as double arrows along their axes beside the section.

/// The drawing callback (rectangle in screen pixels, the record as user data, in sheet or calculation units: it
/// reads only lengths in mm). Nothing but the background without a plate.
void Draw_Loads_Picture_Item(int x1, int y1, int x2, int y2, void* record);
