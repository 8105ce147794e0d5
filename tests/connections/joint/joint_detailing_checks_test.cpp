// Detailing rules of joints against EN 1993-1-8 values worked by hand.

#include "joint_fixture.h"

#include "connections/joint/joint_detailing_checks.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <string>
#include <vector>

namespace joint_test {
namespace {

using JOINT_DETAILING = JOINT_TEST;

/// An S235 web plate t × b of a column with t_wc 8.5 mm, d_c 196 mm and h_wc 250 mm.
STEEL_PLATE Web_Plate(double t, double b)
{
    STEEL_PLATE plate;
    // The reset comes first so that fields a test does not set have defined values; tests add L
    // themselves where a rule needs it.
    Reset_Plate(&plate);
    plate.T = t;
    plate.B = b;
    Reset_and_Check_Steel_Material(&plate.Material);
    // The material is checked with the plate's own thickness t, so a test that changes T
    // afterwards would leave the material checked for the old one.
    Check_Steel_Material(&plate.Material, t, nullptr, 0, "");
    return plate;
}

// Runs the check against a temporary file and hands back what it wrote. The check's return value
// goes out through result, which is overwritten on each call.
std::string Written_Rules(const STEEL_PLATE& plate, int marks, int print_all, int* result)
{
    STREAM stream(std::tmpfile());
    *result = Check_Web_Plate_Dimensions(plate, 0.0, 8.5, 196.0, 250.0, nullptr, marks, stream.get(), print_all);
    return Contents_of(stream.get());
}

// The limit is 8.5 - 0.05 = 8.45 mm. At 8.46 mm nothing happens; at 8.44 mm the rule is written
// and EC3_Condition_Pending is set, yet the result stays 0 because a condition is not an error.
TEST_F(JOINT_DETAILING, A_web_plate_thinner_than_the_web_by_more_than_a_twentieth_mm_is_a_condition)
{
    // The flag is a global that the check raises, so it is cleared here for the later expectations
    // to speak of these calls.
    EC3_Condition_Pending = 0;
    EXPECT_EQ(Check_Web_Plate_Dimensions(Web_Plate(8.46, 190.0), 0.0, 8.5, 196.0, 250.0, nullptr, 0, nullptr, 0), 0);
    int result = 0;
    // With print_all at 0, a plate that keeps the rules leaves the text empty.
    EXPECT_EQ(Written_Rules(Web_Plate(8.46, 196.0), 0, 0, &result), "");
    EXPECT_EQ(EC3_Condition_Pending, 0);
    const std::string thin = Written_Rules(Web_Plate(8.44, 196.0), 0, 0, &result);
    EXPECT_NE(thin.find("Stegblechdicke"), std::string::npos) << thin;
    EXPECT_EQ(EC3_Condition_Pending, 1);
    EXPECT_EQ(result, 0);
}

TEST_F(JOINT_DETAILING, Under_edition_1_a_plate_near_h_wc_over_40_eps_is_taken_at_the_limit)
{
    EC3_NAD_Version = 1;
    // S235: ε = 1, so the limit is 250 / 40 = 6.25 mm; the web is thinner here so that only this rule speaks.
    EC3_Condition_Pending = 0;
    // Against the usual 8.5 mm web this plate would be 2.22 mm too thin and would raise the
    // condition that must stay 0 below.
    EXPECT_EQ(Check_Web_Plate_Dimensions(Web_Plate(6.28, 196.0), 0.0, 6.0, 196.0, 250.0, nullptr, 0, nullptr, 0), 0);
    STREAM stream(std::tmpfile());
    // The rule is kept, so print_all is 1 here to get its line written at all.
    Check_Web_Plate_Dimensions(Web_Plate(6.28, 196.0), 0.0, 6.0, 196.0, 250.0, nullptr, 1, stream.get(), 1);
    const std::string text = Contents_of(stream.get());
    // Taken as the limit, the plate compares equal to it (the sign ≤ is the byte 0xF3).
    EXPECT_NE(text.find("mm  \xF3  h╬\\wc╬r/(40"), std::string::npos) << text;
    EXPECT_EQ(EC3_Condition_Pending, 0);
}

TEST_F(JOINT_DETAILING, A_plate_wider_than_the_clear_web_height_is_the_only_error)
{
    // The plate exceeds h_wc by 0.06 mm, which is already an error. A null stream suppresses the
    // text but not the result.
    EXPECT_EQ(Check_Web_Plate_Dimensions(Web_Plate(10.0, 250.06), 0.0, 8.5, 196.0, 250.0, nullptr, 0, nullptr, 0), 1);
    int result = 0;
    // Errors are written even with print_all at 0.
    const std::string text = Written_Rules(Web_Plate(10.0, 260.0), 0, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_NE(text.find("Abmessungen des Stegblechs überprüfen"), std::string::npos) << text;
}

TEST_F(JOINT_DETAILING, Bolt_rows_in_a_stiffener_zone_are_found)
{
    // Stiffener 10 mm thick with 5 mm welds, M20: half zone 5 + 10 + 5 = 20 mm around its centre. Rows at 0 and 100
    // below the first row.
    const double t[] = {10.0}, a[] = {5.0};
    const double pitches[] = {100.0};
    // The functions take the row count by address, and two rows need one pitch between them.
    int rows = 2;
    struct CASE
    {
        const char* what;
        double first_stiffener;
        // Expected findings in order; an empty list means that no row is in conflict.
        std::vector<STIFFENER_ROW_KIND> kinds;
    };
    const CASE cases[] = {
        {"the first stiffener 20 mm below the first row: the row on the zone's edge",
         -20.0,
         {STIFFENER_ROW_FIRST_IN_ZONE}},
        {"the first row above, the second below the stiffener", 50.0, {}},
        {"both rows above the stiffener", 150.0, {STIFFENER_ROW_SEVERAL_ABOVE}},
        {"the second row 10 mm from the stiffener's centre", 110.0, {STIFFENER_ROW_IN_ZONE}},
    };
    for (const CASE& c : cases) {
        // Positions count downwards from the first row, so a stiffener at 110 covers 90 to 130 and
        // catches the row at 100. At 50 it covers 30 to 70 and catches neither; at -20 it covers
        // -40 to 0, and the row at 0 counts because the edge belongs to the zone.
        const std::vector<STIFFENER_ROW_FINDING> found =
            Find_Bolt_Rows_at_Stiffeners(&rows, pitches, 40.0, 1, nullptr, c.first_stiffener, t, a, 20.0);
        // A size mismatch must stop the test here, or the loop below would index past the end of
        // c.kinds.
        ASSERT_EQ(found.size(), c.kinds.size()) << c.what;
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_EQ(found[k].Kind, c.kinds[k]) << c.what;
        }
        // The check condenses the same findings into 1 for at least one and 0 for none.
        EXPECT_EQ(
            Check_Bolt_Rows_at_Stiffeners(&rows, pitches, 40.0, 1, nullptr, c.first_stiffener, t, a, 20.0, nullptr, 0),
            c.kinds.empty() ? 0 : 1)
            << c.what;
    }
    STREAM stream(std::tmpfile());
    // The text numbers rows from 1, so the row at 100 appears as row 2.
    Check_Bolt_Rows_at_Stiffeners(&rows, pitches, 40.0, 1, nullptr, 110.0, t, a, 20.0, stream.get(), 0);
    const std::string text = Contents_of(stream.get());
    EXPECT_NE(text.find("Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)"), std::string::npos)
        << text;
    // A separate variable, because the function writes the reduced count back. The stiffener at 50
    // lies between the rows at 0 and 100, so the row below it is dropped and 2 becomes 1.
    int limited = 2;
    Limit_Bolt_Rows_to_Last_Stiffener(&limited, pitches, 40.0, 1, nullptr, 50.0, t, a, 20.0);
    EXPECT_EQ(limited, 1);
}

TEST_F(JOINT_DETAILING, A_stiffener_needs_the_length_to_pass_half_the_force_by_shear)
{
    // τ_Rd = 235 / √3 = 135.68 N/mm²; l_min = 0.5 · 100 kN / (10 mm · τ_Rd) = 36.85 mm.
    STEEL_PLATE plate = Web_Plate(10.0, 100.0);
    // 40 mm exceeds the required 36.85 mm and passes; the 36 mm set further down falls short by
    // 0.85 mm and fails.
    plate.L = 40.0;
    double l_min = 0.0;
    EXPECT_EQ(Check_Min_Stiffener_Length(1, plate, 0.0, 10.0, 100.0e3, 235.0, 1.0, "st", &l_min, nullptr, 0), 0);
    EXPECT_NEAR(l_min, 0.5 * 100.0e3 / (10.0 * 235.0 / std::sqrt(3.0)), 1e-9);
    plate.L = 36.0;
    EXPECT_EQ(Check_Min_Stiffener_Length(1, plate, 0.0, 10.0, 100.0e3, 235.0, 1.0, "st", &l_min, nullptr, 0), 1);
    // With 0 as first argument the same 36 mm plate fails too, and the call does without an output
    // for l_min.
    EXPECT_EQ(Check_Min_Stiffener_Length(0, plate, 0.0, 0.0, 100.0e3, 235.0, 1.0, "R", nullptr, nullptr, 0), 1);
}

TEST_F(JOINT_DETAILING, Thin_plates_and_row_positions)
{
    EXPECT_EQ(Is_Negligible_Thickness(2.5), 0);
    // Zero does not count as negligible, although it is smaller than the 1.0 mm that does.
    EXPECT_EQ(Is_Negligible_Thickness(0.0), 0);
    EXPECT_EQ(Is_Negligible_Thickness(1.0), 1);
    // The -1 marks entries the function has not written, which shows that a count of 1 leaves the
    // second position alone.
    double positions[3] = {-1.0, -1.0, -1.0};
    const double pitches[] = {80.0, 90.0};
    Calc_Bolt_Row_Positions(1, positions, -5.0, pitches);
    EXPECT_EQ(positions[0], -5.0);
    EXPECT_EQ(positions[1], -1.0);
    // The last position is the start plus both pitches: 40 + 80 + 90 = 210.
    Calc_Bolt_Row_Positions(3, positions, 40.0, pitches);
    EXPECT_EQ(positions[2], 210.0);
}

} // namespace
} // namespace joint_test
