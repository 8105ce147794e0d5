#pragma once
// Plastic resistance of a member cross-section of a standard shape by the closed formulas of EN 1993-1-1, 6.2:
// I and H shapes (also with unequal flanges), rectangular and circular hollow sections and flat bars, under axial
// force, biaxial bending, biaxial shear and St. Venant torsion, with the interactions of 6.2.6 to 6.2.10.
//
// Units: N, Nmm, Nmm² and the profile's mm; tension positive.

#include <cstdio>
#include <string>

struct STEEL_MATERIAL;
struct STEEL_PROFILE;

/// The internal forces of the standard-section check.
struct STANDARD_SECTION_FORCES
{
    double N = 0.0;   ///< N, tension positive
    double M_y = 0.0; ///< Nmm
    double M_z = 0.0; ///< Nmm
    double V_y = 0.0; ///< N
    double V_z = 0.0; ///< N
    double T = 0.0;   ///< St. Venant torsion, Nmm
    double M_w = 0.0; ///< warping torsional moment, Nmm
    double B = 0.0;   ///< bimoment, Nmm²
};

/// Results of Check_Standard_Section_Resistance.
enum STANDARD_RESISTANCE_RESULT : int
{
    Standard_Checked = 0,        ///< checked, or nothing to check
    Standard_Not_Applicable = 2, ///< the caller uses another method
};

/// A working resistance with its report label ("pl," and one letter a reduction: "T,", "V,", "N,").
struct LABELLED_RESISTANCE
{
    double Value = 0.0;
    std::string Label = "pl,";
};

/// Every value of one check, for the report.
struct STANDARD_RESISTANCE_CHECK
{
    STANDARD_SECTION_FORCES Forces;
    int Type = 0;
    double f_y = 0.0, Gamma = 1.0;
    double N_pl = 0.0, M_pl_y = 0.0, M_pl_z = 0.0, V_pl_y = 0.0, V_pl_z = 0.0, Tau_Rd = 0.0;
    LABELLED_RESISTANCE N_Rd, M_y_Rd, M_z_Rd, V_y_Rd, V_z_Rd;
    /// The bending resistances as the axial force finds them (after the reductions for torsion and shear): the
    /// report names them as the factors of the reduction for N.
    LABELLED_RESISTANCE M_y_Rd_before_N, M_z_Rd_before_N;
    double A = 0.0, A_V = 0.0;
    double A_vy = 0.0, A_vz = 0.0; ///< mm², the shear areas of V_pl,y and V_pl,z
    std::string Area_Label;
    // Torsion
    double W_t = 0.0, Tau_t = 0.0, U_T = 0.0;
    double f_T_y = 1.0, f_T_z = 1.0;
    // Shear
    double U_V_y = 0.0, U_V_z = 0.0, Rho_y = 0.0, Rho_z = 0.0;
    // Axial force and bending
    /// a of the reduction of M_y (and of the I family's M_z); a_z that of M_z, a_f of a hollow section (6.40).
    double U_N = 0.0, n = 0.0, a = 0.0, a_z = 0.0, f_N_y = 1.0, f_N_z = 1.0;
    double Exponent_y = 1.0, Exponent_z = 1.0, Term_y = 0.0, Term_z = 0.0, U_M = 0.0;
    double U = 0.0;
    bool No_Axial_Resistance = false;
    // The steps the chain reached, for the report.
    bool Torsion_Checked = false, Shear_Checked = false, Shear_Reduction = false, Axial_Checked = false;
    bool Bending_with_Shear = false, Bending_with_Axial = false, Bending_Checked = false;
};

/// The chain of partial checks on the plastic resistances already filled in check (torsion, shear, axial force,
/// bending with its reductions). Returns U, −1 when shear and torsion leave no axial resistance.
double Calc_Standard_Section_Utilisation(STANDARD_RESISTANCE_CHECK& check, const STEEL_PROFILE& profile);

/// The whole check with its report. U_max, U and U_ct may be null, but U must be given with U_max. shear_epsilon is
/// the ε of the shear buckling limit of the webs (SECTION_SHEAR::Epsilon; 0: that of the profile's steel), and
/// steel_by_thickness the steel whose thickness ranges give each wall its f_y (SECTION_SHEAR::Steel_by_Thickness).
int Check_Standard_Section_Resistance(STEEL_PROFILE* profile, double gamma, int rule_switch, int fire_switch,
                                      int check_switch, double N, double M_y, double M_z, double V_y, double V_z,
                                      double T, double M_w, double B, double* U_max, double* U, double* U_ct,
                                      std::FILE* file, int detail, double shear_epsilon = 0.0,
                                      const STEEL_MATERIAL* steel_by_thickness = nullptr);

/// The report of the chain (headings, reduced resistances and verdicts); the force header and resistances line.
void Write_Standard_Section_Header(std::FILE* file, const STANDARD_RESISTANCE_CHECK& check);
void Write_Standard_Section_Resistances(std::FILE* file, const STANDARD_RESISTANCE_CHECK& check, int fire_switch);
void Write_Standard_Section_Chain(std::FILE* file, const STANDARD_RESISTANCE_CHECK& check, int detail);
