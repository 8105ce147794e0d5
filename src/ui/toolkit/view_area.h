#pragma once
// Scrollable view areas: every input page is a list of typed items in a scrollable area laid
// over a property sheet. A page builder clears the area, adds items at content coordinates
// (each editing item points at the caller's variable, which must outlive the page) and
// refreshes it; the host calls back to draw it; Edit_View_Area handles a click or short key.
//
// Areas live in 20 slots addressed by index 0 to 19; every operation ignores another index
// or a free slot, so the -1 of a failed definition is harmless. Builders copy the texts
// they are given, except the buffers of text fields and text boxes, which stay the caller's.
// Coordinates of items are content pixels; the area's rectangle is sheet (screen) pixels.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

/// A value word of a link text or hot spot: it may carry a pointer (a table row), so it is
/// pointer-sized.
using VALUE_WORD = std::intptr_t;

enum VIEW_ITEM_KIND : int
{
    VIEW_TEXT = 1,
    VIEW_LINE = 2,
    VIEW_PICTURE = 3,
    VIEW_DRAWING = 4,
    VIEW_PATTERN = 5,
    VIEW_ROTATED_TEXT = 6,
    VIEW_CHECK_BOX = 7,
    VIEW_RADIO_BUTTON = 8,
    VIEW_LINK_TEXT = 9,
    VIEW_FLOAT_FIELD = 10,
    VIEW_FILLED_BOX = 11,
    VIEW_HOT_SPOT = 12,
    VIEW_MARKER = 13,
    VIEW_TREE_IMAGE = 14,
    VIEW_TEXT_FIELD = 15,
    VIEW_CHOICE_LIST = 16,
    VIEW_PICTURE_CHOICE = 17,
    VIEW_BITMAP_BUTTON = 18,
    VIEW_TEXT_BOX = 19,
};

/// Style bits of the font arguments, stripped before the font is stored.
enum VIEW_FONT_STYLE : int
{
    VIEW_FONT_BOLD = 0x10000,         ///< drawn a second time 1 px to the right
    VIEW_FONT_SHADOW = 0x20000,       ///< text items: a shadow (wins over the light one)
    VIEW_FONT_LIGHT_SHADOW = 0x40000, ///< text items: a light shadow
    VIEW_FONT_FIELD_CLEARED = 0x1000, ///< cleared from the fonts of number and text fields
};

/// The drawing style of a text item (its x2 member).
enum VIEW_TEXT_STYLE : int
{
    TEXT_PLAIN = 0,
    TEXT_BOLD = 1,
    TEXT_SHADOW = 2,
    TEXT_LIGHT_SHADOW = 3,
};

/// Alignment argument of texts and link texts: the text ends at x.
constexpr int Align_Right_End = 1;

/// Directions of a rotated text (pxBTxt placement bits).
enum VIEW_TEXT_DIRECTION : int
{
    DIRECTION_0 = 0,
    DIRECTION_90 = 256,
    DIRECTION_180 = 512,
    DIRECTION_270 = 1024,
};

/// A bit pattern drawn with pxMask: Width px (at most 8) by Height rows, one byte a row.
struct VIEW_PATTERN_RECORD
{
    int Width = 0;
    int Height = 0;
    int Mode = 0;
    const unsigned char* Bits = nullptr;
};

/// A small picture drawn centred on a point: the program's own symbol (host/screen
/// pictures) or a painter of its own.
struct TREE_IMAGE
{
    int Width = 0;
    int Height = 0;
    const char* Picture = nullptr;                           ///< symbol name, or null
    void (*Paint)(int x1, int y1, int x2, int y2) = nullptr; ///< used when set
};
/// Draws the image centred on (x, y) in a colour (painters may ignore it).
void Draw_TreeViewImage(const TREE_IMAGE* image, int x, int y, int colour);

/// An entry of a choice list: its colour and its text.
struct CHOICE_ENTRY
{
    int Colour = 0;
    const char* Text = "";
};

using VIEW_DRAW_FUNCTION = void (*)(int x1, int y1, int x2, int y2, void* user_data);
/// Called after a change with the new value: the int of check boxes, radio buttons and
/// choices, the double's address for number fields.
using VIEW_CHANGE_FUNCTION = void (*)(std::intptr_t value);
/// Called while a text field is edited, after each key that changes its text, with the field's buffer (which holds
/// the text typed so far) and the caller's data.
using VIEW_TYPING_FUNCTION = void (*)(const char* buffer, void* user_data);

struct TEXT_BOX_STATE;

/// One item. The members named after a kind are used by that kind only (see the builders).
struct VIEW_AREA_ITEM
{
    VIEW_ITEM_KIND Kind = VIEW_TEXT;
    int Colour = 0;
    int Font = 0;
    int Number_A = 0;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Number_B = 0;
    int* Value = nullptr;  ///< the caller's int (state, selection, index, result word)
    int* Active = nullptr; ///< the caller's activity word: 0 greys the item out
    double* Number = nullptr;
    std::string Text;       ///< copied text, format or file name
    char* Buffer = nullptr; ///< the caller's buffer of text fields and text boxes
    std::string Second_Text;
    bool Has_Second_Text = false;
    VIEW_DRAW_FUNCTION Draw = nullptr;
    VIEW_CHANGE_FUNCTION Change = nullptr;
    VIEW_TYPING_FUNCTION Typing = nullptr; ///< text fields: the caller's data is User_Data
    void* User_Data = nullptr;
    const VIEW_PATTERN_RECORD* Pattern = nullptr;
    const TREE_IMAGE* Image = nullptr; ///< tree image; set image of check boxes
    const TREE_IMAGE* Image_Clear = nullptr;
    VALUE_WORD Word = 0;          ///< link texts, hot spots: the value written
    VALUE_WORD* Target = nullptr; ///< link texts, hot spots: where it is written
    const CHOICE_ENTRY* Entries = nullptr;
    std::unique_ptr<TEXT_BOX_STATE> Text_Box;
    int Walk_Column = 0; ///< the page's column that the walk by Tab takes it in (Set_View_Area_Walk_Column)
    VIEW_AREA_ITEM();
    ~VIEW_AREA_ITEM();
};

/// A field's value that the calculation refuses, with the words it refuses it with. The field is named by the
/// address of its variable: the double of a number field, the int of a choice list, a check box or a group of radio
/// buttons (the note stands beside the one selected).
struct FIELD_REFUSAL
{
    const void* Field = nullptr;
    std::string Text;
};

constexpr int View_Area_Slots = 20;
/// Handle of a free slot and of a slot reserved but not yet on a sheet.
constexpr int View_Area_Free = -1;
constexpr int View_Area_Reserved = 9999;

struct SCROLLABLE_VIEW_AREA
{
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Background = 0;
    int Frame = 0;
    int Content_Width = 0, Content_Height = 0;
    int Scroll_X = 0, Scroll_Y = 0;
    int Handle = View_Area_Free;
    int Vertical_Slider = 0, Horizontal_Slider = 0;
    int Active = 0;
    int Key_Ends_Wait = 0, Right_Button_Ends_Wait = 0;
    int* Stop_Word = nullptr;
    int Hover_Rectangle_Set = 0;
    int Hover_X1 = 0, Hover_Y1 = 0, Hover_X2 = 0, Hover_Y2 = 0;
    int Esc_Value = 0, Enter_Value = 0, F1_Value = 0;
    int* Esc_Target = nullptr;
    int* Enter_Target = nullptr;
    int* F1_Target = nullptr;
    /// Whether a walk from field to field (Enter, Tab) stops after a field whose value changed, so that its page is
    /// built anew before the next field opens; the variable of that field, while the walk waits to go on from it.
    int Walk_Stops_at_Change = 0;
    const void* Walk_Resumes_After = nullptr;
    int Walk_Resumes_Value = 0;  ///< a radio button's own value: its group shares one variable
    int Walk_Resume_Step = 0;    ///< WALK_STEP of the waiting walk
    int Walk_Resumes_Index = -1; ///< the stop's place in the walk, for a stop whose variable the rebuild replaced
    /// A box in content coordinates whose first stop opens once the area is built anew (Open_Field_after_Rebuild).
    bool Walk_Opens_Box = false;
    int Walk_Box_X1 = 0, Walk_Box_Y1 = 0, Walk_Box_X2 = 0, Walk_Box_Y2 = 0;
    /// The stop a walk or click touched last, by its variable (and a radio button's own value): a Tab with no field
    /// open goes on from there.
    const void* Walk_Last_Stop = nullptr;
    int Walk_Last_Value = 0;
    int Walk_Column = 0; ///< the column of the items added next
    /// The note at the foot of the area (Set_View_Area_Note, or the answer to a character typed with no field open),
    /// shown until the next click in the area.
    std::string Key_Note;
    /// The values of the area's number fields that the calculation refuses, said by the page's build
    /// (Say_Refused_Value).
    std::vector<FIELD_REFUSAL> Refusals;
    std::list<VIEW_AREA_ITEM> Items;
    /// The items of the build before, taken again by the next build: a page of many thousand items is cleared and
    /// built anew after every change, and allocating and freeing each item was a fifth of that time. Holds at most
    /// one build's items beyond the ones in use; emptied when the area is released.
    std::list<VIEW_AREA_ITEM> Spare_Items;
};

extern SCROLLABLE_VIEW_AREA Scrollable_View_Areas[View_Area_Slots];

/// The short keys the user enabled (host user strings "UseSheet...ShortKey"), read once.
struct SHEET_SHORT_KEYS
{
    int Jump = 0, Help = 0, Ok = 0, Break = 0;
};
extern SHEET_SHORT_KEYS Sheet_Short_Keys;

/// The area of an index, or null for an invalid index or a free slot.
SCROLLABLE_VIEW_AREA* View_Area(int area);

// Slots ---------------------------------------------------------------------------------
/// Defines an area on the sheet being defined; answers the slot or -1 (all in use).
int Define_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
int Reserve_View_Area();
void Open_Reserved_View_Area(int area, int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
void Clear_View_Area(int area);
void Release_View_Area(int area);
void Release_All_View_Areas();
void Refresh_View_Area(int area);
void Reshape_View_Area(int area, int x1, int y1, int x2, int y2);
void Set_View_Area_Activity(int area, int activity);

// Item builders (each appends one item and grows the content size) -----------------------
void Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align);
void Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Picture_to_View_Area(int area, const char* file, int x1, int y1, int x2, int y2, int colour);
void Add_Drawing_Callback_to_View_Area(int area, int x1, int y1, int x2, int y2, void* user_data,
                                       VIEW_DRAW_FUNCTION function);
void Add_Pattern_to_View_Area(int area, int x, int y, const VIEW_PATTERN_RECORD* pattern, int colour);
void Add_Rotated_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int angle);
void Add_Check_Box_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int* state,
                                int* active);
void Add_Radio_Button_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int own_value,
                                   int* selection, int* active);
void Add_Link_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align,
                                int highlight_colour, VALUE_WORD value, VALUE_WORD* target);
void Add_Float_Field_to_View_Area(int area, int x, int y, double* value, const char* format, int font, int colour,
                                  int* active);
void Add_Filled_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Hot_Spot_to_View_Area(int area, int x1, int y1, int x2, int y2, VALUE_WORD value, VALUE_WORD* target);
void Add_View_Marker(int area, int number);
void Add_Tree_Image_to_View_Area(int area, const TREE_IMAGE* image, int x1, int y1, int x2, int y2, int colour);
void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* active);
void Add_Choice_List_to_View_Area(int area, int x, int y, const CHOICE_ENTRY* entries, int font, int width_chars,
                                  int count, int* index, int* active);
void Add_List_Box_to_View_Area(int area, int x, int y, const char* strip_bitmap, int width, int height, int count,
                               int spare, int* index, int* active);
void Add_Bitmap_Button_to_View_Area(int area, int x, int y, int width, int height, const char* strip_bitmap,
                                    int source_y, int transparent_colour, int cursor, const char* comment,
                                    int result_value, int* result, int* active);
void Add_Text_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, char* buffer, int maximum_length,
                               int text_colour, int background_colour, int frame, int* active);

// Changes of the last item (nothing when it is of another kind) -------------------------
void Set_Check_Box_Images(int area, const TREE_IMAGE* set_image, const TREE_IMAGE* clear_image);
void Set_Hot_Spot_Style(int area, int cursor);
void Set_Hot_Spot_Comment(int area, const char* text, int font, int colour, int align);
void Set_Text_Field_Width(int area, int characters);
void Set_Field_Empty_Text(int area, const char* text);
void Set_Callback_of_Last_View_Item(int area, VIEW_CHANGE_FUNCTION function);
/// A text field that follows the typing: the function hears each change of the text while the field is edited
/// (its buffer already holds it); Esc puts the text back as it was and tells the function so once more. The function
/// may rebuild other areas, never the field's own.
void Set_Typing_Callback_of_Last_View_Item(int area, VIEW_TYPING_FUNCTION function, void* user_data);
void Set_Text_Box_Font(int area, int font);
void Fix_Last_Picture_of_View_Area(int area);
/// Frees the first marker of that number and every item after it.
void Remove_View_Items_from_Marker(int area, int number);

// Settings ------------------------------------------------------------------------------
void Set_View_Area_Background(int area, int colour);
int View_Area_Background(int area);
void Set_View_Area_Frame_Flag(int area, int frame);
void Set_View_Area_Key_Ends_Wait(int area, int on);
void Set_View_Area_Right_Button_Ends_Wait(int area, int on);
void Set_View_Area_Stop_Word(int area, int* stop_word);
void Set_View_Area_Hover_Rectangle(int area, int x1, int y1, int x2, int y2);
void Set_View_Area_Break_Key_Target(int area, int value, int* target);
void Set_View_Area_OK_Key_Target(int area, int value, int* target);
void Set_View_Area_Help_Key_Target(int area, int value, int* target);

// Geometry and scrolling ------------------------------------------------------------------
/// x1, y1 of the area plus the innermost sheet's displacement.
void View_Area_Screen_Origin(int area, int* x, int* y);
void View_Area_Visible_Size(int area, int* width, int* height);
void View_Area_Content_Size(int area, int* width, int* height);
void Inquire_View_Area_Scroll(int area, int* x, int* y);
void Store_View_Area_Scroll(int area);
void Set_View_Area_Scroll_Fraction(int area, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int area, double* fx, double* fy);
void Scroll_View_Area_by(int area, int* dx, int* dy);
/// Scrolls in 10 steps of 30 ms until the content rectangle is visible (as far as it fits).
void Scroll_View_Area_to_Show(int area, int x1, int y1, int x2, int y2);
/// Pixel width of the first n bytes of a text in the font in force.
int Text_Width_of_Chars(const char* text, int n);

// Drawing, hover and editing ----------------------------------------------------------------
/// The callback the host calls for every area; draws only while the area is active.
void View_Area_Draw_Callback(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* record);
void Draw_View_Area_Items(SCROLLABLE_VIEW_AREA& area, int scroll_x, int scroll_y);
/// Runs the hover loop of a defined area (hover images, cursors and comments).
void Wait_in_View_Area(int area);
void Track_Mouse_in_View_Area(SCROLLABLE_VIEW_AREA& area);
/// Handles the click or short key that ended the sheet's edit in the area: 1 when a value
/// changed or a target was written, else 0.
int Edit_View_Area(int area);
/// A walk from field to field that a changed value stopped (Set_View_Area_Walk_Stops_at_Change): the caller builds
/// the page anew and calls Continue_Field_Walk, which goes on with the field after the one edited, found in the new
/// page by its variable. It answers as Edit_View_Area; 0 when no walk waits or its field has gone. A release, or
/// switching the stop off, drops a waiting walk.
void Set_View_Area_Walk_Stops_at_Change(int area, int on);
bool Field_Walk_Waits(int area);
int Continue_Field_Walk(int area);
/// Once the area is built anew, Continue_Field_Walk opens the first stop (in the walk's order) whose place lies in
/// the box, in content coordinates: a table's appended row is typed into at once, as a user expects after "neu".
void Open_Field_after_Rebuild(int area, int x1, int y1, int x2, int y2);
/// The walk by Tab, Shift+Tab and Enter goes through the fields, choice lists, check boxes and radio buttons of an
/// area in reading order: the page's columns one after the other, each by its rows from the top and a row from the
/// left; it wraps at either end and passes over inactive items. A page whose blocks stand side by side names the
/// column of the items it adds next (from 0, left to right; Clear_View_Area starts again at 0).
void Set_View_Area_Walk_Column(int area, int column);
/// The active items the walk passes, in its order.
std::vector<const VIEW_AREA_ITEM*> View_Area_Walk_Order(int area);
/// A key typed with no field open (a sheet hands on the keys it does not use itself): Tab and Enter open the stop after
/// the one touched last (the first when none was), Shift+Tab the one before it, and the walk goes on from there; any
/// other typed character is answered by a note at the foot of the area that says how a field is opened. Answers as
/// Edit_View_Area.
int Answer_Key_without_Field(int area, int key);
/// Said beside a field of the area while the page shows it: the words with which the calculation refuses the value
/// the field holds ("Blechdicke t = 0.0 mm < 0.1 mm"). A page says it as it lays its fields, and it lays them anew
/// after every change, so that the note stands as long as the value is refused; Clear_View_Area takes the area's
/// notes with its items. The field is named by its variable (FIELD_REFUSAL). An empty text says nothing; a second
/// text for the field replaces the first.
void Say_Refused_Value(int area, const void* field, const std::string& text);
/// What the slip beside a field of the area says: the correction of the value typed last (number fields), the
/// refusal of the value it holds, or both; empty when it says nothing.
std::string Field_Note_Text(int area, const void* field);
/// px: one line of the slip beside a field; a page that keeps a row free below a field for its slip leaves this much.
inline constexpr int Field_Note_Line_Height = 18;
/// A note at the foot of the area that waits for no answer: it stands until the next click in the area (which it
/// does not take) or until it is set anew; an empty text takes it away.
void Set_View_Area_Note(int area, const char* text);
/// Marks the left button as pressed at the mouse position without a press of the user
/// (the table editor moves an edit to the row above or below): the next wait for its
/// release answers at once.
void Press_Left_Button_Virtually(int x, int y);
/// Waits until the left button is up.
void Wait_for_Left_Release();
/// Shows (show nonzero) or hides a comment box near the mouse; one at a time.
void Show_Item_Comment(const char* text, int show);
/// The drop-down lists of choice lists and picture choices at the field's screen position;
/// 1 when an entry was taken with Enter.
int Run_Choice_Popup(int x, int y, VIEW_AREA_ITEM& item);
int Run_Picture_Popup(int area_top, int area_bottom, int x, int y, VIEW_AREA_ITEM& item);
