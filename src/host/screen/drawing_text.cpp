/*
 * Interprets drawing texts line by line on a cairo context, and separately turns a finished cairo
 * image into a bitmap file. Run_Drawing_Text splits the stream into lines and hands each command
 * word with its numbers to Run_Command. Between commands the cairo context itself carries the
 * path, the paint, the line width and the transformation; just the design box and the edge colour
 * are kept beside it. A `use` command runs a named block through Run_Drawing_Text again, inside
 * its own save and restore.
 */
#include "host/screen/drawing_text.h"

#include <SDL.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <cstdio>
#include <locale>
#include <numbers>
#include <sstream>

namespace {

constexpr double Byte_Max = 255.0;
constexpr const char* Art_Family = "Liberation Sans, DejaVu Sans, Sans";

// A cairo context holds a single paint, so the second colour that fill+stroke needs is kept here,
// scaled to 0..1. It lives for one Run_Drawing_Text call: a block starts with opaque black again,
// whatever edge its user had set.
struct PAINT_STATE
{
    double Edge_R = 0, Edge_G = 0, Edge_B = 0, Edge_A = 1;
};

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Strokes and consumes the current path. The round caps and joins stay set in the context unless
// the caller brackets the call with save and restore.
void Finish_Stroke(cairo_t* cr)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Set_Gradient(cairo_t* cr, std::istringstream& words)
{
    double x1, y1, r1, g1, b1, x2, y2, r2, g2, b2;
    // All ten numbers must be readable before anything changes; otherwise the paint in force
    // stays.
    if (!(words >> x1 >> y1 >> r1 >> g1 >> b1 >> x2 >> y2 >> r2 >> g2 >> b2)) {
        return;
    }
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x1, y1, x2, y2);
    cairo_pattern_add_color_stop_rgb(gradient, 0.0, r1 / Byte_Max, g1 / Byte_Max, b1 / Byte_Max);
    cairo_pattern_add_color_stop_rgb(gradient, 1.0, r2 / Byte_Max, g2 / Byte_Max, b2 / Byte_Max);
    cairo_set_source(cr, gradient);
    // This drops just our own reference; the context keeps the gradient alive as long as it is the
    // source.
    cairo_pattern_destroy(gradient);
}

// Adds the four corner arcs clockwise from the top right; cairo joins each arc to the previous
// point, which yields the straight sides. For a 100 by 40 box at (0, 0) with r = 10, the first arc
// is centred on (90, 10) and runs from (90, 0) to (100, 10).
void Rounded_Rectangle(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, Radians(-90), 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Radians(90));
    cairo_arc(cr, x + r, y + h - r, r, Radians(90), Radians(180));
    cairo_arc(cr, x + r, y + r, r, Radians(180), Radians(270));
    cairo_close_path(cr);
}

/// "text X Y SIZE WEIGHT ALIGN TEXT...": one line of text with its baseline at Y.
void Draw_Text_Command(cairo_t* cr, std::istringstream& words)
{
    double x, y, size;
    std::string weight, align;
    if (!(words >> x >> y >> size >> weight >> align) || size <= 0) {
        return;
    }
    std::string text;
    std::getline(words, text);
    // getline starts right behind the ALIGN word, so the separating blank is still in front.
    // Blanks inside the text are kept.
    const std::size_t start = text.find_first_not_of(' ');
    text = start == std::string::npos ? std::string() : text.substr(start);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, Art_Family);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, weight == "bold" ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    const double text_width = static_cast<double>(width) / PANGO_SCALE;
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // Any other ALIGN word acts as left. A text 40 wide at x = 100 starts at 60 for right and at
    // 80 for centre.
    const double shift = align == "right" ? text_width : align == "centre" ? text_width / 2.0 : 0.0;
    // Text discards a path still being built, and the second reset below keeps its current point
    // from becoming the start of the next line.
    cairo_new_path(cr);
    // Pango draws from the layout's top left corner, so the start is raised by the baseline's
    // distance to put the baseline on y.
    cairo_move_to(cr, x - shift, y - baseline);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
    pango_font_description_free(font);
    g_object_unref(layout);
}

void Run_Block(cairo_t* cr, std::istringstream& words, double w, double h, const DRAWING_BLOCKS* blocks)
{
    std::string name;
    if (!blocks || !(words >> name)) {
        return;
    }
    const auto block = blocks->find(name);
    if (block == blocks->end()) {
        return;
    }
    double dx = 0, dy = 0;
    // Both offsets are optional: what is missing stays 0, so "use NAME 5" shifts by 5 to the right
    // only.
    words >> dx >> dy;
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    std::istringstream inner(block->second);
    Run_Drawing_Text(cr, inner, w, h, nullptr); // blocks do not nest: no block can call itself
    cairo_restore(cr);
}

/// One command; false ends the text.
bool Run_Command(cairo_t* cr, const std::string& command, std::istringstream& words, double& w, double& h,
                 PAINT_STATE& paint, const DRAWING_BLOCKS* blocks)
{
    // The branches below read their numbers within their conditions. If that fails, no later
    // branch matches the word and the command is skipped without effect.
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    if (command == "end") {
        return false;
    }
    if (command == "size") {
        if (words >> a >> b && a > 0 && b > 0) {
            // A box of 200 by 100 with "size 100 50" is scaled by 2 both ways. w and h then take
            // the design size, so a later size command or a block starts from the box in the new
            // units.
            cairo_scale(cr, w / a, h / b);
            w = a;
            h = b;
        }
    } else if (command == "colour" || command == "edge") {
        double alpha = Byte_Max;
        if (!(words >> a >> b >> c)) {
            return true;
        }
        if (!(words >> alpha)) {
            // A word that is not a number makes the extraction store 0, so the default has to be
            // set again.
            alpha = Byte_Max;
        }
        if (command == "edge") {
            paint = {a / Byte_Max, b / Byte_Max, c / Byte_Max, alpha / Byte_Max};
        } else {
            cairo_set_source_rgba(cr, a / Byte_Max, b / Byte_Max, c / Byte_Max, alpha / Byte_Max);
        }
    } else if (command == "gradient") {
        Set_Gradient(cr, words);
    } else if (command == "width" && words >> a) {
        cairo_set_line_width(cr, a);
    } else if (command == "move" && words >> a >> b) {
        cairo_move_to(cr, a, b);
    } else if (command == "line" && words >> a >> b) {
        cairo_line_to(cr, a, b);
    } else if (command == "curve" && words >> a >> b >> c >> d >> e >> f) {
        cairo_curve_to(cr, a, b, c, d, e, f);
    } else if (command == "close") {
        cairo_close_path(cr);
    } else if (command == "circle" && words >> a >> b >> c) {
        // Without a new sub-path a line would run from the current point to the circle. The arc
        // command leaves this out and so continues an outline.
        cairo_new_sub_path(cr);
        cairo_arc(cr, a, b, c, 0.0, 2.0 * std::numbers::pi);
    } else if (command == "arc" && words >> a >> b >> c >> d >> e) {
        cairo_arc(cr, a, b, c, Radians(d), Radians(e));
    } else if (command == "rect" && words >> a >> b >> c >> d) {
        cairo_rectangle(cr, a, b, c, d);
    } else if (command == "roundrect" && words >> a >> b >> c >> d >> e) {
        Rounded_Rectangle(cr, a, b, c, d, e);
    } else if (command == "stroke") {
        Finish_Stroke(cr);
    } else if (command == "fill") {
        cairo_fill(cr);
    } else if (command == "fill+stroke") {
        // The fill must keep the path for the stroke that follows. Save and restore then bring the
        // fill paint back after the edge colour was used.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_set_source_rgba(cr, paint.Edge_R, paint.Edge_G, paint.Edge_B, paint.Edge_A);
        Finish_Stroke(cr);
        cairo_restore(cr);
    } else if (command == "text") {
        Draw_Text_Command(cr, words);
    } else if (command == "save") {
        cairo_save(cr);
    } else if (command == "restore") {
        cairo_restore(cr);
    } else if (command == "translate" && words >> a >> b) {
        cairo_translate(cr, a, b);
    } else if (command == "scale" && words >> a >> b && a != 0 && b != 0) {
        // A zero factor is refused because it would make the transformation impossible to invert
        // and put the context into an error state.
        cairo_scale(cr, a, b);
    } else if (command == "use") {
        Run_Block(cr, words, w, h, blocks);
    }
    return true;
}

} // namespace

void Run_Drawing_Text(cairo_t* cr, std::istream& commands, double w, double h, const DRAWING_BLOCKS* blocks)
{
    cairo_save(cr);
    // The path is not part of what cairo_save keeps, so leftovers of earlier drawing are dropped
    // here.
    cairo_new_path(cr);
    PAINT_STATE paint;
    std::string line;
    while (std::getline(commands, line)) {
        // Lines ending in CR LF keep their CR after getline; it would otherwise end up in the last
        // word or in a drawn text.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        // Numbers use a decimal point whatever the program's global locale is.
        words.imbue(std::locale::classic());
        std::string command;
        if (!(words >> command) || command[0] == '#') {
            continue;
        }
        if (!Run_Command(cr, command, words, w, h, paint, blocks)) {
            // The stream is left just behind the "end" line, so a caller can read on from there.
            break;
        }
    }
    cairo_restore(cr);
}

// Reads the image as 32-bit premultiplied ARGB words, one row every `stride` bytes. The result
// reaches `path` by a rename only after it has been saved completely.
bool Write_Keyed_Bitmap(cairo_surface_t* image, int key_colour, int matte_colour, const std::string& path)
{
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    if (!pixels || width < 1 || height < 1) {
        return false;
    }
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24);
    if (!bitmap) {
        return false;
    }
    const auto channel = [](int colour, int shift) { return (colour >> shift) & 0xFF; };
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<long>(y) * stride);
        auto* target = static_cast<unsigned char*>(bitmap->pixels) + static_cast<long>(y) * bitmap->pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const int alpha = static_cast<int>(argb >> 24);
            int rgb[3];
            for (int k = 0; k < 3; ++k) {
                const int shift = 16 - 8 * k;
                // Cairo keeps premultiplied colour: colour + (1 - alpha) * matte.
                const int premultiplied = static_cast<int>((argb >> shift) & 0xFF);
                // With alpha 128, a premultiplied 100 and a matte of 200 this gives 100 + 127 *
                // 200 / 255 = 199. A premultiplied channel is at most alpha, so the sum stays
                // within 255.
                rgb[k] = alpha == 0 ? channel(key_colour, shift)
                                    : premultiplied + (255 - alpha) * channel(matte_colour, shift) / 255;
            }
            // The 24-bit format stores blue, green, red, while rgb[] holds red first.
            target[3 * x] = static_cast<unsigned char>(rgb[2]);
            target[3 * x + 1] = static_cast<unsigned char>(rgb[1]);
            target[3 * x + 2] = static_cast<unsigned char>(rgb[0]);
        }
    }
    const std::string part = path + ".part";
    const bool written = SDL_SaveBMP(bitmap, part.c_str()) == 0 && std::rename(part.c_str(), path.c_str()) == 0;
    SDL_FreeSurface(bitmap);
    if (!written) {
        // Removes what a failed save or rename may have left behind.
        std::remove(part.c_str());
    }
    return written;
}
