// Extreme stresses of a profile: the profile is built as the current section and its stress points evaluated.

#include "sections/profiles/profile_stress_extremes.h"

#include <cmath>
#include <initializer_list>

#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_section.h"
#include "sections/profiles/section_point_stresses.h"

namespace {

constexpr double Force_Noise = 0.001;
// The section is evaluated in kN and cm: 1 kNm² = 100 · 100 kNcm², and 1 kN/cm² = 1000 N / 100 mm²
// = 10 N/mm².
constexpr double kNm_to_kNcm = 100.0;
constexpr double kNm2_to_kNcm2 = 10000.0;
constexpr double kN_per_cm2_to_N_per_mm2 = 10.0;

void Set_If(double* out, double value)
{
    if (out != nullptr)
        *out = value;
}

} // namespace

int Calc_Profile_Stress_Extremes(const STEEL_PROFILE* profile, double N, double M_y, double M_z, double V_y, double V_z,
                                 double T, double T_w, double B, double* sigma_max, double* sigma_min, double* tau_max,
                                 double* principal_angle)
{
    // Zeroed first, so that the early returns below, the failing one included, leave 0 in each
    // output.
    for (double* out : {sigma_max, sigma_min, tau_max, principal_angle})
        Set_If(out, 0.0);
    bool loaded = false;
    for (double force : {N, M_y, M_z, V_y, V_z, T, T_w, B})
        loaded = loaded || std::fabs(force) >= Force_Noise;
    // This precedes the profile check: without load even a null profile gives 0.
    if (!loaded)
        return 0;
    if (profile == nullptr || Build_Section_from_Profile(profile, 0, 0) == nullptr)
        return 1;
    // The torsional moment T goes before the bending moments here, unlike in this function's own
    // parameter list.
    Calc_Section_Point_Stresses(N, V_y, V_z, T * kNm_to_kNcm, M_y * kNm_to_kNcm, M_z * kNm_to_kNcm, T_w * kNm_to_kNcm,
                                B * kNm2_to_kNcm2);
    // The results lie in the shared current section work, so they are copied out before another
    // evaluation can replace them.
    const CUR_SECTION_WORK& work = Cur_Section_Work;
    Set_If(sigma_max, kN_per_cm2_to_N_per_mm2 * work.sigma.max);
    Set_If(sigma_min, kN_per_cm2_to_N_per_mm2 * work.sigma.min);
    Set_If(tau_max, kN_per_cm2_to_N_per_mm2 * work.tau.max);
    Set_If(principal_angle, work.alpha);
    return 0;
}
