/*
 * Draws small sketches with cairo, chosen by the symbol's name. Symbol_Name first strips folder
 * and extension, because Draw_Symbol picks the sketch by the start of the name and its variant by
 * the last character. Draw_Symbol lays a UNIT_BOX over the target rectangle, and the sketches give
 * their positions as fractions of that square, so they scale with it. Point symbols take a
 * separate path through Draw_Point_Symbol, sized by the text. Both entry points save and restore
 * the cairo state around their drawing.
 */
#include "host/print/symbol_drawings.h"

#include "host/print/styled_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace print {
namespace {

constexpr double SYMBOL_LINE_PT = 0.8;
// Line width and label size are in points and do not grow with the box; only positions and arrow
// heads scale.
constexpr double SYMBOL_LABEL_PT = 7.5;
const RGB FORCE_COLOUR = {0.10, 0.25, 0.60};

/// Drawing in a unit box: (0, 0) top left, (1, 1) bottom right, kept square.
class UNIT_BOX
{
  public:
    // Takes the largest centred square: a box of 200 by 100 at (0, 0) gives size 100 with its left
    // edge at 50, so X(0.5) is 100. The cairo context is borrowed and must outlive the box.
    UNIT_BOX(cairo_t* cr, double x, double y, double width, double height) : cr_(cr)
    {
        size_ = std::min(width, height);
        x_ = x + (width - size_) / 2;
        y_ = y + (height - size_) / 2;
        context_ = Make_Print_Context();
    }
    double X(double u) const { return x_ + u * size_; }
    double Y(double v) const { return y_ + v * size_; }
    void Line(double u1, double v1, double u2, double v2)
    {
        cairo_move_to(cr_, X(u1), Y(v1));
        cairo_line_to(cr_, X(u2), Y(v2));
        cairo_stroke(cr_);
    }
    void Arrow(double u1, double v1, double u2, double v2)
    {
        Line(u1, v1, u2, v2);
        // The angle comes from mapped coordinates, and atan2 also copes with vertical arrows,
        // where the horizontal difference is zero.
        const double angle = std::atan2(Y(v2) - Y(v1), X(u2) - X(u1));
        const double head = 0.07 * size_;
        cairo_move_to(cr_, X(u2), Y(v2));
        // The tip is the end point itself; the two back corners lie 0.07 of the box size behind
        // it, 0.4 radians (about 23 degrees) to either side of the shaft.
        cairo_line_to(cr_, X(u2) - head * std::cos(angle - 0.4), Y(v2) - head * std::sin(angle - 0.4));
        cairo_line_to(cr_, X(u2) - head * std::cos(angle + 0.4), Y(v2) - head * std::sin(angle + 0.4));
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    /// A moment arrow: an arc around (u, v) ending in a head.
    void Moment(double u, double v, double radius, double from_deg, double to_deg)
    {
        // Angles grow clockwise on the page because y points down: 200 to 320 degrees starts at
        // the left, passes over the top and ends at the upper right.
        const double a0 = from_deg * M_PI / 180, a1 = to_deg * M_PI / 180;
        // Label leaves a current point behind, and cairo_arc would join it to the start of the arc
        // with a line.
        cairo_new_path(cr_);
        cairo_arc(cr_, X(u), Y(v), radius * size_, a0, a1);
        cairo_stroke(cr_);
        const double ex = X(u) + radius * size_ * std::cos(a1), ey = Y(v) + radius * size_ * std::sin(a1);
        // The direction of travel at the end of the arc is a quarter turn ahead of its radius.
        // This holds for arcs drawn with growing angles, so from_deg must be less than to_deg.
        const double tangent = a1 + M_PI / 2;
        const double head = 0.06 * size_;
        // The tip lies ahead of the arc's end and the back corners behind it, so the filled head
        // covers the end of the stroke.
        cairo_move_to(cr_, ex + head * std::cos(tangent), ey + head * std::sin(tangent));
        cairo_line_to(cr_, ex + head * 0.7 * std::cos(tangent + 2.2), ey + head * 0.7 * std::sin(tangent + 2.2));
        cairo_line_to(cr_, ex + head * 0.7 * std::cos(tangent - 2.2), ey + head * 0.7 * std::sin(tangent - 2.2));
        cairo_close_path(cr_);
        cairo_fill(cr_);
    }
    /// A label in list mark-up, centred on (u, v).
    void Label(double u, double v, std::string_view text)
    {
        const LAYOUT_PTR layout = Make_Text_Layout(context_.get(), text, SYMBOL_LABEL_PT, false);
        PangoRectangle logical;
        pango_layout_get_extents(layout.get(), nullptr, &logical);
        // Extents are in Pango units and are divided by PANGO_SCALE to get points. The move sets
        // the layout's top left corner, so half the width and height are taken off: a label 20
        // points wide centred on 50 starts at 40.
        cairo_move_to(cr_, X(u) - double(logical.width) / PANGO_SCALE / 2,
                      Y(v) - double(logical.height) / PANGO_SCALE / 2);
        pango_cairo_show_layout(cr_, layout.get());
    }
    cairo_t* Context() const { return cr_; }

  private:
    cairo_t* cr_;
    double x_ = 0, y_ = 0, size_ = 1;
    // Shared by the labels of the box, so that a context is not made for each one.
    std::unique_ptr<PangoContext, CONTEXT_RELEASE> context_;
};

void Set_Colour(cairo_t* cr, RGB colour)
{
    cairo_set_source_rgb(cr, colour.R, colour.G, colour.B);
}

/// A beam end in side view with the positive directions of its internal forces.
void Draw_Internal_Forces(UNIT_BOX& box, char variant)
{
    cairo_t* cr = box.Context();
    Set_Colour(cr, {0.2, 0.2, 0.2});
    // cairo_rectangle wants width and height, hence the differences of mapped corners: 0.08 to
    // 0.52 is 44 points in a box of 100.
    cairo_rectangle(cr, box.X(0.08), box.Y(0.38), box.X(0.52) - box.X(0.08), box.Y(0.62) - box.Y(0.38));
    cairo_stroke(cr);
    cairo_set_dash(cr, std::array<double, 2>{4, 2}.data(), 2, 0);
    box.Line(0.02, 0.5, 0.95, 0.5); // beam axis x
    // Back to solid lines; the dash pattern would otherwise carry on into the arrows below.
    cairo_set_dash(cr, nullptr, 0, 0);
    Set_Colour(cr, FORCE_COLOUR);
    box.Arrow(0.55, 0.5, 0.88, 0.5);
    box.Label(0.9, 0.41, "N");
    box.Arrow(0.62, 0.62, 0.62, 0.92);
    box.Label(0.75, 0.88, "V╬\\z╬r");
    box.Moment(0.52, 0.5, 0.2, 200, 320);
    box.Label(0.3, 0.18, "M╬\\y╬r");
    // The variants build on each other: '1' adds the shear force and moment with index y and z,
    // '0' adds these and the moment with index x, and other endings show only the three basic
    // quantities.
    if (variant == '0' || variant == '1') {
        box.Arrow(0.62, 0.38, 0.8, 0.2);
        box.Label(0.86, 0.13, "V╬\\y╬r");
        box.Moment(0.3, 0.5, 0.12, 40, 160);
        box.Label(0.12, 0.88, "M╬\\z╬r");
    }
    if (variant == '0') {
        // Two arrows on one line with tips at 0.98 and 0.94 form a double head, the usual sign for
        // a moment vector.
        box.Arrow(0.55, 0.5, 0.98, 0.5);
        box.Arrow(0.55, 0.5, 0.94, 0.5);
        box.Label(0.96, 0.6, "M╬\\x╬r");
    }
}

/// A fillet weld between a plate and an attached plate, in section.
void Draw_Weld(UNIT_BOX& box, char variant)
{
    cairo_t* cr = box.Context();
    Set_Colour(cr, {0.2, 0.2, 0.2});
    cairo_rectangle(cr, box.X(0.1), box.Y(0.72), box.X(0.9) - box.X(0.1), box.Y(0.84) - box.Y(0.72));
    cairo_rectangle(cr, box.X(0.45), box.Y(0.15), box.X(0.55) - box.X(0.45), box.Y(0.72) - box.Y(0.15));
    cairo_stroke(cr);
    Set_Colour(cr, {0.45, 0.45, 0.45});
    // The two welds mirror each other: side selects the face of the upright plate, 0.45 or 0.55,
    // and the foot runs outwards from there to 0.35 or 0.65. Both legs are 0.1 long.
    for (const double side : {-1.0, 1.0}) {
        const double root = side < 0 ? 0.45 : 0.55;
        cairo_move_to(cr, box.X(root), box.Y(0.72));
        cairo_line_to(cr, box.X(root + side * 0.1), box.Y(0.72));
        cairo_line_to(cr, box.X(root), box.Y(0.62));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    Set_Colour(cr, FORCE_COLOUR);
    box.Arrow(0.5, 0.15, 0.5, 0.02);
    box.Label(0.6, 0.06, "N");
    box.Moment(0.5, 0.35, 0.2, 200, 340);
    box.Label(0.2, 0.2, "M╬\\y╬r");
    if (variant == '0') {
        box.Moment(0.5, 0.45, 0.1, 20, 160);
        box.Label(0.76, 0.5, "M╬\\x╬r");
    }
}

/// A beam-to-column joint with the positive directions of the beam's end forces;
/// two-sided joints (names with 2 or 3) get a beam on either side.
void Draw_Joint_Loads(UNIT_BOX& box, const std::string& name, char variant)
{
    cairo_t* cr = box.Context();
    // The whole name is searched, including the last character that also serves as the variant.
    const bool two_sided = name.find('2') != std::string::npos || name.find('3') != std::string::npos;
    Set_Colour(cr, {0.2, 0.2, 0.2});
    cairo_rectangle(cr, box.X(0.44), box.Y(0.02), box.X(0.56) - box.X(0.44), box.Y(0.98) - box.Y(0.02));
    cairo_rectangle(cr, box.X(0.56), box.Y(0.42), box.X(0.9) - box.X(0.56), box.Y(0.58) - box.Y(0.42));
    if (two_sided) {
        // The second beam mirrors the right one about the column; the forces are drawn on the
        // right beam only.
        cairo_rectangle(cr, box.X(0.1), box.Y(0.42), box.X(0.44) - box.X(0.1), box.Y(0.58) - box.Y(0.42));
    }
    cairo_stroke(cr);
    Set_Colour(cr, FORCE_COLOUR);
    box.Arrow(0.9, 0.5, 0.99, 0.5);
    box.Label(0.95, 0.4, "N");
    box.Arrow(0.84, 0.58, 0.84, 0.8);
    box.Label(0.93, 0.76, "V╬\\z╬r");
    box.Moment(0.72, 0.5, 0.16, 200, 330);
    box.Label(0.68, 0.22, "M╬\\y╬r");
    if (variant == '0') {
        box.Moment(0.72, 0.5, 0.08, 20, 160);
        box.Label(0.64, 0.74, "M╬\\x╬r");
    }
}

/// The mark of a user's comment: a speech bubble with lines of text.
void Draw_Comment_Mark(UNIT_BOX& box)
{
    cairo_t* cr = box.Context();
    Set_Colour(cr, {0.35, 0.35, 0.35});
    cairo_new_path(cr);
    cairo_move_to(cr, box.X(0.1), box.Y(0.1));
    cairo_line_to(cr, box.X(0.9), box.Y(0.1));
    cairo_line_to(cr, box.X(0.9), box.Y(0.65));
    cairo_line_to(cr, box.X(0.45), box.Y(0.65));
    // The bubble's tail: the outline leaves the bottom edge at 0.45, runs down to the tip and
    // rejoins the edge at 0.28.
    cairo_line_to(cr, box.X(0.25), box.Y(0.88));
    cairo_line_to(cr, box.X(0.28), box.Y(0.65));
    cairo_line_to(cr, box.X(0.1), box.Y(0.65));
    cairo_close_path(cr);
    cairo_stroke(cr);
    for (const double v : {0.25, 0.37, 0.49}) {
        box.Line(0.2, v, 0.8, v);
    }
}

// Works on the full rectangle instead of a centred square, which leaves the name as much width as
// possible.
void Draw_Unknown(cairo_t* cr, const std::string& name, double x, double y, double width, double height)
{
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, 0.4);
    cairo_rectangle(cr, x, y, width, height);
    cairo_stroke(cr);
    const auto context = Make_Print_Context();
    const LAYOUT_PTR layout = Make_Text_Layout(context.get(), name, 6.0, false);
    // Leaves a margin of 2 points on either side, matching the offset of the text below.
    pango_layout_set_width(layout.get(), int((width - 4) * PANGO_SCALE));
    // Names often have no blanks, so the wrap may fall between any two characters.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_CHAR);
    cairo_move_to(cr, x + 2, y + 2);
    pango_cairo_show_layout(cr, layout.get());
}

} // namespace

// Accepts both kinds of slash and ignores the case of the extension: "a\b/weld_0.OCM" becomes
// "weld_0". Other extensions stay, as does a name that is nothing but ".ocm"; a text ending in a
// slash gives an empty name.
std::string Symbol_Name(std::string_view file_text)
{
    const size_t slash = file_text.find_last_of("\\/");
    std::string name(slash == std::string_view::npos ? file_text : file_text.substr(slash + 1));
    constexpr std::string_view EXTENSION = ".ocm";
    if (name.size() > EXTENSION.size()) {
        std::string tail = name.substr(name.size() - EXTENSION.size());
        for (char& c : tail) {
            // tolower is undefined for negative values, which a plain char above 127 can have;
            // hence the cast to unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (tail == EXTENSION) {
            name.resize(name.size() - EXTENSION.size());
        }
    }
    return name;
}

bool Is_Point_Symbol(const std::string& name)
{
    // The match is exact and case-sensitive. Draw_Point_Symbol tests the same name itself, so a
    // new point symbol must be added in both places.
    return name == "DURCHM";
}

void Draw_Point_Symbol(cairo_t* cr, const std::string& name, double x, double y, double size)
{
    // Written as a negated comparison so that a NaN size is turned away too.
    if (name != "DURCHM" || !(size > 0)) {
        return;
    }
    // The diameter sign of reinforcement labels, in a square of the text size hanging from the point.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, std::max(0.08 * size, 0.3));
    // With size 10 the circle has radius 3 around (x + 5, y + 5.5), and the slash reaches 4.05
    // from the centre in both directions. The line is 0.8 wide; below a size of 3.75 the minimum
    // of 0.3 applies.
    const double r = 0.3 * size, cx = x + 0.5 * size, cy = y + 0.55 * size;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 1.35 * r, cy + 1.35 * r);
    cairo_line_to(cr, cx + 1.35 * r, cy - 1.35 * r);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Draw_Symbol(cairo_t* cr, const std::string& name, double x, double y, double width, double height)
{
    if (!(width > 0) || !(height > 0)) {
        return;
    }
    cairo_save(cr);
    cairo_set_line_width(cr, SYMBOL_LINE_PT);
    UNIT_BOX box(cr, x, y, width, height);
    // back() must not be called on an empty string; the blank matches no variant, and an empty
    // name ends in Draw_Unknown.
    const char variant = name.empty() ? ' ' : name.back();
    if (name.starts_with("schnittgroessen_")) {
        Draw_Internal_Forces(box, variant);
    } else if (name.starts_with("schweissnaht_")) {
        Draw_Weld(box, variant);
    } else if (name.starts_with("kos_lasten")) {
        Draw_Joint_Loads(box, name, variant);
    } else if (name == "UserCommentLogo") {
        Draw_Comment_Mark(box);
    } else {
        Draw_Unknown(cr, name, x, y, width, height);
    }
    cairo_restore(cr);
}

} // namespace print
