#include "geometry/circles.h"
#include "geometry/segments.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Intersect_Lines, Crossing_and_Parallel)
{
    double x = -1;
    double y = -1;
    EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 0, 2, 2, 0, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    // Lines 3x + 4y = 12 and y = x, far from the given points: x = y = 12/7.
    EXPECT_EQ(Intersect_Lines(4, 0, 0, 3, -10, -10, -9, -9, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 12.0 / 7.0);
    EXPECT_DOUBLE_EQ(y, 12.0 / 7.0);
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, x, y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

struct CROSSING_CASE
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int answer;
    double x, y;
};

TEST(Intersect_Segments, Answers_and_Points)
{
    const CROSSING_CASE cases[] = {
        {0, 0, 2, 0, 1, -1, 1, 1, 0, 1, 0},                    // vertical second segment
        {1, -1, 1, 1, 0, 0, 2, 0, 0, 1, 0},                    // vertical first segment
        {0, 0, 2, 0, 3, -1, 3, 1, -1, 0, 0},                   // crossing beyond the first segment
        {0, 0, 2, 2, 2, 0, 0, 2, 0, 1, 1},                     // slanted
        {0, 0, 2, 2, 2, 2, 4, 0, 0, 2, 2},                     // at an end point
        {0, 0, 2, 2, 3, 3, 5, 1, -1, 0, 0},                    // the lines cross behind the end
        {0, 0, 1, 1, 0, 1, 1, 2, 1, 0, 0},                     // parallel
        {0, 0, 0.0005, 0.0005, 0, 0.0005, 0.0005, 0, 1, 0, 0}, // |D| below 1e-6: taken as parallel
    };
    for (const CROSSING_CASE& c : cases) {
        double x = -9;
        double y = -9;
        EXPECT_EQ(Intersect_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.answer)
            << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3;
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(Calc_Point_Segment_Distance, Perpendicular_and_End_Distances)
{
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3.0);
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 10, 0, 11, 0), 1.0);
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 10, 0, -3, 4), 5.0);
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 10, 0, 0.0005, 3), std::hypot(0.0005, 3.0));
    // A slanted segment on 3x + 4y = 12: (3.2, 3.1) lies 2 from its midpoint along the normal (3, 4)/5.
    EXPECT_NEAR(Calc_Point_Segment_Distance(4, 0, 0, 3, 3.2, 3.1), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(2, 2, 2, 2, 5, 6), 5.0);
}

TEST(Intersect_Circles, Both_Sides_Touching_and_Apart)
{
    double x = 0;
    double y = 0;
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 0, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, -3.0);
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 1, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 5, 0, 1, 0, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 2.5);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 2, 0, 1, 0, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Circles(1, 1, 1, 1, 1, 2, 0, x, y), 1); // concentric
}

TEST(Collinearity_and_Crossing_Tests, Table)
{
    EXPECT_EQ(Test_Point_on_Line(0, 0, 2, 1, 4, 2, 0.001), 1);
    EXPECT_EQ(Test_Point_on_Line(0, 0, 2, 1, 4, 2.01, 0.001), 0);
    EXPECT_EQ(Test_Point_on_Line(0, 1, 5, 1, -7, 1.0005, 0.001), 1); // horizontal line
    EXPECT_EQ(Test_Point_on_Line(3, 0, 3, 5, 3.002, 9, 0.001), 0);   // vertical line
    EXPECT_EQ(Test_Point_on_Line(3, 0, 3, 0, 3, 0, 0.001), 0);       // no line

    EXPECT_EQ(Test_Point_inside_Segment(0, 0, 4, 2, 2, 1, 0.001), 1);
    EXPECT_EQ(Test_Point_inside_Segment(0, 0, 4, 2, 6, 3, 0.001), 0);    // on the line, beyond the end
    EXPECT_EQ(Test_Point_inside_Segment(0, 0, 4, 2, 4, 2, 0.001), 0);    // at the end
    EXPECT_EQ(Test_Point_inside_Segment(0, 0, 0, 4, 0, 1, 0.001), 1);    // vertical
    EXPECT_EQ(Test_Point_inside_Segment(0, 0, 4, 0, 1, 0.01, 0.001), 0); // beside a horizontal segment

    EXPECT_EQ(Test_Segments_Cross(0, 0, 2, 0, 1, -1, 1, 1), 1);
    EXPECT_EQ(Test_Segments_Cross(0, 0, 2, 0, 0, -1, 0, 1), 0); // through the first segment's start
    EXPECT_EQ(Test_Segments_Cross(0, 0, 2, 0, 3, -1, 1, 1), 1); // through its end
    EXPECT_EQ(Test_Segments_Cross(0, 0, 2, 2, 0, 1, 2, 3), 0);  // parallel
    EXPECT_EQ(Test_Segments_Cross(0, 0, 2, 2, 3, 0, 5, 2), 0);  // apart
}

} // namespace
