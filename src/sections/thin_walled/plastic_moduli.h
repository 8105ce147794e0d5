#pragma once
// Plastic section moduli of the calculated thin-walled section for bending about four axes through its
// centroid (0, pi/2, the principal angle alpha and alpha + pi/2), found as limit states of the strain-plane
// engine on the material section with the default steel law. Variant A searches the limit state with the warping
// factor off, from a start plane; variant B lets the engine include the groups' own strains. Works only in
// the extended mode; failures give W = -1.

/// One bending axis and its plastic limit state.
struct VIRE_PLASTIC_ROW
{
    double y0, z0;   ///< point on the bending axis: the centroid, cm
    double angle;    ///< direction of the bending axis, rad
    double W;        ///< plastic section modulus M_R / sigma_R, cm3; -1 without a limit state
    double y_n, z_n; ///< a point of the plastic neutral axis, cm
    double beta;     ///< direction of the neutral axis relative to the bending axis, rad
    double W_perp;   ///< moment about the perpendicular axis of the limit state over sigma_R, cm3
    double W_w;      ///< bimoment of the limit state over sigma_R, cm4
    double e3, e4;   ///< curvature and warping factor of the limit strain plane
};

/// Rows 0 to 3 variant A, rows 4 to 7 variant B, for the axes 0, pi/2, alpha, alpha + pi/2.
struct VIRE_PLASTIC_ROWS
{
    VIRE_PLASTIC_ROW row[8];
};

struct XMASQUE_SECTION;
struct STRAIN_PLANE_OPTIONS;

/// 1 computed, 0 not (null out, no extended mode, or no material section); the rows are zeroed with W = -1
/// first in every case but a null out.
int Calc_VIRE_Plastic_Moduli(VIRE_PLASTIC_ROWS* out);
/// Both variants for one bending axis through (y0, z0) at the angle (cm, rad); sigma_R in kN/m2.
void Calc_VIRE_Plastic_Rows_for_Direction(XMASQUE_SECTION* section, VIRE_PLASTIC_ROW* row_A, VIRE_PLASTIC_ROW* row_B,
                                          double sigma_R, double y0, double z0, double angle);
/// One variant (0 = A, 1 = B) for one bending axis, with the engine options and the factors saved by the caller.
void Calc_VIRE_Plastic_Row(XMASQUE_SECTION* section, VIRE_PLASTIC_ROW* row, const STRAIN_PLANE_OPTIONS& options,
                           double sigma_R, double y0, double z0, double angle, const double* saved_factors,
                           int variant);
