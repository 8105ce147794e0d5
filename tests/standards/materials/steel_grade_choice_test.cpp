// The choice list of steel grades by library id: the names in order, and the position of the current grade.

#include "host/screen/colours.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"
#include "standards/materials/steel_grade_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SteelGradeChoice, TheNamesOfTheIdsFollowAndTheLastEqualIdIsChosen)
{
    // Eurocode rows 5, 6, 7 (S 235, S 275, S 355) and an id that no row has ("?????").
    const int ids[] = {Eurocode_Set_Id(5), Eurocode_Set_Id(6), Eurocode_Set_Id(7), Eurocode_Set_Id(6), 0x7777};
    Define_Prop_Sheet(100, 100, 499, 399, 1, 1, "Stahlsorte", 0, 1);
    int index = 0;
    const int list = Add_Choice_List_to_PS(200, 150, 120, nullptr, 0, &index, 1);
    EXPECT_EQ(Fill_Steel_Grade_Choice(list, ids, 5, Eurocode_Set_Id(6)), 3) << "the last of the two S 275 entries";
    const sheets::ITEM* item = sheets::Find_Item(list);
    ASSERT_NE(item, nullptr);
    const std::vector<std::string> expected = {Get_Steel_Grade_Name_by_Id(ids[0]), Get_Steel_Grade_Name_by_Id(ids[1]),
                                               Get_Steel_Grade_Name_by_Id(ids[2]), Get_Steel_Grade_Name_by_Id(ids[3]),
                                               "?????"};
    EXPECT_EQ(item->Entries, expected);
    EXPECT_EQ(item->Colour, BLACK_CI);
    EXPECT_EQ(Fill_Steel_Grade_Choice(list, ids, 2, Eurocode_Set_Id(7)), 0) << "no entry of the current grade";
    EXPECT_EQ(item->Entries.size(), 7u);
    EXPECT_EQ(Fill_Steel_Grade_Choice(list, nullptr, 3, 0), 0);
    Undefine_Prop_Sheet();
}

} // namespace
