/*
 * Resets, copies, compares, writes and reads steel material records, and picks the strengths that
 * hold for a part's thickness. A record carries strengths for three thickness ranges besides the
 * pair Fy and Fu; Copy_Steel_Material_for_Thickness sets that pair from the range that fits.
 * Write_Steel_Material and Read_Steel_Material must keep the same field order, and the version
 * number at the start tells the reader which later fields to expect. Resetting a record also
 * re-applies the shared grade groups.
 */
#include "standards/materials/steel_material.h"

#include "base/refused_field.h"
#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace materials_detail;

namespace {

namespace ranges = steel_material_field_ranges;

bool Read_Bounded(std::FILE* stream, double& value, const FIELD_RANGE& range)
{
    return Read_Bounded_Field(stream, value, range.Minimum, range.Maximum, range.Name, range.Unit);
}

/// Values that agree within this absolute difference compare equal.
constexpr double Compare_Tolerance = 0.01;

// Each of these is the lowest record version that contains the named part, so the reader compares
// with them instead of with bare numbers.
constexpr int Version_Ranges = 1;
constexpr int Version_Name = 2;
constexpr int Version_Buckling_Class = 3;

bool Near(double a, double b)
{
    return std::fabs(a - b) <= Compare_Tolerance;
}

// E and Beta_w are compared here too, so Compare_Steel_Materials looks at them only for records
// with user values.
bool Same_Ranges(const STEEL_MATERIAL& a, const STEEL_MATERIAL& b)
{
    return Near(a.Fy_Range1, b.Fy_Range1) && Near(a.Fu_Range1, b.Fu_Range1) && Near(a.Fy_Range2, b.Fy_Range2) &&
           Near(a.Fu_Range2, b.Fu_Range2) && Near(a.Fy_Range3, b.Fy_Range3) && Near(a.Fu_Range3, b.Fu_Range3) &&
           Near(a.E, b.E) && Near(a.Beta_w, b.Beta_w);
}

void Set_All_Ranges(STEEL_MATERIAL& m, double fy, double fu)
{
    m.Fy_Range1 = m.Fy_Range2 = m.Fy_Range3 = fy;
    m.Fu_Range1 = m.Fu_Range2 = m.Fu_Range3 = fu;
}

} // namespace

// G is derived from E, so a change to the default of E carries over. Copying goes through this
// function as well and therefore also refreshes Steel_Grade_Groups.
void Reset_Steel_Material(STEEL_MATERIAL* material)
{
    if (material == nullptr) {
        return;
    }
    *material = STEEL_MATERIAL{};
    Pad_String(material->Name, sizeof material->Name);
    material->Kind = MATERIAL_STEEL;
    material->E = Steel_E;
    material->Beta_w = Steel_Beta_w;
    material->G = Steel_E * Shear_Modulus_Factor;
    material->Nu = Steel_Nu;
    material->Alpha_T = Steel_Alpha_T;
    Apply_Steel_Grade_Groups();
}

void Reset_and_Check_Steel_Material(STEEL_MATERIAL* material)
{
    if (material == nullptr) {
        return;
    }
    Reset_Steel_Material(material);
    // Index 0 is S235 in both the full and the short list. It has to be set before the check,
    // which receives the record in this state.
    material->Grade_Index = 0;
    Check_Steel_Material(material, 0.0, nullptr, 0, nullptr);
}

// A null source leaves the destination with the default values. The two records must be distinct,
// because the destination is reset before the source is read.
void Copy_Steel_Material(const STEEL_MATERIAL* source, STEEL_MATERIAL* destination)
{
    if (destination == nullptr) {
        return;
    }
    Reset_Steel_Material(destination);
    if (source != nullptr) {
        *destination = *source;
    }
}

// Both limits are exclusive: a thickness equal to a limit belongs to the next range. The third
// range has no upper end. Both output pointers must be valid.
void Get_Range_Strengths(const STEEL_MATERIAL& material, double t, double* fy, double* fu)
{
    if (t < Range1_Thickness_Limit) {
        *fy = material.Fy_Range1;
        *fu = material.Fu_Range1;
    } else if (t < Range2_Thickness_Limit) {
        *fy = material.Fy_Range2;
        *fu = material.Fu_Range2;
    } else {
        *fy = material.Fy_Range3;
        *fu = material.Fu_Range3;
    }
}

// Fy follows the thickness only if it agrees with one of the range values; otherwise it was set on
// its own and is returned unchanged. With ranges 355, 335 and 335, an Fy of 355 becomes 335 for a
// part in the second range, while an Fy of 300 stays 300.
double Part_Yield_Strength(const STEEL_MATERIAL& material, double t)
{
    constexpr double same = 0.01; // N/mm²
    const bool valued = std::fabs(material.Fy - material.Fy_Range1) < same ||
                        std::fabs(material.Fy - material.Fy_Range2) < same ||
                        std::fabs(material.Fy - material.Fy_Range3) < same;
    // Written as a negation so that a NaN thickness is caught together with zero and negative
    // ones.
    if (!valued || material.Kind == MATERIAL_ALUMINIUM || !(t > 0.0)) {
        return material.Fy;
    }
    double f_y = 0.0, f_u = 0.0;
    Get_Range_Strengths(material, t, &f_y, &f_u);
    return f_y > 0.0 ? f_y : material.Fy;
}

// Fy may already have been lowered for a thick part, so the larger of it and the first range is
// taken: 335 with a first range of 355 gives 355.
double Grade_Yield_Strength(const STEEL_MATERIAL& material)
{
    if (material.Kind == MATERIAL_ALUMINIUM) {
        return material.Fy;
    }
    return std::max(material.Fy, material.Fy_Range1);
}

void Copy_Steel_Material_for_Thickness(const STEEL_MATERIAL* source, STEEL_MATERIAL* destination, double t)
{
    if (destination == nullptr) {
        return;
    }
    Copy_Steel_Material(source, destination);
    // The range values stay in the copy, so it can be evaluated again for another thickness.
    Get_Range_Strengths(*destination, t, &destination->Fy, &destination->Fu);
}

// Returns 1 for a match. A null pointer never matches, not even another null, and the name takes
// no part in the comparison.
int Compare_Steel_Materials(const STEEL_MATERIAL* a, const STEEL_MATERIAL* b)
{
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    if (a->User_Values != b->User_Values || a->Grade_Index != b->Grade_Index ||
        a->Buckling_Class_B != b->Buckling_Class_B || a->Kind != b->Kind) {
        return 0;
    }
    if (a->User_Values != 0 && !Same_Ranges(*a, *b)) {
        return 0;
    }
    return Near(a->Fy, b->Fy) && Near(a->Fu, b->Fu) && Near(a->Nu, b->Nu) && Near(a->G, b->G) &&
                   Near(a->Alpha_T, b->Alpha_T)
               ? 1
               : 0;
}

int Write_Steel_Material(std::FILE* stream, const STEEL_MATERIAL* material)
{
    if (stream == nullptr || material == nullptr) {
        return 1;
    }
    const STEEL_MATERIAL& m = *material;
    char name[sizeof m.Name];
    // Works on a local, terminated copy so that replacing the blanks leaves the record itself
    // untouched.
    std::memcpy(name, m.Name, sizeof name);
    name[sizeof name - 1] = '\0';
    Blank_to_Tilde(name);
    // The two reals after the user flag held f_y and f_u in version 0; they are written as 0.0 since.
    const bool ok = Write_Fields(stream, " %d\n", Steel_Material_Version) &&
                    Write_Fields(stream, " %d %d %lf %lf %lf", m.Grade_Index, m.User_Values, 0.0, 0.0, m.Beta_w) &&
                    Write_Fields(stream, " %lf %lf %lf %lf", m.E, m.Nu, m.G, m.Alpha_T) &&
                    Write_Fields(stream, " %lf %lf %lf %lf %lf %lf\n", m.Fy_Range1, m.Fu_Range1, m.Fy_Range2,
                                 m.Fu_Range2, m.Fy_Range3, m.Fu_Range3) &&
                    Write_Fields(stream, " %s\n", name[0] != '\0' ? name : "~") &&
                    Write_Fields(stream, " %d\n", m.Buckling_Class_B);
    return ok ? 0 : 1;
}

// Fields are stored as they are read, so a failure can leave the record partly changed. Parts that
// an older version lacks keep their previous contents; reset the record beforehand if defaults are
// wanted there.
int Read_Steel_Material(std::FILE* stream, STEEL_MATERIAL* material)
{
    if (stream == nullptr || material == nullptr) {
        return 1;
    }
    STEEL_MATERIAL& m = *material;
    int version = 0;
    double old_fy = 0.0;
    double old_fu = 0.0;
    if (!Read_Record_Version(stream, version, Steel_Material_Version) ||
        !Read_Choice_Field(stream, m.Grade_Index, 0, Steel_Material_Grade_Index_Limit, "Stahlsorte") ||
        !Read_Switch_Field(stream, m.User_Values, "Stahlsorte Vorgabe") ||
        !Read_Bounded(stream, old_fy, ranges::Yield_Strength) ||
        !Read_Bounded(stream, old_fu, ranges::Tensile_Strength) || !Read_Bounded(stream, m.Beta_w, ranges::Beta_w) ||
        !Read_Bounded(stream, m.E, ranges::Elastic_Modulus) || !Read_Bounded(stream, m.Nu, ranges::Poisson) ||
        !Read_Bounded(stream, m.G, ranges::Shear_Modulus) || !Read_Bounded(stream, m.Alpha_T, ranges::Expansion)) {
        return 1;
    }
    if (version < Version_Ranges) {
        // Version 0 knew a single pair of strengths, which now has to serve all three ranges. From
        // version 1 on the pair is read merely to move past it.
        Set_All_Ranges(m, old_fy, old_fu);
        return 0;
    }
    // The order must match the strengths in Write_Steel_Material. The array hides the namespace
    // alias of the same name, but a name before :: is never looked up as a variable, so
    // ranges::Range_Strength still reaches the namespace.
    double* const ranges[] = {&m.Fy_Range1, &m.Fu_Range1, &m.Fy_Range2, &m.Fu_Range2, &m.Fy_Range3, &m.Fu_Range3};
    for (double* range : ranges) {
        if (!Read_Bounded(stream, *range, ranges::Range_Strength)) {
            return 1;
        }
    }
    if (version >= Version_Name) {
        // Reading into a local buffer keeps the old name in the record if the word is refused.
        char name[sizeof m.Name];
        if (!Read_Word_Field(stream, name, sizeof name)) {
            Note_Refused_Field_Kind("Bezeichnung der Stahlsorte", "ein Wort ohne Leerzeichen (~ für Blanks)");
            return 1;
        }
        Tilde_to_Blank(name);
        Neutralise_OLI_Markup(name);
        std::snprintf(m.Name, sizeof m.Name, "%s", name);
        Pad_String(m.Name, sizeof m.Name);
    }
    if (version >= Version_Buckling_Class && !Read_Named_Int_Field(stream, m.Buckling_Class_B, "Knickklasse B")) {
        return 1;
    }
    return 0;
}

// User values rule out a list grade, so the index is ignored for them. The test goes by name,
// which follows the list variant in force; in the full list index 13 gives "S355 W". strcmp works
// because Get_Steel_Grade_Name returns names without padding.
bool Is_Weathering_Steel(const STEEL_MATERIAL& material)
{
    if (material.Kind != MATERIAL_STEEL || material.User_Values != 0) {
        return false;
    }
    const char* name = Get_Steel_Grade_Name(0, material.Grade_Index);
    return std::strcmp(name, "S235 W") == 0 || std::strcmp(name, "S355 W") == 0;
}
