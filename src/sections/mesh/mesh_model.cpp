// The generator's tables, lists and counters, and the operations that make and release their records.

#include "sections/mesh/mesh_model.h"

#include <algorithm>
#include <cstdio>

namespace mesh {

// The three tables hold their records by value, so growing one after pointers into it were taken
// would leave those dangling. The lists below own records through unique_ptr and may grow while
// pointers are in use.
std::vector<POINT> Net_Points;
std::vector<LINE> Net_Lines;
std::vector<AREA> Net_Areas;
std::vector<std::unique_ptr<NODE>> Net_Nodes;
std::vector<std::unique_ptr<ELEMENT>> Net_Elements;
std::vector<std::unique_ptr<PLYNOD>> Net_Front;
// Live records only, so this can be smaller than the size of the list, which keeps removed ones.
int Net_Node_Count = 0;
int Net_Element_Count = 0;

int Net_Node_Counter = 1;
int Net_Element_Counter = 1;
double Net_Size_Factor = 1.0;
int Net_Display = 0;
int Net_Trace_Level = 0;
int Net_Fatal = 0;
double Net_Meshed_Area = 0.0;
double Net_Total_Area = 0.0;

namespace {

/// The creation order of front nodes.
long Front_Sequence = 0;

/// The patch of a node in a mesh of triangles holds about six elements.
constexpr std::size_t Initial_Patch_Capacity = 8;

} // namespace

// The number stays 0 until the caller sets it, and the list keeps ownership of the returned node.
NODE* New_Net_Node()
{
    Net_Nodes.push_back(std::make_unique<NODE>());
    Net_Nodes.back()->patch.reserve(Initial_Patch_Capacity);
    ++Net_Node_Count;
    return Net_Nodes.back().get();
}

void Delete_Net_Node(NODE* node)
{
    // A second delete of the same node does nothing, so the live count drops only once.
    if (node == nullptr || node->removed) {
        return;
    }
    node->removed = true;
    node->patch.clear();
    --Net_Node_Count;
}

ELEMENT* New_Net_Element()
{
    Net_Elements.push_back(std::make_unique<ELEMENT>());
    ++Net_Element_Count;
    return Net_Elements.back().get();
}

void Delete_Net_Element(ELEMENT* element)
{
    if (element == nullptr || element->removed) {
        return;
    }
    element->removed = true;
    --Net_Element_Count;
}

void Add_Element_to_NodePatch(NODE* node, ELEMENT* element)
{
    node->patch.push_back(element);
}

void Erase_Element_from_NodePatch(NODE* node, ELEMENT* element)
{
    auto& patch = node->patch;
    const auto found = std::find(patch.begin(), patch.end(), element);
    if (found != patch.end()) {
        patch.erase(found);
        return;
    }
    std::printf("Erase_Element_from_NodePatch: [%d] No Element\n... ", element != nullptr ? element->number : 0);
    for (const ELEMENT* e : patch) {
        std::printf(" %d", e != nullptr ? e->number : 0);
    }
    std::printf("\n");
    if (!patch.empty()) {
        patch.pop_back();
    }
}

PLYNOD* New_Front_Node()
{
    Net_Front.push_back(std::make_unique<PLYNOD>());
    // Neither clearing the front nor Free_Net resets the sequence, so it keeps rising across areas
    // and attempts.
    Net_Front.back()->sequence = ++Front_Sequence;
    return Net_Front.back().get();
}

// Destroys the records, so no pointer to a front node that has left may be used afterwards. Those
// still on the front keep their addresses, as only the owning pointers move.
void Purge_Front()
{
    std::erase_if(Net_Front, [](const std::unique_ptr<PLYNOD>& p) { return !Is_on_Front(*p); });
}

// A null area releases the line vectors alone. Afterwards Get_Line_Size falls back to half the
// line's length.
void Free_Size_Fields(AREA* area)
{
    if (area != nullptr) {
        area->grid = DMATRIX{};
    }
    for (LINE& line : Net_Lines) {
        line.size = DVECTOR{};
    }
}

// Leaves the counters and switches alone. Generate_Net relies on this when it derives the next
// factor from Net_Size_Factor after the call.
void Free_Net()
{
    Net_Front.clear();
    Net_Elements.clear();
    Net_Nodes.clear();
    Net_Areas.clear();
    Net_Lines.clear();
    Net_Points.clear();
    Net_Node_Count = 0;
    Net_Element_Count = 0;
}

// Computed from the nodes' present coordinates and not stored, so it follows every move of a node.
double Element_Area(const ELEMENT& e)
{
    return Triangle_Area(e.node[0]->x, e.node[0]->y, e.node[1]->x, e.node[1]->y, e.node[2]->x, e.node[2]->y);
}

} // namespace mesh
