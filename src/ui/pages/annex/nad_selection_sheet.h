#pragma once
// The sheet "Nationale Anwendungsdokumente": the list of all annexes with their flags, from
// which the user makes one the current annex, and from which the separate annex editor can
// be started. The sheet activates (and so reloads) the current annex when it closes, also
// after a break, which restores the annex that was current when it opened.

/// Runs the selection sheet; answers what Activate_NAD answers after it closed.
int Run_NAD_Selection_Sheet();
/// The editor's command "nationaler Anhang zum EC": the selection sheet.
int Choose_NAD();

/// Fills the list area: one row of 25 pixels per annex with its flag and name, the current
/// one framed in white. A row clicked since the last call first becomes the current annex.
void Draw_NAD_List(int area);
/// The drawing callback of one row's flag: draws the flag of the annex id in user_data (an
/// intptr_t) with its upper left corner at (x1, y1).
void Draw_NAD_List_Flag(int x1, int y1, int x2, int y2, void* user_data);
