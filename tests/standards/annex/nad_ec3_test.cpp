/*
 * Checks the EC 3 parameter block: the differences between the recommended and German sets, the
 * text form, older layouts and damaged input. A reader returns 0 on success and 1 on failure, and
 * either way the block holds recommended values for what the text did not supply. The mode passed
 * to Read_NAD_EC3_Block chooses between the layout of annex files and the older forms of annex
 * lists.
 */
#include "standards/annex/nad_ec3.h"

#include "nad_stream.h"

#include <gtest/gtest.h>

using nad_test::Empty_Stream;
using nad_test::Stream_of;

TEST(NadEc3, GermanAnnexDiffersFromRecommendedWhereDinEn1993NaSaysSo)
{
    NAD_EC3 recommended;
    NAD_EC3 german;
    Set_NAD_EC3_Recommended(&recommended);
    Set_NAD_EC3_German(&german);
    EXPECT_DOUBLE_EQ(recommended.Part_1.Gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(german.Part_1.Gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(german.Part_1.Gamma_M2_Accidental, 1.15);
    EXPECT_EQ(german.Part_1.Apply_F_to_Chi_LT, 1);
    EXPECT_DOUBLE_EQ(german.Part_1.Imperfection_Elastic[CURVE_A0], 600);
    EXPECT_DOUBLE_EQ(recommended.Part_1.Imperfection_Plastic[CURVE_D], 100);
    EXPECT_EQ(german.Rules_Flag, 1);
    // The German annex changes nothing in this part, so the difference found below comes from
    // elsewhere in the block.
    EXPECT_EQ(Compare_EC3_8_Parameters(&recommended.Part_8, &german.Part_8), 0);
    EXPECT_NE(Compare_NAD_EC3(&recommended, &german), 0);
}

TEST(NadEc3, WrittenBlockReadsBackEqual)
{
    NAD_EC3 block;
    Set_NAD_EC3_German(&block);
    block.Part_1.Gamma_M0 = 1.05;
    block.Part_8.Shear_Lag_Note = 2;
    // Six decimals are used so that a writer with fewer digits would fail the exact comparison
    // below.
    block.Part_8.Gamma_Mu = 1.234567;
    auto stream = Empty_Stream();
    ASSERT_EQ(Write_NAD_EC3_Block(stream.get(), &block), 0);
    std::rewind(stream.get());
    NAD_EC3 read;
    EXPECT_EQ(Read_NAD_EC3_Block(stream.get(), &read, EC3_ANNEX_FILE), 0);
    EXPECT_EQ(read.Rules_Flag, 0); // the annex file's head line carries the flag
    // The flag is copied by hand so that the comparison covers only what the block's own text
    // carries.
    read.Rules_Flag = block.Rules_Flag;
    EXPECT_EQ(Compare_NAD_EC3(&read, &block), 0);
    EXPECT_EQ(read.Part_1.Version, NAD_EC3_Version);
    EXPECT_DOUBLE_EQ(read.Part_8.Gamma_Mu, 1.234567);
    EXPECT_DOUBLE_EQ(read.Part_1.Imperfection_Plastic[CURVE_A], 550);
}

TEST(NadEc3, OlderVersionsKeepRecommendedValuesForWhatTheyLack)
{
    // Version 3: six factors, the f-to-χLT switch and γM,fi.
    auto stream = Stream_of(" 3 1.1 1.2 1.3 1.4 1.5 1.6 1 0.9\n");
    NAD_EC3_1 part;
    EXPECT_EQ(Read_EC3_1_Parameters(stream.get(), &part), 0);
    // The version stays as read and is not raised to the current one, although missing values were
    // filled in.
    EXPECT_EQ(part.Version, 3);
    EXPECT_DOUBLE_EQ(part.Gamma_M2_Accidental, 1.6);
    EXPECT_EQ(part.Apply_F_to_Chi_LT, 1);
    EXPECT_DOUBLE_EQ(part.Gamma_M_fi, 0.9);
    // This text ends at 0.9, so this value and the next are recommended ones.
    EXPECT_DOUBLE_EQ(part.Lambda_LT_0, 0.4);
    EXPECT_DOUBLE_EQ(part.Imperfection_Elastic[CURVE_A0], 350);

    // EN 1993-1-8 version 2 without its shear-lag note: refused, version left 0.
    auto short_8 = Stream_of(" 2 1.25 1 1 1 1.1 1.1\n");
    NAD_EC3_8 part_8;
    EXPECT_EQ(Read_EC3_8_Parameters(short_8.get(), &part_8), 1);
    EXPECT_EQ(part_8.Version, 0);
    // Even after the refusal the part holds its recommended values.
    EXPECT_DOUBLE_EQ(part_8.Eta, 1.2);
}

TEST(NadEc3, OlderFormsOfOldAnnexLists)
{
    // " EC3 Parameter" with its rules flag, then the headed parts.
    auto headed =
        Stream_of(" EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n EC3-8 Parameter\n 1 1.25 1 1 1 1.1 "
                  "1.1\n");
    NAD_EC3 block;
    EXPECT_EQ(Read_NAD_EC3_Block(headed.get(), &block, EC3_OLDER_FORMS), 0);
    EXPECT_EQ(block.Rules_Flag, 1);
    EXPECT_DOUBLE_EQ(block.Part_1.Gamma_M1, 1.1);
    EXPECT_EQ(block.Part_8.Version, 1);

    // The oldest form: " EC3-8 Parameter", the flag, the EN 1993-1-1 part and six factors.
    auto oldest = Stream_of(" EC3-8 Parameter\n 1\n 0 1.0 1.1 1.25\n 1.3 1 1 1 1.1 1.2\n#NAD\n");
    // The heading that introduces the second part in the newer form stands first here, and that is
    // how the two are told apart. The block is reused, so 1.3 must replace the 1.25 left by the
    // read above.
    EXPECT_EQ(Read_NAD_EC3_Block(oldest.get(), &block, EC3_OLDER_FORMS), 0);
    EXPECT_EQ(block.Rules_Flag, 1);
    EXPECT_DOUBLE_EQ(block.Part_8.Gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(block.Part_8.Gamma_M3_ser, 1.2);
    EXPECT_DOUBLE_EQ(block.Part_8.Eta, 1.2);
}

TEST(NadEc3, DamagedTextsAreRefusedWithoutTouchingMemoryBeyondTheBlock)
{
    // In order: no text, a heading without values, a version too large for an integer, a value
    // that is not a number, an end within the imperfection values, and a second heading cut short.
    const char* damaged[] = {
        "",
        " EC3-1 Parameter\n",
        " EC3-1 Parameter\n 99999999999999999999 1 1 1\n",
        " EC3-1 Parameter\n 5 1.0 nan 1.25\n",
        " EC3-1 Parameter\n 5 1.0 1.1 1.25 1 1 1.15 1 1.0\n 0.4 0.75\n",
        " EC3-1 Parameter\n 1 1 1 1 1 1 1\n EC3-8 Par",
    };
    for (const char* text : damaged) {
        auto stream = Stream_of(text);
        NAD_EC3 block;
        EXPECT_EQ(Read_NAD_EC3_Block(stream.get(), &block, EC3_ANNEX_FILE), 1) << text;
        EXPECT_DOUBLE_EQ(block.Part_8.Gamma_M3, 1.25) << text;
        // Either the recommended 1.0 or the 1.1 read before the damage may remain. A NaN fails
        // both comparisons, so it cannot slip through.
        EXPECT_TRUE(block.Part_1.Gamma_M1 == 1.0 || block.Part_1.Gamma_M1 == 1.1) << text;
    }
}

TEST(NadEc3, ComparisonIgnoresBlocksOfTooOldVersions)
{
    NAD_EC3_1 a;
    NAD_EC3_1 b;
    Set_EC3_1_Recommended(&a);
    Set_EC3_1_German(&b);
    EXPECT_EQ(Compare_EC3_1_Parameters(&a, &b), 1);
    // The values still differ; version 1 alone turns the answer into 0, which therefore does not
    // prove equal values.
    a.Version = 1;
    EXPECT_EQ(Compare_EC3_1_Parameters(&a, &b), 0);
}
