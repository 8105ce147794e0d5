#pragma once
// Section values of the current thin-walled section. Lengths in cm, angles in radians. Axes y and z are those
// of the section; centroidal values are about axes through the centroid parallel to y and z; u and v are the
// principal axes, u within 45 degrees of y. The analysis fills the record; a caller may write some values
// before the analysis and set the matching bits of the section's flags word to keep them.

struct VIRE_SECTION_VALUES
{
    double A;                 ///< area, cm2
    double y_s, z_s;          ///< centroid, cm
    double S_z, S_y;          ///< first moments A y_s and A z_s about the origin axes, cm3
    double I_y0, I_z0, I_yz0; ///< integrals of z2, y2, yz about the origin, cm4
    double I_T;               ///< St. Venant torsion constant, cm4
    double I_y, I_z, I_yz;    ///< second moments about the centroid, cm4
    double I_p;               ///< polar moment I_u + I_v, cm4
    double alpha;             ///< principal angle, -pi/4 to pi/4
    double I_u, I_v;          ///< principal second moments, cm4
    double W_u_pos, W_u_neg;  ///< elastic moduli I_u / v_max and I_u / v_min, cm3
    double W_v_pos, W_v_neg;  ///< elastic moduli I_v / u_max and I_v / u_min, cm3
    double r_u, r_v;          ///< asymmetry values: integrals of v(u2 + v2) over I_u and of u(u2 + v2) over I_v, cm
    double y_M, z_M;          ///< shear centre, cm
    double i_p2;              ///< I_p / A, cm2 (0 for an area of 0.001 or less)
    double r_w;               ///< warping asymmetry value, cm
    double I_wz, I_wy;        ///< sectorial products, cm5
    double I_w_c;             ///< I_w + (y_M - y_s) I_wz + (z_s - z_M) I_wy, cm6
    double I_w;               ///< warping constant about the shear centre, cm6
    double y_pl, z_pl;        ///< plastic neutral axes, cm
    double eta_y, eta_z;      ///< shear correction factors for V_y and V_z
    double W_pl_u, W_pl_v;    ///< plastic section moduli for bending about u and about v, cm3
    double w_min, w_max;      ///< extremes of the unit warping ordinate, cm2
    double tq_min, tq_max;    ///< extremes of the torsion factor
    double q_min, q_max;      ///< smallest and largest unit shear flow
    double tau_min, tau_max;  ///< smallest and largest unit shear stress
    double y_min, y_max;      ///< extents of the material, cm
    double z_min, z_max;
    double t_max; ///< largest plate thickness, cm
};

/// The values a caller may give before an analysis; the analysis saves them before it writes anything.
struct VIRE_GIVEN_VALUES
{
    double A, y_s, z_s, alpha, I_u, I_v;
    double W_u_pos, W_u_neg, W_v_pos, W_v_neg;
    double I_T, I_w, I_w_c, y_M, z_M, r_w, I_wz, I_wy;
    double W_pl_u, W_pl_v;
};
