#pragma once
// Turning, scaling, shifting and projecting point sets in place.
//
// The local frame has its origin at (x0, y0), is turned by the angle a (counter-clockwise, radians) and scaled by s:
// x' = s ((x - x0) cos a + (y - y0) sin a), y' = s ((y - y0) cos a - (x - x0) sin a). Transform_Points_to_Global is
// the inverse, so Global after Local with the same frame gives the points back.

#include <span>

void Transform_Points_to_Local(std::span<double> x, std::span<double> y, double x0, double y0, double a, double s);

void Transform_Points_to_Global(std::span<double> x, std::span<double> y, double x0, double y0, double a, double s);

/// Transform_Points_to_Local, and ix, iy receive the results rounded half away from zero (as far as they hold them).
void Transform_Points_to_Local_Rounded(std::span<double> x, std::span<double> y, double x0, double y0, double a,
                                       double s, std::span<int> ix, std::span<int> iy);

/// Moves both end points by d to the left of the direction P1->P2 (to the right for d < 0).
void Offset_Segment(double& x1, double& y1, double& x2, double& y2, double d);

/// Replaces every point by its perpendicular projection onto the line through P1 and P2.
void Project_Points_onto_Line(std::span<double> x, std::span<double> y, double x1, double y1, double x2, double y2);

/// The width of the point set along the direction a: max - min of x cos a + y sin a; No_Value for no points.
double Calc_Extent_in_Direction(std::span<const double> x, std::span<const double> y, double a);
