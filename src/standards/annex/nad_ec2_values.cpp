// Built-in sets, copy, comparison and range check of the EN 1992 block.

#include "standards/annex/nad_compare.h"
#include "standards/annex/nad_designations.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_files.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

// The index is the exposure class that C_min_dur and Delta_c_dur_gamma use as well. XD1, for
// example, is entry 6, with 3.5 in the recommended set and 4.0 in the German one. The order has to
// stay the same in all of these lists.
constexpr const char* Exposure_Names[EC2_Exposure_Classes] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                                              "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// Joint_c, Joint_mu and Joint_nu follow this order. "rau" is entry 1, with 0.4 and 0.7 as the
// recommended c and mu.
constexpr const char* Joint_Names[EC2_Joint_Surfaces] = {"verzahnt", "rau", "glatt", "sehr glatt"};
constexpr const char* Situation_Names[EC2_Situations] = {"ständig/veränderlich", "Ermüdung", "Erdbeben",
                                                         "außergewöhnlich"};

// The list may hold at most N values, as the copy runs over the whole list without looking at N. A
// shorter list leaves the rest of the array as it was.
template <std::size_t N>
void Set_Values(double (&target)[N], const std::initializer_list<double> values)
{
    std::copy(values.begin(), values.end(), std::begin(target));
}

/// Rules flag 0, version 20, reserves 0 and the names.
void Common_Reset(NAD_EC2& block)
{
    block.Rules_Flag = 0;
    block.Version = NAD_EC2_Version;
    block.Reserve_1 = 0;
    block.Reserve_2 = 0;
    block.Reserve_Selector = 0;
    for (int i = 0; i < EC2_Exposure_Classes; ++i) {
        // The size argument limits the copy to the field, so a longer name is cut and still ends
        // with a zero.
        std::snprintf(block.Exposure_Class_Names[i], EC2_Exposure_Name_Size, "%s", Exposure_Names[i]);
    }
    for (int i = 0; i < EC2_Joint_Surfaces; ++i) {
        std::snprintf(block.Joint_Surface_Names[i], EC2_Joint_Name_Size, "%s", Joint_Names[i]);
    }
    for (int i = 0; i < EC2_Situations; ++i) {
        std::snprintf(block.Situation_Names[i], EC2_Situation_Name_Size, "%s", Situation_Names[i]);
    }
}

// The built-in sets differ here only in the forms of K2 and K4: formula in the recommended set,
// plain value in the German one. The form fields of bridges aren't set here; each set does that
// after this call.
void Set_Form_Choices(NAD_EC2& block, int k2_k4_form)
{
    block.As_min_Beams_Form = EC2_FORM_FORMULA;
    block.As_min_Columns_Form = EC2_FORM_FORMULA;
    block.As_vmin_Walls_Form = EC2_FORM_FORMULA;
    block.K2_Form = k2_k4_form;
    block.K4_Form = k2_k4_form;
    block.V_min_Form = EC2_FORM_FORMULA;
    block.Nu_Form = EC2_FORM_FORMULA;
    block.V_l_min_Form = EC2_FORM_FORMULA;
    block.Nu_l_Form = EC2_FORM_FORMULA;
    block.Nu_1_Form = EC2_FORM_FORMULA;
    block.Nu_1l_Form = EC2_FORM_FORMULA;
    block.Rho_w_min_Form = EC2_FORM_FORMULA;
    block.Lambda_c_Choice = 1;
    block.Steel_Class = 0;
    block.High_Strength_Class = 1;
    block.Lambda_lim_Form = EC2_FORM_FORMULA;
}

/// The single values that both built-in sets give, side by side: the recommended values of EN 1992-1-1, -1-2 and
/// -2, and the German concrete standards (DIN 1045-1 and the DIN-Fachberichte).
struct EC2_SET_VALUE
{
    // A pointer to member lets one row serve both sets. It can only name single double fields, so
    // arrays and integer choices are set outside the table.
    double NAD_EC2::*Field;
    double Recommended;
    double German;
};
// A new double field needs a row here to get a value in both sets. It also needs an entry in one
// of the Visit functions for Compare_NAD_EC2 to notice a difference, and a slot in the line tables
// of the text form to be stored.
constexpr EC2_SET_VALUE Set_Values_by_Field[] = {
    {&NAD_EC2::Gamma_c_ser, 1.0, 1.0},
    {&NAD_EC2::Gamma_s_ser, 1.0, 1.0},
    {&NAD_EC2::Delta_c_dev, 1.0, 1.5},
    {&NAD_EC2::Delta_c_dur_st, 0.0, 0.0},
    {&NAD_EC2::Delta_c_dur_add, 0.0, 0.0},
    {&NAD_EC2::Alpha_cc, 1.0, 0.85},
    {&NAD_EC2::Alpha_ct, 1.0, 1.0},
    {&NAD_EC2::Alpha_cc_pl, 0.8, 0.85},
    {&NAD_EC2::Alpha_ct_pl, 0.8, 1.0},
    {&NAD_EC2::Alpha_lcc, 0.85, 0.75},
    {&NAD_EC2::Alpha_lct, 0.85, 1.0},
    {&NAD_EC2::Gamma_cE, 1.2, 1.5},
    {&NAD_EC2::As_min_Beams, 0.26, 1.0},
    {&NAD_EC2::As_min_Columns, 0.10, 0.15},
    {&NAD_EC2::As_vmin_Walls, 0.002, 0.0015},
    {&NAD_EC2::As_min_Beams_Lower, 0.0013, 0.0},
    {&NAD_EC2::As_min_Columns_Lower, 0.002, 0.0},
    {&NAD_EC2::K1_Redistribution, 0.44, 0.64},
    {&NAD_EC2::K2_Redistribution, 1.25, 0.8},
    {&NAD_EC2::K3_Redistribution, 0.54, 0.72},
    {&NAD_EC2::K4_Redistribution, 1.25, 0.8},
    {&NAD_EC2::K5_Redistribution, 0.7, 0.7},
    {&NAD_EC2::K6_Redistribution, 0.8, 0.85},
    {&NAD_EC2::Redistribution_Reserve, 0.7, 0.8},
    {&NAD_EC2::C_Rd_c, 0.18, 0.15},
    {&NAD_EC2::V_min, 0.0525, 0.0},
    {&NAD_EC2::K1_Shear, 0.15, 0.12},
    {&NAD_EC2::Nu_Shear, 0.6, 0.75},
    {&NAD_EC2::Nu_Torsion, 0.6, 0.75},
    {&NAD_EC2::C_lRd_c, 0.15, 0.15},
    {&NAD_EC2::V_l_min, 0.042, 0.0},
    {&NAD_EC2::K_l1, 0.15, 0.12},
    {&NAD_EC2::Nu_l_Shear, 0.5, 0.75},
    {&NAD_EC2::Nu_l_Torsion, 0.5, 0.75},
    {&NAD_EC2::Cot_Theta_Min, 1.0, 0.5773503},
    {&NAD_EC2::Cot_Theta_Max, 2.5, 3.0},
    {&NAD_EC2::Nu_1, 0.6, 0.75},
    {&NAD_EC2::Nu_1l, 0.5, 0.75},
    {&NAD_EC2::Alpha_cw, 1.0, 1.0},
    {&NAD_EC2::K_Flanges, 0.4, 0.0},
    {&NAD_EC2::Rho_w_min, 0.08, 0.16},
    {&NAD_EC2::Cot_Theta_f_Tension, 1.0, 1.0},
    {&NAD_EC2::Cot_Theta_f_Compression, 1.2, 1.2},
    {&NAD_EC2::K_p, 1.5, 1.0},
    {&NAD_EC2::K3_Cracks, 3.4, 0.0},
    {&NAD_EC2::K4_Cracks, 0.425, 0.2777777777777778},
    {&NAD_EC2::K1_Fatigue, 0.85, 1.0},
    {&NAD_EC2::Gamma_F_fat, 1.0, 1.0},
    {&NAD_EC2::K1_Bar_Spacing, 1.0, 1.0},
    {&NAD_EC2::Beta_1, 0.15, 0.25},
    {&NAD_EC2::Beta_2, 0.25, 0.25},
    {&NAD_EC2::Theta_0_Denominator, 200.0, 200.0},
    {&NAD_EC2::Gamma_M_fi, 1.0, 1.0},
    {&NAD_EC2::Lambda_c_Interpolation, 0.5, 0.0},
    {&NAD_EC2::K_High_Strength_Columns, 1.1, 1.0},
    {&NAD_EC2::K_m, 0.95, 1.0},
    {&NAD_EC2::Lambda_lim, 10.78, 16.0},
    {&NAD_EC2::K1_Fatigue_Bridges, 0.85, 1.0},
};

enum class EC2_SET
{
    Recommended,
    German,
};

void Set_Single_Values(NAD_EC2& b, EC2_SET set)
{
    for (const EC2_SET_VALUE& row : Set_Values_by_Field) {
        b.*row.Field = set == EC2_SET::Recommended ? row.Recommended : row.German;
    }
}

/// The recommended values of EN 1992-1-1, -1-2 and -2.
void Recommended_Set(NAD_EC2& b)
{
    // Comes first because Joint_nu below is filled from Nu_Shear.
    Set_Single_Values(b, EC2_SET::Recommended);
    Set_Values(b.C_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    std::fill(std::begin(b.Delta_c_dur_gamma), std::end(b.Delta_c_dur_gamma), 0.0);
    Set_Values(b.Gamma_c, {1.5, 1.5, 1.5, 1.2});
    Set_Values(b.Gamma_s, {1.15, 1.15, 1.15, 1.0});
    Set_Values(b.Joint_c, {0.5, 0.4, 0.2, 0.05});
    Set_Values(b.Joint_mu, {0.9, 0.7, 0.6, 0.5});
    // The four surfaces get the shear value just set, 0.6. This is a copy: changing Nu_Shear later
    // leaves Joint_nu as it is.
    std::fill(std::begin(b.Joint_nu), std::end(b.Joint_nu), b.Nu_Shear);
    Set_Values(b.K_System, {1.0, 1.3, 1.5, 1.2, 0.4});
    Set_Values(b.Gamma_c_Bridges, {1.5, 1.5, 1.5, 1.2});
    Set_Values(b.Gamma_s_Bridges, {1.15, 1.15, 1.15, 1.0});
    b.Alpha_cc_Bridges = 0.85, b.Alpha_ct_Bridges = 1.0, b.C_Rd_c_Bridges = 0.18, b.V_min_Bridges = 0.0525;
    b.K1_Bridges = 0.15, b.Cot_Theta_Min_Bridges = 1.0, b.Cot_Theta_Max_Bridges = 2.5, b.Alpha_cw_Bridges = 1.0;
    b.Nu_1_Bridges = 0.6;
    Set_Values(b.Stress_Limit_K, {0.6, 0.45, 0.8, 1.0, 0.65});
    b.As_min_Columns_Bridges = 0.10, b.As_min_Columns_Lower_Bridges = 0.002;
    Set_Values(b.R_sup, {1.05, 1.10});
    Set_Values(b.R_inf, {0.90, 0.90});
    Set_Form_Choices(b, EC2_FORM_FORMULA);
    b.As_min_Columns_Form_Bridges = EC2_FORM_FORMULA;
    b.V_min_Form_Bridges = EC2_FORM_FORMULA;
    b.Nu_1_Form_Bridges = EC2_FORM_FORMULA;
}

/// The set of the German concrete standards (DIN 1045-1 and the DIN-Fachberichte).
void Other_Codes_Set(NAD_EC2& b)
{
    // Comes first, as the joint surfaces and the bridge fields below are taken from the values it
    // sets.
    Set_Single_Values(b, EC2_SET::German);
    Set_Values(b.C_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    Set_Values(b.Delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
    Set_Values(b.Gamma_c, {1.5, 1.5, 1.5, 1.3});
    Set_Values(b.Gamma_s, {1.15, 1.15, 1.15, 1.0});
    Set_Values(b.K_System, {1.0, 0.8, 0.6, 0.7, 2.4});
    Set_Values(b.Gamma_c_Bridges, {1.5, 1.5, 1.5, 1.3});
    Set_Values(b.Gamma_s_Bridges, {1.15, 1.15, 1.15, 1.0});
    Set_Form_Choices(b, EC2_FORM_VALUE);
    // Joint surfaces after the edition of the German standards in force.
    constexpr double c_2001[] = {2.4, 2.0, 1.4, 0};
    constexpr double mu_2001[] = {1.0, 0.7, 0.6, 0.5};
    constexpr double c_2008[] = {0.5, 0.4, 0.2, 0};
    constexpr double mu_2008[] = {0.9, 0.7, 0.6, 0.5};
    constexpr double nu_2008[] = {0.7, 0.5, 0.2, 0};
    for (int i = 0; i < EC2_Joint_Surfaces; ++i) {
        // Variant 1 selects the 2001 columns, any other the 2008 ones. For "rau" that gives c 2.0,
        // mu 0.7 and nu 0.75 (Nu_Shear of this set), or else 0.4, 0.7 and 0.5. The result thus
        // depends on the designation variant at the time of the call, and a later change of the
        // variant doesn't reach a block already filled.
        const bool edition_2001 = Get_Designation_Variant() == 1;
        b.Joint_c[i] = edition_2001 ? c_2001[i] : c_2008[i];
        b.Joint_mu[i] = edition_2001 ? mu_2001[i] : mu_2008[i];
        b.Joint_nu[i] = edition_2001 ? b.Nu_Shear : nu_2008[i];
    }
    // The bridge fields take over the building values, for example 0.85 for Alpha_cc_Bridges and
    // 3.0 for Cot_Theta_Max_Bridges. They have to follow Set_Single_Values and Set_Form_Choices,
    // or they would copy what the block held before. K1_Fatigue_Bridges isn't among them because
    // the table of single values sets it.
    b.Alpha_cc_Bridges = b.Alpha_cc, b.Alpha_ct_Bridges = b.Alpha_ct, b.C_Rd_c_Bridges = b.C_Rd_c;
    b.V_min_Bridges = b.V_min, b.K1_Bridges = b.K1_Shear, b.Cot_Theta_Min_Bridges = b.Cot_Theta_Min;
    b.Cot_Theta_Max_Bridges = b.Cot_Theta_Max, b.Alpha_cw_Bridges = b.Alpha_cw, b.Nu_1_Bridges = b.Nu_1;
    b.As_min_Columns_Bridges = b.As_min_Columns, b.As_min_Columns_Lower_Bridges = b.As_min_Columns_Lower;
    b.As_min_Columns_Form_Bridges = b.As_min_Columns_Form;
    b.V_min_Form_Bridges = b.V_min_Form;
    b.Nu_1_Form_Bridges = b.Nu_1_Form;
}

/// Each value of an array of the block, in order.
template <typename ARRAY, typename REAL>
void Visit_Each(ARRAY& array, REAL real)
{
    // For a const block ARRAY is deduced as a const array, so the same template serves reading and
    // changing visitors.
    for (auto& value : array) {
        real(value);
    }
}

/// The concrete cover, the partial factors and the strength coefficients.
template <typename BLOCK, typename REAL>
void Visit_Cover_and_Safety_Values(BLOCK& b, REAL real)
{
    // Compare_NAD_EC2 matches values by their position in the visit. The order itself is free, but
    // it must not depend on the content of the block.
    Visit_Each(b.C_min_dur, real), Visit_Each(b.Delta_c_dur_gamma, real), Visit_Each(b.Gamma_c, real);
    Visit_Each(b.Gamma_s, real);
    // The braces need pointers of one type: an int field in this list doesn't compile and belongs
    // in Visit_Form_Choices.
    for (auto* value :
         {&b.Gamma_c_ser, &b.Gamma_s_ser, &b.Delta_c_dev, &b.Delta_c_dur_st, &b.Delta_c_dur_add, &b.Alpha_cc,
          &b.Alpha_ct, &b.Alpha_cc_pl, &b.Alpha_ct_pl, &b.Alpha_lcc, &b.Alpha_lct, &b.Gamma_cE}) {
        real(*value);
    }
}

/// Minimum reinforcement, redistribution, shear, torsion, cracking, fatigue, fire and column values of buildings.
template <typename BLOCK, typename REAL>
void Visit_Member_Values(BLOCK& b, REAL real)
{
    // Version, Reserve_1 and Reserve_2 are in none of the visits, so blocks that differ only there
    // compare as equal. They are also the fields Copy_EC2_Parameters leaves alone in the target.
    for (auto* value : {&b.As_min_Beams,
                        &b.As_min_Columns,
                        &b.As_vmin_Walls,
                        &b.As_min_Beams_Lower,
                        &b.As_min_Columns_Lower,
                        &b.K1_Redistribution,
                        &b.K2_Redistribution,
                        &b.K3_Redistribution,
                        &b.K4_Redistribution,
                        &b.K5_Redistribution,
                        &b.K6_Redistribution,
                        &b.Redistribution_Reserve,
                        &b.C_Rd_c,
                        &b.V_min,
                        &b.K1_Shear,
                        &b.Nu_Shear,
                        &b.Nu_Torsion,
                        &b.C_lRd_c,
                        &b.V_l_min,
                        &b.K_l1,
                        &b.Nu_l_Shear,
                        &b.Nu_l_Torsion,
                        &b.Cot_Theta_Min,
                        &b.Cot_Theta_Max,
                        &b.Nu_1,
                        &b.Nu_1l,
                        &b.Alpha_cw,
                        &b.K_Flanges,
                        &b.Rho_w_min,
                        &b.Cot_Theta_f_Tension,
                        &b.Cot_Theta_f_Compression,
                        &b.K_p,
                        &b.K3_Cracks,
                        &b.K4_Cracks,
                        &b.K1_Fatigue,
                        &b.Gamma_F_fat,
                        &b.K1_Bar_Spacing,
                        &b.Beta_1,
                        &b.Beta_2,
                        &b.Theta_0_Denominator,
                        &b.Gamma_M_fi,
                        &b.Lambda_c_Interpolation,
                        &b.K_High_Strength_Columns,
                        &b.K_m,
                        &b.Lambda_lim}) {
        real(*value);
    }
}

/// The values of bridges (EN 1992-2) that differ from those of buildings.
template <typename BLOCK, typename REAL>
void Visit_Bridge_Values(BLOCK& b, REAL real)
{
    for (auto* value : {&b.Alpha_cc_Bridges, &b.Alpha_ct_Bridges, &b.C_Rd_c_Bridges, &b.V_min_Bridges, &b.K1_Bridges,
                        &b.Cot_Theta_Min_Bridges, &b.Cot_Theta_Max_Bridges, &b.Alpha_cw_Bridges, &b.Nu_1_Bridges,
                        &b.K1_Fatigue_Bridges, &b.As_min_Columns_Bridges, &b.As_min_Columns_Lower_Bridges}) {
        real(*value);
    }
}

/// The tables: joint surfaces (EN 1992-1-1 6.2.5), the system factors K (Table 7.4N), the partial factors of
/// bridges, the stress limits k_1 to k_5 (7.2) and r_sup, r_inf of prestress (5.10.9).
template <typename BLOCK, typename REAL>
void Visit_Table_Values(BLOCK& b, REAL real)
{
    Visit_Each(b.Joint_c, real), Visit_Each(b.Joint_mu, real), Visit_Each(b.Joint_nu, real);
    Visit_Each(b.K_System, real), Visit_Each(b.Gamma_c_Bridges, real), Visit_Each(b.Gamma_s_Bridges, real);
    Visit_Each(b.Stress_Limit_K, real), Visit_Each(b.R_sup, real), Visit_Each(b.R_inf, real);
}

/// The choices between a formula and a value, and the selectors.
template <typename BLOCK, typename INT>
void Visit_Form_Choices(BLOCK& b, INT integer)
{
    // These integers are compared exactly, so a block with a formula and one with a plain value
    // differ even when the coefficient is the same.
    for (auto* value : {&b.As_min_Beams_Form,
                        &b.As_min_Columns_Form,
                        &b.As_vmin_Walls_Form,
                        &b.K2_Form,
                        &b.K4_Form,
                        &b.V_min_Form,
                        &b.Nu_Form,
                        &b.V_l_min_Form,
                        &b.Nu_l_Form,
                        &b.Nu_1_Form,
                        &b.Nu_1l_Form,
                        &b.Rho_w_min_Form,
                        &b.Lambda_c_Choice,
                        &b.Steel_Class,
                        &b.High_Strength_Class,
                        &b.Lambda_lim_Form,
                        &b.As_min_Columns_Form_Bridges,
                        &b.V_min_Form_Bridges,
                        &b.Nu_1_Form_Bridges,
                        &b.Reserve_Selector}) {
        integer(*value);
    }
}

/// Every value that takes part in comparison and copy, through two visitors.
template <typename BLOCK, typename REAL, typename INT>
void Visit_Compared_Values(BLOCK& b, REAL real, INT integer)
{
    // Integers and reals go to separate visitors, so only the order within each kind matters. The
    // rules flag takes part: two blocks with equal values but different flags are different.
    integer(b.Rules_Flag);
    Visit_Cover_and_Safety_Values(b, real);
    Visit_Member_Values(b, real);
    Visit_Bridge_Values(b, real);
    Visit_Table_Values(b, real);
    Visit_Form_Choices(b, integer);
}

/// Counts an int outside [low, high] and, with repair, replaces it.
int Check_Range(int& value, int low, int high, int repaired, int repair)
{
    // Both limits are allowed values. A 5 in the range 1 to 3 returns 1 with or without repair;
    // with repair it is also replaced, so a second check of the same value returns 0.
    if (value >= low && value <= high) {
        return 0;
    }
    if (repair != 0) {
        value = repaired;
    }
    return 1;
}

} // namespace

void Set_NAD_EC2_Recommended(NAD_EC2* block)
{
    if (block == nullptr) {
        return;
    }
    // The reset also clears the rules flag. A caller who wants the flag has to set it after this
    // call.
    Common_Reset(*block);
    Recommended_Set(*block);
}

int Set_EC2_Defaults_by_Type(int standard_code, NAD_EC2* block)
{
    if (block == nullptr) {
        return 0;
    }
    Common_Reset(*block);
    // Only these two codes lead to the recommended set; every other number, known or not, gets the
    // German one. The result is 0 for a null block and 1 otherwise.
    if (standard_code == EC2_Code_EN_1992_1_1 || standard_code == EC2_Code_EN_1992_2) {
        Recommended_Set(*block);
    } else {
        Other_Codes_Set(*block);
    }
    return 1;
}

void Set_EC2_German_Defaults(NAD_EC2* block)
{
    // Kept for the whole run: the German annex is loaded on the first call with a block, and later
    // calls copy from this memory without reading again.
    static bool loaded = false;
    static NAD_PARAMETERS german;
    if (block == nullptr) {
        return;
    }
    if (!loaded) {
        Set_NAD_EC2_Recommended(block);
        // Gives the static block defined values before loading, so a field that the load leaves
        // alone holds the recommended value.
        Set_NAD_EC2_Recommended(&german.EC2);
        Load_NAD(0, NAD_Name_Germany, &german);
        loaded = true;
    }
    // The copy keeps the version and the two reserve values of the caller's block. On the first
    // call these come from the reset above, on later calls from whatever the block holds.
    Copy_EC2_Parameters(block, &german.EC2);
}

void Copy_EC2_Parameters(NAD_EC2* target, const NAD_EC2* source)
{
    if (target == nullptr || source == nullptr || target == source) {
        return;
    }
    // Saved before the assignment, which overwrites the whole block including the names. A target
    // of version 12 is still version 12 after copying from a version 20 block.
    const int version = target->Version;
    const double reserve_1 = target->Reserve_1;
    const double reserve_2 = target->Reserve_2;
    *target = *source;
    target->Version = version;
    target->Reserve_1 = reserve_1;
    target->Reserve_2 = reserve_2;
}

void Set_NAD_EC2_Rules_Flag(NAD_EC2* block, int rules_flag)
{
    if (block != nullptr) {
        // Changes the flag alone. The values that depend on it are adjusted by Check_NAD_EC2,
        // which sets K_High_Strength_Columns and K_m to 1.0 while the flag is on.
        block->Rules_Flag = rules_flag;
    }
}

int Compare_NAD_EC2(const NAD_EC2* a, const NAD_EC2* b)
{
    if (a == nullptr || b == nullptr) {
        return 1;
    }
    // A block with a version below 1 counts as equal to any other, before a single value is looked
    // at. The null test stands above it, so a missing block counts as different.
    if (a->Version < 1 || b->Version < 1) {
        return 0;
    }
    std::vector<double> reals_a;
    std::vector<double> reals_b;
    std::vector<int> ints_a;
    std::vector<int> ints_b;
    Visit_Compared_Values(
        *a, [&](double value) { reals_a.push_back(value); }, [&](int value) { ints_a.push_back(value); });
    Visit_Compared_Values(
        *b, [&](double value) { reals_b.push_back(value); }, [&](int value) { ints_b.push_back(value); });
    // Settles the exact comparison first; the reals are left to Same_NAD_Values. Both lists of
    // reals have the same length because the same visit fills them, so the size of one serves for
    // both.
    if (ints_a != ints_b) {
        return 1;
    }
    return Same_NAD_Values(reals_a.data(), reals_b.data(), static_cast<int>(reals_a.size())) ? 0 : 1;
}

int Check_NAD_EC2(NAD_EC2* block, int repair)
{
    if (block == nullptr) {
        return 0;
    }
    // These assignments happen with repair 0 too and aren't counted. Even a pure check can
    // therefore change the block, and a Gamma_M_fi read from a file always ends up as 1.0.
    if (block->Rules_Flag != 0) {
        block->K_High_Strength_Columns = 1.0;
        block->K_m = 1.0;
    }
    block->Gamma_M_fi = 1.0;
    int count = 0;
    for (int* form :
         {&block->As_min_Beams_Form, &block->As_min_Columns_Form, &block->As_vmin_Walls_Form, &block->K2_Form,
          &block->K4_Form, &block->V_min_Form, &block->Nu_Form, &block->V_l_min_Form, &block->Nu_l_Form,
          &block->Nu_1_Form, &block->Nu_1l_Form, &block->Rho_w_min_Form, &block->Lambda_lim_Form,
          &block->As_min_Columns_Form_Bridges, &block->V_min_Form_Bridges, &block->Nu_1_Form_Bridges}) {
        // The two forms are the ends of the allowed range, and anything outside becomes the
        // formula. This also holds for K2_Form and K4_Form, which the German set gives as plain
        // values.
        count += Check_Range(*form, EC2_FORM_VALUE, EC2_FORM_FORMULA, EC2_FORM_FORMULA, repair);
    }
    // Each finding counts once: with repair, a Steel_Class of 2 becomes 0 and a
    // High_Strength_Class of 0 becomes 1, and together they add 2 to the result.
    count += Check_Range(block->Steel_Class, 0, 1, 0, repair);
    count += Check_Range(block->High_Strength_Class, 1, 3, 1, repair);
    count += Check_Range(block->Reserve_Selector, 0, 2, 1, repair);
    return count;
}
