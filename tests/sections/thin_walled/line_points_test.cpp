/*
 * Samples points, outlines and stresses on a strip whose results can be worked out by hand. Each
 * test holds an ANALYSED_STRIP, which builds and analyses the global section, and checks its
 * status before using the line. The tests then map local points, integrate the outline through a
 * walk callback, and collect stress extremes through the result walker.
 */
#include "sections/thin_walled/line_points.h"

#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A 20 x 1 cm strip along y centred on the origin, analysed in the outline model.
struct ANALYSED_STRIP
{
    // The mode is set before the analysis, which depends on it. The status is stored rather than
    // asserted here, because a fatal gtest assertion can't be used in a constructor.
    ANALYSED_STRIP()
    {
        VIRE_Extended_Mode = 1;
        Reset_VIRE_Section();
        Add_VIRE_Node(1, -10, 0);
        Add_VIRE_Node(2, 10, 0);
        Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
        status = Calc_VIRE_Section();
        line = Find_VIRE_Line(1);
    }
    // Restores the globals even when a failed ASSERT leaves the test early, so the next test
    // starts from an empty section.
    ~ANALYSED_STRIP()
    {
        VIRE_Extended_Mode = 0;
        Reset_VIRE_Section();
    }
    int status;
    const VIRE_LINE* line;
};

// Adds one chord's share of the enclosed area, half the cross product of its end points. Over a
// closed path the shares sum to the area, positive when it runs counter-clockwise from y to z.
int Add_Shoelace(double y0, double z0, double y1, double z1, double, double, void* area)
{
    *static_cast<double*>(area) += (y0 * z1 - y1 * z0) / 2;
    return 1;
}

TEST(LinePoints, LocalPointRunsFromCentreLineToOutline)
{
    ANALYSED_STRIP strip;
    ASSERT_EQ(strip.status, VIRE_Analysed);
    struct CASE
    {
        double s, q, y, z;
    };
    // Face q = +1 lies on the left of the direction of travel (+y): at z = +0.5.
    const CASE cases[] = {{0, 0, 0, 0}, {0, 1, 0, 0.5}, {0, -1, 0, -0.5}, {0.5, 0.5, 5, 0.25}, {-1, -1, -10, -0.5}};
    // For (0.5, 0.5): y = 0.5 x 10 = 5 and z = 0.5 x 0.5 = 0.25.
    for (const CASE& c : cases) {
        double y = 9, z = 9;
        Get_VIRE_Line_Local_Point(strip.line, c.s, c.q, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-9) << c.s << " " << c.q;
        EXPECT_NEAR(z, c.z, 1e-9) << c.s << " " << c.q;
    }
    double y = 9;
    // A null line yields 0 instead of leaving the 9 in place, and an output that isn't wanted may
    // be null.
    Get_VIRE_Line_Local_Point(nullptr, 0, 0, &y, nullptr);
    EXPECT_EQ(y, 0);
}

TEST(LinePoints, OutlineCutClosesThePartBelowTheCut)
{
    ANALYSED_STRIP strip;
    ASSERT_EQ(strip.status, VIRE_Analysed);
    double whole = 0, half = 0;
    EXPECT_EQ(Walk_VIRE_Line_Outline_Cut(strip.line, 1.0, Add_Shoelace, &whole), 1);
    // The cut at s = 0 keeps the part from the start node to mid-length: 10 x 1.
    EXPECT_EQ(Walk_VIRE_Line_Outline_Cut(strip.line, 0.0, Add_Shoelace, &half), 1);
    EXPECT_NEAR(whole, 20, 1e-9);
    EXPECT_NEAR(half, 10, 1e-9);
}

TEST(LinePoints, SamplerGivesNormalStressFactorsOfAnEccentricForce)
{
    ANALYSED_STRIP strip;
    ASSERT_EQ(strip.status, VIRE_Analysed);
    double low[3], high[3];
    VIRE_OUTLINE_SAMPLER sampler = {1, Force_Point_Centroid, Axis_Principal, 0, 0, 0, low, high};
    VIRE_RESULT_WALKER walker{};
    walker.per_child = Sample_VIRE_Outline_Normal_Stresses;
    // The walker hands this pointer to the callback, and the sampler writes its extremes to low
    // and high.
    walker.user_child = &sampler;
    ASSERT_EQ(Walk_VIRE_Parts(&walker), 1);
    const double I_u = 20.0 / 12;
    EXPECT_NEAR(low[0], 1.0 / 20, 1e-12);
    EXPECT_NEAR(high[0], 1.0 / 20, 1e-12);
    // Entry 1 is the factor of a unit moment, z / I_u: 0.5 / 1.667 = 0.3 at the top face and -0.3
    // at the bottom.
    EXPECT_NEAR(high[1], 0.5 / I_u, 1e-9);
    EXPECT_NEAR(low[1], -0.5 / I_u, 1e-9);
    // N at 0.25 cm above the centroid: sigma = N / A + N e z / I_u, largest on the top face.
    sampler = {1, Force_Point_Centroid, Axis_Principal, 0, 0.25, 0, low, high};
    // The walker still points to the same sampler object, so assigning new values to it is enough.
    // Expected: 0.05 + 0.075 = 0.125 on top and 0.05 - 0.075 = -0.025 below.
    ASSERT_EQ(Walk_VIRE_Parts(&walker), 1);
    EXPECT_NEAR(high[0], 1.0 / 20 + 0.25 * 0.5 / I_u, 1e-9);
    EXPECT_NEAR(low[0], 1.0 / 20 - 0.25 * 0.5 / I_u, 1e-9);
}

TEST(LinePoints, SectionExtremesTakeElevenSamplesForFewerThanTwo)
{
    ANALYSED_STRIP strip;
    ASSERT_EQ(strip.status, VIRE_Analysed);
    double low1[5], high1[5], low11[5], high11[5];
    Calc_Section_Extremes(Reference_Given, 1, low1, 0, high1, 1);
    Calc_Section_Extremes(Reference_Given, 11, low11, 0, high11, 1);
    for (int k = 0; k < 5; ++k) {
        // Compared exactly, since a request for 1 sample must run the very same 11 stations.
        EXPECT_EQ(low1[k], low11[k]) << k;
        EXPECT_EQ(high1[k], high11[k]) << k;
    }
    EXPECT_NEAR(high1[4], 1.0, 1e-12); // 1 / t
}

} // namespace
