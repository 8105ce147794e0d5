#pragma once
// Our drawings of the symbol pictures that the reports place by name
// (directions of internal forces, weld sketches, the comment mark).

#include <cairo.h>

#include <string>
#include <string_view>

namespace print {

/// The symbol name of a symbol record's file text: without folder and ".ocm".
std::string Symbol_Name(std::string_view file_text);

/// Symbols that stand at a point of a picture in the size of its text, such as the diameter sign "DURCHM".
bool Is_Point_Symbol(const std::string& name);
/// Draws a point symbol with its top left at (x, y), `size` points high.
void Draw_Point_Symbol(cairo_t* cr, const std::string& name, double x, double y, double size);

/// Draws the named symbol into the box (points). An unknown name gets a quiet
/// frame with the name, so that the gap is visible.
void Draw_Symbol(cairo_t* cr, const std::string& name, double x, double y, double width, double height);

} // namespace print
