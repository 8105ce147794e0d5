#pragma once
// The crossing of two circles.

/// Which of the two crossings of Intersect_Circles is wanted, seen along the direction from centre 1 to centre 2.
enum CIRCLE_SIDE : int
{
    Right_of_Centres = 0,
    Left_of_Centres = 1, ///< and every other value
};

/// A crossing of the circle (x1, y1, r1) with the circle (x2, y2, r2): answers 0 with the crossing on the given side
/// (the touching point of circles that touch), 1 when the circles do not meet or are concentric; then x and y hold
/// half the offset between the centres, (x2 - x1)/2 and (y2 - y1)/2.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double& x, double& y);
