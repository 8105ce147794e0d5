#pragma once
// The free edges of the end plate around a bolt, for the bearing check: the outline of the plate (rectangle,
// circle or polygon) and the edges of an opening in it. EN 1993-1-8 measures the end distance e1 from the centre
// of the hole to the adjacent end of the part in the direction of load transfer and the edge distance e2 at right
// angles to it; here both are the distance from the bolt to the first edge met along and across the force, the
// nearer of the two senses. For a force along the axes of a rectangle this is min(x, b - x) and min(y, l - y); for a
// turned or round plate, a polygon or a plate with an opening it is the real distance, not that of the enclosing
// rectangle.
// Plate coordinates in mm, x to the right and y downward.

#include "geometry/points.h"

#include <vector>

struct EDGE_CIRCLE
{
    double X = 0.0, Y = 0.0, R = 0.0;
};

struct PLATE_EDGES
{
    std::vector<std::vector<POINT_2D>> Outlines; ///< closed polygons: the plate outline and polygonal openings
    std::vector<EDGE_CIRCLE> Circles;            ///< the rim of a round plate and round openings
};

/// The axis along which an edge distance is measured.
enum PLATE_AXIS : int
{
    PLATE_AXIS_X = 0,
    PLATE_AXIS_Y = 1,
};

/// No edge along an axis (the point lies outside every outline): a distance that limits nothing.
inline constexpr double No_Edge_Distance = 1e20;

/// The distance from (x, y) to the nearest edge along the axis, in either sense; No_Edge_Distance when none.
double Calc_Edge_Distance_along_Axis(const PLATE_EDGES& edges, double x, double y, int axis);
/// The distance from (x, y) to the nearest edge along the direction (dx, dy), in either sense; No_Edge_Distance when
/// none or when the direction has no length.
double Calc_Edge_Distance_along_Direction(const PLATE_EDGES& edges, double x, double y, double dx, double dy);
/// The distance from (x, y) to the first edge met in the sense of (dx, dy); No_Edge_Distance when none or when the
/// direction has no length.
double Calc_Edge_Distance_in_Sense(const PLATE_EDGES& edges, double x, double y, double dx, double dy);
/// The unit normals of the edges that pass within reach of (x, y): one for each edge direction (two directions that
/// differ by a right angle or less than a thousandth of a radian count as one, since they make the same pair of
/// normal and parallel), a circle's taken at its point nearest to (x, y).
std::vector<POINT_2D> Edge_Normals_within(const PLATE_EDGES& edges, double x, double y, double reach);
/// The rectangle 0..b by 0..l as one outline.
void Add_Rectangle_Edges(PLATE_EDGES& edges, double b, double l);
