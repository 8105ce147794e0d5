/*
 * Holds process-wide settings of the section checks in file-level variables and routes material
 * queries to the steel or aluminium library. Setters return the value they replace, so a caller
 * can change a setting for one run and put it back afterwards. Changing the axis type also fires
 * an installed callback, which must therefore be in place before the first change that matters.
 * The material look-ups pick the library from the family bits of the kind record and answer a null
 * record with fixed S235 values.
 */
#include "sections/checks/check_settings.h"

#include "sections/checks/section_forces.h"
#include "standards/materials/aluminium_grades.h"
#include "standards/materials/steel_grade_library.h"

int Section_Axis_Type = Axis_Unset;

namespace {

constexpr double Default_Aluminium_Interaction_C = 1.2;
constexpr int Eurocode_Grade_Set = 0x10000;
constexpr double Default_fy = 235.0;   // N/mm², S235
constexpr double Default_E = 210000.0; // N/mm²
constexpr double Default_G = 81000.0;  // N/mm²
constexpr int Shape_Code_Round_Bar = 12;

SECTION_CACHE_INVALIDATOR Cache_Invalidator = nullptr;
int Label_Options = 0;
double Aluminium_Interaction_C = Default_Aluminium_Interaction_C;
int Keep_Check_Results = 0;
KEPT_CHECK_RESULTS Kept_Results;

constexpr CHECK_LABELS Eurocode_Labels = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
constexpr CHECK_LABELS DIN_Labels = {"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\ð╬r"};

// Dereferences the record, so callers handle null first. The mask drops the option bits: 0x10001
// gives family 1.
int Family_of(const SECTION_CHECK_KIND* kind)
{
    return kind->Kind_Word & Family_Bits;
}

} // namespace

int Get_Section_Axis_Type(int shape_code, bool spatial)
{
    // A stored type wins over shape and plane or spatial check, and is returned without a range
    // check.
    if (Section_Axis_Type != Axis_Unset)
        return Section_Axis_Type;
    if (!spatial)
        return Axis_y_z_Plane;
    return shape_code == Shape_Code_Round_Bar ? Axis_Resultants : Axis_Principal;
}

int Set_Section_Axis_Type(int type)
{
    const int previous = Section_Axis_Type;
    Section_Axis_Type = type;
    // The new type is stored before the callback runs, so code called from it already reads the
    // new value. Setting the same type again keeps the cache.
    if (type != previous && Cache_Invalidator != nullptr)
        Cache_Invalidator();
    return previous;
}

int Peek_Section_Axis_Type()
{
    return Section_Axis_Type;
}

SECTION_CACHE_INVALIDATOR Install_Section_Cache_Invalidator(SECTION_CACHE_INVALIDATOR invalidate)
{
    const SECTION_CACHE_INVALIDATOR previous = Cache_Invalidator;
    Cache_Invalidator = invalidate;
    return previous;
}

int Set_Check_Label_Options(int word)
{
    const int previous = Label_Options;
    Label_Options = word;
    return previous;
}

int Get_Check_Label_Options()
{
    return Label_Options;
}

const CHECK_LABELS& Get_Check_Labels(int family)
{
    if (family == Family_DIN_18800 && (Label_Options & Label_Eurocode_for_DIN) == 0)
        return DIN_Labels;
    return Eurocode_Labels;
}

double Set_Aluminium_Interaction_C(double value)
{
    const double previous = Aluminium_Interaction_C;
    // NaN fails the comparison too and so stores the default.
    Aluminium_Interaction_C = value > 0.0 ? value : Default_Aluminium_Interaction_C;
    return previous;
}

double Get_Aluminium_Interaction_C()
{
    return Aluminium_Interaction_C;
}

int Set_Keep_Check_Results(int flag)
{
    const int previous = Keep_Check_Results;
    Keep_Check_Results = flag != 0 ? 1 : 0;
    return previous;
}

int Get_Keep_Check_Results()
{
    return Keep_Check_Results;
}

KEPT_CHECK_RESULTS* Get_Kept_Check_Results()
{
    // Switching off only hides the pair; its pointers stay as they were and reappear when the
    // switch is turned on again.
    return Keep_Check_Results != 0 ? &Kept_Results : nullptr;
}

int Compose_Grade_Id(int family, int grade)
{
    if (family == Family_EN_1993_1_1)
        return grade | Eurocode_Grade_Set;
    return grade;
}

int Compose_Section_Grade_Id(const SECTION_CHECK_KIND* kind, int grade)
{
    if (kind == nullptr)
        return grade + Eurocode_Grade_Set;
    return Compose_Grade_Id(Family_of(kind), grade);
}

double Get_Section_Material_fy(const SECTION_CHECK_KIND* kind, int grade, double t)
{
    if (kind == nullptr)
        return Default_fy;
    // Aluminium branches off before an id is composed, and its strength ignores t.
    if (Family_of(kind) == Family_EN_1999_1_1)
        return Get_Aluminium_Grade_f0(grade);
    return Get_Steel_Grade_fy(Compose_Section_Grade_Id(kind, grade), t);
}

double Get_Section_Material_E(const SECTION_CHECK_KIND* kind, int grade, double* g)
{
    // Preset first, so the null-record return below also delivers a G.
    if (g != nullptr)
        *g = Default_G;
    if (kind == nullptr)
        return Default_E;
    if (Family_of(kind) == Family_EN_1999_1_1)
        return Get_Aluminium_Grade_E(grade, g);
    return Get_Steel_Grade_E(Compose_Section_Grade_Id(kind, grade), g);
}

const char* Get_Section_Material_Name(const SECTION_CHECK_KIND* kind, int grade)
{
    if (kind == nullptr)
        return "?????";
    if (Family_of(kind) == Family_EN_1999_1_1)
        return Get_Aluminium_Grade_Name(grade);
    return Get_Steel_Grade_Name_by_Id(Compose_Section_Grade_Id(kind, grade));
}

void Scale_Section_Forces(SECTION_FORCES* forces, double factor)
{
    if (forces == nullptr)
        return;
    // Scales in place through member pointers; a force missing from this list would keep its old
    // size.
    for (double* value :
         {&forces->N, &forces->V_y, &forces->V_z, &forces->T_t, &forces->M_y, &forces->M_z, &forces->T_w, &forces->B})
        *value *= factor;
}
