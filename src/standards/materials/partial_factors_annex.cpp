/*
 * Fills partial factors from the active national annex. Set_Partial_Factors_from_NAD passes the
 * nine current factors through Get_Partial_Factors_from_NAD, which overwrites those its source
 * supplies, and then takes the last three from the EN 1993 block.
 */
#include "standards/materials/partial_factors_annex.h"

#include <algorithm>
#include <array>

namespace {

/// The factors in record order from Gamma_M0 to Gamma_M3_ser.
std::array<double*, Annex_Block_Factor_Count> Annex_Factors(PARTIAL_FACTORS& r)
{
    // This order must match the value list in Get_Partial_Factors_from_NAD, since values are
    // assigned by position.
    return {&r.Gamma_M0, &r.Gamma_M1,     &r.Gamma_M2, &r.Gamma_M3,    &r.Gamma_M4,
            &r.Gamma_M5, &r.Gamma_M6_ser, &r.Gamma_M7, &r.Gamma_M3_ser};
}

} // namespace

// The array is both input and output: entries the annex does not supply keep the caller's values,
// so it must be filled beforehand.
NAD_FACTOR_BLOCK Get_Partial_Factors_from_NAD(int source, double factors[Annex_Block_Factor_Count])
{
    NAD_FACTOR_BLOCK block;
    if (source == FACTORS_FROM_EN1993) {
        block.EC3 = Get_NAD_EC3();
        if (block.EC3 != nullptr) {
            const NAD_EC3_1& p1 = block.EC3->Part_1;
            const NAD_EC3_8& p8 = block.EC3->Part_8;
            const double values[Annex_Block_Factor_Count] = {p1.Gamma_M0,     p1.Gamma_M1, p1.Gamma_M2,
                                                             p8.Gamma_M3,     p8.Gamma_M4, p8.Gamma_M5,
                                                             p8.Gamma_M6_ser, p8.Gamma_M7, p8.Gamma_M3_ser};
            std::copy(values, values + Annex_Block_Factor_Count, factors);
        }
    } else if (source == FACTORS_FROM_EN1999) {
        block.EC9 = Get_NAD_EC9();
        if (block.EC9 != nullptr) {
            // EN 1999 supplies only the first two; entries 2 to 8 stay as they were.
            factors[0] = block.EC9->Gamma_M0;
            factors[1] = block.EC9->Gamma_M1;
        }
    } else {
        std::fill(factors, factors + Annex_Block_Factor_Count, 0.0);
    }
    return block;
}

void Set_Partial_Factors_from_NAD(PARTIAL_FACTORS* record)
{
    if (record == nullptr || record->Use_Eurocode_Values == 0) {
        return;
    }
    const auto targets = Annex_Factors(*record);
    double factors[Annex_Block_Factor_Count] = {};
    // Without this preload, an EN 1999 record would lose its Gamma_M2 to Gamma_M3_ser to zeros.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        factors[i] = *targets[i];
    }
    Get_Partial_Factors_from_NAD(record->Annex_Source, factors);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        *targets[i] = factors[i];
    }
    // Used for either source. Without the block these three become 0, whereas the nine above keep
    // their values.
    const NAD_EC3* block = Get_NAD_EC3();
    record->Gamma_M_ser = block != nullptr ? block->Part_8.Gamma_M_ser : 0.0;
    record->Gamma_M_fi = block != nullptr ? block->Part_1.Gamma_M_fi : 0.0;
    record->Gamma_Mu = block != nullptr ? block->Part_8.Gamma_Mu : 0.0;
}

PARTIAL_FACTORS Get_EN1993_Partial_Factors()
{
    PARTIAL_FACTORS record;
    Reset_Partial_Factors(&record);
    // Must be set before the call below, which leaves a record with switch 0 untouched.
    record.Use_Eurocode_Values = 1;
    record.Annex_Source = FACTORS_FROM_EN1993;
    Set_Partial_Factors_from_NAD(&record);
    return record;
}

double Get_Gamma_M_ser_from_NAD()
{
    const NAD_EC3* block = Get_NAD_EC3();
    return block != nullptr ? block->Part_8.Gamma_M_ser : 0.0;
}

double Get_Gamma_M_fi_from_NAD()
{
    const NAD_EC3* block = Get_NAD_EC3();
    return block != nullptr ? block->Part_1.Gamma_M_fi : 0.0;
}
