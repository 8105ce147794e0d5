#pragma once
// Screen fonts and texts. Texts are code page 850 like every text of the program.
//
// A font is chosen by flags: 0 is the fixed-width font of entry fields (8 pixels a
// character), 0x1000 the base font of labels and 0x1002 its small variant (indices,
// exponents); the style bits add bold (0x10000), a bold shadow (0x20000) and italics
// (0x40000). Pop_RFont selects a font and remembers the one in force; Push_RFont restores
// it. pxSFnt selects without remembering.

#include <string>
#include <string_view>

typedef struct _PangoFontMap PangoFontMap;

enum FONT_FLAGS : int
{
    FONT_FIXED = 0,
    FONT_BASE = 0x1000,
    FONT_SMALL = 0x1002,
    FONT_SMALL_BIT = 2,
    FONT_BOLD = 0x10000,
    FONT_SHADOW = 0x20000,
    FONT_ITALIC = 0x40000,
    FONT_STYLE_MASK = 0x70000,
};

/// Width of one character of the fixed font, in pixels.
constexpr int Fixed_Char_Width = 8;

/// The line height of the font in force, in pixels.
extern int RFONT_HEIGHT;

/// Pango's font map for Cairo (screen and paper), with the font configuration loaded on the calling thread first.
/// Left to itself Pango loads it on a thread of its own, which reads the environment while the program may be setting
/// a variable (the annex edition of a position, the test's folders): setenv beside a getenv of another thread crashed
/// that thread now and then.
PangoFontMap* Font_Map();

/// Prepares the fonts; Init_Grafik_Mode calls it, and it may be called again.
void Init_RFont();
/// Selects the font of the flags and remembers the previous one.
void Pop_RFont(int flags);
/// Restores the font in force before the last Pop_RFont (the base font when none).
void Push_RFont();
/// Selects a font without remembering the previous one.
void pxSFnt(int flags);
/// The flags of the font in force.
int Current_RFont();

/// The width in pixels of `length` bytes of a text in the font in force (length below 0:
/// up to the terminating zero).
int pxQTxX(const char* text, int length);
/// The same for a whole text in the font of the flags, leaving the font in force.
int Text_Width_in_Font(const std::string& text, int flags);

/// The width of a code page 850 text in the base font of the sheets, in pixels; works
/// without a window (the list writers wrap remarks by it).
double Sheet_Text_Width(std::string_view text);

/// Draws `length` bytes of a text in the drawing colour with its baseline at y.
void pxText(int x, int y, const char* text, int length);

/// Graphic texts: a sans text of a set character height, width factor and spacing, at any
/// orientation (dimension texts of drawings). The height is in pixels, the factors are
/// fractions of it.
/// Sets the character height (above 0) and answers the one in force before.
double pxChH(double height);
/// Sets the width factor of the characters (1 their own width).
void pxExpF(double factor);
/// Sets the extra space between characters as a fraction of the height.
void pxSpac(double spacing);
/// The width in pixels of a graphic text (its length along the orientation).
int pxQGTX(const char* text, int length, double orientation);
/// Draws a graphic text at (x, y) placed by a pxBTxt placement code, turned by
/// `orientation` radians (counter-clockwise on the screen).
void pxGBTt(int x, int y, const char* text, int length, double orientation, int placement);

/// Placement codes of pxBTxt: one horizontal and one vertical bit; without a bit of a
/// direction the text is centred in it. 64 and 128 carry no meaning here.
enum TEXT_PLACEMENT : int
{
    PLACE_LEFT = 1,
    PLACE_CENTRE_X = 2,
    PLACE_RIGHT = 4,
    PLACE_TOP = 8,
    PLACE_MIDDLE = 16,
    PLACE_BOTTOM = 32,
    PLACE_UP = 256,     ///< turned a quarter to the left (reads upwards)
    PLACE_DOWN = 512,   ///< turned a quarter to the right
    PLACE_UPSIDE = 1024 ///< upside down
};
/// Draws a text placed in the box (x1, y1)-(x2, y2) by the placement code; a box of one
/// point places the text at that point.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int placement);
