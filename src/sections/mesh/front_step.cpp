// The advancing-front step: for each front edge A→B one triangle, closed with a neighbour on the front, with a
// front node near the ideal point, or with a new node at the ideal point; the front moves past the triangle.
//
// Three stages choose the third node: the neighbours on the front (Control_Near_Nodes), front nodes near the ideal
// point (Search_Optimal_Node), and the test that no front node lies inside, and no front edge crosses, the new
// triangle (Test_Conflicts).

#include "sections/mesh/front.h"

#include "sections/mesh/mesh_progress.h"
#include "sections/mesh/size_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace mesh {

namespace {

/// The ideal point lies at the height of the equilateral triangle on the edge, for a size h.
constexpr double Ideal_Height = 0.8660254037844386; // √3/2
/// The conflict test looks a little beyond the ideal point.
constexpr double Test_Height_Factor = 1.2;
constexpr int Max_Conflict_Nodes = 200;
/// Front nodes within this many sizes of the ideal point take part in the conflict test.
constexpr double Conflict_Radius = 2.5;
/// A front node within this many sizes of the ideal point is taken in place of a new node.
constexpr double Take_Radius = 0.3;
/// Tolerances of the conflict tests, in sizes and in segment parameters.
constexpr double Inside_Tolerance = 0.01;
constexpr double Cut_Tolerance = 0.01;
/// A turn counts as a turn to the left from this cosine on.
constexpr double Min_Left_Turn = 0.01;
/// The element count beyond which a front is taken as running away: this many times the count that elements of
/// the smallest size would give, plus a margin for the boundary.
constexpr double Element_Bound_Factor = 20.0;
constexpr double Equilateral_Area_per_Size_Squared = 0.4330127018922193; // √3/4
/// No section needs more elements than this.
constexpr double Max_Net_Elements = 250000.0;
/// The meshed area may exceed the region by this share before the elements are taken as overlapping.
constexpr double Max_Meshed_Share = 1.05;

struct FRONT_EDGE
{
    PLYNOD* a = nullptr;
    PLYNOD* b = nullptr;
    PLYNOD* b_next = nullptr;
    PLYNOD* a_prev = nullptr;
    double length = 0.0;
    double tx = 0.0, ty = 0.0; ///< unit A→B
    double nx = 0.0, ny = 0.0; ///< its left normal
    double h = 0.0;
    double px = 0.0, py = 0.0; ///< ideal point
    double test_x = 0.0, test_y = 0.0;
    double next_tx = 0.0, next_ty = 0.0; ///< unit B→Bn
    double next_nx = 0.0, next_ny = 0.0;
    double prev_nx = 0.0, prev_ny = 0.0; ///< left normal of Ap→A
    double hf1 = 0.0, hp1 = 0.0, hf2 = 0.0, hp2 = 0.0;
    PLYNOD* knopt = nullptr;
    std::vector<PLYNOD*> conflict;
};

FRONT_EDGE Edge;

void Unit(double x, double y, double* ux, double* uy)
{
    const double l = std::hypot(x, y);
    *ux = l > 0.0 ? x / l : 0.0;
    *uy = l > 0.0 ? y / l : 0.0;
}

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

bool Is_Strictly_Left(const PLYNOD& from, const PLYNOD& to, const PLYNOD& p)
{
    return Cross(to.x - from.x, to.y - from.y, p.x - from.x, p.y - from.y) > 0.0;
}

/// Whether (x, y) lies left of the line from (x1, y1) to (x2, y2) or within 0.01·h to its right; a line of no
/// length has every point on it.
bool Left_Hand_Node(double x1, double y1, double x2, double y2, double x, double y, double h)
{
    const double l = std::hypot(x2 - x1, y2 - y1);
    const double distance = l > 0.0 ? Cross(x2 - x1, y2 - y1, x - x1, y - y1) / l : 0.0;
    if (Net_Trace_Level > 1) {
        std::printf("Left_Hand_Node: h=%f\n", h);
    }
    return distance >= -Inside_Tolerance * h;
}

bool Same_Node(const PLYNOD* p, const PLYNOD* q)
{
    return p != nullptr && q != nullptr && p->node_number == q->node_number;
}

void Set_Knopt(PLYNOD* k)
{
    Edge.knopt = k;
    if (k != nullptr) {
        Edge.px = Edge.test_x = k->x;
        Edge.py = Edge.test_y = k->y;
    }
}

void Set_Front_Edge(PLYNOD* knt)
{
    FRONT_EDGE& e = Edge;
    e.a = knt;
    e.b = knt->ply_next;
    e.b_next = e.b->ply_next;
    e.a_prev = e.a->ply_prev;
    e.length = std::hypot(e.b->x - e.a->x, e.b->y - e.a->y);
    Unit(e.b->x - e.a->x, e.b->y - e.a->y, &e.tx, &e.ty);
    e.nx = -e.ty;
    e.ny = e.tx;
    e.h = Get_Net_Size(Net_Current.area->grid, e.a->x, e.a->y);
    const double mx = 0.5 * (e.a->x + e.b->x), my = 0.5 * (e.a->y + e.b->y);
    e.px = mx + Ideal_Height * e.h * e.nx;
    e.py = my + Ideal_Height * e.h * e.ny;
    e.test_x = mx + Test_Height_Factor * Ideal_Height * e.h * e.nx;
    e.test_y = my + Test_Height_Factor * Ideal_Height * e.h * e.ny;
    Unit(e.b_next->x - e.b->x, e.b_next->y - e.b->y, &e.next_tx, &e.next_ty);
    e.next_nx = -e.next_ty;
    e.next_ny = e.next_tx;
    double prev_tx = 0.0, prev_ty = 0.0;
    Unit(e.a->x - e.a_prev->x, e.a->y - e.a_prev->y, &prev_tx, &prev_ty);
    e.prev_nx = -prev_ty;
    e.prev_ny = prev_tx;
    e.knopt = nullptr;
    e.conflict.clear();
}

/// Closes with a neighbour on the front where the front turns sharply enough for the edge's length.
void Control_Near_Nodes()
{
    FRONT_EDGE& e = Edge;
    e.hf1 = e.nx * e.next_tx + e.ny * e.next_ty;
    e.hp1 = e.prev_nx * e.tx + e.prev_ny * e.ty;
    e.hf2 = e.nx * e.next_nx + e.ny * e.next_ny;
    e.hp2 = e.nx * e.prev_nx + e.ny * e.prev_ny;
    if (e.b_next == e.a) {
        return; // a loop of two front nodes: both neighbours are the edge itself
    }
    const double ratio = e.h > 0.0 ? e.length / e.h : 1.0;
    const double nul = ratio < 0.5 ? 0.5 : (ratio > 1.5 ? -0.5 : 1.0 - ratio);
    PLYNOD* k = nullptr;
    if (nul > e.hf2 && e.hf1 > Min_Left_Turn) {
        k = e.b_next;
    }
    if (nul > e.hp2 && e.hp1 > Min_Left_Turn && !(k == e.b_next && e.hp2 >= e.hf2)) {
        k = e.a_prev;
    }
    if (k == nullptr && e.b_next->ply_next == e.a_prev) {
        const double q_prev = Calc_Triangle_Quality(e.a->x, e.a->y, e.b->x, e.b->y, e.a_prev->x, e.a_prev->y);
        const double q_next = Calc_Triangle_Quality(e.a->x, e.a->y, e.b->x, e.b->y, e.b_next->x, e.b_next->y);
        k = q_prev > q_next ? e.a_prev : e.b_next;
    }
    // The triangle's far leg must not leave the front on the wrong side of the other neighbour's edge.
    if (k == e.a_prev && e.hf1 > 0.0 &&
        e.next_nx * (e.a_prev->x - e.b->x) + e.next_ny * (e.a_prev->y - e.b->y) <= 0.0) {
        k = e.b_next;
    } else if (k == e.b_next && e.hp1 > 0.0 &&
               e.prev_nx * (e.b_next->x - e.a->x) + e.prev_ny * (e.b_next->y - e.a->y) <= 0.0) {
        k = e.a_prev;
    }
    Set_Knopt(k);
}

bool Is_Conflict_Candidate(const PLYNOD& p)
{
    const FRONT_EDGE& e = Edge;
    if (!Is_on_Front(p)) {
        return false;
    }
    if (Same_Node(&p, e.a) || Same_Node(&p, e.b) || Same_Node(&p, e.b_next) || Same_Node(&p, e.a_prev)) {
        return false;
    }
    if (!Is_Strictly_Left(*e.a, *e.b, p) || (e.hp1 > 0.0 && !Is_Strictly_Left(*e.a_prev, *e.a, p)) ||
        (e.hf1 > 0.0 && !Is_Strictly_Left(*e.b, *e.b_next, p))) {
        return false;
    }
    return std::hypot(p.x - e.px, p.y - e.py) < Conflict_Radius * e.h;
}

/// Where the front touches itself, one mesh node has two entries: the first met walking the front from B stays.
void Remove_Duplicate_Conflicts()
{
    auto& c = Edge.conflict;
    for (std::size_t i = 0; i < c.size(); ++i) {
        for (std::size_t j = i + 1; j < c.size(); ++j) {
            if (c[i]->node_number != c[j]->node_number) {
                continue;
            }
            const PLYNOD* met = nullptr;
            std::size_t steps = 0;
            for (const PLYNOD* p = Edge.b; p != Edge.a && met == nullptr && steps < Net_Front.size();
                 p = p->ply_next, ++steps) {
                if (p == c[i] || p == c[j]) {
                    met = p;
                }
            }
            if (met == nullptr) {
                continue;
            }
            c.erase(c.begin() + static_cast<std::ptrdiff_t>(met == c[i] ? j : i));
            j = i; // the entries after i have moved: look at them again
        }
    }
}

void Take_Nearest_Conflict_Node()
{
    const FRONT_EDGE& e = Edge;
    const CURRENT_AREA& a = Net_Current;
    double nearest = (a.x_max + a.y_max) - (a.x_min + a.y_min);
    PLYNOD* k = nullptr;
    for (PLYNOD* p : e.conflict) {
        const double d = std::hypot(p->x - e.px, p->y - e.py);
        if (d < nearest) {
            nearest = d;
            k = p;
        }
    }
    if (k != nullptr && nearest < Take_Radius * e.h) {
        Set_Knopt(k);
    }
}

/// The front nodes in the search cells within the conflict radius of P, in the order in which they were made.
std::vector<PLYNOD*> Nodes_around_Ideal_Point()
{
    const CURRENT_AREA& c = Net_Current;
    const double r = Conflict_Radius * Edge.h;
    std::vector<PLYNOD*> nodes;
    for (int i = Search_Cell_Column(Edge.px - r); i <= Search_Cell_Column(Edge.px + r); ++i) {
        for (int j = Search_Cell_Row(Edge.py - r); j <= Search_Cell_Row(Edge.py + r); ++j) {
            const auto& cell = c.cells[static_cast<std::size_t>((i - 1) * c.rows + (j - 1))];
            nodes.insert(nodes.end(), cell.begin(), cell.end());
        }
    }
    std::sort(nodes.begin(), nodes.end(), [](const PLYNOD* a, const PLYNOD* b) { return a->sequence < b->sequence; });
    return nodes;
}

void Search_Optimal_Node()
{
    for (PLYNOD* p : Nodes_around_Ideal_Point()) {
        if (Is_Conflict_Candidate(*p)) {
            Edge.conflict.push_back(p);
            if (static_cast<int>(Edge.conflict.size()) == Max_Conflict_Nodes) {
                break;
            }
        }
    }
    Remove_Duplicate_Conflicts();
    if (Edge.knopt == nullptr) {
        Take_Nearest_Conflict_Node();
    }
}

/// Among the conflict entries that stand for u's or w's mesh node, the one making the better triangle with A, B.
PLYNOD* Choose_Conflict_Node(const PLYNOD* u, const PLYNOD* w)
{
    PLYNOD* best = nullptr;
    double best_quality = -1.0;
    for (PLYNOD* c : Edge.conflict) {
        if (!Same_Node(c, u) && !Same_Node(c, w)) {
            continue;
        }
        const double q = Calc_Triangle_Quality(Edge.a->x, Edge.a->y, Edge.b->x, Edge.b->y, c->x, c->y);
        if (q > best_quality) {
            best_quality = q;
            best = c;
        }
    }
    return best;
}

/// Whether the segment (x1, y1)-(x2, y2) crosses the front edge u-w, both parameters within −0.01 … 1.01.
bool Cuts_Front_Edge(double x1, double y1, double x2, double y2, const PLYNOD& u, const PLYNOD& w)
{
    const double ex = x2 - x1, ey = y2 - y1;
    const double fx = w.x - u.x, fy = w.y - u.y;
    const double det = Cross(ex, ey, fx, fy);
    if (det == 0.0) {
        return false;
    }
    const double gx = u.x - x1, gy = u.y - y1;
    const double s = Cross(gx, gy, fx, fy) / det;
    const double t = Cross(gx, gy, ex, ey) / det;
    const auto within = [](double v) { return v >= -Cut_Tolerance && v <= 1.0 + Cut_Tolerance; };
    return within(s) && within(t);
}

/// One pass of the conflict test: the entry that must become the third node instead, or null when none.
PLYNOD* Find_Conflict()
{
    const FRONT_EDGE& e = Edge;
    for (PLYNOD* c : e.conflict) {
        if (Same_Node(c, e.knopt)) {
            continue;
        }
        if (Left_Hand_Node(e.b->x, e.b->y, e.test_x, e.test_y, c->x, c->y, e.h) &&
            Left_Hand_Node(e.test_x, e.test_y, e.a->x, e.a->y, c->x, c->y, e.h)) {
            return c;
        }
    }
    for (PLYNOD* u : e.conflict) {
        if (Same_Node(u, e.knopt)) {
            continue;
        }
        for (const PLYNOD* w : {u->ply_next, u->ply_prev}) {
            if (!Same_Node(w, e.knopt) && Cuts_Front_Edge(e.b->x, e.b->y, e.test_x, e.test_y, *u, *w)) {
                return Choose_Conflict_Node(u, w);
            }
        }
    }
    return nullptr;
}

/// Repeats the conflict test while it moves the third node; each move goes to another entry, so more moves than
/// entries mean the test goes round in a circle: the mesh is given up.
void Test_Conflicts()
{
    const std::size_t bound = Edge.conflict.size() + 1;
    for (std::size_t moves = 0; moves <= bound; ++moves) {
        PLYNOD* k = Find_Conflict();
        if (k == nullptr) {
            return;
        }
        Set_Knopt(k);
    }
    Net_Fatal = 1;
}

void Leave_Front(PLYNOD* p)
{
    p->ply_next = nullptr;
    p->ply_prev = nullptr;
}

void Link(PLYNOD* a, PLYNOD* b)
{
    a->ply_next = b;
    b->ply_prev = a;
}

void Make_Front_Element(const PLYNOD* a, const PLYNOD* b, const PLYNOD* k, AREA* area)
{
    ELEMENT* e = New_Net_Element();
    e->number = Net_Element_Counter++;
    e->node[0] = a->node;
    e->node[1] = b->node;
    e->node[2] = k->node;
    e->area = area;
    if (area->first_element < 0) {
        area->first_element = static_cast<int>(Net_Elements.size()) - 1;
    }
    for (NODE* n : e->node) {
        Add_Element_to_NodePatch(n, e);
    }
    const double element_area = Element_Area(*e);
    Net_Meshed_Area += element_area;
    const double share = Net_Total_Area > 0.0 ? Net_Meshed_Area / Net_Total_Area : 0.0;
    Show_Mesh_Progress(std::clamp(share, 0.0, 1.0));
    // Elements that overlap, or one that the front made turned over, break the mesh.
    if (share > Max_Meshed_Share || !(element_area > 0.0)) {
        Net_Fatal = 1;
    }
}

/// Makes the triangle on A→B with the chosen node or a new one at the ideal point, and moves the front past it.
void Bend_Front()
{
    FRONT_EDGE& e = Edge;
    PLYNOD* k = e.knopt;
    AREA* area = Net_Current.area;
    if (k == nullptr) {
        k = Add_Front_Node(nullptr, nullptr, area, e.px, e.py);
        Link(e.a, k);
        Link(k, e.b);
    } else if (k == e.b_next) {
        Link(e.a, e.b_next);
        Leave_Front(e.b);
    } else if (k == e.a_prev) {
        Link(e.a_prev, e.b);
        Leave_Front(e.a);
    } else {
        // The front is split at K: A → R → (K's old successor) and K → B, with R a second front node for K.
        PLYNOD* r = New_Front_Node();
        const long sequence = r->sequence;
        *r = *k;
        r->sequence = sequence;
        Register_Front_Node(*r);
        PLYNOD* k_next = k->ply_next;
        Link(e.a, r);
        Link(r, k_next);
        Link(k, e.b);
    }
    Make_Front_Element(e.a, e.b, k, area);
}

void Close_Front_Triangle(PLYNOD* a)
{
    PLYNOD* b = a->ply_next;
    PLYNOD* c = a->ply_prev;
    Leave_Front(a);
    Leave_Front(b);
    Leave_Front(c);
    Make_Front_Element(a, b, c, Net_Current.area);
}

/// The most elements the current area may take before its front counts as running away.
double Element_Bound()
{
    const auto& m = Net_Current.area->grid.matrix;
    const double h_min = (m.empty() ? 1.0 : *std::min_element(m.begin(), m.end())) / Net_Size_Factor;
    const double area = std::fabs(Net_Current.front_area);
    const double bound = Element_Bound_Factor * (area / (Equilateral_Area_per_Size_Squared * h_min * h_min)) +
                         Element_Bound_Factor * static_cast<double>(Net_Front.size()) + Max_Conflict_Nodes;
    return std::min(bound, Max_Net_Elements);
}

} // namespace

double Calc_Triangle_Quality(double xa, double ya, double xb, double yb, double xc, double yc)
{
    const double sum = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya) + (xc - xb) * (xc - xb) + (yc - yb) * (yc - yb) +
                       (xa - xc) * (xa - xc) + (ya - yc) * (ya - yc);
    return sum > 0.0 ? 2.0 * std::fabs(Triangle_Area(xa, ya, xb, yb, xc, yc)) / sum : 0.0;
}

int Advance_Front()
{
    const double bound = Element_Bound();
    double made = 0.0;
    while (!Net_Front.empty() && Net_Fatal == 0) {
        bool handled = false;
        // By index: a step adds nodes to the front while it is walked.
        for (std::size_t i = 0; i < Net_Front.size(); ++i) { // NOLINT(modernize-loop-convert)
            PLYNOD* knt = Net_Front[i].get();
            if (!Is_on_Front(*knt)) {
                continue;
            }
            handled = true;
            if (++made > bound) {
                Net_Fatal = 1;
                return 1;
            }
            if (knt->ply_prev == knt->ply_next->ply_next) {
                Close_Front_Triangle(knt);
                continue;
            }
            Set_Front_Edge(knt);
            if (Net_Trace_Level > 1) {
                std::printf("\nKante: -> %d %d\n", Edge.a->node_number, Edge.b->node_number);
            }
            Control_Near_Nodes();
            Search_Optimal_Node();
            Test_Conflicts();
            if (Net_Fatal != 0) {
                return 1;
            }
            Bend_Front();
            if (Net_Fatal != 0) {
                return 1;
            }
        }
        Purge_Search_Cells();
        Purge_Front();
        if (!handled) {
            break;
        }
    }
    return Net_Fatal != 0 ? 1 : 0;
}

} // namespace mesh
