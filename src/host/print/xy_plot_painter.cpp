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

} // namespace

void Draw_XY_Plot(cairo_t* cr, const XY_PLOT& plot, double x, double y, double width, double height)
{
    const auto context = Make_Print_Context();
    const double left = x + FRAME_LEFT_PT, right = x + width - FRAME_RIGHT_PT;
    const double top = y + FRAME_TOP_PT, bottom = y + height - FRAME_BOTTOM_PT;
    const double x_max = plot.X_Max > 0 && std::isfinite(plot.X_Max) ? plot.X_Max : 1;
    double y_min = std::isfinite(plot.Y_Min) ? plot.Y_Min : 0;
    double y_max = std::isfinite(plot.Y_Max) ? plot.Y_Max : 1;
    if (!(y_max > y_min)) {
        y_max = y_min + 1;
    }
    const double y_step = Tick_Step(y_max - y_min);
    y_max = std::ceil(y_max / y_step) * y_step;
    y_min = std::floor(y_min / y_step) * y_step;
    const double x_step = Tick_Step(x_max);
    const auto px = [&](double v) { return left + v / x_max * (right - left); };
    const auto py = [&](double v) { return bottom - (v - y_min) / (y_max - y_min) * (bottom - top); };

    cairo_save(cr);
    cairo_set_line_width(cr, 0.3);
    cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
    for (int k = 0; k <= MAX_TICKS && y_min + k * y_step <= y_max + y_step / 2; ++k) {
        const double v = y_min + k * y_step;
        cairo_move_to(cr, left, py(v));
        cairo_line_to(cr, right, py(v));
    }
    for (int k = 0; k <= MAX_TICKS && k * x_step <= x_max + x_step / 2; ++k) {
        const double v = k * x_step;
        cairo_move_to(cr, px(std::min(v, x_max)), top);
        cairo_line_to(cr, px(std::min(v, x_max)), bottom);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.6);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_stroke(cr);
    char number[32];
    for (int k = 0; k <= MAX_TICKS && y_min + k * y_step <= y_max + y_step / 2; ++k) {
        const double v = y_min + k * y_step;
        std::snprintf(number, sizeof number, "%g", v);
        Show_Text(cr, context.get(), number, TICK_TEXT_PT, left - 3, py(v), 1.0, 0.5);
    }
    for (int k = 0; k <= MAX_TICKS && k * x_step <= x_max * 1.0001; ++k) {
        const double v = k * x_step;
        std::snprintf(number, sizeof number, "%g", v);
        Show_Text(cr, context.get(), number, TICK_TEXT_PT, px(v), bottom + 2, 0.5, 0.0);
    }
    if (!plot.Axis_Texts.empty()) {
        Show_Text(cr, context.get(), plot.Axis_Texts[0], AXIS_TEXT_PT, x + 2, (top + bottom) / 2, 0.5, 0.0, -M_PI / 2);
    }
    if (plot.Axis_Texts.size() > 1) {
        Show_Text(cr, context.get(), plot.Axis_Texts[1], AXIS_TEXT_PT, (left + right) / 2, y + height, 0.5, 1.0);
    }
    // Curves: each interval contributes its start and end value.
    cairo_rectangle(cr, left, top, right - left, bottom - top);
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
            cairo_line_to(cr, px(plot.Interval_Starts[k]), py(values[2 * k]));
            cairo_line_to(cr, px(plot.Interval_Ends[k]), py(values[2 * k + 1]));
        }
        cairo_stroke(cr);
    }
    cairo_reset_clip(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    double note_y = top + 4;
    for (const std::string& note : plot.Notes) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        Show_Text(cr, context.get(), note, AXIS_TEXT_PT, left + 5, note_y, 0.0, 0.0);
        note_y += AXIS_TEXT_PT * 1.35;
    }
    cairo_restore(cr);
}

} // namespace print
