// Turns the artwork sources into the bitmaps that the sheets draw and cut their buttons from:
//     artwork <data folder> <artwork folder>
// gives <data folder>/pictures/<path>.bmp for every <artwork folder>/<path>.art.
//
// An artwork source is a drawing text (host/screen/drawing_text.h) in cells:
//   bitmap W H          the bitmap's size in pixels
//   key R G B           the colour of everything left undrawn: the colour that the program leaves out
//   matte R G B         the colour that soft edges are laid on (the face the picture is shown on)
//   define NAME ... end a block of drawing commands that cells may `use`
//   cell X Y W H [key R G B] ... end
//                       drawing commands in the cell's own pixels, its top left at (X, Y); a key of
//                       its own fills what the cell leaves undrawn

#include "host/screen/colours.h"
#include "host/screen/drawing_text.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>

namespace {

struct ARTWORK
{
    int Width = 0, Height = 0;
    int Key = 0xFFFFFF;
    int Matte = look::Background;
    DRAWING_BLOCKS Blocks;
};

int Read_Colour(std::istringstream& words)
{
    int r = 0, g = 0, b = 0;
    words >> r >> g >> b;
    return (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

/// The lines up to "end", as one text.
std::string Read_Block(std::istream& source)
{
    std::string block, line;
    while (std::getline(source, line)) {
        std::istringstream words(line);
        std::string first;
        if (words >> first && first == "end") {
            break;
        }
        block += line + "\n";
    }
    return block;
}

/// Draws one source into an image; false when its header is missing.
bool Draw_Artwork(const std::filesystem::path& source_path, const std::filesystem::path& target_path)
{
    std::ifstream source(source_path);
    ARTWORK art;
    cairo_surface_t* image = nullptr;
    cairo_t* cr = nullptr;
    std::string line;
    while (std::getline(source, line)) {
        std::istringstream words(line);
        words.imbue(std::locale::classic());
        std::string command;
        if (!(words >> command) || command[0] == '#') {
            continue;
        }
        if (command == "bitmap" && !image && words >> art.Width >> art.Height && art.Width > 0 && art.Height > 0) {
            image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.Width, art.Height);
            cr = cairo_create(image); // a new image is clear: undrawn pixels become the key colour
        } else if (command == "key") {
            art.Key = Read_Colour(words);
        } else if (command == "matte") {
            art.Matte = Read_Colour(words);
        } else if (command == "define") {
            std::string name;
            words >> name;
            art.Blocks[name] = Read_Block(source);
        } else if (command == "cell" && cr) {
            double x = 0, y = 0, w = 0, h = 0;
            std::string own_key;
            words >> x >> y >> w >> h >> own_key;
            std::istringstream block(Read_Block(source));
            cairo_save(cr);
            cairo_rectangle(cr, x, y, w, h);
            cairo_clip(cr);
            cairo_translate(cr, x, y);
            Run_Drawing_Text(cr, block, w, h, &art.Blocks);
            if (own_key == "key") {
                const int key = Read_Colour(words);
                cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER); // beneath what the cell drew
                cairo_set_source_rgb(cr, (key >> 16) / 255.0, ((key >> 8) & 0xFF) / 255.0, (key & 0xFF) / 255.0);
                cairo_paint(cr);
            }
            cairo_restore(cr);
        } else {
            std::fprintf(stderr, "artwork: %s: unknown line \"%s\"\n", source_path.c_str(), line.c_str());
        }
    }
    if (!image) {
        std::fprintf(stderr, "artwork: %s has no \"bitmap W H\" line\n", source_path.c_str());
        return false;
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(target_path.parent_path());
    const bool written = Write_Keyed_Bitmap(image, art.Key, art.Matte, target_path.string());
    cairo_surface_destroy(image);
    if (!written) {
        std::fprintf(stderr, "artwork: cannot write %s\n", target_path.c_str());
    }
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: artwork <data folder> <artwork folder>\n");
        return 2;
    }
    const std::filesystem::path pictures = std::filesystem::path(argv[1]) / "pictures";
    const std::filesystem::path sources = argv[2];
    int failed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".art") {
            continue;
        }
        std::filesystem::path target = pictures / std::filesystem::relative(entry.path(), sources);
        target.replace_extension(".bmp");
        failed += Draw_Artwork(entry.path(), target) ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
