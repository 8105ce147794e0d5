#pragma once
// The sheet "Warnung" shown when the annex that a position names can no longer be found: it names the annex
// asked for and the one that serves instead, and offers the annex selection at once.

/// Shows the sheet; answers the selection sheet's result when the user chose to pick another annex, else 0.
int Run_NAD_Missing_Sheet(const char* requested, const char* current);

/// The question on an annex whose file cannot be read: names it and the reason, offers another annex.
int Ask_about_Unreadable_NAD(const char* name, const char* reason);

/// Installs the sheet as the warning of the position loader (on opening the screen); Remove_NAD_Annex_Sheets puts
/// back the message box of runs without a screen.
void Install_NAD_Annex_Sheets();
void Remove_NAD_Annex_Sheets();
