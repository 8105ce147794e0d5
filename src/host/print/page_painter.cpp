/*
 * Paints a finished page with cairo: first the frame with running head, rules and page count, then
 * the page's items in their order. Items carry their laid-out text, pictures and plots with
 * positions in points, so only the head and foot are laid out here. Both Draw_Page forms lead to
 * the same drawing; one takes its page and the count from a whole list.
 */
#include "host/print/page_painter.h"

#include "host/print/picture_painter.h"
#include "host/print/text_lines.h"

#include <string>

namespace print {
namespace {

constexpr double HEADER_PT = 8.0;
constexpr double HEADER_RULE_GAP_PT = 3.0;
constexpr double FRAME_RULE_PT = 0.4;
const RGB FRAME_GREY = {0.35, 0.35, 0.35};

void Draw_Item(cairo_t* cr, const PAGE_ITEM& item)
{
    switch (item.Kind) {
    case ITEM_KIND::Text_Line: {
        PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
        if (line) {
            // Set each time, as other items change the colour. A colour attribute inside the
            // layout, such as that of a gap note, still wins.
            cairo_set_source_rgb(cr, 0, 0, 0);
            // Pango puts the line's baseline, not its top, at the current point.
            cairo_move_to(cr, item.X, item.Y);
            pango_cairo_show_layout_line(cr, line);
        }
        break;
    }
    case ITEM_KIND::Line: {
        cairo_save(cr);
        cairo_set_source_rgb(cr, item.Colour.R, item.Colour.G, item.Colour.B);
        cairo_set_line_width(cr, item.Line_Width);
        const double dash[] = {3.0, 2.0};
        // A dash count of 0 gives a solid line. Save and restore keep dash and width from later
        // items.
        cairo_set_dash(cr, dash, item.Dashed ? 2 : 0, 0);
        cairo_move_to(cr, item.X, item.Y);
        cairo_line_to(cr, item.X2, item.Y2);
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
    }
    case ITEM_KIND::Rect:
        cairo_save(cr);
        cairo_rectangle(cr, item.X, item.Y, item.W, item.H);
        cairo_set_source_rgb(cr, item.Colour.R, item.Colour.G, item.Colour.B);
        // The path is kept for the outline, which is what Dashed asks for on a rectangle.
        cairo_fill_preserve(cr);
        if (item.Dashed) {
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            cairo_set_line_width(cr, FRAME_RULE_PT);
            cairo_stroke(cr);
        }
        // The path is not part of what cairo_restore brings back; left over, it would join the
        // next item's drawing.
        cairo_new_path(cr);
        cairo_restore(cr);
        break;
    case ITEM_KIND::Picture:
        if (item.Picture) {
            Draw_Picture(cr, *item.Picture, item.X, item.Y, item.Scale);
        }
        break;
    case ITEM_KIND::XY_Plot:
        if (item.Plot) {
            Draw_XY_Plot(cr, *item.Plot, item.X, item.Y, item.W, item.H);
        }
        break;
    }
}

// The number counts from 0 but prints from 1: 0 with 12 pages gives "Seite 1 von 12".
void Draw_Frame(cairo_t* cr, const PAGE& page, int number, int page_count)
{
    const auto context = Make_Print_Context();
    const double right = TEXT_LEFT_PT + TEXT_WIDTH_CM * POINTS_PER_CM;
    cairo_save(cr);
    cairo_set_source_rgb(cr, FRAME_GREY.R, FRAME_GREY.G, FRAME_GREY.B);
    cairo_set_line_width(cr, FRAME_RULE_PT);
    const std::string& position = page.Position_Line;
    if (!position.empty()) {
        // The running head repeats the position title in full on its first page: here it is cut to the width.
        const LAYOUT_PTR layout = Make_Text_Layout(context.get(), std::string(Trim(position)), HEADER_PT, false);
        // Ellipsizing needs a width; without one a long title would run past the right edge.
        pango_layout_set_width(layout.get(), int((right - TEXT_LEFT_PT) * PANGO_SCALE));
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        cairo_move_to(cr, TEXT_LEFT_PT, HEADER_BASELINE_PT);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout.get(), 0));
    }
    cairo_move_to(cr, TEXT_LEFT_PT, HEADER_BASELINE_PT + HEADER_RULE_GAP_PT);
    cairo_line_to(cr, right, HEADER_BASELINE_PT + HEADER_RULE_GAP_PT);
    cairo_stroke(cr);
    const std::string page_line = "Seite " + std::to_string(number + 1) + " von " + std::to_string(page_count);
    const LAYOUT_PTR layout = Make_Text_Layout(context.get(), page_line, HEADER_PT, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    // The rule stands 11 points above the foot's baseline: 8 for the letters and 3 for the gap.
    cairo_move_to(cr, TEXT_LEFT_PT, FOOTER_BASELINE_PT - HEADER_PT - HEADER_RULE_GAP_PT);
    cairo_line_to(cr, right, FOOTER_BASELINE_PT - HEADER_PT - HEADER_RULE_GAP_PT);
    cairo_stroke(cr);
    cairo_move_to(cr, right - double(logical.width) / PANGO_SCALE, FOOTER_BASELINE_PT);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout.get(), 0));
    cairo_restore(cr);
}

} // namespace

void Draw_Page(cairo_t* cr, const PAGE& page, int number, int page_count)
{
    Draw_Frame(cr, page, number, page_count);
    for (const PAGE_ITEM& item : page.Items) {
        Draw_Item(cr, item);
    }
}

void Draw_Page(cairo_t* cr, const LAID_OUT_LIST& list, size_t page)
{
    // A page beyond the list draws nothing, which also covers an empty list.
    if (page < list.Pages.size()) {
        Draw_Page(cr, list.Pages[page], int(page), int(list.Pages.size()));
    }
}

} // namespace print
