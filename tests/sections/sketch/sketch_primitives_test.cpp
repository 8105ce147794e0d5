// Sketch primitives: the records they write into a picture and the plane rotation.

#include "sections/sketch/sketch_primitives.h"

#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"

#include "../../report/pictures/picture_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using test_support::PICTURE_TEST;

class Sketch_Primitives : public PICTURE_TEST
{
  protected:
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Init_Plot_Palette();
        Begin(-100, 100, 100, -100);
    }
    /// Number of lines of the records that begin with the prefix.
    int Count(const std::string& prefix)
    {
        const std::string text = "\n" + Records();
        int n = 0;
        for (size_t at = text.find("\n" + prefix); at != std::string::npos; at = text.find("\n" + prefix, at + 1))
            ++n;
        return n;
    }
    // Each saved graphic state must be restored, or later drawing would inherit its colours and
    // line types. The lower bound keeps the check from passing on a picture with no states at all.
    void Expect_Balanced_States()
    {
        EXPECT_EQ(Count(" 30"), Count(" 31"));
        EXPECT_GE(Count(" 30"), 1);
    }
};

TEST_F(Sketch_Primitives, CircleStartsAtTheTopAndAdvancesTowardsPlusY)
{
    Sketch_Circle(0, 0, 1, 4, 5, 34, 1, 0);
    const std::string r = Records();
    // Points (0, 1), (1, 0), (0, -1), (-1, 0); in the window whose y runs down the picture y is the model z.
    EXPECT_NE(r.find(" 18 4 0.000000 1.000000 1.000000 0.000000 0.000000 -1.000000 -1.000000 -0.000000 \n"),
              std::string::npos)
        << r;
    EXPECT_EQ(Count(" 1 "), 4);
    Expect_Balanced_States();
}

TEST_F(Sketch_Primitives, DegenerateAndSwitchedOffPartsDrawNothing)
{
    // Each call has a size at or below its drawing threshold: radii of 0.05, bolt sizes of 0.1, a
    // wedge of 0.0005. The state records may still be written, but they must stay paired.
    Sketch_Circle(0, 0, 0.05, 32, 5, 34, 1, 0);
    Sketch_Circle_16(5, 34, 1, 0, 0, 0.05, 0);
    Sketch_Hexagon(5, 34, 1, 0, 0, 0.05, 0);
    Sketch_Bolt_Circles(0, 0, 0.1, 0.1, 0.1, 5, 34, 0, 1);
    Sketch_Wedge(0, 0, 0.0005, 0, 1, 2, 1, 0);
    EXPECT_EQ(Count(" 18"), 0);
    EXPECT_EQ(Count(" 1 "), 0);
    EXPECT_EQ(Count(" 38"), 0);
    Expect_Balanced_States();
}

TEST_F(Sketch_Primitives, PolygonFillAndOutlineAreSwitchedSeparately)
{
    const double y[] = {0, 10, 10};
    const double z[] = {0, 0, 10};
    // A fill colour of -1 switches off the fill, and a line width of -1 in the second call
    // switches off the outline. Three points give three edges, so the outline closes itself.
    Sketch_Polygon(3, y, z, -1, 34, 1, 0);
    EXPECT_EQ(Count(" 18"), 0);
    EXPECT_EQ(Count(" 1 "), 3);
    Mark();
    Sketch_Polygon(3, y, z, 5, 34, -1, 0);
    EXPECT_EQ(Count(" 18 3"), 1);
    EXPECT_EQ(Count(" 20  34"), 1);
    EXPECT_EQ(Count(" 1 "), 0);
    Expect_Balanced_States();
}

TEST_F(Sketch_Primitives, BoltCirclesDrawShankHexagonAndDashedWasherInOrder)
{
    Sketch_Bolt_Circles(0, 0, 5, 4, 3, 10, 34, 0, 2);
    const std::string r = Records();
    // find returns the first match, so comparing positions checks the drawing order. It also shows
    // that no solid line record comes before the dashed one: the line type is set back after the
    // washer.
    const size_t shank = r.find(" 18 16");
    const size_t hexagon = r.find(" 18 6");
    const size_t dashed = r.find(" 38 2 0.03 0.05 0");
    const size_t solid = r.find(" 38 0   0");
    ASSERT_NE(shank, std::string::npos);
    EXPECT_LT(shank, hexagon);
    EXPECT_LT(hexagon, dashed);
    EXPECT_LT(dashed, solid);
    // The first pattern record of all is the 59, although the caller passed 34.
    EXPECT_EQ(r.find(" 20  59"), r.find(" 20 ")) << "the shank takes the bolt fill pattern";
    // The dashed washer is an unfilled 16-gon: no third polygon.
    EXPECT_EQ(Count(" 18"), 2);
    Expect_Balanced_States();
}

TEST(Sketch_Rotation, QuarterTurnsAreExactAndTinyAnglesChangeNothing)
{
    double y = 1, z = 0;
    Rotate_Point(y, z, 0, 0, std::numbers::pi / 2);
    // This is cos(pi / 2) in double precision, not zero. The comparison is exact, so rounding the
    // result or rearranging the formula would fail here. A positive angle turns +y towards -z.
    EXPECT_EQ(y, 6.123233995736766e-17);
    EXPECT_EQ(z, -1.0);
    y = 1, z = 0;
    // Such an angle is skipped altogether; a real turn would already give z = -0.0005.
    Rotate_Point(y, z, 0, 0, 0.0005);
    EXPECT_EQ(y, 1.0);
    EXPECT_EQ(z, 0.0);
    double ys[] = {3, 2}, zs[] = {1, 1};
    // Half a turn about (1, 1) rather than the origin: y = 3 lies 2 to one side and goes to 1 - 2
    // = -1, y = 2 goes to 0, and z stays 1.
    Rotate_Points(1, 1, ys, zs, 2, std::numbers::pi);
    EXPECT_DOUBLE_EQ(ys[0], -1);
    EXPECT_DOUBLE_EQ(ys[1], 0);
    EXPECT_DOUBLE_EQ(zs[0], 1);
}

TEST_F(Sketch_Primitives, WedgeOpensFromTheStartAngleTowardsMinusZ)
{
    // Size 2, start angle 0, opening pi / 2: the second corner lies at (2, 0) and the third a
    // quarter turn on at (0, -2).
    Sketch_Wedge(0, 0, 2, 0, std::numbers::pi / 2, 2, 1, 0);
    const std::string r = Records();
    EXPECT_NE(r.find(" 18 3 0.000000 0.000000 2.000000 0.000000 0.000000 -2.000000 \n"), std::string::npos) << r;
    EXPECT_EQ(Count(" 20  64"), 1);
    EXPECT_EQ(Count(" 1 "), 3);
}

TEST_F(Sketch_Primitives, WeldTriangleLegsFollowTheOrientation)
{
    // The right angle falls at (0, 17), with a leg of 11 along y and one of 17 along z. Unequal
    // legs make an exchange of the two directions visible.
    Sketch_Weld_Triangle(3, 2, 0, 11, 17, 11, 17, 0);
    const std::string r = Records();
    EXPECT_NE(r.find(" 18 3 11.000000 17.000000 0.000000 17.000000 0.000000 0.000000 \n"), std::string::npos) << r;
    Expect_Balanced_States();
}

} // namespace
