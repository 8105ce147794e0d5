/*
 * Checks how a national annex is found, activated and read back from its text form. The fixture
 * tests write annex files into the shipped folder (Data()/NAD) and the user folder (Dram()/NADS),
 * load the list, set the current name and activate it, then look at the result through the getters
 * and Cur_NAD. That state is global, so a later choice replaces an earlier one within a test. The
 * NadFiles tests leave folders and activation aside: they write the German record to a stream, cut
 * or change the text, and read it into a record of recommended values, which shows whether
 * anything came from the file.
 */
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_record.h"

#include "nad_environment.h"
#include "nad_stream.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using nad_test::NAD_FIXTURE;
using test_support::Write_File;

namespace {

class NadActivation : public NAD_FIXTURE
{
  protected:
    // Both files come from the real writer, so they have the form the reader expects. A failed
    // ASSERT_EQ leaves only this helper; the calling test goes on.
    void Ship_Builtin_Annexes()
    {
        NAD_PARAMETERS record;
        Set_NAD_Record_Recommended(&record);
        ASSERT_EQ(Write_NAD_File_to_Path((Data() / "NAD" / "Standard.NAD").string(), &record), 1);
        Set_NAD_Record_German(&record);
        ASSERT_EQ(Write_NAD_File_to_Path((Data() / "NAD" / "Deutschland.NAD").string(), &record), 1);
    }

    // Starts from the recommended values and changes only the name, the Id and γM1, so the γM1
    // seen in a test tells which annex is in force. The number n becomes the file name, and the
    // list stops at the first number without a file.
    void Write_User_Annex(int n, const char* name, double gamma_M1)
    {
        NAD_PARAMETERS record;
        Set_NAD_Record_Recommended(&record);
        record.Id = 5;
        std::snprintf(record.Name, sizeof(record.Name), "%s", name);
        record.EC3.Part_1.Gamma_M1 = gamma_M1;
        std::filesystem::create_directories(Dram() / "NADS");
        ASSERT_EQ(Write_NAD_File_to_Path((Dram() / "NADS" / (std::to_string(n) + ".NAD")).string(), &record), 1);
    }

    // The list is loaded again first, so that annex files written since the last call are found.
    // Only then is the name set and activated; a name the list lacks ends in Deutschland.
    static void Choose(const char* name)
    {
        Load_NAD_List();
        Set_Current_NAD_Name(name);
        Activate_NAD();
    }
};

} // namespace

TEST_F(NadActivation, FirstGetterActivatesDeutschlandFromItsShippedFile)
{
    Ship_Builtin_Annexes();
    // Nothing has been activated yet: this getter call triggers the loading itself, and the checks
    // after it rely on that. 1.1 is the German value; the recommended one is 1.0.
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.1);
    EXPECT_EQ(Get_NAD_Rules_Flag(), 1);
    EXPECT_EQ(Get_NAD_EC3()->Rules_Flag, 1);
    EXPECT_STREQ(Current_NAD_Name(), "Deutschland");
    EXPECT_EQ(Current_NAD_Id(), NAD_ID_GERMANY);
    EXPECT_EQ(Cur_NAD.User_Flag, 0);

    Choose("EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.0);
    EXPECT_EQ(Get_NAD_Rules_Flag(), 0);
    EXPECT_STREQ(NAD_Display_Name(), "EC-Standardparameter");
}

TEST_F(NadActivation, MissingOrDamagedGermanFileGivesTheBuiltInGermanValues)
{
    // Without any shipped file, and with a cut-off one: the report still says
    // Deutschland, so its values must be the German ones.
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.1);
    EXPECT_EQ(Get_NAD_Rules_Flag(), 1);
    EXPECT_EQ(Cur_NAD.Id, NAD_ID_GERMANY);

    Ship_Builtin_Annexes();
    const std::string whole = test_support::Read_File(Data() / "NAD" / "Deutschland.NAD");
    // The heading has 16 characters, so the cut lies four characters behind it, in the middle of
    // the EC3 values. Part 1 stands before the cut and Part 8 behind it, and both must come out
    // German.
    const std::string cut = whole.substr(0, whole.find(" EC3-8 Parameter") + 20);
    Write_File(Data() / "NAD" / "Deutschland.NAD", cut);
    // Drops the annex activated at the start of the test, so that the cut file is the one loaded
    // next.
    Reset_All();
    EXPECT_EQ(Activate_NAD(), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_8.Gamma_Mu, 1.1);
}

TEST_F(NadActivation, UserAnnexesRunWithoutGapsAndKeepTheBuiltInsFirst)
{
    Ship_Builtin_Annexes();
    Write_User_Annex(1, "Testland", 1.05);
    Write_User_Annex(3, "Hinter der Lücke", 1.2);
    Write_User_Annex(2, "Deutschland", 1.3);
    // Leaves 1.NAD and 3.NAD. The list ends at the gap, so it holds the two built-in annexes and
    // Testland, three entries, and the annex in 3.NAD is not reached.
    std::filesystem::remove(Dram() / "NADS" / "2.NAD");
    Load_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 3);
    // The built-in annexes take indexes 0 and 1, so the first user annex has index 2 although its
    // file number is 1.
    EXPECT_EQ(NAD_List_Entry(2)->Name, "Testland");
    EXPECT_EQ(NAD_List_Entry(2)->File_Number, 1);

    Choose("Testland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.05);
    EXPECT_EQ(Cur_NAD.User_Flag, 1);
    EXPECT_STREQ(NAD_Display_Name(), "Testland (benutzerdefiniert)");

    // A user annex named like a built-in one is shadowed by it.
    Write_User_Annex(2, "Deutschland", 1.3);
    // γM1 tells the two namesakes apart: 1.1 comes from the shipped file, 1.3 would come from
    // 2.NAD.
    Choose("Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.1);

    // An unknown name falls back to Deutschland.
    Choose("Atlantis");
    EXPECT_STREQ(Current_NAD_Name(), "Deutschland");
}

TEST_F(NadActivation, LongNamesAreCutToTheirFields)
{
    Ship_Builtin_Annexes();
    const std::string name(90, 'N');
    std::filesystem::create_directories(Dram() / "NADS");
    // A header without any block is enough here, since missing blocks keep the values the record
    // already has.
    Write_File(Dram() / "NADS" / "1.NAD", "NAD/Version 1\n\n 7 \xAE" + name + "\xAF 0\n");
    Choose(name.c_str());
    // One place of the field goes to the terminating zero, hence capacity minus one.
    EXPECT_EQ(std::string(Cur_NAD.Name), name.substr(0, NAD_Name_Capacity - 1));
    const std::string shown = NAD_Display_Name();
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(NAD_Display_Name_Capacity - 1));
    // The suffix is 20 characters long and must survive in full: when space runs out, the name is
    // shortened and not the mark of a user annex.
    EXPECT_EQ(shown.substr(shown.size() - 20), " (benutzerdefiniert)");
}

TEST_F(NadActivation, DamagedUserAnnexKeepsRecommendedValues)
{
    Ship_Builtin_Annexes();
    Write_User_Annex(1, "Kaputt", 1.3);
    const std::string whole = test_support::Read_File(Dram() / "NADS" / "1.NAD");
    // The cut comes 30 characters after the start of the keyword, so the EC3 block is begun but
    // incomplete.
    Write_File(Dram() / "NADS" / "1.NAD", whole.substr(0, whole.find("#EC3") + 30));
    Choose("Kaputt");
    // The chosen name stays, while Id and values are the recommended ones; the 1.3 written to the
    // file must not show. A damaged German file differs: it gives the built-in German values.
    EXPECT_STREQ(Current_NAD_Name(), "Kaputt");
    EXPECT_EQ(Cur_NAD.Id, NAD_ID_RECOMMENDED);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.0);
    // The failure is kept with its reason until another annex is activated.
    ASSERT_NE(NAD_Load_Failure(), nullptr);
    EXPECT_EQ(NAD_Load_Failure()->Name, "Kaputt");
    EXPECT_NE(NAD_Load_Failure()->Reason.find("#EC3"), std::string::npos) << NAD_Load_Failure()->Reason;
    Choose("Deutschland");
    EXPECT_EQ(NAD_Load_Failure(), nullptr);
}

TEST_F(NadActivation, SoundEndsOfAnnexFilesAreRead)
{
    Ship_Builtin_Annexes();
    // The last number of the file without a line end.
    Write_User_Annex(1, "Ohne Zeilenende", 1.3);
    const std::string whole = test_support::Read_File(Dram() / "NADS" / "1.NAD");
    ASSERT_EQ(whole.back(), '\n');
    // Removes just the final line end, so the last number is ended by the end of the file. The
    // assertion before this makes sure that nothing else is lost.
    Write_File(Dram() / "NADS" / "1.NAD", whole.substr(0, whole.size() - 1));
    Choose("Ohne Zeilenende");
    EXPECT_EQ(NAD_Load_Failure(), nullptr);
    // 1.3 proves that the file was read; a refused file would leave the recommended 1.0.
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->Part_1.Gamma_M1, 1.3);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->Gamma_M1, 1.1);

    // An annex of the EN 1990 block alone, in its oldest form (buildings only), ending with the file.
    NAD_PARAMETERS record;
    Set_NAD_Record_Recommended(&record);
    auto written = nad_test::Empty_Stream();
    ASSERT_EQ(Write_NAD_EC0_Block(written.get(), &record.EC0), 0);
    std::string ec0 = nad_test::Text_of(written.get());
    ec0 = ec0.substr(0, ec0.find(" 5\n")); // the building factors, before the version of the bridge part
    // Old and new text both have 10 characters, so the rest of the block keeps its place.
    ec0.replace(0, 10, " 1.45 1.00");      // γG,sup of the persistent situation
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the A of Alt is one.
    Write_File(Dram() / "NADS" / "2.NAD", "NAD/Version 1\n\n 6 \xAE"
                                          "Alt\xAF 0\n\n\n#EC0\n" +
                                              ec0);
    Choose("Alt");
    EXPECT_EQ(NAD_Load_Failure(), nullptr);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->Building_Gamma[0][0].Sup, 1.45);
}

TEST(NadFiles, WrittenAnnexReadsBackEqualAndDamageIsRefused)
{
    NAD_PARAMETERS german;
    Set_NAD_Record_German(&german);
    auto stream = nad_test::Empty_Stream();
    ASSERT_EQ(Write_NAD_File(stream.get(), &german), 0);
    const std::string text = nad_test::Text_of(stream.get());
    // With start position 0, rfind can match only at the very beginning, so a result of 0 means
    // that the text starts with this header.
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 \xAE"
                         "Deutschland\xAF 1\n",
                         0),
              0u);

    NAD_PARAMETERS read;
    // Filled with recommended values first, so that German values found afterwards can only come
    // from the file.
    Set_NAD_Record_Recommended(&read);
    ASSERT_EQ(Read_NAD_File(stream.get(), &read), 1);
    EXPECT_EQ(read.Id, NAD_ID_GERMANY);
    EXPECT_STREQ(read.Name, "Deutschland");
    // The flag is made equal beforehand, so that the comparison is decided by the other EC3
    // values.
    read.EC3.Rules_Flag = german.EC3.Rules_Flag;
    EXPECT_EQ(Compare_NAD_EC3(&read.EC3, &german.EC3), 0);
    EXPECT_EQ(Equal_NAD_EC6(&read.EC6, &german.EC6), 1);
    EXPECT_EQ(Equal_NAD_EC9(&read.EC9, &german.EC9), 1);

    // Every cut of the file is refused and leaves the record alone, unless it falls
    // between two blocks (a missing block keeps the record's values) or inside the last
    // number of a block: a number that ends the file without a line end is read.
    for (std::size_t length = 0; length + 1 < text.size(); ++length) {
        const std::string cut = text.substr(0, length);
        auto damaged = nad_test::Stream_of(cut);
        NAD_PARAMETERS target;
        Set_NAD_Record_Recommended(&target);
        if (Read_NAD_File(damaged.get(), &target) == 1) {
            // The cut lies at a block's keyword line "\n\n#ECn\n" before it is complete.
            bool at_keyword = false;
            for (std::size_t k = text.find("\n\n#EC"); k != std::string::npos; k = text.find("\n\n#EC", k + 1)) {
                // The keyword line with its blank line has 7 characters. For k = 100 the accepted
                // cuts are 99 to 106: from one character before the first line end up to a keyword
                // that lacks only its own line end.
                at_keyword = at_keyword || (length + 1 >= k && length <= k + 6);
            }
            // Skips what is left of the number behind the cut, then blanks and line ends. With
            // "1.25\n\n#EC9" cut after "1.", the search passes "25" and stops at "#EC", so this
            // was the last number of its block. If another number follows, next points to that and
            // the cut does not count.
            const std::size_t number_end = text.find_first_not_of("0123456789.", length);
            const std::size_t next = text.find_first_not_of(" \n", number_end);
            // The test for length > 0 must come first, because text[length - 1] does not exist for
            // the empty cut. The cast is needed because the text holds bytes above 0x7F, which
            // isdigit may not be given as negative values.
            const bool in_last_number =
                length > 0 && (std::isdigit(static_cast<unsigned char>(text[length - 1])) || text[length - 1] == '.') &&
                (next == std::string::npos || text.compare(next, 3, "#EC") == 0);
            // The EN 1990 block of the oldest form ends after the building factors.
            const bool oldest_ec0 = length < text.find("#EC2") && target.EC0.Version == 2;
            EXPECT_TRUE(at_keyword || in_last_number || oldest_ec0) << length;
        } else {
            EXPECT_EQ(target.Id, NAD_ID_RECOMMENDED) << length;
        }
    }
    // In turn: no version number, a wrong keyword, and an Id too large for a 32-bit int.
    for (const char* head : {"NAD/Version\n",
                             "NADX/Version 1\n\n 18 \xAE"
                             "D\xAF 1\n",
                             "NAD/Version 7\n\n 99999999999 \xAE"
                             "D\xAF 1\n"}) {
        auto damaged = nad_test::Stream_of(head);
        NAD_PARAMETERS target;
        EXPECT_EQ(Read_NAD_File(damaged.get(), &target), 0) << head;
    }
    // The file version 7 is no reason for refusal, so the last header above fails for its Id. The
    // EC9 block has a version of its own, and the blocks left out keep the recommended values,
    // such as γM2 = 1.25 in EC3.
    auto newer = nad_test::Stream_of("NAD/Version 7\n\n 3 \xAE"
                                     "Neu\xAF 0\n\n\n#EC9\n 1\n 0\n 1.2 1.3 1.4\n");
    NAD_PARAMETERS target;
    Set_NAD_Record_Recommended(&target);
    ASSERT_EQ(Read_NAD_File(newer.get(), &target), 1);
    EXPECT_DOUBLE_EQ(target.EC9.Gamma_M1, 1.2); // version 1: γM1 = γM0
    EXPECT_DOUBLE_EQ(target.EC3.Part_1.Gamma_M2, 1.25);
}

namespace {

/// The German annex written with one change, read into a record of recommended values.
std::pair<int, std::string> Read_Changed_German(void (*change)(NAD_PARAMETERS&), const char* from = nullptr,
                                                const char* to = nullptr)
{
    NAD_PARAMETERS german;
    Set_NAD_Record_German(&german);
    // The change acts on the record before it is written, which reaches any value a field can
    // hold. The from/to pair acts on the finished text and so allows forms the writer would not
    // produce.
    change(german);
    auto stream = nad_test::Empty_Stream();
    EXPECT_EQ(Write_NAD_File(stream.get(), &german), 0);
    std::string text = nad_test::Text_of(stream.get());
    if (from != nullptr) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, std::strlen(from), to);
    }
    auto changed = nad_test::Stream_of(text);
    NAD_PARAMETERS read;
    Set_NAD_Record_Recommended(&read);
    const int result = Read_NAD_File(changed.get(), &read);
    // The reason is fetched right after the read it belongs to and returned as a string of its
    // own, so later reads cannot alter it.
    return {result, Last_NAD_Read_Error()};
}

} // namespace

TEST(NadFiles, ValuesOutsideTheirRangesRefuseTheFileNamingTheValue)
{
    // EN 1990 6.3.3: a material partial factor is at least 1; ψ is a fraction.
    struct CASE
    {
        void (*Change)(NAD_PARAMETERS&);
        const char* Named;
    };
    // Named is searched for as a part of the reason, so the block keyword alone is enough in some
    // cases. Rows are counted from 1 in the message: index 2 of Building_Psi appears as "Zeile 3".
    // That literal is split after \xD2 because the following 0 would otherwise join the escape.
    const CASE cases[] = {
        {[](NAD_PARAMETERS& r) { r.EC3.Part_1.Gamma_M2 = 0.1; }, "#EC3: \xC0M2 = 0.1 liegt nicht zwischen 1 und 10"},
        {[](NAD_PARAMETERS& r) { r.EC3.Part_8.Gamma_M3 = 0.9; }, "\xC0M3 = 0.9"},
        {[](NAD_PARAMETERS& r) { r.EC3.Part_1.Gamma_M0 = 1e6; }, "\xC0M0 = 1e+06"},
        {[](NAD_PARAMETERS& r) { r.EC9.Gamma_M1 = 0.5; }, "#EC9: \xC0M1 = 0.5"},
        {[](NAD_PARAMETERS& r) { r.EC0.Building_Psi[2].Psi_0 = 1.5; }, "#EC0: \xD2"
                                                                       "0 (Zeile 3) = 1.5"},
        {[](NAD_PARAMETERS& r) { r.EC5.Gamma_M_Solid = 0.0; }, "#EC5"},
        {[](NAD_PARAMETERS& r) { r.EC2.Gamma_c[0] = 0.15; }, "#EC2"},
        {[](NAD_PARAMETERS& r) { r.EC6.Gamma_M_Persistent = 0.2; }, "#EC6"},
    };
    for (const CASE& c : cases) {
        const auto [result, reason] = Read_Changed_German(c.Change);
        EXPECT_EQ(result, 0) << c.Named;
        EXPECT_NE(reason.find(c.Named), std::string::npos) << reason;
    }
    // A real in an integer field: read as 0 it would shift every later value of the block.
    const auto [result, reason] = Read_Changed_German([](NAD_PARAMETERS&) {}, "#EC9\n 5\n 1\n", "#EC9\n 5\n 0.1\n");
    EXPECT_EQ(result, 0);
    EXPECT_NE(reason.find("#EC9"), std::string::npos) << reason;
    EXPECT_NE(reason.find("Zeile"), std::string::npos) << reason;
    // The shipped values themselves keep every range.
    EXPECT_EQ(Read_Changed_German([](NAD_PARAMETERS&) {}).first, 1);
}
