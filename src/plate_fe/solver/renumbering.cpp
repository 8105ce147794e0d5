/*
 * Renumbers the nodes of a mesh of four-node elements so that the matrix built on them has a small
 * profile or bandwidth. Renumber_Nodes turns the elements into a neighbour graph, lets
 * Select_Best_Numbering compare the given numbering and a fresh one, each also reversed, and
 * writes the winner back. The fresh one comes from Number_Graph, which takes one connected
 * component at a time: find two far ends, merge the level structures seen from both, then number
 * level by level. Graph nodes count from 0 and -1 means not yet reached or numbered, while the
 * compact numbers of the mesh count from 1.
 */
#include "plate_fe/solver/renumbering.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ranges>

namespace {

// Nodes grouped by their distance from a root: level l is Order[Level_Start[l]] up to, but
// without, Order[Level_Start[l + 1]]. The path 0-1-2 from root 0 gives Order 0, 1, 2 and
// Level_Start 0, 1, 2, 3, so Depth is 3 and Width is 1.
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

/// The level structure from root into levels, whose buffers are used again. level_of must be -1 for every node of
/// root's component on entry, and holds their levels on return.
void Build_Level_Structure(const NODE_GRAPH& g, int root, std::vector<int>& level_of, LEVELS& levels)
{
    levels.Order.clear();
    levels.Level_Start.clear();
    levels.Order.push_back(root);
    level_of[root] = 0;
    levels.Level_Start.push_back(0);
    std::size_t begin = 0;
    // Each round scans one finished level and appends the next. The last round appends nothing,
    // and the end it has already pushed closes the last level.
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
}

LEVELS Build_Level_Structure(const NODE_GRAPH& g, int root, std::vector<int>& level_of)
{
    LEVELS levels;
    Build_Level_Structure(g, root, level_of, levels);
    return levels;
}

/// Selection by exchange over the first min(limit, n - 1) positions: the first node of
/// smallest degree among the rest is exchanged into each position.
void Sort_by_Degree(const NODE_GRAPH& g, std::vector<int>& nodes, std::size_t limit)
{
    const std::size_t n = nodes.size();
    for (std::size_t i = 0; i + 1 < n && i < limit; ++i) {
        std::size_t smallest = i;
        for (std::size_t k = i + 1; k < n; ++k) {
            if (g.Degree(nodes[k]) < g.Degree(nodes[smallest])) {
                smallest = k;
            }
        }
        std::swap(nodes[i], nodes[smallest]);
    }
}

void Sort_by_Degree(const NODE_GRAPH& g, std::vector<int>& nodes)
{
    Sort_by_Degree(g, nodes, nodes.size());
}

struct DIAMETER
{
    int U, V;
};

/// Ends of a pseudo-diameter of the component of start; level_of is -1 throughout on entry and on return.
DIAMETER Find_Pseudo_Diameter(const NODE_GRAPH& g, int start, std::vector<int>& level_of)
{
    constexpr int MAX_PASSES = 51;
    // Only the structures are used here: each leaves level_of as it found it (-1 throughout) for the next, which
    // saves clearing all of it for every one of the many structures built.
    const auto build = [&](int root, LEVELS& levels) {
        Build_Level_Structure(g, root, level_of, levels);
        for (const int node : levels.Order) {
            level_of[node] = -1;
        }
    };
    int u = start, v = start;
    LEVELS lu, lw;
    build(u, lu);
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        std::vector<int> last(lu.Order.begin() + lu.Level_Start[lu.Depth() - 1], lu.Order.end());
        Sort_by_Degree(g, last);
        bool restarted = false;
        int narrowest = -1;
        for (const int w : last) {
            build(w, lw);
            if (lw.Depth() > lu.Depth() || lw.Width() < lu.Width()) {
                u = w;
                // The structure just built for w becomes that of the new u, so it need not be
                // built again; lw's old buffers are overwritten by the next build.
                std::swap(lu, lw);
                restarted = true;
                break;
            }
            if (narrowest < 0 || lw.Width() < narrowest) {
                narrowest = lw.Width();
                v = w;
            }
        }
        if (!restarted) {
            break;
        }
    }
    if (g.Degree(v) < g.Degree(u)) {
        std::swap(u, v); // numbering starts at the end of smaller degree
    }
    return {u, v};
}

/// Level of each node of the component from the two level structures: where they agree the
/// node is fixed; the other nodes go, component by component and the largest first, to the
/// levels from u or from v, whichever keeps the widest level narrower.
std::vector<int> Combine_Level_Structures(const NODE_GRAPH& g, const DIAMETER& d, std::vector<int>& scratch)
{
    const int n = g.Node_Count();
    std::vector<int> from_u(n, -1), from_v(n, -1);
    const LEVELS lu = Build_Level_Structure(g, d.U, from_u);
    const LEVELS lv = Build_Level_Structure(g, d.V, from_v);
    const int depth = lu.Depth();
    const int width_u = lu.Width(), width_v = lv.Width();
    std::vector<int> level(n, -1), widths(depth, 0);
    std::vector<char> free_node(n, 0);
    for (const int node : lu.Order) {
        // Levels from v are counted from the far end, so they are mirrored before comparing: with
        // depth 5, level 3 from v becomes 5 - 1 - 3 = 1, and the node is fixed only if it is also
        // on level 1 from u.
        const int mirrored = depth - 1 - from_v[node];
        if (from_v[node] >= 0 && mirrored == from_u[node]) {
            level[node] = from_u[node];
            ++widths[level[node]];
        } else {
            free_node[node] = 1;
        }
    }
    // Components of the nodes not fixed, in ascending node order.
    std::vector<std::vector<int>> components;
    std::vector<char> seen(n, 0);
    std::vector<int> sorted_nodes = lu.Order;
    // Ascending order makes the sequence of the components independent of the search order in lu;
    // that sequence decides between components of equal size below.
    std::sort(sorted_nodes.begin(), sorted_nodes.end());
    for (const int first : sorted_nodes) {
        if (!free_node[first] || seen[first]) {
            continue;
        }
        std::vector<int> component = {first};
        seen[first] = 1;
        // The component grows while it is scanned, so the loop goes by index; an iterator could be
        // invalidated by push_back.
        for (std::size_t k = 0; k < component.size(); ++k) {
            for (const int next : g.Of(component[k])) {
                if (free_node[next] && !seen[next]) {
                    seen[next] = 1;
                    component.push_back(next);
                }
            }
        }
        components.push_back(std::move(component));
    }
    // Ascending size by selection with exchange, then taken from the largest.
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t k = i + 1; k < components.size(); ++k) {
            if (components[k].size() < components[smallest].size()) {
                smallest = k;
            }
        }
        std::swap(components[i], components[smallest]);
    }
    scratch.assign(std::size_t(depth), 0);
    for (const auto& component : std::views::reverse(components)) {
        // Widest level overall if the whole component went to one side, on top of the nodes
        // already placed. With widths 1, 2, 2, 1 and two nodes both on level 1 from u, that side
        // gives 4; if they mirror to levels 1 and 2 from v, that side gives 3 and is taken.
        auto widest_with = [&](bool use_v) {
            std::fill(scratch.begin(), scratch.end(), 0);
            for (const int node : component) {
                ++scratch[use_v ? depth - 1 - from_v[node] : from_u[node]];
            }
            int widest = 0;
            for (int l = 0; l < depth; ++l) {
                widest = std::max(widest, widths[l] + scratch[l]);
            }
            return widest;
        };
        const int with_u = widest_with(false);
        const int with_v = widest_with(true);
        // On a tie the side whose whole structure is narrower wins, and u's if those are equal
        // too.
        const bool use_v = with_v < with_u || (with_v == with_u && width_v < width_u);
        for (const int node : component) {
            level[node] = use_v ? depth - 1 - from_v[node] : from_u[node];
            // Counted at once, because the choice for the next, smaller component must see these
            // nodes.
            ++widths[level[node]];
        }
    }
    return level;
}

/// Numbers a component level by level; within a level the nodes are taken in ascending degree,
/// each next node being an unnumbered neighbour of the earliest-numbered node that has one.
void Number_by_Levels(const NODE_GRAPH& g, const std::vector<int>& level, std::span<const int> component,
                      std::vector<int>& numbering, std::vector<int>& order, int& counter)
{
    int depth = 0;
    for (const int node : component) {
        depth = std::max(depth, level[node] + 1);
    }
    std::vector<std::vector<int>> levels(depth);
    std::vector<int> sorted(component.begin(), component.end());
    std::sort(sorted.begin(), sorted.end());
    // Filled in ascending node order, so that the exchange sort by degree starts from a defined
    // order and gives repeatable results.
    for (const int node : sorted) {
        levels[level[node]].push_back(node);
    }
    // Starting past the nodes numbered so far keeps earlier components out of the visits; the
    // first node of level 0 is then taken by the branch for an exhausted queue.
    std::size_t visit = order.size();
    for (int l = 0; l < depth && !levels[l].empty(); ++l) {
        std::vector<int>& nodes = levels[l];
        Sort_by_Degree(g, nodes);
        const std::size_t level_first = order.size();
        std::size_t remaining = nodes.size();
        std::size_t next_unnumbered = 0;
        while (remaining > 0) {
            // No numbered node is left whose neighbours could be taken, so the unnumbered node of
            // smallest degree in this level starts afresh. The index only moves forward, since a
            // number once given is not withdrawn.
            if (visit >= order.size()) {
                while (numbering[nodes[next_unnumbered]] >= 0) {
                    ++next_unnumbered;
                }
                numbering[nodes[next_unnumbered]] = counter++;
                order.push_back(nodes[next_unnumbered]);
                --remaining;
                continue;
            }
            // The visits run through the previous level first and then through the nodes just
            // numbered in this one, as these are appended to the same list.
            const int x = order[visit++];
            for (const int node : nodes) {
                // The binary search needs each node's neighbours in ascending order, which
                // Build_Node_Adjacency provides.
                if (numbering[node] < 0 && std::binary_search(g.Of(x).begin(), g.Of(x).end(), node)) {
                    numbering[node] = counter++;
                    order.push_back(node);
                    --remaining;
                }
            }
        }
        visit = level_first; // the next level's visits start at this level's first node
    }
}

/// Numbers a component level by level, one node at a time by the Cuthill-McKee or King rule (see LEVEL_RULE).
void Number_by_Levels_One_at_a_Time(const NODE_GRAPH& g, const std::vector<int>& level, std::span<const int> component,
                                    std::vector<int>& numbering, std::vector<int>& order, int& counter, int rule)
{
    int depth = 0;
    for (const int node : component) {
        depth = std::max(depth, level[node] + 1);
    }
    std::vector<std::vector<int>> levels(depth);
    std::vector<int> sorted(component.begin(), component.end());
    std::sort(sorted.begin(), sorted.end());
    for (const int node : sorted) {
        levels[level[node]].push_back(node);
    }
    constexpr int None = std::numeric_limits<int>::max();
    for (int l = 0; l < depth && !levels[l].empty(); ++l) {
        std::vector<int>& nodes = levels[l];
        Sort_by_Degree(g, nodes);
        for (std::size_t remaining = nodes.size(); remaining > 0; --remaining) {
            int chosen = -1, chosen_key = None, first_unnumbered = -1;
            for (const int node : nodes) {
                if (numbering[node] >= 0) {
                    continue;
                }
                if (first_unnumbered < 0) {
                    first_unnumbered = node;
                }
                int earliest = None, unnumbered = 0;
                for (const int next : g.Of(node)) {
                    if (numbering[next] >= 0) {
                        earliest = std::min(earliest, numbering[next]);
                    } else {
                        ++unnumbered;
                    }
                }
                if (earliest == None) {
                    continue; // not next to a numbered node
                }
                // The smaller key wins. If node a touches numbers 4 and 9 and has one unnumbered
                // neighbour, while b touches number 6 and has none, the King rule takes b (0
                // against 1) and the other takes a (4 against 6).
                const int key = rule == LEVEL_RULE_KING ? unnumbered : earliest;
                if (key < chosen_key) { // strictly: the earlier of equal keys stays
                    chosen = node, chosen_key = key;
                }
            }
            // Nothing in the level touches a numbered node, as at the start of a component: the
            // unnumbered node of smallest degree is taken.
            if (chosen < 0) {
                chosen = first_unnumbered;
            }
            numbering[chosen] = counter++;
            order.push_back(chosen);
        }
    }
}

void Number_Component(const NODE_GRAPH& g, const std::vector<int>& level, std::span<const int> component,
                      std::vector<int>& numbering, std::vector<int>& order, int& counter, int rule)
{
    // Any other rule value gets the visiting order of Number_by_Levels.
    if (rule == LEVEL_RULE_CUTHILL_MCKEE || rule == LEVEL_RULE_KING) {
        Number_by_Levels_One_at_a_Time(g, level, component, numbering, order, counter, rule);
    } else {
        Number_by_Levels(g, level, component, numbering, order, counter);
    }
}

std::vector<int> Number_Graph(const NODE_GRAPH& g, int rule)
{
    const int n = g.Node_Count();
    std::vector<int> numbering(n, -1), level_of(n, -1), order, scratch;
    order.reserve(n);
    int counter = 0;
    // Each round numbers one whole component, and counter and order run on across the rounds, so
    // the components get consecutive blocks of numbers. The loop ends when every node that has
    // neighbours is numbered.
    while (true) {
        std::vector<int> remaining;
        for (int i = 0; i < n; ++i) {
            if (numbering[i] < 0 && g.Degree(i) > 0) {
                remaining.push_back(i);
            }
        }
        if (remaining.empty()) {
            break;
        }
        // Only the first position is needed, a node of smallest degree to start from, so the rest
        // is left unsorted.
        Sort_by_Degree(g, remaining, 1);
        const DIAMETER d = Find_Pseudo_Diameter(g, remaining.front(), level_of);
        const std::vector<int> level = Combine_Level_Structures(g, d, scratch);
        std::vector<int> component;
        for (int i = 0; i < n; ++i) {
            if (level[i] >= 0) {
                component.push_back(i);
            }
        }
        Number_Component(g, level, component, numbering, order, counter, rule);
    }
    for (int i = 0; i < n; ++i) {
        if (numbering[i] < 0) {
            numbering[i] = counter++; // nodes without neighbours take the highest numbers
        }
    }
    return numbering;
}

/// The Gibbs-Poole-Stockmeyer numbering that Select_Best_Numbering tries.
std::vector<int> Number_Graph_GPS(const NODE_GRAPH& g)
{
    return Number_Graph(g, LEVEL_RULE_GPS);
}

} // namespace

// Numbers the nodes by levels the caller already has; a negative level leaves a node out, and its
// number stays -1. The levels must run from 0 without a gap, since numbering stops at the first
// empty level and the nodes beyond it keep -1 too.
std::vector<int> Number_Levels(const NODE_GRAPH& graph, std::span<const int> level, int rule)
{
    const int n = graph.Node_Count();
    std::vector<int> numbering(n, -1), order, component;
    const std::vector<int> levels(level.begin(), level.end());
    for (int i = 0; i < n; ++i) {
        if (levels[i] >= 0) {
            component.push_back(i);
        }
    }
    int counter = 0;
    Number_Component(graph, levels, component, numbering, order, counter, rule);
    return numbering;
}

std::vector<int> Number_Graph_by_Levels(const NODE_GRAPH& graph, int rule)
{
    return Number_Graph(graph, rule);
}

// All neighbour lists share one array of fixed size, each list followed by its free places. No
// node has a free place at first, so the first entry added makes Add_Adjacency_Entry spread the
// room out.
ADJACENCY_SLOTS Start_Adjacency_Slots(int n, int capacity)
{
    ADJACENCY_SLOTS slots;
    slots.Lists.assign(std::size_t(std::max(capacity, 0)), 0);
    slots.Start.assign(std::size_t(n) + 1, 0);
    slots.Free.assign(std::size_t(n), 0);
    return slots;
}

// Lays the lists out anew with the same number of free places behind each; with extra 0 they are
// packed without gaps. If the room does not suffice it returns false before anything is changed.
bool Resize_Adjacency_Slots(ADJACENCY_SLOTS& slots, int extra)
{
    const int n = slots.Node_Count();
    if (extra < 0 || slots.Entries + static_cast<long long>(n) * extra > static_cast<long long>(slots.Lists.size())) {
        return false;
    }
    std::vector<int> lists(slots.Lists.size(), 0);
    int at = 0;
    for (int i = 0; i < n; ++i) {
        const int used = slots.Used(i);
        std::copy_n(slots.Lists.begin() + slots.Start[i], used, lists.begin() + at);
        slots.Start[i] = at;
        slots.Free[i] = extra;
        at += used + extra;
    }
    slots.Start[n] = at;
    slots.Lists = std::move(lists);
    return true;
}

bool Add_Adjacency_Entry(ADJACENCY_SLOTS& slots, int a, int b)
{
    const auto first = slots.Lists.begin() + slots.Start[a];
    if (std::find(first, first + slots.Used(a), b) != first + slots.Used(a)) {
        return true;
    }
    if (slots.Free[a] == 0) {
        const int n = slots.Node_Count();
        // The unused room is shared equally among all nodes, rounded down: 24 places, 10 entries
        // and 3 nodes give (24 - 10) / 3 = 4 each, and 10 + 12 = 22 fits.
        const int share = (int(slots.Lists.size()) - slots.Entries) / n;
        if (share == 0 || !Resize_Adjacency_Slots(slots, share)) {
            return false;
        }
    }
    // The position is worked out again from Start, because a resize may have moved the list and
    // replaced the array that first points into.
    slots.Lists[std::size_t(slots.Start[a] + slots.Used(a))] = b;
    --slots.Free[a];
    ++slots.Entries;
    return true;
}

NODE_GRAPH Build_Node_Adjacency(std::span<const std::array<int, 4>> elements, std::span<const int> compact,
                                int node_count)
{
    ADJACENCY_SLOTS slots = Start_Adjacency_Slots(node_count, Adjacency_Entries_per_Node * node_count);
    for (const auto& e : elements) {
        // An element with any corner lacking a compact number adds no neighbours at all, not even
        // between its other corners.
        if (compact[e[0]] < 1 || compact[e[1]] < 1 || compact[e[2]] < 1 || compact[e[3]] < 1) {
            continue;
        }
        for (const int a : e) {
            for (const int b : e) {
                if (a != b) {
                    // Two elements that share an edge offer the same pair twice; the duplicate is
                    // found and not stored again.
                    Add_Adjacency_Entry(slots, compact[a] - 1, compact[b] - 1);
                }
            }
        }
    }
    // Packing makes Start the plain offsets of the graph and brings all entries to the front, so
    // the first Entries values can be copied as they are.
    Resize_Adjacency_Slots(slots, 0);
    NODE_GRAPH g;
    g.Start = slots.Start;
    g.Neighbours.assign(slots.Lists.begin(), slots.Lists.begin() + slots.Entries);
    for (int i = 0; i < node_count; ++i) {
        std::sort(g.Neighbours.begin() + g.Start[i], g.Neighbours.begin() + g.Start[i + 1]);
    }
    return g;
}

// An empty numbering stands for the nodes' own order. The path 0-1-2 in its own order has
// bandwidth 1 and profile 0 + 1 + 1 = 2. Numbered 0, 2, 1 it has bandwidth 2 and profile 2;
// reversing that to 2, 0, 1 keeps the bandwidth but raises the profile to 3.
NUMBERING_MEASURES Calc_Bandwidth_and_Profile(const NODE_GRAPH& graph, std::span<const int> numbering, bool reversed)
{
    const int n = graph.Node_Count();
    const auto number = [&](int i) {
        const int given = numbering.empty() ? i : numbering[i];
        return reversed ? n - 1 - given : given;
    };
    NUMBERING_MEASURES m;
    for (int i = 0; i < n; ++i) {
        const int own = number(i);
        int lowest = own;
        for (const int j : graph.Of(i)) {
            const int other = number(j);
            lowest = std::min(lowest, other);
            m.Bandwidth = std::max(m.Bandwidth, std::abs(own - other));
            m.Lower_Neighbours += other < own ? 1 : 0;
        }
        m.Profile += own - lowest;
    }
    return m;
}

BEST_NUMBERING Select_Best_Numbering(const NODE_GRAPH& graph, int criterion)
{
    const auto measure = [&](std::span<const int> numbering, bool reversed) {
        const NUMBERING_MEASURES m = Calc_Bandwidth_and_Profile(graph, numbering, reversed);
        return criterion == COMPARE_PROFILES ? m.Profile : static_cast<long long>(m.Bandwidth);
    };
    std::vector<int> fresh = Number_Graph_GPS(graph);
    const struct
    {
        std::span<const int> Numbering;
        bool Reversed;
    } candidates[4] = {{{}, false}, {{}, true}, {fresh, false}, {fresh, true}};
    int choice = NUMBERING_GIVEN;
    long long best = measure(candidates[0].Numbering, candidates[0].Reversed);
    for (int c = 1; c < 4; ++c) {
        const long long value = measure(candidates[c].Numbering, candidates[c].Reversed);
        // Strictly smaller, so on a tie the earlier candidate stays and the given numbering is
        // kept unless another really improves on it. By bandwidth a reversed candidate cannot beat
        // its own forward one.
        if (value < best) {
            best = value;
            choice = c;
        }
    }
    const int n = graph.Node_Count();
    BEST_NUMBERING out;
    out.Choice = choice;
    out.Numbering.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const int given = choice >= NUMBERING_NEW ? fresh[i] : i;
        out.Numbering[i] = candidates[choice].Reversed ? n - 1 - given : given;
    }
    return out;
}

// Rewrites compact in place and returns which candidate won. Entries below 1 mark nodes without a
// number and stay as they are; the others must lie between 1 and used_count, as they index the
// graph.
int Renumber_Nodes(std::span<const std::array<int, 4>> elements, std::span<int> compact, int used_count)
{
    const NODE_GRAPH g = Build_Node_Adjacency(elements, compact, used_count);
    const BEST_NUMBERING best = Select_Best_Numbering(g, COMPARE_PROFILES);
    if (best.Choice != NUMBERING_GIVEN) {
        for (int& number : compact) {
            if (number >= 1) {
                // Shifts between counting from 1 and from 0: a node numbered 5 reads Numbering[4],
                // and if that holds 11 it becomes 12.
                number = best.Numbering[number - 1] + 1;
            }
        }
    }
    return best.Choice;
}
