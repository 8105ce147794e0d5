#pragma once
// Turns list texts with inline mark-up into Pango layouts.
//
// One styled character per printed character keeps the source column of
// every glyph, so that blank-padded columns (table rows, cells written with
// fixed widths) can be set on the character grid of their style.

#include "host/print/list_model.h"

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace print {

inline constexpr double POINTS_PER_CM = 72.0 / 2.54;
inline constexpr double TEXT_WIDTH_CM = 17.0;

/// The look of a paragraph style number.
struct TEXT_STYLE
{
    double Size_pt = 9.5;
    bool Bold = false;
    int Chars_per_Line = 96; // characters in the 17 cm text width
};

TEXT_STYLE Style_of_Number(int style);

/// Width of one character of the style's grid, in points.
double Grid_Char_Width(const TEXT_STYLE& style);

/// Font families of all text: sans serif with Greek letters and math signs.
inline constexpr const char* TEXT_FONT_FAMILY = "Liberation Sans,DejaVu Sans";

struct RGB
{
    double R = 0, G = 0, B = 0;
    bool operator==(const RGB&) const = default;
};

struct CHAR_STATE
{
    bool Bold = false;
    bool Underline = false;
    bool Raised = false;
    bool Lowered = false;
    bool Italic = false;
    bool Small = false;
    bool Title = false;
    bool Coloured = false;
    RGB Colour;
    bool operator==(const CHAR_STATE&) const = default;
};

/// An inline drawing of a text line ("L" line or "R" area group).
struct INLINE_DRAWING
{
    char Kind = 'L';
    std::vector<double> Numbers; // as written after the kind letter
};

struct STYLED_CHAR
{
    std::string UTF8; // one character, or "\t" for a tab code
    CHAR_STATE State;
};

struct STYLED_LINE
{
    std::vector<STYLED_CHAR> Chars;
    std::vector<INLINE_DRAWING> Drawings;
};

/// Reads the mark-up of one line, starting in `state` (codes stay open until
/// "r" or the end of the line; the caller decides what carries over).
STYLED_LINE Style_Line(std::string_view text, CHAR_STATE& state);

/// Layouts are GObjects; this releases them.
struct LAYOUT_RELEASE
{
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LAYOUT_PTR = std::shared_ptr<PangoLayout>;

/// A layout of chars[first, last) in the style, without wrapping.
LAYOUT_PTR Make_Layout(PangoContext* context, const STYLED_LINE& line, size_t first, size_t last,
                       const TEXT_STYLE& style);

/// A layout of a plain list text (mark-up read) in a font size and weight.
LAYOUT_PTR Make_Text_Layout(PangoContext* context, std::string_view text, double size_pt, bool bold);

/// A Pango context for measuring and drawing at 1 user unit = 1 point.
struct CONTEXT_RELEASE
{
    void operator()(PangoContext* context) const { g_object_unref(context); }
};
std::unique_ptr<PangoContext, CONTEXT_RELEASE> Make_Print_Context();

} // namespace print
