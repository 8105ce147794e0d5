// Draws the diagram of a "#SHOWXYPLOT" block: curves over x intervals in a
// frame with a grid, axis texts and the notes of the block.

#include "host/print/picture_painter.h"
#include "host/print/styled_text.h"

#include <algorithm>
#include <cmath>

namespace print {
namespace {

constexpr double AXIS_TEXT_PT = 7.5;
constexpr double TICK_TEXT_PT = 7.0;
constexpr double FRAME_LEFT_PT = 1.4 * POINTS_PER_CM; // room for the y numbers and text
constexpr double FRAME_BOTTOM_PT = 1.0 * POINTS_PER_CM;
constexpr double FRAME_TOP_PT = 0.2 * POINTS_PER_CM;
constexpr double FRAME_RIGHT_PT = 0.3 * POINTS_PER_CM;
constexpr int WANTED_TICKS = 6;
constexpr int MAX_TICKS = 50; // guards the tick loops against ranges that a step cannot cross

/// Curve looks in order: solid dark blue, dotted grey, dashed red.
struct CURVE_LOOK
{
    RGB Colour;
    double Width_pt;
    double Dash_pt; // 0 solid
};
constexpr CURVE_LOOK CURVE_LOOKS[] = {
    {{0.10, 0.25, 0.60}, 1.2, 0},
    {{0.45, 0.45, 0.45}, 0.8, 1.5},
    {{0.80, 0.15, 0.15}, 1.0, 4},
};

/// A tick step of 1, 2 or 5 times a power of ten.
double Tick_Step(double range)
{
    if (!(range > 0) || !std::isfinite(range)) {
        return std::isfinite(range) ? 1 : 1e300;
    }
    const double raw = range / WANTED_TICKS;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    return 10 * power;
}

void Show_Text(cairo_t* cr, PangoContext* context, std::string_view text, double size, double x, double y,
               double align_x, double align_y, double angle = 0)
{
    const LAYOUT_PTR layout = Make_Text_Layout(context, text, size, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -align_x * logical.width / PANGO_SCALE, -align_y * logical.height / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

bool Is_Zero_Curve(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return v == 0; });
}

constexpr double GRID_WIDTH_PT = 0.3;
constexpr double GRID_GREY = 0.82;
constexpr double FRAME_WIDTH_PT = 0.6;
constexpr double TICK_TEXT_GAP_PT = 3.0;  // between the frame and the y numbers
constexpr double TICK_TEXT_DROP_PT = 2.0; // between the frame and the x numbers
constexpr double AXIS_TEXT_INSET_PT = 2.0;
constexpr double NOTE_INSET_PT = 5.0, NOTE_DROP_PT = 4.0;
constexpr double NOTE_LINE_FACTOR = 1.35;
constexpr double X_TICK_TOLERANCE = 1.0001; // a last x tick that rounding puts just beyond x_max still counts

/// The frame of the diagram on the page (points) and the value ranges it shows, rounded to whole ticks in y.
struct PLOT_FRAME
{
    double left = 0, right = 0, top = 0, bottom = 0;
    double x_max = 1, y_min = 0, y_max = 1;
    double x_step = 1, y_step = 1;

    double X(double v) const { return left + v / x_max * (right - left); }
    double Y(double v) const { return bottom - (v - y_min) / (y_max - y_min) * (bottom - top); }
    bool Has_Y_Tick(int k) const { return k <= MAX_TICKS && y_min + k * y_step <= y_max + y_step / 2; }
};

PLOT_FRAME Plot_Frame(const XY_PLOT& plot, double x, double y, double width, double height)
{
    PLOT_FRAME f;
    f.left = x + FRAME_LEFT_PT;
    f.right = x + width - FRAME_RIGHT_PT;
    f.top = y + FRAME_TOP_PT;
    f.bottom = y + height - FRAME_BOTTOM_PT;
    f.x_max = plot.X_Max > 0 && std::isfinite(plot.X_Max) ? plot.X_Max : 1;
    f.y_min = std::isfinite(plot.Y_Min) ? plot.Y_Min : 0;
    f.y_max = std::isfinite(plot.Y_Max) ? plot.Y_Max : 1;
    if (!(f.y_max > f.y_min)) {
        f.y_max = f.y_min + 1;
    }
    f.y_step = Tick_Step(f.y_max - f.y_min);
    f.y_max = std::ceil(f.y_max / f.y_step) * f.y_step;
    f.y_min = std::floor(f.y_min / f.y_step) * f.y_step;
    f.x_step = Tick_Step(f.x_max);
    return f;
}

void Draw_Grid_and_Frame(cairo_t* cr, const PLOT_FRAME& f)
{
    cairo_set_line_width(cr, GRID_WIDTH_PT);
    cairo_set_source_rgb(cr, GRID_GREY, GRID_GREY, GRID_GREY);
    for (int k = 0; f.Has_Y_Tick(k); ++k) {
        const double v = f.y_min + k * f.y_step;
        cairo_move_to(cr, f.left, f.Y(v));
        cairo_line_to(cr, f.right, f.Y(v));
    }
    for (int k = 0; k <= MAX_TICKS && k * f.x_step <= f.x_max + f.x_step / 2; ++k) {
        const double v = k * f.x_step;
        cairo_move_to(cr, f.X(std::min(v, f.x_max)), f.top);
        cairo_line_to(cr, f.X(std::min(v, f.x_max)), f.bottom);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, FRAME_WIDTH_PT);
    cairo_rectangle(cr, f.left, f.top, f.right - f.left, f.bottom - f.top);
    cairo_stroke(cr);
}

void Draw_Tick_Numbers(cairo_t* cr, PangoContext* context, const PLOT_FRAME& f)
{
    char number[32];
    for (int k = 0; f.Has_Y_Tick(k); ++k) {
        const double v = f.y_min + k * f.y_step;
        std::snprintf(number, sizeof number, "%g", v);
        Show_Text(cr, context, number, TICK_TEXT_PT, f.left - TICK_TEXT_GAP_PT, f.Y(v), 1.0, 0.5);
    }
    for (int k = 0; k <= MAX_TICKS && k * f.x_step <= f.x_max * X_TICK_TOLERANCE; ++k) {
        const double v = k * f.x_step;
        std::snprintf(number, sizeof number, "%g", v);
        Show_Text(cr, context, number, TICK_TEXT_PT, f.X(v), f.bottom + TICK_TEXT_DROP_PT, 0.5, 0.0);
    }
}

/// The y text turned upright at the left edge of the box, the x text at its bottom edge.
void Draw_Axis_Texts(cairo_t* cr, PangoContext* context, const XY_PLOT& plot, const PLOT_FRAME& f, double x, double y,
                     double height)
{
    if (!plot.Axis_Texts.empty()) {
        Show_Text(cr, context, plot.Axis_Texts[0], AXIS_TEXT_PT, x + AXIS_TEXT_INSET_PT, (f.top + f.bottom) / 2, 0.5,
                  0.0, -M_PI / 2);
    }
    if (plot.Axis_Texts.size() > 1) {
        Show_Text(cr, context, plot.Axis_Texts[1], AXIS_TEXT_PT, (f.left + f.right) / 2, y + height, 0.5, 1.0);
    }
}

/// The curves within the frame: each interval contributes its start and end value.
void Draw_Curves(cairo_t* cr, const XY_PLOT& plot, const PLOT_FRAME& f)
{
    // The frame's clip is laid over the clip of whoever draws the page (the viewer's page area) and taken off by
    // restoring: resetting it would let everything drawn after the curves spill over the viewer's bars.
    cairo_save(cr);
    cairo_rectangle(cr, f.left, f.top, f.right - f.left, f.bottom - f.top);
    cairo_clip(cr);
    for (size_t c = 0; c < plot.Curves.size(); ++c) {
        const std::vector<double>& values = plot.Curves[c];
        if (Is_Zero_Curve(values)) {
            continue; // an empty curve slot
        }
        const CURVE_LOOK& look = CURVE_LOOKS[std::min(c, std::size(CURVE_LOOKS) - 1)];
        cairo_set_source_rgb(cr, look.Colour.R, look.Colour.G, look.Colour.B);
        cairo_set_line_width(cr, look.Width_pt);
        cairo_set_dash(cr, &look.Dash_pt, look.Dash_pt > 0 ? 1 : 0, 0);
        cairo_new_path(cr);
        for (size_t k = 0; k < plot.Interval_Starts.size() && 2 * k + 1 < values.size(); ++k) {
            cairo_line_to(cr, f.X(plot.Interval_Starts[k]), f.Y(values[2 * k]));
            cairo_line_to(cr, f.X(plot.Interval_Ends[k]), f.Y(values[2 * k + 1]));
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Draw_Notes(cairo_t* cr, PangoContext* context, const XY_PLOT& plot, const PLOT_FRAME& f)
{
    double note_y = f.top + NOTE_DROP_PT;
    for (const std::string& note : plot.Notes) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        Show_Text(cr, context, note, AXIS_TEXT_PT, f.left + NOTE_INSET_PT, note_y, 0.0, 0.0);
        note_y += AXIS_TEXT_PT * NOTE_LINE_FACTOR;
    }
}

} // namespace

void Draw_XY_Plot(cairo_t* cr, const XY_PLOT& plot, double x, double y, double width, double height)
{
    const auto context = Make_Print_Context();
    const PLOT_FRAME frame = Plot_Frame(plot, x, y, width, height);
    cairo_save(cr);
    Draw_Grid_and_Frame(cr, frame);
    Draw_Tick_Numbers(cr, context.get(), frame);
    Draw_Axis_Texts(cr, context.get(), plot, frame, x, y, height);
    Draw_Curves(cr, plot, frame);
    Draw_Notes(cr, context.get(), plot, frame);
    cairo_restore(cr);
}

} // namespace print
