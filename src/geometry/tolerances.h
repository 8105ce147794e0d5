#pragma once
// Absolute near-zero tolerances of the plane geometry. They are in the units of the caller's coordinates and are not
// scaled to the size of a figure: outlines of plates and sections in mm or cm are well above them.

/// Near-zero test of the interpolation, polygon, segment and circle routines.
constexpr double Geometry_Tolerance = 0.000001;

/// Near-zero test of directions and slopes in the slope-form routines: a line whose run is below this is vertical,
/// two slopes closer than this are parallel.
constexpr double Slope_Tolerance = 0.00001;
