/*
 * Turns a set of concrete and steel entries with standard flags and partial factors into complete
 * material values, and can swap those values for one run and put them back. An update prepares the
 * annex block, forces flags, factors and indices into a valid state, fills the concretes, then the
 * steels, and last the strain limits, ξ limit and factor adjustment, each step reading results of
 * the earlier ones. The first concrete entry governs the strain limits of all steels. An override
 * keeps its saved copy in one file-wide slot, which the restore empties before it updates the set
 * again. Strengths here are in N/mm² and strains in ‰, negative in compression.
 */
#include "standards/materials/concrete_material_set.h"

#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/concrete_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Threshold below which a factor, strength, strain or ratio counts as not given and is replaced by
// a default or a computed value; also the tolerance in the strain and ξ comparisons.
constexpr double Tiny = 0.001;
constexpr double Normal_Density = Normal_Concrete_Density;
constexpr double Lightweight_Min_Density = 800.0;
constexpr double Lightweight_Max_Density = 2000.0;
constexpr double Default_Alpha = 0.85;
constexpr double Min_Exponent = 1.0;
/// DIN 1045 (7.88): the steel strain limit 3 ‰ and the classes B15 to B55.
constexpr double DIN1988_Eps_s = 3.0;
constexpr int Last_B_Class = 4;
constexpr int B25 = 1;
constexpr int Last_Old_Steel = 2;
/// The Austrian rules: the C classes above C50/60 and unknown classes are mapped to Austrian ones.
constexpr int Austrian_Mapped_First = 14;
constexpr int Austrian_Mapped_Last = 19;
constexpr int Austrian_High_Class = 29;
constexpr int Austrian_Default_Class = 22;
constexpr int Austrian_Last_Steel = 12;
constexpr int Austrian_Steel_for_Lattice = 11;
constexpr double Glass_Fibre_Gamma_s = 2.0;
constexpr int Glass_Fibre_Option = 2;
/// B classes under the newer standards: f_ck 12, 20, 28, 33, 36 and β_R.
constexpr double Beta_R[] = {10.5, 17.5, 23.0, 27.0, 30.0};
// This table and the two below are read with the same class index as β_R, 0 for B15 to 4 for B55,
// so they must keep equal length and order.
constexpr double B_Class_f_ck[] = {12, 20, 28, 33, 36};
constexpr double B_Class_E[] = {26000, 30000, 34000, 37000, 39000};
constexpr double B_Beta_WN[] = {15, 25, 35, 45, 55};
/// EN 1992-1-1 Table 3.1: f_ctk;0.05 = 0.7 f_ctm.
constexpr double Fractile_Factor = 0.7;
/// B500B in a design run: ε_uk 50 ‰, k = 1.08 (EN 1992-1-1 Table C.1).
constexpr double B500B_Eps_uk = 50.0;
constexpr double B500B_k = 1.08;
constexpr double Modern_Steel_k = 1.05;
constexpr double Modern_Steel_Eps_uk = 25.0;
constexpr double Old_Steel_Eps_uk = 5.0;
constexpr double Old_Steel_E_s = 210000.0;
constexpr double Old_Steel_Beta_S[] = {220, 420, 500};
constexpr double User_Steel_E_s = 200000.0;

bool Eurocode(const MATERIAL_SET& s)
{
    return s.EN1992_1_1_Flag != 0 || s.EN1992_2_Flag != 0;
}

/// The fire factor of the set's block, 1.0 without one (EN 1992-1-2 2.3 (2)).
double Fire_Factor(const MATERIAL_SET& s)
{
    return s.Annex != nullptr ? s.Annex->Gamma_M_fi : 1.0;
}

void Clear_Concrete(CONCRETE_ENTRY& e)
{
    e = CONCRETE_ENTRY{};
}

void Clear_Steel(STEEL_ENTRY& e)
{
    e = STEEL_ENTRY{};
}

// Forces one entry into what the set's standard allows. The old and the Austrian rules know only
// normal concrete with α = 1.0; the others derive the lightweight flag from the density. A density
// of 1500 makes the entry lightweight, 500 is raised to 800, and 2200 is cut to 2000 if the entry
// is already flagged lightweight but otherwise becomes normal concrete. The order of the tests
// matters, since the rules that force normal concrete must win over the density.
void Normalise_Concrete(MATERIAL_SET& s, CONCRETE_ENTRY& e)
{
    e.Class_Index = std::max(e.Class_Index, 0);
    const auto make_normal = [&e] {
        e.Lightweight = 0;
        e.Density = Normal_Density;
    };
    if (s.Standards_Flag == 0) {
        make_normal();
        e.Alpha = 1.0;
        if (e.Class_Index > Last_B_Class) {
            e.Class_Index = B25;
        }
    } else if (s.Austrian_Flag != 0) {
        make_normal();
        e.Alpha = 1.0;
        if (e.Class_Index >= Austrian_Mapped_First && e.Class_Index <= Austrian_Mapped_Last) {
            e.Class_Index = Austrian_High_Class;
        } else if (e.Class_Index > Concrete_User_Class) {
            e.Class_Index = Austrian_Default_Class;
        }
    } else {
        if (e.Class_Index > Concrete_User_Class) {
            e.Class_Index = Concrete_C20_25;
            make_normal();
        } else if (e.Density > Normal_Density || s.Variant_Flag != 0 ||
                   s.EN1992_2_Flag != 0) { // NOLINT(bugprone-branch-clone): normal by rule here, by density below
            make_normal();
        } else if (e.Density < Lightweight_Min_Density) {
            e.Lightweight = 1;
            e.Density = Lightweight_Min_Density;
        } else if (e.Lightweight != 0 && e.Density > Lightweight_Max_Density) {
            e.Density = Lightweight_Max_Density;
        } else if (e.Density <= Lightweight_Max_Density) {
            e.Lightweight = 1;
        } else {
            make_normal();
        }
        // An α already given is kept. The lightweight flag has to be settled before this point
        // because it selects between the two annex values.
        if (e.Alpha < Tiny) {
            if (s.Annex == nullptr || !Eurocode(s)) {
                e.Alpha = Default_Alpha;
            } else if (s.EN1992_2_Flag != 0) {
                e.Alpha = s.Annex->Alpha_cc_Bridges;
            } else {
                e.Alpha = e.Lightweight != 0 ? s.Annex->Alpha_lcc : s.Annex->Alpha_cc;
            }
        }
    }
    e.N = std::max(e.N, Min_Exponent);
}

// Limits the grade to those of the standard. Glass fibre also changes the whole set, not just its
// entry: the option becomes 2 and γ_s 2.0. This happens only while the option is 0 or 1, so a γ_s
// given together with option 2 or higher survives.
void Normalise_Steel(MATERIAL_SET& s, STEEL_ENTRY& e)
{
    e.Grade_Index = std::max(e.Grade_Index, 0);
    if (s.Standards_Flag == 0) {
        e.Grade_Index = std::min(e.Grade_Index, Last_Old_Steel);
    } else if (s.Austrian_Flag != 0) {
        if (e.Grade_Index > Steel_Grade_User) {
            e.Grade_Index = Austrian_Last_Steel;
        } else if (e.Grade_Index == Steel_Grade_Lattice_Girder) {
            e.Grade_Index = Austrian_Steel_for_Lattice;
        }
    } else if (e.Grade_Index > Steel_Grade_User) {
        e.Grade_Index = Steel_Grade_B500A;
    }
    if (e.Grade_Index == Steel_Grade_Glass_Fibre && s.Steel_Option <= 1) {
        s.Steel_Option = Glass_Fibre_Option;
        s.Gamma_s = Glass_Fibre_Gamma_s;
    }
}

// Needs a class index from 0 to 4, as the tables are read unchecked; the normalisation and the
// test in Update_Concrete ensure it. Under the old standard β_R is itself the design strength and
// no factor is applied: B25 gets F_ck 25, F_cd 17.5 and F_cm 30. Under the newer ones B25 counts
// as f_ck 20, so α = 0.85 and γ_c = 1.5 give F_cd = 11.33.
void Update_B_Class(const MATERIAL_SET& s, int code, CONCRETE_ENTRY& e)
{
    const int i = e.Class_Index;
    std::snprintf(e.Name, sizeof e.Name, "%s", Get_Concrete_Class_Name(i));
    if (code == CONCRETE_DIN1045_1988) {
        e.F_ck = B_Beta_WN[i];
        e.F_cd = Beta_R[i];
        e.F_cm = B_Beta_WN[i] + 5.0;
        e.F_ctm = e.F_ctk005 = 0.25 * std::pow(B_Beta_WN[i], 2.0 / 3.0);
    } else {
        e.F_ck = B_Class_f_ck[i];
        e.F_cd = s.Gamma_c > 0.0 ? e.F_ck * e.Alpha / s.Gamma_c : 0.0;
        e.F_cm = e.F_ck + 8.0;
        e.F_ctm = Calc_Concrete_Tensile_Strength(code, i, e.F_ck, Normal_Density, 0.0);
        e.F_ctk005 = Fractile_Factor * e.F_ctm;
    }
    e.Eps_c2 = -2.0;
    e.Eps_cu2 = -3.5;
    e.N = 2.0;
    e.Density = Normal_Density;
    e.Eta_1 = 1.0;
    e.Lightweight = 0;
    e.E_cm = B_Class_E[i];
}

/// For the user class only the values below 0.001 (in magnitude) are computed.
void Update_Concrete(const MATERIAL_SET& s, int code, CONCRETE_ENTRY& e)
{
    const int i = e.Class_Index;
    if (i <= Last_B_Class) {
        Update_B_Class(s, code, e);
        return;
    }
    std::snprintf(e.Name, sizeof e.Name, "%s", Get_Concrete_Class_Name(i));
    const bool user = i >= Concrete_User_Class;
    // A named class has each value overwritten, while the user class gets only those it lacks. The
    // magnitude is tested because strains are negative: -3.5 is a given value although it is less
    // than the threshold.
    const auto needs = [user](double value) { return !user || std::fabs(value) < Tiny; };
    if (!user) {
        e.F_ck = Get_Concrete_Class_Strength(1, i);
    }
    double eps_cu2 = 0.0;
    const double eps_c2 = Get_Concrete_Parabola_Strains(code, i, e.F_ck, e.Density, &eps_cu2);
    if (needs(e.Eps_c2)) {
        e.Eps_c2 = eps_c2;
    }
    if (needs(e.Eps_cu2)) {
        e.Eps_cu2 = eps_cu2;
    }
    if (needs(e.N)) {
        e.N = Get_Concrete_Exponent_n(code, i, e.F_ck);
    }
    if (needs(e.E_cm)) {
        e.E_cm = Calc_Concrete_E_cm_and_E_c0(code, i, e.F_ck, e.Density, nullptr);
    }
    if (needs(e.F_cm)) {
        e.F_cm = Calc_Concrete_f_cm(code, e.F_ck, e.Density);
    }
    if (needs(e.F_ctm)) {
        e.F_ctm = Calc_Concrete_Tensile_Strength(code, i, e.F_ck, e.Density, e.F_ctm);
    }
    // Must follow the tensile strength above, from which it is derived, whether that was given or
    // just computed.
    if (needs(e.F_ctk005)) {
        e.F_ctk005 = Fractile_Factor * e.F_ctm;
    }
    // These two are recomputed for the user class as well, so a design strength entered by hand
    // does not survive an update; it has to be expressed through F_ck and α.
    e.Eta_1 = e.Lightweight != 0 ? Calc_Concrete_Density_Factor(e.Density) : 1.0;
    e.F_cd = s.Gamma_c > 0.0 ? e.F_ck * e.Alpha / s.Gamma_c : 0.0;
}

// Fills a steel entry by grade group. The order of the tests carries meaning: the old grades,
// glass fibre, lattice girder and user steel must be caught before the test for 11 and above,
// which takes whatever is left there as an Austrian grade. Needs the final γ_s, hence runs after
// all steels are normalised.
void Update_Steel(const MATERIAL_SET& s, STEEL_ENTRY& e)
{
    const int g = e.Grade_Index;
    const double gs = s.Gamma_s > 0.0 ? s.Gamma_s : 1.0;
    std::snprintf(e.Name, sizeof e.Name, "%s", Get_Reinforcing_Steel_Name(g, 0));
    if (g <= Last_Old_Steel) {
        e.F_yk_Given = e.F_yk = e.F_tk = Old_Steel_Beta_S[g];
        e.F_yd = e.F_td = Old_Steel_Beta_S[g] / gs;
        e.E_s = Old_Steel_E_s;
        e.Eps_uk = Old_Steel_Eps_uk;
    } else if (g == Steel_Grade_Glass_Fibre || g == Steel_Grade_Lattice_Girder) {
        e.F_yk_Given = e.F_yk = e.F_tk = Get_Steel_f_yk(g);
        e.E_s = Get_Steel_E_s(g);
        e.F_yd = e.F_td = e.F_yk / gs;
        // Glass fibre has no plastic branch: its ultimate strain is the one at which the elastic
        // line reaches F_yd, with the factor 1000 giving ‰.
        e.Eps_uk = g == Steel_Grade_Glass_Fibre ? 1000.0 * e.F_yd / e.E_s : Modern_Steel_Eps_uk;
    } else if (g == Steel_Grade_User) {
        if (e.E_s < Tiny) {
            e.E_s = User_Steel_E_s;
        }
        // The given yield strength may lower the design value but not raise it. With F_yk = 500 an
        // entry of 0 or 550 becomes 500, while 450 stays and gives F_yd = 450/1.15 = 391.
        if (e.F_yk_Given < Tiny) {
            e.F_yk_Given = e.F_yk;
        } else if (e.F_yk > Tiny) {
            e.F_yk_Given = std::min(e.F_yk_Given, e.F_yk);
        }
        if (e.F_tk < Tiny) {
            e.F_tk = e.F_yk;
        }
        // The strain limit read here is the one already in the entry, since Update_Strain_Limits
        // runs only after this method.
        e.Eps_uk = std::max(e.Eps_uk, e.Eps_s);
        e.F_yd = e.F_yk_Given / gs;
        e.F_td = e.F_tk / gs;
    } else if (g >= 11) {
        // The Austrian grades with their own k and ε_uk.
        double eps_uk = 0.0;
        e.F_yk_Given = e.F_yk = Get_Steel_f_yk(g);
        e.F_tk = Get_Steel_f_tk(g, e.F_yk, &eps_uk);
        e.Eps_uk = eps_uk;
        e.E_s = Get_Steel_E_s(g);
        e.F_yd = e.F_yk / gs;
        e.F_td = e.F_tk / gs;
    } else {
        // B500A to B600B: k = 1.05 and ε_uk = 25 ‰ for both ductility classes.
        e.F_yk_Given = e.F_yk = Get_Steel_f_yk(g);
        e.E_s = Get_Steel_E_s(g);
        e.F_tk = Modern_Steel_k * e.F_yk;
        e.Eps_uk = Modern_Steel_Eps_uk;
        e.F_yd = e.F_yk / gs;
        e.F_td = e.F_tk / gs;
    }
}

/// Step 4 of the update; false when a strain limit exceeds its ε_uk.
bool Update_Strain_Limits(MATERIAL_SET& s)
{
    bool ok = true;
    const double eps_cu2 = s.Concrete.empty() ? -3.5 : s.Concrete.front().Eps_cu2;
    for (STEEL_ENTRY& e : s.Steel) {
        // Three cases by ξ. Without a limit the steel gets its yield strain: F_yd = 434.8 and E_s
        // = 200000 give 2.17 ‰. With ξ = 1 the compression zone fills the whole depth and no steel
        // strain remains. In between, ξ = 0.45 and ε_cu2 = -3.5 give (1 - 2.222) · (-3.5) = 4.28
        // ‰.
        if (s.Standards_Flag == 0) {
            e.Eps_s = DIN1988_Eps_s;
        } else if (s.Xi_Limit < Tiny) {
            e.Eps_s = e.E_s > 0.0 ? 1000.0 * e.F_yd / e.E_s : 0.0;
        } else if (s.Xi_Limit > 1.0 - Tiny) {
            e.Eps_s = 0.0;
        } else {
            // The steel strain when the compression zone reaches ξ: ε_s = (1/ξ - 1) |ε_cu2|.
            e.Eps_s = (1.0 - 1.0 / s.Xi_Limit) * eps_cu2;
        }
        // Tested before the cut below, which would hide the excess. ξ = 0.1 asks for 31.5 ‰; with
        // ε_uk = 25 ‰ the result is false and the strain becomes 25 ‰.
        if (e.Eps_s > e.Eps_uk + Tiny) {
            ok = false;
        }
        e.Eps_s = std::min(e.Eps_s, e.Eps_uk);
        e.Cleared = 0.0;
    }
    return ok;
}

// The inverse of the strain formula, ξ = ε_cu2 / (ε_cu2 - ε_s), taken from the first concrete and
// the first steel. It fills a missing ξ, for example -3.5 / (-3.5 - 2.17) = 0.617, and corrects
// one whose strain was cut: at 25 ‰, 0.1 becomes 0.123. The exact comparison with ε_uk works
// because the cut copies that very value. A ξ stored here counts as given in the next update; set
// it to 0 to start from the yield strain again.
void Update_Xi_Limit(MATERIAL_SET& s)
{
    if (s.Standards_Flag == 0) {
        s.Xi_Limit = 0.0;
        return;
    }
    if (s.Concrete.empty() || s.Steel.empty()) {
        return;
    }
    const double eps_cu2 = s.Concrete.front().Eps_cu2;
    const STEEL_ENTRY& steel = s.Steel.front();
    if (s.Xi_Limit < Tiny || steel.Eps_s == steel.Eps_uk) {
        const double denominator = eps_cu2 - steel.Eps_s;
        s.Xi_Limit = denominator != 0.0 ? eps_cu2 / denominator : 0.0;
    }
    if (s.Xi_Limit > 1.0 - Tiny) {
        s.Xi_Limit = 1.0;
    }
}

// Replaces both partial factors by a common K and scales the characteristic values to suit. With
// γ_c = 1.5 and K = 1.3, F_ck = 30 becomes 26, and F_cd = 26 · 0.85 / 1.3 = 17 is the same as 30 ·
// 0.85 / 1.5. A steel with F_yk = 500 and γ_s = 1.15 becomes 565.2 and keeps F_yd = 434.8.
void Adjust_Factors(MATERIAL_SET& s, int code)
{
    if (s.Adjustment_Flag == 0 || s.Standards_Flag == 0 || s.Gamma_c <= 1.01) {
        return;
    }
    const double K = s.Steel_Option != 0 ? 1.1 : 1.3;
    const double concrete_scale = K / s.Gamma_c;
    const double steel_scale = K / s.Gamma_s;
    for (CONCRETE_ENTRY& e : s.Concrete) {
        e.F_ck *= concrete_scale;
        e.F_ctm *= concrete_scale;
        e.F_cm *= concrete_scale;
        e.E_cm *= concrete_scale;
        // The strains depend on F_ck, so they are read again with the scaled strength.
        e.Eps_c2 = Get_Concrete_Peak_Strains(code, e.Class_Index, e.F_ck, e.Density, &e.Eps_cu2);
        e.F_cd = e.F_ck * e.Alpha / K;
    }
    for (STEEL_ENTRY& e : s.Steel) {
        e.F_yk *= steel_scale;
        e.F_yk_Given *= steel_scale;
        e.F_tk *= steel_scale;
        e.F_yd = e.F_yk / K;
        e.F_td = e.F_tk / K;
    }
    s.Gamma_c = s.Gamma_s = K;
}

/// The one saved copy of Override_Material_Set.
struct SAVED_VALUES
{
    CONCRETE_ENTRY Concrete;
    std::vector<STEEL_ENTRY> Steel;
    double Gamma_c = 0.0;
    double Gamma_s = 0.0;
};
// Shared by all sets: a second override replaces the copy of the first. Each override therefore
// needs its restore, on the same set, before the next one begins.
std::optional<SAVED_VALUES> Saved;

} // namespace

// The first matching flag wins: a set with both the Austrian and a Eurocode flag counts as
// Austrian, and without Standards_Flag the others are ignored.
int Material_Set_Code(const MATERIAL_SET& s)
{
    if (s.Standards_Flag == 0) {
        return CONCRETE_DIN1045_1988;
    }
    if (s.Austrian_Flag != 0) {
        return CONCRETE_AUSTRIA;
    }
    return Eurocode(s) ? CONCRETE_EN1992 : CONCRETE_DIN1045_1;
}

// Counts of 0 are valid and give empty lists. On a null set or a negative count nothing is
// changed. Former entries and the former annex block are replaced.
int Alloc_Material_Set(MATERIAL_SET* set, int concrete_count, int steel_count)
{
    if (set == nullptr || concrete_count < 0 || steel_count < 0) {
        return 1;
    }
    set->Concrete.assign(std::size_t(concrete_count), CONCRETE_ENTRY{});
    set->Steel.assign(std::size_t(steel_count), STEEL_ENTRY{});
    set->Annex = std::make_unique<NAD_EC2>();
    Set_EC2_Defaults_by_Type(EC2_Code_EN_1992_1_1, set->Annex.get());
    Clear_Material_Set_Values(set);
    return 0;
}

// Keeps the number of entries and the annex block. The factors of 0 mean "not given" and are
// filled by Normalise_Material_Set.
void Clear_Material_Set_Values(MATERIAL_SET* set)
{
    if (set == nullptr) {
        return;
    }
    MATERIAL_SET& s = *set;
    s.Standards_Flag = s.Variant_Flag = s.Austrian_Flag = s.EN1992_1_1_Flag = s.EN1992_2_Flag = 0;
    s.Steel_Option = s.Reserved_1 = s.Reserved_2 = 0;
    s.Gamma_c = s.Gamma_s = 0.0;
    s.Stress_Strain_Mode = STRESS_STRAIN_DESIGN;
    s.Modular_Ratio = 0.0;
    s.Adjustment_Flag = 0;
    s.Xi_Limit = 0.0;
    for (CONCRETE_ENTRY& e : s.Concrete) {
        Clear_Concrete(e);
    }
    for (STEEL_ENTRY& e : s.Steel) {
        Clear_Steel(e);
    }
}

void Reset_Material_Set(MATERIAL_SET* set)
{
    if (set == nullptr) {
        return;
    }
    Clear_Material_Set_Values(set);
    set->Concrete.clear();
    set->Steel.clear();
}

// Unlike Reset_Material_Set this also drops the annex block. The set stays usable, as
// Update_Material_Set creates a new block when there is none.
void Free_Material_Set(MATERIAL_SET* set)
{
    if (set == nullptr) {
        return;
    }
    set->Concrete = {};
    set->Steel = {};
    set->Annex.reset();
}

// Copies field by field because the annex block has a single owner; a field added to the set must
// be added here too. The destination gets a block of its own even if the source has none, so later
// changes to one set do not reach the other.
void Copy_Material_Set(const MATERIAL_SET* source, MATERIAL_SET* destination)
{
    if (source == nullptr || destination == nullptr || source == destination) {
        return;
    }
    MATERIAL_SET& d = *destination;
    std::unique_ptr<NAD_EC2> annex = std::make_unique<NAD_EC2>();
    if (source->Annex != nullptr) {
        Copy_EC2_Parameters(annex.get(), source->Annex.get());
    }
    d.Standards_Flag = source->Standards_Flag;
    d.Variant_Flag = source->Variant_Flag;
    d.Austrian_Flag = source->Austrian_Flag;
    d.EN1992_1_1_Flag = source->EN1992_1_1_Flag;
    d.EN1992_2_Flag = source->EN1992_2_Flag;
    d.Steel_Option = source->Steel_Option;
    d.Reserved_1 = source->Reserved_1;
    d.Reserved_2 = source->Reserved_2;
    d.Gamma_c = source->Gamma_c;
    d.Gamma_s = source->Gamma_s;
    d.Stress_Strain_Mode = source->Stress_Strain_Mode;
    d.Modular_Ratio = source->Modular_Ratio;
    d.Concrete = source->Concrete;
    d.Steel = source->Steel;
    d.Annex = std::move(annex);
    d.Adjustment_Flag = source->Adjustment_Flag;
    d.Xi_Limit = source->Xi_Limit;
}

void Copy_Steel_Entry(const STEEL_ENTRY* source, STEEL_ENTRY* destination)
{
    if (source != nullptr && destination != nullptr) {
        *destination = *source;
    }
}

// Kind 0 writes the first concrete and ignores the index; any other kind writes the steel at that
// index. The class or grade index is left alone, so only an entry of the user class or user grade
// keeps these values through the next update.
int Set_Material_Set_Values(MATERIAL_SET* set, int kind, int index, std::span<const double> values)
{
    constexpr std::size_t Concrete_Values = 7;
    constexpr std::size_t Steel_Values = 4;
    if (set == nullptr) {
        return 1;
    }
    if (kind == 0) {
        if (set->Concrete.empty() || values.size() < Concrete_Values) {
            return 1;
        }
        CONCRETE_ENTRY& e = set->Concrete.front();
        e.F_ck = values[0];
        // The second value is the strength including α but before γ_c: 30 and 25.5 give α = 0.85.
        // The update then finds F_cd = 25.5 / γ_c.
        e.Alpha = values[0] != 0.0 ? values[1] / values[0] : 0.0;
        e.Eps_c2 = values[2];
        e.Eps_cu2 = values[3];
        e.N = values[4];
        e.E_cm = values[5];
        e.F_ctm = values[6];
        // A mean strength of 0 makes the update compute it for the user class too.
        e.F_cd = e.F_cm = 0.0;
        return 0;
    }
    if (index < 0 || std::size_t(index) >= set->Steel.size() || values.size() < Steel_Values) {
        return 1;
    }
    STEEL_ENTRY& e = set->Steel[std::size_t(index)];
    e.F_yk_Given = e.F_yk = values[0];
    e.F_tk = values[1];
    e.Eps_uk = values[2];
    e.E_s = values[3];
    e.F_yd = e.F_td = 0.0;
    return 0;
}

int Normalise_Material_Set(MATERIAL_SET* set)
{
    if (set == nullptr) {
        return 1;
    }
    MATERIAL_SET& s = *set;
    s.Standards_Flag = s.Standards_Flag != 0 ? 1 : 0;
    if (s.Variant_Flag != 0) {
        Set_Designation_Variant(0);
    }
    // Clearing the other flags keeps later tests such as Eurocode() from choosing newer rules for
    // an old-standard set.
    if (s.Standards_Flag == 0) {
        s.Variant_Flag = s.Austrian_Flag = s.EN1992_1_1_Flag = s.EN1992_2_Flag = 0;
        s.Gamma_c = s.Gamma_s = 1.0;
    } else {
        // A missing factor becomes the fire factor or 1.0, not the usual 1.5 or 1.15; those must
        // come from the caller. This has to precede the steel loop, where glass fibre may replace
        // γ_s.
        const double fallback = Eurocode(s) ? Fire_Factor(s) : 1.0;
        if (s.Gamma_c < Tiny) {
            s.Gamma_c = fallback;
        }
        if (s.Gamma_s < Tiny) {
            s.Gamma_s = fallback;
        }
    }
    for (CONCRETE_ENTRY& e : s.Concrete) {
        Normalise_Concrete(s, e);
    }
    for (STEEL_ENTRY& e : s.Steel) {
        Normalise_Steel(s, e);
    }
    return 0;
}

// Returns 1 for a null set, but also when a steel strain had to be cut to ε_uk; in that case the
// set is nevertheless fully updated.
int Update_Material_Set(MATERIAL_SET* set, int take_annex)
{
    if (set == nullptr) {
        return 1;
    }
    MATERIAL_SET& s = *set;
    // Can be determined before the normalisation, which clears flags only when Standards_Flag is
    // 0, where they have no influence on the code.
    const int code = Material_Set_Code(s);
    if (s.Annex == nullptr) {
        s.Annex = std::make_unique<NAD_EC2>();
        Set_EC2_Defaults_by_Type(EC2_Code_EN_1992_1_1, s.Annex.get());
    }
    // The annex block must be ready before the normalisation reads α and the fire factor from it.
    // A Eurocode set keeps its own block when take_annex is 0; under the other standards the block
    // returns to the defaults at each update.
    if (code == CONCRETE_EN1992) {
        if (take_annex != 0) {
            Copy_EC2_Parameters(s.Annex.get(), Get_NAD_EC2());
        }
    } else {
        Set_EC2_Defaults_by_Type(EC2_Code_EN_1992_1_1, s.Annex.get());
    }
    if (Normalise_Material_Set(set) != 0) {
        return 1;
    }
    for (CONCRETE_ENTRY& e : s.Concrete) {
        Update_Concrete(s, code, e);
    }
    for (STEEL_ENTRY& e : s.Steel) {
        Update_Steel(s, e);
    }
    // The strain limits need ε_cu2 and F_yd from the loops above, and ξ needs the limits. The
    // adjustment comes last because it scales finished values.
    const bool limits_ok = Update_Strain_Limits(s);
    Update_Xi_Limit(s);
    Adjust_Factors(s, code);
    return limits_ok ? 0 : 1;
}

// Turns the first concrete and all steels into the values of one run and returns 1 when the new
// factors have been set. Mode 1 ignores the factors passed in and uses the fire factor or 1.0 for
// both, with α = 1.0. The copy is taken before any change so that Restore_Material_Set can undo
// it.
int Override_Material_Set(MATERIAL_SET* set, double gamma_c, double gamma_s, int mode)
{
    if (set == nullptr || set->Concrete.empty()) {
        return 0;
    }
    MATERIAL_SET& s = *set;
    const int code = s.Standards_Flag == 0  ? CONCRETE_DIN1045_1988
                     : Eurocode(s)          ? CONCRETE_EN1992
                     : s.Austrian_Flag != 0 ? CONCRETE_AUSTRIA
                                            : CONCRETE_DIN1045_1;
    Saved = SAVED_VALUES{s.Concrete.front(), s.Steel, s.Gamma_c, s.Gamma_s};
    CONCRETE_ENTRY& c = s.Concrete.front();
    double gc = gamma_c;
    double gs = gamma_s;
    if (mode == 1) {
        const bool fire = s.Standards_Flag != 0 && Eurocode(s) && s.Annex != nullptr;
        gc = gs = fire ? s.Annex->Gamma_M_fi : 1.0;
        c.Alpha = 1.0;
    }
    if (gc <= 0.0 || gs <= 0.0) {
        // A design run with a factor of 0 has no design values.
        return 0;
    }
    // In the unchanged mode only the factors, and α in mode 1, are replaced.
    if (s.Stress_Strain_Mode != STRESS_STRAIN_UNCHANGED) {
        for (STEEL_ENTRY& e : s.Steel) {
            e.F_yd = e.F_yk / gs;
            e.Eps_s = e.E_s > 0.0 ? 1000.0 * e.F_yd / e.E_s : 0.0;
            if (e.Grade_Index == Steel_Grade_B500B) {
                e.Eps_uk = B500B_Eps_uk;
                e.F_tk = B500B_k * e.F_yk;
            }
            e.F_td = e.F_tk / gs;
        }
        c.F_ctm /= gc;
        if (s.Stress_Strain_Mode == STRESS_STRAIN_MEAN) {
            c.F_cd = c.F_cm / gc;
            c.E_cm /= gc;
            // This test needs the original class index, which is overwritten further down. A user
            // class keeps its own strains and N. For a named class N now holds the nonlinear k
            // instead of the parabola exponent, and k is computed from the already reduced
            // modulus.
            if (c.Class_Index < Concrete_User_Class) {
                c.Eps_c2 = Get_Concrete_Peak_Strains(code, c.Class_Index, c.F_ck, c.Density, &c.Eps_cu2);
                c.N = Calc_Concrete_Nonlinear_k(code, c.F_cm / gc, c.E_cm, c.Eps_c2);
            }
            c.Mean_Values = 1;
        } else if (s.Stress_Strain_Mode == STRESS_STRAIN_LINEAR_E_CM ||
                   s.Stress_Strain_Mode == STRESS_STRAIN_LINEAR_MODULAR) {
            c.F_cd = c.Alpha * c.F_ck / gc;
            const bool modular = s.Stress_Strain_Mode == STRESS_STRAIN_LINEAR_MODULAR;
            const double source = modular ? (s.Steel.empty() ? 0.0 : s.Steel.front().E_s) : c.E_cm;
            // The modulus comes from E_cm or, in the modular mode, from the first steel: E_s =
            // 200000, ratio 15 and γ_c = 1.5 give 8889. With F_cd = 17 the line ends at -1.91 ‰.
            // Both strains are negative, so std::max picks the one nearer zero: a ratio of 30
            // would need -3.83 ‰ and is held at ε_cu2 = -3.5.
            if (source > Tiny && (!modular || s.Modular_Ratio > 0.0)) {
                c.E_cm = modular ? source / (s.Modular_Ratio * gc) : source / gc;
                c.Eps_c2 = std::max(c.Eps_cu2, -1000.0 * c.F_cd / c.E_cm);
            } else {
                // Without a usable modulus the order is reversed: the strains come from the
                // bilinear diagram, and the modulus is set so that the line reaches F_cd at ε_c2.
                c.Eps_c2 = Get_Concrete_Bilinear_Strains(code, c.Class_Index, c.F_ck, c.Density, &c.Eps_cu2);
                c.E_cm = c.Eps_c2 != 0.0 ? -1000.0 * c.F_cd / c.Eps_c2 : 0.0;
            }
            // An exponent of 1 turns the parabola into a straight line up to ε_c2.
            c.N = 1.0;
            c.Mean_Values = 0;
        } else {
            c.F_cd = c.Alpha * c.F_ck / gc;
            c.E_cm /= gc;
            c.Mean_Values = 0;
        }
        // Marks the values as given, so that they are not taken for those of a named class; the
        // restore brings the old index back.
        c.Class_Index = Concrete_User_Class;
        // Strains grow and the modulus falls by the same factor, so a stress is reached at a
        // proportionally larger strain: φ = 1 turns -2 ‰ into -4 ‰ and 22000 into 11000. Must
        // follow the mode branches, which set these values.
        if (c.Phi > Tiny) {
            c.Eps_c2 *= 1.0 + c.Phi;
            c.Eps_cu2 *= 1.0 + c.Phi;
            c.E_cm /= 1.0 + c.Phi;
        }
        c.Strain_Offset = c.Eps_0 < -Tiny ? -c.Eps_0 : 0.0;
    }
    s.Gamma_c = gc;
    s.Gamma_s = gs;
    return 1;
}

// Returns 0 when no copy is held, so a second call in a row does nothing. Steels added since the
// override keep their values. The final update leaves the annex block of a Eurocode set as it is,
// and a strain cut in it does not affect the result.
int Restore_Material_Set(MATERIAL_SET* set)
{
    if (set == nullptr || !Saved.has_value()) {
        return 0;
    }
    MATERIAL_SET& s = *set;
    if (!s.Concrete.empty()) {
        s.Concrete.front() = Saved->Concrete;
    }
    for (std::size_t i = 0; i < s.Steel.size() && i < Saved->Steel.size(); ++i) {
        s.Steel[i] = Saved->Steel[i];
    }
    s.Gamma_c = Saved->Gamma_c;
    s.Gamma_s = Saved->Gamma_s;
    Saved.reset();
    Update_Material_Set(set, 0);
    return 1;
}

// Returns x itself only if it is above 0.001 and below the limit; otherwise the limit. For a
// normal C30/37 outside bridges 0.3 stays 0.3, while 0.6 and a missing value of 0 both give 0.45.
// Without a set or a concrete x comes back unlimited.
double Limit_Compression_Zone_Ratio(const MATERIAL_SET* set, double x)
{
    if (set == nullptr || set->Concrete.empty()) {
        return x;
    }
    const CONCRETE_ENTRY& c = set->Concrete.front();
    // EN 1992-1-1 5.6.3 (2): x_u/d <= 0.45 up to C50/60 and 0.35 above (here also for lightweight concrete);
    // bridges 0.30 and 0.23.
    constexpr double High_Strength_f_ck = 54.9;
    const bool reduced = c.Lightweight != 0 || c.F_ck >= High_Strength_f_ck;
    double limit = reduced ? 0.35 : 0.45;
    if (set->EN1992_2_Flag != 0) {
        limit = reduced ? 0.23 : 0.30;
    }
    return x > Tiny && x < limit ? x : limit;
}
