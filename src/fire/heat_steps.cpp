/*
 * Marches the steel temperature from the ambient value through equal time steps until the fire
 * duration is reached, with the gas following a nominal curve. Each step solves a heat balance by
 * repeated passes, because the specific heat and the heat flow depend on the very temperature
 * being sought. Defaults are filled in and the step length and section factor converted once,
 * before the loop. The results go back into the input record after the last step, and with an
 * output list the histories of steel and gas are handed to the diagram writer.
 */
#include "fire/heat_steps.h"

#include "fire/fire_design.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Stefan_Boltzmann = 5.6704e-8; // W/(m² K⁴)
constexpr double Kelvin_Offset = 273.15;
constexpr double Default_Convection = 25.0;     // W/(m² K), EN 1991-1-2 (3.4)
constexpr double Hydrocarbon_Convection = 50.0; // W/(m² K), EN 1991-1-2 (3.6)
constexpr double Least_Convection = 0.1;
constexpr double Least_Density = 0.1;
constexpr double Seconds_per_Minute = 60.0;
constexpr double Metres_per_Millimetre = 0.001;
constexpr double End_Tolerance = 0.001; // min
constexpr double Pass_Tolerance = 1e-6; // °C
constexpr int Pass_Limit = 1000;
constexpr double Largest_Phi = 1.5;
constexpr double Moisture_Temperature = 100.0; // °C: the water evaporates (EN 1993-1-2, 4.2.5.2(2))
constexpr double Galvanised_Emissivity = 0.35; // EN 1993-1-2, 4.2.5.1(3)
constexpr double Stainless_Emissivity = 0.4;   // EN 1993-1-2, 2.2(2)

/// The fixed numbers of the material and the run.
struct STEP_CONSTANTS
{
    double density;
    double convection;
    double step_seconds;
    double section_factor; // 1/m
};

/// One time step of EN 1993-1-2 (4.25) or (4.27), the flux taken at the pass temperature until it settles.
double Step_Temperature(const HEAT_STEP_INPUT& in, const STEP_CONSTANTS& k, double theta, double gas_start,
                        double gas_end, double* emissivity)
{
    const double rho_c_start = k.density * Calc_Steel_Specific_Heat(theta, in.stainless);
    double pass_temperature = theta;
    double theta_new = theta;
    for (int pass = 0; pass < Pass_Limit; ++pass) {
        // Heat capacity per volume, averaged between the start of the step and the current pass.
        // In pass 0 both temperatures are equal, so the start value alone gives the same mean.
        const double K =
            pass == 0 ? rho_c_start
                      : (rho_c_start + k.density * Calc_Steel_Specific_Heat(pass_temperature, in.stainless)) / 2.0;
        double increment = 0.0;
        if (in.protected_member != 0) {
            const double d_p = in.d_p * Metres_per_Millimetre;
            // Heat stored in the cladding relative to the steel: c_p 1000, ρ_p 300, d_p 0.02 m,
            // 200 1/m and K 4.71e6 give 1.2e6 / 4.71e6 = 0.25.
            const double phi = std::clamp(in.c_p * in.rho_p * d_p * k.section_factor / K, 0.0, Largest_Phi);
            const double gas_rise = std::max(gas_end - gas_start, 0.0);
            // Conduction through the cladding, less the part of the gas rise that goes into
            // warming the cladding itself. While gas and steel are still close the second term can
            // outweigh the first, and the increment turns negative.
            increment = in.lambda_p * k.section_factor / (d_p * K) * (gas_end - pass_temperature) / (1.0 + phi / 3.0) *
                            k.step_seconds -
                        (std::exp(phi / 10.0) - 1.0) * gas_rise;
        } else {
            *emissivity = Calc_Surface_Emissivity(in.surface_kind, in.emissivity, pass_temperature);
            const double flux =
                k.convection * (gas_end - pass_temperature) +
                Stefan_Boltzmann * Fire_Flame_Emissivity * *emissivity *
                    (std::pow(gas_end + Kelvin_Offset, 4) - std::pow(pass_temperature + Kelvin_Offset, 4));
            // The flux is taken at the end of the step for gas and steel alike, so a long step
            // does not overshoot as one based on the starting temperature would.
            increment = in.shadow_factor * k.section_factor * flux * k.step_seconds / K;
        }
        theta_new = theta + std::max(increment, 0.0); // the steel never cools
        // The new value always builds on theta, the start of the step, not on the previous pass;
        // passes refine one increment and do not add up. If they do not settle, the value of the
        // last pass is returned.
        if (theta_new < 0.0 || std::fabs(theta_new - pass_temperature) < Pass_Tolerance)
            break;
        pass_temperature = theta_new;
    }
    return theta_new;
}

} // namespace

void Init_Heat_Step_Input(HEAT_STEP_INPUT* input)
{
    if (input != nullptr)
        *input = HEAT_STEP_INPUT{};
}

double Calc_Gas_Temperature(int curve, double theta_0, double t)
{
    // At t = 0 each curve gives theta_0, as the factors in the brackets cancel. Standard curve
    // from 20 °C at 30 min: 20 + 345 log10(241) = 842 °C.
    switch (curve) {
    case FIRE_CURVE_EXTERNAL: // EN 1991-1-2 (3.5)
        return theta_0 + 660.0 * (1.0 - 0.687 * std::exp(-0.32 * t) - 0.313 * std::exp(-3.8 * t));
    case FIRE_CURVE_HYDROCARBON: // EN 1991-1-2 (3.6)
        return theta_0 + 1080.0 * (1.0 - 0.325 * std::exp(-0.167 * t) - 0.675 * std::exp(-2.5 * t));
    default: // EN 1991-1-2 (3.4)
        return theta_0 + 345.0 * std::log10(8.0 * t + 1.0);
    }
}

double Calc_Steel_Specific_Heat(double theta, int stainless)
{
    // The limit matters only to the stainless polynomial; carbon steel is constant from 900 °C on.
    const double t = std::min(theta, 1200.0);
    if (stainless != 0) // EN 1993-1-2, C.3.3
        return 450.0 + 0.280 * t - 2.91e-4 * t * t + 1.34e-7 * t * t * t;
    if (t < 600.0) // EN 1993-1-2 (3.2a)
        return 425.0 + 0.773 * t - 1.69e-3 * t * t + 2.22e-6 * t * t * t;
    // The peak of the phase change: both branches reach 5000 at 735 °C (13002 / 3 and 17820 / 4
    // plus their constants). The bounds keep t away from the poles at 738 and 731, so they must
    // not be moved.
    if (t < 735.0) // (3.2b)
        return 666.0 + 13002.0 / (738.0 - t);
    if (t < 900.0) // (3.2c)
        return 545.0 + 17820.0 / (t - 731.0);
    return 650.0; // (3.2d)
}

double Calc_Surface_Emissivity(int surface_kind, double given_emissivity, double theta)
{
    switch (surface_kind) {
    case SURFACE_GALVANISED:
        return theta <= Galvanised_Emissivity_Limit ? Galvanised_Emissivity : Fire_Default_Emissivity;
    case SURFACE_STAINLESS:
        return Stainless_Emissivity;
    case SURFACE_GIVEN:
        return given_emissivity < Fire_Emissivity_Threshold ? Fire_Default_Emissivity : given_emissivity;
    default:
        return Fire_Default_Emissivity;
    }
}

double Calc_Convection_Coefficient(int curve, double given_convection)
{
    if (given_convection >= Least_Convection)
        return given_convection;
    return curve == FIRE_CURVE_HYDROCARBON ? Hydrocarbon_Convection : Default_Convection;
}

int Run_Steel_Heat_Steps(HEAT_STEP_INPUT* input, std::FILE* list)
{
    // Written as a negated comparison so that a NaN time step is refused too.
    if (input == nullptr || !(input->time_step >= Heat_Step_Least_Time_Step))
        return 0;
    HEAT_STEP_INPUT& in = *input;
    const int curve = in.fire_curve;
    STEP_CONSTANTS k{};
    k.density = in.steel_density < Least_Density ? Fire_Steel_Density : in.steel_density;
    k.convection = Calc_Convection_Coefficient(curve, in.convection);
    k.step_seconds = Seconds_per_Minute * in.time_step;
    // From 1/mm to 1/m: 0.2 becomes 200.
    k.section_factor = in.section_factor * 1000.0;

    // EN 1993-1-2, 4.2.5.2: t_v = p ρ_p d_p² / (5 λ_p), d_p in m, in minutes.
    const double d_p = in.d_p * Metres_per_Millimetre;
    // With 4 per cent moisture, 300 kg/m³, 20 mm and 0.2 W/(m K): 4 · 300 · 0.0004 / 1.0 = 0.48
    // min.
    in.moisture_delay =
        in.protected_member != 0 && in.lambda_p > 0.0 ? in.moisture * in.rho_p * d_p * d_p / (5.0 * in.lambda_p) : 0.0;

    std::vector<double> steel, gas;
    // The ambient entry at index 0 makes both histories one longer than the number of steps, as
    // the diagram expects.
    if (list != nullptr) {
        steel.push_back(in.ambient_temperature);
        gas.push_back(in.ambient_temperature);
    }
    // A clad member keeps this value to the end, since only the unprotected branch of a step
    // updates it.
    double emissivity = Calc_Surface_Emissivity(in.surface_kind, in.emissivity, in.ambient_temperature);
    double t = 0.0;
    double theta = in.ambient_temperature;
    bool held = false;
    double hold_end = 0.0, hold_temperature = 0.0;
    int steps = 0;
    // A duration of at most 0.001 min runs no step: the steel stays at ambient temperature and the
    // run still counts as done.
    if (in.fire_duration > End_Tolerance) {
        for (;;) {
            const double t_new = t + in.time_step;
            const double gas_end = Calc_Gas_Temperature(curve, in.ambient_temperature, t_new);
            double theta_new = Step_Temperature(in, k, theta, Calc_Gas_Temperature(curve, in.ambient_temperature, t),
                                                gas_end, &emissivity);
            if (in.protected_member != 0) { // the moisture holds the steel at its first value above 100 °C
                // The hold happens once, as held is not reset. First above 100 °C at 5 min with
                // 104 °C and a delay of 2 min: steps ending before 7 min stay at 104 °C, and
                // heating then resumes from there.
                if (!held && theta_new > Moisture_Temperature) {
                    held = true;
                    hold_end = t_new + in.moisture_delay;
                    hold_temperature = theta_new;
                } else if (held && t_new < hold_end) {
                    theta_new = hold_temperature;
                }
            }
            ++steps;
            if (list != nullptr) {
                steel.push_back(theta_new);
                gas.push_back(gas_end);
            }
            theta = theta_new;
            // The tolerance keeps rounding in the summed time from adding a step. Steps are not
            // shortened: 1 min in steps of 0.3 ends at 1.2 min.
            if (t_new >= in.fire_duration - End_Tolerance)
                break;
            t = t_new;
        }
    }
    in.final_temperature = theta;
    in.emissivity = emissivity;
    if (list != nullptr)
        Write_Heat_Step_Diagram(list, in.time_step, steel.data(), gas.data(), steps);
    return 1;
}
