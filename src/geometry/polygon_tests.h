#pragma once
// Whether a point lies in a polygon, and the area, centroid and perimeter of a polygon. Either orientation.

#include <span>

/// 1 when (px, py) lies inside the polygon or on its outline, else 0 (also for an empty polygon). A crossing count
/// along a ray toward -x. The tolerance tol widens the vertices and the horizontal edges; a point counts as on any
/// other edge when its horizontal offset from the edge times the edge's height is within 1e-6. Each edge counts over
/// the half-open height band [lower end + tol, upper end + tol), so a ray through a vertex counts it once. A point on
/// the outline gives 1 for every tol above -1e-6.
int Test_Point_in_Polygon(std::span<const double> x, std::span<const double> y, double px, double py, double tol);

/// Test_Point_in_Polygon with the tolerance 0.01 of the polygon overlap.
int Test_Point_in_Polygon_Fixed(std::span<const double> x, std::span<const double> y, double px, double py);

/// Area (absolute), centroid and perimeter of a polygon.
struct POLYGON_AREA_CENTROID
{
    double Cx = 0.0;        ///< centroid; (0, 0) for an area within 1e-6 of zero
    double Cy = 0.0;        ///<
    double Area = 0.0;      ///< |signed area|
    double Perimeter = 0.0; ///< the n edge lengths including the closing edge
};

/// The area, centroid and perimeter of the polygon; all zero for an empty polygon.
POLYGON_AREA_CENTROID Calc_Polygon_Area_Centroid(std::span<const double> x, std::span<const double> y);
