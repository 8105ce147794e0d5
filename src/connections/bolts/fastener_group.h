#pragma once
// The resistance of a group of fasteners from the resistances of its single fasteners (EN 1993-1-8 3.7), stated in
// the output list: shear with bearing and tension, by plastic redistribution or elastic distribution, and a group
// of slip-resistant fasteners. The resistances are a terms record formed by a pure function and printed by its
// writer.

#include <cstdio>
#include <span>

/// The resistances of the n single fasteners (N); an empty span is a resistance not given. Shear needs F_v,Rd,i
/// and F_b,Rd,i.
struct FASTENER_GROUP_INPUTS
{
    int N = 0;
    double F_y = 0.0; ///< N/mm² of the connected plate
    std::span<const double> F_v_Rd, F_b_Rd, F_t_Rd;
    bool Plastic_Allowed = false;
    /// The later edition allows redistribution down to F_v,Rd,i >= 0.8 F_b,Rd,i for steels not of high strength.
    bool Later_Edition = false;
};

/// The group resistances themselves (N): Σ min(F_b,i, F_v,i) with plastic redistribution, else n · min over i.
struct FASTENER_GROUP_RESISTANCE
{
    int N = 0;
    bool Has_Shear = false, Has_Tension = false;
    double Ratio_Factor = 1.0; ///< f of the rule F_v,Rd,i >= f F_b,Rd,i
    bool Plastic = false;
    double Shear = 0.0;
    double Tension = 0.0;
};
/// Plastic redistribution when allowed and every F_v,Rd,i >= f F_b,Rd,i (f = 0.8 for normal steel under the later
/// edition, else 1.0; EN 1993-1-8 3.7(1)). It prints nothing.
FASTENER_GROUP_RESISTANCE Fastener_Group_Terms(const FASTENER_GROUP_INPUTS& inputs);
/// The text of a group of two fasteners or more (nothing without a list). The caller's left indent is restored.
void Write_Fastener_Group_Terms(const FASTENER_GROUP_RESISTANCE& terms, std::FILE* list, int detail);

/// n slip-resistant fasteners: ΣF_s,Rd,i (N).
struct SLIP_RESISTANT_GROUP_TERMS
{
    int N = 0;
    bool Given = false; ///< the resistances were given
    double Sum = 0.0;
};
SLIP_RESISTANT_GROUP_TERMS Slip_Resistant_Group_Terms(std::span<const double> F_s_Rd);
/// The text of a group of two fasteners or more (nothing without a list). The caller's left indent is restored.
void Write_Slip_Resistant_Group_Terms(const SLIP_RESISTANT_GROUP_TERMS& terms, std::FILE* list, int detail);

/// The entry points below take the annex edition in force; any array may be null.

/// n fasteners with F_v,Rd,i, F_b,Rd,i and F_t,Rd,i (N); f_y of the connected plate decides the ratio factor of
/// the later edition. The caller's left indent is restored on return.
void Write_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                     const double* F_t_Rd, int plastic_allowed, std::FILE* list, int detail);
/// n slip-resistant fasteners with F_s,Rd,i (N). The caller's left indent is restored on return.
void Write_Slip_Resistant_Group_Resistance(int n, const double* F_s_Rd, std::FILE* list, int detail);
FASTENER_GROUP_RESISTANCE Calc_Fastener_Group_Resistance(int n, double f_y, const double* F_v_Rd, const double* F_b_Rd,
                                                         const double* F_t_Rd, int plastic_allowed);
