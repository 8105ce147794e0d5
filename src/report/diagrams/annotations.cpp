/*
 * Builds each annotation out of lines, triangles, texts and raw picture records. Points stay in
 * model units, so a size in picture units is divided by a picture scale before it is added to a
 * coordinate. Offsets start from one DIRECTION: (C, S) runs along the line and (-S, C) across it,
 * to its left. Apart from the bold text, the public functions save the graphic state before they
 * write and restore it at the end, so an early return has to come before the save. The two leader
 * functions share the formatting of the text and the choice of the shelf end.
 */
#include "report/diagrams/annotations.h"

#include "geometry/directions.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/plot/plot_file.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degree = Pi / 180.0;
constexpr int Text_Top = 2; ///< vertical alignment of Draw_OLI_Text_Formatted

void Write_Solid_Dash()
{
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
}

void Write_Number(int code, double value)
{
    Write_OLI_Picture_Record(" %d %lf\n", code, value);
}

struct DIRECTION
{
    double A, C, S;
};

// The angle is kept beside its cosine and sine because arrowheads and ticks need it turned by
// further angles.
DIRECTION Direction_of(double x1, double y1, double x2, double y2)
{
    const double a = Calc_Line_Angle(x1, y1, x2, y2);
    return {a, std::cos(a), std::sin(a)};
}

/// A leader text: formatted, cut at 255 characters, trailing blanks removed.
std::string Leader_Text(const char* format, va_list arguments)
{
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string result(text);
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole string is erased.
    result.erase(result.find_last_not_of(' ') + 1);
    return result;
}

/// The leader to the nearer end of the shelf and the shelf itself; answers whether it went to the shelf's end.
bool Draw_Leader_and_Shelf(double x1, double y1, double x2, double y2, double shelf_end)
{
    // Both distances have the same height difference, so only the horizontal one decides. From x1
    // = 10 to a shelf from 2 to 9 the end is nearer (1 against 8); a tie goes to (x2, y2).
    const bool to_end = std::hypot(shelf_end - x1, y2 - y1) < std::hypot(x2 - x1, y2 - y1);
    Draw_OLI_Line(x1, y1, to_end ? shelf_end : x2, y2);
    Draw_OLI_Line(x2, y2, shelf_end, y2);
    return to_end;
}

} // namespace

void Draw_OLI_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* text1, const char* text2)
{
    const double head = 0.35 / Picture_Scale_Max;
    Push_OLI_Graphic_State();
    Write_Number(6, 0.017);
    const DIRECTION d = Direction_of(x1, y1, x2, y2);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // text1 is read here without a null test, so a caller without an upper text passes an empty
    // string, not a null pointer.
    const bool in_gap = text1[0] == 0;
    // Half the width of the gap, since it is taken off on both sides of the middle: 8 characters
    // give 0.5 picture units each way. With a gap of 0 the two halves of the line meet in the
    // middle.
    const double gap = in_gap ? static_cast<double>(std::strlen(text2)) * 0.0625 / Picture_Scale_Max : 0.0;
    Draw_OLI_Line(x1, y1, mx - gap * d.C, my - gap * d.S);
    Draw_OLI_Line(mx + gap * d.C, my + gap * d.S, x2, y2);
    // Each head is two strokes, 18 degrees to either side of the line. They run inwards from both
    // ends, hence the plus at the first point and the minus at the second, which leaves the tips
    // on the measured points.
    for (const double turn : {0.1 * Pi, -0.1 * Pi}) {
        const double hx = head * std::cos(d.A + turn), hy = head * std::sin(d.A + turn);
        Draw_OLI_Line(x1 + hx, y1 + hy, x1, y1);
        Draw_OLI_Line(x2 - hx, y2 - hy, x2, y2);
    }
    Set_OLI_Text_Angle(d.A); // folded into the window's directions
    Write_Number(13, 0.25);
    const double off = 0.2 / Picture_Scale_Y;
    Draw_OLI_Text_Boxed_Centred(mx - off * d.S, my + off * d.C, text1);
    if (in_gap) {
        Draw_OLI_Text_Boxed_Centred(mx, my, text2);
    } else {
        Draw_OLI_Text_Boxed_Centred(mx + off * d.S, my - off * d.C, text2);
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Section_Line(double x1, double y1, double x2, double y2, double S, const char* text1, const char* text2)
{
    Push_OLI_Graphic_State();
    Write_Number(6, 0.025);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    const DIRECTION d = Direction_of(x1, y1, x2, y2);
    // The outer end of the stroke lies 2 S picture units across the line, each axis with its own
    // scale. For a line to the right, a positive S puts it above the line and a negative S below.
    const double ax = x1 - 2 * S * d.S / Picture_Scale_X, ay = y1 + 2 * S * d.C / Picture_Scale_Y;
    const double bx = x2 - 2 * S * d.S / Picture_Scale_X, by = y2 + 2 * S * d.C / Picture_Scale_Y;
    // Only a null pointer suppresses the stroke and the arrow of an end. An empty string keeps
    // both and merely leaves out the letter.
    if (text1) {
        Draw_OLI_Line(ax, ay, x1, y1);
    }
    Draw_OLI_Line(x1, y1, x2, y2);
    if (text2) {
        Draw_OLI_Line(bx, by, x2, y2);
    }
    // The sign opposes S so that the head's body lies back towards the section line. With S > 0
    // and a line at 0 degrees, -0.26 at 120 and 60 degrees gives corners at -60 and -120 degrees:
    // an equilateral triangle below its tip at (ax, ay). The second end subtracts r at angles
    // turned by 180 degrees and gets the same shape.
    const double r = (S > 0 ? -0.26 : 0.26) / Picture_Scale_Max;
    Set_OLI_Fill_Pattern(64);
    Write_Solid_Dash();
    if (Colour_Output_On) {
        if (text1) {
            const double px[] = {ax, ax + r * std::cos(d.A + 120 * Degree), ax + r * std::cos(d.A + 60 * Degree)};
            const double py[] = {ay, ay + r * std::sin(d.A + 120 * Degree), ay + r * std::sin(d.A + 60 * Degree)};
            Fill_OLI_Triangle(px, py);
        }
        if (text2) {
            const double px[] = {bx, bx - r * std::cos(d.A - 60 * Degree), bx - r * std::cos(d.A - 120 * Degree)};
            const double py[] = {by, by - r * std::sin(d.A - 60 * Degree), by - r * std::sin(d.A - 120 * Degree)};
            Fill_OLI_Triangle(px, py);
        }
    }
    Write_Number(13, 0.25);
    Write_OLI_Picture_Record(" 8 %d\n", 6);
    const auto letter = [&](const char* text, double x, double y) {
        if (text == nullptr || text[0] == 0) {
            return;
        }
        // The distance grows with the text, because the text is centred on its point: two
        // characters stand 2.5 * 0.0926 = 0.23 picture units beyond the stroke. The sign follows
        // S, otherwise the letter would fall back onto the stroke.
        double distance = (static_cast<double>(std::strlen(text)) + 0.5) * 0.09259259259259259 / Picture_Scale_X;
        if (S < 0) {
            distance = -distance;
        }
        Draw_OLI_Text_Boxed_Centred(x - distance * d.S, y + distance * d.C, text);
    };
    letter(text1, ax, ay);
    letter(text2, bx, by);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Rebar_Layer_Label(double x1, double y1, double x2, double y2, double S, int grade_index,
                                int diameter_index, double spacing, double area, double cover, double V,
                                int position_number)
{
    constexpr int Grades = static_cast<int>(sizeof Rebar_Grades / sizeof Rebar_Grades[0]);
    constexpr int Diameters = static_cast<int>(sizeof Rebar_Diameters_mm / sizeof Rebar_Diameters_mm[0]);
    // The squared length is compared with a value just below 25, so a layer of exactly 5 units,
    // such as 3 by 4, is still drawn. The index tests must precede the table lookups further down.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996 || grade_index < 0 ||
        grade_index >= Grades || diameter_index < 0 || diameter_index >= Diameters) {
        return;
    }
    const double scx = Picture_Scale_X, scy = Picture_Scale_Y;
    Push_OLI_Graphic_State();
    Write_OLI_Picture_Record(" 4 %d\n", 1);
    Write_Solid_Dash();
    const DIRECTION d = Direction_of(x1, y1, x2, y2);
    Draw_OLI_Line(x1 - d.C * S / scx, y1 - d.S * S / scy, x2 + d.C * S / scx, y2 + d.S * S / scy);
    // Half of the slanting tick, 0.85 S long and turned 45 degrees from the layer. For a
    // horizontal layer that is 0.6 S to the right and 0.6 S up, and the same the other way.
    const double u = 1.5 * 0.5656854249492381 * S * std::cos(d.A + 45 * Degree) / scx;
    const double v = 1.5 * 0.5656854249492381 * S * std::sin(d.A + 45 * Degree) / scy;
    for (const auto& [px, py] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        // The cross stroke at each end reaches 6 S to the left of the layer and 4.4 S to its
        // right, past the centres of the text rows on both sides.
        Draw_OLI_Line(px - 6 * d.S * S / scx, py + 6 * d.C * S / scy, px + 4.4 * d.S * S / scx,
                      py - 4.4 * d.C * S / scy);
        Draw_OLI_Line(px - u, py - v, px + u, py + v);
    }
    Set_OLI_Text_Angle(d.A); // folded into the window's directions
    Write_Number(13, 2.1 * S);
    Write_OLI_Picture_Record(" 8 %d\n", 6);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Gives the centre of a text row, k times S away from the middle of the layer; a positive k
    // lies to the left of its direction, which is above a layer running to the right.
    const auto at = [&](double k, double* x, double* y) {
        *x = mx - k * S * d.S / scy;
        *y = my + k * S * d.C / scy;
    };
    double tx, ty;
    char text[128];
    at(1.6, &tx, &ty);
    std::snprintf(text, sizeof text, "%5.2f cm²", area);
    Draw_OLI_Text_Boxed_Centred(tx, ty, text);
    at(4.8, &tx, &ty);
    // The coordinates in this record are in picture units, so the model point is multiplied by the
    // scales, and the offsets in S are added without division. The doubled percent signs write
    // single ones.
    Write_OLI_Picture_Record(" 27 %.1f %.1f %%FONT%%\\%s\n", tx * scx - 8.48 * S, ty * scy + 1.3 * S, "DURCHM.OCM");
    // Index 2 with a spacing of 15 gives "12/15.0" after three leading blanks.
    std::snprintf(text, sizeof text, "   %d/%4.1f", Rebar_Diameters_mm[diameter_index], spacing);
    Draw_OLI_Text_Boxed_Centred(tx, ty, text);
    Write_Number(13, 1.8 * S);
    at(-1.6, &tx, &ty);
    // The cover comes in metres and is shown in whole centimetres: 0.03 gives "C=3cm".
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, V);
    Draw_OLI_Text_Boxed_Centred(tx, ty, text);
    at(-4.0, &tx, &ty);
    if (position_number > 0) {
        std::snprintf(text, sizeof text, "%s Nr. %i", Rebar_Grades[grade_index], position_number);
    } else {
        std::snprintf(text, sizeof text, "%s", Rebar_Grades[grade_index]);
    }
    Draw_OLI_Text_Boxed_Centred(tx, ty, text);
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Bold_Text(double x, double y, const char* text)
{
    Write_Plot_Record("-opengroup\n");
    // The shift is fixed in picture units, so the strokes thicken by the same amount at any
    // picture scale.
    const double dx = 0.01 / Picture_Scale_X, dy = 0.01 / Picture_Scale_Y;
    Draw_OLI_Text(x, y, text);
    Draw_OLI_Text(x + dx, y, text);
    Draw_OLI_Text(x, y + dy, text);
    Draw_OLI_Text(x + dx, y + dy, text);
    Write_Plot_Record("-closegroup\n");
}

void Draw_OLI_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The text is formatted once here and later handed on through "%s", so a percent sign in the
    // result is not taken for a format again.
    const std::string text = Leader_Text(format, arguments);
    va_end(arguments);
    const double n = static_cast<double>(text.size()), scy = Picture_Scale_Y;
    Push_OLI_Graphic_State();
    Write_OLI_Picture_Record(" 4 %d\n", 1);
    Write_Solid_Dash();
    // The shelf is one text height longer than n heights: 9 characters at h = 0.25 give 2.5
    // picture units. Here h sizes only the shelf and the offsets; no text height record is
    // written.
    const double shelf_end = x2 + (n + 1) * h / scy;
    if (Cur_Plot_File) {
        Set_Plot_Line_Type(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    const bool to_end = Draw_Leader_and_Shelf(x1, y1, x2, y2, shelf_end);
    const double ty = y2 + (Flip_Side == 1 ? -0.2 : 0.2) * h / scy;
    // The text is aligned to the end the leader meets, 0.6 h inside the shelf.
    if (to_end) {
        Draw_OLI_Text_Formatted_Angle(shelf_end - 0.6 * h / scy, ty, Text_Top, OLI_Text_Right, "%s", text.c_str());
    } else {
        Draw_OLI_Text_Formatted_Angle(x2 + 0.6 * h / scy, ty, Text_Top, OLI_Text_Left, "%s", text.c_str());
    }
    Pop_OLI_Graphic_State();
}

void Draw_OLI_Leader_Text_Flag(double x1, double y1, double x2, double y2, int no_flag, double h, const char* format,
                               ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Leader_Text(format, arguments);
    va_end(arguments);
    const double n = static_cast<double>(text.size()), scy = Picture_Scale_Y;
    Push_OLI_Graphic_State();
    Write_OLI_Picture_Record(" 4 %d\n", 1);
    Write_Solid_Dash();
    Write_Number(13, h);
    const double shelf_end = x2 + (n + 2) * 0.82 * h / scy;
    // The answer is not needed: the text starts at x2 in either case, because the flag's place is
    // counted from there.
    Draw_Leader_and_Shelf(x1, y1, x2, y2, shelf_end);
    const double sh = Flip_Side == 1 ? -h : h;
    const double ty = y2 + 0.2 * sh / scy;
    Draw_OLI_Text_Formatted_Angle(x2 + 0.1 * h / scy, ty, Text_Top, OLI_Text_Left, "%s", text.c_str());
    Set_OLI_Fill_Pattern(1);
    if (no_flag == 0) {
        // The flag's place is estimated from the character count: for 10 characters it starts 9.6
        // h after x2. The triangle is h wide and h high, and sh turns it over together with the
        // text offset when Flip_Side is 1.
        const double g = x2 + 0.96 * n * h / scy;
        const double px[] = {g, g + h / scy, g}, py[] = {ty, ty, ty + sh / scy};
        if (Cur_Plot_File) {
            Set_Plot_Filling(0);
        }
        if (Colour_Output_On) {
            Fill_OLI_Triangle(px, py);
        }
        // The outline is drawn with or without colour output, so the flag stays visible when the
        // filling is left out.
        Write_OLI_Picture_Record(" 4 %d\n", 2);
        Draw_OLI_Line(px[0], py[0], px[1], py[1]);
        Draw_OLI_Line(px[1], py[1], px[2], py[2]);
        Draw_OLI_Line(px[2], py[2], px[0], py[0]);
    }
    Pop_OLI_Graphic_State();
}
