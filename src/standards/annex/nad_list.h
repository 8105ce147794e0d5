#pragma once
// The annexes that can be chosen, the current choice, and its activation.
//
// Entry 0 is always "EC-Standardparameter" (id 19, the shipped file "Standard"), entry 1
// "Deutschland" (id 18, the shipped file "Deutschland"); the user's annexes follow with
// their file numbers 1, 2, 3, ... (a gap in the numbering ends the list).
//
// Activation resets Cur_NAD to the built-in values and loads the annex's file again. When
// the file cannot be read, "Deutschland" takes the built-in German values and any other
// annex keeps the recommended values; the failure of another annex is reported as a
// message (a line on stderr without a screen).

#include <string>

/// Room of the annex list.
constexpr int NAD_List_Capacity = 300;
/// Text room of the display name, including the terminator.
constexpr int NAD_Display_Name_Capacity = 64;
/// Appended to the display name of user annexes.
constexpr const char* NAD_User_Suffix = " (benutzerdefiniert)";

/// One entry of the annex list.
struct NAD_LIST_ENTRY
{
    int Id = 0;
    int File_Number = 0; ///< 0: shipped file; n > 0: user file n
    std::string Name;
};

/// Rebuilds the user part of the list. Returns the current name, or null when "DRAM" is
/// not set (the current name then stays as it was).
const char* Load_NAD_List();

/// Makes the annex named by the current name the active one: 1 when its file was loaded,
/// 0 when Cur_NAD holds built-in values. A name that is not in the list becomes "Deutschland".
int Activate_NAD();

/// Sets the current name (null: no current name). The next activation uses it.
void Set_Current_NAD_Name(const char* name);

/// The current name, the display name for reports and the current id; each first makes
/// sure that an annex is active.
const char* Current_NAD_Name();
const char* NAD_Display_Name();
int Current_NAD_Id();

/// Ensures a current name: builds the list and activates "Deutschland" when there is none.
void Ensure_NAD_Chosen();

/// The entries of the list (read only) and their count.
const NAD_LIST_ENTRY* NAD_List_Entry(int index);
int NAD_List_Count();

/// Forgets the list, the current name and the active annex (tests).
void Reset_NAD_State();
