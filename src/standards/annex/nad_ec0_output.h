#pragma once
// The EN 1990 load factors of the active annex in the output list: the partial factors
// for actions of the four design situations and the combination factors, for buildings
// and for road, foot and railway bridges. The partial-factor tables stand in pairs, the
// second of a pair in a right column.

#include <cstdio>

/// The tables of the parts the running program shows (Eurocode 0 item 0 buildings, item
/// 1 bridges). 1 when the bridge tables were written; 0 without a block or a file, or
/// when the bridge part is not shown.
int Print_NAD_EC0_Parameters(std::FILE* file);
