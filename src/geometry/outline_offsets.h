#pragma once
// Two more outline offsets: vertices moved along their bisectors, and the parallel offset of a polyline with mitred
// joints. The exact offset of a closed polygon is Offset_Polygon.

#include <span>

/// Moves every vertex by |d| along the bisector of its corner, away from the polygon: of the two points on the
/// bisector at the distance |d|, the one that Locate_Point_in_Polygon does not place inside or on the original
/// outline (the sign of d does not matter). The edges thus move by less than |d| except at right angles. Answers 0.
int Offset_Polygon_by_Bisectors(std::span<double> x, std::span<double> y, double d);

/// Most points that Offset_Polyline treats.
constexpr int Max_Offset_Polyline_Points = 99;

/// The parallel offset by d to the left of the direction of travel (to the right for d < 0): every segment is moved
/// along its normal and each joint goes to the crossing of the two neighbouring moved segments (to the midpoint of
/// their ends when they are parallel). An open polyline keeps its end points on the normals of its end segments; a
/// closed one also offsets the segment from its last point back to its first. Fewer than two or more than
/// Max_Offset_Polyline_Points points are left as they are. A segment of zero length moves by (d, 0).
void Offset_Polyline(std::span<double> x, std::span<double> y, bool closed, double d);
