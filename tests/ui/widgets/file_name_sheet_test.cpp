// The file name sheet answered by scripted keys.

#include "../../host/screen/screen_fixture.h"
#include "base/base_path.h"
#include "host/sheets/prop_sheet.h"
#include "support/test_paths.h"
#include "ui/widgets/file_name_sheet.h"

#include "base/file_sheet.h"

#include <cstdio>
#include <filesystem>
#include <string>

class FILE_NAME_SHEET_TEST : public SCREEN_TEST
{
  protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        Init_Prop_Sheets();
    }
    void TearDown() override
    {
        End_Input_Script();
        Exit_Prop_Sheets();
        SCREEN_TEST::TearDown();
    }
};

TEST_F(FILE_NAME_SHEET_TEST, BreakingOffKeepsTheNameAndOKTakesTheEditedOne)
{
    char name[261] = "alt.dat";
    Begin_Input_Script();
    Script_Key(KEY_ESCAPE);
    EXPECT_FALSE(Run_File_Name_Sheet(0, name, sizeof name));
    EXPECT_STREQ(name, "alt.dat");
    End_Input_Script();

    Begin_Input_Script();
    Script_Click(400 - 245 + 12 + 40, 300 - 62 + 59 + 5); // the name field
    Script_Key(KEY_END);
    for (int i = 0; i < 7; ++i) {
        Script_Key(KEY_BACKSPACE);
    }
    Script_Text("neu.dat");
    Script_Key(KEY_ENTER);
    Script_Click(400 - 245 + 475 - 60, 300 - 62 + 95 + 10); // OK
    EXPECT_TRUE(Run_File_Name_Sheet(1, name, sizeof name));
    EXPECT_STREQ(name, "neu.dat");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(FILE_NAME_SHEET_TEST, ANameTypedIntoTheBlankFieldOpensItsFile)
{
    // The remembered name starts as a field of blanks: the whole path typed must arrive, and
    // the file open without the blanks.
    const std::string path = ::testing::TempDir() + "file_name_sheet_many.txt";
    std::FILE* made = std::fopen(path.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fputs("#S\n", made);
    std::fclose(made);
    Install_File_Name_Sheet();
    Begin_Input_Script();
    Script_Click(400 - 245 + 12 + 40, 300 - 62 + 59 + 5); // the name field
    Script_Text(path);
    Script_Key(KEY_ENTER);
    Script_Click(400 - 245 + 475 - 60, 300 - 62 + 95 + 10); // OK
    std::FILE* opened = Open_File_by_Sheet(File_Sheet_Read);
    ASSERT_NE(opened, nullptr);
    char line[8] = {};
    EXPECT_NE(std::fgets(line, sizeof line, opened), nullptr);
    EXPECT_STREQ(line, "#S\n");
    std::fclose(opened);
    std::remove(path.c_str());
}

// The first browse starts in the position's folder: a name typed there alone is a file beside the position.
TEST_F(FILE_NAME_SHEET_TEST, BrowsingStartsInThePositionsFolder)
{
    test_support::SCRATCH_DIR folder;
    const std::string lasten = folder.File("Lasten.txt");
    test_support::Write_File(lasten, "#S\n");
    Set_Base_Path(folder.File("Pos").c_str());
    char name[261] = "";
    Begin_Input_Script();
    Script_Click(400 - 215 + 394 + 10, 300 - 62 + 59 + 5); // "..."
    Script_Text("Lasten.txt");
    Script_Key(KEY_ENTER);
    Script_Click(400 - 215 + 394 - 60 + 30, 300 - 62 + 95 + 10); // OK
    EXPECT_TRUE(Run_File_Name_Sheet(0, name, sizeof name));
    std::string chosen(name);
    chosen.erase(chosen.find_last_not_of(' ') + 1);
    EXPECT_EQ(std::filesystem::path(chosen), std::filesystem::path(lasten));
}
