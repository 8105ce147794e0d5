#pragma once
// Section values of a profile from its thin-walled model, in the profile's mm units: A, centroid, second moments,
// torsion and warping constants, principal angle and the shear centre's distances from the centroid. Compact flat
// bars and round bars take closed forms. The analysed model stays the current thin-walled section.

#include "sections/profiles/steel_profile.h"
#include "sections/profiles/stiffened_profile.h"

/// While set, the plastic moduli are computed as well (the profile report sets it around its check).
void Set_Plastic_Moduli_Flag(int flag);
int Get_Plastic_Moduli_Flag();

/// 0 on success, 1 when the values cannot be determined, or the analysis's positive status. Writes A, y_s, z_s,
/// y_M, z_M, I_y, I_z, I_yz, I_T, I_w and alpha (each below 0.001 in magnitude as 0). Mirror 1 turns an angle over.
int Calc_General_Section_Values(STEEL_PROFILE* profile, int mirror);
/// The same with the stiffeners and openings of the three plate groups and stress points (either may be null): 1
/// also when a stress point lies on no plate line. With stress points the closed forms of flat and round bars give
/// way to the analysis.
int Calc_General_Section_Values(STEEL_PROFILE* profile, const STIFFENER_SET* stiffeners, const OPENING_SET* openings,
                                int mirror, int point_count, PROFILE_STRESS_POINT* points);
