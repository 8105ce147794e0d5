#pragma once
// Output-list texts of the line loads (internal to the line-load builder).

#include "end_plate/analysis/fe_model.h"
#include "end_plate/analysis/line_loads.h"

#include <cstdio>

void Write_Line_Load_Method(std::FILE* output, int detail, int single_welds);
void Write_Line_Load_Values(std::FILE* output, int detail, const FE_MODEL& model, const FE_LINE_LOADS& loads,
                            const LINE_STRESS_FIELD& field);
void Write_Line_Stresses_Unknown(std::FILE* output, int detail);
