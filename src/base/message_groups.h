#pragma once
// Message groups: ten slots that collect reported texts and show them later as one box, page or question.
//
// A group lives from Open_Message_Group to Close_Message_Group. Texts reach it through Collect_Message or any report
// in the group mode (base/messages.h) while it is the current group; a text reported in the group mode while the
// current slot is free is lost. A text longer than 2 characters with which an entry already begins is dropped as a
// repetition. Each entry keeps its leading control pairs and a trailing line end.
//
// Status answers of the index operations: 0 done, 1 the slot is free, 2 the index is above 9.

#include "base/messages.h"

constexpr int Message_Group_Count = 10;
/// Bytes of one entry: the text, its line end and the terminator.
constexpr int Message_Group_Entry_Bytes = 500;
/// The longest group title in characters.
constexpr int Message_Group_Title_Limit = 199;
/// The symbol of a group without a message-box symbol.
constexpr int Message_Group_No_Symbol = -1;

constexpr int Message_Group_Done = 0;
constexpr int Message_Group_Free_Slot = 1;
constexpr int Message_Group_Bad_Index = 2;

/// Takes the lowest free slot, empties it, makes it current and returns its index; -1 when all ten are used.
int Open_Message_Group();

/// Makes a used group current.
int Select_Message_Group(int index);

/// Stores the title of a used group, cut to Message_Group_Title_Limit characters.
int Set_Message_Group_Title(int index, const char* title);

/// Stores the host message-box symbol shown with the group (index 0 to 9; others are ignored).
void Set_Message_Group_Symbol(int index, int symbol);

/// The entry count of a used group; 0 for a free slot or a bad index.
int Get_Message_Group_Count(int index);

/// The entry count of the current group.
int Get_Current_Message_Count();

/// The index of the current group.
int Get_Current_Message_Group();

/// Entry i of a used group (text with its line end), its title; null for a free slot or a bad index.
const char* Get_Message_Group_Entry(int index, int entry);
const char* Get_Message_Group_Title(int index);

/// Empties the title, frees the entries and marks a used slot free; a free slot is left alone.
void Close_Message_Group(int index);

/// Shows a used group in the mode, which stays in force afterwards: the console sends each entry again, the
/// sheet-line mode shows a page, every other mode one host message box. Nothing for a free slot or while messages are
/// off.
void Show_Numbered_Message_Group(int index, int mode);
void Show_Current_Message_Group(int mode);

/// Shows the current group as a host yes/no question and returns 1 for yes; the default answer is yes or no.
/// 0 without asking for a free group, while messages are off and in the console mode.
int Ask_Message_Group_Yes_Default();
int Ask_Message_Group_No_Default();

/// The group-mode step of Report_Message: stores a formatted text in the current group (see above).
void Store_Message_in_Current_Group(const char* text);
