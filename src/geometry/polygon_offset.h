#pragma once
// The parallel offset of a polygon outline.

#include <span>

/// Moves the outline of the polygon by d outward (d < 0 moves it inward), for either orientation: every vertex goes to
/// the intersection of its two neighbouring edges, each shifted by d along its outward normal (a mitred corner), so
/// every edge of the result lies at the distance |d| from the original edge. An edge that the shift turns backwards
/// has vanished (the chords of an arc whose radius is below |d|, inward for a rounding, outward for a fillet): it is
/// dropped, the edge that vanishes first at a time, and its neighbours meet where their shifted lines cross, so the
/// result does not fold into loops; the points of a vanished edge go to that meeting point. Points that repeat their
/// predecessor (within 1e-6 in x and in y, the first compared with the last) move with it. Answers 0 when done (also
/// for an empty polygon), 1 when not possible, leaving the points unchanged: an area within 1e-6 of zero, a vertex
/// where the outline turns back on itself, so that the shifted edges do not meet, or an outline that vanishes under the
/// shift (fewer than three edges left, or parallel edges left to meet).
int Offset_Polygon(std::span<double> x, std::span<double> y, double d);
