#include "plastic_sections.h"
#include "sections/checks/tsv_ex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Read_All(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

/// A rectangle 2 x 10 cm at f_y = 23.5 under M_y = 5 kNm: f_pl = M_pl / M = 2.35, printed with its lines.
TEST(TsvExTexts, LoadFactorUtilisationAndLineTable)
{
    Select_TSV_EX_Method(TSV_EX_Default_Norm_Kind, TSV_EX_Default_Subdivisions);
    ASSERT_TRUE(plastic_test::Build_Rectangle(2.0, 10.0));
    const double yield_pair[2] = {23.5, 23.5};
    const TSV_FORCES F{.M_y = 500.0};
    TSV_RESULT result{};
    TSV_EX_LINE_TABLE* table = nullptr;
    ASSERT_EQ(Calc_TSV_EX_Section(&F, yield_pair, nullptr, &result, &table), 1);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_TSV_EX_Result(file, nullptr, &F, &result, table), 1);
    const std::string text = Read_All(file);
    std::fclose(file);
    EXPECT_NE(text.find("Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 5.00,  Mz = 0.00"), std::string::npos);
    EXPECT_NE(text.find("  1:   N = 0.00,  My = 5.00,  Mz = 0.00,"), std::string::npos) << text;
    EXPECT_NE(text.find("max. Lastfaktor (plast.): f╬\\pl╬r = 2.350\n"), std::string::npos);
    // The rectangle has no warping resistance: its bimoment balance is dropped and the text says so.
    EXPECT_NE(text.find("Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = 0.426\n"), std::string::npos);
    EXPECT_EQ(Write_TSV_EX_Result(nullptr, nullptr, &F, &result, table), 0);
    Free_TSV_EX_Line_Table(table);
    plastic_test::Release_Section();
}

} // namespace
