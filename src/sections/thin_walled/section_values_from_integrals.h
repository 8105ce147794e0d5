#pragma once
// Elastic section values of a result item from its summed area integrals: centroid, second moments about the
// centroid, principal axes, Wagner terms, extreme fibres and section moduli. Given the item's place in the tree,
// also the true outline extents of all lines below it and the moduli for unsymmetric bending and about the
// principal axes. Lengths in cm.

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"

/// Integral block of an item: its outline integrals with box, then the third extent pair.
struct VIRE_INTEGRAL_BLOCK
{
    VIRE_OUTLINE_INTEGRALS outline;
    double range2_min, range2_max;
};

/// The integral block of a result item.
VIRE_INTEGRAL_BLOCK Get_VIRE_Integral_Block(const VIRE_RESULT_ITEM& item);

/// Fills values (cleared first) from the block; with a null item fields 27 to 38 stay 0. Null values: nothing.
void Calc_VIRE_Section_Values(const VIRE_RESULT_ITEM* item, const VIRE_INTEGRAL_BLOCK& block, VIRE_PART_VALUES* values);

/// Principal axes of a second-moment tensor about the centroid: alpha within +-pi/4 and the moments about u
/// (within 45 degrees of y) and v. A product below 1e-6 of the sum of the moments counts as 0.
void Calc_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_u, double* I_v);
