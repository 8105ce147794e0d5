#pragma once
// Editing one value in place: a field at (x, y) (its top left) takes keys until Enter, Tab,
// Esc or a click outside it. German input is code page 850; a comma is a decimal point.
//
// The edit opens with the whole value selected, so that typing replaces it; a click in the open
// field places the caret (after Keep_Selection_through_First_Click, the second), a double click or Ctrl+A selects all
// again, Shift with the caret keys stretches the selection, Ctrl+C copies it and Ctrl+V pastes over it. A text is shown
// and edited without the blanks that pad a fixed-width buffer.

/// The next edit was opened by a key (Enter or Tab from the field before), not by a click into it: its whole value
/// stays selected through the first click into it, so that a click there and typing still replace the value, as a
/// click into a closed field does. A key, or a further click, places the caret as usual.
void Keep_Selection_through_First_Click();
/// The width in px of the next Short_Edit_Float's box, to match the field it opens over (so that the edit covers no
/// unit beside the field); without it the box is as wide as the format's field width and two more characters. A
/// longer text scrolls within the box.
void Set_Short_Edit_Float_Width(int pixels);
/// Edits a number shown with the printf format. Answers the key that ended it (13 Enter,
/// 9 Tab, 27 Esc, 0 a click outside); Esc and unreadable input leave the value unchanged.
int Short_Edit_Float(int x, int y, const char* format, double* value);
/// Edits a text of at most `visible` characters shown (the buffer holds at most the capacity
/// of Set_Short_Edit_Text_Scrollmode, else `visible` bytes, plus its zero). Answers as above;
/// Esc leaves the buffer unchanged. A buffer that came padded with blanks is written back
/// padded to at least its former length.
int Short_Edit_Text(int x, int y, char* buffer, int visible, int unused);
/// The capacity of the next Short_Edit_Text, for a text longer than its field.
void Set_Short_Edit_Text_Scrollmode(int capacity);
/// Called with the text being edited (without padding) after each key that changes it.
using SHORT_EDIT_TYPING_FUNCTION = void (*)(const char* text, void* user_data);
/// The next Short_Edit_Text tells each change of its text to the function while the edit runs (a filter that
/// follows the typing); the buffer itself is written only when the edit ends, as without it.
void Set_Short_Edit_Text_Typing(SHORT_EDIT_TYPING_FUNCTION function, void* user_data);

/// The height of an edit field in pixels.
constexpr int Field_Height = 20;
