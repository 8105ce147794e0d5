#pragma once
// Making, orienting and reshaping polygons: orientation, a flipped copy, regular polygons and rectangles, the bounding
// box, and scaling and widening about the centroid (Calc_Polygon_Centroid).

#include <span>

/// The wanted order of Set_Polygon_Orientation.
enum class POLYGON_ORIENTATION
{
    Clockwise = 0,
    Counterclockwise = 1,
};

/// Reverses the order of the points when the polygon runs the other way; a polygon of zero area keeps its order.
void Set_Polygon_Orientation(std::span<double> x, std::span<double> y, POLYGON_ORIENTATION wanted);

void Make_Polygon_Counterclockwise(std::span<double> x, std::span<double> y);

void Make_Polygon_Clockwise(std::span<double> x, std::span<double> y);

/// out_x = x, out_y = H - y (a mirror at the height H/2, for a y-down picture), then made counter-clockwise.
void Copy_Points_Flipped_Y(std::span<const double> x, std::span<const double> y, double height, std::span<double> out_x,
                           std::span<double> out_y);

/// A regular polygon with as many corners as x and y hold and the area of the circle of radius r about (cx, cy):
/// corner radius R = r sqrt(t / sin t), t = 2 pi / n; the first corner at the angle 0, the corners counter-clockwise.
/// Answers 0.
int Make_Regular_Polygon(double r, double cx, double cy, std::span<double> x, std::span<double> y);

/// The corners of the rectangle of the given width and height about (cx, cy), counter-clockwise from the lower left.
void Make_Rectangle_Points(double width, double height, double cx, double cy, std::span<double, 4> x,
                           std::span<double, 4> y);

/// The bounding box of the points; no points leave xmin = ymin = 1e100 and xmax = ymax = -1e100.
void Calc_Bounding_Box(std::span<const double> x, std::span<const double> y, double& xmin, double& ymin, double& xmax,
                       double& ymax);

/// Scales the polygon by f about its centroid. Answers 0.
int Scale_Polygon_about_Centroid(std::span<double> x, std::span<double> y, double f);

/// Moves every point by dx in x and by dy in y away from the centroid, on its own side; points level with the
/// centroid at 4 decimals keep that coordinate. Answers 0.
int Widen_Polygon_about_Centroid(std::span<double> x, std::span<double> y, double dx, double dy);
