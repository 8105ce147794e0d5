#pragma once
// Where a point lies against a polygon, by a crossing count along a ray toward a far point beyond the polygon.

#include <span>

/// Answers of Locate_Point_in_Polygon.
enum POLYGON_LOCATION : int
{
    No_Polygon = -1, ///< no points
    Outside_Polygon = 0,
    Inside_Polygon = 1,
    On_Outline = 2,
};

/// The location of (px, py) against the polygon; fewer than three points give Outside_Polygon. Points within 1e-5
/// of a vertex or of an edge are on the outline. A ray that passes through a vertex is tried again toward a moved far
/// point, up to five times; when every ray meets a vertex the answer is Outside_Polygon.
int Locate_Point_in_Polygon(std::span<const double> x, std::span<const double> y, double px, double py);
