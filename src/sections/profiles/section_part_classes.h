#pragma once
// c/t limits of the plate parts of the current section for the cross-section classes 1 to 3 (EN 1993-1-1,
// Table 5.2; DIN 18800-1, Tables 12 to 15; EN 1999-1-1, Table 6.2), and the largest ratio c/t ÷ limit per class
// over the outstand and the internal parts. Stresses N/mm², tension positive; read after
// Calc_Section_Point_Stresses.

#include "sections/checks/check_kinds.h"
#include "sections/profiles/current_section.h"

struct CUR_SECTION_WORK;
struct STEEL_MATERIAL;

/// Option flags of the classification.
enum CLASSIFY_OPTION : int
{
    Classify_Reduced_Stress = 0x1,      ///< EN 1993-1-1 5.5.2(9): class 3 limit for sigma_com below f_y / gamma_M0
    Classify_Alpha_One = 0x2,           ///< alpha = 1 for classes 1 and 2 whatever the stress distribution
    Classify_Given_Epsilon = 0x4,       ///< epsilon from CLASSIFY_INPUT::epsilon
    Classify_Buckling_Class_B = 0x1000, ///< EN 1999-1-1 only
    Classify_Welded = 0x2000,           ///< EN 1999-1-1 only
};

struct CLASSIFY_INPUT
{
    int family = Family_EN_1993_1_1; ///< CHECK_FAMILY; Kind_EN_1993_2025 selects the newer edition
    int flags = 0;
    double f_y = 235.0;                        ///< N/mm²; 0 or less: epsilon not scaled by f_y
    double E = 210000.0;                       ///< N/mm²; 0 or less: no scaling by E
    double stress_limit = 235.0;               ///< N/mm²; 0 or less: no reduced-stress rule
    double epsilon = 1.0;                      ///< with Classify_Given_Epsilon
    const CUR_SECTION_WORK* section = nullptr; ///< null: Cur_Section_Work
    /// The steel whose f_y (valued for the thickest part) f_y and stress_limit were formed from: each part takes its
    /// own thickness range's f_y in their place (EN 1993-1-1 Table 3.1, ε of Table 5.2 by the part's f_y). Null:
    /// one f_y for every part.
    const STEEL_MATERIAL* steel = nullptr;
};

struct PLATE_ELEMENT_INPUT
{
    int family = Family_EN_1993_1_1;
    int flags = 0;
    int part_code = 0; ///< SECTION_PART_CODE
    double f_y = 235.0, E = 210000.0, stress_limit = 235.0;
    double stress_start = 0.0, stress_end = 0.0; ///< N/mm², tension positive
    double epsilon = 1.0;
    /// EN 1993-1-1: the compressed fraction of the part under the plastic stress distribution, which sets the
    /// limits of classes 1 and 2 (Table 5.2); below 0 not given: the elastic 1/(1 − ψ).
    double plastic_alpha = -1.0;
};

struct PLATE_ELEMENT_LIMITS
{
    double epsilon = 1.0, epsilon_3 = 1.0, alpha = 1.0, psi = 1.0, k_sigma = 0.0;
    double stress_ratio = 1.0;          ///< σ_2/σ_1 of the part's ends; ψ is this, but at least −1
    double limit[3] = {};               ///< c/t limits of classes 1, 2, 3
    bool class_3_takes_k_sigma = false; ///< the class-3 limit is a multiple of √k_σ (outstands, Table 5.2)
    /// An internal part with α ≤ 0.5 under EN 1993-1-1: the limits of classes 1 and 2 are those of α = 0.5 (72ε,
    /// 83ε), not 36ε/α and 41.5ε/α.
    bool alpha_taken_as_half = false;
};

/// Which condition of Table 5.2 a governing ratio comes from.
enum CLASSIFY_CONDITION : int
{
    Condition_None = 0,
    Condition_Part = 1,       ///< c/t of one plate part (d/t of a circular wall)
    Condition_Angle_Leg = 2,  ///< an angle in compression: h/t of its longer leg ≤ 15ε (class 3, sheet 3)
    Condition_Angle_Mean = 3, ///< an angle in compression: (b + h)/2t ≤ 11.5ε
};

/// The figures behind one governing ratio, so that a report can show how it was found.
struct CLASSIFY_GOVERNING
{
    int condition = Condition_None;    ///< CLASSIFY_CONDITION
    int part_code = Part_Unclassified; ///< SECTION_PART_CODE
    double c = 0.0, t = 0.0;           ///< mm: the clear width (d of a circular wall) and the thickness of a part
    double c_t = 0.0;                  ///< the ratio compared
    double limit = 0.0;                ///< its limit
    double epsilon = 0.0;              ///< the ε the limit takes (ε·√(f_y/σ_com,Ed) under 5.5.2(9))
    double sigma_com = 0.0;            ///< N/mm², the compression of 5.5.2(9) when that rule raised the limit, else 0
    double psi = 1.0;                  ///< stress ratio ψ of the part
    double alpha = 1.0;                ///< compressed fraction α of the part (classes 1 and 2)
    /// The buckling factor k_σ of EN 1993-1-5 Table 4.1/4.2 at ψ where the limit takes it, else 0.
    double k_sigma = 0.0;
    /// N/mm², tension positive: the stresses at the part's ends, the more compressed first, and their ratio, which
    /// lies below ψ where ψ was bounded by −1.
    double sigma_1 = 0.0, sigma_2 = 0.0, stress_ratio = 1.0;
    bool alpha_taken_as_half = false; ///< the limits of classes 1 and 2 taken at α = 0.5
};

/// Largest ratios c/t ÷ limit; a ratio above 1 means the part exceeds that class.
struct CLASSIFY_RESULT
{
    double outstand[3] = {}; ///< classes 1, 2, 3 over the outstand parts
    double internal[3] = {}; ///< over internal parts and circular walls
    double all[3] = {};
    CLASSIFY_GOVERNING outstand_governing[3]; ///< the conditions that gave outstand[k]
    CLASSIFY_GOVERNING internal_governing[3]; ///< the conditions that gave internal[k]
    double reduced_class_3 = 0.0; ///< with Classify_Reduced_Stress: largest squared class-3 ratio beyond epsilon_3
    double epsilon_1 = 0.0, epsilon_2 = 0.0, epsilon_3 = 0.0; ///< of the parts that gave all[0], all[1], all[2]
    bool circular_wall = false; ///< a compressed circular wall was classified (a tube: limits on d/t)
};

/// 1, or 0 when either record is missing (a given result is cleared even then). Under EN 1993-1-1 the limits of
/// classes 1 and 2 take the compressed fraction α of each part from the plastic stress distribution of the section
/// under the same axial force, those of class 3 the elastic stress ratio ψ (Table 5.2). An angle (the leg ratios
/// of the section record) compressed throughout meets the class-3 conditions of Table 5.2 sheet 3 as a whole as
/// well; as classes nest, they bound classes 1 and 2 too (with ε, class 3 with the ε of 5.5.2(9)).
int Classify_Section_Parts(const CLASSIFY_INPUT* input, CLASSIFY_RESULT* result);
/// The part code of part i (Part_Unclassified outside the parts), its c/t (at least 1) and the normal stresses at
/// its two ends in N/mm², moved inward by the part's end reductions.
int Get_Section_Part_Data(int part, double* c_t, double* stress_start, double* stress_end);
/// 1, or 0 without input.
int Calc_Plate_Element_Limits(const PLATE_ELEMENT_INPUT* input, PLATE_ELEMENT_LIMITS* limits);
