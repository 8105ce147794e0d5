// The EN 1992 parameter page driven by scripted input: its three sections, folding, a page
// only shown, the German rules, and an edited value that survives the annex text form.

#include "ui/pages/annex/nad_ec2_page.h"

#include "annex_page_fixture.h"
#include "standards/annex/nad_ec2.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Builds the EN 1992 page from one Block into the view area of the base fixture, then finds its
// items by their text or by the address of the value they show. Fields and buttons are bound to
// Block's members, so a scripted edit lands in Block and can be checked there. Clicks and keys are
// only queued by the helpers; Edit_Once plays them and answers 1 when something changed. A changed
// fold state or edition of Block shows up on the page only after Build_NAD_EC2_Sheet has run
// again.
class NAD_EC2_PAGE_TEST : public ANNEX_PAGE_TEST
{
  protected:
    NAD_EC2 Block;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Set_NAD_EC2_Recommended(&Block);
        // The fold states are global and outlive a test, and one test below folds sections.
        // Opening them all here keeps the tests independent of their order.
        for (int& unfolded : NAD_EC2_Section_Unfolded) {
            unfolded = 1;
        }
    }

    /// Screenshots of the whole page, one a screen height.
    void Screenshots(const std::string& name)
    {
        int width = 0, height = 0, visible_width = 0, visible_height = 0;
        View_Area_Content_Size(Area, &width, &height);
        View_Area_Visible_Size(Area, &visible_width, &visible_height);
        // Each step is 20 pixels shorter than the visible height, so neighbouring pictures
        // overlap: with 500 visible pixels the tops are 0, 480, 960. The lower edge is cut off at
        // the content height for the last part.
        for (int part = 0, top = 0; top < height; ++part, top += visible_height - 20) {
            Scroll_View_Area_to_Show(Area, 0, top, 10, std::min(height, top + visible_height - 1));
            Screenshot(name + "_" + std::to_string(part));
        }
        Scroll_View_Area_to_Show(Area, 0, 0, 10, 10);
    }

    int Check_Box_Y(const char* title) const
    {
        const VIEW_AREA_ITEM* head = Find_Text(title, VIEW_CHECK_BOX);
        // A missing head gives -1, which matches no expected position, so the comparison fails
        // instead of reading through a null pointer.
        return head ? head->Y1 : -1;
    }
};

// Find_Text compares whole strings, so these titles must equal the page's heads to the letter.
constexpr const char* Buildings = "EN 1992-1-1 (Eurocode 2, Hochbau)";
constexpr const char* Fire = "EN 1992-1-2 (Eurocode 2, Brandfall)";
constexpr const char* Bridges = "EN 1992-2 (Eurocode 2, Betonbrücken)";

TEST_F(NAD_EC2_PAGE_TEST, WithoutAProgramAllThreeSectionsAndTheirGroupsAreShown)
{
    Build_NAD_EC2_Sheet(Area, &Block, 1);
    Screenshots("nad_ec2_page");
    for (const char* clause :
         {"2.4.2.4", "3.1.6",  "11.3.5", "12.3.1", "4.4.1.2", "5.2",   "5.5",   "5.8.3.1", "6.2.2",  "6.3.2(4)",
          "11.6.1",  "12.6.3", "6.2.3",  "6.2.5",  "7.4.2",   "9.2.2", "9.6.2", "6.4.2.2", "5.10.9", "7.2"}) {
        EXPECT_NE(Find_Text(clause), nullptr) << clause;
    }
    for (double* value : {&Block.Gamma_c[3], &Block.C_min_dur[11], &Block.Joint_nu[3], &Block.K_System[4],
                          &Block.Stress_Limit_K[4], &Block.R_inf[1], &Block.As_min_Columns_Lower_Bridges}) {
        // Field_Active is false for a missing field as well as for a greyed one, so this proves
        // both that the field exists and that it can be edited.
        EXPECT_TRUE(Field_Active(value));
    }
    // The torsion rows repeat the shear row's form choice without changing it.
    int shear_buttons = 0, shown_buttons = 0;
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        // The buttons of both rows are bound to the same Nu_Form, so the address alone cannot tell
        // them apart; the Active flag does. Two choices in each row give 2 active and 2 inactive
        // buttons.
        if (item.Kind == VIEW_RADIO_BUTTON && item.Value == &Block.Nu_Form) {
            (*item.Active ? shear_buttons : shown_buttons) += 1;
        }
    }
    EXPECT_EQ(shear_buttons, 2);
    EXPECT_EQ(shown_buttons, 2);
    EXPECT_FALSE(Field_Active(&Block.Gamma_M_fi));
    // This text belongs to a page that is only shown; the test with the last argument 0 expects
    // it.
    EXPECT_EQ(Find_Text("für die Anforderungsklasse S4"), nullptr);
}

TEST_F(NAD_EC2_PAGE_TEST, FoldedSectionsLeaveTheirHeadsThirtyPixelsApart)
{
    NAD_EC2_Section_Unfolded[EC2_SECTION_BUILDINGS] = 0;
    Build_NAD_EC2_Sheet(Area, &Block, 1);
    // The first head stands at 20 and a folded section takes 30 pixels, so the second comes to 20
    // + 30 = 50. The box behind it reaches from 13 above to 6 below that, 37 to 56.
    EXPECT_EQ(Check_Box_Y(Fire), 50);
    const VIEW_AREA_ITEM* fire_box =
        Find([](const VIEW_AREA_ITEM& item) { return item.Kind == VIEW_FILLED_BOX && item.Y1 == 37 && item.Y2 == 56; });
    EXPECT_NE(fire_box, nullptr);

    // A click on the fire head folds it as well; then the bridges follow at 80.
    const VIEW_AREA_ITEM* head = Find_Text(Fire, VIEW_CHECK_BOX);
    ASSERT_NE(head, nullptr);
    Click_Switch(*head);
    EXPECT_EQ(Edit_Once(), 1);
    // The fire section was folded by the click, this one is folded directly through its flag; the
    // build that follows has to respect both.
    NAD_EC2_Section_Unfolded[EC2_SECTION_BRIDGES] = 0;
    Build_NAD_EC2_Sheet(Area, &Block, 1);
    EXPECT_EQ(Check_Box_Y(Buildings), 20);
    EXPECT_EQ(Check_Box_Y(Fire), 50);
    EXPECT_EQ(Check_Box_Y(Bridges), 80);
    EXPECT_EQ(Find_Field(&Block.Gamma_c[0]), nullptr);
    Screenshot("nad_ec2_page_folded");
}

TEST_F(NAD_EC2_PAGE_TEST, AShownPageGreysEveryFieldAndNamesTheRequirementClass)
{
    Build_NAD_EC2_Sheet(Area, &Block, 0);
    EXPECT_NE(Find_Text("für die Anforderungsklasse S4"), nullptr);
    // Active is read without a null check, so each field and radio button must carry a flag. The
    // item's Y1 in the message tells which row failed.
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        if (item.Kind == VIEW_FLOAT_FIELD || item.Kind == VIEW_RADIO_BUTTON) {
            EXPECT_EQ(*item.Active, 0) << item.Y1;
        }
    }
    EXPECT_TRUE(*Find_Text(Buildings, VIEW_CHECK_BOX)->Active);
}

TEST_F(NAD_EC2_PAGE_TEST, UnderTheGermanRulesTheFireFactorsAreOneAndOnlyShown)
{
    Block.Rules_Flag = 1;
    // A value other than 1 makes the effect visible: the build itself writes 1.0 into Block,
    // without any click.
    Block.K_m = 0.9;
    Build_NAD_EC2_Sheet(Area, &Block, 1);
    Screenshot("nad_ec2_page_german");
    EXPECT_DOUBLE_EQ(Block.K_m, 1.0);
    EXPECT_DOUBLE_EQ(Block.K_High_Strength_Columns, 1.0);
    EXPECT_FALSE(Field_Active(&Block.K_m));
    EXPECT_EQ(Find_Field(&Block.Lambda_lim), nullptr); // "s. NA-DE" in its place
    EXPECT_EQ(Find_Field(&Block.Rho_w_min), nullptr);
    EXPECT_NE(Find_Text("(Fkt. wird ignoriert)"), nullptr);
}

TEST_F(NAD_EC2_PAGE_TEST, AValueTypedOnThePageSurvivesTheAnnexTextForm)
{
    Build_NAD_EC2_Sheet(Area, &Block, 1);
    const VIEW_AREA_ITEM* field = Find_Field(&Block.Alpha_cc);
    ASSERT_NE(field, nullptr);
    // The page takes a decimal comma; "0,85" is stored as 0.85.
    Type_into_Field(*field, "0,85");
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(Block.Alpha_cc, 0.85);
    const VIEW_AREA_ITEM* formula = Find([&](const VIEW_AREA_ITEM& item) {
        // All buttons of one choice share the address of V_min_Form; Number_A is the value that a
        // button stands for.
        return item.Kind == VIEW_RADIO_BUTTON && item.Value == &Block.V_min_Form && item.Number_A == EC2_FORM_VALUE;
    });
    ASSERT_NE(formula, nullptr);
    Click_Switch(*formula);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(Block.V_min_Form, EC2_FORM_VALUE);

    // The deleter closes the temporary file even when a failed ASSERT leaves the test early.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), std::fclose);
    ASSERT_TRUE(stream);
    ASSERT_EQ(Write_NAD_EC2_Block(stream.get(), &Block), 0);
    // Reading after writing on the same stream needs a repositioning in between, and the reader
    // has to start at the block's beginning.
    std::rewind(stream.get());
    NAD_EC2 read;
    ASSERT_EQ(Read_NAD_EC2_Block(stream.get(), &read), 0);
    EXPECT_EQ(Compare_NAD_EC2(&read, &Block), 0);
    // The two edited values are also checked by name, so the test does not rest on Compare_NAD_EC2
    // alone.
    EXPECT_DOUBLE_EQ(read.Alpha_cc, 0.85);
    EXPECT_EQ(read.V_min_Form, EC2_FORM_VALUE);
}

} // namespace
