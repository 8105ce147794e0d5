#pragma once
// Comparisons at a number of decimals, by the system's rounding rule (Round_to_Decimals). The slope-form routines
// decide with them whether a point lies on a segment and whether two points are the same.

/// Round_to_Decimals(|a - b|, decimals) is 0.
bool Equal_at_Decimals(double a, double b, int decimals);

/// p lies between a and b (either order): Round_to_Decimals(a - p) <= 0 and Round_to_Decimals(p - b) <= 0, or the
/// same with a and b exchanged.
bool Within_at_Decimals(double p, double a, double b, int decimals);

/// (px, py) lies within the x range and within the y range of the segment from (x1, y1) to (x2, y2).
bool Within_Segment_at_Decimals(double px, double py, double x1, double y1, double x2, double y2, int decimals);

/// Both coordinates are equal at the decimals.
bool Same_Point_at_Decimals(double x1, double y1, double x2, double y2, int decimals);
