#pragma once
// Geometry of one plate line of a thin-walled section: a straight strip or a circular arc between two nodes,
// with a thickness that varies linearly from the start node to the end node.
//
// Line coordinates: the parameter s runs from -1 at the start node through 0 at the middle to +1 at the end
// node (proportional to the distance along a straight line, to the angle along an arc); the across offset q is
// measured in half thicknesses, so q = -1 and q = +1 are the two faces and q = 0 is the centre line. The face
// q = +1 lies on the side of the left normal n = (-sin theta, cos theta) of the chord. Lengths in cm, angles in
// radians. The same block also describes auxiliary curves (end cuts, fillet arcs) of zero thickness.

/// Relative straightness tolerance every caller passes: a sagitta up to this fraction of the chord is straight.
constexpr double Line_Straightness_Tolerance = 0.001;

struct VIRE_LINE_GEOMETRY
{
    double y_a, z_a;    ///< start point
    double y_e, z_e;    ///< end point
    double f;           ///< sagitta: signed rise of the arc at mid-chord along n; 0 for a straight line
    double h0;          ///< half thickness at s = 0, (t_a + t_e) / 4
    double h1;          ///< change of the half thickness per unit of s, (t_e - t_a) / 4
    double length;      ///< chord length (straight) or arc length |2 R phi| (arc)
    double half_length; ///< length / 2 for a straight line, 0 for an arc
    double y_m, z_m;    ///< chord midpoint (straight) or arc centre (arc)
    double R;           ///< signed arc radius, sign of f; 0 for a straight line
    double theta;       ///< chord direction atan2(z_e - z_a, y_e - y_a)
    double phi;         ///< signed half opening angle, sign of f; 0 for a straight line
    double cos_theta;   ///< chord direction cosines; 1 and 0 for a chord without length
    double sin_theta;
    double tol; ///< the straightness tolerance the block was built with
    int n_seg;  ///< 0 straight; for an arc the chord count of its polyline (even, or 1)
};

/// True when the geometry is an arc (it then has at least one chord segment).
inline bool Is_Arc_Geometry(const VIRE_LINE_GEOMETRY& geometry)
{
    return geometry.n_seg >= 1;
}

/// Fills the block from the end points, the sagitta f, the thicknesses at both ends and the straightness
/// tolerance tau. A null block is ignored.
void Set_VIRE_Line_Geometry(double y_a, double z_a, double y_e, double z_e, double f, double t_a, double t_e,
                            double tau, VIRE_LINE_GEOMETRY* geometry);

/// The point at line coordinates (s, q). Either output may be null; a null geometry gives (0, 0).
void Get_VIRE_Geometry_Point(double s, double q, const VIRE_LINE_GEOMETRY* geometry, double* y, double* z);

/// The line coordinates (s, q) of the point (y, z): the inverse of Get_VIRE_Geometry_Point. Either output may be
/// null; a null geometry gives (0, 0).
void Get_VIRE_Geometry_Local(double y, double z, const VIRE_LINE_GEOMETRY* geometry, double* s, double* q);

/// The derivative of the point with respect to s at fixed q. Either output may be null; a null geometry gives
/// (0, 0).
void Get_VIRE_Geometry_Tangent(double s, double q, const VIRE_LINE_GEOMETRY* geometry, double* dy_ds, double* dz_ds);

/// Called for each chord segment of the centre line: (y0, z0, y1, z1, s0, s1, user data) -> 0 stops the walk.
using VIRE_SEGMENT_CALLBACK = int (*)(double y0, double z0, double y1, double z1, double s0, double s1,
                                      void* user_data);

/// Walks the centre line in n chord segments (n < 0: the geometry's own n_seg; at least 1). Returns the last
/// callback result; 0 when the geometry or the callback is null or a callback returned 0.
int Walk_VIRE_Geometry_Segments(const VIRE_LINE_GEOMETRY* geometry, int n, VIRE_SEGMENT_CALLBACK callback,
                                void* user_data);
