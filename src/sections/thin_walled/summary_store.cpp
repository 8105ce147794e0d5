/*
 * Carries the results of an analysis into the values of the current section, letting values given
 * by the caller take precedence. The analysed section values are copied to VIRE_Summary_Input and
 * overlaid there, the summary block is filled from that copy and the result root, and given
 * torsion and warping values are put over the block. Only then is it copied to
 * Cur_VIRE_Section.values, followed by the extremes and the plastic values. The order matters,
 * because each step reads what the one before has left.
 */
#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/section_summary.h"

#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/plastic_axes.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/second_moments.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

/// Areas up to this (cm2) have no polar radius of gyration.
constexpr double Negligible_Area = 0.001;
/// Points per line at which the extremes of the unit stresses and flows are sampled.
constexpr int Extreme_Points = 11;
/// Modes of the shear factors: flows, or stresses (flows divided by the thickness).
constexpr int Flow_Mode = 0;
constexpr int Stress_Mode = 1;

bool Flag(int bit)
{
    return (Cur_VIRE_Section.flags & bit) != 0;
}

/// Area, centroid, principal axes, principal moments and elastic moduli given by the caller.
void Apply_Given_Section_Values(VIRE_PART_VALUES& in, const VIRE_GIVEN_VALUES& given)
{
    in.A = given.A;
    in.y_s = given.y_s;
    in.z_s = given.z_s;
    // Static moments follow from area and centroid, so they stay consistent with the given values.
    in.Iy1 = given.A * given.y_s;
    in.Iz1 = given.A * given.z_s;
    in.alpha = given.alpha;
    in.I_u = given.I_u;
    in.I_v = given.I_v;
    in.W_u_max = given.W_u_pos;
    in.W_u_min = given.W_u_neg;
    in.W_v_max = given.W_v_pos;
    in.W_v_min = given.W_v_neg;
    const double c = std::cos(given.alpha);
    const double s = std::sin(given.alpha);
    // Turns the principal moments back by alpha. I_u = 100, I_v = 20 and 30 degrees give I_y = 80,
    // I_z = 40 and I_yz = -34.6; the sum stays 120 and I_y·I_z - I_yz2 stays 2000.
    in.I_y = given.I_u * c * c + given.I_v * s * s;
    in.I_z = given.I_u * s * s + given.I_v * c * c;
    in.I_yz = (given.I_v - given.I_u) * s * c;
    // Moved from the centroid to the origin by the parallel axis theorem. The doubled letter names
    // the squared coordinate, so Izz belongs to I_y and Iyy to I_z.
    in.Izz = in.I_y + given.A * given.z_s * given.z_s;
    in.Iyy = in.I_z + given.A * given.y_s * given.y_s;
    in.Iyz = in.I_yz + given.A * given.y_s * given.z_s;
}

void Apply_Given_Warping(VIRE_SUMMARY_BLOCK& summary, const VIRE_GIVEN_VALUES& given)
{
    if (Flag(VIRE_Flag_Torsion_Given) && given.I_T > 0.0) {
        summary.I_T = given.I_T;
    }
    // I_w_plus is built from the shear centre and the P values still in the block, so this has to
    // run before the next branch replaces them. The maximum keeps it from falling below the given
    // I_w: an addition of 60 to 500 gives 560, one of -60 leaves 500.
    if (Flag(VIRE_Flag_Warping_Given) && given.I_w > 0.0) {
        summary.I_w = given.I_w;
        summary.I_w_plus = std::max(given.I_w, given.I_w + (summary.y_M - summary.y_s) * summary.P_wz +
                                                   (summary.z_s - summary.z_M) * summary.P_wy);
    }
    // Comes last so that the given I_w_c overrides the I_w_plus derived above.
    if (Flag(VIRE_Flag_Shear_Centre_Given)) {
        summary.I_w_plus = given.I_w_c;
        summary.y_M = given.y_M;
        summary.z_M = given.z_M;
        summary.r_w = given.r_w;
        summary.P_wz = given.I_wz;
        summary.P_wy = given.I_wy;
    }
}

// Most values come from the summary block, but the elastic moduli, r_u and r_v are read from the
// input block. The products and sums use fields of v, so they must follow the assignments of those
// fields.
void Copy_Summary(VIRE_SECTION_VALUES& v, const VIRE_SUMMARY_BLOCK& summary, const VIRE_PART_VALUES& in)
{
    Cur_VIRE_Section.cell_count = summary.cell_count;
    v.y_min = summary.y_min;
    v.y_max = summary.y_max;
    v.z_min = summary.z_min;
    v.z_max = summary.z_max;
    v.t_max = summary.t_max;
    v.I_T = summary.I_T;
    v.eta_y = summary.K_yy;
    v.eta_z = summary.K_zz;
    v.A = summary.A;
    v.y_s = summary.y_s;
    v.z_s = summary.z_s;
    v.I_y0 = summary.Izz0;
    v.I_z0 = summary.Iyy0;
    v.I_yz0 = summary.Iyz0;
    v.I_y = summary.I_y;
    v.I_z = summary.I_z;
    v.I_yz = summary.I_yz;
    v.alpha = summary.alpha;
    v.I_u = summary.I_u;
    v.I_v = summary.I_v;
    v.W_u_pos = in.W_u_max;
    v.W_u_neg = in.W_u_min;
    v.W_v_pos = in.W_v_max;
    v.W_v_neg = in.W_v_min;
    v.S_z = v.A * v.y_s;
    v.S_y = v.A * v.z_s;
    v.I_p = v.I_u + v.I_v;
    v.y_M = summary.y_M;
    v.z_M = summary.z_M;
    v.r_w = summary.r_w;
    v.I_wz = summary.P_wz;
    v.I_wy = summary.P_wy;
    v.I_w_c = summary.I_w_plus;
    v.I_w = summary.I_w;
    v.r_u = in.r_u;
    v.r_v = in.r_v;
    v.i_p2 = std::abs(v.A) > Negligible_Area ? v.I_p / v.A : 0.0;
    v.w_min = summary.w_min;
    v.w_max = summary.w_max;
}

/// Extremes of the torsion factor and of the unit shear stresses and flows over all lines.
void Store_Extremes(VIRE_SECTION_VALUES& v)
{
    double min[5] = {};
    double max[5] = {};
    Calc_Section_Extremes(Reference_Given, Extreme_Points, min, 0.0, max, Stress_Mode);
    // Taken out here because the second call below is handed the same two arrays.
    v.tq_min = min[2];
    v.tq_max = max[2];
    const double stress_min = std::min(min[0], min[1]);
    const double stress_max = std::max(max[0], max[1]);
    Calc_Section_Extremes(Reference_Given, Extreme_Points, min, 0.0, max, Flow_Mode);
    // The signs are reversed, which also swaps the ends of the range: factors from -3 to 5 are
    // stored as -5 to 3.
    v.q_min = -std::max(max[0], max[1]);
    v.q_max = -std::min(min[0], min[1]);
    v.tau_min = -stress_max;
    v.tau_max = -stress_min;
}

} // namespace

int Store_VIRE_Summary_in_Section_Values()
{
    Pack_VIRE_Section_Arrays();
    Cur_VIRE_Section.cell_count = 0;
    // Given values are laid over a copy, so the analysed block keeps its own numbers.
    VIRE_Summary_Input = VIRE_Outline_Blocks.section;
    const VIRE_GIVEN_VALUES& given = VIRE_Given_Values;
    if (Flag(VIRE_Flag_Values_Given)) {
        Apply_Given_Section_Values(VIRE_Summary_Input, given);
    }
    // Cleared before the root is checked: without a result the block is zero, while the stored
    // section values keep their former contents.
    VIRE_Summary_Block = VIRE_SUMMARY_BLOCK{};
    if (VIRE_Result_Root == nullptr) {
        return 0;
    }
    const int filled = Fill_VIRE_Part_Summary(&VIRE_Summary_Block, *VIRE_Result_Root, VIRE_Summary_Input,
                                              VIRE_Outline_Blocks.reference);
    if (filled == 0) {
        return 0;
    }
    Apply_Given_Warping(VIRE_Summary_Block, given);
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    Copy_Summary(v, VIRE_Summary_Block, VIRE_Summary_Input);
    Store_Extremes(v);
    // Needs area and centroid as finally stored, given values included, so it follows
    // Copy_Summary.
    Calc_VIRE_Plastic_Axes(v.A, v.y_s, v.z_s);
    // Given plastic moduli count only as a pair; if either is 0, neither is taken over. They are
    // written last so that the calculation above cannot replace them.
    if (Flag(VIRE_Flag_Plastic_Given) && given.W_pl_u != 0.0 && given.W_pl_v != 0.0) {
        v.W_pl_u = given.W_pl_u;
        v.W_pl_v = given.W_pl_v;
    }
    return filled;
}
