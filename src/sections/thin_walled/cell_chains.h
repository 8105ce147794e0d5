#pragma once
// Closed cells of the centreline model as chains of lines: a breadth-first spanning tree of the nodes, in which
// every line that closes a cycle gives one cell, the fundamental cycle of that line, as a consistently oriented
// closed chain of links. Together the chains form a basis of the section's cycles (n_lines - n_nodes + 1 cells
// of a connected section). Also the iterator over the lines of a chain and the start points of the shear walk.

#include <vector>

struct VIRE_LINE;
struct VIRE_NODE;

/// One link of a cell chain: the line walked from node a to node b.
struct VIRE_CELL_LINK
{
    VIRE_NODE* a;
    VIRE_NODE* b;
    VIRE_LINE* line; ///< null when no line joins a and b
};

/// A node of the spanning tree, in the order the search reaches it.
struct VIRE_TREE_NODE
{
    VIRE_NODE* node = nullptr;
    std::vector<int> partners; ///< [0] the parent (none for the root), then the nodes whose lines closed a cell here
    std::vector<int> children;
    int stack = 0; ///< the shear walk's position in the partners, from the last to the first
};

/// The spanning tree and the cells of the last search.
struct VIRE_CELL_CHAINS
{
    int cell_count; ///< cells found; -1 when the nodes are not all connected (or released)
    std::vector<VIRE_TREE_NODE> tree;
    std::vector<std::vector<VIRE_CELL_LINK>> cells;
};

extern VIRE_CELL_CHAINS VIRE_Cell_Chains;

/// Builds the spanning tree and the cell chains of the current section and sets the cell count. Returns the
/// number of nodes reached, 0 for a section without nodes or one that is not connected.
int Find_VIRE_Cells();
/// Releases the chains; the cell count becomes -1.
void Release_VIRE_Cell_Chains();

/// Starts the iterator over the lines of cell `cell`; with `other` >= 0 only its lines shared with that cell.
void Start_Cell_Line_Walk(int cell, int other);
/// The next line of the walk, or null at its end. sign: +1 when the chain runs along the line from its start to
/// its end node (shared lines: when both chains pass it the same way), else -1.
VIRE_LINE* Next_Cell_Line(int* sign);

/// Sets every tree node's stack to its partner count before the shear walk.
void Reset_VIRE_Shear_Walk();
/// The next start of the open shear walk: the first node with exactly one unprocessed line (line null), else a
/// tree node with a cell-closing line still to cut (line set). Null when neither exists.
VIRE_NODE* Next_Shear_Walk_Start(VIRE_LINE** line);

/// The first link of the cell that walks the line, or null.
const VIRE_CELL_LINK* Find_Cell_Link(int cell, const VIRE_LINE* line);
