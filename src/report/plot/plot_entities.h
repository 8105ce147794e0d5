#pragma once
// Entity lines of the plot file. Each writes only while a plot file is current (Cur_Plot_File).
// Coordinates are plot coordinates: model units after the picture's rotation and mirror
// (report/pictures/picture_frame.h), not scaled; the header's coordinate system carries the scale.
//
// P is Plot_Point_Number and E Plot_Entity_Number at the time of writing; every "@" definition
// takes the next number, a "#" reference names a point.
//
//   line:  "-line @E ( @P x1 y1 ) #P+1 <pen> <line type> 1 0.0"
//          "-point @P+1 x2 y2"                                   (E grows by 1, P by 2)
//   area:  "-area / <holes> <filling>" LF, then per ring (outer first, then the holes) a blank
//          and the ring's edge count without a line break, then its edges:
//          polygon edge    " 0 ( @E ( @P x y ) #R <pen> 0 1 0.0 )"
//          rectangle edge  " 0 ( @E ( @P x y ) #R <pen> 0 0 0.0 )"
//          closing edge of a rectangle, "%.4f" coordinates  " 0 ( @E ( @P x y ) #R <pen> 0 0 0.0 )"
//          arc edge        " 0 ( @E ( @P x y ) #R <pen> 0 0 <radius> )"
//          x y is the edge's start, R its end point: P+1, or the ring's first point for its last edge.
//          Each edge takes one point and one entity number.
//   text:  "-text / 1 <length+1> <font> 2 1 <anchor> x y <angle> 1.2 0. 0." with the angle in
//          degrees as "%lf" or as the literal "0." or "90.", then "    «text»".
//          Anchors as on a numeric key pad: 7 8 9 top, 4 5 6 middle, 1 2 3 bottom.
//   group: "-opengroup" and "-closegroup" around the entities of one arc or circle.

#include <span>

/// Edge forms of an area ring.
enum PLOT_EDGE_KIND
{
    PLOT_EDGE_POLYGON,           ///< straight edge of a general polygon
    PLOT_EDGE_RECTANGLE,         ///< straight edge of a rectangle
    PLOT_EDGE_RECTANGLE_CLOSING, ///< the fourth edge of a rectangle, four decimals
    PLOT_EDGE_ARC,               ///< circular arc with a radius
};

/// Plot text anchors (key pad).
enum PLOT_ANCHOR
{
    PLOT_ANCHOR_BOTTOM_LEFT = 1,
    PLOT_ANCHOR_BOTTOM_CENTRE = 2,
    PLOT_ANCHOR_BOTTOM_RIGHT = 3,
    PLOT_ANCHOR_MIDDLE_LEFT = 4,
    PLOT_ANCHOR_CENTRE = 5,
    PLOT_ANCHOR_MIDDLE_RIGHT = 6,
    PLOT_ANCHOR_TOP_LEFT = 7,
    PLOT_ANCHOR_TOP_CENTRE = 8,
    PLOT_ANCHOR_TOP_RIGHT = 9,
};

/// Fixed angle literals of text entities.
enum PLOT_TEXT_ANGLE
{
    PLOT_TEXT_HORIZONTAL, ///< "0."
    PLOT_TEXT_VERTICAL,   ///< "90."
};

/// A line entity with Plot_Pen and Plot_Line_Type.
void Write_Plot_Line(double x1, double y1, double x2, double y2);

/// The head line of an area with the given number of holes and Plot_Filling.
void Begin_Plot_Area(int holes);
/// The edge count of the next ring (a blank and the count, no line break).
void Begin_Plot_Ring(int edges);
/// One edge from (x, y) to the point numbered end_point; the radius is written by arc edges only.
void Write_Plot_Edge(PLOT_EDGE_KIND kind, double x, double y, int end_point, double radius = 0.0);
/// A whole ring of straight polygon edges through the points, closing back to the first.
void Write_Plot_Polygon_Ring(std::span<const double> x, std::span<const double> y);
/// A rectangle ring through the corners (x1, y1), (x1, y2), (x2, y2), (x2, y1).
void Write_Plot_Rectangle_Ring(double x1, double y1, double x2, double y2);
/// A circle ring of two arc edges, from the top point (cx, cy + r) and from the bottom point.
void Write_Plot_Circle_Ring(double cx, double cy, double r);

/// A text entity at an angle in degrees ("%lf").
void Write_Plot_Text(double x, double y, int anchor, double angle_degrees, const char* text);
/// A text entity with the fixed angle literal "0." or "90.".
void Write_Plot_Text_Fixed(double x, double y, int anchor, PLOT_TEXT_ANGLE angle, const char* text);

void Open_Plot_Group();  ///< "-opengroup"
void Close_Plot_Group(); ///< "-closegroup"
