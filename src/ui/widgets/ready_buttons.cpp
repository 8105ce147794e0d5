// Ready-made bitmap buttons of the widget area.

#include "ui/widgets/ready_buttons.h"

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
int ASCII_Active = 0;
int Browse_Active = 0;

} // namespace

int Add_Delete_All_Loads_Button(int x, int y, const char* comment, int value, int* result, int active)
{
    Delete_Active = active;
    Add_Bitmap_Button_to_View_Area(Get_Widget_Area(), x, y, Import_Button_Width, Import_Button_Height, Import_Strip, 36,
                                   Nearest_Color_Index(198, 222, 228), Widget_Hot_Spot_Cursor, comment, value, result,
                                   &Delete_Active);
    if (Get_Widget_Area() < 0) {
        return Get_Widget_Area();
    }
    return Add_Widget_Text_Flag(x + Import_Button_Width, y + 12, ".... alle Lastkollektive löschen", active);
}

int Add_ASCII_Import_Button(int x, int y, const char* label, int value, int* result, int active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    ASCII_Active = active;
    char text[256];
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
    return Size;
}
