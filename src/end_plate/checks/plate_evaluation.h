#pragma once
// The evaluation of the plate FE results of one load combination: the extremes of the bolt tension forces and the
// bolts' strain utilisation, the stresses and the contact pressure of the end plate at every mesh node (or
// element), the plate utilisation U_p, the plastified bolts and the plastic utilisation of the bolt tension forces.
// It fills the combination's Plate, Plate_Stress, Contact_Pressure, Plate_Shear, Plate_Strain, Bolt_Strain,
// Min_Plastic and Plastic_Bolt_Forces and writes the result lines of the section "Stirnplatte", which the caller has
// opened; this closes it.
//
// Design strengths: f_yd = k f_y / γ, τ_yd = k f_y / (√3 γ) with f_y of the plate's thickness, γ = Gamma_Plate_Used
// and k = k_y,θ in the fire situation (EN 1993-1-2, 4.2.3). Elastic plate check: the stresses of a unit-width strip
// (EN 1993-1-1, 6.2.1(5)); plastic check: the fully plastic strip, σ = 4 m / t², τ = q / t.

#include <cstdio>
#include <vector>

struct END_PLATE;

/// 1 when the plate evaluation failed (a strip check not possible, no design strength, a failed site or bolt
/// strain): then Error |= 0x12 and Plate = -1, and the bolt checks of the combination are skipped. Else 0.
int Evaluate_Combination_Plate(END_PLATE& joint, int index, std::FILE* list, int detail);

/// The plastic utilisation of the bolt tension forces U_pl,s: the elastic share of the bolt forces over their
/// plastic limit forces F_t,f (N), corrected by the bolts' strain utilisation; at least the smallest elastic ratio
/// of the bolts. Reads the combination's bolt values; current is kept when the limit forces sum to nothing.
double Calc_Plastic_Bolt_Force_Utilisation(const END_PLATE& joint, int index, double bolt_strain, double current);

/// The terms of U_pl,s for one bolt, N and mm: its force F, elongation w, plastic limit force R = F_t,f, its share C
/// of the elastic bolt forces and its share D of the limit forces (R, or C / U_s,max while that is smaller).
struct PLASTIC_BOLT_TERM
{
    double F = 0.0, w = 0.0, C = 0.0, R = 0.0, D = 0.0;
    bool Elongated = false; ///< w above 0.001 mm; a bolt without elongation has C = 0 (and D = 0 under bolt strain)
};
/// U_pl,s with its terms: S = Σ C, Sum_D = Σ D, rho the smallest elastic ratio (−1 when there is none) and U the
/// result (S / Sum_D, the current value when Sum_D is nothing, at least rho).
struct PLASTIC_BOLT_FORCE_TERMS
{
    std::vector<PLASTIC_BOLT_TERM> Bolts;
    double Bolt_Strain = 0.0;
    double S = 0.0, Sum_D = 0.0, Rho = -1.0, U = 0.0;
};
PLASTIC_BOLT_FORCE_TERMS Calc_Plastic_Bolt_Force_Terms(const END_PLATE& joint, int index, double bolt_strain,
                                                       double current);
/// The terms of U_pl,s as list lines: one line a bolt, then the sums and the quotient.
void Write_Plastic_Bolt_Force_Terms(const PLASTIC_BOLT_FORCE_TERMS& terms, std::FILE* list);
