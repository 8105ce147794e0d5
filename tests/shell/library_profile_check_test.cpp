// A beam profile from the profile library that cannot be had is named with its cause.

#include "support/test_paths.h"

#include "host/system/environment.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "shell/library_profile_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

/// The folders a test points EXEC and DATA at, put back as they were when it ends: the first lookup of a run
/// decides from EXEC whether the profile manager serves, so a folder left behind decides the next test's run.
class SCOPED_FOLDERS
{
  public:
    SCOPED_FOLDERS()
    {
        for (SAVED& s : saved_) {
            const char* value = NVOGetEnv(s.Name);
            s.Was_Set = value != nullptr;
            s.Value = value != nullptr ? value : "";
        }
    }
    ~SCOPED_FOLDERS()
    {
        for (const SAVED& s : saved_) {
            if (s.Was_Set) {
                NVOSetEnv(s.Name, s.Value.c_str(), 1);
            } else {
                NVOUnsetEnv(s.Name);
            }
        }
        Reset_Profile_Library_State();
    }
    SCOPED_FOLDERS(const SCOPED_FOLDERS&) = delete;
    SCOPED_FOLDERS& operator=(const SCOPED_FOLDERS&) = delete;

  private:
    struct SAVED
    {
        const char* Name;
        bool Was_Set = false;
        std::string Value;
    };
    SAVED saved_[2] = {{"EXEC", false, {}}, {"DATA", false, {}}};
};

STEEL_PROFILE Library_Profile(const char* name)
{
    STEEL_PROFILE profile;
    Init_Profile(&profile);
    profile.kind = PROFILE_LIBRARY;
    std::snprintf(profile.name, sizeof profile.name, "%s", name);
    return profile;
}

TEST(LIBRARY_PROFILE_CHECK, AMissingLibraryIsNamedNotOnlyTheFailedSectionCheck)
{
    const SCOPED_FOLDERS folders;
    const test_support::SCRATCH_DIR empty;
    // Neither the profile manager's program nor its database: the older library alone would serve.
    NVOSetEnv("EXEC", empty.Path().c_str(), 1);
    NVOSetEnv("DATA", empty.Path().c_str(), 1);
    Reset_Profile_Library_State();
    const std::string problem = Library_Profile_Problem(Library_Profile("IPE 300"));
    EXPECT_NE(problem.find("Die Profilbibliothek " + empty.Path().string() + "/PROFIL fehlt oder ist beschädigt"),
              std::string::npos)
        << problem;
    EXPECT_NE(problem.find("\"IPE 300\""), std::string::npos) << problem;

    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
    Reset_Profile_Library_State();
    EXPECT_EQ(Library_Profile_Problem(Library_Profile("IPE 300")), "");
    EXPECT_EQ(Library_Profile_Problem(Library_Profile("HE 200B")), "") << "the section builder finds it its own way";
    STEEL_PROFILE parametric = Library_Profile("IPE 300");
    parametric.kind = PROFILE_PARAMETRIC;
    NVOSetEnv("DATA", empty.Path().c_str(), 1);
    Reset_Profile_Library_State();
    EXPECT_EQ(Library_Profile_Problem(parametric), "") << "a parametric profile needs no library";
}

// With the profile manager installed, its database serves every lookup: a missing or cut database showed only as
// "Fehler bei der Berechnung des Trägers".
TEST(LIBRARY_PROFILE_CHECK, AMissingOrCutProfileDatabaseIsNamed)
{
    const SCOPED_FOLDERS folders;
    const test_support::SCRATCH_DIR scratch;
    const fs::path shipped = test_support::Binary_Dir() / "data";
    fs::copy_file(shipped / Profile_Library_File, scratch.Path() / Profile_Library_File);
    const std::string database = test_support::Read_File(shipped / Profile_Database_File);
    ASSERT_GT(database.size(), 2000u);
    NVOSetEnv("EXEC", test_support::Binary_Dir().c_str(), 1); // the profile manager's program is there
    NVOSetEnv("DATA", scratch.Path().c_str(), 1);
    const std::string named = "Die Profildatenbank " + scratch.Path().string() +
                              "/ProfilData.bin fehlt oder ist "
                              "beschädigt";
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""}, {"cut", database.substr(0, 2100)}, {"whole", database}};
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        fs::remove(scratch.Path() / Profile_Database_File);
        if (!bytes.empty()) {
            test_support::Write_File(scratch.Path() / Profile_Database_File, bytes);
        }
        Reset_Profile_Library_State();
        const std::string problem = Library_Profile_Problem(Library_Profile("IPE 300"));
        EXPECT_EQ(problem.find(named) != std::string::npos, std::string(what) != "whole") << problem;
    }
}

} // namespace
