#pragma once
// Built-in stress-strain lines of common concrete and reinforcing-steel grades, referred to by name.
// "B35" is also the law of groups without a line of their own.

#include "sections/strain_plane/section_elements.h"

/// The built-in line of exactly that name (case-sensitive), or null. Callers must not change it.
const XMASQUE_STRESS_STRAIN_LINE* Find_Predefined_Stress_Strain_Line(const char* name);
/// A free-standing copy of the whole line with its own name; the referenced line's use count rises.
XMASQUE_STRESS_STRAIN_LINE* Clone_XMASQUE_Stress_Strain_Line(const XMASQUE_STRESS_STRAIN_LINE* line);
/// The law of the group's line; "B35" for a null group, all zero for a group without a line.
MATERIAL_LAW* Get_XMASQUE_Group_Law(MATERIAL_LAW* out, const XMASQUE_GROUP* group);
/// As Get_XMASQUE_Group_Law (without the zero fill); a new law given replaces the line's law. The
/// caller invalidates the section.
MATERIAL_LAW* Exchange_XMASQUE_Group_Law(MATERIAL_LAW* out, XMASQUE_GROUP* group, const MATERIAL_LAW* new_law);
