// The outline polygon of a profile: point counts, corner groups, switches and the turn about the pivot.

#include "sections/sketch/profile_contour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Builds outlines of I-sections, tubes, angles and boxes and compares single points by their
// index. The index positions matter as much as the coordinates: a corner without a radius still
// fills its group of points, with copies of one location. Contour_of fixes origin and angle at
// zero for the shape tests, while the turning test calls the builder directly because it needs the
// origin and reference point back.
STEEL_PROFILE I_Profile(int rolled)
{
    STEEL_PROFILE p;
    p.type = PROFILE_I;
    p.rolled = rolled;
    p.h = 300;
    p.t_w = 10;
    p.b_o = p.b_u = 200;
    p.t_fo = p.t_fu = 20;
    p.r_o = p.r_u = 15;
    p.a_o = p.a_u = 5;
    return p;
}

struct OUTLINE
{
    // Starts at -1, so a count of 0 can only come from the builder.
    int n = -1;
    std::vector<double> y = std::vector<double>(Profile_Contour_Size), z = std::vector<double>(Profile_Contour_Size);
};

OUTLINE Contour_of(const STEEL_PROFILE& p, int flip = 0, int mirror = 0, int inner = 0)
{
    OUTLINE o;
    double y0 = 0, z0 = 0;
    Build_Profile_Contour(&p, flip, mirror, inner, &y0, &z0, 0, &o.n, o.y.data(), o.z.data(), nullptr, nullptr);
    return o;
}

void Expect_Point(const OUTLINE& o, int i, double y, double z)
{
    EXPECT_NEAR(o.y[i], y, 1e-9) << "point " << i;
    EXPECT_NEAR(o.z[i], z, 1e-9) << "point " << i;
}

TEST(Profile_Contour, RolledIWithoutToeRadiiHasSharpTipsAndRoundRoots)
{
    const OUTLINE o = Contour_of(I_Profile(1));
    ASSERT_EQ(o.n, 56);
    // The toe group keeps its six points although the toe radius is zero, so they all coincide at
    // the flange tip and later indices do not shift.
    for (int i = 1; i <= 6; ++i)
        Expect_Point(o, i, 0, 20);
    // The web face lies at 100 - 5 = 95. The fillet of radius 15 starts at 95 - 15 = 80 on the
    // flange and ends at z = 20 + 15 = 35 on the web.
    Expect_Point(o, 7, 80, 20);
    Expect_Point(o, 13, 95, 35);
    // The middle root point lies on the fillet of radius 15 about (80, 35).
    EXPECT_NEAR(std::hypot(o.y[10] - 80, o.z[10] - 35), 15, 1e-9);
    Expect_Point(o, 27, 0, 300);
    Expect_Point(o, 28, 200, 300);
    Expect_Point(o, 55, 200, 0);
}

TEST(Profile_Contour, WeldedIKeepsTheSharpCornerBetweenTheWeldLegs)
{
    const OUTLINE o = Contour_of(I_Profile(0));
    // The weld size 5 is the throat, so the leg is 5·√2 = 7.07 and the weld starts at 95 - 7.07 =
    // 87.93.
    const double leg = 5 * std::sqrt(2.0);
    Expect_Point(o, 7, 95 - leg, 20);
    for (int i = 8; i <= 12; ++i)
        Expect_Point(o, i, 95, 20);
    Expect_Point(o, 13, 95, 20 + leg);
}

TEST(Profile_Contour, TubesRoundBarsAnglesAndInnerOutlines)
{
    STEEL_PROFILE tube;
    tube.type = PROFILE_CHS;
    tube.h = 100;
    tube.t_w = 5;
    OUTLINE o = Contour_of(tube);
    EXPECT_EQ(o.n, 32);
    Expect_Point(o, 0, 100, 50);
    o = Contour_of(tube, 0, 0, 1);
    Expect_Point(o, 0, 95, 50);

    STEEL_PROFILE bar = tube;
    bar.type = PROFILE_ROUND_BAR;
    // A round bar gives no polygon at all, so callers must cope with a count of zero.
    EXPECT_EQ(Contour_of(bar).n, 0);

    STEEL_PROFILE angle;
    angle.type = PROFILE_ANGLE;
    angle.h = 300, angle.b_o = 200, angle.t_w = 11, angle.t_fo = 17;
    o = Contour_of(angle);
    EXPECT_EQ(o.n, 22); // welded: no toe radii
    Expect_Point(o, 0, 200, 0);
    Expect_Point(o, 1, 0, 0);
    Expect_Point(o, 2, 0, -300);
    // Flip and mirror together reverse the sign of both coordinates.
    o = Contour_of(angle, 1, 1);
    Expect_Point(o, 0, -200, 0);
    Expect_Point(o, 2, 0, 300);

    STEEL_PROFILE box;
    box.type = PROFILE_BOX;
    box.h = 300, box.t_w = 10, box.b_o = box.b_u = 200, box.t_fo = box.t_fu = 20, box.u_o = box.u_u = 20;
    o = Contour_of(box, 0, 0, 1);
    ASSERT_EQ(o.n, 4);
    Expect_Point(o, 0, 30, 20); // the web's inner face: 20 + 10
    // The width 200 is measured between the webs' outer faces, with 20 of flange beyond them: 20 +
    // 200 - 10 = 210, and 300 - 20 = 280.
    Expect_Point(o, 2, 210, 280);
}

TEST(Profile_Contour, TheOriginAndReferenceTurnWithTheOutlineAboutThePivot)
{
    const STEEL_PROFILE p = I_Profile(1);
    double y0 = 50, z0 = 20, ry = 150, rz = 320;
    int n = 0;
    std::vector<double> y(Profile_Contour_Size), z(Profile_Contour_Size);
    // The pivot is (150, 20), the middle of the outline's edge at z = 0. At 90 degrees an offset
    // (a, b) becomes (b, -a): the origin's (-100, 0) turns to (0, 100) and the reference's (0,
    // 300) to (300, 0).
    Build_Profile_Contour(&p, 0, 0, 0, &y0, &z0, 90, &n, y.data(), z.data(), &ry, &rz);
    EXPECT_NEAR(y0, 150, 1e-9);
    EXPECT_NEAR(z0, 120, 1e-9);
    EXPECT_NEAR(ry, 450, 1e-9);
    EXPECT_NEAR(rz, 20, 1e-9);
    Expect_Point({n, y, z}, 0, 150, 120);
}

TEST(Profile_Contour, ArcPointsAdvanceByTheStepAndReverseOnRequest)
{
    double y[5], z[5];
    Get_Arc_Points_5(y, z, 0, 0, 0, 10, 10, 1);
    // Five points divide the quarter circle into steps of 15 degrees. Both ends, 0 and 90 degrees,
    // are left out.
    for (int k = 1; k <= 5; ++k) {
        const double a = k * 15 * std::numbers::pi / 180;
        EXPECT_NEAR(y[k - 1], 10 * std::sin(a), 1e-12);
        EXPECT_NEAR(z[k - 1], -10 * std::cos(a), 1e-12);
    }
    double yr[3], zr[3];
    Get_Arc_Points_3(yr, zr, 4, 0, 0, 1, 1, -1);
    // Three points mean steps of 22.5 degrees. Starting from step 4, the first would be step 5 at
    // 112.5 degrees, and the reversed order puts it last.
    EXPECT_NEAR(yr[2], std::sin(5 * 22.5 * std::numbers::pi / 180), 1e-12);
}

} // namespace
