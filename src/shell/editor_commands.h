#pragma once
// The commands of the editor's main loop: the eight toolbar commands, the recalculation after a change, the
// calculation of every combination for the results tab, and the page tables that see a page's events first.

/// The help file of the editor, in the program's data folder.
inline constexpr char Help_File_Name[] = "help/stirnplatte.hlp";

#include <cstdint>
#include <filesystem>
#include <string>

/// What a file beside the position was like: whether it was there, its size and time of change.
struct REPORT_FILE_STAMP
{
    bool Present = false;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Time{};
    bool operator==(const REPORT_FILE_STAMP&) const = default;
};
REPORT_FILE_STAMP Stamp_of_File(const std::string& path);

/// What the edit has done so far.
struct EDITOR_SESSION
{
    int Temporarily_Saved = 0; ///< "sichern" saved the data since the start
    int Result = 0;            ///< the exit code once the edit ends
    /// The list and its PDF as the edit found them: a list or PDF written since then came from data that the end
    /// without saving may throw away.
    REPORT_FILE_STAMP List_at_Start, PDF_at_Start;
};

/// The session of an edit that starts now, with the stamps of the position's list and PDF.
EDITOR_SESSION Begin_Editor_Session();

/// Runs a toolbar command (TOOLBAR_COMMAND); false when the edit ends, with session.Result its exit code.
bool Run_Toolbar_Command(int command, EDITOR_SESSION& session);

/// After a change on a page: the exchange requests of the first tab, then the recalculation in calculation units.
void Recalculate_after_Change();

/// Calculates every combination without writing a list, so that the results tab shows the record as it stands.
void Calculate_All_Combinations();

/// Hands a page event to the tab's own tables (the bolt and polygon tables of the end-plate tab, the loads table's
/// import buttons); true when one of them took it.
bool Page_Tables_Take_Event(int tab);

/// The help topic of a tab: "ec314_register" + the tab's number (the first for any other value).
const char* Tab_Help_Topic(int tab);
