// Draw_Profile_on_Screen: the checks, the scale and reference point, the centroid, the rotation and the filling and
// outlining of the section's outline, and the order in which the details follow.

#include "ui/drawings/profile_view.h"

#include "base/out_of_memory.h"
#include "geometry/polygon_offset.h"
#include "host/screen/drawing.h"
#include "report/pictures/gui_colours.h"
#include "sections/profiles/profile_check.h"
#include "ui/drawings/profile_view_internal.h"
#include "ui/drawings/screen_primitives.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;
/// Scales below this mean: fit the profile into the box.
constexpr double Least_Scale = 0.001;
/// Room left free on each side of a fitted profile, pixels.
constexpr int Fit_Margin = 10;
/// A fitted section narrower or lower than this is not drawn (mm).
constexpr double Least_Extent = 1.0;
/// Outline widths from this on draw the halo outline.
constexpr int Halo_Width = 3;
/// Corners of the polygons of round sections.
constexpr int Round_Corners = 32;
constexpr int Largest_Type = PROFILE_TROUGH;

bool Is_I_Type(int type)
{
    return Match_Profile_Family(PROFILE_I, type) != 0;
}

/// Width and height of the section in mm, as the fitting sees it.
void Section_Extent(const STEEL_PROFILE& p, double& W, double& H)
{
    H = p.h;
    switch (p.type) {
    case PROFILE_FLAT:
        W = p.t_w;
        break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        W = p.h;
        break;
    case PROFILE_ANGLE:
        W = p.h;
        H = p.b_o;
        break;
    case PROFILE_TROUGH:
        W = std::max(p.b_o, p.b_u);
        break;
    case PROFILE_BOX:
        W = std::max(p.b_o + 2 * p.u_o, p.b_u + 2 * p.u_u);
        break;
    default:
        W = Is_I_Type(p.type) ? std::max(p.b_o, p.b_u) : p.b_o;
        break;
    }
}

/// The reference point's offset from the fitted box's inner corner.
void Fitted_Reference_Offset(const PROFILE_FRAME& f, int& dx, int& dy)
{
    const STEEL_PROFILE& p = *f.profile;
    const bool mirror_z = f.view->mirror_z != 0;
    dx = 0;
    dy = 0;
    switch (p.type) {
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        dx = Round_to_Int(f.s * p.h / 2);
        break;
    case PROFILE_ANGLE:
        dy = mirror_z ? 0 : f.P(p.b_o);
        break;
    case PROFILE_C:
    case PROFILE_U:
        dy = Round_to_Int(f.s * p.h / 2);
        break;
    case PROFILE_RHS:
    case PROFILE_Z:
        dx = Round_to_Int(f.s * p.b_o / 2);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        dx = Round_to_Int(f.s * p.b_o / 2);
        dy = mirror_z ? f.P(p.h) : 0;
        break;
    case PROFILE_BOX:
        dx = Round_to_Int(f.s * std::max(p.b_o + 2 * p.u_o, p.b_u + 2 * p.u_u) / 2);
        break;
    case PROFILE_TROUGH:
        dx = Round_to_Int(f.s * std::max(p.b_o, p.b_u) / 2);
        break;
    default:
        if (Is_I_Type(p.type)) {
            dx = Round_to_Int(f.s * std::max(p.b_o, p.b_u) / 2);
        }
        break;
    }
}

/// Scale and reference point; fits the section into the box (filling its background) when no scale is given.
/// False when a fitted section is too small to draw.
bool Set_Scale_and_Reference(PROFILE_FRAME& f)
{
    const PROFILE_VIEW& v = *f.view;
    if (v.scale >= Least_Scale) {
        f.s = v.scale;
        f.X0 = v.x1;
        f.Y0 = v.y1;
        return true;
    }
    double W = 0.0, H = 0.0;
    Section_Extent(*f.profile, W, H);
    if (W < Least_Extent || H < Least_Extent) {
        return false;
    }
    int x2 = v.x2, y2 = v.y2;
    const double sx = (x2 - Fit_Margin - (v.x1 + Fit_Margin)) / W;
    const double sy = (y2 - Fit_Margin - (v.y1 + Fit_Margin)) / H;
    if (sy <= sx) {
        f.s = sy;
        x2 = v.x1 + 2 * Fit_Margin + Round_to_Int(W * f.s);
    } else {
        f.s = sx;
        y2 = v.y1 + 2 * Fit_Margin + Round_to_Int(H * f.s);
    }
    pxFgc(GUI_Colour_Table.sheet_background);
    pxRect(v.x1, v.y1, x2, y2);
    int dx = 0, dy = 0;
    Fitted_Reference_Offset(f, dx, dy);
    f.X0 = v.x1 + Fit_Margin + dx;
    f.Y0 = v.y1 + Fit_Margin + dy;
    return true;
}

/// The centroid on the screen before the rotation, from the profile's centroid (y_s to the left, z_s down).
void Set_Centroid(PROFILE_FRAME& f)
{
    const STEEL_PROFILE& p = *f.profile;
    const int ys = f.P(p.values.y_s), zs = f.P(p.values.z_s);
    const bool mirror_z = f.view->mirror_z != 0;
    int Xo = f.X0, Yo = f.Y0;
    switch (p.type) {
    case PROFILE_ANGLE:
        // The angle's section axes lie the other way round on the screen: z horizontal, y vertical. A mirrored
        // angle keeps its centroid in the mirrored section.
        f.Sx = f.view->mirror_y ? f.X0 - (f.P(p.h) - zs) : f.X0 + f.P(p.h) - zs;
        f.Sy = mirror_z ? f.Y0 - ys : f.Y0 + ys;
        return;
    case PROFILE_FLAT:
        f.Sx = f.view->mirror_y ? f.X0 + ys : f.X0 - ys;
        f.Sy = f.Y0 + zs;
        return;
    case PROFILE_Z:
    case PROFILE_TROUGH:
        f.Sx = f.X0;
        f.Sy = f.Y0 + zs;
        return;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        Xo = f.X0 - Round_to_Int(f.s * p.h / 2);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Yo = f.Y0 - Round_to_Int(f.s * p.h / 2);
        break;
    case PROFILE_RHS:
        Xo = f.X0 - Round_to_Int(f.s * p.b_o / 2);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        // Upside down the flange lies at the reference point, at the bottom: z_s counts up from it.
        f.Sx = f.X0 - Round_to_Int(f.s * p.b_o / 2) - ys;
        f.Sy = mirror_z ? f.Y0 - zs : f.Y0 + zs;
        return;
    case PROFILE_BOX:
        Xo = f.X0 - Round_to_Int(f.s * std::max(p.b_o + 2 * p.u_o, p.b_u + 2 * p.u_u) / 2);
        break;
    default:
        if (Is_I_Type(p.type)) {
            Xo = f.X0 - Round_to_Int(f.s * std::max(p.b_o, p.b_u) / 2);
        }
        break;
    }
    f.Sx = Xo - ys;
    f.Sy = Yo + zs;
}

/// Turns the outline by the view's angle: hollow rectangles, boxes and Z sections about the centroid, the other
/// open sections (and their centroid) about the reference point; round sections not at all.
void Rotate_Contour(PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    switch (f.type) {
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return;
    case PROFILE_Z:
        Rotate_Screen_Points(f.Sx, f.Sy, c.x.data(), c.y.data(), c.n, f.a);
        return;
    case PROFILE_RHS:
    case PROFILE_BOX:
        Rotate_Screen_Points(f.Sx, f.Sy, c.x.data(), c.y.data(), c.n, f.a);
        Rotate_Screen_Points(f.Sx, f.Sy, c.ix.data(), c.iy.data(), c.inner_n, f.a);
        return;
    default:
        Rotate_Screen_Points(f.X0, f.Y0, c.x.data(), c.y.data(), c.n, f.a);
        Rotate_Screen_Point(f.X0, f.Y0, &f.Sx, &f.Sy, f.a);
        return;
    }
}

void Draw_Edges(int n, const int x[], const int y[], int width)
{
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        pxTkLn(x[i], y[i], x[j], y[j], width);
    }
}

/// The outline of n points: thin outlines in the outline colour; from Halo_Width on the outline offset outward by
/// the width in the outline colour and the true edge thin in black. Leaves black as the foreground.
void Outline_Contour(const PROFILE_VIEW& v, int n, const int x[], const int y[])
{
    if (v.outline_colour < 0 || n <= 0) {
        return;
    }
    if (v.outline_width < Halo_Width) {
        pxFgc(v.outline_colour);
        Draw_Edges(n, x, y, v.outline_width);
        pxFgc(GUI_Colour_Table.black);
        return;
    }
    std::vector<double> hx, hy;
    try {
        hx.assign(x, x + n);
        hy.assign(y, y + n);
    } catch (const std::bad_alloc&) {
        Abort_Out_of_Memory();
    }
    Offset_Polygon(hx, hy, v.outline_width);
    std::vector<int> ex(n), ey(n);
    for (int i = 0; i < n; ++i) {
        ex[i] = static_cast<int>(hx[i]);
        ey[i] = static_cast<int>(hy[i]);
    }
    pxFgc(v.outline_colour);
    Draw_Edges(n, ex.data(), ey.data(), 1);
    pxFgc(GUI_Colour_Table.black);
    Draw_Edges(n, x, y, 1);
}

/// The inner edges of hollow sections, black, after the outer outline.
void Outline_Inner(const PROFILE_VIEW& v, const SCREEN_CONTOUR& c)
{
    if (v.outline_colour < 0) {
        return;
    }
    pxFgc(GUI_Colour_Table.black);
    Draw_Edges(c.inner_n, c.ix.data(), c.iy.data(), v.outline_width < Halo_Width ? v.outline_width : 1);
}

void Draw_Round_Sections(const PROFILE_FRAME& f)
{
    const PROFILE_VIEW& v = *f.view;
    const STEEL_PROFILE& p = *f.profile;
    const int ro = Round_to_Int(f.s * p.h / 2);
    const int cx = f.X0, cy = f.Y0 + ro;
    const bool full_disc = f.type == PROFILE_ROUND_BAR || (f.options & VIEW_NO_INNER_OUTLINE);
    if (f.type == PROFILE_CHS && v.outline_width >= Halo_Width) {
        const int black = GUI_Colour_Table.black;
        Draw_Screen_Polygon(cx, cy, ro + v.outline_width / 2, Round_Corners, v.fill_colour, v.outline_width,
                            v.outline_colour);
        Draw_Screen_Polygon(cx, cy, ro, Round_Corners, -1, 1, black);
        if (!(f.options & VIEW_NO_INNER_OUTLINE)) {
            Draw_Screen_Polygon(cx, cy, ro - f.P(p.t_w), Round_Corners, f.inner_colour, 1, black);
        }
        return;
    }
    if (full_disc) {
        Draw_Screen_Polygon(cx, cy, ro, Round_Corners, v.fill_colour, v.outline_width, v.outline_colour);
    } else {
        Draw_Screen_Regular_Polygon(cx, cy, ro, ro - f.P(p.t_w), Round_Corners, v.fill_colour, v.outline_width,
                                    v.outline_colour);
    }
}

/// Fills and outlines the rotated outline of the frame's section.
void Draw_Contour(const PROFILE_FRAME& f, const SCREEN_CONTOUR& c)
{
    const PROFILE_VIEW& v = *f.view;
    if (f.type == PROFILE_ROUND_BAR || f.type == PROFILE_CHS) {
        Draw_Round_Sections(f);
        return;
    }
    if (f.type == PROFILE_RHS) {
        if (v.fill_colour >= 0) {
            if (f.options & VIEW_SOLID_RHS) {
                pxFgc(v.fill_colour);
                pxFill(c.n, c.x.data(), c.y.data());
            } else {
                // The outer points, the first again, then the inner ones backwards: the hole stays open.
                std::array<int, SCREEN_CONTOUR::Outer_Capacity> rx{}, ry{};
                int m = 0;
                for (int k = 0; k < c.n; ++k, ++m) {
                    rx[m] = c.x[k];
                    ry[m] = c.y[k];
                }
                rx[m] = c.x[0];
                ry[m++] = c.y[0];
                rx[m] = c.ix[0];
                ry[m++] = c.iy[0];
                for (int k = c.inner_n - 1; k >= 0; --k, ++m) {
                    rx[m] = c.ix[k];
                    ry[m] = c.iy[k];
                }
                pxFgc(v.fill_colour);
                pxFill(m, rx.data(), ry.data());
            }
        }
        Outline_Contour(v, c.n, c.x.data(), c.y.data());
        if (!(f.options & (VIEW_NO_INNER_OUTLINE | VIEW_SOLID_RHS))) {
            Outline_Inner(v, c);
        }
        return;
    }
    if (v.fill_colour >= 0) {
        pxFgc(v.fill_colour);
        pxFill(c.n, c.x.data(), c.y.data());
        if (f.type == PROFILE_BOX) {
            pxFgc(f.inner_colour);
            pxFill(c.inner_n, c.ix.data(), c.iy.data());
        }
    }
    Outline_Contour(v, c.n, c.x.data(), c.y.data());
    if (f.type == PROFILE_BOX && !(f.options & VIEW_NO_INNER_OUTLINE)) {
        Outline_Inner(v, c);
    }
}

} // namespace

void Init_Profile_View(PROFILE_VIEW* view)
{
    if (view) {
        *view = PROFILE_VIEW{};
    }
}

void Draw_Profile_on_Screen(const PROFILE_VIEW* view, int options)
{
    if (!view || !view->profile || Check_Profile(view->profile, nullptr, 0, "") != 0) {
        return;
    }
    STEEL_PROFILE& profile = *view->profile;
    if (profile.type <= PROFILE_DEFAULT || profile.type > Largest_Type) {
        return;
    }
    const int caller_colour = pxQFgc();
    PROFILE_FRAME frame;
    frame.view = view;
    frame.profile = &profile;
    frame.type = profile.type;
    frame.options = options;
    frame.inner_colour = view->inner_colour < 0 ? GUI_Colour_Table.sheet_background : view->inner_colour;
    frame.a = view->angle * Degree;
    Get_Profile_Corner_Sizes(&profile, &frame.c1, &frame.c2, &frame.c3, &frame.c4);
    if (!Set_Scale_and_Reference(frame)) {
        pxFgc(caller_colour);
        return;
    }
    Set_Centroid(frame);
    SCREEN_CONTOUR contour;
    Build_Screen_Contour(frame, contour);
    Rotate_Contour(frame, contour);
    Draw_Contour(frame, contour);
    if (options & VIEW_NUMBER_ANGLE_LEGS) {
        Draw_Angle_Leg_Numbers(frame, contour);
    }
    Draw_Screen_Weld_Marks(frame, contour);
    if (Is_I_Type(frame.type)) {
        Draw_Screen_Stiffeners(frame);
        Draw_Screen_Web_Plates(frame);
    }
    if (view->show_axes) {
        Draw_Screen_Axes(frame);
    }
    pxFgc(caller_colour);
}
