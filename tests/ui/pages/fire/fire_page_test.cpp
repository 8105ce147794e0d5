// The fire tab's block driven by scripted input, with the tab's round trip after every edit: the working copy stored
// into record units, copied into the position's record, copied back and filled into sheet units again.

#include "ui/pages/fire/fire_page.h"

#include "../annex/annex_page_fixture.h"
#include "fire/fire_design.h"
#include "host/screen/input.h"
#include "host/system/current_object.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/host_colours.h"
#include "standards/annex/nad_record.h"

#include <string>

namespace {

class FIRE_PAGE_TEST : public ANNEX_PAGE_TEST
{
  protected:
    static constexpr int Line_Height = 22, Spacing = 20;

    FIRE_DESIGN Record; ///< the position's record, in record units
    FIRE_DESIGN Copy;   ///< the tab's working copy, in sheet units
    int Layout_Width = 450;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Init_GUI_Colours();
        Get_NAD_Rules_Flag(); // the run's first look chooses an annex; replaced by the recommended values
        Set_NAD_Record_Recommended(&Cur_NAD);
        Set_Current_Object(CURRENT_OBJECT{});
        STEEL_PROFILE profile;
        Init_Fire_Design(&Record);
        Set_Default_Profile_HE280A(&Record.profile);
        Record.fire_duration = 1800;
        Record.shadow_bits = SHADOW_TOP;
        Validate_Fire_Design(&Record, nullptr, 0, 0);
        Load_Copy();
    }

    void Load_Copy()
    {
        Copy_Fire_Design(&Record, &Copy);
        Fill_Fire_Sheet_from_Record(&Copy);
    }
    void Build()
    {
        Clear_View_Area(Area);
        Reset_Widget_States();
        int y = 20;
        Build_Fire_Page(&Copy, Area, 10, &y, Line_Height, Spacing, Layout_Width, 1);
        Refresh_View_Area(Area);
    }
    /// What the tab does after an edit: store, copy both ways, fill, and lay the page out again.
    void Round_Trip()
    {
        Store_Fire_Sheet_in_Record(&Copy);
        Copy_Fire_Design(&Copy, &Record);
        Load_Copy();
        Build();
    }
    void Edit_and_Round_Trip()
    {
        Edit_Once();
        // The Esc that ends the walk into a next field stays unread after the last field of the block.
        if (Script_Events_Left() > 0) {
            End_Input_Script();
            Begin_Input_Script();
        }
        Round_Trip();
    }
    const VIEW_AREA_ITEM* Choice_on(const int* index) const
    {
        return Find([&](const VIEW_AREA_ITEM& item) { return item.Kind == VIEW_CHOICE_LIST && item.Value == index; });
    }
};

TEST_F(FIRE_PAGE_TEST, AGivenTemperatureShowsOneRowAndIsKeptAtTwentyDegreesOrMore)
{
    Record.fire_curve = FIRE_TEMPERATURE_GIVEN;
    Record.steel_temperature = 500;
    Load_Copy();
    Build();
    EXPECT_EQ(Fire_Sheet_Compute_Temperature, 0);
    ASSERT_NE(Find_Text("Querschnittstemperatur"), nullptr);
    EXPECT_EQ(Find_Text("Feuerwiderstandsdauer"), nullptr);
    EXPECT_EQ(Find_Field(&Copy.fire_duration), nullptr);
    Screenshot("fire_page_temperature_given");
    Type_into_Field(*Find_Field(&Copy.steel_temperature), "15");
    Edit_and_Round_Trip();
    EXPECT_DOUBLE_EQ(Record.steel_temperature, 20.0);
    EXPECT_EQ(Record.fire_curve, FIRE_TEMPERATURE_GIVEN);
    // Switching the calculation on brings back the fire duration, in minutes on the sheet and seconds in the record.
    Click_Switch(*Find_Text("Berechnung der Stahltemperatur", VIEW_CHECK_BOX));
    Edit_and_Round_Trip();
    EXPECT_EQ(Record.fire_curve, FIRE_CURVE_STANDARD);
    ASSERT_NE(Find_Field(&Copy.fire_duration), nullptr);
    EXPECT_DOUBLE_EQ(Copy.fire_duration, 30.0);
    Type_into_Field(*Find_Field(&Copy.fire_duration), "90");
    Edit_and_Round_Trip();
    EXPECT_DOUBLE_EQ(Record.fire_duration, 5400.0);
    EXPECT_DOUBLE_EQ(Copy.fire_duration, 90.0);
}

TEST_F(FIRE_PAGE_TEST, StainlessAndTwoShadowedSidesCollapseToWhatTheSheetOffers)
{
    Record.surface_kind = SURFACE_STAINLESS;
    Record.shadow_bits = SHADOW_TOP | SHADOW_BOTTOM;
    Copy_Fire_Design(&Record, &Copy);
    Fill_Fire_Sheet_from_Record(&Copy); // no validation between: the stored record as read
    Build();
    EXPECT_EQ(Fire_Sheet_Emissivity_Choice, FIRE_SHEET_UNTREATED);
    EXPECT_EQ(Fire_Sheet_Shadow_Choice, FIRE_SHEET_SHADOW_TOP);
    ASSERT_NE(Choice_on(&Fire_Sheet_Shadow_Choice), nullptr);
    Round_Trip();
    EXPECT_EQ(Record.surface_kind, SURFACE_UNTREATED);
    EXPECT_EQ(Record.shadow_bits, SHADOW_TOP);
    // A given section factor in 1/m: 1/mm in the record; the shadow list gives way to the given perimeter.
    Type_into_Field(*Find_Field(&Copy.given_section_factor), "150");
    Edit_and_Round_Trip();
    EXPECT_DOUBLE_EQ(Record.given_section_factor, 0.15);
    EXPECT_DOUBLE_EQ(Copy.given_section_factor, 150.0);
    EXPECT_EQ(Choice_on(&Fire_Sheet_Shadow_Choice), nullptr);
}

TEST_F(FIRE_PAGE_TEST, OnlyTheFireProgramChoosesTheCurve)
{
    Record.fire_curve = FIRE_CURVE_HYDROCARBON;
    Load_Copy();
    Build();
    EXPECT_EQ(Choice_on(&Copy.fire_curve), nullptr);
    EXPECT_EQ(Copy.fire_curve, FIRE_CURVE_STANDARD);
    CURRENT_OBJECT fire_program;
    fire_program.Application_Number = 169;
    Set_Current_Object(fire_program);
    Copy.fire_curve = FIRE_CURVE_HYDROCARBON;
    Build();
    EXPECT_NE(Choice_on(&Copy.fire_curve), nullptr);
    EXPECT_EQ(Copy.fire_curve, FIRE_CURVE_HYDROCARBON);
}

TEST_F(FIRE_PAGE_TEST, ProtectedMembersTakeLibraryMaterialsOnlyUnderTheGermanRules)
{
    Record.protection = PROTECTION_CONTOUR;
    Record.protection_material = PROTECTION_MATERIAL_BOARDS;
    Record.protection_thickness = 25;
    Load_Copy();
    Build();
    EXPECT_EQ(Copy.protection_material, PROTECTION_MATERIAL_GIVEN);
    EXPECT_EQ(Choice_on(&Copy.protection_material), nullptr);
    EXPECT_TRUE(Field_Active(&Copy.lambda_p));
    Set_NAD_Record_German(&Cur_NAD);
    Copy.protection_material = PROTECTION_MATERIAL_BOARDS;
    Round_Trip();
    EXPECT_NE(Choice_on(&Copy.protection_material), nullptr);
    EXPECT_FALSE(Field_Active(&Copy.lambda_p)); // the boards' own values, shown only
    EXPECT_TRUE(Field_Active(&Copy.protection_thickness));
    EXPECT_NE(Find_Text("konstruktive Regeln nach DIN 4102-4:1994-03 sind einzuhalten"), nullptr);
    Screenshot("fire_page_boards");
    // Choosing box cladding by its radio button.
    Click_Switch(*Find_Text("Kastenbekleidung", VIEW_RADIO_BUTTON));
    Edit_and_Round_Trip();
    EXPECT_EQ(Record.protection, PROTECTION_BOX);
}

TEST_F(FIRE_PAGE_TEST, NarrowAndWideLayoutsOfEachKindForALook)
{
    struct LOOK
    {
        const char* name;
        int width, protection, shadow_bits;
        bool editor;
    };
    const LOOK looks[] = {{"fire_page_wide_unprotected", 520, PROTECTION_NONE, SHADOW_TOP, false},
                          {"fire_page_narrow_unprotected", 440, PROTECTION_NONE, SHADOW_PERIMETER_GIVEN, false},
                          {"fire_page_wide_box", 520, PROTECTION_BOX, 0, false},
                          {"fire_page_narrow_editor", 440, PROTECTION_NONE, 0, true}};
    Set_NAD_Record_German(&Cur_NAD);
    for (const LOOK& look : looks) {
        Set_Fire_Design_Defaults(&Record);
        Record.protection = look.protection;
        Record.shadow_bits = look.shadow_bits;
        if (look.editor) {
            Record.profile.kind = PROFILE_EDITOR;
            Record.profile.object_type = 1;
        }
        Validate_Fire_Design(&Record, nullptr, 0, 0);
        Load_Copy();
        Layout_Width = look.width;
        Reshape_View_Area(Area, Left, Top, Left + look.width + 10, Bottom);
        Build();
        Screenshot(look.name);
        EXPECT_EQ(Find_Text("(*)  =0: wird berechnet") != nullptr, look.width < 460) << look.name;
        // The labels of rows with a field or a choice end left of the symbol column.
        for (const VIEW_AREA_ITEM& field : View_Area(Area)->Items) {
            if (field.Kind != VIEW_FLOAT_FIELD && field.Kind != VIEW_CHOICE_LIST) {
                continue;
            }
            for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
                if (item.Kind == VIEW_TEXT && item.Y1 == field.Y1 && item.X1 < field.X1 - 40) {
                    EXPECT_LT(item.X1 + Text_Width_in_Font(item.Text, item.Font), field.X1 - 4) << item.Text;
                }
            }
        }
    }
}

} // namespace
