#pragma once
// Section values of a plane polygon taken as a solid cross-section, by the closed-form sums over its edges.
//
// With c[i] = x[i] y[i+1] - x[i+1] y[i] for each edge (index n meaning 0), every moment is about the origin of the
// coordinates and carries the sign of the orientation: positive for counter-clockwise order, negative for clockwise.
// Only Calc_Polygon_Area and the area in Calc_Equivalent_Rectangle are absolute. An empty polygon gives 0 for the sums.

#include "geometry/points.h"

#include <span>

/// The centroid: cx = sum c[i] (x[i] + x[i+1]) / (6 A), cy likewise, A = sum c[i] / 2. Answers 0. An empty polygon
/// gives NaN for both; a polygon of zero area divides by zero.
int Calc_Polygon_Centroid(std::span<const double> x, std::span<const double> y, double& cx, double& cy);

/// The centroid of Calc_Polygon_Centroid as a point.
POINT_2D Get_Polygon_Centroid(std::span<const double> x, std::span<const double> y);

/// sum c[i] / 2: positive for counter-clockwise order.
double Calc_Signed_Area(std::span<const double> x, std::span<const double> y);

/// |sum c[i] / 2|.
double Calc_Polygon_Area(std::span<const double> x, std::span<const double> y);

/// The sum of the edge lengths, the closing edge included.
double Calc_Polygon_Perimeter(std::span<const double> x, std::span<const double> y);

/// The first moment about the x axis, the integral of y dA.
double Calc_Polygon_Static_Moment_X(std::span<const double> x, std::span<const double> y);

/// The first moment about the y axis, the integral of x dA.
double Calc_Polygon_Static_Moment_Y(std::span<const double> x, std::span<const double> y);

/// The second moment about the x axis, the integral of y^2 dA.
double Calc_Polygon_Inertia_X(std::span<const double> x, std::span<const double> y);

/// The second moment about the y axis, the integral of x^2 dA.
double Calc_Polygon_Inertia_Y(std::span<const double> x, std::span<const double> y);

/// The product moment, the integral of x y dA.
double Calc_Polygon_Product_Moment(std::span<const double> x, std::span<const double> y);

/// The rectangle with the polygon's area and the ratio of its principal second moments: height = sqrt(A sqrt(Iu/Iv)),
/// width = A / height, the width along the direction at -angle (angle = 1/2 arctan(2 Ixy / (Ix - Iy)), radians, within
/// +-pi/4). The points are moved in place so that the centroid is the origin, and stay so. Answers 0.
/// Equal principal moments (a square, a regular polygon) leave every axis principal: angle 0 and a square of the same
/// area. No points give NaN for all three.
int Calc_Equivalent_Rectangle(std::span<double> x, std::span<double> y, double& width, double& height, double& angle);
