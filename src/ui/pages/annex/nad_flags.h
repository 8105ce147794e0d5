#pragma once
// The flags of the annexes: the picture "NAD\EuroFlags.bmp" holds one flag of 26 by 19
// pixels per annex id, one under the other; the program's own artwork draws a quiet
// labelled swatch per annex. The picture's ground colour (255, 251, 240) is left out.

/// Draws the current annex's flag with its upper left corner at screen pixel (x, y);
/// answers 1 when drawn.
int Draw_NAD_Flag(int x, int y);
/// Draws the flag of an annex id at (x, y); answers 1 when drawn.
int Draw_NAD_Flag_of_Id(int id, int x, int y);
/// Draws flag row `row` (row 17 for rows above 19) scaled into the target rectangle (x1, y1)
/// to (x2, y2); `mode` is handed to the host's drawing call. Answers 1 when drawn.
int Draw_NAD_Flag_Row(int x1, int y1, int x2, int y2, int mode, int row);
