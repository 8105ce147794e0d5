// Sections of the cross-section editor on the screen: thin-walled sections through a sheet-line model, polygon
// sections as filled polygons with holes, each with its axes, centroid and shear centre on request.

#include "ui/drawings/profile_in_box.h"

#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "sections/profiles/sheet_line_drawing.h"
#include "sections/profiles/sheet_line_model.h"
#include "sections/sketch/editor_outline_points.h"
#include "sections/sketch/sketch_primitives.h"
#include "ui/drawings/screen_primitives.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degree = Pi / 180.0;
/// Turns up to this (degrees) leave a thin-walled section unturned.
constexpr double Least_Turn = 0.01;
/// Principal axes are drawn for principal angles beyond this (degrees; for polygon sections in radians below).
constexpr double Least_Principal_Angle = 0.1;
// About 0.057 degrees, so polygon sections switch to principal axes at a smaller angle than the
// 0.1 degrees of thin-walled ones.
constexpr double Least_Principal_Angle_Radians = 0.001;
constexpr double Least_Scale = 0.001;
constexpr double Least_Extent = 1.0;              // mm
constexpr double Least_Shear_Centre_Offset = 0.1; // mm
constexpr int Fit_Margin = 10;
constexpr int Axis_Length = 30;
constexpr int Label_Offset = 4;
/// The principal-axis letters of the reports' character set.
constexpr char Principal_Axis_1[] = {static_cast<char>(0xC1), 0};
constexpr char Principal_Axis_2[] = {static_cast<char>(0xD3), 0};
constexpr unsigned char Centre_Dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
constexpr int Centre_Dot_Half = 2;

/// The model of the last thin-walled drawing, kept until the next one.
std::unique_ptr<SHEET_LINE_MODEL> Box_Sheet_Line_Model;

/// The polygon points of the last polygon section in mm with their polygon numbers, and its screen points.
struct BOX_SCRATCH
{
    // All arrays share one capacity. Walk_Polygons collects at most one screen point per outline
    // point, so sx and sy cannot run past it while the outline itself fits.
    std::array<double, Editor_Outline_Size> y{}, z{};
    std::array<int, Editor_Outline_Size> polygon{};
    std::array<int, Editor_Outline_Size> sx{}, sy{};
};
// One buffer for the whole program: Draw_Polygons fills y, z and polygon, and both walks then read
// them and overwrite sx and sy. A nested or concurrent drawing would destroy the points of the one
// in progress.
BOX_SCRATCH& Scratch()
{
    static BOX_SCRATCH scratch;
    return scratch;
}

// Draws in the current foreground colour, so the caller sets it first; both callers have green
// active.
void Shear_Centre_Mark(int Mx, int My)
{
    pxText(Mx + Label_Offset, My, "M", 1);
    pxMask(Mx - Centre_Dot_Half, My - Centre_Dot_Half, Mx + Centre_Dot_Half, My + Centre_Dot_Half, Centre_Dot, 1);
}

bool Has_Shear_Centre_Offset(const STEEL_PROFILE& p)
{
    // y_M and z_M are measured from the centroid, not from the section's origin. An offset above
    // 0.1 mm in either direction is enough; below that the mark would coincide with the "S".
    return std::fabs(p.values.y_M) > Least_Shear_Centre_Offset || std::fabs(p.values.z_M) > Least_Shear_Centre_Offset;
}

/// A section point turned like the nodes of a thin-walled section: by -angle about (0, 0), so that the drawing
/// turns counter-clockwise on the screen.
void Turn_Like_Nodes(double& y, double& z, double angle)
{
    if (std::fabs(angle) > Least_Turn) {
        Rotate_Point(y, z, 0.0, 0.0, -angle * Degree);
    }
}

void Thin_Walled_Axes(int x1, int y1, double s, const STEEL_PROFILE& p, double angle)
{
    double ys = p.values.y_s, zs = p.values.z_s;
    // The centroid takes the same turn as the nodes, otherwise "S" and the axes would leave the
    // turned section. Unturned, with s = 2, x1 = 300, y1 = 100, y_s = 50 and z_s = 100, it lands
    // at (200, 300).
    Turn_Like_Nodes(ys, zs, angle);
    const int Sx = x1 - Round_to_Int(s * ys), Sy = y1 + Round_to_Int(s * zs);
    const double a = angle * Degree;
    // alpha is in degrees here and is converted only for the arrows. The principal axes are drawn
    // in addition to y and z, whereas Polygon_Axes draws them instead.
    if (std::fabs(p.values.alpha) > Least_Principal_Angle) {
        pxFgc(GUI_Colour_Table.brown_1);
        Draw_Screen_Arrow(Sx, Sy, Axis_Length, Principal_Axis_1, p.values.alpha * Degree + a);
        Draw_Screen_Arrow(Sx, Sy, Axis_Length, Principal_Axis_2, p.values.alpha * Degree + a + Pi / 2);
    }
    pxFgc(GUI_Colour_Table.green);
    Draw_Screen_Arrow(Sx, Sy, Axis_Length, "y", a);
    Draw_Screen_Arrow(Sx, Sy, Axis_Length, "z", a + Pi / 2);
    pxText(Sx + Label_Offset, Sy, "S", 1);
    if (Has_Shear_Centre_Offset(p)) {
        // The sum gives the shear centre from the section's origin. It has to be formed before the
        // turn, because the turn is about (0, 0) and not about the centroid.
        double ym = p.values.y_s + p.values.y_M, zm = p.values.z_s + p.values.z_M;
        Turn_Like_Nodes(ym, zm, angle);
        Shear_Centre_Mark(x1 - Round_to_Int(s * ym), y1 + Round_to_Int(s * zm));
    }
}

void Draw_Thin_Walled(int x1, int y1, double s, const STEEL_PROFILE& p, int show_axes, double angle)
{
    // Frees the previous model before the next one is built, so that two never exist at once.
    Box_Sheet_Line_Model.reset();
    Box_Sheet_Line_Model = New_Sheet_Line_Model(static_cast<int>(p.nodes.size()), static_cast<int>(p.lines.size()));
    SHEET_LINE_MODEL* model = Box_Sheet_Line_Model.get();
    // Without a model the sheet lines are left out, but the axes below are still drawn, as they
    // need only the profile's values.
    if (model) {
        for (std::size_t i = 0; i < p.nodes.size(); ++i) {
            double y = p.nodes[i].y, z = p.nodes[i].z;
            Turn_Like_Nodes(y, z, angle);
            Set_Sheet_Line_Node(model, static_cast<int>(i), y, z);
        }
        for (std::size_t j = 0; j < p.lines.size(); ++j) {
            const PROFILE_LINE& line = p.lines[j];
            // Lines name their nodes by number while the model wants indices. A line with an
            // unknown end node is skipped, and the other lines keep their own index j.
            const int a = Find_Profile_Node_Index(&p, line.start_node), b = Find_Profile_Node_Index(&p, line.end_node);
            if (a < 0 || b < 0) {
                continue;
            }
            Set_Sheet_Line(model, static_cast<int>(j), a, b, 0.0, line.t_start, line.t_end, 0.0, 0.0, line.r_start_left,
                           line.r_end_left, line.r_start_right, line.r_end_right);
        }
        // Must come after all nodes and lines are set and before the extents are read for the
        // screen rectangle.
        Calc_Sheet_Line_Outlines(model);
        const int W = Round_to_Int(s * (model->y_max - model->y_min));
        const int H = Round_to_Int(s * (model->z_max - model->z_min));
        // y points left on the screen, so the largest y gives the left edge. With s = 2, x1 = 400
        // and y from -50 to 150, left is 100 and W is 400; the right edge at 500 leaves the origin
        // at x1.
        const int left = x1 - Round_to_Int(s * model->y_max), top = y1 + Round_to_Int(s * model->z_min);
        // The sheet-line drawing's style is shared with the sheets that show sheet lines: put it back.
        const SHEET_LINE_SCREEN_STYLE saved = Sheet_Line_Screen_Style;
        Set_Sheet_Line_Colours(GUI_Colour_Table.light_violet, GUI_Colour_Table.black, 0, Sheet_Line_Default_Colour,
                               Sheet_Line_Default_Colour);
        Draw_Sheet_Line_Model(model, left, top, left + W, top + H);
        Sheet_Line_Screen_Style = saved;
    }
    if (show_axes) {
        Thin_Walled_Axes(x1, y1, s, p, angle);
    }
}

/// Draws the polygons of one walk: solid ones over the negative polygon numbers (a number below the current one
/// starts a polygon), holes over the positive ones (a number above the current one starts one).
void Walk_Polygons(int n, double s, int ox, int oy, bool holes)
{
    BOX_SCRATCH& b = Scratch();
    const int fill = holes ? GUI_Colour_Table.sheet_background : GUI_Colour_Table.light_violet;
    // Starting from 0 lets the first negative number open a solid and the first positive one a
    // hole. For the numbers -1 -1 -1 1 1 1 -2 -2 -2 the solid walk draws -1 and -2 and passes over
    // the 1s; the hole walk draws only 1.
    int current = 0, count = 0;
    auto flush = [&] {
        if (count > 0) {
            Draw_Profile_Polygon_on_Screen(count, b.sx.data(), b.sy.data(), fill, 1, GUI_Colour_Table.black);
        }
        count = 0;
    };
    for (int k = 0; k < n; ++k) {
        const int number = b.polygon[k];
        const bool starts = holes ? number > current : number < current;
        // The sign test keeps points numbered 0 out of both walks, since current is still 0 before
        // the first polygon.
        const bool continues = number == current && (holes ? current > 0 : current < 0);
        if (starts) {
            flush();
            current = number;
        } else if (!continues) {
            continue;
        }
        b.sx[count] = ox + Round_to_Int(s * b.y[k]);
        b.sy[count] = oy + Round_to_Int(s * b.z[k]);
        ++count;
    }
    // A polygon is otherwise drawn only when the next one starts, so the last one is still pending
    // here.
    flush();
}

void Polygon_Axes(int ox, int oy, double s, const STEEL_PROFILE& p)
{
    const int Sx = ox - Round_to_Int(s * p.values.y_s), Sy = oy + Round_to_Int(s * p.values.z_s);
    const double alpha = p.values.alpha * Degree;
    pxFgc(GUI_Colour_Table.green);
    // Principal axes replace y and z here; the view's angle plays no part, since polygon sections
    // are not turned.
    if (std::fabs(alpha) >= Least_Principal_Angle_Radians) {
        Draw_Screen_Arrow(Sx, Sy, Axis_Length, Principal_Axis_1, alpha);
        Draw_Screen_Arrow(Sx, Sy, Axis_Length, Principal_Axis_2, alpha + Pi / 2);
    } else {
        Draw_Screen_Arrow(Sx, Sy, Axis_Length, "y", 0.0);
        Draw_Screen_Arrow(Sx, Sy, Axis_Length, "z", Pi / 2);
    }
    pxText(Sx + Label_Offset, Sy, "S", 1);
    if (Has_Shear_Centre_Offset(p)) {
        Shear_Centre_Mark(static_cast<int>(Sx - s * p.values.y_M), static_cast<int>(Sy + s * p.values.z_M));
    }
}

void Draw_Polygons(int x1, int y1, int x2, int y2, double scale, const STEEL_PROFILE& p, int show_axes)
{
    BOX_SCRATCH& b = Scratch();
    const int n = Get_Editor_Outline_Points_if_Profile(&p, b.y.data(), b.z.data(), b.polygon.data(), nullptr);
    double s = scale;
    int ox = x1, oy = y1;
    if (scale < Least_Scale) {
        // Fitting needs points to measure. With a given scale an empty outline draws no polygons,
        // but its axes still appear.
        if (n <= 0) {
            return;
        }
        double W = 0.0, H = 0.0;
        for (int k = 0; k < n; ++k) {
            // The extent runs from 0 to the largest coordinate, matching the origin that is placed
            // at the inner corner of the margin.
            W = std::max(W, b.y[k]);
            H = std::max(H, b.z[k]);
        }
        if (W < Least_Extent || H < Least_Extent) {
            return;
        }
        const double sx = (x2 - Fit_Margin - (x1 + Fit_Margin)) / W;
        const double sy = (y2 - Fit_Margin - (y1 + Fit_Margin)) / H;
        // The smaller factor fits both directions, and the other side shrinks to the section. A
        // box of 220 x 120 pixels and a section of 400 x 100 mm give sx = 0.5 and sy = 1, so s =
        // 0.5 and the height becomes 20 + 50 = 70.
        if (sy <= sx) {
            s = sy;
            x2 = x1 + 2 * Fit_Margin + Round_to_Int(W * s);
        } else {
            s = sx;
            y2 = y1 + 2 * Fit_Margin + Round_to_Int(H * s);
        }
        pxFgc(GUI_Colour_Table.sheet_background);
        pxRect(x1, y1, x2, y2);
        ox = x1 + Fit_Margin;
        oy = y1 + Fit_Margin;
    }
    // Solids first: holes are painted over them in the background colour, so the reverse order
    // would fill them in again.
    Walk_Polygons(n, s, ox, oy, false);
    Walk_Polygons(n, s, ox, oy, true);
    if (show_axes) {
        Polygon_Axes(ox, oy, s, p);
    }
}

} // namespace

void Draw_Profile_in_Box(int x1, int y1, int x2, int y2, double scale, const STEEL_PROFILE* profile, int show_axes,
                         double angle)
{
    // The drawing routines change the foreground colour and do not restore it. Their early returns
    // also come back to this function, which resets it at its end.
    const int caller_colour = pxQFgc();
    pxFgc(GUI_Colour_Table.sheet_background);
    pxRect(x1, y1, x2, y2);
    const bool usable = profile && profile->kind == PROFILE_EDITOR && !profile->nodes.empty();
    // A section with object_type set must have no lines, and one without it must have some; a
    // contradictory profile matches neither case.
    const bool thin_walled = usable && !profile->object_type && !profile->lines.empty();
    const bool polygons = usable && profile->object_type && profile->lines.empty();
    if (thin_walled) {
        // x2 and y2 are not passed on: for thin-walled sections they bound only the filled
        // background, and the scale is used as given, without fitting.
        Draw_Thin_Walled(x1, y1, scale, *profile, show_axes, angle);
    } else if (polygons) {
        Draw_Polygons(x1, y1, x2, y2, scale, *profile, show_axes);
    }
    pxFgc(caller_colour);
}

void Release_Profile_Box_Model()
{
    // May be called at any time between drawings, also when no model is held.
    Box_Sheet_Line_Model.reset();
}
