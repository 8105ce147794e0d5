/*
 * Builds the element table of an analysed IPE 300 and checks it against statics: the elements'
 * forces must add up to the unit shear force of each case, and their areas to the section area. It
 * then sorts the table by line id and follows how one holder pointer is reused, enlarged and
 * freed. The section must be analysed before the first build.
 */
#include "sections/thin_walled/element_table.h"

#include "outline_fixtures.h"
#include "sections/thin_walled/analysis_driver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ElementTable, UnitShearCasesAddUpAndTheHolderIsReused)
{
    VIRE_Extended_Mode = 1;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    VIRE_ELEMENT_TABLE* table = nullptr;
    ASSERT_EQ(Build_VIRE_Element_Table(&table, 0), 1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count, 5);
    EXPECT_NEAR(table->Fy[Element_Case_V_y], 1.0, 1e-5);
    EXPECT_NEAR(table->Fz[Element_Case_V_y], 0.0, 1e-5);
    EXPECT_NEAR(table->Fy[Element_Case_V_z], 0.0, 1e-5);
    EXPECT_NEAR(table->Fz[Element_Case_V_z], 1.0, 1e-5);
    double area = 0.0;
    for (int i = 0; i < table->count; ++i) {
        area += table->items[i].w;
    }
    EXPECT_NEAR(area, Cur_VIRE_Section.values.A, 1e-9);
    EXPECT_EQ(Sort_VIRE_Element_Table(table), 5);
    // Strictly less, so that a line listed twice would fail too.
    for (int i = 1; i < table->count; ++i) {
        EXPECT_LT(table->items[i - 1].line_id, table->items[i].line_id);
    }
    // A second build that fits reuses the allocation; a larger minimum replaces it.
    VIRE_ELEMENT_TABLE* first = table;
    // The requested minimum of 3 is below the five rows present, so the old block still fits.
    ASSERT_EQ(Build_VIRE_Element_Table(&table, 3), 1);
    EXPECT_EQ(table, first);
    ASSERT_EQ(Build_VIRE_Element_Table(&table, 12), 1);
    EXPECT_EQ(table->capacity, 12);
    EXPECT_EQ(table->count, 5);
    Free_VIRE_Element_Table(table);
    // Without a holder there is nowhere to put the table, and the build reports 0.
    EXPECT_EQ(Build_VIRE_Element_Table(nullptr, 0), 0);
    VIRE_Extended_Mode = 0;
    Reset_VIRE_Section();
}

} // namespace
