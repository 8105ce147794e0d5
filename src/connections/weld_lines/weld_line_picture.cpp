// The calculation section of the weld line check: the profile sketch with the weld lines drawn on it, their end
// points and weld numbers, and the weld list beside the picture (below it when the picture is wide).

#include "connections/weld_lines/weld_line_section.h"
#include "host/print/list_directives.h"
#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/sketch/profile_sketch.h"
#include "sections/sketch/sketch_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Reserved_cm = 6.0;
constexpr double Room_Width_cm = 11.0; ///< the picture leaves room for the weld list beside it
constexpr double Room_Height_cm = 5.2;
constexpr double Margin_Units = 0.4;   ///< picture margin, in picture units
constexpr double Point_Diameter = 0.1; ///< end-point circles, picture units
/// The rings of places for a point number around its point's centre, picture cm: the nearest first.
constexpr double Label_Distances[] = {0.16, 0.22, 0.29, 0.37};
/// The numbers are printed in 5.5 pt (text style 10): a digit is 0.11 cm wide, its ink 0.14 cm high.
constexpr double Digit_Width_cm = 0.11;
constexpr double Digit_Height_cm = 0.14;
/// The least gap between a number and any other number or dot, picture cm (1.5 pt): two numbers closer than twice
/// the spacing within a number read as one ("0" beside "10" as "010").
constexpr double Label_Gap_cm = 0.053;
constexpr double Number_Offset = 0.25; ///< weld numbers beside the middle of their line
/// The profile sketch's letters "S" and "M" beside their marks: a capital is at most this wide and high, picture cm.
constexpr double Mark_Letter_Size_cm = 0.2;
/// picture cm: the axis cross and its names "y", "z" and "S" reach this far from the picture's middle; a weld whose
/// middle lies within it (a web weld) takes its number a quarter of its length from its start.
constexpr double Axis_Cross_Reach = 0.8;
constexpr double List_Gap_cm = 1.2; ///< between the picture and the weld list
constexpr double Beside_Limit_cm = 13.0;
constexpr double Below_Left_cm = 0.4;
constexpr int Weld_Text_Style = 10;
constexpr int Solid_Fill = 64;
constexpr int Position_Slot = 1;
constexpr double Paper_mm_per_cm = 10.0;

bool Is_I_Family(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

struct FRAME
{
    double W = 0.0, H = 0.0; ///< picture extent, profile mm
    double X0 = 0.0;         ///< x = X0 − y
    double u = 0.0;          ///< profile mm per picture cm
};

FRAME Frame_of(const STEEL_PROFILE& p)
{
    FRAME f;
    const double B = std::max(p.b_o, p.b_u);
    switch (p.type) {
    case PROFILE_FLAT:
        f = {p.t_w, p.h, p.t_w / 2};
        break;
    case PROFILE_ANGLE:
        // Upright, heel at the lower left: leg b runs to the right, towards the profile's -y.
        f = {p.b_o, p.h, -p.values.y_s};
        break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        f = {p.h, p.h, p.h / 2};
        break;
    case PROFILE_C:
    case PROFILE_U:
        f = {p.b_o, p.h, -p.values.y_s};
        break;
    case PROFILE_RHS:
    case PROFILE_TEE:
    case PROFILE_Z:
    case PROFILE_HALF_I:
        f = {p.b_o, p.h, p.b_o / 2};
        break;
    default:
        if (Is_I_Family(p.type))
            f = {B, p.h, B / 2};
    }
    if (f.W > 0.0 && f.H > 0.0)
        f.u = std::max(f.W / Room_Width_cm, f.H / Room_Height_cm);
    return f;
}

/// Where the sketch puts the profile's anchor in a picture whose box runs from (0, 0) to (W, H).
void Sketch_Anchor(const STEEL_PROFILE& p, const FRAME& f, double& y0, double& z0)
{
    y0 = f.W / 2;
    z0 = 0.0;
    switch (p.type) {
    case PROFILE_FLAT:
        y0 = 0.0;
        break;
    case PROFILE_ANGLE:
        y0 = 0.0;
        z0 = p.h;
        break;
    case PROFILE_C:
    case PROFILE_U:
        y0 = 0.0;
        z0 = p.h / 2;
        break;
    default:
        break;
    }
}

/// A weld end point in the picture: the profile's y to the left, its z down, as the sketch is drawn (an angle too).
void Picture_Point(const FRAME& f, const WELD_POINT& pt, double& x, double& z)
{
    x = f.X0 - pt.y;
    z = pt.Z;
}

int Line_Colour(const WELD_LINE_CHECK& rec, int slot)
{
    return rec.weld_kind != WELD_FILLET || rec.butt_slot[slot] != 0 ? Plot_Palette_Slots.Brown_Colour_Slot
                                                                    : Plot_Palette_Slots.Blue_Colour_Slot;
}

/// A point of a weld line as drawn, with its number.
struct DRAWN_POINT
{
    double x = 0.0, z = 0.0;
    int index = 0;
};

/// What a point number keeps clear of: a dot or a number, as a box about its centre, picture units.
struct TAKEN_BOX
{
    double x = 0.0, z = 0.0;
    double half_width = 0.0, half_height = 0.0;
};

void Draw_Point(const DRAWN_POINT& pt, int colour, double u)
{
    Set_OLI_Fill_Colour_by_Palette(colour);
    Fill_OLI_Circle(pt.x, pt.z, Point_Diameter * u);
    Draw_OLI_Arc(pt.x, pt.z, Point_Diameter * u, 0.0, 360.0);
}

TAKEN_BOX Dot_Box(const DRAWN_POINT& pt, double u)
{
    return {pt.x, pt.z, Point_Diameter * u / 2, Point_Diameter * u / 2};
}

TAKEN_BOX Number_Box(double x, double z, int number, double u)
{
    const int digits = number >= 100 ? 3 : number >= 10 ? 2 : 1;
    return {x, z, digits * Digit_Width_cm * u / 2, Digit_Height_cm * u / 2};
}

/// The smallest gap between the box and any of the taken boxes, picture units (negative where they overlap).
double Room(const TAKEN_BOX& b, const std::vector<TAKEN_BOX>& taken)
{
    double room = HUGE_VAL;
    for (const TAKEN_BOX& q : taken) {
        const double gap_x = std::fabs(b.x - q.x) - b.half_width - q.half_width;
        const double gap_z = std::fabs(b.z - q.z) - b.half_height - q.half_height;
        room = std::min(room, std::max(gap_x, gap_z));
    }
    return room;
}

/// What the profile sketch draws at the centroid and the shear centre: the letters "S" and "M" to the right of their
/// marks, the axis cross's arrows to the left and down with their names at the tips. At an angle's heel and a tube's
/// middle the point numbers once stood on them.
void Take_Marks(const STEEL_PROFILE& p, const FRAME& f, std::vector<TAKEN_BOX>& taken)
{
    const auto picture_point = [&](double y, double Z, double& x, double& z) {
        WELD_POINT mark;
        mark.y = y, mark.Z = Z;
        Picture_Point(f, mark, x, z);
    };
    const double letter = Mark_Letter_Size_cm * f.u / 2;
    const auto take_letter = [&](double x, double z) {
        taken.push_back({x + Sketch_Mark_Text_Offset * f.u + letter, z, letter, letter});
    };
    const PROFILE_VALUES& v = p.values;
    double sx = 0.0, sz = 0.0;
    picture_point(0.0, v.z_s, sx, sz);
    take_letter(sx, sz);
    const double arm = Sketch_Named_Cross_Length * f.u;
    taken.push_back({sx - arm / 2, sz, arm / 2, Point_Diameter * f.u / 2});
    taken.push_back({sx, sz + arm / 2, Point_Diameter * f.u / 2, arm / 2});
    taken.push_back({sx - arm, sz, letter, letter});
    taken.push_back({sx, sz + arm, letter, letter});
    if (std::fabs(v.y_M) > Sketch_Least_Mark_Offset || std::fabs(v.z_M) > Sketch_Least_Mark_Offset) {
        double mx = 0.0, mz = 0.0;
        picture_point(v.y_M, v.z_s + v.z_M, mx, mz);
        take_letter(mx, mz);
    }
}

/// The point numbers where the welds meet (a flange tip holds the ends of three welds and the tip weld's number)
/// once ran into each other, their dots and the weld numbers: each number goes to the first place, ring by ring
/// outward and on each ring from the side away from the picture's middle on, whose box keeps a gap to every dot,
/// weld number and number placed before; where none does, to the place with the most room.
void Draw_Point_Numbers(const std::vector<DRAWN_POINT>& points, std::vector<TAKEN_BOX> taken, const FRAME& f)
{
    constexpr int Places = 8;
    const double gap = Label_Gap_cm * f.u;
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
    for (const DRAWN_POINT& pt : points) {
        const double outward = std::atan2(pt.z - f.H / 2, pt.x - f.W / 2);
        TAKEN_BOX best = Number_Box(pt.x + Label_Distances[0] * f.u, pt.z, pt.index, f.u);
        double best_room = -HUGE_VAL;
        bool clear = false;
        for (const double distance_cm : Label_Distances) {
            const double distance = distance_cm * f.u;
            for (int k = 0; k < Places && !clear; ++k) {
                // Outward first, then alternately a step to either side of it.
                const int step = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
                const double angle = outward + step * 2.0 * std::numbers::pi / Places;
                const TAKEN_BOX box =
                    Number_Box(pt.x + distance * std::cos(angle), pt.z + distance * std::sin(angle), pt.index, f.u);
                const double room = Room(box, taken);
                if (room > best_room) {
                    best = box, best_room = room;
                }
                clear = room >= gap;
            }
            if (clear) {
                break;
            }
        }
        Draw_OLI_Text_Formatted(best.x, best.z, OLI_Text_Middle, OLI_Text_Centre, "%d", pt.index);
        taken.push_back(best);
    }
}

void Draw_Line_Welds(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const FRAME& f)
{
    const STEEL_PROFILE& p = rec.profile;
    std::vector<DRAWN_POINT> points; // every end point with its number
    std::vector<TAKEN_BOX> taken;    // the dots and the weld numbers, which the point numbers keep clear of
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        const WELD_LINE& line = s.lines[slot];
        if (!line.present) {
            continue;
        }
        const int colour = Line_Colour(rec, slot);
        double x[Max_Line_Points] = {}, z[Max_Line_Points] = {};
        int used = 0;
        for (int i = 0; i < Max_Line_Points; ++i) {
            if (line.points[i].Z > -Zero_Value) {
                Picture_Point(f, line.points[i], x[used], z[used]);
                const DRAWN_POINT pt{x[used], z[used], i};
                Draw_Point(pt, colour, f.u);
                points.push_back(pt);
                taken.push_back(Dot_Box(pt, f.u));
                ++used;
            }
        }
        if (Is_Round_Weld_Type(p.type) || used < 2) {
            continue;
        }
        // The line width grows with the throat as drawn (mm on paper), from the thin 2 to the heavy 5.
        const int width = std::clamp(static_cast<int>(Paper_mm_per_cm * line.a / f.u), 2, 5);
        Draw_OLI_Line_Coloured(x[0], z[0], x[1], z[1], colour, width);
        // The weld number beside the middle of the line, away from the middle of the picture; beside its quarter
        // where the middle lies at the axis cross and the line is long enough to leave it.
        double mx = (x[0] + x[1]) / 2, mz = (z[0] + z[1]) / 2;
        const double dx = mx - f.W / 2, dz = mz - f.H / 2, d = std::hypot(dx, dz);
        const double ox = d > Zero_Value ? dx / d : 0.0, oz = d > Zero_Value ? dz / d : -1.0;
        const double reach = Axis_Cross_Reach * f.u;
        if (d < reach && std::hypot(x[1] - x[0], z[1] - z[0]) / 4 >= reach) {
            mx = (3 * x[0] + x[1]) / 4, mz = (3 * z[0] + z[1]) / 4;
        }
        const double nx = mx + Number_Offset * f.u * ox, nz = mz + Number_Offset * f.u * oz;
        Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.colour_red);
        Draw_OLI_Text_Formatted(nx, nz, OLI_Text_Middle, OLI_Text_Centre, "%d", rec.number[slot]);
        taken.push_back(Number_Box(nx, nz, rec.number[slot], f.u));
    }
    if (Is_Round_Weld_Type(p.type) && s.lines[0].present) {
        Draw_OLI_Circle_Marker(f.X0, p.h / 2, p.h / 2, -1, 0, 2, Line_Colour(rec, 0));
    }
    Take_Marks(p, f, taken);
    Draw_Point_Numbers(points, taken, f);
}

void Draw_Picture(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const FRAME& f, std::FILE* list)
{
    const double m = Margin_Units * f.u;
    Begin_OLI_Picture(list, -m, f.H + m, f.W + m, -m, 1.0 / f.u, 1.0 / f.u, 0.0, nullptr);
    Set_OLI_Extended_Records(1);
    PROFILE_SKETCH sketch;
    Init_Profile_Sketch(&sketch);
    sketch.profile = &rec.profile;
    sketch.scale = f.u;
    sketch.fill_colour = Plot_Palette_Slots.Profile_Fill_Colour_Slot;
    sketch.line_colour = Plot_Palette_Slots.Drawing_Colour_Slot;
    sketch.line_width = 1;
    Sketch_Anchor(rec.profile, f, sketch.origin_y, sketch.origin_z);
    Sketch_Profile(&sketch, list, Sketch_Upright_Angle, Sketch_Axis_Cross_Named, 0);
    Push_OLI_Graphic_State();
    Set_OLI_Fill_Pattern(Solid_Fill);
    Write_OLI_Picture_Record(" 7 %d\n", Weld_Text_Style);
    Draw_Line_Welds(rec, s, f);
    Pop_OLI_Graphic_State();
    Write_OLI_Picture_Record(" -1\n");
}

} // namespace

void Draw_Weld_Lines_of_Record(const WELD_LINE_CHECK& record, double mm_per_cm)
{
    FRAME f = Frame_of(record.profile);
    if (f.u <= Zero_Value || mm_per_cm <= Zero_Value) {
        return;
    }
    f.u = mm_per_cm;
    LINE_SECTION section;
    const WELD_LINE_REPORT silent;
    Build_Weld_Lines(record, LINE_FORCES{}, silent, section);
    Complete_Section_Values(record, section);
    Push_OLI_Graphic_State();
    Set_OLI_Fill_Pattern(Solid_Fill);
    Write_OLI_Picture_Record(" 7 %d\n", Weld_Text_Style);
    Draw_Line_Welds(record, section, f);
    Pop_OLI_Graphic_State();
}

void Get_Profile_Sketch_Anchor(const STEEL_PROFILE& profile, double width, double& y0, double& z0)
{
    FRAME f;
    f.W = width;
    Sketch_Anchor(profile, f, y0, z0);
}

bool Write_Weld_Line_Picture(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const WELD_LINE_REPORT& report)
{
    std::FILE* list = report.list;
    const FRAME f = Frame_of(rec.profile);
    if (list == nullptr || f.u <= Zero_Value) {
        return false;
    }
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, static_cast<float>(Reserved_cm));
    Write_OLI_Text(list, "%s╬HBerechnungsquerschnitt:\n", OLI_Line_Prefix);
    Init_Plot_Palette();
    End_OLI_Paragraph(list);
    OLI_storeYPosition(list, Position_Slot);
    Draw_Picture(rec, s, f, list);
    const double w = f.W / f.u + List_Gap_cm;
    const bool beside = w < Beside_Limit_cm;
    double t = Below_Left_cm;
    if (beside) {
        OLI_restoreYPosition(list, Position_Slot);
        t = w;
    } else {
        OLI_setYPositionCM(list, 1, -0.7f);
    }
    OLI_setYPositionCM(list, 1, Is_I_Family(rec.profile.type) && rec.all_round != 0 ? 0.2f : 0.5f);
    const double tabs[3] = {t, t + 1.5, t + 4.0};
    Set_OLI_Tabs(OLI_UNIT_TAB_CENTIMETRES, nullptr, tabs, 3);
    Write_Weld_List(rec, s, list, true);
    End_OLI_Paragraph(list);
    Clear_OLI_Tabs();
    if (beside) {
        // Below the lower of picture and list; a list longer than the picture must not be overprinted by what
        // follows, so nothing moves back up from there.
        OLI_setYPositionCM(list, 4, 0.0f);
    } else {
        OLI_setYPositionCM(list, 1, 0.2f);
    }
    return true;
}
