#pragma once
// Stresses of a load case at the stress points of the current section, and the transfer of internal forces
// between a load reference point and the section's centroid and shear centre. Forces in kN, moments kNcm,
// bimoment kNcm², stresses kN/cm².

/// sigma, tau and sigma_v = sqrt(sigma² + 3 tau²) (EN 1993-1-1 (6.1)) at every stress point of
/// Cur_Section_Work, with their extremes. The forces are first taken into the axes the section was built for
/// (Cur_Section_Axis_Type; type 4 corrects M_y and V_z of an unsymmetric section). Returns 0.
int Calc_Section_Point_Stresses(double N, double V_y, double V_z, double T, double M_y, double M_z, double T_w,
                                double B);
int Calc_Section_Point_Stresses_without_Warping_Torsion(double N, double V_y, double V_z, double T, double M_y,
                                                        double M_z, double B);

/// Forces at the load reference point (y0, z0, sectorial coordinate omega0) moved to the centroid (ys, zs) and
/// the shear centre (ym, zm), then turned by the angle (rad). X passes unchanged. Returns 0.
int Move_Forces_to_Section_Axes(double y0, double z0, double omega0, double angle, double ys, double zs, double ym,
                                double zm, double* N, double* V_y, double* V_z, double* X, double* M_y, double* M_z,
                                double* T_t, double* B_m);
/// The inverse of Move_Forces_to_Section_Axes. Returns 0.
int Move_Forces_from_Section_Axes(double y0, double z0, double omega0, double angle, double ys, double zs, double ym,
                                  double zm, double* N, double* V_y, double* V_z, double* X, double* M_y, double* M_z,
                                  double* T_t, double* B_m);
