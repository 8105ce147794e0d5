// The outline of a profile sketch per type, its welds and the leg numbers of angles.
#include "sections/sketch/profile_sketch_outline.h"

#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "sections/sketch/corner_groups.h"
#include "sections/sketch/profile_sketch.h"
#include "sections/sketch/sketch_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
/// A toe radius up to this size leaves the flange tip sharp, mm.
constexpr double Smallest_Toe_Radius = 0.01;
/// Welds of plates thinner than this are not marked, mm.
constexpr double Smallest_Plate = 0.001;
/// Welded angles, channels and Z sections are marked when the weld throat exceeds this, mm.
constexpr double Smallest_Weld_Throat = 0.1;

using POINT = OUTLINE_POINT;

constexpr int Sketch_Corner_Inner_Points = 3;

/// The sketch's outline writer: corners of five points.
class SKETCH_WRITER : public OUTLINE_WRITER
{
  public:
    SKETCH_WRITER(double* y, double* z) : OUTLINE_WRITER(y, z, Sketch_Corner_Inner_Points) {}
    /// A web-flange corner: round on a rolled profile, sharp with the weld legs marked on a welded one.
    void Root(POINT c, POINT u1, POINT u2, double r, bool rolled) { Corner(c, u1, u2, r, rolled); }
    /// A flange tip: round with a toe radius, otherwise five copies of the tip.
    void Toe(POINT c, POINT u1, POINT u2, double r)
    {
        if (r > Smallest_Toe_Radius) {
            Corner(c, u1, u2, r, true);
        } else {
            Corner(c, u1, u2, 0.0, false);
        }
    }
};

constexpr POINT Up = Outline_Up, Down = Outline_Down, Left = Outline_Left, Right = Outline_Right;

void Mirror_Y(double y[], int n, double y0)
{
    for (int i = 0; i < n; ++i)
        y[i] = 2 * y0 - y[i];
}

void Mirror_Z(double z[], int n, double z0)
{
    for (int i = 0; i < n; ++i)
        z[i] = 2 * z0 - z[i];
}

/// Point 2m+1-i is the mirror image of point i about y = y0, for the m+1 points of the left half.
void Complete_Symmetric(SKETCH_OUTLINE& o, int half, double y0)
{
    for (int i = 0; i < half; ++i) {
        o.y[2 * half - 1 - i] = 2 * y0 - o.y[i];
        o.z[2 * half - 1 - i] = o.z[i];
    }
    o.n = 2 * half;
}

void Build_Flat(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Add(f.y0, f.z0);
    w.Add(f.y0, f.z0 + p.h);
    w.Add(f.y0 + p.t_w, f.z0 + p.h);
    w.Add(f.y0 + p.t_w, f.z0);
    o.n = w.Count();
    if (f.mirror)
        Mirror_Y(o.y.data(), o.n, f.y0);
}

bool Is_Upright_Angle(const SKETCH_FRAME& f)
{
    return (f.options & Sketch_Upright_Angle) != 0;
}

/// Leg h along +y with thickness t_w, leg b_t along -z with thickness t_fo; the heel at the anchor. Upright, the
/// outline is reflected on the line through the heel that halves the angle between -z and +y: leg h runs along -z
/// and leg b along +y.
void Build_Angle(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    const double y0 = f.y0, z0 = f.z0;
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Add(y0, z0 - p.b_o);
    w.Add(y0, z0);
    w.Add(y0 + p.h, z0);
    w.Toe({y0 + p.h, z0 - p.t_w}, Down, Left, r.r3);
    w.Root({y0 + p.t_fo, z0 - p.t_w}, Right, Up, r.r1, p.rolled != 0);
    w.Toe({y0 + p.t_fo, z0 - p.b_o}, Down, Left, r.r4);
    o.n = w.Count();
    if (Is_Upright_Angle(f)) {
        for (int i = 0; i < o.n; ++i) {
            const double dy = o.y[i] - y0, dz = o.z[i] - z0;
            o.y[i] = y0 - dz;
            o.z[i] = z0 - dy;
        }
    }
    if (f.flip)
        Mirror_Z(o.z.data(), o.n, z0);
    if (f.mirror)
        Mirror_Y(o.y.data(), o.n, y0);
}

void Build_I(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    const double y0 = f.y0, z0 = f.z0;
    const bool rolled = p.rolled != 0;
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Add(y0 - p.b_o / 2, z0);
    w.Toe({y0 - p.b_o / 2, z0 + p.t_fo}, Up, Right, r.r3);
    w.Root({y0 - p.t_w / 2, z0 + p.t_fo}, Left, Down, r.r1, rolled);
    w.Root({y0 - p.t_w / 2, z0 + p.h - p.t_fu}, Up, Left, r.r2, rolled);
    w.Toe({y0 - p.b_u / 2, z0 + p.h - p.t_fu}, Right, Down, r.r4);
    w.Add(y0 - p.b_u / 2, z0 + p.h);
    Complete_Symmetric(o, w.Count(), y0);
}

/// Web back at y0, mid-height at z0; both flanges b_o wide and t_fo thick.
void Build_Channel(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    const double y0 = f.y0, zt = f.z0 - p.h / 2, zb = f.z0 + p.h / 2;
    const bool rolled = p.rolled != 0;
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Root({y0 + p.t_w, zt + p.t_fo}, Down, Right, r.r1, rolled);
    w.Toe({y0 + p.b_o, zt + p.t_fo}, Left, Up, r.r3);
    w.Add(y0 + p.b_o, zt);
    w.Add(y0, zt);
    w.Add(y0, zb);
    w.Add(y0 + p.b_o, zb);
    w.Toe({y0 + p.b_o, zb - p.t_fo}, Down, Left, r.r3);
    w.Root({y0 + p.t_w, zb - p.t_fo}, Right, Up, r.r1, rolled);
    o.n = w.Count();
    if (f.mirror)
        Mirror_Y(o.y.data(), o.n, y0);
}

/// Four corner groups clockwise from the top right, on the rectangle y0 +- half_width, z from top to bottom.
void Write_Rectangle(SKETCH_WRITER& w, double y0, double half_width, double top, double bottom, double r)
{
    w.Corner({y0 + half_width, top}, Left, Down, r, true);
    w.Corner({y0 + half_width, bottom}, Up, Left, r, true);
    w.Corner({y0 - half_width, bottom}, Right, Up, r, true);
    w.Corner({y0 - half_width, top}, Down, Right, r, true);
}

void Build_Rectangle(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    constexpr int Contour_Points = 20;
    SKETCH_WRITER outer(o.y.data(), o.z.data());
    Write_Rectangle(outer, f.y0, p.b_o / 2, f.z0, f.z0 + p.h, r.r1);
    o.outer_edges = Contour_Points;
    if (f.options & Sketch_Solid_Rectangle) {
        o.n = Contour_Points;
        return;
    }
    SKETCH_WRITER inner(o.inner_y.data(), o.inner_z.data());
    Write_Rectangle(inner, f.y0, p.b_o / 2 - p.t_w, f.z0 + p.t_fo, f.z0 + p.h - p.t_fo, r.r3);
    // One fill polygon: the outer contour, its first point again, then the inner contour backwards round to its
    // first point, so that the closing edge runs back along the bridge between the two contours. Without that last
    // point the closing edge would cut the inner corner at the bridge off the hole and leave a notch in the wall.
    outer.Add(o.y[0], o.z[0]);
    outer.Add(o.inner_y[0], o.inner_z[0]);
    for (int i = Contour_Points - 1; i >= 0; --i)
        outer.Add(o.inner_y[i], o.inner_z[i]);
    o.n = outer.Count();
    if (!(f.options & Sketch_No_Inner_Outline))
        o.inner_edges = Contour_Points;
}

/// Anchor on the web axis at the flange's outer face.
void Build_Tee(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    const double y0 = f.y0, z0 = f.z0;
    const bool rolled = p.rolled != 0;
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Add(y0 - p.b_o / 2, z0);
    w.Toe({y0 - p.b_o / 2, z0 + p.t_fo}, Up, Right, r.r3);
    w.Root({y0 - p.t_w / 2, z0 + p.t_fo}, Left, Down, r.r1, rolled);
    w.Add(y0 - p.t_w / 2, z0 + p.h);
    w.Add(y0 + p.t_w / 2, z0 + p.h);
    w.Root({y0 + p.t_w / 2, z0 + p.t_fo}, Down, Right, r.r1, rolled);
    w.Toe({y0 + p.b_o / 2, z0 + p.t_fo}, Left, Up, r.r3);
    w.Add(y0 + p.b_o / 2, z0);
    o.n = w.Count();
    if (f.flip)
        Mirror_Z(o.z.data(), o.n, z0);
}

/// Anchor on the web axis; each flange runs from the far web face to its tip.
void Build_Z(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    const double y0 = f.y0, z0 = f.z0, t = p.t_fo;
    const bool rolled = p.rolled != 0;
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Root({y0 - p.t_w / 2, z0 + t}, Down, Left, r.r1, rolled);
    w.Toe({y0 - p.b_o / 2, z0 + t}, Right, Up, r.r3);
    w.Add(y0 - p.b_o / 2, z0);
    w.Add(y0 + p.t_w / 2, z0);
    w.Root({y0 + p.t_w / 2, z0 + p.h - t}, Up, Right, r.r1, rolled);
    w.Toe({y0 + p.b_o / 2, z0 + p.h - t}, Left, Down, r.r3);
    w.Add(y0 + p.b_o / 2, z0 + p.h);
    w.Add(y0 - p.t_w / 2, z0 + p.h);
    o.n = w.Count();
    if (f.mirror)
        Mirror_Y(o.y.data(), o.n, y0);
}

/// Horizontal width of an inclined box web: t_w L / dz.
double Box_Web_Width(const STEEL_PROFILE& p)
{
    const double dz = p.h - p.t_fo - p.t_fu;
    const double dy = (p.b_o - p.b_u) / 2;
    return dz > 0 ? p.t_w * std::hypot(dy, dz) / dz : p.t_w;
}

void Build_Box(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    constexpr int Half_Points = 6;
    const double y0 = f.y0, z0 = f.z0, e = Box_Web_Width(p);
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Add(y0 - p.b_o / 2 - p.u_o, z0);
    w.Add(y0 - p.b_o / 2 - p.u_o, z0 + p.t_fo);
    w.Add(y0 - p.b_o / 2, z0 + p.t_fo);
    w.Add(y0 - p.b_u / 2, z0 + p.h - p.t_fu);
    w.Add(y0 - p.b_u / 2 - p.u_u, z0 + p.h - p.t_fu);
    w.Add(y0 - p.b_u / 2 - p.u_u, z0 + p.h);
    for (int i = Half_Points - 1; i >= 0; --i)
        w.Add(2 * y0 - o.y[i], o.z[i]);
    o.outer_edges = w.Count();
    SKETCH_WRITER inner(o.inner_y.data(), o.inner_z.data());
    inner.Add(y0 - p.b_o / 2 + e, z0 + p.t_fo);
    inner.Add(y0 + p.b_o / 2 - e, z0 + p.t_fo);
    inner.Add(y0 + p.b_u / 2 - e, z0 + p.h - p.t_fu);
    inner.Add(y0 - p.b_u / 2 + e, z0 + p.h - p.t_fu);
    w.Add(o.y[0], o.z[0]);
    for (int i = 0; i < inner.Count(); ++i)
        w.Add(o.inner_y[i], o.inner_z[i]);
    w.Add(o.inner_y[0], o.inner_z[0]);
    o.n = w.Count();
    if (!(f.options & Sketch_No_Inner_Outline))
        o.inner_edges = inner.Count();
}

void Build_Trough(SKETCH_OUTLINE& o, const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    const double y0 = f.y0, z0 = f.z0, phi = Get_Profile_Web_Inclination(&p);
    const double web = p.t_w / std::cos(phi);
    SKETCH_WRITER w(o.y.data(), o.z.data());
    w.Add(y0 - p.b_o / 2, z0);
    w.Add(y0 - p.b_u / 2, z0 + p.h);
    w.Add(y0 - p.b_u / 2 + web, z0 + p.h);
    w.Add(y0 - p.b_o / 2 + web - p.t_fo * std::tan(phi), z0 + p.t_fo);
    Complete_Symmetric(o, w.Count(), y0);
}

/// Turns a point about the anchor by the sketch's angle.
POINT Turned(const SKETCH_FRAME& f, double y, double z)
{
    Rotate_Point(y, z, f.y0, f.z0, f.angle);
    return {y, z};
}

void Wedge(const SKETCH_FRAME& f, double y, double z, double leg, double start, double opening)
{
    const POINT apex = Turned(f, y, z);
    Sketch_Wedge(apex.y, apex.z, leg, start + f.angle, opening, Plot_Palette_Slots.Grey_Colour_Slot, 1, f.line_colour);
}

void Line(const SKETCH_FRAME& f, double y1, double z1, double y2, double z2)
{
    const POINT a = Turned(f, y1, z1), b = Turned(f, y2, z2);
    Draw_OLI_Line_Coloured(a.y, a.z, b.y, b.z, f.line_colour, f.line_width);
}

/// A weld triangle; a mirrored section mirrors its point and swaps the orientations 0/1 and 2/3.
void Triangle(const SKETCH_FRAME& f, int orientation, double y, double z, double a1, double a2)
{
    constexpr int Mirrored_Orientation[] = {1, 0, 3, 2};
    if (f.mirror) {
        y = 2 * f.y0 - y;
        orientation = Mirrored_Orientation[orientation];
    }
    const POINT c = Turned(f, y, z);
    Sketch_Weld_Triangle(orientation, Plot_Palette_Slots.Grey_Colour_Slot, f.line_colour, c.y, c.z, a1, a2, f.angle);
}

bool Has_Plate_Welds(const STEEL_PROFILE& p)
{
    return p.a_o > Smallest_Weld_Throat && p.t_w >= Smallest_Plate && p.t_fo >= Smallest_Plate;
}

void Draw_I_Welds(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    const double y0 = f.y0, z0 = f.z0, zt = z0 + p.t_fo, zb = z0 + p.h - p.t_fu;
    Line(f, y0 - p.t_w / 2, zt, y0 + p.t_w / 2, zt);
    Wedge(f, y0 - p.t_w / 2, zt, r.r1, Pi, Pi / 2);
    Wedge(f, y0 + p.t_w / 2, zt, r.r1, 3 * Pi / 2, Pi / 2);
    Line(f, y0 - p.t_w / 2, zb, y0 + p.t_w / 2, zb);
    Wedge(f, y0 - p.t_w / 2, zb, r.r2, Pi / 2, Pi / 2);
    Wedge(f, y0 + p.t_w / 2, zb, r.r2, 0, Pi / 2);
}

void Draw_Tee_Welds(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    const double y0 = f.y0;
    const double z = f.flip ? f.z0 - p.t_fo : f.z0 + p.t_fo;
    Wedge(f, y0 - p.t_w / 2, z, r.r1, f.flip ? Pi / 2 : Pi, Pi / 2);
    Wedge(f, y0 + p.t_w / 2, z, r.r1, f.flip ? 0 : 3 * Pi / 2, Pi / 2);
    Line(f, y0 - p.b_o / 2, z, y0 + p.t_w / 2, z);
}

/// In the square where the legs meet, at the heel.
void Draw_Angle_Weld(const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    if (!Has_Plate_Welds(p))
        return;
    const bool upright = Is_Upright_Angle(f);
    const double across = upright ? p.t_w : p.t_fo, along = upright ? p.t_fo : p.t_w;
    const double z = f.flip ? f.z0 + along : f.z0 - along;
    Triangle(f, f.flip ? 3 : 0, f.y0 + across, z, across, along);
}

void Draw_Rectangle_Welds(const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    if (p.t_w < Smallest_Plate || p.t_fo < Smallest_Plate)
        return;
    const double yi = p.b_o / 2 - p.t_w, zt = f.z0 + p.t_fo, zb = f.z0 + p.h - p.t_fo;
    Triangle(f, 2, f.y0 + yi, zt, p.t_w, p.t_fo);
    Triangle(f, 1, f.y0 + yi, zb, p.t_w, p.t_fo);
    Triangle(f, 0, f.y0 - yi, zb, p.t_w, p.t_fo);
    Triangle(f, 3, f.y0 - yi, zt, p.t_w, p.t_fo);
}

void Draw_Box_Welds(const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    const double e = Box_Web_Width(p);
    const double psi = std::atan2((p.b_o - p.b_u) / 2, p.h - p.t_fo - p.t_fu);
    const double zt = f.z0 + p.t_fo, zb = f.z0 + p.h - p.t_fu;
    Wedge(f, f.y0 - p.b_o / 2, zt, e, 0, -(Pi / 2 - psi));
    Wedge(f, f.y0 + p.b_o / 2, zt, e, Pi, Pi / 2 - psi);
    Wedge(f, f.y0 - p.b_u / 2, zb, e, 0, Pi / 2 + psi);
    Wedge(f, f.y0 + p.b_u / 2, zb, e, Pi, -(Pi / 2 + psi));
}

void Draw_Welds(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r)
{
    if (p.type == PROFILE_BOX) {
        Draw_Box_Welds(p, f);
        return;
    }
    if (p.rolled)
        return;
    if (Match_Profile_Family(PROFILE_I, p.type)) {
        Draw_I_Welds(p, f, r);
        return;
    }
    const double y0 = f.y0, z0 = f.z0;
    switch (p.type) {
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Draw_Tee_Welds(p, f, r);
        break;
    case PROFILE_ANGLE:
        Draw_Angle_Weld(p, f);
        break;
    case PROFILE_C:
    case PROFILE_U:
        if (Has_Plate_Welds(p)) {
            Triangle(f, 0, y0 + p.t_w, z0 + p.h / 2 - p.t_fo, p.t_w, p.t_fo);
            Triangle(f, 3, y0 + p.t_w, z0 - p.h / 2 + p.t_fo, p.t_w, p.t_fo);
        }
        break;
    case PROFILE_Z:
        if (Has_Plate_Welds(p)) {
            Triangle(f, 0, y0 + p.t_w / 2, z0 + p.h - p.t_fo, p.t_w, p.t_fo);
            Triangle(f, 2, y0 - p.t_w / 2, z0 + p.t_fo, p.t_w, p.t_fo);
        }
        break;
    case PROFILE_RHS:
        Draw_Rectangle_Welds(p, f);
        break;
    default:
        break;
    }
}

/// "2" in the middle of leg b, "1" in the middle of leg h: along a leg between its tip and the heel, across it
/// between its outer and inner face.
void Draw_Angle_Leg_Numbers(const SKETCH_OUTLINE& o, bool upright)
{
    constexpr int Leg_B_Tip = 0, Heel = 1, Leg_H_Tip = 2, Leg_B_Inner = 12, Leg_H_Inner = 8;
    if (upright) {
        Draw_OLI_Text_Boxed_Centred((o.y[Leg_B_Tip] + o.y[Heel]) / 2, (o.z[Leg_B_Tip] + o.z[Leg_B_Inner]) / 2, "2");
        Draw_OLI_Text_Boxed_Centred((o.y[Heel] + o.y[Leg_H_Inner]) / 2, (o.z[Heel] + o.z[Leg_H_Tip]) / 2, "1");
        return;
    }
    Draw_OLI_Text_Boxed_Centred((o.y[Leg_B_Tip] + o.y[Leg_B_Inner]) / 2, (o.z[Leg_B_Tip] + o.z[Heel]) / 2, "2");
    Draw_OLI_Text_Boxed_Centred((o.y[Heel] + o.y[Leg_H_Tip]) / 2, (o.z[Heel] + o.z[Leg_H_Inner]) / 2, "1");
}

void Draw_Closed_Chain(const double y[], const double z[], int n, int colour, int width)
{
    for (int i = 1; i <= n; ++i)
        Draw_OLI_Line_Coloured(y[i - 1], z[i - 1], y[i % n], z[i % n], colour, width);
}

/// Section fill: the fill colour with the profile pattern; colour 0 takes the plain pattern 0 instead.
void Fill_Section(const SKETCH_FRAME& f, int n, const double y[], const double z[])
{
    if (f.fill_colour < 0)
        return;
    Set_OLI_Fill_Colour_by_Palette(f.fill_colour);
    Set_OLI_Fill_Pattern(f.fill_colour == 0 ? OLI_Fill_Pattern_Plain : Plot_Palette_Slots.Profile_Fill_Pattern_Slot);
    Fill_OLI_Polygon_if_Colour(n, y, z);
}

/// Round bar and tube: circles about the centre (y0, z0 + h/2), never turned.
void Draw_Round_Section(const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    const double cy = f.y0, cz = f.z0 + p.h / 2;
    const bool tube = p.type == PROFILE_CHS;
    if (f.fill_colour >= 0) {
        Set_OLI_Fill_Colour_by_Palette(f.fill_colour);
        Set_OLI_Fill_Pattern(f.fill_colour == 0 ? OLI_Fill_Pattern_Plain
                                                : Plot_Palette_Slots.Profile_Fill_Pattern_Slot);
        if (tube) {
            Fill_OLI_Ring(cy, cz, p.h, p.h - 2 * p.t_w);
        } else {
            Fill_OLI_Circle(cy, cz, p.h);
        }
    }
    Set_OLI_Fill_Colour_by_Palette(f.line_colour);
    Write_OLI_Picture_Record(" 4 %d\n", f.line_width);
    Draw_OLI_Arc(cy, cz, p.h, 0, 360);
    if (tube && !(f.options & Sketch_No_Inner_Outline))
        Draw_OLI_Arc(cy, cz, p.h - 2 * p.t_w, 0, 360);
}

} // namespace

SKETCH_OUTLINE Build_Sketch_Outline(const STEEL_PROFILE& p, const SKETCH_FRAME& frame, const SKETCH_CORNERS& r)
{
    SKETCH_OUTLINE o;
    if (Match_Profile_Family(PROFILE_I, p.type)) {
        Build_I(o, p, frame, r);
    } else {
        switch (p.type) {
        case PROFILE_FLAT:
            Build_Flat(o, p, frame);
            break;
        case PROFILE_ANGLE:
            Build_Angle(o, p, frame, r);
            break;
        case PROFILE_C:
        case PROFILE_U:
            Build_Channel(o, p, frame, r);
            break;
        case PROFILE_RHS:
            Build_Rectangle(o, p, frame, r);
            break;
        case PROFILE_TEE:
        case PROFILE_HALF_I:
            Build_Tee(o, p, frame, r);
            break;
        case PROFILE_Z:
            Build_Z(o, p, frame, r);
            break;
        case PROFILE_BOX:
            Build_Box(o, p, frame);
            break;
        case PROFILE_TROUGH:
            Build_Trough(o, p, frame);
            break;
        default:
            break;
        }
    }
    if (o.outer_edges == 0)
        o.outer_edges = o.n;
    return o;
}

void Draw_Sketch_Section(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r,
                         const SKETCH_PLATES& plates)
{
    if (p.type == PROFILE_ROUND_BAR || p.type == PROFILE_CHS) {
        Draw_Round_Section(p, f);
        return;
    }
    SKETCH_OUTLINE o = Build_Sketch_Outline(p, f, r);
    if (o.n < 1)
        return;
    Rotate_Points(f.y0, f.z0, o.y.data(), o.z.data(), o.n, f.angle);
    Rotate_Points(f.y0, f.z0, o.inner_y.data(), o.inner_z.data(), Sketch_Inner_Size, f.angle);
    Fill_Section(f, o.n, o.y.data(), o.z.data());
    Set_OLI_Fill_Colour_by_Palette(f.line_colour);
    Draw_Closed_Chain(o.y.data(), o.z.data(), o.outer_edges, f.line_colour, f.line_width);
    if (o.inner_edges > 0)
        Draw_Closed_Chain(o.inner_y.data(), o.inner_z.data(), o.inner_edges, f.line_colour, f.line_width);
    if (p.type == PROFILE_ANGLE && (f.options & Sketch_Number_Angle_Legs))
        Draw_Angle_Leg_Numbers(o, Is_Upright_Angle(f));
    Draw_Welds(p, f, r);
    Draw_Sketch_Stiffeners(p, f, r, plates);
    Draw_Sketch_Web_Plates(p, f, r, plates);
}
