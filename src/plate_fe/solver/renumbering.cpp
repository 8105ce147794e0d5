#include "plate_fe/solver/renumbering.h"

#include <algorithm>

namespace {

struct LEVELS
{
    std::vector<int> Order;       ///< nodes level by level
    std::vector<int> Level_Start; ///< into Order, one past the last level at the end
    int Depth() const { return int(Level_Start.size()) - 1; }
    int Width() const
    {
        int width = 0;
        for (int l = 0; l < Depth(); ++l) {
            width = std::max(width, Level_Start[l + 1] - Level_Start[l]);
        }
        return width;
    }
};

LEVELS Build_Level_Structure(const NODE_GRAPH& g, int root, std::vector<int>& level_of)
{
    LEVELS levels;
    std::fill(level_of.begin(), level_of.end(), -1);
    levels.Order.push_back(root);
    level_of[root] = 0;
    levels.Level_Start.push_back(0);
    std::size_t begin = 0;
    while (begin < levels.Order.size()) {
        const std::size_t end = levels.Order.size();
        levels.Level_Start.push_back(int(end));
        for (std::size_t k = begin; k < end; ++k) {
            for (const int next : g.Of(levels.Order[k])) {
                if (level_of[next] < 0) {
                    level_of[next] = level_of[levels.Order[k]] + 1;
                    levels.Order.push_back(next);
                }
            }
        }
        begin = end;
    }
    return levels;
}

/// Stable selection by ascending degree (the earliest of equal degrees first).
void Sort_by_Degree(const NODE_GRAPH& g, std::vector<int>& nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(), [&](int a, int b) { return g.Degree(a) < g.Degree(b); });
}

/// Ends of a pseudo-diameter of the component of start: the deepest, then narrowest, level structure.
int Find_Pseudo_Diameter(const NODE_GRAPH& g, int start, std::vector<int>& level_of)
{
    constexpr int MAX_PASSES = 51;
    int u = start;
    LEVELS lu = Build_Level_Structure(g, u, level_of);
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        std::vector<int> last(lu.Order.begin() + lu.Level_Start[lu.Depth() - 1], lu.Order.end());
        Sort_by_Degree(g, last);
        bool restarted = false;
        for (const int w : last) {
            LEVELS lw = Build_Level_Structure(g, w, level_of);
            if (lw.Depth() > lu.Depth() || (lw.Depth() == lu.Depth() && lw.Width() < lu.Width())) {
                u = w;
                lu = std::move(lw);
                restarted = true;
                break;
            }
        }
        if (!restarted) {
            break;
        }
    }
    return u;
}

/// Numbers one component level by level from u: each numbered node numbers its unnumbered
/// neighbours of the next level in ascending degree.
void Number_by_Levels(const NODE_GRAPH& g, int u, std::vector<int>& numbering, int& counter)
{
    std::vector<int> visit = {u};
    numbering[u] = counter++;
    for (std::size_t k = 0; k < visit.size(); ++k) {
        std::vector<int> next;
        for (const int n : g.Of(visit[k])) {
            if (numbering[n] < 0) {
                next.push_back(n);
            }
        }
        Sort_by_Degree(g, next);
        for (const int n : next) {
            if (numbering[n] < 0) {
                numbering[n] = counter++;
                visit.push_back(n);
            }
        }
    }
}

std::vector<int> Number_Graph_by_Levels(const NODE_GRAPH& g)
{
    const int n = g.Node_Count();
    std::vector<int> numbering(n, -1), level_of(n, -1);
    int counter = 0;
    // Nodes without neighbours take the highest numbers.
    std::vector<int> isolated;
    for (int i = 0; i < n; ++i) {
        if (g.Degree(i) == 0) {
            isolated.push_back(i);
        }
    }
    while (true) {
        int start = -1;
        for (int i = 0; i < n; ++i) {
            if (numbering[i] < 0 && g.Degree(i) > 0 && (start < 0 || g.Degree(i) < g.Degree(start))) {
                start = i;
            }
        }
        if (start < 0) {
            break;
        }
        const int u = Find_Pseudo_Diameter(g, start, level_of);
        Number_by_Levels(g, u, numbering, counter);
    }
    for (const int i : isolated) {
        numbering[i] = counter++;
    }
    return numbering;
}

std::vector<int> Reversed(std::span<const int> numbering)
{
    const int n = int(numbering.size());
    std::vector<int> r(numbering.begin(), numbering.end());
    for (int& v : r) {
        v = n - 1 - v;
    }
    return r;
}

} // namespace

NODE_GRAPH Build_Node_Adjacency(std::span<const std::array<int, 4>> elements, std::span<const int> compact,
                                int node_count)
{
    std::vector<std::vector<int>> lists(node_count);
    for (const auto& e : elements) {
        if (compact[e[0]] < 1 || compact[e[1]] < 1 || compact[e[2]] < 1 || compact[e[3]] < 1) {
            continue;
        }
        for (const int a : e) {
            for (const int b : e) {
                if (a != b) {
                    lists[compact[a] - 1].push_back(compact[b] - 1);
                }
            }
        }
    }
    NODE_GRAPH g;
    g.Start.assign(node_count + 1, 0);
    for (int i = 0; i < node_count; ++i) {
        std::sort(lists[i].begin(), lists[i].end());
        lists[i].erase(std::unique(lists[i].begin(), lists[i].end()), lists[i].end());
        g.Start[i + 1] = g.Start[i] + int(lists[i].size());
        g.Neighbours.insert(g.Neighbours.end(), lists[i].begin(), lists[i].end());
    }
    return g;
}

long long Calc_Profile(const NODE_GRAPH& graph, std::span<const int> numbering)
{
    long long profile = 0;
    for (int i = 0; i < graph.Node_Count(); ++i) {
        int lowest = numbering[i];
        for (const int j : graph.Of(i)) {
            lowest = std::min(lowest, numbering[j]);
        }
        profile += numbering[i] - lowest;
    }
    return profile;
}

int Renumber_Nodes(std::span<const std::array<int, 4>> elements, std::span<int> compact, int used_count)
{
    const NODE_GRAPH g = Build_Node_Adjacency(elements, compact, used_count);
    std::vector<int> given(used_count);
    for (int i = 0; i < used_count; ++i) {
        given[i] = i;
    }
    const std::vector<int> fresh = Number_Graph_by_Levels(g);
    const std::vector<int> candidates[4] = {given, Reversed(given), fresh, Reversed(fresh)};
    int choice = NUMBERING_GIVEN;
    long long best = Calc_Profile(g, candidates[0]);
    for (int c = 1; c < 4; ++c) {
        const long long profile = Calc_Profile(g, candidates[c]);
        if (profile < best) {
            best = profile;
            choice = c;
        }
    }
    if (choice != NUMBERING_GIVEN) {
        for (int& number : compact) {
            if (number >= 1) {
                number = candidates[choice][number - 1] + 1;
            }
        }
    }
    return choice;
}
