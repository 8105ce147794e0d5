#include "host/print/text_lines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace {

using print::Parse_Number;
using print::Parse_Numbers;

/// How the lists' numbers have always been read: strtod over the whole word, finite and without a range error.
std::optional<double> By_strtod(const std::string& word)
{
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(word.c_str(), &stop);
    if (stop != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void Expect_Same_Bits(const std::string& word, std::optional<double> read, std::optional<double> expected)
{
    ASSERT_EQ(read.has_value(), expected.has_value()) << '"' << word << '"';
    if (expected) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected)) << '"' << word << '"';
    }
}

// Every form strtod took is taken as it took it, and every word it refused stays refused.
TEST(NumberWords, AWordReadsAsStrtodReadsIt)
{
    const char* forms[] = {
        "+1.5",
        "-2.25",
        ".5",
        "5.",
        "1e3",
        "1E+03",
        "-0.0",
        "0e-7",
        "\v7",
        "\f-3",
        "1e",
        "1e+",
        "+",
        "-",
        ".",
        "1..2",
        "1.5x",
        "inf",
        "-inf",
        "nan",
        "infinity",
        "NAN(1)",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.2e-308",
        "1e-310",
        "-0x10",
        "+0x1.8p1",
        "0.1e-320",
        "000012.5",
        "1,5",
        "0.00000000000000000000000000001",
        "2.2250738585072011e-308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "9007199254740993", // halfway between two doubles: to even
    };
    for (const char* form : forms) {
        Expect_Same_Bits(form, Parse_Number(form), By_strtod(form));
    }
    // The numbers a list writes: fixed decimals, the values of the pictures and tables, up to 17 digits.
    std::mt19937_64 random(1230);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 9);
    std::uniform_int_distribution<int> digits(0, 17);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        std::snprintf(text, sizeof text, i % 2 ? "%.*f" : "%.*g", digits(random), value);
        Expect_Same_Bits(text, Parse_Number(text), By_strtod(text));
    }
}

TEST(NumberWords, HexadecimalWordsAreIntegersAndLinesSplitAtBlanksAndTabs)
{
    EXPECT_EQ(Parse_Number("0x1F"), 31.0);
    EXPECT_EQ(Parse_Number("0XfF"), 255.0);
    EXPECT_EQ(Parse_Number("0x1.8"), std::nullopt);
    EXPECT_EQ(Parse_Number(""), std::nullopt);
    const std::optional<std::vector<double>> line = Parse_Numbers(" 74 1.25\t-3 +0.5  0x10 ");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, (std::vector<double>{74, 1.25, -3, 0.5, 16}));
    EXPECT_EQ(Parse_Numbers("1 2 x"), std::nullopt);
    EXPECT_EQ(Parse_Numbers(" \t "), std::vector<double>{});
}

} // namespace
