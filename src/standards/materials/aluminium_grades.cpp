/*
 * Resolves a grade id to its row of strengths, thickness limits and constants, from two sources: a
 * fixed table filled once from Known_Rows, and a list of user alloys that changes at run time.
 * Find_Alloy picks the source by the user bit in the id. The value getters go through
 * Get_Aluminium_Grade, which puts a fallback row in place of a missing one. References and text
 * pointers into the user list must not be kept across a change of that list; those to built-in
 * rows last for the run.
 */
#include "standards/materials/aluminium_grades.h"

#include <array>
#include <cctype>
#include <vector>

namespace {

/// The short names of all rows by row number. "¾" is the byte drawn as ≤.
constexpr std::array<const char*, Aluminium_Grade_Row_Count> Short_Names = {
    "3004 H14",
    "3004 H24/H34",
    "3004 H16",
    "3004 H26/H36",
    "3005 H14",
    "3005 H24",
    "3005 H16",
    "3005 H26",
    "3103 H14",
    "3103 H24",
    "3103 H16",
    "3103 H26",
    "5005 O/H111",
    "5005 H12",
    "5005 H22/H32",
    "5005 H14",
    "5005 H24/H34",
    "5052 H12",
    "5052 H22/H32",
    "5052 H14",
    "5052 H24/H34",
    "5049 O/H111",
    "5049 H14",
    "5049 H24/H34",
    "5454 O/H111",
    "5454 H14",
    "5454 H24/H34",
    "5754 O/H111",
    "5754 H14",
    "5754 H24/H34",
    "5083 O/H111 ¾ 50",
    "5083 O/H111 > 50",
    "5083 H12",
    "5083 H22/H32",
    "5083 H14",
    "5083 H24/H34",
    "6061 T4/T451",
    "6061 T6/T651",
    "6061 T651",
    "6082 T4/T451",
    "6082 T61/T6151",
    "6082 T6151",
    "6082 T6/T651 ¾ 6",
    "6082 T6/T651 > 6",
    "6082 T651",
    "7020 T6",
    "7020 T651",
    "8011A H14",
    "8011A H24",
    "8011A H16",
    "8011A H26",
    "5083 O/H111/F/H112",
    "5083 H12/22/32",
    "5083 H14/24/34",
    "5454 O/H111/F/H112",
    "5754 O/H111/F/H112",
    "5754 H14/24/H34",
    "6060 T5 ¾ 5",
    "6060 T5 > 5",
    "6060 T6 ¾ 15",
    "6060 T6 ¾ 20",
    "6060 T64",
    "6060 T66 ¾ 3",
    "6060 T66 > 3",
    "6061 T4 < 25",
    "6061 T4 ¾ 20",
    "6061 T6 < 25",
    "6061 T6 ¾ 20",
    "6063 T5 ¾ 3",
    "6063 T5 > 3",
    "6063 T6 ¾ 25",
    "6063 T6 ¾ 20",
    "6063 T66 ¾ 10",
    "6063 T66 > 10",
    "6063 T66 ¾ 20",
    "6005A T6 ¾ 5",
    "6005A T6 ¾ 10",
    "6005A T6 > 10",
    "6005A T6 ¾ 5",
    "6005A T6 > 5",
    "6106 T6",
    "6082 T4",
    "6082 T5",
    "6082 T6 ¾ 5 (EP,ET)",
    "6082 T6 > 5",
    "6082 T6 ¾ 20",
    "6082 T6 > 20",
    "6082 T6 ¾ 5 (DT)",
    "6082 T6 > 5 (DT)",
    "7020 T6 ¾ 15",
    "7020 T6 ¾ 40",
    "7020 T6 ¾ 20",
    "5754 H112 (L)",
    "5083 H112 (L)",
    "5083 H112 (T)",
    "6082 T6 (L)",
    "6082 T6 (T)",
};

/// The values of one row (strengths N/mm², thicknesses mm, A50 %).
struct ALLOY_VALUES
{
    // Index into both Short_Names and the built table; neither use checks it, so it must stay
    // below Aluminium_Grade_Row_Count.
    int Row;
    const char* Alloy;
    const char* Temper;
    double T_Min, T_Max, F_o, F_u, A50, F_o_haz, F_u_haz, Rho_o_haz, Rho_u_haz;
    const char* Buckling_Class;
    double N_p;
};

// Rows are placed by their Row number, so their order here is free, and of two entries with one
// number the later would win. A T_Min of 6.001 starts the range just above 6 mm, as the temper
// text "t > 6 mm" says. Rows 95 and 96 hold 0 for both Rho factors and N_p.
constexpr ALLOY_VALUES Known_Rows[] = {
    {0, "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23},
    {12, "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5},
    {33, "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, "B", 14},
    {34, "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22},
    {43, "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27},
    {75, "6005A", "T6, t ¾ 5 mm", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25},
    {79, "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {95, "6082", "T6, längs", 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0},
    {96, "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0},
};

/// Every built-in row: E, G, ν and α_T of aluminium (EN 1999-1-1 3.2.5).
constexpr double Alloy_E = 70000.0;
constexpr double Alloy_G = 27000.0;
constexpr double Alloy_Nu = 0.3;
constexpr double Alloy_Alpha_T = 2.3e-5;

// No built-in row answers to this id, so looking up 97 gives the fallback again.
constexpr int Fallback_Id = 97;
constexpr const char* Unknown_Text = "?????";
constexpr int Row_Mask = 0xFFFF;
/// The list index that has no row of its own; the table variant maps it to row 70.
constexpr int Index_Without_Row = 80;
constexpr int Row_of_Index_Without_Row = 70;

// The initialiser is positional: its order must follow the fields of ALUMINIUM_GRADE, and a swap
// of two doubles would compile unnoticed.
ALUMINIUM_GRADE Make_Row(const ALLOY_VALUES& v)
{
    return ALUMINIUM_GRADE{v.Row,       Short_Names[std::size_t(v.Row)],
                           v.Alloy,     v.Temper,
                           v.T_Min,     v.T_Max,
                           Alloy_E,     Alloy_G,
                           Alloy_Nu,    Alloy_Alpha_T,
                           v.F_o,       v.F_u,
                           v.A50,       v.F_o_haz,
                           v.F_u_haz,   v.Rho_o_haz,
                           v.Rho_u_haz, v.Buckling_Class,
                           v.N_p};
}

// Carries the strengths of row 0 (F_o 180, F_u 220), but T_Max 10 instead of 6 and buckling class
// A instead of B.
ALUMINIUM_GRADE Make_Fallback()
{
    return ALUMINIUM_GRADE{Fallback_Id, Unknown_Text, Unknown_Text,  Unknown_Text, 0,   10, Alloy_E,
                           Alloy_G,     Alloy_Nu,     Alloy_Alpha_T, 180,          220, 1,  75,
                           155,         0.42,         0.7,           "A",          23};
}

/// The built-in rows by row number; rows without values stay empty (Id -1).
const std::vector<ALUMINIUM_GRADE>& Built_In_Rows()
{
    static const std::vector<ALUMINIUM_GRADE> rows = [] {
        std::vector<ALUMINIUM_GRADE> table(Aluminium_Grade_Row_Count);
        for (ALUMINIUM_GRADE& row : table) {
            // The negative Id is what Find_Alloy tests to tell an empty row; Make_Row replaces it
            // where values exist.
            row.Id = -1;
        }
        for (const ALLOY_VALUES& values : Known_Rows) {
            table[std::size_t(values.Row)] = Make_Row(values);
        }
        return table;
    }();
    return rows;
}

// Each Id in this list carries the user bit and occurs once, because Add_User_Aluminium_Grade
// replaces an alloy of the same number.
std::vector<ALUMINIUM_GRADE>& User_Alloys()
{
    static std::vector<ALUMINIUM_GRADE> alloys;
    return alloys;
}

bool Is_User_Id(int id)
{
    return (id & User_Aluminium_Grade_Bit) != 0;
}

// Takes the number without the user bit and gives a list position, or -1; removing an alloy shifts
// the positions behind it.
int Find_User_Alloy(int number)
{
    const std::vector<ALUMINIUM_GRADE>& alloys = User_Alloys();
    const int wanted = number | User_Aluminium_Grade_Bit;
    for (std::size_t i = 0; i < alloys.size(); ++i) {
        if (alloys[i].Id == wanted) {
            return int(i);
        }
    }
    return -1;
}

// Keeps at most the low 16 bits, without the user bit, so 5 and 0x10005 name the same user alloy.
int Number_of(int id)
{
    return id & ~User_Aluminium_Grade_Bit & Row_Mask;
}

// The user bit is tested first, so a user alloy never hides the built-in row of the same number.
// Null also covers a built-in row that has a name but no values, such as row 1.
const ALUMINIUM_GRADE* Find_Alloy(int id)
{
    if (Is_User_Id(id)) {
        const int position = Find_User_Alloy(Number_of(id));
        return position >= 0 ? &User_Alloys()[std::size_t(position)] : nullptr;
    }
    if (id < 0 || id >= Aluminium_Grade_Row_Count) {
        return nullptr;
    }
    const ALUMINIUM_GRADE& row = Built_In_Rows()[std::size_t(id)];
    return row.Id >= 0 ? &row : nullptr;
}

std::string Text_or_Unknown(const std::string& text)
{
    return text.empty() ? std::string(Unknown_Text) : text;
}

} // namespace

// Lets a caller tell real values from those of the fallback, which the getters return without
// notice.
int Has_Aluminium_Grade_Values(int id)
{
    return Find_Alloy(id) != nullptr ? 1 : 0;
}

const ALUMINIUM_GRADE& Get_Aluminium_Grade_Fallback()
{
    static const ALUMINIUM_GRADE fallback = Make_Fallback();
    return fallback;
}

int Add_User_Aluminium_Grade(const ALUMINIUM_GRADE& row)
{
    const int number = Number_of(row.Id);
    ALUMINIUM_GRADE stored = row;
    stored.Id = number | User_Aluminium_Grade_Bit;
    stored.Short_Name = Text_or_Unknown(row.Short_Name);
    stored.Alloy = Text_or_Unknown(row.Alloy);
    stored.Temper = Text_or_Unknown(row.Temper);
    // Only the single letter "B" or "b" gives class B; an empty text or a longer one such as "B1"
    // is stored as A.
    const bool class_b = !row.Buckling_Class.empty() && std::toupper((unsigned char)row.Buckling_Class[0]) == 'B' &&
                         row.Buckling_Class.size() == 1;
    stored.Buckling_Class.assign(1, class_b ? 'B' : 'A');
    const int position = Find_User_Alloy(number);
    if (position >= 0) {
        // Replacing in place keeps the alloy's position in the list.
        User_Alloys()[std::size_t(position)] = std::move(stored);
    } else {
        User_Alloys().push_back(std::move(stored));
    }
    return number | User_Aluminium_Grade_Bit;
}

// The user bit may be missing from the id: a plain 5 removes user alloy 5, never built-in row 5.
int Remove_User_Aluminium_Grade(int id)
{
    const int position = Find_User_Alloy(Number_of(id));
    if (position < 0) {
        return 0;
    }
    User_Alloys().erase(User_Alloys().begin() + position);
    return 1;
}

void Clear_User_Aluminium_Grades()
{
    User_Alloys().clear();
}

int Count_User_Aluminium_Grades()
{
    return int(User_Alloys().size());
}

// Takes a list position, not an id; a position outside the list gives the fallback row.
const ALUMINIUM_GRADE& Get_User_Aluminium_Grade(int position)
{
    if (position < 0 || position >= Count_User_Aluminium_Grades()) {
        return Get_Aluminium_Grade_Fallback();
    }
    return User_Alloys()[std::size_t(position)];
}

// Never fails: an unknown id yields the fallback, so a check would go on with F_o 180 and F_u 220.
// Ask Has_Aluminium_Grade_Values first where that matters.
const ALUMINIUM_GRADE& Get_Aluminium_Grade(int id)
{
    const ALUMINIUM_GRADE* row = Find_Alloy(id);
    return row != nullptr ? *row : Get_Aluminium_Grade_Fallback();
}

double Get_Aluminium_Grade_t_min(int id)
{
    return Get_Aluminium_Grade(id).T_Min;
}

double Get_Aluminium_Grade_t_max(int id)
{
    return Get_Aluminium_Grade(id).T_Max;
}

double Get_Aluminium_Grade_f0(int id)
{
    return Get_Aluminium_Grade(id).F_o;
}

double Get_Aluminium_Grade_fu(int id)
{
    return Get_Aluminium_Grade(id).F_u;
}

// G is optional: pass null when only E is wanted.
double Get_Aluminium_Grade_E(int id, double* g)
{
    const ALUMINIUM_GRADE& row = Get_Aluminium_Grade(id);
    if (g != nullptr) {
        *g = row.G;
    }
    return row.E;
}

const char* Get_Aluminium_Grade_Name(int id)
{
    if (!Is_User_Id(id) && id >= 0 && id < Aluminium_Grade_Row_Count) {
        return Short_Names[std::size_t(id)];
    }
    return Get_Aluminium_Grade(id).Short_Name.c_str();
}

const char* Get_Aluminium_Grade_Alloy(int id)
{
    return Get_Aluminium_Grade(id).Alloy.c_str();
}

const char* Get_Aluminium_Grade_Temper(int id)
{
    return Get_Aluminium_Grade(id).Temper.c_str();
}

// An unknown id gives 0, which agrees with the fallback's class A.
int Is_Aluminium_Buckling_Class_B(int id)
{
    const ALUMINIUM_GRADE* row = Find_Alloy(id);
    return row != nullptr && !row->Buckling_Class.empty() && std::toupper((unsigned char)row->Buckling_Class[0]) == 'B'
               ? 1
               : 0;
}

// Passes an index through unchanged, except that 80 gives -1 like an index outside the table.
int Aluminium_Grade_to_Library_Id(int index)
{
    if (index < 0 || index >= Aluminium_Grade_Row_Count || index == Index_Without_Row) {
        return -1;
    }
    return index;
}

// Differs from Aluminium_Grade_to_Library_Id only at index 80, which becomes 70 here; 79 stays 79
// in both.
int Aluminium_Grade_to_Table_Row(int index)
{
    if (index < 0 || index >= Aluminium_Grade_Row_Count) {
        return -1;
    }
    return index == Index_Without_Row ? Row_of_Index_Without_Row : index;
}
