#pragma once
// Extreme stresses of a steel profile under eight internal forces, on the current thin-walled section built from
// the profile. Forces in kN, moments in kNm, bimoment in kNm²; stresses in N/mm².

struct STEEL_PROFILE;

/// The extremes that Calc_Profile_Stress_Extremes hands back; each pointer may be null.
struct PROFILE_STRESS_EXTREMES_OUT
{
    double* sigma_max = nullptr;
    double* sigma_min = nullptr;
    double* tau_max = nullptr;
    double* principal_angle = nullptr; ///< of the current section, rad
};

/// Builds the current section of the profile and evaluates its stress points. All outputs start at 0; when every
/// force is below 0.001 in magnitude nothing is built and the result is 0. 1 when the section cannot be built.
int Calc_Profile_Stress_Extremes(const STEEL_PROFILE* profile, double N, double M_y, double M_z, double V_y, double V_z,
                                 double T, double T_w, double B, double* sigma_max, double* sigma_min, double* tau_max,
                                 double* principal_angle);
