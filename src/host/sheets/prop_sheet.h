#pragma once
// Property sheets: modal dialogs built item by item and edited in a loop of their own.
//
//     Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Titel", 0, 1);  // the innermost sheet
//     Add_Float_to_PS(x, y, 8, "%8.2f", &value, 10);           // items, each with a code
//     Add_Single_Button_to_PS(x, y, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
//     Activate_Prop_Sheet();                                   // drawn on the screen
//     int code = Edit_Prop_Sheet();                            // waits for the user
//     Undefine_Prop_Sheet();                                   // the screen beneath returns
//
// Sheets nest: a sheet defined while another is open lies over it and is edited on its own
// until it is undefined. Edit_Prop_Sheet answers the code of the item the user ended with:
// a button or escape area when clicked, a field when its edit ended with Enter, Tab or a
// click elsewhere, a choice, check box, radio button or register member when changed. Enter
// answers the OK code and Esc the break code (Set_Windows_OK_Button, _Break_Button);
// without a break code Esc answers Sheet_Escaped. Tab moves the focus between items.
//
// Coordinates are screen pixels. The user may move a sheet by its title strip; its items
// move with it and Prop_Sheet_Displacement's ints follow. Item handles are above 0 and
// unique for the run; Change_Activity_PS greys an item out (-1) or back (1).

#include <string>

/// Edit_Prop_Sheet's answer to Esc on a sheet without a break code.
constexpr int Sheet_Escaped = -27;
/// Edit_Prop_Sheet's answer when no sheet is defined.
constexpr int No_Sheet = -1;

/// Button pictures: the program's own symbols (data/pictures), each with its label.
extern const char* const SYMBOLIC_OK_RASTER;
/// The program's own exit picture: a figure leaving through a door.
extern const char* const SYMBOLIC_EXIT_RASTER;
/// An eye: the button of a visual check.
extern const char* const SYMBOLIC_VISUAL_CHECK_RASTER;
extern const char* const SYMBOLIC_BREAK_RASTER;
extern const char* const SYMBOLIC_MORE_RASTER;
extern const char* const SYMBOLIC_HELP_RASTER;
/// A waste bin: the button that removes the edited item.
extern const char* const SYMBOLIC_REMOVE_RASTER;

/// Prepares the sheets (after Init_Grafik_Mode) and installs the screen message boxes.
int Init_Prop_Sheets();
/// Removes every sheet and puts back the screenless message boxes.
void Exit_Prop_Sheets();

/// The next sheet is drawn without frame and title strip.
void Set_NoFrameFlag_to_Next_PropSheet();
/// Starts a sheet over the rectangle. `frame` 0 draws no frame; `movable` nonzero lets the
/// user move it by the title strip; title null or empty: no title strip. `style` and
/// `capacity` carry no meaning here. Answers the sheet's depth from 1.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int movable, const char* title, int style,
                      int capacity);
/// Moves a rectangle into the screen, keeping its size where it fits; answers 1 when moved.
int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
/// Draws the innermost sheet and its items, saving the screen beneath.
void Activate_Prop_Sheet();
/// Runs the innermost sheet until the user ends; answers the code (see above).
int Edit_Prop_Sheet();
/// Handles the events that are waiting without waiting for more: the code of an item that ended the edit, or -1.
int Quick_Check_Prop_Sheet();
/// Lets the sheets' event loop run `respond` whenever `pending` answers nonzero (a signal arrived).
void Put_Signal_Response_to_Event_Loop(int (*pending)(), void (*respond)());
/// Binds two ints that follow the innermost sheet's moves (the total since its definition);
/// null unbinds.
void Prop_Sheet_Displacement(int* dx, int* dy);
/// Removes the innermost sheet and restores the screen beneath it.
void Undefine_Prop_Sheet();
/// The number of sheets defined.
int Prop_Sheet_Depth();
/// Draws every item of the innermost sheet again (after callers changed its values).
void Redraw_Prop_Sheet();

/// A button at (x, y). `shown` 0 adds it hidden; the picture is one of the SYMBOLIC_
/// symbols (drawn with its label) or any other text (the label itself).
int Add_Single_Button_to_PS(int x, int y, int shown, int code, int unused1, const char* picture, int unused2);
/// A help button: opens the topic (Helpview) and goes on editing.
int Add_Help_to_PS(int x, int y, int shown, int unused1, int unused2, const char* topic);
/// An invisible area that ends the edit when clicked (and, with
/// Set_Escape_Area_to_MouseMoveEvent, when the mouse moves in it).
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
/// A number field of `width` characters over a double, shown with the printf format.
int Add_Float_to_PS(int x, int y, int width, const char* format, double* value, int code);
/// Up and down arrows beside a number field: steps of `step`, kept within [minimum, maximum].
void Add_SingleStep_to_Float(int field, double step, double minimum, double maximum);
/// Fields start editing with the first click (1) or after a second one (0); 1 here always.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);
/// A text field of `width` characters over a buffer of `capacity` bytes (with its zero).
int Add_Text_to_PS(int x, int y, int width, char* buffer, int capacity, int code);
/// Lets a text field scroll over up to `capacity` characters; kept for callers.
void Set_Text_Button_to_ScrollMode(int field, int capacity);
/// A static text in a font (FONT_FLAGS) and colour.
int Add_Label_to_PS(int x, int y, const char* text, int font, int colour);
/// A check box whose int is 0 or 1.
int Add_Check_Box_to_PS(int x, int y, const char* text, int* value, int code);
/// A radio button that sets *selection to `own_value`.
int Add_Radio_Button_to_PS(int x, int y, const char* text, int own_value, int* selection, int code);
/// A drop-down choice of `count` texts (entries lie `stride` bytes apart, 0: an array of
/// pointers); *index is the chosen entry from 0.
int Add_Choice_List_to_PS(int x, int y, int width, const char* const* entries, int count, int* index, int code);
int Add_Choice_Table_to_PS(int x, int y, int width, const char* entries, int stride, int count, int* index, int code);
/// Appends an entry to a choice list; the list's texts take the colour (an index of the colour table).
void Fill_Choice_List_of_PS(int list, const char* text, int colour);
/// A list of texts with `rows` visible rows; Fill_Stringlist_of_PS adds texts to it.
int Add_Stringlist_to_PS(int x1, int y1, int x2, int y2, int* index, int code);
void Fill_Stringlist_of_PS(int sheet, int list, const char* text);
/// A register: a row of tabs over the rectangle, `height` pixels high; members are tabs.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int height);
int Add_Member_to_Register(int reg, int x1, int x2, int active, int code);
void Set_Register_Member_Text(int member, const char* text);
void Set_Selected_Register_Member(int reg, int member);
/// A button without frame and face: only its picture and text are drawn.
void Reset_Button_Frame(int button);
/// Action state 1 (the default) shows a button's focus and press; 0 keeps its look while it is used.
void Change_Action_State_PS(int button, int state);
/// A button on the coloured face of highlighted buttons.
void Snap_Colored_Layout_of_Single_Button(int button);
/// The tooltip of an item.
void Set_Comment_to_Button_PS(int item, const char* text);
/// The codes Enter and Esc answer.
void Set_Windows_OK_Button(int code);
void Set_Windows_Break_Button(int code);
/// Keys the innermost sheet does not use itself (arrows, page keys, letters outside fields, and
/// Tab and Shift+Tab on a sheet with nothing of its own to focus) end its edit with
/// first_code + key; 0 switches it off.
void Set_Keys_to_End_Edit_PS(int first_code);
/// Puts the mouse pointer on an item and gives it the focus.
void Move_Mouse_Cursor_to_Button_of_PS(int item, int dx, int dy);
/// Makes an item active (1), inactive and grey (-1) or shows (2) / hides (0) it.
void Change_Activity_PS(int item, int activity);
/// The activity of an item: 1, -1, or 0 when hidden or unknown.
int ActivState_of_Button_PS(int item);

/// Decoration of the innermost sheet, kept and drawn with it: a sunken frame (style 1) or a
/// raised one (other styles), a text in a font and colour, a line.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int unused);
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour);
void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2);
/// Draws the face and frame of a sheet over the rectangle, as a sheet looks.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

/// The key that ended the last field edit (KEY_CODE).
extern int LAST_SHEET_EDIT_KEY;
