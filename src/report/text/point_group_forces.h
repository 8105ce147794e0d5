#pragma once
// Elastic distribution of in-plane forces and a torsional moment over a group of points (the bolts of a joint, as
// in EN 1993-1-8, 3.12 and the elastic bolt-group method): each point takes a share of the forces proportional to
// its weight and a share of the moment proportional to its distance from the group's centroid.
//
// Coordinates in mm, forces in N, moments in N*mm; the derivation written into the list prints kN, kNm and cm2.

#include <cstdio>
#include <vector>

/// The group values of a force computation.
struct POINT_GROUP_VALUES
{
    double y_s = 0.0; // centroid, mm
    double z_s = 0.0;
    double weight_sum = 0.0; // A': for unweighted points their number
    double sum_w_dz2 = 0.0;  // sum of w (z - z_s)^2, mm2
    double sum_w_dy2 = 0.0;  // sum of w (y - y_s)^2, mm2
    double polar_sum = 0.0;  // I_p' that the computation used
};

/// Reference points of the second moments.
enum POINT_GROUP_REFERENCE : int
{
    POINT_GROUP_ABOUT_CENTROID = 0,
    POINT_GROUP_ABOUT_ORIGIN = 1,
    POINT_GROUP_ABOUT_POINT = 2, // any other mode: about (y_r, z_r)
};

/// How the moment is carried.
enum POINT_GROUP_DISTRIBUTION : int
{
    POINT_GROUP_POLAR = 0,
    POINT_GROUP_Y_DISTANCES = 1, // the moment acts only through y-distances
    POINT_GROUP_Z_DISTANCES = 2, // only through z-distances
};

/// Weight sum, centroid and second moments about the reference point; every output may be null. Weights null: 1.
void Calc_Point_Group_Properties(int n, const double* y, const double* z, const double* w, double* y_s, double* z_s,
                                 double* weight_sum, double* sum_w_dz2, double* sum_w_dy2, double* polar_sum,
                                 int reference_mode, double y_r, double z_r);

/// The largest resultant point force in N, or with a selected point k (0 <= k < n) that point's force and its
/// components. Forces V_y, V_z act at (y_F, z_F); M_x about the x axis. A moment that the group cannot carry (all
/// points on one spot) goes to uncarried_moment and, with a file, to a warning line. With a file and detail above 0
/// the derivation is written into the list (polar distribution only). Outputs may be null; without both force
/// outputs no point is selected.
double Calc_Point_Group_Forces(int n, const double* y, const double* z, const double* w, double V_y, double V_z,
                               double M_x, double y_F, double z_F, int selected, int distribution, double* T_y,
                               double* T_z, double* uncarried_moment, std::FILE* file, int detail);

/// The shares of one point (N).
struct POINT_GROUP_SHARE
{
    double y = 0.0, z = 0.0; ///< mm, the point
    double T_y = 0.0, T_z = 0.0;
    double T = 0.0; ///< the resultant
};
/// The distribution over the whole group, formed before anything is printed: the group values, the forces at the
/// centroid and each point's share. A moment that the group cannot carry (I_p' = 0) stays uncarried.
struct POINT_GROUP_FORCES
{
    bool Loaded = false; ///< at least one point and a force or moment: otherwise every share is 0 and nothing prints
    bool Weighted = false;
    int Distribution = POINT_GROUP_POLAR;
    POINT_GROUP_VALUES Group;
    double V_y = 0.0, V_z = 0.0, M = 0.0; ///< N, N·mm: at the centroid
    double Moment_Sum = 0.0;              ///< I_p' (or the y- or z-part) that carries M
    double Uncarried = 0.0;               ///< N·mm
    std::vector<POINT_GROUP_SHARE> Points;
};
/// The distribution of Calc_Point_Group_Forces over every point; it prints nothing. Weights null: 1.
POINT_GROUP_FORCES Point_Group_Forces(int n, const double* y, const double* z, const double* w, double V_y, double V_z,
                                      double M_x, double y_F, double z_F, int distribution);
/// The text of point k of the distribution: with detail above 0 first the group values (polar distribution only),
/// then the point's line and the warning of an uncarried moment; nothing for a group without load.
void Write_Point_Group_Share(const POINT_GROUP_FORCES& forces, int k, std::FILE* file, int detail);

/// The material factor epsilon = sqrt(235 / f_y * E / 210000) of EN 1993-1-1, Table 5.2 (f_y and E in N/mm2; E below
/// 0.001 is taken as 210000). 0 for f_y below 0.001. With a file the derivation continues the open list line.
double Calc_Epsilon(double f_y, double E, std::FILE* file);
