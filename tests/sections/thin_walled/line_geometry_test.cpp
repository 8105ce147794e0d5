/*
 * Tests the mapping between local coordinates (s, q) and section coordinates (y, z) for straight
 * and arc lines with tapered thickness. s runs from -1 at the start node to 1 at the end node, q
 * from -1 to 1 between the two faces. Points computed forwards are fed to the inverse, and the
 * chord walk is checked at its last point.
 */
#include "sections/thin_walled/line_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// f is the sagitta of the arc, with its sign giving the side of the bulge; t_a and t_e are the
// thicknesses at start and end.
VIRE_LINE_GEOMETRY Make(double y_a, double z_a, double y_e, double z_e, double f, double t_a, double t_e)
{
    VIRE_LINE_GEOMETRY g{};
    Set_VIRE_Line_Geometry(y_a, z_a, y_e, z_e, f, t_a, t_e, Line_Straightness_Tolerance, &g);
    return g;
}

TEST(LineGeometry, StraightLineFacesAndInverse)
{
    // A 10 cm plate along y, 1 cm at the start and 3 cm at the end: the face q = +1 lies on +z.
    const VIRE_LINE_GEOMETRY g = Make(0, 0, 10, 0, 0, 1, 3);
    EXPECT_EQ(g.n_seg, 0);
    EXPECT_DOUBLE_EQ(g.length, 10.0);
    double y = 0, z = 0;
    Get_VIRE_Geometry_Point(-1, 1, &g, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    // Half the local thickness from the centre line: 1 / 2 at the start, and 3 / 2 at the end
    // below.
    EXPECT_NEAR(z, 0.5, 1e-12);
    Get_VIRE_Geometry_Point(1, -1, &g, &y, &z);
    EXPECT_NEAR(y, 10.0, 1e-12);
    EXPECT_NEAR(z, -1.5, 1e-12);
    double s = 0, q = 0;
    Get_VIRE_Geometry_Local(5.0, 0.5, &g, &s, &q);
    EXPECT_NEAR(s, 0.0, 1e-12);
    EXPECT_NEAR(q, 0.5, 1e-12); // half thickness 1 at the middle
}

TEST(LineGeometry, SemicircleArc)
{
    // Half circle of radius 5 from (-5, 0) to (5, 0) bulging to +z: sagitta 5, phi0 = pi/2, 20 chords.
    const VIRE_LINE_GEOMETRY g = Make(-5, 0, 5, 0, 5, 0.4, 0.4);
    // A sagitta of 5 on a chord of 10 gives R = (5^2 + 5^2) / (2 x 5) = 5.
    EXPECT_EQ(g.n_seg, 20);
    EXPECT_NEAR(g.R, 5.0, 1e-12);
    EXPECT_NEAR(g.length, 5.0 * std::numbers::pi, 1e-12);
    double y = 0, z = 0;
    Get_VIRE_Geometry_Point(0, 0, &g, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 5.0, 1e-12);
    double dy = 0, dz = 0;
    Get_VIRE_Geometry_Tangent(0, 0, &g, &dy, &dz);
    EXPECT_NEAR(dy, 5.0 * std::numbers::pi / 2, 1e-12); // |dP/ds| = R phi
    EXPECT_NEAR(dz, 0.0, 1e-12);
}

TEST(LineGeometry, RoundTripOnArcsAndLines)
{
    const VIRE_LINE_GEOMETRY cases[] = {
        Make(1, 2, 7, -3, 0, 1, 2),    // inclined straight, tapered
        Make(0, 0, 10, 0, -2, 1, 1),   // arc bulging to -n
        Make(0, 0, 0, 8, 3, 0.5, 1.5), // arc, tapered
    };
    for (const VIRE_LINE_GEOMETRY& g : cases) {
        for (double s : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
            for (double q : {-1.0, 0.0, 0.4, 1.0}) {
                // s2 and q2 start at 9, outside the valid range, so an inverse that writes nothing
                // fails.
                double y = 0, z = 0, s2 = 9, q2 = 9;
                Get_VIRE_Geometry_Point(s, q, &g, &y, &z);
                Get_VIRE_Geometry_Local(y, z, &g, &s2, &q2);
                EXPECT_NEAR(s2, s, 1e-10);
                EXPECT_NEAR(q2, q, 1e-10);
            }
        }
    }
}

TEST(LineGeometry, SagittaAtToleranceIsStraight)
{
    EXPECT_EQ(Make(0, 0, 10, 0, 0.01, 1, 1).n_seg, 0);
    // A sagitta just above 0.01 on a chord of 10 turns the line into an arc with at least one
    // chord.
    EXPECT_GE(Make(0, 0, 10, 0, 0.0101, 1, 1).n_seg, 1);
    // A line of zero length has no direction to project on; the inverse must answer 0, 0 even for
    // a point beside it.
    const VIRE_LINE_GEOMETRY point = Make(3, 4, 3, 4, 0, 1, 1);
    double s = 9, q = 9;
    Get_VIRE_Geometry_Local(3, 5, &point, &s, &q);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(q, 0.0);
}

TEST(LineGeometry, SegmentWalkEndsExactlyAtTheEndNode)
{
    const VIRE_LINE_GEOMETRY g = Make(-5, 0, 5, 0, 5, 1, 1);
    // Carries results out of the callback, which captures nothing and gets this object through its
    // data pointer. Each call overwrites the end point, so the last chord's end remains.
    struct WALK
    {
        int calls = 0;
        double y = 0, z = 0, s = 0;
    } walk;
    const int result = Walk_VIRE_Geometry_Segments(
        &g, -1,
        [](double, double, double y1, double z1, double, double s1, void* data) {
            auto* w = static_cast<WALK*>(data);
            ++w->calls;
            w->y = y1;
            w->z = z1;
            w->s = s1;
            return 1;
        },
        &walk);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(walk.calls, 20);
    // Exact comparison on purpose: the last chord has to end on the node's own coordinates, where
    // a point computed from the arc's angle could be off by rounding.
    EXPECT_EQ(walk.y, 5.0);
    EXPECT_EQ(walk.z, 0.0);
    EXPECT_EQ(walk.s, 1.0);
}

} // namespace
