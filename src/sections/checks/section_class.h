#pragma once
// The cross-section class of a parametric or library steel profile under N, M_y and M_z (EN 1993-1-1, 5.5), the
// class required by the check method, and the shear-buckling limit of a web (EN 1993-1-5, 5.1(2)).
//
// N is positive for compression; N, M_y and M_z in N and Nmm so that the part stresses come out in N/mm².

#include <cstdio>

struct STEEL_PROFILE;

/// The per-part classes of the top part, the bottom part and the web part.
struct SECTION_PART_CLASSES
{
    int Top = 0;
    int Bottom = 0;
    int Web = 0;
};

/// Check methods of the class requirement.
enum SECTION_CHECK_METHOD : int
{
    Method_Elastic_Elastic = 0, ///< "Elastisch-Elastisch": class 3 allowed
    Method_Elastic_Plastic = 1, ///< "Elastisch-Plastisch" (and every value above): class 2 allowed
};

/// Section class: the largest part class; 0 not classified (no compression, editor section, trapezoid), −1 for
/// the default type. no_stress_rule sets γ_M0 to 0 for the call; standard_E takes ε with E = 210000 N/mm².
/// The utilisation (largest part utilisation against class k) goes through utilisation when given.
int Classify_Profile_Section(const STEEL_PROFILE* profile, double N, double M_y, double M_z, double gamma_M0,
                             int no_stress_rule, int standard_E, int* class_top, int* class_bottom, int* class_web,
                             int utilisation_class, double* utilisation, std::FILE* file, int detail,
                             const char* label);

/// The allowed class of a method: 3 for method 0, 2 above; 0 for a negative method.
int Get_Allowed_Section_Class(int method);

/// The c/t utilisation against the class the method allows; 0 for a negative method and an editor section.
double Calc_Profile_Class_Utilisation(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                                      double gamma_M0, int no_stress_rule, int standard_E, std::FILE* file, int detail);

/// 1 when the section class exceeds the class the method allows, else 0; writes its verdict line.
int Check_Profile_Class_for_Method(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                                   double gamma_M0, int no_stress_rule, int standard_E, std::FILE* file, int detail);

/// As Check_Profile_Class_for_Method without the σ_com,Ed rule, as a plate-buckling verdict of the whole profile.
int Check_Profile_Plate_Buckling(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                                 double gamma_M0, std::FILE* file, int detail);
/// The same for the class of the web part only.
int Check_Web_Plate_Buckling(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                             double gamma_M0, std::FILE* file, int detail);

/// 1 when h_p/t_p > 72ε/η + 0.001 (EN 1993-1-5, 5.1(2); η of the active annex, 1.0 without), else 0.
int Check_Web_Shear_Buckling(double h_p, double t_p, double epsilon, std::FILE* file, int detail);
