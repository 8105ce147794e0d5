#pragma once
// How two polygons overlap: the length of one outline inside the other, the overlap area by sampling, and the least
// distance between two outlines. A point located on the outline (Locate_Point_in_Polygon) counts as inside.

#include "geometry/points.h"

#include <span>

/// The length of polygon 1's outline that lies inside polygon 2 or on its outline. Each edge of polygon 1 is cut at
/// its crossings with polygon 2's edges (slope form, at 5 decimals), taken in their order along the edge, and every
/// piece whose midpoint lies inside polygon 2 counts.
double Calc_Outline_Length_inside_Polygon(std::span<const double> x1, std::span<const double> y1,
                                          std::span<const double> x2, std::span<const double> y2);

/// The overlap area of two polygons, sampled at the centres of a grid over their common bounding box (100 cells
/// across the shorter side, at most 200 along the longer). width and height are the extents of the counted centres
/// (-No_Value each when none counts). Answers 1 when the area is above 0.
int Calc_Polygon_Overlap_by_Grid(std::span<const double> x1, std::span<const double> y1, std::span<const double> x2,
                                 std::span<const double> y2, double& area, double& width, double& height);

/// The area of Calc_Polygon_Overlap_by_Grid when it answers 1, else 0.
double Calc_Polygon_Overlap_Area(std::span<const double> x1, std::span<const double> y1, std::span<const double> x2,
                                 std::span<const double> y2);

/// The least distance between two outlines, each open (n - 1 segments) or closed (n segments): the smallest distance
/// of a point of either outline from a segment of the other (Calc_Point_Segment_Distance_Clamped). Outlines that cross
/// without a point of one on the other give a distance above 0; without segments the result is the largest double.
double Calc_Min_Outline_Distance(std::span<const double> x1, std::span<const double> y1, bool closed1,
                                 std::span<const double> x2, std::span<const double> y2, bool closed2);

/// Calc_Min_Outline_Distance for outlines given as points.
double Calc_Min_Distance_of_Point_Lists(std::span<const POINT_2D> points1, bool closed1,
                                        std::span<const POINT_2D> points2, bool closed2);
