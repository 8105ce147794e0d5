// Tables, pictures and diagrams of the layout engine.

#include "host/print/layout_engine.h"
#include "host/print/picture_painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ranges>

namespace print::layout {

// Each caption starts with a fresh CHAR_STATE, so mark-up left open in one does not run on into
// the next. The lines wrap at Right_Limit, which also keeps them clear of a block set beside them.
void LAYOUT_ENGINE::Set_Captions(const std::vector<std::string>& lines, const TEXT_STYLE& style)
{
    for (const std::string& text : lines) {
        CHAR_STATE state;
        const STYLED_LINE line = Style_Line(text, state);
        Set_Wrapped_Line(line, style, Text_Left(), Right_Limit(Text_Left()) - Text_Left(), nullptr, Line_Height(style));
    }
}

std::array<TEXT_STYLE, 3> Caption_Styles()
{
    // The index in the returned array is the caption's group number, and Set_Table, Set_Picture
    // and Caption_Height all index it that way. Reordering the entries restyles the captions and
    // changes the room kept for them.
    TEXT_STYLE title = Style_of_Number(CAPTION_TITLE_STYLE);
    TEXT_STYLE subtitle = Style_of_Number(BODY_STYLE);
    subtitle.Size_pt = CAPTION_SUBTITLE_PT;
    subtitle.Bold = true;
    return {title, subtitle, Style_of_Number(BODY_STYLE)};
}

double Caption_Height(const CAPTION_GROUPS& captions)
{
    const std::array<TEXT_STYLE, 3> styles = Caption_Styles();
    double height = 0;
    for (size_t group = 0; group < captions.size(); ++group) {
        // Counts one printed line per caption, with the factor that Line_Height uses, so the sum
        // matches what Set_Captions takes for captions that fit on one line. Two titles at 12 pt
        // would give 2 * 12 * 1.32 = 31.68 pt.
        height += double(captions[group].size()) * styles[group].Size_pt * LINE_HEIGHT_FACTOR;
    }
    return height;
}

void LAYOUT_ENGINE::Set_Table(const LIST_TABLE& table)
{
    // The style in which the widest line fits the width. Mark-up carries from line to line; only the head lines,
    // which repeat on every page, are kept styled: a body line is styled again as it is set, so that a table of
    // many thousand rows holds no more than its text.
    const size_t row_count = table.Lines.size();
    // Clamped to the lines there are: a count of -1 gives 0, and a count of 5 in a table of 3
    // lines gives 3, which leaves no body.
    const size_t head = std::min(row_count, size_t(std::max(0, table.Head_Line_Count)));
    size_t widest = 0;
    std::vector<STYLED_LINE> head_lines;
    CHAR_STATE state;
    CHAR_STATE body_state; // at the first body line
    for (size_t i = 0; i < row_count; ++i) {
        if (i == head) {
            // Taken before the first body line is styled, since Style_Line moves the state on. If
            // every line is a head line this is never reached, and the body loop does not run
            // either.
            body_state = state;
        }
        STYLED_LINE line = Style_Line(table.Lines[i], state);
        widest = std::max(widest, line.Chars.size());
        if (i < head) {
            head_lines.push_back(std::move(line));
        }
    }
    // The last column end can widen the table beyond its longest text. The finite test and the
    // clamp come before the cast because converting a NaN or an out-of-range double to size_t is
    // undefined.
    if (!table.Column_Ends.empty() && std::isfinite(table.Column_Ends.back())) {
        widest = std::max(widest, size_t(std::clamp(table.Column_Ends.back(), 0.0, 1000.0)));
    }
    // Starts from the last candidate, which stays in force when no style fits; set_row then wraps
    // the rows that are too long. The break below matters: the list is in order of preference, and
    // without it the last fitting style would win.
    TEXT_STYLE style = Style_of_Number(TABLE_STYLES[std::size(TABLE_STYLES) - 1]);
    for (const int candidate : TABLE_STYLES) {
        if (double(widest) * Grid_Char_Width(Style_of_Number(candidate)) <= Text_Width()) {
            style = Style_of_Number(candidate);
            break;
        }
    }
    const double line_height = Line_Height(style);
    const double table_width = std::min(Text_Width(), double(widest) * Grid_Char_Width(style));
    const double height = Caption_Height(table.Captions) + double(row_count) * line_height;

    if (!Page_Is_Empty()) {
        y_ += BLOCK_SPACE_BEFORE_CM * CM;
    }
    if (keep_tables_ && height <= BODY_BOTTOM_PT - BODY_TOP_PT) {
        Ensure_Room(height);
    } else {
        // A table that may break asks only for its captions, its head and two body rows, so that a
        // head does not stand alone at the foot of a page. With 3 head lines and 40 rows that is
        // room for 5 lines.
        Ensure_Room(Caption_Height(table.Captions) + double(std::min(row_count, head + 2)) * line_height);
    }
    const std::array<TEXT_STYLE, 3> caption_styles = Caption_Styles();
    for (size_t group = 0; group < table.Captions.size(); ++group) {
        Set_Captions(table.Captions[group], caption_styles[group]);
    }
    const double x = Text_Left();
    const auto set_row = [&](const STYLED_LINE& line, bool head_line) {
        // A row too long even for the smallest style wraps, its continuation indented.
        const double continuation =
            std::min(x + TABLE_CONTINUATION_CHARS * Grid_Char_Width(style), x + table_width / 2);
        // Right_Limit is asked again for each row, because a block beside the table may limit some
        // lines and not others.
        Set_Grid_Line(line, style, {x, Right_Limit(x), continuation, table_width}, line_height, head_line);
    };
    const auto set_head = [&]() {
        for (const STYLED_LINE& line : head_lines) {
            set_row(line, true);
        }
        if (head > 0) {
            Add_Line(x, y_, x + table_width, y_, HEAD_RULE_WIDTH_PT, RULE_COLOUR);
        }
    };
    set_head();
    for (size_t i = head; i < row_count; ++i) {
        // Tested before each row with the height of a single line. The repeated head comes from
        // head_lines and leaves body_state alone, so mark-up open in the body goes on across the
        // page break. Captions are not repeated.
        if (y_ + line_height > BODY_BOTTOM_PT) {
            New_Page();
            set_head(); // the head repeats on every page of the table
        }
        // body_state passes from row to row, so each body line must be styled exactly once and in
        // order.
        set_row(Style_Line(table.Lines[i], body_state), false);
    }
    y_ += BLOCK_SPACE_AFTER_CM * CM;
}

void LAYOUT_ENGINE::Set_Picture(PICTURE&& read)
{
    // The page keeps the picture until it is drawn.
    const auto shared = std::make_shared<const PICTURE>(std::move(read));
    const PICTURE& picture = *shared;
    // The window's corners may come in either order. A window that is not finite or is under 0.01
    // cm is replaced by a gap notice before any size is derived from it.
    const double width_cm = std::fabs(picture.X2 - picture.X1);
    const double height_cm = std::fabs(picture.Y2 - picture.Y1);
    if (!std::isfinite(width_cm) || !std::isfinite(height_cm) || width_cm < 0.01 || height_cm < 0.01) {
        Set_Gap({0, "Bild mit unbrauchbarem Fenster"});
        return;
    }
    const double legend_cm = Has_Contours(picture) ? CONTOUR_LEGEND_WIDTH_CM : 0.0;
    const PICTURE_OVERHANG overhang = Picture_Overhang(picture);
    const double body_cm = (BODY_BOTTOM_PT - BODY_TOP_PT) / CM;
    // Shrinks but never enlarges. Legend and right overhang share the same room, so the larger one
    // counts. A window 20 cm wide with neither, on a text width of 17 cm, gives 17 / 20 = 0.85
    // unless the height limit of 0.8 of the body is tighter.
    const double scale = std::min({1.0, Text_Width() / CM / (width_cm + std::max(legend_cm, overhang.Right)),
                                   0.8 * body_cm / (height_cm + overhang.Above + overhang.Below)});
    // The room of the picture holds what its records draw beyond the window.
    const double above = overhang.Above * scale * CM;
    // With a window 10 cm high, overhangs of 1 cm above and 0.5 cm below and scale 1, this is 11.5
    // cm, and the window itself starts 1 cm below y_.
    const double height = (height_cm + overhang.Below) * scale * CM + above;

    if (!Page_Is_Empty()) {
        y_ += BLOCK_SPACE_BEFORE_CM * CM;
    }
    // Asks for captions and picture in one piece, so they stay together. It must come before
    // item.Y is set, since a new page changes y_.
    Ensure_Room(Caption_Height(picture.Captions_Above) + height + Caption_Height(picture.Captions_Below));
    const std::array<TEXT_STYLE, 3> caption_styles = Caption_Styles();
    for (size_t group = 0; group < picture.Captions_Above.size(); ++group) {
        Set_Captions(picture.Captions_Above[group], caption_styles[group]);
    }
    PAGE_ITEM item;
    item.Kind = ITEM_KIND::Picture;
    item.Picture = shared;
    // X, Y, W and H describe the window alone, without overhang or legend; Scale is in points per
    // centimetre of the picture.
    item.X = Text_Left();
    item.Y = y_ + above;
    item.W = width_cm * scale * CM;
    item.H = height_cm * scale * CM;
    item.Scale = scale * CM;
    Page().Items.push_back(std::move(item));
    y_ += height;
    // Reports the right end including legend or overhang, which lies beyond the item's own W.
    Mark_Reached(Text_Left() + (width_cm + std::max(legend_cm, overhang.Right)) * scale * CM);
    for (const auto& captions : picture.Captions_Below) {
        Set_Captions(captions, Style_of_Number(3));
    }
    y_ += BLOCK_SPACE_AFTER_CM * CM;
}

void LAYOUT_ENGINE::Set_XY_Plot(XY_PLOT&& read)
{
    const auto shared = std::make_shared<const XY_PLOT>(std::move(read));
    const XY_PLOT& plot = *shared;
    const TEXT_STYLE caption = Caption_Styles()[1];
    // Only the width gives way to narrow margins; the height is fixed, so the proportions of the
    // plot can change.
    const double width = std::min(Text_Width(), XY_PLOT_WIDTH_CM * CM);
    const double height = XY_PLOT_HEIGHT_CM * CM;
    if (!Page_Is_Empty()) {
        y_ += BLOCK_SPACE_BEFORE_CM * CM;
    }
    Ensure_Room(double(plot.Captions.size()) * Line_Height(caption) + height);
    Set_Captions(plot.Captions, caption);
    PAGE_ITEM item;
    item.Kind = ITEM_KIND::XY_Plot;
    item.Plot = shared;
    item.X = Text_Left();
    // Read after the captions are set, because they move y_ down.
    item.Y = y_;
    item.W = width;
    item.H = height;
    Page().Items.push_back(std::move(item));
    y_ += height;
    Mark_Reached(Text_Left() + width);
    y_ += BLOCK_SPACE_AFTER_CM * CM;
}

} // namespace print::layout
