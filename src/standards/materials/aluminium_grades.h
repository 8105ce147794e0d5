#pragma once
// The aluminium alloys that value STEEL_MATERIAL records of kind 2 (EN 1999-1-1 Table 3.2): one row per alloy,
// temper and thickness range with the strengths of the base material and of the heat-affected zone, the buckling
// class and the exponent of the material law, plus user alloys added at run time.
//
// The table names 97 rows; it holds the values of those rows whose values are known here (the others
// are listed in the README). A row without values counts as not found: the getters give the fallback row's values and
// Has_Aluminium_Grade_Values tells the check to refuse it.

#include <string>

struct ALUMINIUM_GRADE
{
    int Id = 0; ///< row number; user alloys carry their number with bit 0x8000
    std::string Short_Name;
    std::string Alloy;
    std::string Temper;
    double T_Min = 0.0; ///< mm; x.001 means above x
    double T_Max = 0.0; ///< mm
    double E = 0.0;     ///< N/mm²
    double G = 0.0;     ///< N/mm²
    double Nu = 0.0;
    double Alpha_T = 0.0; ///< 1/K
    double F_o = 0.0;     ///< N/mm², 0.2 % proof strength
    double F_u = 0.0;     ///< N/mm², tensile strength
    double A50 = 0.0;     ///< %, minimum elongation
    double F_o_haz = 0.0; ///< N/mm², heat-affected zone
    double F_u_haz = 0.0; ///< N/mm²
    double Rho_o_haz = 0.0;
    double Rho_u_haz = 0.0;
    std::string Buckling_Class; ///< "A" or "B"
    double N_p = 0.0;           ///< exponent of the Ramberg–Osgood law
};

inline constexpr int Aluminium_Grade_Row_Count = 97;
inline constexpr int User_Aluminium_Grade_Bit = 0x8000;

/// 1 when the id is a built-in row with values or a user alloy in the list.
int Has_Aluminium_Grade_Values(int id);

int Add_User_Aluminium_Grade(const ALUMINIUM_GRADE& row);
int Remove_User_Aluminium_Grade(int id);
void Clear_User_Aluminium_Grades();
int Count_User_Aluminium_Grades();
const ALUMINIUM_GRADE& Get_User_Aluminium_Grade(int position);
const ALUMINIUM_GRADE& Get_Aluminium_Grade_Fallback();
/// The built-in row (16-bit id up to 96 with values), the user row, or the fallback row.
const ALUMINIUM_GRADE& Get_Aluminium_Grade(int id);
double Get_Aluminium_Grade_t_min(int id); ///< 0 when not found
double Get_Aluminium_Grade_t_max(int id); ///< 10 when not found
double Get_Aluminium_Grade_f0(int id);    ///< 180 when not found
double Get_Aluminium_Grade_fu(int id);    ///< 220 when not found
double Get_Aluminium_Grade_E(int id, double* g);
/// The short name of the row (known for all 97 rows), "?????" when not found.
const char* Get_Aluminium_Grade_Name(int id);
const char* Get_Aluminium_Grade_Alloy(int id);
const char* Get_Aluminium_Grade_Temper(int id);
/// 1 when the first letter of the class, upper-cased, is "B"; not found counts as class A.
int Is_Aluminium_Buckling_Class_B(int id);
/// The row number; -1 for index 80 and outside 0 to 96.
int Aluminium_Grade_to_Library_Id(int index);
/// The row number, 70 for index 80, -1 outside 0 to 96.
int Aluminium_Grade_to_Table_Row(int index);
