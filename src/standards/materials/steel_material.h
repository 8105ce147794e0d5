#pragma once
// The material of one part: a steel grade of the steel grade list, an aluminium alloy, or the user's strengths.
// Embedded by value in plates, fasteners and the position records. Check_Steel_Material is the only place that
// fills in table values; callers run it before every use of the strengths.

#include "base/field_range.h"
#include "report/text/validation_notes.h"

#include <cstdio>
#include <string>

/// Material kinds.
enum STEEL_MATERIAL_KIND : int
{
    MATERIAL_STEEL = 0,         ///< structural steel of the 48-grade list
    MATERIAL_STEEL_DIN = 1,     ///< steel valued from the DIN 18800 grade set
    MATERIAL_ALUMINIUM = 2,     ///< aluminium alloy of the alloy table
    MATERIAL_WITHOUT_TABLES = 3 ///< 3 and above: kind-independent fields only (concrete of an anchor base)
};

/// Characters of a material name; the record keeps it blank-padded to this length plus terminator.
inline constexpr int Steel_Material_Name_Length = 25;
/// The version of the text record.
inline constexpr int Steel_Material_Version = 3;
/// The largest grade index that a stored record may hold: the last row of the largest table (aluminium).
inline constexpr int Steel_Material_Grade_Index_Limit = 96;

/// Thickness limits of the strength ranges (mm), with the tolerance of the range tests.
inline constexpr double Range1_Thickness_Limit = 40.001;
inline constexpr double Range2_Thickness_Limit = 80.001;

struct STEEL_MATERIAL
{
    int Grade_Index = 0;                            ///< by kind: steel list index, DIN position, alloy row
    char Name[Steel_Material_Name_Length + 1] = {}; ///< user identifier ("Kennung")
    int User_Values = 0;                            ///< 1: the six range strengths are the user's
    double Fy_Range1 = 0.0, Fu_Range1 = 0.0;        ///< N/mm², t <= 40 mm (aluminium f_o, f_u)
    double Fy_Range2 = 0.0, Fu_Range2 = 0.0;        ///< N/mm², 40 mm < t <= 80 mm
    double Fy_Range3 = 0.0, Fu_Range3 = 0.0;        ///< N/mm², t > 80 mm
    double E = 0.0;                                 ///< N/mm²
    double Beta_w = 0.0;                            ///< correlation factor of fillet welds (EN 1993-1-8 Table 4.1)
    int Buckling_Class_B = 0;                       ///< aluminium: 1 for buckling class B
    int Nearest_Grade = 0;                          ///< not stored: the library grade nearest to user strengths
    int Kind = MATERIAL_STEEL;                      ///< not stored
    double Fy = 0.0, Fu = 0.0;                      ///< not stored: N/mm², for the thickness of the last check
    double G = 0.0;                                 ///< N/mm²
    double Nu = 0.0;                                ///< Poisson's ratio
    double Alpha_T = 0.0;                           ///< thermal expansion in 10⁻⁵/K (1.2 means 1.2·10⁻⁵/K)
};

/// Defaults of a reset material (structural steel).
inline constexpr double Steel_E = 210000.0;
inline constexpr double Steel_Beta_w = 0.8;
inline constexpr double Steel_Nu = 0.3;
inline constexpr double Steel_Alpha_T = 1.2;

/// The ranges of the record's reals that the steel grade fields allow and the record's reader accepts: "%6.1f"
/// N/mm² of the strengths, "%8.1f" N/mm² of the moduli, "%6.2f" of the thermal expansion.
namespace steel_material_field_ranges {
inline constexpr double Largest_Modulus = 999999.9; ///< N/mm², "%8.1f"
inline constexpr FIELD_RANGE Yield_Strength = {0.0, Largest_Tenths, "Streckgrenze f_y", "N/mm²"};
inline constexpr FIELD_RANGE Tensile_Strength = {0.0, Largest_Tenths, "Zugfestigkeit f_u", "N/mm²"};
/// The strengths by thickness range.
inline constexpr FIELD_RANGE Range_Strength = {0.0, Largest_Tenths, "Festigkeit f_y, f_u", "N/mm²"};
/// The largest β_w of the grade list (S690 Q/QL/QL1, S650 and S700 MC: 1.1), which a valued grade writes.
inline constexpr double Largest_Beta_w = 1.1;
inline constexpr FIELD_RANGE Beta_w = {0.0, Largest_Beta_w, "Korrelationsbeiwert beta_w", ""};
inline constexpr FIELD_RANGE Elastic_Modulus = {0.0, Largest_Modulus, "E-Modul", "N/mm²"};
inline constexpr FIELD_RANGE Poisson = {0.0, 0.5, "Querdehnzahl", ""}; ///< an isotropic material's ν
inline constexpr FIELD_RANGE Shear_Modulus = {0.0, Largest_Modulus, "Schubmodul", "N/mm²"};
inline constexpr FIELD_RANGE Expansion = {0.0, Largest_Hundredths, "Wärmedehnzahl", ""};
} // namespace steel_material_field_ranges
inline constexpr double Aluminium_E = 70000.0;
inline constexpr double Aluminium_Alpha_T = 2.3;
/// G = E / (2 (1 + ν)) with ν = 0.3.
inline constexpr double Shear_Modulus_Factor = 1.0 / 2.6;

/// Clears every field, blank-pads Name, Kind 0 with the steel defaults; applies Steel_Grade_Groups. Null: nothing.
void Reset_Steel_Material(STEEL_MATERIAL* material);
/// Reset, grade 0, then the check for thickness 0 without output: a complete S235.
void Reset_and_Check_Steel_Material(STEEL_MATERIAL* material);
/// Fills the table values and the strengths Fy, Fu for thickness t (mm) and checks them. Errors go as lines into
/// list (when given) and as message boxes (with show_messages), each beginning with label. 1 when an error was
/// found, else 0; null material gives 0.
int Check_Steel_Material(STEEL_MATERIAL* material, double t, std::FILE* list, int show_messages, const char* label);
/// Check_Steel_Material without printing: fills the material and adds its errors to the notes; 1 on an error.
int Find_Steel_Material_Errors(STEEL_MATERIAL& material, double t, const char* label, VALIDATION_NOTES& notes);
/// The words with which Check_Steel_Material refuses a grade of the tables for a part of thickness t (mm) beyond
/// its table ("Dicke t = 90.0 mm > 80 mm: keine Tabellenwerte fy, fu …"), or an empty text.
std::string Table_Thickness_Refusal(const STEEL_MATERIAL& material, double t);
/// Of the errors that Find_Steel_Material_Errors finds, those of a table-valued material that follow from the
/// thickness t (mm) of the part: beyond its table, no table values for the range of t, outside its alloy row. In the
/// same words, for a part whose material is checked as that of another part (the joint's uniform grade); the
/// material is not changed. 1 on an error.
int Find_Thickness_Errors(const STEEL_MATERIAL& material, double t, const char* label, VALIDATION_NOTES& notes);
/// Resets the destination, then copies every field; a null source leaves the reset destination.
void Copy_Steel_Material(const STEEL_MATERIAL* source, STEEL_MATERIAL* destination);
/// Copy_Steel_Material, then Fy, Fu of the destination from the range of thickness t.
void Copy_Steel_Material_for_Thickness(const STEEL_MATERIAL* source, STEEL_MATERIAL* destination, double t);
/// The weathering steels of EN 10025-5, S235 W and S355 W of the grade list, which EN 1993-1-8 Table 3.3 holds to
/// maxima of their own; a material of user values or of another kind is none.
bool Is_Weathering_Steel(const STEEL_MATERIAL& material);
/// Fy, Fu of the range that thickness t (mm) falls in.
void Get_Range_Strengths(const STEEL_MATERIAL& material, double t, double* fy, double* fu);
/// f_y (N/mm²) of one part, t mm thick, of a member whose material was valued for its thickest part: the range
/// strength of t (EN 1993-1-1 Table 3.1: a web of 8 mm between flanges of 45 mm in S355 has 355, not 335), where Fy
/// is one of the range strengths; Fy as it stands where it is none of them (set apart from the ranges), for
/// aluminium and for t <= 0.
double Part_Yield_Strength(const STEEL_MATERIAL& material, double t);
/// f_y (N/mm²) that names the grade of a steel: that of its first thickness range, the grade's nominal yield
/// strength, whatever thickness the material was last valued for (EN 1993-1-1 Table 3.1: S460 N/NL has 460 N/mm² up
/// to 40 mm and 430 N/mm² above, and is an S460 at every thickness). A grade is a high-strength steel or not by this
/// strength, never by the range of one part's thickness. Fy where it is the larger (a range scaled after the check,
/// as in fire) and for aluminium.
double Grade_Yield_Strength(const STEEL_MATERIAL& material);
/// 1 when both describe the same material (range strengths, E and β_w only for user values), else 0; null gives 0.
int Compare_Steel_Materials(const STEEL_MATERIAL* a, const STEEL_MATERIAL* b);

/// The text record, version 3; 0, or 1 on a null argument or a write error.
int Write_Steel_Material(std::FILE* stream, const STEEL_MATERIAL* material);
/// Reads versions 0 to 3 without resetting the record (later fields keep their values); the owner runs the check
/// afterwards. 0, or 1 on a refused version, a missing or damaged field, a grade index outside
/// 0 .. Steel_Material_Grade_Index_Limit or a name longer than Steel_Material_Name_Length.
int Read_Steel_Material(std::FILE* stream, STEEL_MATERIAL* material);
