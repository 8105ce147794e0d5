#pragma once
// Cleaning polygons and polylines: right-turn vertices, repeated points, and the count of self-crossings.

#include <span>

/// Keeps the vertices at which the outline turns left or runs straight on (the neighbours taken cyclically from the
/// unchanged input), moved to the front in order. Answers their number; when none is left the arrays are unchanged
/// and the answer is 0.
int Remove_Right_Turn_Vertices(std::span<double> x, std::span<double> y);

/// Drops every point that equals its successor at 5 decimals in x and in y (the last compared with the first); the
/// rest is moved to the front in order. Answers their number; when none is left the arrays are unchanged and the
/// answer is 0.
int Remove_Repeated_Points(std::span<double> x, std::span<double> y);

/// The number of crossings between the segments of the polyline (closed: also from the last point to the first).
/// Every pair of segments is intersected in slope form; a crossing counts when it lies within both at 5 decimals and
/// is no end point of the earlier segment, so the shared point of neighbouring segments does not count.
int Count_Segment_Crossings(std::span<const double> x, std::span<const double> y, bool closed);
