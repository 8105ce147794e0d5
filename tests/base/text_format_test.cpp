/*
 * Compares the two printf-like formatters on the same kinds of values. The report formatter writes
 * exponents with at least three digits and drops the sign of a value printed as zero, while the
 * data formatter keeps the C library's form. Both return the length of the full text, even where
 * the buffer cuts it.
 */
#include "base/text_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextFormat, ReportFormatterWidensExponentsToThreeDigits)
{
    struct CASE
    {
        std::string produced;
        std::string expected;
    };
    // Field widths count the widened exponent: 1.50e+000 has 9 characters, so %10.2e adds one
    // blank, and %011.1e puts two zeros behind the sign. The "1e-05" passed to %s is text and
    // stays as it is.
    const CASE cases[] = {
        {Format_Report_String("%g", 0.00001), "1e-005"},
        {Format_Report_String("%e", 1.5), "1.500000e+000"},
        {Format_Report_String("%10.2e|", 1.5), " 1.50e+000|"},
        {Format_Report_String("%-11.1E|", 1.5), "1.5E+000   |"},
        {Format_Report_String("%011.1e", -1.5), "-001.5e+000"},
        {Format_Report_String("%+.0e", 12345.0), "+1e+004"},
        {Format_Report_String("%G", 1e-300), "1E-300"},
        {Format_Report_String("%g", 123.0), "123"},
        {Format_Report_String("%*.*e", 12, 2, 0.5), "   5.00e-001"},
        {Format_Report_String("%8g|", 1.0 / 0.0), "     inf|"},
        {Format_Report_String("%08.3f %d%% %s %c %5ld %x", 3.14159, 50, "1e-05", 'A', 42L, 255u),
         "0003.142 50% 1e-05 A    42 ff"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(c.produced, c.expected);
    }
}

// A value that rounds to zero at the printed precision is printed without a sign: "-0.0 kN" and "Mx' = -0.00 kNm"
// read as forces in the other sense. A value that shows a digit keeps its sign; the data formatter is left alone.
TEST(TextFormat, ReportFormatterPrintsAZeroWithoutSign)
{
    struct CASE
    {
        std::string produced;
        std::string expected;
    };
    // The printed digits decide, not the value: -0.004 at two decimals shows only zeros and loses
    // its sign, -0.006 rounds to -0.01 and keeps it. The freed place is filled again, so %6.2f
    // still gives six characters.
    const CASE cases[] = {
        {Format_Report_String("%.1lf kN", -0.04), "0.0 kN"},
        {Format_Report_String("Mx' = %.2lf kNm", -0.004), "Mx' = 0.00 kNm"},
        {Format_Report_String("%6.2f|", -0.001), "  0.00|"},
        {Format_Report_String("%06.1f|", -0.0), "0000.0|"},
        {Format_Report_String("%.0f", -0.4), "0"},
        {Format_Report_String("%.2e", -0.0), "0.00e+000"},
        {Format_Report_String("%g", -0.0), "0"},
        {Format_Report_String("%.2lf", -0.006), "-0.01"},
        {Format_Report_String("%.1lf", -1.0), "-1.0"},
        {Format_Report_String("%g", -0.0004), "-0.0004"},
        {Format_Report_String("%.2e", -1e-9), "-1.00e-009"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(c.produced, c.expected);
    }
    char text[16];
    Format_Data_Text(text, sizeof text, "%.1f", -0.04);
    EXPECT_STREQ(text, "-0.0");
}

TEST(TextFormat, DataFormatterKeepsTwoExponentDigits)
{
    char text[32];
    // 5 characters for 1e-05, a blank, and 12 for 1.500000e+00.
    EXPECT_EQ(Format_Data_Text(text, sizeof text, "%g %e", 0.00001, 1.5), 18);
    EXPECT_STREQ(text, "1e-05 1.500000e+00");
}

TEST(TextFormat, BuffersAreCutAsSnprintfCutsThem)
{
    char text[6];
    // The full text 1e-005 has 6 characters; the buffer holds five of them and the terminator.
    EXPECT_EQ(Format_Report_Text(text, sizeof text, "%g", 0.00001), 6);
    EXPECT_STREQ(text, "1e-00");
    EXPECT_EQ(Format_Report_Text(text, 0, "abc"), 3);
    const char* broken = "%y"; // not a literal: the compiler would refuse it
    EXPECT_LT(Format_Report_Text(text, sizeof text, broken), 0) << "a broken format";
    // The failed call also empties the buffer, which still held 1e-00.
    EXPECT_STREQ(text, "");
}

} // namespace
