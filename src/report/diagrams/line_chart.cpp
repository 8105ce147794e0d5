/*
 * Writes x-y charts as picture records. Begin_OLI_Chart checks the value ranges, turns the frame's
 * paper size and margins into scales and a window, opens the picture and draws the axes through
 * shared tick helpers. Curves and End_OLI_Chart follow, and the result of the range check travels
 * to them in the global OLI_Chart_Valid. Draw_OLI_Quick_Line_Chart obeys the same flag, but sets
 * the picture state by itself and writes a whole picture in one call.
 */
#include "report/diagrams/line_chart.h"

#include "base/rounding.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/text/list_file.h"

#include <algorithm>
#include <cstring>

int OLI_Chart_Valid = 1;

namespace {

constexpr double Axis_Text_Height = 0.25, Tick_Text_Height = 0.2; ///< picture units
constexpr double Arrow_Unit = 0.1;                                ///< picture units
constexpr int Axis_Line = 2, Grid_Line = 1;
constexpr int Axis_Size_Value = 2;
constexpr int X_Axis_Right = 1, X_Title_Turned = 3, Y_Axis_Up = 0, Y_Title_Turned = 2;
constexpr int Text_Bottom = 0, Text_Top = 2; ///< vertical alignments of Draw_OLI_Text_Formatted

void Write_Solid_Dash()
{
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
}

void Write_Grid_Dash()
{
    Write_OLI_Picture_Record(" 4 %d\n", Grid_Line);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 2, "0.03 0.05", 0);
}

/// Decimals of the tick labels of a step: 2 below 0.1, 1 below 1, else 0 (at the rounding of the labels).
int Tick_Decimals(double step)
{
    // The rounding moves the limits slightly: a step of 0.05 gives -0.05 and 2 decimals, while
    // 0.098 gives -0.002, which rounds to 0 and counts as 0.1, so 1 decimal.
    if (Round_to_Decimals(step - 0.1, 2) < 0) {
        return 2;
    }
    return Round_to_Decimals(step - 1.0, 1) < 0 ? 1 : 0;
}

// Without colour output the axis simply ends without a head, as the head consists of nothing but
// the filled triangle.
void Draw_Arrowhead(double tip_x, double tip_y, double ax, double ay, double bx, double by)
{
    if (!Colour_Output_On) {
        return;
    }
    const double x[] = {tip_x, ax, bx}, y[] = {tip_y, ay, by};
    Fill_OLI_Triangle(x, y);
}

/// One tick of either axis: its label, its line and, with the grid on, the dashed line across the other range.
struct TICK_PLACE
{
    double Label_X, Label_Y;
    int Vertical, Horizontal;
    double Tick_X1, Tick_Y1, Tick_X2, Tick_Y2;
    double Grid_X1, Grid_Y1, Grid_X2, Grid_Y2;
};

// Pen and dash are written anew for every tick, because the grid line of the tick before leaves
// its thin dashed state in force.
void Draw_Tick(const TICK_PLACE& t, const char* format, double value, bool grid)
{
    Draw_OLI_Text_Formatted_Angle(t.Label_X, t.Label_Y, t.Vertical, t.Horizontal, format, value);
    Write_OLI_Picture_Record(" 4 %d\n", Axis_Line);
    Write_Solid_Dash();
    Draw_OLI_Line(t.Tick_X1, t.Tick_Y1, t.Tick_X2, t.Tick_Y2);
    if (grid) {
        Write_Grid_Dash();
        Draw_OLI_Line(t.Grid_X1, t.Grid_Y1, t.Grid_X2, t.Grid_Y2);
    }
}

/// The tick values of an axis: -t, -2t, ... above the minimum, then t, 2t, ... below the maximum; not 0.
template <typename DRAW>
void For_Each_Tick(double step, double minimum, double maximum, DRAW draw)
{
    // The step must be positive, which both axis routines check first; with a step of 0 and a
    // negative minimum this loop would not end. Values are multiplied, not summed, so rounding
    // errors don't pile up. A step of 20 on -50 to 100 gives -20, -40, then 20, 40, 60, 80; the
    // comparison is strict, so 100 gets no tick under the arrowhead.
    for (int i = 1; - i * step > minimum; ++i) {
        draw(-i * step);
    }
    for (int i = 1; i * step < maximum; ++i) {
        draw(i * step);
    }
}

// dx and dy are 0.1 picture units expressed in values, so the arrowhead and the tick lengths look
// the same on paper at any scale. The title height and the solid dash must already be written by
// the caller.
void Draw_X_Axis(const OLI_CHART_FRAME& f, double dx, double dy)
{
    Draw_OLI_Line(f.X_Min, 0, f.X_Max, 0);
    Draw_Arrowhead(f.X_Max + 2 * dx, 0, f.X_Max, -dy, f.X_Max, dy);
    Draw_OLI_Text_Formatted_Angle(f.X_Max + 3 * dx, 0, OLI_Text_Centre,
                                  f.X_Axis_Mode == X_Title_Turned ? OLI_Text_Right : OLI_Text_Left, "%s", f.X_Title);
    if (f.X_Step <= 0) {
        return;
    }
    char format[16];
    // Builds the label format at run time: 1 decimal gives "%.1f".
    std::snprintf(format, sizeof format, "%%.%df", Tick_Decimals(f.X_Step));
    Write_OLI_Picture_Record(" 13 %lf\n", Tick_Text_Height);
    const bool up = f.Y_Axis_Mode == Y_Axis_Up;
    For_Each_Tick(f.X_Step, f.X_Min, f.X_Max, [&](double v) {
        const bool negative = v < 0;
        // With y upwards all labels stand at -2 dy and the sign only changes their alignment; with
        // y downwards the sign also decides on which side of the axis a label stands.
        const double label_y = up ? -2 * dy : negative ? 1.5 * dy : -1.5 * dy;
        const int vertical = up ? (negative ? Text_Top : Text_Bottom) : (negative ? Text_Bottom : Text_Top);
        // The braces fill TICK_PLACE by position: label point, alignments, tick ends, grid ends. A
        // change in the order of its fields must be repeated here and in Draw_Y_Axis.
        Draw_Tick({v, label_y, vertical, OLI_Text_Centre, v, -dy, v, dy, v, f.Y_Min, v, f.Y_Max}, format, v,
                  f.Grid != 0);
    });
}

void Draw_Y_Axis(const OLI_CHART_FRAME& f, double dx, double dy)
{
    // The x axis may have left the smaller tick text and the dashed grid pen behind, so pen, title
    // height and dash are set again before the y axis is drawn.
    Write_OLI_Picture_Record(" 4 %d\n", Axis_Line);
    Write_OLI_Picture_Record(" 13 %lf\n", Axis_Text_Height);
    Write_Solid_Dash();
    Draw_OLI_Line(0, f.Y_Min, 0, f.Y_Max);
    Draw_Arrowhead(0, f.Y_Max + 2 * dy, -dx, f.Y_Max, dx, f.Y_Max);
    Draw_OLI_Text_Formatted_Angle(0, f.Y_Max + 2.5 * dy, f.Y_Axis_Mode == Y_Title_Turned ? Text_Bottom : Text_Top,
                                  OLI_Text_Centre, "%s", f.Y_Title);
    if (f.Y_Step <= 0) {
        return;
    }
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", Tick_Decimals(f.Y_Step));
    Write_OLI_Picture_Record(" 13 %lf\n", Tick_Text_Height);
    const bool right = f.X_Axis_Mode == X_Axis_Right;
    For_Each_Tick(f.Y_Step, f.Y_Min, f.Y_Max, [&](double v) {
        // The label stands to the left of the axis on paper in both cases: that is -1.5 dx when x
        // runs to the right and +1.5 dx when it runs to the left.
        Draw_Tick({right ? -1.5 * dx : 1.5 * dx, v, OLI_Text_Centre, right ? OLI_Text_Right : OLI_Text_Left, -dx, v, dx,
                   v, f.X_Min, v, f.X_Max, v},
                  format, v, f.Grid != 0);
    });
}

} // namespace

void Init_OLI_Chart_Frame(OLI_CHART_FRAME* frame)
{
    *frame = OLI_CHART_FRAME{};
}

int Begin_OLI_Chart(FILE* stream, const OLI_CHART_FRAME* frame)
{
    const OLI_CHART_FRAME& f = *frame;
    OLI_Chart_Valid = 1;
    // Must come before the scales, which divide by these ranges. A reversed range is refused like
    // an empty one, and so is a range of 0.0004, which rounds to 0.
    if (Round_to_Decimals(f.X_Max - f.X_Min, 3) <= 0 || Round_to_Decimals(f.Y_Max - f.Y_Min, 3) <= 0) {
        OLI_Chart_Valid = 0;
        return 1;
    }
    // With the default frame sx is (5 - 1) / 100 = 0.04 picture units per value unit. A margin of
    // 0.5 is then 12.5 in values, so the window runs from -12.5 to 112.5, or from 112.5 to -12.5
    // when x runs to the left.
    const double sx = (f.Width - (f.Left_Margin + f.Right_Margin)) / (f.X_Max - f.X_Min);
    const double sy = (f.Height - (f.Top_Margin + f.Bottom_Margin)) / (f.Y_Max - f.Y_Min);
    const bool right = f.X_Axis_Mode == X_Axis_Right, up = f.Y_Axis_Mode == Y_Axis_Up;
    const double wx1 = right ? f.X_Min - f.Left_Margin / sx : f.X_Max + f.Left_Margin / sx;
    const double wx2 = right ? f.X_Max + f.Right_Margin / sx : f.X_Min - f.Right_Margin / sx;
    const double wy1 = up ? f.Y_Min - f.Bottom_Margin / sy : f.Y_Max + f.Bottom_Margin / sy;
    const double wy2 = up ? f.Y_Max + f.Top_Margin / sy : f.Y_Min - f.Top_Margin / sy;
    // The stream is handed over here alone; the record calls below take none, so the picture must
    // be opened before them.
    Begin_OLI_Picture(stream, wx1, wy1, wx2, wy2, sx, sy, 0.0, nullptr);
    const double dx = Arrow_Unit / sx, dy = Arrow_Unit / sy;
    Write_OLI_Picture_Record(" 13 %lf\n", Axis_Text_Height);
    Write_OLI_Picture_Record(" 16 %d\n", Axis_Size_Value);
    Write_Solid_Dash();
    Draw_X_Axis(f, dx, dy);
    Draw_Y_Axis(f, dx, dy);
    return 0;
}

void End_OLI_Chart()
{
    // A refused chart has no open picture, so an end record would stand alone in the list.
    if (OLI_Chart_Valid) {
        Write_OLI_Picture_Record(" -1\n");
    }
}

void Draw_OLI_Quick_Line_Chart(FILE* stream, int n, const double x[], const double y[], int x_direction,
                               int y_direction, double width, double height)
{
    // The test of n also protects the searches below, whose results are dereferenced and need at
    // least one element.
    if (!OLI_Chart_Valid || n < 1) {
        return;
    }
    // Taking 0 into both ranges keeps the two axes inside the picture: x values from 20 to 80 give
    // the range 0 to 80.
    const double xl = std::min(0.0, *std::min_element(x, x + n)), xh = std::max(0.0, *std::max_element(x, x + n));
    const double yl = std::min(0.0, *std::min_element(y, y + n)), yh = std::max(0.0, *std::max_element(y, y + n));
    if (xh - xl <= 0 || yh - yl <= 0) {
        return; // no range to scale
    }
    // Sets the shared picture state directly instead of through Begin_OLI_Picture. Nothing is
    // restored afterwards, so the scales and angles of a picture still open would be lost.
    Cur_OLI_File = stream;
    Dimension_Text_Toggle = 0;
    Picture_Scale_X = width / (xh - xl);
    Picture_Scale_Y = height / (yh - yl);
    Picture_Scale_Min = std::min(Picture_Scale_X, Picture_Scale_Y);
    Picture_Scale_Max = std::max(Picture_Scale_X, Picture_Scale_Y);
    Picture_Mark_Length = 0.3 / Picture_Scale_Max;
    Text_Angle = 0;
    Picture_Angle = 0;
    Angle_Sign = 1;
    const double sx = Picture_Scale_X, sy = Picture_Scale_Y;
    Write_OLI_Picture_Record("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Write_OLI_Picture_Record("%d\n", -1);
    // The window is in picture units with 1 unit of room on each side. For x from 0 to 80 and a
    // width of 8 the scale is 0.1 and the window runs from -1 to 9, or from 9 to -1 for the other
    // direction.
    const double x1 = x_direction == 1 ? xl * sx - 1 : xh * sx + 1, x2 = x_direction == 1 ? xh * sx + 1 : xl * sx - 1;
    const double y1 = y_direction == 0 ? yl * sy - 1 : yh * sy + 1, y2 = y_direction == 0 ? yh * sy + 1 : yl * sy - 1;
    Write_OLI_Picture_Record("%lf %lf %lf %lf\n", x1, y1, x2, y2);
    Draw_OLI_Line(xl, 0, xh, 0);
    Draw_OLI_Line(0, yl, 0, yh);
    // A single point gives no segment, and the picture then holds just the axes.
    for (int i = 1; i < n; ++i) {
        Draw_OLI_Line(x[i - 1], y[i - 1], x[i], y[i]);
    }
    Write_OLI_Picture_Record(" -1\n");
}
