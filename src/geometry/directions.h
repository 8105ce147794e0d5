#pragma once
// Directions and angles of lines, and points along a line.
//
// The direction rule, used by every routine that needs the direction of a line from P1 to P2: when |x2 - x1| is at
// least 1e-5 the angle is arctan((y2 - y1)/(x2 - x1)), plus pi when x2 < x1; otherwise the line counts as vertical,
// with the angle pi/2 when y1 < y2 and 3pi/2 otherwise (also for two equal points). The angle lies in (-pi/2, 3pi/2).

#include "geometry/points.h"

/// The unit direction of the line from P1 to P2 by the direction rule.
POINT_2D Calc_Unit_Direction(double x1, double y1, double x2, double y2);

/// The angle of the line from P1 to P2 by the direction rule.
double Calc_Line_Angle(double x1, double y1, double x2, double y2);

/// The angle of the line from P1 to P2 in [0, 2pi); a run or rise below 1e-5 counts as axis-parallel.
double Calc_Line_Angle_Full(double x1, double y1, double x2, double y2);

/// The angle between the directions P1->P2 and P3->P4, 0 to pi. A line of zero length gives 0.
double Calc_Angle_between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

/// The mean direction of two directions in degrees, in [0, 360): the bisector of the shorter arc between them.
double Calc_Mean_Angle_Degrees(double a, double b);

/// Calc_Mean_Angle_Degrees for directions in radians; the result in radians.
double Calc_Mean_Angle_Radians(double a, double b);

/// a plus whole turns until it is not negative at 4 decimals. A value that is not finite is returned as it is.
double Normalize_Angle_Positive(double a);

/// a less whole turns, in [0, turn). std::fmod is exact for every finite value, where adding one turn after another
/// never ends once a turn is below the spacing of the doubles near a (from about 1e16 turns on). A value that is not
/// finite is returned as it is.
double Reduce_by_Turns(double a, double turn);

/// 2b - a, the mirror image of a at b.
inline double Mirror_Value(double a, double b)
{
    return 2.0 * b - a;
}

/// The point at the distance d along the direction P1->P2, measured from P1 (from_second false) or from P2.
void Calc_Point_along_Line(double x1, double y1, double x2, double y2, double d, bool from_second, double& x,
                           double& y);

/// The point at the distance d from P1 toward P2 for d > 0, or |d| back from P2 for d <= 0. Answers 1 when the
/// segment is shorter than |d| (the point then lies beyond the segment), else 0.
int Calc_Point_on_Segment_at_Distance(double x1, double y1, double x2, double y2, double d, double& x, double& y);
