#pragma once
// The steel grade library: 53 rows in two sets, the Eurocode set and the DIN 18800 set, extended at run time by user
// grades. The profiles, the cross-section checks and material kind 1 read it through these getters.
//
// Grade id: bit 0x8000 set marks a user grade, found by its number in the user list; otherwise the low 16 bits are
// the row number and the high 16 bits choose the set (1 the Eurocode set, anything else the DIN 18800 set).

#include <string>

struct STEEL_GRADE
{
    int Id = 0;
    std::string Name;
    double E = 0.0; ///< N/mm²
    double G = 0.0; ///< N/mm²
    double Nu = 0.0;
    double Alpha_T = 0.0;  ///< 1/K
    double Fy = 0.0;       ///< N/mm², t <= T_Limit
    double Fy_Thick = 0.0; ///< N/mm², t > T_Limit
    double T_Limit = 0.0;  ///< mm
    double T_Max = 0.0;    ///< mm
    double Fu = 0.0;       ///< N/mm²
    double Alpha_w = 0.0;  ///< weld factor of DIN 18800
};

inline constexpr int Steel_Grade_Row_Count = 53;
inline constexpr int User_Steel_Grade_Bit = 0x8000;
inline constexpr int Eurocode_Set = 1;
/// The high 16 bits of an id that choose the Eurocode set.
inline constexpr int Eurocode_Set_Id(int row)
{
    return (Eurocode_Set << 16) | row;
}

/// The row of the id; the fallback row of the id's set for a row number above 52 or a user id not in the list.
const STEEL_GRADE& Get_Steel_Grade(int id);
/// Fy_Thick when t > T_Limit, else Fy (mm, N/mm²).
double Get_Steel_Grade_fy(int id, double t);
/// E, and G through the pointer when given.
double Get_Steel_Grade_E(int id, double* g);
/// The name, "?????" when not found.
const char* Get_Steel_Grade_Name_by_Id(int id);
/// f_y(t)/γ into out 0, 1 and 3, f_y(t)/(γ √3) into out 2; all 0 when γ is 0. 1 when the row number is at most 52
/// or the id is a user id, else 0.
int Get_Steel_Design_Strengths(int id, double t, double gamma, double out[4]);

/// Adds the row as a user grade or replaces the one with the same number; returns the stored id (bit 0x8000).
int Add_User_Steel_Grade(const STEEL_GRADE& row);
/// 1 when removed, 0 when not found.
int Remove_User_Steel_Grade(int id);
void Clear_User_Steel_Grades();
int Count_User_Steel_Grades();
/// The user row at that position, the Eurocode fallback row when out of range.
const STEEL_GRADE& Get_User_Steel_Grade(int position);
/// The fallback row of a set (1 Eurocode, other DIN).
const STEEL_GRADE& Get_Steel_Grade_Fallback(int set);
/// Appends the names of the ids, in black, to a choice list of a property sheet; the position of the last entry whose
/// id is the current one, 0 when none is.
int Fill_Steel_Grade_Choice(int choice_list, const int* ids, int count, int current_id);
/// ids[position], 5 when the position is outside the array.
int Get_Steel_Grade_Id_at(int position, const int* ids, int count);
/// A variant flag of the Eurocode set; the lookups give the same results for both values.
int Set_Steel_Table_Variant(int flag);
int Get_Steel_Table_Variant();

/// The names of material kind 1 on the sheet: DIN rows 5, 6, 7, "---", 8, 10, 12, "---", 9, 11, 13.
inline constexpr int DIN_Grade_List_Count = 11;
const char* const* Build_DIN_Grade_List();
