// Line loads: how many arrows, how long, and where the label goes.

#include "report/diagrams/line_loads.h"

#include "../pictures/picture_capture.h"

#include <string>

namespace {

using Line_Loads = test_support::PICTURE_TEST;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

/// Saved graphic states: one per arrow, plus the band's own when it has one.
int Saves(const std::string& records)
{
    return Count(records, " 30\n");
}

TEST_F(Line_Loads, AUniformBandHasAnArrowEveryFifthOfAPictureUnit)
{
    Begin(0, 0, 10, 10);
    Draw_OLI_Uniform_Line_Load(0, 0, 2, 0, 1, 0.3, "q = 5 kN/m");
    EXPECT_EQ(Saves(Records()), 1 + 11);
    EXPECT_EQ(Count(Records(), " 24 "), 1); // the white box under the label
    EXPECT_EQ(Count(Records(), "«q = 5 kN/m»"), 1);
    Mark();
    Draw_OLI_Uniform_Line_Load(3, 0, 3, 0, 1, 0.3, "q");
    EXPECT_EQ(Records(), "");
    Draw_OLI_Uniform_Line_Load(2, 0, 0, 0, 1, 0.3, "");
    EXPECT_EQ(Saves(Records()), 1 + 3); // backwards: at least two steps
    EXPECT_EQ(Count(Records(), " 24 "), 0);
}

TEST_F(Line_Loads, ATrapezoidBandGrowsByEqualStepsAndCentresItsLabelOneStepBeyond)
{
    Begin(0, 0, 10, 10);
    Draw_OLI_Trapezoid_Line_Load(0, 0, 8, 0, 1, 3, 0.3, "T"); // 0.5 arrows a picture unit: m = 4
    const std::string r = Records();
    EXPECT_EQ(Saves(r), 1 + 5);
    for (const char* tail : {"0.000000 1.000000\n", " 2.000000 1.500000\n", " 4.000000 2.000000\n",
                             " 6.000000 2.500000\n", " 8.000000 3.000000\n"}) {
        EXPECT_NE(r.find(tail), std::string::npos) << tail; // the shaft ends at each arrow's length
    }
    EXPECT_NE(r.find(" 4.000000 1.750000 4.000000 1.750000"), std::string::npos) << r; // (0 + 0 + 3.5) / 2
}

TEST_F(Line_Loads, MemberLoadsHaveAnArrowEveryTwoHundredUnitsAndAtBothEnds)
{
    Begin(0, -200, 2000, 200, 0.01, 0.01);
    Draw_OLI_Member_Load_Vertical(0, 0, 1000, 0, 100, 100);
    const std::string r = Records();
    EXPECT_EQ(Saves(r), 6);
    EXPECT_NE(r.find(" 1  0.000000 1.000000 10.000000 1.000000\n"), std::string::npos) << r; // outline at +100
    Mark();
    Draw_OLI_Member_Load_Horizontal(0, 0, 150, 0, -50, -50);
    EXPECT_EQ(Saves(Records()), 2);
    Mark();
    Draw_OLI_Member_Load_Normal(0, 0, 0, 600, 40, 20);
    EXPECT_EQ(Saves(Records()), 4);
}

TEST_F(Line_Loads, ALoadAlongTheMemberChainsItsArrowsUntilTheValueVanishes)
{
    Begin(0, -200, 2000, 200, 0.01, 0.01);
    Draw_OLI_Member_Load_Tangential(0, 0, 900, 0, 0, 0);
    EXPECT_EQ(Records(), " 1  0.000000 0.000000 9.000000 0.000000\n");
    Mark();
    Draw_OLI_Member_Load_Tangential(0, 0, 900, 0, 50, 0);
    EXPECT_EQ(Saves(Records()), 3);
}

} // namespace
