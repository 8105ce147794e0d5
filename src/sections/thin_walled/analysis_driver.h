#pragma once
// Analysis of the current thin-walled section. The outline model (flag 0x1000 or the extended mode, every
// analysis of this program) integrates the real outline of every line with its fillets and end faces and
// computes the section values from a result tree; the centreline model treats every line as a straight strip
// of its mean thickness. Either leaves the section values, the per-line values, the result tree and the plate
// elements ready for the readers until the next build. Works on module statics; not re-entrant.

#include "sections/thin_walled/thin_walled_section.h"

/// Analyses the section and invalidates the cached section of the current-section builder. A VIRE_STATUS.
int Calc_VIRE_Section();
/// Analyses the section. A VIRE_STATUS; 1 to 4 and the outline faults 7 and 8 are also kept as the build state,
/// so that an analysis without a new build returns them again.
int Analyse_VIRE_Section();

/// Builds the result tree of the outline model: the section root, the shear-group root, one group per part,
/// one item per line, and the shear chains of every part. 0, or VIRE_Broken_Result_Tree when a line could
/// not be placed in a chain (the shear-group root then has no children).
int Init_VIRE_Result_Buffer();
/// Integrates every line item reached through the shear-group root: outline integrals of its valid pieces,
/// outline lengths, thickness range, centre-line integrals, third-order terms and torsion terms.
void Calc_VIRE_Line_Item_Integrals();
