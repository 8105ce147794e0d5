#pragma once
// Members of the fire tests: parametric welded profiles without weld corners, so that A and U are plain sums.

#include "fire/fire_design.h"
#include "sections/profiles/profile_check.h"

inline STEEL_PROFILE Fire_Test_Profile(int type, double h, double t_w, double b, double t_f)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_o = p.b_u = b, p.t_fo = p.t_fu = t_f;
    Reset_and_Check_Steel_Material(&p.steel);
    Check_Profile(&p, nullptr, 0, "");
    return p;
}

/// A welded H 300 × 300 × 12 / 20: A = 2·300·20 + 260·12 = 15120 mm².
inline FIRE_DESIGN Fire_Test_Member()
{
    FIRE_DESIGN d;
    Init_Fire_Design(&d);
    d.profile = Fire_Test_Profile(PROFILE_H, 300.0, 12.0, 300.0, 20.0);
    d.fire_duration = 1800.0;
    return d;
}
