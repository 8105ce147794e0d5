// The checks of an area's mesh: closed fans around the interior nodes, and elements that tile the area.

#include "sections/mesh/mesh_smoothing.h"

#include <cmath>
#include <cstdio>

namespace mesh {

namespace {

/// Nodes with this many elements or more are not examined: no front makes them.
constexpr std::size_t Max_Examined_Patch = 100;
/// The elements must sum to the enclosed area to this share of it.
constexpr double Area_Sum_Tolerance = 1.0e-9;

int Index_in_Element(const ELEMENT& e, const NODE* node)
{
    for (int k = 0; k < 3; ++k) {
        if (e.node[k] == node) {
            return k;
        }
    }
    return -1;
}

/// The edge of the element opposite the node, in the element's cyclic order after it.
bool Opposite_Edge(const ELEMENT& e, const NODE* node, const NODE** from, const NODE** to)
{
    const int k = Index_in_Element(e, node);
    if (k < 0) {
        return false;
    }
    *from = e.node[(k + 1) % 3];
    *to = e.node[(k + 2) % 3];
    return true;
}

bool Is_Closed_Fan(const NODE& node)
{
    const auto& patch = node.patch;
    if (patch.size() < 2) {
        return false;
    }
    const NODE* first_from = nullptr;
    const NODE* current = nullptr;
    if (!Opposite_Edge(*patch[0], &node, &first_from, &current)) {
        return false;
    }
    std::vector<bool> used(patch.size(), false);
    used[0] = true;
    std::size_t used_count = 1;
    while (current != first_from && used_count < patch.size()) {
        bool found = false;
        for (std::size_t i = 1; i < patch.size() && !found; ++i) {
            const NODE* from = nullptr;
            const NODE* to = nullptr;
            if (!used[i] && Opposite_Edge(*patch[i], &node, &from, &to) && from == current) {
                used[i] = true;
                ++used_count;
                current = to;
                found = true;
            }
        }
        if (!found) {
            return false;
        }
    }
    return current == first_from && used_count == patch.size();
}

} // namespace

void Check_Net(AREA& area)
{
    int broken = 0;
    For_Each_Area_Node(area, [&](NODE& node) {
        if (Is_Free_Node(node) && node.patch.size() < Max_Examined_Patch && !Is_Closed_Fan(node)) {
            ++broken;
        }
    });
    if (Net_Trace_Level != 0) {
        if (broken > 0) {
            std::printf("Check_Net: %d Fehler-Patches gefunden\n", broken);
        } else {
            std::printf("Check_Net: alles ok\n");
        }
    }
    if (broken > 0) {
        Net_Fatal = 1;
    }
}

void Check_Net_Elements(const AREA& area, double front_area)
{
    double sum = 0.0;
    bool inverted = false;
    For_Each_Area_Element(area, [&](const ELEMENT& e) {
        const double a = Element_Area(e);
        inverted = inverted || !(a > 0.0);
        sum += a;
    });
    if (inverted || !(std::fabs(sum - front_area) <= Area_Sum_Tolerance * std::fabs(front_area))) {
        Net_Fatal = 1;
    }
}

} // namespace mesh
