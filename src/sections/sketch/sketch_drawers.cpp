// Composite drawers of joint details.
#include "sections/sketch/sketch_drawers.h"

#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "sections/sketch/sketch_primitives.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Builds drawings of bolts, nuts, slots, bands and weld or radius labels from polygons, lines and
// text sent to the picture output. The shapes made here are laid out unturned, then rotated about
// an anchor, then filled and outlined through Fill_and_Chain, while bands, wedges, circles and
// hexagons go to the shared sketch primitives. Colour, pattern and line width are output state, so
// the drawers that set them work between a push and a pop of the graphic state and make their
// early returns before the push. A bolted joint is assembled along one axis from the same nut and
// tip drawers that can be called separately.
constexpr double Pi = std::numbers::pi;
// Besides radii, this limit also tests the widths and lengths of the bolt parts; a part that does
// not pass is left out and the others are still drawn.
constexpr double Smallest_Radius = 0.1;
// Weld legs, label throats and labelled radii below this count as not given, and nothing is drawn
// for them.
constexpr double Smallest_Size = 0.001;
constexpr int Solid_Fill = 64;
/// A throat above this gets a longer reference line for its two-digit text, mm.
constexpr double Long_Label_Throat = 9.45;
// Two half circles of nine points each, so the number has to stay even.
constexpr int Slot_Points = 18;
constexpr int Text_Bottom = 2, Text_Left_Anchor = 3, Text_Right_Anchor = 1;

void Write_Line_Width(int width)
{
    Write_OLI_Picture_Record(" 4 %d\n", width);
}

void Write_Solid_Lines()
{
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
}

/// Fill in the colour with the pattern, then the closed chain in the line colour.
void Fill_and_Chain(int n, const double y[], const double z[], int fill_colour, int fill_pattern, int line_colour)
{
    // A negative colour switches off its half: -1 as fill_colour leaves only the outline, -1 as
    // line_colour only the fill. Both halves set the same current colour, so the fill has to be
    // finished before the line colour is set. The state is not restored here; the callers do that.
    if (fill_colour >= 0) {
        Set_OLI_Fill_Colour_by_Palette(fill_colour);
        Set_OLI_Fill_Pattern(fill_pattern);
        Fill_OLI_Polygon_if_Colour(n, y, z);
    }
    if (line_colour >= 0) {
        Set_OLI_Fill_Colour_by_Palette(line_colour);
        Draw_OLI_Polyline(n, y, z);
    }
}

// Quarter turns to radians: 0, 1, 2, 3 give 0, 90, 180 and 270 degrees. The labels do not use
// this; their direction picks one of four diagonals in Knee_of.
double Direction_Angle(int direction)
{
    return direction * Pi / 2;
}

// The values are also used as numbers: Knee_of multiplies the label unit by them to find the
// height of the reference line, so renumbering them would move the labels.
enum WELD_LABEL_KIND
{
    Single_Weld = 1,
    Double_Weld = 2,
};

// The point where the sloping leader meets the level reference line of a label.
struct KNEE
{
    double y, z;
    double side; ///< +1 when the reference line runs towards +y
};

// The line is placed so that the weld triangles, 2u high, stay clear of the level of the labelled
// point. Towards -z the offset is k * u: a double label (k = 2) has its line at z - 2u and its
// second triangle ends at z. Towards +z it is (k + 1) * u: a single label has its line at z + 2u,
// and the triangle reaches back to z.
KNEE Knee_of(double y, double z, int direction, double u, int k)
{
    switch (direction) {
    case 1:
        return {y - u, z - k * u, -1};
    case 2:
        return {y - u, z + (k + 1) * u, -1};
    case 3:
        return {y + u, z + (k + 1) * u, 1};
    default:
        return {y + u, z - k * u, 1};
    }
}

void Sketch_Weld_Label(double y, double z, double a, int direction, double text_height, int fill_colour, int line_width,
                       int line_colour, int kind)
{
    if (a < Smallest_Size)
        return;
    const double u = text_height * 0.1;
    Push_OLI_Graphic_State();
    if (line_width >= 0)
        Write_Line_Width(line_width);
    Write_Solid_Lines();
    const KNEE knee = Knee_of(y, z, direction, u, kind);
    const double end = knee.y + knee.side * (a > Long_Label_Throat ? 6 : 5) * u;
    Draw_OLI_Line_Coloured(y, z, knee.y, knee.z, line_colour, line_width);
    Draw_OLI_Line_Coloured(knee.y, knee.z, end, knee.z, line_colour, line_width);
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
    // The text starts at the knee and is anchored by side, so it runs along the reference line
    // away from the leader. The throat is rounded to whole millimetres: 4.6 is written as a5.
    Draw_OLI_Text_Formatted(knee.y, knee.z, Text_Bottom, knee.side > 0 ? Text_Left_Anchor : Text_Right_Anchor, "a%.0lf",
                            a);
    // The triangle points to the free end of the line and has its upright edge 2u back towards the
    // knee, whichever way the line runs.
    const double back = end - knee.side * 2 * u;
    const double ty[] = {end, back, back};
    const double tz[] = {knee.z, knee.z - 2 * u, knee.z};
    Fill_and_Chain(3, ty, tz, fill_colour, Solid_Fill, line_colour);
    // The second weld is the same triangle mirrored about the reference line; the y values are
    // shared.
    if (kind == Double_Weld) {
        const double dz[] = {knee.z, knee.z + 2 * u, knee.z};
        Fill_and_Chain(3, ty, dz, fill_colour, Solid_Fill, line_colour);
    }
    Pop_OLI_Graphic_State();
}

/// The eight outline points of a nut seen from the side in direction 0.
struct NUT_OUTLINE
{
    std::array<double, 8> y, z;
};

// From y the nut runs through the near chamfer n, the middle m and the far chamfer f. With d = 24,
// n = f = 3 and m = 14, e is 2: the body spans z - 12 to z + 12 and the end faces, at y and y +
// 20, span z - 10 to z + 10. A chamfer length of 0 gives a square end, as used for the bolt head
// at the washer.
NUT_OUTLINE Nut_Outline(double y, double z, double m, double f, double n, double d)
{
    const double e = d / 12;
    return {{y + n, y + n + m, y + n + m + f, y + n + m + f, y + n + m, y + n, y, y},
            {z - d / 2, z - d / 2, z - d / 2 + e, z + d / 2 - e, z + d / 2, z + d / 2, z + d / 2 - e, z - d / 2 + e}};
}

void Draw_Nut(double angle, int fill_colour, double y, double z, double m, double f, double n, double d,
              int colour_switch)
{
    NUT_OUTLINE o = Nut_Outline(y, z, m, f, n, d);
    Rotate_Points(y, z, o.y.data(), o.z.data(), 8, angle);
    // A negative colour_switch draws the edges in the fill colour, so the part appears in one
    // colour.
    const int line = colour_switch >= 0 ? Plot_Palette_Slots.Drawing_Colour_Slot : fill_colour;
    Push_OLI_Graphic_State();
    Fill_and_Chain(8, o.y.data(), o.z.data(), fill_colour, OLI_Fill_Pattern_Plain, line);
    // The two face edges of the hexagon and their short chamfer lines to both ends.
    const double e = d / 12;
    // The lines lie a quarter of the width to each side of the axis, where a hexagon seen across
    // its corners shows its edges. Their ends bend towards the axis by the same e as the outline's
    // chamfer.
    for (const double face : {-d / 4, d / 4}) {
        const double inward = face < 0 ? e : -e;
        double ly[] = {y, y + n, y + n + m, y + n + m + f};
        double lz[] = {z + face + inward, z + face, z + face, z + face + inward};
        Rotate_Points(y, z, ly, lz, 4, angle);
        // The count is negative here, unlike in the closed outlines: this is an open line of four
        // points. It uses the line colour left by Fill_and_Chain, so it has to follow that call
        // and precede the pop.
        Draw_OLI_Polyline(-4, ly, lz);
    }
    Pop_OLI_Graphic_State();
}

void Draw_Bolt_Tip(double angle, int fill_colour, double y, double z, double d, double length, int colour_switch)
{
    // The free end is chamfered by 0.15 of the diameter in both directions. For d = 20 and length
    // = 30, c is 3: the sides run straight to y + 27 and the end face spans z - 7 to z + 7.
    const double c = 0.15 * d;
    double py[] = {y, y + length - c, y + length, y + length, y + length - c, y};
    double pz[] = {z - d / 2, z - d / 2, z - d / 2 + c, z + d / 2 - c, z + d / 2, z + d / 2};
    Rotate_Six_Points(py, pz, y, z, angle);
    const int line = colour_switch >= 0 ? Plot_Palette_Slots.Drawing_Colour_Slot : fill_colour;
    Push_OLI_Graphic_State();
    Fill_and_Chain(6, py, pz, fill_colour, OLI_Fill_Pattern_Plain, line);
    Pop_OLI_Graphic_State();
}

/// Lengths of the head seen from the side, as parts of its height.
struct HEAD_FORM
{
    double middle, chamfer;
};
// The two parts add up to the drawn length of the head: 1.0 of its height here, 1.2 in the rotated
// form, whose chamfer is twice as long.
constexpr HEAD_FORM Head_Form = {0.8, 0.2};
constexpr HEAD_FORM Head_Form_Rotated = {0.8, 0.4};
/// Nut: the middle and the chamfer at each face, as parts of its height.
constexpr double Nut_Middle = 0.7, Nut_Chamfer = 0.15;

/// The point at the distance s along the bolt axis.
void Axis_Point(const BOLTED_PLATE_PACK& p, double s, double angle, double* y, double* z)
{
    // The pack's anchor is s = 0, the plate face on the head side; negative s lies towards the
    // head, positive s towards the nut. The anchor is also the centre of rotation, so parts placed
    // by different s stay on one line.
    double py[] = {p.y + s}, pz[] = {p.z};
    Rotate_Single_Point(py, pz, p.y, p.z, angle);
    *y = py[0];
    *z = pz[0];
}

/// The rectangle from s1 to s2 along the axis, of the width across it: corners at s1, s2, s2, s1.
struct AXIS_RECTANGLE
{
    double y[4], z[4];
};

AXIS_RECTANGLE Axis_Rectangle(const BOLTED_PLATE_PACK& p, double s1, double s2, double width, double angle)
{
    AXIS_RECTANGLE r = {{p.y + s1, p.y + s2, p.y + s2, p.y + s1},
                        {p.z - width / 2, p.z - width / 2, p.z + width / 2, p.z + width / 2}};
    Rotate_Four_Points(r.y, r.z, p.y, p.z, angle);
    return r;
}

// Stations along the axis, for grip 20, washer 3, head 10 with Head_Form, nut 13 and tip 5: head
// -13 to -3, washer -3 to 0, plates 0 to 20, washer 20 to 23, nut 23 to 36, tip 36 to 41. Stations
// come from the given sizes, so a part left out for its width still keeps its place.
void Sketch_Bolted_Plates(const BOLTED_PLATE_PACK& p, double angle, HEAD_FORM head)
{
    const bool drawing_colours = p.colour_switch >= 0;
    const int line = drawing_colours ? Plot_Palette_Slots.Drawing_Colour_Slot : p.fill_colour;
    const int washer_fill = drawing_colours ? Plot_Palette_Slots.Brown_Colour_Slot : p.fill_colour;
    const double t = p.washer_thickness, nut_face = p.grip + t;
    Push_OLI_Graphic_State();
    if (p.grip > Smallest_Radius && p.pack_width > Smallest_Radius) {
        // Cut plates: the band filled with the section's pattern, its two faces drawn; the cut ends stay open.
        AXIS_RECTANGLE band = Axis_Rectangle(p, 0.0, p.grip, p.pack_width, angle);
        Fill_and_Chain(4, band.y, band.z, p.fill_colour, p.fill_pattern, -1);
        if (line >= 0) {
            Set_OLI_Fill_Colour_by_Palette(line);
            // Corners 0 and 3 lie at s = 0, corners 1 and 2 at s = grip, so these two lines are
            // the outer faces of the pack. They depend on the corner order of Axis_Rectangle.
            Draw_OLI_Line(band.y[0], band.z[0], band.y[3], band.z[3]);
            Draw_OLI_Line(band.y[1], band.z[1], band.y[2], band.z[2]);
        }
    }
    if (t > Smallest_Radius && p.washer_width > Smallest_Radius) {
        for (const double s : {-t, p.grip}) {
            AXIS_RECTANGLE washer = Axis_Rectangle(p, s, s + t, p.washer_width, angle);
            Fill_and_Chain(4, washer.y, washer.z, washer_fill, Solid_Fill, line);
        }
    }
    double y = 0.0, z = 0.0;
    const double k = p.head_height;
    if (k > Smallest_Radius && p.head_width > Smallest_Radius) {
        // Drawn from the free face, where the chamfer lies, towards the washer.
        Axis_Point(p, -t - (head.middle + head.chamfer) * k, angle, &y, &z);
        // The far chamfer is 0, so the square end meets the washer. The start point lies back by
        // the same sum that is drawn, so the head ends at -t with either head form.
        Sketch_Nut_Side_View_Rotated(angle, p.fill_colour, y, z, head.middle * k, 0.0, head.chamfer * k, p.head_width,
                                     p.colour_switch);
    }
    const double m = p.nut_height;
    if (m > Smallest_Radius && p.nut_width > Smallest_Radius) {
        Axis_Point(p, nut_face, angle, &y, &z);
        // The parts 0.15, 0.7 and 0.15 add up to 1, so the nut fills exactly its height and the
        // tip can start at nut_face + m.
        Sketch_Nut_Side_View_Rotated(angle, p.fill_colour, y, z, Nut_Middle * m, Nut_Chamfer * m, Nut_Chamfer * m,
                                     p.nut_width, p.colour_switch);
    }
    if (p.tip_length > Smallest_Radius && p.bolt_diameter > Smallest_Radius) {
        Axis_Point(p, nut_face + m, angle, &y, &z);
        Draw_Bolt_Tip(angle, p.fill_colour, y, z, p.bolt_diameter, p.tip_length, p.colour_switch);
    }
    Pop_OLI_Graphic_State();
}

} // namespace

// Returns the number of characters without the closing null, as sprintf does: -45 gives 3.
int Format_Integer_Text(char* buffer, int value)
{
    return std::sprintf(buffer, "%d", value);
}

// The points are turned in place. Here the arrays come first and the centre second, the reverse of
// Rotate_Points; the versions for four and six points do the same.
void Rotate_Single_Point(double y[], double z[], double cy, double cz, double angle)
{
    Rotate_Points(cy, cz, y, z, 1, angle);
}

void Rotate_Four_Points(double y[], double z[], double cy, double cz, double angle)
{
    Rotate_Points(cy, cz, y, z, 4, angle);
}

void Rotate_Six_Points(double y[], double z[], double cy, double cz, double angle)
{
    Rotate_Points(cy, cz, y, z, 6, angle);
}

// The offset (dy, dz) is the full width as a vector, half of it to each side of the centre line.
// From (0, 0) to (100, 0) with dy = 0 and dz = 10 this gives a rectangle from z = -5 to 5. The
// offset need not be square to the line; otherwise the band becomes a parallelogram.
void Sketch_Band(double y1, double z1, double y2, double z2, double dy, double dz, int fill_colour, int fill_pattern,
                 int line_width, int line_colour)
{
    const double y[] = {y1 - dy / 2, y2 - dy / 2, y2 + dy / 2, y1 + dy / 2};
    const double z[] = {z1 - dz / 2, z2 - dz / 2, z2 + dz / 2, z1 + dz / 2};
    Sketch_Polygon(4, y, z, fill_colour, fill_pattern, line_width, line_colour);
}

void Sketch_Corner_Wedge(double y, double z, double leg, int quadrant, int fill_colour, int line_width, int line_colour)
{
    if (quadrant < 0 || quadrant > 3 || leg < Smallest_Size)
        return;
    // Quadrant 1, for instance, starts at 90 degrees and opens by another 90.
    Sketch_Wedge(y, z, leg, Direction_Angle(quadrant), Pi / 2, fill_colour, line_width, line_colour);
}

void Sketch_Circle_16_if_Visible(double y, double z, double r, int fill_colour, int fill_pattern, int line_width,
                                 int line_colour)
{
    if (r > Smallest_Radius)
        Sketch_Circle_16(fill_colour, fill_pattern, line_width, y, z, r, line_colour);
}

// Each of the three rings is optional by itself: a radius of 0 omits that ring only.
void Sketch_Bolt_Outlines(double y, double z, double outer_radius, double hexagon_radius, double inner_radius,
                          int line_width, int line_colour)
{
    if (inner_radius > Smallest_Radius)
        Sketch_Circle_16(-1, 0, line_width, y, z, inner_radius, line_colour);
    if (hexagon_radius > Smallest_Radius)
        Sketch_Hexagon(-1, 0, line_width, y, z, hexagon_radius, line_colour);
    if (outer_radius > Smallest_Radius)
        Sketch_Circle_16(-1, 0, line_width, y, z, outer_radius, line_colour);
}

// The angle is in radians about the centre, unlike the degrees of Sketch_Slot. A negative
// line_width drops the outline.
void Sketch_Rotated_Rectangle(double cy, double cz, double width, double height, double angle, int fill_colour,
                              int fill_pattern, int line_width, int line_colour)
{
    double y[] = {cy - width / 2, cy - width / 2, cy + width / 2, cy + width / 2};
    double z[] = {cz - height / 2, cz + height / 2, cz + height / 2, cz - height / 2};
    Rotate_Points(cy, cz, y, z, 4, angle);
    Push_OLI_Graphic_State();
    Fill_and_Chain(4, y, z, fill_colour, fill_pattern, line_width >= 0 ? line_colour : -1);
    Pop_OLI_Graphic_State();
}

void Sketch_Slot(double cy, double cz, double r, double d, double angle_degrees, int fill_colour, int fill_pattern,
                 int line_width, int line_colour)
{
    constexpr double Least_Turn = 0.01; ///< degrees
    if (r < Smallest_Radius || d < r - 0.01)
        return;
    // Each end is a half circle of eight chords of 22.5 degrees. With r = 10 and d = 40 the first
    // runs from (20, 10) over (30, 0) to (20, -10), the second from (-20, -10) over (-30, 0) to
    // (-20, 10). Joining the two halves and closing the chain gives the straight sides, so d is
    // the distance between the arc centres and the slot is d + 2r long.
    constexpr int Half = Slot_Points / 2;
    std::array<double, Slot_Points> y{}, z{};
    for (int k = 0; k < Half; ++k) {
        const double t = k * Pi / (Half - 1);
        y[k] = d / 2 + r * std::sin(t);
        z[k] = r * std::cos(t);
        y[Half + k] = -d / 2 - r * std::sin(t);
        z[Half + k] = -r * std::cos(t);
    }
    if (std::fabs(angle_degrees) > Least_Turn)
        Rotate_Points(0, 0, y.data(), z.data(), Slot_Points, angle_degrees * Pi / 180);
    // The shift comes after the turn because the points are turned about the origin; shifted
    // first, the slot would swing away from (cy, cz).
    for (int k = 0; k < Slot_Points; ++k) {
        y[k] += cy;
        z[k] += cz;
    }
    Push_OLI_Graphic_State();
    if (fill_colour >= 0) {
        Set_OLI_Fill_Colour_by_Palette(fill_colour);
        Set_OLI_Fill_Pattern(fill_pattern);
        Fill_OLI_Polygon_if_Colour(Slot_Points, y.data(), z.data());
        // This width stays in force for the outline below when line_width is negative.
        Write_Line_Width(1);
    }
    if (line_colour >= 0) {
        if (line_width >= 0) {
            Write_Line_Width(line_width);
            Set_OLI_Fill_Colour_by_Palette(line_colour);
        }
        Draw_OLI_Polyline(Slot_Points, y.data(), z.data());
    }
    Pop_OLI_Graphic_State();
}

void Sketch_Single_Weld_Label(double y, double z, double a, int direction, double text_height, int fill_colour,
                              int line_width, int line_colour)
{
    Sketch_Weld_Label(y, z, a, direction, text_height, fill_colour, line_width, line_colour, Single_Weld);
}

void Sketch_Double_Weld_Label(double y, double z, double a, int direction, double text_height, int fill_colour,
                              int line_width, int line_colour)
{
    Sketch_Weld_Label(y, z, a, direction, text_height, fill_colour, line_width, line_colour, Double_Weld);
}

void Sketch_Radius_Label(double y, double z, double r, int direction, double text_height, int line_colour)
{
    if (r < Smallest_Size)
        return;
    // The text takes the place it would have in a single weld label, but no leader or reference
    // line is drawn.
    const KNEE knee = Knee_of(y, z, direction, text_height * 0.1, Single_Weld);
    Push_OLI_Graphic_State();
    Write_Solid_Lines();
    Set_OLI_Fill_Colour_by_Palette(line_colour);
    Draw_OLI_Text_Formatted(knee.y, knee.z, Text_Bottom, knee.side > 0 ? Text_Left_Anchor : Text_Right_Anchor, "r%.0lf",
                            r);
    Pop_OLI_Graphic_State();
}

void Sketch_Nut_Side_View(int direction, int fill_colour, double y, double z, double m, double f, double n, double d,
                          int colour_switch)
{
    Draw_Nut(Direction_Angle(direction), fill_colour, y, z, m, f, n, d, colour_switch);
}

void Sketch_Nut_Side_View_Rotated(double angle, int fill_colour, double y, double z, double m, double f, double n,
                                  double d, int colour_switch)
{
    Draw_Nut(angle, fill_colour, y, z, m, f, n, d, colour_switch);
}

void Sketch_Bolt_Tip(int direction, int fill_colour, double y, double z, double d, double length, int colour_switch)
{
    Draw_Bolt_Tip(Direction_Angle(direction), fill_colour, y, z, d, length, colour_switch);
}

void Sketch_Bolt_Assembly(const BOLTED_PLATE_PACK& pack, int direction)
{
    // Other directions draw nothing, whereas the single nut and tip drawers accept any integer as
    // a number of quarter turns.
    if (direction < 0 || direction > 3)
        return;
    Sketch_Bolted_Plates(pack, Direction_Angle(direction), Head_Form);
}

// Takes any angle in radians, but also uses the head form with the longer chamfer, so at angle 0
// the head differs from that of Sketch_Bolt_Assembly in direction 0.
void Sketch_Bolted_Plates_Rotated(const BOLTED_PLATE_PACK& pack, double angle)
{
    Sketch_Bolted_Plates(pack, angle, Head_Form_Rotated);
}
