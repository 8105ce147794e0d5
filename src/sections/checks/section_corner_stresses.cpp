// Normal stresses at the four corners of a section from N and the two bending moments (elastic moduli).

#include <cmath>

#include "sections/checks/check_settings.h"
#include "sections/checks/section_check.h"
#include "sections/profiles/current_section.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

// A stress of 1 kN/cm² is 10 MN/m², while 1 kNm over 1 cm³ is 1000 MN/m², so force and moment
// terms need different factors.
constexpr double kN_per_m2_to_MN = 0.001;
constexpr double kN_per_cm2_to_MN = 10.0;
constexpr double kNm_per_cm3_to_MN = 1000.0;

bool Accepts_Corner_Request(int kind)
{
    return kind == 2 || kind == 5 || kind == 8;
}

// Drops the sign of the modulus, so the sign of the stress follows the moment alone; a zero
// modulus contributes nothing instead of dividing by zero.
double Term(double numerator, double divisor)
{
    return divisor == 0.0 ? 0.0 : numerator / std::fabs(divisor);
}

} // namespace

int Calc_Section_Corner_Stresses(double N, double M_y, double M_z, const SECTION_REQUEST& request, const char* name,
                                 const SECTION_CHECK_PARAMETERS& parameters, double corners[4], int spatial,
                                 const SECTION_BUILD_PASS& pass)
{
    // Cleared before the refusals below, so a return of 0 leaves zeros and not old values.
    for (int i = 0; i < 4; ++i)
        corners[i] = 0.0;
    if (!Accepts_Corner_Request(request.kind))
        return 0;
    // A negative shape skips the profile build and takes area and moduli from parameters. M_z has
    // no share here, so the corners come in equal pairs.
    if (request.shape < 0) {
        const double s_N = kN_per_m2_to_MN * (parameters.A != 0.0 ? N / parameters.A : 0.0);
        corners[0] = corners[1] = s_N + kN_per_m2_to_MN * Term(M_y, parameters.W_bottom);
        corners[2] = corners[3] = s_N - kN_per_m2_to_MN * Term(M_y, parameters.W_top);
        return 1;
    }
    const int axis = Get_Section_Axis_Type(request.shape, spatial != 0);
    if (Build_Current_Section_without_Forces(&request, name, &parameters.Section, axis, pass.Editor_Source, pass.Log) >
        0)
        return 0;
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const double s_N = kN_per_cm2_to_MN * (v.A != 0.0 ? N / v.A : 0.0);
    const double y1 = Term(M_y, v.W_u_pos), y2 = Term(M_y, v.W_u_neg);
    const double z1 = Term(M_z, v.W_v_pos), z2 = Term(M_z, v.W_v_neg);
    // Positive M_y raises corners 0 and 1 and lowers 2 and 3; positive M_z raises 1 and 2 and
    // lowers 0 and 3.
    corners[0] = s_N + kNm_per_cm3_to_MN * (y1 - z1);
    corners[1] = s_N + kNm_per_cm3_to_MN * (y1 + z2);
    corners[2] = s_N + kNm_per_cm3_to_MN * (z2 - y2);
    corners[3] = s_N - kNm_per_cm3_to_MN * (y2 + z1);
    return 1;
}
