#pragma once
// Pictures on the screen: the program's own symbols, kept as editable drawing texts in
// data/pictures (NAME.sym), and bitmap files (.bmp, .png).
//
// A drawing text has one command a line ('#' starts a comment):
//   size W H                 the design box; the picture is scaled from it to the target
//   colour R G B [A]         0 to 255 each; the alpha defaults to 255
//   width W                  the line width in design units
//   move X Y, line X Y, curve X1 Y1 X2 Y2 X3 Y3, close, circle X Y R
//   stroke, fill             draw the path so far and start a new one
//
// Pictures are found by name: an absolute path as it is, else under DATA/pictures and
// then in the source tree's data/pictures.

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
