/*
 * Checks the snow and wind tables of an annex, whose shape comes from a definitions file and whose
 * numbers come from a values file. The definitions must be read first, because values are only
 * kept for tables that exist by then; the rules flag is applied last. One test takes these steps
 * by hand on in-memory streams, another lets the activation of an annex run them and find the
 * values by the annex name.
 */
#include "standards/annex/nad_ec1.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_record.h"

#include "nad_environment.h"
#include "nad_stream.h"

#include <gtest/gtest.h>
#include <string>

using nad_test::NAD_FIXTURE;
using test_support::Write_File;

namespace {

class NadEc1 : public NAD_FIXTURE
{
  protected:
    void Write_Definitions(const std::string& text) { Write_File(Data() / "NAD" / "KLIM-Tabs.def", text); }

    // Table 11 is one the reader does not accept, so only two of the three definitions count.
    // Table n is kept at index n - 1, which puts table 3 at index 2 and table 9 at index 8.
    static constexpr const char* Two_Tables = "#TAB3\nSchnee\nZone\n 10 20 0 0\n 60 80 0 0\n 3 2 sk\n"
                                              "#TAB11\nzu hoch\n-\n 0 0 0 0\n 0 0 0 0\n 1 1 x\n"
                                              "#TAB9\nWind\nZone\n 0 0 0 0\n 5 5 0 0\n 1 1 qp\n";
};

} // namespace

TEST_F(NadEc1, DefinitionsValuesAndTheirText)
{
    Write_Definitions(Two_Tables);
    NAD_EC1 block;
    ASSERT_EQ(Read_NAD_EC1_Table_Definitions(&block), 2);
    ASSERT_TRUE(block.Tables[2]);
    EXPECT_EQ(block.Tables[2]->Title_1, "Schnee");
    EXPECT_EQ(block.Tables[2]->Values.size(), 6u);
    // The file gives 10 and 60 in the first column, and the block keeps their difference, 60 - 10
    // = 50.
    EXPECT_EQ(block.Tables[2]->Layout_2[0], 50); // width
    EXPECT_EQ(block.Tables[2]->Word, "sk");
    EXPECT_FALSE(block.Tables[0]);

    // Table 7 has no definition, so its values must be passed over without losing the section that
    // follows.
    auto entry = nad_test::Stream_of("~DATA\n1 4 5\n~TAB3\nZone 1\n 0.1 0.2 0.3\n 0.4 0.5 0.6\n~TAB7\nundefiniert\n 1\n"
                                     "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n#NAD\n");
    Read_NAD_EC1_Values(entry.get(), &block);
    EXPECT_EQ(block.Data_1, 4);
    // Values lie row by row with three columns, so row 1, column 1 is at index 1 * 3 + 1 = 4.
    EXPECT_DOUBLE_EQ(block.Tables[2]->Values[4], 0.5); // column 1 of row 1
    EXPECT_EQ(*block.Tables[2]->Data_Name, "Zone 1");
    // Index 9 holds the twelfth number of the line, because the leading 12 and 0 are not stored as
    // entries.
    EXPECT_EQ(block.Table_Integers[9], 10);

    auto written = nad_test::Empty_Stream();
    ASSERT_EQ(Write_NAD_EC1_Values(written.get(), &block), 0);
    const std::string text = nad_test::Text_of(written.get());
    EXPECT_NE(text.find("~TAB3\nZone 1\n  0.100  0.200  0.300\n  0.400  0.500  0.600\n"), std::string::npos);
    // Table 9 is defined but received no values, so it is not written.
    EXPECT_EQ(text.find("~TAB9\n"), std::string::npos);

    // The copy supplies the table definitions, which the written text does not contain. The
    // defaults then replace the values, so equality has to come from reading.
    NAD_EC1 read = block;
    Set_NAD_EC1_Defaults(&read);
    std::rewind(written.get());
    Read_NAD_EC1_Values(written.get(), &read);
    EXPECT_EQ(Compare_NAD_EC1(&read, &block), 0);
    // This also shows that the copy owns its tables: if they were shared, the change would reach
    // both blocks and they would still compare equal.
    read.Tables[2]->Values[0] = 0.2;
    EXPECT_EQ(Compare_NAD_EC1(&read, &block), 1);

    EXPECT_EQ(Apply_NAD_EC1_Rules_Flag(&block, 0), nullptr); // table 8 is not defined
    EXPECT_EQ(block.Kind, EC1_KIND_PLAIN);
}

TEST_F(NadEc1, OversizedDefinitionEndsTheDefinitions)
{
    // 100000 times 100000 is 10^10 values, more than 32 bits can count. The bad definition stands
    // first, so the valid ones behind it are not read either and the count is 0.
    Write_Definitions("#TAB1\nA\nB\n 0 0 0 0\n 0 0 0 0\n 100000 100000 w\n" + std::string(Two_Tables));
    NAD_EC1 block;
    EXPECT_EQ(Read_NAD_EC1_Table_Definitions(&block), 0);
    EXPECT_TRUE(block.Tables[0]->Values.empty());
}

TEST_F(NadEc1, ActivationReadsTheAnnexValuesByNameAndAppliesTheRulesFlag)
{
    Write_Definitions(Two_Tables);
    Write_File(Data() / "NAD" / "KLIM-Tabs.val", "#NAD\nEC-Standardparameter\n1\n~TAB3\nEC\n 1 1 1\n 1 1 1\n"
                                                 "~TAB9\nEC\n 9\n"
                                                 "#NAD\nDeutschland\n2\n~TAB3\nDE\n 2 2 2\n 2 2 2\n~TAB9\nDE\n 7\n");
    Load_NAD_List();
    Set_Current_NAD_Name("Deutschland");
    Activate_NAD();
    const NAD_EC1* block = Get_NAD_EC1();
    ASSERT_TRUE(block->Tables[2]);
    EXPECT_DOUBLE_EQ(block->Tables[2]->Values[5], 2);
    EXPECT_EQ(block->Kind, EC1_KIND_GERMAN_RULES);
    // The file does give 7 for table 9 under Deutschland; the rules flag takes it away again.
    EXPECT_EQ(block->Tables[8]->Values_Present, 0); // the German rules leave table 9 empty

    // Switching back must restore table 9, so nothing the German rules removed may carry over to
    // the next activation.
    Set_Current_NAD_Name("EC-Standardparameter");
    Activate_NAD();
    EXPECT_DOUBLE_EQ(Get_NAD_EC1()->Tables[2]->Values[5], 1);
    EXPECT_EQ(Get_NAD_EC1()->Tables[8]->Values_Present, 1);
}
