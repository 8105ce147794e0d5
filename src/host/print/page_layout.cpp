/*
 * Turns the blocks of a list into pages of positioned items, working down each page with one
 * running height, y_. Run sends each block to its setter; the setters here ask Ensure_Room for
 * space, add items at y_, move y_ down and report their reach through Mark_Reached, which later
 * directives read back. A page goes to the sink when the next one starts and the last one in
 * Finish, so Finish must follow the last Run. Margins, stored places and bookmark levels outlive a
 * block, and State copies them for another engine to go on from.
 */
#include "host/print/page_layout.h"

#include "host/print/layout_engine.h"
#include "host/print/list_charset.h"
#include "host/print/list_directives.h"
#include "host/print/markup.h"
#include "host/print/text_lines.h"

#include <algorithm>
#include <cmath>

namespace print::layout {
namespace {

// Judges a field by its first one or two characters: "7 Stk", ".5" and "-3" are numeric, and so is
// "--", while a lone "-" is text. A character of several UTF-8 bytes becomes 'x' and so counts as
// text.
bool Is_Numeric_Field(const STYLED_LINE& line, size_t first, size_t last)
{
    if (first >= last) {
        return false;
    }
    const std::string& c0 = line.Chars[first].UTF8;
    const char c = c0.size() == 1 ? c0[0] : 'x';
    const bool sign = c == '-' || c == '+';
    if (sign && first + 1 < last) {
        const std::string& c1 = line.Chars[first + 1].UTF8;
        return c1.size() == 1 && (std::isdigit(static_cast<unsigned char>(c1[0])) || c1[0] == '.' || c1[0] == '-');
    }
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

/// A bookmark or position text without mark-up and outer blanks.
std::string Plain_Title(std::string_view text)
{
    const std::string plain = Strip_Markup(text);
    return std::string(Trim(plain));
}

bool Is_Blank(const STYLED_CHAR& c)
{
    return c.UTF8 == " ";
}

bool Has_Tab(const STYLED_LINE& line)
{
    return std::any_of(line.Chars.begin(), line.Chars.end(), [](const STYLED_CHAR& c) { return c.UTF8 == "\t"; });
}

/// The end of the word that starts at `first`, at most `last`.
size_t Word_End(const STYLED_LINE& line, size_t first, size_t last)
{
    while (first < last && !Is_Blank(line.Chars[first])) {
        ++first;
    }
    return first;
}

/// A line whose columns are padded with blanks: two blanks in a row after its first printed character.
bool Is_Padded(const STYLED_LINE& line)
{
    bool printed = false;
    for (size_t i = 0; i + 1 < line.Chars.size(); ++i) {
        if (!Is_Blank(line.Chars[i])) {
            printed = true;
        } else if (printed && Is_Blank(line.Chars[i + 1])) {
            // The first double blank decides: "ab  c" is padded, "ab  " is not, as only blanks
            // follow.
            for (size_t k = i + 2; k < line.Chars.size(); ++k) {
                if (!Is_Blank(line.Chars[k])) {
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

} // namespace

// The page starts without items. Its head line comes separately from position_, because a contents
// entry lower on a page changes position_ but not that page's head.
LAYOUT_ENGINE::LAYOUT_ENGINE(PangoContext* context, PAGE_SINK sink, const LAYOUT_STATE& state)
    : context_(context), sink_(std::move(sink)), page_number_(state.Page_Number), y_(state.Y), lowest_(state.Lowest),
      widest_cm_(state.Widest_cm), margins_(state.Margins), margin_stack_(state.Margin_Stack), slots_(state.Slots),
      side_(state.Side), keep_tables_(state.Keep_Tables), position_(state.Position), open_levels_(state.Open_Levels),
      base_depth_(state.Base_Depth)
{
    page_.Position_Line = state.Position_Line;
}

// The values stand in the order of LAYOUT_STATE's members. Neither the items of the current page
// nor the bookmarks go along, only whether the page was empty.
LAYOUT_STATE LAYOUT_ENGINE::State() const
{
    return {page_number_,
            page_.Position_Line,
            page_.Items.empty(),
            y_,
            lowest_,
            widest_cm_,
            margins_,
            margin_stack_,
            slots_,
            side_,
            keep_tables_,
            position_,
            open_levels_,
            base_depth_};
}

// Once the sink has answered false it is not called again and later pages are dropped here; Run
// notices before its next block. The sink may have moved parts out of the page, so a fresh one
// replaces it.
void LAYOUT_ENGINE::Hand_On_Page()
{
    if (!sink_stopped_ && sink_) {
        sink_stopped_ = !sink_(page_, page_number_);
    }
    page_ = PAGE{};
}

// A negative number means that no page has begun, so nothing is handed on. The old page must go
// before the count rises, as the sink is told its number. Margins, stored places and widest_cm_
// carry over.
void LAYOUT_ENGINE::Start_Page()
{
    if (page_number_ >= 0) {
        Hand_On_Page();
    }
    ++page_number_;
    Page().Position_Line = position_;
    y_ = BODY_TOP_PT;
    lowest_ = y_;
}

void LAYOUT_ENGINE::New_Page()
{
    Start_Page();
}

// An empty page is never turned, since a further one would offer no more room. Read y_ only after
// this call: it may have jumped to the top of a new page.
void LAYOUT_ENGINE::Ensure_Room(double height)
{
    if (y_ + height > BODY_BOTTOM_PT && !Page_Is_Empty()) {
        New_Page();
    }
}

// Call it after y_ has moved below what was set, as lowest_ takes y_ itself. The width counts from
// the fixed left text edge, not from the current margin.
void LAYOUT_ENGINE::Mark_Reached(double right_x)
{
    lowest_ = std::max(lowest_, y_);
    widest_cm_ = std::max(widest_cm_, (right_x - TEXT_LEFT_PT) / CM);
}

// A side block narrows the text only on its own page, above its bottom, and where the least text
// width still fits before it; otherwise the right margin holds. The 0.01 point absorbs rounding
// for a line that starts right at the block's bottom.
double LAYOUT_ENGINE::Right_Limit(double x) const
{
    const double margin = Text_Left() + Text_Width();
    const bool beside = side_.Page == page_number_ && y_ < side_.Bottom - 0.01 &&
                        x + MIN_TEXT_WIDTH_CM * CM <= side_.Left - SIDE_BLOCK_GAP_PT;
    return beside ? std::min(margin, side_.Left - SIDE_BLOCK_GAP_PT) : margin;
}

// The items added since the place was stored make up the block, so First_Item is valid only on the
// same page; Apply_Y_Position checks that first. Without new items the former side block stays in
// force.
void LAYOUT_ENGINE::Note_Side_Block(const SLOT& slot)
{
    const std::vector<PAGE_ITEM>& items = Page().Items;
    double left = PAGE_WIDTH_PT;
    for (size_t i = slot.First_Item; i < items.size(); ++i) {
        const PAGE_ITEM& item = items[i];
        left = std::min(left, item.Kind == ITEM_KIND::Line ? std::min(item.X, item.X2) : item.X);
    }
    if (left < PAGE_WIDTH_PT) {
        side_ = {slot.Page, left, std::max(y_, lowest_)};
    }
}

void LAYOUT_ENGINE::Add_Text(const LAYOUT_PTR& layout, int line_index, double x, double baseline)
{
    PAGE_ITEM item;
    item.Kind = ITEM_KIND::Text_Line;
    item.Layout = layout;
    item.Line_Index = line_index;
    item.X = x;
    item.Y = baseline;
    Page().Items.push_back(std::move(item));
}

void LAYOUT_ENGINE::Add_Line(double x1, double y1, double x2, double y2, double width, RGB colour, bool dashed)
{
    PAGE_ITEM item;
    item.Kind = ITEM_KIND::Line;
    item.X = x1;
    item.Y = y1;
    item.X2 = x2;
    item.Y2 = y2;
    item.Line_Width = width;
    item.Colour = colour;
    item.Dashed = dashed;
    Page().Items.push_back(std::move(item));
}

// A second call hands nothing on and gives the same count. Numbers start at 0, so a last number of
// 4 means 5 pages.
int LAYOUT_ENGINE::Finish()
{
    if (!finished_) {
        Hand_On_Page();
        finished_ = true;
    }
    return page_number_ + 1;
}

// Blocks gives the order, and Index picks the element among those of its kind. Pictures and plots
// are moved out, so the run uses the document up. A stop takes effect between blocks, not inside
// one.
bool LAYOUT_ENGINE::Run(LIST_DOCUMENT& document, const std::function<bool()>& stop)
{
    for (const LIST_BLOCK& block : document.Blocks) {
        if (finished_ || sink_stopped_ || (stop && stop())) {
            return false;
        }
        const size_t i = size_t(block.Index);
        switch (block.Kind) {
        case BLOCK_KIND::Contents:
            Set_Contents(document.Contents[i]);
            break;
        case BLOCK_KIND::Paragraph:
            Set_Paragraph(document.Paragraphs[i]);
            break;
        case BLOCK_KIND::Table:
            Set_Table(document.Tables[i]);
            break;
        case BLOCK_KIND::Picture:
            Set_Picture(std::move(document.Pictures[i]));
            break;
        case BLOCK_KIND::XY_Plot:
            Set_XY_Plot(std::move(document.Plots[i]));
            break;
        case BLOCK_KIND::Directive:
            Apply(document.Directives[i]);
            break;
        case BLOCK_KIND::Gap:
            Set_Gap(document.Gaps[i]);
            break;
        }
    }
    return !sink_stopped_;
}

void LAYOUT_ENGINE::Apply(const DIRECTIVE& directive)
{
    const std::array<double, 4>& v = directive.Values;
    switch (directive.Kind) {
    case DIRECTIVE_KIND::New_Page:
        // On an empty page this does nothing, so a repeated directive leaves no blank page.
        if (!Page_Is_Empty()) {
            New_Page();
        }
        break;
    case DIRECTIVE_KIND::Reserve:
        // A reserve of 40 cm is cut to the 25.4 cm between BODY_TOP_PT and BODY_BOTTOM_PT, the
        // most a fresh page gives.
        if (std::isfinite(v[0])) {
            Ensure_Room(std::min(v[0] * CM, BODY_BOTTOM_PT - BODY_TOP_PT));
        }
        break;
    case DIRECTIVE_KIND::Y_Position:
        Apply_Y_Position(directive);
        break;
    case DIRECTIVE_KIND::Margins:
        Apply_Margins(directive);
        break;
    case DIRECTIVE_KIND::Push_Margins:
        margin_stack_.push_back(margins_);
        break;
    case DIRECTIVE_KIND::Pop_Margins:
        if (!margin_stack_.empty()) {
            margins_ = margin_stack_.back();
            margin_stack_.pop_back();
        }
        break;
    case DIRECTIVE_KIND::Reset_Max_Margin:
        widest_cm_ = 0;
        lowest_ = y_;
        break;
    case DIRECTIVE_KIND::Flags:
        if (unsigned(directive.Mode) & FLAGS_TABLE_FAMILY) {
            keep_tables_ = (unsigned(directive.Mode) & FLAG_KEEP_TABLES) != 0;
        }
        break;
    case DIRECTIVE_KIND::Bookmark:
        Apply_Bookmark(directive);
        break;
    case DIRECTIVE_KIND::Layout:
    case DIRECTIVE_KIND::Conversion:
        break;
    }
}

// Store and restore set blocks side by side. Stored at 5 cm, with a block set down to 12 cm, a
// restore puts y_ back to 5 cm while lowest_ keeps 12 cm; YPOS_BELOW_LOWEST with 0.5 then goes to
// 12.5 cm, unless later text reached deeper.
void LAYOUT_ENGINE::Apply_Y_Position(const DIRECTIVE& directive)
{
    const double value = directive.Values[0]; // cm to move, or the number of a stored place
    if (!std::isfinite(value)) {
        return;
    }
    if (directive.Mode == YPOS_MOVE || directive.Mode == YPOS_MOVE_LONG) {
        // A move past the bottom starts a page at its top; the rest of the distance is dropped.
        y_ = std::max(BODY_TOP_PT, y_ + value * CM);
        if (y_ > BODY_BOTTOM_PT) {
            New_Page();
        }
    } else if (directive.Mode == YPOS_BELOW_LOWEST) {
        // Stops at the body's bottom without turning the page; that is left to the next
        // Ensure_Room.
        y_ = std::clamp(std::max(y_, lowest_) + value * CM, BODY_TOP_PT, BODY_BOTTOM_PT);
        lowest_ = y_;
    } else if (directive.Mode == YPOS_STORE) {
        slots_[Clamped_Int(value)] = {page_number_, y_, Page().Items.size()};
    } else if (directive.Mode == YPOS_RESTORE) {
        // A stored place counts only on its own page.
        const auto slot = slots_.find(Clamped_Int(value));
        if (slot != slots_.end() && slot->second.Page == page_number_) {
            // Must come before y_ goes back, as the block's bottom is read from y_ and lowest_.
            Note_Side_Block(slot->second);
            lowest_ = std::max(lowest_, y_);
            y_ = slot->second.Y;
        }
    }
}

void LAYOUT_ENGINE::Apply_Margins(const DIRECTIVE& directive)
{
    const std::array<double, 4>& v = directive.Values;
    double left = v[0];
    double right = v[1];
    // Plain margins are two lengths in cm. With MARGINS_CHARS each side is cm plus characters: {1,
    // 10, 0, 5} gives 1 cm and 10 characters on the left, 5 characters on the right.
    if (directive.Mode & MARGINS_CHARS) {
        left = v[0] + v[1] * BODY_CHAR_WIDTH_CM;
        right = v[2] + v[3] * BODY_CHAR_WIDTH_CM;
        if (directive.Mode & MARGINS_FROM_WIDEST) {
            left += widest_cm_;
        }
    }
    if (std::isfinite(left) && std::isfinite(right)) {
        // Left comes first, as the bound for the right depends on it. std::clamp needs that bound
        // to be at least 0, so MAX_LEFT_MARGIN_CM plus MIN_TEXT_WIDTH_CM must not exceed
        // TEXT_WIDTH_CM.
        margins_.Left_cm = std::clamp(left, 0.0, MAX_LEFT_MARGIN_CM);
        margins_.Right_cm = std::clamp(right, 0.0, TEXT_WIDTH_CM - margins_.Left_cm - MIN_TEXT_WIDTH_CM);
    }
}

// After a contents entry base_depth_ is 1: an opening bookmark gets depth 1 and entries inside it
// depth 2. Surplus closings stop at 0. Without a title nothing is recorded and no level opened.
void LAYOUT_ENGINE::Apply_Bookmark(const DIRECTIVE& directive)
{
    const std::string title = List_Text_to_UTF8(Plain_Title(directive.Text));
    if (directive.Mode == BOOKMARK_CLOSE_LEVEL) {
        open_levels_ = std::max(0, open_levels_ - 1);
    } else if ((directive.Mode == BOOKMARK_OPEN_LEVEL || directive.Mode == BOOKMARK_ENTRY) && !title.empty()) {
        bookmarks_.push_back({base_depth_ + open_levels_, title, page_number_, y_});
        if (directive.Mode == BOOKMARK_OPEN_LEVEL) {
            ++open_levels_;
        }
    }
}

void LAYOUT_ENGINE::Set_Contents(const std::string& entry)
{
    // Set before Ensure_Room, because a page begun there takes its head from position_. A page
    // that already holds items keeps its former head.
    position_ = entry;
    if (Page_Is_Empty()) {
        Page().Position_Line = entry;
    }
    const std::string title = List_Text_to_UTF8(Plain_Title(entry));
    if (title.empty()) {
        return;
    }
    const double height = CONTENTS_PT * LINE_HEIGHT_FACTOR;
    // Room comes first, so that the bookmark names the page and height where the title starts.
    Ensure_Room(height);
    // Each position is a top-level entry with its headings beneath it.
    bookmarks_.push_back({0, title, page_number_, y_});
    open_levels_ = 0;
    base_depth_ = 1;
    // A long position title wraps at a blank within the text width.
    const LAYOUT_PTR layout = Make_Text_Layout(context_, Plain_Title(entry), CONTENTS_PT, true);
    pango_layout_set_width(layout.get(), int(Text_Width() * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    Set_Layout_Lines(layout, Text_Left(), {nullptr, 0, 0, height, CONTENTS_PT, false});
}

// Stops count from the left margin but Pango counts from the layout's edge, so the indent is taken
// off: a stop at 5 cm with an indent of 2 cm lies 3 cm into the layout. Null means that no stop is
// left; otherwise the caller frees the array.
PangoTabArray* LAYOUT_ENGINE::Make_Tabs(const PARA_FORMAT& format, const TEXT_STYLE& style, double indent,
                                        double width) const
{
    const auto length = [&](LENGTH_UNIT unit, double value) {
        return unit == LENGTH_UNIT::Character ? value * Grid_Char_Width(style) : value * CM;
    };
    std::vector<double> stops;
    for (const TAB_STOP& stop : format.Tabs) {
        stops.push_back(length(stop.Unit, stop.Position) - indent);
    }
    const double interval = length(format.Tab_Interval_Unit, format.Tab_Interval);
    // A tiny interval would flood the line with stops, and one of 0 would never end the loop.
    if (format.Tab_Interval > 0 && interval > 1.0) {
        for (double position = interval; position - indent < width; position += interval) {
            stops.push_back(position - indent);
        }
    }
    // The negated test drops NaN too, which would break the order std::sort relies on.
    std::erase_if(stops, [](double position) { return !(position > 0); });
    std::sort(stops.begin(), stops.end());
    if (stops.empty()) {
        return nullptr;
    }
    PangoTabArray* tabs = pango_tab_array_new(int(stops.size()), FALSE);
    for (size_t i = 0; i < stops.size(); ++i) {
        pango_tab_array_set_tab(tabs, int(i), PANGO_TAB_LEFT, int(stops[i] * PANGO_SCALE));
    }
    return tabs;
}

// Numbers 1 and 2 are shares of the width, 3 and 4 shares of the height from the top; a negative 1
// or 2 means the whole width. With x 100 and width 400, shares 0.25 and 0.75 run from 200 to 400.
void LAYOUT_ENGINE::Set_Inline_Drawings(const STYLED_LINE& line, double x, double width, double top, double height)
{
    for (const INLINE_DRAWING& drawing : line.Drawings) {
        const std::vector<double>& n = drawing.Numbers;
        if (n.size() < 5) {
            continue;
        }
        const bool full = n[1] < 0 || n[2] < 0;
        const double x1 = full ? x : x + std::clamp(n[1], 0.0, 1.0) * width;
        const double x2 = full ? x + width : x + std::clamp(n[2], 0.0, 1.0) * width;
        const double y1 = top + std::clamp(n[3], 0.0, 1.0) * height;
        const double y2 = top + std::clamp(n[4], 0.0, 1.0) * height;
        if (drawing.Kind == 'L') {
            Add_Line(x1, y1, x2, y2, RULE_WIDTH_PT, RULE_COLOUR);
            continue;
        }
        PAGE_ITEM area;
        area.Kind = ITEM_KIND::Rect;
        area.X = x1;
        area.Y = full ? top : std::min(y1, y2);
        area.W = x2 - x1;
        area.H = full ? height : std::fabs(y2 - y1);
        area.Colour = {0.88, 0.88, 0.88};
        area.Dashed = Clamped_Int(n[0]) >= INLINE_AREA_OUTLINE; // drawn with an outline
        Page().Items.push_back(std::move(area));
    }
}

double LAYOUT_ENGINE::Run_Width(const STYLED_LINE& line, size_t first, size_t last, const TEXT_STYLE& style) const
{
    const LAYOUT_PTR layout = Make_Layout(context_, line, first, last, style);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return double(logical.width) / PANGO_SCALE;
}

// Two blanks in a row part the fields; a single blank belongs to its field. On the grid the column
// times the cell width gives the place, whatever the letters measure. In "Summe  12.50" the first
// field covers 0 to 5 and starts at frame.X; the second covers 7 to 12, is numeric and ends 12
// cells after frame.X.
void LAYOUT_ENGINE::Set_Grid_Line(const STYLED_LINE& line, const TEXT_STYLE& style, const GRID_FRAME& frame,
                                  double line_height, bool centre_fields)
{
    // The fields stand on the grid until one does not fit; from there on they follow one another on
    // continuation lines, each kept whole where a line holds it.
    const double cell = Grid_Char_Width(style);
    const size_t n = line.Chars.size();
    bool on_grid = true;
    bool row_empty = true;
    double right = frame.X;
    double next_free = frame.X;
    // The drawings go in before y_ moves, as they need the row's top. After the first call the
    // grid is given up for the rest of the line.
    const auto end_row = [&]() {
        Set_Inline_Drawings(line, frame.X, frame.Drawing_Width, y_, line_height);
        y_ += line_height;
        Mark_Reached(right);
        on_grid = false;
        row_empty = true;
        right = next_free = frame.Continuation_X;
    };
    Ensure_Room(line_height);
    size_t i = 0;
    while (i < n) {
        while (i < n && Is_Blank(line.Chars[i])) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        size_t end = i;
        while (end < n && !(Is_Blank(line.Chars[end]) && (end + 1 >= n || Is_Blank(line.Chars[end + 1])))) {
            ++end;
        }
        const LAYOUT_PTR layout = Make_Layout(context_, line, i, end, style);
        PangoRectangle logical;
        pango_layout_get_extents(layout.get(), nullptr, &logical);
        const double width = double(logical.width) / PANGO_SCALE;
        // Head texts are centred over their columns by the writers: keep their centres.
        double field_x = !on_grid                         ? next_free
                         : centre_fields                  ? frame.X + double(i + end) * cell / 2 - width / 2
                         : Is_Numeric_Field(line, i, end) ? frame.X + double(end) * cell - width
                                                          : frame.X + double(i) * cell;
        // A field wider than its cells pushes the next one right instead of being overprinted.
        field_x = std::max(field_x, next_free);
        if (field_x + width > frame.Right + FIT_TOLERANCE_PT) {
            const double first_word = Run_Width(line, i, Word_End(line, i, end), style);
            const bool fits_a_line = width <= frame.Right - frame.Continuation_X + FIT_TOLERANCE_PT;
            // The row is left when the field fits whole on a continuation line, or when not even
            // its first word fits here. Otherwise the field begins in this row and wraps.
            if (!row_empty && (fits_a_line || field_x + first_word > frame.Right)) {
                end_row();
                Ensure_Room(line_height);
                field_x = frame.Continuation_X;
            }
            if (field_x + width > frame.Right + FIT_TOLERANCE_PT) {
                // Longer than a line: it wraps at its own blanks and the next field starts a new line. On a
                // line of its own its first word moves left where that keeps the word whole.
                if (row_empty) {
                    field_x = std::min(field_x, std::max(frame.X, frame.Right - first_word));
                }
                // This moves y_ below the wrapped lines itself, so the row counts as empty again
                // and end_row is not due for it.
                Set_Grid_Rest(line, i, end, style, frame, field_x, line_height);
                on_grid = false;
                row_empty = true;
                next_free = frame.Continuation_X;
                i = end;
                continue;
            }
        }
        Add_Text(layout, 0, field_x, y_ + Baseline_Offset(style));
        row_empty = false;
        // On continuation lines this gap alone parts the fields, so it is a full cell there.
        next_free = field_x + width + (on_grid ? 0.4 : 1.0) * cell;
        right = std::max(right, field_x + width);
        i = end;
    }
    // A line without fields is still on the grid and takes one row; after a field that wrapped
    // last, nothing more is due.
    if (!row_empty || on_grid) {
        end_row();
    }
}

void LAYOUT_ENGINE::Set_Grid_Rest(const STYLED_LINE& line, size_t first, size_t last, const TEXT_STYLE& style,
                                  const GRID_FRAME& frame, double start_x, double line_height)
{
    // One layout from the lower of the two starts; Pango's indent moves its first line (positive) or its
    // further lines (negative) to the other.
    const double origin = std::min(start_x, frame.Continuation_X);
    const LAYOUT_PTR layout = Make_Layout(context_, line, first, last, style);
    // Start 300 and continuation 120 give origin 120 and indent 180. Start 100 and continuation
    // 120 give origin 100 and indent -20, so the further lines stand at 120.
    pango_layout_set_width(layout.get(), int(std::max(frame.Right - origin, 1.0) * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_indent(layout.get(), int((start_x - frame.Continuation_X) * PANGO_SCALE));
    Set_Layout_Lines(layout, origin, {&line, frame.X, frame.Drawing_Width, line_height, Baseline_Offset(style), true});
}

// Lines are placed singly, so a layout may run over a page break. The items hold the layout with a
// line index, so it must not be changed afterwards. Even empty text has one line in Pango, hence
// the test at the loop's end.
void LAYOUT_ENGINE::Set_Layout_Lines(const LAYOUT_PTR& layout, double x, const LINE_FRAME& frame)
{
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    int index = 0;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        // Larger mark-up (title letters) in a line of a smaller style makes the line taller.
        const double height = std::max(frame.Line_Height, double(logical.height) / PANGO_SCALE);
        Ensure_Room(height);
        const double line_x = x + double(logical.x) / PANGO_SCALE;
        // Extra height goes above the baseline: with a line height of 12, a real height of 18 and
        // an offset of 9, the baseline stands 15 below the top.
        Add_Text(layout, index, line_x, y_ + frame.Baseline_Offset + (height - frame.Line_Height));
        if (frame.Drawings) {
            Set_Inline_Drawings(*frame.Drawings, frame.Drawing_X, frame.Drawing_Width, y_, height);
        }
        y_ += height;
        Mark_Reached(frame.Counts_Width ? line_x + double(logical.width) / PANGO_SCALE : Text_Left());
        ++index;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
}

void LAYOUT_ENGINE::Set_Wrapped_Line(const STYLED_LINE& line, const TEXT_STYLE& style, double x, double width,
                                     const PARA_FORMAT* format, double line_height)
{
    const LAYOUT_PTR layout = Make_Layout(context_, line, 0, line.Chars.size(), style);
    pango_layout_set_width(layout.get(), int(std::max(width, CM) * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (format) {
        // A negative indent hangs: the first line starts at x, the following ones Second_Indent
        // further right.
        if (format->Second_Indent > 0) {
            pango_layout_set_indent(layout.get(), -int(format->Second_Indent * CM * PANGO_SCALE));
        }
        if (PangoTabArray* tabs = Make_Tabs(*format, style, x - Text_Left(), width)) {
            pango_layout_set_tabs(layout.get(), tabs);
            pango_tab_array_free(tabs);
        }
    }
    Set_Layout_Lines(layout, x, {&line, x, width, line_height, Baseline_Offset(style), true});
}

// Margins, side block and height are read anew for each line, so a directive between two lines
// works from the next one on. Space before and after only moves y_; past the bottom, the next
// line's Ensure_Room turns the page.
void LAYOUT_ENGINE::Set_Paragraph(const PARAGRAPH& paragraph)
{
    for (const PARA_SEGMENT& segment : paragraph.Segments) {
        const PARA_FORMAT& format = segment.Format;
        const TEXT_STYLE style = Style_of_Number(format.Style);
        const double line_height = Line_Height(style, format.Line_Spacing);
        if (std::isfinite(format.Space_Before)) {
            y_ = std::max(BODY_TOP_PT, y_ + format.Space_Before * CM);
        }
        for (const PARA_LINE& para_line : segment.Lines) {
            if (para_line.Is_Directive) {
                Apply(para_line.Directive);
                continue;
            }
            // The indent leaves the least text width inside the margins.
            const double indent =
                std::max(0.0, std::min(format.Left_Indent * CM, Text_Width() - MIN_TEXT_WIDTH_CM * CM));
            const double x = Text_Left() + indent;
            const double width = Right_Limit(x) - x;
            CHAR_STATE state; // codes end with their line: verdict words leave bold open
            const STYLED_LINE line = Style_Line(para_line.Text, state);
            // Columns padded with blanks would not line up in a proportional font, so they go on
            // the grid; a line with a tab is left to Pango's tab stops.
            if (!Has_Tab(line) && Is_Padded(line)) {
                const double second =
                    std::max(0.0, std::min(format.Second_Indent * CM, width - MIN_TEXT_WIDTH_CM * CM));
                Set_Grid_Line(line, style, {x, x + width, x + second, width}, line_height);
            } else {
                Set_Wrapped_Line(line, style, x, width, &format, line_height);
            }
        }
        if (std::isfinite(segment.Space_After)) {
            y_ = std::max(BODY_TOP_PT, y_ + segment.Space_After * CM);
        }
    }
}

// The text is set first and the frame last, because the box's bottom is known only once the text
// has moved y_. The line number appears only when above 0.
void LAYOUT_ENGINE::Set_Gap(const LIST_GAP& gap)
{
    const TEXT_STYLE style = Style_of_Number(BODY_STYLE);
    const double line_height = Line_Height(style);
    const double pad = 0.15 * CM;
    // Split because a hex escape takes in every hex digit after it: the c of the next part would
    // join it.
    std::string text = "L\x81"
                       "cke in der Druckliste";
    if (gap.Line > 0) {
        text += " (Zeile " + std::to_string(gap.Line) + ")";
    }
    text += ": " + gap.Reason;
    const LAYOUT_PTR layout = Make_Text_Layout(context_, "╬H" + text, style.Size_pt, false);
    pango_layout_set_width(layout.get(), int((Text_Width() - 2 * pad) * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // The layout owns its attribute list, so a copy is extended, or a new list where there is
    // none. The list takes over the inserted colour and the layout keeps its own reference, so
    // only ours is released.
    PangoAttrList* colour = pango_attr_list_copy(pango_layout_get_attributes(layout.get()));
    if (!colour) {
        colour = pango_attr_list_new();
    }
    pango_attr_list_insert(colour,
                           pango_attr_foreground_new(guint16(GAP_COLOUR.R * 65535), guint16(GAP_COLOUR.G * 65535),
                                                     guint16(GAP_COLOUR.B * 65535)));
    pango_layout_set_attributes(layout.get(), colour);
    pango_attr_list_unref(colour);
    // A long reason wraps inside the box; the box stays on one page.
    Ensure_Room(pango_layout_get_line_count(layout.get()) * line_height + 2 * pad);
    const double top = y_;
    y_ += pad;
    Set_Layout_Lines(layout, Text_Left() + pad, {nullptr, 0, 0, line_height, Baseline_Offset(style), false});
    y_ += pad;
    const double left = Text_Left();
    const double right = Text_Left() + Text_Width();
    Add_Line(left, top, right, top, RULE_WIDTH_PT, GAP_COLOUR, true);
    Add_Line(right, top, right, y_, RULE_WIDTH_PT, GAP_COLOUR, true);
    Add_Line(right, y_, left, y_, RULE_WIDTH_PT, GAP_COLOUR, true);
    Add_Line(left, y_, left, top, RULE_WIDTH_PT, GAP_COLOUR, true);
    Mark_Reached(right);
}

} // namespace print::layout

namespace print {

PAGE_SETTER::PAGE_SETTER(PangoContext* context, PAGE_SINK sink)
    : engine_(std::make_unique<layout::LAYOUT_ENGINE>(context, std::move(sink)))
{}

PAGE_SETTER::PAGE_SETTER(PangoContext* context, PAGE_SINK sink, const layout::LAYOUT_STATE& state)
    : engine_(std::make_unique<layout::LAYOUT_ENGINE>(context, std::move(sink), state))
{}

// Defined here, where LAYOUT_ENGINE is complete: unique_ptr needs the full type to delete it, and
// the header only declares it.
PAGE_SETTER::~PAGE_SETTER() = default;

layout::LAYOUT_STATE PAGE_SETTER::State() const
{
    return engine_->State();
}

int PAGE_SETTER::Page_Number() const
{
    return engine_->Page_Number();
}

bool PAGE_SETTER::Set(LIST_DOCUMENT& blocks, const std::function<bool()>& stop)
{
    return engine_->Run(blocks, stop);
}

int PAGE_SETTER::Finish()
{
    return engine_->Finish();
}

const std::vector<BOOKMARK>& PAGE_SETTER::Bookmarks() const
{
    return engine_->Bookmarks();
}

// Takes the document by value because setting it moves its pictures and plots out. The sink writes
// to out by reference, so out must outlive the setter.
LAID_OUT_LIST Lay_Out_List(LIST_DOCUMENT document, PangoContext* context, const std::function<bool()>& stop)
{
    LAID_OUT_LIST out;
    PAGE_SETTER setter(context, [&out](PAGE& page, int) {
        out.Pages.push_back(std::move(page));
        return true;
    });
    out.Stopped = !setter.Set(document, stop);
    // Called after a stop too, so that the page begun is kept.
    setter.Finish();
    out.Bookmarks = setter.Bookmarks();
    return out;
}

} // namespace print
