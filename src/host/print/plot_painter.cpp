// Draws a plot file's entities to scale: lines with their pens and line types,
// areas with their fillings (hatched or solid) and outlines, texts at their anchors.

#include "host/print/picture_state.h"
#include "host/print/plot_file.h"

#include <algorithm>
#include <cmath>

namespace print {
namespace {

// Points per millimetre: pens, line types, hatch spacings and font heights are in mm, Cairo draws
// in points.
constexpr double MM = 72.0 / 25.4;
constexpr double CAP_HEIGHT_OF_FONT_SIZE = 0.72;

// Holds the target and the placement for one Draw_Plot call. Drawing is a reference, so the
// painter must not outlive the drawing.
struct PLOT_PAINTER
{
    cairo_t* Cr;
    const PLOT_DRAWING& Drawing;
    double X0, Y0, Zoom;

    // From model units by Scale to paper cm, then shifted by the origin, then to points: with
    // Scale 0.2 and origin 1, x = 50 lies 11 cm from the left edge at Zoom 1.
    double X(double x) const
    {
        return Page_Coordinate(X0 + (x * Drawing.Scale + Drawing.Origin_X_cm) * POINTS_PER_CM * Zoom);
    }
    double Y(double y) const
    {
        // Subtracted because the model's y grows upwards and Cairo's downwards; Y0 is the bottom
        // of the paper.
        return Page_Coordinate(Y0 - (y * Drawing.Scale + Drawing.Origin_Y_cm) * POINTS_PER_CM * Zoom);
    }

    // Two steps: the pen number gives a colour number, and that gives the colour. An unknown pen
    // uses colour number 0, an unknown colour the default RGB.
    RGB Colour_of_Pen(int pen) const
    {
        const auto found = Drawing.Pens.find(pen);
        const int colour = found == Drawing.Pens.end() ? 0 : found->second.Colour;
        const auto rgb = Drawing.Colours.find(colour);
        return rgb == Drawing.Colours.end() ? RGB{} : rgb->second;
    }
    // The settings stay on the context until the next call, so it has to come before the stroke it
    // is meant for. An unknown line type leaves the dash empty, which is solid.
    void Set_Pen(int pen, int line_type) const
    {
        const auto found = Drawing.Pens.find(pen);
        const double width_mm = found == Drawing.Pens.end() ? 0.18 : found->second.Width_mm;
        const RGB colour = Colour_of_Pen(pen);
        cairo_set_source_rgb(Cr, colour.R, colour.G, colour.B);
        // The default width of 0.18 mm is about 0.51 pt. The minimum keeps a pen of width 0
        // visible.
        cairo_set_line_width(Cr, std::max(0.1, width_mm * MM));
        std::vector<double> dash;
        if (const auto type = Drawing.Line_Types.find(line_type); type != Drawing.Line_Types.end()) {
            for (const double length : type->second) {
                dash.push_back(length * MM);
            }
        }
        cairo_set_dash(Cr, dash.empty() ? nullptr : dash.data(), int(dash.size()), 0);
    }
    /// A straight edge, or an arc of the radius: counter-clockwise (model y upwards)
    /// for positive radii, the shorter arc between the points.
    void Edge_Path(PLOT_POINT from, PLOT_POINT to, double radius) const
    {
        const double dx = to.X - from.X, dy = to.Y - from.Y;
        const double chord = std::hypot(dx, dy);
        const double r = std::fabs(radius);
        // No circle through both points has a radius below half the chord, so such an edge becomes
        // straight. The small tolerance still lets a rounded half circle through as an arc.
        if (radius == 0 || chord < 1e-12 || r < chord / 2 * (1 - 1e-9)) {
            cairo_line_to(Cr, X(to.X), Y(to.Y));
            return;
        }
        // Distance from the middle of the chord to the centre. From (0, 0) to (6, 0) with radius 5
        // it is 4, and the centre is (3, 4); with radius -5 it is (3, -4).
        const double h = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
        const double side = radius > 0 ? 1.0 : -1.0; // centre left of the chord for counter-clockwise arcs
        const double cx = (from.X + to.X) / 2 - side * dy / chord * h;
        const double cy = (from.Y + to.Y) / 2 + side * dx / chord * h;
        double a1 = std::atan2(from.Y - cy, from.X - cx);
        double a2 = std::atan2(to.Y - cy, to.X - cx);
        if (radius > 0) {
            // atan2 jumps from pi to -pi, so the end angle is shifted by full turns until it lies
            // in the direction of travel: 3.0 to -3.0 becomes 3.0 to 3.28, a short arc and not
            // nearly a full turn backwards.
            while (a2 <= a1) {
                a2 += 2 * M_PI;
            }
        } else {
            while (a2 >= a1) {
                a2 -= 2 * M_PI;
            }
        }
        constexpr int STEPS = 32;
        for (int k = 1; k <= STEPS; ++k) {
            const double a = a1 + (a2 - a1) * k / STEPS;
            // Points are computed in model space and mapped one by one, so the flipped y axis
            // needs no special treatment here.
            cairo_line_to(Cr, X(cx + r * std::cos(a)), Y(cy + r * std::sin(a)));
        }
    }
    void Ring_Path(const std::vector<PLOT_EDGE>& ring) const
    {
        for (size_t i = 0; i < ring.size(); ++i) {
            const PLOT_EDGE& edge = ring[i];
            // The end is known only by its number. It can be looked up now because the whole file
            // has been read.
            const auto to = Drawing.Points.find(edge.To);
            if (to == Drawing.Points.end()) {
                continue;
            }
            if (i == 0) {
                cairo_move_to(Cr, X(edge.From.X), Y(edge.From.Y));
            }
            Edge_Path(edge.From, to->second, edge.Radius);
        }
        cairo_close_path(Cr);
    }
    void Area(const PLOT_ENTITY& area) const
    {
        cairo_new_path(Cr);
        // With the even-odd rule the inner rings become holes whichever way they run. Both the
        // fill and the clip in Hatch obey it, so it is set before either.
        cairo_set_fill_rule(Cr, CAIRO_FILL_RULE_EVEN_ODD);
        for (const std::vector<PLOT_EDGE>& ring : area.Rings) {
            Ring_Path(ring);
        }
        const auto filling = Drawing.Fillings.find(area.Filling);
        if (filling == Drawing.Fillings.end() || filling->second.Dense) {
            // With an unknown filling the area is solid in the colour of its own pen.
            const RGB colour = Colour_of_Pen(filling == Drawing.Fillings.end() ? area.Pen : filling->second.Pen);
            cairo_set_source_rgb(Cr, colour.R, colour.G, colour.B);
            cairo_fill_preserve(Cr);
        } else {
            Hatch(filling->second);
        }
        cairo_new_path(Cr); // the outline on top of the filling
        // Built a second time because Hatch leaves its own lines, not the rings, as the last path.
        for (const std::vector<PLOT_EDGE>& ring : area.Rings) {
            Ring_Path(ring);
        }
        Set_Pen(area.Pen, 0);
        cairo_stroke(Cr);
    }
    void Hatch(const PLOT_FILLING& filling) const
    {
        double x1, y1, x2, y2;
        // Measured while the area is still the current path; the loop below starts a new one for
        // each family.
        cairo_fill_extents(Cr, &x1, &y1, &x2, &y2);
        cairo_save(Cr);
        cairo_clip_preserve(Cr);
        const RGB colour = Colour_of_Pen(filling.Pen);
        cairo_set_source_rgb(Cr, colour.R, colour.G, colour.B);
        cairo_set_line_width(Cr, 0.3);
        const double reach = std::hypot(x2 - x1, y2 - y1) / 2 + 1;
        // Lines closer than 1 pt would run together, so this is the least spacing; 2 mm gives
        // about 5.7 pt.
        double spacing = std::max(1.0, filling.Spacing_mm * MM);
        // A huge area (a damaged file) gets coarser hatching, not millions of lines.
        constexpr double MAX_HATCH_LINES = 5000;
        spacing = std::max(spacing, 2 * reach / MAX_HATCH_LINES);
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        for (int family = 0; family < filling.Families; ++family) {
            const double angle = (filling.Angle_deg + 90.0 * family) * M_PI / 180;
            const double ux = std::cos(angle), uy = -std::sin(angle);
            cairo_new_path(Cr);
            const double count = std::floor(2 * reach / spacing); // at most the line limit, or NaN for an endless area
            const int lines = std::isfinite(count) ? static_cast<int>(count) : -1;
            for (int line = 0; line <= lines; ++line) {
                const double offset = -reach + line * spacing;
                const double px = cx - uy * offset, py = cy + ux * offset;
                cairo_move_to(Cr, px - ux * reach, py - uy * reach);
                cairo_line_to(Cr, px + ux * reach, py + uy * reach);
            }
            cairo_stroke(Cr);
        }
        cairo_restore(Cr);
    }
    void Text(const PLOT_ENTITY& text, PangoContext* context) const
    {
        const auto height = Drawing.Font_Heights_mm.find(text.Font);
        const double height_mm = height == Drawing.Font_Heights_mm.end() ? 2.0 : height->second;
        // The table gives the height of capitals: 2.5 mm are 7.09 pt, divided by 0.72 a font size
        // of about 9.8 pt at Zoom 1.
        const double size = std::max(3.0, height_mm * MM * Zoom / CAP_HEIGHT_OF_FONT_SIZE);
        const LAYOUT_PTR layout = Make_Text_Layout(context, text.Text, size, false);
        PangoRectangle logical;
        pango_layout_get_extents(layout.get(), nullptr, &logical);
        // Pango measures in units of 1 / PANGO_SCALE point.
        const double w = double(logical.width) / PANGO_SCALE, h = double(logical.height) / PANGO_SCALE;
        const int anchor = std::clamp(text.Anchor, 1, 9);
        const int column = (anchor - 1) % 3; // 0 left, 1 centre, 2 right
        const int row = (anchor - 1) / 3;    // 0 bottom, 1 middle, 2 top
        cairo_save(Cr);
        // Moved first and turned second, so the text turns about its anchor point and not about
        // the page origin.
        cairo_translate(Cr, X(text.From.X), Y(text.From.Y));
        // Negated because a positive angle turns clockwise in Cairo's downward y.
        cairo_rotate(Cr, -text.Angle_deg * M_PI / 180);
        // The layout is drawn from its top left corner. Anchor 7 gives column 0 and row 2, hence
        // no shift; anchor 5 shifts by half the width and height, anchor 1 by the full height.
        cairo_move_to(Cr, -w * column / 2, -h * (2 - row) / 2);
        cairo_set_source_rgb(Cr, 0, 0, 0);
        pango_cairo_show_layout(Cr, layout.get());
        cairo_restore(Cr);
    }
};

} // namespace

void Draw_Plot(cairo_t* cr, const PLOT_DRAWING& drawing, double x, double y_bottom, double zoom)
{
    // Made once and shared by the texts of the drawing.
    const auto context = Make_Print_Context();
    const PLOT_PAINTER painter{cr, drawing, x, y_bottom, zoom};
    // Pens, dashes, caps and the fill rule change below; the restore at the end gives the caller's
    // settings back.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Drawn in file order, so later entities cover earlier ones.
    for (const PLOT_ENTITY& entity : drawing.Entities) {
        switch (entity.Kind) {
        case PLOT_ENTITY::KIND::Line:
            painter.Set_Pen(entity.Pen, entity.Line_Type);
            cairo_move_to(cr, painter.X(entity.From.X), painter.Y(entity.From.Y));
            cairo_line_to(cr, painter.X(entity.To.X), painter.Y(entity.To.Y));
            cairo_stroke(cr);
            break;
        case PLOT_ENTITY::KIND::Area:
            painter.Area(entity);
            break;
        case PLOT_ENTITY::KIND::Text:
            painter.Text(entity, context.get());
            break;
        }
    }
    cairo_restore(cr);
}

} // namespace print
