/*
 * Draws a member's result diagram in layers and manages the two arrays that its record owns. The
 * drawing call first turns positions and values into model points by working in a frame rotated
 * onto the member, then rotates everything back. It then writes fill, outline, ordinates with
 * texts, the thick member and last the dashed side line, so later layers lie on earlier ones. Line
 * width, dash and fill pattern are picture state carried from one record to the next, so each step
 * sets what it needs before drawing.
 */
#include "report/diagrams/bar_diagram.h"

#include "base/counted_memory.h"
#include "geometry/directions.h"
#include "geometry/point_transforms.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double Shortest_Member = 0.1;       ///< picture units
constexpr double Sign_Circle_Diameter = 0.25; ///< picture units
constexpr double Side_Line_Distance = 0.1;    ///< picture units
constexpr int Thin_Line = 1, Member_Line = 3;

// Needs n > 0: a negative count would become a huge size in the conversion. Widening before the
// multiplication keeps the product out of int arithmetic.
double* Counted_Doubles(int n)
{
    return static_cast<double*>(Alloc_Counted(static_cast<std::size_t>(n) * sizeof(double)));
}

void Write_Solid_Lines(int width)
{
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
    Write_OLI_Picture_Record(" 4 %d\n", width);
}

/// The diagram's points in model units: the outline (stations, then the end and the start of the member), and per
/// station the foot of its ordinate and the point of its text.
struct DIAGRAM_POINTS
{
    std::vector<double> X, Y, Base_X, Base_Y, Text_X, Text_Y;
};

// Example with the member from (0, 0) to (10, 0), Side 1, Value_Scale 0.5, Text_Offset 0.3 and a
// picture scale of 0.1: a value of 4 at position 5 has its foot at (5, 0), its tip at (5, -2) and
// its text at (5, -5).
DIAGRAM_POINTS Lay_Out_Points(const OLI_BAR_DIAGRAM& d, double length, double angle)
{
    const int n = d.Count;
    DIAGRAM_POINTS p{std::vector<double>(n + 2), std::vector<double>(n + 2), std::vector<double>(n),
                     std::vector<double>(n),     std::vector<double>(n),     std::vector<double>(n)};
    // The end comes before the start, so the outline runs along the tips and then back along the
    // member without crossing itself.
    p.X[n] = d.End_X;
    p.Y[n] = d.End_Y;
    p.X[n + 1] = d.Start_X;
    p.Y[n + 1] = d.Start_Y;
    // The member's frame: local x along the member, local y to its left; both ends share the local y.
    std::span<double> ends_x(p.X.data() + n, 2), ends_y(p.Y.data() + n, 2);
    Transform_Points_to_Local(ends_x, ends_y, 0.0, 0.0, angle, 1.0);
    const double start_x = p.X[n + 1], member_y = p.Y[n + 1];
    const double w = d.Side != 0 ? -1.0 : 1.0;
    // Dividing by the picture scale turns picture units into model units, so the gap looks the
    // same at every scale.
    const double offset = d.Text_Offset / Picture_Scale_Y;
    for (int i = 0; i < n; ++i) {
        p.Base_X[i] = start_x + std::min(d.Positions[i], length); // beyond the member: at its end
        p.Base_Y[i] = member_y;
        p.X[i] = p.Base_X[i];
        p.Y[i] = w * d.Value_Scale * d.Values[i] + member_y;
        p.Text_X[i] = p.Base_X[i];
        // Texts move away from the member, beyond the tip. A value of 0 takes the branch of the
        // negative values.
        p.Text_Y[i] = p.Y[i] + w * (d.Values[i] > 0 ? offset : -offset);
    }
    Transform_Points_to_Local(p.X, p.Y, 0.0, 0.0, -angle, 1.0);
    Transform_Points_to_Local(p.Base_X, p.Base_Y, 0.0, 0.0, -angle, 1.0);
    Transform_Points_to_Local(p.Text_X, p.Text_Y, 0.0, 0.0, -angle, 1.0);
    return p;
}

// The fill comes first so that the circle's edge and the sign stay visible on top of it. A value
// of 0 gets a plus.
void Draw_Sign_Circle(double x, double y, double value)
{
    const double diameter = Sign_Circle_Diameter / Picture_Scale_Y;
    Set_OLI_Fill_Pattern(0);
    Fill_OLI_Circle(x, y, diameter);
    Write_OLI_Picture_Record(" 4 %d\n", Thin_Line);
    Draw_OLI_Arc(x, y, diameter, 0.0, 360.0);
    Draw_OLI_Text_Formatted(x, y, OLI_Text_Centre, OLI_Text_Centre, "%s", value < 0 ? "-" : "+");
}

/// Ordinates at every station; values at the ends and at the turns, and a sign circle at each turn.
void Draw_Stations(const OLI_BAR_DIAGRAM& d, const DIAGRAM_POINTS& p)
{
    char format[16];
    // Builds the number format at run time: 2 decimals give "%.2f".
    std::snprintf(format, sizeof format, "%%.%df", d.Decimals);
    double previous = 0.0;
    for (int i = 0; i < d.Count; ++i) {
        // The difference to the next station. The last station repeats the previous difference, so
        // it can't be a turn, but it gets its text as an end.
        const double next = i + 1 < d.Count ? d.Values[i + 1] - d.Values[i] : previous;
        Draw_OLI_Line(p.Base_X[i], p.Base_Y[i], p.X[i], p.Y[i]);
        // A difference of 0 counts as rising. Values 0, 5, 5, 3 therefore turn at the second 5,
        // and in 5, 3, 3, 6 the low turn is at the first 3. As previous starts at 0, a curve that
        // falls from the first station turns there too.
        const bool turn = (previous < 0 && next >= 0) || (previous >= 0 && next < 0);
        const bool end = i == 0 || i == d.Count - 1;
        if (end || turn) {
            char text[64];
            std::snprintf(text, sizeof text, format, d.Values[i]);
            Draw_OLI_Text_Formatted(p.Text_X[i], p.Text_Y[i], OLI_Text_Centre, OLI_Text_Centre, "%s", text);
        }
        if (turn) {
            Draw_Sign_Circle((p.Base_X[i] + p.X[i]) / 2.0, (p.Base_Y[i] + p.Y[i]) / 2.0, d.Values[i]);
        }
        previous = next;
    }
}

/// The dashed line beside the member, on the right of its direction.
void Draw_Side_Line(const OLI_BAR_DIAGRAM& d, double angle)
{
    double x[2] = {d.Start_X, d.End_X}, y[2] = {d.Start_Y, d.End_Y};
    Transform_Points_to_Local(x, y, 0.0, 0.0, angle, 1.0);
    // In the rotated frame, local y points left of the member, so subtracting moves the line to
    // its right.
    y[0] -= Side_Line_Distance / Picture_Scale_Y;
    y[1] -= Side_Line_Distance / Picture_Scale_Y;
    Transform_Points_to_Local(x, y, 0.0, 0.0, -angle, 1.0);
    Write_OLI_Picture_Record(" 4 %d\n", Thin_Line);
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Draw_OLI_Line(x[0], y[0], x[1], y[1]);
}

} // namespace

void Init_OLI_Bar_Diagram(OLI_BAR_DIAGRAM* diagram, int n)
{
    *diagram = OLI_BAR_DIAGRAM{};
    // A count of 0 or less is stored as given; copying and drawing both treat it as no stations.
    diagram->Count = n;
    if (n > 0) {
        diagram->Positions = Counted_Doubles(n);
        diagram->Values = Counted_Doubles(n);
    }
}

void Copy_OLI_Bar_Diagram(OLI_BAR_DIAGRAM* destination, const OLI_BAR_DIAGRAM* source)
{
    // The destination must be initialised beforehand, because its old arrays are reused. They are
    // kept here since the record assignment overwrites both pointers with the source's.
    double* positions = destination->Positions;
    double* values = destination->Values;
    *destination = *source;
    destination->Name[Bar_Diagram_Name_Size - 1] = 0;
    if (source->Count < 1) {
        Free_Counted_Block(reinterpret_cast<void**>(&positions));
        Free_Counted_Block(reinterpret_cast<void**>(&values));
        // After the assignment these still point to the source's arrays; clearing them keeps the
        // two records from sharing ownership.
        destination->Positions = destination->Values = nullptr;
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(source->Count) * sizeof(double);
    destination->Positions = static_cast<double*>(Resize_Counted(positions, bytes, false));
    destination->Values = static_cast<double*>(Resize_Counted(values, bytes, false));
    std::memcpy(destination->Positions, source->Positions, bytes);
    std::memcpy(destination->Values, source->Values, bytes);
}

// Count keeps its value, so the record must be initialised again before it is drawn or copied
// from.
void Free_OLI_Bar_Diagram(OLI_BAR_DIAGRAM* diagram)
{
    Free_Counted_Block(reinterpret_cast<void**>(&diagram->Positions));
    Free_Counted_Block(reinterpret_cast<void**>(&diagram->Values));
}

void Draw_OLI_Bar_Diagram(const OLI_BAR_DIAGRAM* diagram)
{
    const OLI_BAR_DIAGRAM& d = *diagram;
    const double length = std::hypot(d.End_X - d.Start_X, d.End_Y - d.Start_Y);
    // This also stops a member of zero length, which has no direction, before its angle is needed.
    if (length * Picture_Scale_Y < Shortest_Member || d.Count < 1) {
        return;
    }
    const double angle = Calc_Line_Angle(d.Start_X, d.Start_Y, d.End_X, d.End_Y);
    const DIAGRAM_POINTS p = Lay_Out_Points(d, length, angle);
    Write_Solid_Lines(Thin_Line);
    if (d.Fill_Pattern >= 0) {
        Set_OLI_Fill_Pattern(d.Fill_Pattern);
    }
    const int outline = d.Count + 2;
    if (Colour_Output_On) {
        Fill_OLI_Polygon(outline, p.X.data(), p.Y.data());
    }
    Draw_OLI_Polyline(outline, p.X.data(), p.Y.data());
    Draw_Stations(d, p);
    // Drawn after the ordinates, so that the thick line covers their feet.
    Write_Solid_Lines(Member_Line);
    Draw_OLI_Line(d.Start_X, d.Start_Y, d.End_X, d.End_Y);
    if (d.Side_Line != 0) {
        Draw_Side_Line(d, angle);
    }
}
