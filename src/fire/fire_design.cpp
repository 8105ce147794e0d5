/*
 * Sets up, checks, copies and compares the input record of a member's fire design. Checking has
 * two stages: Find_Fire_Design_Errors corrects the record in place and collects a text for each
 * value it refuses, and Write_Fire_Design_Findings puts these texts out. Validate_Fire_Design runs
 * both and reduces the findings to 0 or 1. The defaults pass through the same validation, so a new
 * position starts out corrected like an edited one.
 */
#include "fire/fire_design.h"

#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

/// Protection materials of the German annex's Annex AA: λ_p W/(m K), c_p J/(kg K), ρ_p kg/m³.
struct PROTECTION_VALUES
{
    double lambda_p, c_p, rho_p;
};
constexpr PROTECTION_VALUES Plaster_Values = {0.12, 1100.0, 550.0};
constexpr PROTECTION_VALUES Board_Values = {0.2, 1700.0, 945.0};

/// Smallest values of a user-given protection material, a protection and a given perimeter.
constexpr double Least_Lambda_p = 0.001;
constexpr double Least_c_p = 0.1;
constexpr double Least_Protection_Thickness = 0.1; // mm
constexpr double Least_Given_Value = 0.01;

/// Defaults of a new position.
constexpr const char* Default_Profile_Name = "HE280M";
constexpr double Default_Duration = 1800.0;           // s: 30 min
constexpr double Default_Steel_Temperature = 665.0;   // °C
constexpr double Default_Protection_Thickness = 25.0; // mm

/// Moves the shadow bits of sides that a profile type cannot have shadowed to the side it can.
int Move_Shadow_Bits(int bits, int not_allowed, int replacement)
{
    return (bits & not_allowed) != 0 ? (bits & ~not_allowed) | replacement : bits;
}

/// The shadowed sides that each standard profile type admits (EN 1993-1-2, 4.2.5.1, Table 4.2).
void Normalise_Shadow(FIRE_DESIGN& r)
{
    // The first group holds the same five types as Is_Convex_Fire_Profile_Type; a type added to
    // one list belongs in the other too.
    switch (r.profile.type) {
    case PROFILE_ROUND_BAR:
    case PROFILE_RHS:
    case PROFILE_CHS:
    case PROFILE_BOX:
    case PROFILE_TROUGH:
        // A convex section has no recesses that could shade its own surface, so the shadow effect
        // is switched off by a factor of 1, whatever was entered.
        r.shadow_bits = 0;
        r.given_shadow_factor = 1.0;
        break;
    case PROFILE_ANGLE:
        r.shadow_bits = Move_Shadow_Bits(r.shadow_bits, SHADOW_TOP | SHADOW_RIGHT, SHADOW_LEFT);
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
    case PROFILE_Z:
        r.shadow_bits = Move_Shadow_Bits(r.shadow_bits, SHADOW_LEFT | SHADOW_RIGHT, SHADOW_TOP);
        break;
    case PROFILE_C:
    case PROFILE_U:
        // Only the right side is refused here; a shadow on the left stays.
        r.shadow_bits = Move_Shadow_Bits(r.shadow_bits, SHADOW_RIGHT, SHADOW_TOP);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        r.shadow_bits = Move_Shadow_Bits(r.shadow_bits, SHADOW_BOTTOM | SHADOW_LEFT | SHADOW_RIGHT, SHADOW_TOP);
        break;
    default: // Default, flat bar and types beyond the list: no change
        break;
    }
}

/// A time step outside [0.1 s, largest] becomes the largest.
double Bounded_Time_Step(double time_step, double largest)
{
    // A value that is too small goes to the largest step, not to the smallest: 0 s becomes
    // `largest`.
    return time_step < Fire_Smallest_Time_Step || time_step > largest ? largest : time_step;
}

/// Cladding data: the values of the library materials, the time step of a protected member.
void Complete_Protection(FIRE_DESIGN& r, bool standard_profile)
{
    // Editor sections skip this exchange and keep the material chosen, although their cladding is
    // a box as well.
    if (standard_profile) {
        // Box claddings are boards, profile-following claddings are plaster.
        if (r.protection == PROTECTION_BOX && r.protection_material == PROTECTION_MATERIAL_PLASTER)
            r.protection_material = PROTECTION_MATERIAL_BOARDS;
        if (r.protection == PROTECTION_CONTOUR && r.protection_material == PROTECTION_MATERIAL_BOARDS)
            r.protection_material = PROTECTION_MATERIAL_PLASTER;
    }
    // Looked up after the exchange, so that the values belong to the final material: a boxed
    // standard profile entered with plaster ends up with 0.2, 1100 replaced by 1700, and 945. For
    // any other material the pointer is null and the record keeps its own values.
    const PROTECTION_VALUES* values = r.protection_material == PROTECTION_MATERIAL_PLASTER  ? &Plaster_Values
                                      : r.protection_material == PROTECTION_MATERIAL_BOARDS ? &Board_Values
                                                                                            : nullptr;
    if (values != nullptr) {
        r.lambda_p = values->lambda_p;
        r.c_p = values->c_p;
        r.rho_p = values->rho_p;
    }
    r.time_step = Bounded_Time_Step(r.time_step, Fire_Protected_Time_Step);
}

/// A completed cladding's refused values: of a material of the user's, no conductivity or heat capacity; no
/// thickness. Such a cladding holds no heat back or gives none to compute.
void Find_Cladding_Errors(const FIRE_DESIGN& r, FIRE_DESIGN_FINDINGS& found)
{
    // Only the user's own material can lack these two values, because Complete_Protection has just
    // filled in those of the library materials. The thickness below is asked of every material.
    if (r.protection_material == PROTECTION_MATERIAL_GIVEN && r.lambda_p < Least_Lambda_p)
        found.No_Conductivity = "Wärmeleitfähigkeit der Bekleidung fehlt";
    if (r.protection_material == PROTECTION_MATERIAL_GIVEN && r.c_p < Least_c_p)
        found.No_Heat_Capacity = "Wärmekapazität der Bekleidung fehlt";
    if (r.protection_thickness < Least_Protection_Thickness)
        found.No_Protection_Thickness = "Dicke der Bekleidung fehlt";
}

/// The findings of a refused value, in the order of the list's lines.
using REFUSED_FIRE_VALUE = std::string FIRE_DESIGN_FINDINGS::*;
// Both Valid and Write_Fire_Design_Findings walk this table. A finding text that is added to the
// struct but not listed here would neither make the record invalid nor appear in the list.
constexpr REFUSED_FIRE_VALUE Refused_Fire_Values[] = {
    &FIRE_DESIGN_FINDINGS::No_Fire_Duration, &FIRE_DESIGN_FINDINGS::No_Section_Factor,
    &FIRE_DESIGN_FINDINGS::No_Shadow_Factor, &FIRE_DESIGN_FINDINGS::No_Conductivity,
    &FIRE_DESIGN_FINDINGS::No_Heat_Capacity, &FIRE_DESIGN_FINDINGS::No_Protection_Thickness};

bool Near(double a, double b)
{
    // The tolerance is absolute and the same for every quantity, whatever its unit. A value that
    // is not a number equals nothing, not even itself.
    return std::fabs(a - b) <= Fire_Compare_Tolerance;
}

} // namespace

bool Is_Convex_Fire_Profile_Type(int type)
{
    return type == PROFILE_ROUND_BAR || type == PROFILE_RHS || type == PROFILE_CHS || type == PROFILE_BOX ||
           type == PROFILE_TROUGH;
}

void Init_Fire_Design(FIRE_DESIGN* record)
{
    if (record == nullptr)
        return;
    *record = FIRE_DESIGN{};
    // The assignment above resets every member, so the calls and values from here on must follow
    // it. Copy_Fire_Design starts from this same state.
    Init_Profile(&record->profile);
    record->fire_curve = FIRE_CURVE_STANDARD;
    Reset_Steel_Material(&record->steel_at_temperature);
    record->kappa_1 = 1.0;
    record->kappa_2 = 1.0;
    record->ambient_temperature = Fire_Ambient_Temperature;
    record->time_step = Fire_Unprotected_Time_Step;
    record->steel_density = Fire_Steel_Density;
}

void Set_Fire_Design_Defaults(FIRE_DESIGN* record)
{
    if (record == nullptr)
        return;
    Init_Fire_Design(record);
    Set_Default_Profile_HE280A(&record->profile);
    record->protection = PROTECTION_NONE;
    STEEL_PROFILE& p = record->profile;
    Init_Profile(&p);
    p.kind = PROFILE_LIBRARY;
    p.type = PROFILE_H;
    LIBRARY_PROFILE_REF link;
    p.manager_flag = Init_Profile_Manager_Link(&link);
    // The link carries the library profile from the look-up into the copy, so set-up, look-up and
    // copy must keep this order.
    Look_Up_Library_Profile(&link, Default_Profile_Name);
    Copy_Library_Profile(&link, &p); // a missing library profile leaves "???" and zero values
    Trim_Blanks(p.name);
    Reset_and_Check_Steel_Material(&p.steel);
    Check_Profile(&p, nullptr, 0, "");
    record->fire_curve = FIRE_CURVE_STANDARD;
    record->shadow_bits = SHADOW_TOP;
    record->fire_duration = Default_Duration;
    record->given_section_factor = 0.0;
    record->steel_temperature = Default_Steel_Temperature;
    record->given_shadow_factor = 0.0;
    record->protection_material = PROTECTION_MATERIAL_BOARDS;
    record->protection_thickness = Default_Protection_Thickness;
    // Runs silently, with neither list nor messages. As the member is unprotected, boards and 25
    // mm are only stored for later: their λ_p, c_p and ρ_p are filled in once a protection is
    // chosen and the record is validated again.
    Validate_Fire_Design(record, nullptr, 0, 0);
}

bool Member_Carries_a_Floor(const FIRE_DESIGN& fire)
{
    return fire.fire_curve == FIRE_TEMPERATURE_GIVEN || (fire.shadow_bits & SHADOW_TOP) != 0;
}

bool FIRE_DESIGN_FINDINGS::Valid() const
{
    // The profile check reports through a result code, the other findings through their texts,
    // where an empty text means no objection.
    if (Profile_Check.Result != 0)
        return false;
    for (const REFUSED_FIRE_VALUE refused : Refused_Fire_Values) {
        if (!(this->*refused).empty())
            return false;
    }
    return true;
}

FIRE_DESIGN_FINDINGS Find_Fire_Design_Errors(FIRE_DESIGN& r)
{
    FIRE_DESIGN_FINDINGS found;
    found.Profile_Check = Find_Profile_Check(r.profile, "");
    // With a negative curve only the profile is judged: no value below is corrected or refused,
    // and the κ factors keep what they had.
    if (r.fire_curve < 0)
        return found;
    // No fire, no fire situation: a temperature of 20 °C would pass every check of the joint unreduced.
    if (r.fire_duration < Least_Fire_Duration)
        found.No_Fire_Duration = "Feuerwiderstandsdauer t = 0: kein Nachweis im Brandfall möglich";
    // The shadow factor can only reduce the heating, so 1, no reduction, is its upper limit.
    if (r.given_shadow_factor > 1.0)
        r.given_shadow_factor = 1.0;
    // Steel cannot be colder than its surroundings here: with an ambient temperature of 20 °C, an
    // entry of 0 becomes 20.
    if (r.steel_temperature < r.ambient_temperature)
        r.steel_temperature = r.ambient_temperature;

    const bool editor = r.profile.kind == PROFILE_EDITOR;
    if (editor) {
        // Any positive kind of protection becomes a box, zero or less becomes none; an editor
        // section therefore always enters one of the two branches below.
        r.protection = r.protection > 0 ? PROTECTION_BOX : PROTECTION_NONE;
        // An editor section has no contour to heat: its section factor or its exposed perimeter is given.
        if (r.given_section_factor < Least_Given_Value && r.given_exposed_perimeter < Least_Given_Value)
            found.No_Section_Factor = "Profilfaktor A_m/V oder beflammte Oberfläche A_m fehlt";
    } else {
        // The shadow rules go by profile type, so they are applied to standard profiles only.
        Normalise_Shadow(r);
    }

    // A negative protection on a standard profile takes neither branch: cladding data and time
    // step stay untouched.
    if (r.protection > 0) {
        // Must come before the search for errors, which would otherwise judge a material before
        // its exchange and its library values.
        Complete_Protection(r, !editor);
        Find_Cladding_Errors(r, found);
    } else if (r.protection == PROTECTION_NONE) {
        // Nor its shadow effect: an unprotected editor section takes the given k_sh or the surface of its box.
        if (editor && r.given_shadow_factor <= Least_Taken_Shadow_Factor && r.given_box_surface < Least_Given_Value)
            found.No_Shadow_Factor = "Korrekturfaktor k_sh oder Oberfläche A_b des umschließenden Kastens fehlt";
        r.time_step = Bounded_Time_Step(r.time_step, Fire_Unprotected_Time_Step);
    }
    // Both factors are set back at each validation that gets this far, so other values stored in
    // the record do not last beyond it.
    r.kappa_1 = 1.0;
    r.kappa_2 = 1.0;
    return found;
}

void Write_Fire_Design_Findings(const FIRE_DESIGN_FINDINGS& found, std::FILE* list, int show)
{
    if (list == nullptr && show == 0)
        return;
    Write_Profile_Check(found.Profile_Check, list, show);
    // The texts follow the profile check in the order of the table, one line for each refused
    // value.
    for (const REFUSED_FIRE_VALUE refused : Refused_Fire_Values) {
        const std::string& text = found.*refused;
        if (text.empty())
            continue;
        Write_OLI_Red_Message_Line(list, text.c_str());
        // The text goes in as an argument, not as the format, so a percent sign in it would be
        // printed as it stands.
        if (show != 0)
            PrintMessage("%s", text.c_str());
    }
}

int Validate_Fire_Design(FIRE_DESIGN* record, std::FILE* list, int /*unused*/, int show)
{
    if (record == nullptr)
        return 1;
    // Corrections remain in the record even when the result is 1. A null list with show 0 gives a
    // check without output.
    const FIRE_DESIGN_FINDINGS found = Find_Fire_Design_Errors(*record);
    Write_Fire_Design_Findings(found, list, show);
    return found.Valid() ? 0 : 1;
}

void Copy_Fire_Design(const FIRE_DESIGN* source, FIRE_DESIGN* target)
{
    // Copying a record onto itself must stop here, because the initialisation below would wipe the
    // source before it is read.
    if (source == nullptr || target == nullptr || source == target)
        return;
    // Members not copied below keep their initial values, so a new member of the record needs a
    // line of its own here.
    Init_Fire_Design(target);
    Copy_Profile(&source->profile, &target->profile);
    Copy_Steel_Material(&source->steel_at_temperature, &target->steel_at_temperature);
    FIRE_DESIGN& t = *target;
    const FIRE_DESIGN& s = *source;
    t.fire_curve = s.fire_curve;
    t.surface_kind = s.surface_kind;
    t.given_emissivity = s.given_emissivity;
    t.steel_temperature = s.steel_temperature;
    t.fire_duration = s.fire_duration;
    t.given_section_factor = s.given_section_factor;
    t.given_exposed_perimeter = s.given_exposed_perimeter;
    t.shadow_bits = s.shadow_bits;
    t.protection = s.protection;
    t.given_shadow_factor = s.given_shadow_factor;
    t.given_box_surface = s.given_box_surface;
    t.protection_material = s.protection_material;
    t.protection_thickness = s.protection_thickness;
    std::memcpy(t.material_name, s.material_name, sizeof t.material_name);
    // Ends the name even if the source filled its array without a terminator.
    t.material_name[Fire_Material_Name_Length] = '\0';
    t.lambda_p = s.lambda_p;
    t.c_p = s.c_p;
    t.rho_p = s.rho_p;
    t.moisture = s.moisture;
    t.kappa_1 = s.kappa_1;
    t.kappa_2 = s.kappa_2;
    t.f_p_theta = s.f_p_theta;
    t.steel_density = s.steel_density;
    t.ambient_temperature = s.ambient_temperature;
    t.time_step = s.time_step;
}

int Compare_Fire_Design(const FIRE_DESIGN* first, FIRE_DESIGN* second)
{
    if (first == nullptr || second == nullptr)
        return 0;
    const FIRE_DESIGN& a = *first;
    FIRE_DESIGN& b = *second;
    // Compare_Profiles gives non-zero for equal profiles, the same sense as this function's own
    // result and the reverse of strcmp. Whole numbers must match exactly, while measured values
    // pass through Near.
    const bool equal =
        Compare_Profiles(&a.profile, &b.profile) != 0 && a.fire_curve == b.fire_curve &&
        a.surface_kind == b.surface_kind && a.protection == b.protection &&
        a.protection_material == b.protection_material && a.shadow_bits == b.shadow_bits &&
        Near(a.given_emissivity, b.given_emissivity) && Near(a.fire_duration, b.fire_duration) &&
        Near(a.given_section_factor, b.given_section_factor) &&
        Near(a.given_exposed_perimeter, b.given_exposed_perimeter) && Near(a.given_box_surface, b.given_box_surface) &&
        Near(a.steel_density, b.steel_density) && Near(a.given_shadow_factor, b.given_shadow_factor) &&
        Near(a.protection_thickness, b.protection_thickness) && Near(a.lambda_p, b.lambda_p) && Near(a.c_p, b.c_p) &&
        Near(a.rho_p, b.rho_p) && Near(a.moisture, b.moisture) && Near(a.ambient_temperature, b.ambient_temperature) &&
        Near(a.time_step, b.time_step) && Near(a.steel_temperature, b.steel_temperature) &&
        Near(a.kappa_1, b.kappa_1) && Near(a.kappa_2, b.kappa_2);
    // The second record is changed: it takes over the steel values at temperature and f_p_theta
    // from the first, whether or not the two are equal. Neither takes part in the comparison, so
    // records that differ only in them count as equal.
    if (first != second) {
        Copy_Steel_Material(&a.steel_at_temperature, &b.steel_at_temperature);
        b.f_p_theta = a.f_p_theta;
    }
    return equal ? 1 : 0;
}
