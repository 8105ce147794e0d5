#pragma once
// Intersections of lines and segments, the distance of a point from a segment, and collinearity and crossing tests.
// A line is given by two of its points, a segment by its end points P1 = (x1, y1) to P2 = (x2, y2) and P3 to P4.
// With d1 = P2 - P1, d2 = P4 - P3 and D = d1 x d2, the parallel test |D| < 1e-6 is absolute, not normalised.

/// The intersection of the lines P1P2 and P3P4: 0 found, 1 parallel (x = y = 0).
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
                    double& y);

/// Answers of Intersect_Segments.
enum SEGMENT_CROSSING : int
{
    Segments_Cross = 0,          ///< the crossing lies on both segments
    Segments_Cross_Outside = -1, ///< the lines cross outside one of the segments; x = y = 0
    Segments_Parallel = 1,       ///< parallel (x = y = 0), or both nearly vertical, or a point segment off the other
};

/// The crossing of the segments P1P2 and P3P4. The crossing's parameters on both segments must lie in
/// [-1e-6, 1 + 1e-6], so a crossing at an end point counts. x, y receive the crossing of the lines for the answers 0
/// and 1 (0, 0 when the lines are parallel) and stay 0 for -1.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& x, double& y);

/// The distance of (px, py) from the segment P1P2: the perpendicular distance when its foot lies on the segment more
/// than 0.001 away from both ends, else the distance to the nearer end.
double Calc_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);

/// 1 when P3 lies on the line through P1 and P2: within tol of an axis-parallel line, or with parameters along x and
/// along y that agree within tol/100 for a slanted one; 0 when P1 and P2 lie within tol of each other.
int Test_Point_on_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol);

/// 1 when P3 lies on the segment P1P2 more than tol away from both ends.
int Test_Point_inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tol);

/// 1 when the segments P1P2 and P3P4 cross. A crossing at the start point of either segment does not count, one at an
/// end point does; parallel segments do not cross.
int Test_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
