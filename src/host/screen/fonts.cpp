/*
 * Measures texts and draws them into the frame buffer with Pango and cairo. Two independent sets
 * of settings exist: the selected font in State, used by the plain and boxed texts, and the
 * height, width factor and spacing in Graphic, used by the freely turned ones. Both build their
 * layouts on one private Pango context, which drawing adapts to the target's transformation and
 * then resets, so that measuring stays untransformed. The public calls that touch this state hold
 * the screen lock, and the helpers rely on their callers for it.
 */
#include "host/screen/fonts.h"

#include "host/screen/drawing.h"
#include "host/screen/screen.h"
#include "host/screen/screen_internal.h"
#include "host/system/code_page.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <unordered_map>
#include <vector>

// Line height in pixels of the selected font; Select rewrites it with every change of font.
int RFONT_HEIGHT = 16;

namespace {

// Sizes in pixels, chosen so that the fixed font has 8 pixels a character and labels fit
// rows 25 pixels apart.
constexpr double Base_Size_px = 13.0;
constexpr double Small_Size_px = 10.0;
constexpr double Fixed_Size_px = 13.0;
constexpr const char* Sans_Family = "Liberation Sans, DejaVu Sans, Sans";
constexpr const char* Fixed_Family = "DejaVu Sans Mono, Liberation Mono, Monospace";

// Current holds the selected font's flags and Stack the flags to return to. Context is created at
// first use and then kept, since later layouts share it.
struct FONT_STATE
{
    int Current = FONT_BASE;
    std::vector<int> Stack;
    PangoContext* Context = nullptr;
};

FONT_STATE State;

// Builds a description that the caller must free. Without the FONT_BASE bit the fixed font is
// chosen, and the small bit then has no effect. A shadowed font is also bold.
PangoFontDescription* Describe(int flags)
{
    PangoFontDescription* font = pango_font_description_new();
    const bool fixed = (flags & FONT_BASE) == 0;
    pango_font_description_set_family(font, fixed ? Fixed_Family : Sans_Family);
    const double size = fixed ? Fixed_Size_px : (flags & FONT_SMALL_BIT) ? Small_Size_px : Base_Size_px;
    // An absolute size counts in device units, so the pixel sizes do not depend on a screen
    // resolution setting.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    if (flags & (FONT_BOLD | FONT_SHADOW)) {
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    }
    if (flags & FONT_ITALIC) {
        pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
    }
    return font;
}

/// A Pango context of its own for measuring, so that widths are known before and without a
/// window; crisp metrics (hinting on) as on the screen.
PangoContext* Context()
{
    if (!State.Context) {
        State.Context = pango_font_map_create_context(Font_Map());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(State.Context, options);
        cairo_font_options_destroy(options);
    }
    return State.Context;
}

struct LAYOUT_DELETER
{
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LAYOUT = std::unique_ptr<PangoLayout, LAYOUT_DELETER>;

// Lays out a text given in the family's code page. A negative length means up to the terminator;
// otherwise it is a limit in input bytes, and an earlier terminator still ends the text: "abc"
// with length 5 gives 3 bytes. A null text gives an empty layout.
LAYOUT Make_Layout(const char* text, int length, int flags)
{
    LAYOUT layout(pango_layout_new(Context()));
    PangoFontDescription* font = Describe(flags);
    pango_layout_set_font_description(layout.get(), font);
    // The layout keeps its own copy of the description, as it does of the text set below.
    pango_font_description_free(font);
    const std::size_t size = !text        ? 0
                             : length < 0 ? std::strlen(text)
                                          : strnlen(text, static_cast<std::size_t>(length));
    const std::string utf8 = Convert_Family_Text_to_UTF8(std::string_view(text ? text : "", size));
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    return layout;
}

// Takes the logical width, the advance of the text, so trailing blanks count although they leave
// no ink.
int Layout_Width(PangoLayout* layout)
{
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return logical.width;
}

// Distance from the layout's top to its first baseline, rounded to whole pixels.
int Baseline(PangoLayout* layout)
{
    return PANGO_PIXELS(pango_layout_get_baseline(layout));
}

int Line_Height(int flags)
{
    // A font's line height never changes during the run, and every font selection asks for it.
    static std::unordered_map<int, int> heights;
    if (const auto known = heights.find(flags); known != heights.end()) {
        return known->second;
    }
    // The logical height comes from the font rather than from the ink of these letters, so a short
    // sample is enough.
    LAYOUT layout = Make_Layout("Xg", -1, flags);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    heights.emplace(flags, logical.height);
    return logical.height;
}

// Font changes must go through here, or RFONT_HEIGHT no longer fits the current font.
void Select(int flags)
{
    State.Current = flags;
    RFONT_HEIGHT = Line_Height(flags);
}

/// Draws a laid-out text with its baseline's left end at (x, y), turned by `angle`.
void Show_Layout(PangoLayout* layout, double x, double y, double angle, int flags)
{
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return;
    }
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    const int colour = pxQFgc();
    constexpr double Byte_Max = 255.0;
    cairo_save(cr);
    // The clip rectangle includes both corners, hence the + 1: 0 to 639 is 640 pixels wide. It is
    // given in screen pixels and so must be set before the context is moved and turned.
    cairo_rectangle(cr, x1, y1, x2 - x1 + 1.0, y2 - y1 + 1.0);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The layout was made under the untransformed context. It has to be told of the new matrix and
    // options, or it would go on using its old metrics.
    pango_cairo_update_context(cr, Context());
    pango_layout_context_changed(layout);
    const double top = -Baseline(layout);
    // The shadow goes first so that the text covers it. Its offset of one pixel right and down is
    // in the text's own direction and turns with it.
    if (flags & FONT_SHADOW) {
        constexpr double Shadow_Grey = 0.72;
        cairo_set_source_rgb(cr, Shadow_Grey, Shadow_Grey, Shadow_Grey);
        cairo_move_to(cr, 1.0, top + 1.0);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / Byte_Max, ((colour >> 8) & 0xFF) / Byte_Max,
                         (colour & 0xFF) / Byte_Max);
    cairo_move_to(cr, 0.0, top);
    pango_cairo_show_layout(cr, layout);
    // The path outlives cairo_restore; the next drawing must not start from this point.
    cairo_new_path(cr);
    cairo_restore(cr);
    // Measuring goes on untransformed.
    pango_context_set_matrix(Context(), nullptr);
    Mark_Screen_Changed();
}

} // namespace

PangoFontMap* Font_Map()
{
    static const bool configuration_loaded = FcInit() == FcTrue; // once for the process, before Pango's thread
    (void)configuration_loaded;
    // The default map belongs to Pango; callers must not release it.
    return pango_cairo_font_map_get_default();
}

namespace screen_internal {

// Takes no lock itself; Init_RFont calls it with the lock held.
void Reset_Font_State()
{
    State.Stack.clear();
    Select(FONT_BASE);
}

} // namespace screen_internal

void Init_RFont()
{
    SCREEN_LOCK lock(Screen_Mutex());
    screen_internal::Reset_Font_State();
}

// Despite its name this saves the current font on the stack and then selects the new one;
// Push_RFont goes back. With 256 fonts saved the new one is still selected, but the current one is
// not remembered.
void Pop_RFont(int flags)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // A runaway caller that never restores must not grow the stack without end.
    constexpr std::size_t Deepest = 256;
    if (State.Stack.size() < Deepest) {
        State.Stack.push_back(State.Current);
    }
    Select(flags);
}

// The counterpart of Pop_RFont: selects the font saved last and removes it from the stack. With
// nothing saved it falls back to the base font.
void Push_RFont()
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (State.Stack.empty()) {
        Select(FONT_BASE);
        return;
    }
    Select(State.Stack.back());
    State.Stack.pop_back();
}

// Changes the font without touching the stack, so a later Push_RFont still returns to the font
// saved before.
void pxSFnt(int flags)
{
    SCREEN_LOCK lock(Screen_Mutex());
    Select(flags);
}

int Current_RFont()
{
    SCREEN_LOCK lock(Screen_Mutex());
    return State.Current;
}

namespace {

// Settings of the graphic texts. Height is the font size in pixels, Width_Factor stretches along
// the text, and Spacing is extra room between letters as a fraction of the height.
struct GRAPHIC_TEXT
{
    double Height = 12.0;
    double Width_Factor = 1.0;
    double Spacing = 0.0;
};

GRAPHIC_TEXT Graphic;

/// A layout of a graphic text at the height and spacing in force (the width factor is a
/// scale applied when drawing).
LAYOUT Graphic_Layout(const char* text, int length)
{
    LAYOUT layout = Make_Layout(text, length, FONT_BASE);
    PangoFontDescription* font = Describe(FONT_BASE);
    pango_font_description_set_absolute_size(font, Graphic.Height * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    PangoAttrList* attributes = pango_attr_list_new();
    // The spacing is divided by the width factor because drawing multiplies it again. With height
    // 20, spacing 0.1 and factor 2 the layout gets 1 pixel, which appears as 2, a tenth of the
    // height.
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(
                                           Graphic.Spacing * Graphic.Height / Graphic.Width_Factor * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), attributes);
    // The list has taken over the attribute and the layout holds its own reference to the list, so
    // only ours is dropped.
    pango_attr_list_unref(attributes);
    return layout;
}

} // namespace

// Answers the height in force before the call. A value that is not positive and finite changes
// nothing, so 0 merely asks for the height.
double pxChH(double height)
{
    SCREEN_LOCK lock(Screen_Mutex());
    const double previous = Graphic.Height;
    if (height > 0 && std::isfinite(height)) {
        Graphic.Height = height;
    }
    return previous;
}

void pxExpF(double factor)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // The factor must stay above 0, since Graphic_Layout divides by it.
    if (factor > 0 && std::isfinite(factor)) {
        Graphic.Width_Factor = factor;
    }
}

void pxSpac(double spacing)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // Zero and negative spacing are accepted; a negative one draws the letters closer together.
    if (std::isfinite(spacing)) {
        Graphic.Spacing = spacing;
    }
}

// Measures along the text, so the orientation plays no part. A layout of 50 pixels with factor
// 1.25 gives 62.5, rounded to 63.
int pxQGTX(const char* text, int length, double /*orientation*/)
{
    SCREEN_LOCK lock(Screen_Mutex());
    LAYOUT layout = Graphic_Layout(text, length);
    return static_cast<int>(std::lround(Layout_Width(layout.get()) * Graphic.Width_Factor));
}

// Draws a graphic text placed against the point (x, y) and turned about it by `orientation` in
// radians, counter-clockwise on the screen.
void pxGBTt(int x, int y, const char* text, int length, double orientation, int placement)
{
    SCREEN_LOCK lock(Screen_Mutex());
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return;
    }
    LAYOUT layout = Graphic_Layout(text, length);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    const double width = logical.width * Graphic.Width_Factor;
    const double ascent = Baseline(layout.get());
    const double descent = logical.height - ascent;
    const double along = (placement & PLACE_LEFT) ? 0.0 : (placement & PLACE_RIGHT) ? -width : -width / 2.0;
    // Offset of the baseline from the point. With ascent 12 and descent 4 it is 12 for top, -4 for
    // bottom and 4 for the middle, where the text then reaches from -8 to 8.
    const double across = (placement & PLACE_TOP)      ? ascent
                          : (placement & PLACE_BOTTOM) ? -descent
                                                       : (ascent - descent) / 2.0;
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    const int colour = pxQFgc();
    constexpr double Byte_Max = 255.0;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x1, y1, x2 - x1 + 1.0, y2 - y1 + 1.0);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -orientation); // screen y points down
    // The shift comes after the rotation, so it follows the text's direction, and before the
    // scale, because `along` already contains the width factor.
    cairo_translate(cr, along, across);
    cairo_scale(cr, Graphic.Width_Factor, 1.0);
    pango_cairo_update_context(cr, Context());
    pango_layout_context_changed(layout.get());
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / Byte_Max, ((colour >> 8) & 0xFF) / Byte_Max,
                         (colour & 0xFF) / Byte_Max);
    cairo_move_to(cr, 0.0, -ascent);
    pango_cairo_show_layout(cr, layout.get());
    cairo_new_path(cr);
    cairo_restore(cr);
    pango_context_set_matrix(Context(), nullptr);
    Mark_Screen_Changed();
}

int pxQTxX(const char* text, int length)
{
    SCREEN_LOCK lock(Screen_Mutex());
    LAYOUT layout = Make_Layout(text, length, State.Current);
    return Layout_Width(layout.get());
}

// Measures in any font without selecting it, so the current font and RFONT_HEIGHT stay as they
// are.
int Text_Width_in_Font(const std::string& text, int flags)
{
    SCREEN_LOCK lock(Screen_Mutex());
    LAYOUT layout = Make_Layout(text.c_str(), static_cast<int>(text.size()), flags);
    return Layout_Width(layout.get());
}

double Sheet_Text_Width(std::string_view text)
{
    return Text_Width_in_Font(std::string(text), FONT_BASE);
}

// (x, y) is the left end of the baseline, not the top of the text.
void pxText(int x, int y, const char* text, int length)
{
    SCREEN_LOCK lock(Screen_Mutex());
    LAYOUT layout = Make_Layout(text, length, State.Current);
    Show_Layout(layout.get(), x, y, 0.0, State.Current);
}

// Places a text in a box given by two corners in either order. The position is first worked out in
// the text's own direction and then mapped to the screen for one of four turns; PLACE_UP goes
// before PLACE_DOWN, and both before PLACE_UPSIDE.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int placement)
{
    SCREEN_LOCK lock(Screen_Mutex());
    LAYOUT layout = Make_Layout(text, length, State.Current);
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    const double width = Layout_Width(layout.get());
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    const double ascent = Baseline(layout.get());
    const double descent = logical.height - ascent;
    const bool up = placement & PLACE_UP;
    const bool down = placement & PLACE_DOWN;
    // Along the text's own direction and across it; a turned text swaps the box's sides.
    const double along = up || down ? y2 - y1 : x2 - x1;
    // A text of 40 in a box of 100 starts at 30 when centred. One longer than the box gets a
    // negative start and sticks out evenly; only the clip rectangle cuts it.
    const double start = (placement & PLACE_LEFT)    ? 0.0
                         : (placement & PLACE_RIGHT) ? along - width
                                                     : (along - width) / 2.0;
    const double across = up || down ? x2 - x1 : y2 - y1;
    // The baseline's distance from the box's top (seen in the text's direction).
    const double base = (placement & PLACE_TOP)      ? ascent
                        : (placement & PLACE_BOTTOM) ? across - descent
                                                     : (across + ascent - descent) / 2.0;
    constexpr double Quarter = std::numbers::pi / 2.0;
    if (up) {
        // Reading upwards, the text starts at the bottom edge and its top faces left, so `base`
        // counts from x1.
        Show_Layout(layout.get(), x1 + base, y2 - start, -Quarter, State.Current);
    } else if (down) {
        // Reading downwards, its top faces right, so `base` counts back from x2.
        Show_Layout(layout.get(), x2 - base, y1 + start, Quarter, State.Current);
    } else if (placement & PLACE_UPSIDE) {
        // After a half turn the text starts at the lower right corner, and both distances count
        // back from there.
        Show_Layout(layout.get(), x2 - start, y2 - base, 2.0 * Quarter, State.Current);
    } else {
        Show_Layout(layout.get(), x1 + start, y1 + base, 0.0, State.Current);
    }
}
