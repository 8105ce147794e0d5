// The picture of the joint: plate, cut-out, profile with its axes and reference points, and the bolts.

#include "end_plate/report/joint_picture_colours.h"
#include "end_plate/report/joint_picture_steps.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/plot/plot_file.h"
#include "report/text/list_file.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"
#include "sections/sketch/profile_sketch.h"
#include "sections/sketch/sketch_primitives.h"
#include "standards/materials/bolt_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Draws the joint's picture in layers, each step adding one part to the current OLI picture and,
// when a plot file is open, choosing its pen and layer. Later fills cover earlier ones, so the
// plate has to come before its white cut-out, the cut-out before the profile, and the repeated
// opening edge and the plate axes after the profile. The steps share no state of their own: they
// read the joint and turn plate millimetres into drawing coordinates by adding the frame's X0 and
// Y0. Sizes meant for paper go through the frame's scale instead. Profiles are not drawn here but
// handed to Sketch_Profile, which needs an anchor point rather than a centroid, so much of the
// arithmetic converts one into the other.
constexpr double Degrees = std::numbers::pi / 180.0;
/// Sizes on paper, cm.
constexpr double Corner_Label_Height = 0.2;
// Handed to the label box as it stands, in paper centimetres, whereas Marker_Radius and
// Designation_Gap are first turned into drawing millimetres by f.cm.
constexpr double Axis_Length = 0.8;
// At D = 20 mm per cm, f.cm gives 3 mm, so a marker is 6 mm across in drawing coordinates and
// stays 0.3 cm wide on paper at any scale.
constexpr double Marker_Radius = 0.15;
constexpr double Designation_Gap = 0.1;
/// Corners of a drawn plate circle and of a round cut-out.
constexpr int Plate_Circle_Points = 64;
constexpr int Cut_Out_Circle_Points = 32;
/// A rotation up to this (degrees) leaves the cut-out of a hollow rectangle unturned.
constexpr double Least_Cut_Out_Rotation = 0.01;
/// Sketch_Profile options: an angle with numbered legs, a hollow rectangle drawn solid.
constexpr int Sketch_Mode_Profile = 1;
constexpr int Sketch_Mode_Solid = 8;

// Serves both the plate outline and the polygonal opening. Corners are numbered from 1 in the
// order they are stored, so the labels match the corner index plus one.
void Draw_Outline_Polygon(const OUTLINE_POLYGON& polygon, const JOINT_PICTURE_FRAME& f, int fill, int pattern)
{
    // The clamp keeps the loop within Points whatever Count holds: a negative count draws nothing,
    // and corners beyond Max_Outline_Corners are ignored.
    const int n = std::clamp(polygon.Count, 0, Max_Outline_Corners);
    if (n == 0) {
        return;
    }
    std::vector<double> x(n), y(n);
    for (int k = 0; k < n; ++k) {
        x[k] = f.X0 + polygon.Points[k].X;
        y[k] = f.Y0 + polygon.Points[k].Y;
    }
    Sketch_Polygon(n, x.data(), y.data(), fill, pattern, Outline_Width, Colour_Black);
    Set_OLI_Fill_Colour_by_Palette(Colour_Black);
    // The labels follow in a second loop, after the polygon, so that its fill cannot cover them.
    for (int k = 0; k < n; ++k) {
        Draw_OLI_Number_Label(x[k], y[k], Corner_Label_Height, k + 1);
    }
}

/// A filled marker of radius 0.15 cm with its outline.
void Draw_Marker(double x, double y, const JOINT_PICTURE_FRAME& f, int colour)
{
    Set_OLI_Fill_Colour_by_Palette(colour);
    const double diameter = 2.0 * f.cm(Marker_Radius);
    Fill_OLI_Circle(x, y, diameter);
    Draw_OLI_Arc(x, y, diameter, 0.0, 360.0);
}

/// A copy of the joint's profile for the white inner cut-out, anchored as the profile sketch expects.
void Sketch_White(const STEEL_PROFILE& profile, double x, double y, double angle, int mode,
                  const JOINT_PICTURE_FRAME& f)
{
    PROFILE_SKETCH sketch;
    Init_Profile_Sketch(&sketch);
    sketch.origin_y = x;
    sketch.origin_z = y;
    sketch.fill_colour = Colour_White;
    sketch.line_width = Outline_Width;
    sketch.line_colour = Colour_Black;
    sketch.profile = &profile;
    sketch.scale = f.D;
    sketch.rotation = angle;
    Sketch_Profile(&sketch, Cur_OLI_File, mode, 0, 0);
}

// Draws the opening as a smaller section of the same profile, lying e inside the inner faces of
// the walls. With h = 200, both flanges 10, webs 10 and e = 5, the height becomes 200 - 10 - 20 =
// 170, and a width of 100 becomes 100 - 2 * 15 = 70. The work is done on a copy, so the joint's
// own profile keeps its sizes.
void Draw_Hollow_Rectangle_Cut_Out(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    const double e = joint.Cut_Out_Inner_Distance;
    STEEL_PROFILE inner;
    Copy_Profile(&joint.Profile, &inner);
    inner.kind = PROFILE_PARAMETRIC;
    inner.h -= 2.0 * e + inner.t_fo + inner.t_fu;
    inner.b_o -= 2.0 * (e + inner.t_w);
    inner.b_u -= 2.0 * (e + inner.t_w);
    Check_Profile(&inner, nullptr, 0, "");
    // The sketch hangs from its top middle, so the anchor lies z_s above the centroid (y runs
    // downward). z_s is read only after Check_Profile has run on the reduced sizes.
    double dx = 0.0, dy = -inner.values.z_s;
    // Only the turning of the anchor offset is skipped for a tiny rotation; the sketch still
    // receives joint.Rotation itself.
    if (std::fabs(joint.Rotation) > Least_Cut_Out_Rotation) {
        const double a = joint.Rotation * Degrees;
        // Both old components are saved first, because dx is overwritten before dy is computed
        // from it.
        const double x = dx, y = dy;
        dx = std::cos(a) * x + std::sin(a) * y;
        dy = std::cos(a) * y - std::sin(a) * x;
    }
    Sketch_White(inner, f.X0 + joint.Centroid_On_Plate_X + dx, f.Y0 + joint.Centroid_On_Plate_Y + dy, joint.Rotation,
                 Sketch_Mode_Solid, f);
}

// The opening is drawn as a solid round bar whose h is the diameter: a tube with h = 100, t_w = 5
// and a distance of 3 gives 100 - 2 * 8 = 84. The rotation passed is 0, since a circle looks the
// same at any angle.
void Draw_Tube_Cut_Out(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    STEEL_PROFILE bar;
    Set_Default_Profile_Flat_Bar(&bar);
    bar.type = PROFILE_ROUND_BAR;
    bar.h = joint.Profile.h - 2.0 * (joint.Profile.t_w + joint.Cut_Out_Inner_Distance);
    Check_Profile(&bar, nullptr, 0, "");
    Sketch_White(bar, f.X0 + joint.Centroid_On_Plate_X, f.Y0 + joint.Centroid_On_Plate_Y - bar.values.z_s, 0.0, 0, f);
}

/// The offset of the sketch anchor from the centroid on the plate by profile type, turned by the angle a.
struct SKETCH_PLACE
{
    double Dx = 0.0, Dy = 0.0;
    double Angle = 0.0; ///< degrees
    bool Turned = true;
};

// Finds where the sketch must be anchored so that the section's centroid falls on
// Centroid_On_Plate. The offset is first written in the section's unturned axes and then turned
// with the section. For example, an offset of (0, -50) at 90 degrees becomes (-50, 0): the anchor
// moves from above the centroid to its left.
SKETCH_PLACE Place_Profile_Sketch(const END_PLATE& joint)
{
    const STEEL_PROFILE& p = joint.Profile;
    const double y_s = p.values.y_s, z_s = p.values.z_s;
    SKETCH_PLACE s;
    s.Angle = joint.Rotation;
    if (p.kind == PROFILE_EDITOR) {
        // The caller adds the centroid again, so the anchor ends up exactly at Corner_X, Corner_Y.
        // That point is already in plate coordinates, and turning it once more would misplace the
        // section.
        s.Dx = joint.Corner_X - joint.Centroid_On_Plate_X;
        s.Dy = joint.Corner_Y - joint.Centroid_On_Plate_Y;
        s.Turned = false;
        return s;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        s.Dx = -y_s;
        s.Dy = -z_s;
        break;
    case PROFILE_ANGLE:
        // Angles are sketched a quarter turn further than the joint's rotation, and the offset is
        // given for that turned position. With h = 100, z_s = 30, y_s = 20 and rotation 0, the
        // unmirrored offset (-70, 20) is turned by 90 degrees to (20, 70); the mirrored one ends
        // at (-20, 70).
        s.Dx = z_s - p.h;
        s.Dy = Is_Angle_Mirrored(joint) ? -y_s : y_s;
        s.Angle = joint.Rotation + 90.0;
        break;
    case PROFILE_C:
    case PROFILE_U:
        s.Dx = y_s;
        break;
    case PROFILE_CHS:
        s.Dy = -z_s;
        // The tube's anchor stays straight above its centroid at any rotation, as in
        // Draw_Tube_Cut_Out, so tube and opening remain concentric.
        s.Turned = false;
        break;
    default:
        // Round bars, I, H, DIL, hollow rectangles, S, tees, W, Z and cut tees hang from their top middle; the
        // other types (none, box, trough) are drawn the same way.
        s.Dy = -z_s;
        break;
    }
    if (s.Turned) {
        const double a = s.Angle * Degrees;
        const double x = s.Dx, y = s.Dy;
        s.Dx = std::cos(a) * x + std::sin(a) * y;
        s.Dy = std::cos(a) * y - std::sin(a) * x;
    }
    return s;
}

// Expects the angle of the sketch, not the joint's rotation. For an angle section that includes
// the extra 90 degrees, which the separate branch takes out again: at rotation 0 an unmirrored
// angle gets pi - pi/2 = pi/2, the same direction as the other profiles.
void Draw_Section_Axes(const END_PLATE& joint, double x, double y, double angle)
{
    Set_OLI_Fill_Colour_by_Palette(Colour_Section_Axes);
    const double a = angle * Degrees;
    if (joint.Profile.type == PROFILE_ANGLE && joint.Profile.kind != PROFILE_EDITOR) {
        if (Is_Angle_Mirrored(joint)) {
            Draw_OLI_Label_Box(x, y, "y", "z", Axis_Length, std::numbers::pi / 2.0 - a);
        } else {
            Draw_OLI_Label_Box(x, y, "z", "y", Axis_Length, std::numbers::pi - a);
        }
        return;
    }
    Draw_OLI_Label_Box(x, y, "z", "y", Axis_Length, std::numbers::pi / 2.0 - a);
}

// Marks the point by which the profile is positioned and, if that is not the centroid, the
// centroid "S" as well. A position outside the known range therefore shows "S" alone.
void Draw_Reference_Points(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    Set_OLI_Fill_Pattern(Pattern_Marker);
    struct REFERENCE
    {
        double X, Y;
        const char* Name;
    };
    // The entries are indexed by position minus POSITION_CENTROID, so their order must follow the
    // position values up to POSITION_MIDDLE. A new position needs its entry here and a wider range
    // check below.
    const REFERENCE references[] = {{joint.Centroid_X, joint.Centroid_Y, "I"},
                                    {joint.Corner_X, joint.Corner_Y, "P"},
                                    {joint.Middle_X, joint.Middle_Y, "M"}};
    const int position = joint.Profile_Position;
    if (position >= POSITION_CENTROID && position <= POSITION_MIDDLE) {
        const REFERENCE& r = references[position - POSITION_CENTROID];
        const double x = f.X0 + r.X, y = f.Y0 + r.Y;
        Draw_Marker(x, y, f, Colour_Plate_Axes);
        Draw_OLI_Text_Formatted(x, y + f.cm(Marker_Radius), OLI_Text_Top, OLI_Text_Centre, "%s", r.Name);
    }
    if (position != POSITION_CENTROID) {
        const double x = f.X0 + joint.Centroid_On_Plate_X, y = f.Y0 + joint.Centroid_On_Plate_Y;
        Draw_Marker(x, y, f, Colour_Section_Axes);
        Draw_OLI_Text_Formatted(x, y + f.cm(Marker_Radius), OLI_Text_Top, OLI_Text_Centre, "S");
    }
}

} // namespace

void Draw_Joint_Plate(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    const double b = joint.Plate.B, l = joint.Plate.L;
    switch (joint.Plate_Shape) {
    case PLATE_ROUND:
        // A round plate takes B as its diameter and ignores L; its centre lies B/2 from the origin
        // both ways, so the circle touches both plate axes.
        Sketch_Circle(f.X0 + b / 2.0, f.Y0 + b / 2.0, b / 2.0, Plate_Circle_Points, Colour_Plate, Pattern_Plate,
                      Outline_Width, Colour_Black);
        break;
    case PLATE_POLYGONAL:
        Draw_Outline_Polygon(joint.Plate_Outline, f, Colour_Plate, Pattern_Plate);
        break;
    default:
        Sketch_Rectangle(f.X0, f.Y0, f.X0 + b, f.Y0 + l, Colour_Plate, Pattern_Plate, Outline_Width, Colour_Black);
        break;
    }
}

void Draw_Joint_Cut_Out_Edge(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    // Only editor sections have a freely placed opening. Those of hollow sections follow from the
    // profile and are drawn solely by Draw_Joint_Cut_Out.
    if (!joint.Cut_Out || joint.Profile.kind != PROFILE_EDITOR) {
        return;
    }
    // The opening's edge once more over the profile: an opening under a solid part of the section is taken by the
    // analysis and must not vanish beneath the section's fill.
    Set_OLI_Line_Colour_Components(0, 0, 0);
    if (joint.Cut_Out_Shape == CUT_OUT_ROUND) {
        Draw_OLI_Arc(f.X0 + joint.Cut_Out_X, f.Y0 + joint.Cut_Out_Y, 2.0 * joint.Cut_Out_Radius, 0.0, 360.0);
        return;
    }
    const OUTLINE_POLYGON& polygon = joint.Cut_Out_Outline;
    const int n = std::clamp(polygon.Count, 0, Max_Outline_Corners);
    for (int k = 0; k < n; ++k) {
        const OUTLINE_POINT& a = polygon.Points[k];
        // The modulo joins the last corner to the first. With n = 0 the loop body is not entered,
        // so there is no division by zero.
        const OUTLINE_POINT& b = polygon.Points[(k + 1) % n];
        Draw_OLI_Line(f.X0 + a.X, f.Y0 + a.Y, f.X0 + b.X, f.Y0 + b.Y);
    }
}

// For a profile that is neither an editor section nor a rectangular or round hollow section, no
// opening is drawn even when Cut_Out is set. The plot settings at the end apply in every case, so
// the call matters for joints without an opening too.
void Draw_Joint_Cut_Out(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    if (joint.Cut_Out) {
        if (joint.Profile.kind == PROFILE_EDITOR) {
            if (joint.Cut_Out_Shape == CUT_OUT_ROUND) {
                const double x = f.X0 + joint.Cut_Out_X, y = f.Y0 + joint.Cut_Out_Y;
                Sketch_Circle(x, y, joint.Cut_Out_Radius, Cut_Out_Circle_Points, Colour_White, 0, Outline_Width,
                              Colour_Black);
                Draw_Marker(x, y, f, Colour_Cut_Out_Centre);
            } else {
                Draw_Outline_Polygon(joint.Cut_Out_Outline, f, Colour_White, 0);
            }
        } else if (joint.Profile.type == PROFILE_RHS) {
            Draw_Hollow_Rectangle_Cut_Out(joint, f);
        } else if (joint.Profile.type == PROFILE_CHS) {
            Draw_Tube_Cut_Out(joint, f);
        }
    }
    if (f.Plot) {
        Set_Plot_Pen(0);
        Set_Plot_Layer(1);
    }
    Set_Plot_Colour_Slots(Colour_Plate, Pattern_Plate);
}

void Draw_Joint_Plate_Axes(const JOINT_PICTURE_FRAME& f)
{
    Set_OLI_Fill_Colour_by_Palette(Colour_Plate_Axes);
    Draw_OLI_Label_Box(f.X0, f.Y0, "x", "y", Axis_Length, 0.0);
}

// The sketch is anchored at the centroid plus the offset from Place_Profile_Sketch, while axes and
// markers use the centroid itself. They are drawn after the section so that its fill does not hide
// them.
void Draw_Joint_Profile(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    const double cx = f.X0 + joint.Centroid_On_Plate_X, cy = f.Y0 + joint.Centroid_On_Plate_Y;
    const SKETCH_PLACE place = Place_Profile_Sketch(joint);
    PROFILE_SKETCH sketch;
    Init_Profile_Sketch(&sketch);
    sketch.origin_y = cx + place.Dx;
    sketch.origin_z = cy + place.Dy;
    sketch.fill_colour = Colour_Profile;
    sketch.line_width = Outline_Width;
    sketch.line_colour = Colour_Black;
    sketch.flip = joint.Profile.type == PROFILE_ANGLE && !joint.Profile_Mirrored ? 1 : 0;
    sketch.mirror = Is_Z_Mirrored(joint) ? 1 : 0;
    sketch.profile = &joint.Profile;
    sketch.scale = f.D;
    sketch.rotation = place.Angle;
    if (f.Plot) {
        Set_Plot_Pen(2);
        Set_Plot_Layer(0);
    }
    Sketch_Profile(&sketch, Cur_OLI_File, Sketch_Mode_Profile, 0, 0);
    if (f.Plot) {
        Set_Plot_Pen(0);
        Set_Plot_Layer(1);
    }
    Draw_Section_Axes(joint, cx, cy, place.Angle);
    Draw_Reference_Points(joint, f);
}

// Bolts are numbered from 1 in storage order, with an "s" added for a countersunk one: the third
// bolt reads "3s". Size and grade are written beside a bolt only when the bolts are not uniform
// and its size is not user-defined; a user-defined grade leaves the size alone.
void Draw_Joint_Bolts(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    if (f.Plot) {
        Set_Plot_Pen(1);
        Set_Plot_Layer(0);
    }
    Write_OLI_Picture_Record(" 7 %d\n", 10);
    const int n = std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts);
    for (int k = 0; k < n; ++k) {
        const END_PLATE_BOLT& bolt = joint.Bolts[k];
        const FASTENER& fastener = bolt.Fastener;
        const double x = f.X0 + bolt.X, y = f.Y0 + bolt.Y;
        // Seen along its axis: the shank hidden under the head (dashed), the hexagon of head or nut, and the
        // washer beneath the hexagon when there is one on both sides.
        const double washer = fastener.Washer_Sides == Washers_on_Both_Sides ? fastener.D_p / 2.0 : 0.0;
        Set_OLI_Fill_Colour_by_Palette(Colour_Plate_Axes);
        Sketch_Bolt_Circles(x, y, fastener.D / 2.0, fastener.E_corner / 2.0, washer, Colour_Bolt, Pattern_Bolt,
                            Colour_Black, Outline_Width);
        Set_OLI_Fill_Colour_by_Palette(Colour_Black);
        Draw_OLI_Text_Formatted(x, y, OLI_Text_Middle, OLI_Text_Centre, "%d%s", k + 1, fastener.Countersunk ? "s" : "");
        if (!joint.Uniform_Bolts_Used && !fastener.User_Size) {
            // The text starts clear of the washer's radius, whether or not a washer is drawn: D_p
            // = 30 at D = 10 gives 15 + 1 = 16 mm to the right of the bolt centre.
            const double tx = x + fastener.D_p / 2.0 + f.cm(Designation_Gap);
            if (fastener.User_Grade) {
                Draw_OLI_Text_Formatted(tx, y, OLI_Text_Middle, OLI_Text_Left, "%s",
                                        Get_Bolt_Size_Name(fastener.Size_Index));
            } else {
                Draw_OLI_Text_Formatted(tx, y, OLI_Text_Middle, OLI_Text_Left, "%s,%s",
                                        Get_Bolt_Size_Name(fastener.Size_Index),
                                        Get_Bolt_Grade_Name(fastener.Grade_Index));
            }
        }
    }
    Write_OLI_Picture_Record(" 7 %d\n", 9);
    if (f.Plot) {
        Set_Plot_Pen(0);
        Set_Plot_Layer(1);
    }
}
