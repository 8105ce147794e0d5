#include "standards/materials/nad_concrete_factors.h"

#include "standards/annex/nad_record.h"

namespace {

NAD_CONCRETE_FACTORS Table;

/// Positions of the situations in the annex block: persistent and transient, fatigue, earthquake, accidental.
constexpr int Block_Persistent = 0;
constexpr int Block_Fatigue = 1;
constexpr int Block_Earthquake = 2;
constexpr int Block_Accidental = 3;
/// The block position of each situation of the table.
constexpr int Block_of_Situation[Concrete_Situation_Count] = {Block_Persistent, Block_Accidental, Block_Earthquake,
                                                              Block_Fatigue, Block_Accidental};

} // namespace

const NAD_EC2* Load_NAD_Concrete_Factors()
{
    const NAD_EC2* block = Get_NAD_EC2();
    if (block == nullptr) {
        return nullptr;
    }
    Table.Kind = block->Rules_Flag;
    for (int s = 0; s < Concrete_Situation_Count; ++s) {
        Table.Gamma_c[s] = block->Gamma_c[Block_of_Situation[s]];
        Table.Steel[s] = block->Gamma_s[Block_of_Situation[s]];
    }
    // The block holds one material factor of the fire situation (EN 1992-1-2 2.3 (2)) for concrete and steel.
    Table.Steel[STEEL_FACTOR_GAMMA_C_FIRE] = block->Gamma_M_fi;
    Table.Steel[STEEL_FACTOR_GAMMA_S_FIRE] = block->Gamma_M_fi;
    Table.Steel[STEEL_FACTOR_ALPHA_CC] = block->Alpha_cc;
    Table.Steel[STEEL_FACTOR_ALPHA_LCT] = block->Alpha_lct;
    return block;
}

const NAD_CONCRETE_FACTORS& Get_NAD_Concrete_Factors()
{
    Load_NAD_Concrete_Factors();
    return Table;
}

int Get_NAD_Concrete_Kind()
{
    Load_NAD_Concrete_Factors();
    return Table.Kind;
}

double Calc_Concrete_f_cd_NAD(double f_ck, int situation)
{
    Load_NAD_Concrete_Factors();
    if (situation < 0 || situation >= Concrete_Situation_Count || Table.Gamma_c[situation] == 0.0) {
        return 0.0;
    }
    return f_ck * Table.Steel[STEEL_FACTOR_ALPHA_CC] / Table.Gamma_c[situation];
}

double Get_NAD_gamma_c(int situation)
{
    return situation >= 0 && situation < Concrete_Situation_Count ? Table.Gamma_c[situation] : 0.0;
}

double Get_NAD_Steel_Factor(int index)
{
    return index >= 0 && index < Concrete_Steel_Factor_Count ? Table.Steel[index] : 0.0;
}
