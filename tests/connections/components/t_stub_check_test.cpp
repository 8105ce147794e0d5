// The input checks of a T-stub and the effective lengths of rows with four bolts.

#include "connections/components/effective_lengths.h"
#include "connections/components/four_bolt_lengths.h"
#include "connections/components/t_stub_check.h"

#include "component_fixtures.h"
#include "host/sheets/message_box_recorder.h"
#include "report/text/paragraph_writer.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace components_test {
namespace {

constexpr double Pi = std::numbers::pi;

using T_STUB_CHECK = COMPONENT_TEST;

TEST_F(T_STUB_CHECK, Normalises_and_Refuses)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.bolts_per_row = 3;
    EXPECT_EQ(Check_T_Stub(&t, nullptr, 0, 1), 0);
    EXPECT_EQ(t.bolts_per_row, 2);

    // Warnings only: the distances that fail are listed, no box is shown, and the check passes.
    T_STUB close = Column_Flange_Row(&factors);
    close.e = close.m = 10.0;
    close.distance_check = DISTANCE_CHECK_WARNINGS;
    STREAM list(std::tmpfile());
    MESSAGE_BOX_RECORDER boxes;
    EXPECT_EQ(Check_T_Stub_Geometry(&close, T_STUB_COLUMN_FLANGE, 37.0, list.get(), 1), 0);
    End_OLI_Paragraph(list.get());
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("zum Rand e = 10.0 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("Steganschnitt m = 10.0 mm"), std::string::npos) << text;
    EXPECT_TRUE(boxes.Messages().empty());
    close.distance_check = DISTANCE_CHECK_ERRORS;
    EXPECT_EQ(Check_T_Stub_Geometry(&close, T_STUB_COLUMN_FLANGE, 37.0, nullptr, 0), 1);

    // Four bolts in a group: only the textbook method admits it.
    T_STUB four = Column_Flange_Row(&factors);
    four.component = T_STUB_END_PLATE;
    four.bolts_per_row = 4;
    four.rows = 2;
    four.rows_individually = 0;
    four.inner_row = 1;
    four.beside_stiffener = 1;
    four.p = 90.0;
    four.w = 60.0;
    EXPECT_EQ(Check_T_Stub_Geometry(&four, T_STUB_END_PLATE, 37.0, nullptr, 0), 0);
    four.four_bolt_method = FOUR_BOLT_THESIS;
    EXPECT_EQ(Check_T_Stub_Geometry(&four, T_STUB_END_PLATE, 37.0, nullptr, 0), 1);

    // More rows than a T-stub holds, and bolts that do not fit on the flange.
    T_STUB rows = Column_Flange_Row(&factors);
    rows.rows = T_Stub_Max_Rows + 1;
    rows.p = 90.0;
    EXPECT_EQ(Check_T_Stub(&rows, nullptr, 0, 1), 1);
    T_STUB narrow = Column_Flange_Row(&factors);
    narrow.flange.L = 2.0 * 50.0 + 37.0 - 1.0;
    EXPECT_EQ(Check_T_Stub(&narrow, nullptr, 0, 1), 1);
}

/// The textbook method for a single inner row with four bolts: min(4πm, 2(πm + w2), πm + 2(w2 + w3)) and
/// 4m + 1.25(w2 + w3).
TEST_F(T_STUB_CHECK, Four_Bolts_in_a_Single_Inner_Row)
{
    T_STUB_ROW row;
    row.individual = 1;
    row.inner = 1;
    row.m = 40.0;
    row.e = 50.0; // w3
    row.w = 60.0; // w2
    row.b_p = 400.0;
    Calc_Eff_Lengths_Four_Bolts(&row, FOUR_BOLT_TEXTBOOK, nullptr, 0);
    EXPECT_NEAR(row.leff_cp_i, std::min({4.0 * Pi * 40.0, 2.0 * (Pi * 40.0 + 60.0), Pi * 40.0 + 220.0}), 1e-9);
    EXPECT_NEAR(row.leff_nc_i, 160.0 + 1.25 * 110.0, 1e-9);
    // The other methods do not cover the row: every length stays 0.
    Calc_Eff_Lengths_Four_Bolts(&row, FOUR_BOLT_RESEARCH_REPORT, nullptr, 0);
    EXPECT_DOUBLE_EQ(row.leff_cp_i, 0.0);
    EXPECT_DOUBLE_EQ(row.leff_nc_i, 0.0);
}

/// The extension row: a stiffener removes the patterns that cross it.
TEST_F(T_STUB_CHECK, Four_Bolts_in_the_Extension_Row)
{
    T_STUB_ROW row;
    row.individual = 1;
    row.beside_stiffener = 1;
    row.inner = 0;
    row.m_x = 40.0;
    row.e1 = 45.0; // e_x
    row.e = 50.0;  // w3
    row.w = 60.0;  // w2
    row.b_p = 400.0;
    row.b_st = 200.0;
    row.a_st = 7.0;
    const double w1 = 400.0 - 2.0 * 110.0;
    Calc_Eff_Lengths_Four_Bolts(&row, FOUR_BOLT_TEXTBOOK, nullptr, 0);
    const double cp_open =
        std::min({2.0 * (Pi * 40.0 + 60.0), Pi * 40.0 + 120.0 + w1, Pi * 40.0 + 220.0, 4.0 * Pi * 40.0});
    const double nc_open = std::min({160.0 + 56.25 + 60.0, 80.0 + 28.125 + 60.0 + 0.5 * w1, 80.0 + 28.125 + 110.0,
                                     320.0 + 112.5, 110.0 + 0.5 * w1});
    EXPECT_NEAR(row.leff_cp_sa, cp_open, 1e-9);
    EXPECT_NEAR(row.leff_nc_sa, nc_open, 1e-9);
    row.extension_stiffened = 1;
    Calc_Eff_Lengths_Four_Bolts(&row, FOUR_BOLT_TEXTBOOK, nullptr, 0);
    EXPECT_NEAR(row.leff_cp_sa, std::min({2.0 * (Pi * 40.0 + 60.0), Pi * 40.0 + 220.0, 4.0 * Pi * 40.0}), 1e-9);
    EXPECT_NEAR(row.leff_nc_sa, std::min({160.0 + 56.25 + 60.0, 80.0 + 28.125 + 110.0, 320.0 + 112.5}), 1e-9);
}

} // namespace
} // namespace components_test
