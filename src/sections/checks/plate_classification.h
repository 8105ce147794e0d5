#pragma once
// c/t classification of one plane plate element (EN 1993-1-1, Table 5.2; EN 1999-1-1, Table 6.2 for the buckling
// classes of aluminium), its c/t utilisation against the limit of a chosen class, and its report text.
//
// α is the compressed fraction of the element width: α >= 1000 uniform compression (ψ = 1), 0.99 < α < 1000 the
// whole element compressed with ψ = 1 − 1/α, 0.49 < α <= 0.5 pure bending (above 0.5 the limits of compression and
// bending). For kinds 1 to 4 a negative α is the same fraction with the free edge of the outstand in tension; for an
// internal element it means no compression.

#include <cstdio>

#include "standards/materials/steel_material.h"

struct STEEL_PROFILE;

/// Kind of a plate element.
enum PLATE_ELEMENT_KIND : int
{
    Plate_Internal = 0,        ///< supported on both edges (also every value not listed)
    Plate_Outstand = 1,        ///< supported on one edge
    Plate_Circular_Hollow = 2, ///< the ratio is d/t
    Plate_Angle_Leg = 3,       ///< h/t <= 15ε only
    Plate_Angle = 4,           ///< (b + h)/(2t) <= 11.5ε only
};

/// The kind of a plate element as an integer, as the joint components pass it.
using Plate_Element_Kind = int;

inline constexpr double Alpha_Uniform_Compression = 1000.0;

/// The classification of one element, all ratios in multiples of ε (ε² for circular hollow sections).
struct PLATE_CLASSIFICATION
{
    int Class = 0; ///< 1 to 4; 0 not classified
    int Kind = Plate_Internal;
    bool Aluminium = false;
    bool Free_Edge_in_Tension = false;
    double Epsilon = 0.0;
    double r = 0.0; ///< (c/t)/ε (/ε² for circular hollow), times η for aluminium
    double Alpha = 0.0;
    double Psi = 1.0;
    double k_sigma = 0.0;
    double Eta = 1.0;
    double Beta[3] = {}; ///< limits of classes 1, 2, 3
    const char* Load_Word = nullptr;
    bool Load_Word_Has_k_sigma = false;
    bool Load_Word_Has_Eta = false;
    // The rule for stresses below the yield strength (steel only).
    bool Stress_Rule_Applied = false;
    double Sigma_com = 0.0;
    double Stress_Factor = 0.0;
    double Beta3_Before = 0.0;
    double Utilisation = 0.0;
};

/// Classifies the element: kind, unwelded switch (1 rolled), c/t, α, σ_com,Ed (N/mm², compression positive, 0 when
/// not given), γ_M0 (0 switches the σ_com,Ed rule off), utilisation class k (0 none; 1, 2, 3 and above).
PLATE_CLASSIFICATION Calc_Plate_Classification(const STEEL_MATERIAL& material, int kind, int unwelded, double c_t,
                                               double alpha, double sigma_com, double gamma_M0, int utilisation_class);

/// EN 1993-1-1, Table 5.2: the limits of classes 1 and 2 from the compressed fraction of the plastic stress
/// distribution (alpha_plastic), that of class 3 from the elastic one (alpha, as Calc_Plate_Classification takes it).
/// Aluminium and the circular, angle and leg kinds keep the elastic α for all classes.
PLATE_CLASSIFICATION Calc_Plate_Classification_Plastic(const STEEL_MATERIAL& material, int kind, int unwelded,
                                                       double c_t, double alpha, double alpha_plastic, double sigma_com,
                                                       double gamma_M0, int utilisation_class);

/// The report text: detail 0 nothing, 1 one line, 2 and above the full text. Label may be null.
void Write_Plate_Classification(std::FILE* file, const PLATE_CLASSIFICATION& result, int unwelded,
                                int utilisation_class, int detail, const char* label);

/// Class 1 to 4, 0 when not classified; U through utilisation when given; the text when file and detail > 0.
int Classify_Plate_Element(const STEEL_MATERIAL* material, int kind, int unwelded, double c_t, double alpha,
                           double sigma_com, double gamma_M0, int utilisation_class, double* utilisation,
                           std::FILE* file, int detail, const char* label);

/// As Classify_Plate_Element, classes 1 and 2 by the plastic compressed fraction (Calc_Plate_Classification_Plastic).
int Classify_Plate_Element_Plastic(const STEEL_MATERIAL* material, int kind, int unwelded, double c_t, double alpha,
                                   double alpha_plastic, double sigma_com, double gamma_M0, int utilisation_class,
                                   double* utilisation, std::FILE* file, int detail, const char* label);

/// A single rolled plate b × t under the compressive force F (N) in uniform compression; 0 when b or t < 0.001.
int Classify_Plate_by_Size(int kind, double b, double t, const STEEL_MATERIAL* material, double force, double gamma_M0,
                           std::FILE* file, int detail);

/// 1 when a stiffener a × b under F is of class 4 (outstand, unwelded, uniform compression), else 0.
int Classify_Stiffener(double a, double b, const STEEL_MATERIAL* material, double force, double gamma_M0,
                       std::FILE* file, int detail);

/// The clear outstand of the narrower flange beyond the web, mm: max(0, (b_top − t_w − max(0, b_top − b_bot))/2).
double Calc_Outstand_Width(const STEEL_PROFILE* profile);

/// 1 when a parametric I, H, DIL, S or W profile has 3·t_w + 2·s > b for its top or bottom flange (s the root
/// radius of a rolled profile, else √2 times the weld throat, 0 for a butt weld), else 0.
int Profile_Flange_Too_Narrow(const STEEL_PROFILE* profile);
