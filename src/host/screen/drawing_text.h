#pragma once
// Drawing texts: the editable form of the program's own pictures. The screen draws the symbols
// (data/pictures/NAME.sym) from them at run time, and the build turns the artwork sources
// (data/artwork/**/NAME.art) into the bitmaps that the sheets cut their buttons from.
//
// One command a line; '#' starts a comment. Lengths are design units, colours 0 to 255.
//   size W H                    the design box, scaled into the target (default: the target's size)
//   colour R G B [A]            the paint for what follows; the alpha defaults to 255
//   gradient X1 Y1 R1 G1 B1 X2 Y2 R2 G2 B2
//                               a linear gradient from the first point to the second
//   width W                     the line width
//   move X Y, line X Y, curve X1 Y1 X2 Y2 X3 Y3, close
//   circle X Y R, arc X Y R FROM TO (degrees, clockwise on the screen)
//   rect X Y W H, roundrect X Y W H R
//   stroke, fill                draw the path so far and start a new one
//   fill+stroke                 fill with the paint, then stroke in the colour of the last `edge`
//   edge R G B [A]              the colour that fill+stroke strokes with
//   text X Y SIZE WEIGHT ALIGN TEXT...
//                               a line of text (UTF-8), its baseline at Y; WEIGHT normal or bold;
//                               ALIGN left, centre or right of X; SIZE in design units
//   save, restore, translate DX DY, scale SX SY
//   use NAME [DX DY]            the commands of a block defined beside this text, shifted
//   end                         ends the text early (a block inside a larger file)

#include <cairo.h>

#include <istream>
#include <map>
#include <string>

/// Named blocks of commands that `use` refers to.
using DRAWING_BLOCKS = std::map<std::string, std::string>;

/// Runs the commands from the stream, up to its end or a line "end", into the box (0, 0, w, h) of
/// the context's current transformation. Unknown commands and bad numbers are skipped.
void Run_Drawing_Text(cairo_t* cr, std::istream& commands, double w, double h, const DRAWING_BLOCKS* blocks = nullptr);

/// Writes an image as a 24-bit bitmap file: fully transparent pixels become the key colour, partly
/// transparent ones are laid on the matte colour (both 0xRRGGBB). Answers true when written.
bool Write_Keyed_Bitmap(cairo_surface_t* image, int key_colour, int matte_colour, const std::string& path);
