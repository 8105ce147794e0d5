/*
 * Turns a load combination into the six forces that the joint's section and weld checks work with,
 * and scales steel strengths. The sign change for a mirrored beam comes first and the fire
 * reduction builds on it, so the weld check, which skips the second step, gets unreduced moments.
 */
#include "end_plate/checks/joint_section_steps.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/profile_mirror.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/steel_profile.h"

#include <cmath>

bool Is_Beam_Mirrored(const END_PLATE& joint)
{
    return Is_Profile_Mirrored(joint);
}

JOINT_FORCES Forces_of(const END_PLATE& joint, const LOAD_COMBINATION& c)
{
    // The initialisers follow the member order of JOINT_FORCES; a swap would compile and mix up
    // forces and moments.
    JOINT_FORCES f{c.N, c.V_z, c.M_y, c.V_y, c.M_z, c.M_x};
    if (Is_Beam_Mirrored(joint)) {
        // The mirrored section under these forces is the section as defined under their mirror image: a reflection
        // y -> -y reverses V_y and, the moments being axial vectors, M_z and M_x.
        f.V_y = -f.V_y;
        f.M_z = -f.M_z;
        f.M_x = -f.M_x;
    }
    return f;
}

JOINT_FORCES Section_Forces_of(const END_PLATE& joint, const LOAD_COMBINATION& c)
{
    JOINT_FORCES f = Forces_of(joint, c);
    if (joint.Design_Situation != SITUATION_PERSISTENT) {
        const double kappa = joint.Fire.kappa_1 * joint.Fire.kappa_2;
        // A product of 1 or more changes nothing; 0.7 · 0.85 = 0.595 turns 100 kNm into 59.5 kNm.
        if (kappa < 1.0) {
            f.M_y *= kappa;
            f.M_z *= kappa;
        }
    }
    return f;
}

bool Has_Force(const JOINT_FORCES& f)
{
    // Each component is judged alone, so several negligible ones never add up to a check.
    return !(Is_Negligible_Force(f.N) && Is_Negligible_Force(f.V_z) && Is_Negligible_Force(f.V_y) &&
             Is_Negligible_Moment(f.M_y) && Is_Negligible_Moment(f.M_z) && Is_Negligible_Moment(f.M_x));
}

void Write_Mirrored_Beam_Note(const END_PLATE& joint, std::FILE* list)
{
    if (list != nullptr && Is_Beam_Mirrored(joint)) {
        Write_OLI_Text(list,
                       "%sgespiegeltes Profil: Nachweis am ungespiegelten Profil mit gespiegelten Schnittgrößen "
                       "(V╬\\y╬r, M╬\\z╬r und M╬\\x╬r mit umgekehrtem Vorzeichen)\n",
                       OLI_Line_Prefix);
    }
}

// Works in place, so a second call compounds the factor; Fy itself stays unchanged here.
void Scale_Yield_Strengths(STEEL_MATERIAL& m, double k)
{
    m.Fy_Range1 *= k;
    m.Fy_Range2 *= k;
    m.Fy_Range3 *= k;
    m.User_Values = 1;
}

void Scale_Tensile_Strengths(STEEL_MATERIAL& m, double k)
{
    m.Fu_Range1 *= k;
    m.Fu_Range2 *= k;
    m.Fu_Range3 *= k;
    m.User_Values = 1;
}
