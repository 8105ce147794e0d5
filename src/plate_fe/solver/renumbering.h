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

/// Graph of the compact node numbers (0-based) of the elements whose four nodes are numbered.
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

/// The best of the given numbering, its reverse, the level-structure numbering and its reverse by
/// the criterion; a candidate replaces the best so far only when strictly better.
BEST_NUMBERING Select_Best_Numbering(const NODE_GRAPH& graph, int criterion);

/// compact: one entry per mesh node, 1..n for the used nodes (0 for unused) on entry; the new
/// number 1..n on return when a better numbering was found. Returns the choice.
int Renumber_Nodes(std::span<const std::array<int, 4>> elements, std::span<int> compact, int used_count);
