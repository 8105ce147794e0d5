#include "geometry/section_values.h"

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

OUTLINE Reversed(OUTLINE outline)
{
    std::reverse(outline.X.begin(), outline.X.end());
    std::reverse(outline.Y.begin(), outline.Y.end());
    return outline;
}

/// A regular n-gon of circumradius r about (cx, cy), counter-clockwise.
OUTLINE Regular_Polygon(int n, double r, double cx, double cy)
{
    OUTLINE outline;
    for (int i = 0; i < n; ++i) {
        outline.X.push_back(cx + r * std::cos(2 * std::numbers::pi * i / n));
        outline.Y.push_back(cy + r * std::sin(2 * std::numbers::pi * i / n));
    }
    return outline;
}

OUTLINE Turned(const OUTLINE& outline, double angle, double cx, double cy)
{
    OUTLINE turned;
    for (std::size_t i = 0; i < outline.X.size(); ++i) {
        const double u = outline.X[i] - cx;
        const double v = outline.Y[i] - cy;
        turned.X.push_back(cx + u * std::cos(angle) - v * std::sin(angle));
        turned.Y.push_back(cy + u * std::sin(angle) + v * std::cos(angle));
    }
    return turned;
}

TEST(Polygon_Section_Values, Rectangle_in_Both_Orientations)
{
    // b = 4, h = 2 with a corner at the origin: S_x = A h/2, S_y = A b/2, I_x = b h^3/3, I_y = h b^3/3,
    // I_xy = b^2 h^2 / 4.
    const OUTLINE ccw{{0, 4, 4, 0}, {0, 0, 2, 2}};
    for (const auto& [outline, sign] : {std::pair{ccw, 1.0}, {Reversed(ccw), -1.0}}) {
        EXPECT_DOUBLE_EQ(Calc_Polygon_Area(outline.X, outline.Y), 8.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(outline.X, outline.Y), 12.0);
        const POINT_2D centroid = Get_Polygon_Centroid(outline.X, outline.Y);
        EXPECT_DOUBLE_EQ(centroid.X, 2.0);
        EXPECT_DOUBLE_EQ(centroid.Y, 1.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_X(outline.X, outline.Y), sign * 8.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_Y(outline.X, outline.Y), sign * 16.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_X(outline.X, outline.Y), sign * 32.0 / 3.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Y(outline.X, outline.Y), sign * 128.0 / 3.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Product_Moment(outline.X, outline.Y), sign * 16.0);
    }
}

TEST(Polygon_Section_Values, Triangle_Closed_Forms)
{
    // Legs b = 6 along x and h = 3 along y: A = b h / 2, centroid (b/3, h/3), I_x = b h^3/12, I_y = h b^3/12,
    // I_xy = b^2 h^2 / 24, all about the right-angle corner at the origin.
    const std::vector<double> x{0, 6, 0};
    const std::vector<double> y{0, 0, 3};
    EXPECT_DOUBLE_EQ(Calc_Polygon_Area(x, y), 9.0);
    double cx = 0;
    double cy = 0;
    EXPECT_EQ(Calc_Polygon_Centroid(x, y, cx, cy), 0);
    EXPECT_DOUBLE_EQ(cx, 2.0);
    EXPECT_DOUBLE_EQ(cy, 1.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_X(x, y), 6.0 * 27.0 / 12.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Y(x, y), 3.0 * 216.0 / 12.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Product_Moment(x, y), 36.0 * 9.0 / 24.0);
}

TEST(Polygon_Section_Values, Circle_and_Ring)
{
    // A regular n-gon of circumradius R about the origin: A = n R^2 sin(t) / 2 and
    // I_x = I_y = n R^4 sin(t) (2 + cos t) / 24 with t = 2 pi / n.
    const int n = 720;
    const double t = 2 * std::numbers::pi / n;
    const OUTLINE outer = Regular_Polygon(n, 5.0, 0, 0);
    const double polygon_area = n * 25.0 * std::sin(t) / 2;
    const double polygon_inertia = n * 625.0 * std::sin(t) * (2 + std::cos(t)) / 24;
    EXPECT_NEAR(Calc_Polygon_Area(outer.X, outer.Y), polygon_area, 1e-11 * polygon_area);
    EXPECT_NEAR(Calc_Polygon_Inertia_X(outer.X, outer.Y), polygon_inertia, 1e-11 * polygon_inertia);
    EXPECT_NEAR(Calc_Polygon_Inertia_Y(outer.X, outer.Y), polygon_inertia, 1e-11 * polygon_inertia);
    EXPECT_NEAR(Calc_Polygon_Product_Moment(outer.X, outer.Y), 0.0, 1e-9);
    // ... which tends to the circle: pi R^2 and pi R^4 / 4.
    EXPECT_NEAR(Calc_Polygon_Area(outer.X, outer.Y), std::numbers::pi * 25.0, 1e-4 * 25.0);
    EXPECT_NEAR(Calc_Polygon_Inertia_X(outer.X, outer.Y), std::numbers::pi * 625.0 / 4, 1e-4 * 625.0);

    // A ring: the outer outline counter-clockwise and the hole clockwise; signed sums add.
    const OUTLINE hole = Reversed(Regular_Polygon(n, 3.0, 0, 0));
    const double ring_inertia = Calc_Polygon_Inertia_X(outer.X, outer.Y) + Calc_Polygon_Inertia_X(hole.X, hole.Y);
    EXPECT_NEAR(ring_inertia, std::numbers::pi * (625.0 - 81.0) / 4, 1e-4 * 625.0);
    // The same ring as one outline with a slit: outer circle, in along the x axis, the hole clockwise, back out.
    OUTLINE slit;
    for (int i = 0; i <= n; ++i) {
        slit.X.push_back(5.0 * std::cos(t * i));
        slit.Y.push_back(5.0 * std::sin(t * i));
    }
    for (int i = n; i >= 0; --i) {
        slit.X.push_back(3.0 * std::cos(t * i));
        slit.Y.push_back(3.0 * std::sin(t * i));
    }
    const double hole_area = n * 9.0 * std::sin(t) / 2;
    EXPECT_NEAR(Calc_Polygon_Area(slit.X, slit.Y), polygon_area - hole_area, 1e-10);
    EXPECT_NEAR(Calc_Polygon_Inertia_Y(slit.X, slit.Y), ring_inertia, 1e-9);
    EXPECT_NEAR(Get_Polygon_Centroid(slit.X, slit.Y).X, 0.0, 1e-12);
    // Moved to (10, -4): the parallel-axis theorem, I_x = I_c + A e^2.
    const OUTLINE moved = Regular_Polygon(n, 5.0, 10, -4);
    EXPECT_NEAR(Calc_Polygon_Inertia_X(moved.X, moved.Y), polygon_inertia + polygon_area * 16, 1e-9 * polygon_inertia);
    EXPECT_NEAR(Calc_Polygon_Product_Moment(moved.X, moved.Y), polygon_area * 10 * -4, 1e-9 * polygon_inertia);
    const POINT_2D centroid = Get_Polygon_Centroid(moved.X, moved.Y);
    EXPECT_NEAR(centroid.X, 10.0, 1e-12);
    EXPECT_NEAR(centroid.Y, -4.0, 1e-12);
}

TEST(Calc_Equivalent_Rectangle, Principal_Direction_and_Sides)
{
    OUTLINE rectangle{{0, 4, 4, 0}, {0, 0, 2, 2}};
    double width = 0;
    double height = 0;
    double angle = 1;
    EXPECT_EQ(Calc_Equivalent_Rectangle(rectangle.X, rectangle.Y, width, height, angle), 0);
    EXPECT_NEAR(angle, 0.0, 1e-12);
    EXPECT_NEAR(width, 4.0, 1e-12);
    EXPECT_NEAR(height, 2.0, 1e-12);
    EXPECT_EQ(rectangle.X, (std::vector<double>{-2, 2, 2, -2}));
    EXPECT_EQ(rectangle.Y, (std::vector<double>{-1, -1, 1, 1}));

    const OUTLINE original{{0, 4, 4, 0}, {0, 0, 2, 2}};
    struct TURN_CASE
    {
        double degrees, angle, width, height;
    };
    const TURN_CASE turns[] = {{30, -std::numbers::pi / 6, 4, 2}, {60, std::numbers::pi / 6, 2, 4}};
    for (const TURN_CASE& c : turns) {
        OUTLINE turned = Reversed(Turned(original, c.degrees * std::numbers::pi / 180, 2, 1));
        EXPECT_EQ(Calc_Equivalent_Rectangle(turned.X, turned.Y, width, height, angle), 0);
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.degrees;
        EXPECT_NEAR(width, c.width, 1e-12) << c.degrees;
        EXPECT_NEAR(height, c.height, 1e-12) << c.degrees;
    }

    // Equal principal moments: every axis is principal.
    OUTLINE square = Regular_Polygon(8, 2.0, 1, 1);
    EXPECT_EQ(Calc_Equivalent_Rectangle(square.X, square.Y, width, height, angle), 0);
    EXPECT_EQ(angle, 0.0);
    EXPECT_NEAR(width, height, 1e-12);
    EXPECT_NEAR(width * height, 8 * 4.0 * std::sin(std::numbers::pi / 4) / 2, 1e-12);
}

TEST(Calc_Polygon_Centroid, Empty_Polygon)
{
    double cx = 0;
    double cy = 0;
    EXPECT_EQ(Calc_Polygon_Centroid({}, {}, cx, cy), 0);
    EXPECT_TRUE(std::isnan(cx));
    EXPECT_TRUE(std::isnan(cy));
    EXPECT_EQ(Calc_Polygon_Area({}, {}), 0.0);
    EXPECT_EQ(Calc_Polygon_Inertia_X({}, {}), 0.0);
}

} // namespace
