// Lines, polygons, rectangles, circles, rings and arcs of output-list pictures.

#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_points.h"
#include "report/plot/plot_entities.h"
#include "report/plot/plot_file.h"

#include "base/number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

/// Decimals of a line record's coordinates (those of printf's "%lf").
constexpr int Line_Record_Decimals = 6;

/// " 1  x1 y1 x2 y2": a mesh picture draws every side of every element, so the numbers are written without printf.
void Write_Line_Record(double x1, double y1, double x2, double y2)
{
    // The record head ends in one blank and the loop puts another before each number, so two
    // blanks follow the code, as the record format asks.
    std::string record = " 1 ";
    for (const double v : {x1, y1, x2, y2}) {
        record += ' ';
        Append_Fixed(record, v, Line_Record_Decimals);
    }
    record += '\n';
    // The whole line goes out in one call; without a current list it is dropped there.
    Write_OLI_Picture_Text(record);
}

} // namespace

namespace {

// Guards the plot part of the filled primitives. They ask only after their list record is written,
// so a negative Plot_Filling suppresses the plot area but not the picture record.
bool Plot_Areas_Wanted()
{
    return Cur_Plot_File && Plot_Filling >= 0;
}

} // namespace

// Three coordinate systems meet here: the extent takes the points as given, the record takes them
// turned and scaled, the plot takes them turned, unscaled and mirrored. With angle 0, both scales
// 2 and Mirror_Axis_Sum 10 in Mirror_Mode 2, the point (1, 3) is recorded as 2 6 and plotted at
// (1, 7).
void Draw_OLI_Line(double x1, double y1, double x2, double y2)
{
    Extend_OLI_Picture_Extent(x1, y1);
    Extend_OLI_Picture_Extent(x2, y2);
    const OLI_TURNED_POINT a = Turn_OLI_Point(x1, y1);
    const OLI_TURNED_POINT b = Turn_OLI_Point(x2, y2);
    Write_Line_Record(a.x * Picture_Scale_X, a.y * Picture_Scale_Y, b.x * Picture_Scale_X, b.y * Picture_Scale_Y);
    Write_Plot_Line(a.x, Plot_Y_of(a.y), b.x, Plot_Y_of(b.y));
}

void Draw_OLI_Polyline(int n, const double x[], const double y[])
{
    // The sign of n is only a switch for the closing line; its magnitude is the number of points
    // read. So n = 4 draws four lines and n = -4 three.
    const int count = std::abs(n);
    if (count < 2)
        return;
    for (int i = 0; i + 1 < count; ++i)
        Draw_OLI_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (n >= 2)
        Draw_OLI_Line(x[0], y[0], x[count - 1], y[count - 1]);
}

void Fill_OLI_Rectangle(double x1, double y1, double x2, double y2)
{
    Extend_OLI_Picture_Extent(x1, y1);
    Extend_OLI_Picture_Extent(x2, y2);
    // The list record and the plot ring both use this one turned rectangle, so they agree on its
    // corners.
    const OLI_TURNED_RECTANGLE r = Turn_OLI_Rectangle(x1, y1, x2, y2);
    Write_OLI_Rectangle_Record(r);
    if (!Plot_Areas_Wanted())
        return;
    // The argument is the number of holes: with 0 a single ring follows, while Fill_OLI_Ring
    // passes 1 and writes two.
    Begin_Plot_Area(0);
    Write_Plot_Rectangle_Ring(r.x1, Plot_Y_of(r.y1), r.x2, Plot_Y_of(r.y2));
}

void Fill_OLI_Rectangle_Centred(double cx, double cy, double width, double height)
{
    Fill_OLI_Rectangle(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

void Fill_OLI_Polygon(int n, const double x[], const double y[])
{
    // An empty polygon still leaves a complete record, " 18 0" with a blank and the line end. The
    // arrays are not read and the extent stays as it was.
    if (n < 1) {
        Write_OLI_Picture_Record(" 18 %d", 0);
        Write_OLI_Picture_Record(" \n");
        return;
    }
    for (int i = 0; i < n; ++i)
        Extend_OLI_Picture_Extent(x[i], y[i]);
    // Works on turned copies, which serve both the record and the plot ring; the plot only mirrors
    // the y values in addition.
    const OLI_TURNED_POINTS points = Turn_OLI_Points(n, x, y);
    Write_OLI_Polygon_Record(points);
    if (!Plot_Areas_Wanted())
        return;
    Begin_Plot_Area(0);
    Write_Plot_Polygon_Ring(points.x, Plot_Ys_of(points.y));
}

void Fill_OLI_Triangle(const double x[], const double y[])
{
    Fill_OLI_Polygon(3, x, y);
}

void Fill_OLI_Quadrangle(const double x[], const double y[])
{
    Fill_OLI_Polygon(4, x, y);
}

// With colour output off nothing happens at all: the extent does not grow and no plot area is
// written either.
void Fill_OLI_Polygon_if_Colour(int n, const double x[], const double y[])
{
    if (Colour_Output_On)
        Fill_OLI_Polygon(n, x, y);
}

namespace {

/// A filled circle about the turned centre; the radius in picture units is r·rx along x and r·ry
/// along y.
void Fill_Turned_Circle(OLI_TURNED_POINT centre, double r, double rx, double ry)
{
    // The list gets radii in picture units, possibly different along x and y, while the plot below
    // gets the unscaled model radius r.
    Write_OLI_Circle_Record(centre, r * rx, r * ry);
    // Ends the record, whose point list has no line end of its own.
    Write_OLI_Picture_Record("\n");
    if (!Plot_Areas_Wanted())
        return;
    // Opened only after the check above, so a suppressed area leaves no empty group in the plot
    // file.
    Open_Plot_Group();
    Begin_Plot_Area(0);
    Write_Plot_Circle_Ring(centre.x, Plot_Y_of(centre.y), r);
    Close_Plot_Group();
}

// Two opposite corners are enough, because the extent keeps only minima and maxima.
void Extend_by_Square(double cx, double cy, double half_size)
{
    Extend_OLI_Picture_Extent(cx - half_size, cy - half_size);
    Extend_OLI_Picture_Extent(cx + half_size, cy + half_size);
}

} // namespace

void Fill_OLI_Circle(double cx, double cy, double d)
{
    // The extent grows by the diameter on each side, generous by one radius.
    Extend_by_Square(cx, cy, d);
    Fill_Turned_Circle(Turn_OLI_Point(cx, cy), d / 2, Picture_Scale_X, Picture_Scale_Y);
}

void Fill_OLI_Circle_Round(double cx, double cy, double d)
{
    Extend_by_Square(cx, cy, d);
    // Picture_Scale_X serves both radii. With scales 2 and 4 and d = 2 the recorded radius is 2
    // both ways, where Fill_OLI_Circle would give 2 by 4.
    Fill_Turned_Circle(Turn_OLI_Point(cx, cy), d / 2, Picture_Scale_X, Picture_Scale_X);
}

void Fill_OLI_Ring(double cx, double cy, double d_out, double d_in)
{
    Extend_by_Square(cx, cy, d_out);
    const OLI_TURNED_POINT c = Turn_OLI_Point(cx, cy);
    const double r_out = d_out / 2;
    const double r_in = d_in / 2;
    // Both circles share one record, and each repeats its first point to close itself, hence the +
    // 1. The count must match what the next two calls write: 2 * 33 = 66.
    Write_OLI_Picture_Record(" 18 %d", 2 * (OLI_Circle_Points + 1));
    Write_OLI_Ring_Points(c, r_out);
    Write_OLI_Ring_Points(c, r_in);
    Write_OLI_Picture_Record("\n");
    if (!Plot_Areas_Wanted())
        return;
    Open_Plot_Group();
    // One hole is announced, so exactly two rings must follow, the outer one first.
    Begin_Plot_Area(1);
    Write_Plot_Circle_Ring(c.x, Plot_Y_of(c.y), r_out);
    Write_Plot_Circle_Ring(c.x, Plot_Y_of(c.y), r_in);
    Close_Plot_Group();
}

void Draw_OLI_Arc(double cx, double cy, double d, double start, double sweep)
{
    const double r = d / 2;
    Open_Plot_Group();
    // Start and sweep come in degrees, but the angles returned here go straight into cos and sin,
    // so they are radians.
    const std::vector<double> angles = Arc_Chord_Angles(start, sweep);
    // Comparing i + 1 with the size keeps an empty list from wrapping the unsigned count. Each
    // chord passes through Draw_OLI_Line and so also enlarges the extent.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Draw_OLI_Line(cx + r * std::cos(angles[i]), cy + r * std::sin(angles[i]), cx + r * std::cos(angles[i + 1]),
                      cy + r * std::sin(angles[i + 1]));
    }
    Close_Plot_Group();
}
