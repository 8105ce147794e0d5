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

#include <algorithm>
#include <cmath>

namespace {

constexpr double Reserved_cm = 6.0;
constexpr double Room_Width_cm = 11.0; ///< the picture leaves room for the weld list beside it
constexpr double Room_Height_cm = 5.2;
constexpr double Margin_Units = 0.4;   ///< picture margin, in picture units
constexpr double Point_Diameter = 0.1; ///< end-point circles, picture units
constexpr double Label_Offset = 0.05;  ///< point numbers beside their point
constexpr double Number_Offset = 0.25; ///< weld numbers beside the middle of their line
constexpr double List_Gap_cm = 1.2;    ///< between the picture and the weld list
constexpr double Beside_Limit_cm = 13.0;
constexpr double Below_Left_cm = 0.4;
constexpr int Weld_Text_Style = 10;
constexpr int Solid_Fill = 64;
constexpr int Position_Slot = 1;
constexpr double Paper_mm_per_cm = 10.0;

bool Is_Round(int type)
{
    return type == PROFILE_ROUND_BAR || type == PROFILE_CHS;
}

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
        f = {p.h, p.b_o, -p.values.z_s};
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
        z0 = p.b_o;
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

/// A weld end point in the picture.
void Picture_Point(const STEEL_PROFILE& p, const FRAME& f, const WELD_POINT& pt, double& x, double& z)
{
    double y = pt.y, Z = pt.Z;
    if (p.type == PROFILE_ANGLE) {
        const double turned_y = Z - p.h - p.values.z_s;
        Z = p.b_o + p.values.y_s + y;
        y = turned_y;
    }
    x = f.X0 - y;
    z = Z;
}

int Line_Colour(const WELD_LINE_CHECK& rec, int slot)
{
    return rec.weld_kind != WELD_FILLET || rec.butt_slot[slot] != 0 ? Plot_Palette_Slots.Brown_Colour_Slot
                                                                    : Plot_Palette_Slots.Blue_Colour_Slot;
}

/// A point with its number on its right, or on its left where it would run into the number of a point beside it.
void Draw_Point(double x, double z, int index, int colour, double u, bool label_left = false)
{
    Set_OLI_Fill_Colour_by_Palette(colour);
    Fill_OLI_Circle(x, z, Point_Diameter * u);
    Draw_OLI_Arc(x, z, Point_Diameter * u, 0.0, 360.0);
    const double offset = (label_left ? -1.0 : 1.0) * (Label_Offset + (label_left ? Point_Diameter : 0.0)) * u;
    Draw_OLI_Text_Formatted(x + offset, z, OLI_Text_Middle, label_left ? OLI_Text_Right : OLI_Text_Left, "%d", index);
}

/// Points closer than this share the place of their numbers, picture units.
constexpr double Crowded_Points = 4.0 * Point_Diameter;

bool Near_an_Earlier_Point(const double x[], const double z[], int used, double u)
{
    for (int k = 0; k < used; ++k) {
        if (std::hypot(x[used] - x[k], z[used] - z[k]) < Crowded_Points * u) {
            return true;
        }
    }
    return false;
}

void Draw_Line_Welds(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, const FRAME& f)
{
    const STEEL_PROFILE& p = rec.profile;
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
                Picture_Point(p, f, line.points[i], x[used], z[used]);
                // The peak point of a ring may lie beside a point of an extreme stress.
                const bool crowded = Is_Round(p.type) && Near_an_Earlier_Point(x, z, used, f.u);
                Draw_Point(x[used], z[used], i, colour, f.u, crowded);
                ++used;
            }
        }
        if (Is_Round(p.type) || used < 2) {
            continue;
        }
        // The line width grows with the throat as drawn (mm on paper), from the thin 2 to the heavy 5.
        const int width = std::clamp(static_cast<int>(Paper_mm_per_cm * line.a / f.u), 2, 5);
        Draw_OLI_Line_Coloured(x[0], z[0], x[1], z[1], colour, width);
        // The weld number beside the middle of the line, away from the middle of the picture.
        const double mx = (x[0] + x[1]) / 2, mz = (z[0] + z[1]) / 2;
        const double dx = mx - f.W / 2, dz = mz - f.H / 2, d = std::hypot(dx, dz);
        const double ox = d > Zero_Value ? dx / d : 0.0, oz = d > Zero_Value ? dz / d : -1.0;
        Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.colour_red);
        Draw_OLI_Text_Formatted(mx + Number_Offset * f.u * ox, mz + Number_Offset * f.u * oz, OLI_Text_Middle,
                                OLI_Text_Centre, "%d", rec.number[slot]);
    }
    if (Is_Round(p.type) && s.lines[0].present) {
        Draw_OLI_Circle_Marker(f.X0, p.h / 2, p.h / 2, -1, 0, 2, Line_Colour(rec, 0));
    }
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
    Sketch_Profile(&sketch, list, 0, Sketch_Axis_Cross_Named, 0);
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
