#include "fire/steel_heating.h"

#include "fire/fire_reductions.h"
#include "fire/heat_steps.h"
#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

namespace {

constexpr double Seconds_per_Minute = 60.0;
constexpr double Least_Area = 0.001;                 // mm²
constexpr double Least_Section_Factor_Given = 0.001; // 1/mm
constexpr double Least_Temperature_Rise = 0.1;       // °C
constexpr double Least_Moisture_Delay_Shown = 0.1;   // min
constexpr double Per_Metre = 1000.0;
constexpr double Expansion_Unit = 1e5;       // the material holds α_T in 10⁻⁵/K
constexpr float Diagram_Space_After = -0.5f; // cm

/// The stainless grade 0 .. 4 of the working steel, or -1 for carbon steel (also every steel with user values).
int Stainless_Grade(const STEEL_MATERIAL& steel)
{
    const int count = Steel_Grade_Groups.Stainless_Count;
    const int first = Steel_Grade_Count - count;
    if (steel.User_Values != 0 || count <= 0 || steel.Grade_Index < first || steel.Grade_Index >= Steel_Grade_Count)
        return -1;
    return steel.Grade_Index - first;
}

/// Fills the time stepping's input from the working record; prints the section and shadow factors.
void Fill_Heat_Steps(const STEEL_HEATING& r, bool stainless, std::FILE* list, int detail, HEAT_STEP_INPUT& in)
{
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
        double factor = Calc_Section_Factor_Unprotected(&r, r.shadow_bits, list, r.exposed_perimeter, detail);
        if (r.profile.values.A > Least_Area && factor < Least_Unprotected_Section_Factor) {
            // EN 1993-1-2, 4.2.5.1(5): A_m/V is not taken below 10 1/m, so a massive section heats too.
            if (list != nullptr) {
                Write_OLI_Text(list, "%sA╬\\m╬r/V = %.1lf 1/m < %.1lf 1/m  ê  A╬\\m╬r/V = %.1lf 1/m\n", OLI_Line_Prefix,
                               factor * Per_Metre, Least_Unprotected_Section_Factor * Per_Metre,
                               Least_Unprotected_Section_Factor * Per_Metre);
            }
            factor = Least_Unprotected_Section_Factor;
        }
        in.section_factor = factor;
        in.shadow_factor = Calc_Shadow_Factor(&r, list, detail);
    } else {
        in.section_factor = Calc_Section_Factor_Protected(&r, list, detail);
        in.d_p = r.d_p;
        in.lambda_p = r.lambda_p;
        in.c_p = r.c_p;
        in.rho_p = r.rho_p;
        in.moisture = r.moisture;
    }
}

/// EN 1993-1-2, Table 3.1 at the temperature, and the working steel reduced to it.
void Reduce_Carbon_Steel(STEEL_HEATING& r)
{
    const double T = r.steel_temperature;
    STEEL_MATERIAL& steel = r.profile.steel;
    r.k_y = Interpolate_Fire_Table(Carbon_k_y, T);
    r.k_p = Interpolate_Fire_Table(Carbon_k_p, T);
    r.k_E = Interpolate_Fire_Table(Carbon_k_E, T);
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

void Write_Temperature_Lines(const FIRE_DESIGN& design, const STEEL_HEATING& r, std::FILE* list, int detail)
{
    const bool computed = r.fire_curve >= 0;
    if (detail < 2) {
        Write_OLI_Text(list, "%sQuerschnittstemperatur ", OLI_Line_Prefix);
        if (computed)
            Write_OLI_Text(list, "nach t = %.1lf min: ", r.fire_duration);
        Write_OLI_Text(list, "T╬\\a╬r = %.1lf °C\n", r.steel_temperature);
        return;
    }
    if (design.protection > 0 && r.moisture_delay > Least_Moisture_Delay_Shown) {
        Write_OLI_Text(list, "%sZeitgewinn infolge Feuchtigkeitsgehalt des Dämmstoffs t╬\\v╬r", OLI_Line_Prefix);
        Write_OLI_Text(list, " = (p╬\\p╬r%s╦╬\\p╬r%sd╬\\p╬r²)/(5%s┼╬\\p╬r)", OLI_Times_Sign, OLI_Times_Sign,
                       OLI_Times_Sign);
        Write_OLI_Text(list, " = %.1lf min\n", r.moisture_delay);
    }
    Write_OLI_Text(list, "%sQuerschnittstemperatur ", OLI_Line_Prefix);
    if (computed) {
        Write_OLI_Text(list, "nach t = %.1lf min", r.fire_duration);
        Write_OLI_Text(list, " (út = %.3lf s)", r.time_step * Seconds_per_Minute);
        Write_OLI_Text(list, ": ");
    }
    Write_OLI_Text(list, "╬HT╬\\a╬r╬H = %.1lf °C\n", r.steel_temperature);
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

int Calc_Steel_Heating(STEEL_HEATING* record, std::FILE* list, int detail, int diagram)
{
    if (record == nullptr)
        return 0;
    STEEL_HEATING& r = *record;
    const int stainless_grade = Stainless_Grade(r.profile.steel);
    if (r.fire_curve >= 0) {
        HEAT_STEP_INPUT in;
        Fill_Heat_Steps(r, stainless_grade >= 0, list, detail, in);
        int done = 0;
        if (diagram != 0 && list != nullptr) {
            End_OLI_Paragraph(list);
            done = Run_Steel_Heat_Steps(&in, list);
            OLI_setYPositionCM(list, 1, Diagram_Space_After);
        } else {
            done = Run_Steel_Heat_Steps(&in, nullptr);
        }
        if (done <= 0)
            return done;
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

int Write_Steel_Temperature(FIRE_DESIGN* design, std::FILE* list, int detail, int diagram)
{
    if (design == nullptr)
        return 1;
    FIRE_DESIGN& d = *design;
    STEEL_HEATING r;
    Init_Steel_Heating(&r);
    Copy_Profile(&d.profile, &r.profile);
    r.steel_temperature = d.steel_temperature; // the given one, or kept when the calculation refuses
    // Also for a given temperature: the secant expansion of the steel at temperature is measured from it.
    r.ambient_temperature = d.ambient_temperature;
    if (d.fire_curve < 0) {
        r.fire_curve = FIRE_TEMPERATURE_GIVEN;
    } else {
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
        const bool perimeter_given =
            d.given_section_factor < Least_Section_Factor_Given &&
            (d.profile.kind == PROFILE_EDITOR || (d.shadow_bits & SHADOW_PERIMETER_GIVEN) != 0);
        r.exposed_perimeter = perimeter_given ? d.given_exposed_perimeter : d.given_section_factor * d.profile.values.A;
    }
    const int done = Calc_Steel_Heating(&r, list, detail, diagram);
    if (list != nullptr)
        Write_Temperature_Lines(d, r, list, detail);
    Copy_Steel_Material(&r.profile.steel, &d.steel_at_temperature);
    d.f_p_theta = r.k_p * d.profile.steel.Fy;
    d.steel_temperature = r.steel_temperature;
    return done > 0 ? 0 : 1;
}
