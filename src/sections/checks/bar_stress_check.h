#pragma once
// Elastic closed-form stress check of flat and round bars (EN 1993-1-1, 6.2.1(5)), and the settings of the stress
// check on the thin-walled model that the cross-section check driver exposes.
//
// Forces in kN, kNm (signed, the section's y-z axes); the profile in mm; stresses in N/mm².

#include <cstdio>

struct STEEL_PROFILE;

/// The eight internal forces of the cross-section check driver.
struct MEMBER_FORCES
{
    double N = 0.0;   ///< kN, tension positive
    double M_y = 0.0; ///< kNm
    double M_z = 0.0; ///< kNm
    double V_y = 0.0; ///< kN
    double V_z = 0.0; ///< kN
    double T = 0.0;   ///< St. Venant torsion, kNm
    double M_w = 0.0; ///< warping torsional moment, kNm
    double B = 0.0;   ///< bimoment, kNm²
};

struct BAR_STRESS_RESULT
{
    double Sigma_max = 0.0, Sigma_min = 0.0, Tau = 0.0, Sigma_v = 0.0;
    double f_yd = 0.0;
    double U = 0.0;
    double U_ct = 0.0; ///< c/t utilisation with respect to class 3 (when asked for)
    double U_max = 0.0;
};

/// The stresses of a flat bar (h × t) or round bar (diameter h): σ = N/A ± M/W, τ = 1.5·V/A (flat) or 4/3·V/A
/// (round) plus T/W_t; σ_v the largest √(σ² + 3τ²) (EN 1993-1-1, 6.2.1(5)) over the points where the normal and
/// the shear stresses peak (see docs/limits.md); U = σ_v/(f_y/γ_M).
BAR_STRESS_RESULT Calc_Bar_Stresses(const STEEL_PROFILE& profile, const MEMBER_FORCES& forces, double gamma_M);

/// The whole closed-form check with its report; with_ct asks for the c/t utilisation (class 3). Returns 0x100.
int Check_Bar_Section_Stresses(STEEL_PROFILE* profile, double gamma_M, int rule_switch, int fire_switch,
                               int check_switch, const MEMBER_FORCES& forces, bool with_ct, BAR_STRESS_RESULT* result,
                               std::FILE* file, int detail);

/// Settings of the stress check on the thin-walled model; nothing in the program changes them.
extern int Stress_Check_Dump_Files;       ///< off: no dump files of the outline node values
extern int Stress_Check_Dump_Number;      ///< the number in the dump-file names
extern int Stress_Check_Method_Flag;      ///< off: bit 1 of the plastic methods' option word
extern double Stress_Check_PLO_Parameter; ///< 150: second value of the plastic-limit-stress options
void Set_Stress_Check_Dump_Files(int on);
void Set_Stress_Check_Dump_Number(int number);
/// "_%d" of the dump number, in a static buffer.
const char* Get_Stress_Check_Dump_Suffix();
void Set_Stress_Check_Method_Flag(int on);
void Set_Stress_Check_PLO_Parameter(double value);
