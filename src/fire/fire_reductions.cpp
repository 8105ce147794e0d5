/*
 * Supplies the temperature-dependent values of a steel fire check: reduction factors, thermal
 * elongation, critical temperature and buckling reduction. The tabulated factors all go through
 * one interpolation. The critical temperature is calculated into a terms record whose flags
 * (given, raised, failed) later steer what is written to the list. For buckling, the imperfection
 * factor feeds φ, and φ feeds the reduction.
 */
#include "fire/fire_reductions.h"

#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>

namespace {

// Looks for the first station not below theta and interpolates in the segment ending there, so the
// stations must ascend. Outside the table the end values hold and nothing is extrapolated. A NaN
// fails every comparison and gets the last value. Stations and values of different length do not
// compile, since both share N.
template <std::size_t N>
double Interpolate_Stations(const std::array<double, N>& stations, const std::array<double, N>& values, double theta)
{
    if (theta < stations.front())
        return values.front();
    for (std::size_t i = 1; i < N; ++i) {
        if (theta <= stations[i]) {
            double y = 0.0;
            Interpolate_on_Segment(stations[i - 1], values[i - 1], stations[i], values[i], theta, y);
            return y;
        }
    }
    return values.back();
}

/// EN 1993-1-2 (4.22): θ_a,cr = 39.19 ln[1/(0.9674 μ_0^3.833) − 1] + 482.
constexpr double Critical_Slope = 39.19;
constexpr double Critical_Offset = 482.0;
constexpr double Critical_Factor = 0.9674;
constexpr double Critical_Exponent = 3.833;
constexpr double Least_mu_0 = 0.013;
/// ln[1/x − 1] at which the formula reaches 1200 °C, and the value of the formula at μ_0 = 0.013.
constexpr double Critical_Log_Limit = 18.321000255167135;
constexpr double Critical_Temperature_Limit = 1200.0;
// Here the logarithm is about 16.679, and 39.19 · 16.679 + 482 is about 1135.65. A change to one
// of the formula's constants needs this value worked out anew.
constexpr double Critical_Temperature_at_Least_mu_0 = 1135.6546445592053;
constexpr double Least_Given_Temperature = 0.1;

constexpr const char* Critical_Temperature_Failed = "kritische Temperatur kann nicht ermittelt werden (T╬\\a,cr╬r = 0)";

// Detail 1 gives the symbol and the value; higher levels add the formula and μ_0. The formula's
// numbers are typed into the text, apart from the constants above.
void Write_Critical_Temperature_Line(std::FILE* list, int detail, double theta, double mu_0)
{
    if (list == nullptr || detail < 1)
        return;
    Write_OLI_Text(list, "%skritische Temperatur ", OLI_Line_Prefix);
    Write_OLI_Text(list, "T╬\\a,cr╬r");
    if (detail != 1) {
        Write_OLI_Text(list, " = 39.19 %s ln[1/(0.9674 %s ã╬\\0╬r╬/3.833╬r) - 1] + 482", OLI_Times_Sign,
                       OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.1lf°C", theta);
    if (detail != 1)
        Write_OLI_Text(list, "  mit  ã╬\\0╬r = %.3lf", mu_0);
    Write_OLI_Text(list, "\n");
}

} // namespace

double Interpolate_Fire_Table(const FIRE_TABLE& table, double theta)
{
    return Interpolate_Stations(Fire_Table_Temperatures, table, theta);
}

// k_y, k_p and k_E are read at the stations of the carbon steel table, k_b and k_w at the separate
// fastener stations.
FIRE_REDUCTION_TERMS Calc_Fire_Reductions(double theta)
{
    FIRE_REDUCTION_TERMS t;
    t.k_y = Interpolate_Fire_Table(Carbon_k_y, theta);
    t.k_p = Interpolate_Fire_Table(Carbon_k_p, theta);
    t.k_E = Interpolate_Fire_Table(Carbon_k_E, theta);
    t.k_b = Calc_Bolt_Strength_Factor_Fire(theta);
    t.k_w = Calc_Weld_Strength_Factor_Fire(theta);
    return t;
}

double Calc_Bolt_Strength_Factor_Fire(double theta)
{
    return Interpolate_Stations(Fastener_Fire_Table_Temperatures, Bolt_k_b, theta);
}

double Calc_Weld_Strength_Factor_Fire(double theta)
{
    return Interpolate_Stations(Fastener_Fire_Table_Temperatures, Weld_k_w, theta);
}

double Calc_Stainless_Strength_Factor_Fire(int /*s*/, double /*theta*/, double /*f_y*/, double /*f_u*/)
{
    return 0.0;
}

double Calc_Thermal_Elongation(double theta, int stainless)
{
    // Capped above only. At 20 °C both steels give 0, and a colder member gets a negative
    // elongation.
    const double t = std::min(theta, 1200.0);
    if (stainless != 0) // EN 1993-1-2 (C.3.1)
        return (16.0 + 4.79e-3 * t - 1.243e-6 * t * t) * (t - 20.0) * 1e-6;
    // The branches meet at about 0.011: (3.1a) reaches 0.01101 at 750 °C, and (3.1c) starts at 860
    // °C with 0.0172 − 0.0062 = 0.011.
    if (t < 750.0) // EN 1993-1-2 (3.1a)
        return 1.2e-5 * t + 0.4e-8 * t * t - 2.416e-4;
    if (t < 860.0) // (3.1b): the phase change
        return 1.1e-2;
    return 2e-5 * t - 6.2e-3; // (3.1c)
}

namespace {

/// The terms of a critical temperature given by the user; false when none is given.
bool Take_Given_Critical_Temperature(double given_temperature, CRITICAL_TEMPERATURE_TERMS& t)
{
    // Below 0.1 °C, 0 included, the terms stay untouched.
    if (given_temperature < Least_Given_Temperature) {
        return false;
    }
    t.given = true;
    t.theta = given_temperature;
    return true;
}

} // namespace

CRITICAL_TEMPERATURE_TERMS Calc_Critical_Temperature(double mu_0, double given_temperature)
{
    CRITICAL_TEMPERATURE_TERMS t;
    if (Take_Given_Critical_Temperature(given_temperature, t)) {
        return t;
    }
    t.mu_0 = mu_0;
    if (mu_0 < Least_mu_0) {
        t.raised = true;
        // Kept for the writer, which shows the value before and after the raise.
        t.mu_0_given = mu_0;
        t.mu_0 = Least_mu_0;
        t.theta = Critical_Temperature_at_Least_mu_0;
        return t;
    }
    double theta = 0.0;
    if (mu_0 <= 1.0) {
        const double x = Critical_Factor * std::pow(mu_0, Critical_Exponent);
        // The logarithm needs 1/x − 1 above 0; testing x first avoids a division by 0.
        if (x > 0.0 && 1.0 / x > 1.0) {
            const double L = std::log(1.0 / x - 1.0);
            theta = L > Critical_Log_Limit ? Critical_Temperature_Limit : Critical_Slope * L + Critical_Offset;
            if (theta >= Least_Given_Temperature) {
                t.theta = theta;
                return t;
            }
        }
    }
    // Reached by a μ_0 above 1, by a NaN, which fails both comparisons, and by a formula result
    // below 0.1 °C. With μ_0 = 1.2 theta stays 0.
    t.failed = true;
    t.theta = theta < Least_Given_Temperature ? theta : 0.0;
    return t;
}

CRITICAL_TEMPERATURE_TERMS Calc_Critical_Temperature_Stainless(double /*k_y*/, int /*stainless_grade*/,
                                                               double given_temperature)
{
    CRITICAL_TEMPERATURE_TERMS t;
    if (!Take_Given_Critical_Temperature(given_temperature, t)) {
        t.failed = true;
    }
    return t;
}

void Write_Critical_Temperature(const CRITICAL_TEMPERATURE_TERMS& terms, std::FILE* list, int detail)
{
    if (list == nullptr || terms.given)
        return;
    // The failure is reported at every detail level.
    if (terms.failed) {
        Write_OLI_Red_Message_Line(list, Critical_Temperature_Failed);
        return;
    }
    if (terms.raised)
        Write_OLI_Text(list, "%sã╬\\0╬r = %.3lf < 0.013  ê  ã╬\\0╬r = 0.013\n", OLI_Line_Prefix, terms.mu_0_given);
    Write_Critical_Temperature_Line(list, detail, terms.theta, terms.mu_0);
}

double Calc_Fire_Imperfection_Factor(double f_y, double E)
{
    constexpr double Imperfection_Scale = 0.65;
    return f_y < 0.001 ? 0.0 : Imperfection_Scale * Calc_Epsilon(f_y, E, nullptr);
}

// With α = 0.65 and λ = 1 this is 0.5 · (1 + 0.65 + 1) = 1.325.
double Calc_Fire_Buckling_Phi(double alpha, double lambda)
{
    if (alpha < 0.001 || lambda < 0.001)
        return 0.0;
    return 0.5 * (1.0 + alpha * lambda + lambda * lambda);
}

// Gives 0 for φ or λ below 0.001, which covers the 0 that Calc_Fire_Buckling_Phi returns for
// missing input. With φ = 1.325 and λ = 1 the divisor is 1.325 + 0.869, and the reduction about
// 0.456.
double Calc_Fire_Buckling_Reduction(double phi, double lambda)
{
    if (phi < 0.001 || lambda < 0.001)
        return 0.0;
    const double radicand = phi * phi - lambda * lambda;
    // A φ from Calc_Fire_Buckling_Phi with positive α is not below λ, since 1 + λ² ≥ 2λ. For any
    // other φ the root is left out instead of becoming NaN.
    const double divisor = radicand < 0.0 ? phi : phi + std::sqrt(radicand);
    return divisor > 0.0 ? 1.0 / divisor : 0.0;
}

// Compares with exactly 0, so a tiny divisor still divides and can give a huge result.
double Divide_or_Zero(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

// The strain at which EN 1993-1-2 takes the effective yield strength as reached, 2 %.
double Get_Fire_Factor_0_02()
{
    constexpr double Effective_Yield_Strain = 0.02;
    return Effective_Yield_Strain;
}

// Returns a strain, not a thickness: the elongation of the grade times 0.001, so 150 becomes 0.15.
double Get_Grade_Max_Thickness_m(int user, int grade)
{
    constexpr double Strain_per_Per_Mille = 0.001;
    return Get_Steel_Elongation(user, grade, 1) * Strain_per_Per_Mille;
}
