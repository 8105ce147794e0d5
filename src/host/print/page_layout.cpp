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

/// A line whose columns are padded with blanks: two blanks in a row after its first printed character.
bool Is_Padded(const STYLED_LINE& line)
{
    bool printed = false;
    for (size_t i = 0; i + 1 < line.Chars.size(); ++i) {
        if (!Is_Blank(line.Chars[i])) {
            printed = true;
        } else if (printed && Is_Blank(line.Chars[i + 1])) {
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

void LAYOUT_ENGINE::Start_Page()
{
    out_.Pages.push_back({});
    Page().Position_Line = position_;
    y_ = BODY_TOP_PT;
    lowest_ = y_;
}

void LAYOUT_ENGINE::New_Page()
{
    Start_Page();
}

void LAYOUT_ENGINE::Ensure_Room(double height)
{
    if (y_ + height > BODY_BOTTOM_PT && !Page_Is_Empty()) {
        New_Page();
    }
}

void LAYOUT_ENGINE::Mark_Reached(double right_x)
{
    lowest_ = std::max(lowest_, y_);
    widest_cm_ = std::max(widest_cm_, (right_x - TEXT_LEFT_PT) / CM);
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

void LAYOUT_ENGINE::Run()
{
    const LIST_DOCUMENT& document = out_.Document;
    for (const LIST_BLOCK& block : document.Blocks) {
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
            Set_Picture(block.Index);
            break;
        case BLOCK_KIND::XY_Plot:
            Set_XY_Plot(block.Index);
            break;
        case BLOCK_KIND::Directive:
            Apply(document.Directives[i]);
            break;
        case BLOCK_KIND::Gap:
            Set_Gap(document.Gaps[i]);
            break;
        }
    }
}

void LAYOUT_ENGINE::Apply(const DIRECTIVE& directive)
{
    const std::array<double, 4>& v = directive.Values;
    switch (directive.Kind) {
    case DIRECTIVE_KIND::New_Page:
        if (!Page_Is_Empty()) {
            New_Page();
        }
        break;
    case DIRECTIVE_KIND::Reserve:
        if (std::isfinite(v[0])) {
            Ensure_Room(std::min(v[0] * CM, BODY_BOTTOM_PT - BODY_TOP_PT));
        }
        break;
    case DIRECTIVE_KIND::Y_Position:
        if (!std::isfinite(v[0])) {
            break;
        }
        if (directive.Mode == YPOS_MOVE || directive.Mode == YPOS_MOVE_LONG) {
            y_ = std::max(BODY_TOP_PT, y_ + v[0] * CM);
            if (y_ > BODY_BOTTOM_PT) {
                New_Page();
            }
        } else if (directive.Mode == YPOS_BELOW_LOWEST) {
            y_ = std::clamp(std::max(y_, lowest_) + v[0] * CM, BODY_TOP_PT, BODY_BOTTOM_PT);
            lowest_ = y_;
        } else if (directive.Mode == YPOS_STORE) {
            slots_[Clamped_Int(v[0])] = {int(out_.Pages.size()) - 1, y_};
        } else if (directive.Mode == YPOS_RESTORE) {
            const auto slot = slots_.find(Clamped_Int(v[0]));
            if (slot != slots_.end() && slot->second.Page == int(out_.Pages.size()) - 1) {
                lowest_ = std::max(lowest_, y_);
                y_ = slot->second.Y;
            }
        }
        break;
    case DIRECTIVE_KIND::Margins: {
        double left = v[0];
        double right = v[1];
        if (directive.Mode & MARGINS_CHARS) {
            left = v[0] + v[1] * BODY_CHAR_WIDTH_CM;
            right = v[2] + v[3] * BODY_CHAR_WIDTH_CM;
            if (directive.Mode & MARGINS_FROM_WIDEST) {
                left += widest_cm_;
            }
        }
        if (std::isfinite(left) && std::isfinite(right)) {
            margins_.Left_cm = std::clamp(left, 0.0, MAX_LEFT_MARGIN_CM);
            margins_.Right_cm = std::clamp(right, 0.0, TEXT_WIDTH_CM - margins_.Left_cm - MIN_TEXT_WIDTH_CM);
        }
        break;
    }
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
    case DIRECTIVE_KIND::Bookmark: {
        const std::string title = List_Text_to_UTF8(Plain_Title(directive.Text));
        if (directive.Mode == BOOKMARK_CLOSE_LEVEL) {
            open_levels_ = std::max(0, open_levels_ - 1);
        } else if ((directive.Mode == BOOKMARK_OPEN_LEVEL || directive.Mode == BOOKMARK_ENTRY) && !title.empty()) {
            out_.Bookmarks.push_back({base_depth_ + open_levels_, title, int(out_.Pages.size()) - 1, y_});
            if (directive.Mode == BOOKMARK_OPEN_LEVEL) {
                ++open_levels_;
            }
        }
        break;
    }
    case DIRECTIVE_KIND::Layout:
    case DIRECTIVE_KIND::Conversion:
        break;
    }
}

void LAYOUT_ENGINE::Set_Contents(const std::string& entry)
{
    position_ = entry;
    if (Page_Is_Empty()) {
        Page().Position_Line = entry;
    }
    const std::string title = List_Text_to_UTF8(Plain_Title(entry));
    if (title.empty()) {
        return;
    }
    const double height = CONTENTS_PT * LINE_HEIGHT_FACTOR;
    Ensure_Room(height);
    // Each position is a top-level entry with its headings beneath it.
    out_.Bookmarks.push_back({0, title, int(out_.Pages.size()) - 1, y_});
    open_levels_ = 0;
    base_depth_ = 1;
    const LAYOUT_PTR layout = Make_Text_Layout(context_, Plain_Title(entry), CONTENTS_PT, true);
    Add_Text(layout, 0, Text_Left(), y_ + CONTENTS_PT);
    y_ += height;
    Mark_Reached(Text_Left());
}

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
    if (format.Tab_Interval > 0 && interval > 1.0) {
        for (double position = interval; position - indent < width; position += interval) {
            stops.push_back(position - indent);
        }
    }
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

double LAYOUT_ENGINE::Set_Grid_Line(const STYLED_LINE& line, const TEXT_STYLE& style, double x, double baseline,
                                    bool centre_fields)
{
    const double cell = Grid_Char_Width(style);
    const size_t n = line.Chars.size();
    double right = x;
    double next_free = x;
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
        double field_x = centre_fields                    ? x + double(i + end) * cell / 2 - width / 2
                         : Is_Numeric_Field(line, i, end) ? x + double(end) * cell - width
                                                          : x + double(i) * cell;
        field_x = std::max(field_x, next_free);
        Add_Text(layout, 0, field_x, baseline);
        next_free = field_x + width + 0.4 * cell;
        right = std::max(right, field_x + width);
        i = end;
    }
    return right;
}

void LAYOUT_ENGINE::Set_Wrapped_Line(const STYLED_LINE& line, const TEXT_STYLE& style, double x, double width,
                                     const PARA_FORMAT* format, double line_height)
{
    const LAYOUT_PTR layout = Make_Layout(context_, line, 0, line.Chars.size(), style);
    pango_layout_set_width(layout.get(), int(std::max(width, CM) * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (format) {
        if (format->Second_Indent > 0) {
            pango_layout_set_indent(layout.get(), -int(format->Second_Indent * CM * PANGO_SCALE));
        }
        if (PangoTabArray* tabs = Make_Tabs(*format, style, x - Text_Left(), width)) {
            pango_layout_set_tabs(layout.get(), tabs);
            pango_tab_array_free(tabs);
        }
    }
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    int index = 0;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        Ensure_Room(line_height);
        const double line_x = x + double(logical.x) / PANGO_SCALE;
        Add_Text(layout, index, line_x, y_ + Baseline_Offset(style));
        Set_Inline_Drawings(line, x, width, y_, line_height);
        y_ += line_height;
        Mark_Reached(line_x + double(logical.width) / PANGO_SCALE);
        ++index;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
}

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
            const double indent = std::clamp(format.Left_Indent, 0.0, MAX_LEFT_MARGIN_CM) * CM;
            const double x = Text_Left() + indent;
            const double width = std::max(MIN_TEXT_WIDTH_CM * CM, Text_Width() - indent);
            CHAR_STATE state; // codes end with their line: verdict words leave bold open
            const STYLED_LINE line = Style_Line(para_line.Text, state);
            if (!Has_Tab(line) && Is_Padded(line)) {
                Ensure_Room(line_height);
                const double right = Set_Grid_Line(line, style, x, y_ + Baseline_Offset(style));
                Set_Inline_Drawings(line, x, width, y_, line_height);
                y_ += line_height;
                Mark_Reached(right);
            } else {
                Set_Wrapped_Line(line, style, x, width, &format, line_height);
            }
        }
        if (std::isfinite(segment.Space_After)) {
            y_ = std::max(BODY_TOP_PT, y_ + segment.Space_After * CM);
        }
    }
}

void LAYOUT_ENGINE::Set_Gap(const LIST_GAP& gap)
{
    const TEXT_STYLE style = Style_of_Number(BODY_STYLE);
    const double line_height = Line_Height(style);
    const double pad = 0.15 * CM;
    Ensure_Room(line_height + 2 * pad);
    std::string text = "L\x81"
                       "cke in der Druckliste";
    if (gap.Line > 0) {
        text += " (Zeile " + std::to_string(gap.Line) + ")";
    }
    text += ": " + gap.Reason;
    const LAYOUT_PTR layout = Make_Text_Layout(context_, "╬H" + text, style.Size_pt, false);
    pango_layout_set_width(layout.get(), int((Text_Width() - 2 * pad) * PANGO_SCALE));
    PangoAttrList* colour = pango_attr_list_copy(pango_layout_get_attributes(layout.get()));
    if (!colour) {
        colour = pango_attr_list_new();
    }
    pango_attr_list_insert(colour,
                           pango_attr_foreground_new(guint16(GAP_COLOUR.R * 65535), guint16(GAP_COLOUR.G * 65535),
                                                     guint16(GAP_COLOUR.B * 65535)));
    pango_layout_set_attributes(layout.get(), colour);
    pango_attr_list_unref(colour);
    const double top = y_;
    y_ += pad;
    Add_Text(layout, 0, Text_Left() + pad, y_ + Baseline_Offset(style));
    y_ += line_height + pad;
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

LAID_OUT_LIST Lay_Out_List(LIST_DOCUMENT document, PangoContext* context)
{
    LAID_OUT_LIST out;
    out.Document = std::move(document);
    layout::LAYOUT_ENGINE engine(out, context);
    engine.Run();
    return out;
}

} // namespace print
