// The single-weld page: one throat field per weld number in ascending order, three to a row, greyed while the
// weld runs all round.

#include "page_fixture.h"
#include "ui/pages/end_plate/end_plate_pages.h"

namespace {

class SINGLE_WELDS : public END_PLATE_PAGE_TEST
{};

TEST_F(SINGLE_WELDS, SevenWeldsStandThreeToARowInTheOrderOfTheirNumbers)
{
    Record.Weld_Layout = WELD_SINGLE_FILLETS;
    Record.Single_Weld_Count = 7;
    for (int j = 0; j < 7; ++j) {
        Record.Single_Weld_Number[j] = 7 - j; // weld lines listed backwards
        Record.Single_Weld_A[j] = 3.0 + j;
    }
    Build(Build_Single_Welds_Sheet);
    const VIEW_AREA_ITEM* w1 = Find_Number(&Record.Single_Weld_A[6]);
    const VIEW_AREA_ITEM* w3 = Find_Number(&Record.Single_Weld_A[4]);
    const VIEW_AREA_ITEM* w4 = Find_Number(&Record.Single_Weld_A[3]);
    const VIEW_AREA_ITEM* w7 = Find_Number(&Record.Single_Weld_A[0]);
    ASSERT_TRUE(w1 && w3 && w4 && w7);
    EXPECT_EQ(w1->Y1, w3->Y1);
    EXPECT_EQ(w3->X1 - w1->X1, 2 * 140);
    EXPECT_EQ(w4->X1, w1->X1);
    EXPECT_EQ(w4->Y1 - w1->Y1, Row);
    EXPECT_EQ(w7->Y1 - w1->Y1, 2 * Row);
    EXPECT_TRUE(Is_Active(w1));
    EXPECT_EQ(Count_Text("Dicke"), 3);
    EXPECT_EQ(Find_Text("aktuell nicht aktiviert"), nullptr);
}

TEST_F(SINGLE_WELDS, TheWeldAllRoundGreysTheFieldsAndTheDrawingShowsTheWelds)
{
    Record.Weld_Layout = WELD_ALL_ROUND;
    Build(Build_Single_Welds_Sheet);
    Screenshot("single_welds_page");
    EXPECT_NE(Find_Text("aktuell nicht aktiviert"), nullptr);
    ASSERT_GT(Record.Single_Weld_Count, 0);
    const VIEW_AREA_ITEM* field = Find_Number(&Record.Single_Weld_A[0]);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(Is_Active(field));
    int drawings = 0;
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        drawings += item.Kind == VIEW_DRAWING;
    }
    EXPECT_EQ(drawings, 1);
}

} // namespace
