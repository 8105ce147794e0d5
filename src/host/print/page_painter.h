#pragma once
// Draws one laid-out page with its position line and page number. The same
// drawing serves the PDF file and the screen viewer.

#include "host/print/page_layout.h"

#include <cairo.h>

namespace print {

/// Draws a page with its number `page` (0-based) of `page_count` at 1 user
/// unit = 1 point, the page's top left at the origin. The caller clears the
/// background where it needs to.
void Draw_Page(cairo_t* cr, const PAGE& page, int number, int page_count);

/// Draws page `page` (0-based) of a list laid out whole; nothing beyond its pages.
void Draw_Page(cairo_t* cr, const LAID_OUT_LIST& list, size_t page);

} // namespace print
