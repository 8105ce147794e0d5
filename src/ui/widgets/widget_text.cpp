// Text measuring and the text adders of the widget area.

#include "ui/widgets/widget_text.h"

#include "host/screen/fonts.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/world_drawing.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

/// The mark byte of the output list's inline colour and bold marks ("╬" in code page 850).
constexpr char Mark = '\xCE';
// The opening letter is upper-cased before it is compared with these, so "╬c" opens a colour mark
// just as "╬C" does.
constexpr char Colour_Mark = 'C';
constexpr char Bold_Mark = 'B';
/// Texts of the printf-style adders are cut at this many characters.
constexpr int Printf_Capacity = 255;
/// Hot spots reach this far above the baseline, in px.
constexpr int Hot_Spot_Height = 10;

// An empty piece, such as the one before a mark at the very start of a text, answers 0 without
// asking the host.
int Width_of(const std::string& text)
{
    return text.empty() ? 0 : pxQTxX(text.c_str(), -1);
}

// Reads the caller's int once, while the text is being added. The view area gets the resulting
// colour, not the pointer.
int Text_Colour_for(const int* active)
{
    return Widget_Colour_for(active == nullptr || *active != 0);
}

// True for any of bold, shadow and style 3. The size bits, such as WIDGET_FONT_SMALL_BIT, lie
// outside the mask and don't count.
bool Has_Style(int flags)
{
    return (flags & WIDGET_FONT_STYLE_MASK) != 0;
}

/// The marked width of a text in the font of the flags without style bits.
int Raw_Width(const char* text, int flags)
{
    // Pop_RFont and Push_RFont bracket the measurement, so no return may come between them.
    // Without the style bits a bold and a plain text measure the same; the callers add the extra
    // pixels for a style themselves.
    Pop_RFont(flags & ~WIDGET_FONT_STYLE_MASK);
    const int width = Measure_Marked_Text_Width(text);
    Push_RFont();
    return width;
}

// Common exit of the text adders. It doesn't test the widget area, so that is up to the callers; a
// null text is added as an empty one.
void Add_Text(int x, int y, const char* text, int font, int colour)
{
    Add_Text_to_View_Area(Get_Widget_Area(), x, y, text ? text : "", font, colour, 0);
}

/// y of a label's baseline for its vertical mode.
int Label_Baseline(int y, int vertical)
{
    // y grows downwards: with y = 100 the baseline is 109 for LABEL_TOP, 105 for LABEL_MIDDLE and
    // 100 for any other value.
    switch (vertical) {
    case LABEL_TOP:
        return y + 9;
    case LABEL_MIDDLE:
        return y + 5;
    default:
        return y;
    }
}

/// x of a label's left end for its alignment.
int Label_Left(int x, int width, int align)
{
    // With x = 100 and a width of 45 the text starts at 55 for LABEL_RIGHT, at 77 for LABEL_CENTRE
    // (22.5 rounds to 23) and at 100 for any other value.
    switch (align) {
    case LABEL_RIGHT:
        return x - width;
    case LABEL_CENTRE:
        return x - Round_Half_Away(width / 2.0);
    default:
        return x;
    }
}

// Null and "" are treated alike, so callers may pass either for a missing index or exponent.
bool Empty(const char* text)
{
    return text == nullptr || *text == 0;
}

/// Width of the boxed and underlined adders: w < 1 ? small : w + large, minus 2 unstyled.
int Framed_Width(int w, int small, int large)
{
    // For w = 50 and large = 9 this gives 59 with a style bit in the kit's font and 57 without.
    // For w = 0 and small = 6 it gives 6 or 4.
    return (w < 1 ? small : w + large) - (Has_Style(Get_Widget_Font()) ? 0 : 2);
}

// The same sum as Styled_Text_Width with a style bit set (w + 3 + 2, or 2 for an empty text). It
// is written out because the shadow bit is set for the one item and may be absent from the kit's
// font.
int Shadow_Width(const char* text)
{
    const int w = Raw_Width(text, Get_Widget_Font());
    return w < 1 ? 2 : w + 5;
}

/// The centre of the current area between its registered left and right edges.
int Area_Centre()
{
    if (const WIDGET_AREA* entry = Find_Widget_Area(Get_Widget_Area())) {
        // Dividing by 2.0 keeps the half pixel for the rounding: edges 10 and 311 give 160.5 and
        // so 161.
        return Round_Half_Away((entry->X1 + entry->X2) / 2.0);
    }
    int width = 0, height = 0;
    View_Area_Visible_Size(Get_Widget_Area(), &width, &height);
    return Round_Half_Away(width / 2.0);
}

} // namespace

// Walks from mark to mark and sums the widths of the visible pieces. In "ab╬C3 xy╬cde" it adds
// "ab", then "xy" without the colour number, then skips the closing mark with its letter and adds
// "de". It uses the font in force, so the font must be chosen before the call, as Raw_Width does.
int Measure_Marked_Text_Width(const char* text)
{
    const std::string s = text ? text : "";
    int width = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t mark = s.find(Mark, pos);
        if (mark == std::string::npos) {
            return width + Width_of(s.substr(pos));
        }
        width += Width_of(s.substr(pos, mark - pos));
        // A mark as the last character has no letter. Leaving here also keeps mark + 2 within the
        // string's size below, where substr would otherwise throw.
        if (mark + 1 >= s.size()) {
            return width;
        }
        // The cast is needed because toupper is undefined for negative char values, which bytes
        // above 127 can be.
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[mark + 1])));
        const std::size_t close = s.find(Mark, mark + 2);
        // Without a closing mark the marked text runs to the end of the string, and the loop ends
        // after this piece.
        const std::string inner = s.substr(mark + 2, close == std::string::npos ? std::string::npos : close - mark - 2);
        if (letter == Colour_Mark) {
            const std::size_t blank = inner.find(' ');
            // Counts only when at least one character follows the blank: "3 x" adds "x", while "3
            // " and "3" add nothing. Marks with a letter other than C or B add no width at all.
            if (blank != std::string::npos && inner.size() - blank >= 2) {
                width += Width_of(inner.substr(blank + 1));
            }
        } else if (letter == Bold_Mark && inner.size() > 1) {
            width += Width_of(inner);
        }
        // Go on after the closing mark and its letter only if more than one character follows.
        if (close == std::string::npos || s.size() - close - 1 <= 1) {
            return width;
        }
        // Steps over the closing mark and its letter; the test above guarantees that at least two
        // characters follow the mark.
        pos = close + 2;
    }
}

int Plain_Text_Width(const char* text, int font_flags)
{
    return Raw_Width(text, font_flags);
}

// A text 40 px wide counts 43 without a style bit and 45 with one. An empty text still counts 2
// when a style bit is set.
int Styled_Text_Width(const char* text, int font_flags)
{
    const int w = Raw_Width(text, font_flags);
    return (w > 0 ? w + 3 : 0) + (Has_Style(font_flags) ? 2 : 0);
}

int Calc_Choice_List_Width(const char* entries, int stride, int count, int font_flags)
{
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        // The cast makes the offset a ptrdiff_t product, so a long list can't overflow int. Each
        // entry must be a terminated text within its stride.
        widest = std::max(widest, Styled_Text_Width(entries + static_cast<std::ptrdiff_t>(i) * stride, font_flags));
    }
    // The integer division cuts the width down to whole character cells: 45 px gives 5 * 8 + 33 =
    // 73. An empty list answers 33.
    return widest / Fixed_Char_Width * Fixed_Char_Width + 33;
}

int Add_Widget_Text(int x, int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    return Add_Widget_Text_Flag(x, y, text, active == nullptr || *active != 0);
}

// The width comes from the same font flags the text was added with, so a change of the kit's font
// between the two calls would make them disagree.
int Add_Widget_Text_Flag(int x, int y, const char* text, int active)
{
    Add_Text(x, y, text, Get_Widget_Font(), Widget_Colour_for(active));
    return Styled_Text_Width(text, Get_Widget_Font());
}

int Add_Widget_Text_Printf(int x, int y, const char* format, ...)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    char text[Printf_Capacity + 1];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf writes at most 255 characters and the terminating zero, so a 300-character result
    // is cut and still ends properly.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return Add_Widget_Text_Flag(x, y, text, 1);
}

int Add_Widget_Shadow_Text(int x, int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    // The shadow bit goes into this item's flags only; the kit's font stays as it was for the next
    // adder.
    Add_Text(x, y, text, Get_Widget_Font() | WIDGET_FONT_SHADOW, Text_Colour_for(active));
    return Shadow_Width(text);
}

int Add_Widget_Shadow_Text_Printf(int x, int y, const char* format, ...)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    char text[Printf_Capacity + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return Add_Widget_Shadow_Text(x, y, text, nullptr);
}

int Add_Widget_Small_Text(int x, int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    // With the base font 0x1000 this gives 0x1002, which is WIDGET_FONT_SMALL. The width must be
    // taken with the same flags, not with the kit's font.
    const int font = Get_Widget_Font() | WIDGET_FONT_SMALL_BIT;
    Add_Text(x, y, text, font, Text_Colour_for(active));
    return Styled_Text_Width(text, font);
}

int Add_Widget_Small_Bold_Text(int x, int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int font = Get_Widget_Font() | WIDGET_FONT_BOLD | WIDGET_FONT_SMALL_BIT;
    Add_Text(x, y, text, font, Text_Colour_for(active));
    // Raw_Width strips the bold bit, so w is the plain small width. The 5 is the usual 3 plus 2
    // for the style.
    const int w = Raw_Width(text, font);
    return w < 1 ? 2 : w + 5;
}

int Add_Widget_Label(int x, int y, const char* text, int vertical, int align, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    // Measured before the text is added, because right and centre alignment need the width to find
    // the left end.
    const int width = Styled_Text_Width(text, Get_Widget_Font());
    Add_Text(Label_Left(x, width, align), Label_Baseline(y, vertical), text, Get_Widget_Font(),
             Text_Colour_for(active));
    return width;
}

int Add_Widget_Indexed_Label(int x, int y, const char* text, const char* index, int vertical, int align,
                             const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    return Draw_Indexed_Label(x, y, text, index, vertical, align, active);
}

int Draw_Indexed_Label(int x, int y, const char* text, const char* index, int vertical, int align, const int* active)
{
    const int style = Get_Widget_Font() & WIDGET_FONT_STYLE_MASK;
    // Measures in the base font whatever size the kit's font has; only its style bits are carried
    // over.
    const int w = Raw_Width(text, WIDGET_FONT_BASE);
    const int main_width = (w > 0 ? w + 3 : 0) + (style != 0 ? 2 : 0);
    int width = main_width;
    if (!Empty(index)) {
        const int i = Raw_Width(index, WIDGET_FONT_SMALL);
        // For w = 30 and i = 8 the total is 33 + 12 = 45 without a style and 35 + 14 = 49 with
        // one. Alignment applies to this total, so text and index move as one block.
        width += (i < 1 ? 3 : i + 6) - (style == 0 ? 2 : 0);
    }
    const int left = Label_Left(x, width, align);
    const int baseline = Label_Baseline(y, vertical);
    const int colour = Text_Colour_for(active);
    // Style bits and base bits don't overlap, so the sum equals an OR.
    Add_Text(left, baseline, text, style + WIDGET_FONT_BASE, colour);
    if (!Empty(index)) {
        Add_Text(left + main_width + 1, baseline + 1, index, style | WIDGET_FONT_SMALL, colour);
    }
    return width;
}

int Add_Widget_Indexed_Text(int x, int y, const char* text, const char* index, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    return Draw_Indexed_Text(x, y, text, index, active);
}

namespace {

/// Main text and index of the indexed texts; `index_drawn` tells whether an index followed.
int Draw_Text_and_Index(int x, int y, const char* text, const char* index, const int* active, bool& index_drawn)
{
    // Only the bold bit of the kit's font is taken over here; shadow and style 3 are dropped,
    // unlike in Draw_Indexed_Label.
    const int bold = (Get_Widget_Font() & WIDGET_FONT_BOLD) != 0 ? 1 : 0;
    const int colour = Text_Colour_for(active);
    Add_Text(x, y, text, bold ? WIDGET_FONT_BOLD | WIDGET_FONT_BASE : WIDGET_FONT_BASE, colour);
    const int w = Raw_Width(text, WIDGET_FONT_BASE);
    const int main_width = w > 0 ? w + 3 + 2 * bold : 2 * bold;
    index_drawn = !Empty(index);
    if (!index_drawn) {
        return main_width;
    }
    Add_Text(x + main_width + 1, y + 1, index, bold ? WIDGET_FONT_BOLD | WIDGET_FONT_SMALL : WIDGET_FONT_SMALL, colour);
    const int i = Raw_Width(index, WIDGET_FONT_SMALL);
    // For w = 30 and i = 8 this answers 33 + 12 = 45, or 35 + 2 + 12 = 49 in bold, the same as the
    // indexed label.
    return main_width + 2 * bold + (i < 1 ? 1 : i + 4);
}

} // namespace

int Draw_Indexed_Text(int x, int y, const char* text, const char* index, const int* active)
{
    bool index_drawn = false;
    return Draw_Text_and_Index(x, y, text, index, active, index_drawn);
}

int Add_Widget_Bold_Indexed_Text(int x, int y, const char* text, const char* index, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int font = Get_Widget_Font();
    // Draw_Indexed_Text reads boldness from the kit's font, so the bit is set there for the call
    // and the old font put back before returning.
    Set_Widget_Font(font | WIDGET_FONT_BOLD);
    const int width = Draw_Indexed_Text(x, y, text, index, active);
    Set_Widget_Font(font);
    return width;
}

int Add_Widget_Text_Index_Exponent(int x, int y, const char* text, const char* index, const char* exponent,
                                   const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    bool index_drawn = false;
    int width = Draw_Text_and_Index(x, y, text, index, active, index_drawn);
    if (Empty(exponent)) {
        return width;
    }
    const int bold = (Get_Widget_Font() & WIDGET_FONT_BOLD) != 0 ? 1 : 0;
    // After an index the exponent moves one pixel left, and the same pixel comes off the width.
    // With a width of 45 and e = 6 it starts at x + 44 and the answer is 45 + 9 - 1 = 53.
    const int back = index_drawn ? 1 : 0;
    Add_Text(x + width - back, y - 5, exponent, bold ? WIDGET_FONT_BOLD | WIDGET_FONT_SMALL : WIDGET_FONT_SMALL,
             Text_Colour_for(active));
    const int e = Raw_Width(exponent, WIDGET_FONT_SMALL);
    width += (e < 1 ? 0 : e + 3) + 2 * bold - back;
    return width;
}

int Add_Widget_Text_Centred_At(int x, int y, const char* text, const int* active)
{
    const int width = Styled_Text_Width(text, Get_Widget_Font());
    // A width of 45 centred on x = 200 starts at 177, since 22.5 rounds to 23.
    Add_Text(x - Round_Half_Away(width / 2.0), y, text, Get_Widget_Font(), Text_Colour_for(active));
    return width;
}

int Add_Widget_Centred_Text(int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    return Add_Widget_Text_Centred_At(Area_Centre(), y, text, active);
}

int Add_Widget_Area_Centred_Text(int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int font = Get_Widget_Font();
    const int width = Add_Widget_Text_Centred_At(Area_Centre(), y, text, active);
    Set_Widget_Font(font);
    return width;
}

int Add_Widget_Text_Hot_Spot(int x, int y, const char* text, VALUE_WORD* target, VALUE_WORD value, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    return Add_Widget_Link_Text(x, y, text, target, value, active);
}

int Add_Widget_Link_Text(int x, int y, const char* text, VALUE_WORD* target, VALUE_WORD value, const int* active)
{
    const int width = Add_Widget_Text_Flag(x, y, text, active == nullptr || *active != 0);
    if (active == nullptr || *active != 0) {
        // The hot spot covers the counted width, padding included, from 10 px above the baseline
        // down to it. `target` is written when the spot is used, not here, so it must stay valid
        // as long as the spot exists.
        Add_Hot_Spot_to_View_Area(Get_Widget_Area(), x, y - Hot_Spot_Height, x + width, y, value, target);
        Set_Hot_Spot_Style(Get_Widget_Area(), Widget_Hot_Spot_Cursor);
    }
    return width;
}

int Add_Widget_Underlined_Text(int x, int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int w = Raw_Width(text, Get_Widget_Font());
    // The line goes through the world transform while the text takes x and y as pixels, so the two
    // line up under the start transform (0, 0, 0, 1). Set_World_Lines_Visible governs this line
    // too.
    Draw_World_Line(x - 2, y + 3, x + w + 2, y + 3);
    Add_Text(x, y, text, Get_Widget_Font(), Text_Colour_for(active));
    return Framed_Width(w, 6, 9);
}

int Add_Widget_Boxed_Text(int x, int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int w = Raw_Width(text, Get_Widget_Font());
    // The box is added before the text that stands on it. Its corners pass through the world
    // transform, the text position doesn't. For w = 50 it spans x - 3 to x + 53.
    Fill_World_Rectangle(x - 3, y + 5, x + w + 3, y - 12);
    Add_Text(x, y, text, Get_Widget_Font(), Text_Colour_for(active));
    return Framed_Width(w, 8, 11);
}

int Add_Widget_Boxed_Shadow_Text(int x, int y, const char* text, const int* active)
{
    if (Get_Widget_Area() < 0) {
        return 0;
    }
    const int w = Raw_Width(text, Get_Widget_Font());
    Fill_World_Rectangle(x - 3, y + 5, x + w + 3, y - 12);
    // Adds 6 to the shadow width: w = 50 gives 55 + 6 = 61 and an empty text 8, the values
    // Framed_Width gives a boxed text with a style bit.
    return Add_Widget_Shadow_Text(x, y, text, active) + 6;
}
