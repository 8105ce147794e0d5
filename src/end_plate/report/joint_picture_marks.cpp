// The picture of the joint: dimension chains, the rotation angle and the designations of plate, profile, steel and
// bolts.

#include "end_plate/report/joint_picture_colours.h"
#include "end_plate/report/joint_picture_steps.h"
#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_dimensions.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/text/text_records.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Degrees = std::numbers::pi / 180.0;
/// Sizes on paper, cm.
constexpr double Dimension_Distance = 0.6;
constexpr double Dimension_Text_Height = 0.1;
constexpr double Rotation_Line = 0.8;
constexpr double Rotation_Arc_Radius = 1.6;
/// The angle's text stands just outside its arc: inside, at the length of the section's axes, a small angle would
/// set it on the label of the y axis.
constexpr double Rotation_Text_Distance = Rotation_Arc_Radius + 0.3;
constexpr double Designation_Inset = 0.1;
/// The names of plate and profile stand inside the plate's corners, clear of its outline: the plate's above its
/// bottom edge, the profile's below its top edge (y grows downward on the picture).
constexpr int Plate_Name_Vertical = OLI_Text_Bottom;
constexpr int Profile_Name_Vertical = OLI_Text_Top;
constexpr double Page_Left = 1.0;
/// A rotation above this (degrees) is drawn.
constexpr double Rotation_Drawn = 0.1;
/// Dimension placements of Draw_OLI_Dimension: text inside, or outside before or after a short length.
constexpr int Placement_Inside = 0;
constexpr int Placement_Before = -2;
constexpr int Placement_After = 2;
/// The cut-out margin of a rolled hollow rectangle is at least the inset of its corner arc, (1 - 1/√2) r.
constexpr double Corner_Arc_Inset = 0.2928932188134524;
constexpr double Half_Sqrt_2 = 0.7071067811865476;

void Dimension(double x1, double y1, double x2, double y2, int placement)
{
    Draw_OLI_Dimension(x1, y1, x2, y2, Dimension_Text_Height, placement);
}

/// A chain along one plate edge: the first distance, the spacings, and the rest up to the plate's end.
void Draw_Chain(double start, double end, double first, const double* spacings, int count, bool vertical, double at,
                int first_placement, int last_placement)
{
    auto draw = [&](double a, double b, int placement) {
        // Horizontal dimensions run from right to left, as the plate width does, so that their texts stand.
        if (vertical) {
            Dimension(at, a, at, b, placement);
        } else {
            Dimension(b, at, a, at, -placement);
        }
    };
    double position = start + first;
    draw(start, position, first_placement);
    for (int j = 0; j < count; ++j) {
        draw(position, position + spacings[j], Placement_Inside);
        position += spacings[j];
    }
    draw(position, end, last_placement);
}

void Turn(double a, double& dx, double& dy)
{
    const double x = dx, y = dy;
    dx = std::cos(a) * x + std::sin(a) * y;
    dy = std::cos(a) * y - std::sin(a) * x;
}

void Draw_Cut_Out_Margin(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    const STEEL_PROFILE& p = joint.Profile;
    if (!joint.Cut_Out || p.kind == PROFILE_EDITOR) {
        return;
    }
    if (p.type == PROFILE_RHS) {
        double length = joint.Cut_Out_Inner_Distance;
        if (p.rolled) {
            length = std::max(length, Corner_Arc_Inset * p.r_o);
        }
        // From the middle of the bottom inner face up into the opening, both turned with the section: the centroid's
        // dimension runs from the plate's top edge down to the centroid beside the middle, and a margin dimension at
        // the top inner face stood beside it, their texts running into each other.
        double dx = 0.0, dy = p.h / 2.0 - p.t_fu;
        double ux = 0.0, uy = -length;
        const double a = joint.Rotation * Degrees;
        Turn(a, dx, dy);
        Turn(a, ux, uy);
        const double x = f.X0 + joint.Centroid_On_Plate_X + dx, y = f.Y0 + joint.Centroid_On_Plate_Y + dy;
        // Drawn downwards, as the other dimensions run, so that its text stands; the text in the opening above it.
        Dimension(x + ux, y + uy, x, y, Placement_Before);
    } else if (p.type == PROFILE_CHS) {
        const double r = p.h / 2.0 - p.t_w - joint.Cut_Out_Inner_Distance;
        const double x = f.X0 + joint.Middle_X, y = f.Y0 + joint.Middle_Y;
        Dimension(x, y, x - Half_Sqrt_2 * r, y + Half_Sqrt_2 * r, Placement_After);
    }
}

const char* Grade_of(const STEEL_MATERIAL& m)
{
    return Get_Steel_Grade_Name(m.User_Values, m.Grade_Index);
}

} // namespace

PLATE_POINT Bolt_Circle_Dimension_End(const END_PLATE& joint)
{
    const int count = std::clamp(std::min(joint.Circle_Bolt_Count, joint.Bolt_Count), 0, Max_End_Plate_Bolts);
    if (count < 1) {
        return {};
    }
    const double cx = joint.Centroid_On_Plate_X, cy = joint.Centroid_On_Plate_Y;
    const END_PLATE_BOLT& last = joint.Bolts[count - 1];
    if (count < 2) {
        return {last.X, last.Y};
    }
    std::vector<double> angles;
    for (int i = 0; i < count; ++i) {
        angles.push_back(std::atan2(joint.Bolts[i].Y - cy, joint.Bolts[i].X - cx));
    }
    std::sort(angles.begin(), angles.end());
    // y grows downward on the page: the lower right lies at +45°.
    constexpr double lower_right = std::numbers::pi / 4.0;
    double best = 0.0, best_cosine = -2.0;
    for (int i = 0; i < count; ++i) {
        const double next = i + 1 < count ? angles[i + 1] : angles[0] + 2.0 * std::numbers::pi;
        const double middle = 0.5 * (angles[i] + next);
        if (std::cos(middle - lower_right) > best_cosine) {
            best_cosine = std::cos(middle - lower_right);
            best = middle;
        }
    }
    const double r = std::hypot(last.X - cx, last.Y - cy);
    return {cx + r * std::cos(best), cy + r * std::sin(best)};
}

void Draw_Joint_Dimensions(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    Set_OLI_Fill_Colour_by_Palette(Colour_Black);
    const double b = joint.Plate.B, l = joint.Plate.L;
    const double cx = joint.Centroid_On_Plate_X, cy = joint.Centroid_On_Plate_Y;
    const double gap = f.cm(Dimension_Distance);
    Dimension(f.X0 - gap, f.Y0, f.X0 - gap, f.Y0 + l, Placement_Inside);
    if (!f.Round) {
        Dimension(f.X0 + b, f.Y0 - gap, f.X0, f.Y0 - gap, Placement_Inside);
        Dimension(f.X0 + cx, f.Y0 + cy - gap, f.X0, f.Y0 + cy - gap, Placement_Inside);
    }
    Dimension(f.X0 + cx + gap, f.Y0, f.X0 + cx + gap, f.Y0 + cy, Placement_Inside);
    if (joint.Bolt_Arrangement == BOLTS_CIRCLE) {
        const int last = std::min(joint.Circle_Bolt_Count, joint.Bolt_Count) - 1;
        if (last >= 0 && last < Max_End_Plate_Bolts) {
            const PLATE_POINT end = Bolt_Circle_Dimension_End(joint);
            Dimension(f.X0 + cx, f.Y0 + cy, f.X0 + end.X, f.Y0 + end.Y, Placement_Inside);
        }
    } else if (f.Rows) {
        const int rows = std::clamp(joint.Bolts_Y - 1, 0, Max_Bolt_Spacings);
        const int columns = std::clamp(joint.Bolts_X - 1, 0, Max_Bolt_Spacings);
        Draw_Chain(f.Y0, f.Y0 + l, joint.Edge_Top, joint.Spacing_Y, rows, true, f.X0 + b + gap, Placement_Before,
                   Placement_After);
        Draw_Chain(f.X0, f.X0 + b, joint.Edge_Left, joint.Spacing_X, columns, false, f.Y0 + l + gap, Placement_After,
                   Placement_Before);
    }
    Draw_Cut_Out_Margin(joint, f);
}

void Draw_Joint_Rotation(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    const double angle = joint.Rotation;
    if (std::fabs(angle) <= Rotation_Drawn) {
        return;
    }
    const bool mirrored = Is_Angle_Mirrored(joint);
    const double cx = f.X0 + joint.Centroid_On_Plate_X, cy = f.Y0 + joint.Centroid_On_Plate_Y;
    const double line = f.cm(Rotation_Line) * (mirrored ? 1.0 : -1.0);
    Draw_OLI_Line_Coloured(cx, cy, cx + line, cy, Colour_Rotation, 1);
    double start = 0.0, sweep = 0.0;
    if (mirrored) {
        start = angle > 0.0 ? -angle : 0.0;
        sweep = angle > 0.0 ? angle : -angle;
    } else {
        start = angle > 0.0 ? 180.0 - angle : 180.0;
        sweep = angle > 0.0 ? angle : -angle;
    }
    Set_OLI_Fill_Colour_by_Palette(Colour_Rotation);
    Draw_OLI_Arc(cx, cy, 2.0 * f.cm(Rotation_Arc_Radius), start, sweep);
    const double half = angle / 2.0 * Degrees;
    const double distance = f.cm(Rotation_Text_Distance) * (mirrored ? -1.0 : 1.0);
    Set_OLI_Fill_Colour_by_Palette(Colour_Black);
    Draw_OLI_Text_Formatted(cx - distance * std::cos(half), cy + distance * std::sin(half), OLI_Text_Bottom,
                            OLI_Text_Centre, "%.1lf", angle);
}

void Draw_Joint_Designations(const END_PLATE& joint, const JOINT_PICTURE_FRAME& f)
{
    Set_OLI_Fill_Colour_by_Palette(Colour_Black);
    const STEEL_PLATE& plate = joint.Plate;
    const bool plate_grade = !joint.Uniform_Steel_Used && !plate.Material.User_Values;
    const double inset = f.cm(Designation_Inset);
    const double right = f.X0 + plate.B - inset;
    if (joint.Plate_Shape == PLATE_RECTANGULAR) {
        if (plate_grade) {
            Draw_OLI_Text_Formatted(right, f.Y0 + plate.L - inset, Plate_Name_Vertical, OLI_Text_Right,
                                    "Bl%.0lfx%.0lfx%.0lf,%s", plate.L, plate.B, plate.T, Grade_of(plate.Material));
        } else {
            Draw_OLI_Text_Formatted(right, f.Y0 + plate.L - inset, Plate_Name_Vertical, OLI_Text_Right,
                                    "Bl%.0lfx%.0lfx%.0lf", plate.L, plate.B, plate.T);
        }
    } else if (joint.Plate_Shape == PLATE_ROUND) {
        if (plate_grade) {
            Draw_OLI_Text_Formatted(right, f.Y0 + plate.L - inset, Plate_Name_Vertical, OLI_Text_Right,
                                    "Blî%.0lfx%.0lf,%s", plate.B, plate.T, Grade_of(plate.Material));
        } else {
            Draw_OLI_Text_Formatted(right, f.Y0 + plate.L - inset, Plate_Name_Vertical, OLI_Text_Right,
                                    "Blî%.0lfx%.0lf", plate.B, plate.T);
        }
    }
    const STEEL_PROFILE& profile = joint.Profile;
    if (profile.kind == PROFILE_LIBRARY) {
        char name[Profile_Name_Size];
        std::snprintf(name, sizeof name, "%s", profile.name);
        Trim_Blanks(name);
        const bool grade = !joint.Uniform_Steel_Used && !profile.steel.User_Values;
        Draw_OLI_Text_Formatted(right, f.Y0 + inset, Profile_Name_Vertical, OLI_Text_Right, "%s%s%s", name,
                                grade ? "," : "", grade ? Grade_of(profile.steel) : "");
    }
    const double below = f.H + f.cm(f.Bottom);
    if (joint.Uniform_Steel && !joint.Steel.User_Values) {
        Draw_OLI_Text_Formatted(-f.cm(Page_Left), below, OLI_Text_Top, OLI_Text_Left, "Stahlgüte %s",
                                Grade_of(joint.Steel));
    }
    const FASTENER& bolt = joint.Bolt_Template;
    if (joint.Uniform_Bolts && !bolt.User_Size) {
        const double x = f.W + f.cm(f.Bottom);
        if (bolt.User_Grade) {
            Draw_OLI_Text_Formatted(x, below, OLI_Text_Top, OLI_Text_Right, "Schrauben %s",
                                    Get_Bolt_Size_Name(bolt.Size_Index));
        } else {
            Draw_OLI_Text_Formatted(x, below, OLI_Text_Top, OLI_Text_Right, "Schrauben %s,%s",
                                    Get_Bolt_Size_Name(bolt.Size_Index), Get_Bolt_Grade_Name(bolt.Grade_Index));
        }
    }
}
