#pragma once
// The calculated thin-walled section as a polygon section of the strain-plane engine, for the plastic methods:
// one group per line outline with a bilinear steel law, each carrying an own strain state that stands for the
// unit warping of the section, so that the engine's fourth resultant is the bimoment. Two cached slots: one for
// the default law (steel S235 with f_y / 1.1), one for a law given by the caller, rebuilt only when its
// parameters change. Works only in the extended mode; failures are silent (null or 0).

#include "sections/strain_plane/section.h"
#include "sections/strain_plane/strain_plane_types.h"

struct VIRE_RESULT_ITEM;

struct VIRE_MATERIAL_BUILD;

/// Material parameters of a caller's request.
struct VIRE_MATERIAL_PARAMS
{
    double f_y;    ///< kN/cm2
    double E;      ///< kN/cm2
    double eps_u;  ///< limit strain, mm/m; not positive means 150
    double k_h;    ///< hardening ratio
    double option; ///< search option value; not positive means none
};

/// The section object with the caller's law (slot 1), built when the parameters changed; null on failure.
XMASQUE_SECTION* Get_VIRE_Material_Section(const VIRE_MATERIAL_PARAMS* params);
/// Slot 1's object when the extended mode holds and the slot is not marked invalid; never builds.
XMASQUE_SECTION* Get_VIRE_Material_Section_If_Valid();
/// The default slot's object when it is valid (building it once when empty), else null.
XMASQUE_SECTION* Get_VIRE_Default_Material_Section();
/// The default steel law: S235 (grade 5) with f_y / 1.1 at the section's largest plate thickness, a limit strain
/// of 150 mm/m and a hardening slope of f_y / 150; built once per run.
const MATERIAL_LAW& Get_VIRE_Default_Material_Law();
/// The group with this id, or null.
XMASQUE_GROUP* Get_VIRE_Section_Group(XMASQUE_SECTION* section, int group_id);
/// Builds slot 0 (null law: the default law) or slot 1 (a given law). 1 built, 0 failed.
int Build_VIRE_Material_Section(const MATERIAL_LAW* law);
/// The final correction of the groups' own strains: no normal force, no bending moments, and the warping
/// measure of the section. Returns 1.
int Apply_Section_Own_Strain_Correction(const VIRE_RESULT_ITEM* root, VIRE_MATERIAL_BUILD* context);
/// Frees both section objects and clears their invalid marks (section release).
void Free_VIRE_Material_Sections();
