// The EN 1996 and EN 1999 parameter pages driven by scripted input.

#include "ui/pages/annex/nad_ec6_ec9_pages.h"

#include "annex_page_fixture.h"
#include "standards/annex/nad_ec6_ec9.h"

#include <cstdio>
#include <memory>

namespace {

using FILE_PTR = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Runs the masonry and aluminium pages through the same cycle: build the sheet over a block, find
// a field by its value's address, queue input, call Edit_Once and check the block. Both blocks
// start from the German values, which the last test relies on. The edited blocks are written to a
// temporary file and read into a second block, which must equal the first.
class NAD_EC6_EC9_PAGES_TEST : public ANNEX_PAGE_TEST
{
  protected:
    NAD_EC6 Masonry;
    NAD_EC9 Aluminium;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Set_NAD_EC6_German(&Masonry);
        Set_NAD_EC9_German(&Aluminium);
        // This page has a single fold flag, kept outside the fixture; the first test folds it, so
        // it is opened again for each test.
        NAD_EC6_Section_Unfolded = 1;
    }
};

TEST_F(NAD_EC6_EC9_PAGES_TEST, TheMasonryPageShowsEverySituationAndFolds)
{
    Build_NAD_EC6_Sheet(Area, &Masonry, 1);
    Screenshot("nad_ec6_page");
    for (double* value : {&Masonry.Gamma_M_Persistent, &Masonry.Gamma_M_Accidental, &Masonry.Gamma_M_Earthquake,
                          &Masonry.Gamma_M_Serviceability}) {
        EXPECT_TRUE(Field_Active(value));
    }
    const VIEW_AREA_ITEM* head = Find_Text("EN 1996-1-1 (Eurocode 6)", VIEW_CHECK_BOX);
    ASSERT_NE(head, nullptr);
    Click_Switch(*head);
    // Edit_Once reports 1 when the input changed something; the read-only test below expects 0.
    EXPECT_EQ(Edit_Once(), 1);
    Build_NAD_EC6_Sheet(Area, &Masonry, 1);
    EXPECT_EQ(Find_Field(&Masonry.Gamma_M_Persistent), nullptr);
    // The heading has to stay when its section is folded, as it is the switch that opens it again.
    EXPECT_NE(Find_Text("EN 1996-1-1 (Eurocode 6)", VIEW_CHECK_BOX), nullptr);
}

TEST_F(NAD_EC6_EC9_PAGES_TEST, AnEditedMasonryFactorSurvivesTheAnnexTextForm)
{
    Build_NAD_EC6_Sheet(Area, &Masonry, 1);
    const VIEW_AREA_ITEM* field = Find_Field(&Masonry.Gamma_M_Accidental);
    ASSERT_NE(field, nullptr);
    Type_into_Field(*field, "1,25");
    EXPECT_EQ(Edit_Once(), 1);
    const FILE_PTR stream(std::tmpfile(), std::fclose);
    ASSERT_TRUE(stream);
    ASSERT_EQ(Write_NAD_EC6_Block(stream.get(), &Masonry), 0);
    std::rewind(stream.get());
    NAD_EC6 read;
    ASSERT_EQ(Read_NAD_EC6_Block(stream.get(), &read), 0);
    EXPECT_EQ(Equal_NAD_EC6(&read, &Masonry), 1);
    // Equality alone would also hold if the typing had been lost, so the edited value is checked
    // by itself.
    EXPECT_DOUBLE_EQ(read.Gamma_M_Accidental, 1.25);
}

TEST_F(NAD_EC6_EC9_PAGES_TEST, TheAluminiumPageEditsTheJointFactorsAndTheConstant)
{
    Build_NAD_EC9_Sheet(Area, &Aluminium, 1);
    Screenshot("nad_ec9_page");
    EXPECT_NE(Find_Text("Kapitel"), nullptr);
    for (double* value :
         {&Aluminium.Gamma_M0, &Aluminium.Gamma_M2, &Aluminium.Yield_Constant, &Aluminium.Gamma_Mp_ser}) {
        EXPECT_TRUE(Field_Active(value));
    }
    // This field is not among those checked above; "2,5" must be stored as 2.5.
    const VIEW_AREA_ITEM* field = Find_Field(&Aluminium.Gamma_Ma);
    ASSERT_NE(field, nullptr);
    Type_into_Field(*field, "2,5");
    EXPECT_EQ(Edit_Once(), 1);
    const FILE_PTR stream(std::tmpfile(), std::fclose);
    ASSERT_TRUE(stream);
    ASSERT_EQ(Write_NAD_EC9_Block(stream.get(), &Aluminium), 0);
    std::rewind(stream.get());
    NAD_EC9 read;
    ASSERT_EQ(Read_NAD_EC9_Block(stream.get(), &read), 0);
    EXPECT_EQ(Equal_NAD_EC9(&read, &Aluminium), 1);
    EXPECT_DOUBLE_EQ(read.Gamma_Ma, 2.5);
}

TEST_F(NAD_EC6_EC9_PAGES_TEST, ShownBlocksCannotBeChanged)
{
    Build_NAD_EC9_Sheet(Area, &Aluminium, 0);
    EXPECT_FALSE(Field_Active(&Aluminium.Gamma_M1));
    Build_NAD_EC6_Sheet(Area, &Masonry, 0);
    // Unlike a folded field, a read-only one is still laid out, so it can be found and typed into.
    const VIEW_AREA_ITEM* field = Find_Field(&Masonry.Gamma_M_Persistent);
    ASSERT_NE(field, nullptr);
    Type_into_Field(*field, "2");
    EXPECT_EQ(Edit_Once(), 0);
    // 1.5 is the value that Set_NAD_EC6_German gave; the typed 2 must not reach the block.
    EXPECT_DOUBLE_EQ(Masonry.Gamma_M_Persistent, 1.5);
}

} // namespace
