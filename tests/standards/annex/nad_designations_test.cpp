/*
 * Checks the texts that name a standard and its annex, namely designations and multi-line document
 * titles, and compares the two annex files in the build folder with the values built into the
 * code. The edition and variant setters change state that later calls read, so the tests that
 * switch them also switch them back. The title tests run on the fixture because the number of
 * title lines also depends on which annex is active.
 */
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_record.h"

#include "nad_environment.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using nad_test::NAD_FIXTURE;

TEST(NadDesignations, FormsDatesAndEditions)
{
    // The last argument picks the form: 1 gives the short designation, 0 the long one with the EN
    // number and subject or, for number 1, the correction note.
    EXPECT_STREQ(Standard_Designation(13, 1, 1), "EC 3-1-8 (12.10)");
    EXPECT_STREQ(Standard_Designation(13, 1, 0), "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)");
    Set_EC3_Designation_Edition(1);
    EXPECT_STREQ(Standard_Designation(13, 1, 1), "EC 3-1-8 (04.25)");
    // Edition 1 is still set here, yet the long form of number 31 keeps 12.10, so the switch does
    // not move every EC 3 date.
    EXPECT_STREQ(Standard_Designation(31, 1, 0), "EN 1993-1-2 (EC 3, Brandfall, 12.10)");
    Set_EC3_Designation_Edition(0);
    EXPECT_STREQ(Standard_Designation(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    EXPECT_STREQ(Standard_Designation(1, 1, 1), "DIN 1045-1 (7.01)");
    Set_Designation_Variant(0);
    EXPECT_STREQ(Standard_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Standard_Designation(2, 1, 1), "DIN-Fb 102 (3.09)");
    // This plain test has no fixture, so it puts the variant back to 1 itself.
    Set_Designation_Variant(1);
    EXPECT_STREQ(Standard_Designation(16, 1, 0), "DIN 18800 (11.08)");
    // A number without a designation gives an empty string and not null, since EXPECT_STREQ would
    // fail on a null pointer here.
    EXPECT_STREQ(Standard_Designation(17, 1, 0), "");
    EXPECT_STREQ(Standard_Designation(40, 0, 0), "");
}

class NadTitles : public NAD_FIXTURE
{};

TEST_F(NadTitles, GermanAnnexDocumentsOnlyUnderDeutschland)
{
    const char* lines[NAD_Title_Line_Capacity];
    EXPECT_EQ(NAD_Document_Title(13, lines), 4);
    EXPECT_STREQ(lines[3], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020");
    // With edition 1 the same code has one line fewer, 3 instead of 4.
    Set_EC3_Designation_Edition(1);
    EXPECT_EQ(NAD_Document_Title(13, lines), 3);
    Set_EC3_Designation_Edition(0);
    EXPECT_EQ(NAD_Document_Title(24, lines), 3);
    EXPECT_EQ(std::strlen(lines[1]), 123u);
    EXPECT_EQ(NAD_Document_Title(6, lines), 0);
    // Code 37 yields one line that is empty, while code 6 yields no line at all, so a caller must
    // accept both.
    EXPECT_EQ(NAD_Document_Title(37, lines), 1);
    EXPECT_STREQ(lines[0], "");

    Load_NAD_List();
    Set_Current_NAD_Name("EC-Standardparameter");
    Activate_NAD();
    // Under the recommended annex the count for code 13 falls from 4 to 3, as the German annex
    // document is left out.
    EXPECT_EQ(NAD_Document_Title(13, lines), 3);
    EXPECT_EQ(NAD_Document_Title(33, lines), 3);
}

TEST_F(NadTitles, EveryTitleLineOutlivesTheTableThatHoldsIt)
{
    // The lines are read long after the title table was built: each must still be a whole standard's title.
    const char* lines[NAD_Title_Line_Capacity];
    for (int code = 0; code <= 37; ++code) {
        const int n = NAD_Document_Title(code, lines);
        // The count bounds the loop below, so too large a value has to stop the test before the
        // array is read past its end.
        ASSERT_LE(n, NAD_Title_Line_Capacity);
        for (int k = 0; k < n; ++k) {
            ASSERT_NE(lines[k], nullptr);
            const std::size_t length = std::strlen(lines[k]);
            EXPECT_LT(length, 200u) << "code " << code << " line " << k;
            // The cast matters where char is signed: a first byte above 127 would otherwise be
            // negative and compare as less than a space.
            EXPECT_TRUE(length == 0 || static_cast<unsigned char>(lines[k][0]) >= ' ')
                << "code " << code << " line " << k;
        }
    }
    EXPECT_EQ(NAD_Document_Title(12, lines), 5);
    EXPECT_STREQ(lines[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
}

TEST(NadShippedFiles, GeneratedAnnexesEqualTheBuiltInValues)
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "data" / "NAD";
    NAD_PARAMETERS expected;
    NAD_PARAMETERS read;
    // The German file comes last on purpose: the check after the loop expects its Gamma_M1 of 1.1
    // in `read`.
    for (const bool german : {false, true}) {
        if (german) {
            Set_NAD_Record_German(&expected);
        } else {
            Set_NAD_Record_Recommended(&expected);
        }
        const std::filesystem::path path = folder / (german ? "Deutschland.NAD" : "Standard.NAD");
        std::FILE* stream = std::fopen(path.string().c_str(), "rb");
        ASSERT_NE(stream, nullptr) << path;
        // The recommended values are filled in first for both files, so a German value that the
        // file fails to supply shows up as a difference.
        Set_NAD_Record_Recommended(&read);
        EXPECT_EQ(Read_NAD_File(stream, &read), 1);
        std::fclose(stream);
        Set_NAD_Record_Rules_Flag(&read, read.Rules_Flag);
        EXPECT_EQ(read.Id, expected.Id);
        EXPECT_STREQ(read.Name, expected.Name);
        EXPECT_EQ(read.Rules_Flag, expected.Rules_Flag);
        // The two families of functions answer in opposite ways: Compare returns 0 for equal
        // blocks, Equal returns 1.
        EXPECT_EQ(Compare_NAD_EC0(&read.EC0, &expected.EC0), 0);
        EXPECT_EQ(Compare_NAD_EC2(&read.EC2, &expected.EC2), 0);
        EXPECT_EQ(Compare_NAD_EC3(&read.EC3, &expected.EC3), 0);
        EXPECT_EQ(Compare_NAD_EC5(&read.EC5, &expected.EC5), 0);
        EXPECT_EQ(Equal_NAD_EC6(&read.EC6, &expected.EC6), 1);
        EXPECT_EQ(Equal_NAD_EC9(&read.EC9, &expected.EC9), 1);
    }
    EXPECT_DOUBLE_EQ(read.EC3.Part_1.Gamma_M1, 1.1);
}
