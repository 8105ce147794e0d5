#pragma once
// Descriptions of a stored check of the section check library in the output list: material, section geometry and
// values, interaction values, the check method with its parameters and the elastic check. A writer finds its
// section through the check-context hook (shape_interaction.h), which hands it the section request, the
// SECTION_CHECK_PARAMETERS and the name text of a check id; without a hook, or when the hook answers other than
// 1, nothing is written. The text goes to Check_Text_File (null: nothing is written).

#include <cstdio>

#include "sections/checks/check_data.h"
#include "sections/checks/check_kinds.h"

/// The text stream of the library's descriptions.
extern std::FILE* Check_Text_File;

/// Section name or type, geometry and section values (plane: A and I_y; spatial: also I_z, I_yz, the principal
/// moments and the torsion constants).
void Write_Section_Geometry_Text(const SECTION_CHECK_KIND* kind, int check_id, bool spatial);
/// Material, fire or yield line, the geometry, the interaction values or the plates of the partial internal forces,
/// and the plastic shape factors.
void Write_Section_Check_Input_Text(const SECTION_CHECK_KIND* kind, int check_id, bool spatial);
/// Fire line, method and parameters, elastic check, local plastification, c/t limits and buckling lengths.
void Write_Section_Check_Method_Text(int check_id, const CHECK_DATA* check, bool spatial);
/// The material line of a round bar.
void Write_Bar_Material_Text(const SECTION_CHECK_KIND* kind, int check_id);
/// The elastic-check line with its stress components.
void Write_Elastic_Check_Text(int check_id, const CHECK_DATA* check);
