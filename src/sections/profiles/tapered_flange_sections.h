#pragma once
// Section values of the rolled shapes whose flange faces slope: IPN (DIN 1025-1, inner flange faces 14 %), UPN
// (DIN 1026-1, inner flange faces 8 % up to UPN 300 and 5 % above) and the tees of EN 10055 (flange and web faces
// 2 %, web toe rounded with r2/2). The record holds the thickness t_f where the norm measures it (IPN, T: b/4 from
// the flange tip; UPN up to 300: b/2 from the tip; larger UPN: the middle of the outstand b − t_w; T web: mid-height)
// and the root and toe radii r1, r2. Parallel plates of that thickness overstate I_z (UPN 200: 167 against 148 cm⁴);
// the values here integrate the real outline. Lengths mm, areas mm², moduli mm³, second moments mm⁴.

#include "sections/profiles/steel_profile.h"

/// The norms of the sloped-flange families.
enum TAPERED_FAMILY : int
{
    Tapered_None = 0,
    Tapered_IPN,
    Tapered_UPN,
    Tapered_T,
};

/// The family of a library designation ("IPN 200", "UPN200", "T100"; blanks and case ignored) for a profile of the
/// family's type; Tapered_None for every other name or type.
TAPERED_FAMILY Get_Tapered_Family(const char* name, int type);

/// The family of a library profile (kind 1) by its name; Tapered_None for parametric and editor profiles, whose
/// flanges are parallel plates by definition.
TAPERED_FAMILY Get_Profile_Tapered_Family(const STEEL_PROFILE& profile);

/// The faces of a family: the slope of the inner flange faces and of each web face in percent, and the web toe
/// radius of the tee over its toe radius r2.
struct TAPERED_FACES
{
    double flange_percent = 0.0, web_percent = 0.0, web_toe_per_toe = 0.0;
};

/// The faces of the family for a section of height h (mm); all 0 for Tapered_None.
TAPERED_FACES Get_Tapered_Faces(TAPERED_FAMILY family, double h);

struct TAPERED_SECTION_VALUES
{
    double A = 0.0;
    double y_s = 0.0, z_s = 0.0; ///< centroid: minus the distance from the left edge, distance from the top edge
    double I_y = 0.0, I_z = 0.0;
    double W_pl_y = 0.0, W_pl_z = 0.0;
    double I_T = 0.0;
    double y_M = 0.0; ///< shear centre relative to the centroid (UPN; 0 for the doubly symmetric IPN and the T)
};

/// The values of the profile's dimensions (h, b_o, t_w, t_fo, r_o, r2_o) with the family's slopes. False, with the
/// output untouched, for Tapered_None or dimensions whose sloped faces leave no outline (a tip thinner than its
/// toe rounding, a root face past the web).
bool Calc_Tapered_Section_Values(const STEEL_PROFILE& profile, TAPERED_FAMILY family, TAPERED_SECTION_VALUES* out);

/// Where the record's flange thickness t_f of a profile of the family is measured, as the distance from the flange
/// tip (mm): b/4 (IPN, T), b/2 (UPN up to 300), (b − t_w)/2 (larger UPN); 0 for Tapered_None.
double Get_Tapered_Flange_Measure(TAPERED_FAMILY family, const STEEL_PROFILE& profile);

/// The mid-line of a flange whose outer face is straight and whose inner face slopes by slope_percent, as one plate
/// line from its tip to the web: the line bisects the faces' angle, so a plate whose thickness runs linearly from
/// t_A to t_B about it has the flange's two faces.
struct SLOPED_FLANGE
{
    double z_A, z_B; ///< depth of the mid-line below the outer face at the tip and at the web end
    double t_A, t_B; ///< plate thickness normal to the mid-line at the tip and at the web end
    double beta_d;   ///< angle between the mid-line and the outer face, degrees: the tip's end cut
};

/// The mid-line of a flange of length L from its tip to the web end whose thickness is t_f at m from the tip (any
/// one length unit); a parallel flange (slope 0) gives t_f at both ends and no angle.
SLOPED_FLANGE Get_Sloped_Flange_Mid_Line(double t_f, double slope_percent, double L, double m);
