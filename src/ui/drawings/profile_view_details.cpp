// What Draw_Profile_on_Screen draws on top of the outline: the legs' numbers of angles, the weld marks of sections
// welded from plates, the stiffeners and web plates of I sections, and the axes with centroid and shear centre.

#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "report/pictures/gui_colours.h"
#include "ui/drawings/profile_view_internal.h"
#include "ui/drawings/screen_primitives.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Sqrt_2 = std::numbers::sqrt2;
/// Plates thinner than this do not count (mm).
constexpr double Least_Plate_Size = 0.1;
/// Radius of the circle around a leg's number, pixels.
constexpr int Leg_Number_Radius = 6;
/// The axis arrows are this share of the larger of width and height.
constexpr double Axis_Share = 0.2;
/// Shear-centre offsets up to this are taken as none (mm).
constexpr double Least_Shear_Centre_Offset = 0.1;
/// The filled dot of the shear centre, 5 x 5 pixels.
constexpr unsigned char Centre_Dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
constexpr int Centre_Dot_Half = 2;
/// Labels sit this far right of their point.
constexpr int Label_Offset = 4;

/// The circled leg number halfway between two outline points.
void Leg_Number(const SCREEN_CONTOUR& c, int i, int j, const char* number)
{
    const int x = (c.x[i] + c.x[j]) / 2, y = (c.y[i] + c.y[j]) / 2;
    pxCrcl(x, y, Leg_Number_Radius);
    pxBTxt(x - Leg_Number_Radius, y - Leg_Number_Radius, x + Leg_Number_Radius, y + Leg_Number_Radius, number, 1,
           PLACE_CENTRE_X | PLACE_MIDDLE);
}

/// A fillet mark of a welded section: grey, edged in the outline colour.
void Fillet_Mark(const PROFILE_FRAME& f, const SCREEN_CONTOUR& c, int point, int leg, double start, double opening)
{
    Draw_Fillet_Weld_on_Screen(c.x[point], c.y[point], leg, f.a + start, opening, GUI_Colour_Table.grey, 1,
                               f.view->outline_colour);
}

/// A joint mark where two plates overlap; only when both legs are a pixel or more.
void Joint_Mark(const PROFILE_FRAME& f, int x, int y, int leg_h, int leg_v, double start, int flag)
{
    if (leg_h < 1 || leg_v < 1) {
        return;
    }
    Draw_Plate_Joint_Weld_on_Screen(x, y, leg_h, leg_v, f.a + start, flag, GUI_Colour_Table.grey,
                                    f.view->outline_colour);
}

void I_Weld_Marks(const PROFILE_FRAME& f, const SCREEN_CONTOUR& c)
{
    const int colour = f.view->outline_colour;
    // The seams between the flanges and the web.
    Draw_Profile_Line_on_Screen(c.x[6], c.y[6], c.x[37], c.y[37], colour, 1);
    Draw_Profile_Line_on_Screen(c.x[15], c.y[15], c.x[28], c.y[28], colour, 1);
    const int top = f.P(f.c1), bottom = f.P(f.c2);
    Fillet_Mark(f, c, 8, top, Pi, Pi / 2);
    Fillet_Mark(f, c, 34, top, 3 * Pi / 2, Pi / 2);
    Fillet_Mark(f, c, 12, bottom, Pi / 2, Pi / 2);
    Fillet_Mark(f, c, 29, bottom, 0, Pi / 2);
}

void Box_Weld_Marks(const PROFILE_FRAME& f, const SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const double alpha = std::atan((p.b_o - p.b_u) / 2 / (p.h - p.t_fo - p.t_fu));
    const int leg = Round_to_Int(f.s * p.t_w / std::cos(alpha));
    Fillet_Mark(f, c, 2, leg, 0, alpha - Pi / 2);
    Fillet_Mark(f, c, 9, leg, Pi, Pi / 2 - alpha);
    Fillet_Mark(f, c, 3, leg, 0, alpha + Pi / 2);
    Fillet_Mark(f, c, 8, leg, Pi, -Pi / 2 - alpha);
}

/// The corner sizes of stiffeners and web plates: root radii of rolled sections; a·√2 of the flange welds of welded
/// ones, none for a butt-welded flange or a throat beyond the thinner of web and flange.
void Plate_Corner_Sizes(const STEEL_PROFILE& p, double& k1, double& k2)
{
    if (p.rolled) {
        k1 = p.r_o;
        k2 = p.r_u;
        return;
    }
    constexpr double Tolerance = 0.001;
    auto weld_corner = [&](double a, int butt, double t_f) {
        return butt || a > std::min(p.t_w, t_f) - Tolerance ? 0.0 : a * Sqrt_2;
    };
    k1 = weld_corner(p.a_o, p.butt_weld_o, p.t_fo);
    k2 = weld_corner(p.a_u, p.butt_weld_u, p.t_fu);
}

/// Mirrors n points about x = X0, turns them about the reference point and draws them light grey, edged grey.
void Draw_Plate_Polygon(const PROFILE_FRAME& f, int n, int x[], int y[], bool mirrored)
{
    if (mirrored) {
        for (int k = 0; k < n; ++k) {
            x[k] = 2 * f.X0 - x[k];
        }
    }
    Rotate_Screen_Points(f.X0, f.Y0, x, y, n, f.a);
    Draw_Profile_Polygon_on_Screen(n, x, y, GUI_Colour_Table.pale_grey, 1, GUI_Colour_Table.grey);
}

/// The three corners of a fillet triangle at (x, y) with legs along start and start + opening, unturned.
void Weld_Triangle(int x, int y, int leg, double start, double opening, int tx[3], int ty[3])
{
    tx[0] = x;
    ty[0] = y;
    tx[1] = x + Round_to_Int(leg * Snap_Unit_Value(std::cos(start)));
    ty[1] = y - Round_to_Int(leg * Snap_Unit_Value(std::sin(start)));
    tx[2] = x + Round_to_Int(leg * Snap_Unit_Value(std::cos(start + opening)));
    ty[2] = y - Round_to_Int(leg * Snap_Unit_Value(std::sin(start + opening)));
}

/// The shear centre's offset from the centroid on the unturned screen, pixels: (-s y_M, s z_M) with the section's y
/// axis to the left and z down; an angle's axes lie the other way round (z horizontal, y vertical), and mirrored
/// sections mirror the offset with the centroid.
void Shear_Centre_Offset(const PROFILE_FRAME& f, double& dx, double& dy)
{
    const STEEL_PROFILE& p = *f.profile;
    const bool mirror_z = f.view->mirror_z != 0, mirror_y = f.view->mirror_y != 0;
    dx = -f.s * p.values.y_M;
    dy = f.s * p.values.z_M;
    switch (f.type) {
    case PROFILE_ANGLE:
        dx = (mirror_y ? 1 : -1) * f.s * p.values.z_M;
        dy = (mirror_z ? -1 : 1) * f.s * p.values.y_M;
        return;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        dy = mirror_z ? -dy : dy;
        return;
    case PROFILE_FLAT:
    case PROFILE_Z:
        dx = mirror_y ? -dx : dx;
        return;
    default:
        return;
    }
}

} // namespace

void Draw_Angle_Leg_Numbers(const PROFILE_FRAME& frame, const SCREEN_CONTOUR& contour)
{
    if (frame.type != PROFILE_ANGLE) {
        return;
    }
    Leg_Number(contour, 0, 12, "2");
    Leg_Number(contour, 1, 7, "1");
}

void Draw_Screen_Weld_Marks(const PROFILE_FRAME& f, const SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    if (f.type == PROFILE_BOX) {
        Box_Weld_Marks(f, c);
        return;
    }
    if (p.rolled) {
        return;
    }
    const int tw = f.P(p.t_w), tf = f.P(p.t_fo);
    const bool mirror_z = f.view->mirror_z != 0;
    switch (f.type) {
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Fillet_Mark(f, c, 8, f.P(f.c1), mirror_z ? Pi / 2 : Pi, Pi / 2);
        Fillet_Mark(f, c, 15, f.P(f.c1), mirror_z ? 0 : 3 * Pi / 2, Pi / 2);
        return;
    case PROFILE_C:
    case PROFILE_U:
        Joint_Mark(f, c.x[21], c.y[21], tw, tf, 0, 1);
        Joint_Mark(f, c.x[2], c.y[2], tf, tw, 3 * Pi / 2, 0);
        return;
    case PROFILE_Z:
        Joint_Mark(f, c.x[14], c.y[14], tw, tf, 0, 1);
        Joint_Mark(f, c.x[2], c.y[2], tw, tf, Pi, 1);
        return;
    case PROFILE_ANGLE:
        if (mirror_z) {
            Joint_Mark(f, c.x[10], c.y[10], tw, tf, 3 * Pi / 2, 1);
        } else {
            Joint_Mark(f, c.x[10], c.y[10], tf, tw, 0, 0);
        }
        return;
    case PROFILE_RHS:
        if (f.options & VIEW_SOLID_RHS) {
            return;
        }
        Joint_Mark(f, c.ix[2], c.iy[2], tw, tf, Pi, 0);
        Joint_Mark(f, c.ix[7], c.iy[7], tf, tw, Pi / 2, 1);
        Joint_Mark(f, c.ix[12], c.iy[12], tw, tf, 0, 0);
        Joint_Mark(f, c.ix[17], c.iy[17], tf, tw, 3 * Pi / 2, 1);
        return;
    default:
        if (Match_Profile_Family(PROFILE_I, f.type)) {
            I_Weld_Marks(f, c);
        }
        return;
    }
}

void Draw_Screen_Stiffeners(const PROFILE_FRAME& f)
{
    const PROFILE_VIEW& v = *f.view;
    if (!v.stiffeners || !v.stiffener || v.stiffener->T < Least_Plate_Size) {
        return;
    }
    const STEEL_PROFILE& p = *f.profile;
    const STEEL_PLATE& plate = *v.stiffener;
    const double hw = p.h - p.t_fo - p.t_fu;
    const double length = plate.L >= Least_Plate_Size ? std::min(plate.L, hw) : hw;
    const double width = plate.B >= Least_Plate_Size ? plate.B : (p.b_o - p.t_w - std::max(p.b_o - p.b_u, 0.0)) / 2;
    double k1 = 0.0, k2 = 0.0;
    Plate_Corner_Sizes(p, k1, k2);
    constexpr double No_Snip = -0.001;
    double snip_top = 0.0, snip_bottom = 0.0;
    if (v.stiffener_snip >= Least_Plate_Size) {
        snip_top = snip_bottom = v.stiffener_snip;
    } else if (v.stiffener_snip >= No_Snip) {
        snip_top = 1.5 * k1;
        snip_bottom = 1.5 * k2;
    }
    const int xw = f.X0 - Round_to_Int(f.s * p.t_w / 2);
    const int yt = f.Y0 + f.P(p.t_fo), yb = f.Y0 + f.P(p.h) - f.P(p.t_fu);
    std::array<int, 12> x{}, y{};
    x[0] = xw - f.P(width);
    y[0] = yt;
    // The corner at the web: a cope of the snip radius about the corner, a 45° chamfer of a welded section, or the
    // root radius that the stiffener follows.
    auto corner = [&](int first, bool top, double snip, double k) {
        const int yc = top ? yt : yb;
        const int r = f.P(snip);
        for (int j = 0; j < 5; ++j) {
            double phi = 0.0, cx = xw, cy = yc, radius = 0.0;
            if (snip > Least_Plate_Size) {
                radius = r;
                phi = top ? 270.0 - 22.5 * j : 360.0 - 22.5 * j;
            } else if (!p.rolled) {
                const int kk = f.P(k);
                const double t = j / 4.0;
                x[first + j] = top ? xw - kk + Round_to_Int(t * kk) : xw - Round_to_Int(t * kk);
                y[first + j] = top ? yt + Round_to_Int(t * kk) : yb - kk + Round_to_Int(t * kk);
                continue;
            } else {
                radius = f.P(k);
                cx = xw - radius;
                cy = top ? yt + radius : yb - radius;
                phi = top ? 22.5 * j : 90.0 + 22.5 * j;
            }
            const double rad = phi * Pi / 180.0;
            x[first + j] = static_cast<int>(cx) + Round_to_Int(radius * std::sin(rad));
            y[first + j] = static_cast<int>(cy) - Round_to_Int(radius * std::cos(rad));
        }
    };
    corner(1, true, snip_top, k1);
    corner(6, false, snip_bottom, k2);
    x[11] = xw - f.P(width);
    y[11] = yb;
    if (length < hw - Least_Plate_Size) {
        const int reach = Round_to_Int(f.s * std::min(length, hw - snip_bottom));
        const int first = v.stiffener_at_top ? 6 : 0;
        const int edge = v.stiffener_at_top ? yt + reach : yb - reach;
        for (int k = first; k < first + 6; ++k) {
            y[k] = edge;
        }
    }
    std::array<int, 12> rx = x, ry = y;
    Draw_Plate_Polygon(f, 12, x.data(), y.data(), false);
    Draw_Plate_Polygon(f, 12, rx.data(), ry.data(), true);
}

void Draw_Screen_Web_Plates(const PROFILE_FRAME& f)
{
    const PROFILE_VIEW& v = *f.view;
    if (v.web_plates < 1 || !v.web_plate) {
        return;
    }
    const STEEL_PROFILE& p = *f.profile;
    const STEEL_PLATE& plate = *v.web_plate;
    const double d = p.values.d_w;
    const double tp = plate.T >= Least_Plate_Size ? plate.T : p.t_w;
    const double hp = plate.B >= Least_Plate_Size ? plate.B : d;
    double k1 = 0.0, k2 = 0.0;
    Plate_Corner_Sizes(p, k1, k2);
    const int ytp = f.Y0 + f.P(p.t_fo) + f.P(k1) + Round_to_Int(f.s * d / 2) - Round_to_Int(f.s * hp / 2);
    const int ybp = ytp + f.P(hp);
    // A plate longer than the straight web reaches into the root fillets: it stands off the web.
    double delta = 0.0, beta = Pi / 2;
    if (hp > d + 0.01) {
        const double r = std::max(k1, k2), q = (hp - d) / 2;
        if (r > 0 && q / r < 1) {
            const double psi = std::asin(q / r);
            delta = (1 - std::cos(psi)) * r;
            beta = std::atan2(r - q, r * std::cos(psi));
        } else {
            beta = std::atan2(r - q, r);
        }
    }
    const int inner = f.X0 - Round_to_Int(f.s * p.t_w / 2) - Round_to_Int(f.s * delta);
    const int outer = inner - f.P(tp);
    const double a = v.web_plate_weld;
    const int sides = v.web_plates >= 2 ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        const bool mirrored = side == 1;
        int x[4] = {outer, outer, inner, inner};
        int y[4] = {ytp, ybp, ybp, ytp};
        Draw_Plate_Polygon(f, 4, x, y, mirrored);
        if (a <= 0.001) {
            continue;
        }
        struct MARK
        {
            int x, y;
            double start, opening;
        };
        std::array<MARK, 2> marks{};
        int leg = 0;
        if (a > tp - 0.001) {
            leg = f.P(tp);
            marks = {MARK{inner, ytp, Pi, Pi / 2}, MARK{inner, ybp, Pi / 2, Pi / 2}};
        } else if (plate.B > p.h - 0.1 - p.t_fo - p.t_fu) {
            leg = Round_to_Int(f.s * a * Sqrt_2);
            marks = {MARK{outer, ytp, Pi, Pi / 2}, MARK{outer, ybp, Pi / 2, Pi / 2}};
        } else {
            leg = Round_to_Int(f.s * a * Sqrt_2);
            marks = {MARK{inner, ytp, Pi, -beta}, MARK{inner, ybp, Pi, beta}};
        }
        for (const MARK& m : marks) {
            int tx[3], ty[3];
            Weld_Triangle(m.x, m.y, leg, m.start, m.opening, tx, ty);
            if (mirrored) {
                for (int& x : tx) {
                    x = 2 * f.X0 - x;
                }
            }
            Rotate_Screen_Points(f.X0, f.Y0, tx, ty, 3, f.a);
            Draw_Profile_Polygon_on_Screen(3, tx, ty, GUI_Colour_Table.grey, 1, GUI_Colour_Table.black);
        }
    }
}

void Draw_Screen_Axes(const PROFILE_FRAME& f)
{
    const STEEL_PROFILE& p = *f.profile;
    const int length = Round_to_Int(Axis_Share * std::max(p.b_o, p.h) * f.s);
    pxFgc(GUI_Colour_Table.green);
    if (f.type == PROFILE_ANGLE) {
        Draw_Screen_Arrow(f.Sx, f.Sy, length, "z", f.a);
        Draw_Screen_Arrow(f.Sx, f.Sy, length, "y", f.view->mirror_z ? f.a - Pi / 2 : f.a + Pi / 2);
    } else {
        Draw_Screen_Arrow(f.Sx, f.Sy, length, "y", f.a);
        Draw_Screen_Arrow(f.Sx, f.Sy, length, "z", f.a + Pi / 2);
    }
    pxText(f.Sx + Label_Offset, f.Sy, "S", 1);
    const double ym = p.values.y_M, zm = p.values.z_M;
    if (std::fabs(ym) > Least_Shear_Centre_Offset || std::fabs(zm) > Least_Shear_Centre_Offset) {
        double dx = 0.0, dy = 0.0;
        Shear_Centre_Offset(f, dx, dy);
        const int Mx = static_cast<int>(f.Sx + dx * std::cos(f.a) + dy * std::sin(f.a));
        const int My = static_cast<int>(f.Sy - dx * std::sin(f.a) + dy * std::cos(f.a));
        pxText(Mx + Label_Offset, My, "M", 1);
        pxMask(Mx - Centre_Dot_Half, My - Centre_Dot_Half, Mx + Centre_Dot_Half, My + Centre_Dot_Half, Centre_Dot, 1);
    }
}
