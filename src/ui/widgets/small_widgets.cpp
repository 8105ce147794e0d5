/*
 * Builds clickable items for a view area from pictures, texts and hot spots. A hot spot is given a
 * value and the caller's target word to receive it, so the target must live as long as the items.
 * The action and work buttons share Add_Picture_Button and differ in their bitmap.
 */
#include "ui/widgets/small_widgets.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"

#include <cstring>

namespace {

constexpr int Pixels_per_Character = 6;
constexpr VALUE_WORD Clicked = 1;

void Add_Picture_Button(int area, const char* picture, int x, int y, VALUE_WORD* target, const char* text,
                        bool write_text)
{
    Add_Picture_to_View_Area(area, picture, x - 20, y - 9, x - 7, y + 4, WHITE_CI);
    const bool has_text = text != nullptr && text[0] != 0;
    // Without a written text the clickable area ends with the picture; a text of 5 characters
    // extends it to x + 30, by an estimated width per character.
    int x2 = x - 7;
    if (has_text && write_text) {
        Add_Text_to_View_Area(area, x, y, text, FONT_BASE, BLACK_CI, 0);
        x2 = x + Pixels_per_Character * static_cast<int>(std::strlen(text));
    }
    Add_Hot_Spot_to_View_Area(area, x - 20, y - 9, x2, y + 4, Clicked, target);
    // The style and comment calls name only the area, not a hot spot, so they must directly follow
    // the one they are meant for.
    Set_Hot_Spot_Style(area, CURSOR_HAND);
    if (has_text) {
        Set_Hot_Spot_Comment(area, text, FONT_BASE, BLACK_CI, 0);
    }
}

} // namespace

void Add_Labelled_Click_Field(int area, int x1, int y1, int x2, int y2, VALUE_WORD* target, const char* text)
{
    Add_Hot_Spot_to_View_Area(area, x1, y1, x2, y2, Clicked, target);
    if (text != nullptr && text[0] != 0) {
        Set_Hot_Spot_Style(area, CURSOR_HAND);
        Set_Hot_Spot_Comment(area, text, FONT_BASE, BLACK_CI, 0);
    }
}

void Add_Action_Button(int area, int x, int y, VALUE_WORD* target, const char* text, int text_only_as_comment)
{
    // The flag is inverted here: 0 writes the text beside the picture, any other value leaves it
    // as the comment alone.
    Add_Picture_Button(area, "act_but.bmp", x, y, target, text, text_only_as_comment == 0);
}

void Add_Work_Button(int area, int x, int y, VALUE_WORD* target, const char* text)
{
    Add_Picture_Button(area, "work_but.bmp", x, y, target, text, true);
}

void Add_Up_Down_Button(int area, int x, int y, VALUE_WORD* target)
{
    constexpr int No_Transparent_Colour = -1;
    Add_Picture_to_View_Area(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, No_Transparent_Colour);
    constexpr VALUE_WORD Up = 1, Down = 2;
    // Both halves write into the same target and meet at y - 3: the upper one gives 1, the lower
    // one 2.
    Add_Hot_Spot_to_View_Area(area, x, y - 12, x + 15, y - 3, Up, target);
    Add_Hot_Spot_to_View_Area(area, x, y - 3, x + 15, y + 5, Down, target);
}
