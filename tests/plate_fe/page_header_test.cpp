// Digits and texts in fixed columns of the protocol page.

#include "plate_fe/model/page_header.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Digits(int value, int width)
{
    // The buffer has one character per place, at most five even for a larger width. A '?' left in
    // the result betrays a place that was not written.
    std::string text(std::size_t(std::min(std::abs(width), 5)), '?');
    Int_to_Digits(value, text.data(), width);
    return text;
}

TEST(PageHeader, DigitsInFixedPlaces)
{
    // A positive width fills with zeros, a negative one with blanks; the value 0 still shows one
    // digit.
    EXPECT_EQ(Digits(7, 3), "007");
    EXPECT_EQ(Digits(7, -3), "  7");
    EXPECT_EQ(Digits(0, -2), " 0");
    // Five places at most; the top place keeps the overflow as the character code 12 + '0'.
    EXPECT_EQ(Digits(123456, 9), "<3456");
    std::string line = "abcdef";
    Put_Text_Field("XY", line, 2, 0);
    EXPECT_EQ(line, "abcdef");
    // The text overwrites the second and third characters and the line keeps its length.
    Put_Text_Field("XY", line, 2, 2);
    EXPECT_EQ(line, "aXYdef");
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
}

TEST(PageHeader, HeaderBlockCarriesDatePositionAndProject)
{
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    PAGE_HEADER header;
    header.Project = "Halle 3";
    EXPECT_EQ(Write_Page_Header(out, header, 3, 2, 14, PAGE_DATE{2026, 12, 28}), 9);
    // The stream was just written, so it must be repositioned before it can be read.
    std::rewind(out);
    std::string text(2000, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::fclose(out);
    EXPECT_NE(text.find("28.12.26"), std::string::npos);
    EXPECT_NE(text.find("(kN,cm,sec)"), std::string::npos);
    EXPECT_NE(text.find(" Projekt: Halle 3"), std::string::npos);
    const std::size_t position = text.find("Pos. Nr: ");
    ASSERT_NE(position, std::string::npos);
    // The 51 characters reach exactly to the end of the page number, which fills columns 48 to 51.
    const std::string line = text.substr(position, 51);
    EXPECT_EQ(line.substr(21, 5), "Blatt"); // column 22
    EXPECT_EQ(line.substr(27, 4), "   2");  // column 28
    EXPECT_EQ(line.substr(36, 5), "Seite"); // column 37
    EXPECT_EQ(line.substr(47, 4), "  14");  // column 48
}

TEST(PageHeader, EnvironmentAndArgumentTexts)
{
    ::setenv("SP_PAGE_HEADER_TEST", "ab c", 1);
    std::string value;
    // The result counts the characters taken from the value, not the blanks that fill the field: 4
    // of 6 here.
    EXPECT_EQ(Get_Environment_Text("SP_PAGE_HEADER_TEST", value, 6), 4);
    EXPECT_EQ(value, "ab c  ");
    EXPECT_EQ(Get_Environment_Text("SP_PAGE_HEADER_TEST", value, 2), 2);
    EXPECT_EQ(value, "ab");
    ::unsetenv("SP_PAGE_HEADER_TEST");
    EXPECT_EQ(Get_Environment_Text("SP_PAGE_HEADER_TEST", value, 3), 0);
    EXPECT_EQ(value, "   ");

    std::string text;
    // Starts at a value other than -1, so that the check below proves the failed calls set it.
    std::int16_t length = 5;
    EXPECT_EQ(Get_Command_Argument_Text(0, text, length, 10), 0);
    EXPECT_EQ(Get_Command_Argument_Text(-1, text, length, 10), -1);
    EXPECT_EQ(Get_Command_Argument_Text(30000, text, length, 10), -1);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(Flush_Unit(stdout), 0);
}

} // namespace
