#pragma once
// Value records of the outline model: the elastic values of a result item, the shear-centre and warping values
// of a part, the summary of an analysed section, and the three blocks that the analysis keeps for the whole
// section. Lengths in cm, angles in radians; u is the principal axis within 45 degrees of y, v the other.

/// Elastic section values of a result item (line, part or whole section). Every field not computed stays 0.
struct VIRE_PART_VALUES
{
    double A;                      ///< 1: area
    double y_s, z_s;               ///< 2, 3: centroid
    double Iy1, Iz1;               ///< 4, 5: integrals of y and z about the origin
    double Izz, Iyy, Iyz;          ///< 6, 7, 8: integrals of z2, y2, y z about the origin
    double I_y, I_z, I_yz;         ///< 9, 10, 11: the same about the centroid (I_y of z2)
    double alpha;                  ///< 12: principal angle, within +-pi/4
    double I_u, I_v;               ///< 13, 14: principal second moments
    double r_v, r_u;               ///< 15, 16: (1/I_v) integral u(u2 + v2), (1/I_u) integral v(u2 + v2)
    double dy_min, dy_max;         ///< 17, 18: y extents relative to the centroid
    double dz_min, dz_max;         ///< 19, 20: z extents relative to the centroid
    double range2_min, range2_max; ///< 21, 22: the third extent pair
    double W_y_min, W_y_max;       ///< 23, 24: I_y / (z_min - z_s), I_y / (z_max - z_s)
    double W_z_min, W_z_max;       ///< 25, 26: I_z / (y_min - y_s), I_z / (y_max - y_s)
    double Wk_y_min, Wk_y_max;     ///< 27, 28: unsymmetric bending, 1 / k_y extremes (tree items only)
    double Wk_z_min, Wk_z_max;     ///< 29, 30: 1 / k_z extremes
    double u_min, u_max;           ///< 31, 32: outline extents in principal coordinates (tree items only)
    double v_min, v_max;           ///< 33, 34
    double W_u_min, W_u_max;       ///< 35, 36: I_u / v_min, I_u / v_max
    double W_v_min, W_v_max;       ///< 37, 38: I_v / u_min, I_v / u_max
};

/// Shear centre and warping values of a part.
struct VIRE_SHEAR_CENTRE_VALUES
{
    double y_M, z_M;     ///< shear centre
    double w_min, w_max; ///< extremes of the warping ordinate about the shear centre
    double I_w;          ///< warping constant about the shear centre, cm6 (0 when negligible)
    double I_w_plus;     ///< I_w + S_t
    double P_wz, P_wy;   ///< transfer terms
    double r_w;          ///< Wagner term: integral of w_M (y2 + z2) dA over I_w, cm
};

/// Summary of an analysed section (or part), from its group item, values and shear-centre values.
struct VIRE_SUMMARY_BLOCK
{
    int part_count, cell_count;
    double y_min, y_max, z_min, z_max;     ///< outline box
    double dy_min, dy_max, dz_min, dz_max; ///< box relative to the centroid
    double u_min, u_max, v_min, v_max;
    double width_y, width_z, width_u, width_v;
    double t_min, t_max;
    double outline_outer, outline_cells, outline_total;
    double A, y_s, z_s, alpha;
    double Izz0, Iyy0, Iyz0; ///< integrals of z2, y2, y z about the origin
    double I_y, I_z, I_yz;
    double i_Iy, i_Iz, i_Iyz;                        ///< sqrt(|I / A|)
    double W_y_top, W_y_bottom, W_z_right, W_z_left; ///< |V24|, |V23|, |V26|, |V25|
    double W_y_smaller, W_z_smaller;                 ///< smaller of each pair
    double I_u, I_v, I_p;                            ///< I_p = I_u + I_v
    double I_M;                                      ///< polar moment about the shear centre
    double i_u, i_v, i_p;
    double W_u_top, W_u_bottom, W_v_right, W_v_left; ///< |V36|, |V35|, |V38|, |V37|
    double W_u_smaller, W_v_smaller;
    double y_M, z_M;
    double dy_M, dz_M; ///< shear centre relative to the centroid
    double u_M, v_M;   ///< the same in principal coordinates
    double I_w_plus, I_w;
    double i_w; ///< sqrt(|I_w / I_M|)
    double P_wz, P_wy;
    double w_min, w_max;
    double W_w_min, W_w_max, W_w_smaller; ///< |I_w / w_min|, |I_w / w_max| and the smaller
    double I_T, It_open, It_cells;
    double K_yy, K_zz, K_yz;
    double A_Vy, A_Vz; ///< A / K_yy, A / K_zz
    double K_uu, K_vv;
    double A_Vu, A_Vv;
    double i_M;          ///< sqrt(I_M / A)
    double r_u_M, r_v_M; ///< V15 - 2 u_M, V16 - 2 v_M
    double r_w;
};

/// The three value blocks of the outline model for the whole section, kept by the analysis.
struct VIRE_OUTLINE_BLOCKS
{
    VIRE_SHEAR_CENTRE_VALUES reference; ///< shear centre and warping of the whole section
    VIRE_PART_VALUES centre_line;       ///< the fourteen values of the centre-line integrals
    VIRE_PART_VALUES section;           ///< the outline values of the whole section
};

extern VIRE_OUTLINE_BLOCKS VIRE_Outline_Blocks;
