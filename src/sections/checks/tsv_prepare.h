#pragma once
// Preparation of a section for the method of partial internal forces: the section split into its rectangular
// partial plates (top flange, bottom flange, web) in the method block, the method state word, the current section
// built in its principal axes and the ratios of the plastic to the elastic moments. Lengths cm.

#include "sections/checks/section_method_state.h"
#include "sections/profiles/section_descriptor.h"

/// Results of the preparation: the method code the section is then checked with.
inline constexpr int TSV_Prepared = 3;
inline constexpr int TSV_Not_Prepared = 2; ///< the elastic method

/// The method block, 16 floats of the section parameters that the preparation fills, by index: the origin, the
/// partial plates (position, width and thickness, cm) and the ratios of the plastic to the elastic moments.
enum TSV_DATA_BLOCK : int
{
    TSV_Block_y_0 = 0,
    TSV_Block_z_0 = 1,
    TSV_Block_Top_y = 2,
    TSV_Block_Top_z = 3,
    TSV_Block_Web_y = 4,
    TSV_Block_Web_z = 5,
    TSV_Block_Bottom_y = 6,
    TSV_Block_Bottom_z = 7,
    TSV_Block_Top_b = 8,
    TSV_Block_Top_t = 9,
    TSV_Block_Web_h = 10,
    TSV_Block_Web_t = 11,
    TSV_Block_Bottom_b = 12,
    TSV_Block_Bottom_t = 13,
    TSV_Block_Ratio_y = 14,
    TSV_Block_Ratio_z = 15,
};

/// Flag bits of variants that no caller of this program uses.
inline constexpr int TSV_Variant_Turned = 0x1;
inline constexpr int TSV_Variant_Rolled_Plates = 0x2;

/// 3 when the method applies and the section was prepared, 2 otherwise (also for a missing argument). The name
/// text carries four leading characters, the first "-" for a turned profile.
int Prepare_TSV_Section(int tag, const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters,
                        SECTION_METHOD_STATE* state, const char* name, int flags);
int Prepare_TSV_Section_Default(int tag, const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters,
                                SECTION_METHOD_STATE* state, const char* name);
/// Whether the partial plates of the section can be formed (without preparing anything).
int Is_TSV_Applicable(const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters, const char* name);
int Is_TSV_Applicable_for_Variant(const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters,
                                  const char* name, int variant);
