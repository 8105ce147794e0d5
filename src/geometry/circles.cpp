/*
 * Intersects circles with circles, lines, segments, rays and polylines, and places a point
 * relative to a circle. The line case does the geometry in a turned frame; the segment case
 * filters its two points, and the ray and polyline cases pass through that filter. Because of
 * this, a line that only touches the circle counts for the line case but yields nothing for the
 * others. Apart from the circle-circle case, which tests squared lengths, distances and points are
 * compared after rounding to Circle_Decimals.
 */
#include "geometry/circles.h"

#include "base/rounding.h"
#include "geometry/decimal_compare.h"
#include "geometry/directions.h"
#include "geometry/points.h"
#include "geometry/slope_form.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Squared lengths below this count as zero: concentric circles, touching circles.
constexpr double Least_Square = 1e-12;

/// Points are compared at this many decimals.
constexpr int Circle_Decimals = 5;

/// Collect_Polyline_Circle_Points_Fixed returns once it holds this many points.
constexpr int Fixed_Circle_Stop = 10;

/// A frame turned so that its first axis runs along a line.
struct LINE_FRAME
{
    // Cosine and sine of the same angle; only then does From_Frame undo To_Frame. The defaults
    // leave coordinates unturned.
    double C = 1.0;
    double S = 0.0;

    POINT_2D To_Frame(double x, double y) const { return {x * C + y * S, y * C - x * S}; }
    POINT_2D From_Frame(double t, double w) const { return {t * C - w * S, t * S + w * C}; }
};

} // namespace

// Returns 0 when a point was found and 1 when not, unlike the functions below, which return a
// count. With both radii 5 and centres (0, 0) and (8, 0), a = 4 and h = 3, so Right_of_Centres
// gives (4, −3) and the other side (4, 3).
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double& x, double& y)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    x = dx / 2.0;
    y = dy / 2.0;
    const double distance_squared = dx * dx + dy * dy;
    // Concentric circles have no direction between their centres, and the divisions by distance
    // below would fail.
    if (distance_squared < Least_Square) {
        return 1;
    }
    const double distance = std::sqrt(distance_squared);
    // a: from centre 1 to the chord; h: half the chord.
    const double a = (r1 * r1 - r2 * r2 + distance_squared) / (2.0 * distance);
    const double h_squared = r1 * r1 - a * a;
    // No real half chord: the circles lie apart or one lies inside the other.
    if (h_squared < 0.0) {
        return 1;
    }
    const double foot_x = x1 + a * dx / distance;
    const double foot_y = y1 + a * dy / distance;
    // Touching circles share one point, so side has no effect here.
    if (h_squared < Least_Square) {
        x = foot_x;
        y = foot_y;
        return 0;
    }
    const double h = std::sqrt(h_squared);
    const double sign = side == Right_of_Centres ? 1.0 : -1.0;
    x = foot_x + sign * h * dy / distance;
    y = foot_y - sign * h * dx / distance;
    return 0;
}

// Treats the line as unbounded. For the centre (0, 0), r = 5 and a line through (−10, 3) and (10,
// 3), |delta| = 3 and h = 4, which gives (−4, 3) and (4, 3). On a miss the output spans stay
// untouched.
int Intersect_Line_with_Circle(double cx, double cy, double r, std::span<const double, 2> line_x,
                               std::span<const double, 2> line_y, std::span<double, 2> out_x,
                               std::span<double, 2> out_y)
{
    const double a = Calc_Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    const LINE_FRAME frame{std::cos(a), std::sin(a)};
    const POINT_2D centre = frame.To_Frame(cx, cy);
    const POINT_2D p1 = frame.To_Frame(line_x[0], line_y[0]);
    const POINT_2D p2 = frame.To_Frame(line_x[1], line_y[1]);
    const double phi = Calc_Line_Angle(p1.X, p1.Y, p2.X, p2.Y);
    // Signed distance of the centre from the line; only its magnitude decides the case.
    const double delta = std::cos(phi) * (centre.Y - p2.Y) + std::sin(phi) * (p2.X - centre.X);
    if (Round_to_Decimals(std::fabs(delta) - r, Circle_Decimals) > 0.0) {
        return 0;
    }
    // With r = 5, a distance of 5.000004 still counts as touching, while 5.00002 has already been
    // rejected as a miss. The single point fills both slots, though the count is 1. Past this test
    // |delta| is below r, so the root for h is real.
    if (Round_to_Decimals(std::fabs(std::fabs(delta) - r), Circle_Decimals) == 0.0) {
        const POINT_2D touch = frame.From_Frame(centre.X, p1.Y);
        out_x[0] = out_x[1] = touch.X;
        out_y[0] = out_y[1] = touch.Y;
        return 1;
    }
    const double h = std::sqrt(r * r - delta * delta);
    const POINT_2D first = frame.From_Frame(centre.X - h, p1.Y);
    const POINT_2D second = frame.From_Frame(centre.X + h, p1.Y);
    out_x[0] = first.X;
    out_y[0] = first.Y;
    out_x[1] = second.X;
    out_y[1] = second.Y;
    return 2;
}

int Intersect_Segment_with_Circle(double cx, double cy, double r, std::span<const double, 2> segment_x,
                                  std::span<const double, 2> segment_y, bool ends_accepted, std::span<double, 2> out_x,
                                  std::span<double, 2> out_y)
{
    out_x[0] = out_x[1] = 0.0;
    out_y[0] = out_y[1] = 0.0;
    std::array<double, 2> px{};
    std::array<double, 2> py{};
    if (Intersect_Line_with_Circle(cx, cy, r, segment_x, segment_y, px, py) < 2) {
        return 0;
    }
    // Unless ends are accepted, a first point on the segment's start or a second point on its end
    // discards both points, not just the one that coincides.
    const bool ends_clear =
        ends_accepted || (!Same_Point_at_Decimals(px[0], py[0], segment_x[0], segment_y[0], Circle_Decimals) &&
                          !Same_Point_at_Decimals(px[1], py[1], segment_x[1], segment_y[1], Circle_Decimals));
    if (!ends_clear) {
        return 0;
    }
    // Accepted points move up, so a lone hit is in slot 0 and slot 1 stays zero: the segment (0,
    // 3) to (10, 3) with r = 5 around the origin keeps only (4, 3).
    int count = 0;
    for (int k = 0; k < 2; ++k) {
        if (Within_Segment_at_Decimals(px[k], py[k], segment_x[0], segment_y[0], segment_x[1], segment_y[1],
                                       Circle_Decimals)) {
            out_x[count] = px[k];
            out_y[count] = py[k];
            ++count;
        }
    }
    return count;
}

int Intersect_Segment_with_Circle_Ends(double cx, double cy, double r, std::span<const double, 2> segment_x,
                                       std::span<const double, 2> segment_y, std::span<double, 2> out_x,
                                       std::span<double, 2> out_y)
{
    return Intersect_Segment_with_Circle(cx, cy, r, segment_x, segment_y, true, out_x, out_y);
}

// Keeps the first point as the start and replaces only the second by the computed ray end, then
// applies the segment test with ends accepted.
int Intersect_Ray_with_Circle(double cx, double cy, double r, std::span<const double, 2> segment_x,
                              std::span<const double, 2> segment_y, std::span<double, 2> out_x,
                              std::span<double, 2> out_y)
{
    const POINT_2D end = Calc_Ray_End(segment_x[0], segment_y[0], segment_x[1], segment_y[1],
                                      {segment_x[0], segment_y[0], segment_x[1], segment_y[1]});
    const std::array<double, 2> ray_x{segment_x[0], end.X};
    const std::array<double, 2> ray_y{segment_y[0], end.Y};
    return Intersect_Segment_with_Circle(cx, cy, r, ray_x, ray_y, true, out_x, out_y);
}

// Points come in segment order. Duplicates are not filtered, so a crossing at a vertex can be
// reported by both adjoining segments.
int Collect_Polyline_Circle_Points(std::span<const double> x, std::span<const double> y, double cx, double cy, double r,
                                   std::vector<double>& out_x, std::vector<double>& out_y)
{
    out_x.clear();
    out_y.clear();
    const int n = Count_Points(x, y);
    for (int i = 1; i < n; ++i) {
        std::array<double, 2> px{};
        std::array<double, 2> py{};
        const int found = Intersect_Segment_with_Circle_Ends(cx, cy, r, std::array{x[i - 1], x[i]},
                                                             std::array{y[i - 1], y[i]}, px, py);
        out_x.insert(out_x.end(), px.begin(), px.begin() + found);
        out_y.insert(out_y.end(), py.begin(), py.begin() + found);
    }
    return static_cast<int>(out_x.size());
}

int Collect_Polyline_Circle_Points_Fixed(std::span<const double> x, std::span<const double> y, double cx, double cy,
                                         double r, std::span<double, Fixed_Circle_Capacity> out_x,
                                         std::span<double, Fixed_Circle_Capacity> out_y)
{
    const int n = Count_Points(x, y);
    int count = 0;
    // The limit is tested only between segments. One that starts with 9 points held can add two,
    // so the spans need room for 11; later crossings are dropped. Slots beyond the returned count
    // are not written.
    for (int i = 1; i < n && count < Fixed_Circle_Stop; ++i) {
        std::array<double, 2> px{};
        std::array<double, 2> py{};
        const int found = Intersect_Segment_with_Circle_Ends(cx, cy, r, std::array{x[i - 1], x[i]},
                                                             std::array{y[i - 1], y[i]}, px, py);
        for (int k = 0; k < found; ++k) {
            out_x[count] = px[k];
            out_y[count] = py[k];
            ++count;
        }
    }
    return count;
}

int Locate_Point_vs_Circle(double cx, double cy, double r, double x, double y)
{
    // Negative inside, positive outside. The rounded band around zero is tested first, so with r =
    // 5 a point 4.999996 from the centre is On_Circle, and one at 4.99998 is Inside_Circle.
    const double delta = std::hypot(x - cx, y - cy) - r;
    if (Round_to_Decimals(std::fabs(delta), Circle_Decimals) == 0.0) {
        return On_Circle;
    }
    return Round_to_Decimals(delta, Circle_Decimals) < 0.0 ? Inside_Circle : Outside_Circle;
}
