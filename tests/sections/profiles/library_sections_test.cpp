// Every profile of the shipped library builds as the current section, and the thin-walled analysis of its outline
// gives back the area, second moment and centroid of its record.

#include "host/system/environment.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_section.h"
#include "sections/thin_walled/section_extents.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

/// Builds the named profile from the analysis alone and compares it with its library values.
void Expect_Record_Values(const char* name, const float f[])
{
    SCOPED_TRACE(name);
    SECTION_DESCRIPTOR d;
    ASSERT_EQ(Set_Named_Section_Descriptor(&d, 5, 100, name), 1);
    ASSERT_EQ(Build_Current_Section_of_Descriptor(&d, 0.5, nullptr, Axis_y_z_Turned), 1);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    EXPECT_NEAR(v.A, f[LIB_A], 0.005 * f[LIB_A]);
    // The record neglects the fillets' own second moments: over 1 % on thick cold-formed hollow sections.
    EXPECT_NEAR(v.I_y, f[LIB_IY], 0.015 * f[LIB_IY]);
    // The centroid's height above the lower edge and its distance from the edge at y = 0 of the library frame.
    double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
    Calc_VIRE_Section_Extents(&y_min, &z_min, &y_max, &z_max);
    EXPECT_NEAR(z_max - v.z_s, f[LIB_ZS_FROM_BOTTOM], 0.005 * f[LIB_H]);
    EXPECT_NEAR(y_max - v.y_s, f[LIB_EY], 0.005 * std::max(f[LIB_B], f[LIB_H]));
}

bool Analysed(const char* name)
{
    const int shape_class = Get_Profile_Shape_Class(name);
    return shape_class != SHAPE_CLASS_FLAT && shape_class != SHAPE_CLASS_ROUND_BAR; // closed forms
}

class LibrarySections : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        sources = Section_Value_Sources;
        Section_Value_Sources = 0; // everything from the analysis
    }
    void TearDown() override
    {
        Section_Value_Sources = sources;
        Invalidate_Section_Cache();
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
    }
    int sources = 0;
};

TEST_F(LibrarySections, EveryDatabaseProfileBuildsFromItsOutline)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    ASSERT_EQ(Init_Profile_Manager_Link(nullptr), 1);
    int built = 0;
    for (const auto& record : Get_Database_Profiles()) {
        float f[Library_Value_Count];
        char trailer[Library_Trailer_Size + 1];
        if (Analysed(record->name.c_str()) && Look_Up_Section_Profile(record->name.c_str(), f, trailer) > 0) {
            Expect_Record_Values(record->name.c_str(), f);
            ++built;
        }
    }
    EXPECT_GT(built, 1000);
}

TEST_F(LibrarySections, EveryProfileOfTheLibraryFileBuildsWithItsRecordsValues)
{
    // A data folder with the library file only: the profile manager is not installed, and the standard shapes
    // (without fillets) carry the record's values.
    test_support::SCRATCH_DIR data;
    std::filesystem::copy_file(test_support::Binary_Dir() / "data" / "PROFIL", data.Path() / "PROFIL");
    NVOSetEnv("DATA", data.Path().string().c_str(), 1);
    Reset_Profile_Library_State();
    ASSERT_EQ(Init_Profile_Manager_Link(nullptr), 0);
    Section_Value_Sources = Source_Profile_Default;
    int built = 0;
    for (const LIBRARY_RECORD& record : Get_Library_Records()) {
        SCOPED_TRACE(record.name);
        SECTION_DESCRIPTOR d;
        ASSERT_EQ(Set_Named_Section_Descriptor(&d, 5, 100, record.name.c_str()), 1);
        ASSERT_EQ(Build_Current_Section_of_Descriptor(&d, 0.5, nullptr, Axis_y_z_Turned), 1);
        EXPECT_NEAR(Cur_VIRE_Section.values.A, record.values[LIB_A], 1e-4 * record.values[LIB_A]);
        ++built;
    }
    EXPECT_GT(built, 1000);
}

TEST_F(LibrarySections, TheProgramsOwnProfilesBuild)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    Init_Profile_Manager_Link(nullptr);
    Section_Value_Sources = Source_Profile_Default;
    for (const char* name : {"QR 60 x 60 x 4.0(w)", "R 88.9 x 5.0(w)", "HE280A", "HE280M", "HE400A", "IPE200", "IPE300",
                             "\xab IPE200", "L 150 X 100 X 10", "L 150 X 90 X 12", "L 120 X 10", "L 100 X 10"}) {
        SCOPED_TRACE(name);
        STEEL_PROFILE profile;
        Init_Profile(&profile);
        ASSERT_EQ(Set_Library_Profile(&profile, name), 0);
        ASSERT_NE(Build_Section_from_Profile(&profile, 0, 0), nullptr);
        // A hollow section is built from its dimensions with its rounded corners as mid-line arcs, which the
        // analysis integrates as polylines (0.03 % of the area).
        const double tolerance = profile.type == PROFILE_RHS ? 5e-4 : 1e-4;
        EXPECT_NEAR(Cur_VIRE_Section.values.A, profile.values.A / 100.0, tolerance * profile.values.A / 100.0);
    }
}

// An angle's whole-angle ratios of EN 1993-1-1, Table 5.2 sheet 3 are its legs over their thickness, h/t and b/t,
// on both roads: the database outline with its fillets and the standard shape of the library file.
TEST_F(LibrarySections, AnglesCarryTheRatiosOfTheirLegs)
{
    Section_Value_Sources = Source_Profile_Default;
    const auto expect_ratios = [](double longer, double shorter) {
        EXPECT_NEAR(std::max(Cur_Section_Work.angle_h_t, Cur_Section_Work.angle_b_t), longer, 1e-3);
        EXPECT_NEAR(std::min(Cur_Section_Work.angle_h_t, Cur_Section_Work.angle_b_t), shorter, 1e-3);
    };
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    ASSERT_EQ(Init_Profile_Manager_Link(nullptr), 1);
    struct CASE
    {
        const char *database_name, *library_name;
        double longer, shorter;
    };
    const CASE cases[] = {{"L 100x100x8", "L100X8", 12.5, 12.5}, {"L 150x90x10", "L150X90X10", 15.0, 9.0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.database_name);
        STEEL_PROFILE profile;
        Init_Profile(&profile);
        ASSERT_EQ(Set_Library_Profile(&profile, c.database_name), 0);
        Invalidate_Section_Cache();
        ASSERT_NE(Build_Section_from_Profile(&profile, 0, 0), nullptr);
        expect_ratios(c.longer, c.shorter);
    }
    // Not an angle: no ratios.
    STEEL_PROFILE beam;
    Init_Profile(&beam);
    ASSERT_EQ(Set_Library_Profile(&beam, "IPE300"), 0);
    ASSERT_NE(Build_Section_from_Profile(&beam, 0, 0), nullptr);
    EXPECT_EQ(Cur_Section_Work.angle_h_t, 0.0);

    test_support::SCRATCH_DIR data;
    std::filesystem::copy_file(test_support::Binary_Dir() / "data" / "PROFIL", data.Path() / "PROFIL");
    NVOSetEnv("DATA", data.Path().string().c_str(), 1);
    Reset_Profile_Library_State();
    ASSERT_EQ(Init_Profile_Manager_Link(nullptr), 0);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.library_name);
        SECTION_DESCRIPTOR d;
        ASSERT_EQ(Set_Named_Section_Descriptor(&d, 5, 100, c.library_name), 1);
        Invalidate_Section_Cache();
        ASSERT_EQ(Build_Current_Section_of_Descriptor(&d, 0.5, nullptr, Axis_y_z_Turned), 1);
        expect_ratios(c.longer, c.shorter);
    }
}

} // namespace
