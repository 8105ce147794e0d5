// Single arrows: head styles, text placement, moment arrows, point loads and axis arrows.

#include "report/diagrams/arrows.h"

#include "../pictures/picture_capture.h"

#include <numbers>
#include <string>

namespace {

using Arrows = test_support::PICTURE_TEST;
constexpr double Pi = std::numbers::pi;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST_F(Arrows, HeadStylesWriteTheirShapesAndAnUnknownOneNothing)
{
    Begin(-10, -10, 10, 10);
    // The open head is two strokes beside the shaft, three lines in all. The filled one leaves the
    // shaft as the only line and adds a triangle.
    Draw_OLI_Arrow_at_Point(0, 0, 0, 4, 1, 0.5, OLI_ARROW_OPEN);
    EXPECT_EQ(Count(Records(), " 1  "), 3);
    Mark();
    Draw_OLI_Arrow_at_Point(0, 0, 0, 4, 1, 0.5, OLI_ARROW_FILLED);
    EXPECT_EQ(Count(Records(), " 1  "), 1);
    EXPECT_EQ(Count(Records(), " 18 3"), 1);
    Mark();
    // After Mark() the records start afresh, so the whole text can be compared: an unknown style
    // loses the shaft as well as the head.
    Draw_OLI_Arrow_at_Point(0, 0, 0, 4, 1, 0.5, 3);
    EXPECT_EQ(Records(), " 30\n 52\n 31\n 53\n");
}

TEST_F(Arrows, ANegativeAngleIsTurnedUpAndTheTextStandsBehindTheTail)
{
    Begin(-10, -10, 10, 10);
    Draw_OLI_Labelled_Arrow(0, 0, -Pi / 2, 4, 1, 0.5, OLI_ARROW_OPEN, 0.3, "F");
    const std::string negative = Records();
    Mark();
    // 3 Pi / 2 is -Pi / 2 plus a full turn. The records are compared as text, so the two angles
    // have to agree only to the printed decimals.
    Draw_OLI_Labelled_Arrow(0, 0, 3 * Pi / 2, 4, 1, 0.5, OLI_ARROW_OPEN, 0.3, "F");
    EXPECT_EQ(Records(), negative);
    // Pointing down, the tail is above the tip: the text point lies at L + hw above it.
    EXPECT_NE(negative.find("4.500000"), std::string::npos) << negative;
}

TEST_F(Arrows, AMomentArrowHasAHeadOnlyWithItsText)
{
    Begin(-10, -10, 10, 10);
    // The style asks for a filled head, but the empty text suppresses it.
    Draw_OLI_Moment_Arrow(0, 0, 1, 0, Pi, 0.3, 0.2, OLI_ARROW_FILLED, 0.3, "");
    EXPECT_EQ(Count(Records(), " 18 3"), 0);
    Mark();
    Draw_OLI_Moment_Arrow(0, 0, -1, 0, Pi / 2, 0.3, 0.2, OLI_ARROW_FILLED, 0.3, "M");
    const std::string r = Records();
    EXPECT_EQ(Count(r, " 18 3"), 1);
    EXPECT_EQ(Count(r, "«M»"), 1);
}

TEST_F(Arrows, APointLoadHasItsHeadAtThePoint)
{
    Begin(-10, -10, 10, 10);
    // The tip is at the given point and the head is 0.3 high and 0.3 wide. The shaft starts at the
    // head's base, y = 1.3, not at the tip, and ends at 1 + 2 = 3.
    Draw_OLI_Vertical_Load_Arrow(1, 1, 2, "");
    const std::string r = Records();
    EXPECT_NE(r.find(" 1  1.000000 1.300000 1.000000 3.000000\n"), std::string::npos) << r;
    EXPECT_NE(r.find(" 18 3 1.000000 1.000000 1.150000 1.300000 0.850000 1.300000"), std::string::npos) << r;
    EXPECT_EQ(Count(r, "«"), 0);
}

TEST_F(Arrows, AnAxisArrowTakesTheScaleOfItsDirection)
{
    // The last two arguments scale x by 1 and y by 2. An arrow along y must divide its size by 2;
    // with the scale of x its tip would come out at 4 instead of 2.
    Begin(-10, -10, 10, 10, 1, 2);
    Draw_OLI_Axis_Arrow(0, 0, 2, Pi / 2, "z");
    // Along y the size of 2 picture units is 1 model unit: the tip at y 1 is 2 picture units up.
    EXPECT_NE(Records().find(" 18 3 "), std::string::npos);
    EXPECT_NE(Records().find("0.000000 2.000000"), std::string::npos) << Records();
    Mark();
    Draw_OLI_Axis_Arrow(0, 0, 2, 0.3, "y");
    EXPECT_EQ(Count(Records(), "«y»"), 1);
}

} // namespace
