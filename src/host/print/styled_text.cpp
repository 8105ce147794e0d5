/*
 * Turns the marked-up bytes of a list line into Pango layouts in two stages. Style_Line scans the
 * mark-up; codes and colour groups change the caller's CHAR_STATE, and a printed byte is stored
 * with a copy of the state at that moment. Make_Layout then takes a range of these characters and
 * folds neighbours of equal state into attribute spans counted in UTF-8 bytes. Make_Text_Layout
 * runs both stages for a single text. Layouts need a context, and the one made here equates a
 * point with a user unit.
 */
#include "host/print/styled_text.h"

#include "host/print/list_charset.h"
#include "host/print/markup.h"
#include "host/print/text_lines.h"
#include "host/screen/fonts.h"

#include <array>

namespace print {
namespace {

/// Paragraph styles of the list: 4 body text, 5 first-level headings, 3 notes,
/// 7 formula and tabbed lines; the others are small print of tables.
constexpr std::array<TEXT_STYLE, 11> STYLES = {{
    {8.0, false, 106},
    {8.0, false, 106},
    {5.5, false, 165},
    {7.5, false, 125},
    {9.5, false, 96},
    {12.0, true, 73},
    {8.0, false, 106},
    {9.0, false, 106},
    {7.0, false, 132},
    {7.0, false, 132},
    {5.5, false, 165},
}};

// Raised and lowered text (exponents, indices): smaller and shifted.
constexpr double SCRIPT_SCALE = 0.72;
constexpr double RAISE_FRACTION = 0.38;  // of the font size
// Negative because Pango counts the rise upwards: at 9.5 pt an index sinks by 1.71 pt, while an
// exponent climbs by 3.61 pt.
constexpr double LOWER_FRACTION = -0.18; // of the font size
constexpr double SMALL_SCALE = 0.85;
// The title style is bold at the size of its line: legends and notes of the joint's list are written in it, and
// they must not stand out above the headings.
constexpr double TITLE_SCALE = 1.0;

// Colour groups: "C 1 r g b" switches a colour on, "C 768" back to the default.
constexpr int COLOUR_ON = 1;

void Apply_Code(char code, CHAR_STATE& state)
{
    switch (MARKUP_CODE(code)) {
    case MARKUP_CODE::Bold_Emphasis:
    case MARKUP_CODE::Bold:
        state.Bold = true;
        break;
    case MARKUP_CODE::Underline:
        state.Underline = true;
        break;
    case MARKUP_CODE::Raised:
        // Raised and Lowered exclude each other and the later code wins; with both set,
        // Add_Attributes would take the text as raised.
        state.Raised = true;
        state.Lowered = false;
        break;
    case MARKUP_CODE::Lowered:
        state.Lowered = true;
        state.Raised = false;
        break;
    case MARKUP_CODE::Italic_Low:
        state.Italic = true;
        break;
    case MARKUP_CODE::Small:
        state.Small = true;
        break;
    case MARKUP_CODE::Title_Style:
        state.Title = true;
        break;
    case MARKUP_CODE::Reset: {
        const bool coloured = state.Coloured;
        const RGB colour = state.Colour;
        state = CHAR_STATE{};
        state.Coloured = coloured; // colours have their own reset group
        state.Colour = colour;
        break;
    }
    default: // tab is handled by the caller; the heading number mark shows nothing
        break;
    }
}

// Handles a group, which prints no character: it either adds a drawing to the line or changes the
// colour of the characters that follow. Other groups are ignored.
void Apply_Group(std::string_view content, CHAR_STATE& state, STYLED_LINE& line)
{
    if (content.size() >= 2 && static_cast<unsigned char>(content[0]) == MARKUP_ESCAPE) {
        const char kind = content[1];
        const std::optional<std::vector<double>> numbers = Parse_Numbers(content.substr(2));
        // One unreadable number makes Parse_Numbers return nothing, and the whole drawing is
        // dropped. A kind letter without numbers is kept with an empty list, so users of Drawings
        // must check the count.
        if ((kind == 'L' || kind == 'R') && numbers) {
            line.Drawings.push_back({kind, *numbers});
        }
        return;
    }
    if (content.empty() || content[0] != 'C') {
        return;
    }
    const std::optional<std::vector<double>> numbers = Parse_Numbers(content.substr(1));
    // "C 1 255 0 0" gives the numbers 1, 255, 0, 0 and thus the colour (1, 0, 0). A different
    // first number, fewer than four numbers or an unreadable one switches the colour off.
    if (numbers && numbers->size() >= 4 && Clamped_Int((*numbers)[0]) == COLOUR_ON) {
        state.Coloured = true;
        state.Colour = {(*numbers)[1] / 255.0, (*numbers)[2] / 255.0, (*numbers)[3] / 255.0};
    } else {
        state.Coloured = false;
    }
}

// Translates one state into attributes for the bytes [start, end) of the layout text. The offsets
// count UTF-8 bytes, not characters.
void Add_Attributes(PangoAttrList* list, const CHAR_STATE& state, const TEXT_STYLE& style, guint start, guint end)
{
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = start;
        attribute->end_index = end;
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(list, attribute);
    };
    if (state.Bold || state.Title) {
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    }
    if (state.Underline) {
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (state.Italic) {
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
    // The factors are multiplied into a single scale attribute: small raised text gets 0.85 * 0.72
    // = 0.612 of the font size.
    double scale = 1.0;
    if (state.Title) {
        scale *= TITLE_SCALE;
    }
    if (state.Small) {
        scale *= SMALL_SCALE;
    }
    if (state.Raised || state.Lowered) {
        scale *= SCRIPT_SCALE;
        // The shift is taken from the paragraph's full font size, not from the reduced size of the
        // script character.
        const double rise = (state.Raised ? RAISE_FRACTION : LOWER_FRACTION) * style.Size_pt;
        add(pango_attr_rise_new(int(rise * PANGO_SCALE)));
    }
    if (scale != 1.0) {
        add(pango_attr_scale_new(scale));
    }
    if (state.Coloured) {
        add(pango_attr_foreground_new(guint16(state.Colour.R * 65535), guint16(state.Colour.G * 65535),
                                      guint16(state.Colour.B * 65535)));
    }
}

} // namespace

// Numbers outside the table, such as -1 or 11, fall back to body text, so callers need not check
// the range.
TEXT_STYLE Style_of_Number(int style)
{
    if (style >= 0 && style < int(STYLES.size())) {
        return STYLES[size_t(style)];
    }
    return STYLES[4];
}

double Grid_Char_Width(const TEXT_STYLE& style)
{
    // 17 cm are about 481.9 points, so body text with 96 characters per line has a grid step of
    // about 5.02 points.
    return TEXT_WIDTH_CM * POINTS_PER_CM / style.Chars_per_Line;
}

// The state is both input and output: on return it holds what was open at the end of the line,
// ready for a caller that carries it on.
STYLED_LINE Style_Line(std::string_view text, CHAR_STATE& state)
{
    STYLED_LINE line;
    line.Chars.reserve(text.size());
    for (const MARKUP_TOKEN& token : Scan_Markup(text)) {
        switch (token.Kind) {
        case MARKUP_TOKEN_KIND::Text:
            for (const char c : token.Text) {
                STYLED_CHAR styled;
                // One list byte becomes one STYLED_CHAR even when its UTF-8 form has several
                // bytes, so the index in Chars remains the printed column.
                Append_UTF8(styled.UTF8, List_Byte_to_Unicode(static_cast<unsigned char>(c)));
                styled.State = state;
                line.Chars.push_back(std::move(styled));
            }
            break;
        case MARKUP_TOKEN_KIND::Code:
            if (MARKUP_CODE(token.Code) == MARKUP_CODE::Tab) {
                line.Chars.push_back({"\t", state});
            } else {
                Apply_Code(token.Code, state);
            }
            break;
        case MARKUP_TOKEN_KIND::Group:
            Apply_Group(token.Text, state, line);
            break;
        }
    }
    return line;
}

LAYOUT_PTR Make_Layout(PangoContext* context, const STYLED_LINE& line, size_t first, size_t last,
                       const TEXT_STYLE& style)
{
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(TEXT_FONT_FAMILY);
    // Pango sizes are in 1/1024 of a point: 9.5 pt becomes 9728.
    pango_font_description_set_size(font, int(style.Size_pt * PANGO_SCALE));
    if (style.Bold) {
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    }
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    std::string text;
    PangoAttrList* attributes = pango_attr_list_new();
    size_t span_start_char = first;
    guint span_start_byte = 0;
    // The loop runs one step past the range to close the last span. With two plain characters and
    // a bold one in [0, 3), the plain span closes at i = 2 and the bold one at i = 3. The test i
    // == last comes first so that Chars[last] is not read; an empty range yields no span.
    for (size_t i = first; i <= last; ++i) {
        const bool span_ends = i == last || !(line.Chars[i].State == line.Chars[span_start_char].State);
        if (span_ends && i > span_start_char) {
            // This must happen before character i is appended, while text.size() is still the end
            // byte of the finished span.
            Add_Attributes(attributes, line.Chars[span_start_char].State, style, span_start_byte, guint(text.size()));
            span_start_char = i;
            span_start_byte = guint(text.size());
        }
        if (i < last) {
            text += line.Chars[i].UTF8;
        }
    }
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list, so the local one is given up.
    pango_attr_list_unref(attributes);
    return LAYOUT_PTR(layout, LAYOUT_RELEASE{});
}

LAYOUT_PTR Make_Text_Layout(PangoContext* context, std::string_view text, double size_pt, bool bold)
{
    CHAR_STATE state;
    // The state starts fresh and is discarded, so no mark-up carries over from one text to the
    // next. Drawings found in the text are not passed on.
    const STYLED_LINE line = Style_Line(text, state);
    TEXT_STYLE style;
    style.Size_pt = size_pt;
    style.Bold = bold;
    return Make_Layout(context, line, 0, line.Chars.size(), style);
}

std::unique_ptr<PangoContext, CONTEXT_RELEASE> Make_Print_Context()
{
    PangoContext* context = pango_font_map_create_context(Font_Map());
    // At 72 dots per inch a font size in points equals the same number of user units.
    pango_cairo_context_set_resolution(context, 72.0);
    // Glyph positions rounded to whole points would space small print unevenly.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, glyph sizes and advances are not fitted to a pixel grid, so measured widths
    // hold at other output scales.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return std::unique_ptr<PangoContext, CONTEXT_RELEASE>(context);
}

} // namespace print
