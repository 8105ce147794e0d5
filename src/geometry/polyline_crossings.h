#pragma once
// Crossing points of a polyline with a line, a segment or another polyline, and the cut of a polygon by a line.
//
// A polyline of n points has the segments from point i-1 to point i (i = 1 to n-1), and when closed also the one
// from point n-1 back to point 0. The collecting routines fill vectors (resized to the number of points found, empty
// when none) or, in the _Fixed forms, caller arrays of Fixed_Crossing_Capacity points.

#include <cstddef>
#include <span>
#include <vector>

constexpr std::size_t Fixed_Crossing_Capacity = 10;

/// The crossings of the polyline's segments with the infinite line through line (x[0], y[0]) and (x[1], y[1]), in
/// segment order; a crossing equal to the one collected just before (at 6 decimals) is left out, and segments lying
/// on the line give no point. Answers the number of points.
int Collect_Polyline_Line_Points(std::span<const double> x, std::span<const double> y, bool closed,
                                 std::span<const double, 2> line_x, std::span<const double, 2> line_y,
                                 std::vector<double>& out_x, std::vector<double>& out_y);

/// As Collect_Polyline_Line_Points with the repeat test at 5 decimals, stopping at Fixed_Crossing_Capacity points.
int Collect_Polyline_Line_Points_Fixed(std::span<const double> x, std::span<const double> y, bool closed,
                                       std::span<const double, 2> line_x, std::span<const double, 2> line_y,
                                       std::span<double, Fixed_Crossing_Capacity> out_x,
                                       std::span<double, Fixed_Crossing_Capacity> out_y);

/// The crossings of the polyline's segments with the segment P1P2 (within both at 5 decimals), in segment order,
/// without repeat tests; for a closed polyline the last point is left out when it equals the first exactly.
int Collect_Polyline_Segment_Points(std::span<const double> x, std::span<const double> y, bool closed, double x1,
                                    double y1, double x2, double y2, std::vector<double>& out_x,
                                    std::vector<double>& out_y);

/// As Collect_Polyline_Segment_Points without the closing test, stopping at Fixed_Crossing_Capacity points.
int Collect_Polyline_Segment_Points_Fixed(std::span<const double> x, std::span<const double> y, bool closed, double x1,
                                          double y1, double x2, double y2,
                                          std::span<double, Fixed_Crossing_Capacity> out_x,
                                          std::span<double, Fixed_Crossing_Capacity> out_y);

/// The crossings of polyline 1 with polyline 2: for each segment of polyline 1 in order, the crossings of polyline 2
/// with it, the first of them left out when it equals the last point found exactly.
int Collect_Polyline_Crossings(std::span<const double> x1, std::span<const double> y1, bool closed1,
                               std::span<const double> x2, std::span<const double> y2, bool closed2,
                               std::vector<double>& out_x, std::vector<double>& out_y);

/// The part of the polygon to the left of the directed line line[0] -> line[1]: the vertices left of it (at 4
/// decimals) and the crossings of the edges with it, in outline order; count is their number (also when 0).
/// Answers 1 when the line crossed an edge, else 0. A vertex exactly on the line is collected from both its edges.
int Clip_Polygon_by_Line(std::span<const double> x, std::span<const double> y, std::span<const double, 2> line_x,
                         std::span<const double, 2> line_y, int& count, std::vector<double>& out_x,
                         std::vector<double>& out_y);
