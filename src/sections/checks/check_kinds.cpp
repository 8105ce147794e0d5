/*
 * Translates a check record into a kind word, and the kind word with the section's options into
 * the mask of checks to run. The kind word joins a standard's family with flags for plastic design
 * and for options 2 and 3. Get_Section_Check_Mask first collects what the options ask for, then
 * withdraws what the section or the chosen method does not allow. Nothing is stored between calls.
 */
#include "sections/checks/check_kinds.h"

#include <cmath>
#include <cstring>

#include "sections/checks/check_data.h"
#include "sections/checks/section_method_state.h"
#include "sections/profiles/profile_library.h"

namespace {

constexpr int Eurocode_Option_Shift = 16;
constexpr int Option_Half_Bits = 0xFFFF;
constexpr int Shape_Class_I_Section = 1;
constexpr int Shape_Class_Flat_Bar = 11;
constexpr int Shape_Class_Round_Bar = 12;
constexpr int Analytic_Interaction_Types = 5;
constexpr int Method_Bits = Mask_Analytic | Mask_Partial_Forces | Mask_Limit_Stresses | Mask_Extended_Partial_Forces;

// Plastic_Always sets the plastic flag whatever the options say; Plastic_by_Option sets it only
// when option 1 is not 0.
struct KIND_ROW
{
    int Kind;
    int Family;
    bool Plastic_Always;
    bool Plastic_by_Option;
};

constexpr KIND_ROW Kind_Table[] = {
    {Kind_Steel_EC3, Family_EN_1993_1_1, false, true},
    {Kind_Steel_EC3_Plastic, Family_EN_1993_1_1, true, false},
    {Kind_Steel_EC3_Plastic_B, Family_EN_1993_1_1, true, false},
    {Kind_Steel_EC3_Fire, Family_EN_1993_1_1, true, false},
    {Kind_Aluminium, Family_EN_1999_1_1, false, true},
    {Kind_Aluminium_Plastic, Family_EN_1999_1_1, true, false},
    {Kind_Aluminium_Plastic_B, Family_EN_1999_1_1, true, false},
};

// Options are numbered from 1, so option 1 is Options[0]; one that the record does not hold reads
// as 0.
int Option_at(const CHECK_DATA& check, int number)
{
    return check.Option_Count >= number ? check.Options[number - 1] : 0;
}

// An unknown method number keeps the start value, while Method_Elastic returns 0 and so overrides
// an analytic start.
int Method_Mask_of(int method, int start)
{
    switch (method) {
    case Method_Analytic:
        return Mask_Analytic;
    case Method_Elastic:
        return 0;
    case Method_Partial_Forces:
        return Mask_Partial_Forces;
    case Method_Limit_Stresses:
        return Mask_Limit_Stresses;
    case Method_Extended_Partial_Forces:
        return Mask_Extended_Partial_Forces;
    default:
        return start;
    }
}

int Name_Shape_Class(const SECTION_MASK_INPUT& section)
{
    return section.Name != nullptr ? Get_Profile_Shape_Class(section.Name) : 0;
}

/// Whether the preconditions of the selected plastic method hold.
bool Method_Applicable(int method_bit, const SECTION_MASK_INPUT& section, bool spatial)
{
    const bool plastic_data = (section.State_Word & State_Plastic_Data) != 0;
    switch (method_bit) {
    // The analytic method needs an interaction type from 1 to 5 and is refused for spatial checks,
    // whatever the plastic data.
    case Mask_Analytic:
        return section.Interaction_Type >= 1 && section.Interaction_Type <= Analytic_Interaction_Types && !spatial;
    case Mask_Partial_Forces:
        return plastic_data && Is_Partial_Forces_Section_Kind(Get_State_Section_Kind(section.State_Word));
    case Mask_Limit_Stresses:
    case Mask_Extended_Partial_Forces:
        return plastic_data;
    default:
        return true;
    }
}

// Only EN 1993-1-1 kinds without option 3 get buckling bits. Plastic design always drops the
// in-plane bit, but the out-of-plane bit only when the check is also spatial.
int Add_Buckling_Bits(int mask, int kind_word, int extra, bool spatial)
{
    if ((kind_word & Family_Bits) != Family_EN_1993_1_1 || (kind_word & Kind_Option_3) != 0)
        return mask;
    const bool plastic = (kind_word & Kind_Plastic) != 0;
    if ((extra & Extra_Buckling_Out_of_Plane) != 0 && !(spatial && plastic))
        mask |= Mask_Buckling_Out_of_Plane;
    if ((extra & Extra_Buckling_In_Plane) != 0 && !plastic)
        mask |= Mask_Buckling_In_Plane;
    if ((extra & Extra_Buckling_Reserved) != 0)
        mask |= Mask_Buckling_Reserved;
    return mask;
}

} // namespace

int Get_Elastic_Check_Mask(int family)
{
    return family == Family_EN_1993_1_1 ? Elastic_Mask_EN_1993 : Elastic_Mask_DIN_and_Aluminium;
}

int Classify_Section_Check_Kind(const CHECK_DATA* check)
{
    if (check == nullptr)
        return 0;
    // A kind that the table does not list stays in the DIN 18800 family and never gets the plastic
    // flag; options 2 and 3 still apply to it.
    int word = Family_DIN_18800;
    for (const KIND_ROW& row : Kind_Table) {
        if (row.Kind == check->Kind) {
            word = row.Family;
            if (row.Plastic_Always || (row.Plastic_by_Option && Option_at(*check, 1) != 0))
                word |= Kind_Plastic;
        }
    }
    if (check->Option_Count > 1 && Option_at(*check, 2) != 0)
        word |= Kind_Option_2;
    if (check->Option_Count > 2 && Option_at(*check, 3) != 0)
        word |= Kind_Option_3;
    return word;
}

SECTION_CHECK_KIND Classify_Section_Check_Kind_and_Situation(const CHECK_DATA* check)
{
    SECTION_CHECK_KIND kind;
    kind.Kind_Word = Classify_Section_Check_Kind(check);
    kind.Situation_Word = check != nullptr && check->Kind == Kind_Steel_EC3_Fire ? Situation_Fire : 0;
    return kind;
}

int Classify_Check_Data_Kind(const CHECK_DATA_OWNER* owner)
{
    return Classify_Section_Check_Kind(Get_Check_Data(owner));
}

SECTION_CHECK_KIND Classify_Check_Data_Kind_and_Situation(const CHECK_DATA_OWNER* owner)
{
    return Classify_Section_Check_Kind_and_Situation(Get_Check_Data(owner));
}

// Each option packs two settings into one number: the low 16 bits serve DIN 18800 or a null kind,
// the next 16 the other families. For example 131073 = 2·65536 + 1 reads as 1 for DIN 18800 and as
// 2 for EN 1993-1-1. The index is not checked and must lie within the array.
int Get_Section_Option(const SECTION_CHECK_KIND* kind, const float options[Option_Count], int index)
{
    const auto value = static_cast<std::int64_t>(std::lround(static_cast<double>(options[index])));
    const int family = kind != nullptr ? kind->Kind_Word & Family_Bits : Family_DIN_18800;
    const int shift = family == Family_DIN_18800 ? 0 : Eurocode_Option_Shift;
    return static_cast<int>((value >> shift) & Option_Half_Bits);
}

int Get_Section_Check_Mask(const SECTION_CHECK_KIND* kind, const SECTION_MASK_INPUT& section, bool spatial)
{
    const int kind_word = kind != nullptr ? kind->Kind_Word : 0;
    const int situation = kind != nullptr ? kind->Situation_Word : 0;
    const int elastic = Get_Elastic_Check_Mask(kind_word & Family_Bits);
    const int method = Get_Section_Option(kind, section.Options, Option_Method);
    const int c_t = Get_Section_Option(kind, section.Options, Option_c_t);
    const int stress = Get_Section_Option(kind, section.Options, Option_Stress);
    const int extra = Get_Section_Option(kind, section.Options, Option_Extra);
    // Option 2 of the check makes the analytic method the default, used when the section's own
    // method number is unknown.
    const int start = (kind_word & Kind_Option_2) != 0 ? Mask_Analytic : 0;

    // Sections without thin-walled model know only the extreme-fibre check.
    if (section.Shape_Code < 0) {
        // The method number plays no part here: with option 2 set the fibre check is left out,
        // otherwise either of the two stress options turns it on. Buckling bits are added only for
        // spatial checks.
        const bool fibre = start == 0 && (stress & (Stress_Option_Extreme_Fibre | Stress_Option_Equivalent)) != 0;
        const int mask = fibre ? Mask_Normal_Stress : 0;
        return spatial ? Add_Buckling_Bits(mask, kind_word, extra, spatial) : mask;
    }

    // The elastic bits go in at first even with a plastic method; they are taken out below once
    // that method proves applicable.
    int mask = Method_Mask_of(method, start) | elastic;
    if (c_t != 0)
        mask |= Mask_c_t;
    if ((stress & Stress_Option_Shear) != 0)
        mask |= Mask_Shear_Stress;
    if ((stress & Stress_Option_Equivalent) != 0)
        mask |= Mask_Equivalent_Stress;
    if ((extra & Extra_Local_Plastification) != 0)
        mask |= Mask_Local_Plastification;
    if ((extra & Extra_Simplified_Stresses) != 0)
        mask |= Mask_Simplified_Stresses;
    // The reduction needs both the option and the fire situation, which only Kind_Steel_EC3_Fire
    // sets.
    if ((extra & Extra_Fire_Reduction) != 0 && (situation & Situation_Fire) != 0)
        mask |= Mask_Fire_Reduction;

    const int method_bit = mask & Method_Bits;
    if (method_bit != 0) {
        // A method whose preconditions fail is replaced by the elastic check instead of being
        // reported. An analytic request with interaction type 3, for example, holds for a plane
        // check but turns elastic for a spatial one.
        if (!Method_Applicable(method_bit, section, spatial)) {
            mask = (mask & ~Method_Bits) | elastic;
        } else if (method_bit == Mask_Analytic) {
            mask &= ~(elastic | Mask_Partial_Forces);
        } else {
            mask &= ~elastic;
            if ((extra & Extra_No_Plastic_Moment_Limit) != 0)
                mask |= Mask_No_Plastic_Moment_Limit;
        }
    }

    if ((mask & (Mask_Equivalent_When_Both_High | Mask_Local_Plastification | Mask_Simplified_Stresses)) != 0) {
        mask |= Mask_Stress_Set;
        const bool library_i = section.Library_Value_Count > 0 && Name_Shape_Class(section) == Shape_Class_I_Section;
        if (!library_i)
            mask &= ~Mask_Simplified_Stresses;
    }

    if ((mask & Mask_c_t) != 0) {
        // With library values the shape comes from the profile name, otherwise from the shape
        // code; flat and round bars, 11 and 12, get no c/t check.
        const int shape = section.Library_Value_Count > 0 ? Name_Shape_Class(section) : section.Shape_Code;
        if (shape == Shape_Class_Flat_Bar || shape == Shape_Class_Round_Bar)
            mask &= ~Mask_c_t;
    }
    // Buckling bits come last, so that the clearing steps above cannot remove them.
    return Add_Buckling_Bits(mask, kind_word, extra, spatial);
}
