#pragma once
// The layout engine of the typesetter, shared by its parts: page_layout.cpp
// (pages, directives, text) and layout_blocks.cpp (tables, pictures, diagrams).
// Not part of the interface of host/print.

#include "host/print/page_layout.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace print::layout {

inline constexpr double CM = POINTS_PER_CM;
inline constexpr double LINE_HEIGHT_FACTOR = 1.32; // of the font size
inline constexpr double MIN_TEXT_WIDTH_CM = 2.0;
inline constexpr double MAX_LEFT_MARGIN_CM = TEXT_WIDTH_CM - MIN_TEXT_WIDTH_CM;
inline constexpr double BLOCK_SPACE_BEFORE_CM = 0.3; // tables, pictures, diagrams
inline constexpr double BLOCK_SPACE_AFTER_CM = 0.5;  // the writers move up by 0.5 cm where blocks follow closely
inline constexpr double RULE_WIDTH_PT = 0.4;
// A grid field may end this little beyond its limit (rounding of glyph extents).
inline constexpr double FIT_TOLERANCE_PT = 0.01;
// Continuation lines of a table row that does not fit start this many grid characters in.
inline constexpr double TABLE_CONTINUATION_CHARS = 2;
// Text set beside a block keeps this clear of the block's left edge.
inline constexpr double SIDE_BLOCK_GAP_PT = 0.3 * POINTS_PER_CM;
inline constexpr double HEAD_RULE_WIDTH_PT = 0.6;
inline constexpr int BODY_STYLE = 4;
inline constexpr int CAPTION_TITLE_STYLE = 5;
inline constexpr double CAPTION_SUBTITLE_PT = 9.5;
inline constexpr double CONTENTS_PT = 11.0;
// Inline areas: pattern numbers of 3840 and above carry an outline.
inline constexpr int INLINE_AREA_OUTLINE = 3840;
// Tables use the largest of these styles in which their widest line fits.
inline constexpr int TABLE_STYLES[] = {4, 7, 3, 8, 2};
// Bookmark kinds.
inline constexpr int BOOKMARK_ENTRY = 0;
inline constexpr int BOOKMARK_OPEN_LEVEL = 16;
inline constexpr int BOOKMARK_CLOSE_LEVEL = 17;
// Flag words that have this bit set say whether tables stay on one page.
inline constexpr unsigned FLAGS_TABLE_FAMILY = 0x200;

inline const RGB GAP_COLOUR = {0.75, 0.1, 0.1};
inline const RGB RULE_COLOUR = {0.25, 0.25, 0.25};

struct MARGINS
{
    double Left_cm = 0;
    double Right_cm = 0;
};

struct SLOT
{
    int Page = 0;
    double Y = 0;
    size_t First_Item = 0; // items of the page set after the position was stored
};

/// What was set between storing a position and going back to it: text set
/// beside it afterwards must end before its left edge.
struct SIDE_BLOCK
{
    int Page = -1;
    double Left = 0;   // points from the left of the page
    double Bottom = 0; // lowest writing position reached by the block
};

/// Where a grid line is set: its fields start at X on the grid, nothing may
/// end beyond Right, and wrapped continuation lines start at Continuation_X.
struct GRID_FRAME
{
    double X = 0;
    double Right = 0;
    double Continuation_X = 0;
    double Drawing_Width = 0; // of the line's inline drawings, from X
};

/// How the lines of a wrapped layout are set.
struct LINE_FRAME
{
    const STYLED_LINE* Drawings = nullptr; // the line whose inline drawings each printed line gets
    double Drawing_X = 0;
    double Drawing_Width = 0;
    double Line_Height = 0;
    double Baseline_Offset = 0;
    bool Counts_Width = true; // the lines count for margins set from the widest line
};

/// What the engine carries from one block to the next, but the items of the page being filled and the outline: from
/// it, setting goes on as it went from where it was taken, and every page after the one being filled then comes out
/// alike (a place stored on that page finds none of its items, and only that page uses it).
struct LAYOUT_STATE
{
    int Page_Number = 0;
    std::string Position_Line; // of the page being filled
    bool Page_Empty = true;    // the page being filled had no items: it comes out alike as well
    double Y = BODY_TOP_PT;
    double Lowest = BODY_TOP_PT;
    double Widest_cm = 0;
    MARGINS Margins;
    std::vector<MARGINS> Margin_Stack;
    std::map<int, SLOT> Slots;
    SIDE_BLOCK Side;
    bool Keep_Tables = true;
    std::string Position;
    int Open_Levels = 0;
    int Base_Depth = 0;
};

/// Sets the blocks of a list one after the other; the state is the writing
/// position, the margins and what the directives set. A page is handed on to
/// the sink when the next begins, and the last one by Finish.
class LAYOUT_ENGINE
{
  public:
    LAYOUT_ENGINE(PangoContext* context, PAGE_SINK sink) : context_(context), sink_(std::move(sink)) { Start_Page(); }
    /// Goes on from a state another engine had: the page being filled starts without items.
    LAYOUT_ENGINE(PangoContext* context, PAGE_SINK sink, const LAYOUT_STATE& state);
    LAYOUT_STATE State() const;
    int Page_Number() const { return page_number_; }
    /// Sets the blocks in order; false when `stop` answered true before a block or the sink asked to stop (the
    /// rest is not set).
    bool Run(LIST_DOCUMENT& document, const std::function<bool()>& stop);
    /// Hands on the last page: the number of pages.
    int Finish();
    const std::vector<BOOKMARK>& Bookmarks() const { return bookmarks_; }

  private:
    // Pages and room.
    PAGE& Page() { return page_; }
    void Hand_On_Page();
    void Start_Page();
    void New_Page();
    bool Page_Is_Empty() const { return y_ <= BODY_TOP_PT + 0.01; }
    void Ensure_Room(double height);
    double Text_Left() const { return TEXT_LEFT_PT + margins_.Left_cm * CM; }
    double Text_Width() const
    {
        return std::max(MIN_TEXT_WIDTH_CM, TEXT_WIDTH_CM - margins_.Left_cm - margins_.Right_cm) * CM;
    }
    void Mark_Reached(double right_x);
    /// The right end of text that starts at `x` on the current line: the
    /// margin, or the left edge of a block set beside the line.
    double Right_Limit(double x) const;
    void Note_Side_Block(const SLOT& slot);

    // Blocks.
    void Apply(const DIRECTIVE& directive);
    void Apply_Y_Position(const DIRECTIVE& directive);
    void Apply_Margins(const DIRECTIVE& directive);
    void Apply_Bookmark(const DIRECTIVE& directive);
    void Set_Contents(const std::string& entry);
    void Set_Paragraph(const PARAGRAPH& paragraph);
    void Set_Table(const LIST_TABLE& table);
    void Set_Picture(PICTURE&& picture);
    void Set_XY_Plot(XY_PLOT&& plot);
    void Set_Gap(const LIST_GAP& gap);

    // Lines.
    double Line_Height(const TEXT_STYLE& style, double spacing = 1.0) const
    {
        return style.Size_pt * LINE_HEIGHT_FACTOR * spacing;
    }
    void Set_Captions(const std::vector<std::string>& lines, const TEXT_STYLE& style);
    void Set_Wrapped_Line(const STYLED_LINE& line, const TEXT_STYLE& style, double x, double width,
                          const PARA_FORMAT* format, double line_height);
    void Set_Grid_Line(const STYLED_LINE& line, const TEXT_STYLE& style, const GRID_FRAME& frame, double line_height,
                       bool centre_fields = false);
    void Set_Grid_Rest(const STYLED_LINE& line, size_t first, size_t last, const TEXT_STYLE& style,
                       const GRID_FRAME& frame, double start_x, double line_height);
    void Set_Layout_Lines(const LAYOUT_PTR& layout, double x, const LINE_FRAME& frame);
    double Run_Width(const STYLED_LINE& line, size_t first, size_t last, const TEXT_STYLE& style) const;
    void Set_Inline_Drawings(const STYLED_LINE& line, double x, double width, double top, double height);
    double Baseline_Offset(const TEXT_STYLE& style) const { return style.Size_pt * 1.02; }
    void Add_Text(const LAYOUT_PTR& layout, int line_index, double x, double baseline);
    void Add_Line(double x1, double y1, double x2, double y2, double width, RGB colour, bool dashed = false);
    PangoTabArray* Make_Tabs(const PARA_FORMAT& format, const TEXT_STYLE& style, double indent, double width) const;

    PangoContext* context_;
    PAGE_SINK sink_;
    PAGE page_;            // the page being filled
    int page_number_ = -1; // of page_, 0-based
    bool sink_stopped_ = false;
    bool finished_ = false;
    std::vector<BOOKMARK> bookmarks_;
    double y_ = BODY_TOP_PT;
    double lowest_ = BODY_TOP_PT;
    double widest_cm_ = 0;
    MARGINS margins_;
    std::vector<MARGINS> margin_stack_;
    std::map<int, SLOT> slots_;
    SIDE_BLOCK side_;
    bool keep_tables_ = true;
    std::string position_;
    int open_levels_ = 0;
    int base_depth_ = 0; // 1 below a contents entry
};

/// The caption styles: titles, subtitles, plain lines.
std::array<TEXT_STYLE, 3> Caption_Styles();
double Caption_Height(const CAPTION_GROUPS& captions);

} // namespace print::layout
