#pragma once
// The window "Fehlermeldungen" that shows the messages collected in an error-list file
// (report/text/position_header.h writes it).

#include <cstdio>

/// Ends the list in the file, reads it back and shows its lines on a sheet with an OK button.
void Show_Error_List(std::FILE* file);
/// The viewer's colours for the error list, set once per run.
void Set_Error_List_Colours();
