#pragma once
// The materials of a MATERIAL_SET as output-list tables: the first concrete entry on the left, the steel entries
// beside it, each optionally followed by explanations, and notes for the glass-fibre bar and lattice girders. The
// set is brought up to date by Update_Material_Set first; the table changes nothing in it.

#include "standards/materials/concrete_material_set.h"

#include <cstdio>

/// extra_grade 0 to 12 adds a comparison row for a grade the set does not hold (any other value: none); two_rows
/// shows the lower and upper reinforcement; mean_values the columns f_ck, f_cm and the peak strains; margin_x and
/// margin_count give the margins of the left table.
void Write_Material_Set_Table(std::FILE* list, const MATERIAL_SET* set, int extra_grade, int two_rows, int mean_values,
                              int explanations, double margin_x, int margin_count);
