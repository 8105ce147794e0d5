/*
 * Checks how an EC 2 parameter block is written as text and read back, including texts of older
 * versions, damaged texts, range checks and tolerant comparison. The tests build a block, turn it
 * into lines with Written_Lines, edit or cut those lines, and feed them back through
 * Text_of_Version and Read_Text. An old file is thus imitated by a current one with another
 * version number and fewer lines.
 */
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_ec2.h"

#include "nad_stream.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The text lines of a block as the writer writes them.
std::vector<std::string> Written_Lines(const NAD_EC2& block)
{
    auto stream = nad_test::Empty_Stream();
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_EQ(Write_NAD_EC2_Block(stream.get(), &block), 0);
    std::istringstream text(nad_test::Text_of(stream.get()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The first `count` lines with the version line replaced.
std::string Text_of_Version(std::vector<std::string> lines, int version, std::size_t count)
{
    // The version stands in the eighth line. The index is not checked, so `lines` must hold at
    // least eight entries; it is passed by value, so the caller's lines stay as they are.
    constexpr std::size_t version_line = 7;
    lines[version_line] = " " + std::to_string(version);
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
        text += lines[i] + "\n";
    }
    return text;
}

// Returns the block even when the read fails, so a test can look at what a failed read leaves
// behind. A null `result` means the caller does not need the status.
NAD_EC2 Read_Text(const std::string& text, int* result = nullptr)
{
    auto stream = nad_test::Stream_of(text);
    NAD_EC2 block;
    const int read = Read_NAD_EC2_Block(stream.get(), &block);
    if (result != nullptr) {
        *result = read;
    }
    return block;
}

} // namespace

TEST(NadEc2, TextFormOfTheRecommendedBlock)
{
    NAD_EC2 block;
    Set_NAD_EC2_Recommended(&block);
    const std::vector<std::string> lines = Written_Lines(block);
    // The lines are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
    EXPECT_EQ(lines[7], " 20");
    EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");

    int result = -1;
    NAD_EC2 read = Read_Text(Text_of_Version(lines, 20, lines.size()), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Compare_NAD_EC2(&read, &block), 0);
}

TEST(NadEc2, RoundTripOfTheGermanStandardsSetWithRulesFlag)
{
    NAD_EC2 block;
    Set_EC2_Defaults_by_Type(1, &block);
    block.Rules_Flag = 1;
    // 1.3 is outside the accepted range and is written unchanged; the correction to 1.0 happens on
    // reading.
    block.Gamma_M_fi = 1.3;
    NAD_EC2 read = Read_Text(Text_of_Version(Written_Lines(block), 20, 30));
    EXPECT_DOUBLE_EQ(read.Gamma_M_fi, 1.0); // the range check fixes it
    EXPECT_DOUBLE_EQ(read.K_m, 1.0);
    // The text holds 0.577350, about 3e-7 off the value in memory, which the tolerance of 1e-6
    // allows.
    EXPECT_NEAR(read.Cot_Theta_Min, 0.5773503, 1e-6); // six decimals on file
    // The original is brought to the corrected value, otherwise the comparison would report the
    // repair as a difference.
    block.Gamma_M_fi = 1.0;
    EXPECT_EQ(Compare_NAD_EC2(&read, &block), 0);
}

TEST(NadEc2, OlderVersionsAreConverted)
{
    NAD_EC2 block;
    Set_NAD_EC2_Recommended(&block);
    // These four values are chosen so that each conversion can be seen in the result.
    block.V_min = 0.04;
    block.Nu_Shear = 0.55;
    block.Nu_Torsion = 0.3;
    block.Gamma_c_ser = 1.4;
    const std::vector<std::string> lines = Written_Lines(block);

    // Version 6: lines 1 to 14.
    NAD_EC2 v6 = Read_Text(Text_of_Version(lines, 6, 14));
    EXPECT_EQ(v6.Version, 6);
    // The old value is scaled by 1.5 on reading: 0.04 * 1.5 = 0.06.
    EXPECT_NEAR(v6.V_min, 0.06, 1e-12);
    // The torsion value follows the shear value 0.55, not the 0.3 set above.
    EXPECT_DOUBLE_EQ(v6.Nu_Torsion, 0.55);
    EXPECT_DOUBLE_EQ(v6.Gamma_c_ser, 1.0);
    EXPECT_DOUBLE_EQ(v6.R_sup[1], 1.0);
    EXPECT_DOUBLE_EQ(v6.R_inf[0], 1.0);

    // Version 10 with the rules flag in line 17: lines 1 to 22.
    std::vector<std::string> ruled = lines;
    ruled[16] = " 0 1";
    NAD_EC2 v10 = Read_Text(Text_of_Version(ruled, 10, 22));
    EXPECT_EQ(v10.Rules_Flag, 1);
    EXPECT_DOUBLE_EQ(v10.Cot_Theta_Max_Bridges, 1.75);
    EXPECT_DOUBLE_EQ(v10.Nu_1_Bridges, 0.75);
    EXPECT_EQ(v10.Nu_1_Form_Bridges, EC2_FORM_VALUE);
    EXPECT_DOUBLE_EQ(v10.As_min_Columns_Lower_Bridges, 0.003);
    EXPECT_DOUBLE_EQ(v10.Gamma_c_Bridges[3], 1.3);
    // The default depends on the version: the version 6 text gives 1.0 here, version 10 gives
    // 0.95.
    EXPECT_DOUBLE_EQ(v10.R_inf[0], 0.95);
}

TEST(NadEc2, ReserveWordsAndDamage)
{
    NAD_EC2 block;
    Set_NAD_EC2_Recommended(&block);
    std::vector<std::string> lines = Written_Lines(block);
    // Version 12 holds words at its reserve positions.
    std::vector<std::string> v12 = lines;
    // In version 12 the read steps over a word such as "frei" and still takes the numbers around
    // it.
    v12[3] = " 0.5 1.0 2.5 frei 0.6 1.0 0.4 0.85 3.4 0.425";
    v12[8] = " 2 0.5 frei";
    v12[14] = " 0.15 0.5 1.0 0.25 a b 0.002 0.0013";
    int result = -1;
    NAD_EC2 read = Read_Text(Text_of_Version(v12, 12, 24), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read.Version, 12);
    EXPECT_DOUBLE_EQ(read.Gamma_c_ser, 1.0);

    // A word there in version 20, a cut text, or an overlong word fails the read.
    std::vector<std::string> v20 = v12;
    // Two of the three lines get their numbers back, so the word left in the fourth line alone
    // must make the read fail.
    v20[8] = lines[8];
    v20[14] = lines[14];
    Read_Text(Text_of_Version(v20, 20, 30), &result);
    EXPECT_EQ(result, -1);
    // With 3 lines the version itself is missing, with 8 the text ends right after it, and with 29
    // only the last line is lacking. The block reports the current version in all these cases.
    for (std::size_t count : {3u, 8u, 20u, 29u}) {
        NAD_EC2 cut = Read_Text(Text_of_Version(lines, 20, count), &result);
        EXPECT_EQ(result, -1) << count;
        EXPECT_EQ(cut.Version, NAD_EC2_Version);
    }
    std::vector<std::string> long_word = lines;
    // The word consists of digits only, so it is not refused for being text.
    long_word[3] = " 0.5 1.0 2.5 " + std::string(5000, '7') + " 0.6 1.0 0.4 0.85 3.4 0.425";
    Read_Text(Text_of_Version(long_word, 20, 30), &result);
    EXPECT_EQ(result, -1); // refused without running past the word buffer
}

TEST(NadEc2, SetsOfTheGermanConcreteStandardsFollowTheEdition)
{
    NAD_EC2 recommended;
    NAD_EC2 by_type;
    Set_NAD_EC2_Recommended(&recommended);
    Set_EC2_Defaults_by_Type(21, &by_type);
    EXPECT_EQ(Compare_NAD_EC2(&recommended, &by_type), 0);

    // Zeroing the block first makes fields that the call does not set recognisable, as they stay
    // 0.
    NAD_EC2 din = {};
    Set_Designation_Variant(1);
    Set_EC2_Defaults_by_Type(1, &din);
    EXPECT_DOUBLE_EQ(din.Joint_c[0], 2.4);
    EXPECT_DOUBLE_EQ(din.Joint_nu[2], 0.75);
    EXPECT_DOUBLE_EQ(din.Stress_Limit_K[0], 0); // left as it was
    Set_Designation_Variant(0);
    // The same block is filled again, so 0.5 has to replace the 2.4 of the other variant.
    Set_EC2_Defaults_by_Type(1, &din);
    EXPECT_DOUBLE_EQ(din.Joint_c[0], 0.5);
    EXPECT_DOUBLE_EQ(din.Joint_nu[1], 0.5);
    // The variant is shared state that would reach later tests, so it goes back to 1.
    Set_Designation_Variant(1);
}

TEST(NadEc2, RangeCheckAndComparison)
{
    NAD_EC2 block;
    Set_NAD_EC2_Recommended(&block);
    block.K2_Form = 0;
    block.Steel_Class = 2;
    block.High_Strength_Class = 4;
    block.Reserve_Selector = 3;
    // The check returns the number of fields it corrected, one for each of the four bad values
    // above.
    EXPECT_EQ(Check_NAD_EC2(&block, 1), 4);
    EXPECT_EQ(block.K2_Form, EC2_FORM_FORMULA);
    EXPECT_EQ(block.Reserve_Selector, 1);

    NAD_EC2 other = block;
    // A difference of 0.00005 still counts as equal; the next step brings it to 0.00025, which
    // does not.
    other.Alpha_cc += 0.00005;
    EXPECT_EQ(Compare_NAD_EC2(&block, &other), 0);
    other.Alpha_cc += 0.0002;
    EXPECT_EQ(Compare_NAD_EC2(&block, &other), 1);
    NAD_EC2 zero = {};
    // A zeroed block, whose version is 0 as well, compares equal to anything with real values,
    // whereas a null pointer counts as different.
    EXPECT_EQ(Compare_NAD_EC2(&zero, &other), 0);
    EXPECT_EQ(Compare_NAD_EC2(nullptr, &other), 1);
    other.Version = 7;
    Copy_EC2_Parameters(&other, &block);
    // The version is not part of the copied parameters, so `other` stays at 7.
    EXPECT_EQ(other.Version, 7);
}
