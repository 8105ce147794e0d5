#pragma once
// The overlap polygon of two polygons, found by walking their outlines.

#include <span>

/// The overlap of polygon 1 and polygon 2 (either orientation) as one clockwise polygon, written into out_x, out_y
/// (at most as many points as the shorter of the two holds) with its number of points in count.
/// A polygon lying wholly inside the other gives that polygon. The walk starts at a vertex of one polygon inside the
/// other (within 0.01), so two polygons that cross without a vertex inside each other give an empty result, and so
/// do polygons that do not meet. The walk ends when the outline closes, the output is full, or a leaving edge
/// crosses no edge of the other polygon (then the points found so far are the result).
void Intersect_Polygons(std::span<const double> x1, std::span<const double> y1, std::span<const double> x2,
                        std::span<const double> y2, std::span<double> out_x, std::span<double> out_y, int& count);
