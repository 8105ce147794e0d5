#pragma once
// The records behind the property sheets, shared by the files of host/sheets.

#include "host/sheets/scrollable_area.h"

#include <deque>
#include <string>
#include <vector>

namespace sheets {

enum ITEM_KIND : int
{
    ITEM_BUTTON,
    ITEM_HELP,
    ITEM_ESCAPE,
    ITEM_FLOAT,
    ITEM_TEXT,
    ITEM_LABEL,
    ITEM_CHECK,
    ITEM_RADIO,
    ITEM_CHOICE,
    ITEM_STRINGLIST,
    ITEM_REGISTER,
    ITEM_MEMBER,
    ITEM_AREA,
    ITEM_VSLIDER,
    ITEM_HSLIDER,
    ITEM_DECOR_FRAME,
    ITEM_DECOR_TEXT,
    ITEM_DECOR_LINE,
};

enum ACTIVITY : int
{
    HIDDEN = 0,
    ACTIVE = 1,
    INACTIVE = -1,
};

struct ITEM
{
    int Handle = 0;
    ITEM_KIND Kind = ITEM_BUTTON;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; ///< screen rectangle, both corners included
    int Code = 0;
    int Activity = ACTIVE;
    std::string Text;    ///< label, title or help topic (code page 850)
    std::string Picture; ///< button symbol
    std::string Comment; ///< tooltip
    int Font = 0;
    int Colour = 0;
    int Style = 0;
    // Number and text fields.
    double* Value = nullptr;
    std::string Format;
    bool Stepper = false;
    double Step = 1.0, Minimum = 0.0, Maximum = 0.0;
    char* Buffer = nullptr;
    int Capacity = 0;
    int Columns = 0;
    // Check boxes, radio buttons, choices, lists, registers.
    int* Int_Value = nullptr;
    int Own_Value = 0;
    std::vector<std::string> Entries;
    int First_Row = 0;
    int Parent = 0; ///< the register of a member, the area of a slider
    int Selected = 0;
    bool Mouse_Move = false;
    // Scrollable areas.
    SCROLL_DRAW Draw = nullptr;
    void* Record = nullptr;
    int Scroll_X = 0, Scroll_Y = 0, Content_Width = 0, Content_Height = 0;
    int VSlider = 0, HSlider = 0;
    bool Frame = true;        ///< areas and buttons: drawn with frame (and buttons with face)
    bool Action_State = true; ///< buttons: show focus and press
    bool Coloured = false;    ///< buttons: the highlighted face
};

struct SHEET
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Frame = true;
    bool Movable = false;
    std::string Title;
    std::vector<ITEM> Items;
    bool Has_OK = false, Has_Break = false;
    int OK_Code = 0, Break_Code = 0;
    int Focus = -1; ///< index into Items
    int Key_Code_Base = 0;
    int Click_Outside_Code = 0;
    int* Dx = nullptr;
    int* Dy = nullptr;
    int Moved_X = 0, Moved_Y = 0;
    int Saved_Beneath = 0; ///< Save_Screen_Rectangle handle while drawn
    bool Drawn = false;
};

/// The sheets, outermost first. A deque: defining an inner sheet leaves the outer ones where
/// they are, so that a loop running on an outer sheet keeps its hold on it.
std::deque<SHEET>& Sheets();
/// The innermost sheet, or null.
SHEET* Innermost();
/// An item of any sheet by handle, or null; `owner` gets its sheet.
ITEM* Find_Item(int handle, SHEET** owner = nullptr);
/// A new item on the innermost sheet (null when none is defined).
ITEM* New_Item(ITEM_KIND kind);
/// Sets the item's rectangle from two opposite corners given in any order.
void Set_Item_Box(ITEM& item, int x1, int y1, int x2, int y2);

/// Height of the title strip and size of the drop shadow in pixels.
constexpr int Title_Height = 24;
constexpr int Shadow_Size = 4;
constexpr int Button_Height = 26;
constexpr int Slider_Width = 12;
constexpr int Check_Size = 14;
constexpr int List_Row_Height = 18;

constexpr int Field_Height_px = 20;  ///< number, text and choice fields
constexpr int Field_Padding_px = 16; ///< a field's width beyond its characters
constexpr int Stepper_Width_px = 16; ///< the up and down arrows of a number field
constexpr int Label_Gap_px = 6;      ///< between a check box and its text
constexpr int Register_Tab_Height_px = 30;
constexpr int Button_Min_Width = 92;

/// The label a button picture stands for ("OK", "Abbruch", ...), or the picture text itself.
std::string Button_Label(const std::string& picture);
/// The width of a button with that picture and label.
int Button_Width(const std::string& picture, const std::string& label);
bool Take_No_Frame_Flag();
void Set_No_Frame_Flag();

bool Inside(const ITEM& item, int x, int y);
bool Focusable(const ITEM& item);
void Draw_Sheet_Frame(const SHEET& sheet);
void Draw_Item(const SHEET& sheet, ITEM& item);
/// Draws the items of a sheet; `with_texts` false leaves out the static texts, frames and
/// lines, which a redraw would only draw over themselves (and so blacken their edges).
void Draw_Items(SHEET& sheet, bool with_texts = true);
/// The area's content rectangle (less its frame and sliders).
void Area_View(const ITEM& area, int* x1, int* y1, int* x2, int* y2);
/// Keeps the scroll position within the content.
void Clamp_Scroll(ITEM& area);
/// The text a number field shows.
std::string Field_Text(const ITEM& item);
/// Shows a tooltip box below and right of (x, y), kept on the screen; answers the handle of
/// the screen saved beneath it for Hide_Tooltip.
int Show_Tooltip(int x, int y, const std::string& text);
void Hide_Tooltip(int saved);
/// Milliseconds the mouse must rest on an item before its tooltip shows.
constexpr int Tooltip_Delay_ms = 600;
/// Opens the help topic of a help button.
void Open_Help(const std::string& topic);

} // namespace sheets
