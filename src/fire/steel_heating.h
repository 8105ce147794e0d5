#pragma once
// The steel temperature of a FIRE_DESIGN and its steel at that temperature: the section factors and the shadow
// factor of EN 1993-1-2, 4.2.5, the time stepping (heat_steps.h) and the reductions of Table 3.1
// (fire_reductions.h). Write_Steel_Temperature is the entry; with an output list it also prints the temperature.

#include "fire/fire_design.h"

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

/// Modes of Calc_Fire_Exposed_Perimeter.
enum FIRE_PERIMETER_MODE : int
{
    PERIMETER_CONTOUR = 0,
    PERIMETER_BOX = 1,
};

/// The least section factor of an unprotected member, 1/mm (10 1/m, EN 1993-1-2, 4.2.5.1(5)).
inline constexpr double Least_Unprotected_Section_Factor = 0.01;

void Init_Steel_Heating(STEEL_HEATING* record);
void Clear_Steel_Heating_Results(STEEL_HEATING* record);

/// Computes the design's steel temperature, its steel at temperature and f_p,θ, and prints the temperature into
/// the list when one is given (detail 0 to 2; diagram: also the temperature-time diagram). 0 on success, 1 when the
/// calculation was refused (a stainless grade, whose reduction tables are not held): the steel at temperature is
/// then the member's steel unreduced and must not be used.
int Write_Steel_Temperature(FIRE_DESIGN* design, std::FILE* list, int detail, int diagram);
/// 1 when done; 0 when the time stepping refused or the steel is stainless (the steel then stays unreduced).
int Calc_Steel_Heating(STEEL_HEATING* record, std::FILE* list, int detail, int diagram);

/// The exposed perimeter mm²/mm of the profile's contour (or, mode PERIMETER_BOX, of the box around a standard
/// profile) less one shadowed face (EN 1993-1-2, Table 4.2).
double Calc_Fire_Exposed_Perimeter(const STEEL_HEATING* record, int shadow_bits, int mode);
/// A_m/V 1/mm of an unprotected member; the perimeter is computed when exposed_perimeter is below 0.1 (see the
/// shadow bit SHADOW_PERIMETER_GIVEN). 0 for a missing record or a section area of at most 0.001 mm².
double Calc_Section_Factor_Unprotected(const STEEL_HEATING* record, int shadow_bits, std::FILE* list,
                                       double exposed_perimeter, int detail);
/// k_sh of an unprotected member for its A_m/V (EN 1993-1-2, 4.2.5.1(2)); prints its lines with a list.
double Calc_Shadow_Factor(const STEEL_HEATING* record, std::FILE* list, int detail);
/// A_p/V 1/mm of a protected member; prints its lines with a list.
double Calc_Section_Factor_Protected(const STEEL_HEATING* record, std::FILE* list, int detail);
