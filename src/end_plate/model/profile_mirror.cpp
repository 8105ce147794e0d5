/*
 * Decides from section type and kind whether the joint's mirror flag takes effect, and translates
 * a yes into exactly one contour switch: Flip for an angle, Mirror for a Z section.
 */
#include "end_plate/model/profile_mirror.h"

#include "sections/profiles/steel_profile.h"

bool Is_Profile_Mirrored(const END_PLATE& joint)
{
    const STEEL_PROFILE& p = joint.Profile;
    if (joint.Profile_Mirrored == 0 || p.kind == PROFILE_EDITOR) {
        return false;
    }
    return p.type == PROFILE_ANGLE || (p.type == PROFILE_Z && Single_Welds_Enabled != 0);
}

CONTOUR_SWITCHES Profile_Contour_Switches(const END_PLATE& joint)
{
    CONTOUR_SWITCHES s;
    if (Is_Profile_Mirrored(joint)) {
        if (joint.Profile.type == PROFILE_ANGLE) {
            s.Flip = 1;
        } else {
            s.Mirror = 1;
        }
    }
    return s;
}
