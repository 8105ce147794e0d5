#pragma once
// Shared steps of the picture primitives: turned point sets and the point lists of records 18 and 24.

#include "report/pictures/picture_frame.h"

#include <vector>

/// Points of a circle record: k pi/16 for k = 0..31.
inline constexpr int OLI_Circle_Points = 32;

/// Points turned by Picture_Angle (model units, not scaled).
struct OLI_TURNED_POINTS
{
    std::vector<double> x, y;
};
OLI_TURNED_POINTS Turn_OLI_Points(int n, const double x[], const double y[]);
/// The plot ys of turned ys (mirrored in Mirror_Mode 2).
std::vector<double> Plot_Ys_of(const std::vector<double>& turned_y);

/// Two turned corners ordered to the window's directions.
struct OLI_TURNED_RECTANGLE
{
    double x1, y1, x2, y2;
};
OLI_TURNED_RECTANGLE Turn_OLI_Rectangle(double x1, double y1, double x2, double y2);
/// " 24  xa ya xb yb" with the first corner's x and the second's y, then the second's x and the first's y.
void Write_OLI_Rectangle_Record(const OLI_TURNED_RECTANGLE& r);

/// " 18 n", the points in picture units and " " LF.
void Write_OLI_Polygon_Record(const OLI_TURNED_POINTS& points);
/// " 18 32" and the 32 circle points (c.x + rx cos t) sx-scaled centre ... without the line end;
/// rx and ry are radii in picture units.
void Write_OLI_Circle_Record(OLI_TURNED_POINT centre, double rx, double ry);
/// The 33 points k pi/16, k = 0..32, of a ring's circle of radius r (model units).
void Write_OLI_Ring_Points(OLI_TURNED_POINT centre, double r);

/// The angles (radians) of an arc drawn counter-clockwise from a0 to a1: a negative a0 raised by whole turns into
/// [0, 2 pi), and a1 raised by whole turns to at least a0. Each in one step, so that any finite angle ends.
void Raise_Arc_Angles(double& a0, double& a1);

/// The chord end angles of an arc (radians): the start, the grid points inside it, the end.
std::vector<double> Arc_Chord_Angles(double start_degrees, double sweep_degrees);
