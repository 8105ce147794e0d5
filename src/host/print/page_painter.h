#pragma once
// Draws one laid-out page with its position line and page number. The same
// drawing serves the PDF file and the screen viewer.

#include "host/print/page_layout.h"

#include <cairo.h>

namespace print {

/// Draws page `page` (0-based) at 1 user unit = 1 point, the page's top left
/// at the origin. The caller clears the background where it needs to.
void Draw_Page(cairo_t* cr, const LAID_OUT_LIST& list, size_t page);

} // namespace print
