// Level, support and ground symbols: upright on paper in every window, turned clockwise by their angle.

#include "report/diagrams/support_symbols.h"

#include "../pictures/picture_capture.h"

#include <string>

namespace {

using Support_Symbols = test_support::PICTURE_TEST;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST_F(Support_Symbols, TheLevelMarkStandsOnItsApexOnPaperInEveryWindow)
{
    Begin(0, 0, 10, 10);
    Draw_OLI_Level_Mark(5, 5, "+3.00", 0, 1);
    const std::string upright = Records();
    // A white triangle and its outline, the base 0.22 above the apex.
    EXPECT_EQ(Count(upright, " 20  0"), 1);
    EXPECT_NE(upright.find(" 18 3 5.000000 5.000000 5.160000 5.220000 4.840000 5.220000"), std::string::npos)
        << upright;
    EXPECT_EQ(Count(upright, "«+3.00»"), 1);

    Begin(0, 10, 10, 0); // y runs down: the base lies below the apex in model units, above it on paper
    Draw_OLI_Level_Mark(5, 5, "+3.00", 1, 1);
    EXPECT_NE(Records().find(" 18 3 5.000000 5.000000 5.160000 4.780000 4.840000 4.780000"), std::string::npos)
        << Records();
}

TEST_F(Support_Symbols, ASupportTurnedBy90DegreesPointsItsBaseLeft)
{
    Begin(0, 0, 10, 10);
    Draw_OLI_Support_Symbol(5, 5, 90, 64, 1, 1, 1);
    const std::string r = Records();
    // Clockwise by 90 degrees the base, 0.15 below the apex, comes 0.15 left of it.
    EXPECT_NE(r.find(" 18 3 5.000000 5.000000 4.850000 4.920000 4.850000 5.080000"), std::string::npos) << r;
    EXPECT_NE(r.find(" 1  4.810000 4.920000 4.810000 5.080000"), std::string::npos) << r; // the base line
    EXPECT_EQ(Count(r, " 18 32"), 1);                                                     // the hinge
}

TEST_F(Support_Symbols, TheGroundHatchRisesAboveItsLineAndEndsAtItsFarEnd)
{
    Begin(0, 0, 10, 10);
    Draw_OLI_Ground_Hatch(5, 5, 0, 1);
    const std::string r = Records();
    EXPECT_NE(r.find(" 1  5.150000 5.000000 4.850000 5.000000"), std::string::npos) << r;
    EXPECT_EQ(Count(r, " 1  "), 7);
    EXPECT_NE(r.find(" 1  5.150000 5.000000 5.100000 5.100000"), std::string::npos) << r; // the last from p1
}

} // namespace
