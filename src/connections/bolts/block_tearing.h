#pragma once
// Resistances of the connected part: block tearing of a bolt group (EN 1993-1-8 3.10.2) and the tension resistance
// of an angle connected by one leg (3.10.3), each in the rules of the edition in force (EC3_NAD_Version). Both take
// plain values in mm and N/mm², return N and write their formula text (nothing at detail 0 or without a list).

#include <cstdio>

/// V_eff,Rd of a block with the net length in tension L_nt and the net and gross lengths in shear L_nv, L_gv (the
/// areas are these times t). concentric: 1 for a symmetric group under concentric load, 0 for eccentric load.
double Calc_Block_Tearing_Resistance(int concentric, double t, double L_nt, double L_nv, double L_gv, double f_y,
                                     double f_u, double gamma_M0, double gamma_M2, std::FILE* list, int detail);

/// N_u,Rd of an angle with n bolts in the row along the connected leg and the net area A_net (mm²);
/// block_tearing limits it by the block tearing of the leg under the later edition.
double Calc_Angle_One_Leg_Resistance(int n, double e1, double p1, double e2, double d0, double t, double A_net,
                                     double f_y, double f_u, double gamma_M2, int block_tearing, std::FILE* list,
                                     int detail);
