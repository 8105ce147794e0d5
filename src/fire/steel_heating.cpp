#include "fire/steel_heating.h"

#include "fire/fire_reductions.h"
#include "fire/heat_steps.h"
#include "standards/materials/steel_grades.h"

#include <utility>

namespace {

constexpr double Seconds_per_Minute = 60.0;
constexpr double Least_Section_Factor_Given = 0.001; // 1/mm
constexpr double Least_Temperature_Rise = 0.1;       // °C
constexpr double Expansion_Unit = 1e5;               // the material holds α_T in 10⁻⁵/K

/// The stainless grade 0 .. 4 of the working steel, or -1 for carbon steel (also every steel with user values).
int Stainless_Grade(const STEEL_MATERIAL& steel)
{
    const int count = Steel_Grade_Groups.Stainless_Count;
    const int first = Steel_Grade_Count - count;
    if (steel.User_Values != 0 || count <= 0 || steel.Grade_Index < first || steel.Grade_Index >= Steel_Grade_Count)
        return -1;
    return steel.Grade_Index - first;
}

/// Fills the time stepping's input from the working record, with the section and shadow factors.
HEAT_STEP_INPUT Heat_Step_Input(STEEL_TEMPERATURE_TERMS& terms, bool stainless)
{
    const STEEL_HEATING& r = terms.heating;
    HEAT_STEP_INPUT in;
    in.fire_duration = r.fire_duration;
    in.ambient_temperature = r.ambient_temperature;
    in.time_step = r.time_step;
    in.fire_curve = r.fire_curve;
    in.convection = r.convection;
    in.stainless = stainless ? 1 : 0;
    in.protected_member = r.protection > 0 ? 1 : 0;
    in.surface_kind = r.surface_kind;
    in.emissivity = r.emissivity;
    in.steel_density = r.steel_density;
    if (in.protected_member == 0) {
        terms.section = Calc_Section_Factor_Unprotected(r, r.shadow_bits, r.exposed_perimeter);
        terms.section_factor = terms.section.factor;
        // EN 1993-1-2, 4.2.5.1(5): A_m/V is not taken below 10 1/m, so a massive section heats too.
        terms.section_factor_raised =
            r.profile.values.A > Least_Section_Area && terms.section_factor < Least_Unprotected_Section_Factor;
        if (terms.section_factor_raised)
            terms.section_factor = Least_Unprotected_Section_Factor;
        terms.shadow = Calc_Shadow_Factor(r);
        in.section_factor = terms.section_factor;
        in.shadow_factor = terms.shadow.k_sh;
    } else {
        terms.section = Calc_Section_Factor_Protected(r);
        terms.section_factor = terms.section.factor;
        in.section_factor = terms.section_factor;
        in.d_p = r.d_p;
        in.lambda_p = r.lambda_p;
        in.c_p = r.c_p;
        in.rho_p = r.rho_p;
        in.moisture = r.moisture;
    }
    return in;
}

/// EN 1993-1-2, Table 3.1 at the temperature, and the working steel reduced to it.
void Reduce_Carbon_Steel(STEEL_HEATING& r)
{
    const double T = r.steel_temperature;
    STEEL_MATERIAL& steel = r.profile.steel;
    const FIRE_REDUCTION_TERMS factors = Calc_Fire_Reductions(T);
    r.k_y = factors.k_y;
    r.k_p = factors.k_p;
    r.k_E = factors.k_E;
    // The tensile strength at temperature equals the effective yield strength (EN 1993-1-2, 3.2.2).
    r.k_u = Divide_or_Zero(r.k_y * steel.Fy, steel.Fu);
    r.thermal_elongation = Calc_Thermal_Elongation(T, 0);

    steel.User_Values = 1; // the library values no longer apply
    const double f_y = r.k_y * steel.Fy;
    const double f_u = r.k_u * steel.Fu;
    steel.Fy = steel.Fy_Range1 = steel.Fy_Range2 = steel.Fy_Range3 = f_y;
    steel.Fu = steel.Fu_Range1 = steel.Fu_Range2 = steel.Fu_Range3 = f_u;
    steel.E *= r.k_E;
    steel.G *= r.k_E;
    const double rise = T - r.ambient_temperature;
    steel.Alpha_T = rise > Least_Temperature_Rise ? r.thermal_elongation / rise * Expansion_Unit : Steel_Alpha_T;
    Check_Steel_Material(&steel, Get_Max_Profile_Thickness(&r.profile), nullptr, 0, "");
}

/// The working record of the design's steel at a given temperature.
STEEL_HEATING Record_at(const FIRE_DESIGN& d, double temperature)
{
    STEEL_HEATING r;
    Init_Steel_Heating(&r);
    Copy_Profile(&d.profile, &r.profile);
    r.fire_curve = FIRE_TEMPERATURE_GIVEN;
    r.steel_temperature = temperature;
    // Also for a given temperature: the secant expansion of the steel at temperature is measured from it.
    r.ambient_temperature = d.ambient_temperature;
    return r;
}

/// The working record of a design: for a computed temperature also the fire, the surface and the protection in the
/// units of the time stepping (min). Its temperature stays the design's when the calculation refuses.
STEEL_HEATING Working_Record(const FIRE_DESIGN& d)
{
    STEEL_HEATING r = Record_at(d, d.steel_temperature);
    if (d.fire_curve < 0)
        return r;
    r.fire_curve = d.fire_curve;
    r.surface_kind = d.surface_kind;
    r.fire_duration = d.fire_duration / Seconds_per_Minute;
    r.time_step = d.time_step / Seconds_per_Minute;
    r.convection = 0.0;
    r.emissivity = d.given_emissivity;
    r.steel_density = d.steel_density;
    r.given_shadow_factor = d.given_shadow_factor;
    r.shadow_bits = d.shadow_bits;
    r.protection = d.protection;
    r.given_box_surface = d.given_box_surface;
    r.d_p = d.protection_thickness;
    r.lambda_p = d.lambda_p;
    r.c_p = d.c_p;
    r.rho_p = d.rho_p;
    r.moisture = d.moisture;
    const bool perimeter_given = d.given_section_factor < Least_Section_Factor_Given &&
                                 (d.profile.kind == PROFILE_EDITOR || (d.shadow_bits & SHADOW_PERIMETER_GIVEN) != 0);
    r.exposed_perimeter = perimeter_given ? d.given_exposed_perimeter : d.given_section_factor * d.profile.values.A;
    return r;
}

STEEL_TEMPERATURE_TERMS Heat(const FIRE_DESIGN& design, STEEL_HEATING&& record)
{
    STEEL_TEMPERATURE_TERMS terms;
    terms.heating = std::move(record);
    terms.heating_done = Calc_Steel_Heating(&terms);
    terms.f_p_theta = terms.heating.k_p * design.profile.steel.Fy;
    return terms;
}

} // namespace

void Init_Steel_Heating(STEEL_HEATING* record)
{
    if (record == nullptr)
        return;
    *record = STEEL_HEATING{};
    Init_Profile(&record->profile);
    record->fire_curve = 0;
}

void Clear_Steel_Heating_Results(STEEL_HEATING* record)
{
    if (record == nullptr)
        return;
    record->k_y = record->k_p = record->k_u = record->k_E = 0.0;
    record->steel_temperature = 0.0;
    record->thermal_elongation = 0.0;
    record->moisture_delay = 0.0;
}

int Calc_Steel_Heating(STEEL_TEMPERATURE_TERMS* terms)
{
    if (terms == nullptr)
        return 0;
    STEEL_HEATING& r = terms->heating;
    const int stainless_grade = Stainless_Grade(r.profile.steel);
    if (r.fire_curve >= 0) {
        HEAT_STEP_INPUT in = Heat_Step_Input(*terms, stainless_grade >= 0);
        terms->run_done = Run_Steel_Heat_Steps(&in, &terms->history);
        if (terms->run_done <= 0)
            return terms->run_done;
        r.steel_temperature = in.final_temperature;
        r.moisture_delay = in.moisture_delay;
        r.emissivity = in.emissivity;
    }
    // The stainless factors of EN 1993-1-2, Table C.1 are not held: such a steel is not reduced.
    if (stainless_grade >= 0)
        return 0;
    Reduce_Carbon_Steel(r);
    return 1;
}

STEEL_TEMPERATURE_TERMS Calc_Steel_Temperature_Terms(const FIRE_DESIGN& design)
{
    return Heat(design, Working_Record(design));
}

STEEL_TEMPERATURE_TERMS Calc_Steel_Terms_at(const FIRE_DESIGN& design, double temperature)
{
    return Heat(design, Record_at(design, temperature));
}

int Apply_Steel_Temperature(const STEEL_TEMPERATURE_TERMS& terms, FIRE_DESIGN* design)
{
    if (design == nullptr)
        return 1;
    Copy_Steel_Material(&terms.heating.profile.steel, &design->steel_at_temperature);
    design->f_p_theta = terms.f_p_theta;
    design->steel_temperature = terms.heating.steel_temperature;
    return terms.heating_done > 0 ? 0 : 1;
}

int Calc_Steel_Temperature(FIRE_DESIGN* design)
{
    if (design == nullptr)
        return 1;
    return Apply_Steel_Temperature(Calc_Steel_Temperature_Terms(*design), design);
}
