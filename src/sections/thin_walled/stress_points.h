#pragma once
// Stress points of the calculated thin-walled section: all unit stresses at a point of a line, computed once,
// and the stresses of any set of internal forces as their weighted sum. Internal forces may act at a force
// point and about axes of their own, each given absolutely or relative to the centroid, the shear centre or
// the principal axes.

/// Internal forces: N, M_y, M_z (normal stresses), V_y, V_z, T (shear stresses), B bimoment (normal stresses),
/// T_w warping torsion (shear stresses). Units as the caller chooses them consistently with the section in cm.
struct VIRE_FORCES
{
    double N, M_y, M_z;
    double V_y, V_z, T;
    double B, T_w;
};

/// Reference kinds of a point.
enum VIRE_POINT_KIND : int
{
    Point_Absolute = 0,
    Point_from_Centroid = 1,
    Point_from_Shear_Centre = 2,
};

/// Angle kind of the force axes: relative to the principal axes; any other value is absolute.
constexpr int Angle_from_Principal_Axes = 1;

/// Bits of VIRE_STRESS_POINT::flags.
enum VIRE_STRESS_POINT_FLAG : int
{
    Stress_Point_No_Normal = 0x1,
    Stress_Point_No_Shear = 0x2,
    Stress_Point_No_Warping = 0x4,
};

struct VIRE_STRESS_POINT
{
    int flags; ///< VIRE_STRESS_POINT_FLAG bits
    int line_id;
    double y, z; ///< the point, absolute, cm
    double s, q; ///< line coordinates; q limited to -1 ... +1
    int force_point_kind;
    int axis_kind;
    int pole_kind;
    double y_F, z_F;   ///< force point as given
    double axis_angle; ///< as given, rad
    double y_P, z_P;   ///< pole as given
    double y_F_abs, z_F_abs;
    double y_P_abs, z_P_abs;
    double t;         ///< plate thickness at the point
    double t_inverse; ///< 0 when t is 0
    double omega;     ///< warping ordinate about the pole
    double sigma_N, sigma_My, sigma_Mz;
    double tau_Vy, tau_Vz;
    double tau_T;      ///< the closed cells' flow over t plus tau_T_open
    double tau_T_open; ///< St. Venant part of tau_T, linear across the plate: -q·t/I_T
    double sigma_B;
    double tau_Tw;
};

/// All unit stresses at the point (y, z) of the line with this id. The force point (y_F, z_F) and the pole
/// (y_P, z_P) are given by their reference kinds, the force axes by their angle kind. 1, or 0 for a null out or
/// a line that does not exist or has no analysis result (unless all three flags are set).
int Calc_VIRE_Stress_Point(int line_id, double y, double z, int flags, int force_point_kind, double y_F, double z_F,
                           int axis_kind, double axis_angle, int pole_kind, double y_P, double z_P,
                           VIRE_STRESS_POINT* out);

/// The stresses of the forces at the point: out = (sigma, tau, sigma_v = sqrt(sigma2 + 3 tau2)). 1, or 0 with
/// zeros for a null point or forces (0 for a null out).
int Calc_Stress_Point_Stresses(const VIRE_STRESS_POINT* point, const VIRE_FORCES* forces, double out[3]);

/// The point made absolute by its kind: 1 for kinds 0, 1 and 2; 0 (point unchanged) for any other kind.
/// Outputs may be null.
int Get_VIRE_Absolute_Point(int kind, double y, double z, double* y_abs, double* z_abs);
/// The angle made absolute: 1 for kinds 0 and 1 (kind 1 adds the principal angle), 0 (unchanged) otherwise.
int Get_VIRE_Absolute_Angle(int kind, double angle, double* absolute);
/// Normal stress per unit N, M_y and M_z at the absolute point (y, z), forces acting at the force point about
/// the force axes. Zeros without section values. 1, or 0 for a null out.
int Calc_Unit_Normal_Stresses_at_Point(double y, double z, int force_point_kind, double y_F, double z_F, int axis_kind,
                                       double axis_angle, double out[3]);
