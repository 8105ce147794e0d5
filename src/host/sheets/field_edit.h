#pragma once
// Editing one value in place: a field at (x, y) (its top left) takes keys until Enter, Tab,
// Esc or a click outside it. German input is code page 850; a comma is a decimal point.

/// Edits a number shown with the printf format. Answers the key that ended it (13 Enter,
/// 9 Tab, 27 Esc, 0 a click outside); Esc and unreadable input leave the value unchanged.
int Short_Edit_Float(int x, int y, const char* format, double* value);
/// Edits a text of at most `visible` characters shown (the buffer holds at most the capacity
/// of Set_Short_Edit_Text_Scrollmode, else `visible` bytes, plus its zero). Answers as above;
/// Esc leaves the buffer unchanged.
int Short_Edit_Text(int x, int y, char* buffer, int visible, int unused);
/// The capacity of the next Short_Edit_Text, for a text longer than its field.
void Set_Short_Edit_Text_Scrollmode(int capacity);

/// The height of an edit field in pixels.
constexpr int Field_Height = 20;

/// The next Short_Edit_Float or Short_Edit_Text starts from an empty text (the sheet's
/// loop calls it when the user types into a focused field).
void Replace_Next_Edit();
