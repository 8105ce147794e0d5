/*
 * Draws into the screen's frame buffer by two routes that share one drawing state of colours, line
 * pattern, mode, clip and saved rectangles. Rectangles, patterned or xor thin lines, dots and
 * masks write the pixels directly, bracketed by a flush and a dirty mark so that Cairo's view
 * stays in step. Smooth lines, polygons, discs and arcs go through Cairo under the same clip, and
 * they do not consult the xor mode. Functions that use the state take the screen lock and often
 * call each other while holding it, so the mutex must let one thread lock it again.
 */
#include "host/screen/drawing.h"

#include "host/screen/colours.h"
#include "host/screen/screen.h"
#include "host/screen/screen_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <utility>

namespace {

constexpr unsigned Colour_Mask = 0xFFFFFF;
constexpr int Solid_Pattern = 0xFFFF;
constexpr int Dotted_Pattern = 0x5555; // every other pixel
constexpr int Dashed_Pattern = 0x0FFF; // 12 on, 4 off
constexpr int Pattern_Length = 16;

struct CLIP
{
    // Both ends are inclusive, so the default with X2 = -1 is an empty rectangle that lets no
    // pixel through until Reset_Drawing_State sets the full screen.
    int X1 = 0, Y1 = 0, X2 = -1, Y2 = -1;
};

struct DRAWING_STATE
{
    int Foreground = 0;
    int Background = look::Background;
    int Pattern = Solid_Pattern;
    int Mode = DRAW_COPY;
    int Buffer = BUFFER_DIRECT;
    CLIP Clip;
    bool Patterned = false;
    // One word per row of the 16 by 16 tile, with bit 0 as the leftmost pixel. The rows count only
    // while Patterned is set.
    unsigned short Fill_Rows[Pattern_Length] = {};
    int Next_Handle = 1;
    // Handles with their pixels, oldest first; restoring relies on this order.
    std::vector<std::pair<int, SCREEN_PIXELS>> Saved;
};

DRAWING_STATE State;

void Order(int* a, int* b)
{
    if (*a > *b) {
        std::swap(*a, *b);
    }
}

/// The rectangle clipped to the clip rectangle; false when nothing is left.
bool Clip_Rect(int* x1, int* y1, int* x2, int* y2)
{
    // Corners may come in either order. The results go back through the pointers, and when false
    // is returned they can describe a crossed, empty rectangle.
    Order(x1, x2);
    Order(y1, y2);
    *x1 = std::max(*x1, State.Clip.X1);
    *y1 = std::max(*y1, State.Clip.Y1);
    *x2 = std::min(*x2, State.Clip.X2);
    *y2 = std::min(*y2, State.Clip.Y2);
    return *x1 <= *x2 && *y1 <= *y2;
}

void Set_Source(cairo_t* cr, int colour)
{
    constexpr double Byte_Max = 255.0;
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / Byte_Max, ((colour >> 8) & 0xFF) / Byte_Max,
                         (colour & 0xFF) / Byte_Max);
}

/// Direct access to the pixels of the frame buffer for exact and xor drawing.
struct PIXELS
{
    unsigned char* Data = nullptr;
    int Stride = 0;
    // The stride counts bytes, so the row offset is added to the byte pointer before the cast to
    // 32-bit pixels.
    std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(Data + static_cast<long>(y) * Stride); }
};

PIXELS Begin_Pixels()
{
    cairo_surface_t* surface = Screen_Surface();
    if (!surface) {
        return {};
    }
    // Cairo may still hold drawing back; the flush brings it into memory before the pixels are
    // touched directly. Code that writes pixels must finish with End_Pixels, while mere reading
    // needs no such end.
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface)};
}

void End_Pixels()
{
    // Cairo may keep its own copy of the surface's content and has to be told that the memory
    // changed behind its back.
    cairo_surface_mark_dirty(Screen_Surface());
    Mark_Screen_Changed();
}

/// The bits an xor flips: the drawing colour, or all bits when that is black.
std::uint32_t Xor_Bits()
{
    const auto bits = static_cast<std::uint32_t>(State.Foreground) & Colour_Mask;
    // Flipping with black's zero bits would change nothing, and drawing twice with the same bits
    // brings the old pixel back.
    return bits ? bits : Colour_Mask;
}

void Put_Pixel(const PIXELS& pixels, int x, int y)
{
    // This test also keeps the write inside the buffer, because the clip rectangle is never set
    // beyond the screen.
    if (x < State.Clip.X1 || x > State.Clip.X2 || y < State.Clip.Y1 || y > State.Clip.Y2) {
        return;
    }
    std::uint32_t& pixel = pixels.Row(y)[x];
    pixel = State.Mode == DRAW_XOR ? pixel ^ Xor_Bits() : static_cast<std::uint32_t>(State.Foreground);
}

/// Bresenham's line with the line pattern; each pixel once, so that xor is exact.
void Pattern_Line(int x1, int y1, int x2, int y2)
{
    const PIXELS pixels = Begin_Pixels();
    if (!pixels.Data) {
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // The error term decides whether the next step moves in x, in y or in both. From (0,0) to
    // (3,1) it starts at 3 - 1 = 2, and the pixels visited are (0,0), (1,0), (2,1) and (3,1).
    int error = dx + dy;
    for (int step = 0;; ++step) {
        // The pattern restarts at the line's first point and repeats after 16 steps, lowest bit
        // first: 0x5555 sets steps 0, 2, 4 and so on.
        if ((State.Pattern >> (step % Pattern_Length)) & 1) {
            Put_Pixel(pixels, x1, y1);
        }
        // Testing after the pixel is put includes the end point, and a line whose ends coincide
        // still gives one pixel.
        if (x1 == x2 && y1 == y2) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
    End_Pixels();
}

/// Runs a Cairo drawing under the clip rectangle in the drawing colour.
template <class DRAW>
void With_Cairo(DRAW draw)
{
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return;
    }
    cairo_save(cr);
    // The current path is not part of what cairo_save and cairo_restore keep, so it is emptied
    // here and again after drawing; a leftover path would otherwise join the clip or a later
    // shape.
    cairo_new_path(cr);
    // The clip's ends are inclusive pixels, so the width needs one more: columns 0 to 9 are 10
    // wide.
    cairo_rectangle(cr, State.Clip.X1, State.Clip.Y1, State.Clip.X2 - State.Clip.X1 + 1.0,
                    State.Clip.Y2 - State.Clip.Y1 + 1.0);
    cairo_clip(cr);
    Set_Source(cr, State.Foreground);
    draw(cr);
    cairo_new_path(cr);
    // Takes back the clip and colour as well as any line width, dash, source or antialiasing that
    // draw has set.
    cairo_restore(cr);
    Mark_Screen_Changed();
}

constexpr double Pixel_Centre = 0.5;

/// Fills the current path with the user pattern in the drawing colour, tiled from the
/// screen's origin so that neighbouring shapes continue the pattern.
void Fill_with_Pattern(cairo_t* cr)
{
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Pattern_Length, Pattern_Length);
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    // The tile has an alpha channel, so the ink needs full alpha to be visible. Pixels whose bit
    // is off stay transparent and leave what is beneath them.
    const std::uint32_t ink = 0xFF000000u | static_cast<std::uint32_t>(State.Foreground);
    for (int y = 0; y < Pattern_Length; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<long>(y) * stride);
        for (int x = 0; x < Pattern_Length; ++x) {
            // A row of 0x0001 inks columns 0, 16, 32 and so on of the screen.
            row[x] = (State.Fill_Rows[y] >> x) & 1 ? ink : 0u;
        }
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    // Nearest sampling, and no antialiasing on the fill, keep each pixel either full ink or
    // untouched.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cr);
    // Only the references held here are dropped; Cairo keeps the pattern and its tile alive while
    // they are in use as the source.
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
}

} // namespace

namespace screen_internal {

void Reset_Drawing_State()
{
    // Starting from a fresh state also discards the saved rectangles and lets handles begin at 1
    // again, so handles given out earlier no longer refer to their pixels.
    State = DRAWING_STATE{};
    State.Clip = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    cairo_t* cr = Screen_Cairo();
    Set_Source(cr, look::Background);
    cairo_paint(cr);
}

} // namespace screen_internal

void pxFgc(int colour)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // Bits above the 24 colour bits are dropped, so -1 becomes 0xFFFFFF.
    State.Foreground = static_cast<int>(static_cast<unsigned>(colour) & Colour_Mask);
}

int pxQFgc()
{
    SCREEN_LOCK lock(Screen_Mutex());
    return State.Foreground;
}

void pxBgc(int colour)
{
    SCREEN_LOCK lock(Screen_Mutex());
    State.Background = static_cast<int>(static_cast<unsigned>(colour) & Colour_Mask);
}

int pxQBgc()
{
    SCREEN_LOCK lock(Screen_Mutex());
    return State.Background;
}

void pxSLn(int style)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // An unknown style gives a solid line.
    State.Pattern = style == LINE_DOTTED ? Dotted_Pattern : style == LINE_DASHED ? Dashed_Pattern : Solid_Pattern;
}

void pxSULn(int pattern)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // Just the low 16 bits count. A pattern of 0xFFFF is the same as solid and so takes the solid
    // routes in pxLine.
    State.Pattern = pattern & Solid_Pattern;
}

int pxSBop(int mode)
{
    SCREEN_LOCK lock(Screen_Mutex());
    const int previous = State.Mode;
    // Any mode other than xor means copy. The previous mode is returned so that a caller can put
    // it back afterwards.
    State.Mode = mode == DRAW_XOR ? DRAW_XOR : DRAW_COPY;
    return previous;
}

void pxRect(int x1, int y1, int x2, int y2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (!Screen_Surface() || !Clip_Rect(&x1, &y1, &x2, &y2)) {
        return;
    }
    const PIXELS pixels = Begin_Pixels();
    // Clip_Rect has succeeded, so the width is at least 1 and the rows lie within the screen.
    const std::size_t width = static_cast<std::size_t>(x2 - x1 + 1);
    if (State.Mode == DRAW_XOR) {
        const std::uint32_t bits = Xor_Bits();
        for (int y = y1; y <= y2; ++y) {
            std::uint32_t* row = pixels.Row(y);
            for (int x = x1; x <= x2; ++x) {
                row[x] ^= bits;
            }
        }
    } else {
        // A page's background is a million pixels: whole rows at a time.
        const auto colour = static_cast<std::uint32_t>(State.Foreground);
        for (int y = y1; y <= y2; ++y) {
            std::fill_n(pixels.Row(y) + x1, width, colour);
        }
    }
    End_Pixels();
}

void pxFrame(int x1, int y1, int x2, int y2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    Order(&x1, &x2);
    Order(&y1, &y2);
    // The four sides share no pixel, so an xor frame flips each corner once and a second call
    // erases it. For (10,10) to (12,12), top and bottom take 3 pixels each and the sides 1 each, 8
    // in all. A frame one row high is just its top line.
    pxRect(x1, y1, x2, y1);
    if (y2 > y1) {
        pxRect(x1, y2, x2, y2);
    }
    if (y2 - y1 > 1) {
        pxRect(x1, y1 + 1, x1, y2 - 1);
        if (x2 > x1) {
            pxRect(x2, y1 + 1, x2, y2 - 1);
        }
    }
}

void pxLine(int x1, int y1, int x2, int y2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (!Screen_Surface()) {
        return;
    }
    const bool straight = x1 == x2 || y1 == y2;
    // Level and upright solid lines become one-pixel-thick rectangles, which serve both modes.
    // Other xor or patterned lines need the pixel-exact route, because smoothing would blend
    // colours that a second xor could not undo.
    if (straight && State.Pattern == Solid_Pattern) {
        pxRect(x1, y1, x2, y2);
    } else if (State.Mode == DRAW_XOR || State.Pattern != Solid_Pattern) {
        Pattern_Line(x1, y1, x2, y2);
    } else {
        // A slanted solid line is drawn smooth; its end pixels are included.
        With_Cairo([&](cairo_t* cr) {
            cairo_set_line_width(cr, 1.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
            cairo_move_to(cr, x1 + Pixel_Centre, y1 + Pixel_Centre);
            cairo_line_to(cr, x2 + Pixel_Centre, y2 + Pixel_Centre);
            cairo_stroke(cr);
        });
    }
}

void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // Widths of 1 and less, zero and negative included, are drawn as thin lines and so follow
    // pxLine's choice of route.
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    With_Cairo([&](cairo_t* cr) {
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (State.Pattern != Solid_Pattern) {
            // The bits of the line pattern are not used here, just the fact that it is not solid.
            // Round caps add half the width at both ends of a dash: at width 4 a dash of 12 looks
            // 16 long and its gap of 8 looks 4.
            const double dash[] = {3.0 * width, 2.0 * width};
            cairo_set_dash(cr, dash, 2, 0);
        }
        cairo_move_to(cr, x1 + Pixel_Centre, y1 + Pixel_Centre);
        cairo_line_to(cr, x2 + Pixel_Centre, y2 + Pixel_Centre);
        cairo_stroke(cr);
    });
}

void pxFill(int n, const int* xs, const int* ys)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (n < 1 || !xs || !ys) {
        return;
    }
    With_Cairo([&](cairo_t* cr) {
        // Integer corners lie on pixel centres, as for the lines that outline the polygon.
        cairo_move_to(cr, xs[0] + Pixel_Centre, ys[0] + Pixel_Centre);
        for (int i = 1; i < n; ++i) {
            cairo_line_to(cr, xs[i] + Pixel_Centre, ys[i] + Pixel_Centre);
        }
        cairo_close_path(cr);
        if (State.Patterned) {
            Fill_with_Pattern(cr);
            // Leaves the lambda only, so With_Cairo still restores its state. A patterned polygon
            // gets no outline stroke.
            return;
        }
        // The path is kept for the stroke, which adds half a pixel all round so that the pixels
        // under the outline are covered too.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });
}

void pxSUFA(const unsigned short* rows)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (!rows) {
        State.Patterned = false;
        return;
    }
    // The rows are copied, so the caller's array may go afterwards; it must hold at least 16
    // words.
    std::copy(rows, rows + Pattern_Length, State.Fill_Rows);
    State.Patterned = true;
}

void pxSFA(int /*mode*/)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // The stored rows stay but are ignored until pxSUFA sets a pattern again.
    State.Patterned = false;
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3)
{
    const int xs[] = {x1, x2, x3};
    const int ys[] = {y1, y2, y3};
    pxFill(3, xs, ys);
}

void pxCrcl(int x, int y, int r)
{
    pxArc(x, y, r, 0.0, 360.0);
}

void pxDisc(int x, int y, int r)
{
    SCREEN_LOCK lock(Screen_Mutex());
    With_Cairo([&](cairo_t* cr) {
        // The extra half pixel reaches the outer edge of the border pixels: r = 3 gives a disc 7
        // pixels across, as wide as the circle pxCrcl strokes with the same radius.
        cairo_arc(cr, x + Pixel_Centre, y + Pixel_Centre, r + Pixel_Centre, 0.0, 2.0 * std::numbers::pi);
        cairo_fill(cr);
    });
}

void pxArc(int x, int y, int r, double a1, double a2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // Angles come in degrees, counter-clockwise from the right: 0 to 90 runs from the right of the
    // centre to its top, and 0 to 360 is the full circle pxCrcl asks for.
    constexpr double Degree = std::numbers::pi / 180.0;
    With_Cairo([&](cairo_t* cr) {
        cairo_set_line_width(cr, 1.0);
        // Screen y points down: a counter-clockwise arc on the screen runs to negative angles.
        cairo_arc_negative(cr, x + Pixel_Centre, y + Pixel_Centre, r, -a1 * Degree, -a2 * Degree);
        cairo_stroke(cr);
    });
}

void pxDot(int x, int y)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (!Screen_Surface()) {
        return;
    }
    Put_Pixel(Begin_Pixels(), x, y);
    End_Pixels();
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int bytes_per_row)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (!Screen_Surface() || !rows || bytes_per_row < 1) {
        return;
    }
    Order(&x1, &x2);
    Order(&y1, &y2);
    constexpr int Bits = 8;
    // Columns beyond the bits of a row are left out: a rectangle 20 wide with 2 bytes per row
    // draws 16 columns. The height has no such limit, so the caller must supply bytes for each row
    // of the rectangle.
    const int width = std::min(x2 - x1 + 1, Bits * bytes_per_row);
    const PIXELS pixels = Begin_Pixels();
    for (int row = 0; row <= y2 - y1; ++row) {
        const unsigned char* bits = rows + static_cast<long>(row) * bytes_per_row;
        for (int column = 0; column < width; ++column) {
            // The highest bit is the leftmost pixel, the reverse of the fill rows: column 9 is bit
            // 6 of byte 1. Clear bits leave the screen as it is.
            if ((bits[column / Bits] >> (Bits - 1 - column % Bits)) & 1) {
                Put_Pixel(pixels, x1 + column, y1 + row);
            }
        }
    }
    End_Pixels();
}

void pxCls()
{
    SCREEN_LOCK lock(Screen_Mutex());
    const int foreground = State.Foreground;
    const int mode = State.Mode;
    // pxRect reads its colour and mode from the state, so both are borrowed for the call and put
    // back after it. Without copy mode, an xor setting would mix the background into the old
    // picture. Just the clip rectangle is cleared.
    State.Foreground = State.Background;
    State.Mode = DRAW_COPY;
    pxRect(State.Clip.X1, State.Clip.Y1, State.Clip.X2, State.Clip.Y2);
    State.Foreground = foreground;
    State.Mode = mode;
}

void pxView(int x1, int y1, int x2, int y2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    Order(&x1, &x2);
    Order(&y1, &y2);
    // Limiting the clip to the screen is what the direct pixel writes depend on. A view wholly off
    // the screen ends up with crossed edges, and nothing is drawn.
    State.Clip = {std::max(x1, 0), std::max(y1, 0), std::min(x2, NPIXEL_X - 1), std::min(y2, NPIXEL_Y - 1)};
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    *x1 = State.Clip.X1;
    *y1 = State.Clip.Y1;
    *x2 = State.Clip.X2;
    *y2 = State.Clip.Y2;
}

int pxBuff(int mode)
{
    SCREEN_LOCK lock(Screen_Mutex());
    const int previous = State.Buffer;
    if (mode == BUFFER_DIRECT || mode == BUFFER_HELD) {
        State.Buffer = mode;
    }
    // A mode that is neither of the two changes nothing, so such a call just asks for the current
    // one.
    return previous;
}

void pxFlsh()
{
    Present_Screen();
}

SCREEN_PIXELS Copy_Screen_Pixels(int x1, int y1, int x2, int y2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    SCREEN_PIXELS saved;
    Order(&x1, &x2);
    Order(&y1, &y2);
    // The limit is the screen, not the clip rectangle. The result records the part really copied:
    // columns -5 to 4 give X = 0 and Width = 5.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, NPIXEL_X - 1);
    y2 = std::min(y2, NPIXEL_Y - 1);
    if (!Screen_Surface() || x1 > x2 || y1 > y2) {
        return saved;
    }
    saved = {x1, y1, x2 - x1 + 1, y2 - y1 + 1, {}};
    saved.Pixels.resize(static_cast<std::size_t>(saved.Width) * saved.Height);
    const PIXELS pixels = Begin_Pixels();
    for (int row = 0; row < saved.Height; ++row) {
        // Rows are stored without the padding that the surface's stride may contain.
        std::memcpy(&saved.Pixels[static_cast<std::size_t>(row) * saved.Width], pixels.Row(y1 + row) + x1,
                    sizeof(std::uint32_t) * saved.Width);
    }
    return saved;
}

void Paste_Screen_Pixels(const SCREEN_PIXELS& saved, int x, int y)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (!Screen_Surface() || saved.Pixels.empty()) {
        return;
    }
    const PIXELS pixels = Begin_Pixels();
    for (int row = 0; row < saved.Height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= NPIXEL_Y) {
            continue;
        }
        for (int column = 0; column < saved.Width; ++column) {
            const int tx = x + column;
            if (tx >= 0 && tx < NPIXEL_X) {
                // Pixels are put back as they were, whatever the clip and the mode; those that
                // fall off the screen are skipped one by one.
                pixels.Row(ty)[tx] = saved.Pixels[static_cast<std::size_t>(row) * saved.Width + column];
            }
        }
    }
    End_Pixels();
}

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    SCREEN_LOCK lock(Screen_Mutex());
    SCREEN_PIXELS saved = Copy_Screen_Pixels(x1, y1, x2, y2);
    if (saved.Pixels.empty()) {
        // 0 tells that nothing was saved; real handles start at 1.
        return 0;
    }
    const int handle = State.Next_Handle++;
    State.Saved.emplace_back(handle, std::move(saved));
    return handle;
}

void Restore_Screen_Rectangle(int handle)
{
    SCREEN_LOCK lock(Screen_Mutex());
    auto found = State.Saved.end();
    // Handle 0 stands for the latest saved rectangle.
    if (handle == 0 && !State.Saved.empty()) {
        found = State.Saved.end() - 1;
    } else {
        found = std::find_if(State.Saved.begin(), State.Saved.end(),
                             [handle](const auto& entry) { return entry.first == handle; });
    }
    if (found == State.Saved.end()) {
        return;
    }
    // The paste has to come before the erase, which destroys the pixels found refers to.
    Paste_Screen_Pixels(found->second, found->second.X, found->second.Y);
    // Later saves go too, without being pasted: with 1, 2 and 3 saved, restoring 2 leaves just 1.
    State.Saved.erase(found, State.Saved.end());
}

namespace {
/// The head of a pxSvRc buffer.
struct SAVED_HEAD
{
    int Width = 0, Height = 0;
};
} // namespace

std::size_t pxQSvR(int x1, int y1, int x2, int y2)
{
    const std::size_t width = static_cast<std::size_t>(std::abs(x2 - x1)) + 1;
    const std::size_t height = static_cast<std::size_t>(std::abs(y2 - y1)) + 1;
    // The buffer holds the head and then 4 bytes per pixel: corners (0,0) and (9,4) need 10 * 5 *
    // 4 = 200 bytes besides the head.
    return sizeof(SAVED_HEAD) + width * height * sizeof(std::uint32_t);
}

void pxSvRc(int x1, int y1, int x2, int y2, void* buffer)
{
    if (!buffer) {
        return;
    }
    // Pixels off the screen are saved as background, so that the buffer always has the size
    // pxQSvR gave.
    Order(&x1, &x2);
    Order(&y1, &y2);
    const SAVED_HEAD head{x2 - x1 + 1, y2 - y1 + 1};
    auto* bytes = static_cast<unsigned char*>(buffer);
    // Copying bytewise makes no demand on the alignment of the caller's buffer, which must have
    // the size pxQSvR gives for the same corners.
    std::memcpy(bytes, &head, sizeof head);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(head.Width) * head.Height,
                                      static_cast<std::uint32_t>(look::Background));
    const SCREEN_PIXELS saved = Copy_Screen_Pixels(x1, y1, x2, y2);
    for (int row = 0; row < saved.Height; ++row) {
        for (int column = 0; column < saved.Width; ++column) {
            // The shift places the visible part inside the full rectangle: with x1 = -5 the copy
            // starts at screen column 0, so it lands from column 5 on and columns 0 to 4 stay
            // background.
            pixels[static_cast<std::size_t>(saved.Y - y1 + row) * head.Width + (saved.X - x1 + column)] =
                saved.Pixels[static_cast<std::size_t>(row) * saved.Width + column];
        }
    }
    std::memcpy(bytes + sizeof head, pixels.data(), pixels.size() * sizeof(std::uint32_t));
}

void pxStRc(int x, int y, const void* buffer)
{
    if (!buffer) {
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    SAVED_HEAD head;
    // The size is taken from the buffer itself, so it must have been filled by pxSvRc. The
    // position is free: (x, y) is the new top left corner.
    std::memcpy(&head, bytes, sizeof head);
    SCREEN_PIXELS saved{x, y, head.Width, head.Height, {}};
    saved.Pixels.resize(static_cast<std::size_t>(head.Width) * head.Height);
    std::memcpy(saved.Pixels.data(), bytes + sizeof head, saved.Pixels.size() * sizeof(std::uint32_t));
    Paste_Screen_Pixels(saved, x, y);
}
