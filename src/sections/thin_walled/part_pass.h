#pragma once
// The part pass of the outline model: after the integrals of all result items are summed and the whole
// section's values formed, the result tree is walked part by part. For every line of a part the static moments
// S_u, S_v about the part's centre-line centroid in its principal axes are carried from the free ends through
// the nodes along the part's shear chains (end values and deviations at four inner points); the shear pass of
// the part then turns them into shear flows. Finally the closed-cell flows are scaled to unit torque and the
// sectorial integrals computed. Also the normalisation of the warping ordinates of an item.

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/shear_integrals.h"

/// Context of the part pass.
struct VIRE_PART_PASS
{
    VIRE_PART_VALUES section; ///< the whole section's outline values
    /// The current part: its outline values, with the centre-line centroid, principal angle and moments in
    /// y_s, z_s, alpha, I_u, I_v, and I_y, I_z, I_yz of its outline about the whole section's centroid.
    VIRE_PART_VALUES part;
    VIRE_SHEAR_PASS_SUMS sums; ///< filled by the shear pass of each part
};

/// Runs the part pass over the current result tree. Returns 1.
int Calc_VIRE_Part_Pass();

/// Walk callbacks of the part pass (user word: the VIRE_PART_PASS). Return 1.
int Reset_VIRE_Pass_Nodes(VIRE_RESULT_ITEM* root, void* pass);
int Calc_VIRE_Pass_Part_Values(VIRE_RESULT_ITEM* part, void* pass);
int Calc_VIRE_Line_Static_Moments(VIRE_SIDE_ENTRY* entry, void* pass);
/// group_post: the shear pass of the part with the context's values and sums.
int Part_Shear_Pass_Callback(VIRE_RESULT_ITEM* part, void* pass);

/// Sums of one set of the warping normalisation: the tensor (a, b, c) and four products with the shear centre.
struct VIRE_WARPING_SET
{
    double a, b, c;
    double S1, S2, S3, S4;
};

/// Context of Normalise_VIRE_Item_Warping.
struct VIRE_WARPING_PASS
{
    VIRE_RESULT_ITEM* parent;     ///< whose warping integrals take the item's shift, or null
    double o;                     ///< out: the shift of the item's ordinates
    double y_p, z_p;              ///< out: the reference point
    VIRE_WARPING_SET centre_line; ///< sums from the centre-line values
    VIRE_WARPING_SET outline;     ///< sums from the outline values
    double e_z, e_y;              ///< in: the pole offsets
    int mode;                     ///< 1: shift by the pole offsets about the parent's centroid
    int part_count;
};

/// Removes the mean of the item's warping ordinates (mode 0) or the pole shift (mode 1) from its warping
/// integrals and carries the shift into the parent's; with several parts adds the item's terms to the sums.
void Normalise_VIRE_Item_Warping(VIRE_RESULT_ITEM* item, VIRE_WARPING_PASS* pass);
/// Group callback calling it when both are given. Returns 1.
int Normalise_VIRE_Item_Warping_Callback(VIRE_RESULT_ITEM* item, void* pass);
