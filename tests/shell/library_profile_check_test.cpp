// A beam profile from the profile library that cannot be had is named with its cause.

#include "support/test_paths.h"

#include "host/system/environment.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "shell/library_profile_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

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
    const test_support::SCRATCH_DIR empty;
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
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
    Reset_Profile_Library_State();
}

} // namespace
