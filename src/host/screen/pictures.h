#pragma once
// Pictures on the screen: the program's own symbols, kept as editable drawing texts in
// data/pictures (NAME.sym, see drawing_text.h), and bitmap files (.bmp, .png), which the build
// makes from the artwork sources in data/artwork.
//
// Pictures are found by name as the family's files write it (backslashes, any case): an
// absolute path as it is, else under DATA/pictures and then in the build's data/pictures.

#include <string>

/// The file a picture name stands for; empty when none is found.
std::string Find_Picture_File(const std::string& name);
/// Draws a picture scaled into the rectangle; answers 1 when it was found and drawn.
int Draw_Picture(const std::string& name, int x1, int y1, int x2, int y2);

/// Draws the part (sx1, sy1)-(sx2, sy2) of a bitmap file into (tx1, ty1)-(tx2, ty2), a
/// target corner of -1 taking the source's size; pixels of the colour (r, g, b) are left
/// out. `mode` and `flag` carry no meaning here. Answers 1 when drawn.
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int tx1, int ty1, int tx2,
                                int ty2, int mode, int flag, int r, int g, int b);
/// A whole bitmap with its top left at (x, y).
int pxDrawDIB(const char* file, int x, int y);
/// A whole bitmap leaving out the colour (r, g, b).
int pxDrawTransparentDIB(const char* file, int x, int y, int r, int g, int b);
/// A drawing file (a drawing text, see drawing_text.h) at (x, y) in the pixel size of its design box; answers 1
/// when found and drawn.
int Draw_RPC_File(const char* file, int x, int y);
