#pragma once
// The steel grade list that values STEEL_MATERIAL records of kind 0: 48 grades with their thickness-dependent
// strengths for t <= 40 mm and 40 mm < t <= 80 mm (EN 1993-1-1 Table 3.1), the fillet-weld factor β_w of EN 1993-1-8
// Table 4.1, the grade groups that the sheet offers, and class predicates. The second strength table of the carbon
// grades holds while EC3_NAD_Version is 1.

/// Number of grades in the list.
inline constexpr int Steel_Grade_Count = 48;
/// Characters of a stored grade name.
inline constexpr int Steel_Grade_Name_Length = 16;

/// The 48 names, blank-padded to Steel_Grade_Name_Length characters (Get_Steel_Grade_Name cuts the blanks).
extern const char* const Steel_Grade_Names[Steel_Grade_Count];

/// The grade groups: the carbon-steel group starts at index 0; the other groups by start and size.
struct STEEL_GRADE_GROUPS
{
    int Carbon_Count;
    int Q_Start, Q_Count;
    int Stainless_Start, Stainless_Count;
    int Thin_Start, Thin_Count;
};
/// The groups in force (module state, applied by every reset of a material).
extern STEEL_GRADE_GROUPS Steel_Grade_Groups;
/// 0 for the whole run in this program; 1 selects the short list of 12 grades.
extern int Steel_Grade_List_Variant;

/// Sets Steel_Grade_Groups from the list variant in force.
void Apply_Steel_Grade_Groups();
/// While EC3_NAD_Version is 0 the variant is always 0; while it is 1 the flag is taken. Applies the groups.
void Select_Steel_Grade_List(int flag);

bool Is_Carbon_Group_Grade(int index);
bool Is_Q_Group_Grade(int index);

/// f_y, f_u of the list for thickness t (mm); the default with the user flag or an index outside the list.
double Get_Steel_List_Fy(int user, int index, double default_value, double t);
double Get_Steel_List_Fu(int user, int index, double default_value, double t);
/// β_w of the grade from the table in force; the default outside the list.
double Get_Steel_List_Beta_w(int index, double default_value);
/// The name with trailing blanks cut, in a ring of 10 buffers (the eleventh call reuses the first); empty with the
/// user flag or an index outside the list.
const char* Get_Steel_Grade_Name(int user, int index);
/// The library row of the grade (steel_grade_library.h), -1 when none.
int Steel_Grade_to_Library_Id(int index);
/// The list index of a library row, -1 when none.
int Library_Id_to_Steel_Grade(int row);

int Is_S235_Class_Grade(int index);
int Is_S275_Class_Grade(int index);
int Is_S355_Class_Grade(int index);
int Is_S420_Class_Grade(int index);
int Is_S460_Class_Grade(int index);
int Is_S500_Class_Grade(int index);
int Is_S550_Class_Grade(int index);

/// Whether f_y (N/mm²) is the yield strength of a high-strength steel (f_y > 459.999 N/mm²), whatever the edition
/// in force; the rules of high-strength steels belong to the later edition.
bool Is_High_Strength_Yield(double fy);
/// 1 when EC3_NAD_Version is 1 and f_y > 459.999 N/mm² .
int Is_High_Strength_Steel(double fy);
/// Elongation at fracture of a plate steel in per mille of strain: 120 with the thick flag, else 150.
double Get_Steel_Elongation(int user, int index, int thick);
/// f / (√3 γ).
double Calc_fy_over_gamma_sqrt3(double f, double gamma);
/// a / b.
double Calc_Ratio(double a, double b);
