#pragma once
// Area integrals of closed plate outlines by Green's theorem. Every outline is a closed polygon (arcs already
// replaced by chords); each edge contributes a closed-form term, and the terms summed over the edges give the
// exact area, first, second and third moments of the enclosed region. Counter-clockwise traversal (y to the
// right, z upwards) gives positive values, clockwise the same values negated, so outlines and holes are added
// edge by edge with their own orientation. Coordinates in cm.

/// Ten integrals and the bounding box of the edge end points added so far.
struct VIRE_OUTLINE_INTEGRALS
{
    double A;    ///< integral of 1, cm2
    double Iy1;  ///< integral of y, cm3
    double Iz1;  ///< integral of z, cm3
    double Iyy;  ///< integral of y2, cm4
    double Iyz;  ///< integral of y z, cm4
    double Izz;  ///< integral of z2, cm4
    double Iyyy; ///< integral of y3, cm5
    double Iyyz; ///< integral of y2 z, cm5
    double Iyzz; ///< integral of y z2, cm5
    double Izzz; ///< integral of z3, cm5
    double y_min, y_max, z_min, z_max;
};

/// Edge term of the integral of z^k, k = 0 ... 3 (k = 0: the shoelace term (y1 z2 - y2 z1) / 2).
double Edge_Integral_zk(int k, double y1, double z1, double y2, double z2);
/// Edge term of the integral of y z^k, k = 0 ... 2.
double Edge_Integral_y_zk(int k, double y1, double z1, double y2, double z2);
/// Edge term of the integral of y2 z^k, k = 0, 1.
double Edge_Integral_y2_zk(int k, double y1, double z1, double y2, double z2);
/// Edge term of the integral of y3.
double Edge_Integral_y3(double y1, double z1, double y2, double z2);

/// Adds the ten edge terms and widens the box by both end points. While first_point is 0 the box is set to the
/// edge's own extent and first_point becomes 1.
void Add_Edge_Integrals(VIRE_OUTLINE_INTEGRALS* record, int* first_point, double y1, double z1, double y2, double z2);

/// Running accumulator of the area and first moments of consecutive edges of one line, with a continuity check.
struct VIRE_LINE_SHEAR_RECORD
{
    const struct VIRE_LINE* line; ///< its id is printed with a jump message
    int has_point;                ///< 0 until the first edge
    double label;                 ///< the caller's value, printed with the message
    double y_prev, z_prev;        ///< end point of the last edge
    double A, Iy1, Iz1;
};

/// Segment callback: adds the area and first-moment terms of the edge to the record (a VIRE_LINE_SHEAR_RECORD)
/// and reports a jump of more than 1e-6 from the previous edge's end. Returns 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2, void* record);
