#pragma once
// The concrete and reinforcing-steel factors of the active national annex's EN 1992 block by design situation
// (EN 1992-1-1 2.4.2.4 and 3.1.6), and the design compressive strength f_cd = α_cc f_ck / γ_c from them.
// Every filling operation copies the annex's current values first, so a change of annex takes effect at the next call.

/// Design situations of the table.
enum CONCRETE_SITUATION : int
{
    CONCRETE_PERSISTENT = 0,
    CONCRETE_ACCIDENTAL = 1,
    CONCRETE_EARTHQUAKE = 2,
    CONCRETE_FATIGUE = 3,
    CONCRETE_ACCIDENTAL_2 = 4,
};
inline constexpr int Concrete_Situation_Count = 5;

/// Indices of the steel factors: 0 to 4 γ_s by situation, then these.
enum CONCRETE_STEEL_FACTOR : int
{
    STEEL_FACTOR_GAMMA_C_FIRE = 5,
    STEEL_FACTOR_GAMMA_S_FIRE = 6,
    STEEL_FACTOR_ALPHA_CC = 7,
    STEEL_FACTOR_ALPHA_LCT = 8,
};
inline constexpr int Concrete_Steel_Factor_Count = 9;

struct NAD_CONCRETE_FACTORS
{
    int Kind = 0; ///< the leading integer of the EN 1992 block
    double Gamma_c[Concrete_Situation_Count] = {};
    double Steel[Concrete_Steel_Factor_Count] = {};
};

struct NAD_EC2;

/// Fills the table from the active annex; returns its EN 1992 block.
const NAD_EC2* Load_NAD_Concrete_Factors();
/// Fills the table and returns it.
const NAD_CONCRETE_FACTORS& Get_NAD_Concrete_Factors();
/// Fills the table and returns its kind.
int Get_NAD_Concrete_Kind();
/// Fills the table and returns f_ck α_cc / γ_c of the situation (N/mm² in, N/mm² out).
double Calc_Concrete_f_cd_NAD(double f_ck, int situation);
/// γ_c of the table as last filled (0 before the first filling); situation 0 to 4.
double Get_NAD_gamma_c(int situation);
/// A steel factor of the table as last filled; index 0 to 8.
double Get_NAD_Steel_Factor(int index);
