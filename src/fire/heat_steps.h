#pragma once
// Temperature of a steel member, unprotected or clad, after a fire duration under a nominal fire curve: the
// incremental method of EN 1993-1-2, 4.2.5 with the gas temperatures of EN 1991-1-2, 3.2. Times are minutes here,
// temperatures °C, the section factor 1/mm. With an output list a run also writes its temperature-time diagram
// (a "#SHOWXYPLOT" block, docs/formats.md). A run keeps nothing between calls.

#include <cstdio>

/// Input and output of one run.
struct HEAT_STEP_INPUT
{
    double fire_duration = 0.0;       ///< t_end min
    double ambient_temperature = 0.0; ///< θ_0 °C of steel and gas at t = 0
    double time_step = 0.0;           ///< Δt min; below 0.0001 the run is refused
    int fire_curve = 0;               ///< FIRE_CURVE; any other value counts as the standard curve
    double convection = 0.0;          ///< α_c W/(m² K); below 0.1: 25, hydrocarbon curve 50 (EN 1991-1-2, 3.2)
    int surface_kind = 0;             ///< FIRE_SURFACE
    double emissivity = 0.0;          ///< in: the given ε_m; out: the ε_m of the last step
    double steel_density = 0.0;       ///< ρ_a kg/m³; below 0.1: 7850
    double shadow_factor = 0.0;       ///< k_sh of an unprotected member
    double section_factor = 0.0;      ///< A_m/V or A_p/V 1/mm
    int stainless = 0;                ///< 1: specific heat of stainless steel (EN 1993-1-2, C.3.3)
    int protected_member = 0;         ///< 1: clad member
    double d_p = 0.0;                 ///< mm
    double lambda_p = 0.0;            ///< W/(m K)
    double c_p = 0.0;                 ///< J/(kg K)
    double rho_p = 0.0;               ///< kg/m³
    double moisture = 0.0;            ///< per cent
    double final_temperature = 0.0;   ///< out: θ_a at t_end
    double moisture_delay = 0.0;      ///< out: t_v min, 0 for unprotected members
};

/// The smallest time step of a run, min.
inline constexpr double Heat_Step_Least_Time_Step = 0.0001;

void Init_Heat_Step_Input(HEAT_STEP_INPUT* input);
/// 1 done, 0 refused (time step below Heat_Step_Least_Time_Step; nothing is written). With a list it also writes the
/// diagram.
int Run_Steel_Heat_Steps(HEAT_STEP_INPUT* input, std::FILE* list);
/// Gas temperature °C of the curve at t min.
double Calc_Gas_Temperature(int curve, double theta_0, double t);
/// Specific heat c_a J/(kg K) of carbon steel (EN 1993-1-2, 3.4.1.2) or stainless steel (C.3.3) at θ, θ limited to
/// 1200 °C.
double Calc_Steel_Specific_Heat(double theta, int stainless);
/// ε_m of the member's surface at θ (EN 1993-1-2, 2.2(2), 4.2.5.1(3)).
double Calc_Surface_Emissivity(int surface_kind, double given_emissivity, double theta);
/// α_c W/(m² K) of the curve: a given value from 0.1 on, else 50 for the hydrocarbon curve and 25 for the others
/// (EN 1991-1-2, 3.2).
double Calc_Convection_Coefficient(int curve, double given_convection);
/// Up to this temperature a galvanised surface takes ε_m = 0.35, °C (EN 1993-1-2, 4.2.5.1(3)).
inline constexpr double Galvanised_Emissivity_Limit = 500.0;
/// ε_f of the fire, taken 1.0 (EN 1991-1-2, 3.1(6)); the configuration factor Φ is 1.0 (3.1(7)).
inline constexpr double Fire_Flame_Emissivity = 1.0;

/// The diagram of a run: times of the steps 0, Δt, ... and the steel and gas temperatures there (both of size N+1).
/// Writes the block; the caller has closed the open paragraph.
void Write_Heat_Step_Diagram(std::FILE* list, double time_step, const double* steel, const double* gas, int steps);
