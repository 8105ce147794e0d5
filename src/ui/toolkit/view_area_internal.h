#pragma once
// Shared by the view-area files: the screen place of items and the texts of fields.

#include "ui/toolkit/view_area.h"

#include <list>
#include <string>
#include <vector>

/// The text a number field shows for a value (at most 511 characters).
std::string Format_Field_Value(const std::string& format, double value);

/// The screen point of content point (x, y) in an area scrolled to (scroll_x, scroll_y).
struct VIEW_ORIGIN
{
    int X = 0, Y = 0; ///< screen point of content (0, 0) before scrolling
    int Scroll_X = 0, Scroll_Y = 0;
    int Screen_X(int x) const { return X + x - Scroll_X; }
    int Screen_Y(int y) const { return Y + y - Scroll_Y; }
};

/// A number field whose typed value its change callback refused or corrected, with the words shown beside it until
/// that field's value changes. The field is named by the address of its double, so that the note outlives the
/// rebuild of the page.
struct FIELD_CORRECTION_NOTE
{
    const double* Field = nullptr;
    std::string Text;
};
/// The notes in force, one a field at most.
extern std::vector<FIELD_CORRECTION_NOTE> Field_Correction_Notes;
/// The note of a field, or null.
const FIELD_CORRECTION_NOTE* Field_Note_of(const void* field);
/// Gives a field its correction note, in place of one it had; an empty text takes it away.
void Note_Field_Correction(const double* field, const std::string& text);
/// The words with which the calculation refuses the value of an area's field, or null.
const std::string* Field_Refusal_of(const SCROLLABLE_VIEW_AREA& area, const void* field);
/// What the slip beside the field says: its correction note and its refusal, each when it has one.
std::string Field_Note_Text(const SCROLLABLE_VIEW_AREA& area, const void* field);
/// A rectangle of screen pixels, corners included.
struct SCREEN_BOX
{
    int X1 = 0, Y1 = 0, X2 = -1, Y2 = -1;
    bool Empty() const { return X2 < X1 || Y2 < Y1; }
    bool Overlaps(const SCREEN_BOX& other) const
    {
        return !Empty() && !other.Empty() && X1 <= other.X2 && other.X1 <= X2 && Y1 <= other.Y2 && other.Y1 <= Y2;
    }
    bool Inside(const SCREEN_BOX& outer) const
    {
        return X1 >= outer.X1 && X2 <= outer.X2 && Y1 >= outer.Y1 && Y2 <= outer.Y2;
    }
};
/// What an item shows on the screen, for a correction note to keep clear of; empty for the items that only frame or
/// underlay others (lines, filled boxes, hot spots, markers).
SCREEN_BOX Shown_Box(const VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o);

/// A field's slip as it is drawn: its field, its lines and its box on the screen.
struct PLACED_FIELD_NOTE
{
    const VIEW_AREA_ITEM* Field = nullptr;
    std::vector<std::string> Lines;
    SCREEN_BOX Box;
};
/// Where the slips of the area's fields go, in the order of the items: each where it hides no item and no slip
/// placed before, else where it hides the fewest.
std::vector<PLACED_FIELD_NOTE> Place_Field_Notes(const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& origin);
/// Draws the notes beside their fields where the fields are items of the area, over what lies there.
void Draw_Field_Correction_Note(SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& origin);

/// A width rounded up to an even number of px, as fields are framed.
inline int Even_Up(int w)
{
    return w + (w & 1);
}
/// The width in px of what a number, text or choice field shows (the hit box, scrolling into view, and the room a
/// correction note keeps clear of).
int Field_Width(const VIEW_AREA_ITEM& item);
/// The text a number or text field shows, cut to its shown length.
std::string Field_Shown_Text(const VIEW_AREA_ITEM& item);
/// Whether the caller's activity word lets the item be used (no word: active).
bool Item_Active(const VIEW_AREA_ITEM& item);
/// Width in px of a text in a font (style bits stripped), leaving the font in force.
int View_Text_Width(const std::string& text, int font);
/// Draws one item at its screen place.
void Draw_View_Item(SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, const VIEW_ORIGIN& origin);
/// The marks of check boxes, radio buttons and drop-down arrows (12 by 12 bit masks).
void Draw_View_Mark(int which, int x1, int y1, int colour);
enum VIEW_MARK : int
{
    MARK_CHECK_SET,
    MARK_CHECK_CLEAR,
    MARK_RADIO_SET,
    MARK_RADIO_CLEAR,
    MARK_ARROW,
};

// The walk by Tab (view_area_walk.cpp) ---------------------------------------------------------------------------
using ITEM_ITERATOR = std::list<VIEW_AREA_ITEM>::iterator;
/// Number, text and choice fields, and the check boxes and radio buttons that set a variable.
bool Is_Walk_Stop(const VIEW_AREA_ITEM& item);
/// The walk stops of an area, active or not, in the walk's order.
std::vector<ITEM_ITERATOR> Walk_Order(SCROLLABLE_VIEW_AREA& area);
/// Answers of Hold_Focus besides the keys that end the hold (Tab, Shift+Tab, Enter, Esc, 0 for a click).
constexpr int Hold_Toggles = -2;    ///< Space on a check box or radio button
constexpr int Hold_Opens_List = -3; ///< Space, Up or Down on a choice list
/// A switch or list that the walk reached stands framed until a key decides; a click ends it and stays waiting,
/// any other key is answered by a slip that names the keys. The caller redraws the area afterwards.
int Hold_Focus(SCROLLABLE_VIEW_AREA& area, VIEW_AREA_ITEM& item, const VIEW_ORIGIN& o);
/// The note of a key typed with no field open, at the foot of the area.
void Draw_Key_Note(const SCROLLABLE_VIEW_AREA& area, const VIEW_ORIGIN& o);
