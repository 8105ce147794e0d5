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

/// A plate of an editor section, 100 x 10 mm (a line of 10 cm, 1 cm thick), with S235 on both sides, a plate
/// t1 = 20 mm, γ_M2 = 1.25 and γ_M0 = 1.0, ready for its weld check.
class EditorSectionWeldPlate : public ::testing::Test
{
  protected:
    void SetUp() override
    {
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

        Init_Weld_Line_Check(&rec);
        rec.gamma_M2 = 1.25;
        rec.gamma_M0 = 1.0;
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
    }
    void TearDown() override
    {
        Editor_Sections.clear();
        Set_Base_Path(nullptr);
        Set_Editor_Input_File_Name(Default_Editor_Input_File_Name);
    }

    const test_support::SCRATCH_DIR scratch;
    WELD_LINE_CHECK rec;
};

/// EN 1993-1-8 (4.4), S235 (f_u = 360 N/mm², β_w = 0.8), γ_M2 = 1.25: f_vw,d = 360 / (√3 · 0.8 · 1.25) = 207.85 N/mm².
const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);

TEST_F(EditorSectionWeldPlate, FilletWeldsAreTestedOnTheSectionOfDoubleTheirThroat)
{
    // Welded all round with a = 4 mm under N = 40 kN: the weld section is the plate's line at 2a = 8 mm,
    // σ_w = 40000 / (100 · 8) = 50 N/mm² at every point.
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
    EXPECT_NEAR(rec.U_max, 50.0 / f_vw_d, 0.001);
    EXPECT_NE(written.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(written.find("= 50.0 N/mm"), std::string::npos) << written;
    EXPECT_NE(written.find("= 8.0 mm,  a = 4.0 mm"), std::string::npos) << written;
    EXPECT_NE(written.find("   50.0     8.0 "), std::string::npos) << written; // σ_w and t2 of a table row

    // With the table switch off detail 2 gives the result line alone.
    const double U = rec.U_max;
    EXPECT_EQ(Check_Editor_Section_Welds(&rec, nullptr, 2, 0), 0);
    EXPECT_DOUBLE_EQ(rec.U_max, U);
}

TEST_F(EditorSectionWeldPlate, TheGoverningPointByHand)
{
    // Fillet welds a = 4 mm: the weld section 100 x 8 mm, A = 800 mm², W = 8 · 100² / 6 = 13333 mm³. Fully
    // penetrated butt welds keep the plate: 100 x 10 mm, A = 1000 mm², t2 = a = 10 mm, and a butt weld of full
    // penetration is as strong as the weaker part it joins (EN 1993-1-8 4.7.1): U = σ / (f_y / γ_M0), 235 N/mm².
    struct CASE
    {
        const char* what;
        double N, M_y, contact_share;
        bool full_butt;
        double sigma, t2, U; ///< of the governing point
    };
    const CASE cases[] = {
        // σ = 40000 / 800 = 50 N/mm² everywhere.
        {"tension", 40e3, 0.0, 0.0, false, 50.0, 8.0, 50.0 / f_vw_d},
        // σ = −50 N/mm², of which 40 % go through contact: σ = −30, σ_w = 30 N/mm².
        {"compression in part by contact", -40e3, 0.0, 0.4, false, -30.0, 8.0, 30.0 / f_vw_d},
        // ±10⁶ / 13333 = ±75 N/mm² at the plate's ends; the compressed end is reduced to 45, the tensioned governs.
        {"bending with contact", 0.0, 1e6, 0.4, false, 75.0, 8.0, 75.0 / f_vw_d},
        // σ = 40000 / 1000 = 40 N/mm².
        {"full butt weld", 40e3, 0.0, 0.0, true, 40.0, 10.0, 40.0 / 235.0},
    };
    for (const CASE& c : cases) {
        rec.N = c.N;
        rec.M_y = c.M_y;
        rec.contact_share = c.contact_share;
        rec.weld_kind = c.full_butt ? WELD_BUTT : WELD_FILLET;
        rec.full_penetration = c.full_butt ? 1 : 0;
        const EDITOR_SECTION_WELD_FINDINGS f = Find_Editor_Section_Welds(rec);
        EXPECT_EQ(f.Stage, EDITOR_WELDS_TESTED) << c.what;
        EXPECT_EQ(f.Result, 0) << c.what;
        ASSERT_FALSE(f.Points.empty()) << c.what;
        EXPECT_NEAR(f.Governing.sigma, c.sigma, 0.01) << c.what;
        EXPECT_NEAR(f.Governing.sigma_w, std::fabs(c.sigma), 0.01) << c.what;
        EXPECT_DOUBLE_EQ(f.Governing.t2, c.t2) << c.what;
        EXPECT_DOUBLE_EQ(f.Governing.a, c.full_butt ? c.t2 : c.t2 / 2.0) << c.what;
        EXPECT_NEAR(f.Governing.U, c.U, 0.001) << c.what;
        EXPECT_DOUBLE_EQ(rec.U_max, f.Governing.U) << c.what;
        for (const EDITOR_WELD_POINT& p : f.Points) {
            EXPECT_LE(p.U, f.Governing.U + 0.001) << c.what << " point " << p.Number;
        }
    }

    // No throat: the stresses are not formed, the check fails.
    rec.weld_kind = WELD_FILLET;
    rec.full_penetration = 0;
    rec.throat[0] = 0.0;
    const EDITOR_SECTION_WELD_FINDINGS none = Find_Editor_Section_Welds(rec);
    EXPECT_EQ(none.Stage, EDITOR_WELDS_NO_STRESSES);
    EXPECT_EQ(none.Result, 1);
    EXPECT_EQ(rec.U_max, -1.0);
}

} // namespace
