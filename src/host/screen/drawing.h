#pragma once
// Pixel drawing into the frame buffer. Coordinates are screen pixels, (0, 0) top left;
// rectangles name two corners in either order and include both. Every call takes the screen
// lock, so the busy-animation thread and the main thread never draw at the same time.
//
// State: a drawing colour (pxFgc), a background colour (pxBgc), a line style (pxSLn,
// pxSULn), a combination mode (pxSBop: copy, or xor for rubber bands), a clip rectangle
// (pxView) and the buffer mode (pxBuff). In xor mode lines and rectangles flip the colour
// bits of their pixels, so that drawing the same shape twice restores the screen exactly.

#include <cstddef>
#include <vector>

void pxFgc(int colour);
int pxQFgc();
void pxBgc(int colour);
int pxQBgc();

/// Line styles of pxSLn.
enum LINE_STYLE : int
{
    LINE_SOLID = 0,
    LINE_DOTTED = 1,
    LINE_DASHED = 2,
};
void pxSLn(int style);
/// A user line style: the 16 bits of pattern, from the lowest, say which pixels of a run of
/// 16 are drawn. 0xFFFF is solid.
void pxSULn(int pattern);

/// Combination modes of pxSBop.
enum DRAW_MODE : int
{
    DRAW_COPY = 0,
    DRAW_XOR = 3,
};
/// Sets the mode; answers the previous one.
int pxSBop(int mode);

/// A filled rectangle in the drawing colour.
void pxRect(int x1, int y1, int x2, int y2);
/// A frame of one pixel.
void pxFrame(int x1, int y1, int x2, int y2);
/// A line of one pixel in the drawing colour and line style.
void pxLine(int x1, int y1, int x2, int y2);
/// A line of the given width in pixels.
void pxTkLn(int x1, int y1, int x2, int y2, int width);
/// A filled polygon of n points, solid or in the user fill pattern (pxSUFA).
void pxFill(int n, const int* xs, const int* ys);
/// The user fill pattern: 16 rows of 16 bits, the lowest bit the leftmost pixel; set bits
/// take the drawing colour, clear ones leave the screen. Filled polygons use it until pxSFA.
void pxSUFA(const unsigned short* rows);
/// Fill mode of pxSFA: solid.
constexpr int FILL_SOLID = 0;
/// Back to solid fills.
void pxSFA(int mode);
/// A filled triangle.
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
/// A circle outline of radius r.
void pxCrcl(int x, int y, int r);
/// A filled disc of radius r.
void pxDisc(int x, int y, int r);
/// An arc of radius r from angle a1 to a2 in degrees, counter-clockwise on the screen.
void pxArc(int x, int y, int r, double a1, double a2);
/// One pixel.
void pxDot(int x, int y);
/// A bit mask drawn in the drawing colour: one byte a row from y1 to y2, the highest bit the
/// leftmost pixel at x1, at most 8 pixels a row. `bytes_per_row` is 1.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int bytes_per_row);
/// Fills the clip rectangle with the background colour.
void pxCls();

/// Sets the clip rectangle; everything outside it stays untouched. pxView(0, 0,
/// NPIXEL_X - 1, NPIXEL_Y - 1) clips to the whole screen.
void pxView(int x1, int y1, int x2, int y2);
/// The clip rectangle in force.
void pxQVwp(int* x1, int* y1, int* x2, int* y2);

/// Buffer modes of pxBuff.
enum BUFFER_MODE : int
{
    BUFFER_QUERY = -1, ///< answers the mode and changes nothing
    BUFFER_DIRECT = 0, ///< drawing is shown when the program next waits for input
    BUFFER_HELD = 1,   ///< drawing is shown only at pxFlsh
};
/// Sets the buffer mode and answers the previous one.
int pxBuff(int mode);
/// Shows everything drawn so far.
void pxFlsh();

/// Saves the pixels of a rectangle (clipped to the screen) on a stack; answers a handle
/// above 0, or 0 when nothing could be saved.
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
/// Puts back the pixels saved under the handle and forgets them together with everything
/// saved after them; 0 (or no argument) restores the last rectangle saved.
void Restore_Screen_Rectangle(int handle = 0);

/// Saved pixels for callers that keep their own buffer.
struct SCREEN_PIXELS
{
    int X = 0, Y = 0, Width = 0, Height = 0;
    std::vector<unsigned int> Pixels; ///< 0xRRGGBB, row after row
};
/// Copies a rectangle (clipped to the screen) out of the frame buffer.
SCREEN_PIXELS Copy_Screen_Pixels(int x1, int y1, int x2, int y2);
/// Writes saved pixels back at (x, y).
void Paste_Screen_Pixels(const SCREEN_PIXELS& pixels, int x, int y);
/// The number of bytes pxSvRc needs for a rectangle.
std::size_t pxQSvR(int x1, int y1, int x2, int y2);
/// Saves a rectangle into a caller's buffer of pxQSvR bytes.
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
/// Writes a rectangle saved by pxSvRc back with its top left at (x, y).
void pxStRc(int x, int y, const void* buffer);
