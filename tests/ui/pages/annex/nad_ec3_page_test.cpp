// The EN 1993 parameter page driven by scripted input: its sections by the running program
// and the EN 1993 edition, folding, fields that cannot be changed, and an edited value
// that survives the annex file's text form.

#include "ui/pages/annex/nad_ec3_page.h"

#include "annex_page_fixture.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_position_data.h"

#include <cstdio>
#include <memory>

namespace {

// Builds the EN 1993 page from a Block with the German values and checks which sections, clauses
// and fields appear and which of them can be edited. What is shown depends on three things: Block,
// the global fold flags and the global edition setting, all put into a known state before each
// test. Scripted clicks write into Block or the fold flags when Edit_Once runs. The page must then
// be built again before the new state can be looked up.
class NAD_EC3_PAGE_TEST : public ANNEX_PAGE_TEST
{
  protected:
    NAD_EC3 Block;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Set_NAD_EC3_German(&Block);
        Set_NAD_Version_Env(3, 0);
        // The first and third sections start open, the others folded, so a single build shows both
        // cases.
        const int unfolded[EC3_SECTION_COUNT] = {1, 0, 1, 0, 0, 0};
        std::copy(std::begin(unfolded), std::end(unfolded), NAD_EC3_Section_Unfolded);
    }
    void TearDown() override
    {
        // The edition is a global setting; without this a test that switches to the newer one
        // would pass it on to later tests.
        Set_NAD_Version_Env(3, 0);
        ANNEX_PAGE_TEST::TearDown();
    }
};

TEST_F(NAD_EC3_PAGE_TEST, WithoutAProgramEverySectionIsOfferedInTheOlderNumbering)
{
    Build_NAD_EC3_Page(Area, &Block, 1);
    Screenshot("nad_ec3_page");
    // All six heads are expected although only two sections are open: folding hides the content of
    // a section, never its head.
    for (const char* title : {"EN 1993-1-1 (Eurocode 3, Grundnorm)", "EN 1993-1-2 (Eurocode 3, Brandfall)",
                              "EN 1993-1-8 (Eurocode 3, Anschlüsse)", "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
                              "EN 1993-1-9 (Eurocode 3, Ermüdung)", "EN 1993-6 (Eurocode 3, Kranbahnen)"}) {
        EXPECT_NE(Find_Text(title, VIEW_CHECK_BOX), nullptr) << title;
    }
    for (const char* clause : {"5.3.2", "6.1", "6.3.2.2", "6.3.2.3", "2.2"}) {
        EXPECT_NE(Find_Text(clause), nullptr) << clause;
    }
    // Unfolded sections show their fields, folded ones none.
    EXPECT_TRUE(Field_Active(&Block.Part_1.Imperfection_Elastic[CURVE_D]));
    EXPECT_TRUE(Field_Active(&Block.Part_1.Gamma_M2_Accidental));
    EXPECT_TRUE(Field_Active(&Block.Part_8.Gamma_Mu));
    // A field in a folded section is not greyed but absent, hence the null. The struct and the
    // page are divided differently: Gamma_M_fi is a member of Part_1 but appears under the fire
    // section.
    EXPECT_EQ(Find_Field(&Block.Part_1.Gamma_M_fi), nullptr);
    EXPECT_EQ(Find_Field(&Block.Part_8.Gamma_M_ser), nullptr);
    // The German annex gives neither f nor kc: kc comes from Table 6.6.
    ASSERT_EQ(Block.Part_1.F_Given, 0);
    ASSERT_EQ(Block.Part_1.Kc_from_Table, 1);
    EXPECT_FALSE(Field_Active(&Block.Part_1.F));
    EXPECT_FALSE(Field_Active(&Block.Part_1.Kc));
}

TEST_F(NAD_EC3_PAGE_TEST, TheNewerEditionRenumbersAndDropsTheOlderBucklingRows)
{
    ASSERT_EQ(Set_NAD_Version_Env(3, 1), 1);
    // With every section open, a field that is not found has been dropped by the edition and is
    // not merely folded away.
    for (int& unfolded : NAD_EC3_Section_Unfolded) {
        unfolded = 1;
    }
    Build_NAD_EC3_Page(Area, &Block, 1);
    Screenshot("nad_ec3_page_newer");
    for (const char* clause : {"7.3.3", "8.1", "8.3.2.3", "4.3.2", "5.1", "7.1"}) {
        EXPECT_NE(Find_Text(clause), nullptr) << clause;
    }
    EXPECT_EQ(Find_Text("6.3.2.2"), nullptr);
    EXPECT_NE(Find_Field(&Block.Part_1.Lambda_LT_0), nullptr);
    EXPECT_EQ(Find_Field(&Block.Part_1.Beta_LT), nullptr);
    EXPECT_EQ(Find_Field(&Block.Part_1.Kc), nullptr);
}

TEST_F(NAD_EC3_PAGE_TEST, AClickOnASectionHeadFoldsItAndAnotherUnfoldsIt)
{
    Build_NAD_EC3_Page(Area, &Block, 1);
    const VIEW_AREA_ITEM* fire = Find_Text("EN 1993-1-2 (Eurocode 3, Brandfall)", VIEW_CHECK_BOX);
    ASSERT_NE(fire, nullptr);
    Click_Switch(*fire);
    EXPECT_EQ(Edit_Once(), 1);
    Build_NAD_EC3_Page(Area, &Block, 1);
    EXPECT_NE(Find_Field(&Block.Part_1.Gamma_M_fi), nullptr);

    const VIEW_AREA_ITEM* basic = Find_Text("EN 1993-1-1 (Eurocode 3, Grundnorm)", VIEW_CHECK_BOX);
    ASSERT_NE(basic, nullptr);
    Click_Switch(*basic);
    EXPECT_EQ(Edit_Once(), 1);
    Build_NAD_EC3_Page(Area, &Block, 1);
    EXPECT_EQ(Find_Field(&Block.Part_1.Gamma_M0), nullptr);
    // The folded head leaves the next head 30 pixels below it.
    fire = Find_Text("EN 1993-1-2 (Eurocode 3, Brandfall)", VIEW_CHECK_BOX);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->Y1, 50);
    Screenshot("nad_ec3_page_folded");
}

TEST_F(NAD_EC3_PAGE_TEST, GivingUpTheFactorFMakesTheKcChoiceEditable)
{
    // The German values leave Kc_from_Table at 1, so two things now lock the Kc field: the given
    // factor f and the choice of the table. The test removes them one after the other, with a
    // build after each click.
    Block.Part_1.F_Given = 1;
    Build_NAD_EC3_Page(Area, &Block, 1);
    EXPECT_TRUE(Field_Active(&Block.Part_1.F));
    EXPECT_FALSE(Field_Active(&Block.Part_1.Kc));
    const VIEW_AREA_ITEM* given = Find_Text("Faktor f vorgeben", VIEW_CHECK_BOX);
    ASSERT_NE(given, nullptr);
    Click_Switch(*given);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(Block.Part_1.F_Given, 0);
    Build_NAD_EC3_Page(Area, &Block, 1);
    EXPECT_FALSE(Field_Active(&Block.Part_1.F));
    const VIEW_AREA_ITEM* own_kc = Find([](const VIEW_AREA_ITEM& item) {
        // Number_A is 0, the value this button puts into Kc_from_Table. The gap in the text is
        // part of the string and must match exactly.
        return item.Kind == VIEW_RADIO_BUTTON && item.Number_A == 0 && item.Text == "k   vorgeben";
    });
    ASSERT_NE(own_kc, nullptr);
    Click_Switch(*own_kc);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(Block.Part_1.Kc_from_Table, 0);
    Build_NAD_EC3_Page(Area, &Block, 1);
    EXPECT_TRUE(Field_Active(&Block.Part_1.Kc));
}

TEST_F(NAD_EC3_PAGE_TEST, AShownBlockCannotBeChanged)
{
    Build_NAD_EC3_Page(Area, &Block, 0);
    Screenshot("nad_ec3_page_shown");
    const VIEW_AREA_ITEM* field = Find_Field(&Block.Part_1.Gamma_M1);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(Field_Active(&Block.Part_1.Gamma_M1));
    // The click and the keys are sent although the field is greyed. 1.3 differs from the stored
    // 1.1, so a value that got through would be noticed.
    Type_into_Field(*field, "1,3");
    // 0 means that the area received the click and changed nothing; if the sheet had ended with
    // another code, Edit_Once would answer -1.
    EXPECT_EQ(Edit_Once(), 0);
    EXPECT_DOUBLE_EQ(Block.Part_1.Gamma_M1, 1.1);
    // The fold switches stay usable.
    EXPECT_TRUE(*Find_Text("EN 1993-1-1 (Eurocode 3, Grundnorm)", VIEW_CHECK_BOX)->Active);
}

TEST_F(NAD_EC3_PAGE_TEST, AValueTypedOnThePageSurvivesTheAnnexTextForm)
{
    Build_NAD_EC3_Page(Area, &Block, 1);
    // This field can be found without unfolding anything, because its section is one of the two
    // that SetUp opens.
    const VIEW_AREA_ITEM* field = Find_Field(&Block.Part_8.Gamma_M3);
    ASSERT_NE(field, nullptr);
    Type_into_Field(*field, "1,35");
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_DOUBLE_EQ(Block.Part_8.Gamma_M3, 1.35);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), std::fclose);
    ASSERT_TRUE(stream);
    ASSERT_EQ(Write_NAD_EC3_Block(stream.get(), &Block), 0);
    // The stream stands at its end after writing; without going back the reader would find no
    // block.
    std::rewind(stream.get());
    NAD_EC3 read;
    ASSERT_EQ(Read_NAD_EC3_Block(stream.get(), &read, EC3_ANNEX_FILE), 0);
    read.Rules_Flag = Block.Rules_Flag; // the annex file's head line carries it
    // 0 means equal. The comparison covers the block as a whole, so it also notices a value that
    // the edit never touched but the text form lost.
    EXPECT_EQ(Compare_NAD_EC3(&read, &Block), 0);
    EXPECT_DOUBLE_EQ(read.Part_8.Gamma_M3, 1.35);
}

} // namespace
