#pragma once
// Picture colours turned into the host's screen colours: the sheet pages' colour table and
// lightened or darkened colours for screen drawings. Interactive runs only: the batch run
// draws no sheet and never calls these.

/// Fills GUI_Colour_Table from GUI_Colour_Sources: each member gets the host index nearest to
/// its RGB value, or the host's own colour for a negative host code. Called once by start-up
/// after the host graphics are started and before the first page is drawn.
void Init_GUI_Colours();

/// The host index nearest to the packed colour with its HSL lightness times (1 + percent/100).
int Lighten_Colour_to_Host_Index(int packed, double percent);

/// The host index nearest to the packed colour with its HSL lightness times (1 - percent/100).
int Darken_Colour_to_Host_Index(int packed, double percent);

/// Writes the fill-pattern legend into the file of the position prefix plus ".TMP" and shows it
/// in the host's list viewer. Answers 0 when the file cannot be written, else the viewer's answer.
int Show_OLI_Fill_Pattern_Legend();
