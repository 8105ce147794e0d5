#pragma once
// The editor: the interactive road of the module. It opens the screen, loads and calculates the position, builds the
// one full-screen sheet (the register of tabs, the icon toolbar and the page's scrollable view area) and runs the
// main loop until the user ends the edit through the toolbar. Every change on a page is followed by a recalculation
// and a new build of the page.
//
// The record is in sheet units while a page shows it and in calculation units only inside the drivers (shell/
// unit_drivers.h), the save and the output list.

/// The tab shown, TAB_NORMS .. TAB_SINGLE_WELDS (shell/tab_pages.h); kept when the sheet is built again.
extern int Current_Tab;

/// Runs the editor; its answer is the module's exit code (Exit_Saved when the data were saved, also temporarily;
/// else Exit_Not_Saved, also when no screen could be opened).
int Run_Editor();

/// The editor on a screen that is open already (tests open one on SDL's dummy driver): loads the position, runs
/// the main loop and answers the exit code; the screen stays open.
int Run_Main_Sheet();

/// The window's close handler: asks "Aktuelle Bearbeitung abbrechen?"; on yes closes the sheets and the screen, puts
/// the exchange files back, removes the working files and answers Close_Confirmed; on no answers 0 and the edit goes
/// on. The data file keeps its last saved state.
int Confirm_Close_Request();

/// A note at the foot of the page that waits for no answer ("gesichert"): it stands until the next click on the page,
/// which it does not take, or until another tab is chosen.
void Show_Page_Note(const char* text);
