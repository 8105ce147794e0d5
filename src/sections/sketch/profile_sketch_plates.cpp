// Web doubler plates and transverse stiffeners of a profile sketch.
#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "sections/sketch/profile_sketch_outline.h"
#include "sections/sketch/sketch_primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
/// Plate sizes below this are not given: the section's own size is taken, mm.
constexpr double Smallest_Plate_Size = 0.1;
/// A plate longer than the straight web by more than this reaches into the root radii, mm.
constexpr double Fit_Tolerance = 0.01;
constexpr int Stiffener_Points = 12;
constexpr int Corner_Points = 5;
/// The default snip of a stiffener is this multiple of the root size.
constexpr double Default_Snip_Factor = 1.5;

void Fill_Plate(const SKETCH_FRAME& f, int n, const double y[], const double z[], int colour)
{
    if (f.fill_colour < 0)
        return;
    Set_OLI_Fill_Colour_by_Palette(colour);
    Set_OLI_Fill_Pattern(Plot_Palette_Slots.Profile_Fill_Pattern_Slot);
    Fill_OLI_Polygon_if_Colour(n, y, z);
}

void Draw_Grey_Edges(int n, const double y[], const double z[])
{
    for (int i = 1; i <= n; ++i)
        Draw_OLI_Line_Coloured(y[i - 1], z[i - 1], y[i % n], z[i % n], Plot_Palette_Slots.Grey_Colour_Slot, 1);
}

/// A weld wedge at a point of the unturned sketch; mirrored about the web axis for the second plate.
void Plate_Wedge(const SKETCH_FRAME& f, double y, double z, double leg, double start, double opening, bool mirrored,
                 bool turn_start)
{
    if (mirrored) {
        y = 2 * f.y0 - y;
        start = Pi - start;
        opening = -opening;
    }
    Rotate_Point(y, z, f.y0, f.z0, f.angle);
    Sketch_Wedge(y, z, leg, turn_start ? start + f.angle : start, opening, Plot_Palette_Slots.Grey_Colour_Slot, 1,
                 f.line_colour);
}

struct WEB_PLATE
{
    double t, length, z_start, move, psi;
};

WEB_PLATE Web_Plate_of(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r, const STEEL_PLATE& plate)
{
    const double c = p.values.d_w;
    WEB_PLATE w{};
    w.t = plate.T >= Smallest_Plate_Size ? plate.T : p.t_w;
    if (plate.B >= Smallest_Plate_Size) {
        w.length = plate.B;
        w.z_start = f.z0 + p.t_fo + r.r1 + (c - w.length) / 2;
    } else {
        w.length = c;
        w.z_start = f.z0 + p.t_fo + r.r1;
    }
    if (w.length <= c + Fit_Tolerance)
        return w;
    // The plate's ends reach into the root radii: it stands off the web by the rise of the fillet there.
    const double e = (w.length - c) / 2, radius = std::max(r.r1, r.r2);
    if (radius <= 0) {
        w.psi = -Pi / 2;
        return w;
    }
    const double cos_end = std::cos(std::asin(std::min(1.0, e / radius)));
    w.move = std::min(radius, radius * (1 - cos_end));
    w.psi = std::atan2(radius - e, radius * cos_end);
    return w;
}

void Draw_One_Web_Plate(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const WEB_PLATE& w, const SKETCH_PLATES& plates,
                        bool mirrored)
{
    const double face = f.y0 - p.t_w / 2 - w.move;
    double y[] = {face, face, face - w.t, face - w.t};
    double z[] = {w.z_start, w.z_start + w.length, w.z_start + w.length, w.z_start};
    if (mirrored) {
        for (double& v : y)
            v = 2 * f.y0 - v;
    }
    Rotate_Points(f.y0, f.z0, y, z, 4, f.angle);
    Fill_Plate(f, 4, y, z, Plot_Palette_Slots.Light_Grey_Colour_Slot);
    Draw_Grey_Edges(4, y, z);
    Draw_OLI_Line_Coloured(y[0], z[0], y[1], z[1], Plot_Palette_Slots.Drawing_Colour_Slot, 1);

    const double z1 = w.z_start, z2 = w.z_start + w.length;
    if (plates.web_plate_weld_kind == Web_Plate_Through_Welds) {
        Plate_Wedge(f, face, z1, w.t, Pi, Pi / 2, mirrored, true);
        Plate_Wedge(f, face, z1, p.t_w, 3 * Pi / 2, Pi / 2, mirrored, true);
        Plate_Wedge(f, face, z2, w.t, Pi / 2, Pi / 2, mirrored, true);
        Plate_Wedge(f, face, z2, p.t_w, 0, Pi / 2, mirrored, true);
    } else if (w.move == 0) {
        const double leg = plates.web_plate_weld_size * std::numbers::sqrt2;
        Plate_Wedge(f, face, z1, leg, Pi / 2, Pi / 2, mirrored, false);
        Plate_Wedge(f, face, z2, leg, Pi, Pi / 2, mirrored, false);
    } else {
        Plate_Wedge(f, face, z1, plates.web_plate_weld_size, Pi, -w.psi, mirrored, true);
        Plate_Wedge(f, face, z2, plates.web_plate_weld_size, Pi, w.psi, mirrored, true);
    }
}

/// Five points of a stiffener corner at the web face (y_web) and the flange face (z_flange); down is +1 when the
/// web runs from the flange towards +z. From the flange face to the web face.
void Stiffener_Corner(double y_web, double z_flange, double down, double snip, double root, bool rolled,
                      std::array<double, Corner_Points>& y, std::array<double, Corner_Points>& z)
{
    const double step = Pi / 2 / (Corner_Points - 1);
    for (int k = 0; k < Corner_Points; ++k) {
        const double t = k * step;
        if (snip > Smallest_Plate_Size) {
            // The snip: a quarter circle about the web-flange corner.
            y[k] = y_web - snip * std::cos(t);
            z[k] = z_flange + down * snip * std::sin(t);
        } else if (rolled) {
            // Along the root fillet, whose centre lies at root from both faces.
            y[k] = y_web - root + root * std::sin(t);
            z[k] = z_flange + down * (root - root * std::cos(t));
        } else {
            // Against the weld: a straight chamfer from leg to leg.
            y[k] = k + 1 < Corner_Points ? y_web - root : y_web;
            z[k] = k + 1 < Corner_Points ? z_flange : z_flange + down * root;
        }
    }
}

} // namespace

void Draw_Sketch_Web_Plates(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r,
                            const SKETCH_PLATES& plates)
{
    if (plates.web_plate_count < 1 || !plates.web_plate)
        return;
    const WEB_PLATE w = Web_Plate_of(p, f, r, *plates.web_plate);
    Draw_One_Web_Plate(p, f, w, plates, false);
    if (plates.web_plate_count >= 2)
        Draw_One_Web_Plate(p, f, w, plates, true);
}

void Draw_Sketch_Stiffeners(const STEEL_PROFILE& p, const SKETCH_FRAME& f, const SKETCH_CORNERS& r,
                            const SKETCH_PLATES& plates)
{
    if (plates.stiffeners <= 0 || !plates.stiffener_plate)
        return;
    const STEEL_PLATE& plate = *plates.stiffener_plate;
    const double cut = plates.stiffener_corner_cut;
    double snip_top = cut, snip_bottom = cut;
    if (cut < -0.001) {
        snip_top = snip_bottom = 0;
    } else if (cut < Smallest_Plate_Size) {
        snip_top = Default_Snip_Factor * r.r1;
        snip_bottom = Default_Snip_Factor * r.r2;
    }
    const double width = plate.B >= Smallest_Plate_Size ? plate.B : (p.b_o - p.t_w - std::max(p.b_o - p.b_u, 0.0)) / 2;
    const double clear = p.h - p.t_fo - p.t_fu;
    double height = plate.L >= Smallest_Plate_Size ? std::min(plate.L, clear) : clear;
    const bool shortened = height < clear - Smallest_Plate_Size;
    if (shortened)
        height = std::min(height, clear - snip_bottom);

    const double y_web = f.y0 - p.t_w / 2, z_top = f.z0 + p.t_fo, z_bottom = f.z0 + p.h - p.t_fu;
    const bool rolled = p.rolled != 0;
    std::array<double, Corner_Points> ty{}, tz{}, by{}, bz{};
    Stiffener_Corner(y_web, z_top, 1, snip_top, r.r1, rolled, ty, tz);
    Stiffener_Corner(y_web, z_bottom, -1, snip_bottom, r.r2, rolled, by, bz);
    std::array<double, Stiffener_Points> y{}, z{};
    y[0] = y_web - width;
    z[0] = z_top;
    for (int k = 0; k < Corner_Points; ++k) {
        y[1 + k] = ty[k];
        z[1 + k] = tz[k];
        // The bottom corner from the web face to the flange face.
        y[6 + k] = by[Corner_Points - 1 - k];
        z[6 + k] = bz[Corner_Points - 1 - k];
    }
    y[11] = y_web - width;
    z[11] = z_bottom;
    if (shortened) {
        // Standing on the far flange (alignment 0) or hanging from the near one: the free end moves.
        const bool stands = plates.stiffener_alignment == 0;
        const int first = stands ? 0 : 6;
        const double shift = stands ? (z_bottom - height) - z_top : (z_top + height) - z_bottom;
        for (int i = first; i < first + 6; ++i)
            z[i] += shift;
    }
    for (const bool mirrored : {false, true}) {
        std::array<double, Stiffener_Points> sy = y, sz = z;
        if (mirrored) {
            for (double& v : sy)
                v = 2 * f.y0 - v;
        }
        Rotate_Points(f.y0, f.z0, sy.data(), sz.data(), Stiffener_Points, f.angle);
        Fill_Plate(f, Stiffener_Points, sy.data(), sz.data(), Plot_Palette_Slots.Pale_Grey_Colour_Slot);
        Draw_Grey_Edges(Stiffener_Points, sy.data(), sz.data());
    }
}
