// Node renumbering on rectangular meshes: the new numbering runs across the short side, and
// a numbering is replaced only by a strictly smaller profile.

#include "plate_fe/solver/renumbering.h"

#include <gtest/gtest.h>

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

} // namespace
