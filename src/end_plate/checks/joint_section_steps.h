#pragma once
// What the section and the weld checks at the joint share: the forces of a combination and the fire reduction of
// a material's strengths.

#include <cstdio>

struct END_PLATE;
struct LOAD_COMBINATION;
struct STEEL_MATERIAL;

/// The six forces of a combination (N, N·mm) that the welds take, also in fire (EN 1993-1-2, D.2: k_w,θ under the
/// full forces). For a mirrored beam (Is_Beam_Mirrored) the forces that the section as defined carries: V_y, M_z
/// and M_x reversed.
struct JOINT_FORCES
{
    double N = 0.0, V_z = 0.0, M_y = 0.0, V_y = 0.0, M_z = 0.0, M_x = 0.0;
};
JOINT_FORCES Forces_of(const END_PLATE& joint, const LOAD_COMBINATION& c);
/// The forces of the member's section: in the fire situation M_y and M_z times κ1·κ2 of the member's fire data when
/// that product is below 1. κ1 and κ2 adapt the member's moment resistance to an uneven temperature
/// (EN 1993-1-2, 4.2.3.3), M_fi,Rd = M_fi,θ,Rd / (κ1 κ2), and nothing else.
JOINT_FORCES Section_Forces_of(const END_PLATE& joint, const LOAD_COMBINATION& c);
/// True when the beam lies mirrored on the plate as the FE lays it: an angle or a Z section with the mirror switch.
bool Is_Beam_Mirrored(const END_PLATE& joint);
/// The list line that says so, for the section and the weld check; nothing for a beam that is not mirrored.
void Write_Mirrored_Beam_Note(const END_PLATE& joint, std::FILE* list);
/// True when a force or moment is not negligible (Is_Negligible_Force, Is_Negligible_Moment): the section and the
/// welds need a check.
bool Has_Force(const JOINT_FORCES& f);
/// The three range tensile strengths times k, as user values; the yield strengths stay.
void Scale_Tensile_Strengths(STEEL_MATERIAL& m, double k);
/// The same for the yield strengths of the three ranges.
void Scale_Yield_Strengths(STEEL_MATERIAL& m, double k);
