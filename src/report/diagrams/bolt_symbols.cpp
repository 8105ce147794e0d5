/*
 * Draws bolt symbols and hatched bands as picture records, with matching attributes and strokes
 * for the plot file. Each public function pushes the graphic state, sets its own sizes, dashes and
 * patterns, and pops the state at the end, so the helpers between can change them freely. The bolt
 * function picks a view by kind, while the band function works out offsets first, orders the
 * corners and then writes plot strokes and picture area separately. Both depend on the shared
 * mirror mode, and the band also advances the shared plot numbering.
 */
#include "report/diagrams/bolt_symbols.h"

#include "geometry/directions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/plot/plot_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Serves also as the washer's overhang beyond the head on either side.
constexpr double Washer = 4.0;         ///< washer thickness, model units
constexpr double Bolt_End = 5.0;       ///< the bolt end's projection beyond the nut
constexpr int Solid = 0, Dash_Dot = 2; ///< plot line types
constexpr int Plot_Pen = 1, Schematic_Pen = 3;

bool Mirrored()
{
    return Mirror_Mode == OLI_Mirror_Y;
}

void Write_Size(double value)
{
    Write_OLI_Picture_Record(" 6 %lf\n", value);
}

void Write_Solid_Dash()
{
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
}

// The first number must match the count of lengths in the string: 4 here, 2 for the band's
// pattern, 0 for a solid line.
void Write_Axis_Dash()
{
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
}

// A null plot file skips the attributes, so views can call this whether or not a plot is being
// written.
void Set_Plot_Attributes(int line_type, int pen, int filling)
{
    if (Cur_Plot_File) {
        Set_Plot_Line_Type(line_type);
        Set_Plot_Pen(pen);
        Set_Plot_Filling(filling);
    }
}

/// A face of the side views: its fill pattern and plot filling, then the filled rectangle.
void Fill_Face(int pattern, int filling, double xa, double xb, double ya, double yb)
{
    // Pattern and attributes are set even without colour output; only the rectangle depends on it.
    Set_OLI_Fill_Pattern(pattern);
    Set_Plot_Attributes(Solid, Plot_Pen, filling);
    if (Colour_Output_On) {
        const double x[] = {xa, xb, xb, xa}, y[] = {ya, ya, yb, yb};
        Fill_OLI_Quadrangle(x, y);
    }
}

/// The washer and the three faces of the head (or nut) between head_a and head_b, washer between washer_a and
/// washer_b; the quarter faces swap their shades when the picture is mirrored.
void Draw_Side_View(double d, double y, double washer_a, double washer_b, double head_a, double head_b)
{
    constexpr int Light = 1, Shaded = 19, Middle = 11;
    constexpr int Light_Filling = 4, Shaded_Filling = 1, Middle_Filling = 3;
    // With d = 20 and y = 0 the washer spans -14 to 14, and the faces span -10 to -5, -5 to 5 and
    // 5 to 10.
    Fill_Face(Light, Light_Filling, washer_a, washer_b, y - d / 2 - Washer, y + d / 2 + Washer);
    // Mirroring turns y over, so the outer quarters trade shades to keep the shaded one on the
    // same side of the finished drawing.
    Fill_Face(Mirrored() ? Light : Shaded, Mirrored() ? Light_Filling : Shaded_Filling, head_a, head_b, y - d / 2,
              y - d / 4);
    Fill_Face(Middle, Middle_Filling, head_a, head_b, y - d / 4, y + d / 4);
    Fill_Face(Mirrored() ? Shaded : Light, Mirrored() ? Shaded_Filling : Light_Filling, head_a, head_b, y + d / 4,
              y + d / 2);
}

void Draw_Axis(double xa, double xb, double y)
{
    Write_Size(0.015);
    Write_Axis_Dash();
    if (Cur_Plot_File) {
        Set_Plot_Line_Type(Dash_Dot);
    }
    Draw_OLI_Line(xa, y, xb, y);
}

/// A hexagon with corners at top and bottom, of corner radius r and half width w.
void Fill_Hexagon(double x, double y, double r, double w)
{
    // The side corners lie half a radius above and below the centre. The hexagon is regular only
    // if w is about 0.866 r, which callers must supply: d = 20 gives r = 10 and w = 8.66, and
    // every edge is then about 10 long.
    const double h = r / 2;
    const double px[] = {x + w, x, x - w, x - w, x, x + w};
    const double py[] = {y - h, y - r, y - h, y + h, y + r, y + h};
    if (Colour_Output_On) {
        Fill_OLI_Polygon(6, px, py);
    }
}

void Draw_Hexagon_View(double d, double x, double y, bool inner)
{
    Set_OLI_Fill_Pattern(43);
    Set_Plot_Attributes(Solid, Plot_Pen, 3);
    Fill_Hexagon(x, y, d / 2, 0.433 * d);
    // The inner hexagon has half the size and must follow the outer one, which would otherwise
    // cover it.
    if (inner) {
        Set_OLI_Fill_Pattern(1);
        if (Cur_Plot_File) {
            Set_Plot_Filling(4);
        }
        Fill_Hexagon(x, y, d / 4, 0.216 * d);
    }
    Write_Size(0.015);
    Write_Solid_Dash();
    Draw_OLI_Line(x - 0.8 * d, y, x + 0.8 * d, y);
    Draw_OLI_Line(x, y - 0.8 * d, x, y + 0.8 * d);
}

void Begin_Schematic()
{
    Write_Size(0.035);
    Write_Solid_Dash();
    Set_Plot_Pen(Schematic_Pen);
    Set_Plot_Line_Type(Solid);
}

// The line runs d / 2 past both ends of L, with a cross stroke halfway along each overhang. With x
// = 0, L = 100 and d = 20 it spans -10 to 110, with strokes at -5 and 105.
void Draw_Schematic_Side(double d, double x, double y, double L, bool flag)
{
    Begin_Schematic();
    const double xe = x + L + d / 2;
    Draw_OLI_Line(x - d / 2, y, xe, y);
    Draw_OLI_Line(x - d / 4, y - d / 4, x - d / 4, y + d / 4);
    Draw_OLI_Line(xe - d / 4, y - d / 4, xe - d / 4, y + d / 4);
    if (flag) {
        // The flag's y offsets change sign under mirroring, so that it points the same way in the
        // finished drawing.
        const double m = Mirrored() ? -1.0 : 1.0;
        Draw_OLI_Line(xe - d / 4, y + m * d / 4, xe, y + m * d / 2);
        Draw_OLI_Line(xe, y + m * d / 2, xe + 0.12 * d, y + m * 0.38 * d);
    }
}

void Draw_Schematic_End(double d, double x, double y, bool flag)
{
    Begin_Schematic();
    Draw_OLI_Line(x, y - 0.6 * d, x, y + 0.6 * d);
    Draw_OLI_Line(x - 0.6 * d, y, x + 0.6 * d, y);
    Set_OLI_Fill_Pattern(64);
    if (Cur_Plot_File) {
        Set_Plot_Filling(0);
    }
    Fill_OLI_Circle(x, y, 0.2 * d);
    if (flag) {
        const double m = Mirrored() ? -1.0 : 1.0;
        // The stroke runs at 45 degrees and is about 0.6 d long (0.426 times the square root of
        // 2), as long as an arm of the cross.
        Draw_OLI_Line(x, y, x + 0.426 * d, y + m * 0.426 * d);
        Draw_OLI_Line(x + 0.426 * d, y + m * 0.426 * d, x + 0.546 * d, y + m * 0.246 * d);
    }
}

// Ox and Oy lead from the edge to the band's far edge; Hx and Hy lead from a stroke's start to its
// end.
struct BAND_SIDE
{
    double Ox, Oy, Hx, Hy;
};

/// The far edge's offset and the plot stroke of a band side. The stroke factor is 1.41: a stroke across the band
/// of a horizontal edge ends 0.003 w short of its far edge.
BAND_SIDE Band_Side(double a, double w, int side)
{
    const double s = std::sin(a), c = std::cos(a), k = 1.41 * w;
    const double quarter = std::numbers::pi / 4;
    // Sides 0 and 1 are opposite offsets, and so are 2 and 3. At angle 0, sides 0 and 2 both give
    // (0, -w); at a right angle, side 0 gives (-w, 0) but side 2 gives (w, 0).
    switch (side) {
    case 0:
        return {-w * s, -w * c, k * std::sin(a - quarter), -k * std::cos(a - quarter)};
    case 1:
        return {w * s, w * c, k * std::sin(a - quarter), k * std::cos(a - quarter)};
    case 2:
        return {w * s, -w * c, k * std::sin(a + quarter), k * std::cos(a + quarter)};
    case 3:
        return {-w * s, w * c, k * std::sin(a - quarter), k * std::cos(a - quarter)};
    default:
        // An unknown side gives no offset: the stroke writer returns early and the area collapses
        // onto the edge.
        return {0, 0, 0, 0};
    }
}

// Expects ax and ay to be the larger end coordinates as plotted, since the loop counts up to them.
// For an unmirrored edge (0, 0)-(10, 0) with w = 2 and side 1, strokes start at x = 0, 2, 4, 6, 8
// and 10.
void Write_Plot_Strokes(double ax, double ay, double bx, double by, double apx, double apy, const BAND_SIDE& b)
{
    Set_Plot_Line_Type(Solid);
    Set_Plot_Pen(0);
    // These records are written directly, not through the drawing primitives, so the mirroring is
    // applied here. The arguments are copies; the caller's corners stay unmirrored for its fill.
    if (Mirrored()) {
        ay = Mirror_Axis_Sum - ay;
        by = Mirror_Axis_Sum - by;
        apy = Mirror_Axis_Sum - apy;
    }
    // The offset's components trade places, which turns the step across the band into one along
    // the edge: an offset of (0, 2) steps by (2, 0).
    const double step_x = std::fabs(b.Oy), step_y = std::fabs(b.Ox);
    if (step_x == 0 && step_y == 0) {
        return; // no step: the loop would not advance
    }
    const double x_low = std::min(bx, apx), x_high = std::max(bx, apx);
    const double y_low = std::min(by, apy), y_high = std::max(by, apy);
    for (double x = x_low, y = y_low; x <= ax && y <= ay; x += step_x, y += step_y) {
        // The comparison is strict, so the slightly short stroke factor matters: with w = 2 a
        // stroke rises 1.994 and passes below 2, where a full diagonal would reach the limit.
        if (x + b.Hx < x_high && y + b.Hy < y_high) {
            Write_Plot_Record("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", Plot_Entity_Number, Plot_Point_Number, x,
                              y, Plot_Point_Number + 1, 0, Solid);
            Write_Plot_Record("-point @%d %lf %lf\n", Plot_Point_Number + 1, x + b.Hx, y + b.Hy);
            // A stroke uses one entity number and two point numbers, for its start and its end.
            // Skipped strokes use none, so the numbering has no gaps.
            Plot_Entity_Number += 1;
            Plot_Point_Number += 2;
        }
    }
}

} // namespace

void Draw_OLI_Bolt_Symbol(int /*unused*/, int kind, double d, double x, double y, double L)
{
    Push_OLI_Graphic_State();
    Write_Size(0.02);
    switch (kind) {
    case OLI_BOLT_HEAD_SIDE:
        // With x = 0 and d = 20 the washer spans -4 to 0, the head -14 to -4 and the axis -34 to
        // 16. The nut view is the same layout reflected about x.
        Draw_Side_View(d, y, x - Washer, x, x - Washer - d / 2, x - Washer);
        Draw_Axis(x - Washer - 1.5 * d, x - Washer + d, y);
        break;
    case OLI_BOLT_NUT_SIDE:
        Draw_Side_View(d, y, x, x + Washer, x + Washer, x + Washer + d / 2);
        // The bolt end keeps the line type and pen left by the last face; only pattern and filling
        // change.
        Set_OLI_Fill_Pattern(20);
        if (Cur_Plot_File) {
            Set_Plot_Filling(3);
        }
        if (Colour_Output_On) {
            const double xa = x + Washer + d / 2, xb = xa + Bolt_End;
            const double px[] = {xa, xb, xb, xa}, py[] = {y - 0.34 * d, y - 0.34 * d, y + 0.34 * d, y + 0.34 * d};
            Fill_OLI_Quadrangle(px, py);
        }
        Draw_Axis(x + Washer - d, x + Washer + 1.5 * d, y);
        break;
    case OLI_BOLT_HEXAGON:
    case OLI_BOLT_HEXAGON_INNER:
        Draw_Hexagon_View(d, x, y, kind == OLI_BOLT_HEXAGON_INNER);
        break;
    case OLI_BOLT_LINE_FLAGGED:
    case OLI_BOLT_LINE:
        Draw_Schematic_Side(d, x, y, L, kind == OLI_BOLT_LINE_FLAGGED);
        break;
    case OLI_BOLT_END_VIEW_FLAGGED:
    case OLI_BOLT_END_VIEW:
        Draw_Schematic_End(d, x, y, kind == OLI_BOLT_END_VIEW_FLAGGED);
        break;
    default:
        // Unknown kinds leave the switch rather than the function, so the pushed state is still
        // popped.
        break;
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side)
{
    const BAND_SIDE b = Band_Side(Calc_Line_Angle(x1, y1, x2, y2), w, side);
    Push_OLI_Graphic_State();
    Write_Size(0.0);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Set_OLI_Fill_Pattern(45);
    double ax = x1, ay = y1, bx = x2, by = y2;
    double apx = x1 + b.Ox, apy = y1 + b.Oy, bpx = x2 + b.Ox, bpy = y2 + b.Oy;
    // Afterwards ax holds the larger x of the edge, with apx as its partner on the far edge.
    if (x1 <= x2) {
        std::swap(ax, bx);
        std::swap(apx, bpx);
    }
    // Gives ay the larger y as plotted. Under mirroring that is the smaller model y, hence the
    // reversed test.
    const bool swap_y = (y1 < y2 && Mirror_Mode == OLI_Mirror_None) || (y1 > y2 && Mirrored()) || y1 == y2;
    if (swap_y) {
        std::swap(ay, by);
        std::swap(apy, bpy);
    }
    if (Cur_Plot_File) {
        Write_Plot_Strokes(ax, ay, bx, by, apx, apy, b);
    }
    if (Colour_Output_On) {
        FILE* plot = Cur_Plot_File;
        Cur_Plot_File = nullptr; // the plot file has the strokes; it gets no area
        const double px[] = {bx, ax, apx, bpx}, py[] = {by, ay, apy, bpy};
        Fill_OLI_Quadrangle(px, py);
        // Must be restored before returning, or later drawing would no longer reach the plot file.
        Cur_Plot_File = plot;
    }
    Pop_OLI_Graphic_State();
}
