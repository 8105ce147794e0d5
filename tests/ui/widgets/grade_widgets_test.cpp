// Concrete and reinforcing-steel grade lists and their free-definition sheets.

#include "ui/widgets/grade_widgets.h"

#include "host/sheets/prop_sheet.h"
#include "widget_fixture.h"

#include <cstring>
#include <string>

namespace {

// Builds grade lists, puts them into widgets and runs the free-definition and bar-area sheets on
// scripted input. A sheet call returns only once its sheet has closed, so keys and clicks are
// queued beforehand, or the script's end closes it. Tests that run sheets do so between
// Init_Prop_Sheets and Exit_Prop_Sheets, and each built list goes back through Free_Grade_List.
// Names share one buffer with a fixed stride: entry 2 starts at 2 * Entry_Length.
std::string Name(const GRADE_LIST* list, int index)
{
    return std::string(list->Names.data() + static_cast<std::size_t>(index * list->Entry_Length));
}

} // namespace

TEST(Grade_Lists, TheConcreteListHoldsItsGroupsWithSeparatorsAndIds)
{
    GRADE_LIST* list = Build_Concrete_Grade_List(1, GRADE_DIN1045_CONCRETE | GRADE_LIGHTWEIGHT | GRADE_FREE_CONCRETE);
    EXPECT_EQ(list->Count, 5 + 1 + 15 + 1 + 11 + 1 + 1);
    // Both groups hold an entry with id 8, so the id alone is ambiguous and the flags decide which
    // group is meant.
    const int normal = Find_Grade_List_Index(list, 8, 0), light = Find_Grade_List_Index(list, 8, GRADE_LIGHTWEIGHT);
    EXPECT_EQ(Name(list, normal), "C25/30");
    EXPECT_EQ(Name(list, light), "LC25/28");
    int id = 0, flags = 0;
    Get_Grade_List_Entry(list, 5, &id, &flags); // the separator after B55: the entry above it
    EXPECT_EQ(id, 4);
    // Count is one past the last index; such an index answers id -1 and clears the flags instead
    // of leaving the old values.
    Get_Grade_List_Entry(list, list->Count, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Free_Grade_List(list);
    // With 0 as first argument the 15 unflagged grades drop out, and a single group gets no
    // trailing separator: 5 entries, not 6.
    GRADE_LIST* din = Build_Concrete_Grade_List(0, GRADE_DIN1045_CONCRETE);
    EXPECT_EQ(din->Count, 5);
    Free_Grade_List(din);
    GRADE_LIST* steel = Build_Steel_Grade_List(2);
    EXPECT_EQ(steel->Count, 8);
    EXPECT_EQ(Name(steel, 4), "B500A");
    EXPECT_EQ(steel->Ids[7], Steel_Free_Id);
    Free_Grade_List(steel);
}

TEST_F(WIDGET_TEST, AChoiceOnASeparatorFallsBackToTheEntryAbove)
{
    GRADE_LIST* list = Build_Concrete_Grade_List(1, GRADE_DIN1045_CONCRETE);
    int index = 5;
    // The index is corrected through its pointer while the widget is added, so the caller's 5
    // becomes 4 without any click.
    Add_Widget_Grade_Choice(10, 30, list, &index, nullptr);
    EXPECT_EQ(index, 4);
    Free_Grade_List(list);
}

TEST_F(WIDGET_TEST, FreeRowsShowInPlaceOrBehindALink)
{
    GRADE_LIST* list = Build_Steel_Grade_List(1);
    REBAR_STEEL steel;
    Reset_Reinforcing_Steel(&steel, 1);
    int index = 7; // "frei"
    Set_Material_Parameter_Link_Mode(0);
    EXPECT_EQ(Add_Steel_Grade_Rows(Area, 10, 30, &steel, list, &index), 107);
    Set_Material_Parameter_Link_Mode(1);
    EXPECT_EQ(Add_Steel_Grade_Rows(Area, 10, 30, &steel, list, &index), 23);
    // The link mode is global and outlives the test, so it is put back to 0.
    Set_Material_Parameter_Link_Mode(0);
    Free_Grade_List(list);
}

TEST_F(WIDGET_TEST, CancellingAFreeSheetGivesTheUsersRecordBack)
{
    Init_Prop_Sheets();
    CONCRETE_CLASS concrete;
    Set_Concrete_Class_Values(&concrete, 7, 0, 2400); // C45/55
    const CONCRETE_CLASS before = concrete;
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Edit_Free_Concrete(&concrete), 0);
    EXPECT_DOUBLE_EQ(concrete.F_ck, before.F_ck);
    EXPECT_STREQ(concrete.Name, before.Name);
    REBAR_STEEL steel;
    Reset_Reinforcing_Steel(&steel, 1);
    Script_Key(KEY_ENTER); // the default button of a cancel-help-OK sheet is cancel
    Edit_Free_Reinforcing_Steel(&steel);
    EXPECT_DOUBLE_EQ(steel.F_yk, 500000);
    Exit_Prop_Sheets();
}

#include "../../host/screen/screen_fixture.h"
#include "support/test_paths.h"

#include <filesystem>

TEST_F(SCREEN_TEST, TheFreeDefinitionSheetsForLooking)
{
    Init_Prop_Sheets();
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    // The end actions are lambdas without captures; they can reach these paths only because the
    // strings are static.
    static std::string concrete_shot, steel_shot;
    concrete_shot = (folder / "free_concrete_sheet.png").string();
    steel_shot = (folder / "free_steel_sheet.png").string();
    CONCRETE_CLASS concrete;
    Set_Input_Script_End_Action([] { Write_Screen_PNG(concrete_shot.c_str()); });
    Edit_Free_Concrete(&concrete); // the script's end closes it like Esc
    REBAR_STEEL steel;
    Begin_Input_Script();
    Set_Input_Script_End_Action([] { Write_Screen_PNG(steel_shot.c_str()); });
    Edit_Free_Reinforcing_Steel(&steel);
    Set_Input_Script_End_Action(nullptr);
    EXPECT_TRUE(std::filesystem::exists(concrete_shot));
    Exit_Prop_Sheets();
}

#include "ui/widgets/bar_area_sheet.h"

TEST_F(SCREEN_TEST, TheBarAreaSheetAddsTheCountedBarsAndKeepsTheCounts)
{
    Init_Prop_Sheets();
    // The sheet of 218 x 330 px on the screen centre: rows 25 px apart from 52 px below its top, fields at 82 px.
    constexpr int X1 = 400 - 109, Y1 = 300 - 165;
    // Replaces the count in a row counted from 0: row 3 is clicked at y = 135 + 52 + 75 - 5 = 257.
    // Three backspaces clear an old count of up to three characters, which would otherwise stay in
    // front of the new one.
    const auto set_count = [](int row, const char* count) {
        Script_Click(X1 + 72, Y1 + 52 + 25 * row - 5);
        for (int i = 0; i < 3; ++i) {
            Script_Key(KEY_BACKSPACE);
        }
        Script_Text(count);
        Script_Key(KEY_ENTER);
    };
    set_count(3, "3"); // 12 mm
    set_count(6, "2"); // 20 mm
    static std::string shot;
    shot = (test_support::Binary_Dir() / "screenshots" / "bar_area_sheet.png").string();
    Script_Move(X1 + 150, Y1 + 200);
    Set_Input_Script_End_Action([] { Write_Screen_PNG(shot.c_str()); });
    EXPECT_EQ(Run_Bar_Area_Sheet(), -1); // the script's end breaks off: a picture of the filled sheet
    Set_Input_Script_End_Action(nullptr);
    Begin_Input_Script();
    Script_Click(X1 + 217 - 95 + 30, Y1 + 329 - 32 + 10);
    // 3 * 1.13 + 2 * 3.14 = 9.67 cm², or 0.000967 m². Exact circle areas would give about
    // 0.0009676, outside the tolerance, so the sum rests on rounded bar areas. No counts are typed
    // in this run: they come from the sheet broken off before.
    EXPECT_NEAR(Run_Bar_Area_Sheet(), 0.000967, 1e-9);
    Begin_Input_Script();
    Script_Click(X1 + 217 - 95 + 30, Y1 + 329 - 32 + 10);
    EXPECT_NEAR(Run_Bar_Area_Sheet(), 0.000967, 1e-9); // the counts stayed
    Begin_Input_Script();
    Script_Key(KEY_ESCAPE);
    EXPECT_EQ(Run_Bar_Area_Sheet(), -1);
    Exit_Prop_Sheets();
}
