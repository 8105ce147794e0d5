#include "end_plate/fe_results/fe_plot_quantities.h"
#include "end_plate/fe_results/fe_result_access.h"

#include <gtest/gtest.h>

namespace {

struct RANGE_CASE
{
    double min, max;
    FE_RANGE_RULE rule;
    double lower, upper;
};

// Ten classes from the stated minimum to the stated maximum: the legend's ends are the caption's figures (once a
// maximum u_z of 0.0514 mm stood beside a legend that ended at 0.0518). Shear forces too: a q_x of -1085.61 to 1213.37
// kN/m once had a legend from -1213.37, and a symmetric -367.84 .. 367.84 one from -551.76. A deflection from -0.0050
// to 0.0039 mm is classed although its range is below 0.01 (it once showed one colour and eleven labels "0").
const RANGE_CASE Cases[] = {
    {-3.46, 12.3, FE_RANGE_RULE::General, -3.46, 12.3},
    {-0.012, 0.0514, FE_RANGE_RULE::General, -0.012, 0.0514},
    {0.0, 10.4, FE_RANGE_RULE::General, 0.0, 10.4},
    {-0.0050, 0.0039, FE_RANGE_RULE::General, -0.0050, 0.0039},
    {1.0, 1.0, FE_RANGE_RULE::General, 1.0, 1.0},
    {-1085.61, 1213.37, FE_RANGE_RULE::General, -1085.61, 1213.37},
    {-367.84, 367.84, FE_RANGE_RULE::General, -367.84, 367.84},
    {0.002, 0.05, FE_RANGE_RULE::From_Zero, 0.0, 0.05},
    {0.0, 0.005, FE_RANGE_RULE::From_Zero, 0.0, 0.005},
    {1e20, -1e20, FE_RANGE_RULE::General, 0.0, 0.0}, // no extremes
    {0.2, 0.75, FE_RANGE_RULE::General, 0.2, 0.75},
};

TEST(FePlotRange, TheLegendRunsFromTheStatedMinimumToTheStatedMaximum)
{
    for (const RANGE_CASE& c : Cases) {
        const FE_PLOT_RANGE r = Calc_FE_Plot_Range(c.min, c.max, c.rule);
        EXPECT_NEAR(r.lower, c.lower, 1e-9) << c.min << " .. " << c.max;
        EXPECT_NEAR(r.upper, c.upper, 1e-9) << c.min << " .. " << c.max;
    }
}

TEST(FePlotRange, EveryPictureCodeHasItsRecordSite)
{
    EXPECT_EQ(Find_FE_Plot_Quantity(FE_Plot_Node_q_y)->range_rule, FE_RANGE_RULE::General);
    EXPECT_EQ(Find_FE_Plot_Quantity(FE_Plot_Element_b_z)->site, FE_PLOT_SITE::Element);
    EXPECT_EQ(Find_FE_Plot_Quantity(FE_Plot_Element_U_p)->value, Element_U_p);
    EXPECT_EQ(Find_FE_Plot_Quantity(FE_Plot_Node_Xi_pl)->range_rule, FE_RANGE_RULE::From_Zero);
    EXPECT_EQ(Find_FE_Plot_Quantity(12), nullptr);
}

} // namespace
