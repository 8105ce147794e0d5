#include "end_plate/checks/plate_edges.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Ray parameters at or below this count as the start point itself (mm).
constexpr double On_Start = 1e-9;

/// The smallest positive parameter t at which the ray (x, y) + t (dx, dy) meets the segment, else No_Edge_Distance.
double Ray_to_Segment(double x, double y, double dx, double dy, const POINT_2D& a, const POINT_2D& b)
{
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    const double denominator = dx * ey - dy * ex;
    constexpr double parallel = 1e-12;
    if (std::fabs(denominator) < parallel) {
        return No_Edge_Distance;
    }
    const double ax = a.X - x, ay = a.Y - y;
    const double t = (ax * ey - ay * ex) / denominator; // along the ray
    const double s = (ax * dy - ay * dx) / denominator; // along the segment
    if (t < On_Start || s < 0.0 || s > 1.0) {
        return No_Edge_Distance;
    }
    return t;
}

double Ray_to_Circle(double x, double y, double dx, double dy, const EDGE_CIRCLE& c)
{
    const double fx = x - c.X, fy = y - c.Y;
    const double b = fx * dx + fy * dy; // unit direction: t² + 2 b t + (|f|² - r²) = 0
    const double q = fx * fx + fy * fy - c.R * c.R;
    const double discriminant = b * b - q;
    if (discriminant < 0.0) {
        return No_Edge_Distance;
    }
    const double root = std::sqrt(discriminant);
    for (const double t : {-b - root, -b + root}) {
        if (t >= On_Start) {
            return t;
        }
    }
    return No_Edge_Distance;
}

double Ray_Distance(const PLATE_EDGES& edges, double x, double y, double dx, double dy)
{
    double nearest = No_Edge_Distance;
    for (const std::vector<POINT_2D>& outline : edges.Outlines) {
        const int n = static_cast<int>(outline.size());
        for (int i = 0; i < n; ++i) {
            nearest = std::min(nearest, Ray_to_Segment(x, y, dx, dy, outline[i], outline[Next_Index(i, n)]));
        }
    }
    for (const EDGE_CIRCLE& circle : edges.Circles) {
        nearest = std::min(nearest, Ray_to_Circle(x, y, dx, dy, circle));
    }
    return nearest;
}

/// The distance from (x, y) to the segment a-b.
double Distance_to_Segment(double x, double y, const POINT_2D& a, const POINT_2D& b)
{
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    const double length2 = ex * ex + ey * ey;
    const double s = length2 > 0.0 ? std::clamp(((x - a.X) * ex + (y - a.Y) * ey) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (a.X + s * ex), y - (a.Y + s * ey));
}

/// Directions closer than this (radians, modulo a right angle) are one edge direction.
constexpr double Same_Direction = 1e-3;

/// Adds the unit normal (nx, ny) unless a normal of the same direction modulo a right angle is already there.
void Add_Normal(std::vector<POINT_2D>& normals, double nx, double ny)
{
    const double length = std::hypot(nx, ny);
    if (!(length > 0.0)) {
        return;
    }
    nx /= length;
    ny /= length;
    const double quarter = std::numbers::pi / 2.0;
    for (const POINT_2D& n : normals) {
        const double turn = std::fabs(std::remainder(std::atan2(n.X * ny - n.Y * nx, n.X * nx + n.Y * ny), quarter));
        if (turn < Same_Direction) {
            return;
        }
    }
    normals.push_back({nx, ny});
}

} // namespace

std::vector<POINT_2D> Edge_Normals_within(const PLATE_EDGES& edges, double x, double y, double reach)
{
    std::vector<POINT_2D> normals;
    for (const std::vector<POINT_2D>& outline : edges.Outlines) {
        const int n = static_cast<int>(outline.size());
        for (int i = 0; i < n; ++i) {
            const POINT_2D& a = outline[i];
            const POINT_2D& b = outline[Next_Index(i, n)];
            if (Distance_to_Segment(x, y, a, b) <= reach) {
                Add_Normal(normals, -(b.Y - a.Y), b.X - a.X);
            }
        }
    }
    for (const EDGE_CIRCLE& circle : edges.Circles) {
        if (std::fabs(std::hypot(x - circle.X, y - circle.Y) - circle.R) <= reach) {
            Add_Normal(normals, x - circle.X, y - circle.Y);
        }
    }
    return normals;
}

double Calc_Edge_Distance_in_Sense(const PLATE_EDGES& edges, double x, double y, double dx, double dy)
{
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0) || !std::isfinite(length)) {
        return No_Edge_Distance;
    }
    // The circle's ray takes a unit direction, and the ray parameter is then a length.
    return Ray_Distance(edges, x, y, dx / length, dy / length);
}

double Calc_Edge_Distance_along_Direction(const PLATE_EDGES& edges, double x, double y, double dx, double dy)
{
    return std::min(Calc_Edge_Distance_in_Sense(edges, x, y, dx, dy),
                    Calc_Edge_Distance_in_Sense(edges, x, y, -dx, -dy));
}

double Calc_Edge_Distance_along_Axis(const PLATE_EDGES& edges, double x, double y, int axis)
{
    return axis == PLATE_AXIS_X ? Calc_Edge_Distance_along_Direction(edges, x, y, 1.0, 0.0)
                                : Calc_Edge_Distance_along_Direction(edges, x, y, 0.0, 1.0);
}

void Add_Rectangle_Edges(PLATE_EDGES& edges, double b, double l)
{
    edges.Outlines.push_back({{0.0, 0.0}, {b, 0.0}, {b, l}, {0.0, l}});
}
