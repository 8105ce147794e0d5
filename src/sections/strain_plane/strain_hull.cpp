/*
 * Builds the ultimate strain hull of a section for its current frame angle and reads ultimate
 * strain planes from it. Collect turns the nodes of each group into limit points, Convex_Chain
 * reduces them to an upper compression chain and a lower tension chain, and Find_Diagonal finds
 * the line that touches both. Get_Hull_Ultimate_Strain_Plane maps the parameter t to a slope and
 * rests a line of that slope on the supporting vertex. The hull is kept in section->hull and
 * reused while its flag and angle still match.
 */
#include "sections/strain_plane/strain_hull.h"

#include "base/text_output.h"
#include "sections/strain_plane/section_update.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr double Balanced = 16.0;
constexpr double Max_Parameter = 33.0;
// The inverse of the tension side's length, 33 - 16 = 17, so that t = 33 gives exactly the full
// step to the end slope.
constexpr double Tension_Range = 1.0 / 17.0; // parameters 16 to 33

/// > 0 when b lies to the left of the line o -> a (counter-clockwise turn).
double Cross(const HULL_POINT& o, const HULL_POINT& a, const HULL_POINT& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// A material pre-strain in component form relative to the frame: eps0 + ky x + kz z.
struct PRE_STRAIN
{
    double eps0 = 0.0;
    double ky = 0.0;
    double kz = 0.0;
};

// Working state of one collection run. The extents and the eps values accumulate over the
// compression-only groups, while the fields from group onwards are set anew by Begin_Group. It
// holds references, so the buffer and the section must outlive it.
struct COLLECTION
{
    COLLECTION(HULL_BUFFER& h, const XMASQUE_SECTION& s) : hull(h), section(s) {}

    HULL_BUFFER& hull;
    const XMASQUE_SECTION& section;
    bool overflow = false;
    bool incomplete = false;
    double x_min = No_Strain_Limit;
    double x_max = -No_Strain_Limit;
    double eps_c = -No_Strain_Limit; ///< largest compression limit of the compression-only laws
    double eps_p = -No_Strain_Limit; ///< largest strength strain above it
    bool pivot_needed = false;
    // The group being collected.
    const XMASQUE_GROUP* group = nullptr;
    bool two_sided = false;
    double compression = 0.0;
    double tension = 0.0;
    PRE_STRAIN pre_strain;
    std::vector<const XMASQUE_NODE*> seen;
};

/// Appends the limit points of a fibre at frame coordinates (x, z).
void Add_Hull_Point(COLLECTION& c, double x, double z, const XMASQUE_NODE* node)
{
    const auto room = static_cast<size_t>(c.hull.capacity);
    // The tension list only matters for two-sided groups. Overflow is recorded rather than
    // returned, and Collect then reports failure.
    if (c.hull.compression.size() >= room || (c.two_sided && c.hull.tension.size() >= room)) {
        c.overflow = true;
        return;
    }
    const bool use_pre = (c.section.flags & Section_Pre_Strain_In_Ranges) != 0;
    const PRE_STRAIN& q = c.pre_strain;
    // The material feels the section strain plus its pre-strain, so the section strain may only
    // reach the limit minus the pre-strain. With a limit of -0.0035 and a pre-strain of 0.001 the
    // point lies at -0.0045.
    const double f = use_pre ? q.eps0 + q.ky * x + q.kz * z : 0.0;
    c.hull.compression.push_back({x, c.compression - f, node, c.group});
    if (c.two_sided) {
        c.hull.tension.push_back({x, c.tension - f, node, c.group});
    } else {
        // Only compression-only fibres count towards the depth on which the pivot point is placed.
        c.x_min = std::min(c.x_min, x);
        c.x_max = std::max(c.x_max, x);
    }
}

void Add_Hull_Node(const XMASQUE_NODE* node, COLLECTION& c)
{
    if (node == nullptr) {
        // One missing node makes the whole collection fail, since a hull without it could admit
        // strains beyond a limit.
        c.incomplete = true;
    } else if (std::find(c.seen.begin(), c.seen.end(), node) == c.seen.end()) {
        c.seen.push_back(node);
        Add_Hull_Point(c, node->frame_y, node->frame_z, node);
    }
}

void Add_Hull_Edge_Nodes(COLLECTION& c)
{
    for (const XMASQUE_EDGE* e : c.group->edges) {
        Add_Hull_Node(e ? e->start : nullptr, c);
        Add_Hull_Node(e ? e->end : nullptr, c);
    }
}

void Begin_Group(COLLECTION& c, const XMASQUE_GROUP& group)
{
    const XMASQUE_STRESS_STRAIN_LINE& line = *group.line;
    const double limit = std::abs(line.law.epsu);
    c.group = &group;
    c.seen.clear();
    c.two_sided = !Is_Compression_Only_Law(line);
    c.compression = -limit;
    c.tension = limit;
    if (!c.two_sided) {
        // The largest of the negative limits is the strictest one: of -0.0035 and -0.003, the
        // value -0.003 is kept.
        c.eps_c = std::max(c.eps_c, -limit);
        // A pivot is needed only if the strength strain is reached before the limit strain, as
        // with -0.002 and -0.0035.
        if (line.law.epsD > -limit) {
            c.pivot_needed = true;
            c.eps_p = std::max(c.eps_p, line.law.epsD);
        }
    }
    // The line's pre-strain plane with its angle relative to the frame.
    const STRAIN_PLANE& pre = line.compiled.pre_strain_plane;
    // The limit points use frame coordinates, so the plane's direction is taken relative to the
    // frame before it is split into components.
    const double angle = pre.alpha - c.section.frame.angle;
    c.pre_strain = PRE_STRAIN{pre.eps0, pre.kappa * std::cos(angle), pre.kappa * std::sin(angle)};
}

bool Collect(const XMASQUE_SECTION& s, COLLECTION& c)
{
    for (const XMASQUE_GROUP* group : s.groups) {
        // A group without a law has no limit strain and is passed over without failing the
        // collection.
        if (group == nullptr || group->line == nullptr) {
            continue;
        }
        Begin_Group(c, *group);
        switch (group->type) {
        case Group_Points:
            for (const auto& item : group->items) {
                Add_Hull_Node(item ? static_cast<const XMASQUE_NODE*>(item->element) : nullptr, c);
            }
            break;
        case Group_Edges:
            Add_Hull_Edge_Nodes(c);
            break;
        case Group_Lines:
            for (const auto& item : group->items) {
                const auto* e = item ? static_cast<const XMASQUE_EDGE*>(item->element) : nullptr;
                Add_Hull_Node(e ? e->start : nullptr, c);
                Add_Hull_Node(e ? e->end : nullptr, c);
            }
            break;
        default: // circles add no limit points
            break;
        }
    }
    return !c.incomplete && !c.overflow;
}

/// Upper (compression) or lower (tension) convex chain of the sorted points; the extreme points at
/// the smallest and largest x are the highest (upper) or lowest (lower) of their x.
std::vector<HULL_POINT> Convex_Chain(std::vector<HULL_POINT> p, bool upper)
{
    // The chain below relies on ascending x, and the filter of the end groups on ascending y
    // within equal x.
    std::sort(p.begin(), p.end(),
              [](const HULL_POINT& a, const HULL_POINT& b) { return Compare_Hull_Points(a, b) < 0; });
    if (p.size() < 2) {
        return p;
    }
    const double x_first = p.front().x, x_last = p.back().x;
    std::vector<HULL_POINT> q;
    for (size_t i = 0; i < p.size(); ++i) {
        const bool first_group = p[i].x == x_first, last_group = p[i].x == x_last;
        // Several points at an end x would put a vertical edge at the end of the chain. Inside the
        // range no filter is needed, because the turn test removes the inner point of such a pair.
        if (first_group || last_group) {
            // Keep only the extreme of the group: with ascending y the last (upper) or first (lower).
            const bool next_same = i + 1 < p.size() && p[i + 1].x == p[i].x;
            const bool prev_same = i > 0 && p[i - 1].x == p[i].x;
            if ((upper && next_same) || (!upper && prev_same)) {
                continue;
            }
        }
        q.push_back(p[i]);
    }
    std::vector<HULL_POINT> chain;
    for (const HULL_POINT& point : q) {
        while (chain.size() >= 2) {
            const double turn = Cross(chain[chain.size() - 2], chain.back(), point);
            // The equality also drops points on a straight edge: of three equal limits at x = 0, 1
            // and 2 only the outer two remain, and neighbouring edges get different slopes.
            if ((upper && turn >= 0.0) || (!upper && turn <= 0.0)) {
                chain.pop_back();
            } else {
                break;
            }
        }
        chain.push_back(point);
    }
    return chain;
}

// Entry i is the slope of the edge ending at vertex i and entry i + 1 that of the edge starting
// there. The outer entries, first and last, stand for the open ends, so end vertices can be
// bracketed like inner ones.
std::vector<double> Edge_Slopes(const std::vector<HULL_POINT>& v, double first, double last)
{
    std::vector<double> s(v.size() + 1);
    s[0] = first;
    for (size_t i = 1; i < v.size(); ++i) {
        const double dx = v[i].x - v[i - 1].x;
        s[i] = dx > 0.0 ? (v[i].y - v[i - 1].y) / dx : s[i - 1];
    }
    s[v.size()] = last;
    return s;
}

/// True when p lies strictly below the line through a and b (a.x < b.x).
bool Below(const HULL_POINT& p, const HULL_POINT& a, const HULL_POINT& b)
{
    return Cross(a, b, p) < 0.0;
}

// Starts at the left end of the compression chain and the right end of the tension chain and moves
// the two contacts until neither chain crosses the line between them. Both tops must be known
// beforehand. If either chain is empty, the diagonal indices stay -1 and no supporting vertex is
// found later.
void Find_Diagonal(HULL_BUFFER& h)
{
    const auto& C = h.compression;
    const auto& T = h.tension;
    if (C.empty() || T.empty()) {
        return;
    }
    if (C[h.compression_top].y > T[h.tension_top].y) {
        Print_Numeric_Diagnostic("%s", "Convex_Hull: Druck > Zug !!!\n");
    }
    int j = 0;
    int k = static_cast<int>(T.size()) - 1;
    const int last_c = static_cast<int>(C.size()) - 1;
    // Moving one contact changes the line that the other was tested against, so both loops repeat
    // until a full pass moves nothing. It ends because j only rises and k only falls, each within
    // a bound.
    for (bool moved = true; moved;) {
        moved = false;
        while (j < last_c && Below(T[k], C[j], C[j + 1])) {
            ++j;
            moved = true;
        }
        while (k > h.tension_top && T[k - 1].x > C[j].x && Below(T[k - 1], C[j], T[k])) {
            --k;
            moved = true;
        }
    }
    if (j > h.compression_top) {
        Print_Numeric_Diagnostic("%s", "Convex_Hull: Keine Diagonale gefunden !!!\n");
        j = h.compression_top;
        k = std::max(k, h.tension_top);
    }
    h.diagonal_compression = j;
    h.diagonal_tension = k;
    // For limits of -0.0035 at x = 0 and 0.025 at x = 0.45 the slope is 0.0285 / 0.45 = 0.0633.
    // Equal x would divide by zero.
    h.diagonal_slope = T[k].x != C[j].x ? (T[k].y - C[j].y) / (T[k].x - C[j].x) : 1.0;
}

int Highest(const std::vector<HULL_POINT>& v, bool last)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(v.size()); ++i) {
        // With several highest vertices, last selects the rightmost one, otherwise the leftmost
        // one is returned. An empty chain gives -1.
        if (best < 0 || v[i].y > v[best].y || (last && v[i].y == v[best].y)) {
            best = i;
        }
    }
    return best;
}

/// The hull vertex in [from, to] whose adjacent edge slopes bracket the slope m.
int Supporting_Vertex(const std::vector<double>& slopes, int from, int to, double m, bool falling)
{
    if (from < 0 || to < 0) {
        return -1;
    }
    // The two indices may come in either order, since the top can lie on either side of the
    // diagonal's contact.
    const int lo = std::min(from, to), hi = std::max(from, to);
    for (int i = lo; i <= hi; ++i) {
        const bool bracket = falling ? (slopes[i] >= m && m >= slopes[i + 1]) : (slopes[i] <= m && m <= slopes[i + 1]);
        if (bracket) {
            return i;
        }
    }
    // The requested slope lies outside the range: the nearer end of the range supports it.
    const bool beyond_low = falling ? m > slopes[lo] : m < slopes[lo];
    return beyond_low ? lo : hi;
}

} // namespace

int Compare_Hull_Points(const HULL_POINT& a, const HULL_POINT& b)
{
    if (a.x != b.x) {
        return a.x < b.x ? -1 : 1;
    }
    if (a.y != b.y) {
        return a.y < b.y ? -1 : 1;
    }
    return 0;
}

void Free_Hull_Buffer(XMASQUE_SECTION* section)
{
    if (section != nullptr) {
        delete section->hull;
        section->hull = nullptr;
    }
}

int Convex_Hull(XMASQUE_SECTION* section)
{
    if (section == nullptr) {
        return 0;
    }
    if (section->hull == nullptr) {
        section->hull = new (std::nothrow) HULL_BUFFER{};
        if (section->hull == nullptr) {
            return 0;
        }
    }
    HULL_BUFFER& h = *section->hull;
    h = HULL_BUFFER{};
    // The extra place is for the pivot point, which belongs to no node.
    h.capacity = 1;
    for (const XMASQUE_NODE* n : section->nodes) {
        h.capacity += n != nullptr ? n->use_count : 0;
    }
    h.angle = section->frame.angle;
    COLLECTION c(h, *section);
    if (!Collect(*section, c)) {
        section->flags &= ~Section_Hull_Valid;
        return 0;
    }
    // The extents are ordered only if at least one compression-only point was collected, and a
    // negative eps_c keeps the division below defined.
    if (c.pivot_needed && c.x_min <= c.x_max && c.eps_c < c.eps_p && c.eps_c < 0.0) {
        // The strength strain is reached at the pivot fibre (3/7 of the depth for -3.5 and -2).
        const double r = (c.eps_c - c.eps_p) / c.eps_c;
        h.compression.push_back({c.x_min + r * (c.x_max - c.x_min), c.eps_p, nullptr, nullptr});
    }
    // The order matters from here on: slopes and tops refer to the finished chains, and
    // Find_Diagonal reads the tops.
    h.compression = Convex_Chain(h.compression, true);
    h.tension = Convex_Chain(h.tension, false);
    h.compression_slopes = Edge_Slopes(h.compression, No_Strain_Limit, -No_Strain_Limit);
    h.tension_slopes = Edge_Slopes(h.tension, -No_Strain_Limit, No_Strain_Limit);
    h.compression_top = Highest(h.compression, false);
    h.tension_top = Highest(h.tension, true);
    Find_Diagonal(h);
    section->flags |= Section_Hull_Valid;
    return 1;
}

int Get_XMASQUE_Hull(XMASQUE_SECTION* section)
{
    if (section == nullptr) {
        return 0;
    }
    // The flag alone is not enough, because it does not record the angle for which the hull was
    // built, and Free_Hull_Buffer leaves the flag set.
    if ((section->flags & Section_Hull_Valid) != 0 && section->hull != nullptr &&
        section->hull->angle == section->frame.angle) {
        return 1;
    }
    return Convex_Hull(section);
}

int Get_Hull_Ultimate_Strain_Plane(XMASQUE_SECTION* section, const HULL_REQUEST* request, STRAIN_PLANE* out)
{
    if (section == nullptr || request == nullptr || out == nullptr) {
        return 0;
    }
    const XMASQUE_FRAME saved = section->frame;
    if (request->angle != 0.0) {
        section->frame.angle += request->angle;
    }
    // The turned frame has to reach the node coordinates before the hull reads them.
    Update_Strain_Plane_Section(section, 0);
    int ok = Get_XMASQUE_Hull(section);
    if (ok != 0 && section->hull != nullptr) {
        const HULL_BUFFER& h = *section->hull;
        double slope = 0.0;
        int vertex = -1;
        const HULL_POINT* point = nullptr;
        if (request->t <= Balanced) {
            const double t = std::max(request->t, 0.0);
            // With a start slope of 0, t = 8 gives half the diagonal slope.
            slope = h.start_slope + (t / Balanced) * (h.diagonal_slope - h.start_slope);
            // For x from 0 to 0.5 with limits -0.0035 and -0.002 the pivot lies at x = 0.214 and
            // the edge slopes are 0.007 and -0.00525. The slope 0 at t = 0 falls between them, so
            // the pivot supports the line and the uniform strain is -0.002.
            vertex = Supporting_Vertex(h.compression_slopes, h.diagonal_compression, h.compression_top, slope, true);
            point = vertex >= 0 ? &h.compression[vertex] : nullptr;
        } else {
            const double t = std::min(request->t, Max_Parameter);
            slope = h.diagonal_slope + (t - Balanced) * Tension_Range * (h.end_slope - h.diagonal_slope);
            vertex = Supporting_Vertex(h.tension_slopes, h.diagonal_tension, h.tension_top, slope, false);
            point = vertex >= 0 ? &h.tension[vertex] : nullptr;
        }
        // The line passes through the supporting vertex, and its value at x = 0 becomes the
        // plane's eps0.
        const double intercept = point != nullptr ? point->y - slope * point->x : 0.0;
        *out = STRAIN_PLANE{request->angle, intercept, slope, 0.0};
    }
    // Only the frame itself is put back; the next update compares it with applied_frame to see
    // whether the nodes must follow.
    section->frame = saved;
    return ok;
}
