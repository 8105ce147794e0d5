#pragma once
// Ready-made bitmap buttons of the widget area for load pages: each reports its click by
// writing its value into the caller's result; the caller performs the action.

/// ".... alle Lastkollektive löschen" after a 51 x 36 button at (x, y). Answers the text's
/// width, or the negative widget area when none is selected.
int Add_Delete_All_Loads_Button(int x, int y, const char* comment, int value, int* result, int active);
/// "<label>" (default "Lagergrößen importieren aus "), the sibling programs' mark, "Programmen ..." and a 51 x 33
/// button after it. The button is active only when the caller's flag is set and the internal-force selection tool
/// is installed. Answers the width used.
int Add_Forces_Import_Button(int x, int y, const char* label, int value, int* result, int active);
/// "<label> Datei ..." (default "Lastkollektive importieren aus") and a 51 x 36 button
/// after it. Answers the label's width + 54.
int Add_ASCII_Import_Button(int x, int y, const char* label, int value, int* result, int active);
/// A 38 x 38 button that asks for a file.
int Add_File_Browse_Button(int x, int y, int value, int* result, int active);
