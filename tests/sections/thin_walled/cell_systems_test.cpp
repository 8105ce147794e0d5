/*
 * Checks closed-cell torsion at two levels: the elimination alone on a small matrix with three
 * right-hand sides, then a full analysis of a two-cell box. The box lives in the global section,
 * so its test sets VIRE_Extended_Mode before building and resets both mode and section at the end.
 */
#include "sections/thin_walled/cell_systems.h"

#include "sections/thin_walled/analysis_driver.h"

#include <gtest/gtest.h>

namespace {

TEST(CellSystems, EliminationSkipsCellsWithoutWalls)
{
    // Row and column 2 are zero, like a cell without walls. The rest gives 4x - y = 3 and -x + 4y
    // = 3, so x = y = 1, written over r1; the unsolvable 5 in r1[2] must become 0.
    double K[9] = {4, -1, 0, -1, 4, 0, 0, 0, 0};
    double r1[3] = {3, 3, 5}, r2[3] = {4, -1, 1}, r3[3] = {0, 0, 0};
    Solve_Cell_System(K, r1, r2, r3, 3, 3);
    EXPECT_NEAR(r1[0], 1, 1e-12);
    EXPECT_NEAR(r1[1], 1, 1e-12);
    EXPECT_EQ(r1[2], 0);
    EXPECT_NEAR(r2[0], 1, 1e-12);
    EXPECT_NEAR(r2[1], 0, 1e-12);
}

TEST(CellSystems, MiddleWebOfSymmetricTwoCellBoxCarriesNoTorsionFlow)
{
    VIRE_Extended_Mode = 1;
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
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    EXPECT_EQ(VIRE_Result_Root->cell_count, 2);
    const double outer = Find_VIRE_Line(1)->result_item->line_fields.qc_a;
    EXPECT_NE(outer, 0.0);
    // Both cells are equal, so their circulating flows cancel in the shared web. The bound scales
    // with the outer flow because an exact zero can't be expected after rounding.
    EXPECT_NEAR(Find_VIRE_Line(7)->result_item->line_fields.qc_a, 0.0, 1e-9 * std::abs(outer));
    for (int id = 2; id <= 6; ++id) {
        EXPECT_NEAR(Find_VIRE_Line(id)->result_item->line_fields.qc_a, outer, 1e-9 * std::abs(outer)) << id;
    }
    // Bredt for the outer cell of 20 x 10 with thickness 1: I_T,cells = 4 A^2 / (perimeter / t) = 2666.67.
    EXPECT_NEAR(VIRE_Result_Root->It_cells, 4 * 200.0 * 200.0 / 60.0, 0.01);
    VIRE_Extended_Mode = 0;
    Reset_VIRE_Section();
}

} // namespace
