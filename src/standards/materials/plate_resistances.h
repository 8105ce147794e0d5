#pragma once
// Resistances of a rectangular plate cross-section t × h (or t × b) in shear, torsion and tension (EN 1993-1-1
// 6.2.3, 6.2.6 and 6.2.7), each optionally writing its formula lines into
// the output list. Inputs in N and mm, results in N (torsion N·mm); a null list means compute only. Widths and
// factors of 0.01 or less count as not given; a resistance of 0.01 N or less as not available.

#include <cstdio>

/// V_Rd in N: V_pl,Rd = f_y t h / (√3 γ_M0) (divided by 1.27 in edition 1 when γ_M2 is given) and, for a net section
/// (h_net below h), V_u,Rd = f_u t h_net / (√3 γ_M2); the smaller of the two when both apply. symbol is the one-letter
/// name of the height in the text ("h" otherwise).
double Calc_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net, double gamma_M0,
                                   double gamma_M2, std::FILE* list, int detail, const char* symbol);
/// M_Rd in N·mm: the shear strength f_y / (√3 γ_M0) times W_t = t h² / 6; 0 unless γ_M0 and the strength are given.
double Calc_Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, std::FILE* list, int detail,
                                     const char* symbol);
/// N_t,Rd in N: N_pl,Rd = b t f_y / γ_M0 and, for a net section, N_net,Rd = b_net t f_y / γ_M0 (net_yield) or
/// N_u,Rd = k b_net t f_u / γ_M2 (k the given factor in edition 1, 0.9 in edition 0); the smaller when both apply.
double Calc_Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net, double k, int net_yield,
                                     double gamma_M0, double gamma_M2, std::FILE* list, int detail);
