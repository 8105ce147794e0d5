#pragma once
// The preload forces of high-strength bolts that the fastener texts and the tension resistance print: F_p,C of
// EN 1993-1-8 (3.7), its design value F_p,C / γ_M7, and F_p,C* of the German annex. Their texts carry neither line
// prefix nor line end; the caller frames them.

#include <cstdio>

namespace materials_detail {

/// 0.7 f_ub A_s in N, divided by γ_M7 when γ_M7 > 0.001; it prints nothing.
double Preload_Fp_C_Value(double f_ub, double A_s, double gamma_M7);
/// The formula of the value of Preload_Fp_C_Value, " = %.1lf kN" and at detail level 2 the inputs.
void Write_Preload_Fp_C(double f_ub, double A_s, double gamma_M7, double F, std::FILE* list, int detail);
/// 0.7 f_ub A_s in N, divided by γ_M7 when γ_M7 > 0.001; with a list its formula, " = %.1lf kN" and at detail
/// level 2 the inputs.
double Preload_Fp_C(double f_ub, double A_s, double gamma_M7, std::FILE* list, int detail);

/// A preload given for the bolts of a slip-resistant connection against the preload of EN 1993-1-8 3.9.1(2),
/// F_p,C = 0.7 f_ub A_s, which the bolts are not tightened beyond.
struct GIVEN_PRELOAD_TERMS
{
    double F_p = 0.0;             ///< the given preload, N
    double F_ub = 0.0, A_s = 0.0; ///< N/mm², mm²
    double F_p_C = 0.0;           ///< 0.7 f_ub A_s, N
    bool Within = false;          ///< F_p below F_p,C and a tolerance of 0.1 N
};
/// The terms of the comparison of the given preload F_p (N); it prints nothing.
GIVEN_PRELOAD_TERMS Given_Preload_Terms(double F_p, double f_ub, double A_s);
/// On a new line "Vorspannkraft je Schraube F_p,C = ... kN ≤ 0.7·f_ub·A_s = ... kN", at detail level 2 the inputs,
/// and the verdict mark.
void Write_Given_Preload_Terms(const GIVEN_PRELOAD_TERMS& terms, std::FILE* list, int detail);

/// The preload of the German annex, formed before it is printed (N): F_p,C* = 0.7 f_yb A_s ("Regelvorspannkraft") and
/// half of it, the preload against loosening.
struct PRELOAD_STAR_TERMS
{
    double F_yb = 0.0, A_s = 0.0; ///< N/mm², mm²
    double F_p_C_Star = 0.0;
    double Half = 0.0; ///< 0.5 F_p,C*
};
/// The terms of F_p,C*; it prints nothing.
PRELOAD_STAR_TERMS Preload_Star_Terms(double f_yb, double A_s);
/// "F_p,C* = 0.7·f_yb·A_s = ... kN", bound to its name by no-break spaces.
void Write_Preload_Fp_C_Star(const PRELOAD_STAR_TERMS& terms, std::FILE* list);
/// "0.5·F_p,C* = ... kN", from detail level 1 followed on a new line by F_p,C* and its formula.
void Write_Half_Preload_Fp_C_Star(const PRELOAD_STAR_TERMS& terms, std::FILE* list, int detail);
/// F_p,C* in N with its text.
double Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int detail);
/// 0.5 F_p,C* in N with its text.
double Half_Preload_Fp_C_Star(double f_yb, double A_s, std::FILE* list, int detail);

} // namespace materials_detail
