#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string Printf_Fixed(double value, int decimals, int width)
{
    char text[FIXED_TEXT_ROOM + 8];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    return text;
}

std::string Fixed(double value, int decimals, int width = 0)
{
    std::string out;
    Append_Fixed(out, value, decimals, width);
    return out;
}

// The writers stand in for printf in files that are compared byte for byte, so printf is the reference: the cases
// printf decides in its own way, then many values of the sizes that picture records and data files hold.
TEST(NumberText, FixedNotationGivesPrintfsBytes)
{
    struct CASE
    {
        double value;
        int decimals, width;
        const char* expected;
    };
    const CASE cases[] = {
        {0.125, 2, 0, "0.12"}, // binary ties of the last decimal round to even ...
        {0.375, 2, 0, "0.38"}, // ... upwards to an even digit
        {0.0625, 3, 10, "     0.062"},
        {2.5, 0, 0, "2"},
        {2.675, 2, 0, "2.67"},   // the double lies below 2.675
        {-0.001, 2, 0, "-0.00"}, // the sign of a negative value that rounds to zero stays
        {-0.0, 4, 0, "-0.0000"},
        {1e20, 2, 0, "100000000000000000000.00"},
        {-12345678.9, 3, 10, "-12345678.900"}, // wider than its field: kept whole
        {DBL_MAX, 0, 0, nullptr},
        {DBL_TRUE_MIN, 6, 0, "0.000000"},
        {1.0 / 0.0, 2, 6, "   inf"},
        {-1.0 / 0.0, 2, 0, "-inf"},
        {std::nan(""), 4, 0, "nan"},
        {-std::nan(""), 4, 0, "-nan"},
    };
    for (const CASE& c : cases) {
        const std::string expected = c.expected ? c.expected : Printf_Fixed(c.value, c.decimals, c.width);
        EXPECT_EQ(Fixed(c.value, c.decimals, c.width), expected) << c.value << " with " << c.decimals;
        EXPECT_EQ(Printf_Fixed(c.value, c.decimals, c.width), expected) << c.value << " by printf";
    }
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-6, 7);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        for (const int decimals : {0, 2, 3, 4, 6}) {
            ASSERT_EQ(Fixed(value, decimals, 10), Printf_Fixed(value, decimals, 10)) << value;
        }
    }
}

TEST(NumberText, IntegersArePaddedAsPrintfPadsThem)
{
    std::string out;
    Append_Integer(out, 42, 8);
    Append_Integer(out, -7, 3);
    Append_Integer(out, 123456789, 4);
    Append_Integer(out, LLONG_MIN);
    EXPECT_EQ(out, "      42 -7123456789-9223372036854775808");
}

} // namespace
