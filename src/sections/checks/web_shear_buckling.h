#pragma once
// The shear buckling limit of the webs of a profile (EN 1993-1-5, 5.1(2)). The section checks have no shear
// buckling resistance of their own (EN 1993-1-5, 5.2 and 5.3): a web beyond the limit under shear is not proved.

#include <cstdio>

struct STEEL_PROFILE;

/// The clear depth h_w = h − t_f,o − t_f,u in mm of a profile whose web (or two webs) carry the shear between two
/// flanges: the I family, channels, Z sections, rectangular hollow sections and boxes; 0 for every other shape.
double Get_Profile_Web_Depth(const STEEL_PROFILE& profile);

/// 1 when a shear force acts (|V_y| or |V_z| above small_force, in the unit of the forces) and the profile's web
/// exceeds h_w/t_w = 72ε/η, or, under V_y, a flange of a rectangular hollow section or box exceeds the limit over
/// its clear width b − 2 t_w between the webs (it carries V_y as a web); each panel checked gives its line
/// "Schubbeulen: …" in the file (when given). Else 0.
int Check_Profile_Web_Shear_Buckling(const STEEL_PROFILE& profile, double V_y, double V_z, double small_force,
                                     std::FILE* file, int detail);
