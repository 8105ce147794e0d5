// The profile sketch: scale and picture, the order of drawing, the dimension lines per type and the marks.
#include "sections/sketch/profile_sketch.h"

#include "geometry/drawing_scale.h"
#include "host/print/list_directives.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_dimensions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "sections/sketch/editor_profile_sketch.h"
#include "sections/sketch/profile_sketch_outline.h"
#include "sections/sketch/sketch_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int Sketch_Picture_Height = 5;

void Set_Sketch_Picture_Height(double cm)
{
    Sketch_Picture_Height = static_cast<int>(cm);
}

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Smallest_Scale = 1e-8;
constexpr double Angle_Tolerance = 0.001;
/// Width of the room of an automatic sketch, cm; its height is Sketch_Picture_Height less this allowance.
constexpr double Room_Width = 15.2;
constexpr double Room_Height_Allowance = 0.8;
/// Room above the outline in an automatic picture, cm.
constexpr double Top_Margin = 0.4;
constexpr double Dimension_Text_Height = 0.1;
constexpr int Text_Below_First = -2, Text_Beyond_Second = 2;
/// Differences of widths and overhangs up to this size draw no second dimension row, mm.
constexpr double Same_Width = 0.1;
/// Shear-centre offsets up to this size draw no "M", mm.
constexpr double Smallest_Offset = Sketch_Least_Mark_Offset;
constexpr double Mark_Diameter = 0.1;                                                      ///< cm
constexpr double Named_Cross_Length = Sketch_Named_Cross_Length, Plain_Cross_Length = 1.0; ///< cm
constexpr int Solid_Fill = 64;
constexpr double Smallest_Stiffener_Thickness = 0.1; ///< mm
constexpr int Text_Middle = 4, Text_Left = 3;
/// Records of an automatic picture: dimension style, text style, width code and the solid dash pattern.
constexpr int Dimension_Style = 6, Sketch_Text_Style = 9;

/// Paper lengths of the margins and dimension offsets, cm.
struct SKETCH_MARGINS
{
    double side, bottom, width_allowance, height_allowance, offset;
};

SKETCH_MARGINS Margins_of(const STEEL_PROFILE& p, int dimensions)
{
    SKETCH_MARGINS m = dimensions ? SKETCH_MARGINS{1.0, 1.0, 1.2, 0.6, 0.6} : SKETCH_MARGINS{0.4, 0.4, 0, 0, 0};
    if (p.type == PROFILE_FLAT) {
        m.bottom = 0.4;
        m.height_allowance = 0;
    }
    return m;
}

bool Is_I_Family(int type)
{
    return Match_Profile_Family(PROFILE_I, type) != 0;
}

double Box_Width(const STEEL_PROFILE& p)
{
    return std::max(p.b_u + 2 * p.u_u, p.b_o + 2 * p.u_o);
}

/// Overall width W across and height H down.
struct EXTENT
{
    double w, h;
};

EXTENT Extent_of(const STEEL_PROFILE& p)
{
    switch (p.type) {
    case PROFILE_FLAT:
        return {p.t_w, p.h};
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return {p.h, p.h};
    case PROFILE_ANGLE:
        return {p.h, p.b_o};
    case PROFILE_BOX:
        return {Box_Width(p), p.h};
    case PROFILE_TROUGH:
        return {std::max(p.b_o, p.b_u), p.h};
    default:
        break;
    }
    if (Is_I_Family(p.type))
        return {std::max(p.b_o, p.b_u), p.h};
    return {p.b_o, p.h};
}

/// Where the outline's anchor lies in an automatic picture, whose box runs from (0, 0) to (W, H).
void Automatic_Anchor(const STEEL_PROFILE& p, const PROFILE_SKETCH& s, EXTENT e, double& y0, double& z0)
{
    y0 = e.w / 2;
    z0 = 0;
    switch (p.type) {
    case PROFILE_FLAT:
        y0 = s.mirror ? p.t_w : 0;
        break;
    case PROFILE_ANGLE:
        y0 = 0;
        z0 = s.flip ? 0 : p.b_o;
        break;
    case PROFILE_C:
    case PROFILE_U:
        y0 = 0;
        z0 = p.h / 2;
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        z0 = s.flip ? p.h : 0;
        break;
    default:
        break;
    }
    // A mirrored channel or angle reaches from the anchor towards -y: anchor it at the box's far side.
    if (s.mirror && (p.type == PROFILE_C || p.type == PROFILE_U || p.type == PROFILE_ANGLE))
        y0 = e.w;
}

/// Types whose outline the mirror switch mirrors; their dimensions and marks follow the outline.
bool Is_Mirrored(const STEEL_PROFILE& p, const SKETCH_FRAME& f)
{
    const int t = p.type;
    return f.mirror && (t == PROFILE_FLAT || t == PROFILE_ANGLE || t == PROFILE_C || t == PROFILE_U || t == PROFILE_Z);
}

/// The mirror axis of the dimensions being drawn; none while Mirror_Dimensions is false.
bool Mirror_Dimensions = false;
double Mirror_Axis_Y = 0.0;

void Dimension(double y1, double z1, double y2, double z2, int side = Text_Below_First)
{
    if (Mirror_Dimensions) {
        // Mirrored and drawn the other way round, so that the text stays outside and upright.
        Draw_OLI_Dimension(2 * Mirror_Axis_Y - y2, z2, 2 * Mirror_Axis_Y - y1, z1, Dimension_Text_Height, -side);
        return;
    }
    Draw_OLI_Dimension(y1, z1, y2, z2, Dimension_Text_Height, side);
}

// Dimension lines stand off the section by shares of the dimension offset d: those beside it further, those over a
// flange nearer.
constexpr double Side_Offset = 0.8;
constexpr double Flange_Offset = 0.4;

void Dimension_I_or_Trough(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double d)
{
    const double y0 = f.y0, z0 = f.z0, h = p.h;
    const double bt = p.b_o, bb = p.b_u;
    const double w = std::max(bt, bb);
    Dimension(y0 - w / 2 - Side_Offset * d, z0, y0 - w / 2 - Side_Offset * d, z0 + h);
    if (p.type == PROFILE_TROUGH) {
        Dimension(y0 + bt / 2, z0 - Side_Offset * d, y0 - bt / 2, z0 - Side_Offset * d);
        Dimension(y0 + bb / 2, z0 + h - Side_Offset * d, y0 - bb / 2, z0 + h - Side_Offset * d);
        return;
    }
    Dimension(y0 + bt / 2, z0 - Flange_Offset * d, y0 - bt / 2, z0 - Flange_Offset * d);
    if (std::fabs(bb - bt) > Same_Width)
        Dimension(y0 + bb / 2, z0 + h - p.t_fu - Flange_Offset * d, y0 - bb / 2, z0 + h - p.t_fu - Flange_Offset * d);
}

void Dimension_Angle(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double d)
{
    const double y0 = f.y0, z0 = f.z0, h = p.h, bt = p.b_o;
    if (f.options & Sketch_Upright_Angle) {
        // Leg h beside it on the left, leg b on the far side of the heel from leg h, twice as far off: its text
        // stands between line and section, where the weld sketch puts the numbers of the welds under leg b.
        const double off = 2 * Side_Offset * d;
        const double tip = f.flip ? z0 + h : z0 - h, beyond = f.flip ? z0 - off : z0 + off;
        Dimension(y0 - Side_Offset * d, std::min(z0, tip), y0 - Side_Offset * d, std::max(z0, tip));
        Dimension(y0 + bt, beyond, y0, beyond);
        return;
    }
    if (!f.flip) {
        Dimension(y0 - Side_Offset * d, z0 - bt, y0 - Side_Offset * d, z0);
        // Above the free end of leg b, outside the section like the other horizontal dimensions.
        Dimension(y0 + h, z0 - bt - Side_Offset * d, y0, z0 - bt - Side_Offset * d);
    } else {
        Dimension(y0 + h + Side_Offset * d, z0, y0 + h + Side_Offset * d, z0 + bt);
        Dimension(y0 + h, z0 + bt + Side_Offset * d, y0, z0 + bt + Side_Offset * d);
    }
}

/// The height stands clear of the shear centre's mark when the sketch shows it.
void Dimension_Channel(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double d, int marks)
{
    const double y0 = f.y0, z0 = f.z0, h = p.h;
    double yd = y0 - Side_Offset * d;
    if (marks != 0 && std::fabs(p.values.y_M) > Smallest_Offset)
        yd -= p.values.y_M + p.values.y_s;
    Dimension(yd, z0 - h / 2, yd, z0 + h / 2);
    const double zt = z0 - h / 2 + p.t_fo + Side_Offset * d;
    Dimension(y0 + p.b_o, zt, y0, zt);
}

void Dimension_Rectangular_Tube(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double d, int options)
{
    const double y0 = f.y0, z0 = f.z0, h = p.h, bt = p.b_o;
    const bool hollow = !(options & Sketch_Solid_Rectangle);
    Dimension(y0 + bt / 2 + d, z0, y0 + bt / 2 + d, z0 + h);
    if (hollow)
        Dimension(y0 - bt / 2 - d, z0 + p.t_fo, y0 - bt / 2 - d, z0 + h - p.t_fo);
    // The outer width above the section: at mid-height its text would cover the centroid's mark.
    Dimension(y0 + bt / 2, z0 - Flange_Offset * d, y0 - bt / 2, z0 - Flange_Offset * d);
    if (hollow)
        Dimension(y0 + bt / 2 - p.t_w, z0 + h / 2 - 0.5 * d, y0 - bt / 2 + p.t_w, z0 + h / 2 - 0.5 * d);
}

/// A box: the overall height, and over each flange its overhang, the width between and the other overhang.
void Dimension_Box(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double d)
{
    const double y0 = f.y0, z0 = f.z0, h = p.h;
    const double bt = p.b_o, bb = p.b_u;
    const double w = Box_Width(p);
    Dimension(y0 - w / 2 - Side_Offset * d, z0, y0 - w / 2 - Side_Offset * d, z0 + h);
    const auto row = [&](double b, double o, double z) {
        Dimension(y0 + b / 2 + o, z, y0 + b / 2, z);
        Dimension(y0 + b / 2, z, y0 - b / 2, z);
        Dimension(y0 - b / 2, z, y0 - b / 2 - o, z, Text_Beyond_Second);
    };
    const double z1 = z0 - Flange_Offset * d;
    row(bt, p.u_o, z1);
    if (std::fabs(bb - bt) > Same_Width || std::fabs(p.u_u - p.u_o) > Same_Width)
        row(bb, p.u_u, z1 + h - p.t_fu);
}

/// The dimension lines of the type; d is the dimension offset in mm.
void Draw_Dimensions(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double d, int options, int marks)
{
    const double y0 = f.y0, z0 = f.z0, h = p.h, bt = p.b_o;
    if (Is_I_Family(p.type) || p.type == PROFILE_TROUGH) {
        Dimension_I_or_Trough(p, f, d);
        return;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        Dimension(y0 - Side_Offset * d, z0, y0 - Side_Offset * d, z0 + h);
        // Below the bar: inside a bar of a few millimetres the text would cover its outline.
        Dimension(y0 + p.t_w, z0 + h + Flange_Offset * d, y0, z0 + h + Flange_Offset * d);
        break;
    case PROFILE_ROUND_BAR:
        Dimension(y0 - h / 2 - d, z0, y0 - h / 2 - d, z0 + h);
        break;
    case PROFILE_ANGLE:
        Dimension_Angle(p, f, d);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Dimension_Channel(p, f, d, marks);
        break;
    case PROFILE_RHS:
        Dimension_Rectangular_Tube(p, f, d, options);
        break;
    case PROFILE_CHS:
        Dimension(y0 + h / 2 + d, z0, y0 + h / 2 + d, z0 + h);
        Dimension(y0 - h / 2 - d, z0 + p.t_w, y0 - h / 2 - d, z0 + h - p.t_w);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I: {
        const double top = f.flip ? z0 - h : z0;
        Dimension(y0 - bt / 2 - Side_Offset * d, top, y0 - bt / 2 - Side_Offset * d, top + h);
        Dimension(y0 + bt / 2, top - Side_Offset * d, y0 - bt / 2, top - Side_Offset * d);
        break;
    }
    case PROFILE_Z:
        Dimension(y0 - bt / 2 - Side_Offset * d, z0, y0 - bt / 2 - Side_Offset * d, z0 + h);
        // Above the top flange: below it the text would stand on the flange.
        Dimension(y0 + bt / 2, z0 - Flange_Offset * d, y0 - bt / 2, z0 - Flange_Offset * d);
        break;
    case PROFILE_BOX:
        Dimension_Box(p, f, d);
        break;
    default:
        break;
    }
}

/// The point from which the centroid's coordinates count: the left edge on the web axis's level.
void Mark_Reference(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double& yr, double& zr)
{
    yr = f.y0;
    zr = f.z0;
    if (p.type == PROFILE_ROUND_BAR || p.type == PROFILE_CHS) {
        yr = f.y0 - p.h / 2;
    } else if (Is_I_Family(p.type) || p.type == PROFILE_TROUGH) {
        yr = f.y0 - std::max(p.b_o, p.b_u) / 2;
    } else if (p.type == PROFILE_BOX) {
        yr = f.y0 - Box_Width(p) / 2;
    } else if (p.type == PROFILE_RHS || p.type == PROFILE_TEE || p.type == PROFILE_HALF_I) {
        yr = f.y0 - p.b_o / 2;
    } else if (p.type == PROFILE_C || p.type == PROFILE_U) {
        zr = f.z0 - p.h / 2;
    } else if (p.type == PROFILE_Z) {
        yr = f.y0 + p.values.y_s;
    }
}

/// The axis cross at the centroid and the marks "S" and "M".
void Draw_Marks(const STEEL_PROFILE& p, const SKETCH_FRAME& f, double scale, int marks)
{
    const int green = Plot_Palette_Slots.Bolt_Fill_Colour_Slot;
    Set_OLI_Fill_Colour_by_Palette(green);
    const double e_y = p.values.y_s, e_z = p.values.z_s;
    const bool flipped_tee = f.flip && (p.type == PROFILE_TEE || p.type == PROFILE_HALF_I);
    double yr = 0, zr = 0;
    Mark_Reference(p, f, yr, zr);
    double sy = yr - e_y, sz = flipped_tee ? zr - e_z : zr + e_z;
    const bool upright = p.type == PROFILE_ANGLE && (f.options & Sketch_Upright_Angle);
    const bool angle = p.type == PROFILE_ANGLE && !upright;
    if (angle) {
        // The legs of an angle are drawn turned: leg h across.
        sy = f.y0 + p.h - e_z;
        sz = f.flip ? f.z0 - e_y : f.z0 + e_y;
    } else if (upright) {
        // The heel at the anchor, the tip of leg h (z = 0 of the profile) h above it.
        sy = f.y0 - e_y;
        sz = f.flip ? f.z0 + p.h - e_z : f.z0 - p.h + e_z;
    }
    const auto mirrored = [&](double y) { return Is_Mirrored(p, f) ? 2 * f.y0 - y : y; };
    const double shown_sy = mirrored(sy);
    if (marks == Sketch_Axis_Cross_Named) {
        Draw_OLI_Label_Box(shown_sy, sz, angle ? "y" : "z", angle ? "z" : "y", Named_Cross_Length, Pi / 2);
    } else if (marks == Sketch_Axis_Cross_Plain) {
        Draw_OLI_Label_Box(shown_sy, sz, "", "", Plain_Cross_Length, Pi / 2);
    } else {
        Fill_OLI_Circle(shown_sy, sz, Mark_Diameter * scale);
    }
    Set_OLI_Fill_Pattern(Solid_Fill);
    Set_OLI_Fill_Colour_by_Palette(green);
    Draw_Sketch_Point_Mark(shown_sy, sz, scale, "S");
    if (std::fabs(p.values.y_M) > Smallest_Offset || std::fabs(p.values.z_M) > Smallest_Offset) {
        double my = sy - p.values.y_M;
        double mz = flipped_tee || (upright && f.flip) ? sz - p.values.z_M : sz + p.values.z_M;
        if (angle) {
            // Turned like the centroid: the profile's z runs along -y, its y along z.
            my = sy - p.values.z_M;
            mz = f.flip ? sz - p.values.y_M : sz + p.values.y_M;
        }
        Draw_Sketch_Point_Mark(mirrored(my), mz, scale, "M");
    }
}

/// Opens the picture of an automatic sketch and answers its scale (mm per cm).
double Begin_Automatic_Picture(std::FILE* list, EXTENT e, const SKETCH_MARGINS& m, double angle)
{
    const double factor =
        Choose_Drawing_Scale(e.w, e.h, Room_Width - m.width_allowance,
                             (Sketch_Picture_Height - Room_Height_Allowance) - m.height_allowance, true);
    const double s = 1 / factor;
    Begin_OLI_Picture(list, -m.side * s, e.h + Top_Margin * s, e.w + m.side * s, -m.bottom * s, factor, factor, angle,
                      nullptr);
    Write_Sketch_Picture_Opening();
    return s;
}

/// The web plates and stiffeners that the type takes: I sections need the stiffener plate at least 0.1 mm
/// thick, tees and cut tees only the plates; other types take none.
SKETCH_PLATES Attached_Plates(const STEEL_PROFILE& p, const PROFILE_SKETCH& s)
{
    SKETCH_PLATES plates{s.web_plate_count, s.web_plate,       s.web_plate_weld_kind,  s.web_plate_weld_size,
                         s.stiffeners,      s.stiffener_plate, s.stiffener_corner_cut, s.stiffener_alignment};
    const bool tee = p.type == PROFILE_TEE || p.type == PROFILE_HALF_I;
    if (!Is_I_Family(p.type) && !tee)
        return SKETCH_PLATES{};
    if (!plates.web_plate)
        plates.web_plate_count = 0;
    const bool stiffener_given =
        plates.stiffener_plate && (tee || plates.stiffener_plate->T >= Smallest_Stiffener_Thickness);
    if (!stiffener_given)
        plates.stiffeners = 0;
    return plates;
}

} // namespace

void Draw_Sketch_Point_Mark(double y, double z, double scale, const char* name)
{
    const double d = Mark_Diameter * scale;
    Fill_OLI_Circle(y, z, d);
    Draw_OLI_Arc(y, z, d, 0, 360);
    Draw_OLI_Text_Formatted(y + Sketch_Mark_Text_Offset * scale, z, Text_Middle, Text_Left, "%s", name);
}

void Write_Sketch_Picture_Opening()
{
    Set_OLI_Extended_Records(1);
    Write_OLI_Picture_Record(" 8 %d\n", Dimension_Style);
    Write_OLI_Picture_Record(" 7 %d\n", Sketch_Text_Style);
    Write_OLI_Picture_Record(" 4 %d\n", 1);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
    Set_OLI_Dimension_Mode(OLI_Dimension_Dots);
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
}

void End_Sketch_Picture(std::FILE* list)
{
    Write_OLI_Picture_Record(" -1\n");
    OLI_setYPositionCM(list, 1, -0.5f);
}

double Sketch_Profile(PROFILE_SKETCH* sketch, std::FILE* list, int options, int marks, int dimensions)
{
    if (!sketch || !sketch->profile)
        return sketch ? sketch->scale : 0.0;
    const STEEL_PROFILE& p = *sketch->profile;
    if (p.kind == PROFILE_EDITOR)
        return Sketch_Editor_Profile(sketch, list, options, marks, dimensions);
    if (p.type <= PROFILE_DEFAULT || p.type >= Profile_Type_Count)
        return sketch->scale;
    const SKETCH_MARGINS m = Margins_of(p, dimensions);
    const double angle = sketch->rotation * Pi / 180;
    SKETCH_CORNERS r;
    Get_Profile_Corner_Sizes(&p, &r.r1, &r.r2, &r.r3, &r.r4);

    SKETCH_FRAME f;
    f.flip = sketch->flip;
    f.mirror = sketch->mirror;
    f.options = options;
    f.fill_colour = sketch->fill_colour;
    f.line_width = sketch->line_width;
    f.line_colour = sketch->line_colour;
    double s = sketch->scale;
    const bool automatic = s < Smallest_Scale;
    if (!automatic) {
        f.y0 = sketch->origin_y;
        f.z0 = sketch->origin_z;
        f.angle = angle;
        if (std::fabs(angle) > Angle_Tolerance)
            marks = dimensions = 0;
    } else {
        const EXTENT e = Extent_of(p);
        if (!list || e.w < 1 || e.h < 1)
            return sketch->scale;
        s = Begin_Automatic_Picture(list, e, m, angle);
        Automatic_Anchor(p, *sketch, e, f.y0, f.z0);
    }

    Push_OLI_Graphic_State();
    Draw_Sketch_Section(p, f, r, Attached_Plates(p, *sketch));
    if (dimensions) {
        Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
        Mirror_Dimensions = Is_Mirrored(p, f);
        Mirror_Axis_Y = f.y0;
        Draw_Dimensions(p, f, m.offset * s, options, marks);
        Mirror_Dimensions = false;
    }
    if (marks >= Sketch_Axis_Cross_Named && marks <= Sketch_Centroid_Dot)
        Draw_Marks(p, f, s, marks);
    Pop_OLI_Graphic_State();
    if (automatic) {
        End_Sketch_Picture(list);
    }
    return s;
}
