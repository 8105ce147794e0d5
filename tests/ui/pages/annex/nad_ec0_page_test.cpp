// The EN 1990 parameter page driven by scripted input: its fields over the table pictures,
// folding, a page only shown, and an edited factor that survives the annex text form.

#include "ui/pages/annex/nad_ec0_page.h"

#include "annex_page_fixture.h"
#include "standards/annex/nad_ec0.h"

#include <cstdio>
#include <memory>

namespace {

class NAD_EC0_PAGE_TEST : public ANNEX_PAGE_TEST
{
  protected:
    NAD_EC0 Block;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Set_NAD_EC0_Defaults(&Block);
        NAD_EC0_Buildings_Open = 1;
        NAD_EC0_Bridges_Open = 1;
    }
};

TEST_F(NAD_EC0_PAGE_TEST, EveryTableRowHasItsFieldsAndTheTrackFactorRowsNoPsi1)
{
    Build_NAD_EC0_Sheet(Area, &Block, 1);
    Screenshot("nad_ec0_page");
    for (double* value :
         {&Block.Building_Gamma[0][0].Sup, &Block.Building_Gamma[1][5].Inf, &Block.Building_Gamma[2][6].Sup,
          &Block.Building_Psi_2_E[11], &Block.Bridge_Gamma[1][13].Sup, &Block.Bridge_Gamma[2][14].Inf,
          &Block.Road_Psi[13].Psi_2, &Block.Foot_Psi[6].Psi_0, &Block.Rail_Psi[30].Psi_1, &Block.Track_Factor[2]}) {
        EXPECT_TRUE(Field_Active(value));
    }
    // Not in the tables: the accidental action outside its situation, bridge row 12, and ψ1 as a.
    for (const double* value : {&Block.Bridge_Gamma[0][13].Sup, &Block.Bridge_Gamma[0][11].Sup,
                                &Block.Rail_Psi[0].Psi_1, &Block.Rail_Psi[8].Psi_1, &Block.Building_Gamma[0][5].Sup}) {
        EXPECT_EQ(Find_Field(value), nullptr);
    }
    // Rows follow 22 pixels apart.
    EXPECT_EQ(Find_Field(&Block.Building_Gamma[0][1].Sup)->Y1 - Find_Field(&Block.Building_Gamma[0][0].Sup)->Y1, 22);
}

TEST_F(NAD_EC0_PAGE_TEST, AClosedBuildingSectionMovesTheBridgesUp)
{
    Build_NAD_EC0_Sheet(Area, &Block, 1);
    const int open_y = Find_Field(&Block.Bridge_Gamma[0][0].Sup)->Y1;
    const VIEW_AREA_ITEM* bar = Find([](const VIEW_AREA_ITEM& item) { return item.Kind == VIEW_CHECK_BOX; });
    ASSERT_NE(bar, nullptr);
    Click_Switch(*bar);
    EXPECT_EQ(Edit_Once(), 1);
    EXPECT_EQ(NAD_EC0_Buildings_Open, 0);
    Build_NAD_EC0_Sheet(Area, &Block, 1);
    EXPECT_EQ(Find_Field(&Block.Building_Gamma[0][0].Sup), nullptr);
    EXPECT_LT(Find_Field(&Block.Bridge_Gamma[0][0].Sup)->Y1, open_y);
    Screenshot("nad_ec0_page_bridges");
}

TEST_F(NAD_EC0_PAGE_TEST, AnEditedFactorSurvivesTheAnnexTextFormAndAShownPageIsFixed)
{
    Build_NAD_EC0_Sheet(Area, &Block, 1);
    const VIEW_AREA_ITEM* field = Find_Field(&Block.Building_Psi[8].Psi_0);
    ASSERT_NE(field, nullptr);
    Type_into_Field(*field, "0,55");
    EXPECT_EQ(Edit_Once(), 1);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), std::fclose);
    ASSERT_TRUE(stream);
    ASSERT_EQ(Write_NAD_EC0_Block(stream.get(), &Block), 0);
    std::fputs("\n\n#EC2\n", stream.get()); // in an annex file the next block follows
    std::rewind(stream.get());
    NAD_EC0 read;
    Set_NAD_EC0_Defaults(&read);
    ASSERT_EQ(Read_NAD_EC0_Block(stream.get(), &read, 1), 0);
    EXPECT_EQ(Compare_NAD_EC0(&read, &Block), 0);
    EXPECT_DOUBLE_EQ(read.Building_Psi[8].Psi_0, 0.55);

    Build_NAD_EC0_Sheet(Area, &Block, 0);
    EXPECT_FALSE(Field_Active(&Block.Building_Gamma[0][0].Sup));
}

} // namespace
