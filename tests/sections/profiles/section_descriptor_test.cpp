// Section descriptors: library profiles by name, parametric shapes along a haunched member, editor sections.

#include "host/system/environment.h"
#include "sections/profiles/hollow_sections.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_series.h"
#include "sections/profiles/section_descriptor.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Gives each test a library state reset against the test data directory. The list of editor
// sections is global, so it is emptied after each test; otherwise leftover sections would upset
// the counts and numbers expected by the next one.
class SectionDescriptor : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
    }
    void TearDown() override { Editor_Sections.clear(); }
};

TEST_F(SectionDescriptor, LibraryProfileResolvesToItsName)
{
    SECTION_DESCRIPTOR descriptor;
    ASSERT_EQ(Set_Named_Section_Descriptor(&descriptor, 7, 100, "HE280A"), 1);
    EXPECT_EQ(descriptor.library_record, Section_Profile_in_Database);
    // The descriptor holds centimetres: an HE280A is 270 mm high and 280 mm wide. A library
    // profile is not haunched, so start and end can be checked interchangeably.
    EXPECT_DOUBLE_EQ(descriptor.start[0], 27.0); // h, cm
    EXPECT_DOUBLE_EQ(descriptor.end[1], 28.0);   // b
    EXPECT_NEAR(descriptor.start[5], 1.3, 1e-6); // t_f
    SECTION_REQUEST request;
    SECTION_PARAMETERS parameters;
    char name[Request_Name_Size];
    ASSERT_EQ(Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name), 1);
    EXPECT_EQ(request.shape, 0);
    EXPECT_EQ(request.material, 7);
    EXPECT_EQ(request.library_record, Section_Profile_in_Database);
    // The name is a fixed-width field: 4 leading blanks, 6 characters of name and 29 trailing
    // blanks, 39 in all. A turned section puts its minus sign into the first blank, so the name
    // does not shift.
    EXPECT_EQ(std::string(name), "    HE280A" + std::string(29, ' '));
    descriptor.turned = 1;
    Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name);
    EXPECT_EQ(name[0], '-');
}

TEST_F(SectionDescriptor, HaunchedShapeIsInterpolated)
{
    SECTION_DIMENSIONS start, end;
    // The slots are height, width, web and flange thickness. Only the height differs at the end,
    // so the other three must come through interpolation unchanged.
    start.g[0] = 40.0, start.g[1] = 20.0, start.g[2] = 1.0, start.g[3] = 2.0;
    end = start;
    end.g[0] = 60.0;
    SECTION_DESCRIPTOR descriptor;
    Set_Parametric_Section_Descriptor(&descriptor, 5, 100, 0, 1, &start, &end);
    SECTION_REQUEST request;
    SECTION_PARAMETERS parameters;
    char name[Request_Name_Size] = "";
    ASSERT_EQ(Resolve_Section_Descriptor(&descriptor, 0.25, &request, &parameters, name), 1);
    EXPECT_EQ(request.shape, 1);
    // 40 + 0.25 * (60 - 40) = 45.
    EXPECT_FLOAT_EQ(parameters.p[0], 45.0f); // height at a quarter of the length
    EXPECT_FLOAT_EQ(parameters.p[1], 20.0f);
    EXPECT_FLOAT_EQ(parameters.p[2], 1.0f); // web
    EXPECT_FLOAT_EQ(parameters.p[3], 2.0f); // flange
    // A shape number that cannot be resolved makes the call return 0.
    descriptor.shape = 13;
    EXPECT_EQ(Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name), 0);
}

TEST_F(SectionDescriptor, EditorSectionIsNamedByItsNumberAndHeld)
{
    // Nothing keeps this first section except the list, so the purge below drops it and leaves a
    // count of one.
    New_Editor_Section();
    EDITOR_SECTION_PTR section = New_Editor_Section();
    SECTION_DESCRIPTOR descriptor;
    Set_Editor_Section_Descriptor(&descriptor, 5, 100, section);
    // Gives up the local handle, so that the descriptor's own is the one that keeps the section
    // through the purge.
    section.reset();
    Purge_Unreferenced_Editor_Sections(); // the descriptor still holds its section
    EXPECT_EQ(Count_Editor_Sections(), 1);
    SECTION_REQUEST request;
    SECTION_PARAMETERS parameters;
    char name[Request_Name_Size];
    ASSERT_EQ(Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name), 1);
    EXPECT_EQ(request.shape, Request_Editor_Shape);
    // The name still carries number 1 although the list now holds a single section.
    EXPECT_STREQ(name, "    #Q000001");
    // Once its section is deleted, the same descriptor no longer resolves.
    Delete_Editor_Section(descriptor.editor_section);
    EXPECT_EQ(Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name), 0);
}

TEST_F(SectionDescriptor, TextRecordReadsBackWhatWasWritten)
{
    SECTION_DESCRIPTOR haunched;
    SECTION_DIMENSIONS start{{30, 15, 0.71, 1.07}}, end{{50, 15, 0.71, 1.07}};
    ASSERT_EQ(Set_Parametric_Section_Descriptor(&haunched, 5, 100, 0, 1, &start, &end), 1);
    std::FILE* file = std::tmpfile();
    ASSERT_EQ(Write_Section_Descriptor(file, &haunched), 1);
    std::rewind(file);
    SECTION_DESCRIPTOR read;
    ASSERT_EQ(Read_Section_Descriptor(file, &read), 1);
    std::fclose(file);
    EXPECT_EQ(read.shape, 0);
    EXPECT_EQ(read.haunched, 1);
    EXPECT_EQ(read.library_record, haunched.library_record);
    EXPECT_DOUBLE_EQ(read.end[0], 50.0);
    EXPECT_STREQ(read.name, "IPE300");
    // A shape-999 record whose section number is not listed fails; a truncated record fails.
    SECTION_DESCRIPTOR editor;
    ASSERT_EQ(Set_Editor_Section_Descriptor(&editor, 5, 100, New_Editor_Section()), 1);
    // The first pass reads the record whole, the second only its first half.
    for (const bool truncate : {false, true}) {
        file = std::tmpfile();
        ASSERT_EQ(Write_Section_Descriptor(file, &editor), 1);
        const long length = std::ftell(file);
        // Emptied after writing and before reading, so the number in the record refers to no
        // listed section.
        Editor_Sections.clear();
        std::rewind(file);
        std::string text(static_cast<std::size_t>(length), '\0');
        // The record is taken into memory so that a copy of chosen length can go into a new
        // temporary file.
        ASSERT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
        std::fclose(file);
        file = std::tmpfile();
        std::fwrite(text.data(), 1, truncate ? text.size() / 2 : text.size(), file);
        std::rewind(file);
        EXPECT_EQ(Read_Section_Descriptor(file, &read), 0);
        std::fclose(file);
        // The list was emptied in this pass, so the next one needs a newly listed section to
        // write.
        editor.editor_section = New_Editor_Section();
    }
}

TEST_F(SectionDescriptor, RangeEvaluationAndShapeChange)
{
    SECTION_DESCRIPTOR d;
    SECTION_DIMENSIONS start{{30, 15, 0.71, 1.07}}, end{{50, 15, 0.71, 1.07}};
    ASSERT_EQ(Set_Parametric_Section_Descriptor(&d, 5, 100, 0, 1, &start, &end), 1);
    SECTION_DESCRIPTOR whole = d;
    // The range is given as fractions of the length; 0 to 1 leaves both ends as they were.
    ASSERT_EQ(Restrict_Section_Descriptor_Range(&whole, 0.0, 1.0), 1);
    EXPECT_DOUBLE_EQ(whole.start[0], 30.0);
    EXPECT_DOUBLE_EQ(whole.end[0], 50.0);
    SECTION_DESCRIPTOR half = d;
    // The new start is interpolated, 30 + 0.5 * (50 - 30) = 40, while the end stays at 50.
    Restrict_Section_Descriptor_Range(&half, 0.5, 1.0);
    EXPECT_DOUBLE_EQ(half.start[0], 40.0);
    EXPECT_DOUBLE_EQ(half.end[0], 50.0);
    SECTION_DESCRIPTOR at;
    // Writes the dimensions at one place to both ends, giving a uniform section: 30 + 0.25 * 20 =
    // 35.
    Evaluate_Section_Descriptor_at(&at, &d, 0.25);
    EXPECT_DOUBLE_EQ(at.start[0], 35.0);
    EXPECT_DOUBLE_EQ(at.end[0], 35.0);
    // A circular hollow section is never haunched.
    ASSERT_EQ(Change_Section_Descriptor_Shape(6, &d), 1);
    EXPECT_EQ(d.haunched, 0);
    EXPECT_EQ(d.shape, 6);
    // A library descriptor's item is clamped to its series.
    SECTION_DESCRIPTOR library;
    Init_Section_Descriptor(&library);
    library.item = 200;
    ASSERT_EQ(Change_Section_Descriptor_Shape(0, &library), 1);
    const std::vector<std::string>& series = Profile_Series_Table()[Series_I].names;
    ASSERT_FALSE(series.empty());
    EXPECT_EQ(library.item, int(series.size()) - 1);
    EXPECT_EQ(std::string(library.name), series.back());
    EXPECT_GT(library.library_record, 0);
    double first = 0, second = 0;
    EXPECT_EQ(Get_Flat_Bar_Dimensions(&library, 0.5, &first, &second), 0);
}

// The series run up their sizes as the selection lists show them (IPE 80, 100, ... 600, then IPN 80 ... 600 of the
// library's dimension table), and a fresh descriptor's item names its default profile "IPE300": a change to the I
// shape keeps it, and an item beyond the series takes its last entry, the largest IPN.
TEST_F(SectionDescriptor, TheDefaultItemNamesTheDefaultProfile)
{
    const std::vector<std::string>& series = Profile_Series_Table()[Series_I].names;
    // Guards the fixed indices used below.
    ASSERT_GE(series.size(), 3u);
    EXPECT_EQ(series.front(), "IPE80");
    EXPECT_EQ(series[1], "IPE100");
    EXPECT_EQ(series.back(), "IPN600");
    const std::vector<std::string>& angles = Profile_Series_Table()[Series_Angle].names;
    const auto at = [&angles](const char* name) {
        return std::find(angles.begin(), angles.end(), name) - angles.begin();
    };
    // Sizes are ordered as numbers: sorted as text, L100X10 would come before L100X8.
    EXPECT_LT(at("L100X8"), at("L100X10"));

    SECTION_DESCRIPTOR d;
    Init_Section_Descriptor(&d);
    // Checked before the item is used as an index into the series.
    ASSERT_GE(d.item, 0);
    EXPECT_EQ(series[d.item], "IPE300");
    ASSERT_EQ(Change_Section_Descriptor_Shape(0, &d), 1);
    EXPECT_STREQ(d.name, "IPE300");
    d.item = 200;
    ASSERT_EQ(Change_Section_Descriptor_Shape(0, &d), 1);
    EXPECT_STREQ(d.name, "IPN600");
}

TEST_F(SectionDescriptor, HollowSectionNamesAndIndices)
{
    int diameter = 0, in_range = 0, wall = 0;
    // Yields three indices: the diameter, the wall in the table of all thicknesses, and the wall
    // counted within this diameter's own range. Here 13 and 10 differ by 3, so the range of R88.9
    // starts at wall 3.
    ASSERT_EQ(Parse_Hollow_Section_Name("R88.9X5.0", &diameter, &in_range, &wall), 1);
    EXPECT_EQ(diameter, 25);
    EXPECT_EQ(wall, 13);
    EXPECT_EQ(in_range, 10);
    EXPECT_STREQ(Hollow_Wall_Thicknesses()[wall], " 5.0");
    char name[Hollow_Name_Size];
    Find_Hollow_Section_Name(diameter, wall, name);
    // A match at position 0 tests the beginning only, since the name may be followed by further
    // characters.
    EXPECT_EQ(std::string(name).rfind("R88.9X5.0", 0), 0u);
    // Wall 2 lies just under the first one available, 3, and gives the placeholder name instead of
    // a failure code.
    Find_Hollow_Section_Name(diameter, 2, name); // below the diameter's range
    EXPECT_STREQ(name, " ??? ");
    // With an unknown wall the call fails, yet the diameter it recognised is still delivered and
    // the wall is set to -1.
    EXPECT_EQ(Parse_Hollow_Section_Name("R88.9X99", &diameter, &in_range, &wall), 0);
    EXPECT_EQ(diameter, 25);
    EXPECT_EQ(wall, -1);
    diameter = 99, wall = 0;
    // The last two arguments are in the opposite order to the parser's: wall first, then the index
    // within the range. Diameter 99 drops to the last one, 54, and wall 0 rises to 12, the first
    // in that diameter's range, so the index within it is 0.
    Clamp_Hollow_Section_Indices(&diameter, &wall, &in_range);
    EXPECT_EQ(diameter, 54);
    EXPECT_EQ(wall, 12);
    EXPECT_EQ(in_range, 0);
}

} // namespace
