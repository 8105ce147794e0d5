// The position's section file follows the profile: written for a change of the section, not for a change of the
// grade alone, and removed when the profile gives none.

#include "ui/pages/profiles/profile_sheet.h"

#include "base/base_path.h"
#include "host/system/environment.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_library.h"
#include "support/test_paths.h"
#include "temp_folder_guard.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ProfileExchangeFile : public ::testing::Test
{
  protected:
    TEMP_FOLDER temp; // the section analysis leaves its mesh files here
    test_support::SCRATCH_DIR position;
    test_support::SCRATCH_DIR exec; // no section tool: the analysis fails, the file stays

    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        NVOSetEnv("EXEC", exec.Path().string().c_str(), 1);
        Reset_Profile_Library_State();
        Set_Base_Path(position.File("POS").c_str());
        Set_Editor_Input_File_Name("_01.PYN");
    }
    void TearDown() override
    {
        Set_Base_Path(nullptr);
        Set_Editor_Input_File_Name(Default_Editor_Input_File_Name);
        Reset_Profile_Library_State();
    }
    std::filesystem::path Section_File() const { return position.Path() / "POS_01.XPR"; }
};

TEST_F(ProfileExchangeFile, TheFileFollowsTheSectionNotTheGrade)
{
    STEEL_PROFILE profile;
    Set_Library_Profile(&profile, "IPE200");
    Update_Profile_Exchange_File(&profile, 0);
    const std::string text = test_support::Read_File(Section_File());
    EXPECT_EQ(text.substr(0, 30), "\nOBJECT\n3 1 1\n\nPROFILNAME\nIPE2");

    // Unchanged, or changed in its grade only: not written again.
    std::filesystem::remove(Section_File());
    Update_Profile_Exchange_File(&profile, 0);
    profile.steel.Grade_Index += 1;
    Update_Profile_Exchange_File(&profile, 0);
    EXPECT_FALSE(std::filesystem::exists(Section_File()));
    // Forced: written.
    Update_Profile_Exchange_File(&profile, 1);
    EXPECT_TRUE(std::filesystem::exists(Section_File()));

    // An editor profile without its section gives no file: the file and its result go.
    test_support::Write_File(position.Path() / "POS_01.res", "old result");
    profile.kind = PROFILE_EDITOR;
    profile.editor_section = nullptr;
    Update_Profile_Exchange_File(&profile, 0);
    EXPECT_FALSE(std::filesystem::exists(Section_File()));
    EXPECT_FALSE(std::filesystem::exists(position.Path() / "POS_01.res"));
}

} // namespace
