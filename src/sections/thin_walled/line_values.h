#pragma once
// Values along one line of the outline model. A quantity is kept as its two end values and its deviations from
// the straight interpolation at s = -0.6, -0.2, 0.2, 0.6; this file evaluates such functions, the centre-line
// integrals from the start of a line to any point, the shear-flow and stress factors at a point, and the
// extremes of the factors over all lines. s runs from -1 at the start node to +1 at the end node.

#include "sections/thin_walled/result_tree.h"

struct VIRE_LINE_GEOMETRY;

/// Reference point of the stress factors: the given point, plus the outline centroid, plus the shear centre.
enum VIRE_REFERENCE_KIND : int
{
    Reference_Given = 0,
    Reference_Centroid = 1, ///< shear factors: the angle is taken relative to the principal axes
    Reference_Shear_Centre = 2,
};

/// Components of the shear factor vector.
struct VIRE_SHEAR_FACTORS
{
    double f1, f2; ///< the two shear-flow functions (stress mode: divided by t)
    double f3;     ///< closed-cell torsion flow (stress mode: divided by t)
    double f4;     ///< open torsion factor
    double f5;     ///< 1 / t
};

/// Components of the stress factor vector.
struct VIRE_STRESS_FACTORS
{
    double g1;     ///< warping ordinate (stress mode: w / I_w)
    double g2, g3; ///< the reference point used
    double g4;     ///< sectorial first moment (stress mode: divided by t)
    double g5;     ///< 1 / t
};

/// The degree-5 polynomial through the end values a, b and the four deviations d at s.
double Eval_Line_Quintic(const double d[4], double a, double b, double s);

/// Centre-line integrals (thickness on the centre line) from s = -1 to s: area, integrals of y and z, of y2, z2
/// and y z about the origin. Null line: zeros. The three second-moment outputs may be null.
void Calc_Line_Part_Integrals(const VIRE_LINE* line, double s, double* A, double* S_y, double* S_z, double* I_yy,
                              double* I_zz, double* I_yz);

/// The point of the centre line at s; a null geometry gives (0, 0). Either output may be null.
void Calc_Line_Point(const VIRE_LINE_GEOMETRY* geometry, double s, double* y, double* z);

/// Thickness of the line at s from its end thicknesses.
double Line_Thickness_at(const VIRE_LINE& line, double s);

/// Shear factors at s; the angle turns (f1, f2) (reference kind 1: relative to the principal axes). Returns 1.
int Get_Line_Shear_Factors(const VIRE_LINE* line, VIRE_SHEAR_FACTORS* out, int reference_kind, double s, double angle,
                           int stress_mode);
/// Stress factors at s about the reference point (y0, z0) of the reference kind. Returns 1.
int Get_Line_Stress_Factors(const VIRE_LINE* line, int reference_kind, VIRE_STRESS_FACTORS* out, double s, double y0,
                            double z0, int stress_mode);

/// Extremes record of the sampling walks.
struct VIRE_EXTREMES_RECORD
{
    int first_sample; ///< 1 until the first sample
    int reference_kind;
    int samples; ///< per line
    int stress_mode;
    double angle;  ///< shear factors: rotation angle
    double y0, z0; ///< stress factors: reference point
    double minima[5];
    double maxima[5];
};

/// per_child callbacks: sample one line's shear factors, or its stress factors. Return 1.
int Collect_Line_Extremes(VIRE_LINE* line, int kind, void* record);
int Collect_Line_Stress_Extremes(VIRE_LINE* line, int kind, void* record);

/// Extremes of the shear factors over all lines of all parts; fewer than 2 samples means 11. Returns 1.
int Calc_Section_Extremes(int reference_kind, int samples, double minima[5], double angle, double maxima[5],
                          int stress_mode);
