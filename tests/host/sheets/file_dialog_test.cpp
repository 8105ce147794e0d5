// The file dialog driven by scripted clicks, its listing and patterns, and the sheet hooks.

#include "../screen/screen_fixture.h"
#include "host/sheets/file_dialog.h"
#include "host/sheets/message_box_recorder.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_hooks.h"
#include "support/test_paths.h"

#include <filesystem>

namespace {

// '?' stands for exactly one character, so "a?.dat" takes "a1.dat" but not "a12.dat". "*.*" is not
// read literally: it also has to match "liste", which has no dot.
TEST(FILE_PATTERNS, StarsAndQuestionMarksIgnoringCase)
{
    struct CASE
    {
        const char* Name;
        const char* Pattern;
        bool Matches;
    };
    const CASE cases[] = {
        {"POS1_01.INP", "*.inp", true}, {"POS1_01.INP", "*.OLI", false}, {"liste", "*.*", true},
        {"a1.dat", "a?.dat", true},     {"a12.dat", "a?.dat", false},    {"export.dat", "*port*", true},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Name_Matches_Pattern(c.Name, c.Pattern), c.Matches) << c.Name << " " << c.Pattern;
    }
}

class FILE_DIALOG : public SCREEN_TEST
{
  protected:
    void SetUp() override
    {
        // The screen fixture is set up before the sheets and torn down after them.
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
        // b.dat is written before a.dat, so the order of writing cannot pass for the sorted order
        // expected below.
        test_support::Write_File(scratch_.File("b.dat"), "b");
        test_support::Write_File(scratch_.File("a.dat"), "a");
        test_support::Write_File(scratch_.File("c.txt"), "c");
        std::filesystem::create_directory(scratch_.Path() / "unter ordner");
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
    test_support::SCRATCH_DIR scratch_;
};

TEST_F(FILE_DIALOG, ListsFoldersFirstThenMatchingFiles)
{
    // The pattern filters files alone: c.txt drops out, while the parent entry and the subfolder
    // stay although neither matches "*.dat".
    const auto entries = List_Folder_Entries(scratch_.Path().string(), "*.dat");
    EXPECT_EQ(entries, (std::vector<std::string>{"[..]", "[unter ordner]", "a.dat", "b.dat"}));
}

TEST_F(FILE_DIALOG, AClickedFileBecomesTheAnswerAndCancelAnswersNothing)
{
    InitNVOGetFileNameEx("Dateiname", scratch_.Path().string().c_str(), "Daten (*.dat)", "*.dat", 261);
    // The list's rows are 18 pixels high from y 131; row 2 is "a.dat".
    Script_Click(300, 131 + 2 * 18 + 9);
    // Rows count from 0, after "[..]" and "[unter ordner]"; the click at y 176 is the middle of
    // row 2, which spans 167 to 184. Events are queued first because the dialog call returns only
    // when it has been answered.
    Script_Key(KEY_ENTER);
    char name[261] = "";
    ASSERT_EQ(NVOGetFileNameEx(File_Dialog_Read, name), 1);
    EXPECT_EQ(std::string(name), scratch_.File("a.dat"));
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    // Into the subfolder and out by Abbruch; the next dialog starts in the chosen file's folder.
    Script_Click(300, 131 + 1 * 18 + 9);
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(NVOGetFileNameEx(File_Dialog_Read, name), 0);

    // A name typed for reading must exist; for writing it need not.
    MESSAGE_BOX_RECORDER recorder;
    Script_Text("neu.dat");
    Script_Key(KEY_ENTER);
    // Enter on the missing name brings a message and leaves the dialog open, so Esc is needed to
    // end it. The recorder takes the message, which therefore uses up no scripted key.
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(NVOGetFileNameEx(File_Dialog_Read, name), 0);
    ASSERT_EQ(recorder.Lines().size(), 1u);
    Script_Text("neu.dat");
    Script_Key(KEY_ENTER);
    ASSERT_EQ(NVOGetFileNameEx(File_Dialog_Write, name), 1);
    // The name is completed with the scratch folder: walking into the subfolder in the cancelled
    // dialog did not change where later dialogs start.
    EXPECT_EQ(std::string(name), scratch_.File("neu.dat"));
}

TEST_F(FILE_DIALOG, SheetsKeepToTheScreenBaseAndAnswerClicksOutside)
{
    Set_Prop_Sheet_Screen_Base(2, 2, 700, 500);
    int x1 = 600, y1 = 450, x2 = 799, y2 = 599;
    // The frame is shifted, not shrunk: 799 exceeds 700 by 99 and 599 exceeds 500 by 99, so both
    // corners move by 99 and the size stays 200 by 150.
    EXPECT_EQ(Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2), 1);
    EXPECT_EQ((std::vector{x1, y1, x2, y2}), (std::vector{501, 351, 700, 500}));
    Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "Klein", 0, 1);
    Set_ClickOutsideEvent_to_PS(99);
    Script_Click(150, 150); // inside: nothing
    Script_Click(500, 500);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Undefine_Prop_Sheet();
}

} // namespace
