/*
 * Turns a picture name into a file and paints that file into the frame buffer. Names go through
 * Find_Picture_File first; the result is then either run as a drawing text or loaded by
 * Load_Bitmap into a Cairo image and painted. The two drawing paths take the screen lock, fetch
 * the shared Cairo context, clip to the view, paint between cairo_save and cairo_restore, and mark
 * the screen changed. The remaining entry points only work out arguments and hand over to these
 * two.
 */
#include "host/screen/pictures.h"

#include "host/screen/drawing.h"
#include "host/screen/drawing_text.h"
#include "host/screen/screen.h"
#include "host/screen/screen_internal.h"
#include "host/system/host_path.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The error_code overload reports trouble as false instead of throwing. A folder of that name is
// no match either.
bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

struct SURFACE_DELETER
{
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SURFACE = std::unique_ptr<cairo_surface_t, SURFACE_DELETER>;

/// Loads a bitmap file into an image with alpha, the key colour made transparent.
SURFACE Load_Bitmap(const std::string& path, int key_colour)
{
    const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    SDL_Surface* loaded = nullptr;
    if (png) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        // Cairo answers a failed read with an error surface, not null, so the status has to be
        // asked and that surface still released.
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(image);
            return nullptr;
        }
        // Without a key colour the PNG is handed on as Cairo read it, its own alpha included.
        if (key_colour < 0) {
            return SURFACE(image);
        }
        // This SDL surface only borrows the pixels of the Cairo image. The converted copy has to
        // exist before the image is destroyed, or it would read freed memory.
        loaded = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
            cairo_image_surface_get_height(image), 32, cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* copy = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(loaded);
        cairo_surface_destroy(image);
        loaded = copy;
    } else {
        SDL_Surface* bmp = SDL_LoadBMP(path.c_str());
        loaded = bmp ? SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(bmp);
    }
    if (!loaded) {
        return nullptr;
    }
    SURFACE image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, loaded->w, loaded->h));
    cairo_surface_flush(image.get());
    unsigned char* target = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < loaded->h; ++y) {
        // Rows are stepped in bytes, by pitch here and by stride below, since either side may pad
        // its rows.
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(loaded->pixels) +
                                                             static_cast<long>(y) * loaded->pitch);
        auto* row = reinterpret_cast<Uint32*>(target + static_cast<long>(y) * stride);
        for (int x = 0; x < loaded->w; ++x) {
            const Uint32 rgb = source[x] & 0xFFFFFF;
            // Cairo's ARGB32 wants colours premultiplied by alpha. With alpha only 0 or 255 no
            // multiplication is needed: for key 0xFF00FF a pixel 0xFF00FF becomes 0, while
            // 0x102030 becomes 0xFF102030.
            row[x] = key_colour >= 0 && rgb == static_cast<Uint32>(key_colour) ? 0u : (0xFF000000u | rgb);
        }
    }
    // The pixels were written behind Cairo's back; this makes it drop anything it has cached of
    // them.
    cairo_surface_mark_dirty(image.get());
    SDL_FreeSurface(loaded);
    return image;
}

/// Drawing texts: the program's symbols (.sym) and drawing files (.rpc, in any case).
bool Is_Drawing_Text(const std::string& path)
{
    std::string extension = path.size() > 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".sym" || extension == ".rpc";
}

/// Runs the commands of a drawing text, scaled from its design box into the rectangle.
bool Draw_Drawing_Text(cairo_t* cr, const std::string& path, double x, double y, double w, double h)
{
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    cairo_save(cr);
    // Run_Drawing_Text is given a size but no position, so the origin is moved to the rectangle's
    // corner first.
    cairo_translate(cr, x, y);
    Run_Drawing_Text(cr, file, w, h);
    cairo_restore(cr);
    return true;
}

// Narrows the clip to the view, whose corners are inclusive: 0 to 99 is 100 pixels wide.
// cairo_clip can only shrink the region, so callers save the context before and restore it after,
// and call this before they translate or scale.
void Clip_to_View(cairo_t* cr)
{
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    cairo_rectangle(cr, x1, y1, x2 - x1 + 1.0, y2 - y1 + 1.0);
    cairo_clip(cr);
}

} // namespace

// An absolute name must exist exactly as written. Other names are tried in every folder as they
// stand before ".sym" is added, so a file "Logo" in the build's data wins over "Logo.sym" under
// DATA.
std::string Find_Picture_File(const std::string& name)
{
    if (name.empty()) {
        return {};
    }
    if (name[0] == '/') {
        return Exists(name) ? name : std::string();
    }
    // Names come as the family's files write them: "NAD\\EuroFlags.bmp", in any case.
    std::vector<std::string> folders;
    if (const char* data = std::getenv("DATA"); data && *data) {
        folders.push_back(std::string(data) + "/pictures/");
    }
    // Searched in any case, after DATA's folder when that is set.
    folders.push_back(std::string(SP_DATA_DIR) + "/pictures/"); // the build's own data when DATA is unset
    for (const std::string& candidate : {name, name + ".sym"}) {
        for (const std::string& folder : folders) {
            std::string path = Resolve_Host_Path(folder + candidate);
            if (Exists(path)) {
                return path;
            }
        }
    }
    return {};
}

int Draw_Picture(const std::string& name, int x1, int y1, int x2, int y2)
{
    const std::string path = Find_Picture_File(name);
    if (path.empty()) {
        return 0;
    }
    SCREEN_LOCK lock(Screen_Mutex());
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return 0;
    }
    const double x = std::min(x1, x2), y = std::min(y1, y2);
    // Both corners belong to the rectangle and may come in either order: x from 10 to 19, or from
    // 19 to 10, gives x = 10 and w = 10.
    const double w = std::abs(x2 - x1) + 1.0, h = std::abs(y2 - y1) + 1.0;
    cairo_save(cr);
    Clip_to_View(cr);
    bool drawn = false;
    if (Is_Drawing_Text(path)) {
        drawn = Draw_Drawing_Text(cr, path, x, y, w, h);
    } else if (SURFACE image = Load_Bitmap(path, -1)) {
        cairo_translate(cr, x, y);
        // Scales image pixels to the rectangle: an image 20 wide in a rectangle 10 wide gets the
        // factor 0.5.
        cairo_scale(cr, w / cairo_image_surface_get_width(image.get()),
                    h / cairo_image_surface_get_height(image.get()));
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint(cr);
        drawn = true;
    }
    cairo_restore(cr);
    Mark_Screen_Changed();
    return drawn ? 1 : 0;
}

int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int tx1, int ty1, int tx2,
                                int ty2, int /*mode*/, int /*flag*/, int r, int g, int b)
{
    const std::string path = Find_Picture_File(file ? file : "");
    // Only a negative r switches the key off. Otherwise 255, 0, 255 packs to 0xFF00FF, the form
    // Load_Bitmap compares with; the parts are not masked, so each must lie within 0 to 255.
    const int key = r < 0 ? -1 : (r << 16) | (g << 8) | b;
    SURFACE image = path.empty() ? nullptr : Load_Bitmap(path, key);
    if (!image) {
        return 0;
    }
    const int width = cairo_image_surface_get_width(image.get());
    const int height = cairo_image_surface_get_height(image.get());
    // A negative source corner means the last column or row: 63 for an image 64 wide.
    if (sx2 < 0) {
        sx2 = width - 1;
    }
    if (sy2 < 0) {
        sy2 = height - 1;
    }
    const double source_w = sx2 - sx1 + 1.0, source_h = sy2 - sy1 + 1.0;
    // With a source 64 wide and tx1 = 100, tx2 = -1 keeps 64, while tx2 = 131 gives 32 and so a
    // scale of 0.5.
    const double target_w = tx2 < 0 ? source_w : tx2 - tx1 + 1.0;
    const double target_h = ty2 < 0 ? source_h : ty2 - ty1 + 1.0;
    // Empty or reversed parts end here, before the sizes are used as divisors and scale factors.
    if (source_w <= 0 || source_h <= 0 || target_w <= 0 || target_h <= 0) {
        return 0;
    }
    SCREEN_LOCK lock(Screen_Mutex());
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return 0;
    }
    cairo_save(cr);
    Clip_to_View(cr);
    // cairo_paint fills the whole clip, so without this the image around the chosen part would be
    // drawn too.
    cairo_rectangle(cr, tx1, ty1, target_w, target_h);
    cairo_clip(cr);
    cairo_translate(cr, tx1, ty1);
    cairo_scale(cr, target_w / source_w, target_h / source_h);
    // The offset counts in source pixels because the scale is already set; it brings (sx1, sy1)
    // onto (tx1, ty1).
    cairo_set_source_surface(cr, image.get(), -sx1, -sy1);
    // The filter belongs to the source pattern, so it is set after the source. Nearest keeps each
    // pixel whole; smoothing would blend the edges with the left-out pixels.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    Mark_Screen_Changed();
    return 1;
}

// The -1 corners ask for the whole bitmap at its own size, the -1 colour for no key.
int pxDrawDIB(const char* file, int x, int y)
{
    return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x, y, -1, -1, 0, 0, -1, -1, -1);
}

int pxDrawTransparentDIB(const char* file, int x, int y, int r, int g, int b)
{
    return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x, y, -1, -1, 0, 0, r, g, b);
}

// Looks for the first line with "size" and two readable numbers, then lets Draw_Picture do the
// work. "size 120 80" at (10, 20) fills (10, 20)-(129, 99); fractions of a pixel are cut off.
int Draw_RPC_File(const char* file, int x, int y)
{
    const std::string path = Find_Picture_File(file ? file : "");
    if (path.empty()) {
        return 0;
    }
    std::ifstream text(path);
    double width = 0, height = 0;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        // Numbers in the file use a decimal point, whatever locale the program runs in.
        words.imbue(std::locale::classic());
        std::string command;
        if (words >> command && command == "size" && words >> width >> height) {
            break;
        }
    }
    // Written as a negated test so that a NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) {
        return 0;
    }
    return Draw_Picture(path, x, y, x + static_cast<int>(width) - 1, y + static_cast<int>(height) - 1);
}
