// Distribution diagrams over a height: the tick steps, the band's base line, ticks and labels, and degenerate input.

#include "report/diagrams/distribution_diagram.h"

#include "../pictures/picture_capture.h"

#include <string>
#include <vector>

namespace {

using Distribution_Diagram = test_support::PICTURE_TEST;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    // The search resumes one character after each hit, so overlapping matches count too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Label texts stand between these quotes in the records. Searching with them keeps "2" from
// matching inside "-2" or inside a coordinate.
std::string Label(const char* text)
{
    return std::string("«") + text + "»";
}

// Every expected step is half the range cut to one leading digit: 19 / 2 = 9.5 gives 9, and 0.05 /
// 2 = 0.025 gives 0.02. The decimals are just enough to print that step.
TEST(Distribution_Ticks, StepsAndDecimalsFollowTheRange)
{
    struct CASE
    {
        double range, step;
        int decimals;
    };
    const CASE cases[] = {{10, 5, 0},    {3, 1, 0},       {19, 9, 0},  {1, 0.5, 1},
                          {0.3, 0.1, 1}, {0.05, 0.02, 2}, {50, 20, 0}, {1000, 500, 0}};
    for (const CASE& c : cases) {
        const DISTRIBUTION_TICKS t = Calc_Distribution_Ticks(c.range);
        EXPECT_NEAR(t.Step, c.step, 1e-12) << c.range;
        EXPECT_EQ(t.Decimals, c.decimals) << c.range;
    }
}

// The range from -3 to 2 is 5, its half 2.5, so the step is 2 and the ticks fall on -2, 0 and 2.
TEST_F(Distribution_Diagram, ACrossingRangeLabelsItsZeroAndTicksBothWays)
{
    Begin(0, 0, 10, 10);
    const double heights[] = {0, 1, 2, 3};
    double values[] = {-3, 0, 1, 2};
    EXPECT_EQ(Draw_OLI_Distribution_Diagram(0, 0, 5, 3, heights, values, 4, "Spannung", "", 0.3), 1);
    const std::string records = Records();
    EXPECT_EQ(Count(records, Label("0")), 1);
    EXPECT_EQ(Count(records, Label("-2")), 1);
    EXPECT_EQ(Count(records, Label("2")), 1);
    EXPECT_EQ(Count(records, Label("Spannung")), 1);
    EXPECT_EQ(Count(records, " 30\n"), 1); // one saved graphic state
    // The restore that belongs to the save; unequal counts would let the diagram's settings leak
    // into later records.
    EXPECT_EQ(Count(records, " 31\n"), 1);
}

// The range is extended to zero, so three equal values still span 4 and get a step of 2, with
// labels at -2 and -4. Zero is then the largest value and lies on the right edge.
TEST_F(Distribution_Diagram, EqualNegativeValuesCloseOnTheRightEdge)
{
    Begin(0, 0, 10, 10);
    double values[] = {-4, -4, -4};
    EXPECT_EQ(Draw_OLI_Distribution_Diagram_Even(0, 0, 5, 3, 0, 1, values, 3, "q", "", 0.3), 1);
    // The band is closed by writing zeros into the caller's own array, so a caller that needs the
    // values again must keep a copy.
    EXPECT_EQ(values[0], 0); // the caller's first and last value
    EXPECT_EQ(values[1], -4);
    EXPECT_EQ(values[2], 0);
    const std::string records = Records();
    EXPECT_EQ(Count(records, Label("-2")), 1);
    EXPECT_EQ(Count(records, Label("-4")), 1);
}

TEST_F(Distribution_Diagram, ZerosDrawNoBandAndDegenerateInputWritesNothing)
{
    Begin(0, 0, 10, 10);
    double zeros[] = {0, 0, 0};
    EXPECT_EQ(Draw_OLI_Distribution_Diagram_Even(0, 0, 5, 3, 0, 1, zeros, 3, "Null", "", 0.3), 1);
    // Record 18 is a filled polygon, the form in which a band would appear.
    EXPECT_EQ(Count(Records(), " 18 "), 0); // no band
    EXPECT_EQ(Count(Records(), Label("Null")), 1);

    Mark();
    std::vector<double> many(101, 1.0), heights(101, 0.0);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        heights[i] = static_cast<double>(i);
    }
    double one[] = {1};
    const double one_height[] = {0};
    // Each of the three calls breaks one condition: too many points, a single point, and a box
    // only 0.35 wide. The third reuses the long arrays but passes just 3 points.
    EXPECT_EQ(Draw_OLI_Distribution_Diagram(0, 0, 5, 3, heights.data(), many.data(), 101, "t", "", 0.3), 0);
    EXPECT_EQ(Draw_OLI_Distribution_Diagram(0, 0, 5, 3, one_height, one, 1, "t", "", 0.3), 0);
    EXPECT_EQ(Draw_OLI_Distribution_Diagram(0, 0, 0.35, 3, heights.data(), many.data(), 3, "t", "", 0.3), 0);
    EXPECT_EQ(Records(), "");
}

// The height 10 has to land on the bottom and 12 on the top of the box, 1.5 units of paper for
// each unit of height. Measured from zero, the same scale would put them at 15 and 18.
TEST_F(Distribution_Diagram, HeightsRunFromTheSmallestOneSoThatTheBandStaysInTheBox)
{
    Begin(0, 0, 10, 10);
    const double heights[] = {10, 12};
    double values[] = {1, 2};
    Draw_OLI_Distribution_Diagram(0, 0, 5, 3, heights, values, 2, "t", "", 0.5);
    double x0, y0, x1, y1;
    Get_OLI_Picture_Extent(&x0, &y0, &x1, &y1);
    EXPECT_GE(y0, 0.0);
    EXPECT_LE(y1, 3.0 + 0.5); // the box and the labels above its top
}

TEST_F(Distribution_Diagram, ACaptionRaisesTheBandAndStandsBelowIt)
{
    Begin(0, 0, 10, 10);
    const double heights[] = {0, 2};
    double values[] = {1, 2};
    Draw_OLI_Distribution_Diagram(0, 0, 5, 3, heights, values, 2, "t", "Schnitt A", 0.5);
    const std::string records = Records();
    // The band starts 1.3 h above y1; the caption stands 0.95 h below the band.
    EXPECT_NE(records.find("0.650000"), std::string::npos);
    EXPECT_NE(records.find(Label("Schnitt A")), std::string::npos);
    // With h = 0.5 the band starts at 1.3 * 0.5 = 0.65, and the caption lies at 0.65 - 0.95 * 0.5
    // = 0.175.
    EXPECT_NE(records.find("0.175000"), std::string::npos);
}

} // namespace
