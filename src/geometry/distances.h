#pragma once
// Distances of points from points, lines and segments, and the rounded on-line test.

/// The distance of two points.
double Calc_Point_Distance(double x1, double y1, double x2, double y2);

/// The distance of (px, py) from the infinite line through P1 and P2 (direction by the direction rule).
double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);

/// The distance of (px, py) from the segment P1P2: to the foot of the perpendicular when it lies on the segment, else
/// to the nearer end. Unlike Calc_Point_Segment_Distance the point comes first and there are no tolerances.
double Calc_Point_Segment_Distance_Clamped(double px, double py, double x1, double y1, double x2, double y2);

/// 1 when the height of the line through P1 and P2 at x equals y at the given decimals. A vertical line matches no
/// ordinary point; two equal points give the height y2.
int Test_Point_on_Line_Rounded(double x1, double y1, double x2, double y2, double x, double y, int decimals);
