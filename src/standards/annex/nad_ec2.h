#pragma once
// The EN 1992 block of a national annex: the nationally determined parameters of
// EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges) that the concrete
// and anchor checks use, with the names printed beside the values.
//
// Lengths of concrete cover are in cm; all other values are dimensionless. A form choice
// is 1 when the parameter is the stored value x, 2 when it is the clause's formula with x
// as its coefficient. Clauses are those of EN 1992-1-1 unless another part is named.
//
// Text form inside an annex file (behind "#EC2"): thirty lines of values, each with a
// leading blank (" %d", " %lf"), the version (20) on the eighth line; older versions hold
// fewer lines and are converted on reading.

#include <cstdio>

constexpr int EC2_Exposure_Classes = 12;  ///< "---", X0, XC1..XC4, XD1..XD3, XS1..XS3
constexpr int EC2_Joint_Surfaces = 4;     ///< very rough (indented), rough, smooth, very smooth
constexpr int EC2_Situations = 4;         ///< persistent/transient, fatigue, earthquake, accidental
constexpr int EC2_Structural_Systems = 5; ///< 7.4.2(2): simple span, end span, interior span, flat slab, cantilever
constexpr int EC2_Stress_Limits = 5;      ///< EN 1992-2 7.2: k1 to k5
constexpr int EC2_Prestress_Cases = 2;    ///< EN 1992-2 5.10.9: pre-tensioned/unbonded, bonded post-tensioning
constexpr int EC2_Exposure_Name_Size = 5;
constexpr int EC2_Joint_Name_Size = 11;
constexpr int EC2_Situation_Name_Size = 21;

/// The newest version of the text form; the writer writes it.
constexpr int NAD_EC2_Version = 20;

/// The form choices.
enum EC2_FORM : int
{
    EC2_FORM_VALUE = 1,   ///< the parameter is the stored value
    EC2_FORM_FORMULA = 2, ///< the clause's formula with the stored value as coefficient
};

struct NAD_EC2
{
    int Rules_Flag = 0; ///< copy of the annex's rules flag
    int Version = 0;    ///< version of the values read
    char Exposure_Class_Names[EC2_Exposure_Classes][EC2_Exposure_Name_Size] = {};
    char Joint_Surface_Names[EC2_Joint_Surfaces][EC2_Joint_Name_Size] = {};
    char Situation_Names[EC2_Situations][EC2_Situation_Name_Size] = {};
    double C_min_dur[EC2_Exposure_Classes] = {};         ///< 4.4.1.2(5), cm
    double Delta_c_dur_gamma[EC2_Exposure_Classes] = {}; ///< 4.4.1.2(6), cm
    double Gamma_c[EC2_Situations] = {};                 ///< 2.4.2.4(1)
    double Gamma_s[EC2_Situations] = {};                 ///< 2.4.2.4(1)
    double Gamma_c_ser = 0;                              ///< 2.4.2.4(2)
    double Gamma_s_ser = 0;                              ///< 2.4.2.4(2)
    double Delta_c_dev = 0;                              ///< 4.4.1.3(1)P, cm
    double Delta_c_dur_st = 0;                           ///< 4.4.1.2(7), cm
    double Delta_c_dur_add = 0;                          ///< 4.4.1.2(8), cm
    double Alpha_cc = 0;                                 ///< 3.1.6(1)P
    double Alpha_ct = 0;                                 ///< 3.1.6(2)P
    double Alpha_cc_pl = 0;                              ///< 12.3.1(1)
    double Alpha_ct_pl = 0;                              ///< 12.3.1(1)
    double Alpha_lcc = 0;                                ///< 11.3.5(1)
    double Alpha_lct = 0;                                ///< 11.3.5(2)
    double Gamma_cE = 0;                                 ///< 5.8.6(3)
    double As_min_Beams = 0;                             ///< 9.2.1.1(1), x f_ctm/f_yk b_t d
    double As_min_Columns = 0;                           ///< 9.5.2(2), x N_Ed/f_yd
    double As_vmin_Walls = 0;                            ///< 9.6.2(1), x A_c
    double As_min_Beams_Lower = 0;                       ///< 9.2.1.1(1), x b_t d
    double As_min_Columns_Lower = 0;                     ///< 9.5.2(2), x A_c
    double K1_Redistribution = 0;                        ///< 5.5(4)
    double K2_Redistribution = 0;                        ///< 5.5(4), or x (0.6 + 0.0014/εcu2)
    double K3_Redistribution = 0;                        ///< 5.5(4)
    double K4_Redistribution = 0;                        ///< 5.5(4), as k2
    double K5_Redistribution = 0;                        ///< 5.5(4)
    double K6_Redistribution = 0;                        ///< 5.5(4)
    double Redistribution_Reserve = 0;                   ///< stored from text version 12
    double C_Rd_c = 0;                                   ///< 6.2.2(1), C_Rd,c = x/γc
    double V_min = 0;                                    ///< 6.2.2(1), or x/γc k^3/2 f_ck^1/2
    double K1_Shear = 0;                                 ///< 6.2.2(1)
    double Nu_Shear = 0;                                 ///< 6.2.2(6), or x (1 - f_ck/250)
    double Nu_Torsion = 0;                               ///< 6.3.2(4)
    double C_lRd_c = 0;                                  ///< 11.6.1(1)
    double V_l_min = 0;                                  ///< 11.6.1(1)
    double K_l1 = 0;                                     ///< 11.6.1(1)
    double Nu_l_Shear = 0;                               ///< 11.6.1(2)
    double Nu_l_Torsion = 0;                             ///< 11.6.1(2)
    double Cot_Theta_Min = 0;                            ///< 6.2.3(2)
    double Cot_Theta_Max = 0;                            ///< 6.2.3(2)
    double Nu_1 = 0;                                     ///< 6.2.3(3)
    double Nu_1l = 0;                                    ///< 11.6.2(1)
    double Alpha_cw = 0;                                 ///< 6.2.3(3)
    double K_Flanges = 0;                                ///< 6.2.4(6)
    double Joint_c[EC2_Joint_Surfaces] = {};             ///< 6.2.5(1)
    double Joint_mu[EC2_Joint_Surfaces] = {};            ///< 6.2.5(1)
    double Joint_nu[EC2_Joint_Surfaces] = {};            ///< 6.2.5(1)
    double Rho_w_min = 0;                                ///< 9.2.2(5), or x √f_ck / f_yk
    double Cot_Theta_f_Tension = 0;                      ///< 6.2.4(4)
    double Cot_Theta_f_Compression = 0;                  ///< 6.2.4(4)
    double K_p = 0;                                      ///< 12.6.3(2)
    double K3_Cracks = 0;                                ///< 7.3.4(3)
    double K4_Cracks = 0;                                ///< 7.3.4(3)
    double K1_Fatigue = 0;                               ///< 6.8.7(1)
    double Gamma_F_fat = 0;                              ///< 6.8.4(1)
    double K_System[EC2_Structural_Systems] = {};        ///< 7.4.2(2)
    double K1_Bar_Spacing = 0;                           ///< 8.2(2)
    double Beta_1 = 0;                                   ///< 9.2.1.2(1)
    double Beta_2 = 0;                                   ///< 9.2.1.4(1)
    double Theta_0_Denominator = 0;                      ///< 5.2(5), θ0 = 1/x
    double Gamma_M_fi = 0;                               ///< EN 1992-1-2 2.3(2)
    double Lambda_c_Interpolation = 0;                   ///< EN 1992-1-2 3.3.3(1)
    double K_High_Strength_Columns = 0;                  ///< EN 1992-1-2 6.4.2.1(3)
    double K_m = 0;                                      ///< EN 1992-1-2 6.4.2.2(2)
    double Lambda_lim = 0;                               ///< 5.8.3.1(1), or x/√n
    double Gamma_c_Bridges[EC2_Situations] = {};         ///< EN 1992-2 2.4.2.4(1)
    double Gamma_s_Bridges[EC2_Situations] = {};         ///< EN 1992-2 2.4.2.4(1)
    double Alpha_cc_Bridges = 0;                         ///< EN 1992-2 3.1.6(101)P
    double Alpha_ct_Bridges = 0;                         ///< EN 1992-2 3.1.6(102)P
    double C_Rd_c_Bridges = 0;                           ///< EN 1992-2 6.2.2(101)
    double V_min_Bridges = 0;                            ///< EN 1992-2 6.2.2(101)
    double K1_Bridges = 0;                               ///< EN 1992-2 6.2.2(101)
    double Cot_Theta_Min_Bridges = 0;                    ///< EN 1992-2 6.2.3(2)
    double Cot_Theta_Max_Bridges = 0;                    ///< EN 1992-2 6.2.3(2)
    double Alpha_cw_Bridges = 0;                         ///< EN 1992-2 6.2.3(103)
    double Nu_1_Bridges = 0;                             ///< EN 1992-2 6.2.3(103)
    double K1_Fatigue_Bridges = 0;                       ///< EN 1992-2 6.8.7(101)
    double Stress_Limit_K[EC2_Stress_Limits] = {};       ///< EN 1992-2 7.2(102), 7.2(3), 7.2(5)
    double As_min_Columns_Bridges = 0;                   ///< EN 1992-2 9.5.2(2)
    double As_min_Columns_Lower_Bridges = 0;             ///< EN 1992-2 9.5.2(2)
    double R_sup[EC2_Prestress_Cases] = {};              ///< EN 1992-2 5.10.9(1)P
    double R_inf[EC2_Prestress_Cases] = {};              ///< EN 1992-2 5.10.9(1)P
    int As_min_Beams_Form = 0;
    int As_min_Columns_Form = 0;
    int As_vmin_Walls_Form = 0;
    int K2_Form = 0;
    int K4_Form = 0;
    int V_min_Form = 0;
    int Nu_Form = 0;
    int V_l_min_Form = 0;
    int Nu_l_Form = 0;
    int Nu_1_Form = 0;
    int Nu_1l_Form = 0;
    int Rho_w_min_Form = 0;
    int Lambda_c_Choice = 0;     ///< EN 1992-1-2 3.3.3(1): 1 a limit of the conductivity, 2 interpolation
    int Steel_Class = 0;         ///< EN 1992-1-2 3.2.3(5): 0 class N, 1 class X
    int High_Strength_Class = 0; ///< EN 1992-1-2 6.1(5): class 1, 2 or 3
    int Lambda_lim_Form = 0;
    int As_min_Columns_Form_Bridges = 0;
    int V_min_Form_Bridges = 0;
    int Nu_1_Form_Bridges = 0;
    double Reserve_1 = 0;     ///< stored in the text form only
    double Reserve_2 = 0;     ///< stored in the text form only
    int Reserve_Selector = 0; ///< 0 to 2, stored beside the rules flag
};

/// The standard codes whose defaults are the recommended set (Standard_Designation).
constexpr int EC2_Code_EN_1992_1_1 = 4;
constexpr int EC2_Code_EN_1992_2 = 21;

/// The common reset and the recommended set; null does nothing.
void Set_NAD_EC2_Recommended(NAD_EC2* block);
/// The common reset and the recommended set for codes 4 and 21, the set of the German
/// concrete standards for every other code. 0 for a null block.
int Set_EC2_Defaults_by_Type(int standard_code, NAD_EC2* block);
/// The EN 1992 values of the shipped annex "Deutschland" (read once per run); the
/// recommended set when it cannot be read.
void Set_EC2_German_Defaults(NAD_EC2* block);
/// Copies all but the version and the reserve values 1 and 2.
void Copy_EC2_Parameters(NAD_EC2* target, const NAD_EC2* source);
void Set_NAD_EC2_Rules_Flag(NAD_EC2* block, int rules_flag);
/// 1 for a null block; 0 when either version is below 1; else 1 when an int differs or a
/// real by more than 0.0001 (version, names and reserve values 1 and 2 not compared).
int Compare_NAD_EC2(const NAD_EC2* a, const NAD_EC2* b);
/// The range check: returns the number of ints outside their range, repairing them with
/// `repair`. It always sets γM,fi to 1.0, and k and k_m to 1.0 under the rules flag.
int Check_NAD_EC2(NAD_EC2* block, int repair);

/// Writes the text form (version 20): 0 written, 1 on a write error or null arguments.
int Write_NAD_EC2_Block(std::FILE* stream, const NAD_EC2* block);
/// Reads the text form over the recommended set. Returns the range check's count (0 for a
/// sound block), or -1 when a value could not be read: the block then holds the values read
/// so far, the recommended values for the rest, and version 20.
int Read_NAD_EC2_Block(std::FILE* stream, NAD_EC2* block);
