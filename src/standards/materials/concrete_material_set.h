#pragma once
// The reinforced-concrete material set of the concrete code: a list of concrete entries and a list of
// reinforcing-steel entries with the concrete block of the national annex, filled by class and grade under one of the
// concrete standards (concrete_values.h), prepared for a design run (Override) and put back afterwards (Restore).
// Strengths and moduli in N/mm², strains in per mille (negative in compression), densities in kg/m³.

#include "standards/annex/nad_ec2.h"

#include <memory>
#include <span>
#include <vector>

inline constexpr int Concrete_Entry_Name_Size = 24;

struct CONCRETE_ENTRY
{
    int Class_Index = 0;
    int Lightweight = 0;
    double F_ck = 0.0;
    double Eps_c2 = 0.0, Eps_cu2 = 0.0; ///< the two strain fields (peak strains after a mean-values override)
    double N = 0.0;
    double E_cm = 0.0;
    double Density = 0.0;
    double F_ctm = 0.0;
    double F_cm = 0.0;
    double Strain_Offset = 0.0; ///< set by Override_Material_Set
    double Phi = 0.0;           ///< creep factor given by the caller
    double Eps_0 = 0.0;         ///< initial strain given by the caller
    char Name[Concrete_Entry_Name_Size] = {};
    double F_cd = 0.0;
    double Eta_1 = 0.0;
    double F_ctk005 = 0.0;
    double Alpha = 0.0;  ///< α_cc (α_lcc for lightweight concrete)
    int Mean_Values = 0; ///< 1 after a mean-values override
};

struct STEEL_ENTRY
{
    int Grade_Index = 0;
    double F_yk_Given = 0.0; ///< the caller's f_yk
    double F_yk = 0.0;
    double F_tk = 0.0;
    double Cleared = 0.0; ///< cleared by the update
    double Eps_uk = 0.0;
    double Eps_s = 0.0; ///< the steel strain limit
    double E_s = 0.0;
    char Name[Concrete_Entry_Name_Size] = {};
    double F_yd = 0.0;
    double F_td = 0.0;
};

/// Stress-strain modes of Override_Material_Set.
enum STRESS_STRAIN_MODE : int
{
    STRESS_STRAIN_DESIGN = 0,
    STRESS_STRAIN_MEAN = 1,
    STRESS_STRAIN_LINEAR_E_CM = 2,
    STRESS_STRAIN_LINEAR_MODULAR = 3,
    STRESS_STRAIN_UNCHANGED = 4,
};

struct MATERIAL_SET
{
    int Standards_Flag = 0; ///< 0 DIN 1045 (7.88), 1 the newer standards
    int Variant_Flag = 0;   ///< forbids lightweight concrete
    int Austrian_Flag = 0;
    int EN1992_1_1_Flag = 0;
    int EN1992_2_Flag = 0;
    int Steel_Option = 0; ///< 2 with the glass-fibre bar; nonzero selects K = 1.1 in the adjustment
    int Reserved_1 = 0, Reserved_2 = 0;
    double Gamma_c = 0.0, Gamma_s = 0.0;
    int Stress_Strain_Mode = STRESS_STRAIN_DESIGN;
    double Modular_Ratio = 0.0;
    std::vector<CONCRETE_ENTRY> Concrete;
    std::vector<STEEL_ENTRY> Steel;
    std::unique_ptr<NAD_EC2> Annex; ///< the set's own EN 1992 block
    int Adjustment_Flag = 0;
    double Xi_Limit = 0.0; ///< x/d limit of the compression zone; 0 none
};

/// Allocates zeroed entries and the annex block (recommended values); 0, or 1 for null or a failed allocation.
int Alloc_Material_Set(MATERIAL_SET* set, int concrete_count, int steel_count);
void Reset_Material_Set(MATERIAL_SET* set);
/// Clears flags, factors and every entry's values, keeping the entries.
void Clear_Material_Set_Values(MATERIAL_SET* set);
void Free_Material_Set(MATERIAL_SET* set);
void Copy_Material_Set(const MATERIAL_SET* source, MATERIAL_SET* destination);
void Copy_Steel_Entry(const STEEL_ENTRY* source, STEEL_ENTRY* destination);
/// Kind 0: the first concrete entry from f_ck, f_cd (α = f_cd / f_ck), ε_c2, ε_cu2, n, E_cm, f_ctm; kind 1: steel
/// entry index from f_yk, f_tk, ε_uk, E_s. 0, or 1 for too few values or an entry that does not exist.
int Set_Material_Set_Values(MATERIAL_SET* set, int kind, int index, std::span<const double> values);
/// Brings flags, factors and indices into their ranges; 0, or 1 for null.
int Normalise_Material_Set(MATERIAL_SET* set);
/// Names and derived values of every entry; 0, or 1 when a steel strain limit exceeds its ε_uk or for null.
int Update_Material_Set(MATERIAL_SET* set, int take_annex);
/// Saves the first concrete entry, the steel entries and the factors, then prepares the set for a design or
/// analysis run with γ_c', γ_s' and the set's stress-strain mode; 1.
int Override_Material_Set(MATERIAL_SET* set, double gamma_c, double gamma_s, int mode);
/// Puts the saved values back and updates the set; 0 without a saved copy, else 1.
int Restore_Material_Set(MATERIAL_SET* set);
/// The x/d limit for the first concrete entry: 0.45 (0.35 for lightweight concrete or f_ck >= 54.9), with the
/// EN 1992-2 flag 0.30 (0.23); a given x between 0.001 and the limit is returned unchanged.
double Limit_Compression_Zone_Ratio(const MATERIAL_SET* set, double x);
/// The standard code of the set's flags (concrete_values.h).
int Material_Set_Code(const MATERIAL_SET& set);
