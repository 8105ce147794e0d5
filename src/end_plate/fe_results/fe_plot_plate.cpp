// The end plate drawn over the cells of an FE result picture: the beam profile at its place, the plate outline,
// the bolts, the mask that blanks the cells outside a round or polygonal plate, and the cut-out.

#include "end_plate/fe_results/fe_result_plot.h"

#include "report/pictures/palette.h"
#include "sections/profiles/profile_check.h"
#include "sections/sketch/profile_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Mm_per_cm = 10.0;
constexpr double Degrees = 180.0 / std::numbers::pi;
constexpr double Rotation_Tolerance = 0.01; // degrees; below it a rotation is left out
constexpr double Quarter_Turn = 90.0;
constexpr int Thin_Line = 1;
constexpr int Bold_Line = 2;
constexpr int No_Fill = -1;
constexpr int No_Outline = -1;
constexpr int Solid_Pattern = 64;
constexpr int Circle_Points = 64;
constexpr int Cut_Out_Circle_Points = 32;
constexpr double Mask_Margin = 10.0; // mm beyond the plate
constexpr int Sketch_Group = 16;     // " 22" group numbers of the picture: the profile, then mask and cut-out
constexpr int Mask_Group = 1;

struct OFFSET
{
    double ax = 0.0, ay = 0.0; ///< from the centroid on the plate to the sketch origin, before the rotation
    double angle = 0.0;        ///< sketch angle, degrees
    int flip = 0, mirror = 0;
    bool rotated = true;
};

/// Where the sketch of each profile type is anchored, relative to the centroid on the plate; false for the types
/// without a sketch.
bool Sketch_Offset(const END_PLATE& plate, OFFSET& o)
{
    const STEEL_PROFILE& p = plate.Profile;
    const double y_s = p.values.y_s, z_s = p.values.z_s;
    o.angle = plate.Rotation;
    if (p.kind == PROFILE_EDITOR) {
        o.ax = y_s;
        o.ay = -z_s;
        o.rotated = std::fabs(plate.Rotation) > Rotation_Tolerance;
        return true;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        o = {-y_s, -z_s, plate.Rotation, 0, 1};
        return true;
    case PROFILE_ANGLE:
        o.ax = z_s - p.h;
        o.ay = plate.Profile_Mirrored ? -y_s : y_s;
        o.angle = plate.Rotation + Quarter_Turn;
        o.flip = plate.Profile_Mirrored ? 0 : 1;
        return true;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_RHS:
    case PROFILE_S:
    case PROFILE_W:
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        o.ay = -z_s;
        return true;
    case PROFILE_CHS:
        o.ay = -z_s;
        o.rotated = false;
        return true;
    case PROFILE_C:
    case PROFILE_U:
        o.ax = y_s;
        return true;
    case PROFILE_Z:
        o.ay = -z_s;
        o.mirror = Single_Welds_Enabled >= 1 ? plate.Profile_Mirrored : 0;
        return true;
    default: // "Default", "Rundstahl", "Hohlkasten", "Trapez": no sketch
        return false;
    }
}

/// The offset turned by the sketch angle: dx = ax cos a + ay sin a, dy = ay cos a - ax sin a.
void Turn_Offset(double ax, double ay, double degrees, double& dx, double& dy)
{
    const double a = degrees / Degrees;
    dx = ax * std::cos(a) + ay * std::sin(a);
    dy = ay * std::cos(a) - ax * std::sin(a);
}

PROFILE_SKETCH Sketch_at(const STEEL_PROFILE& profile, double x, double y, double s, int fill, int line_width)
{
    PROFILE_SKETCH sketch;
    Init_Profile_Sketch(&sketch);
    sketch.origin_y = x;
    sketch.origin_z = y;
    sketch.scale = Mm_per_cm * s;
    sketch.fill_colour = fill;
    sketch.line_width = line_width;
    sketch.line_colour = Plot_Palette_Slots.Drawing_Colour_Slot;
    sketch.profile = &profile;
    return sketch;
}

void Sketch_Beam_Profile(std::FILE* file, const END_PLATE& plate, double s)
{
    OFFSET o;
    if (!Sketch_Offset(plate, o))
        return;
    double dx = o.ax, dy = o.ay;
    if (o.rotated)
        Turn_Offset(o.ax, o.ay, o.angle, dx, dy);
    PROFILE_SKETCH sketch = Sketch_at(plate.Profile, plate.Centroid_On_Plate_X + dx, plate.Centroid_On_Plate_Y + dy, s,
                                      Plot_Palette_Slots.Profile_Fill_Colour_Slot, Thin_Line);
    sketch.flip = o.flip;
    sketch.mirror = o.mirror;
    sketch.rotation = o.angle;
    Set_OLI_Extended_Records(1);
    Write_OLI_Picture_Record(" 4 %d\n", Thin_Line);
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
    Write_OLI_Picture_Record(" 22 %d\n", Sketch_Group);
    Sketch_Profile(&sketch, file, 0, Sketch_No_Marks, 0);
}

/// The corners of an outline polygon as two arrays.
struct POLYGON_POINTS
{
    std::vector<double> x, y;
};

POLYGON_POINTS Points_of(const OUTLINE_POLYGON& polygon)
{
    POLYGON_POINTS p;
    const int n = std::clamp(polygon.Count, 0, Max_Outline_Corners);
    for (int i = 0; i < n; ++i) {
        p.x.push_back(polygon.Points[i].X);
        p.y.push_back(polygon.Points[i].Y);
    }
    return p;
}

void Sketch_Plate_Outline(const END_PLATE& plate, int line_width)
{
    const int black = Plot_Palette_Slots.Drawing_Colour_Slot;
    const double b = plate.Plate.B, l = plate.Plate.L;
    switch (plate.Plate_Shape) {
    case PLATE_RECTANGULAR:
        Sketch_Rectangle(0.0, 0.0, b, l, No_Fill, 0, line_width, black);
        break;
    case PLATE_ROUND:
        Sketch_Circle(b / 2, b / 2, b / 2, Circle_Points, No_Fill, 0, line_width, black);
        break;
    default: {
        const POLYGON_POINTS p = Points_of(plate.Plate_Outline);
        Sketch_Polygon(int(p.x.size()), p.x.data(), p.y.data(), No_Fill, 0, line_width, black);
    }
    }
}

void Sketch_Bolts(const END_PLATE& plate)
{
    const int count = std::clamp(plate.Bolt_Count, 0, Max_End_Plate_Bolts);
    for (int i = 0; i < count; ++i) {
        const END_PLATE_BOLT& bolt = plate.Bolts[i];
        const FASTENER& f = bolt.Fastener;
        Sketch_Bolt_Circles(bolt.X, bolt.Y, f.D / 2, f.E_corner / 2,
                            f.Washer_Sides == Washers_on_Both_Sides ? f.D_p / 2 : 0.0,
                            Plot_Palette_Slots.Bolt_Fill_Colour_Slot, Plot_Palette_Slots.Bolt_Fill_Pattern_Slot,
                            Plot_Palette_Slots.Drawing_Colour_Slot, Thin_Line);
    }
}

/// Blanks the cells outside a round or polygonal plate: a white polygon from a frame around the plate, in along
/// the plate outline (backwards, so the plate is its hole) and out again; then the outline once more, bold.
void Mask_outside_Plate(const END_PLATE& plate)
{
    if (plate.Plate_Shape == PLATE_RECTANGULAR)
        return;
    const POLYGON_POINTS outline = Points_of(plate.Plate_Outline);
    const int n = int(outline.x.size());
    if (n < 3)
        return;
    const double b = plate.Plate.B, l = plate.Plate.L, m = Mask_Margin;
    POLYGON_POINTS mask{{-m, b + m, b + m, -m, -m}, {-m, -m, l + m, l + m, -m}};
    int nearest = 0;
    for (int i = 1; i < n; ++i) {
        if (std::hypot(outline.x[i] + m, outline.y[i] + m) < std::hypot(outline.x[nearest] + m, outline.y[nearest] + m))
            nearest = i;
    }
    for (int i = 0; i <= n; ++i) {
        const int k = ((nearest - i) % n + n) % n;
        mask.x.push_back(outline.x[size_t(k)]);
        mask.y.push_back(outline.y[size_t(k)]);
    }
    Write_OLI_Picture_Record(" 22 %d\n", Mask_Group);
    Sketch_Polygon(int(mask.x.size()), mask.x.data(), mask.y.data(), Plot_Palette_Slots.White_Colour_Slot,
                   Solid_Pattern, No_Outline, Plot_Palette_Slots.Mask_Line_Colour_Slot);
    Sketch_Plate_Outline(plate, Bold_Line);
}

void Sketch_Editor_Cut_Out(const END_PLATE& plate)
{
    const int white = Plot_Palette_Slots.White_Colour_Slot, black = Plot_Palette_Slots.Drawing_Colour_Slot;
    if (plate.Cut_Out_Shape == CUT_OUT_ROUND) {
        Sketch_Circle(plate.Cut_Out_X, plate.Cut_Out_Y, plate.Cut_Out_Radius, Cut_Out_Circle_Points, white, 0,
                      Bold_Line, black);
    } else {
        // Any other shape is the polygon of its corners, as the geometry check and the FE model take it.
        const POLYGON_POINTS p = Points_of(plate.Cut_Out_Outline);
        Sketch_Polygon(int(p.x.size()), p.x.data(), p.y.data(), white, 0, Bold_Line, black);
    }
}

/// The opening inside a rectangular hollow section: the inner face less the gap, drawn solid white.
void Sketch_Box_Cut_Out(std::FILE* file, const END_PLATE& plate, double s)
{
    const STEEL_PROFILE& p = plate.Profile;
    const double d = plate.Cut_Out_Inner_Distance;
    STEEL_PROFILE opening;
    Copy_Profile(&p, &opening);
    opening.kind = PROFILE_PARAMETRIC;
    opening.r_o = opening.r_u;
    opening.h = p.h - 2 * d - p.t_fo - p.t_fu;
    opening.b_o = p.b_o - 2 * (d + p.t_w);
    opening.b_u = p.b_u - 2 * (d + p.t_w);
    Check_Profile(&opening, nullptr, 0, nullptr);
    double dx = 0.0, dy = -opening.values.z_s;
    if (std::fabs(plate.Rotation) > Rotation_Tolerance)
        Turn_Offset(0.0, -opening.values.z_s, plate.Rotation, dx, dy);
    PROFILE_SKETCH sketch = Sketch_at(opening, plate.Centroid_On_Plate_X + dx, plate.Centroid_On_Plate_Y + dy, s,
                                      Plot_Palette_Slots.White_Colour_Slot, Bold_Line);
    sketch.rotation = plate.Rotation;
    Sketch_Profile(&sketch, file, Sketch_Solid_Rectangle, Sketch_No_Marks, 0);
}

/// The opening inside a tube: a round bar of the inner diameter less the gap, drawn white.
void Sketch_Tube_Cut_Out(std::FILE* file, const END_PLATE& plate, double s)
{
    const STEEL_PROFILE& p = plate.Profile;
    STEEL_PROFILE opening;
    Set_Default_Profile_Flat_Bar(&opening);
    opening.type = PROFILE_ROUND_BAR;
    opening.h = p.h - 2 * (plate.Cut_Out_Inner_Distance + p.t_w);
    Check_Profile(&opening, nullptr, 0, nullptr);
    PROFILE_SKETCH sketch =
        Sketch_at(opening, plate.Centroid_On_Plate_X, plate.Centroid_On_Plate_Y - opening.values.z_s, s,
                  Plot_Palette_Slots.White_Colour_Slot, Bold_Line);
    Sketch_Profile(&sketch, file, 0, Sketch_No_Marks, 0);
}

void Sketch_Cut_Out(std::FILE* file, const END_PLATE& plate, double s)
{
    if (plate.Cut_Out == 0)
        return;
    Write_OLI_Picture_Record(" 22 %d\n", Mask_Group);
    if (plate.Profile.kind == PROFILE_EDITOR) {
        Sketch_Editor_Cut_Out(plate);
    } else if (plate.Profile.type == PROFILE_RHS) {
        Sketch_Box_Cut_Out(file, plate, s);
    } else if (plate.Profile.type == PROFILE_CHS) {
        Sketch_Tube_Cut_Out(file, plate, s);
    }
}

} // namespace

void Sketch_End_Plate_over_Plot(std::FILE* file, const END_PLATE& plate, double s)
{
    Sketch_Beam_Profile(file, plate, s);
    Sketch_Plate_Outline(plate, Thin_Line);
    Sketch_Bolts(plate);
    Mask_outside_Plate(plate);
    Sketch_Cut_Out(file, plate, s);
}
