/*
 * Draws the items of sheet pages by forwarding to the view area with the font already chosen.
 * Label, Unit and Leader send their colour through Or_Grey, so one Active flag greys them
 * together, while Text, Heading, Note and Number draw the colour they are given and rely on the
 * caller to have greyed it. Greying changes only the look: whether a field takes input is decided
 * by the flag slot handed in with it, which callers get from Take_Enable_Flag.
 */
#include "ui/widgets/fragments/fragment_pen.h"

#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"

FRAGMENT_PEN FRAGMENT_PEN::For(int area, int active, int label_colour)
{
    return FRAGMENT_PEN{area, active, label_colour};
}

int FRAGMENT_PEN::Or_Grey(int colour) const
{
    return Active ? colour : GUI_Colour_Table.silver;
}
int FRAGMENT_PEN::Label() const
{
    return Or_Grey(Label_Colour);
}
int FRAGMENT_PEN::Unit() const
{
    return Or_Grey(GUI_Colour_Table.dark_grey);
}
int FRAGMENT_PEN::Leader() const
{
    return Or_Grey(GUI_Colour_Table.grey);
}

void FRAGMENT_PEN::Text(int x, int y, const char* text, int colour) const
{
    Add_Text_to_View_Area(Area, x, y, text, Font_Normal(), colour, 0);
}

void FRAGMENT_PEN::Heading(int x, int y, const char* text, int colour) const
{
    Add_Text_to_View_Area(Area, x, y, text, Font_Heading(), colour, 0);
}

void FRAGMENT_PEN::Note(int x, int y, const char* text, int colour) const
{
    Add_Text_to_View_Area(Area, x, y, text, Font_Small(), colour, 0);
}

void FRAGMENT_PEN::Symbol(int x, int y, const char* symbol, const char* index, int index_dx) const
{
    Text(x, y, symbol, Label());
    // A null or empty index adds no second item, so a caller without an index may pass either.
    if (index != nullptr && index[0] != 0) {
        Note(x + index_dx, y + 2, index, Label());
    }
}

void FRAGMENT_PEN::Number(int x, int y, double* value, const char* format, int* flag, VIEW_CHANGE_FUNCTION clamp,
                          int colour) const
{
    Add_Float_Field_to_View_Area(Area, x, y, value, format, Font_Normal(), colour, flag);
    // The callback goes to the item added last, so this has to follow the field directly; an item
    // added in between would receive it instead.
    if (clamp != nullptr) {
        Set_Callback_of_Last_View_Item(Area, clamp);
    }
}

void FRAGMENT_PEN::Check_Box(int x, int y, const char* text, int* value, int* flag, int font) const
{
    Add_Check_Box_to_View_Area(Area, x, y, text, font != 0 ? font : Font_Normal(), Label(), value, flag);
}

void FRAGMENT_PEN::Radio(int x, int y, const char* text, int own_value, int* selection, int* flag, int font) const
{
    Add_Radio_Button_to_View_Area(Area, x, y, text, font != 0 ? font : Font_Normal(), Label(), own_value, selection,
                                  flag);
}

int* Take_Enable_Flag(bool enabled)
{
    return Take_Widget_State(enabled ? GUI_Colour_Table.enabled : GUI_Colour_Table.disabled);
}

int Font_Normal()
{
    return GUI_Colour_Table.font_normal;
}
int Font_Heading()
{
    return GUI_Colour_Table.font_heading;
}
int Font_Small()
{
    return GUI_Colour_Table.font_small;
}
