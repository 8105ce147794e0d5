#pragma once
// Sets an output list on A4 pages: paragraphs, tables, pictures and diagrams
// placed by the list's own layout directives.
//
// The result holds everything a page needs to be drawn (page_painter.h), so
// that the PDF writer and a screen viewer draw the same pages.

#include "host/print/list_model.h"
#include "host/print/styled_text.h"

#include <functional>
#include <string>
#include <vector>

namespace print {

// A4 in points, and the frame of the text: 17 cm wide, 2.5 cm from the left
// edge for the binding.
inline constexpr double PAGE_WIDTH_PT = 21.0 * POINTS_PER_CM;
inline constexpr double PAGE_HEIGHT_PT = 29.7 * POINTS_PER_CM;
inline constexpr double TEXT_LEFT_PT = 2.5 * POINTS_PER_CM;
inline constexpr double BODY_TOP_PT = 2.2 * POINTS_PER_CM;
inline constexpr double BODY_BOTTOM_PT = 27.6 * POINTS_PER_CM;
inline constexpr double HEADER_BASELINE_PT = 1.45 * POINTS_PER_CM;
inline constexpr double FOOTER_BASELINE_PT = 28.55 * POINTS_PER_CM;

enum class ITEM_KIND
{
    Text_Line, // one line of a layout at its baseline
    Line,
    Rect,
    Picture,
    XY_Plot,
};

struct PAGE_ITEM
{
    ITEM_KIND Kind = ITEM_KIND::Line;
    double X = 0, Y = 0; // points from the top left of the page; Y is the baseline of a text line
    double W = 0, H = 0;
    double X2 = 0, Y2 = 0;
    double Line_Width = 0.5;
    bool Dashed = false;
    RGB Colour;
    LAYOUT_PTR Layout;
    int Line_Index = 0;
    int Index = -1;     // picture or diagram in the document
    double Scale = 1.0; // points per picture unit
};

struct PAGE
{
    std::vector<PAGE_ITEM> Items;
    std::string Position_Line; // list text of the contents entry in force
};

struct BOOKMARK
{
    int Depth = 0;
    std::string Title; // UTF-8
    int Page = 0;
    double Y = 0;
};

struct LAID_OUT_LIST
{
    LIST_DOCUMENT Document;
    std::vector<PAGE> Pages;
    std::vector<BOOKMARK> Bookmarks;
    bool Stopped = false; ///< the caller asked to stop: the pages end early
};

/// Lays out the whole list; at least one page results. `stop`, when given, is asked before each block; when it
/// answers true the layout ends there, Stopped set.
LAID_OUT_LIST Lay_Out_List(LIST_DOCUMENT document, PangoContext* context, const std::function<bool()>& stop = {});

} // namespace print
