#pragma once
// Node renumbering for a small skyline profile: a level-structure numbering from the ends
// of a pseudo-diameter of the node graph (after Gibbs, Poole and Stockmeyer), kept only when
// it, or its reverse, has a strictly smaller profile than the given numbering and its reverse.

#include <array>
#include <span>
#include <vector>

/// Node graph in compressed rows: the neighbours of node i are Neighbours[Start[i] .. Start[i+1]).
struct NODE_GRAPH
{
    std::vector<int> Start;
    std::vector<int> Neighbours;

    int Node_Count() const { return int(Start.size()) - 1; }
    int Degree(int i) const { return Start[i + 1] - Start[i]; }
    std::span<const int> Of(int i) const
    {
        return {Neighbours.data() + Start[i], std::size_t(Start[i + 1] - Start[i])};
    }
};

/// Neighbour lists growing inside one fixed capacity: node i's neighbours stand at Lists[Start[i]] onwards, followed
/// by Free[i] unused slots up to Start[i + 1].
struct ADJACENCY_SLOTS
{
    std::vector<int> Lists; ///< the whole capacity
    std::vector<int> Start; ///< n + 1 entries
    std::vector<int> Free;  ///< n entries
    int Entries = 0;        ///< neighbour entries held

    int Node_Count() const { return int(Free.size()); }
    int Used(int i) const { return Start[i + 1] - Start[i] - Free[i]; }
};

/// Empty lists of n nodes without free slots in a capacity of `capacity` entries.
ADJACENCY_SLOTS Start_Adjacency_Slots(int n, int capacity);
/// Compacts the lists (free slots removed) and then gives every node `extra` free slots. False, with nothing changed,
/// when the capacity cannot hold them.
bool Resize_Adjacency_Slots(ADJACENCY_SLOTS& slots, int extra);
/// Puts b into a's list unless it is there. A node without a free slot makes room by spreading what is left of the
/// capacity evenly over all nodes; when that share is 0 the entry is lost (false).
bool Add_Adjacency_Entry(ADJACENCY_SLOTS& slots, int a, int b);

/// Neighbour entries each node may take on average: the capacity of the adjacency is this times the node count.
inline constexpr int Adjacency_Entries_per_Node = 10;

/// Graph of the compact node numbers (0-based) of the elements whose four nodes are numbered, built inside a
/// capacity of 10 entries a node (a node with more neighbours than the capacity leaves room for loses the rest,
/// which costs profile, not equations); each list in ascending order.
NODE_GRAPH Build_Node_Adjacency(std::span<const std::array<int, 4>> elements, std::span<const int> compact,
                                int node_count);

/// Measures of a numbering. Bandwidth: the largest |new(i) - new(j)| over neighbours. Profile: the
/// sum over nodes of new(i) minus the smallest new number among i and its neighbours.
struct NUMBERING_MEASURES
{
    int Bandwidth = 0;
    long long Profile = 0;
    long long Lower_Neighbours = 0; ///< neighbour entries numbered below their node
};

/// Measures the numbering (0-based new numbers; an empty span is the identity), or with
/// reversed set the numbering n - 1 - new.
NUMBERING_MEASURES Calc_Bandwidth_and_Profile(const NODE_GRAPH& graph, std::span<const int> numbering, bool reversed);

/// Which numbering Renumber_Nodes kept.
enum NUMBERING_CHOICE
{
    NUMBERING_GIVEN = 0,
    NUMBERING_GIVEN_REVERSED = 1,
    NUMBERING_NEW = 2,
    NUMBERING_NEW_REVERSED = 3,
};

enum NUMBERING_CRITERION
{
    COMPARE_PROFILES = 0,
    COMPARE_BANDWIDTHS = 1,
};

struct BEST_NUMBERING
{
    int Choice = NUMBERING_GIVEN;
    std::vector<int> Numbering; ///< 0-based new number of each node
};

/// How the nodes of one level are taken. Each rule starts a level, or goes on when no node of the level meets it,
/// with the first unnumbered node of the level in ascending degree.
enum LEVEL_RULE
{
    LEVEL_RULE_GPS = 0,           ///< the unnumbered level neighbours of each numbered node, visited in numbering order
    LEVEL_RULE_CUTHILL_MCKEE = 1, ///< next: the node whose earliest-numbered neighbour is earliest (Cuthill-McKee)
    LEVEL_RULE_KING = 2, ///< next: of the nodes next to numbered ones, the one with fewest unnumbered neighbours
};

/// Numbers the nodes that have a level (level[i] >= 0, levels counted from 0) level by level by the rule; nodes
/// without a level get -1. Within a level the candidates are sorted by ascending degree, ties in node order.
std::vector<int> Number_Levels(const NODE_GRAPH& graph, std::span<const int> level, int rule);

/// The level-structure numbering of the whole graph (component by component from the end of smaller degree of a
/// pseudo-diameter, on the combined level structure of both ends; nodes without neighbours last) with the nodes of
/// each level taken by the rule. LEVEL_RULE_GPS is the numbering that Select_Best_Numbering tries.
std::vector<int> Number_Graph_by_Levels(const NODE_GRAPH& graph, int rule);

/// The best of the given numbering, its reverse, the level-structure numbering and its reverse by
/// the criterion; a candidate replaces the best so far only when strictly better.
BEST_NUMBERING Select_Best_Numbering(const NODE_GRAPH& graph, int criterion);

/// compact: one entry per mesh node, 1..n for the used nodes (0 for unused) on entry; the new
/// number 1..n on return when a better numbering was found. Returns the choice.
int Renumber_Nodes(std::span<const std::array<int, 4>> elements, std::span<int> compact, int used_count);
