#pragma once
// The shear buckling limit of the webs of a profile (EN 1993-1-5, 5.1(2)). The section checks have no shear
// buckling resistance of their own (EN 1993-1-5, 5.2 and 5.3): a web beyond the limit under shear is not proved.

#include <cstdio>

struct STEEL_MATERIAL;
struct STEEL_PROFILE;

/// The clear depth h_w = h − t_f,o − t_f,u in mm of a profile whose web (or two webs) carry the shear between two
/// flanges: the I family, channels, Z sections, rectangular hollow sections and boxes; 0 for every other shape.
double Get_Profile_Web_Depth(const STEEL_PROFILE& profile);

/// Which shears act on the section (each above the caller's threshold of a negligible action).
struct SECTION_SHEAR
{
    bool V_y = false;
    bool V_z = false;
    bool Torsion = false; ///< St Venant torsion
    /// ε of the limit 72ε/η; 0: (235/f_y · E/210000)^0.5 of the profile's steel. In fire the caller gives the ε of
    /// the classification, 0.85 (235/f_y)^0.5 with f_y at 20 °C (EN 1993-1-2, 4.2.2), as the profile then carries
    /// the steel at its temperature.
    double Epsilon = 0.0;
    /// The steel whose strengths by thickness give each plate its own f_y for ε (EN 1993-1-1, Table 3.1); null: the
    /// profile's. In fire the caller gives the steel at 20 °C (EN 1993-1-2, 4.2.2), whose Fy is that of Epsilon.
    const STEEL_MATERIAL* Steel_by_Thickness = nullptr;
};

/// 1 when a shear acts and a plate in shear exceeds 72ε/η: the web (h_w/t_w) under V_y or V_z; for a rectangular
/// hollow section or box, whose walls all carry the shear flow of torsion, the web under torsion too, and each
/// flange over its clear width b − 2 t_w between the webs under V_y (it carries V_y as a web) or torsion. Each
/// plate checked gives its line "Schubbeulen: …" in the file (when given). Else 0.
int Check_Profile_Web_Shear_Buckling(const STEEL_PROFILE& profile, const SECTION_SHEAR& shear, std::FILE* file,
                                     int detail);
