#pragma once
// One-call constructor of a reinforced section: a polygonal outline of one material (class 1,
// concrete) and bars of another (class 2, reinforcing steel), each bar a point with an area.

#include "sections/strain_plane/section.h"

/// Null when an outline of more than two points lacks coordinates or its line, when bars lack
/// coordinates, areas or their line, or when memory runs out. Missing lines default to "B25" and
/// "BSt 500 SA" only where the section has no outline or no bars.
XMASQUE_SECTION* Build_Reinforced_Section(int id, int outline_count, const double* y, const double* z, int bar_count,
                                          const double* bar_y, const double* bar_z, const double* bar_area,
                                          const XMASQUE_STRESS_STRAIN_LINE* concrete_line,
                                          const XMASQUE_STRESS_STRAIN_LINE* steel_line);
/// The lookup handed to the section text reader: the built-in line of that name or null.
const XMASQUE_STRESS_STRAIN_LINE* Find_Predefined_Stress_Strain_Line_Entry(const char* name);
