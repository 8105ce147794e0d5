#pragma once
// The welds of an editor section (profile kind 2), tested at every stress point of the section: the weld runs along
// every plate line, and each point's weld stress sigma_w = sqrt(sigma² + 3 tau²) is checked as a welded lap joint
// (EN 1993-1-8 4.5.3.3) between the plate and a plate element of thickness t2.

#include "connections/weld_lines/weld_line_check.h"

#include <cstdio>

/// 0 when the check ran without error or there is nothing to test (not an editor section, no load); 1 on an error,
/// with U_max -1: the section or its stresses cannot be computed, a fillet weld without throat, or a point check
/// failed. detail below 1 computes only; the result line from 1; the point table needs detail 2 and table.
int Check_Editor_Section_Welds(WELD_LINE_CHECK* record, std::FILE* list, int detail, int table);
