// The annex of a position under scripted input: an annex chosen on the selection sheet is written with the
// position and activated again when it is read; a position naming a lost annex shows the warning sheet, from
// which another annex can be chosen at once.

#include "ui/pages/annex/nad_missing_sheet.h"
#include "ui/pages/annex/nad_selection_sheet.h"

#include "../../../host/screen/screen_fixture.h"
#include "host/sheets/prop_sheet.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_record.h"
#include "support/test_paths.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using FILE_PTR = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

class NAD_POSITION_SHEETS_TEST : public SCREEN_TEST
{
  protected:
    // The selection sheet (320 by 290) and the warning sheet (260 by 260) open in the middle of the screen.
    static constexpr int Selection_X = Width / 2 - 160, Selection_Y = Height / 2 - 145;
    static constexpr int Warning_X = (Width - 260) / 2, Warning_Y = (Height - 260) / 2;

    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        Reset_Program_Definitions();
        Reset_NAD_State();
        Ensure_NAD_Chosen();
        Install_NAD_Annex_Sheets();
    }
    void TearDown() override
    {
        Set_Input_Script_End_Action(nullptr);
        Remove_NAD_Annex_Sheets();
        Exit_Prop_Sheets();
        Reset_NAD_State();
        SCREEN_TEST::TearDown();
    }

    static void Click_Selection_Row(int i) { Script_Click(Selection_X + 12 + 60, Selection_Y + 60 + 5 + 25 * i + 10); }
    static void Click_Selection_OK() { Script_Click(Selection_X + 216 + 12, Selection_Y + 261 + 10); }
    /// The bitmap button "Anwendungsdokument auswählen" of the warning sheet, 40 by 41 at (173, 124) of its area.
    static void Click_Choose_Another() { Script_Click(Warning_X + 10 + 173 + 20, Warning_Y + 40 + 124 + 20); }

    static FILE_PTR Position_File(const std::string& contents)
    {
        FILE_PTR file(std::tmpfile(), std::fclose);
        std::fputs(contents.c_str(), file.get());
        std::rewind(file.get());
        return file;
    }
    static std::string Contents(std::FILE* file)
    {
        std::rewind(file);
        std::string text;
        for (int c; (c = std::fgetc(file)) != EOF;) {
            text += static_cast<char>(c);
        }
        std::rewind(file);
        return text;
    }
    static void Screenshot_Warning()
    {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        Write_Screen_PNG((folder / "nad_missing_sheet.png").string().c_str());
    }
};

TEST_F(NAD_POSITION_SHEETS_TEST, AnAnnexChosenOnTheSheetIsStoredWithThePositionAndReadBack)
{
    ASSERT_GE(NAD_List_Count(), 2);
    const std::string chosen = NAD_List_Entry(0)->Name;
    ASSERT_NE(chosen, Current_NAD_Name());
    Click_Selection_Row(0);
    Click_Selection_OK();
    Choose_NAD();

    FILE_PTR position = Position_File("POSITION RECORDS");
    std::fseek(position.get(), 0, SEEK_END);
    ASSERT_EQ(Save_NAD_with_Data(position.get(), 0), 0);
    EXPECT_EQ(Contents(position.get()), "POSITION RECORDS\n\nACTIV_NADNAME\n\xAE" + chosen + "\xAF\n");

    Reset_NAD_State();
    Ensure_NAD_Chosen();
    ASSERT_EQ(Read_Old_NAD_of_Data(position.get()), 0);
    Read_NAD_of_Data(position.get());
    EXPECT_EQ(std::string(Current_NAD_Name()), chosen);
    EXPECT_EQ(Cur_NAD.Id, NAD_ID_RECOMMENDED);
}

TEST_F(NAD_POSITION_SHEETS_TEST, ALostAnnexIsReplacedByGermanyAndTheWarningOffersAnother)
{
    FILE_PTR position = Position_File("POSITION RECORDS\n\nACTIV_NADNAME\n\xAENirgendland\xAF\n");
    Click_Choose_Another();
    Click_Selection_Row(0);
    Click_Selection_OK();
    Read_NAD_of_Data(position.get());
    EXPECT_EQ(std::string(Current_NAD_Name()), NAD_List_Entry(0)->Name);
    EXPECT_EQ(Cur_NAD.Id, NAD_ID_RECOMMENDED);
    EXPECT_EQ(NAD_Load_Failure(), nullptr); // an annex chosen by the user: its values hold
}

TEST_F(NAD_POSITION_SHEETS_TEST, LeavingTheWarningKeepsGermany)
{
    FILE_PTR position = Position_File("POSITION RECORDS\n\nACTIV_NADNAME\n\xAENirgendland\xAF\n");
    Set_Input_Script_End_Action(Screenshot_Warning); // both names on their yellow bands
    EXPECT_EQ(Read_NAD_of_Data(position.get()), 0);  // the used-up script closes the sheet
    EXPECT_STREQ(Current_NAD_Name(), "Deutschland");
    EXPECT_EQ(Cur_NAD.Id, NAD_ID_GERMANY);
    // Not chosen, only put in its place: the position's own annex is missing, and no verdict holds.
    ASSERT_NE(NAD_Load_Failure(), nullptr);
    EXPECT_EQ(NAD_Load_Failure()->Name, "Nirgendland");
}

} // namespace
