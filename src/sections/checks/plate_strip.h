#pragma once
// Check of a unit-width strip of a plate of thickness t under the plate forces of one FE node: the stresses at both
// faces and across the thickness, and their utilisations against design strengths.
//
// Across the thickness the in-plane stresses are linear (membrane part constant, bending part 6m/t²) and the
// transverse shear stresses parabolic (1.5·v/t at mid-plane, zero at the faces). Depths are the relative ζ from −1
// (face −: bending stresses subtracted) to +1 (face +: added), 0 the mid-plane.

/// Plate forces per unit width: membrane forces in kN/m, transverse shear forces in kN/m, moments in kNm/m.
struct PLATE_STRIP_FORCES
{
    double n_x = 0.0, n_y = 0.0, n_xy = 0.0;
    double v_x = 0.0, v_y = 0.0;
    double m_x = 0.0, m_y = 0.0, m_xy = 0.0;
};

/// The input record of the check. Mask bits: those of Section_Check_Mask (check_kinds.h): 0x4 normal stresses of
/// both signs, 0x100 compression, 0x200 tension, 0x8 shear, 0x10 equivalent stress.
struct PLATE_STRIP_CHECK
{
    int Kind = 0;   ///< not read here
    double t = 0.0; ///< cm
    int Mask = 0;
    int Grade_Id = 0; ///< steel grade id of the grade library
    double Gamma = 1.0;
};

/// Design strengths in MN/m²; a limit of 0 or less switches its check off.
struct PLATE_STRIP_LIMITS
{
    double Compression = 0.0, Tension = 0.0, Shear = 0.0, Equivalent = 0.0;
};

/// The in-plane stresses of one face with their principal values (MN/m², degrees).
struct PLATE_STRIP_FACE
{
    double sigma_x = 0.0, sigma_y = 0.0, tau_xy = 0.0;
    double sigma_1 = 0.0, sigma_2 = 0.0;
    double Radius = 0.0;    ///< Mohr radius: the largest in-plane shear stress
    double Direction = 0.0; ///< of σ_1, degrees
};

struct PLATE_STRIP_STRESSES
{
    PLATE_STRIP_FACE Face_Minus, Face_Plus;
    double tau_xz = 0.0, tau_yz = 0.0; ///< at mid-plane
    double sigma_max = 0.0, sigma_min = 0.0, tau_max = 0.0, sigma_v = 0.0, sigma_abs_max = 0.0;
    double Position_sigma_max = 0.0, Position_sigma_min = 0.0, Position_tau_max = 0.0, Position_sigma_v = 0.0,
           Position_abs_max = 0.0; ///< ζ
};

struct PLATE_STRIP_UTILISATIONS
{
    double U_c = 0.0, U_t = 0.0, U_tau = 0.0, U_v = 0.0;
    double U_max = 0.0;    ///< the largest of the four
    double U_normal = 0.0; ///< max(U_c, U_t)
    double Position = 0.0; ///< ζ of the stress that gives U_max
};

/// 1; 0 when a pointer is null (nothing written).
int Calc_Plate_Strip_Stresses(const PLATE_STRIP_CHECK* check, const PLATE_STRIP_FORCES* forces,
                              PLATE_STRIP_STRESSES* stresses);
/// 1; 0 when a pointer is null.
int Calc_Plate_Strip_Utilisations(const int* mask, const PLATE_STRIP_LIMITS* limits,
                                  const PLATE_STRIP_STRESSES* stresses, PLATE_STRIP_UTILISATIONS* utilisations);
/// The whole check with the strengths of the grade (f_y(t)/γ, shear f_y(t)/(γ·√3)); 1 only when every step
/// succeeded (an unknown grade gives 0, with the utilisations of its fallback strengths).
int Check_Plate_Strip(const PLATE_STRIP_CHECK* check, const PLATE_STRIP_FORCES* forces, PLATE_STRIP_STRESSES* stresses,
                      PLATE_STRIP_UTILISATIONS* utilisations);
