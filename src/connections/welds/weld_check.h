#pragma once
// Validation of a weld against the two plates it joins (EN 1993-1-8 4.1, 4.3, 4.5, 4.7 and the additional rules of
// the German annex): the opening angle, the smallest plate thickness, the throat limits of fillet welds, the throat
// of partial-penetration butt welds, the hole lengths of slot and plug welds, the filler-metal strength, and the
// effective length l_eff with its limits (4.5.1).

#include "connections/welds/weld.h"

#include <cstdio>

/// Validates and completes the weld. t1, t2 are the plate thicknesses in mm (0.01 or less: not given); sides 0
/// welded from both sides, 1 from one side, 2 from one side with plate 2 measured through the angle; hollow: the
/// weld joins a hollow-section wall (forces sides 1). Lines go to list (each after label), errors also into message
/// boxes with show_messages; list_all lists the satisfied rules too. 1 when a plate is too thin, a partial-penetration
/// butt weld too thick or a slot too short; throat minima and maximum only report (a violated minimum in the list
/// sets EC3_Condition_Pending). 0 for a null weld.
int Check_Weld(WELD* weld, double t1, double t2, int sides, int hollow, std::FILE* list, int show_messages,
               const char* label, int list_all);

/// l_eff in mm: 2 (l − d) of a slot, l of a plug hole, l_w of butt welds and full-length fillet welds, else
/// l_w − 2a; with its formula line when list is given.
double Calc_Effective_Weld_Length(const WELD* weld, std::FILE* list);

/// 1 when a fillet or partial-penetration butt weld is statically ineffective: l_eff below 30 mm or below 6 a.
int Check_Effective_Weld_Length(int kind, int full_penetration, double a, double l_eff, std::FILE* list,
                                const char* label, int list_all);
