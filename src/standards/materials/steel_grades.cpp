/*
 * Keeps the list of 48 steel grades, answers strength, weld factor, name and class questions by
 * list index, and translates indices to and from rows of the steel grade library. Two shared
 * settings decide which numbers apply: Steel_Grade_List_Variant can put a short list over the
 * first 12 indices, and EC3_NAD_Version can exchange the values of the first 26. Values_of
 * resolves both in that order for the strength and weld getters. Select_Steel_Grade_List derives
 * the variant from the edition and refreshes the groups, so it has to run again after the edition
 * changes.
 */
#include "standards/materials/steel_grades.h"

#include "report/text/text_records.h"
#include "standards/materials/steel_grade_library.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

/// One row of a grade table: strengths in N/mm² for t <= 40 mm and above.
struct GRADE_ROW
{
    const char* Name;
    // The thin values hold below First_Range_Limit, the thick ones from there on. A thick value of
    // 0 is handed out as it stands, not replaced by the caller's default.
    double Fy_Thin, Fy_Thick, Fu_Thin, Fu_Thick;
    double Beta_w;
    int Library_Row;          ///< -1: none
    int Library_Row_Edition1; ///< the row while EC3_NAD_Version is 1
};

// Doubles as the "none" result of both translation functions.
constexpr int No_Row = -1;

// The position is the grade index, which steel material records also write to their stream.
// Steel_Grade_Names, Carbon_Grades_Edition1, the group limits, Library_Rows_to_Grades and the
// class predicates rely on the same order, so inserting a row in the middle would change the
// meaning of stored records and of these tables.
constexpr std::array<GRADE_ROW, Steel_Grade_Count> Grades = {{
    {"S235", 235, 215, 360, 360, 0.8, 5, 5},
    {"S275", 275, 255, 430, 410, 0.85, 6, 6},
    {"S355", 355, 335, 490, 470, 0.9, 7, 7},
    {"S450", 440, 410, 550, 550, 1, 32, 32},
    {"S275 N/NL", 275, 255, 390, 370, 0.85, 8, 8},
    {"S355 N/NL", 355, 335, 490, 470, 0.9, 10, 10},
    {"S420 N/NL", 420, 390, 520, 520, 1, 33, 33},
    {"S460 N/NL", 460, 430, 540, 540, 1, 12, 12},
    {"S275 M/ML", 275, 255, 370, 360, 0.85, 9, 9},
    {"S355 M/ML", 355, 335, 470, 450, 0.9, 11, 11},
    {"S420 M/ML", 420, 390, 520, 500, 1, 34, 34},
    {"S460 M/ML", 460, 430, 540, 530, 1, 13, 13},
    {"S235 W", 235, 215, 360, 340, 0.8, 5, 5},
    {"S355 W", 355, 335, 490, 490, 0.9, 7, 7},
    {"S460 Q/QL/QL1", 460, 440, 570, 550, 1, 12, 45},
    {"S235 H", 235, 215, 360, 340, 0.8, 5, 5},
    {"S275 H", 275, 255, 430, 410, 0.85, 6, 6},
    {"S355 H", 355, 335, 510, 490, 0.9, 7, 7},
    {"S275 NH/NLH", 275, 255, 390, 370, 0.85, 6, 6},
    {"S355 NH/NLH", 355, 335, 490, 470, 0.9, 7, 7},
    {"S420 NH/NLH", 420, 390, 540, 520, 1, 33, 44},
    {"S460 NH/NLH", 460, 430, 560, 550, 1, 12, 45},
    {"S275 MH/MLH", 275, 0, 360, 0, 0.85, 6, 6},
    {"S355 MH/MLH", 355, 0, 470, 0, 0.9, 7, 7},
    {"S420 MH/MLH", 420, 0, 500, 0, 1, 33, 44},
    {"S460 MH/MLH", 460, 0, 530, 0, 1, 12, 45},
    {"1.4301", 210, 0, 520, 0, 1, No_Row, No_Row},
    {"1.4401", 220, 0, 520, 0, 1, No_Row, No_Row},
    {"1.4571", 200, 0, 500, 0, 1, No_Row, No_Row},
    {"1.4003", 240, 0, 450, 0, 1, No_Row, No_Row},
    {"1.4462", 450, 0, 650, 0, 1, No_Row, No_Row},
    {"S500 Q/QL/QL1", 500, 450, 580, 580, 0.9, 46, 46},
    {"S550 Q/QL/QL1", 550, 500, 600, 600, 0.95, 47, 47},
    {"S620 Q/QL/QL1", 620, 560, 700, 660, 1.05, 49, 49},
    {"S690 Q/QL/QL1", 690, 630, 770, 710, 1.1, 51, 51},
    {"S315 MC", 315, 315, 390, 390, 0, 6, 6},
    {"S350 MC", 355, 355, 430, 430, 0, 7, 7},
    {"S420 MC", 420, 420, 480, 480, 0, 33, 44},
    {"S460 MC", 460, 460, 520, 520, 0, 12, 45},
    {"S500 MC", 500, 500, 550, 550, 0.9, 46, 46},
    {"S550 MC", 550, 550, 600, 600, 0.95, 47, 47},
    {"S600 MC", 600, 600, 650, 650, 1.05, No_Row, No_Row},
    {"S650 MC", 650, 630, 700, 700, 1.1, No_Row, No_Row},
    {"S700 MC", 700, 680, 750, 750, 1.1, No_Row, No_Row},
    {"S260 NC", 260, 260, 370, 370, 0, 5, 5},
    {"S315 NC", 315, 315, 430, 430, 0, 6, 6},
    {"S355 NC", 355, 355, 470, 470, 0, 7, 7},
    {"S420 NC", 420, 420, 530, 530, 0, 33, 44},
}};

/// The carbon grades while EC3_NAD_Version is 1 (the second edition of EN 1993).
constexpr int Carbon_Grade_Count = 26;
// Has no name or library row: those still come from the Grades entry with the same index.
struct STRENGTH_ROW
{
    double Fy_Thin, Fy_Thick, Fu_Thin, Fu_Thick, Beta_w;
};
// Entry i replaces the strengths and weld factor of Grades[i], so the order must match the first
// 26 grades. For index 7, S460 N/NL, the thick yield strength becomes 410 instead of 430.
constexpr std::array<STRENGTH_ROW, Carbon_Grade_Count> Carbon_Grades_Edition1 = {{
    {235, 215, 360, 360, 0.8},  {275, 245, 390, 370, 0.85}, {355, 325, 490, 470, 0.9},  {440, 410, 550, 550, 1.05},
    {275, 245, 390, 370, 0.85}, {355, 325, 490, 470, 0.9},  {420, 390, 510, 490, 0.88}, {460, 410, 540, 510, 0.85},
    {275, 245, 390, 370, 0.85}, {355, 325, 490, 470, 0.9},  {420, 390, 510, 490, 0.88}, {460, 410, 540, 510, 0.85},
    {235, 215, 360, 360, 0.8},  {355, 325, 490, 470, 0.9},  {460, 410, 540, 510, 0.85}, {235, 215, 360, 360, 0.8},
    {275, 245, 390, 370, 0.85}, {355, 325, 490, 470, 0.9},  {275, 245, 390, 370, 0.85}, {355, 325, 490, 470, 0.9},
    {420, 390, 510, 490, 0.88}, {460, 410, 540, 510, 0.85}, {275, 245, 390, 370, 0.85}, {355, 325, 490, 470, 0.9},
    {420, 390, 510, 490, 0.88}, {460, 410, 540, 510, 0.85},
}};

/// The short list of variant 1 for the indices 0 to 11.
constexpr int Short_List_Count = 12;
// The same index means another grade here than in Grades: 3 is S420 in this list but S450 in the
// full one. An index is therefore meaningful only together with the list variant.
constexpr std::array<GRADE_ROW, Short_List_Count> Short_List = {{
    {"S235", 235, 215, 360, 360, 0.8, 5, 5},
    {"S275", 275, 245, 390, 370, 0.85, 6, 6},
    {"S355", 355, 325, 490, 470, 0.9, 7, 7},
    {"S420", 420, 390, 510, 490, 0.88, 44, 44},
    {"S460", 460, 410, 540, 510, 0.85, 45, 45},
    {"S500", 500, 450, 580, 580, 0.9, 46, 46},
    {"S550", 550, 500, 600, 600, 0.95, 47, 47},
    {"S600", 600, 550, 650, 650, 1.05, 48, 48},
    {"S620", 620, 560, 700, 660, 1.05, 49, 49},
    {"S650", 650, 0, 700, 0, 1.1, 50, 50},
    {"S690", 690, 630, 770, 710, 1.1, 51, 51},
    {"S700", 700, 0, 750, 0, 1.1, 52, 52},
}};

// The values are the carbon count, then start and size of the Q, stainless and thin groups. In the
// full list the carbon group covers 0 to 25 and the Q group 31 to 34; a size of 0 leaves a group
// empty.
constexpr STEEL_GRADE_GROUPS Groups_Variant0 = {26, 31, 4, 26, 0, 35, 0};
// In the short list the carbon group is S235 to S420, indices 0 to 3, and the Q group S460 to
// S700, indices 4 to 11.
constexpr STEEL_GRADE_GROUPS Groups_Variant1 = {4, 4, 8, 26, 0, 26, 0};

/// The upper limit of the first thickness range, with the tolerance of the range test (mm).
constexpr double First_Range_Limit = 40.001;

/// High-strength steels begin above S460.
constexpr double High_Strength_Fy = 459.999;
/// Elongation at fracture of plate steel in per mille of strain, used for the bolt springs of plate-steel anchors.
constexpr double Plate_Elongation = 150.0;
constexpr double Plate_Elongation_Thick = 120.0;

/// The values of a grade from the table in force; null outside the list.
struct GRADE_VALUES
{
    double Fy_Thin, Fy_Thick, Fu_Thin, Fu_Thick, Beta_w;
};

// Also checks the index range, so a true result permits direct indexing into Short_List.
bool Short_List_Selected(int index)
{
    return Steel_Grade_List_Variant == 1 && index >= 0 && index < Short_List_Count;
}

bool In_List(int index)
{
    return index >= 0 && index < Steel_Grade_Count;
}

// The index must already have passed In_List, as nothing is checked before the last table access.
// The short list has to be tested first, because variant 1 goes with edition 1 and the edition
// table would otherwise take its indices. Index 3 gives a yield strength of 420 from the short
// list, but 440 from either of the other tables.
GRADE_VALUES Values_of(int index)
{
    if (Short_List_Selected(index)) {
        const GRADE_ROW& r = Short_List[std::size_t(index)];
        return {r.Fy_Thin, r.Fy_Thick, r.Fu_Thin, r.Fu_Thick, r.Beta_w};
    }
    if (EC3_NAD_Version == 1 && index < Carbon_Grade_Count) {
        const STRENGTH_ROW& r = Carbon_Grades_Edition1[std::size_t(index)];
        return {r.Fy_Thin, r.Fy_Thick, r.Fu_Thin, r.Fu_Thick, r.Beta_w};
    }
    const GRADE_ROW& r = Grades[std::size_t(index)];
    return {r.Fy_Thin, r.Fy_Thick, r.Fu_Thin, r.Fu_Thick, r.Beta_w};
}

bool Is_One_of(int index, std::initializer_list<int> indices)
{
    for (int i : indices) {
        if (i == index) {
            return true;
        }
    }
    return false;
}

/// The library rows of the grades that map back to a list index.
struct ROW_TO_GRADE
{
    int Row, Grade;
};
// Several grades can share a library row, and this table names the one to return. A round trip may
// thus change the index: S235 W, index 12, maps to row 5, which maps back to index 0. Rows 33 and
// 44 both lead to index 6, since the edition decides which of them a S420 grade uses.
constexpr ROW_TO_GRADE Library_Rows_to_Grades[] = {
    {5, 0},  {6, 1},  {7, 2},   {8, 4},  {9, 8},  {10, 5},  {11, 9},  {12, 7},  {13, 11},
    {32, 3}, {33, 6}, {34, 10}, {44, 6}, {45, 7}, {46, 31}, {47, 32}, {49, 33}, {51, 34},
};

/// The short list: rows 5, 6, 7 and 44 to 52 give 0 to 11.
constexpr int Short_List_First_High_Row = 44;
constexpr int Short_List_Last_Row = 52;
constexpr int Short_List_High_Start = 3;

} // namespace

/// The names of the list, blank-padded to 16 characters.
const char* const Steel_Grade_Names[Steel_Grade_Count] = {
    "S235            ", "S275            ", "S355            ", "S450            ", "S275 N/NL       ",
    "S355 N/NL       ", "S420 N/NL       ", "S460 N/NL       ", "S275 M/ML       ", "S355 M/ML       ",
    "S420 M/ML       ", "S460 M/ML       ", "S235 W          ", "S355 W          ", "S460 Q/QL/QL1   ",
    "S235 H          ", "S275 H          ", "S355 H          ", "S275 NH/NLH     ", "S355 NH/NLH     ",
    "S420 NH/NLH     ", "S460 NH/NLH     ", "S275 MH/MLH     ", "S355 MH/MLH     ", "S420 MH/MLH     ",
    "S460 MH/MLH     ", "1.4301          ", "1.4401          ", "1.4571          ", "1.4003          ",
    "1.4462          ", "S500 Q/QL/QL1   ", "S550 Q/QL/QL1   ", "S620 Q/QL/QL1   ", "S690 Q/QL/QL1   ",
    "S315 MC         ", "S350 MC         ", "S420 MC         ", "S460 MC         ", "S500 MC         ",
    "S550 MC         ", "S600 MC         ", "S650 MC         ", "S700 MC         ", "S260 NC         ",
    "S315 NC         ", "S355 NC         ", "S420 NC         ",
};

// Must agree with Steel_Grade_List_Variant; code that sets the variant directly has to call
// Apply_Steel_Grade_Groups afterwards.
STEEL_GRADE_GROUPS Steel_Grade_Groups = Groups_Variant0;
int Steel_Grade_List_Variant = 0;

void Apply_Steel_Grade_Groups()
{
    Steel_Grade_Groups = Steel_Grade_List_Variant == 1 ? Groups_Variant1 : Groups_Variant0;
}

// Turns a nonzero flag into exactly 1, the value the other functions compare with.
void Select_Steel_Grade_List(int flag)
{
    Steel_Grade_List_Variant = EC3_NAD_Version == 1 && flag != 0 ? 1 : 0;
    Apply_Steel_Grade_Groups();
}

bool Is_Carbon_Group_Grade(int index)
{
    return index >= 0 && index < Steel_Grade_Groups.Carbon_Count;
}

// No separate test for negative indices is needed, since Q_Start is positive in both group sets.
bool Is_Q_Group_Grade(int index)
{
    return index >= Steel_Grade_Groups.Q_Start && index < Steel_Grade_Groups.Q_Start + Steel_Grade_Groups.Q_Count;
}

// A thickness of 40 mm, or 40.0005 after rounding, still gets the thin value; 40.001 gets the
// thick one. For index 2 in the first edition that means 355 or 335.
double Get_Steel_List_Fy(int user, int index, double default_value, double t)
{
    if (user != 0 || !In_List(index)) {
        return default_value;
    }
    const GRADE_VALUES v = Values_of(index);
    return t < First_Range_Limit ? v.Fy_Thin : v.Fy_Thick;
}

double Get_Steel_List_Fu(int user, int index, double default_value, double t)
{
    if (user != 0 || !In_List(index)) {
        return default_value;
    }
    const GRADE_VALUES v = Values_of(index);
    return t < First_Range_Limit ? v.Fu_Thin : v.Fu_Thick;
}

// The default covers indices outside the list only. A tabulated factor of 0, as for S315 MC, is
// returned as 0.
double Get_Steel_List_Beta_w(int index, double default_value)
{
    return In_List(index) ? Values_of(index).Beta_w : default_value;
}

// The result points into a shared static ring, so text needed for longer than the next nine calls
// must be copied. An empty answer uses up a buffer as well.
const char* Get_Steel_Grade_Name(int user, int index)
{
    constexpr int Ring_Size = 10;
    constexpr int Buffer_Size = 20;
    static char ring[Ring_Size][Buffer_Size];
    static int next = 0;
    char* text = ring[next];
    next = (next + 1) % Ring_Size;
    text[0] = '\0';
    if (user == 0 && In_List(index)) {
        const char* name =
            Short_List_Selected(index) ? Short_List[std::size_t(index)].Name : Grades[std::size_t(index)].Name;
        std::snprintf(text, Buffer_Size, "%s", name);
    }
    return text;
}

// The result is a bare row number; without Eurocode_Set_Id the library reads it as a DIN row. The
// edition picks the column: index 21, S460 NH/NLH, gives row 12 in the first edition and row 45
// while EC3_NAD_Version is 1. Every call also passes the edition on to the library's variant flag.
int Steel_Grade_to_Library_Id(int index)
{
    Set_Steel_Table_Variant(EC3_NAD_Version);
    if (Short_List_Selected(index)) {
        return Short_List[std::size_t(index)].Library_Row;
    }
    // With the short list in force, indices from 12 on have no library row, although Grades has
    // entries for them.
    if (Steel_Grade_List_Variant == 1 && index >= Short_List_Count) {
        return No_Row;
    }
    if (!In_List(index)) {
        return No_Row;
    }
    const GRADE_ROW& r = Grades[std::size_t(index)];
    return EC3_NAD_Version == 1 ? r.Library_Row_Edition1 : r.Library_Row;
}

// Expects a row number without set bits; an id such as 0x10005 matches nothing and gives -1.
int Library_Id_to_Steel_Grade(int row)
{
    Set_Steel_Table_Variant(EC3_NAD_Version);
    if (Steel_Grade_List_Variant == 1) {
        for (int i = 0; i < Short_List_High_Start; ++i) {
            if (Short_List[std::size_t(i)].Library_Row == row) {
                return i;
            }
        }
        if (row >= Short_List_First_High_Row && row <= Short_List_Last_Row) {
            // Rows 44 to 52 follow each other in the same order as short list entries 3 to 11, so
            // an offset is enough: row 49 gives 49 - 44 + 3 = 8, S620.
            return row - Short_List_First_High_Row + Short_List_High_Start;
        }
        return No_Row;
    }
    for (const ROW_TO_GRADE& entry : Library_Rows_to_Grades) {
        if (entry.Row == row) {
            return entry.Grade;
        }
    }
    return No_Row;
}

// The class predicates use positions in the full list of 48. This class includes S235 W, S235 H
// and S260 NC besides S235 itself.
int Is_S235_Class_Grade(int index)
{
    return Is_One_of(index, {0, 12, 15, 44}) ? 1 : 0;
}

int Is_S275_Class_Grade(int index)
{
    // Takes in S315 MC and S315 NC, indices 35 and 45, which also share library row 6 with S275.
    return Is_One_of(index, {1, 4, 8, 16, 18, 22, 35, 45}) ? 1 : 0;
}

int Is_S355_Class_Grade(int index)
{
    return Is_One_of(index, {2, 5, 9, 13, 17, 19, 23, 36, 46}) ? 1 : 0;
}

int Is_S420_Class_Grade(int index)
{
    return Is_One_of(index, {6, 10, 20, 24, 37, 47}) ? 1 : 0;
}

int Is_S460_Class_Grade(int index)
{
    return Is_One_of(index, {7, 11, 14, 21, 25, 38}) ? 1 : 0;
}

int Is_S500_Class_Grade(int index)
{
    return Is_One_of(index, {31, 39}) ? 1 : 0;
}

int Is_S550_Class_Grade(int index)
{
    return Is_One_of(index, {32, 40}) ? 1 : 0;
}

// The margin below 460 lets a yield strength of 460 count as high strength even with a small
// rounding error.
bool Is_High_Strength_Yield(double fy)
{
    return fy > High_Strength_Fy;
}

int Is_High_Strength_Steel(double fy)
{
    return EC3_NAD_Version == 1 && Is_High_Strength_Yield(fy) ? 1 : 0;
}

// Neither the user flag nor the index influences the result; 150 per mille corresponds to 15 %
// strain.
double Get_Steel_Elongation(int /*user*/, int /*index*/, int thick)
{
    return thick != 0 ? Plate_Elongation_Thick : Plate_Elongation;
}

// gamma must not be 0, as there is no zero case here like the one in Get_Steel_Design_Strengths.
// With f = 355 and gamma = 1 the result is about 205.
double Calc_fy_over_gamma_sqrt3(double f, double gamma)
{
    return f / (std::sqrt(3.0) * gamma);
}

// The caller has to ensure that b is not 0.
double Calc_Ratio(double a, double b)
{
    return a / b;
}
