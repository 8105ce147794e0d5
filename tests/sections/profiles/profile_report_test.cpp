// The profile's text in the output list: names, dimension texts and values as an engineer reads them.

#include "host/system/environment.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_report.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Goes through a real temporary file because the report writes to a FILE stream. The flags pass
// through unchanged, and the file disappears when it is closed.
std::string Report(STEEL_PROFILE* profile, int long_form, int with_values, int flags)
{
    std::FILE* file = std::tmpfile();
    Write_Profile_Report(profile, file, long_form, with_values, flags);
    // The stream position after the last write is the number of bytes written, so the string must
    // be sized before the rewind, which sets that position to 0.
    std::string text(std::size_t(std::ftell(file)), ' ');
    std::rewind(file);
    // fread fills the string first, then resize cuts it to the bytes really read.
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// DATA is set before the reset so that the lookups of the test start from the shipped library and
// not from state left by an earlier test.
class ProfileReport : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
    }
};

// A library profile kept by a name the library does not hold (an L 160 × 80 × 12) once stood in the list as
// "Profil L 160x80x12" without a word, and its section check then failed with no reason given.
TEST_F(ProfileReport, ALibraryNameTheLibraryDoesNotHoldIsSaidWhereItIsNamed)
{
    EXPECT_TRUE(Is_Missing_Library_Name("L 160x80x12"));
    EXPECT_FALSE(Is_Missing_Library_Name("IPE300"));
    // A bare name without its finish still resolves to a record, so it must not count as missing.
    EXPECT_FALSE(Is_Missing_Library_Name("RHS 200x100x8"));
    STEEL_PROFILE angle;
    Init_Profile(&angle);
    // Set_Library_Profile fails for a name it cannot find, so a library profile with an unknown
    // name is put together by hand.
    angle.kind = PROFILE_LIBRARY;
    angle.type = PROFILE_ANGLE;
    std::snprintf(angle.name, sizeof angle.name, "L 160x80x12");
    const std::string text = Report(&angle, 0, 0, 0);
    EXPECT_TRUE(Has(text, "Profil  L 160x80x12 (nicht in der Profilbibliothek enthalten)")) << text;
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    EXPECT_FALSE(Has(Report(&ipe, 0, 0, 0), "nicht in der Profilbibliothek"));
}

TEST_F(ProfileReport, LibraryProfileWithAndWithoutValues)
{
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    const std::string name_only = Report(&ipe, 0, 0, 0);
    // The newline straight after the name proves that neither padding blanks nor a note follow it.
    EXPECT_TRUE(Has(name_only, "Profil  IPE300\n")) << name_only;
    EXPECT_FALSE(Has(name_only, "h = ")) << name_only;
    const std::string short_form = Report(&ipe, 0, 1, 0);
    // The ╬ sequences are part of the report's own text and are matched literally; each doubled
    // backslash is one character there.
    EXPECT_TRUE(Has(short_form,
                    "h = 300.0 mm, t╬\\w╬r = 7.1 mm, b╬\\f╬r = 150.0 mm, t╬\\f╬r = 10.7 mm, gewalzt mit r = "
                    "15.0 mm\n"))
        << short_form;
    // The profile holds mm units and the list shows cm: A of about 5381 mm² is divided by 100 to
    // give 53.81 cm², I_y by 10⁴.
    EXPECT_TRUE(Has(short_form, "A = 53.81 cm², I╬\\y╬r = 8355.96 cm╬/4╬r")) << short_form;
    const std::string long_form = Report(&ipe, 1, 1, 0);
    EXPECT_TRUE(Has(long_form, "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 7.1 mm\n")) << long_form;
    EXPECT_TRUE(Has(long_form, "gewalztes Profil, Ausrundungsradius r = 15.0 mm\n")) << long_form;
    EXPECT_TRUE(Has(long_form, "plastische Widerstandsmomente W╬\\pl,y╬r = 628.36 cm·")) << long_form;
    EXPECT_TRUE(Has(long_form, "Querschnittsfläche A = 53.81 cm², Umfang U = ")) << long_form;
}

TEST_F(ProfileReport, ParametricShapes)
{
    STEEL_PROFILE welded;
    Init_Profile(&welded);
    welded.type = PROFILE_I;
    // Flange widths of 200 and 250 make the report name upper and lower flange separately, where
    // the IPE300 gets a single width and thickness.
    welded.h = 400.0, welded.t_w = 10.0, welded.b_o = 200.0, welded.t_fo = 20.0, welded.b_u = 250.0, welded.t_fu = 20.0;
    welded.a_o = welded.a_u = 5.0;
    // Even without values a parametric profile lists its dimensions, whereas the library profile
    // gives just its name.
    const std::string text = Report(&welded, 0, 0, 0);
    EXPECT_TRUE(Has(text, "Profilparameter (I-Profil):\n")) << text;
    EXPECT_TRUE(Has(text, "b╬\\fo╬r = 200.0 mm, t╬\\fo╬r = 20.0 mm, b╬\\fu╬r = 250.0 mm, t╬\\fu╬r = 20.0 mm, Kehlnaht "
                          "a = 5.0 mm\n"))
        << text;
    STEEL_PROFILE none;
    Init_Profile(&none);
    EXPECT_TRUE(Has(Report(&none, 0, 1, 0), "╬HProfil nicht möglich"));
    STEEL_PROFILE box;
    Init_Profile(&box);
    box.type = PROFILE_BOX;
    box.h = 300.0, box.t_w = 8.0, box.b_o = box.b_u = 200.0, box.t_fo = box.t_fu = 12.0;
    // t_w is the thickness of one web, so the two webs of this box are 8 mm each.
    EXPECT_TRUE(Has(Report(&box, 0, 0, 0), "t╬\\w╬r = 8.0 mm (2x)"));
}

TEST_F(ProfileReport, ThickWalledEditorSectionListsItsPoints)
{
    STEEL_PROFILE editor;
    Init_Profile(&editor);
    editor.kind = PROFILE_EDITOR;
    editor.object_type = 1;
    editor.editor_section = New_Editor_Section();
    // Each row exercises one optional column: node 2 prints 0.250 and leaves its -1 blank, node 3
    // leaves its 0.0 blank and prints 1.
    editor.nodes = {{1, 0.0, 0.0, 0.0, -1}, {2, 100.0, 0.0, 0.25, -1}, {3, 100.0, 50.0, 0.0, 1}};
    editor.editor.A = 5000.0, editor.editor.width = 100.0, editor.editor.height = 50.0;
    const std::string text = Report(&editor, 1, 1, 0);
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 28.5 32.5\n")) << text;
    // The blank last column keeps its width, hence the four spaces before the newline.
    EXPECT_TRUE(Has(text, " 2      100.0     0.0   0.250    \n")) << text;
    EXPECT_TRUE(Has(text, " 3      100.0    50.0           1\n")) << text;
    EXPECT_TRUE(Has(text, "Profilhöhe, -breite h = 50.0 mm, b = 100.0 mm")) << text;
    // The fixture does not empty this shared container. The checks before it are EXPECTs, which
    // carry on after a failure; a failing ASSERT would skip this line.
    Editor_Sections.clear();
}

TEST_F(ProfileReport, ThinWalledEditorTables)
{
    const PROFILE_NODE nodes[] = {{1, 0.0, 0.0, 0.0, 0}, {2, 100.0, 0.0, 0.0, 0}};
    // One plate from node 1 to node 2, 10 mm thick at its start and 12 mm at its end; unequal
    // values reveal swapped columns.
    const PROFILE_LINE lines[] = {{1, 1, 2, 0, 10.0, 12.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
    std::FILE* file = std::tmpfile();
    // Report needs a profile, but this writer takes bare arrays with their counts, so the text is
    // read back here in the same way.
    Write_Editor_Profile_Tables(nodes, 2, lines, 1, file);
    std::string text(std::size_t(std::ftell(file)), ' ');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    // In this table the row ends right after the coordinates, without the two further columns of
    // the thick-walled one.
    EXPECT_TRUE(Has(text, " 2      100.0     0.0\n")) << text;
    EXPECT_TRUE(Has(text, "d╬\\a╬r,d╬\\e╬r: Blechdicke am Anfang,Ende")) << text;
    EXPECT_TRUE(Has(text, "4.4 4.6 14.5 30.5\n")) << text;
    EXPECT_TRUE(Has(text, " 1       1    2   10.00   12.00\n")) << text;
}

} // namespace
