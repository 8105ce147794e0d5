// Geometry of troughs and boxes and of profiles used as longitudinal stiffeners, mm.

#include "sections/profiles/profile_thin_walled_model.h"

#include <cmath>

namespace {

// Shared by the whole process: 0 leaves a plate thickness out of Get_Stiffener_Contact_Width, any
// other value counts it.
int Stiffener_Width_Mode = 1;

bool Is_Channel(int type)
{
    return type == PROFILE_C || type == PROFILE_U;
}

} // namespace

// Each output may be null and is then skipped; a null profile leaves them all unwritten. With
// vertical webs (a = 0) offset is 0 and half_base is (b_u - t_w) / 2.
void Calc_Trapezoid_Geometry(const STEEL_PROFILE* profile, double* alpha, double* t_h, double L, double* offset,
                             double* half_base)
{
    if (profile == nullptr)
        return;
    const STEEL_PROFILE& p = *profile;
    const double a = Get_Profile_Web_Inclination(&p); // 0 for all but boxes and troughs
    // A horizontal cut through a web inclined by a from the vertical is longer than t_w: 6 mm at
    // cos a = 0.96 gives 6.25 mm.
    const double thickness = p.t_w / std::cos(a);
    if (alpha != nullptr)
        *alpha = a;
    if (t_h != nullptr)
        *t_h = thickness;
    if (offset != nullptr)
        *offset = (L / 2.0 + p.h - p.t_fo / 2.0) * std::tan(a);
    if (half_base != nullptr)
        *half_base = (L * std::tan(a) - thickness + p.b_u) / 2.0;
}

void Get_Trapezoid_Geometry(const STEEL_PROFILE* profile, double L, double* alpha, double* t_h, double* offset,
                            double* half_base)
{
    // Cleared first because Calc_Trapezoid_Geometry writes nothing for a null profile.
    for (double* out : {alpha, t_h, offset, half_base}) {
        if (out != nullptr)
            *out = 0.0;
    }
    Calc_Trapezoid_Geometry(profile, alpha, t_h, L, offset, half_base);
}

void Get_Section_Type_Dimensions(const STEEL_PROFILE* profile, double L, double* alpha, double* t_h, double* offset,
                                 double* half_leg_distance)
{
    for (double* out : {alpha, t_h, offset, half_leg_distance}) {
        if (out != nullptr)
            *out = 0.0;
    }
    if (profile == nullptr)
        return;
    // The legs of a channel are its flanges, so half their mid-line distance is reported: h = 200,
    // t_fo = 10 gives 95. The other outputs stay 0.
    if (Is_Channel(profile->type)) {
        if (half_leg_distance != nullptr)
            *half_leg_distance = (profile->h - profile->t_fo) / 2.0;
    } else if (profile->type == PROFILE_TROUGH) {
        Calc_Trapezoid_Geometry(profile, alpha, t_h, L, offset, half_leg_distance);
    }
}

int Is_Two_Leg_Stiffener(const STEEL_PROFILE* profile)
{
    return profile != nullptr && (Is_Channel(profile->type) || profile->type == PROFILE_TROUGH) ? 1 : 0;
}

double Get_Stiffener_Leg_Thickness(const STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return 0.0;
    if (Is_Channel(profile->type))
        return profile->t_fo;
    if (profile->type == PROFILE_TROUGH)
        return profile->t_w / std::cos(Get_Profile_Web_Inclination(profile));
    return profile->t_w;
}

void Set_Stiffener_Width_Mode(int mode)
{
    Stiffener_Width_Mode = mode;
}

int Get_Stiffener_Width_Mode()
{
    return Stiffener_Width_Mode;
}

double Get_Stiffener_Contact_Width(const STEEL_PROFILE* profile, double L)
{
    if (profile == nullptr)
        return 0.0;
    const STEEL_PROFILE& p = *profile;
    // Between the flange mid-lines in mode 0, over the full height otherwise: h = 200, t_fo = 10
    // gives 190 or 200.
    if (Is_Channel(p.type))
        return p.h - p.t_fo + (Stiffener_Width_Mode != 0 ? p.t_fo : 0.0);
    // The mode has no effect here; the result is twice the half_base of Calc_Trapezoid_Geometry
    // for the same L.
    if (p.type == PROFILE_TROUGH) {
        double alpha = 0.0, t_h = 0.0;
        Calc_Trapezoid_Geometry(&p, &alpha, &t_h, L, nullptr, nullptr);
        return p.b_u + L * std::tan(alpha) - t_h;
    }
    return Stiffener_Width_Mode != 0 ? p.t_w : 0.0;
}
