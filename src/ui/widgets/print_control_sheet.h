#pragma once
// The sheet "Ausdrucksteuerung" on which the user sets what a position's output list holds
// (the print options record, edited in place), and the wrapping of its preliminary remarks.

#include "report/print_options/print_options.h"

#include <string>

/// The modal sheet; both OK and break keep the changes made on the page. Answers 0.
int Edit_Print_Control(OLI_PROPS& record);
/// Fills the sheet's view area from the record (the page for this program's application
/// number and its siblings).
void Draw_Print_Control_Page(OLI_PROPS& record, int view_area);
/// The remarks step of the sheet: wraps the remarks and counts their lines; 1 when the remarks
/// were edited.
int Edit_Print_Remarks(OLI_PROPS& record);
/// The number of remark lines shown on the sheet.
int Print_Remarks_Line_Count();
