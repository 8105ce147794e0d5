#pragma once
// Validation of a STEEL_PROFILE and its closed-form section values (mm units). Fillets are modelled as spandrels:
// a corner rounded with radius r differs from the sharp corner by (1 − π/4)·r², whose centroid lies 0.22337·r from
// both faces; their own second moments are neglected. Weld legs count in clear dimensions only.

#include "report/text/validation_notes.h"
#include "sections/profiles/steel_profile.h"

#include <cstdio>

/// (1 − π/4): spandrel area over r².
inline constexpr double Spandrel_Factor = 0.21460183660255172;
/// Distance of a spandrel's centroid from the two faces of its corner, over r.
inline constexpr double Spandrel_Centroid = 0.22337;

/// What the check of a profile found: its result and the lines and boxes it reports.
struct PROFILE_CHECK_FINDINGS
{
    int Result = 0; ///< 0 valid, 1 on any error
    /// In the order found, each beginning with the label: the error of the profile choice or of the section
    /// description (a red-marked line and a box), the weld throats raised to 3 mm (lines), the errors of the steel
    /// grade for the thickest plate (lines and boxes).
    VALIDATION_NOTES Notes;
};

/// Checks and normalises the profile and computes its section values as Check_Profile does; prints nothing. A null
/// label means "".
PROFILE_CHECK_FINDINGS Find_Profile_Check(STEEL_PROFILE& profile, const char* label);
/// The findings' lines into the list (none without one) and, with show, their message boxes; calculates nothing.
void Write_Profile_Check(const PROFILE_CHECK_FINDINGS& findings, std::FILE* file, int show);

/// Checks and normalises the profile and computes its section values: 0 valid, 1 on any error (written to the
/// list with a file, shown with show). Null profile and type 0 of kinds 0 and 1: 0, nothing done. The findings
/// with their lines written.
int Check_Profile(STEEL_PROFILE* profile, std::FILE* file, int show, const char* label);

/// Shear area parallel to the web, A_vz; reads the stored A.
double Calc_Profile_Shear_Area(const STEEL_PROFILE* profile);
/// Width of one side of the top (top nonzero) or bottom flange without fillet or weld.
double Calc_Profile_Flange_Width(const STEEL_PROFILE* profile, int top);
/// Second moments about the horizontal and the vertical centroidal axis; read the stored y_s, z_s.
double Calc_Profile_Iy(const STEEL_PROFILE* profile);
double Calc_Profile_Iz(const STEEL_PROFILE* profile);
/// Trapezoid of height h with parallel sides b and c ≥ b: area, I about its centroidal axis parallel to the sides,
/// centroid distance e from side b, I_sym about the symmetry axis. Outputs optional, all 0 for a degenerate one.
void Calc_Trapezoid_Values(double* area, double* I, double* e, double h, double b, double c, double* I_sym);
double Calc_Trapezoid_Area(double h, double b, double c);
/// St. Venant torsion constant of an a × b rectangle and optionally its torsion modulus; 0 for a side below 0.001.
double Calc_Rectangle_Torsion_Values(double a, double b, double* W_t);
/// HEA280 → HE280A, "heb 300" → "HE 300B"; other names unchanged.
void Normalize_HE_Profile_Name(char* name);

/// Plastic section moduli of the parts list of a standard shape (mm³), 0 for shapes without one.
void Calc_Profile_Plastic_Moduli(const STEEL_PROFILE* profile, double* W_pl_y, double* W_pl_z);
/// St. Venant torsion constant of a standard shape (mm⁴): thin-walled closed forms with the fillet term of rolled
/// I sections; 0 for shapes without one.
double Calc_Profile_Torsion_Constant(const STEEL_PROFILE* profile);
/// The torsion term α·D⁴ of one web-to-flange junction of an I or T section (any unit of length⁴): the inscribed
/// circle D = ((r + t_w/2)² + (r + t_f)² − r²)/(2r + t_f) with α = (t_w/t_f)(0.145 + 0.1 r/t_f) (t_f/t_w for a web
/// thicker than its flange), r the root radius
/// (0 for a welded junction, D = (t_f² + t_w²/4)/t_f). With the flanges' (b − 0.63 t_f) t_f³/3 and the web's
/// (h − 2 t_f) t_w³/3 it gives the published I_t of rolled sections (HEB 300: 185.0 cm⁴, IPE 300: 20.12 cm⁴).
double Calc_I_Junction_Torsion(double t_f, double t_w, double r);
