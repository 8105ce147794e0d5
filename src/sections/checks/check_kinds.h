#pragma once
// The vocabulary of the section check library: check kinds of a check-data record, the kind record handed to the
// section check, the option values of a section and the check mask derived from them.

#include <cstdint>

struct CHECK_DATA;
struct CHECK_DATA_OWNER;

/// Standard family of a check: bits 0 to 15 of the kind word.
enum CHECK_FAMILY : int
{
    Family_DIN_18800 = 0,   ///< DIN 18800 steel
    Family_EN_1993_1_1 = 1, ///< EN 1993-1-1 steel
    Family_EN_1999_1_1 = 2, ///< EN 1999-1-1 aluminium
};

/// Check kinds of a check-data record.
enum CHECK_KIND_CODE : int
{
    Kind_Steel_EC3 = 211,         ///< EN 1993-1-1, plastic when option 1 is set
    Kind_Steel_EC3_Plastic = 212, ///< plastic
    Kind_Steel_EC3_Plastic_B = 213,
    Kind_Steel_EC3_Fire = 214, ///< fire situation, plastic
    Kind_Aluminium = 261,      ///< EN 1999-1-1, plastic when option 1 is set
    Kind_Aluminium_Plastic = 262,
    Kind_Steel_DIN = 263,
    Kind_Aluminium_Plastic_B = 264,
};

inline constexpr int Family_Bits = 0xFFFF;
/// Bits of the kind word besides the family.
inline constexpr int Kind_Plastic = 0x10000;
inline constexpr int Kind_Option_2 = 0x20000;     ///< no extreme-fibre check, mask starts with 0x1, no method text
inline constexpr int Kind_Option_3 = 0x40000;     ///< no buckling bits and texts
inline constexpr int Kind_EN_1993_2025 = 0x80000; ///< EN 1993-1-1:2025 in force (from EC3_NAD_Version)
/// Bits of the situation word.
inline constexpr int Situation_Accidental_Bits = 0xFFFF;
inline constexpr int Situation_Fire = 0x10000;

/// The kind record the section check receives.
struct SECTION_CHECK_KIND
{
    int Kind_Word = 0;      ///< family | Kind_* bits
    int Situation_Word = 0; ///< accidental bits | Situation_Fire
};

/// The four option values of a section, each holding the DIN 18800 set in bits 0 to 15 and the Eurocode set in
/// bits 16 to 31 (stored as floats in the section parameters, rounded to ints here).
enum SECTION_OPTION_INDEX : int
{
    Option_Method = 0,
    Option_c_t = 1,
    Option_Stress = 2,
    Option_Extra = 3,
    Option_Count = 4,
};

/// Values of the method option.
enum SECTION_METHOD : int
{
    Method_Analytic = 1,       ///< analytic interaction of standard shapes
    Method_Elastic = 2,        ///< elastic only
    Method_Partial_Forces = 3, ///< partial internal forces
    Method_Limit_Stresses = 4, ///< strain iteration with plastic limit stresses
    Method_Extended_Partial_Forces = 5,
};

/// Bits of the stress option.
inline constexpr int Stress_Option_Extreme_Fibre = 0x1; ///< sections without thin-walled model only
inline constexpr int Stress_Option_Shear = 0x2;
inline constexpr int Stress_Option_Equivalent = 0x4;
/// Bits of the extra option.
inline constexpr int Extra_Local_Plastification = 0x2;
inline constexpr int Extra_Simplified_Stresses = 0x4;
inline constexpr int Extra_Buckling_In_Plane = 0x100;
inline constexpr int Extra_Buckling_Out_of_Plane = 0x200;
inline constexpr int Extra_Buckling_Reserved = 0x400;
inline constexpr int Extra_No_Plastic_Moment_Limit = 0x1000;
inline constexpr int Extra_Fire_Reduction = 0x2000;

/// Bits of the check mask that the section check obeys.
enum SECTION_CHECK_MASK_BIT : int
{
    Mask_Analytic = 0x1,
    Mask_Normal_Stress = 0x4,
    Mask_Shear_Stress = 0x8,
    Mask_Equivalent_Stress = 0x10,
    Mask_Equivalent_When_Both_High = 0x20, ///< σ_v only when σ > 0.5·f_d and τ > 0.5·τ_Rd
    Mask_Local_Plastification = 0x40,      ///< σ_v up to 1.1·f_d where |σ| <= 0.8·f_d
    Mask_Simplified_Stresses = 0x80,       ///< N/A + M/W
    Mask_Compression = 0x100,              ///< plate strips
    Mask_Tension = 0x200,                  ///< plate strips
    Mask_Fire_Reduction = 0x400,
    Mask_c_t = 0x1000,
    Mask_Buckling_In_Plane = 0x10000,
    Mask_Buckling_Out_of_Plane = 0x20000,
    Mask_Buckling_Reserved = 0x40000,
    Mask_Partial_Forces = 0x100000,
    Mask_No_Plastic_Moment_Limit = 0x200000, ///< no limitation of the plastic moments to 1.25 times the elastic ones
    Mask_Limit_Stresses = 0x400000,
    Mask_Extended_Partial_Forces = 0x1000000,
};

/// The check mask as the section check receives it: an int of SECTION_CHECK_MASK_BIT bits.
using Section_Check_Mask = int;

/// Elastic masks: all stress checks for DIN 18800 and aluminium, the equivalent stress only for EN 1993-1-1 steel.
inline constexpr int Elastic_Mask_DIN_and_Aluminium = 0x3FC;
inline constexpr int Elastic_Mask_EN_1993 = Mask_Equivalent_Stress;
/// Added whenever one of 0x20, 0x40 or 0x80 is set.
inline constexpr int Mask_Stress_Set =
    Mask_Normal_Stress | Mask_Shear_Stress | Mask_Equivalent_Stress | Mask_Compression | Mask_Tension;

/// The elastic mask of a family.
int Get_Elastic_Check_Mask(int family);

/// Family of a check-data record, with Kind_Plastic when plastic, Kind_Option_2 when it has more than one option and
/// option 2 is non-zero, Kind_Option_3 when it has more than two options and option 3 is non-zero; 0 for null.
int Classify_Section_Check_Kind(const CHECK_DATA* check);
/// The same as a kind record, with Situation_Fire for kind 214.
SECTION_CHECK_KIND Classify_Section_Check_Kind_and_Situation(const CHECK_DATA* check);
int Classify_Check_Data_Kind(const CHECK_DATA_OWNER* owner);
SECTION_CHECK_KIND Classify_Check_Data_Kind_and_Situation(const CHECK_DATA_OWNER* owner);

/// What the check mask reads of a section request, its name and its section parameters.
struct SECTION_MASK_INPUT
{
    int Shape_Code = 0;               ///< below 0: no thin-walled model; 12 round bar; 99 editor section
    int Interaction_Type = 0;         ///< 1 to 5 for the analytic interaction of standard shapes
    int Library_Value_Count = 0;      ///< positive for a rolled profile taken from the library by name
    const char* Name = nullptr;       ///< the profile name (without the four leading characters of the name text)
    float Options[Option_Count] = {}; ///< method, c/t, stress, extra
    int State_Word = 0;               ///< the section state word of the plastic methods (section_method_state.h)
};

/// The option value of the family's half: bits 16 to 31 for the Eurocode families, bits 0 to 15 for DIN 18800
/// and without a kind record.
int Get_Section_Option(const SECTION_CHECK_KIND* kind, const float options[Option_Count], int index);

/// The check mask of a section under a kind record (may be null: DIN 18800) in a plane or a spatial check.
int Get_Section_Check_Mask(const SECTION_CHECK_KIND* kind, const SECTION_MASK_INPUT& section, bool spatial);
