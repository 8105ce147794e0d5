#pragma once
// The resistance of a group of fasteners from the resistances of its single fasteners (EN 1993-1-8 3.7), stated in
// the output list: shear with bearing and tension, by plastic redistribution or elastic distribution, and a group
// of slip-resistant fasteners. The group resistance exists only as text: without a list nothing happens.

#include <cstdio>

/// n fasteners with F_v,Rd,i, F_b,Rd,i and F_t,Rd,i (N, any array may be null); f_y of the connected plate decides
/// the ratio factor of the later edition. The caller's left indent is restored on return.
void Write_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                     const double* F_t_Rd, int plastic_allowed, std::FILE* list, int detail);
/// n slip-resistant fasteners with F_s,Rd,i (N). The caller's left indent is restored on return.
void Write_Slip_Resistant_Group_Resistance(int n, const double* F_s_Rd, std::FILE* list, int detail);

/// The group resistances themselves (N): Σ min(F_b,i, F_v,i) with plastic redistribution, else n · min over i.
struct FASTENER_GROUP_RESISTANCE
{
    bool Plastic = false;
    double Shear = 0.0;
    double Tension = 0.0;
};
/// Plastic redistribution when allowed and every F_v,Rd,i >= f F_b,Rd,i (f = 0.8 for normal steel under the later
/// edition, else 1.0; EN 1993-1-8 3.7(1)).
FASTENER_GROUP_RESISTANCE Calc_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                                         const double* F_t_Rd, int plastic_allowed);
