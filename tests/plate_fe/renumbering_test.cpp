// Node renumbering on rectangular meshes: the new numbering runs across the short side, and
// a numbering is replaced only by a strictly smaller profile.

#include "plate_fe/solver/renumbering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

struct GRID
{
    std::vector<std::array<int, 4>> Elements;
    int Nodes = 0;
};

/// nx x ny cells, nodes numbered up the columns as the plate solver numbers them.
GRID Make_Grid(int nx, int ny)
{
    GRID g;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const int first = i * (ny + 1) + j;
            g.Elements.push_back({first, first + ny + 1, first + ny + 2, first + 1});
        }
    }
    g.Nodes = (nx + 1) * (ny + 1);
    return g;
}

std::vector<int> Identity(int n)
{
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) {
        v[i] = i + 1;
    }
    return v;
}

long long Profile_of(const GRID& grid, const std::vector<int>& numbers)
{
    const std::vector<int> compact = Identity(grid.Nodes);
    const NODE_GRAPH g = Build_Node_Adjacency(grid.Elements, compact, grid.Nodes);
    std::vector<int> zero_based(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        zero_based[i] = numbers[i] - 1;
    }
    return Calc_Bandwidth_and_Profile(g, zero_based, false).Profile;
}

TEST(Renumbering, LongColumnsAreNumberedAcrossTheShortSide)
{
    const GRID tall = Make_Grid(30, 60);
    std::vector<int> numbers = Identity(tall.Nodes);
    const long long given = Profile_of(tall, numbers);
    EXPECT_NE(Renumber_Nodes(tall.Elements, numbers, tall.Nodes), NUMBERING_GIVEN);
    // Row by row across the 31 nodes of the short side: 2 (31 + 1) + ... per node.
    std::vector<int> rows(tall.Nodes);
    for (int i = 0; i <= 30; ++i) {
        for (int j = 0; j <= 60; ++j) {
            rows[i * 61 + j] = j * 31 + i + 1;
        }
    }
    EXPECT_EQ(Profile_of(tall, numbers), Profile_of(tall, rows));
    EXPECT_LT(Profile_of(tall, numbers), given);

    const GRID wide = Make_Grid(60, 30);
    std::vector<int> kept = Identity(wide.Nodes);
    EXPECT_EQ(Renumber_Nodes(wide.Elements, kept, wide.Nodes), NUMBERING_GIVEN);
    EXPECT_EQ(kept, Identity(wide.Nodes));
}

TEST(Renumbering, UnusedNodesKeepZeroAndSeparateGroupsAreNumberedApart)
{
    // Two 2 x 2 groups of cells in a 5 x 2 grid, the middle column of cells unused.
    GRID grid = Make_Grid(5, 2);
    std::vector<std::array<int, 4>> used;
    for (std::size_t e = 0; e < grid.Elements.size(); ++e) {
        if (e / 2 != 2) {
            used.push_back(grid.Elements[e]);
        }
    }
    std::vector<int> numbers(grid.Nodes, 0);
    int n = 0;
    for (const auto& e : used) {
        for (const int node : e) {
            if (numbers[node] == 0) {
                numbers[node] = ++n;
            }
        }
    }
    Renumber_Nodes(used, numbers, n);
    std::vector<int> seen(n + 1, 0);
    for (const int number : numbers) {
        ++seen[number];
    }
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(seen[k], 1) << k;
    }
}

TEST(Renumbering, BandwidthProfileAndTheBandwidthCriterion)
{
    // Identity numbering of a 3 x 2 grid (nodes up the columns of 3): the widest pair is
    // (i, i + 4) across a cell diagonal; in the first column each node sees 1 back, in the
    // others the bottom node 3 and the two above it 4.
    const GRID grid = Make_Grid(3, 2);
    std::vector<int> compact = Identity(grid.Nodes);
    const NODE_GRAPH g = Build_Node_Adjacency(grid.Elements, compact, grid.Nodes);
    const NUMBERING_MEASURES given = Calc_Bandwidth_and_Profile(g, {}, false);
    EXPECT_EQ(given.Bandwidth, 4);
    EXPECT_EQ(given.Profile, 1 + 1 + 3 * (3 + 4 + 4));
    EXPECT_EQ(given.Lower_Neighbours * 2, static_cast<long long>(g.Neighbours.size()));
    // The reversed numbering of a mesh symmetric under the reversal has the same measures.
    const NUMBERING_MEASURES reversed = Calc_Bandwidth_and_Profile(g, {}, true);
    EXPECT_EQ(reversed.Bandwidth, given.Bandwidth);
    EXPECT_EQ(reversed.Profile, given.Profile);
    const BEST_NUMBERING best = Select_Best_Numbering(g, COMPARE_BANDWIDTHS);
    EXPECT_LE(Calc_Bandwidth_and_Profile(g, best.Numbering, false).Bandwidth, given.Bandwidth);
}

/// A graph given by its edges, each list ascending.
NODE_GRAPH Graph_of(int n, std::initializer_list<std::pair<int, int>> edges)
{
    std::vector<std::vector<int>> lists(n);
    for (const auto& [a, b] : edges) {
        lists[a].push_back(b);
        lists[b].push_back(a);
    }
    NODE_GRAPH g;
    g.Start.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        std::sort(lists[i].begin(), lists[i].end());
        g.Start[i + 1] = g.Start[i] + int(lists[i].size());
        g.Neighbours.insert(g.Neighbours.end(), lists[i].begin(), lists[i].end());
    }
    return g;
}

TEST(Renumbering, CuthillMcKeeAndKingTakeTheLevelsTheirOwnWay)
{
    // Levels {0}, {1, 2}, {3, 4}, {5, 6, 7}; edges 0-1, 0-2, 2-3, 2-4, 1-4, 3-5, 3-6, 4-7. Degrees 2, 2, 3, 3, 3, 1,
    // 1, 1.
    const NODE_GRAPH g = Graph_of(8, {{0, 1}, {0, 2}, {2, 3}, {2, 4}, {1, 4}, {3, 5}, {3, 6}, {4, 7}});
    const std::vector<int> level = {0, 1, 1, 2, 2, 3, 3, 3};
    // By hand. Level 1 in ascending degree: 1, 2, both next to 0: 1 gets 1, 2 gets 2.
    // GPS and Cuthill-McKee: in level 2, 4 sees number 1, 3 only number 2: 4 gets 3, 3 gets 4; in level 3, 7 hangs
    // on 4 (number 3): 7 gets 5, then 5 and 6 on 3. Bandwidth 3 (edge 3-6: 7 - 4); profile 0 + 1 + 2 + 2 + 2 + 2 + 3
    // + 2. King: in level 2, 4 has one unnumbered neighbour (7) and 3 two (5, 6): 4 gets 3 as well; in level 3 every
    // node has none left, so they go in node order: 5, 6, 7 get 5, 6, 7. Bandwidth 4 (edge 4-7); profile 0 + 1 + 2 + 2
    // + 2 + 1 + 2 + 4.
    const std::vector<int> by_levels = {0, 1, 2, 4, 3, 6, 7, 5};
    const std::vector<int> king = {0, 1, 2, 4, 3, 5, 6, 7};
    struct CASE
    {
        int Rule;
        const std::vector<int>& Numbering;
        int Bandwidth;
        long long Profile;
    };
    for (const CASE& c : {CASE{LEVEL_RULE_GPS, by_levels, 3, 14}, CASE{LEVEL_RULE_CUTHILL_MCKEE, by_levels, 3, 14},
                          CASE{LEVEL_RULE_KING, king, 4, 14}}) {
        const std::vector<int> numbering = Number_Levels(g, level, c.Rule);
        EXPECT_EQ(numbering, c.Numbering) << c.Rule;
        const NUMBERING_MEASURES m = Calc_Bandwidth_and_Profile(g, numbering, false);
        EXPECT_EQ(m.Bandwidth, c.Bandwidth) << c.Rule;
        EXPECT_EQ(m.Profile, c.Profile) << c.Rule;
    }
    // On a whole grid every rule gives a permutation no worse than the given numbering across the long side.
    const GRID tall = Make_Grid(6, 12);
    const std::vector<int> compact = Identity(tall.Nodes);
    const NODE_GRAPH grid = Build_Node_Adjacency(tall.Elements, compact, tall.Nodes);
    const long long given = Calc_Bandwidth_and_Profile(grid, {}, false).Profile;
    for (const int rule : {LEVEL_RULE_GPS, LEVEL_RULE_CUTHILL_MCKEE, LEVEL_RULE_KING}) {
        std::vector<int> numbering = Number_Graph_by_Levels(grid, rule);
        EXPECT_LT(Calc_Bandwidth_and_Profile(grid, numbering, false).Profile, given) << rule;
        std::sort(numbering.begin(), numbering.end());
        EXPECT_EQ(numbering.front(), 0);
        EXPECT_EQ(numbering.back(), tall.Nodes - 1);
        EXPECT_EQ(std::adjacent_find(numbering.begin(), numbering.end()), numbering.end()) << rule;
    }
}

TEST(Renumbering, AdjacencySlotsGrowInsideTheirCapacity)
{
    ADJACENCY_SLOTS slots = Start_Adjacency_Slots(3, 6);
    EXPECT_TRUE(Add_Adjacency_Entry(slots, 0, 1)); // no free slot yet: each node gets (6 - 0) / 3 = 2
    EXPECT_EQ(slots.Free[0], 1);
    EXPECT_EQ(slots.Free[1], 2);
    EXPECT_TRUE(Add_Adjacency_Entry(slots, 0, 2));
    EXPECT_TRUE(Add_Adjacency_Entry(slots, 0, 2)); // already there: nothing added
    EXPECT_EQ(slots.Entries, 2);
    // Node 0 is full; the 4 entries left are spread: every node gets 4 / 3 = 1 free slot after compaction.
    EXPECT_TRUE(Add_Adjacency_Entry(slots, 0, 0));
    EXPECT_EQ(slots.Start, (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(slots.Free, (std::vector<int>{0, 1, 1}));
    // Compacting leaves no free slot; room for 3 more each does not fit into 6.
    ASSERT_TRUE(Resize_Adjacency_Slots(slots, 0));
    EXPECT_EQ(slots.Start, (std::vector<int>{0, 3, 3, 3}));
    EXPECT_EQ(std::vector<int>(slots.Lists.begin(), slots.Lists.begin() + 3), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(Resize_Adjacency_Slots(slots, 2));
    EXPECT_EQ(slots.Start, (std::vector<int>{0, 3, 3, 3}));
    // One more entry a node fits exactly.
    ASSERT_TRUE(Resize_Adjacency_Slots(slots, 1));
    EXPECT_TRUE(Add_Adjacency_Entry(slots, 1, 0));
    EXPECT_TRUE(Add_Adjacency_Entry(slots, 2, 0));
    EXPECT_EQ(slots.Entries, 5);
    // Node 1 is full again and 6 - 5 = 1 entry is left: a share of 1 / 3 = 0 slots a node, so the entry is lost.
    EXPECT_FALSE(Add_Adjacency_Entry(slots, 1, 2));
    EXPECT_EQ(slots.Entries, 5);
}

} // namespace
