/*
 * Finds the closed cells of the line graph by a breadth-first search and hands them out as
 * oriented chains of lines. Find_VIRE_Cells fills the shared tree and cells; one pair of functions
 * then iterates over a chain, and another tells the shear walk where to start or which cell to cut
 * open next. Tree records refer to each other by index, because the vector grows during the
 * search. The iterator has a single static state, so starting a second cell walk ends the first.
 * The search uses the lines' element field as its visited mark.
 */
#include "sections/thin_walled/cell_chains.h"

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <unordered_map>

VIRE_CELL_CHAINS VIRE_Cell_Chains = {-1, {}, {}};

namespace {

struct CELL_WALK
{
    // With -1 Next_Cell_Line returns null until a walk has been started.
    int cell = -1;
    int other = -1;
    std::size_t position = 0;
};

CELL_WALK Walk;

constexpr int No_Parent = -1;

// Both directions are compared, since a chain may pass a line against the line's own direction.
VIRE_LINE* Line_Between(const VIRE_NODE* a, const VIRE_NODE* b)
{
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if ((L->start_node == a && L->end_node == b) || (L->start_node == b && L->end_node == a)) {
            return L;
        }
    }
    return nullptr;
}

// The root is recognised by its node as well as by an empty list: a partner added to the root by a
// closing line is not a parent, and following it could keep Ancestors from ending.
int Parent_of(const VIRE_TREE_NODE& t)
{
    return t.partners.empty() || t.node == VIRE_Cell_Chains.tree.front().node ? No_Parent : t.partners.front();
}

/// Indices from the record up to the root, the record first.
std::vector<int> Ancestors(int record)
{
    std::vector<int> path;
    for (int r = record; r != No_Parent; r = Parent_of(VIRE_Cell_Chains.tree[static_cast<std::size_t>(r)])) {
        path.push_back(r);
    }
    return path;
}

/// The chain e -> v, v -> u closed through the tree: down from the common ancestor of e and u to e, then
/// e -> v, v -> u, and up from u to the common ancestor.
std::vector<VIRE_CELL_LINK> Close_Cell(int e, int v, int u)
{
    const std::vector<VIRE_TREE_NODE>& tree = VIRE_Cell_Chains.tree;
    const auto node = [&tree](int r) { return tree[static_cast<std::size_t>(r)].node; };
    const std::vector<int> up_u = Ancestors(u);
    std::vector<int> down_e;
    int common = No_Parent;
    if (e != No_Parent) {
        // The first ancestor of e that also lies on u's path is the lowest common one, so the tree
        // lines above it, which both paths share, stay out of the cell.
        for (const int r : Ancestors(e)) {
            if (std::find(up_u.begin(), up_u.end(), r) != up_u.end()) {
                common = r;
                break;
            }
            down_e.push_back(r);
        }
        std::reverse(down_e.begin(), down_e.end());
    } else {
        common = v; // v is the root without partners: the tree path from u leads back to it
    }
    if (common == No_Parent) { // only a broken tree has two branches without a common root
        Print_VIRE_Message("Chaos: keine gemeinsame Wurzel der Zelle!\n");
        return {};
    }
    // Example: a square with records 0 (root), 1 and 2 (children of 0) and 3 (child of 1) is
    // closed by the line between 3 and 2. With e = 1, v = 3, u = 2 and the common ancestor 0 the
    // links are 0-1, 1-3, 3-2 and 2-0.
    std::vector<VIRE_CELL_LINK> chain;
    int from = common;
    if (e != No_Parent) {
        for (const int r : down_e) {
            chain.push_back({node(from), node(r), nullptr});
            from = r;
        }
        chain.push_back({node(from), node(v), nullptr});
    }
    chain.push_back({node(v), node(u), nullptr});
    // Stops at the common ancestor; if u itself is that ancestor, no link is added.
    for (std::size_t i = 0; i + 1 < up_u.size() && up_u[i] != common; ++i) {
        chain.push_back({node(up_u[i]), node(up_u[i + 1]), nullptr});
    }
    for (VIRE_CELL_LINK& link : chain) {
        link.line = Line_Between(link.a, link.b);
        // The link stays in the chain with a null line, and Next_Cell_Line passes over it.
        if (link.line == nullptr) {
            Print_VIRE_Message("Chaos: keine (Zell)-Linie gefunden!\n");
        }
    }
    return chain;
}

} // namespace

// The tree and its node pointers are not released; they stay until the next search.
void Release_VIRE_Cell_Chains()
{
    VIRE_Cell_Chains.cells.clear();
    VIRE_Cell_Chains.cell_count = -1;
}

int Find_VIRE_Cells()
{
    VIRE_CELL_CHAINS& c = VIRE_Cell_Chains;
    c.tree.clear();
    c.cells.clear();
    c.cell_count = 0;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        L->element = 0;
    }
    if (VIRE_State.node_head == nullptr) {
        return 0;
    }
    std::unordered_map<const VIRE_NODE*, int> record;
    c.tree.push_back({VIRE_State.node_head, {}, {}, 0});
    record[VIRE_State.node_head] = 0;
    // The tree doubles as the queue: records appended inside the loop are visited later, which
    // gives the breadth-first order.
    for (std::size_t q = 0; q < c.tree.size(); ++q) {
        const int u = static_cast<int>(q);
        VIRE_NODE* un = c.tree[q].node;
        for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
            // A line marked at one end is skipped at the other, so the line to the parent is not
            // mistaken for a closing line.
            if (L->element != 0 || (L->start_node != un && L->end_node != un)) {
                continue;
            }
            L->element = 1;
            VIRE_NODE* vn = L->start_node == un ? L->end_node : L->start_node;
            const auto found = record.find(vn);
            if (found == record.end()) {
                const int v = static_cast<int>(c.tree.size());
                record[vn] = v;
                c.tree.push_back({vn, {u}, {}, 0});
                // The append above may have moved the records, so the parent is addressed through
                // its index again and not through a reference.
                c.tree[q].children.push_back(v);
                continue;
            }
            const int v = found->second;
            VIRE_TREE_NODE& tv = c.tree[static_cast<std::size_t>(v)];
            // The chain starts at the last partner, which need not be the parent. With parent p
            // and closing lines from u1 and then u2, the cells at v run p-v-u1 and u1-v-u2, so the
            // two share the line u1-v.
            const int e = tv.partners.empty() ? No_Parent : tv.partners.back();
            tv.partners.push_back(u);
            c.cells.push_back(Close_Cell(e, v, u));
        }
    }
    int nodes = 0;
    for (const VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        ++nodes;
    }
    // A cell that could not be closed (a broken tree) would carry no shear flow: the section fails as one that is
    // not connected does, instead of being analysed without that cell.
    const bool cell_missing =
        std::any_of(c.cells.begin(), c.cells.end(), [](const auto& chain) { return chain.empty(); });
    // The tree holds one record per reached node, so a size below the node count means that some
    // nodes were not reached.
    if (static_cast<int>(c.tree.size()) < nodes || cell_missing) {
        c.cell_count = -1;
        return 0;
    }
    c.cell_count = static_cast<int>(c.cells.size());
    return nodes;
}

const VIRE_CELL_LINK* Find_Cell_Link(int cell, const VIRE_LINE* line)
{
    if (cell < 0 || cell >= static_cast<int>(VIRE_Cell_Chains.cells.size())) {
        return nullptr;
    }
    for (const VIRE_CELL_LINK& link : VIRE_Cell_Chains.cells[static_cast<std::size_t>(cell)]) {
        if (link.line == line) {
            return &link;
        }
    }
    return nullptr;
}

void Start_Cell_Line_Walk(int cell, int other)
{
    Walk = {cell, other, 0};
}

VIRE_LINE* Next_Cell_Line(int* sign)
{
    if (Walk.cell < 0 || Walk.cell >= static_cast<int>(VIRE_Cell_Chains.cells.size())) {
        return nullptr;
    }
    const std::vector<VIRE_CELL_LINK>& chain = VIRE_Cell_Chains.cells[static_cast<std::size_t>(Walk.cell)];
    while (Walk.position < chain.size()) {
        // The position moves on before the link is tested, so the next call resumes behind the
        // line returned here.
        const VIRE_CELL_LINK& link = chain[Walk.position++];
        if (link.line == nullptr) {
            continue;
        }
        const bool forward = link.a == link.line->start_node;
        if (Walk.other < 0) {
            *sign = forward ? 1 : -1;
            return link.line;
        }
        // The chains are compared by the node from which they enter the line. The same node gives
        // +1; opposite senses give -1, which makes the coupling term of the two cells negative.
        const VIRE_CELL_LINK* shared = Find_Cell_Link(Walk.other, link.line);
        if (shared != nullptr) {
            *sign = (shared->a == link.a) ? 1 : -1;
            return link.line;
        }
    }
    return nullptr;
}

void Reset_VIRE_Shear_Walk()
{
    for (VIRE_TREE_NODE& t : VIRE_Cell_Chains.tree) {
        t.stack = static_cast<int>(t.partners.size());
    }
}

VIRE_NODE* Next_Shear_Walk_Start(VIRE_LINE** line)
{
    *line = nullptr;
    // Nodes with one line left come first, because the sums of their other lines have already
    // arrived. A cell is cut only when no such node remains. The caller keeps packed_index up to
    // date.
    for (VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        if (N->packed_index == 1) {
            return N;
        }
    }
    std::vector<VIRE_TREE_NODE>& tree = VIRE_Cell_Chains.tree;
    for (VIRE_TREE_NODE& t : tree) {
        // Slot 0 is the parent, so cutting ends at a stack of 1. Partners {1, 2} start with a
        // stack of 2: the line to record 2 is returned once, and the stack falls to 1.
        if (t.stack <= 1) {
            continue;
        }
        const int partner = t.partners[static_cast<std::size_t>(t.stack - 1)];
        *line = Line_Between(t.node, tree[static_cast<std::size_t>(partner)].node);
        --t.stack;
        return t.node;
    }
    return nullptr;
}
