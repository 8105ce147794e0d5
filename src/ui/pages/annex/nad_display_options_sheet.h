#pragma once
// The sheet "Darstellungsoptionen": whether the annex pages and outputs show every rule or
// only those that one program of the family uses (its program definition).

/// Runs the sheet; 1 when the user confirmed with "ok" (the choice then holds), else 0.
int Run_NAD_Display_Options_Sheet();
