#include "sections/checks/web_shear_buckling.h"

#include <cmath>

#include "sections/checks/section_class.h"
#include "sections/profiles/steel_profile.h"

namespace {

bool Has_Web_Between_Flanges(int type)
{
    switch (type) {
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_RHS:
    case PROFILE_BOX:
        return true;
    default:
        return Match_Profile_Family(PROFILE_I, type) != 0;
    }
}

} // namespace

double Get_Profile_Web_Depth(const STEEL_PROFILE& profile)
{
    if (profile.kind == PROFILE_EDITOR || !Has_Web_Between_Flanges(profile.type))
        return 0.0;
    return std::fmax(profile.h - profile.t_fo - profile.t_fu, 0.0);
}

int Check_Profile_Web_Shear_Buckling(const STEEL_PROFILE& profile, double V_y, double V_z, double small_force,
                                     std::FILE* file, int detail)
{
    if (std::fabs(V_y) <= small_force && std::fabs(V_z) <= small_force)
        return 0;
    const double h_w = Get_Profile_Web_Depth(profile);
    if (h_w <= 0.0 || profile.t_w <= 0.0)
        return 0;
    return Check_Web_Shear_Buckling(h_w, profile.t_w, profile.steel.Fy, profile.steel.E, file, detail);
}
