// Lines, polygons, rectangles, circles, rings and arcs: picture records and plot entities.

#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/plot/plot_file.h"

#include "picture_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using test_support::PICTURE_TEST;

using Picture_Lines = PICTURE_TEST;

// Counts overlapping matches as well, because each search starts one character after the last hit.
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(Picture_Lines, Line_In_Picture_Units_And_Mirrored_Plot)
{
    Begin(0, 10, 20, 0, 2, 0.5); // y runs down: the plot mirrors about y = 10
    Begin_Plot(0, 10, 20, 0);
    // Records hold scaled values without mirroring: (1 * 2, 2 * 0.5) to (3 * 2, 4 * 0.5). Plot
    // entities hold unscaled values with y replaced by 10 - y, so 2 becomes 8 and 4 becomes 6. The
    // extent read back below is neither scaled nor mirrored.
    Draw_OLI_Line(1, 2, 3, 4);
    EXPECT_EQ(Records(), " 1  2.000000 1.000000 6.000000 2.000000\n");
    EXPECT_EQ(Entities(), "-line @1 ( @1 1.000000 8.000000 ) #2 0 0 1 0.0\n-point @2 3.000000 6.000000\n");
    double x0, y0, x1, y1;
    Get_OLI_Picture_Extent(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1);
    EXPECT_EQ(y0, 2);
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 4);
}

TEST_F(Picture_Lines, Polyline_Closes_For_Positive_Counts)
{
    const double x[] = {0, 1, 1}, y[] = {0, 0, 1};
    const struct
    {
        int n, lines;
    } cases[] = {{3, 3}, {-3, 2}, {1, 0}, {-1, 0}, {0, 0}};
    Begin(0, 0, 10, 10);
    for (const auto& c : cases) {
        Mark();
        Draw_OLI_Polyline(c.n, x, y);
        EXPECT_EQ(Count(Records(), " 1  "), c.lines) << c.n;
    }
    Mark();
    Draw_OLI_Polyline(3, x, y);
    // The closing line is written from the first point to the last, not in the running direction.
    EXPECT_EQ(Records(), " 1  0.000000 0.000000 1.000000 0.000000\n 1  1.000000 0.000000 1.000000 1.000000\n"
                         " 1  0.000000 0.000000 1.000000 1.000000\n");
}

TEST_F(Picture_Lines, Rectangle_Corners_Follow_The_Window)
{
    Begin(0, 10, 20, 0); // x forward, y backward
    Begin_Plot(0, 10, 20, 0);
    Fill_OLI_Rectangle(10, 0, 0, 5);
    // The corners are reordered to follow the window, whatever order they were passed in. Here y
    // runs down, so the smaller y comes first; in a window with y running up the larger one does,
    // as in the pattern test below.
    EXPECT_EQ(Records(), " 24  0.000000 0.000000 10.000000 5.000000\n");
    // Ordered corners (0, 5) and (10, 0); plot y mirrored about 10.
    EXPECT_EQ(Entities(), "-area / 0 0\n 4"
                          " 0 ( @1 ( @1 0.000000 5.000000 ) #2 0 0 0 0.0 )\n"
                          " 0 ( @2 ( @2 0.000000 10.000000 ) #3 0 0 0 0.0 )\n"
                          " 0 ( @3 ( @3 10.000000 10.000000 ) #4 0 0 0 0.0 )\n"
                          " 0 ( @4 ( @4 10.0000 5.0000 ) #1 0 0 0 0.0 )\n");
}

TEST_F(Picture_Lines, Polygon_Record_And_Area)
{
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3};
    Begin(0, 0, 10, 10, 0.5, 0.5);
    Begin_Plot(0, 0, 10, 10);
    Set_Plot_Filling(5);
    Set_Plot_Pen(2);
    Fill_OLI_Triangle(x, y);
    // The record is scaled by 0.5, while the area entity keeps the model size. Each point of the
    // record is followed by a space, so one stands before the line end.
    EXPECT_EQ(Records(), " 18 3 0.000000 0.000000 2.000000 0.000000 2.000000 1.500000 \n");
    // The area head gives the number of holes, 0, and the filling, 5. Every edge names its own
    // point and the number of the next, and the last edge leads back to #1.
    EXPECT_EQ(Entities(), "-area / 0 5\n 3"
                          " 0 ( @1 ( @1 0.000000 0.000000 ) #2 2 0 1 0.0 )\n"
                          " 0 ( @2 ( @2 4.000000 0.000000 ) #3 2 0 1 0.0 )\n"
                          " 0 ( @3 ( @3 4.000000 3.000000 ) #1 2 0 1 0.0 )\n");
    Mark();
    // A count of zero still writes a polygon record, with no points in it.
    Fill_OLI_Polygon(0, x, y);
    EXPECT_EQ(Records(), " 18 0 \n");
    Set_OLI_Colour_Output(0);
    Mark();
    Fill_OLI_Polygon_if_Colour(3, x, y);
    EXPECT_EQ(Records(), "");
}

TEST_F(Picture_Lines, Circle_Has_32_Points_And_Two_Arc_Edges)
{
    Begin(0, 0, 10, 10);
    Begin_Plot(0, 0, 10, 10);
    // The third value is the diameter, so the radius is 1 and the first point lies at x = 6.
    Fill_OLI_Circle(5, 5, 2);
    const std::string records = Records();
    EXPECT_EQ(records.substr(0, 26), " 18 32 6.000000 5.000000 5");
    // Every coordinate has one decimal point, so 32 points with two coordinates each give 64.
    EXPECT_EQ(Count(records, "."), 64);
    EXPECT_EQ(records.back(), '\n');
    EXPECT_NE(records[records.size() - 2], ' ');
    // The plot holds a true circle made of two half arcs, from the top point to the bottom one and
    // back, each with the radius as its last value.
    EXPECT_EQ(Entities(), "-opengroup\n-area / 0 0\n 2"
                          " 0 ( @1 ( @1 5.000000 6.000000 ) #2 0 0 0 1.000000 )\n"
                          " 0 ( @2 ( @2 5.000000 4.000000 ) #1 0 0 0 1.000000 )\n"
                          "-closegroup\n");
    // A filling of -1 suppresses only the plot area; the picture record is still written.
    Set_Plot_Filling(-1);
    Mark();
    // Mark restarts the records but not the entities, which keep growing, so the size has to be
    // remembered here.
    const size_t before = Entities().size();
    Fill_OLI_Circle(5, 5, 2);
    EXPECT_NE(Records(), "");
    EXPECT_EQ(Entities().size(), before);
}

TEST_F(Picture_Lines, Ring_Repeats_The_First_Point_Of_Each_Circle)
{
    Begin(0, 0, 10, 10);
    Begin_Plot(0, 0, 10, 10);
    Fill_OLI_Ring(0, 0, 4, 2);
    const std::string records = Records();
    // 66 is twice 33: each circle has 32 points and then its first point again, and both share one
    // polygon record. The diameters 4 and 2 give the radii 2 and 1.
    EXPECT_EQ(records.substr(0, 24), " 18 66 2.000000 0.000000");
    // The repeated point at 2 pi has a sine of -2e-16.
    EXPECT_EQ(Count(records, " 2.000000 0.000000 ") + Count(records, " 2.000000 -0.000000 "), 2);
    EXPECT_EQ(Count(records, " 1.000000 0.000000 ") + Count(records, " 1.000000 -0.000000\n"), 2);
    // The inner circle is the single hole of the area. Its points are numbered on from the outer
    // ones, and its last edge closes on #3 rather than #1.
    EXPECT_EQ(Entities(), "-opengroup\n-area / 1 0\n 2"
                          " 0 ( @1 ( @1 0.000000 2.000000 ) #2 0 0 0 2.000000 )\n"
                          " 0 ( @2 ( @2 0.000000 -2.000000 ) #1 0 0 0 2.000000 )\n 2"
                          " 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 0 1.000000 )\n"
                          " 0 ( @4 ( @4 0.000000 -1.000000 ) #3 0 0 0 1.000000 )\n"
                          "-closegroup\n");
}

/// The angles in degrees of the chord ends of an arc drawn about the origin with radius 1.
std::vector<double> Chord_Ends(const std::string& records)
{
    std::vector<double> angles;
    double x1, y1, x2, y2;
    // Only the end of each chord is collected, so the start angle of the arc is not in the list
    // and the number of angles equals the number of chords.
    for (size_t at = records.find(" 1  "); at != std::string::npos; at = records.find(" 1  ", at + 1)) {
        std::sscanf(records.c_str() + at, " 1  %lf %lf %lf %lf", &x1, &y1, &x2, &y2);
        // atan2 gives -180 to 180 degrees, so a chord end at 331.875 reads back as -28.125. The
        // expected values in the tests allow for this.
        double a = std::atan2(y2, x2) * 180 / std::numbers::pi;
        angles.push_back(a);
    }
    return angles;
}

TEST_F(Picture_Lines, Arc_Chords_Meet_The_Fixed_Grid)
{
    Begin(-2, -2, 2, 2, 1000, 1000); // large scale: angles read back to about 1e-4 degrees
    Begin_Plot(-2, -2, 2, 2);
    Draw_OLI_Arc(0, 0, 2, 10, 20);
    const std::vector<double> ends = Chord_Ends(Records());
    // Chords end at multiples of 5.625 degrees, a 64th of a turn, and not at equal steps from the
    // start. The last two arguments are start and extent, so this arc runs from 10 to 30 and its
    // final short chord ends at 30 itself.
    const double expected[] = {11.25, 16.875, 22.5, 28.125, 30};
    ASSERT_EQ(ends.size(), 5u);
    for (size_t i = 0; i < ends.size(); ++i)
        EXPECT_NEAR(ends[i], expected[i], 1e-3);
    // Has to be counted before the next arc, because the entities of all arcs pile up.
    EXPECT_EQ(Count(Entities(), "-line "), 5);
    EXPECT_EQ(Entities().substr(0, 11), "-opengroup\n");
    EXPECT_EQ(Entities().substr(Entities().size() - 12), "-closegroup\n");

    Mark();
    Draw_OLI_Arc(0, 0, 2, 350, 20);
    const std::vector<double> wrap = Chord_Ends(Records());
    // From 350 to 370 degrees the grid continues through the full turn: 354.375, 360 and 365.625,
    // then the end at 370.
    const double wrap_expected[] = {-5.625, 0, 5.625, 10};
    ASSERT_EQ(wrap.size(), 4u);
    for (size_t i = 0; i < wrap.size(); ++i)
        EXPECT_NEAR(wrap[i], wrap_expected[i], 1e-3);

    Mark();
    Draw_OLI_Arc(0, 0, 2, -30, 60); // from 330 to 390 degrees
    const std::vector<double> negative = Chord_Ends(Records());
    ASSERT_EQ(negative.size(), 12u); // grid points 331.875 .. 388.125, then 390
    EXPECT_NEAR(negative.front(), 331.875 - 360, 1e-3);
    EXPECT_NEAR(negative.back(), 30, 1e-3);
}

TEST_F(Picture_Lines, Line_Offset_Scales_Each_Axis_By_Its_Own_Scale)
{
    Begin(0, 0, 10, 10, 2, 3);
    Begin_Plot(0, 0, 10, 10);
    Draw_OLI_Line_Offset(1, 1, 2, 2, 10, 20);
    // The offset is added before scaling: (1 + 10) * 2 = 22 and (1 + 20) * 3 = 63. No plot entity
    // is written for this line.
    EXPECT_EQ(Records(), " 1  22.000000 63.000000 24.000000 66.000000\n");
    EXPECT_EQ(Entities(), "");
}

TEST_F(Picture_Lines, Rectangle_Pattern_With_A_Hole)
{
    Begin(0, 0, 10, 10);
    Begin_Plot(0, 0, 10, 10);
    Fill_OLI_Rectangle_Pattern(0, 0, 10, 10, 2, 2, 8, 8);
    // In the records the hole is a second rectangle drawn with pattern 0, which remains the
    // current pattern afterwards. In the plot it is a real hole: one area with 4 + 4 edges.
    EXPECT_EQ(Records(), " 24  0.000000 10.000000 10.000000 0.000000\n 20  0\n"
                         " 24  2.000000 8.000000 8.000000 2.000000\n");
    EXPECT_EQ(Count(Entities(), "-area / 1 0\n 4"), 1);
    EXPECT_EQ(Count(Entities(), " 0 ( @"), 8);
}

TEST_F(Picture_Lines, Slot_Outline_Has_34_Points)
{
    Begin(-10, -10, 10, 10);
    Fill_OLI_Slot(0, 0, 6, 2);
    // Two half circles of 17 points each. With length 6 and width 2 the end radius is 1 and the
    // centres lie at x = -2 and 2, so the outline begins at (2, -1).
    EXPECT_EQ(Records().substr(0, 24), " 18 34 2.000000 -1.00000");
    Mark();
    Draw_OLI_Slot(0, 0, 6, 2);
    // As many lines as points, so the outline is closed.
    EXPECT_EQ(Count(Records(), " 1  "), 34);
}

TEST_F(Picture_Lines, Turned_Picture_Turns_Records_And_Plot_Entities)
{
    // A quarter turn: x' = y, y' = -x.
    Begin(0, 0, 20, 10, 2, 2, std::numbers::pi / 2);
    Begin_Plot(0, 0, 20, 10);
    // The turn comes before the scale: (3, 4) becomes (4, -3) and then (8, -6) in the record. The
    // plot takes the turned point without the scale.
    Draw_OLI_Line(1, 0, 3, 4);
    EXPECT_EQ(Records(), " 1  0.000000 -2.000000 8.000000 -6.000000\n");
    EXPECT_EQ(Entities(), "-line @1 ( @1 0.000000 -1.000000 ) #2 0 0 1 0.0\n-point @2 4.000000 -3.000000\n");
    double x_min, y_max;
    // Outputs that are not wanted may be null.
    Get_OLI_Picture_Extent(&x_min, nullptr, nullptr, &y_max);
    EXPECT_EQ(x_min, 1); // the extent is taken before the turn
    EXPECT_EQ(y_max, 4);
}

TEST_F(Picture_Lines, Polygon_With_Holes_Is_One_Area)
{
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
    const int counts[] = {3};
    const double hx[] = {1, 3, 1}, hy[] = {1, 1, 3};
    // The round hole is given by its area: pi yields the radius 1, which puts its first record
    // point at x = 8.
    const double cx[] = {7}, cy[] = {7}, areas[] = {3.141592653589793};
    Begin(0, 0, 10, 10);
    Begin_Plot(0, 0, 10, 10);
    Fill_OLI_Polygon_with_Holes(4, x, y, 1, counts, hx, hy, 1, cx, cy, areas);
    // The outline uses the current pattern, then pattern 0 is set and each hole follows as a
    // polygon of its own, the circle with 32 points.
    const std::string records = Records();
    EXPECT_EQ(records.substr(0, 7), " 18 4 0");
    EXPECT_NE(records.find(
                  " \n 20  0\n 18 3 1.000000 1.000000 3.000000 1.000000 1.000000 3.000000 \n 18 32 8.000000 7.000000"),
              std::string::npos);
    // Head with two holes, then the rings of 4, 3 and 2 edges; each ring closes on its own first point.
    const std::string entities = Entities();
    EXPECT_EQ(entities.substr(0, 15), "-area / 2 0\n 4 ");
    EXPECT_NE(entities.find(" 0 ( @4 ( @4 0.000000 10.000000 ) #1 0 0 1 0.0 )\n 3"), std::string::npos);
    EXPECT_NE(entities.find(" 0 ( @7 ( @7 1.000000 3.000000 ) #5 0 0 1 0.0 )\n 2"), std::string::npos);
    EXPECT_NE(entities.find(" 0 ( @9 ( @9 7.000000 6.000000 ) #8 0 0 0 1.000000 )\n"), std::string::npos);
}

TEST_F(Picture_Lines, Round_Circle_Uses_The_X_Scale_Both_Ways)
{
    Begin(0, 0, 10, 10, 1, 2);
    Fill_OLI_Circle_Round(5, 5, 2);
    // The point at a quarter turn lies r * sx above the centre's picture y.
    EXPECT_NE(Records().find(" 5.000000 11.000000 "), std::string::npos);
    Mark();
    Fill_OLI_Circle(5, 5, 2);
    EXPECT_NE(Records().find(" 5.000000 12.000000 "), std::string::npos);
}

} // namespace
