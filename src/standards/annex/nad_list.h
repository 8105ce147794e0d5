#pragma once
// The annexes that can be chosen, the current choice, and its activation.
//
// Entry 0 is always "EC-Standardparameter" (id 19, the shipped file "Standard"), entry 1
// "Deutschland" (id 18, the shipped file "Deutschland"); the user's annexes follow with
// their file numbers 1, 2, 3, ... (a gap in the numbering ends the list).
//
// Activation resets Cur_NAD to the built-in values and loads the annex's file again. When
// the file cannot be read, "Deutschland" takes the built-in German values and
// "EC-Standardparameter" the recommended ones. A user annex has no values of its own: its
// failure is kept (NAD_Load_Failure) until the next activation, the checks then hold the
// recommended values, and no report may give a positive verdict on them.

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
/// A user annex that cannot be read is reported as a message.
int Activate_NAD();

/// As Activate_NAD, without the message on a user annex that cannot be read (the caller
/// reports it itself).
int Activate_NAD_Quietly();

/// A user annex whose file could not be read at the last activation.
struct NAD_LOAD_FAILURE
{
    std::string Name;   ///< the annex chosen
    std::string Reason; ///< why its file could not be read (German)
};

/// The failure of the last activation; null when the annex in force was read or is built in.
const NAD_LOAD_FAILURE* NAD_Load_Failure();

/// Why an annex that a position names and that is not in the list has no values here.
inline constexpr const char* NAD_Missing_Reason = "seine Datei ist nicht vorhanden";
/// Keeps the failure of an annex that a position names and that no longer exists, as for an annex whose file cannot
/// be read: the values in force are not its values, so no report may give a positive verdict on them. Kept until the
/// next activation (the user choosing an annex).
void Note_Missing_NAD(const char* name);

/// The message on the failure of the last activation (a line on stderr without a screen); nothing without one.
void Report_NAD_Load_Failure();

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
