// Reinforcement detailing arithmetic.

#include "standards/materials/rebar_detailing.h"

#include <gtest/gtest.h>

// Plain arithmetic on bars in metres and square metres, with rounding to standard diameters and
// practical spacings; results without a meaningful value come back as marker numbers that callers
// must test for.
TEST(Rebar_Detailing, AreasCountsSpacingsAndDiameters)
{
    EXPECT_NEAR(Bar_Area(3, 0.012) + Bar_Area(2, 0.020), 0.000967, 1e-6);
    EXPECT_DOUBLE_EQ(Smaller_Standard_Diameter(0.020), 0.016);
    EXPECT_DOUBLE_EQ(Smaller_Standard_Diameter(0.033), 0.032);
    // There is no smaller standard bar, hence -1, which must not be used as a diameter.
    EXPECT_EQ(Smaller_Standard_Diameter(0.006), -1);
    EXPECT_NEAR(Bar_Spacing_Rounded(0.000565, 0.012), 0.200, 1e-12);
    EXPECT_NEAR(Bar_Spacing_Rounded(0.000565, 0.010), 0.135, 1e-12); // 13.9 cm rounds down to 13.5
    EXPECT_EQ(Bar_Spacing_Rounded(1e-9, 0.010), 0);
    EXPECT_EQ(Choose_Bar_Diameter(0.000942, 3, 1), 6); // 3 bars of 20 mm
    EXPECT_NEAR(Chord_on_Circle(6, 0.1), 0.1, 1e-12);
    EXPECT_EQ(Chord_on_Circle(0, 0.1), 1e100);
    // One bar has no neighbour; 1e100 lets any comparison with a maximum spacing fail.
    EXPECT_EQ(Spacing_of_Bars(1, 2.0), 1e100);
    EXPECT_EQ(Bar_Count_for_Area(0.000942, 0.020), 3);
    EXPECT_EQ(Bar_Count_for_Length(0.1, 0.2), 2);
    EXPECT_EQ(Bar_Gaps_in_Width(0.3, 0.03, 0.02, 0.02), 5); // (0.3 - 0.02 - 0.06) / 0.04 = 5.5
    EXPECT_EQ(Bars_on_Circle(0.09, 0.1), 6);                // pi / asin(0.45) = 6.73
    int count = 0, index = 0;
    EXPECT_EQ(Choose_Bar_Count_and_Diameter(0.000942, 2, 5, 6, 1, &count, &index), 3);
    EXPECT_EQ(index, 6);
}
