#pragma once
// Angles for the tests of joints under them: the parametric angle the profile page gives.

#include "sections/profiles/steel_profile.h"

namespace test_support {

/// Makes the profile a parametric angle of legs h and b and one thickness t, keeping its steel.
inline void Make_Parametric_Angle(STEEL_PROFILE& p, double h, double b, double t)
{
    const STEEL_MATERIAL steel = p.steel;
    Init_Profile(&p);
    p.steel = steel;
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_ANGLE;
    p.h = h, p.b_o = p.b_u = b, p.t_w = p.t_fo = p.t_fu = t;
}

} // namespace test_support
