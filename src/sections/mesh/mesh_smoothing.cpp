// Smoothing of an area's mesh: edge swaps, removal of nodes with three and splitting of nodes with eight
// elements, centroid passes and relaxation towards equilateral elements.

#include "sections/mesh/mesh_smoothing.h"

#include "sections/mesh/mesh_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace mesh {

namespace {

/// The valence a node of a regular mesh of triangles has.
constexpr std::size_t Regular_Valence = 6;
/// Above this valence an edge between two free nodes is always swapped.
constexpr std::size_t Max_Valence = 8;
// Used for both moving stages, the centroid passes and then the relaxation.
constexpr int Smoothing_Passes = 3;
/// The circumradius of the equilateral triangle of area A is √(4A/(3√3)) = (2/√3)·√(A/√3).
const double Two_over_Root_3 = 2.0 / std::sqrt(3.0);
const double One_over_Root_3 = 1.0 / std::sqrt(3.0);

/// Shape measure of the centroid passes: signed area over the sum of the squared edges (negative when turned over).
double Shape_Measure(const ELEMENT& e)
{
    // The quotient does not depend on size: a right triangle with legs 1 gives 0.5 / 4 = 0.125, an
    // equilateral one about 0.144, the maximum. Three coinciding nodes make the sum zero and
    // answer 0.
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        const NODE* a = e.node[k];
        const NODE* b = e.node[(k + 1) % 3];
        sum += (b->x - a->x) * (b->x - a->x) + (b->y - a->y) * (b->y - a->y);
    }
    return sum > 0.0 ? Element_Area(e) / sum : 0.0;
}

// The test is strict, so an element collapsed to a line fails as well as one turned over.
bool All_Positive(const NODE& node)
{
    return std::all_of(node.patch.begin(), node.patch.end(), [](const ELEMENT* e) { return Element_Area(*e) > 0.0; });
}

/// The element of c's patch other than skip that holds the directed edge d → c.
ELEMENT* Find_Edge_Neighbour(const NODE* c, const NODE* d, const ELEMENT* skip)
{
    // Counter-clockwise neighbours run along their common edge in opposite directions, so the
    // element beyond c → d holds d → c. It contains c, which is why c's patch is enough to search.
    for (ELEMENT* f : c->patch) {
        if (f == skip) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            if (f->node[k] == d && f->node[(k + 1) % 3] == c) {
                return f;
            }
        }
    }
    return nullptr;
}

NODE* Third_Node(const ELEMENT& e, const NODE* a, const NODE* b)
{
    for (NODE* n : e.node) {
        if (n != a && n != b) {
            return n;
        }
    }
    return nullptr;
}

// Takes the valences before the swap, which costs c and d one element each and gives one each to f
// and q. So 7, 7, 5, 5 becomes 6, 6, 6, 6, while a 9 at c or d is enough whatever f and q have.
bool Swap_Wanted(std::size_t vc, std::size_t vd, std::size_t vf, std::size_t vq)
{
    if (vc > Max_Valence || vd > Max_Valence) {
        return true;
    }
    return vc > Regular_Valence && vd > Regular_Valence && vf < Regular_Valence && vq < Regular_Valence;
}

/// Swaps the diagonal c–d of the elements E = (c, d, f) and F = (d, c, q) to f–q; refused when the quadrilateral
/// is not convex (one of the new elements would turn over).
bool Try_Edge_Swap(ELEMENT* e, NODE* c, NODE* d, NODE* f)
{
    if (!Is_Free_Node(*c) || !Is_Free_Node(*d) || !Is_Free_Node(*f)) {
        return false;
    }
    ELEMENT* g = Find_Edge_Neighbour(c, d, e);
    if (g == nullptr) {
        return false;
    }
    NODE* q = Third_Node(*g, c, d);
    if (q == nullptr || !Is_Free_Node(*q) ||
        !Swap_Wanted(c->patch.size(), d->patch.size(), f->patch.size(), q->patch.size())) {
        return false;
    }
    // Both new elements are tested before anything is written, so a refusal leaves the mesh as it
    // was. With c (0,0), d (1,0), f (0.5,1) and q (0.5,-1) both areas are 0.5; with q at (2,-1)
    // the line f–q passes outside d and the second area is negative.
    if (!(Triangle_Area(q->x, q->y, f->x, f->y, c->x, c->y) > 0.0) ||
        !(Triangle_Area(f->x, f->y, q->x, q->y, d->x, d->y) > 0.0)) {
        return false;
    }
    *e = ELEMENT{e->number, {q, f, c}, e->area, false};
    *g = ELEMENT{g->number, {f, q, d}, g->area, false};
    // The patches must follow the rewritten corners, since later stages read valences and
    // neighbours from them. c stays in E and d in F, so just these four entries change.
    Add_Element_to_NodePatch(f, g);
    Add_Element_to_NodePatch(q, e);
    Erase_Element_from_NodePatch(c, g);
    Erase_Element_from_NodePatch(d, e);
    return true;
}

/// The eight outer nodes of N in counter-clockwise order and the elements between them: element k spans r_k and
/// r_(k+1). False when the fan does not chain.
bool Order_Ring(const NODE& n, std::array<NODE*, 8>& ring, std::array<ELEMENT*, 8>& elements)
{
    // A working copy: found elements are taken out of it while the node's own patch keeps its
    // order.
    std::vector<ELEMENT*> rest(n.patch.begin(), n.patch.end());
    NODE* next = nullptr;
    for (std::size_t k = 0; k < 8; ++k) {
        // Any element may start the ring. Each later one must begin at the node where the one
        // before ended, with n as the corner between its two outer nodes.
        const auto found = std::find_if(rest.begin(), rest.end(), [&](const ELEMENT* e) {
            const int i = e->node[0] == &n ? 0 : (e->node[1] == &n ? 1 : 2);
            return k == 0 || e->node[(i + 1) % 3] == next;
        });
        if (found == rest.end()) {
            return false;
        }
        ELEMENT* e = *found;
        rest.erase(found);
        const int i = e->node[0] == &n ? 0 : (e->node[1] == &n ? 1 : 2);
        ring[k] = e->node[(i + 1) % 3];
        next = e->node[(i + 2) % 3];
        elements[k] = e;
    }
    // The last element must lead back to the first node, otherwise the fan is open.
    return next == ring[0];
}

/// The diagonal r_k – r_(k+4) to split along: its ends gain an element each, so the one with the smallest sum of
/// valences whose ends stay at most at six; -1 when there is none.
int Choose_Split_Diagonal(const std::array<NODE*, 8>& ring)
{
    // With sums 12, 11, 10, 11 and no end above six the answer is 2; equal sums then keep the
    // lower k. The limit is tested on the valences before the split, so a chosen end may reach
    // seven.
    std::array<std::size_t, 4> sum{}, most{};
    for (int k = 0; k < 4; ++k) {
        const std::size_t a = ring[static_cast<std::size_t>(k)]->patch.size();
        const std::size_t b = ring[static_cast<std::size_t>(k + 4)]->patch.size();
        sum[static_cast<std::size_t>(k)] = a + b;
        most[static_cast<std::size_t>(k)] = std::max(a, b);
    }
    const auto low = [&](int k) { return most[static_cast<std::size_t>(k)] <= Regular_Valence; };
    const auto s = [&](int k) { return sum[static_cast<std::size_t>(k)]; };
    const int best = low(1) && s(1) < s(0) ? 1 : 0;
    if (low(2) && s(2) < s(best)) {
        return low(3) && s(3) < s(2) ? 3 : 2;
    }
    if (low(3) && s(3) < s(best)) {
        return 3;
    }
    return low(best) ? best : -1;
}

// Writes into the same corner, which keeps the element's orientation. The patches of both nodes
// are left to the caller.
void Replace_Node(ELEMENT& e, const NODE* from, NODE* to)
{
    for (NODE*& n : e.node) {
        if (n == from) {
            n = to;
        }
    }
}

// Divides the fan along the chosen diagonal: n keeps four elements, a new twin takes the other
// four, and two new elements between them give each a valence of six. Both refusals come before
// anything is created or changed.
bool Split_8Patch(NODE& n)
{
    std::array<NODE*, 8> ring{};
    std::array<ELEMENT*, 8> fan{};
    if (!Order_Ring(n, ring, fan)) {
        return false;
    }
    const int k = Choose_Split_Diagonal(ring);
    if (k < 0) {
        return false;
    }
    // Brings the chosen diagonal to ring[0]–ring[4]. Both arrays turn by the same k, so that
    // fan[i] still spans ring[i] and ring[i+1].
    std::rotate(ring.begin(), ring.begin() + k, ring.end());
    std::rotate(fan.begin(), fan.begin() + k, fan.end());
    NODE* twin = New_Net_Node();
    twin->number = Net_Node_Counter++;
    // The twin starts at the place of n, so the two elements between them have zero area until a
    // later stage moves the nodes apart.
    twin->x = n.x;
    twin->y = n.y;
    // For_Each_Area_Node stops at the first node of another area, so the twin has to carry the
    // area of n.
    twin->area = n.area;
    ELEMENT* e1 = New_Net_Element();
    *e1 = ELEMENT{Net_Element_Counter++, {ring[0], &n, twin}, n.area, false};
    ELEMENT* e2 = New_Net_Element();
    *e2 = ELEMENT{Net_Element_Counter++, {ring[4], twin, &n}, n.area, false};
    for (std::size_t i = 4; i < 8; ++i) {
        Replace_Node(*fan[i], &n, twin);
        Erase_Element_from_NodePatch(&n, fan[i]);
        Add_Element_to_NodePatch(twin, fan[i]);
    }
    Add_Element_to_NodePatch(&n, e1);
    Add_Element_to_NodePatch(&n, e2);
    Add_Element_to_NodePatch(twin, e1);
    Add_Element_to_NodePatch(twin, e2);
    Add_Element_to_NodePatch(ring[0], e1);
    Add_Element_to_NodePatch(ring[4], e2);
    return true;
}

void Move_to_Centroid(NODE& p)
{
    // Starts above any value the shape measure can reach, so the worst element of the patch sets
    // it.
    double b = 1.0;
    double weight = 0.0, sx = 0.0, sy = 0.0;
    for (const ELEMENT* e : p.patch) {
        b = std::min(b, Shape_Measure(*e));
        // The absolute value keeps an element that is turned over from cancelling the weight of
        // the others.
        const double a = std::fabs(Element_Area(*e));
        weight += a;
        sx += a * (e->node[0]->x + e->node[1]->x + e->node[2]->x) / 3.0;
        sy += a * (e->node[0]->y + e->node[1]->y + e->node[2]->y) / 3.0;
    }
    // A patch without any area has no centroid to divide out; the node stays.
    if (!(weight > 0.0)) {
        return;
    }
    const double old_x = p.x, old_y = p.y;
    p.x = sx / weight;
    p.y = sy / weight;
    // The new shapes are compared with the worst one before the move, and an equal value is
    // accepted. A node between collapsed elements (worst measure 0) can therefore still move, as
    // long as none turns over.
    const bool worse =
        std::any_of(p.patch.begin(), p.patch.end(), [&](const ELEMENT* e) { return Shape_Measure(*e) < b; });
    if (worse) {
        p.x = old_x;
        p.y = old_y;
    }
}

/// The unit vector scaled to m, 0 for a zero vector.
void Scaled_Unit(double x, double y, double m, double* ux, double* uy)
{
    const double l = std::hypot(x, y);
    *ux = l > 0.0 ? m * x / l : 0.0;
    *uy = l > 0.0 ? m * y / l : 0.0;
}

} // namespace

int Smooth_Net_by_Node_Connectivity(AREA& area)
{
    int swapped = 0;
    For_Each_Area_Element(area, [&](ELEMENT& e) {
        for (int k = 0; k < 3; ++k) {
            NODE* c = e.node[k];
            NODE* d = e.node[(k + 1) % 3];
            NODE* f = e.node[(k + 2) % 3];
            if (Try_Edge_Swap(&e, c, d, f)) {
                ++swapped;
                // Ends the visit of this element: its corners have just been rewritten, so c, d
                // and f no longer describe its edges.
                return;
            }
        }
    });
    if (Net_Trace_Level != 0) {
        std::printf("Smooth_Net_by_Node_Connectivity: %d Kanten geswitcht\n", swapped);
    }
    return swapped;
}

int Smooth_Net_by_Improve_3Patches(AREA& area)
{
    int removed = 0;
    // The area names its first node and first element by index and every visit starts there, so
    // neither may be deleted; a node whose patch holds the first element is passed over.
    const NODE* first_node =
        area.first_node >= 0 ? Net_Nodes[static_cast<std::size_t>(area.first_node)].get() : nullptr;
    const ELEMENT* first_element =
        area.first_element >= 0 ? Net_Elements[static_cast<std::size_t>(area.first_element)].get() : nullptr;
    For_Each_Area_Node(area, [&](NODE& p) {
        if (!Is_Free_Node(p) || p.patch.size() != 3 || &p == first_node ||
            std::find(p.patch.begin(), p.patch.end(), first_element) != p.patch.end()) {
            return;
        }
        // This element is kept and widened to the whole triangle: (p, r, q), (p, q, s) and (p, s,
        // r) become (r, q, s).
        ELEMENT* e0 = p.patch[0];
        const int i = e0->node[0] == &p ? 0 : (e0->node[1] == &p ? 1 : 2);
        NODE* r = e0->node[(i + 1) % 3];
        NODE* q = e0->node[(i + 2) % 3];
        NODE* s = nullptr;
        for (ELEMENT* other : {p.patch[1], p.patch[2]}) {
            for (NODE* n : other->node) {
                if (n != &p && n != r && n != q) {
                    s = n;
                }
            }
        }
        // Tested before the first change, so a triangle that would be flat or turned over leaves
        // the patch untouched.
        if (s == nullptr || !(Triangle_Area(r->x, r->y, q->x, q->y, s->x, s->y) > 0.0)) {
            return;
        }
        // The two elements leave the patches of their outer nodes before they are deleted. The
        // patch of p is not edited, as p itself goes below.
        for (ELEMENT* other : {p.patch[1], p.patch[2]}) {
            for (NODE* n : other->node) {
                if (n != &p) {
                    Erase_Element_from_NodePatch(n, other);
                }
            }
            Delete_Net_Element(other);
        }
        // Taken out of r and q first, so that one loop can enter it at all three corners. In the
        // end r, q and s have each lost one element.
        Erase_Element_from_NodePatch(r, e0);
        Erase_Element_from_NodePatch(q, e0);
        e0->node[0] = r;
        e0->node[1] = q;
        e0->node[2] = s;
        for (NODE* n : e0->node) {
            Add_Element_to_NodePatch(n, e0);
        }
        Delete_Net_Node(&p);
        ++removed;
    });
    if (Net_Trace_Level != 0) {
        std::printf("Smooth_Net_by_Improve_3Patches: %d 3er Patches korrigiert\n", removed);
    }
    return removed;
}

int Smooth_Net_by_Improve_8Patches(AREA& area)
{
    int split = 0;
    For_Each_Area_Node(area, [&](NODE& n) {
        // The size is tested before the call because Split_8Patch works on arrays of exactly
        // eight. Nodes with nine or more are not split here.
        if (Is_Free_Node(n) && n.patch.size() == 8 && Split_8Patch(n)) {
            ++split;
        }
    });
    if (Net_Trace_Level != 0) {
        std::printf("Smooth_Net_by_Improve_8Patches: %d 8er Patches korrigiert\n", split);
    }
    return split;
}

void Smooth_Net_by_Centroids(AREA& area, int count)
{
    for (int pass = 0; pass < count; ++pass) {
        // Each move takes effect at once, so nodes visited later in the pass already see it.
        For_Each_Area_Node(area, [](NODE& p) {
            if (Is_Free_Node(p) && !p.patch.empty()) {
                Move_to_Centroid(p);
            }
        });
    }
}

void Relax_Element(ELEMENT& e)
{
    const double cx = (e.node[0]->x + e.node[1]->x + e.node[2]->x) / 3.0;
    const double cy = (e.node[0]->y + e.node[1]->y + e.node[2]->y) / 3.0;
    // The circumradius of the equilateral triangle of the same area: for side 1 the area is 0.433
    // and m = 1.1547 · √0.25 = 0.577.
    const double m = Two_over_Root_3 * std::sqrt(One_over_Root_3 * std::fabs(Element_Area(e)));
    std::array<double, 3> ux{}, uy{};
    for (std::size_t k = 0; k < 3; ++k) {
        Scaled_Unit(e.node[k]->x - cx, e.node[k]->y - cy, m, &ux[k], &uy[k]);
    }
    // The bisectors of the node directions in pairs, and the targets between them.
    const auto bisector = [&](std::size_t a, std::size_t b, double* x, double* y) {
        Scaled_Unit(ux[a] + ux[b], uy[a] + uy[b], m, x, y);
    };
    double b12x, b12y, b13x, b13y, b23x, b23y;
    bisector(0, 1, &b12x, &b12y);
    bisector(0, 2, &b13x, &b13y);
    bisector(1, 2, &b23x, &b23y);
    // Each node's target bisects the two bisectors next to it, which evens out the angles.
    // Directions of 0°, 90° and 225° give bisectors at 45°, 292.5° and 157.5° and targets at
    // -11.25°, 101.25° and 225°, so the gaps 90°, 135°, 135° become 112.5°, 123.75°, 123.75°.
    const std::array<std::array<double, 4>, 3> pairs = {
        {{b12x, b12y, b13x, b13y}, {b12x, b12y, b23x, b23y}, {b13x, b13y, b23x, b23y}}};
    for (std::size_t k = 0; k < 3; ++k) {
        double tx = 0.0, ty = 0.0;
        Scaled_Unit(pairs[k][0] + pairs[k][2], pairs[k][1] + pairs[k][3], m, &tx, &ty);
        // Added, not assigned, because every element around the node contributes its own pull.
        e.node[k]->shift_x += cx + tx - e.node[k]->x;
        e.node[k]->shift_y += cy + ty - e.node[k]->y;
    }
}

void Relax_Net(AREA& area, int count)
{
    for (int pass = 0; pass < count; ++pass) {
        // Clearing has to finish for the whole area before any pull is added: elements share
        // nodes, and a later clearing would wipe out pulls already collected.
        For_Each_Area_Element(area, [](ELEMENT& e) {
            for (NODE* n : e.node) {
                n->shift_x = 0.0;
                n->shift_y = 0.0;
            }
        });
        For_Each_Area_Element(area, [](ELEMENT& e) { Relax_Element(e); });
        For_Each_Area_Node(area, [](NODE& p) {
            if (!Is_Free_Node(p) || p.patch.empty()) {
                return;
            }
            const double old_x = p.x, old_y = p.y;
            // The shift is a sum over the patch, so the node moves by the mean: 0.6 from six
            // elements moves it by 0.1.
            const double valence = static_cast<double>(p.patch.size());
            p.x += p.shift_x / valence;
            p.y += p.shift_y / valence;
            // Neighbours moved earlier in this sweep count with their new places, so the test has
            // to follow each single move.
            if (!All_Positive(p)) {
                p.x = old_x;
                p.y = old_y;
            }
        });
    }
}

void Smooth_Net(AREA& area)
{
    // The stages that change connections come first, since swaps alter the valences the next two
    // look for. Splitting leaves pairs of nodes at one place, so the moving stages have to follow
    // it.
    Smooth_Net_by_Node_Connectivity(area);
    Smooth_Net_by_Improve_3Patches(area);
    Smooth_Net_by_Improve_8Patches(area);
    Smooth_Net_by_Centroids(area, Smoothing_Passes);
    Relax_Net(area, Smoothing_Passes);
    Show_Net(area);
}

} // namespace mesh
