#pragma once
// The input listing of a joint: the geometry printed the way the family's joint programs print it ahead of their
// checks (welds of high-strength plates, the column, the beams, the bolts, the connection of each side, the method
// notes). Nothing but missing web-plate lengths is changed in the geometry.

#include "connections/joint/joint_record.h"

#include <cstdio>

/// The listing of the joint geometry into `list`; `detail` 1 prints the steels and every splice set by itself.
/// 1 when the family test of the column or of a beam failed (its message is in the list), else 0. Null geometry
/// or list: nothing, 0.
int Write_Joint_Input_Listing(JOINT_GEOMETRY* geometry, std::FILE* list, int detail);
/// The column part: its profile, web plates and stiffeners. Nothing without a list.
void Write_Joint_Column_Listing(JOINT_GEOMETRY* geometry, std::FILE* list, int detail, int uniform_steel,
                                int side_selection);
/// The load cases of the joint as a table (five and more cases) or as lines; nothing without a list, without
/// cases, or when the only case is zero. `detail` is the result detail of the print options.
void Write_Joint_Load_Case_Tables(const JOINT* joint, std::FILE* list, int detail);
