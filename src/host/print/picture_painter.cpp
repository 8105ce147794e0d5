#include "host/print/picture_painter.h"

#include "host/print/picture_records.h"
#include "host/print/picture_state.h"
#include "host/print/styled_text.h"
#include "host/print/symbol_drawings.h"
#include "host/print/text_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace print {
namespace {

// Alignment code of aligned texts: 192 + vertical bit + horizontal bit (+ 256 turned by 90 degrees). Bottom (8) and
// left (1) are where a text stands anyway: they shift nothing.
constexpr int ALIGN_BASE = 192;
constexpr int ALIGN_MIDDLE = 16, ALIGN_TOP = 32;
constexpr int ALIGN_CENTRE = 2, ALIGN_RIGHT = 4;
constexpr int ALIGN_TURNED = 256;

constexpr double NODE_SYMBOL_RADIUS_PT = 1.6;
constexpr int CELL_SUBDIVISIONS = 4; // bilinear sub-cells of a contour cell per side
constexpr size_t MAX_POLYGON_POINTS = 100000;

// An aligned text: its point twice (x y x y), then the alignment code; it stands at the first point.
constexpr size_t ALIGNED_TEXT_NUMBERS = 5;
constexpr size_t ALIGNMENT_NUMBER = 4;

// Corners of a contour cell: x, y and value of each of its four corners in turn.
constexpr size_t CONTOUR_CORNER_NUMBERS = 3;
constexpr size_t CONTOUR_CELL_NUMBERS = 4 * CONTOUR_CORNER_NUMBERS;
constexpr int CORNER_X = 0, CORNER_Y = 1, CORNER_VALUE = 2;
constexpr double CONTOUR_SEAM_WIDTH_PT = 0.3;

// The legend of the contour classes, right of the picture.
constexpr double LEGEND_GAP_PT = 0.4 * POINTS_PER_CM;
constexpr double LEGEND_BOX_HEIGHT_PT = 0.45 * POINTS_PER_CM; // at most: a low picture gets lower boxes
constexpr double LEGEND_BOX_WIDTH_PT = 0.5 * POINTS_PER_CM;
constexpr double LEGEND_LABEL_OFFSET_PT = 0.6 * POINTS_PER_CM;
constexpr double LEGEND_FRAME_WIDTH_PT = 0.4;
constexpr double LEGEND_FRAME_GREY = 0.3;
constexpr double LEGEND_FONT_PT = 6.5;
constexpr double LEGEND_CROSS_WIDTH_PT = 1.4; // as the cross at the maximum, line width number 3

/// The names of the keys below a legend, split at '|'.
std::vector<std::string> Split_Keys(const std::string& text)
{
    std::vector<std::string> keys;
    for (size_t from = 0; from <= text.size();) {
        const size_t bar = std::min(text.find('|', from), text.size());
        if (bar > from) {
            keys.push_back(text.substr(from, bar - from));
        }
        from = bar + 1;
    }
    return keys;
}

class PICTURE_PAINTER
{
  public:
    PICTURE_PAINTER(cairo_t* cr, const PICTURE& picture, double x, double y, double scale)
        : cr_(cr), picture_(picture), x0_(x), y0_(y), scale_(scale), context_(Make_Print_Context())
    {}
    void Paint();
    /// While set, each text's box is added here as it is drawn.
    std::vector<PICTURE_TEXT_BOX>* Text_Boxes = nullptr;

  private:
    double X(double px) const
    {
        return Page_Coordinate(x0_ + (px - picture_.X1) / (picture_.X2 - picture_.X1) *
                                         std::fabs(picture_.X2 - picture_.X1) * scale_);
    }
    double Y(double py) const
    {
        return Page_Coordinate(y0_ + (picture_.Y2 - py) / (picture_.Y2 - picture_.Y1) *
                                         std::fabs(picture_.Y2 - picture_.Y1) * scale_);
    }
    void Record(const PICTURE_RECORD& record);
    bool Apply_Painter_Record(const PICTURE_RECORD& record);
    void Draw_Record(const PICTURE_RECORD& record);
    void Aligned_Text(const PICTURE_RECORD& record);
    void Polygon(const std::vector<double>& n);
    void Rectangle(const std::vector<double>& n);
    void Symbol(const PICTURE_RECORD& record);
    void Node_Symbol(const std::vector<double>& n);
    void Stroke_Line(double x1, double y1, double x2, double y2);
    void Fill_Current_Path();
    void Text(const PICTURE_RECORD& record, int alignment, double angle_deg);
    void Add_Text_Box(const std::string& text, PangoLayout* layout, double dx, double dy);
    void Contour_Cell(const std::vector<double>& n);
    void Add_Contour_Quad(int cls, const std::array<double, 8>& quad);
    void Flush_Pending();
    void Flush_Lines();
    void Flush_Contours();
    void Legend();
    void Legend_Box(double left, double top, double box, RGB colour);
    void Legend_Label(double x, double y_middle, const std::string& text);

    /// A sub-cell of a contour plot in page coordinates, corner by corner.
    using QUAD = std::array<double, 8>;

    cairo_t* cr_;
    const PICTURE& picture_;
    double x0_, y0_, scale_;
    std::unique_ptr<PangoContext, CONTEXT_RELEASE> context_;
    GRAPHIC_STATE state_;
    std::vector<GRAPHIC_STATE> saved_;
    double lower_ = 0, upper_ = 1;
    bool has_range_ = false;
    int legend_decimals_ = -1;             // of the legend's labels; -1: as the class width needs
    std::vector<std::string> legend_keys_; // names of the white box and the cross below the legend
    // A PDF page keeps every stroke and fill of the page, with its path and state, until the page is done: a plot of
    // a fine mesh drawn stroke by stroke needs gigabytes. A run of lines in one style therefore becomes one path,
    // stroked once, and the sub-cells of a contour plot one path per colour class, filled and stroked once.
    bool lines_pending_ = false;
    std::array<std::vector<QUAD>, CONTOUR_CLASSES> contour_quads_;
    bool contours_pending_ = false;
};

void PICTURE_PAINTER::Paint()
{
    cairo_save(cr_);
    // A ring is one polygon of its outer and inner circle: the inner one is a hole.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    for (const PICTURE_RECORD& record : picture_.Records) {
        Record(record);
    }
    Flush_Pending();
    cairo_restore(cr_);
    if (Has_Contours(picture_)) {
        Legend();
    }
}

void PICTURE_PAINTER::Stroke_Line(double x1, double y1, double x2, double y2)
{
    if (!lines_pending_) {
        cairo_save(cr_);
        Set_Line_Source(cr_, state_);
        cairo_new_path(cr_);
        lines_pending_ = true;
    }
    cairo_move_to(cr_, X(x1), Y(y1));
    cairo_line_to(cr_, X(x2), Y(y2));
}

void PICTURE_PAINTER::Flush_Pending()
{
    Flush_Lines();
    Flush_Contours();
}

void PICTURE_PAINTER::Flush_Lines()
{
    if (!lines_pending_) {
        return;
    }
    cairo_stroke(cr_);
    cairo_restore(cr_);
    lines_pending_ = false;
}

void PICTURE_PAINTER::Flush_Contours()
{
    if (!contours_pending_) {
        return;
    }
    cairo_save(cr_);
    cairo_set_line_width(cr_, CONTOUR_SEAM_WIDTH_PT);
    // Sub-cells never overlap; the winding rule keeps a cell that a bent quadrilateral folds from becoming a hole.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    for (int cls = 0; cls < CONTOUR_CLASSES; ++cls) {
        std::vector<QUAD>& quads = contour_quads_[size_t(cls)];
        if (quads.empty()) {
            continue;
        }
        const RGB colour = Contour_Class_Colour(cls);
        cairo_set_source_rgb(cr_, colour.R, colour.G, colour.B);
        cairo_new_path(cr_);
        for (const QUAD& q : quads) {
            cairo_move_to(cr_, q[0], q[1]);
            cairo_line_to(cr_, q[2], q[3]);
            cairo_line_to(cr_, q[4], q[5]);
            cairo_line_to(cr_, q[6], q[7]);
            cairo_close_path(cr_);
        }
        cairo_fill_preserve(cr_);
        cairo_stroke(cr_); // closes the hairline seams towards the cells of other classes
        std::vector<QUAD>().swap(quads);
    }
    cairo_restore(cr_);
    contours_pending_ = false;
}

void PICTURE_PAINTER::Fill_Current_Path()
{
    Fill_Path_with_Pattern(cr_, state_);
}

void PICTURE_PAINTER::Text(const PICTURE_RECORD& record, int alignment, double angle_deg)
{
    if (record.Numbers.size() < 2 || record.Text.empty()) {
        return;
    }
    const LAYOUT_PTR layout = Make_Text_Layout(context_.get(), record.Text, state_.Font_Size_pt, state_.Bold);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const double width = double(logical.width) / PANGO_SCALE;
    const double height = double(logical.height) / PANGO_SCALE;
    const double baseline = double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
    double dx = 0;
    double dy = -baseline; // plain texts stand on their baseline
    if (alignment >= 0) {
        const int bits = alignment - ALIGN_BASE;
        dx = (bits & ALIGN_RIGHT) ? -width : (bits & ALIGN_CENTRE) ? -width / 2 : 0;
        dy = (bits & ALIGN_TOP) ? 0 : (bits & ALIGN_MIDDLE) ? -height / 2 : -height;
        if (bits & ALIGN_TURNED) {
            angle_deg = 90;
        }
    }
    cairo_save(cr_);
    cairo_translate(cr_, X(record.Numbers[0]), Y(record.Numbers[1]));
    cairo_rotate(cr_, -angle_deg * M_PI / 180.0);
    if (Text_Boxes != nullptr) {
        Add_Text_Box(record.Text, layout.get(), dx, dy);
    }
    cairo_move_to(cr_, dx, dy);
    cairo_set_source_rgb(cr_, state_.Line_Colour.R, state_.Line_Colour.G, state_.Line_Colour.B);
    pango_cairo_show_layout(cr_, layout.get());
    cairo_restore(cr_);
}

/// The ink rectangle of the layout drawn at (dx, dy) in the current user space, as a box on the page's axes.
void PICTURE_PAINTER::Add_Text_Box(const std::string& text, PangoLayout* layout, double dx, double dy)
{
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    const double left = dx + double(ink.x) / PANGO_SCALE, top = dy + double(ink.y) / PANGO_SCALE;
    const double right = left + double(ink.width) / PANGO_SCALE, bottom = top + double(ink.height) / PANGO_SCALE;
    PICTURE_TEXT_BOX box{text, HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const auto& [cx, cy] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
        double x = cx, y = cy;
        cairo_user_to_device(cr_, &x, &y);
        box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
    }
    Text_Boxes->push_back(box);
}

void PICTURE_PAINTER::Record(const PICTURE_RECORD& record)
{
    // What is gathered is drawn before anything else: the order of the records is the order on the page.
    if (record.Code != Line_Record) {
        Flush_Lines();
    }
    if (record.Code != Contour_Cell_Record) {
        Flush_Contours();
    }
    if (Apply_Style_Record(state_, record, scale_) || Apply_Painter_Record(record)) {
        return;
    }
    Draw_Record(record);
}

bool PICTURE_PAINTER::Apply_Painter_Record(const PICTURE_RECORD& record)
{
    const std::vector<double>& n = record.Numbers;
    switch (record.Code) {
    case Save_State_Record:
        saved_.push_back(state_);
        return true;
    case Restore_State_Record:
        if (!saved_.empty()) {
            state_ = saved_.back();
            saved_.pop_back();
        }
        return true;
    case Contour_Range_Record:
        if (n.size() >= 2 && std::isfinite(n[0]) && std::isfinite(n[1])) {
            lower_ = n[0];
            upper_ = n[1];
            has_range_ = true;
            legend_decimals_ = n.size() >= 3 && std::isfinite(n[2]) ? int(std::clamp(n[2], 0.0, 12.0)) : -1;
            legend_keys_ = record.Has_Text ? Split_Keys(record.Text) : std::vector<std::string>{};
            // A range the labels cannot split is one class, as its one label says.
            if (Contour_Legend_Labels(lower_, upper_, legend_decimals_).size() == 1) {
                upper_ = lower_;
            }
        }
        return true;
    default:
        return false;
    }
}

void PICTURE_PAINTER::Draw_Record(const PICTURE_RECORD& record)
{
    const std::vector<double>& n = record.Numbers;
    switch (record.Code) {
    case Line_Record:
        if (n.size() >= 4) {
            Stroke_Line(n[0], n[1], n[2], n[3]);
        }
        break;
    case Text_Record:
        Text(record, -1, 0);
        break;
    case Angled_Text_Record:
        Text(record, -1, state_.Text_Angle_deg);
        break;
    case Aligned_Text_Record:
    case Aligned_Angled_Text_Record:
        Aligned_Text(record);
        break;
    case Polygon_Record:
        Polygon(n);
        break;
    case Rectangle_Record:
        Rectangle(n);
        break;
    case Symbol_Record:
        Symbol(record);
        break;
    case Node_Symbol_Record:
        Node_Symbol(n);
        break;
    case Contour_Cell_Record:
        Contour_Cell(n);
        break;
    default: // style and group records without a look of their own
        break;
    }
}

void PICTURE_PAINTER::Aligned_Text(const PICTURE_RECORD& record)
{
    const std::vector<double>& n = record.Numbers;
    if (n.size() < ALIGNED_TEXT_NUMBERS) {
        return;
    }
    PICTURE_RECORD at = record;
    at.Numbers = {n[0], n[1]};
    Text(at, Clamped_Int(n[ALIGNMENT_NUMBER]), record.Code == Aligned_Angled_Text_Record ? state_.Text_Angle_deg : 0);
}

void PICTURE_PAINTER::Polygon(const std::vector<double>& n)
{
    // Numbers: the point count, then x and y of each point.
    const size_t count = n.empty() ? 0 : size_t(std::clamp(n[0], 0.0, double(MAX_POLYGON_POINTS)));
    if (count < 3 || n.size() < 1 + 2 * count) {
        return;
    }
    cairo_new_path(cr_);
    for (size_t i = 0; i < count; ++i) {
        cairo_line_to(cr_, X(n[1 + 2 * i]), Y(n[2 + 2 * i]));
    }
    cairo_close_path(cr_);
    Fill_Current_Path();
}

void PICTURE_PAINTER::Rectangle(const std::vector<double>& n)
{
    if (n.size() < 4) {
        return;
    }
    cairo_new_path(cr_);
    cairo_rectangle(cr_, std::min(X(n[0]), X(n[2])), std::min(Y(n[1]), Y(n[3])), std::fabs(X(n[2]) - X(n[0])),
                    std::fabs(Y(n[3]) - Y(n[1])));
    Fill_Current_Path();
}

void PICTURE_PAINTER::Symbol(const PICTURE_RECORD& record)
{
    const std::vector<double>& n = record.Numbers;
    // A point symbol stands at its point; any other symbol fills the whole picture window.
    if (const std::string name = Symbol_Name(record.Text); Is_Point_Symbol(name) && n.size() >= 2) {
        Draw_Point_Symbol(cr_, name, X(n[0]), Y(n[1]), state_.Font_Size_pt);
    } else {
        Draw_Symbol(cr_, name, x0_, y0_, std::fabs(picture_.X2 - picture_.X1) * scale_,
                    std::fabs(picture_.Y2 - picture_.Y1) * scale_);
    }
}

void PICTURE_PAINTER::Node_Symbol(const std::vector<double>& n)
{
    if (n.size() < 2) {
        return;
    }
    cairo_save(cr_);
    Set_Line_Source(cr_, state_);
    cairo_new_path(cr_);
    cairo_arc(cr_, X(n[0]), Y(n[1]), NODE_SYMBOL_RADIUS_PT, 0, 2 * M_PI);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void PICTURE_PAINTER::Contour_Cell(const std::vector<double>& n)
{
    if (n.size() < CONTOUR_CELL_NUMBERS) {
        return;
    }
    // Corners in order; values interpolated bilinearly over the cell.
    const auto corner = [&](int i, int part) { return n[CONTOUR_CORNER_NUMBERS * size_t(i) + size_t(part)]; };
    const auto point = [&](double u, double v, int part) {
        return (1 - u) * (1 - v) * corner(0, part) + u * (1 - v) * corner(1, part) + u * v * corner(2, part) +
               (1 - u) * v * corner(3, part);
    };
    // A bilinear field takes its extremes at the corners: when they all fall in one class, so does every sub-cell,
    // and the cell is one quadrilateral of that class.
    const int first_class = Contour_Class(corner(0, CORNER_VALUE), lower_, upper_);
    bool one_class = true;
    for (int c = 1; c < 4; ++c) {
        one_class = one_class && Contour_Class(corner(c, CORNER_VALUE), lower_, upper_) == first_class;
    }
    const int k = one_class ? 1 : CELL_SUBDIVISIONS;
    const auto sub_cell_class = [&](int i, int j) {
        const double value = point((i + 0.5) / k, (j + 0.5) / k, CORNER_VALUE);
        return std::clamp(Contour_Class(value, lower_, upper_), 0, CONTOUR_CLASSES - 1);
    };
    // The sub-cells of a strip u0..u1 that follow one another in one class are one quadrilateral: along a line of
    // constant u the cell's map is linear, so their sides lie on its two straight edges. A PDF page holds every
    // corner it is given; a fine mesh gave millions.
    for (int i = 0; i < k; ++i) {
        const double u0 = double(i) / k, u1 = double(i + 1) / k;
        for (int j = 0; j < k;) {
            const int cls = sub_cell_class(i, j);
            int end = j + 1;
            while (end < k && sub_cell_class(i, end) == cls) {
                ++end;
            }
            const double v0 = double(j) / k, v1 = double(end) / k;
            Add_Contour_Quad(cls, {X(point(u0, v0, CORNER_X)), Y(point(u0, v0, CORNER_Y)), X(point(u1, v0, CORNER_X)),
                                   Y(point(u1, v0, CORNER_Y)), X(point(u1, v1, CORNER_X)), Y(point(u1, v1, CORNER_Y)),
                                   X(point(u0, v1, CORNER_X)), Y(point(u0, v1, CORNER_Y))});
            j = end;
        }
    }
    contours_pending_ = true;
}

namespace {

/// Whether two sides p0 -> p1 and q0 -> q1 lie on one line through p1 = q0.
bool Continue_in_Line(double px0, double py0, double px1, double py1, double qx1, double qy1)
{
    constexpr double Collinear = 1e-9; // of the product of the sides' lengths
    const double ax = px1 - px0, ay = py1 - py0, bx = qx1 - px1, by = qy1 - py1;
    return std::fabs(ax * by - ay * bx) <= Collinear * std::hypot(ax, ay) * std::hypot(bx, by) && ax * bx + ay * by > 0;
}

} // namespace

/// A quadrilateral of a class; where it continues one of the class's latest ones across that one's far side (corners
/// 3 and 2 on its corners 0 and 1, the sides in line, as the next cell of a column of the mesh does, or the same strip
/// of the next subdivided cell), that one grows over it. The quadrilaterals of a class never overlap, so the grown
/// one covers what the two did.
void PICTURE_PAINTER::Add_Contour_Quad(int cls, const QUAD& q)
{
    // The strips of a subdivided cell, each in up to a few runs, lie between a quadrilateral and the one it continues.
    constexpr std::size_t Latest_Searched = 16;
    std::vector<QUAD>& quads = contour_quads_[size_t(cls)];
    for (std::size_t k = quads.size(); k-- > 0 && quads.size() - k <= Latest_Searched;) {
        QUAD& last = quads[k];
        if (last[6] == q[0] && last[7] == q[1] && last[4] == q[2] && last[5] == q[3] &&
            Continue_in_Line(last[0], last[1], last[6], last[7], q[6], q[7]) &&
            Continue_in_Line(last[2], last[3], last[4], last[5], q[4], q[5])) {
            std::copy(q.begin() + 4, q.end(), last.begin() + 4);
            return;
        }
    }
    quads.push_back(q);
}

void PICTURE_PAINTER::Legend_Box(double left, double top, double box, RGB colour)
{
    cairo_rectangle(cr_, left, top, LEGEND_BOX_WIDTH_PT, box);
    cairo_set_source_rgb(cr_, colour.R, colour.G, colour.B);
    cairo_fill_preserve(cr_);
    cairo_set_source_rgb(cr_, LEGEND_FRAME_GREY, LEGEND_FRAME_GREY, LEGEND_FRAME_GREY);
    cairo_stroke(cr_);
}

void PICTURE_PAINTER::Legend_Label(double x, double y_middle, const std::string& text)
{
    const LAYOUT_PTR layout = Make_Text_Layout(context_.get(), text, LEGEND_FONT_PT, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    cairo_move_to(cr_, x, y_middle - double(logical.height) / PANGO_SCALE / 2);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    pango_cairo_show_layout(cr_, layout.get());
}

void PICTURE_PAINTER::Legend()
{
    const double width = std::fabs(picture_.X2 - picture_.X1) * scale_;
    const double height = std::fabs(picture_.Y2 - picture_.Y1) * scale_;
    const double box = std::min(LEGEND_BOX_HEIGHT_PT, height / (CONTOUR_CLASSES + 1 + 2 * int(legend_keys_.size())));
    const double left = x0_ + width + LEGEND_GAP_PT;
    const std::vector<std::string> labels = Contour_Legend_Labels(lower_, upper_, legend_decimals_);
    const int classes = labels.size() == 1 ? 1 : CONTOUR_CLASSES;
    const double top = y0_ + (height - box * classes) / 2;
    cairo_save(cr_);
    cairo_set_line_width(cr_, LEGEND_FRAME_WIDTH_PT);
    for (int c = 0; c < classes; ++c) {
        // Highest class on top, as values read upwards.
        Legend_Box(left, top + c * box, box, Contour_Class_Colour(classes - 1 - c));
    }
    if (classes == 1) {
        Legend_Label(left + LEGEND_LABEL_OFFSET_PT, top + box / 2, labels.front());
    } else {
        for (size_t c = 0; c < labels.size(); ++c) {
            Legend_Label(left + LEGEND_LABEL_OFFSET_PT, top + double(c) * box, labels[c]);
        }
    }
    // The keys below the classes: a white box for the cells left out, then the cross that marks the maximum.
    double key_top = top + (classes + 1) * box;
    for (size_t k = 0; k < legend_keys_.size(); ++k, key_top += 1.5 * box) {
        if (k == 0) {
            Legend_Box(left, key_top, box, {1.0, 1.0, 1.0});
        } else {
            const double cx = left + LEGEND_BOX_WIDTH_PT / 2, cy = key_top + box / 2, half = box / 3;
            cairo_set_source_rgb(cr_, 0, 0, 0);
            cairo_set_line_width(cr_, LEGEND_CROSS_WIDTH_PT);
            cairo_move_to(cr_, cx - half, cy - half);
            cairo_line_to(cr_, cx + half, cy + half);
            cairo_move_to(cr_, cx - half, cy + half);
            cairo_line_to(cr_, cx + half, cy - half);
            cairo_stroke(cr_);
            cairo_set_line_width(cr_, LEGEND_FRAME_WIDTH_PT);
        }
        Legend_Label(left + LEGEND_LABEL_OFFSET_PT, key_top + box / 2, legend_keys_[k]);
    }
    cairo_restore(cr_);
}

} // namespace

PICTURE_OVERHANG Picture_Overhang(const PICTURE& picture)
{
    // Points of the records that carry coordinate pairs from their first number on.
    const auto pairs_from = [](const PICTURE_RECORD& record) -> size_t {
        switch (record.Code) {
        case Line_Record:
        case Text_Record:
        case Angled_Text_Record:
        case Aligned_Text_Record:
        case Aligned_Angled_Text_Record:
        case Rectangle_Record:
            return 0;
        case Polygon_Record:
            return 1;
        default:
            return SIZE_MAX;
        }
    };
    // Distances in page orientation: "down" grows from the upper window edge Y2 towards Y1.
    const double x_sign = picture.X2 >= picture.X1 ? 1.0 : -1.0;
    const double y_sign = picture.Y2 >= picture.Y1 ? 1.0 : -1.0;
    const double width = std::fabs(picture.X2 - picture.X1);
    const double height = std::fabs(picture.Y2 - picture.Y1);
    PICTURE_OVERHANG overhang;
    for (const PICTURE_RECORD& record : picture.Records) {
        const size_t first = pairs_from(record);
        if (first == SIZE_MAX) {
            continue;
        }
        const size_t last = record.Code == Line_Record || record.Code == Rectangle_Record ? 4
                            : record.Code == Polygon_Record                               ? record.Numbers.size()
                                                                                          : 2;
        for (size_t i = first; i + 1 < std::min(last, record.Numbers.size()); i += 2) {
            const double right = (record.Numbers[i] - picture.X1) * x_sign - width;
            const double down = (picture.Y2 - record.Numbers[i + 1]) * y_sign;
            if (std::isfinite(right) && std::isfinite(down)) {
                overhang.Right = std::max(overhang.Right, right);
                overhang.Above = std::max(overhang.Above, -down);
                overhang.Below = std::max(overhang.Below, down - height);
            }
        }
    }
    overhang.Right = std::min(overhang.Right, MAX_OVERHANG_CM);
    overhang.Above = std::min(overhang.Above, MAX_OVERHANG_CM);
    overhang.Below = std::min(overhang.Below, MAX_OVERHANG_CM);
    return overhang;
}

bool Has_Contours(const PICTURE& picture)
{
    return std::any_of(picture.Records.begin(), picture.Records.end(),
                       [](const PICTURE_RECORD& record) { return record.Code == Contour_Cell_Record; });
}

void Draw_Picture(cairo_t* cr, const PICTURE& picture, double x, double y, double scale)
{
    if (picture.X2 == picture.X1 || picture.Y2 == picture.Y1) {
        return;
    }
    PICTURE_PAINTER(cr, picture, x, y, scale).Paint();
}

std::vector<PICTURE_TEXT_BOX> Picture_Text_Boxes(const PICTURE& picture, double scale)
{
    std::vector<PICTURE_TEXT_BOX> boxes;
    if (picture.X2 == picture.X1 || picture.Y2 == picture.Y1) {
        return boxes;
    }
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    PICTURE_PAINTER painter(cr, picture, 0, 0, scale);
    painter.Text_Boxes = &boxes;
    painter.Paint();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return boxes;
}

} // namespace print
