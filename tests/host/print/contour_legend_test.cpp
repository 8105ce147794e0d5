#include "host/print/picture_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using print::Contour_Legend_Labels;

// The legend's ends are the range's bounds with the caption's digits, and its ten classes the exact tenths between.
TEST(CONTOUR_LEGEND, LabelsRunFromTheUpperToTheLowerBoundWithTheGivenDigits)
{
    // q_x of -871.28 to 871.28 kN/m: tenths of 174.256, the middle boundary 0 (not "-1.14e-13").
    const std::vector<std::string> q = Contour_Legend_Labels(-871.2826, 871.2826, 2);
    ASSERT_EQ(q.size(), 11u);
    EXPECT_EQ(q.front(), "871.28");
    EXPECT_EQ(q[1], "697.03"); // 871.2826 - 174.25652
    EXPECT_EQ(q[5], "0.00");
    EXPECT_EQ(q.back(), "-871.28");
    // Contact pressure from 0 to 91.3776 N/mm²: the bottom is 0.00, never floating-point noise.
    EXPECT_EQ(Contour_Legend_Labels(0.0, 91.3776, 2).back(), "0.00");
    EXPECT_EQ(Contour_Legend_Labels(-1e-16, 91.3776, 2).back(), "0.00");
    // A deflection of -0.0050 .. 0.0039 mm with the caption's 4 digits: eleven distinct labels.
    const std::vector<std::string> u = Contour_Legend_Labels(-0.0050, 0.0039, 4);
    ASSERT_EQ(u.size(), 11u);
    EXPECT_EQ(u.front(), "0.0039");
    EXPECT_EQ(u[1], "0.0030"); // 0.0039 - 0.00089 = 0.00301
    EXPECT_EQ(u.back(), "-0.0050");
}

TEST(CONTOUR_LEGEND, DigitsFollowTheClassWidthWithoutAGivenCount)
{
    // Class width 229.9: whole numbers; class width 0.0192: three decimals (two significant digits of the width).
    EXPECT_EQ(Contour_Legend_Labels(-1085.61, 1213.37, -1).front(), "1213");
    EXPECT_EQ(Contour_Legend_Labels(-0.012, 0.18, -1).back(), "-0.012");
}

TEST(CONTOUR_LEGEND, ARangeTheDigitsCannotSplitIsOneLabel)
{
    EXPECT_EQ(Contour_Legend_Labels(1.0, 1.0, 2), std::vector<std::string>{"1.00"});
    EXPECT_EQ(Contour_Legend_Labels(1.0, 1.004, 2), std::vector<std::string>{"1.00"});
    EXPECT_EQ(Contour_Legend_Labels(-0.0001, 0.0001, 2), std::vector<std::string>{"0.00"});
}

} // namespace
