// Every widget kind on one page, drawn for a look by eye (build/screenshots).

#include "host/screen/colours.h"
#include "ui/widgets/input_widgets.h"
#include "ui/widgets/value_registries.h"
#include "ui/widgets/widget_hover.h"
#include "ui/widgets/widget_text.h"
#include "ui/widgets/world_drawing.h"
#include "widget_fixture.h"

// Puts the widget kinds on one page, draws them and saves a picture to be judged by eye; the one
// value checked is the force. The flags on, shown and off show widgets as editable, display-only
// and greyed. The area is registered and the nesting depth set before the first widget is added,
// and both are undone at the end.
TEST_F(WIDGET_TEST, GalleryOfWidgetKinds)
{
    int dx = 0, dy = 0;
    Register_Widget_Area(2000, Area, Left, Top, Right, Bottom, &dx, &dy);
    // SetUp selected the area before it had a registry entry, so it is selected again now that it
    // has one.
    Select_Widget_Area(Area);
    Set_Sheet_Nesting_Depth(1);
    int on = WIDGET_EDITABLE, shown = WIDGET_DISPLAY_ONLY, off = WIDGET_GREYED;
    int preload = 1, slip = 0, method = 2;
    double force = 125400, thickness = 20, density = 1400, gap = 2.5;
    int bolts = 6;
    char name[32] = "Stirnplatte links";
    const char grades[3][8] = {"S235", "S355", "S460"};
    int grade = 1;
    VALUE_WORD answer = 0;

    Add_Widget_Shadow_Text(10, 20, "Verbindung", nullptr);
    Add_Widget_Text(10, 40, "Normaltext", &on);
    Add_Widget_Text(120, 40, "inaktiv", &off);
    Add_Widget_Indexed_Text(200, 40, "f", "ub", nullptr);
    Add_Widget_Text_Index_Exponent(250, 40, "W", "pl", "3", nullptr);
    Add_Widget_Underlined_Text(320, 40, "unterstrichen", nullptr);
    Add_Widget_Boxed_Text(440, 40, "gerahmt", nullptr);
    Add_Widget_Text_Hot_Spot(10, 60, "Verweis", &answer, 1, &on);
    Add_Widget_Small_Text(100, 60, "klein", nullptr);
    Add_Widget_Label(300, 60, "rechtsbündig", LABEL_BASELINE, LABEL_RIGHT, nullptr);

    Add_Widget_Check_Box(10, 90, "vorgespannt", &preload, &on);
    Add_Widget_Check_Box(160, 90, "gleitfest", &slip, &shown);
    Add_Widget_Check_Box(300, 90, "gesperrt", &preload, &off);
    // Both buttons share method and carry their own value, so with method at 2 the second is the
    // chosen one.
    Add_Widget_Radio_Button(10, 115, "elastisch", 1, &method, &on);
    Add_Widget_Radio_Button(160, 115, "plastisch", 2, &method, &on);
    // The list gets the first string's address and steps 8 bytes to the next, which must stay the
    // row length of grades.
    Add_Widget_Choice_List(300, 115, grades[0], nullptr, 8, 3, &grade, &on);
    Add_Widget_Choice_List(420, 115, grades[0], nullptr, 8, 3, &grade, &shown);

    Add_Widget_Labelled_Float_Field(10, 145, "Dicke", &thickness, 6, 1, "mm", &on);
    // The factor 0.001 turns the stored 125400 into 125.40 kN on the page.
    Add_Widget_Indexed_Float_Field(200, 145, "N", "Ed", &force, 0.001, 8, 2, "kN", &on);
    Add_Widget_Float_Field(420, 145, &gap, 6, 1, &shown);
    Add_Widget_Int_Field(10, 170, &bolts, 3, &on);
    Add_Widget_Padded_Text_Field(100, 170, name, 20, &on);
    Add_Widget_Density_Field(300, 170, &density, nullptr);

    Add_Widget_Frame_Button(Area, 10, 190, 100, 0, 0, 0, 0x808080, 0, "Neu", &answer, 2, 1);
    Add_Widget_Frame_Button(Area, 120, 190, 100, 0, 0, 0, 0x808080, 0, "Gesperrt", &answer, 3, 0);
    Add_Widget_Text_Button(Area, 230, 190, 100, 0, 0, "Übernehmen", &answer, 4, 1);

    Set_Widget_Background(0xD6E6F6);
    Fill_World_Circle(60, 260, 25);
    Draw_World_Circle(60, 260, 25);
    const double xs[] = {120, 200, 160}, ys[] = {285, 285, 235};
    Set_Widget_Background(0xF0C8A0);
    Fill_World_Polygon(3, xs, ys);
    Draw_World_Arc(260, 260, 25, 0, 3);
    Draw_World_Dimension_Line(DIMENSION_WORLD, 320, 280, 480, 280, 12);
    Draw();
    Screenshot("widget_gallery");
    Release_Sheet_Level_Values(1, false);
    Set_Sheet_Nesting_Depth(0);
    // Read after the release, so a rounded value written back from the field would show.
    EXPECT_DOUBLE_EQ(force, 125400);
    Unregister_Widget_Area();
}
