#pragma once
// The steel temperature of a FIRE_DESIGN and its steel at that temperature: the section factors and the shadow
// factor of EN 1993-1-2, 4.2.5, the time stepping (heat_steps.h) and the reductions of Table 3.1
// (fire_reductions.h). Calc_Steel_Temperature_Terms calculates, printing nothing; Apply_Steel_Temperature hands
// the result to the design; Write_Steel_Temperature prints the terms into the list.

#include "fire/fire_design.h"
#include "fire/heat_steps.h"

#include <cstdio>

/// The working record of one calculation. Times min, lengths mm, section values mm²/mm.
struct STEEL_HEATING
{
    STEEL_PROFILE profile; ///< copy of the member; its steel is the working steel that gets reduced
    int fire_curve = FIRE_CURVE_STANDARD;
    double fire_duration = 0.0;       ///< min
    double steel_density = 0.0;       ///< kg/m³
    double ambient_temperature = 0.0; ///< °C
    double time_step = 0.0;           ///< min
    double convection = 0.0;          ///< W/(m² K); 0: the default of the fire curve
    int surface_kind = SURFACE_UNTREATED;
    double emissivity = 0.0;          ///< in: the given ε_m; out: the ε_m used last
    double exposed_perimeter = 0.0;   ///< A_m or A_p handed in; 0: computed
    double given_box_surface = 0.0;   ///< A_b; 0: computed
    double given_shadow_factor = 0.0; ///< k_sh; at most 0.1 counts as not given
    int shadow_bits = 0;
    int protection = PROTECTION_NONE;
    double d_p = 0.0, lambda_p = 0.0, c_p = 0.0, rho_p = 0.0, moisture = 0.0;
    double k_y = 0.0, k_p = 0.0, k_u = 0.0, k_E = 0.0; ///< results: reductions at the temperature
    double steel_temperature = 0.0;                    ///< in: the given temperature; out: the temperature reached
    double thermal_elongation = 0.0;                   ///< result Δl/l
    double moisture_delay = 0.0;                       ///< result t_v min
};

/// A section factor of EN 1993-1-2, 4.2.5: the heated perimeter over the section area.
struct SECTION_FACTOR_TERMS
{
    double perimeter = 0.0;          ///< A_m or A_p mm²/mm
    bool perimeter_computed = false; ///< taken from the profile, not handed in
    double area = 0.0;               ///< A mm² (the volume V per unit length)
    double factor = 0.0;             ///< perimeter / area 1/mm; 0 for an area of at most 0.001 mm²
};

/// Where the shadow factor k_sh of EN 1993-1-2, 4.2.5.1(2) comes from.
enum SHADOW_FACTOR_SOURCE : int
{
    SHADOW_FACTOR_GIVEN = 0,      ///< the given k_sh above 0.1
    SHADOW_FACTOR_CONVEX = 1,     ///< a flat bar or a convex section: 1
    SHADOW_FACTOR_NO_SECTION = 2, ///< A_m/V below 0.001 1/mm (no area): 1
    SHADOW_FACTOR_COMPUTED = 3,   ///< (4.26a) or (4.26b)
};

/// k_sh and its terms. Section factors 1/mm, A_b mm²/mm.
struct SHADOW_FACTOR_TERMS
{
    int source = SHADOW_FACTOR_GIVEN;
    double A_m_V = 0.0;       ///< the member's section factor, at least 10 1/m
    SECTION_FACTOR_TERMS box; ///< A_b/V of the box round the section, as computed
    double A_b_V = 0.0;       ///< A_b/V as used, at least 10 1/m
    bool box_raised = false;  ///< A_b/V was below 10 1/m
    double ratio = 0.0;       ///< (A_b/V) / (A_m/V), (4.26b)
    bool capped = false;      ///< the ratio exceeded 1
    bool i_profile = false;   ///< a standard I-section: 0.9 times, (4.26a)
    double k_sh = 1.0;
};

/// Everything that one calculation of the steel temperature found, for the design and for the list.
struct STEEL_TEMPERATURE_TERMS
{
    STEEL_HEATING heating;              ///< after the calculation: the temperature, reductions and steel at temperature
    SECTION_FACTOR_TERMS section;       ///< computed temperature: A_m/V or A_p/V as computed
    bool section_factor_raised = false; ///< unprotected A_m/V below 10 1/m, taken as 10 1/m
    double section_factor = 0.0;        ///< 1/mm, the one the time stepping used
    SHADOW_FACTOR_TERMS shadow;         ///< computed temperature of an unprotected member
    int run_done = 0;                   ///< 1 when the time stepping ran
    HEAT_STEP_HISTORY history;          ///< the temperatures of the run, for the diagram
    int heating_done = 0;               ///< 1 when the steel was reduced (see Calc_Steel_Heating)
    double f_p_theta = 0.0;             ///< N/mm², k_p,θ times the design's own f_y
};

/// Modes of Calc_Fire_Exposed_Perimeter.
enum FIRE_PERIMETER_MODE : int
{
    PERIMETER_CONTOUR = 0,
    PERIMETER_BOX = 1,
};

/// A section area of at most this, mm², has no section factor (0) and is not raised to the least one.
inline constexpr double Least_Section_Area = 0.001;
/// The least section factor of an unprotected member, 1/mm (10 1/m, EN 1993-1-2, 4.2.5.1(5)).
inline constexpr double Least_Unprotected_Section_Factor = 0.01;

void Init_Steel_Heating(STEEL_HEATING* record);
void Clear_Steel_Heating_Results(STEEL_HEATING* record);

/// The design's steel temperature (given, or after its fire duration), its steel at temperature and f_p,θ, with the
/// section factors and the run that led to them. Prints nothing.
STEEL_TEMPERATURE_TERMS Calc_Steel_Temperature_Terms(const FIRE_DESIGN& design);
/// The design's steel reduced at the given temperature, as for FIRE_TEMPERATURE_GIVEN.
STEEL_TEMPERATURE_TERMS Calc_Steel_Terms_at(const FIRE_DESIGN& design, double temperature);
/// Hands the terms to the design: its steel at temperature, f_p,θ and steel temperature. 0 on success, 1 when the
/// calculation was refused (a stainless grade, whose reduction tables are not held): the steel at temperature is
/// then the member's steel unreduced and must not be used.
int Apply_Steel_Temperature(const STEEL_TEMPERATURE_TERMS& terms, FIRE_DESIGN* design);
/// Calc_Steel_Temperature_Terms and Apply_Steel_Temperature in one: 0 on success, 1 refused, also for no design.
int Calc_Steel_Temperature(FIRE_DESIGN* design);
/// Prints the section factors, the shadow factor and the temperature reached (detail 0 to 2; diagram: also the
/// temperature-time diagram of the run). Nothing without a list.
void Write_Steel_Temperature(const STEEL_TEMPERATURE_TERMS& terms, std::FILE* list, int detail, int diagram);
/// Heats terms.heating, filled from a design: the section factors, the time stepping (a computed temperature) and
/// the reduction at the temperature. 1 when done; 0 when the time stepping refused or the steel is stainless (the
/// steel then stays unreduced).
int Calc_Steel_Heating(STEEL_TEMPERATURE_TERMS* terms);

/// The exposed perimeter mm²/mm of the profile's contour (or, mode PERIMETER_BOX, of the box around a standard
/// profile) less one shadowed face (EN 1993-1-2, Table 4.2).
double Calc_Fire_Exposed_Perimeter(const STEEL_HEATING* record, int shadow_bits, int mode);
/// A_m/V of an unprotected member; the perimeter is computed when exposed_perimeter is below 0.1 (see the shadow
/// bit SHADOW_PERIMETER_GIVEN). A factor 0 for a section area of at most 0.001 mm².
SECTION_FACTOR_TERMS Calc_Section_Factor_Unprotected(const STEEL_HEATING& record, int shadow_bits,
                                                     double exposed_perimeter);
/// k_sh of an unprotected member for its A_m/V (EN 1993-1-2, 4.2.5.1(2)).
SHADOW_FACTOR_TERMS Calc_Shadow_Factor(const STEEL_HEATING& record);
/// A_p/V of a protected member (EN 1993-1-2, 4.2.5.2).
SECTION_FACTOR_TERMS Calc_Section_Factor_Protected(const STEEL_HEATING& record);
