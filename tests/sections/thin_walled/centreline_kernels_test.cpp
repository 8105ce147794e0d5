// Kernels of the centreline model: spanning-tree cells, second moments and warping of strips.

#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/cell_chains.h"
#include "sections/thin_walled/second_moments.h"
#include "sections/thin_walled/warping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Fills in the chord length of each line by hand, because these tests call the kernels directly
// rather than through the full analysis. Call it after the last line is added and before the
// second moments.
void Set_Lengths()
{
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        L->length = std::hypot(L->end_node->y - L->start_node->y, L->end_node->z - L->start_node->z);
    }
}

TEST(CellChains, TwoCellBoxHasTwoClosedChainsCoveringEveryLine)
{
    Reset_VIRE_Section();
    const double y[6] = {0, 10, 20, 20, 10, 0};
    const double z[6] = {0, 0, 0, 10, 10, 10};
    for (int i = 0; i < 6; ++i) {
        Add_VIRE_Node(i + 1, y[i], z[i]);
    }
    for (int i = 0; i < 6; ++i) {
        Add_VIRE_Line_of_Thickness(i + 1, i + 1, (i + 1) % 6 + 1, 1);
    }
    Add_VIRE_Line_of_Thickness(7, 2, 5, 1);
    EXPECT_EQ(Find_VIRE_Cells(), 6);
    // Independent loops of a connected graph: lines minus nodes plus one, here 2.
    ASSERT_EQ(VIRE_Cell_Chains.cell_count, 7 - 6 + 1);
    std::set<int> covered;
    for (int cell = 0; cell < 2; ++cell) {
        const auto& chain = VIRE_Cell_Chains.cells[static_cast<std::size_t>(cell)];
        ASSERT_FALSE(chain.empty());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            // Each link must end at the node where the next one starts; the modulo compares the
            // last link with the first, which closes the loop.
            EXPECT_EQ(chain[i].b, chain[(i + 1) % chain.size()].a) << "chain " << cell << " is not closed";
        }
        // The walk keeps its position between calls: start it for one cell, then fetch lines until
        // null. The sign tells whether the line is passed along or against its own direction.
        Start_Cell_Line_Walk(cell, -1);
        int sign = 0;
        for (VIRE_LINE* L = Next_Cell_Line(&sign); L != nullptr; L = Next_Cell_Line(&sign)) {
            covered.insert(L->id);
            EXPECT_TRUE(sign == 1 || sign == -1);
        }
    }
    // A line shared by two chains is visited twice but counts once in the set, so 7 means that no
    // line was left out.
    EXPECT_EQ(covered.size(), 7u);
}

TEST(CellChains, UnconnectedNodesGiveMinusOne)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 1, 0);
    Add_VIRE_Node(3, 5, 0);
    Add_VIRE_Node(4, 6, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1);
    Add_VIRE_Line_of_Thickness(2, 3, 4, 1);
    // Two separate strips: the return value is 0 instead of the node count, and the cell count is
    // -1, which keeps this case apart from a connected open section with 0 cells.
    EXPECT_EQ(Find_VIRE_Cells(), 0);
    EXPECT_EQ(VIRE_Cell_Chains.cell_count, -1);
}

/// A doubly symmetric I of strips: flanges b = 10, t_f = 1 at z = +-10, web t = 0.5.
void Build_I()
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 10);
    Add_VIRE_Node(2, 0, -10);
    Add_VIRE_Node(3, 5, 10);
    Add_VIRE_Node(4, -5, 10);
    Add_VIRE_Node(5, 5, -10);
    Add_VIRE_Node(6, -5, -10);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 0.5);
    Add_VIRE_Line_of_Thickness(2, 1, 3, 1);
    Add_VIRE_Line_of_Thickness(3, 1, 4, 1);
    Add_VIRE_Line_of_Thickness(4, 2, 5, 1);
    Add_VIRE_Line_of_Thickness(5, 2, 6, 1);
    Set_Lengths();
    // Clear the state first, since this assignment would wipe A_model. The area is entered by
    // hand: web 20 x 0.5 = 10 plus four half flanges of 5 x 1 = 20.
    VIRE_Analysis = VIRE_ANALYSIS_STATE{};
    VIRE_Analysis.A_model = 30;
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    v.A = 30;
    Find_VIRE_Cells();
    Calc_VIRE_Second_Moments();
}

TEST(CentrelineKernels, SymmetricIWarpingAboutItsCentroid)
{
    Build_I();
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Flanges 2 x 10 x 10^2 = 2000 plus web 0.5 x 20^3 / 12 = 333.33. The strips' own thickness
    // terms t^3 are left out, which is also why the web adds nothing to I_v.
    EXPECT_NEAR(v.I_u, 2 * 10 * 100 + 0.5 * 8000 / 12.0, 1e-9);
    EXPECT_NEAR(v.I_v, 2 * 1000 / 12.0, 1e-9);
    EXPECT_EQ(v.alpha, 0);
    EXPECT_NEAR(v.W_u_pos, -v.W_u_neg, 1e-9);
    Calc_VIRE_Warping();
    // I_w = t_f b^3 h^2 / 24 for flanges b x t_f at the distance h.
    EXPECT_NEAR(v.I_w, 1000.0 * 400 / 24, 1e-6);
    EXPECT_NEAR(v.w_min, -v.w_max, 1e-9);
    EXPECT_NEAR(v.w_max, 5 * 10, 1e-9); // the flange tips: w = b/2 h/2
}

TEST(CentrelineKernels, GivenWarpingConstantScalesTheOrdinates)
{
    Build_I();
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Twice the value that the strips give. I_w is quadratic in the ordinates, so matching it
    // multiplies each w by sqrt(2): the tips go from 50 to 70.71.
    v.I_w = 2 * 1000.0 * 400 / 24;
    VIRE_Analysis.flags = VIRE_Flag_Warping_Given;
    Calc_VIRE_Warping();
    EXPECT_NEAR(v.I_w, 2 * 1000.0 * 400 / 24, 1e-6);
    EXPECT_NEAR(v.w_max, 50 * std::sqrt(2.0), 1e-9);
    VIRE_Analysis.flags = 0;
}

TEST(CentrelineKernels, SingleStripIsDegenerateUnlessItsThicknessCounts)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, -10, 0);
    Add_VIRE_Node(2, 10, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1);
    Set_Lengths();
    VIRE_Analysis = VIRE_ANALYSIS_STATE{};
    Calc_VIRE_Second_Moments();
    // 1 x 20^3 / 12 = 666.67. About the strip's own axis the centreline model has no stiffness,
    // hence the degenerate state.
    EXPECT_NEAR(Cur_VIRE_Section.values.I_v, 2000.0 / 3, 1e-9);
    EXPECT_EQ(VIRE_State.build_state, VIRE_Degenerate);
    // Clear the state left by the first run, so that the check below speaks for the second run
    // alone.
    VIRE_State.build_state = 0;
    // With this set, the thickness counts as well: I_u = 20 x 1^3 / 12 = 1.667, and the section is
    // no longer degenerate.
    VIRE_Analysis.rectangle = 1;
    Calc_VIRE_Second_Moments();
    EXPECT_NEAR(Cur_VIRE_Section.values.I_u, 20.0 / 12, 1e-9);
    EXPECT_EQ(VIRE_State.build_state, 0);
    VIRE_Analysis = VIRE_ANALYSIS_STATE{};
}

} // namespace
