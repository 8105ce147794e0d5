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

/// One point as a welded lap joint under the weld stress sigma_w [N/mm²], throat a and member plate t2 [mm]; raises
/// U_max with the design values of the point. 0, or 1 when the lap-joint check reports an error.
int Check_Weld_Point_as_Lap_Joint(WELD_LINE_CHECK* record, const STEEL_MATERIAL* steel, std::FILE* list, double a,
                                  double t2, double sigma_w, int detail);
/// 0 without a record or with sigma_w or a below 0.001; 1 with t2 below 0.001; else Check_Weld_Point_as_Lap_Joint.
int Check_Weld_Stress_Point(WELD_LINE_CHECK* record, double a, double t2, double sigma_w, const STEEL_MATERIAL* steel,
                            std::FILE* list, int detail);
