#pragma once
// The default of a circle of bolts round the profile's centroid: a radius at which every bolt, with its washer,
// lies clear of the profile and of its fillet weld.

struct END_PLATE;

/// The least whole radius in mm at which `count` bolts, placed as the arrangement places them (bolt i at the angle
/// 2πi/n from the plate's y axis), keep their washers (d_p / 2) and the fillet weld's throat a plus 1 mm off the
/// profile's outline at its rotation. An editor section, which has no outline here, is cleared by the diagonal of
/// its extent. Lengths of the record in mm.
double Bolt_Circle_Radius_Clear_of_Profile(const END_PLATE& record, int count);
