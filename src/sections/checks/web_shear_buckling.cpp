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

/// The flanges of a closed section: they span between its two webs and carry V_y as the webs carry V_z.
bool Has_Flanges_Between_Webs(const STEEL_PROFILE& profile)
{
    return profile.kind != PROFILE_EDITOR && (profile.type == PROFILE_RHS || profile.type == PROFILE_BOX);
}

/// EN 1993-1-5, 5.1(2) for one flange of a closed section under V_y: its clear width b − 2 t_w between the webs.
int Check_Flange_Shear_Buckling(const STEEL_PROFILE& profile, double b, double t_f, std::FILE* file, int detail)
{
    const double width = b - 2.0 * profile.t_w;
    if (width <= 0.0 || t_f <= 0.0)
        return 0;
    return Check_Web_Shear_Buckling(width, t_f, profile.steel.Fy, profile.steel.E, file, detail);
}

} // namespace

double Get_Profile_Web_Depth(const STEEL_PROFILE& profile)
{
    if (profile.kind == PROFILE_EDITOR || !Has_Web_Between_Flanges(profile.type))
        return 0.0;
    return std::fmax(profile.h - profile.t_fo - profile.t_fu, 0.0);
}

int Check_Profile_Web_Shear_Buckling(const STEEL_PROFILE& profile, const SECTION_SHEAR& shear, std::FILE* file,
                                     int detail)
{
    const bool closed = Has_Flanges_Between_Webs(profile);
    // St Venant torsion of an open section varies across each plate's thickness and leaves no mean shear; round a
    // closed section it is a shear flow through every wall.
    const bool torsion = shear.Torsion && closed;
    if (!shear.V_y && !shear.V_z && !torsion)
        return 0;
    int buckles = 0;
    const double h_w = Get_Profile_Web_Depth(profile);
    if (h_w > 0.0 && profile.t_w > 0.0)
        buckles |= Check_Web_Shear_Buckling(h_w, profile.t_w, profile.steel.Fy, profile.steel.E, file, detail);
    if (closed && (shear.V_y || torsion)) {
        buckles |= Check_Flange_Shear_Buckling(profile, profile.b_o, profile.t_fo, file, detail);
        buckles |= Check_Flange_Shear_Buckling(profile, profile.b_u, profile.t_fu, file, detail);
    }
    return buckles;
}
