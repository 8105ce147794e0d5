#pragma once
// Second moments, principal axes and section moduli: on the centreline model (every line a strip of its mean
// thickness along its centre line) and from the integrals of the result tree; the regularisation of a
// second-moment tensor before it is inverted; the unit normal-stress factors at a point; and the summary of an
// analysed part. cm units, radians; u is the principal axis within 45 degrees of y.

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"

/// Centreline second moments of the current section into its section values, the nodes' principal coordinates,
/// the section moduli and the asymmetry values. A principal moment below 0.0001 sets the build state 5.
void Calc_VIRE_Second_Moments();

/// Twelve times the integrals of z2, y2 and y z about the origin over the rectangle of width t centred on the
/// straight line from (y_a, z_a) to (y_e, z_e); all 0 for a line of zero length.
void Calc_Line_Rectangle_Moments(double* a, double* b, double* c, double y_a, double y_e, double z_a, double z_e,
                                 double t);

/// Centre-line integrals of an item (A_l ... Izz_l) to the first fourteen fields of values (cleared first).
void Calc_Section_Values_from_Integrals(const VIRE_RESULT_ITEM& integrals, VIRE_PART_VALUES* values);

/// The tensor [[a, c], [c, d]]: value = the product of its eigenvalues, inverted when positive. When one
/// eigenvalue is below 1e-6 of the other it is raised to 1e-6 of the other's size (own sign), the tensor is
/// rebuilt from them and the result is 0; else the tensor stays and the result is 1.
int Regularise_Moment_Tensor(double* a, double* d, double* c, double* value);

/// Factors 1/A, v/I_u and -u/I_v at (y, z) from the outline values of the whole section, so that
/// sigma = N f[0] + M_u f[1] + M_v f[2]. A null output is ignored.
void Calc_Unit_Normal_Stress_Factors(double out[3], double y, double z);

/// Fills the summary from a group item, its values and its shear-centre values. Returns 1.
int Fill_VIRE_Part_Summary(VIRE_SUMMARY_BLOCK* summary, const VIRE_RESULT_ITEM& item, const VIRE_PART_VALUES& values,
                           const VIRE_SHEAR_CENTRE_VALUES& centre);
