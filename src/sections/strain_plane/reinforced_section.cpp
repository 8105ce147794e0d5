/*
 * Assembles a section from plain coordinate arrays: copies of the two material lines first, then
 * the outline as one group of edges, then a point group for each bar. The groups refer to the line
 * copies, so the lines have to be in the section before them. Each helper frees an object the
 * section did not accept; once accepted, it belongs to the section. That lets
 * Build_Reinforced_Section undo a failure at any later stage by freeing the section alone.
 */
#include "sections/strain_plane/reinforced_section.h"

#include "sections/strain_plane/builtin_lines.h"

namespace {

constexpr int Outline_Group_Id = 1;
constexpr int First_Bar_Group_Id = 2;

// The section gets its own clone, so the given or built-in line stays untouched and its owner
// keeps it. A null return means that nothing was added.
XMASQUE_STRESS_STRAIN_LINE* Add_Line_Copy(XMASQUE_SECTION* s, const XMASQUE_STRESS_STRAIN_LINE* given,
                                          const char* default_name)
{
    const XMASQUE_STRESS_STRAIN_LINE* source =
        given != nullptr ? given : Find_Predefined_Stress_Strain_Line(default_name);
    XMASQUE_STRESS_STRAIN_LINE* copy = Clone_XMASQUE_Stress_Strain_Line(source);
    if (copy != nullptr && Add_XMASQUE_Stress_Strain_Line(s, copy) == 0) {
        Free_XMASQUE_Stress_Strain_Line(copy);
        return nullptr;
    }
    return copy;
}

XMASQUE_NODE* Add_Node(XMASQUE_SECTION* s, int id, double y, double z)
{
    XMASQUE_NODE* node = New_XMASQUE_Node(id, y, z);
    if (node != nullptr && Add_XMASQUE_Node(s, node) == 0) {
        Free_XMASQUE_Node(node);
        return nullptr;
    }
    return node;
}

bool Add_Outline(XMASQUE_SECTION* s, XMASQUE_STRESS_STRAIN_LINE* line, int count, const double* y, const double* z)
{
    XMASQUE_GROUP* group = New_XMASQUE_Group(Outline_Group_Id, line);
    // The group joins the section while still empty, so that a later failure needs no clean-up
    // here.
    if (group == nullptr || Add_XMASQUE_Group(s, group) == 0) {
        Free_XMASQUE_Group(group);
        return false;
    }
    auto add_edge = [&](int edge_id, XMASQUE_NODE* from, XMASQUE_NODE* to) {
        XMASQUE_EDGE* edge = New_XMASQUE_Edge(edge_id, from, to, 0.0);
        if (edge == nullptr || Add_XMASQUE_Edge(s, edge) == 0) {
            Free_XMASQUE_Edge(edge);
            return false;
        }
        // The edge already belongs to the section at this point; if the group refuses it, it must
        // not be freed here.
        return Add_Edge_to_XMASQUE_Group(group, edge) != 0;
    };
    XMASQUE_NODE* first = Add_Node(s, 1, y[0], z[0]);
    XMASQUE_NODE* previous = first;
    if (first == nullptr) {
        return false;
    }
    // Edge i runs from point i to point i + 1, counted from 1. Four points give edges 1-2, 2-3 and
    // 3-4, and the closing edge 4 runs from 4 to 1, so the caller should not repeat the first
    // point at the end.
    for (int i = 1; i < count; ++i) {
        XMASQUE_NODE* node = Add_Node(s, i + 1, y[i], z[i]);
        if (node == nullptr || !add_edge(i, previous, node)) {
            return false;
        }
        previous = node;
    }
    if (!add_edge(count, previous, first)) { // the closing edge
        return false;
    }
    return true;
}

bool Add_Bars(XMASQUE_SECTION* s, XMASQUE_STRESS_STRAIN_LINE* line, int count, const double* y, const double* z,
              const double* area)
{
    for (int i = 0; i < count; ++i) {
        XMASQUE_NODE* node = Add_Node(s, i + 1, y[i], z[i]);
        // A group per bar lets each one carry its own area; the ids run on from 2, after the
        // outline group.
        XMASQUE_GROUP* group = New_XMASQUE_Point_Group(First_Bar_Group_Id + i, line);
        if (node == nullptr || group == nullptr || Add_XMASQUE_Group(s, group) == 0) {
            Free_XMASQUE_Group(group);
            return false;
        }
        if (Add_Point_to_XMASQUE_Group(group, node, area[i]) == nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace

XMASQUE_SECTION* Build_Reinforced_Section(int id, int outline_count, const double* y, const double* z, int bar_count,
                                          const double* bar_y, const double* bar_z, const double* bar_area,
                                          const XMASQUE_STRESS_STRAIN_LINE* concrete_line,
                                          const XMASQUE_STRESS_STRAIN_LINE* steel_line)
{
    constexpr int Min_Outline_Points = 3;
    // Arguments are checked before anything is allocated. With fewer than three points the outline
    // is left out and its arrays are not read.
    if (outline_count >= Min_Outline_Points && (y == nullptr || z == nullptr || concrete_line == nullptr)) {
        return nullptr;
    }
    if (bar_count > 0 && (bar_y == nullptr || bar_z == nullptr || bar_area == nullptr || steel_line == nullptr)) {
        return nullptr;
    }
    XMASQUE_SECTION* s = New_XMASQUE_Section(id, 0);
    if (s == nullptr) {
        return nullptr;
    }
    // Both lines are added even if the outline or the bars are missing, and the build fails when
    // either cannot be made.
    XMASQUE_STRESS_STRAIN_LINE* concrete = Add_Line_Copy(s, concrete_line, "B25");
    XMASQUE_STRESS_STRAIN_LINE* steel = Add_Line_Copy(s, steel_line, "BSt 500 SA");
    bool ok = concrete != nullptr && steel != nullptr;
    if (ok && outline_count >= Min_Outline_Points) {
        ok = Add_Outline(s, concrete, outline_count, y, z);
    }
    if (ok && bar_count > 0) {
        ok = Add_Bars(s, steel, bar_count, bar_y, bar_z, bar_area);
    }
    if (!ok) {
        // Releases whatever the helpers had added up to the failure.
        Free_XMASQUE_Section(s);
        return nullptr;
    }
    return s;
}

const XMASQUE_STRESS_STRAIN_LINE* Find_Predefined_Stress_Strain_Line_Entry(const char* name)
{
    return Find_Predefined_Stress_Strain_Line(name);
}
