// Dimension lines of output-list pictures.

#include "report/pictures/picture_dimensions.h"
#include "base/index_sort.h"
#include "base/rounding.h"
#include "geometry/directions.h"
#include "geometry/point_transforms.h"
#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/plot/plot_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

// Draws dimension lines: the line, its witness lines and end marks, the value and a raised digit.
// The length functions measure a distance, split it into text and superscript, estimate the text's
// width and hand all this to Draw_OLI_Dimension_Line, which draws inside one pushed graphic state.
// Tick sizes are in picture units, so they are divided by the picture scale before they are added
// to model coordinates. Scales and orientation are those of the last Begin_OLI_Picture.
// Dimension_Text_Toggle carries over from one dimension to the next, so the order of calls decides
// the level of texts that do not fit.
int Dimension_Mode = 0;
int Dimension_Text_Alternating = 1;

namespace {

/// Line width number and plot pen and font of dimension lines.
constexpr int Dimension_Line_Width = 1;
constexpr int Dimension_Plot_Pen = 1;
constexpr int Dimension_Plot_Font = 2;
constexpr int Dimension_Style = 6;
/// Text height per tick size, and the superscript's share of it.
constexpr double Text_Height_per_Tick = 2.1;
constexpr double Superscript_Height = 0.75;
/// Witness lines reach 4 ticks to the text side and 2 beyond.
constexpr double Witness_Text_Side = 4.0;
constexpr double Witness_Far_Side = 2.0;
/// Radius of the end dots in picture units.
constexpr double Dot_Radius = 0.075;
/// Half length of a tick: 0.4 sqrt(2) times 1.5 tick sizes.
constexpr double Tick_Half_Length = 0.5656854249492381 * 1.5;
/// Text levels above the dimension line, in text heights of 2h.
constexpr double Normal_Level = 0.8;
constexpr double First_Outer_Level = 2.8;
constexpr double Second_Outer_Level = 4.0;
/// Shortest drawn dimension.
constexpr double Shortest_Dimension = 0.01;

double Distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

int Length_of(const char* text)
{
    // A null text counts as empty, so a null superscript draws nothing.
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

/// Witness line and end mark at one point (turned coordinates, Picture_Angle 0).
void Draw_End(double px, double py, double a, double h)
{
    const double sx = Picture_Scale_X, sy = Picture_Scale_Y;
    const double c = std::cos(a), s = std::sin(a);
    // (-s, c) is the left normal of the line, the side on which the text stands. For a = 0 and
    // scale 1 the witness line runs from y + 4h down to y - 2h.
    Draw_OLI_Line(px - Witness_Text_Side * s * h / sx, py + Witness_Text_Side * c * h / sy,
                  px + Witness_Far_Side * s * h / sx, py - Witness_Far_Side * c * h / sy);
    if (Dimension_Mode & OLI_Dimension_Dots) {
        Set_OLI_Fill_Pattern(OLI_Fill_Pattern_Plain);
        Fill_OLI_Circle(px, py, Dot_Radius / sx);
        Draw_OLI_Arc(px, py, Dot_Radius / sx, 0, 360);
        return;
    }
    // The tick stands at 45 degrees to the line. For a = 0 and scale 1 both tx and ty are 0.6h
    // (0.8485 times 0.7071).
    const double tx = std::cos(a + std::numbers::pi / 4) * h * Tick_Half_Length / sx;
    double ty = std::sin(a + std::numbers::pi / 4) * h * Tick_Half_Length / sy;
    // Flip_Side is 1 when the window's y does not run upwards; the tick's y part is then reversed
    // so that its slant follows the window's direction.
    if (Flip_Side == 1)
        ty = -ty;
    Draw_OLI_Line(px - tx, py - ty, px + tx, py + ty);
}

/// The level of the text above the line (in model units along y) and the result it gives.
struct TEXT_LEVEL
{
    // The result is the level less Normal_Level, in text heights: 2.8 - 0.8 = 2.0 and 4.0 - 0.8 =
    // 3.2. A text at the normal level gives 0.
    double offset, result;
};

// Texts that do not fit take the first and second outer level in turn, remembered in
// Dimension_Text_Toggle, so that neighbours in a chain do not overlap. With h = 0.2 and scale 1
// the offsets are 0.32 (normal), 1.12 and 1.6.
TEXT_LEVEL Choose_Text_Level(bool fits, double h)
{
    const double sy = Picture_Scale_Y;
    if (fits) {
        // A text that fits ends the alternation, so the next one that does not fit starts at the
        // first outer level again.
        Dimension_Text_Toggle = 0;
        return {2 * h * Normal_Level / sy, 0.0};
    }
    if (Dimension_Text_Alternating && Dimension_Text_Toggle == 1) {
        Dimension_Text_Toggle = 0;
        return {2 * h * Second_Outer_Level / sy, OLI_Dimension_Second_Outer_Level};
    }
    if (Dimension_Text_Alternating)
        Dimension_Text_Toggle = 1;
    return {2 * h * First_Outer_Level / sy, OLI_Dimension_First_Outer_Level};
}

/// Places the text: on the left normal in the middle, or beyond one end at the normal level.
void Draw_Dimension_Texts(double x1, double y1, double x2, double y2, double a, double h, const char* text,
                          const char* superscript, double k, bool normal_level, int side)
{
    const double sx = Picture_Scale_X, sy = Picture_Scale_Y;
    const double c = std::cos(a), s = std::sin(a);
    const int n = Length_of(text);
    // k is the distance from the line along the left normal.
    double tx = (x1 + x2) / 2 - s * k;
    double ty = (y1 + y2) / 2 + c * k;
    // The text is drawn centred, so its centre moves n * h beyond the end point, half of an
    // estimated width of 2h per character. The text then begins about where the line ends.
    if (normal_level && side == OLI_Dimension_Text_Before_First) {
        tx = x1 - s * k - c * n * h / sx;
        ty = y1 + c * k - n * h * s / sy;
    } else if (normal_level && side == OLI_Dimension_Text_Beyond_Second) {
        tx = x2 - s * k + c * n * h / sx;
        ty = y2 + c * k + n * h * s / sy;
    }
    Draw_OLI_Text_Boxed_Centred(tx, ty, text);
    // A superscript of one blank has length 1 and still writes its records; only an empty or null
    // one stops here.
    if (Length_of(superscript) == 0)
        return;
    const double text_height = Text_Height_per_Tick * h;
    // The raised digit moves along the line by 0.4 text heights per character and up by a quarter
    // of one. With n = 3, h = 0.2 and scale 1 that is 0.504 and 0.105. Angle_Sign turns the shift
    // round in a window with exactly one reversed axis.
    const double d1 = 0.4 * Angle_Sign * n * text_height / sx;
    const double d2 = 0.25 * text_height / sy;
    Write_OLI_Picture_Record(" 13 %lf\n", Superscript_Height * text_height);
    Draw_OLI_Text_at_Angle(tx + c * d1 - s * d2, ty + s * d1 + c * d2, superscript);
}

/// Side and text width passed on by the length dimensions: sides -2 and 2 put a text wider than
/// the value outside, or in the middle, both without width.
struct PLACEMENT
{
    int side;
    double width;
};

PLACEMENT Place_Text(int side, double text_width, double value, double width_passed)
{
    constexpr int Outside_if_Wide = 2;
    if (side == -Outside_if_Wide || side == Outside_if_Wide) {
        // The width goes on as 0, so Draw_OLI_Dimension_Line finds that the text fits and never
        // lifts it to an outer level. Dividing by 2 turns sides -2 and 2 into -1 and 1.
        if (text_width > value)
            return {side / Outside_if_Wide, 0.0};
        return {OLI_Dimension_Text_Middle, 0.0};
    }
    if (side == OLI_Dimension_Text_Before_First || side == OLI_Dimension_Text_Beyond_Second)
        return {side, width_passed};
    return {OLI_Dimension_Text_Middle, width_passed};
}

std::string Format_Number(const char* format, double value)
{
    // The format must take exactly one double; output beyond 63 characters is cut.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

void Set_OLI_Dimension_Mode(int mode)
{
    Dimension_Mode = mode;
}

void Set_Dimension_Text_Alternating()
{
    Dimension_Text_Alternating = 1;
}

void Set_Dimension_Text_Single()
{
    Dimension_Text_Alternating = 0;
}

double Draw_OLI_Dimension_Line(double x1, double y1, double x2, double y2, double height, const char* text,
                               const char* superscript, double text_width, int side)
{
    const double h = height;
    // Each return below this line must pass Pop_OLI_Graphic_State, or the saved states and the
    // records 30 and 31 no longer pair up.
    Push_OLI_Graphic_State();
    Extend_OLI_Picture_Extent(x1, y1);
    Extend_OLI_Picture_Extent(x2, y2);
    const OLI_TURNED_POINT p1 = Turn_OLI_Point(x1, y1);
    const OLI_TURNED_POINT p2 = Turn_OLI_Point(x2, y2);
    // The points are already turned; without this the drawing primitives would turn them a second
    // time. The pop brings the angle back.
    Picture_Angle = 0.0;
    const double length = Round_to_Decimals(Distance(p1.x, p1.y, p2.x, p2.y), 2);
    if (length < Shortest_Dimension) {
        Pop_OLI_Graphic_State();
        return 0.0;
    }
    Write_OLI_Picture_Record(" 4 %d\n", Dimension_Line_Width);
    Set_Plot_Pen(Dimension_Plot_Pen);
    Set_OLI_Dash_Pattern(OLI_Dash_Solid);
    Set_Plot_Line_Type(0);

    const double sx = Picture_Scale_X, sy = Picture_Scale_Y;
    const double a = Calc_Line_Angle(p1.x, p1.y, p2.x, p2.y);
    const double c = std::cos(a), s = std::sin(a);
    Draw_OLI_Line(p1.x - c * h / sx, p1.y - s * h / sy, p2.x + c * h / sx, p2.y + s * h / sy);
    if (!(Dimension_Mode & OLI_Dimension_No_First_Mark))
        Draw_End(p1.x, p1.y, a, h);
    if (!(Dimension_Mode & OLI_Dimension_No_Second_Mark))
        Draw_End(p2.x, p2.y, a, h);

    // In a flipped window the half turn keeps the text upright. A line from right to left (a = pi)
    // with x running forward and y down gets -(pi + pi), a full turn.
    Set_OLI_Text_Angle(Flip_Side == 1 ? a + std::numbers::pi : a);
    Set_Plot_Font(Dimension_Plot_Font);
    Write_OLI_Picture_Record(" 13 %lf\n", Text_Height_per_Tick * h);
    Write_OLI_Picture_Record(" 8 %d\n", Dimension_Style);

    // Only a text in the middle can fail to fit; one beyond an end has room at the normal level
    // whatever its width. A text exactly as wide as the line fits.
    const bool fits = !(text_width > length && side == OLI_Dimension_Text_Middle);
    const TEXT_LEVEL level = Choose_Text_Level(fits, h);
    Draw_Dimension_Texts(p1.x, p1.y, p2.x, p2.y, a, h, text, superscript, level.offset, fits, side);
    Pop_OLI_Graphic_State();
    return level.result;
}

double Draw_OLI_Dimension(double x1, double y1, double x2, double y2, double height, int side)
{
    const double length = Round_to_Decimals(Distance(x1, y1, x2, y2), 1);
    // The small addition keeps a length stored just below a whole number from losing 1. The tenth
    // may then come out slightly negative, which counts as no tenth below.
    const double whole = std::trunc(length + 0.0001);
    const double tenth = length - whole;
    // 12.3 gives the text "12" and a raised "3"; 12.0 gives "12" and a blank.
    const std::string superscript = tenth < 0.05 ? " " : Format_Number("%.0lf", 10 * tenth);
    const std::string text = Format_Number("%.0f", whole);
    const double text_width = text.size() * 2 * height / Picture_Scale_Max;
    const PLACEMENT place = Place_Text(side, text_width, whole, text_width);
    Draw_OLI_Dimension_Line(x1, y1, x2, y2, height, text.c_str(), superscript.c_str(), place.width, place.side);
    return length;
}

void Draw_OLI_Dimension_Offset(double x1, double y1, double x2, double y2, double offset, double height, int side)
{
    // A positive offset moves to the left of the direction: (0, 0)-(10, 0) with offset 2 is drawn
    // at y = 2. The length stays the same.
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double nx = -std::sin(a) * offset;
    const double ny = std::cos(a) * offset;
    Draw_OLI_Dimension(x1 + nx, y1 + ny, x2 + nx, y2 + ny, height, side);
}

double Draw_OLI_Dimension_Scaled(int side, double x1, double y1, double x2, double y2, double height, double factor)
{
    if (factor == 0.0)
        return 0.0;
    const double magnitude = std::fabs(factor);
    const double value = Round_to_Decimals(Distance(x1, y1, x2, y2) / magnitude, 1);
    double whole = std::trunc(value + 0.0001);
    std::string superscript;
    if (factor > 0) {
        // Values are shown to halves: a raised 5 for a half, rounded up from three quarters.
        const double fraction = value - whole;
        // The value has one decimal, so 12.8 becomes 13, 12.3 to 12.7 become 12 with a raised 5,
        // and 12.2 becomes 12.
        if (fraction >= 0.74999) {
            whole = Round_to_Decimals(value, 0);
        } else if (fraction >= 0.25) {
            superscript = "5";
        }
    } else {
        whole = std::trunc(value);
        // The tenth is written here even when it is 0, unlike in Draw_OLI_Dimension.
        superscript = Format_Number("%.0lf", 10 * (value - whole));
    }
    constexpr double Hundreds = 100.0;
    const std::string text = whole < Hundreds || (Dimension_Mode & OLI_Dimension_Plain_Values)
                                 ? Format_Number("%.0f", whole)
                                 : Format_Number("%.2f", whole / Hundreds);
    // The width is first in units of the shown value, to be compared with whole; times the
    // magnitude it is back in model units for Draw_OLI_Dimension_Line. "2.50" with h = 0.2, factor
    // 0.01 and scale 1 gives 160 against 250, then 1.6 against 2.5.
    const double text_width = 2 * height * text.size() / (magnitude * Picture_Scale_Max);
    const PLACEMENT place = Place_Text(side, text_width, whole, magnitude * text_width);
    Draw_OLI_Dimension_Line(x1, y1, x2, y2, height, text.c_str(), superscript.c_str(), place.width, place.side);
    return value;
}

double Draw_OLI_Dimension_Factor(double x1, double y1, double x2, double y2, double height, double factor, int side)
{
    constexpr double Smallest_Factor = 1e-5;
    if (std::fabs(factor) < Smallest_Factor)
        return 0.0;
    return Draw_OLI_Dimension_Scaled(side, x1, y1, x2, y2, height, factor);
}

double Draw_OLI_Dimension_cm(double x1, double y1, double x2, double y2, double height)
{
    constexpr double Centimetres_per_Metre = 100.0;
    constexpr double Shortest_cm_Dimension = 0.01;
    const double length = Round_to_Decimals(Distance(x1, y1, x2, y2), 3);
    // This return comes before the push, so no records at all are written.
    if (length < Shortest_cm_Dimension)
        return 0.0;
    const double cm = Centimetres_per_Metre * length;
    const double fraction = Round_to_Decimals(cm - std::trunc(cm), 2);
    const bool half = fraction >= 0.25 && fraction < 0.74999;
    std::string text, superscript;
    // With OLI_Dimension_Plain_Values a length below 1 m is written in metres too: 0.365 gives
    // "0.36" and a raised 5.
    if (length < 1 && !(Dimension_Mode & OLI_Dimension_Plain_Values)) {
        text = Format_Number("%.0f", cm);
        if (half) {
            // The centimetres are cut here, not rounded: 36.6 must show 36 and a raised 5, where
            // "%.0f" would give 37.
            text = std::to_string(static_cast<int>(cm));
            superscript = "5";
        }
    } else {
        double whole = std::trunc(cm + 0.0001);
        if (Round_to_Decimals(fraction - 0.75, 2) >= 0)
            whole += 1;
        text = Format_Number("%.2f", whole / Centimetres_per_Metre);
        if (half)
            superscript = "5";
    }
    // Text width: 1.68 tick sizes a character.
    constexpr double Character_Width = 1.68;
    const double text_width = text.size() * Character_Width * height / Picture_Scale_X;
    Draw_OLI_Dimension_Line(x1, y1, x2, y2, height, text.c_str(), superscript.c_str(), text_width,
                            OLI_Dimension_Text_Middle);
    return length;
}

void Draw_OLI_Chain_Dimension(int n, const double x[], const double y[], double x1, double y1, double x2, double y2,
                              double height)
{
    if (n < 2)
        return;
    // The projection works on copies, so the caller's arrays keep their points.
    std::vector<double> px(x, x + n), py(y, y + n);
    Project_Points_onto_Line(px, py, x1, y1, x2, y2);
    // Order along the line: by x, or by y for a vertical line.
    const bool vertical = Round_to_Decimals(std::fabs(x2 - x1), 5) == 0;
    const std::vector<double>& key = vertical ? py : px;
    // The chain runs from the line's first point towards its second, which decides the side the
    // texts stand on.
    const bool ascending = vertical ? y1 < y2 : x1 < x2;
    std::vector<int> order(n);
    // Sorting an index keeps each x with its y. The n points give up to n - 1 dimensions, as
    // neighbours closer than 0.01 draw nothing.
    Sort_Index_by_Doubles(n, key.data(), order.data(), ascending);
    for (int i = 0; i + 1 < n; ++i)
        Draw_OLI_Dimension_cm(px[order[i]], py[order[i]], px[order[i + 1]], py[order[i + 1]], height);
}
