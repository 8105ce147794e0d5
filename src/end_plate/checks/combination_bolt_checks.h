#pragma once
// The bolt checks of one load combination of the end plate (EN 1993-1-8 3.6, 3.12): the shear forces V_y, V_z and
// the torsional moment M_x are shared out over the bolts as over a point section whose points are weighted by the
// bolts' shear areas, reduced by their tension; each bolt is then checked in shear with tension, in bearing of the
// end plate in both directions and in tension with punching. The bolt tension forces come from the FE analysis: the
// preloaded bolt's force for its tension, punching and shear interaction, and for the slip resistance of a
// slip-resistant bolt the tension that the load applies, its force in the analysis without preloads (3.9.2).
//
// The results go into the bolts' values of the combination (U_t: tension and punching, U_vt: shear with tension,
// U_b: bearing) and into the combination's Tension_Punching, Shear_Tension, Bearing and Bolts. Shear or tension
// that the bolts cannot carry (no bolts, no resistance, all weights zero, a torsional moment that the bolt group
// cannot take) is a failure: the concerned utilisations become -1.

#include <cstdio>

struct END_PLATE;

/// The per-bolt outcome, kept for the output.
struct BOLT_CHECK_VALUES
{
    double y = 0.0, z = 0.0;    ///< mm, relative to the load point (the section's centroid)
    double Weight = 0.0;        ///< f_vt,i = n A_i/ΣA · (1 - F_t,i/(1.4 F_t,Rd,i)) (plastic: 1 - F_t,i/F_t,Rd,i)
    double Area_Share = 1.0;    ///< n A_i/ΣA of f_vt,i
    double Weight_F_t_Rd = 0.0; ///< N, the F_t,Rd,i of f_vt,i (F_p,Cd where the design preload limits it)
    bool Weight_Design_Preload = false;   ///< that F_t,Rd,i is the design preload F_p,Cd of a slip-resistant bolt
    double F_t = 0.0;                     ///< N, bolt tension
    double F_t_Applied = 0.0;             ///< N, the tension the load applies: the force without preloads
    double T = 0.0, T_y = 0.0, T_z = 0.0; ///< N, shear resultant and its components
    double U_v = 0.0, U_vt = 0.0, U_t = 0.0, U_tp = 0.0, U_b = 0.0, U_max = 0.0;
};

/// Checks the bolts of combination index when Check_Mode and Check_Bolts are set and the combination carries
/// shear or bolt tension; with a list writes the section "Schrauben". 1 when a check failed or was not possible,
/// else 0.
int Check_Combination_Bolts(END_PLATE& joint, int index, std::FILE* list, int detail);
