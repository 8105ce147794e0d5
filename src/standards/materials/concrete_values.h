#pragma once
// Concrete and reinforcing-steel values per concrete standard: class and grade tables, strengths, moduli, the strains
// and exponent of the stress-strain lines (EN 1992-1-1 Table 3.1, 3.1.5 to 3.1.7; DIN 1045-1 Table 9), partial factors.
// Strengths and moduli in N/mm², strains in per mille (negative in compression), densities in kg/m³.

struct NAD_EC2;
struct STEEL_PLATE;

/// The standard codes: the first argument of the value functions.
enum CONCRETE_CODE : int
{
    CONCRETE_DIN1045_1988 = 0, ///< DIN 1045 (7.88), classes B15 to B55
    CONCRETE_DIN1045_1 = 1,
    CONCRETE_CODE_2 = 2,    ///< the modulus without the ratio of DIN 1045-1
    CONCRETE_AUSTRIA = 3,   ///< ÖNORM B 4700, classes with the prefix Ö-
    CONCRETE_EN1992 = 4,    ///< EN 1992-1-1 or EN 1992-2 with the national annex
    CONCRETE_EN1992_2 = 21, ///< treated like 4 by the partial factors
};

/// Concrete class indices.
inline constexpr int Concrete_First_C_Class = 5; ///< C12/15
inline constexpr int Concrete_C20_25 = 7;
inline constexpr int Concrete_First_Austrian_Class = 20;
inline constexpr int Concrete_User_Class = 30; ///< " frei"
inline constexpr int Concrete_Class_Count = 31;
/// Reinforcing-steel grade indices.
inline constexpr int Steel_Grade_B500A = 3;
inline constexpr int Steel_Grade_B500B = 4;
inline constexpr int Steel_Grade_Glass_Fibre = 5;
inline constexpr int Steel_Grade_Lattice_Girder = 6;
inline constexpr int Steel_Grade_User = 13;
inline constexpr int Reinforcing_Steel_Count = 14;
/// Normal concrete has this density; below Lightweight_Density_Limit concrete counts as lightweight.
inline constexpr double Normal_Concrete_Density = 2200.0;
inline constexpr double Lightweight_Density_Limit = 2001.0;

/// The name as stored (leading blank); 30 gives "frei"; empty beyond. A module buffer.
const char* Get_Concrete_Class_Name(int index);
/// The name of a steel grade; 13 gives "Biegebemessung" with the bending flag, else "frei"; empty beyond.
const char* Get_Reinforcing_Steel_Name(int grade, int bending);
/// f_ck of the index (kind 1) or β_WN of a B class (kind 0); 0 otherwise.
double Get_Concrete_Class_Strength(int kind, int index);
/// Row 0 to 24 of the strength list (C12/15 to C100/115, then the Austrian classes): equal within 0.001, else the
/// first whose strength + 0.1 exceeds f_ck; 24 when none.
int Find_Concrete_Strength_Row(double f_ck);
/// 0 to 4 by β_WN: 15, 25, 35, 45 within 0.001, else the first below 15.1, 25.1, 35.1, 45.1, else 4.
int Find_DIN1045_Class(double beta_WN);
/// η_1 = 0.40 + 0.60 ρ / 2200 of lightweight concrete (EN 1992-1-1 section 11).
double Calc_Concrete_Density_Factor(double density);

double Calc_Concrete_f_cm(int code, double f_ck, double density);
/// The secant modulus E_cm, and the tangent modulus E_c0 through the pointer when given.
double Calc_Concrete_E_cm_and_E_c0(int code, int index, double f_ck, double density, double* E_c0);
double Calc_Concrete_E_c0(int code, int index, double f_ck, double density);
double Get_Concrete_Modulus_Ratio(int code, double f_cm);
double Calc_Concrete_Nonlinear_k(int code, double f_cm, double E_cm, double eps_c1);
/// ε_c2 and ε_cu2 of the parabola-rectangle diagram.
double Get_Concrete_Parabola_Strains(int code, int index, double f_ck, double density, double* eps_cu2);
/// ε_c3 and ε_cu3 of the bilinear diagram.
double Get_Concrete_Bilinear_Strains(int code, int index, double f_ck, double density, double* eps_cu3);
/// ε_c1 and ε_cu1 of the line for deformation analysis.
double Get_Concrete_Peak_Strains(int code, int index, double f_ck, double density, double* eps_cu1);
double Get_Concrete_Exponent_n(int code, int index, double f_ck);
/// f_ctm, reduced by η_1 for lightweight concrete.
double Calc_Concrete_Tensile_Strength(int code, int index, double f_ck, double density, double given_f_ctm);
double Calc_Concrete_Tensile_Strength_Scaled(int code, int index, double f_ck, double density, double given_f_ctm);
double Get_Concrete_tau_d(int index, double f_ck);
/// Design situations of the partial factors.
enum CONCRETE_FACTOR_SITUATION : int
{
    FACTORS_PERSISTENT = 0,
    FACTORS_ACCIDENTAL = 1,
    FACTORS_KEEP = 2,
};
void Get_Concrete_Partial_Factors(int code, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                  const NAD_EC2* block);
double Get_Plain_Concrete_gamma_c(int situation, double f_ck, double given_gamma);
double Get_Steel_f_yk(int grade);
double Get_Steel_f_tk(int grade, double f_yk, double* eps_uk);
double Get_Steel_E_s(int grade);
int Get_Steel_Ductility_B(int grade);
/// kN/m³.
double Get_Concrete_Unit_Weight(int plain, int lightweight, double density);
double Get_Concrete_Table_Factor(int flag1, int flag2);
double Calc_Exp_Saturation(double x);
/// Six characters for the output table: "  --- " for negative n, two decimals below 100, " Block" from 100 on.
const char* Format_n_Value(double n);

/// Concrete in a plate record: Grade_Index is the class, Fy holds f_ck, E holds E_cm (EN 1992 at 2200 kg/m³), Name
/// the class name; with User_Values the name becomes a single blank.
void Set_Concrete_Values_by_Class(STEEL_PLATE* plate);
/// Class C20/25 with its values.
void Reset_Concrete_C20_25(STEEL_PLATE* plate);
