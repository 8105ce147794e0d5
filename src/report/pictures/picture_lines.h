#pragma once
// Lines, polygons, rectangles, circles, rings and arcs of output-list pictures.
//
// All take model coordinates, enlarge OLI_Picture_Extent by them, turn them by Picture_Angle and
// write picture records (see picture_frame.h) in picture units; while a plot file is current they
// also write the plot entity (report/plot/plot_entities.h) in turned model units, y mirrored in
// Mirror_Mode 2. Filled primitives write their plot area only while Plot_Filling is 0 or more.
// The caller's point arrays are never changed.
//
// Records, with x y in picture units:
//   line        " 1  x1 y1 x2 y2"
//   polygon     " 18 n" " x y" ... " " LF
//   circle      " 18 32" and 32 points (cx + r cos t, cy + r sin t), t = k pi/16, then LF;
//               plot: group, area of two arc edges from the top and the bottom point, group end
//   ring        " 18 66", 33 points of the outer and 33 of the inner circle (k = 0..32: the first
//               point repeats), LF; plot: group, area with one hole, two rings of two arc edges
//   rectangle   " 24  xa ya xb yb": the corners ordered to the window's directions, then the first
//               corner's x with the second's y and the second's x with the first's y; plot: a ring
//               of three rectangle edges and the four-decimal closing edge from (x1, y1), (x1, y2),
//               (x2, y2), (x2, y1)
//   arc         chords through Draw_OLI_Line from the start angle over the fixed grid of multiples
//               of pi/32 (sweep up to 180 degrees) or pi/16 to the end angle, inside a plot group

/// A line from (x1, y1) to (x2, y2).
void Draw_OLI_Line(double x1, double y1, double x2, double y2);
/// |n| points joined in order; n >= 2 adds the line from the first to the last point, n <= -2
/// leaves the chain open; |n| < 2 draws nothing.
void Draw_OLI_Polyline(int n, const double x[], const double y[]);

/// A filled rectangle between two corners.
void Fill_OLI_Rectangle(double x1, double y1, double x2, double y2);
void Fill_OLI_Rectangle_Centred(double cx, double cy, double width, double height);
/// A filled polygon of n points; n below 1 writes the head with count 0 and no plot area.
void Fill_OLI_Polygon(int n, const double x[], const double y[]);
void Fill_OLI_Triangle(const double x[], const double y[]);
void Fill_OLI_Quadrangle(const double x[], const double y[]);
/// Fill_OLI_Polygon only while colour output is on.
void Fill_OLI_Polygon_if_Colour(int n, const double x[], const double y[]);

/// A filled circle of diameter d.
void Fill_OLI_Circle(double cx, double cy, double d);
/// A filled circle whose radius is scaled by Picture_Scale_X in both directions (round also when
/// the scales differ).
void Fill_OLI_Circle_Round(double cx, double cy, double d);
/// A filled ring between the diameters d_out and d_in.
void Fill_OLI_Ring(double cx, double cy, double d_out, double d_in);
/// An arc of diameter d from start over sweep, both in degrees.
void Draw_OLI_Arc(double cx, double cy, double d, double start, double sweep);

/// The four lines (x1,y1)-(x1,y2)-(x2,y2)-(x2,y1)-(x1,y1).
void Draw_OLI_Rectangle_Outline(double x1, double y1, double x2, double y2);
void Draw_OLI_Rectangle_Outline_Centred(double cx, double cy, double w, double h);
/// In a saved graphic state: the shaft from (x1, y1) to (x2, y2) and two barbs from the head at
/// (x1, y1) to the points at the given length along the shaft and width/2 either side of it.
void Draw_OLI_Arrow(double x1, double y1, double x2, double y2, double length, double width);
/// The segment widened by width/2 either side: filled while colour output is on, and outlined
/// when the outline switch is not 0.
void Draw_OLI_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
/// A filled outer rectangle with a rectangular hole: record 24 of the outer rectangle, the plain
/// fill " 20  0" and record 24 of the inner one when it lies strictly inside; the plot area has
/// that hole.
void Fill_OLI_Rectangle_Pattern(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1, double ix2,
                                double iy2);
/// A filled outline with holes: record 18 of the outline, " 20  0", one record 18 per polygonal
/// hole (counts[i] points taken in turn from hx, hy) and a 32-point record 18 per circular hole of
/// the given area; one plot area with all holes.
void Fill_OLI_Polygon_with_Holes(int n, const double x[], const double y[], int holes, const int counts[],
                                 const double hx[], const double hy[], int circles, const double cx[],
                                 const double cy[], const double areas[]);
/// Record 1 of the line (x1 + x0, y1 + y0)-(x2 + x0, y2 + y0), all points turned by the picture
/// angle and scaled per axis; no plot entity.
void Draw_OLI_Line_Offset(double x1, double y1, double x2, double y2, double x0, double y0);
/// Draw_OLI_Arc with the chords written by Draw_OLI_Line_Offset around the centre; the plot file
/// receives only the group brackets.
void Draw_OLI_Arc_Offset(double cx, double cy, double d, double start, double sweep);
/// One record 18: the centre, the arc's start point, the grid points k pi/16 inside the sweep and
/// the end point; the plot file receives only the group brackets.
void Fill_OLI_Sector(double cx, double cy, double d, double start, double sweep);
/// The outline of an oblong slot w by h around (cx, cy), half circles of 16 chords at its ends
/// (along x when w > h, else along y).
void Draw_OLI_Slot(double cx, double cy, double w, double h);
/// The same slot as one record 18 of 34 points; no plot entity.
void Fill_OLI_Slot(double cx, double cy, double w, double h);
