#pragma once
// The scans of the result summary over all combinations, apart from its printing.

#include "end_plate/model/end_plate.h"

#include <algorithm>

/// The combinations that have a result record: Combination_Count, bounded by the records present.
inline int Summary_Combination_Count(const END_PLATE& joint)
{
    return std::max(0, std::min(joint.Combination_Count, static_cast<int>(joint.Combination_Results.size())));
}

/// 0-based index of the first combination whose check failed (nonzero Error or a failed Total), -1 for none.
int Find_First_Failed_Combination(const END_PLATE& joint);

/// Renews every combination's Total and sets Max_Utilisation and Governing_Combination (1-based, -1 for none).
/// Once a combination failed the maximum is -1 and names it; with Results_Error set the maximum is -1 as well.
void Find_Overall_Maximum(END_PLATE& joint);

/// Whether any combination compared a force with a resistance: a utilisation (or a failure code) of the plate, the
/// plastic connection, the bolts, the beam section or the welds. The bolt strain of the FE analysis alone, which is
/// there whatever checks are switched on, is no such comparison.
bool Any_Resistance_Checked(const END_PLATE& joint);

/// Max_Load_Increase_Utilisation and Governing_Load_Increase_Combination (0 and -1 without Load_Increase).
void Find_Load_Increase_Maximum(END_PLATE& joint);
