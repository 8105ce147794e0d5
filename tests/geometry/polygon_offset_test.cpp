#include "geometry/polygon_intersection.h"
#include "geometry/polygon_offset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct OUTLINE
{
    std::vector<double> X;
    std::vector<double> Y;
};

void Expect_Points(const OUTLINE& outline, const OUTLINE& expected, double tolerance = 1e-12)
{
    ASSERT_EQ(outline.X.size(), expected.X.size());
    for (std::size_t i = 0; i < expected.X.size(); ++i) {
        EXPECT_NEAR(outline.X[i], expected.X[i], tolerance) << "point " << i;
        EXPECT_NEAR(outline.Y[i], expected.Y[i], tolerance) << "point " << i;
    }
}

/// The distance of the line through a and b from the line through c and d, which must be parallel to it.
double Line_Gap(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const double length = std::hypot(bx - ax, by - ay);
    const double cross_ab = ((bx - ax) * (dy - cy) - (by - ay) * (dx - cx)) / length;
    EXPECT_NEAR(cross_ab / std::hypot(dx - cx, dy - cy), 0.0, 1e-12) << "edges not parallel";
    return std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / length;
}

TEST(Offset_Polygon, Square_in_Both_Orientations)
{
    OUTLINE ccw{{0, 1, 1, 0}, {0, 0, 1, 1}};
    ASSERT_EQ(Offset_Polygon(ccw.X, ccw.Y, 0.1), 0);
    Expect_Points(ccw, {{-0.1, 1.1, 1.1, -0.1}, {-0.1, -0.1, 1.1, 1.1}});

    OUTLINE cw{{0, 0, 1, 1}, {0, 1, 1, 0}};
    ASSERT_EQ(Offset_Polygon(cw.X, cw.Y, 0.1), 0);
    Expect_Points(cw, {{-0.1, -0.1, 1.1, 1.1}, {-0.1, 1.1, 1.1, -0.1}});

    OUTLINE inward{{0, 1, 1, 0}, {0, 0, 1, 1}};
    ASSERT_EQ(Offset_Polygon(inward.X, inward.Y, -0.1), 0);
    Expect_Points(inward, {{0.1, 0.9, 0.9, 0.1}, {0.1, 0.1, 0.9, 0.9}});
}

TEST(Offset_Polygon, Rotated_Square_Keeps_its_Shape)
{
    // A square standing on a corner: each corner moves outward along its diagonal by d * sqrt(2).
    OUTLINE diamond{{1, 0, -1, 0}, {0, 1, 0, -1}};
    const double d = 0.25;
    ASSERT_EQ(Offset_Polygon(diamond.X, diamond.Y, d), 0);
    const double r = 1 + d * std::numbers::sqrt2;
    Expect_Points(diamond, {{r, 0, -r, 0}, {0, r, 0, -r}});

    // Turned by 30 degrees about (5, 2), side 2: the offset is the square of side 2 + 2d about the same centre.
    const double a = std::numbers::pi / 6;
    OUTLINE turned;
    OUTLINE expected;
    for (const auto& [u, v] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
        turned.X.push_back(5 + u * std::cos(a) - v * std::sin(a));
        turned.Y.push_back(2 + u * std::sin(a) + v * std::cos(a));
        const double s = 1 + d;
        expected.X.push_back(5 + s * (u * std::cos(a) - v * std::sin(a)));
        expected.Y.push_back(2 + s * (u * std::sin(a) + v * std::cos(a)));
    }
    ASSERT_EQ(Offset_Polygon(turned.X, turned.Y, d), 0);
    Expect_Points(turned, expected);
}

TEST(Offset_Polygon, Triangle_Edges_Move_by_the_Distance)
{
    // The right triangle 3-4-5 has its incircle of radius 1 at (1, 1); offsetting by 1 doubles it about that centre.
    const OUTLINE original{{0, 4, 0}, {0, 0, 3}};
    OUTLINE offset = original;
    ASSERT_EQ(Offset_Polygon(offset.X, offset.Y, 1.0), 0);
    Expect_Points(offset, {{-1, 7, -1}, {-1, -1, 5}});
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        EXPECT_NEAR(Line_Gap(original.X[i], original.Y[i], original.X[j], original.Y[j], offset.X[i], offset.Y[i],
                             offset.X[j], offset.Y[j]),
                    1.0, 1e-12)
            << "edge " << i;
    }
}

TEST(Offset_Polygon, Repeated_Points_Move_with_their_Corner)
{
    OUTLINE repeated{{0, 1, 1, 1, 0}, {0, 0, 0, 1, 1}};
    ASSERT_EQ(Offset_Polygon(repeated.X, repeated.Y, 0.1), 0);
    Expect_Points(repeated, {{-0.1, 1.1, 1.1, 1.1, -0.1}, {-0.1, -0.1, -0.1, 1.1, 1.1}});

    // The first point repeats the last one.
    OUTLINE wrapped{{0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}};
    ASSERT_EQ(Offset_Polygon(wrapped.X, wrapped.Y, 0.1), 0);
    Expect_Points(wrapped, {{-0.1, 1.1, 1.1, -0.1, -0.1}, {-0.1, -0.1, 1.1, 1.1, -0.1}});

    // A point on a straight edge moves along the edge's normal.
    OUTLINE straight{{0, 0.5, 1, 1, 0}, {0, 0, 0, 1, 1}};
    ASSERT_EQ(Offset_Polygon(straight.X, straight.Y, 0.1), 0);
    Expect_Points(straight, {{-0.1, 0.5, 1.1, 1.1, -0.1}, {-0.1, -0.1, -0.1, 1.1, 1.1}});
}

/// Crossing-number test of a point against a closed outline.
bool Inside(const OUTLINE& o, double px, double py)
{
    bool inside = false;
    const std::size_t n = o.X.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if ((o.Y[i] > py) != (o.Y[j] > py) && px < o.X[j] + (py - o.Y[j]) * (o.X[i] - o.X[j]) / (o.Y[i] - o.Y[j])) {
            inside = !inside;
        }
    }
    return inside;
}

/// The distance of a point from the closed outline.
double Boundary_Distance(const OUTLINE& o, double px, double py)
{
    double best = INFINITY;
    const std::size_t n = o.X.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double ex = o.X[i] - o.X[j], ey = o.Y[i] - o.Y[j];
        const double t = std::clamp(((px - o.X[j]) * ex + (py - o.Y[j]) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        best = std::min(best, std::hypot(px - o.X[j] - t * ex, py - o.Y[j] - t * ey));
    }
    return best;
}

/// A quarter arc of radius r about (cx, cy) from angle a0 to a0 ± 90 degrees, in `steps` chords, appended.
void Add_Arc(OUTLINE& o, double cx, double cy, double r, double a0, double sweep, int steps)
{
    for (int k = 0; k <= steps; ++k) {
        const double a = a0 + sweep * k / steps;
        o.X.push_back(cx + r * std::cos(a));
        o.Y.push_back(cy + r * std::sin(a));
    }
}

/// Grid points of [x0, x1] x [y0, y1] that `wrong` names, skipping those within `band` of distance `d` from the
/// original outline, where the discretisation and rounding decide.
template <class WRONG>
int Count_Wrong_Points(const OUTLINE& original, double d, double band, double x0, double x1, double y0, double y1,
                       WRONG wrong)
{
    int count = 0;
    constexpr double step = 0.5;
    for (double px = x0; px <= x1; px += step) {
        for (double py = y0; py <= y1; py += step) {
            const double distance = Boundary_Distance(original, px, py);
            if (std::fabs(distance - std::fabs(d)) > band && wrong(px, py, distance)) {
                ++count;
            }
        }
    }
    return count;
}

TEST(Offset_Polygon, Arcs_Smaller_than_the_Distance_Vanish_Instead_of_Folding)
{
    constexpr double half_pi = std::numbers::pi / 2;
    // A 100 x 60 rectangle with corners rounded to r = 5 (eight chords a quarter), counter-clockwise.
    OUTLINE rounded;
    Add_Arc(rounded, 95, 5, 5, -half_pi, half_pi, 8);
    Add_Arc(rounded, 95, 55, 5, 0, half_pi, 8);
    Add_Arc(rounded, 5, 55, 5, half_pi, half_pi, 8);
    Add_Arc(rounded, 5, 5, 5, std::numbers::pi, half_pi, 8);
    // Inward by 15 > r: the exact offset is the set of inside points at least 15 from the outline, here the sharp
    // rectangle [15, 85] x [15, 45]; every point of an arc goes to the corner of its quadrant.
    OUTLINE inner = rounded;
    ASSERT_EQ(Offset_Polygon(inner.X, inner.Y, -15.0), 0);
    for (std::size_t i = 0; i < inner.X.size(); ++i) {
        EXPECT_NEAR(inner.X[i], rounded.X[i] > 50 ? 85.0 : 15.0, 1e-9) << "point " << i;
        EXPECT_NEAR(inner.Y[i], rounded.Y[i] > 30 ? 45.0 : 15.0, 1e-9) << "point " << i;
    }
    EXPECT_EQ(Count_Wrong_Points(rounded, 15.0, 0.01, -5, 105, -5, 65,
                                 [&](double px, double py, double distance) {
                                     const bool exact = Inside(rounded, px, py) && distance >= 15.0;
                                     return Inside(inner, px, py) != exact;
                                 }),
              0);
    // Inward by less than r the arcs stay arcs about the same centres.
    OUTLINE slight = rounded;
    ASSERT_EQ(Offset_Polygon(slight.X, slight.Y, -2.0), 0);
    // The vertices of the chords lie on the circle of radius 5 - 2 / cos(pi / 32): the chords move by 2.
    EXPECT_NEAR(std::hypot(slight.X[4] - 95, slight.Y[4] - 5), 5.0 - 2.0 / std::cos(std::numbers::pi / 32), 1e-9);

    // An L whose inner corner has a concave fillet of r = 5 about (25, 25), clockwise.
    OUTLINE fillet{{0, 0, 20}, {0, 60, 60}};
    Add_Arc(fillet, 25, 25, 5, std::numbers::pi, half_pi, 8);
    for (const auto& [px, py] : {std::pair{60.0, 20.0}, {60.0, 0.0}}) {
        fillet.X.push_back(px), fillet.Y.push_back(py);
    }
    // Outward by 7 > r: the fillet vanishes and the shifted walls meet at (27, 27). Every point within 7 of the L is
    // inside the result (the mitred outer corners hold more, by design).
    OUTLINE outer = fillet;
    ASSERT_EQ(Offset_Polygon(outer.X, outer.Y, 7.0), 0);
    for (std::size_t i = 3; i <= 11; ++i) {
        EXPECT_NEAR(outer.X[i], 27.0, 1e-9) << "point " << i;
        EXPECT_NEAR(outer.Y[i], 27.0, 1e-9) << "point " << i;
    }
    EXPECT_EQ(Count_Wrong_Points(fillet, 7.0, 0.01, -10, 70, -10, 70,
                                 [&](double px, double py, double distance) {
                                     const bool exact = Inside(fillet, px, py) || distance <= 7.0;
                                     return exact && !Inside(outer, px, py);
                                 }),
              0);
}

TEST(Offset_Polygon, Degenerate_Outlines_Stay_Unchanged)
{
    const OUTLINE cases[] = {
        {{0, 1, 2}, {0, 1, 2}},                   // collinear
        {{3, 3, 3}, {1, 1, 1}},                   // one point
        {{0, 2, 2, 3, 2, 0}, {0, 0, 1, 1, 1, 1}}, // a spike that turns back on itself
    };
    for (const OUTLINE& c : cases) {
        OUTLINE copy = c;
        EXPECT_EQ(Offset_Polygon(copy.X, copy.Y, 0.5), 1);
        Expect_Points(copy, c, 0.0);
    }
    OUTLINE empty;
    EXPECT_EQ(Offset_Polygon(empty.X, empty.Y, 0.5), 0);
}

TEST(Intersect_Polygons, Overlap_Containment_and_Disjoint)
{
    std::vector<double> out_x(20, -1.0);
    std::vector<double> out_y(20, -1.0);
    int count = -1;
    const std::vector<double> square_x{0, 1, 1, 0};
    const std::vector<double> square_y{0, 0, 1, 1};
    const std::vector<double> moved_x{0.5, 1.5, 1.5, 0.5};
    const std::vector<double> moved_y{0.5, 0.5, 1.5, 1.5};
    Intersect_Polygons(square_x, square_y, moved_x, moved_y, out_x, out_y, count);
    ASSERT_EQ(count, 4);
    Expect_Points({{out_x.begin(), out_x.begin() + 4}, {out_y.begin(), out_y.begin() + 4}},
                  {{1, 1, 0.5, 0.5}, {1, 0.5, 0.5, 1}});
    EXPECT_EQ(out_x[4], 0.0); // the rest of the output is cleared

    const std::vector<double> inner_x{0.25, 0.75, 0.75, 0.25};
    const std::vector<double> inner_y{0.25, 0.25, 0.75, 0.75};
    Intersect_Polygons(square_x, square_y, inner_x, inner_y, out_x, out_y, count);
    ASSERT_EQ(count, 4);
    Expect_Points({{out_x.begin(), out_x.begin() + 4}, {out_y.begin(), out_y.begin() + 4}},
                  {{0.25, 0.75, 0.75, 0.25}, {0.75, 0.75, 0.25, 0.25}}); // clockwise

    const std::vector<double> far_x{5, 6, 6, 5};
    Intersect_Polygons(square_x, square_y, far_x, square_y, out_x, out_y, count);
    EXPECT_EQ(count, 0);

    // The output holds at most its capacity.
    std::vector<double> small_x(2);
    std::vector<double> small_y(2);
    Intersect_Polygons(square_x, square_y, moved_x, moved_y, small_x, small_y, count);
    EXPECT_EQ(count, 2);
}

} // namespace
