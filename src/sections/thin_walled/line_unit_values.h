#pragma once
// Unit values along one line of the calculated section and their extremes over the section: shear flows and
// stresses per unit shear force and torsion, warping ordinates and warping stresses. Each out record holds five
// values; s runs from -1 at the line's start to +1 at its end.

struct VIRE_LINE;

/// Flows per unit V_y and V_z turned to the force axes, the closed-cell torsion flow, the line's open torsion
/// constant over (I_T of the section x line length), and 1/t.
void Get_VIRE_Line_Shear_Flows(const VIRE_LINE* line, double s, int axis_kind, double axis_angle, double out[5]);
/// The same as stresses: flows x 1/t, torsion flow x 1/t, t / I_T, 1/t.
void Get_VIRE_Line_Shear_Stresses(const VIRE_LINE* line, double s, int axis_kind, double axis_angle, double out[5]);
/// Extremes over all lines, each sampled at n points (11 when n < 2), of the five flow or stress values.
void Calc_VIRE_Shear_Flow_Extremes(int axis_kind, double axis_angle, int n, double min[5], double max[5]);
void Calc_VIRE_Shear_Stress_Extremes(int axis_kind, double axis_angle, int n, double min[5], double max[5]);
/// Warping ordinate at s about the pole, the pole (absolute), the unit warping value of the line, 1/t.
void Get_VIRE_Line_Warping(const VIRE_LINE* line, double s, int pole_kind, double y_P, double z_P, double out[5]);
/// The ordinate about the shear centre over the warping constant, the shear centre, the unit warping value x 1/t,
/// 1/t.
void Get_VIRE_Line_Warping_Stresses(const VIRE_LINE* line, double s, double out[5]);
/// Extremes over all lines at n points (11 when n < 2) of the five values of the warping ordinates (0) or of
/// the warping stresses (1).
void Calc_VIRE_Warping_Extremes_0(int pole_kind, double y_P, double z_P, int n, double min[5], double max[5]);
void Calc_VIRE_Warping_Extremes_1(int pole_kind, double y_P, double z_P, int n, double min[5], double max[5]);
/// Extremes of the unit normal stresses per N, M_y and M_z over all outline points of all lines.
void Calc_VIRE_Normal_Stress_Extremes(int force_point_kind, double y_F, double z_F, int axis_kind, double axis_angle,
                                      double min[3], double max[3]);
