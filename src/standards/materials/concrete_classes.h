#pragma once
// The section library's reinforced-concrete material records: a concrete record filled from a class (normal concrete
// C12/15 to C100/115, lightweight concrete LC12/13 to LC60/66, DIN 1045-1 Table 9), a reinforcing-steel record, the
// records of the withdrawn "DIN 1045 (7.88)", the formulas behind them, and the reading and writing of the two current
// records as versioned data sets (base/data_set_files.h: the caller opens the data set). Stresses in kN/m², densities
// in kg/m³, strains as plain numbers (negative in compression).

inline constexpr int Concrete_Record_Name_Size = 50;
inline constexpr int DIN1045_Name_Size = 24;

struct CONCRETE_CLASS
{
    char Name[Concrete_Record_Name_Size] = {};
    double F_ck = 0.0;                  ///< kN/m²
    double Alpha = 0.0;                 ///< long-term factor: 0.85 normal, 0.80 lightweight concrete
    double Eps_c1 = 0.0, Eps_c1u = 0.0; ///< line for deformation analysis
    double Eps_c2 = 0.0, Eps_c2u = 0.0; ///< parabola-rectangle diagram
    double N = 0.0;
    int Lightweight = 0;
    double Density = 0.0; ///< kg/m³
    int Flag = 0;         ///< 1 once set from a class
    double E_cm = 0.0;    ///< kN/m²
};

struct REBAR_STEEL
{
    char Name[Concrete_Record_Name_Size] = {};
    double F_yk = 0.0; ///< kN/m²
    double F_tk = 0.0; ///< kN/m²
    double Eps_uk = 0.0;
    double E_s = 0.0; ///< kN/m²
};

struct DIN1045_CONCRETE
{
    char Name[DIN1045_Name_Size] = {};
    double Beta_WN = 0.0, Beta_R = 0.0;
    double Tau_011_Slabs = 0.0, Tau_011 = 0.0, Tau_02 = 0.0;
    double Bond_Good = 0.0, Bond_Poor = 0.0;
    double E_b = 0.0; ///< all kN/m²
};

struct DIN1045_STEEL
{
    char Name[DIN1045_Name_Size] = {};
    double Beta_S = 0.0; ///< kN/m²
    double Strain_Limit = 0.0;
    double Factor = 0.0;
    double E_s = 0.0; ///< kN/m²
};

/// The classes 0 to 14 of DIN 1045-1 (modulus of DIN 1045-1); an index outside leaves all but the flag and density.
void Set_Concrete_Class_Values(CONCRETE_CLASS* record, int index, int lightweight, double density);
/// The same with the modulus of EN 1992-1-1.
void Set_Concrete_Class_Values_EC2(CONCRETE_CLASS* record, int index, int lightweight, double density);
/// A class B15 to B55 of "DIN 1045 (7.88)" (index 0 to 4) as a current record.
void Set_Concrete_from_DIN1045_Class(CONCRETE_CLASS* record, int index);
void Copy_Concrete_Class(CONCRETE_CLASS* destination, const CONCRETE_CLASS* source);
/// ε_c1 and ε_c1u for any f_ck (kN/m²) by linear interpolation in the class table.
void Interpolate_Concrete_Strains(double* eps_c1, double* eps_c1u, double f_ck);
/// "BSt 500 (A)" or "BSt 500 (B)" (index 0 or 1); other indices change nothing.
void Reset_Reinforcing_Steel(REBAR_STEEL* record, int index);
/// The same named "B500A" or "B500B".
void Reset_Reinforcing_Steel_EC2(REBAR_STEEL* record, int index);
/// A withdrawn BSt grade, index 0 to 2.
void Set_Old_Reinforcing_Steel(REBAR_STEEL* record, int index);
/// A class of "DIN 1045 (7.88)" (above 4 counts as 4); returns the index plus 5.
int Set_DIN1045_Concrete(DIN1045_CONCRETE* record, int index);
/// A steel of "DIN 1045 (7.88)" (above 2 counts as 2).
void Set_DIN1045_Steel(DIN1045_STEEL* record, int index);
/// A user-defined material is not possible in "DIN 1045 (7.88)": a note on standard output, then B25 or BSt 500 S; 1.
int Reset_DIN1045_Concrete_Free(DIN1045_CONCRETE* record);
int Reset_DIN1045_Steel_Free(DIN1045_STEEL* record);

/// Versioned data sets: concrete structure version 1.2, steel 1.0. 0, or 1 on a failed read or write, a newer stored
/// version, a name longer than the record holds or a value that is not a finite number.
int Read_Concrete_Class(CONCRETE_CLASS* record);
int Write_Concrete_Class(const CONCRETE_CLASS* record);
int Read_Reinforcing_Steel(REBAR_STEEL* record);
int Write_Reinforcing_Steel(const REBAR_STEEL* record);

/// f_ctm in kN/m² (f_ck in kN/m²), rounded to 0.1 N/mm² and reduced by η_1.
double Calc_Concrete_f_ctm_kN(double f_ck, double density);
/// f_ctk;0.05 = 0.7 f_ctm in kN/m².
double Calc_Concrete_f_ctk005_kN(double f_ck, double density);
/// 9500000 (f_ck/1000 + 8)^(1/3), kN/m².
double Calc_Concrete_E_c0m(double f_ck);
/// E_c0m times α_i.
double Calc_Concrete_E_Modulus(double f_ck);
/// 22000000 ((f_ck/1000 + 8)/10)^0.3, kN/m².
double Calc_Concrete_E_cm_EC2(double f_ck);
/// Strength development exp(s (1 - √(28/t))) for the age t in days (EN 1992-1-1 3.1.2 (6)); 1 for t <= 1 day.
double Calc_Concrete_beta_cc(double t, int cement);
/// γ_c of DIN 1045-1 by situation (1 accidental 1.3, 4 1.0, else 1.5), raised for high-strength concrete.
double Calc_Concrete_gamma_c(double f_ck, int situation);
/// 1.0 for situation 1, else 1.15.
double Calc_Steel_gamma_s(int situation);
/// -(a b) / d, 0 when |d| < 1e-5.
double Calc_Strain_Ratio(double a, double b, double d);
