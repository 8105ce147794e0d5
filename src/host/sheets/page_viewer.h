#pragma once
// A window that shows pages one below the other: scrolling by wheel, slider and keys, zoom,
// a list of bookmarks that jump to their place, and a print button.
//
// The pages come from the caller, who draws each one with Cairo at 1 unit = 1 point, its top
// left at the origin (the same drawing as on paper). The viewer owns the whole screen while
// it runs and gives it back when the user closes it.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

struct VIEWER_BOOKMARK
{
    int Depth = 0;     ///< 0 for a chapter, more for its sections
    std::string Title; ///< code page 850
    int Page = 0;      ///< from 0
    double Y_pt = 0;   ///< from the page's top
};

struct VIEWER_DOCUMENT
{
    std::string Title; ///< code page 850, shown in the title strip
    int Page_Count = 0;
    double Page_Width_pt = 0, Page_Height_pt = 0;
    std::function<void(cairo_t* cr, int page)> Draw_Page;
    std::vector<VIEWER_BOOKMARK> Bookmarks;
    /// The print button's action; no button without it. Answers a line for the user.
    std::function<std::string()> Print;
};

/// Zoom steps of the viewer: screen pixels per point.
constexpr double Viewer_Zoom_Min = 0.25;
constexpr double Viewer_Zoom_Max = 4.0;
constexpr double Viewer_Zoom_Step = 1.25;

/// Shows the document until the user closes the window; answers 0 when no screen is open or
/// the document has no pages, else 1.
int Run_Page_Viewer(const VIEWER_DOCUMENT& document);

/// Where the viewer shows a page: the top of page `page` in content pixels at `zoom`.
int Viewer_Page_Top(const VIEWER_DOCUMENT& document, int page, double zoom);
