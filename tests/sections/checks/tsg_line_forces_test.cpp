#include "plastic_sections.h"
#include "sections/checks/tsg_line_forces.h"
#include "sections/thin_walled/element_table.h"

#include <gtest/gtest.h>

namespace {

TEST(TsgLineForces, PiecesCarryTheAppliedShearAndTorsion)
{
    ASSERT_TRUE(plastic_test::Build_Welded_I(60.0, 30.0, 0.8, 1.0));
    VIRE_ELEMENT_TABLE* table = nullptr;
    ASSERT_EQ(Build_VIRE_Element_Table(&table, 0), 1);
    TSG_RESULT* result = nullptr;
    // Normal force and bending give no shear at all.
    const TSV_FORCES bending{.N = 300.0, .M_y = 20000.0, .M_z = 1000.0};
    ASSERT_EQ(Calc_TSG_Line_Forces(&bending, table, 23.5, &result, 0, 1), 1);
    ASSERT_EQ(result->Count, 5);
    for (int i = 0; i < result->Count; ++i) {
        EXPECT_EQ(result->Rows[static_cast<std::size_t>(i)].U_tau, 0.0);
    }
    EXPECT_EQ(result->U_tau_max, 0.0);
    // Shear forces and torsion are carried: the residuals vanish.
    const TSV_FORCES shear{.V_y = 40.0, .V_z = 150.0, .T_p = 200.0};
    TSG_RESULT* const first = result;
    ASSERT_EQ(Calc_TSG_Line_Forces(&shear, table, 23.5, &result, 0, 1), 1);
    EXPECT_EQ(result, first) << "a record with room is reused";
    EXPECT_NEAR(result->Residual_V_y, 0.0, 1e-6 * 40.0);
    EXPECT_NEAR(result->Residual_V_z, 0.0, 1e-6 * 150.0);
    EXPECT_NEAR(result->Residual_T, 0.0, 1e-3 * 200.0);
    EXPECT_GT(result->U_tau_max, 0.0);
    // Without a yield strength no utilisation is formed.
    ASSERT_EQ(Calc_TSG_Line_Forces(&shear, table, 0.0, &result, 0, 1), 1);
    EXPECT_EQ(result->U_tau_max, 0.0);
    // A larger minimum replaces the record.
    ASSERT_EQ(Calc_TSG_Line_Forces(&shear, table, 23.5, &result, 12, 1), 1);
    EXPECT_EQ(result->Capacity, 12);
    EXPECT_EQ(Calc_TSG_Line_Forces(&shear, table, 23.5, nullptr, 0, 1), 0);
    Free_TSG_Result(result);
    Free_VIRE_Element_Table(table);
    plastic_test::Release_Section();
}

} // namespace
