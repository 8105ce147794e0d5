#pragma once
// The text box: a multi-line, word-wrapped text over the caller's buffer with a maximum
// length (view-area item kind 19). Its text always ends with a line break that the caret
// never passes, so that typing inserts before it and it cannot be deleted.

#include <vector>

struct VIEW_AREA_ITEM;

/// The layout and editing state of one text box, owned by its item.
struct TEXT_BOX_STATE
{
    int Line_Count = 0;
    int Caret_X = 0, Caret_Y = 0; ///< screen; Caret_X 0: no caret drawn
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Font = 4099;
    int Background = 0, Text_Colour = 0;
    int Maximum_Length = 0, Length = 0;
    int Visible_Lines = 0, First_Visible = 0;
    std::vector<int> Lines; ///< start offset of each line; the last entry is the length
    int Caret = 0;          ///< offset of the character before which typing inserts
    char* Text = nullptr;   ///< the caller's buffer
    int Selection_Start = -1, Selection_End = -1;
    VIEW_AREA_ITEM* Item = nullptr;
};

/// The text box being edited, null outside the editing loop.
extern TEXT_BOX_STATE* Current_Text_Box;

/// Lays out and draws the text of a text box item into the screen rectangle.
void Draw_Text_Box(VIEW_AREA_ITEM& item, int x1, int y1, int x2, int y2);
void Draw_Text_Box_Gauges(TEXT_BOX_STATE& state);
void Draw_Text_Box_Caret(TEXT_BOX_STATE& state);
void Keep_Text_Box_Caret_Visible(TEXT_BOX_STATE& state);
void Place_Text_Box_Caret_at_Mouse(TEXT_BOX_STATE& state);
void Move_Text_Box_Caret(int characters, int lines, TEXT_BOX_STATE& state);
void Delete_Text_Box_Selection(TEXT_BOX_STATE& state);
/// The pixel width of n bytes of a text in a text-box font (font 0: 8 px a character).
int Text_Box_Text_Width(const char* text, int n, int font);
/// Runs the editing loop of a text box whose screen rectangle is given.
void Edit_Text_Box(VIEW_AREA_ITEM& item, int x1, int y1, int x2, int y2);
/// The callback of the special-character menu: offers the special characters and inserts
/// the chosen one at the caret of the text box being edited.
void Insert_Special_Character();
/// The menu of the right button in a text box: the one entry "Sonderzeichen".
struct MENU_ENTRY;
extern const MENU_ENTRY Special_Character_Menu[];
