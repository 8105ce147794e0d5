#pragma once
// Brings the derived data of a section up to date before an evaluation: the nodes' frame
// coordinates, the material limits, the compiled laws and the check for groups with own strain
// states, each guided by its validity flag. Also the section's options of the strain-plane work.

#include "sections/strain_plane/section.h"

/// Clears the stale bits of mask (only Section_Stale_Mask bits) and recomputes what is invalid.
/// Returns 1 when every step that ran succeeded.
int Update_Strain_Plane_Section(XMASQUE_SECTION* section, int mask);
int Check_XMASQUE_Group_Strains(XMASQUE_SECTION* section);
int Invalidate_XMASQUE_Section(XMASQUE_SECTION* section, int mask);
/// Copies the options (null: the defaults) when they differ; a change marks the laws stale.
int Set_Strain_Plane_Options(XMASQUE_SECTION* section, const STRAIN_PLANE_OPTIONS* options);
int Get_Strain_Plane_Options(const XMASQUE_SECTION* section, STRAIN_PLANE_OPTIONS* out);
int Calc_XMASQUE_Material_Limits(XMASQUE_SECTION* section);
