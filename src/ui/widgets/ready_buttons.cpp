// Ready-made bitmap buttons of the widget area.

#include "ui/widgets/ready_buttons.h"

#include "base/installed_programs.h"
#include "host/screen/colours.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"

#include <cstdio>

namespace {

constexpr const char* Import_Strip = "VuzGrImportButton.bmp";
constexpr int Import_Button_Width = 51, Import_Button_Height = 36;
/// The activity words handed to the buttons, kept by the kit as the items point at them.
int Delete_Active = 0;
// There is one word for each kind of button, not for each button placed: two buttons of the same
// kind hold the same address and both follow the state given by the latest call.
int Forces_Import_Active = 0;
int ASCII_Active = 0;
int Browse_Active = 0;

} // namespace

int Add_Delete_All_Loads_Button(int x, int y, const char* comment, int value, int* result, int active)
{
    // The state is copied into a static word first, because the button is given its address and
    // the parameter is gone once this function returns.
    Delete_Active = active;
    Add_Bitmap_Button_to_View_Area(Get_Widget_Area(), x, y, Import_Button_Width, Import_Button_Height, Import_Strip, 36,
                                   Nearest_Color_Index(198, 222, 228), Widget_Hot_Spot_Cursor, comment, value, result,
                                   &Delete_Active);
    if (Get_Widget_Area() < 0) {
        return Get_Widget_Area();
    }
    return Add_Widget_Text_Flag(x + Import_Button_Width, y + 12, ".... alle Lastkollektive löschen", active);
}

int Add_Forces_Import_Button(int x, int y, const char* label, int value, int* result, int active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    // Normalised to 0 or 1: an active of 5 gives 1 with the tool installed and 0 without it. The
    // label, the closing text and the button all point at this word, so they switch together.
    Forces_Import_Active = active != 0 && Has_Forces_Selection_Tool() != 0 ? 1 : 0;
    const int label_width =
        Add_Widget_Text(x, y, label != nullptr ? label : "Lagergrößen importieren aus ", &Forces_Import_Active);
    // The row is built from left to right, each x following from the text width answered before,
    // so the order of these calls fixes the layout.
    const int mark_x = x + label_width;
    // This tests the caller's flag, not the combined word: the text takes the picture's place only
    // when the caller switches the row off.
    if (active != 0) {
        Add_Picture_to_View_Area(Get_Widget_Area(), "VuzK7.bmp", mark_x, y - 12, mark_x + 55, y + 2,
                                 Nearest_Color_Index(255, 255, 255));
    } else {
        Add_Widget_Text(mark_x, y, "K7-", &Forces_Import_Active);
    }
    // The closing text starts at the same distance from the mark in both variants, so the width
    // answered for "K7-" is not needed.
    constexpr int Programs_Offset = 21;
    const int programs_end = mark_x + Programs_Offset +
                             Add_Widget_Text(mark_x + Programs_Offset, y, "Programmen ...", &Forces_Import_Active);
    constexpr int Forces_Button_Height = 33;
    Add_Bitmap_Button_to_View_Area(Get_Widget_Area(), programs_end + 3, y - 23, Import_Button_Width,
                                   Forces_Button_Height, Import_Strip, 0, Nearest_Color_Index(255, 255, 255),
                                   Widget_Hot_Spot_Cursor, "Werte aus Nvo-Bauteil\nimportieren", value, result,
                                   &Forces_Import_Active);
    // 54 is the gap of 3 px plus the button's 51. With a label 160 px wide and a closing text of
    // 80, programs_end is x + 261 and the answer 315.
    return programs_end - x + 54;
}

int Add_ASCII_Import_Button(int x, int y, const char* label, int value, int* result, int active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    ASCII_Active = active;
    char text[256];
    // Only a given label gets " Datei ..." appended; the default is written as it stands. A longer
    // text is cut to 255 characters.
    if (label != nullptr) {
        std::snprintf(text, sizeof text, "%s Datei ...", label);
    } else {
        std::snprintf(text, sizeof text, "%s", "Lastkollektive importieren aus");
    }
    const int width = Add_Widget_Text(x, y, text, &ASCII_Active);
    Add_Bitmap_Button_to_View_Area(Get_Widget_Area(), x + width + 3, y - 16, Import_Button_Width, Import_Button_Height,
                                   Import_Strip, 76, Nearest_Color_Index(255, 255, 255), Widget_Hot_Spot_Cursor,
                                   "Werte aus ASCII-Datei\nimportieren", value, result, &ASCII_Active);
    return width + 54;
}

int Add_File_Browse_Button(int x, int y, int value, int* result, int active)
{
    Browse_Active = active;
    constexpr int Size = 38;
    Add_Bitmap_Button_to_View_Area(Get_Widget_Area(), x, y, Size, Size, "deskbuts.bmp", 250,
                                   Nearest_Color_Index(255, 251, 240), Widget_Hot_Spot_Cursor,
                                   "Aufruf Eplorer um Datei zu finden", value, result, &Browse_Active);
    // One constant serves as width, height and answer, so a caller can place its next item at x +
    // 38.
    return Size;
}
