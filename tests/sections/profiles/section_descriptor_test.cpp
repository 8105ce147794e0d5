// Section descriptors: library profiles by name, parametric shapes along a haunched member, editor sections.

#include "host/system/environment.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/section_descriptor.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    EXPECT_EQ(std::string(name), "    HE280A" + std::string(29, ' '));
    descriptor.turned = 1;
    Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name);
    EXPECT_EQ(name[0], '-');
}

TEST_F(SectionDescriptor, HaunchedShapeIsInterpolated)
{
    SECTION_DIMENSIONS start, end;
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
    EXPECT_FLOAT_EQ(parameters.p[0], 45.0f); // height at a quarter of the length
    EXPECT_FLOAT_EQ(parameters.p[1], 20.0f);
    EXPECT_FLOAT_EQ(parameters.p[2], 1.0f); // web
    EXPECT_FLOAT_EQ(parameters.p[3], 2.0f); // flange
    descriptor.shape = 13;
    EXPECT_EQ(Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name), 0);
}

TEST_F(SectionDescriptor, EditorSectionIsNamedByItsNumberAndHeld)
{
    New_Editor_Section();
    EDITOR_SECTION_PTR section = New_Editor_Section();
    SECTION_DESCRIPTOR descriptor;
    Set_Editor_Section_Descriptor(&descriptor, 5, 100, section);
    section.reset();
    Purge_Unreferenced_Editor_Sections(); // the descriptor still holds its section
    EXPECT_EQ(Count_Editor_Sections(), 1);
    SECTION_REQUEST request;
    SECTION_PARAMETERS parameters;
    char name[Request_Name_Size];
    ASSERT_EQ(Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name), 1);
    EXPECT_EQ(request.shape, Request_Editor_Shape);
    EXPECT_STREQ(name, "    #Q000001");
    Delete_Editor_Section(descriptor.editor_section);
    EXPECT_EQ(Resolve_Section_Descriptor(&descriptor, 0.5, &request, &parameters, name), 0);
}

} // namespace
