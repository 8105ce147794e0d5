#pragma once
// Plane points and the parallel coordinate arrays that the geometry routines work on.
//
// A point set or polygon is held as two parallel arrays x[] and y[] in a y-up plane. The routines take them as spans;
// the number of points is that of the shorter span, so a routine never reads past either array. A polygon is closed
// implicitly: its last edge joins the last point to the first, which is not repeated. A positive signed area means
// counter-clockwise order. Angles are radians unless a name says degrees.

#include <algorithm>
#include <span>

/// A point of the plane.
struct POINT_2D
{
    double X = 0.0;
    double Y = 0.0;
};

/// The number of points held by two parallel coordinate arrays: the length of the shorter one.
inline int Count_Points(std::span<const double> x, std::span<const double> y)
{
    return static_cast<int>(std::min(x.size(), y.size()));
}

/// The index after i in a closed outline of n points (n - 1 is followed by 0).
inline int Next_Index(int i, int n)
{
    return i + 1 < n ? i + 1 : 0;
}

/// The index before i in a closed outline of n points (0 is preceded by n - 1).
inline int Previous_Index(int i, int n)
{
    return i > 0 ? i - 1 : n - 1;
}

/// The number of segments of a polyline of n points: n - 1 when open, n when closed, none for fewer than two points.
inline int Count_Polyline_Segments(int n, bool closed)
{
    if (n < 2) {
        return 0;
    }
    return closed ? n : n - 1;
}

/// Marks a value that could not be formed (a missing extent, an empty bounding box).
constexpr double No_Value = 2e100;

/// The magnitude of an infinite value (a bounding box of no points starts from it).
constexpr double Infinite_Value = 1e100;

/// The slope that stands for a vertical line in the slope form of a line.
constexpr double Vertical_Slope = Infinite_Value;
