// Outlines of the profile types on the screen, in whole pixels from the dimensions: the filled section with its
// root and toe radii, each rounded corner a quarter circle of five points.

#include "ui/drawings/profile_view_internal.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;
/// The five points of a corner: its two end points and three points at 22.5° steps between them.
constexpr int Corner_Points = 5;
constexpr double Corner_Step = 22.5; // degrees

/// A rounded corner of pixel radius r about (cx, cy), from the angle phi_from to phi_to (degrees, 0 straight up,
/// 90 to the right): the points (cx + R(r sin phi), cy - R(r cos phi)) in outline order.
void Add_Arc(SCREEN_CONTOUR& contour, int cx, int cy, int r, double phi_from, double phi_to, bool inner = false)
{
    const double step = phi_to > phi_from ? Corner_Step : -Corner_Step;
    for (int k = 0; k < Corner_Points; ++k) {
        const double phi = (phi_from + k * step) * Degree;
        const int px = cx + Round_to_Int(r * std::sin(phi));
        const int py = cy - Round_to_Int(r * std::cos(phi));
        inner ? contour.Add_Inner(px, py) : contour.Add(px, py);
    }
}

/// A corner without radius: five points on the sharp corner.
void Add_Sharp(SCREEN_CONTOUR& contour, int px, int py, bool inner = false)
{
    for (int k = 0; k < Corner_Points; ++k) {
        inner ? contour.Add_Inner(px, py) : contour.Add(px, py);
    }
}

/// A root corner: the arc of a rolled section; a welded one keeps its end points on the faces (first and last)
/// and puts the three between on the sharp corner.
void Add_Root(SCREEN_CONTOUR& contour, bool rolled, int cx, int cy, int r, double phi_from, double phi_to, int corner_x,
              int corner_y)
{
    if (rolled) {
        Add_Arc(contour, cx, cy, r, phi_from, phi_to);
        return;
    }
    const int before = contour.n;
    Add_Arc(contour, cx, cy, r, phi_from, phi_to);
    for (int k = before + 1; k < before + Corner_Points - 1 && k < contour.n; ++k) {
        contour.x[k] = corner_x;
        contour.y[k] = corner_y;
    }
}

/// Appends the points first_back down to 0 mirrored about x = X0 (or y = Y0).
void Append_Mirrored_X(SCREEN_CONTOUR& contour, int X0, int first_back)
{
    for (int k = first_back; k >= 0; --k) {
        contour.Add(2 * X0 - contour.x[k], contour.y[k]);
    }
}
void Append_Mirrored_Y(SCREEN_CONTOUR& contour, int Y0, int first_back)
{
    for (int k = first_back; k >= 0; --k) {
        contour.Add(contour.x[k], 2 * Y0 - contour.y[k]);
    }
}
void Mirror_All_X(SCREEN_CONTOUR& contour, int X0)
{
    for (int k = 0; k < contour.n; ++k) {
        contour.x[k] = 2 * X0 - contour.x[k];
    }
}
void Mirror_All_Y(SCREEN_CONTOUR& contour, int Y0)
{
    for (int k = 0; k < contour.n; ++k) {
        contour.y[k] = 2 * Y0 - contour.y[k];
    }
}

void Flat_Bar(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    c.Add(f.X0, f.Y0);
    c.Add(f.X0, f.Y0 + f.P(p.h));
    c.Add(f.X0 + f.P(p.t_w), f.Y0 + f.P(p.h));
    c.Add(f.X0 + f.P(p.t_w), f.Y0);
    if (f.view->mirror_y) {
        Mirror_All_X(c, f.X0);
    }
}

/// The left half of an I section (22 points) and of a tee (points 0 to 10).
void I_Top_Left(const PROFILE_FRAME& f, SCREEN_CONTOUR& c, int& xw, int& yt)
{
    const STEEL_PROFILE& p = *f.profile;
    const bool rolled = p.rolled != 0;
    const int xl = f.X0 - Round_to_Int(f.s * p.b_o / 2);
    yt = f.Y0 + f.P(p.t_fo);
    xw = xl + Round_to_Int(f.s * p.b_o / 2) - Round_to_Int(f.s * p.t_w / 2);
    c.Add(xl, f.Y0);
    // Toe of the top flange, from the tip's face down to the underside.
    const int r3 = f.P(f.c3);
    if (f.c3 > Least_Corner_Size) {
        Add_Arc(c, xl + r3, yt - r3, r3, 270, 180);
    } else {
        Add_Sharp(c, xl, yt);
    }
    // Root of the web at the top flange.
    const int r1 = f.P(f.c1);
    Add_Root(c, rolled, xw - r1, yt + r1, r1, 0, 90, xw, yt);
}

void I_Section(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const bool rolled = p.rolled != 0;
    int xw = 0, yt = 0;
    I_Top_Left(f, c, xw, yt);
    const int yb = f.Y0 + f.P(p.h) - f.P(p.t_fu);
    const int r2 = f.P(f.c2);
    Add_Root(c, rolled, xw - r2, yb - r2, r2, 90, 180, xw, yb); // points 11 to 15
    // Point 16 at the bottom flange's toe: the half web computed exactly and the sum truncated.
    const int tip = static_cast<int>(xw + f.P(p.t_w) / 2.0 - Round_to_Int(f.s * p.b_u / 2));
    const int r4 = f.P(f.c4);
    if (f.c4 > Least_Corner_Size) {
        Add_Arc(c, tip + r4, yb + r4, r4, 360, 270); // points 16 to 20
    } else {
        Add_Sharp(c, tip, yb);
    }
    c.Add(c.x[c.n - 1], yb + f.P(p.t_fu)); // point 21
    Append_Mirrored_X(c, f.X0, 21);
}

void Tee(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    int xw = 0, yt = 0;
    I_Top_Left(f, c, xw, yt);
    c.Add(c.x[10], f.Y0 + f.P(p.h)); // point 11 at the bottom of the web
    Append_Mirrored_X(c, f.X0, 11);
    if (f.view->mirror_z) {
        Mirror_All_Y(c, f.Y0);
    }
}

void Angle(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const int X0 = f.X0, Y0 = f.Y0;
    c.Add(X0, Y0 - f.P(p.b_o));
    c.Add(X0, Y0);
    c.Add(X0 + f.P(p.h), Y0);
    // Toe at the tip of the horizontal leg (points 3 to 7).
    const int r3 = f.P(f.c3);
    const int tip_x = X0 + f.P(p.h), top_y = Y0 - f.P(p.t_w);
    if (f.c3 > Least_Corner_Size) {
        Add_Arc(c, tip_x - r3, top_y + r3, r3, 90, 0);
    } else {
        Add_Sharp(c, tip_x, top_y);
    }
    // Root between the legs (points 8 to 12).
    const int r1 = f.P(f.c1);
    const int p8x = X0 + f.P(p.t_fo) + r1, p8y = c.y[7];
    Add_Arc(c, p8x, p8y - r1, r1, 180, 270);
    // Toe at the tip of the vertical leg (points 13 to 17).
    const int p12x = c.x[12];
    const int r4 = f.P(f.c4);
    if (f.c4 > Least_Corner_Size) {
        Add_Arc(c, p12x - r4, Y0 - f.P(p.b_o) + r4, r4, 90, 0);
    } else {
        Add_Sharp(c, p12x, Y0 - f.P(p.b_o));
    }
    if (f.view->mirror_z) {
        Mirror_All_Y(c, Y0);
    }
    if (f.view->mirror_y) {
        Mirror_All_X(c, X0);
    }
}

void Channel(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const int r1 = f.P(f.c1), r3 = f.P(f.c3);
    const int p0x = f.X0 + f.P(p.t_w);
    const int underside = f.Y0 - Round_to_Int(f.s * p.h / 2) + f.P(p.t_fo);
    Add_Arc(c, p0x + r1, underside + r1, r1, 270, 360); // points 0 to 4
    const int tip = p0x - f.P(p.t_w) + f.P(p.b_o);
    if (f.c3 > Least_Corner_Size) {
        Add_Arc(c, tip - r3, underside - r3, r3, 180, 90); // points 5 to 9
    } else {
        Add_Sharp(c, tip, underside);
    }
    c.Add(c.x[9], underside - f.P(p.t_fo)); // point 10, the tip's top corner
    c.Add(c.x[10] - f.P(p.b_o), c.y[10]);   // point 11, the top-left corner
    Append_Mirrored_Y(c, f.Y0, 11);
}

void Zed(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const int r1 = f.P(f.c1), r3 = f.P(f.c3);
    const int half_tw = Round_to_Int(f.s * p.t_w / 2);
    const int reach = Round_to_Int(f.s * (p.t_w + p.b_o) / 2);
    const int p0x = f.X0 - half_tw, top_under = f.Y0 + f.P(p.t_fo);
    Add_Arc(c, p0x - r1, top_under + r1, r1, 90, 0); // points 0 to 4
    const int top_tip = p0x + f.P(p.t_w) - reach;
    if (f.c3 > Least_Corner_Size) {
        Add_Arc(c, top_tip + r3, top_under - r3, r3, 180, 270); // points 5 to 9
    } else {
        Add_Sharp(c, top_tip, top_under);
    }
    c.Add(top_tip, f.Y0);        // point 10
    c.Add(f.X0 + half_tw, f.Y0); // point 11
    const int p12x = f.X0 + half_tw, p12y = f.Y0 + f.P(p.h) - f.P(p.t_fo) - r1;
    Add_Arc(c, p12x + r1, p12y, r1, 270, 180); // points 12 to 16
    const int bottom_top = c.y[16];
    const int bottom_tip = p12x - f.P(p.t_w) + reach;
    if (f.c3 > Least_Corner_Size) {
        Add_Arc(c, bottom_tip - r3, bottom_top + r3, r3, 0, 90); // points 17 to 21
    } else {
        Add_Sharp(c, bottom_tip, bottom_top);
    }
    c.Add(bottom_tip, c.y[17] + f.P(p.t_fo)); // point 22
    c.Add(p0x, c.y[22]);                      // point 23
    if (f.view->mirror_y) {
        Mirror_All_X(c, f.X0);
    }
}

void Trough(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const double phi = Get_Profile_Web_Inclination(&p);
    const int web = Round_to_Int(f.s * p.t_w / std::cos(phi));
    c.Add(f.X0 - Round_to_Int(f.s * p.b_o / 2), f.Y0);
    c.Add(f.X0 - Round_to_Int(f.s * p.b_u / 2), f.Y0 + f.P(p.h));
    c.Add(c.x[1] + web, c.y[1]);
    c.Add(c.x[0] + web - Round_to_Int(f.s * p.t_fo * std::tan(phi)), f.Y0 + f.P(p.t_fo));
    Append_Mirrored_X(c, f.X0, 3);
}

/// The right half of a hollow rectangle (10 points): into the top-right corner along the top face, down the right
/// face and out of the bottom-right corner; a radius 0 gives the sharp corners.
void Hollow_Rectangle_Half(SCREEN_CONTOUR& c, bool inner, int right, int top, int bottom, int r)
{
    Add_Arc(c, right - r, top + r, r, 0, 90, inner);
    Add_Arc(c, right - r, bottom - r, r, 90, 180, inner);
}

void Hollow_Rectangle(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const int right = f.X0 + Round_to_Int(f.s * p.b_o / 2);
    const int r = p.rolled ? f.P(f.c1) : 0;
    Hollow_Rectangle_Half(c, false, right, f.Y0, f.Y0 + f.P(p.h), r);
    Append_Mirrored_X(c, f.X0, 9);
    if (f.options & VIEW_SOLID_RHS) {
        return;
    }
    const int ri = p.rolled ? f.P(f.c3) : 0;
    Hollow_Rectangle_Half(c, true, right - f.P(p.t_w), f.Y0 + f.P(p.t_fo), f.Y0 + f.P(p.h) - f.P(p.t_fo), ri);
    for (int k = 9; k >= 0; --k) {
        c.Add_Inner(2 * f.X0 - c.ix[k], c.iy[k]);
    }
}

void Box(const PROFILE_FRAME& f, SCREEN_CONTOUR& c)
{
    const STEEL_PROFILE& p = *f.profile;
    const int half_top = Round_to_Int(f.s * p.b_o / 2), half_bottom = Round_to_Int(f.s * p.b_u / 2);
    c.Add(f.X0 - half_top - f.P(p.u_o), f.Y0);
    c.Add(c.x[0], f.Y0 + f.P(p.t_fo));
    c.Add(f.X0 - half_top, c.y[1]);
    c.Add(f.X0 - half_bottom, f.Y0 + f.P(p.h) - f.P(p.t_fu));
    c.Add(c.x[3] - f.P(p.u_u), c.y[3]);
    c.Add(c.x[4], f.Y0 + f.P(p.h));
    Append_Mirrored_X(c, f.X0, 5);
    const double alpha = std::atan((p.b_o - p.b_u) / 2 / (p.h - p.t_fo - p.t_fu));
    const int web = Round_to_Int(f.s * p.t_w / std::cos(alpha));
    c.Add_Inner(f.X0 - half_top + web, f.Y0 + f.P(p.t_fo));
    c.Add_Inner(f.X0 - half_bottom + web, f.Y0 + f.P(p.h) - f.P(p.t_fu));
    c.Add_Inner(2 * f.X0 - c.ix[1], c.iy[1]);
    c.Add_Inner(2 * f.X0 - c.ix[0], c.iy[0]);
}

} // namespace

void Build_Screen_Contour(const PROFILE_FRAME& frame, SCREEN_CONTOUR& contour)
{
    contour = SCREEN_CONTOUR{};
    switch (frame.type) {
    case PROFILE_FLAT:
        Flat_Bar(frame, contour);
        break;
    case PROFILE_ANGLE:
        Angle(frame, contour);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Channel(frame, contour);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Tee(frame, contour);
        break;
    case PROFILE_Z:
        Zed(frame, contour);
        break;
    case PROFILE_TROUGH:
        Trough(frame, contour);
        break;
    case PROFILE_RHS:
        Hollow_Rectangle(frame, contour);
        break;
    case PROFILE_BOX:
        Box(frame, contour);
        break;
    default:
        if (Match_Profile_Family(PROFILE_I, frame.type)) {
            I_Section(frame, contour);
        }
        break;
    }
}
