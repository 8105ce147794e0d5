// The beam's section on the end-plate drawing. Library and parametric sections are drawn from their outline at the
// rotation, placed with the outline's centroid on the section's centroid on the plate (the outline of a solid
// section is the section; hollow sections are symmetric), their inner outline in the background colour. Editor
// sections are drawn line by line from their reference point, y to the left and z downward.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/profile_mirror.h"
#include "geometry/polygon_offset.h"
#include "geometry/polygon_tests.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "sections/sketch/profile_contour.h"
#include "sections/sketch/sketch_primitives.h"
#include "ui/drawings/profile_in_box.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Degrees = std::numbers::pi / 180.0;
constexpr double Least_Turn = 0.001; ///< rad

struct CONTOUR
{
    std::vector<double> Y, Z;
};

/// The section's outline turned by the rotation β, in the section's frame (y, z). Placed draws y to the left, so a
/// turn by −β here is a turn by β on the plate, positive counter-clockwise on the page as the geometry placement of
/// the analysis turns it.
CONTOUR Contour_of(const END_PLATE& r, int inner)
{
    CONTOUR c;
    c.Y.resize(Profile_Contour_Size);
    c.Z.resize(Profile_Contour_Size);
    int n = 0;
    const CONTOUR_SWITCHES switches = Profile_Contour_Switches(r);
    Build_Profile_Contour(&r.Profile, switches.Flip, switches.Mirror, inner, nullptr, nullptr, -r.Rotation, &n,
                          c.Y.data(), c.Z.data(), nullptr, nullptr);
    n = std::clamp(n, 0, Profile_Contour_Size);
    c.Y.resize(n);
    c.Z.resize(n);
    return c;
}

bool Has_Contour(const END_PLATE& r)
{
    return r.Profile.kind != PROFILE_EDITOR && r.Profile.type > PROFILE_DEFAULT && r.Profile.type < PROFILE_BOX;
}

std::vector<SCREEN_POINT> Placed(const CONTOUR& c, double cy, double cz, SCREEN_POINT centre, double s)
{
    std::vector<SCREEN_POINT> points;
    points.reserve(c.Y.size());
    for (std::size_t i = 0; i < c.Y.size(); ++i) {
        points.push_back({centre.X - Round_to_Int((c.Y[i] - cy) * s), centre.Y + Round_to_Int((c.Z[i] - cz) * s)});
    }
    return points;
}

void Draw_Editor_Section(const END_PLATE& r, const PLATE_SCREEN& screen)
{
    const STEEL_PROFILE& p = r.Profile;
    const SCREEN_POINT ref = screen.Point(r.Corner_X, r.Corner_Y);
    // The section's walls with their thicknesses from the reference point (a box of no size: nothing is cleared).
    Draw_Profile_in_Box(ref.X, ref.Y, ref.X, ref.Y, screen.S, &p, r.Draw_Centroid, r.Rotation);
    const double turn = r.Rotation * Degrees;
    std::vector<double> y, z;
    for (const PROFILE_NODE& node : p.nodes) {
        y.push_back(node.y);
        z.push_back(node.z);
    }
    if (std::fabs(turn) > Least_Turn && !y.empty()) {
        Rotate_Points(0.0, 0.0, y.data(), z.data(), static_cast<int>(y.size()), -turn);
    }
    const auto at = [&](int index) {
        return SCREEN_POINT{ref.X - Round_to_Int(y[index] * screen.S), ref.Y + Round_to_Int(z[index] * screen.S)};
    };
    pxFgc(BLACK_CI);
    for (const PROFILE_LINE& line : p.lines) {
        const int a = Find_Profile_Node_Index(&p, line.start_node), b = Find_Profile_Node_Index(&p, line.end_node);
        if (a < 0 || b < 0 || a >= static_cast<int>(y.size()) || b >= static_cast<int>(y.size())) {
            continue;
        }
        const SCREEN_POINT pa = at(a), pb = at(b);
        pxLine(pa.X, pa.Y, pb.X, pb.Y);
    }
    if (r.Draw_Centroid) {
        const double w = p.editor.width, h = p.editor.height;
        std::vector<double> ry = {-w, 0.0, 0.0, -w}, rz = {0.0, 0.0, h, h};
        if (std::fabs(turn) > Least_Turn) {
            Rotate_Points(0.0, 0.0, ry.data(), rz.data(), 4, -turn);
        }
        std::vector<SCREEN_POINT> frame;
        frame.reserve(4);
        for (int i = 0; i < 4; ++i) {
            frame.push_back({ref.X - Round_to_Int(ry[i] * screen.S), ref.Y + Round_to_Int(rz[i] * screen.S)});
        }
        pxSLn(LINE_DASHED);
        Draw_Screen_Points(frame, -1, BLACK_CI);
        pxSLn(LINE_SOLID);
    }
}

double Signed_Area(const std::vector<SCREEN_POINT>& points)
{
    double area = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SCREEN_POINT& a = points[i];
        const SCREEN_POINT& b = points[(i + 1) % points.size()];
        area += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    return area / 2.0;
}

/// The opening of a plate cut out inside a hollow section: the section's inside less the gap Δa all round (for a
/// tube a circle of D − 2(t + Δa)), as the analysis cuts it. Empty without a cut-out, and when the gap closes it.
CONTOUR Cut_Out_Opening(const END_PLATE& r, const CONTOUR& inner)
{
    if (!r.Cut_Out || inner.Y.size() < 3) {
        return {};
    }
    CONTOUR opening = inner;
    const double gap = r.Cut_Out_Inner_Distance;
    if (gap > 0.0 && Offset_Polygon(opening.Y, opening.Z, -gap) != 0) {
        return {};
    }
    return opening;
}

/// The wall of a hollow section as one ring, so that the plate (and its mesh) shows through the inside; a plate
/// cut out inside the section shows the background in the opening.
void Draw_Hollow_Section(const std::vector<SCREEN_POINT>& outer, std::vector<SCREEN_POINT> inner,
                         const std::vector<SCREEN_POINT>& opening, int outline)
{
    if ((Signed_Area(outer) > 0.0) == (Signed_Area(inner) > 0.0)) {
        std::reverse(inner.begin(), inner.end());
    }
    if (opening.size() >= 3) {
        Draw_Screen_Points(opening, GetNVOColor(-21), -1);
        Draw_Screen_Points(opening, -1, BLACK_CI);
    }
    std::vector<SCREEN_POINT> ring = outer;
    ring.push_back(outer.front());
    ring.insert(ring.end(), inner.begin(), inner.end());
    ring.push_back(inner.front());
    Draw_Screen_Points(ring, GUI_Colour_Table.light_violet, -1);
    Draw_Screen_Points(outer, -1, outline);
    Draw_Screen_Points(inner, -1, BLACK_CI);
}

} // namespace

PROFILE_EXTENT Profile_Contour_Extent(const END_PLATE& r)
{
    if (!Has_Contour(r)) {
        return {};
    }
    const CONTOUR c = Contour_of(r, 0);
    if (c.Y.empty()) {
        return {};
    }
    const auto [y_min, y_max] = std::minmax_element(c.Y.begin(), c.Y.end());
    const auto [z_min, z_max] = std::minmax_element(c.Z.begin(), c.Z.end());
    return {*y_max - *y_min, *z_max - *z_min};
}

void Draw_Section(const END_PLATE& r, const PLATE_SCREEN& screen)
{
    if (r.Profile.kind == PROFILE_EDITOR) {
        Draw_Editor_Section(r, screen);
        return;
    }
    if (!Has_Contour(r)) {
        return;
    }
    const CONTOUR outer = Contour_of(r, 0);
    if (outer.Y.size() < 3) {
        return;
    }
    const POLYGON_AREA_CENTROID centroid = Calc_Polygon_Area_Centroid(outer.Y, outer.Z);
    const SCREEN_POINT centre = screen.Point(r.Centroid_On_Plate_X, r.Centroid_On_Plate_Y);
    const std::vector<SCREEN_POINT> outline = Placed(outer, centroid.Cx, centroid.Cy, centre, screen.S);
    const bool hollow = r.Profile.type == PROFILE_RHS || r.Profile.type == PROFILE_CHS;
    const CONTOUR inner = hollow ? Contour_of(r, 1) : CONTOUR{};
    // A profile that the check refuses as reaching off the plate is outlined in red, as a refused bolt is.
    const int outline_colour = r.Profile_Off_Plate != 0 ? GUI_Colour_Table.red : BLACK_CI;
    if (inner.Y.size() >= 3) {
        Draw_Hollow_Section(outline, Placed(inner, centroid.Cx, centroid.Cy, centre, screen.S),
                            Placed(Cut_Out_Opening(r, inner), centroid.Cx, centroid.Cy, centre, screen.S),
                            outline_colour);
    } else {
        Draw_Screen_Points(outline, GUI_Colour_Table.light_violet, outline_colour);
    }
}
