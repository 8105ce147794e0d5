// Outline polygons: loops handed in, circles and sheet-line models against closed-form areas, the orientation
// of outer loops and holes, refused input, and the writers.

#include "sections/profiles/outline_polygons.h"
#include "sections/profiles/sheet_line_model.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

namespace {

using namespace outline;

struct XY
{
    double y, z;
};

/// One loop handed in; the points as given, the orientation asked for.
void Input_Loop(const std::vector<XY>& points, int orientation)
{
    // Points belong to the loop opened last, so each loop needs this call before its points and
    // End_Outline_Loop after them. The third value of a point is its arc; 0 makes straight edges
    // only.
    Next_Outline_Loop();
    for (const XY& p : points)
        Add_Outline_Point(p.y, p.z, 0.0);
    End_Outline_Loop(orientation);
}

/// Shoelace area of loop n of polygon i through the getters, and whether the loop is closed.
double Getter_Area(int i, int n, bool* closed)
{
    // The count is the number of edges. Indices run from 0 to the count inclusive, the last one
    // giving the first point again, so the loop below covers the closing edge without wrapping
    // round.
    const int count = Get_Outline_Point_Count(i, n);
    double twice = 0.0, y0 = 0.0, z0 = 0.0, y = 0.0, z = 0.0, arc = 0.0;
    Get_Outline_Point(i, n, 0, &y0, &z0, &arc);
    double py = y0, pz = z0;
    for (int k = 1; k <= count; ++k) {
        Get_Outline_Point(i, n, k, &y, &z, &arc);
        // Counter-clockwise loops come out positive. Arc values are read but not used, so this is
        // the area between straight chords.
        twice += py * z - pz * y;
        py = y, pz = z;
    }
    *closed = std::hypot(py - y0, pz - z0) < 1e-9;
    // The sum holds twice the signed area. The square (0, 0), (0, 10), (10, 10), (10, 0) sums to
    // -200, which is -100: clockwise.
    return twice / 2.0;
}

TEST(OutlinePolygons, SquareWithHoleIsOrientedAndSumsToItsArea)
{
    // The number of loops is announced first, holes included.
    ASSERT_EQ(Begin_Outline_Input(2, Mode_Standard), 1);
    Input_Loop({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1); // given clockwise, turned
    Input_Loop({{3, 3}, {7, 3}, {7, 7}, {3, 7}}, -1);    // given counter-clockwise, turned
    // The result counts polygons, not loops: the hole belongs to the outer loop's polygon.
    ASSERT_EQ(Finish_Outline_Input(), 1);
    // Only holes are counted here. Loop 0 is the outer loop and loop 1 the first hole, which is
    // why index 1 is valid below.
    ASSERT_EQ(Get_Outline_Loop_Count(0), 1);
    bool closed = false;
    EXPECT_NEAR(Getter_Area(0, 0, &closed), 100.0, 1e-12);
    EXPECT_TRUE(closed);
    EXPECT_NEAR(Getter_Area(0, 1, &closed), -16.0, 1e-12);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Get_Outline_Point_Count(0, 0), 4);
    // The hole's negative area is added: 100 - 16 = 84.
    EXPECT_NEAR(Outline_Polygon_Set.total_area, 84.0, 1e-12);
    EXPECT_NEAR(Outline_Polygon_Set.polygons[0].area, 84.0, 1e-12);
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    ASSERT_EQ(Get_Outline_Bounding_Box(&y_min, &y_max, &z_min, &z_max), 1);
    EXPECT_EQ(y_min, 0.0);
    EXPECT_EQ(y_max, 10.0);
    EXPECT_EQ(z_min, 0.0);
    EXPECT_EQ(z_max, 10.0);
}

TEST(OutlinePolygons, TwoPartsKeepTheirOwnHoles)
{
    ASSERT_EQ(Begin_Outline_Input(3, Mode_Standard), 1);
    Input_Loop({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1);
    Input_Loop({{10, 0}, {14, 0}, {14, 4}, {10, 4}}, 1);
    // This hole lies inside the second square, so the first polygon must report none and the
    // second one, with 16 - 4 = 12 left.
    Input_Loop({{11, 1}, {13, 1}, {13, 3}, {11, 3}}, -1);
    ASSERT_EQ(Finish_Outline_Input(), 2);
    EXPECT_EQ(Get_Outline_Loop_Count(0), 0);
    EXPECT_EQ(Get_Outline_Loop_Count(1), 1);
    EXPECT_NEAR(Outline_Polygon_Set.total_area, 16.0 + 12.0, 1e-12);
}

TEST(OutlinePolygons, BadInputIsRefused)
{
    EXPECT_EQ(Begin_Outline_Input(0, Mode_Standard), 0);
    EXPECT_EQ(Finish_Outline_Input(), 0);

    // Two loops are announced and both turn out worthless, so the count at the end is 0 although
    // every call was accepted without complaint.
    ASSERT_EQ(Begin_Outline_Input(2, Mode_Standard), 1);
    Add_Outline_Point(1.0, 1.0, 0.0);          // before the first loop: ignored
    Input_Loop({{0, 0}, {5, 0}, {0, 0}}, 1);   // two distinct points: no area
    // Without the bad point just (0, 0) and (2, 0) remain, which enclose nothing.
    Input_Loop({{0, 0}, {NAN, 1}, {2, 0}}, 1); // a point that is no number is left out
    Next_Outline_Loop();                       // beyond the loop count
    Add_Outline_Point(9.0, 9.0, 0.0);
    End_Outline_Loop(1);
    EXPECT_EQ(Finish_Outline_Input(), 0);
    // With no polygon there is no box, and the null pointers are not written through.
    EXPECT_EQ(Get_Outline_Bounding_Box(nullptr, nullptr, nullptr, nullptr), 0);

    // A valid polygon is needed here, so that each refusal below is due to its index alone: one
    // polygon, one loop, points 0 to 24.
    ASSERT_EQ(Build_Circle_Outline_Polygon(10.0, Mode_Standard), 1);
    // The value 7 occurs nowhere in the circle; finding it unchanged shows that a refused getter
    // leaves its outputs alone.
    double y = 7.0, z = 7.0, arc = 7.0;
    for (const auto& [i, n, k] :
         std::vector<std::array<int, 3>>{{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 25}}) {
        EXPECT_EQ(Get_Outline_Point(i, n, k, &y, &z, &arc), 0) << i << " " << n << " " << k;
        // The loop start takes no point index, so the last two triples succeed here. That
        // overwrites the outputs, which are therefore set back to 7 after each round.
        EXPECT_EQ(Get_Outline_Loop_Start(i, n, &y, &z, &arc), i == 0 && n == 0 ? 1 : 0);
        y = z = arc = 7.0;
    }
    EXPECT_EQ(Get_Outline_Point(0, 0, 25, &y, &z, &arc), 0);
    EXPECT_EQ(y, 7.0);
    EXPECT_EQ(z, 7.0);
    EXPECT_EQ(arc, 7.0);
    EXPECT_EQ(Get_Outline_Point_Count(0, 1), 0);
    EXPECT_EQ(Get_Outline_Loop_Count(3), 0);
    EXPECT_EQ(Build_Circle_Outline_Polygon(-1.0, Mode_Standard), 0);
    EXPECT_EQ(Build_Outline_Polygons(nullptr, Mode_Standard), 0);
    // The refused builds do not leave the earlier circle in place.
    EXPECT_EQ(Get_Outline_Polygon_Count(), 0);
}

TEST(OutlinePolygons, CircleModes)
{
    // The argument is the diameter.
    ASSERT_EQ(Build_Circle_Outline_Polygon(10.0, Mode_Standard), 1);
    EXPECT_EQ(Get_Outline_Point_Count(0, 0), 24);
    // The total is the true circle area, 78.54, and not that of the chords: 24 points on radius 5
    // enclose only 300 sin 15° = 77.65.
    EXPECT_NEAR(Outline_Polygon_Set.total_area, 0.785398 * 100.0, 1e-4);
    double y = 0, z = 0, arc = 0;
    ASSERT_EQ(Get_Outline_Point(0, 0, 24, &y, &z, &arc), 1); // the last point is the first again
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(z, 0.0);
    // Each step is 360 / 24 = 15 degrees, so point 6 stands at 90 degrees.
    ASSERT_EQ(Get_Outline_Point(0, 0, 6, &y, &z, &arc), 1); // 90 degrees: counter-clockwise
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 5.0, 1e-12);

    ASSERT_EQ(Build_Circle_Outline_Polygon(10.0, Mode_Finer_Arcs), 1);
    EXPECT_EQ(Get_Outline_Point_Count(0, 0), 60);
    // Two half circles suffice, as each edge carries its own arc.
    ASSERT_EQ(Build_Circle_Outline_Polygon(10.0, Mode_Quadratic), 1);
    EXPECT_EQ(Get_Outline_Point_Count(0, 0), 2);
    ASSERT_EQ(Get_Outline_Point(0, 0, 1, &y, &z, &arc), 1);
    EXPECT_EQ(y, -5.0);
    // The arc value is the rise over the chord, here the full radius. Its negative sign puts the
    // bulge on the right of the edge, which is outside a counter-clockwise loop and so adds area.
    EXPECT_EQ(arc, -5.0);
    // The chords of the two edges coincide and enclose nothing; the whole area comes from the two
    // segments.
    EXPECT_NEAR(Calc_Outline_Loop_Area(Outline_Polygon_Set.loops[0].points), std::numbers::pi * 25.0, 1e-12);
}

TEST(OutlinePolygons, CircularSegmentAreas)
{
    // Half disc of radius 1; a shallow segment of chord 2 and rise 0.5 (R = 1.25); a segment beyond the half
    // disc, rise 1.5 over chord 2 (R = 13/12), whose area is the disc less the opposite segment.
    const double R = 13.0 / 12.0;
    // A chord c with rise h has R = (c² / 4 + h²) / (2 h): (1 + 0.25) / 1 = 1.25 and (1 + 2.25) /
    // 3 = 13/12. The opening angle is twice the arcsine of half the chord over R.
    const double theta_small = 2.0 * std::asin(1.0 / 1.25);
    const double small = 1.25 * 1.25 * (theta_small - std::sin(theta_small)) / 2.0;
    // The arcsine yields only the smaller angle. With the rise 1.5 above R the arc spans more than
    // half a circle, so that angle is taken from the full turn: 6.283 - 2.352 = 3.931.
    const double theta_big = 2.0 * std::numbers::pi - 2.0 * std::asin(1.0 / R);
    const double big = R * R * (theta_big - std::sin(theta_big)) / 2.0;
    EXPECT_NEAR(Circular_Segment_Area(-1, 0, 1, 0, -1.0), std::numbers::pi / 2.0, 1e-12);
    EXPECT_NEAR(Circular_Segment_Area(-1, 0, 1, 0, 1.0), -std::numbers::pi / 2.0, 1e-12);
    EXPECT_NEAR(Circular_Segment_Area(-1, 0, 1, 0, -0.5), small, 1e-12);
    EXPECT_NEAR(Circular_Segment_Area(-1, 0, 1, 0, -1.5), big, 1e-12);
    EXPECT_GT(big, std::numbers::pi / 2.0);
    // A chord this short counts as no edge, and the result is exactly 0 whatever the rise.
    EXPECT_EQ(Circular_Segment_Area(0, 0, 1e-5, 0, 1.0), 0.0);
}

TEST(OutlinePolygons, ArcEdgesAreReplacedByChordsOfTheSameArea)
{
    // A half disc of radius 10 above its diameter, counter-clockwise: the arc lies right of the edge (-10 <- 10).
    for (int mode : {Mode_Standard, Mode_Finer_Arcs, Mode_Quadratic}) {
        ASSERT_EQ(Begin_Outline_Input(1, mode), 1);
        Next_Outline_Loop();
        Add_Outline_Point(-10.0, 0.0, 0.0);
        Add_Outline_Point(10.0, 0.0, -10.0);
        End_Outline_Loop(-1); // asked clockwise: reversed, arc moves and changes sign
        ASSERT_EQ(Finish_Outline_Input(), 0) << "a clockwise loop alone is a hole without polygon";
        // The loop stays in the set although no polygon came of it, so it can still be inspected.
        const OUTLINE_LOOP& loop = Outline_Polygon_Set.loops[0];
        // The stored area is that of the true arc, in every mode.
        EXPECT_NEAR(loop.area, -50.0 * std::numbers::pi, 1e-9);
        // Chords with their ends on the arc would miss this tolerance: twelve of them give 600 sin
        // 15° = 155.3 against 157.1. The replaced points must make up for what the chords cut off.
        EXPECT_NEAR(Calc_Outline_Loop_Area(loop.points), -50.0 * std::numbers::pi, 0.2) << mode;
        if (mode == Mode_Quadratic)
            EXPECT_EQ(loop.edge_count, 2);
        else
            EXPECT_GT(loop.edge_count, mode == Mode_Standard ? 12 : 30);
    }
}

TEST(OutlinePolygons, PointInWorkPolygonOnTheMilliGrid)
{
    // This function wants the closing point written out, unlike the loop input above.
    const std::vector<OUTLINE_POINT> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    // A point on a vertex counts as outside, while 0.002 inside an edge already counts as inside.
    EXPECT_EQ(Point_in_Work_Polygon(square, 10.0, 10.0), 0); // a vertex
    EXPECT_EQ(Point_in_Work_Polygon(square, 10.0 - 0.002, 5.0), 1);
    EXPECT_EQ(Point_in_Work_Polygon(square, 5.0, 5.0), 1);
    EXPECT_EQ(Point_in_Work_Polygon(square, 10.5, 5.0), 0);
    EXPECT_EQ(Point_in_Work_Polygon({}, 1.0, 1.0), 0);
}

struct MODEL_CASE
{
    const char* name;
    // The unique pointer makes a case movable but not copyable, so the list is filled by push_back
    // and not from an initializer list, which would copy.
    std::unique_ptr<SHEET_LINE_MODEL> model;
    int holes;
    double area; ///< closed form
};

TEST(OutlinePolygons, ProfileModelsGiveClosedOrientedLoopsOfTheirArea)
{
    std::vector<MODEL_CASE> cases;
    cases.push_back({"flat", Build_Sheet_Line_Model_Flat(20.0, 1.0), 0, 20.0});
    // The corners are counted once: two plates of 10 x 1 take them, and the other two are 20 - 2 =
    // 18 long. That makes 20 + 18 = 38.
    cases.push_back({"box", Build_Sheet_Line_Model_Box(20.0, 10.0, 1.0, 0.5), 1, 2 * 10.0 * 1.0 + 2 * 18.0 * 0.5});
    cases.push_back({"I", Build_Sheet_Line_Model_I(30.0, 15.0, 10.0, 1.2, 1.0, 0.6), 0,
                     15.0 * 1.2 + 10.0 * 1.0 + (30.0 - 2.2) * 0.6});
    cases.push_back({"tee", Build_Sheet_Line_Model_Tee(20.0, 15.0, 1.0, 0.8), 0, 15.0 * 1.0 + 19.0 * 0.8});
    for (MODEL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Build_Outline_Polygons(c.model.get(), Mode_Standard), 1);
        ASSERT_EQ(Get_Outline_Loop_Count(0), c.holes);
        double sum = 0.0;
        for (int n = 0; n <= c.holes; ++n) {
            bool closed = false;
            const double area = Getter_Area(0, n, &closed);
            EXPECT_TRUE(closed);
            // Loop 0 must be positive and each hole negative, so the plain sum below already
            // subtracts the holes.
            EXPECT_EQ(area > 0.0, n == 0);
            sum += area;
        }
        EXPECT_NEAR(sum, c.area, 1e-6 * c.area);
        EXPECT_NEAR(Outline_Polygon_Set.total_area, c.area, 1e-6 * c.area);
        // The intermediate lists of the build must be gone once it succeeds.
        EXPECT_TRUE(Outline_Polygon_Set.work_lists.empty());
    }
}

TEST(OutlinePolygons, FilletsApproachTheirAreaByMode)
{
    // A tee of flange 15 x 1 and web 19 x 0.8 (below the flange) with fillets r = 1 at both web corners: the two
    // fillets add 2 (1 - pi/4) r^2. Chords cut the concave fillets and add a little; arc edges are exact.
    const double r = 1.0, area = 15.0 * 1.0 + 19.0 * 0.8 + 2.0 * (1.0 - std::numbers::pi / 4.0) * r * r;
    // Nodes lie on the plates' middle lines. The flange reaches 0.5 to either side of z = 0, so
    // the web line of 19.5 shows only 19 below it.
    auto tee = New_Sheet_Line_Model(4, 3);
    Set_Sheet_Line_Node(tee.get(), 0, -7.5, 0.0);
    Set_Sheet_Line_Node(tee.get(), 1, 0.0, 0.0);
    Set_Sheet_Line_Node(tee.get(), 2, 7.5, 0.0);
    Set_Sheet_Line_Node(tee.get(), 3, 0.0, 19.5);
    // Each fillet is entered on both lines that meet there. The two flange lines run towards the
    // web from opposite sides, so the web lies left of one and right of the other and r sits in
    // different places. The web starts at the node and has r on both sides of its start.
    Set_Sheet_Line(tee.get(), 0, 0, 1, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, r, 0.0, 0.0);
    Set_Sheet_Line(tee.get(), 1, 2, 1, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, r);
    Set_Sheet_Line(tee.get(), 2, 1, 3, 0.0, 0.8, 0.8, 0.0, 0.0, r, 0.0, r, 0.0);
    const struct
    {
        int mode;
        double tolerance;
    } modes[] = {{Mode_Standard, 5e-3}, {Mode_Finer_Arcs, 1e-4}, {Mode_Quadratic, 1e-9}};
    // The area is about 30.63, so the standard mode may be off by 0.15 and the quadratic one by
    // practically nothing.
    for (const auto& m : modes) {
        ASSERT_EQ(Build_Outline_Polygons(tee.get(), m.mode), 1) << m.mode;
        EXPECT_NEAR(Outline_Polygon_Set.total_area, area, m.tolerance * area) << m.mode;
    }
}

TEST(OutlinePolygons, TubeInQuadraticModeKeepsArcEdges)
{
    const double d = 20.0, t = 1.0;
    auto tube = Build_Sheet_Line_Model_Tube(d, d, t);
    const double area = std::numbers::pi / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t));
    // Mode_Quadratic has to come last, because the check after the loop reads the set left by the
    // final round.
    for (int mode : {Mode_Standard, Mode_Quadratic}) {
        ASSERT_EQ(Build_Outline_Polygons(tube.get(), mode), 1) << mode;
        ASSERT_EQ(Get_Outline_Loop_Count(0), 1);
        // The closed form is pi / 4 (400 - 324) = 59.7, so 2 % allows about 1.2 in either mode.
        EXPECT_NEAR(Outline_Polygon_Set.total_area, area, 0.02 * area) << mode;
        bool arcs = false;
        for (const OUTLINE_POINT& p : Outline_Polygon_Set.loops[0].points)
            arcs = arcs || p.arc != 0.0;
        EXPECT_EQ(arcs, mode == Mode_Quadratic);
    }
    EXPECT_NEAR(Outline_Polygon_Set.total_area, area, 1e-3 * area); // arc edges carry their segments
}

TEST(OutlinePolygons, WritersDrawEveryLoop)
{
    test_support::SCRATCH_DIR dir;
    const std::string path = dir.File("outline picture.plt");
    ASSERT_EQ(Begin_Outline_Input(2, Mode_Standard), 1);
    Input_Loop({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
    Input_Loop({{3, 3}, {7, 3}, {7, 7}, {3, 7}}, -1);
    ASSERT_EQ(Finish_Outline_Input(), 1);
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The picture is fitted into a frame of 100 by 50. The height limits the scale.
    Plot_Outline_Polygons(file, 0.0, 0.0, 100.0, 50.0);
    const double start[3] = {0, 0, 0}, end[3] = {5, 0, 0};
    // No model is passed; the member between the two points takes its faces from the loops
    // finished above.
    EXPECT_EQ(Write_Member_Surface_Model(nullptr, file, 3, Mode_Standard, start, end, AXIS_FRAME{}), 1);
    // Closing writes out what is still buffered, so it must come before the file is read back.
    std::fclose(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the file.
    EXPECT_EQ(s.rfind(" 4 2\n 61\n 50 104 156 104\n", 0), 0u);
    EXPECT_NE(s.find(" 50 255 255 255\n"), std::string::npos); // the hole is filled white
    // Scale min(100/10, 50/10) = 5; the point (0, 0) lies at (0 + 5 (10 - 0), 5 (10 - 0)).
    EXPECT_NE(s.find(" 50.000000 50.000000\n"), std::string::npos);
    // Eight side faces, then one end face of 5 + 5 + 2 + 1 vertices at either end.
    std::size_t faces = 0;
    for (std::size_t at = s.find("4 3 1\n"); at != std::string::npos; at = s.find("4 3 1\n", at + 1))
        ++faces;
    EXPECT_EQ(faces, 8u);
    // Both loops share one end face: 13 is the vertex sum given above, which only comes out if the
    // hole is joined to the outer loop.
    EXPECT_NE(s.find("13 3 0\n"), std::string::npos);
}

} // namespace
