#pragma once
// Sets an output list on A4 pages: paragraphs, tables, pictures and diagrams
// placed by the list's own layout directives.
//
// A page holds everything it needs to be drawn (page_painter.h), its pictures
// and diagrams too, so that the PDF writer and a screen viewer draw the same
// pages, and a page can be drawn and dropped as soon as it is set.

#include "host/print/list_model.h"
#include "host/print/styled_text.h"

#include <functional>
#include <memory>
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
    std::shared_ptr<const PICTURE> Picture; // of a Picture item
    std::shared_ptr<const XY_PLOT> Plot;    // of an XY_Plot item
    double Scale = 1.0;                     // points per picture unit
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
    std::vector<PAGE> Pages;
    std::vector<BOOKMARK> Bookmarks;
    bool Stopped = false; ///< the caller asked to stop: the pages end early
};

/// Lays out the whole list; at least one page results. `stop`, when given, is asked before each block; when it
/// answers true the layout ends there, Stopped set.
LAID_OUT_LIST Lay_Out_List(LIST_DOCUMENT document, PangoContext* context, const std::function<bool()>& stop = {});

/// Receives each page as soon as it is complete, with its number (0-based); it may move out of the page, which is
/// dropped after the call. False asks to stop: no further page is set or handed on.
using PAGE_SINK = std::function<bool(PAGE& page, int number)>;

namespace layout {
class LAYOUT_ENGINE;
struct LAYOUT_STATE;
} // namespace layout

/// Sets a list on pages block by block and hands on each page as soon as the next one begins, so that only the
/// blocks being set and the page being filled are held, however long the list.
class PAGE_SETTER
{
  public:
    PAGE_SETTER(PangoContext* context, PAGE_SINK sink);
    /// Goes on from the state of another setter between two blocks: the page it was filling is handed on without
    /// what that setter had put on it, every later page as that setter set it (given the same blocks).
    PAGE_SETTER(PangoContext* context, PAGE_SINK sink, const layout::LAYOUT_STATE& state);
    ~PAGE_SETTER();
    PAGE_SETTER(const PAGE_SETTER&) = delete;
    PAGE_SETTER& operator=(const PAGE_SETTER&) = delete;

    /// Sets the blocks in their order, following those set before; their pictures and diagrams move onto the
    /// pages. `stop`, when given, is asked before each block. False when it answered true or the sink asked to stop:
    /// the rest is not set.
    bool Set(LIST_DOCUMENT& blocks, const std::function<bool()>& stop = {});
    /// Hands on the last page, unless the sink asked to stop, and tells the number of pages set: at least one.
    int Finish();
    /// The outline entries of the pages set so far.
    const std::vector<BOOKMARK>& Bookmarks() const;
    /// What goes on to the next block (layout_engine.h), and the number of the page being filled (from 0).
    layout::LAYOUT_STATE State() const;
    int Page_Number() const;

  private:
    std::unique_ptr<layout::LAYOUT_ENGINE> engine_;
};

} // namespace print
