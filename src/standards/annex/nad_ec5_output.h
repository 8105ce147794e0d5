#pragma once
// The EN 1995 parameters of the active annex in the output list, and which of their
// groups the running program shows.

#include <cstdio>

/// The nine EN 1995 output groups.
enum NAD_EC5_GROUP : int
{
    EC5_GROUP_BUCKLING = 0,  ///< the lateral-torsional-buckling factor and the two-column layout
    EC5_GROUP_MATERIALS = 1, ///< material factors
    EC5_GROUP_MODIFICATION = 2,
    EC5_GROUP_DEFORMATION = 3,
    EC5_GROUP_DEFLECTION = 4, ///< deflection limits
    EC5_GROUP_CRACK = 5,
    EC5_GROUP_NET_DEFLECTION = 6,
    EC5_GROUP_CLAUSES = 7, ///< the clause list
    EC5_GROUP_TORSION = 8,
    EC5_GROUP_COUNT = 9,
};

/// The groups, recomputed before every page and output.
extern bool NAD_EC5_Output_Groups[EC5_GROUP_COUNT];

/// Sets NAD_EC5_Output_Groups from the running program.
void Select_NAD_EC5_Output_Groups();

/// The EN 1995 tables of the active annex's block; nothing without a block or a file.
/// Beside the buckling factor (group 0) the material, modification and deformation
/// factors stand in a left column and the deflection limits to their right.
void Print_NAD_EC5_Parameters(std::FILE* file);
