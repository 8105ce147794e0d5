// Copies of the parts of a joint geometry. Whole parts are assigned (the records own their vectors); the profiles
// are then copied once more through Copy_Profile, which leaves the target's profile-manager flag and recomputed
// moduli as the profile owner wants them.

#include "connections/joint/joint_copies.h"

#include <algorithm>

namespace {

// Duplicates joint sides and whole geometries so that the target keeps nothing of its former
// content. The whole-joint copy goes through the side copy, which goes through the beam copy, and
// each resets its target before assigning. Profiles pass through this helper after the assignment,
// so Copy_Profile has the last word on them.
void Copy_Profile_Field(const STEEL_PROFILE& source, STEEL_PROFILE& target)
{
    Copy_Profile(&source, &target);
}

} // namespace

int Return_One()
{
    return 1;
}

void Copy_Joint_Beam(const JOINT_SIDE* source, JOINT_SIDE* target)
{
    if (target == nullptr) {
        return;
    }
    Reset_Joint_Beam(target);
    if (source == nullptr || source == target) {
        return;
    }
    // The cast restricts the assignment to the beam part, so the connection part of the target
    // stays as it was.
    static_cast<JOINT_BEAM_PART&>(*target) = static_cast<const JOINT_BEAM_PART&>(*source);
    Copy_Profile_Field(source->Beam_Profile, target->Beam_Profile);
    Copy_Profile_Field(source->Haunch_Profile, target->Haunch_Profile);
    Copy_Profile_Field(source->Equivalent_Profile, target->Equivalent_Profile);
}

void Copy_Joint_Side(const JOINT_SIDE& source, JOINT_SIDE& target)
{
    if (&source == &target) {
        return;
    }
    Reset_Joint_Side(&target);
    Copy_Joint_Beam(&source, &target);
    static_cast<JOINT_CONNECTION_PART&>(target) = static_cast<const JOINT_CONNECTION_PART&>(source);
    Copy_Profile_Field(source.Flange_Angle_Profile, target.Flange_Angle_Profile);
}

void Copy_Joint_Side_Checked(const JOINT_SIDE* source, JOINT_SIDE* target)
{
    if (source != nullptr && target != nullptr) {
        Copy_Joint_Side(*source, *target);
    }
}

void Reset_Joint_Geometry(JOINT_GEOMETRY* geometry)
{
    Init_Joint_Geometry(geometry);
}

void Copy_Joint_Geometry(const JOINT_GEOMETRY* source, JOINT_GEOMETRY* target)
{
    if (source == nullptr || target == nullptr || source == target) {
        return;
    }
    Init_Joint_Geometry(target);
    // A damaged row count must not carry the copy past the end of the array.
    const int strap_rows = std::clamp(source->Strap_Bolt_Rows, 0, Joint_Max_Bolt_Rows);
    double strap_pitch[Joint_Max_Bolt_Rows] = {};
    std::copy(source->Strap_Row_Pitch, source->Strap_Row_Pitch + strap_rows, strap_pitch);
    *target = *source;
    // The assignment above brought over all pitches of the source. Writing the buffer back leaves
    // zeros beyond the used rows: with 3 rows, entries 0 to 2 are kept and the rest are 0.
    std::copy(std::begin(strap_pitch), std::end(strap_pitch), target->Strap_Row_Pitch);
    Copy_Profile_Field(source->Column_Profile, target->Column_Profile);
    for (int s = 0; s < 2; ++s) {
        Copy_Joint_Side(source->Side[s], target->Side[s]);
    }
}
