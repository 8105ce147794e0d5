// The EN 1995 parameter page driven by scripted input: every factor over its picture, the
// crack-factor method that greys its two values, the German rules' clause table, a page only
// shown, and an edited value that survives the annex text form.

#include "ui/pages/annex/nad_ec5_page.h"

#include "annex_page_fixture.h"
#include "standards/annex/nad_ec5.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using FILE_PTR = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Drives the timber parameter page as a user would: a sheet is built over Block, a field is looked
// up by the address of the double it edits or a switch by its label, scripted input is queued for
// it, and Edit_Once lets the page take that input. The checks then read Block, the fold flags or
// the items in the view area. A sheet shows the state at the time it was built, so a test that
// changes folding or the method builds it again before looking further. The last test also sends
// the edited block through a file and back.
class NAD_EC5_PAGE_TEST : public ANNEX_PAGE_TEST
{
  protected:
    NAD_EC5 Block;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Set_NAD_EC5_Defaults(&Block);
        // The fold flags lie outside Block and outlive a test. The folding test leaves one at 0,
        // so without this reset a later test in the same process would miss that section's fields.
        std::fill(std::begin(NAD_EC5_Section_Unfolded), std::end(NAD_EC5_Section_Unfolded), 1);
    }

    /// Screenshots of the whole page, one a screen height.
    void Screenshots(const std::string& name)
    {
        int width = 0, height = 0, visible_width = 0, visible_height = 0;
        View_Area_Content_Size(Area, &width, &height);
        View_Area_Visible_Size(Area, &visible_width, &visible_height);
        // Each step is 20 less than the visible height, so neighbouring pictures overlap. With a
        // content height of 1000 and 400 visible, the tops are 0, 380 and 760, and the last bottom
        // is cut to 1000. The visible height must exceed 20, or top would never advance.
        for (int part = 0, top = 0; top < height; ++part, top += visible_height - 20) {
            Scroll_View_Area_to_Show(Area, 0, top, 10, std::min(height, top + visible_height - 1));
            Screenshot(name + "_" + std::to_string(part));
        }
        Scroll_View_Area_to_Show(Area, 0, 0, 10, 10);
    }

    // Returns addresses inside Block, not copies, because Field_Active identifies a field by the
    // address of its value.
    std::vector<double*> All_Factors()
    {
        std::vector<double*> factors = {&Block.Gamma_M_Solid,  &Block.Gamma_M_Glulam, &Block.Gamma_M_Accidental,
                                        &Block.Gamma_M_Fire,   &Block.K_shape_Factor, &Block.K_shape_Max,
                                        &Block.NCI_LTB_Factor, &Block.K_cr_Solid,     &Block.K_cr_Other};
        for (auto& row : Block.K_mod) {
            for (double& value : row) {
                factors.push_back(&value);
            }
        }
        for (double& value : Block.K_def) {
            factors.push_back(&value);
        }
        // Looping over pointers keeps the addresses those of Block's own limits; a loop over
        // copies would yield addresses that no field edits.
        for (EC5_DEFLECTION_LIMIT* limit : {&Block.W_inst, &Block.W_fin, &Block.W_net_fin}) {
            factors.push_back(&limit->Span);
            factors.push_back(&limit->Cantilever);
        }
        return factors;
    }
};

TEST_F(NAD_EC5_PAGE_TEST, EveryFactorHasAnEditableFieldAndEveryPictureIsDrawn)
{
    Build_NAD_EC5_Sheet(Area, &Block, 1);
    Screenshots("nad_ec5_page");
    for (double* value : All_Factors()) {
        EXPECT_TRUE(Field_Active(value)) << value - &Block.Gamma_M_LVL;
    }
    int pictures = 0;
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        // The comparison counts as 1 or 0, so the sum is the number of drawings.
        pictures += item.Kind == VIEW_DRAWING;
    }
    EXPECT_EQ(pictures, 9);
    for (int picture = 1; picture <= 9; ++picture) {
        EXPECT_EQ(Draw_NAD_EC5_Picture(picture, 0, 0), 1) << picture;
    }
    // Pictures are numbered from 1 to 9; the numbers just outside, 0 and 10, must report 0.
    EXPECT_EQ(Draw_NAD_EC5_Picture(0, 0, 0), 0);
    EXPECT_EQ(Draw_NAD_EC5_Picture(10, 0, 0), 0);
    // Without the German rules the clause table offers the two crack factors and no annex switches.
    EXPECT_EQ(Find_Text("NA.20 anwenden", VIEW_CHECK_BOX), nullptr);
    EXPECT_NE(Find_Text("Andere"), nullptr);
}

TEST_F(NAD_EC5_PAGE_TEST, TheGermanCrackRuleGreysTheTwoCrackFactors)
{
    Block.Crack_Method = EC5_CRACK_GERMAN_RULE;
    Build_NAD_EC5_Sheet(Area, &Block, 1);
    EXPECT_FALSE(Field_Active(&Block.K_cr_Solid));
    EXPECT_FALSE(Field_Active(&Block.K_cr_Other));
    // A factor unrelated to cracking stays editable, which shows that the method greys its two
    // values and not the whole page.
    EXPECT_TRUE(Field_Active(&Block.K_shape_Factor));
}

TEST_F(NAD_EC5_PAGE_TEST, UnderTheRulesTheCrackCheckBoxChoosesTheMethod)
{
    Block.Rules_Flag = 1;
    Build_NAD_EC5_Sheet(Area, &Block, 1);
    Screenshots("nad_ec5_page_german");
    for (const char* label : {"Tabelle NA.4 anwenden", "NA.11 anwenden", "Vereinfachtes Verfahren", "NA.20 anwenden",
                              "NA.8.6 (NA.7) anwenden"}) {
        EXPECT_NE(Find_Text(label, VIEW_CHECK_BOX), nullptr) << label;
    }
    EXPECT_NE(Find_Text("Gipskarton, etc."), nullptr);
    const VIEW_AREA_ITEM* crack = Find_Text("k", VIEW_CHECK_BOX);
    ASSERT_NE(crack, nullptr);
    Click_Switch(*crack);
    Edit_Once();
    EXPECT_EQ(Block.Crack_Method, EC5_CRACK_GERMAN_RULE);
    // Built and looked up again, so that the second click goes to an item of the current layout;
    // that click must switch the method back.
    Build_NAD_EC5_Sheet(Area, &Block, 1);
    crack = Find_Text("k", VIEW_CHECK_BOX);
    ASSERT_NE(crack, nullptr);
    Click_Switch(*crack);
    Edit_Once();
    EXPECT_EQ(Block.Crack_Method, EC5_CRACK_BLOCK_VALUES);
}

TEST_F(NAD_EC5_PAGE_TEST, APageOnlyShownChangesNothing)
{
    Build_NAD_EC5_Sheet(Area, &Block, 0);
    for (double* value : All_Factors()) {
        EXPECT_FALSE(Field_Active(value));
    }
}

TEST_F(NAD_EC5_PAGE_TEST, AFoldedSectionHidesItsFields)
{
    Build_NAD_EC5_Sheet(Area, &Block, 1);
    const VIEW_AREA_ITEM* head = Find_Text("Modifikationsbeiwerte", VIEW_CHECK_BOX);
    ASSERT_NE(head, nullptr);
    Click_Switch(*head);
    Edit_Once();
    EXPECT_EQ(NAD_EC5_Section_Unfolded[EC5_SECTION_MODIFICATION], 0);
    Build_NAD_EC5_Sheet(Area, &Block, 1);
    // A folded section lays out no field at all, rather than a grey one, while the deformation
    // factors in another section stay editable.
    EXPECT_EQ(Find_Field(&Block.K_mod[0][0]), nullptr);
    EXPECT_TRUE(Field_Active(&Block.K_def[0]));
}

TEST_F(NAD_EC5_PAGE_TEST, AnEditedModificationFactorSurvivesTheAnnexTextForm)
{
    Build_NAD_EC5_Sheet(Area, &Block, 1);
    const VIEW_AREA_ITEM* field = Find_Field(&Block.K_mod[2][1]);
    ASSERT_NE(field, nullptr);
    // Typed with a decimal comma, as the page expects; "0,75" must arrive in the block as 0.75.
    Type_into_Field(*field, "0,75");
    Edit_Once();
    EXPECT_DOUBLE_EQ(Block.K_mod[2][1], 0.75);
    const FILE_PTR stream(std::tmpfile(), std::fclose);
    ASSERT_TRUE(stream);
    ASSERT_EQ(Write_NAD_EC5_Block(stream.get(), &Block), 0);
    // The stream stands at its end after writing, and C requires a repositioning between writing
    // and reading the same stream.
    std::rewind(stream.get());
    NAD_EC5 read;
    ASSERT_EQ(Read_NAD_EC5_Block(stream.get(), &read, 1), 0);
    EXPECT_DOUBLE_EQ(read.K_mod[2][1], 0.75);
    EXPECT_EQ(Compare_NAD_EC5(&read, &Block), 0);
}

} // namespace
