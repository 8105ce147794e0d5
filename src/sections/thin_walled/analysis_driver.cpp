/*
 * Checks the current section, chooses between two models and runs the steps of the chosen one in a
 * fixed order. Control goes from the entry points through the common checks, which also set the
 * line lengths, to the outline or the centreline analysis. The steps exchange data through shared
 * globals (the section lists, the analysis state, the result roots and the current section), so
 * changing their order changes what a later step reads. A failed check is kept in the build state
 * and ends the next analysis early.
 */
#include "sections/thin_walled/analysis_driver.h"

#include "sections/profiles/current_section.h"

#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/centreline_model.h"
#include "sections/thin_walled/line_outlines.h"
#include "sections/thin_walled/part_pass.h"
#include "sections/thin_walled/plate_elements.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/second_moments.h"
#include "sections/thin_walled/section_summary.h"
#include "sections/thin_walled/section_values_from_integrals.h"
#include "sections/thin_walled/shear_integrals.h"
#include "sections/thin_walled/topology.h"

#include <cmath>

namespace {

/// Plate-element modes of the outline model.
constexpr int Plate_Elements_from_Outlines = 1;
constexpr int Plate_Elements_Negative_Reduction = 1;

int Count_Nodes()
{
    int n = 0;
    for (const VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        ++n;
    }
    return n;
}

int Count_Lines()
{
    int n = 0;
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        ++n;
    }
    return n;
}

int Fail(int status)
{
    VIRE_State.build_state = status;
    return status;
}

/// Checks common to both models. 0, or the status of the first failing check.
int Prepare_Analysis()
{
    VIRE_Analysis.flags = Cur_VIRE_Section.flags;
    VIRE_Analysis.rectangle = VIRE_Rectangle_Mode != 0 ? 1 : (Cur_VIRE_Section.flags & VIRE_Flag_Rectangle);
    Save_VIRE_Given_Values();
    // The flags, the rectangle mode and the given values are already refreshed here, even when an
    // earlier fault ends the analysis at this point.
    if (VIRE_State.build_state != 0) {
        return VIRE_State.build_state;
    }
    if (VIRE_State.node_head == nullptr || VIRE_State.line_head == nullptr) {
        return Fail(VIRE_Empty);
    }
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        const double dy = line->end_node->y - line->start_node->y;
        const double dz = line->end_node->z - line->start_node->z;
        const double length2 = dy * dy + dz * dz;
        // The squared length is compared with exact zero. On a fault the loop ends, so lines
        // further down the list keep their former length.
        if (length2 == 0.0) {
            return Fail(VIRE_Zero_Length);
        }
        line->length = std::sqrt(length2);
        if (line->t_mean <= 0.0) {
            return Fail(VIRE_No_Thickness);
        }
    }
    return VIRE_Analysed;
}

void Reset_Outline_Work()
{
    VIRE_Outline_Blocks = VIRE_OUTLINE_BLOCKS{};
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        node->outline_word = 0;
        for (double& value : node->outline_values) {
            value = 0.0;
        }
        // Restarts the node's count from use_count, as Open_Walk of the centreline model also does
        // before it counts down.
        node->packed_index = node->use_count;
    }
}

/// Sums into the root, its section values, the part pass and the warping shear.
void Sum_and_Pass()
{
    // The section values are computed from the root's integral block, so the sums have to be
    // complete first.
    Sum_VIRE_Result_Integrals(VIRE_Result_Root);
    if (VIRE_Result_Root != nullptr) {
        Calc_VIRE_Section_Values(VIRE_Result_Root, Get_VIRE_Integral_Block(*VIRE_Result_Root),
                                 &VIRE_Outline_Blocks.section);
        Calc_Section_Values_from_Integrals(*VIRE_Result_Root, &VIRE_Outline_Blocks.centre_line);
    }
    Calc_VIRE_Part_Pass();
    Calc_VIRE_Warping_Shear();
}

/// No result tree: also the lines forget their items of an earlier analysis.
void Drop_Result_Tree()
{
    VIRE_Result_Root = nullptr;
    VIRE_Shear_Root = nullptr;
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        line->result_item = nullptr;
    }
}

int Analyse_Outline_Model()
{
    // Dropping the tree first means that a fault in the outlines leaves neither roots nor line
    // items of the previous analysis.
    Drop_Result_Tree();
    _Winged_Edge_Structure();
    if (Set_Line_Outlines() != 0) {
        return Fail(VIRE_Broken_Outline);
    }
    Reset_Outline_Work();
    const int tree = Init_VIRE_Result_Buffer();
    if (tree != 0) {
        // Clears whatever the failed build left in the roots and the lines, so that readers find
        // null instead of a partial tree.
        Drop_Result_Tree();
        return Fail(tree);
    }
    Calc_VIRE_Line_Item_Integrals();
    Sum_and_Pass();
    Store_VIRE_Summary_in_Section_Values();
    const int elements = Build_VIRE_Plate_Elements(Plate_Elements_from_Outlines, 0);
    // Two elements under a root with a count of 1 lead to a second build with negative reduction,
    // whose return value is not used.
    if (elements == 2 && VIRE_Result_Root != nullptr && VIRE_Result_Root->count == 1) {
        Build_VIRE_Plate_Elements(Plate_Elements_from_Outlines, Plate_Elements_Negative_Reduction);
    }
    // The stress points of the current section are stored from the packed copy: a cut copy would leave the
    // lines beyond it without stresses.
    const bool cut =
        Cur_VIRE_Section.packed_node_count < Count_Nodes() || Cur_VIRE_Section.packed_line_count < Count_Lines();
    // A cut is returned without Fail: the results stay, build_state is untouched and a repeated
    // call analyses again. For example, 60 nodes in the list against 50 packed ones give
    // VIRE_Packing_Cut.
    return cut ? VIRE_Packing_Cut : VIRE_Analysed;
}

} // namespace

int Analyse_VIRE_Section()
{
    const int prepared = Prepare_Analysis();
    if (prepared != VIRE_Analysed) {
        return prepared;
    }
    return Is_VIRE_Outline_Model() ? Analyse_Outline_Model() : Analyse_VIRE_Centreline_Model();
}

int Calc_VIRE_Section()
{
    // The section is replaced behind the current-section builder's back: its cached build is stale.
    Invalidate_Section_Cache();
    // The invalidation comes first and so takes effect even when the analysis returns a fault.
    return Analyse_VIRE_Section();
}
