// Limit strains and limit stresses of the plastic limit-stress method at the nodes of the triangulated outline:
// the normal stress from the limit strain state of the shear-reduced section, the shear stress from the elastic
// shear flow scaled to the shear level f_τ,pl.

#include <cmath>
#include <cstdio>

#include "base/text_output.h"
#include "sections/checks/plo_steps.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/thin_walled/material_section.h"
#include "sections/thin_walled/outline_triangulation.h"

namespace {

// Turns a finished limit state into strain, normal, shear and equivalent stress at triangulation
// nodes, and into their minima and maxima over the whole outline, one line or one group. The range
// queries differ only in the filter they hand to Run_Nodes, which evaluates the selected nodes one
// by one through Calc_PLO_Node_Result. That function looks up the section and the node's group and
// passes them to the full node calculation. The engine's flags are shared state, changed just for
// the strain query and put back right after it. Stresses leave here in kN/cm².
constexpr double cm_to_m = 0.01;
// 1 m² is 10000 cm², so 235000 kN/m² from the engine becomes 23.5 kN/cm².
constexpr double kN_per_m2_to_kN_per_cm2 = 0.0001;
constexpr int Stress_Sigma = 0, Stress_Tau = 1, Stress_Sigma_v = 2, Stress_Count = 3;

/// Running extremes of ε and {σ, τ, σ_v}; the first node sets both ends.
struct EXTREMES
{
    bool Any = false;
    bool All_Ok = true;
    double eps_min = 0.0, eps_max = 0.0;
    double minimum[Stress_Count] = {}, maximum[Stress_Count] = {};

    // Starting from the zero defaults would pull 0 into the range: for stresses between -20 and -5
    // the maximum would come out as 0 instead of -5. Each component is tracked on its own, so the
    // extremes of σ, τ and σ_v may belong to different nodes.
    void Add(double eps, const double s[Stress_Count])
    {
        if (!Any) {
            eps_min = eps_max = eps;
            for (int i = 0; i < Stress_Count; ++i)
                minimum[i] = maximum[i] = s[i];
            Any = true;
            return;
        }
        eps_min = std::fmin(eps_min, eps);
        eps_max = std::fmax(eps_max, eps);
        for (int i = 0; i < Stress_Count; ++i) {
            minimum[i] = std::fmin(minimum[i], s[i]);
            maximum[i] = std::fmax(maximum[i], s[i]);
        }
    }
};

// Select_Line_Id matches the line number, Select_Group the node's line_index; Select_All ignores
// the value passed with it.
enum NODE_SELECTION : int
{
    Select_All,
    Select_Line_Id,
    Select_Group,
};

bool Selected(const DWQBTRI_NODE& node, NODE_SELECTION selection, int value)
{
    switch (selection) {
    case Select_Line_Id:
        return node.line_id == value;
    case Select_Group:
        return node.line_index == value;
    case Select_All:
        break;
    }
    return true;
}

// A node that fails is reported and left out, the others still count, and the return value becomes
// 0; the extremes written are then those of the remaining nodes. If the filter matches no node,
// the extremes are zero and the result is 1.
int Run_Nodes(const DWQBTRI* tri, NODE_SELECTION selection, int value, const PLO_RESULT* result,
              const PLO_LINE_TABLE* table, double* eps_min, double* eps_max, double minimum[3], double maximum[3])
{
    EXTREMES x;
    const int count = tri != nullptr && tri->nodes != nullptr && result != nullptr ? tri->node_count : 0;
    // A positive count already implies that both pointers are set, so this starts as false just
    // for a null triangulation or a null result; a triangulation without nodes counts as success.
    x.All_Ok = count > 0 || (tri != nullptr && result != nullptr);
    for (int i = 0; i < count; ++i) {
        const DWQBTRI_NODE& node = tri->nodes[i];
        if (!Selected(node, selection, value))
            continue;
        double eps = 0.0, s[Stress_Count] = {};
        if (Calc_PLO_Node_Result(&node, result, table, &eps, s) == 0) {
            Print_Numeric_Diagnostic("Fehler in Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result\n");
            x.All_Ok = false;
            continue;
        }
        x.Add(eps, s);
    }
    // Every output is optional; the line report, for instance, asks for no strains.
    if (eps_min != nullptr)
        *eps_min = x.eps_min;
    if (eps_max != nullptr)
        *eps_max = x.eps_max;
    for (int i = 0; i < Stress_Count; ++i) {
        if (minimum != nullptr)
            minimum[i] = x.minimum[i];
        if (maximum != nullptr)
            maximum[i] = x.maximum[i];
    }
    return x.All_Ok ? 1 : 0;
}

} // namespace

// On failure the return value is 0 and the outputs that were passed are set to zero, so a caller
// never sees a half-finished value.
int Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQBTRI_NODE* node, XMASQUE_SECTION* section,
                                                    const XMASQUE_GROUP* group, const PLO_RESULT* result,
                                                    const PLO_LINE_TABLE* table, double* strain, double stresses[3])
{
    double eps = 0.0, sigma = 0.0;
    bool ok = node != nullptr && section != nullptr && group != nullptr && result != nullptr;
    if (ok) {
        STRAIN_PLANE plane = To_Strain_Plane(result->Limit_Plane);
        // When the limit state was found without the bimoment, the twist is cleared so that no
        // warping strain enters the node's strain.
        const bool warping = (result->Flags & PLO_Bimoment_Dropped) == 0;
        if (!warping)
            plane.omega = 0.0;
        // The limit state found with the bimoment holds the warping strain ω·(own strain of the line's group); the
        // method restored the engine's flags when it ended, so the group strains are switched on for this query.
        const int flags = Get_Strain_Plane_Flags();
        if (warping)
            Set_Strain_Plane_Flags(flags | Strain_Plane_Group_Strains);
        // Node coordinates are in cm and the engine works in metres: y = 15 becomes 0.15.
        ok =
            Calc_Group_Strain_at_Point(section, group, &plane, node->y * cm_to_m, node->z * cm_to_m, &eps, &sigma) != 0;
        // Runs whether or not the query succeeded; an early return above it would leave the group
        // strains switched on for later users of the engine.
        Set_Strain_Plane_Flags(flags);
    }
    double s[Stress_Count] = {};
    if (ok) {
        s[Stress_Sigma] = sigma * kN_per_m2_to_kN_per_cm2;
        // The shear stress belongs to the line, not to the node: all nodes with the same line_id
        // get the same τ. Without a table or a matching row it is 0.
        const PLO_LINE_ROW* row = Find_PLO_Line_Row(table, node->line_id, nullptr);
        s[Stress_Tau] = row != nullptr ? result->f_tau * row->Shear.Tau_max : 0.0;
        // With σ = 20 and τ = 5 kN/cm² this gives √(400 + 75) = 21.8 kN/cm².
        s[Stress_Sigma_v] = std::sqrt(s[Stress_Sigma] * s[Stress_Sigma] + 3.0 * s[Stress_Tau] * s[Stress_Tau]);
    } else {
        // The failed query may already have written a strain.
        eps = 0.0;
    }
    if (strain != nullptr)
        *strain = eps;
    if (stresses != nullptr) {
        for (int i = 0; i < Stress_Count; ++i)
            stresses[i] = s[i];
    }
    return ok ? 1 : 0;
}

// The group is found from the node's line_id; a missing node, section or group ends in the zeroed
// failure result of the function called here.
int Calc_PLO_Node_Result(const DWQBTRI_NODE* node, const PLO_RESULT* result, const PLO_LINE_TABLE* table,
                         double* strain, double stresses[3])
{
    XMASQUE_SECTION* section = Get_VIRE_Material_Section_If_Valid();
    const XMASQUE_GROUP* group = node != nullptr ? Get_VIRE_Section_Group(section, node->line_id) : nullptr;
    return Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, section, group, result, table, strain, stresses);
}

int Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQBTRI* triangulation, const PLO_RESULT* result,
                                                           const PLO_LINE_TABLE* table, double* eps_min,
                                                           double* eps_max, double minimum[3], double maximum[3])
{
    return Run_Nodes(triangulation, Select_All, 0, result, table, eps_min, eps_max, minimum, maximum);
}

int Calc_VIRE_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQBTRI* triangulation, int line_id,
                                                              const PLO_RESULT* result, const PLO_LINE_TABLE* table,
                                                              double* eps_min, double* eps_max, double minimum[3],
                                                              double maximum[3])
{
    return Run_Nodes(triangulation, Select_Line_Id, line_id, result, table, eps_min, eps_max, minimum, maximum);
}

// The group number is compared with the node's line_index, not with its line_id.
int Calc_PLO_Node_Group_MinMax(const DWQBTRI* triangulation, int group, const PLO_RESULT* result,
                               const PLO_LINE_TABLE* table, double* eps_min, double* eps_max, double minimum[3],
                               double maximum[3])
{
    return Run_Nodes(triangulation, Select_Group, group, result, table, eps_min, eps_max, minimum, maximum);
}
