#include "ui/pages/end_plate/end_plate_drawing.h"

#include "end_plate/model/end_plate.h"
#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "standards/materials/steel_material.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/toolkit/screen_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

double Drawing_Scale = 0.0;
int Drawing_Height = 0;
int Number_Outline_Points = 0;

namespace {

constexpr int Circle_Corners = 64, Cut_Out_Corners = 32;
constexpr int Axis_Arrow = 30, Reference_Line = 30, Arc_Radius = 25;
constexpr double Least_Drawn_Rotation = 0.1; ///< degrees
constexpr double Degrees = std::numbers::pi / 180.0;

int Px(double mm, double s)
{
    return Round_to_Int(mm * s);
}

void Background_Rectangle(int x1, int y1, int x2, int y2)
{
    pxFgc(GetNVOColor(-21));
    pxRect(x1, y1, x2, y2);
}

/// The 5 × 5 dot of the markers.
void Marker_Dot(int x, int y, int colour)
{
    static constexpr unsigned char Dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(colour);
    pxMask(x - 2, y - 2, x + 2, y + 2, Dot, 1);
}

void Small_Text(int x, int y, const char* text, int colour)
{
    pxFgc(colour);
    pxSFnt(FONT_SMALL);
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
}

void Outline_Numbers(const PLATE_SCREEN& screen, const OUTLINE_POLYGON& polygon)
{
    for (int i = 0; i < polygon.Count; ++i) {
        const SCREEN_POINT p = screen.Point(polygon.Points[i].X, polygon.Points[i].Y);
        pxFgc(WHITE_CI);
        pxRect(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
        char number[16];
        std::snprintf(number, sizeof number, "%d", i + 1);
        Small_Text(p.X - 3, p.Y + 3, number, BLACK_CI);
    }
}

/// The plate's fill colour, -1 when its steel fails its check (the plate is then drawn as an outline).
int Plate_Fill(const END_PLATE& r)
{
    STEEL_MATERIAL steel = r.Plate.Material;
    return Check_Steel_Material(&steel, r.Plate.T, nullptr, 0, "") == 0 ? GUI_Colour_Table.lavender_grey : -1;
}

void Draw_Plate(const END_PLATE& r, const PLATE_SCREEN& screen, int fill)
{
    const bool steel_ok = fill >= 0;
    const int B = Px(r.Plate.B, screen.S), L = Px(r.Plate.L, screen.S);
    switch (r.Plate_Shape) {
    case PLATE_ROUND: {
        const int radius = Px(0.5 * r.Plate.B, screen.S);
        if (steel_ok) {
            Draw_Screen_Polygon(screen.X0 + radius, screen.Y0 + radius, radius, Circle_Corners, fill, -1, -1);
        }
        break;
    }
    case PLATE_POLYGONAL: {
        pxSLn(LINE_DASHED);
        pxFgc(GUI_Colour_Table.grey);
        pxFrame(screen.X0, screen.Y0, screen.X0 + B, screen.Y0 + L);
        pxSLn(LINE_SOLID);
        if (steel_ok) {
            Draw_Screen_Outline(screen, r.Plate_Outline, fill, -1);
        }
        break;
    }
    default: {
        const std::vector<SCREEN_POINT> corners = {{screen.X0, screen.Y0},
                                                   {screen.X0, screen.Y0 + L},
                                                   {screen.X0 + B, screen.Y0 + L},
                                                   {screen.X0 + B, screen.Y0}};
        Draw_Screen_Points(corners, fill, BLACK_CI);
        break;
    }
    }
}

void Draw_Mesh(const END_PLATE& r, const PLATE_SCREEN& screen)
{
    const int B = Px(r.Plate.B, screen.S), L = Px(r.Plate.L, screen.S);
    pxFgc(GUI_Colour_Table.grey);
    for (int i = 1; i < r.Elements_X; ++i) {
        const int x = screen.X0 + Px(i * (r.Plate.B / r.Elements_X), screen.S);
        pxLine(x, screen.Y0, x, screen.Y0 + L);
    }
    for (int j = 1; j < r.Elements_Y; ++j) {
        const int y = screen.Y0 + Px(j * (r.Plate.L / r.Elements_Y), screen.S);
        pxLine(screen.X0, y, screen.X0 + B, y);
    }
}

/// Round and polygonal plates: the background painted between the outline and the rectangle 5 px outside the
/// plate's extent, so that the mesh ends at the plate's edge; then the outline.
void Mask_Outside_and_Outline(const END_PLATE& r, const PLATE_SCREEN& screen)
{
    const OUTLINE_POLYGON& outline = r.Plate_Outline;
    if (outline.Count >= 3) {
        const int B = Px(r.Plate.B, screen.S), L = Px(r.Plate.L, screen.S);
        const int x1 = screen.X0 - 5, y1 = screen.Y0 - 5, x2 = screen.X0 + B + 5, y2 = screen.Y0 + L + 5;
        std::vector<SCREEN_POINT> mask = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
        int nearest = 0;
        double best = 1e300;
        for (int i = 0; i < outline.Count; ++i) {
            const double d = std::hypot(outline.Points[i].X, outline.Points[i].Y);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        // The outline runs against the outer rectangle, so that the polygon is a ring and leaves the plate.
        double area = 0.0;
        for (int i = 0; i < outline.Count; ++i) {
            const OUTLINE_POINT& a = outline.Points[i];
            const OUTLINE_POINT& b = outline.Points[(i + 1) % outline.Count];
            area += a.X * b.Y - b.X * a.Y;
        }
        const int step = area > 0.0 ? 1 : -1; // the outer rectangle above runs with negative area
        for (int k = 0; k <= outline.Count; ++k) {
            const int i = ((nearest + step * k) % outline.Count + outline.Count) % outline.Count;
            mask.push_back(screen.Point(outline.Points[i].X, outline.Points[i].Y));
        }
        Draw_Screen_Points(mask, GetNVOColor(-21), -1);
    }
    if (r.Plate_Shape == PLATE_ROUND) {
        const int radius = Px(0.5 * r.Plate.B, screen.S);
        Draw_Screen_Polygon(screen.X0 + radius, screen.Y0 + radius, radius, Circle_Corners, -1, 1, BLACK_CI);
    } else {
        Draw_Screen_Outline(screen, outline, -1, BLACK_CI);
        if (Number_Outline_Points) {
            Outline_Numbers(screen, outline);
        }
    }
}

void Draw_Editor_Cut_Out(const END_PLATE& r, const PLATE_SCREEN& screen)
{
    if (!r.Cut_Out) {
        return;
    }
    if (r.Cut_Out_Shape == CUT_OUT_ROUND) {
        const SCREEN_POINT c = screen.Point(r.Cut_Out_X, r.Cut_Out_Y);
        Draw_Screen_Polygon(c.X, c.Y, Px(r.Cut_Out_Radius, screen.S), Cut_Out_Corners, GetNVOColor(-21), 1, BLACK_CI);
        Marker_Dot(c.X, c.Y, GUI_Colour_Table.brown_1);
    } else if (r.Cut_Out_Outline.Count >= 1) {
        Draw_Screen_Outline(screen, r.Cut_Out_Outline, GetNVOColor(-21), BLACK_CI);
        if (Number_Outline_Points) {
            Outline_Numbers(screen, r.Cut_Out_Outline);
        }
    }
}

void Reference_Marker(int x, int y, const char* letter, int colour)
{
    pxFgc(GetNVOColor(-21));
    pxRect(x - 4, y - 12, x + 12, y + 4);
    Marker_Dot(x, y, colour);
    Small_Text(x + 2, y - 2, letter, colour);
    Small_Text(x + 3, y - 2, letter, colour);
}

void Draw_Centroid_Marks(const END_PLATE& r, const PLATE_SCREEN& screen, int x2, int y2)
{
    const SCREEN_POINT c = screen.Point(r.Centroid_On_Plate_X, r.Centroid_On_Plate_Y);
    const SECTION_AXES axes = Section_Axes_on_Screen(r);
    pxFgc(GUI_Colour_Table.green);
    Draw_Screen_Arrow(c.X, c.Y, Axis_Arrow, "y'", axes.Y);
    Draw_Screen_Arrow(c.X, c.Y, Axis_Arrow, "z'", axes.Z);
    Draw_Screen_Text_Aligned(x2, y2, "y',z' Querschnittskoordinatensystem", 1, GUI_Colour_Table.green,
                             SCREEN_TEXT_SMALL);
    if (std::fabs(r.Rotation) > Least_Drawn_Rotation) {
        const int side = r.Profile_Mirrored ? 1 : -1;
        pxFgc(GUI_Colour_Table.grey);
        pxLine(c.X, c.Y, c.X + side * Reference_Line, c.Y);
        // The screen arcs run counter-clockwise from the reference line, as a positive rotation turns y'; a negative
        // one sweeps back.
        const double start = r.Profile_Mirrored ? 0.0 : 180.0;
        const double sweep = r.Rotation;
        pxArc(c.X, c.Y, Arc_Radius, std::min(start, start + sweep), std::max(start, start + sweep));
        const double half = (start + sweep / 2.0) * Degrees;
        Small_Text(c.X + Round_to_Int(Arc_Radius * std::cos(half)), c.Y - Round_to_Int(Arc_Radius * std::sin(half)),
                   "\xBB", GUI_Colour_Table.grey);
    }
    struct REFERENCE
    {
        double X, Y;
        const char* Letter;
    };
    const REFERENCE references[] = {
        {r.Centroid_X, r.Centroid_Y, "I"}, {r.Corner_X, r.Corner_Y, "P"}, {r.Middle_X, r.Middle_Y, "M"}};
    if (r.Profile_Position >= POSITION_CENTROID && r.Profile_Position <= POSITION_MIDDLE) {
        const REFERENCE& ref = references[r.Profile_Position - 1];
        const SCREEN_POINT p = screen.Point(ref.X, ref.Y);
        Reference_Marker(p.X, p.Y, ref.Letter, GUI_Colour_Table.blue);
    }
    if (r.Profile_Position != POSITION_CENTROID && r.Profile.kind != PROFILE_EDITOR) {
        Reference_Marker(c.X, c.Y, "S", GUI_Colour_Table.green);
    }
}

/// A bolt that misses its edge distance or stands too close to another (the spacing marks of the page's fields) is
/// drawn in red, so that the user sees which bolts a change of size or pitch has moved too close.
void Draw_Bolts(const END_PLATE& r, const PLATE_SCREEN& screen)
{
    for (int i = 0; i < std::clamp(r.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        const END_PLATE_BOLT& bolt = r.Bolts[i];
        const FASTENER& f = bolt.Fastener;
        const SCREEN_POINT p = screen.Point(bolt.X, bolt.Y);
        // The washer under the head is what the check places against plate, profile and opening: it is drawn for
        // every bolt, as the check takes it, not only for the bolts with washers on both sides.
        const int washer = Px(0.5 * f.D_p, screen.S);
        // A bolt that misses its distances, whose place the check refuses (on the profile, off the plate, in the
        // opening) or that cannot be fitted (inside a closed hollow section) is drawn in red, as the list and the
        // results tab name it.
        const bool faulty = Check_Bolt_Layout(&r, i) != 0 || bolt.Inside_Closed_Section != 0 || bolt.Place_Refused != 0;
        const int fill = !r.Draw_Bolts_Marked && !faulty ? -1
                         : faulty                        ? GUI_Colour_Table.pale_red
                                                         : GUI_Colour_Table.pale_green;
        Draw_Bolt_Rings(p.X, p.Y, Px(0.5 * f.D, screen.S), Px(0.5 * f.E_corner, screen.S), washer, fill,
                        faulty ? GUI_Colour_Table.red : BLACK_CI);
        if (r.Bolt_Arrangement == BOLTS_FREE) {
            char label[16];
            std::snprintf(label, sizeof label, "%d%s", i + 1, f.Countersunk ? "s" : "");
            const int k = i + 1 < 10 ? 3 : i + 1 < 100 ? 4 : 6;
            Small_Text(p.X - k, p.Y + 3, label, GUI_Colour_Table.green);
        }
    }
}

void Draw_Extent_Arrows(const END_PLATE& r, const PLATE_SCREEN& screen)
{
    const int length = Px(0.1 * std::max(r.Plate.B, r.Plate.L), screen.S);
    pxFgc(GUI_Colour_Table.blue);
    Draw_Screen_Arrow(screen.X0, screen.Y0, length, "y", 90.0 * Degrees);
    Draw_Screen_Arrow(screen.X0, screen.Y0, length, "x", 180.0 * Degrees);
}

} // namespace

SCREEN_POINT PLATE_SCREEN::Point(double x, double y) const
{
    return {X0 + Px(x, S), Y0 + Px(y, S)};
}

void Compute_Drawing_Scale(const END_PLATE* record, int width, int height)
{
    Drawing_Scale = 0.0;
    double ext_x = record->Plate.B, ext_y = record->Plate.L;
    const PROFILE_EXTENT contour = Profile_Contour_Extent(*record);
    ext_x = std::max(ext_x, contour.X);
    ext_y = std::max(ext_y, contour.Y);
    if (ext_x < 1.0 || ext_y < 1.0) {
        Drawing_Height = 0;
        return;
    }
    Drawing_Scale = std::min(width / ext_x, height / ext_y);
    Drawing_Height = static_cast<int>(ext_y * Drawing_Scale);
}

SECTION_AXES Section_Axes_on_Screen(const END_PLATE& r)
{
    const double phi = r.Rotation * Degrees;
    if (r.Profile.type == PROFILE_ANGLE) {
        const double z = phi + 90.0 * Degrees;
        return {r.Profile_Mirrored ? z + 90.0 * Degrees : z - 90.0 * Degrees, z};
    }
    const bool mirrored_z = r.Profile.type == PROFILE_Z && r.Profile_Mirrored && Single_Welds_Enabled > 0;
    const double y_axis = mirrored_z ? phi + 180.0 * Degrees : phi;
    return {y_axis, y_axis + 90.0 * Degrees};
}

PLATE_SCREEN Fit_Plate_Screen(const END_PLATE& r, double scale, int x1, int y1, int x2, int y2, DRAWN_BOLTS bolts)
{
    // The box in plate coordinates (mm) that must be seen: the plate, and with the bolts every washer ring, so that
    // a bolt placed off the plate is drawn (red) where it lies and not beyond the rectangle.
    double left = 0.0, top = 0.0, right = r.Plate.B, bottom = r.Plate.L;
    if (bolts == DRAWN_BOLTS::Shown) {
        for (int i = 0; i < std::clamp(r.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
            const END_PLATE_BOLT& bolt = r.Bolts[i];
            const double reach = 0.5 * std::max(bolt.Fastener.D_p, bolt.Fastener.E_corner);
            if (std::isfinite(bolt.X) && std::isfinite(bolt.Y) && std::isfinite(reach)) {
                left = std::min(left, bolt.X - reach);
                top = std::min(top, bolt.Y - reach);
                right = std::max(right, bolt.X + reach);
                bottom = std::max(bottom, bolt.Y + reach);
            }
        }
    }
    const double width = right - left, height = bottom - top;
    double s = scale;
    if (r.Plate.B > 0.0 && r.Plate.L > 0.0) {
        s = std::min({s, (x2 - x1) / width, (y2 - y1) / height});
    }
    return {Px(width, s) <= x2 - x1 ? (x1 + x2) / 2 - Px(0.5 * (left + right), s) : x1 - Px(left, s),
            Px(height, s) <= y2 - y1 ? (y1 + y2) / 2 - Px(0.5 * (top + bottom), s) : y1 - Px(top, s), s};
}

void Draw_Plate_with_Section(const END_PLATE& r, const PLATE_SCREEN& screen, int x1, int y1, int x2, int y2, bool mesh)
{
    Background_Rectangle(x1, y1, x2, y2);
    Draw_Plate(r, screen, Plate_Fill(r));
    if (mesh) {
        Draw_Mesh(r, screen);
    }
    if (r.Plate_Shape != PLATE_RECTANGULAR) {
        Mask_Outside_and_Outline(r, screen);
    }
    if (r.Profile.kind == PROFILE_EDITOR) {
        Draw_Editor_Cut_Out(r, screen);
    }
    Draw_Section(r, screen);
}

void Draw_End_Plate_Item(int x1, int y1, int x2, int y2, void* record)
{
    END_PLATE& r = *static_cast<END_PLATE*>(record);
    Convert_Joint_from_Sheet_Units(&r);
    // The scale was set when the page was laid out; a plate grown since (a field left by Tab, the page not yet
    // rebuilt) is drawn smaller so that it still fits its rectangle.
    const PLATE_SCREEN screen = Fit_Plate_Screen(r, Drawing_Scale, x1, y1, x2, y2, DRAWN_BOLTS::Shown);
    Draw_Plate_with_Section(r, screen, x1, y1, x2, y2, r.Draw_FE_Mesh != 0);
    if (r.Draw_Centroid) {
        Draw_Centroid_Marks(r, screen, x2, y2);
    }
    Draw_Bolts(r, screen);
    if (r.Draw_Extent) {
        Draw_Extent_Arrows(r, screen);
    }
    Convert_Joint_to_Sheet_Units(&r);
}
