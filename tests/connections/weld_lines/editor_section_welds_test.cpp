#include "connections/weld_lines/editor_section_welds.h"

#include "base/base_path.h"
#include "host/system/environment.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_editor_export.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/profile_library.h"
#include "standards/materials/steel_material.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TEST(EditorSectionWelds, OnlyLoadedEditorSectionsWithAThroatAreTested)
{
    WELD_LINE_CHECK rec;
    Init_Weld_Line_Check(&rec);
    rec.N = 1e3;
    rec.U_max = 0.5;
    // Not an editor section: untouched.
    EXPECT_EQ(Check_Editor_Section_Welds(&rec, nullptr, 0, 0), 0);
    EXPECT_EQ(rec.U_max, 0.5);

    rec.profile.kind = PROFILE_EDITOR;
    rec.N = 0.0;
    rec.M_x = 5e-5; // below 1e-4 N·mm: unloaded
    EXPECT_EQ(Check_Editor_Section_Welds(&rec, nullptr, 0, 0), 0);
    EXPECT_EQ(rec.U_max, 0.0);

    // A fillet weld without throat carries nothing: a failure, never a fulfilled check.
    rec.N = 1e3;
    rec.contact_share = 0.9;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 1);
    EXPECT_EQ(rec.U_max, -1.0);
    EXPECT_EQ(rec.contact_share, Max_Contact_Share);
}

TEST(EditorSectionWelds, FilletWeldsAreTestedOnTheSectionOfDoubleTheirThroat)
{
    // A plate of an editor section, 100 x 10 mm, welded all round with a = 4 mm under N = 40 kN: the weld section
    // is the plate's line at 2a = 8 mm, σ_w = 40000 / (100 · 8) = 50 N/mm² at every point.
    const test_support::SCRATCH_DIR scratch;
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    Init_Profile_Manager_Link(nullptr);
    Set_Base_Path(scratch.File("POS").c_str());
    Set_Editor_Input_File_Name("_01.PYN");
    Set_Conversion_File_Extension("_01.DVP");
    Set_Exchange_File_Path("");
    Editor_Sections.clear();
    Invalidate_Section_Cache();
    EXCHANGE_SOURCE source;
    source.nodes = {{1, 0.0, 0.0}, {2, 0.0, 10.0}};
    EXCHANGE_LINE line;
    line.id = 1, line.node_a = 1, line.node_b = 2, line.t_a = line.t_b = 1.0;
    source.lines.push_back(line);

    WELD_LINE_CHECK rec;
    Init_Weld_Line_Check(&rec);
    rec.gamma_M2 = 1.25;
    rec.profile.kind = PROFILE_EDITOR;
    Reset_and_Check_Steel_Material(&rec.profile.steel);
    Reset_and_Check_Steel_Material(&rec.plate.Material);
    rec.profile.editor_section = Write_Exchange_File(source, Get_Section_File_Path());
    ASSERT_NE(rec.profile.editor_section, nullptr);
    ASSERT_EQ(Import_Editor_Section_File(&rec.profile, 0), 0);
    Check_Profile(&rec.profile, nullptr, 0, "");
    ASSERT_EQ(Write_Editor_Input_File(), 0); // the section's block, from which the check builds it
    rec.plate.T = 20.0;
    rec.throat[0] = 4.0;
    rec.N = 40e3;

    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&text, &size);
    const int result = Check_Editor_Section_Welds(&rec, list, 2, 1);
    std::fclose(list);
    const std::string written(text, size);
    std::free(text);
    if (std::FILE* look = std::fopen((test_support::Binary_Dir() / "screenshots" / "editor_section_welds.OLI").c_str(),
                                     "wb")) { // for a look by eye: build/listview FILE --pdf OUT
        std::fwrite(written.data(), 1, written.size(), look);
        std::fclose(look);
    }
    EXPECT_EQ(result, 0) << written;
    // EN 1993-1-8 (4.4), S235: f_vw,d = 360 / (√3 · 0.8 · 1.25) = 207.8 N/mm².
    EXPECT_NEAR(rec.U_max, 50.0 / (360.0 / (std::sqrt(3.0) * 0.8 * 1.25)), 0.001);
    EXPECT_NE(written.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(written.find("= 50.0 N/mm"), std::string::npos) << written;
    EXPECT_NE(written.find("= 8.0 mm,  a = 4.0 mm"), std::string::npos) << written;
    EXPECT_NE(written.find("   50.0     8.0 "), std::string::npos) << written; // σ_w and t2 of a table row

    // With the table switch off detail 2 gives the result line alone.
    const double U = rec.U_max;
    EXPECT_EQ(Check_Editor_Section_Welds(&rec, nullptr, 2, 0), 0);
    EXPECT_DOUBLE_EQ(rec.U_max, U);

    Editor_Sections.clear();
    Set_Base_Path(nullptr);
    Set_Editor_Input_File_Name(Default_Editor_Input_File_Name);
}

} // namespace
