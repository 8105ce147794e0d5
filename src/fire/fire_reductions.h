#pragma once
// Properties of steel at elevated temperature (EN 1993-1-2): reduction factors of carbon steel (Table 3.1), of
// bolts and welds (Annex D, Table D.1), the thermal elongation (3.4.1.1, C.3.1) and the critical temperature
// (4.2.4). Temperatures °C. The stainless-steel factors of Annex C, Table C.1 are not held here: the stainless
// functions refuse (answer 0), and a stainless member is not reduced (steel_heating.h).

#include <array>
#include <cstdio>

/// Stations of the steel tables: 20, 100, 200, ..., 1200 °C.
inline constexpr int Fire_Table_Size = 13;
using FIRE_TABLE = std::array<double, Fire_Table_Size>;
inline constexpr FIRE_TABLE Fire_Table_Temperatures = {20,  100, 200, 300,  400,  500, 600,
                                                       700, 800, 900, 1000, 1100, 1200};

/// Carbon steel, EN 1993-1-2 Table 3.1: effective yield strength, proportional limit, slope of the linear range.
inline constexpr FIRE_TABLE Carbon_k_y = {1, 1, 1, 1, 1, .78, .47, .23, .11, .06, .04, .02, 0};
inline constexpr FIRE_TABLE Carbon_k_p = {1, 1, .807, .613, .42, .36, .18, .075, .05, .0375, .025, .0125, 0};
inline constexpr FIRE_TABLE Carbon_k_E = {1, 1, .9, .8, .7, .6, .31, .13, .09, .0675, .045, .0225, 0};

/// Stations of the bolt and weld table: 20, 100, ..., 1000 °C (the standard's 150 °C row is not one).
inline constexpr int Fastener_Fire_Table_Size = 11;
using FASTENER_FIRE_TABLE = std::array<double, Fastener_Fire_Table_Size>;
inline constexpr FASTENER_FIRE_TABLE Fastener_Fire_Table_Temperatures = {20,  100, 200, 300, 400, 500,
                                                                         600, 700, 800, 900, 1000};
/// EN 1993-1-2 Annex D, Table D.1: bolts in tension and shear, welds.
inline constexpr FASTENER_FIRE_TABLE Bolt_k_b = {1, .968, .935, .903, .775, .55, .22, .1, .067, .033, 0};
inline constexpr FASTENER_FIRE_TABLE Weld_k_w = {1, 1, 1, 1, .876, .627, .378, .13, .074, .018, 0};

/// The least ratio of the joint's to the member's temperature. EN 1993-1-2, D.3(4) lets the temperature of a beam
/// carrying a concrete floor fall with the height h above its bottom flange, θ_h = 0.88 θ_0 [1 - 0.3 h/D] (D <= 400
/// mm) or 0.88 θ_0 [1 + 0.2 (1 - 2 h/D)] above D/2 (deeper beams); at the bottom flange it is 0.88 θ_0 for every
/// depth. The joint is checked at one temperature for all its parts, and every joint has parts at the bottom flange
/// (its weld, bolts, the plate's compression or tension zone): that temperature is the hottest, 0.88 θ_0. The 0.616
/// and 0.704 at the top of the beam hold only for the parts there.
inline constexpr double Least_Joint_Temperature_Ratio = 0.88;

/// The least adaptation factors of the moment resistance of EN 1993-1-2, 4.2.3.3(8): κ1 0.70 for an unprotected
/// beam exposed on three sides below a concrete slab, κ2 0.85 at the supports of a statically indeterminate beam.
/// The standard gives no smaller value; a smaller one would take the moments of the section check below any support.
inline constexpr double Least_Adaptation_Factor_1 = 0.70;
inline constexpr double Least_Adaptation_Factor_2 = 0.85;

/// The reduction factors at one temperature θ °C: carbon steel (Table 3.1), bolts and welds (Table D.1).
struct FIRE_REDUCTION_TERMS
{
    double k_y = 1.0; ///< effective yield strength
    double k_p = 1.0; ///< proportional limit
    double k_E = 1.0; ///< slope of the linear range
    double k_b = 1.0; ///< bolts in tension and shear
    double k_w = 1.0; ///< welds
};
FIRE_REDUCTION_TERMS Calc_Fire_Reductions(double theta);

/// The first value below 20 °C, linear between the stations, the last value from 1200 °C on.
double Interpolate_Fire_Table(const FIRE_TABLE& table, double theta);

/// k_b,θ and k_w,θ: 1 below 20 °C, linear between the stations, 0 from 1000 °C on.
double Calc_Bolt_Strength_Factor_Fire(double theta);
double Calc_Weld_Strength_Factor_Fire(double theta);

/// k_2,θ of stainless grade s relative to f_y (EN 1993-1-2, C.2.2). The grade tables of Annex C are not held:
/// always 0, the answer for a grade without tables.
double Calc_Stainless_Strength_Factor_Fire(int s, double theta, double f_y, double f_u);

/// Thermal elongation Δl/l at θ (limited to 1200 °C) of carbon steel (3.4.1.1) or, with stainless, of stainless
/// steel (C.3.1).
double Calc_Thermal_Elongation(double theta, int stainless);

/// θ_a,cr of EN 1993-1-2 (4.22) and how it was found.
struct CRITICAL_TEMPERATURE_TERMS
{
    double theta = 0.0;  ///< °C; below 0.1 when there is none
    double mu_0 = 0.0;   ///< the degree of utilisation of the formula
    bool given = false;  ///< a given temperature, no formula
    bool raised = false; ///< μ_0 below 0.013 taken as 0.013; mu_0_given holds it
    double mu_0_given = 0.0;
    bool failed = false; ///< no value: μ_0 above 1, or the formula has none
};

/// θ_a,cr for the degree of utilisation μ_0; a given temperature of at least 0.1 °C is taken as it is. μ_0 below
/// 0.013 counts as 0.013; above 1 (or where the formula has no value) it fails with θ below 0.1.
CRITICAL_TEMPERATURE_TERMS Calc_Critical_Temperature(double mu_0, double given_temperature);
/// θ_a,cr of a stainless grade: a given temperature of at least 0.1 °C is taken; otherwise, without the grade tables,
/// it fails with 0.
CRITICAL_TEMPERATURE_TERMS Calc_Critical_Temperature_Stainless(double k_y, int stainless_grade,
                                                               double given_temperature);
/// Prints how θ_a,cr was found (nothing for a given temperature; the formula from detail 1 on, the red line of a
/// failure).
void Write_Critical_Temperature(const CRITICAL_TEMPERATURE_TERMS& terms, std::FILE* list, int detail);

/// Imperfection factor α = 0.65 ε of EN 1993-1-2 (4.6); 0 for f_y below 0.001.
double Calc_Fire_Imperfection_Factor(double f_y, double E);
/// φ = 0.5 (1 + α λ̄ + λ̄²); 0 when either is below 0.001.
double Calc_Fire_Buckling_Phi(double alpha, double lambda);
/// χ_fi = 1 / (φ + √(φ² − λ̄²)) of EN 1993-1-2 (4.5), the root left out when φ² < λ̄²; 0 when either is below 0.001
/// or the divisor is not positive.
double Calc_Fire_Buckling_Reduction(double phi, double lambda);
/// a / b, 0 when b is 0.
double Divide_or_Zero(double a, double b);
/// 0.02: the strain of the effective yield strength (EN 1993-1-2, 3.2.1).
double Get_Fire_Factor_0_02();
/// The elongation at fracture of a plate steel as a strain (Get_Steel_Elongation of a thick plate, per mille, × 0.001).
double Get_Grade_Max_Thickness_m(int user, int grade);
