#pragma once
// Refreshing PARTIAL_FACTORS from the active national annex: the EN 1993 block (EN 1993-1-1, -1-2 and -1-8 factors)
// or, for aluminium, the first two factors of the EN 1999 block.

#include "standards/annex/nad_record.h"
#include "standards/materials/partial_factors.h"

/// The annex block that Get_Partial_Factors_from_NAD read: one of the two is set, or neither.
struct NAD_FACTOR_BLOCK
{
    const NAD_EC3* EC3 = nullptr;
    const NAD_EC9* EC9 = nullptr;
};

/// Fills factors with Gamma_M0 .. Gamma_M3_ser of the chosen block and returns it: source 0 all nine from the
/// EN 1993 block, source 2 only the first two from the EN 1999 block. Another source clears all nine and returns no
/// block; a missing block leaves the array unchanged.
NAD_FACTOR_BLOCK Get_Partial_Factors_from_NAD(int source, double factors[Annex_Block_Factor_Count]);
/// With Use_Eurocode_Values set: the nine factors of Annex_Source (any other source sets them to 0), then
/// Gamma_M_ser, Gamma_M_fi and Gamma_Mu of the EN 1993 block (0 without one). Nothing for null or user values.
void Set_Partial_Factors_from_NAD(PARTIAL_FACTORS* record);
/// A record with the factors of the EN 1993 block, as Set_Partial_Factors_from_NAD fills it (all 0 without a block):
/// what a single check takes when it uses the annex's values.
PARTIAL_FACTORS Get_EN1993_Partial_Factors();
/// γ_M,ser and γ_M,fi of the EN 1993 block, 0 without a block.
double Get_Gamma_M_ser_from_NAD();
double Get_Gamma_M_fi_from_NAD();
