// Effective lengths of T-stubs with two bolts per row against EN 1993-1-8 Tables 6.4 to 6.6 by hand, and the factor
// α of Figure 6.11.

#include "connections/components/alpha_factor.h"
#include "connections/components/effective_lengths.h"
#include "connections/components/four_bolt_lengths.h"

#include "component_fixtures.h"
#include "report/text/paragraph_writer.h"

#include <numbers>
#include <string>

namespace components_test {
namespace {

constexpr double Pi = std::numbers::pi;

class EFFECTIVE_LENGTHS : public COMPONENT_TEST
{
  protected:
    /// Σl_eff,1 and Σl_eff,2 of the T-stub, with the list text.
    std::string Lengths(T_STUB& t, int component, int quiet = 0)
    {
        STREAM list(std::tmpfile());
        EXPECT_EQ(Calc_T_Stub_Eff_Lengths(&t, component, t.fastener.D_p, list.get(), 2, quiet), 0);
        End_OLI_Paragraph(list.get());
        return Contents_of(list.get());
    }
};

TEST_F(EFFECTIVE_LENGTHS, Single_Inner_Row_of_a_Column_Flange)
{
    T_STUB t = Column_Flange_Row(&factors);
    const std::string text = Lengths(t, T_STUB_COLUMN_FLANGE);
    // l_eff,cp = 2π·40 = 251.3 mm, l_eff,nc = 4·40 + 1.25·50 = 222.5 mm.
    EXPECT_NEAR(t.leff_1, 222.5, 1e-9);
    EXPECT_NEAR(t.leff_2, 222.5, 1e-9);
    EXPECT_NE(text.find("= 251.3 mm"), std::string::npos) << text;
    // Quiet mode takes the circular pattern for mode 1 and writes nothing.
    T_STUB quiet = Column_Flange_Row(&factors);
    EXPECT_EQ(Lengths(quiet, T_STUB_COLUMN_FLANGE, 1).find("irksame"), std::string::npos);
    EXPECT_NEAR(quiet.leff_1, 2.0 * Pi * 40.0, 1e-9);
}

/// e1 of an end row enters above 0.1 mm: min(2πm, πm + 2e1) and min(4m + 1.25e, 2m + 0.625e + e1).
TEST_F(EFFECTIVE_LENGTHS, End_Row_Distance_to_the_Free_End)
{
    const struct
    {
        double e1, leff_1, leff_2;
    } cases[] = {
        {0.1, 222.5, 222.5},
        {0.11, 80.0 + 31.25 + 0.11, 80.0 + 31.25 + 0.11},
        {60.0, 171.25, 171.25},
    };
    for (const auto& c : cases) {
        T_STUB t = Column_Flange_Row(&factors);
        t.inner_row = 0;
        t.e1 = c.e1;
        t.distance_check = DISTANCE_CHECK_NONE;
        Lengths(t, T_STUB_COLUMN_FLANGE);
        EXPECT_NEAR(t.leff_1, c.leff_1, 1e-9) << c.e1;
        EXPECT_NEAR(t.leff_2, c.leff_2, 1e-9) << c.e1;
    }
}

/// A group of rows of an unstiffened column flange: end row πm + p, 2m + 0.625e + 0.5p; inner rows 2p, p.
TEST_F(EFFECTIVE_LENGTHS, Group_of_Rows_Sums_End_and_Inner_Rows)
{
    constexpr double p = 90.0;
    for (const int rows : {2, 4}) {
        T_STUB t = Column_Flange_Row(&factors);
        t.rows = rows;
        t.rows_individually = 0;
        t.p = p;
        const std::string text = Lengths(t, T_STUB_COLUMN_FLANGE);
        const double cp = Pi * 40.0 + p + (rows - 1) * 2.0 * p;
        const double nc = 80.0 + 31.25 + 0.5 * p + (rows - 1) * p;
        EXPECT_NEAR(t.leff_1, std::min(cp, nc), 1e-9) << rows;
        EXPECT_NEAR(t.leff_2, nc, 1e-9) << rows;
        const std::string inner_term = rows == 2 ? " + l╬\\eff,cp,i╬r =" : " + 3";
        EXPECT_NE(text.find(inner_term), std::string::npos) << text;
    }
}

/// The row next to the tension flange of an end plate takes α m (Figure 6.11), in a group αm + 0.5p − (2m + 0.625e).
TEST_F(EFFECTIVE_LENGTHS, Rows_Beside_the_Flange_Use_Alpha)
{
    T_STUB t = Column_Flange_Row(&factors);
    t.beside_stiffener = 1;
    t.m = 30.0;
    t.e = 40.0;
    t.m2 = 300.0;
    Lengths(t, T_STUB_END_PLATE);
    const double alpha = 2.75 + 1.25 * 7.0 / 3.0; // λ1 = 3/7 on the flat part of the curve
    EXPECT_NEAR(t.leff_2, alpha * 30.0, 0.01 * 30.0);

    T_STUB group = t;
    group.rows = 3;
    group.rows_individually = 0;
    group.p = 80.0;
    group.e1 = 40.0;
    Lengths(group, T_STUB_END_PLATE);
    const double nc = std::min(60.0 + 25.0 + 40.0, 40.0 + 40.0) + (alpha * 30.0 + 40.0 - 85.0) + 80.0;
    EXPECT_NEAR(group.leff_2, nc, 0.01 * 30.0);
}

TEST_F(EFFECTIVE_LENGTHS, Refusals_and_Four_Bolt_Groups)
{
    T_STUB given = Column_Flange_Row(&factors);
    given.given_lengths = 1;
    given.leff_1 = 100.0;
    EXPECT_NE(Calc_T_Stub_Eff_Lengths(&given, T_STUB_COLUMN_FLANGE, 37.0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(given.leff_1, 100.0);

    T_STUB close = Column_Flange_Row(&factors);
    close.e = 10.0; // below d_p/2
    EXPECT_NE(Calc_T_Stub_Eff_Lengths(&close, T_STUB_COLUMN_FLANGE, 37.0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(close.leff_1, -1.0);
    EXPECT_DOUBLE_EQ(close.leff_2, -1.0);

    T_STUB four = Column_Flange_Row(&factors);
    four.bolts_per_row = 4;
    four.rows = 2;
    four.rows_individually = 0;
    four.p = 90.0;
    four.w = 60.0;
    EXPECT_EQ(Calc_T_Stub_Eff_Lengths(&four, T_STUB_END_PLATE, 37.0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(four.leff_1, 0.0);
    EXPECT_DOUBLE_EQ(four.leff_2, 0.0);
}

TEST_F(EFFECTIVE_LENGTHS, Alpha_by_Edition)
{
    // Edition 0, the curves of Figure 6.11: bounding curves and a point between them.
    EXPECT_NEAR(Calc_Alpha_Stiffened_Flange(nullptr, 0, 30.0, 40.0, 300.0), 2.75 + 1.25 * 7.0 / 3.0, 0.01);
    EXPECT_DOUBLE_EQ(Calc_Alpha_Stiffened_Flange(nullptr, 0, 80.0, 20.0, 300.0), 4.45);
    EXPECT_DOUBLE_EQ(Calc_Alpha_Stiffened_Flange(nullptr, 0, 10.0, 90.0, 5.0), 8.0);
    EXPECT_DOUBLE_EQ(Calc_Alpha_Stiffened_Flange(nullptr, 2, 0.0, 40.0, 30.0), -1.0);
    // Edition 1, α = 4 + 1.67 (e/m)(m/m2)^(2/3) between 4 + 1.25 e/m and 8.
    EC3_NAD_Version = 1;
    EXPECT_NEAR(Calc_Alpha_Stiffened_Flange(nullptr, 0, 40.0, 40.0, 40.0), 5.67, 1e-12);
    const double e_for_term_405 = 4.05 / 1.67 * 40.0;
    EXPECT_DOUBLE_EQ(Calc_Alpha_Stiffened_Flange(nullptr, 0, 40.0, e_for_term_405, 40.0), 8.0);
    EXPECT_DOUBLE_EQ(Calc_Alpha_Stiffened_Flange(nullptr, 0, 40.0, 40.0, 0.0), 0.0);
}

} // namespace
} // namespace components_test
