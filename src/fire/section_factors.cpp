// Section factors and the shadow factor of EN 1993-1-2, 4.2.5.1 and 4.2.5.2.

#include "fire/steel_heating.h"

#include "sections/profiles/steel_profile.h"

#include <cmath>

namespace {

constexpr double Least_Handed_Perimeter = 0.1;    // mm²/mm: below it the perimeter is computed
constexpr double Least_Given_Perimeter = 0.001;   // mm²/mm: a given perimeter (bit 16, editor sections)
constexpr double Least_Given_Box_Surface = 0.001; // mm²/mm
constexpr double Least_Section_Factor = 0.001;    // 1/mm
constexpr double I_Profile_Shadow_Scale = 0.9;    // EN 1993-1-2 (4.26a)

bool Is_Standard(const STEEL_PROFILE& p)
{
    return p.kind == PROFILE_PARAMETRIC || p.kind == PROFILE_LIBRARY;
}

/// Whether the perimeter handed in is the one to use: given (bit 16, editor sections) from 0.001 on, else from 0.1.
bool Uses_Handed_Perimeter(const STEEL_HEATING& r, int shadow_bits, double perimeter)
{
    if (Is_Standard(r.profile) && (shadow_bits & SHADOW_PERIMETER_GIVEN) == 0)
        return perimeter >= Least_Handed_Perimeter;
    return perimeter >= Least_Given_Perimeter;
}

/// The box round the section: the smallest rectangle that holds it, mm.
struct ENCLOSING_BOX
{
    double Width = 0.0, Height = 0.0;
};

ENCLOSING_BOX Enclosing_Box(const STEEL_PROFILE& p)
{
    switch (p.type) {
    case PROFILE_FLAT:
        return {p.t_w, p.h};
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return {p.h, p.h}; // h is the diameter
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z: // b_o is the Z's whole width
    case PROFILE_RHS:
        return {p.b_o, p.h};
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return {std::fmax(p.b_o, p.t_w), p.h};
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
    case PROFILE_BOX:
    case PROFILE_TROUGH:
        return {std::fmax(p.b_o, p.b_u), p.h};
    default:
        return {};
    }
}

/// The inner perimeter of a box of boards round the section, the same box as the box value A_b of the shadow
/// factor: 2 (b + h) (EN 1993-1-2, Table 4.3, hollow encasement; 4.2.5.1(2)). A tube's box is 4D, not its round
/// perimeter πD; a hollow section's box has square corners, not the section's rounded ones.
double Box_Perimeter(const STEEL_PROFILE& p)
{
    const ENCLOSING_BOX box = Enclosing_Box(p);
    return 2.0 * (box.Width + box.Height);
}

/// The shadowed face of the box (Table 4.3, hollow encasement on three sides: 2h + b): its width for the top or
/// bottom, its height for a side.
double Box_Shadow_Deduction(const STEEL_PROFILE& p, int bits)
{
    const ENCLOSING_BOX box = Enclosing_Box(p);
    if ((bits & (SHADOW_TOP | SHADOW_BOTTOM)) != 0)
        return box.Width;
    return (bits & (SHADOW_LEFT | SHADOW_RIGHT)) != 0 ? box.Height : 0.0;
}

/// The steel's own perimeter, which the fire and a contour protection reach (EN 1993-1-2, Table 4.2, Table 4.3): the
/// record's perimeter, but for the two shapes whose record takes another. A box girder's webs inclined by α are
/// h_w / cos α long; a trough is open at the bottom, so that the underside of its top plate, the inner faces of its
/// webs and their ends are heated too (its record counts the outline closed by the bottom width b_u).
double Contour_Perimeter(const STEEL_PROFILE& p)
{
    const double alpha = Get_Profile_Web_Inclination(&p);
    const double c = std::cos(alpha), slope = std::tan(alpha);
    if (p.type == PROFILE_BOX) {
        const double h_w = p.h - p.t_fo - p.t_fu;
        return p.b_o + p.b_u + 2.0 * (p.t_fo + p.t_fu + p.u_o + p.u_u) + 2.0 * h_w / c;
    }
    if (p.type == PROFILE_TROUGH) {
        const double outer = p.b_o + 2.0 * p.h / c;
        const double ends = 2.0 * p.t_w / c;
        const double inner = p.b_o + 2.0 * (p.t_fo * slope - p.t_w / c) + 2.0 * (p.h - p.t_fo) / c;
        return outer + ends + inner;
    }
    return p.values.U;
}

/// The one shadowed face removed from the contour, tested in the order of the sides.
double Shadow_Deduction(const STEEL_PROFILE& p, int bits)
{
    const bool top = (bits & SHADOW_TOP) != 0, bottom = (bits & SHADOW_BOTTOM) != 0;
    const bool left = (bits & SHADOW_LEFT) != 0, right = (bits & SHADOW_RIGHT) != 0;
    switch (p.type) {
    case PROFILE_FLAT:
        return top || bottom ? p.t_w : left || right ? p.h : 0.0;
    case PROFILE_ANGLE:
        return bottom ? p.b_o : left ? p.h : 0.0;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        return top ? p.b_o : bottom ? p.b_u : 0.0;
    case PROFILE_C:
    case PROFILE_U:
        return top || bottom ? p.b_o : left ? p.h : 0.0;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return top ? p.b_o : 0.0;
    case PROFILE_Z:
        return top || bottom ? (p.b_o + p.t_w) / 2.0 : 0.0;
    default:
        return 0.0;
    }
}

double Section_Area(const STEEL_HEATING& r)
{
    return r.profile.values.A;
}

} // namespace

double Calc_Fire_Exposed_Perimeter(const STEEL_HEATING* record, int shadow_bits, int mode)
{
    if (record == nullptr)
        return 0.0;
    const STEEL_PROFILE& p = record->profile;
    if (p.kind == PROFILE_EDITOR)
        return mode == PERIMETER_BOX ? 0.0 : p.values.U;
    if (p.type < 0 || p.type >= Profile_Type_Count)
        return mode == PERIMETER_BOX ? 0.0 : p.values.U;
    if (mode == PERIMETER_BOX)
        return Box_Perimeter(p) - Box_Shadow_Deduction(p, shadow_bits);
    return Contour_Perimeter(p) - Shadow_Deduction(p, shadow_bits);
}

SECTION_FACTOR_TERMS Calc_Section_Factor_Unprotected(const STEEL_HEATING& record, int shadow_bits,
                                                     double exposed_perimeter)
{
    SECTION_FACTOR_TERMS t;
    t.perimeter = exposed_perimeter;
    if (!Uses_Handed_Perimeter(record, shadow_bits, t.perimeter)) {
        t.perimeter = Calc_Fire_Exposed_Perimeter(&record, shadow_bits, PERIMETER_CONTOUR);
        t.perimeter_computed = true;
    }
    t.area = Section_Area(record);
    t.factor = t.area > Least_Section_Area ? t.perimeter / t.area : 0.0;
    return t;
}

SHADOW_FACTOR_TERMS Calc_Shadow_Factor(const STEEL_HEATING& record)
{
    SHADOW_FACTOR_TERMS t;
    const STEEL_HEATING& r = record;
    if (r.given_shadow_factor > Least_Taken_Shadow_Factor) {
        t.k_sh = r.given_shadow_factor;
        return t;
    }
    const int type = r.profile.type;
    if (type == PROFILE_FLAT || Is_Convex_Fire_Profile_Type(type)) {
        t.source = SHADOW_FACTOR_CONVEX;
        return t;
    }
    const double A_m_V = Calc_Section_Factor_Unprotected(r, r.shadow_bits, r.exposed_perimeter).factor;
    if (A_m_V < Least_Section_Factor) {
        t.source = SHADOW_FACTOR_NO_SECTION;
        return t;
    }
    t.source = SHADOW_FACTOR_COMPUTED;
    // A massive section: the section factor counts as 10 1/m (EN 1993-1-2, 4.2.5.1(5)), here as in the heating.
    t.A_m_V = std::fmax(A_m_V, Least_Unprotected_Section_Factor);

    t.box.perimeter = r.given_box_surface;
    if (t.box.perimeter < Least_Given_Box_Surface) {
        t.box.perimeter = Calc_Fire_Exposed_Perimeter(&r, r.shadow_bits, PERIMETER_BOX);
        t.box.perimeter_computed = true;
    }
    t.box.area = Section_Area(r);
    t.box.factor = t.box.area > Least_Section_Area ? t.box.perimeter / t.box.area : 0.0;
    t.box_raised = t.box.factor < Least_Unprotected_Section_Factor;
    t.A_b_V = t.box_raised ? Least_Unprotected_Section_Factor : t.box.factor;
    t.ratio = t.A_b_V / t.A_m_V; // EN 1993-1-2 (4.26b)
    t.capped = t.ratio > 1.0;
    t.k_sh = t.capped ? 1.0 : t.ratio;
    t.i_profile = Is_Standard(r.profile) && Match_Profile_Family(PROFILE_I, type) != 0;
    if (t.i_profile) // EN 1993-1-2 (4.26a)
        t.k_sh *= I_Profile_Shadow_Scale;
    return t;
}

SECTION_FACTOR_TERMS Calc_Section_Factor_Protected(const STEEL_HEATING& record)
{
    const STEEL_HEATING& r = record;
    SECTION_FACTOR_TERMS t;
    t.perimeter = r.exposed_perimeter;
    const bool standard_computed = Is_Standard(r.profile) && (r.shadow_bits & SHADOW_PERIMETER_GIVEN) == 0;
    t.perimeter_computed =
        t.perimeter < Least_Handed_Perimeter && (standard_computed || t.perimeter < Least_Given_Perimeter);
    if (t.perimeter_computed) {
        t.perimeter = Calc_Fire_Exposed_Perimeter(&r, r.shadow_bits,
                                                  r.protection == PROTECTION_BOX ? PERIMETER_BOX : PERIMETER_CONTOUR);
    }
    t.area = Section_Area(r);
    t.factor = t.area > Least_Section_Area ? t.perimeter / t.area : 0.0;
    return t;
}
