/*
 * Checks how a position's data remember their annex and how that annex is found again. Newer data
 * store the annex name, which is looked up among the built-in and user annexes; older data store
 * only parameter blocks, which are matched against the old list by value. The tests also cover an
 * annex that is missing or unreadable, and the one-time conversion of the old list into single
 * files. Reset_All between steps stands for a new program start.
 */
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_old_list.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_record.h"

#include "nad_environment.h"
#include "nad_stream.h"

#include <gtest/gtest.h>
#include <string>

using nad_test::NAD_FIXTURE;
using test_support::Read_File;
using test_support::Write_File;

namespace {

class NadPosition : public NAD_FIXTURE
{
  protected:
    // The file is named by number only; the annex is later found by the name inside the record. A
    // name longer than the field is cut by snprintf. ASSERT leaves only this helper, not the
    // calling test.
    void Add_User_Annex(int n, const char* name)
    {
        NAD_PARAMETERS record;
        Set_NAD_Record_Recommended(&record);
        std::snprintf(record.Name, sizeof(record.Name), "%s", name);
        std::filesystem::create_directories(Dram() / "NADS");
        ASSERT_EQ(Write_NAD_File_to_Path((Dram() / "NADS" / (std::to_string(n) + ".NAD")).string(), &record), 1);
    }
};

} // namespace

TEST_F(NadPosition, SavedAnnexNameIsActivatedAgain)
{
    Add_User_Annex(1, "Testland");
    Set_NAD_of_Data("Testland");
    auto position = nad_test::Empty_Stream();
    // The existing text has no line end, so the expected result shows that saving appends after it
    // and puts in the line breaks itself.
    std::fputs("POSITION RECORDS", position.get());
    ASSERT_EQ(Save_NAD_with_Data(position.get(), 0), 0);
    EXPECT_EQ(nad_test::Text_of(position.get()), "POSITION RECORDS\n\nACTIV_NADNAME\n\xAETestland\xAF\n");

    Reset_All();
    // The old section is looked for first and is absent, which the 0 reports; only then is the
    // named section read.
    EXPECT_EQ(Read_Old_NAD_of_Data(position.get()), 0);
    Read_NAD_of_Data(position.get());
    EXPECT_STREQ(Current_NAD_Name(), "Testland");
    EXPECT_EQ(Cur_NAD.User_Flag, 1);

    // The annex was deleted: Deutschland serves, with the warning as a line on stderr, and the missing annex is kept
    // as a failure, as one that cannot be read: its values are not here, so nothing is proved.
    Reset_All();
    std::filesystem::remove(Dram() / "NADS" / "1.NAD");
    testing::internal::CaptureStderr();
    // The fallback still returns 0, so the return value does not reveal that the annex was
    // missing; the recorded failure does.
    EXPECT_EQ(Read_NAD_of_Data(position.get()), 0);
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("Testland"), std::string::npos);
    EXPECT_NE(warning.find("Deutschland"), std::string::npos);
    EXPECT_NE(warning.find("kein Nachweis"), std::string::npos);
    EXPECT_STREQ(Current_NAD_Name(), "Deutschland");
    ASSERT_NE(NAD_Load_Failure(), nullptr);
    EXPECT_EQ(NAD_Load_Failure()->Name, "Testland");
    EXPECT_EQ(NAD_Load_Failure()->Reason, NAD_Missing_Reason);

    // Without the section, and for the old local name: Deutschland without a warning.
    Reset_All();
    auto bare = nad_test::Stream_of("POSITION RECORDS\n");
    Read_NAD_of_Data(bare.get());
    EXPECT_STREQ(Current_NAD_Name(), "Deutschland");
    EXPECT_EQ(NAD_Load_Failure(), nullptr);
    testing::internal::CaptureStderr();
    // This name stands for values without an annex of their own, so it must not be reported as
    // missing.
    EXPECT_EQ(Set_NAD_of_Data("lokale Definitionen"), 0);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
}

TEST_F(NadPosition, AnUnreadableAnnexIsPutToTheUserWithItsReason)
{
    Add_User_Annex(1, "Testland");
    const std::string path = (Dram() / "NADS" / "1.NAD").string();
    const std::string whole = Read_File(path);
    // The file is cut 40 characters from the start of the "#EC3" mark, so the damage lies inside
    // that block and the reason has to name it.
    Write_File(path, whole.substr(0, whole.find("#EC3") + 40));
    // The question is installed as a lambda without captures, so what it is told has to go into
    // static variables.
    static std::string asked_name, asked_reason;
    Install_Unreadable_NAD_Question([](const char* name, const char* reason) {
        asked_name = name;
        asked_reason = reason;
        return 7;
    });
    // The answer of the question is passed through unchanged as the result.
    EXPECT_EQ(Set_NAD_of_Data("Testland"), 7); // what the question answers after another choice
    // The question is removed at once, or a later test would run into it.
    Install_Unreadable_NAD_Question(nullptr);
    EXPECT_EQ(asked_name, "Testland");
    EXPECT_NE(asked_reason.find("#EC3"), std::string::npos) << asked_reason;
    EXPECT_NE(asked_reason.find("Zeile"), std::string::npos) << asked_reason;
}

TEST_F(NadPosition, OldSectionMatchesTheOldListEntry)
{
    // An old list with the German entry carrying the rules flag in its EN 1993 block.
    const std::string entry_blocks =
        " EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n EC3-8 Parameter\n 1 1.25 1 1 1 1.1 1.1\n";
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the D of Deutschland is one.
    Write_File(Dram() / "NADs-EC2.DEF", "#NAD\n 18 \xAE"
                                        "Deutschland\xAF\n" +
                                            entry_blocks +
                                            "#NAD\n 3 \xAE"
                                            "Drittland\xAF\n");
    // The section carries no name. Its blocks equal those of the first list entry, and that entry
    // supplies the name.
    auto position = nad_test::Stream_of("RECORDS\nACTIV_NAD_EC2\n" + entry_blocks);
    EXPECT_EQ(Read_Old_NAD_of_Data(position.get()), 1);
    EXPECT_STREQ(Old_NAD_Name(), "Deutschland");

    EXPECT_EQ(Load_Old_NAD_List()->Name, "Deutschland");

    // Old data of the oldest form compare equal to every entry but for their load factors.
    Reset_All();
    std::string factors = " Lastfaktoren 0\n";
    // Seven pairs and twelve triples of load factors follow the blocks; they fit no entry, so the
    // data end up under the local name.
    for (int i = 0; i < 7; ++i) {
        factors += " 1.45 0.95\n";
    }
    for (int i = 0; i < 12; ++i) {
        factors += " 0.6 0.5 0.4\n";
    }
    auto local = nad_test::Stream_of(
        "RECORDS\nACTIV_NAD_EC2\n EC3-8 Parameter\n 0\n 0 1.0 1.0 1.3\n 1.3 1 1 1 1.1 1.1\n" + factors);
    EXPECT_EQ(Read_Old_NAD_of_Data(local.get()), 1);
    EXPECT_STREQ(Old_NAD_Name(), "lokale Definitionen");
}

TEST_F(NadPosition, OldListIsConvertedOnce)
{
    // The old list has three entries with the numbers 5, 6 and 7, and only the first brings values
    // of its own.
    Write_File(Dram() / "NADs-EC2.DEF", "#NAD\n 5 \xAE"
                                        "Eins\xAF\n EC3-8 Parameter\n 1\n 0 1.0 1.05 1.25\n 1.3 1 1 1 1.1 1.1\n"
                                        "#NAD\n 6 \xAE"
                                        "Zwei\xAF\n#NAD\n 7 \xAE"
                                        "Drei\xAF\n");
    Load_NAD_List();
    // Two built-in annexes plus three converted ones make 5, so the converted ones start at index
    // 2.
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_EQ(NAD_List_Entry(2)->Name, "Eins");
    EXPECT_EQ(NAD_List_Entry(4)->Id, 7);

    NAD_PARAMETERS record;
    // Here 1 is the number of the user annex, not its index in the list, which is 2.
    ASSERT_EQ(Load_NAD(1, nullptr, &record), 1);
    // The 1 in the old EC 3 block does not become the flag of the whole record.
    EXPECT_EQ(record.Rules_Flag, 0);
    EXPECT_DOUBLE_EQ(record.EC3.Part_1.Gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(record.EC3.Part_8.Gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(record.EC9.Gamma_M0, 1.1); // not in the old list: built in

    // A second run finds the folder and converts nothing.
    std::filesystem::remove(Dram() / "NADS" / "3.NAD");
    Reset_All();
    Load_NAD_List();
    EXPECT_EQ(NAD_List_Count(), 4);
}

TEST(NadVersionEnv, HostVariablesOfTheAnnexVersions)
{
    EXPECT_EQ(Set_NAD_Version_Env(3, 1), 1);
    EXPECT_STREQ(NVOGetEnv("NVO_EC3_NAD_Version"), "1");
    EXPECT_EQ(Get_NAD_Version_Env(3), 1);
    // Eurocode 10 and version 100 are both out of range and are refused with 0.
    EXPECT_EQ(Set_NAD_Version_Env(10, 1), 0);
    EXPECT_EQ(Set_NAD_Version_Env(3, 100), 0);
    // A value of three digits set from outside is not accepted and reads as 0, the same answer as
    // for a variable that is not set.
    NVOSetEnv("NVO_EC3_NAD_Version", "123", 1);
    EXPECT_EQ(Get_NAD_Version_Env(3), 0);
    // There is no fixture here to restore the variable, so the test removes it itself.
    NVOUnsetEnv("NVO_EC3_NAD_Version");
    EXPECT_EQ(Get_NAD_Version_Env(3), 0);
}
