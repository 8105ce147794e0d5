/*
 * Meshes the outlines of the section's lines into triangles and evaluates stresses at the mesh
 * nodes. For each line, the ten outline pieces form up to three strips (start, end, body); each
 * strip is cut into stations, and the quadrilaterals between stations become triangles, optionally
 * refined. Every node stores its stresses per unit force when it is created, so later evaluations
 * only combine them with the forces and never touch the section again. Nodes are passed around as
 * indices, with -1 for a missing or failed node, because the growing arrays may move. A failure in
 * any line discards the whole triangulation.
 */
#include "sections/thin_walled/outline_triangulation.h"

#include "base/memory.h"
#include "sections/thin_walled/line_points.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* Memory_Tag = "dwqbtri";
/// Entries the node and triangle arrays grow by.
constexpr int Growth = 20;
constexpr int Refine_Nine = 3;

// Makes room for one more entry. Array and capacity change only on success, so after a failure the
// old array still belongs to the triangulation. After a success, earlier pointers or references
// into the array may be stale.
template <typename T>
bool Grow(T*& array, int count, int& capacity)
{
    if (count < capacity) {
        return true;
    }
    const std::size_t size = static_cast<std::size_t>(capacity + Growth) * sizeof(T);
    void* grown = Realloc_Tagged(__FILE__, __LINE__, Memory_Tag, array, size);
    if (grown == nullptr) {
        return false;
    }
    array = static_cast<T*>(grown);
    capacity += Growth;
    return true;
}

// Appends a node and returns its index, or -1 when the array cannot grow. Coincident nodes are not
// merged: each call makes a new one, so sharing a node means passing its index on.
int Add_Point_Node(DWQBTRI* tri, int line_index, int line_id, double y, double z, const DWQBTRI_STRESS_FRAME& f)
{
    if (!Grow(tri->nodes, tri->node_count, tri->node_capacity)) {
        return -1;
    }
    VIRE_STRESS_POINT p{};
    Calc_VIRE_Stress_Point(line_id, y, z, 0, f.force_point_kind, f.y_F, f.z_F, f.axis_kind, f.axis_angle, f.pole_kind,
                           f.y_P, f.z_P, &p);
    // The reference is taken only after Grow, which may have moved the array.
    DWQBTRI_NODE& n = tri->nodes[tri->node_count];
    n.index = tri->node_count;
    n.line_index = line_index;
    n.line_id = line_id;
    n.y = p.y;
    n.z = p.z;
    n.omega = p.omega;
    n.s = p.s;
    n.q = p.q;
    // Calc_DWQBTRI_Node_Stresses reads these by position, 0 to 7, so the order here and the
    // factors there must change together.
    const double unit[DWQBTRI_Unit_Stress_Count] = {p.sigma_N, p.sigma_My, p.sigma_Mz, p.tau_Vy,
                                                    p.tau_Vz,  p.tau_T,    p.sigma_B,  p.tau_Tw};
    std::copy(unit, unit + DWQBTRI_Unit_Stress_Count, n.unit);
    return tri->node_count++;
}

/// Barycentric positions (a, b) of the refined nodes and the sub-triangles over them.
struct REFINEMENT
{
    int points;
    // Weights of the first and second corner; the third is 1 - a - b. Thus (1, 0) is corner n1,
    // (0, 1) is n2 and (0, 0) is n3.
    double a[10], b[10];
    int triangles;
    int corners[9][3];
};

// Points 0, 2 and 5 are the corners, 1, 3 and 4 the edge midpoints. Each sub-triangle keeps the
// winding of its parent.
constexpr REFINEMENT Refine_4 = {
    6, {1, 0.5, 0, 0.5, 0, 0}, {0, 0.5, 1, 0, 0.5, 0}, 4, {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}}};
// Rows of 4, 3, 2 and 1 points from edge n1-n2 down to n3; point 5 is the centroid.
constexpr REFINEMENT Refine_9 = {
    10,
    {1, 2.0 / 3, 1.0 / 3, 0, 2.0 / 3, 1.0 / 3, 0, 1.0 / 3, 0, 0},
    {0, 1.0 / 3, 2.0 / 3, 1, 0, 1.0 / 3, 2.0 / 3, 0, 1.0 / 3, 0},
    9,
    {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5}, {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}}};

// Looks the node up by index on each call, so it stays correct after the array has moved.
double Node_s(const DWQBTRI* tri, int node)
{
    return tri->nodes[node].s;
}

double Node_q(const DWQBTRI* tri, int node)
{
    return tri->nodes[node].q;
}

/// The four (or three) triangles between two stations (A0, M0, B0) and (A1, M1, B1); odd stations fan around
/// M0, even ones around M1.
bool Add_Station_Triangles(DWQBTRI* tri, int li, int id, const int s0[3], const int s1[3], bool odd, int refinement,
                           const DWQBTRI_STRESS_FRAME& f)
{
    // With s to the right and q upwards, A lies below, M in the middle and B on top; every
    // triangle below runs counter-clockwise in that picture. New cases must keep this winding.
    const int A0 = s0[0], M0 = s0[1], B0 = s0[2], A1 = s1[0], M1 = s1[1], B1 = s1[2];
    int t[4][3];
    int n = 0;
    const auto add = [&](int a, int b, int c) {
        t[n][0] = a;
        t[n][1] = b;
        t[n][2] = c;
        ++n;
    };
    // Side A has shrunk to one node, as when its piece is missing, so the triangle on edge A0-A1
    // is left out and three remain.
    if (A0 == A1) {
        add(A0, M1, M0);
        odd ? add(M1, B1, M0) : add(M1, B1, B0);
        odd ? add(B1, B0, M0) : add(B0, M0, M1);
    } else if (B0 == B1) {
        odd ? add(A0, A1, M0) : add(A0, M1, M0);
        odd ? add(A1, M1, M0) : add(A0, A1, M1);
        odd ? add(M1, B0, M0) : add(B0, M0, M1);
    } else if (odd) {
        // The diagonals run from A1 and B1 to M0 here, and from A0 and B0 to M1 in the even case.
        // Both cases use the same edges A-M and M-B at a station, so neighbouring quadrilaterals
        // fit together.
        add(A0, A1, M0);
        add(A1, M1, M0);
        add(M1, B1, M0);
        add(B1, B0, M0);
    } else {
        add(A0, M1, M0);
        add(A0, A1, M1);
        add(M1, B1, B0);
        add(B0, M0, M1);
    }
    for (int k = 0; k < n; ++k) {
        if (Add_DWQBTRI_Refined_Triangle(tri, li, id, t[k][0], t[k][1], t[k][2], refinement, f) == 0) {
            return false;
        }
    }
    return true;
}

// Number of intervals along a strip. Straight pieces leave it at min_stations, raised to at least
// 1; an arc lifts it to its chord count, limited by max_stations. With limits 2 and 8 and arcs of
// 12 and 5 chords the result is 8. A minimum above the maximum wins.
int Station_Count(const VIRE_OUTLINE_PIECE* A, const VIRE_OUTLINE_PIECE* B, int min_stations, int max_stations)
{
    int count = std::max(1, min_stations);
    for (const VIRE_OUTLINE_PIECE* p : {A, B}) {
        if (p != nullptr && Is_Arc_Outline_Piece(*p) && p->count > 1) {
            count = std::max(count, std::min(max_stations, p->count));
        }
    }
    return count;
}

// Turns unset and degenerate pieces into null, so the meshing code needs only a null test to see
// that a side is absent.
const VIRE_OUTLINE_PIECE* Valid_Piece(const VIRE_OUTLINE_PIECE* pieces, int k)
{
    return Is_Valid_Outline_Piece(pieces[k]) ? &pieces[k] : nullptr;
}

// Bundles what stays fixed while one line is meshed. It holds the frame by reference, so it must
// not outlive the caller's frame.
struct LINE_MESH
{
    DWQBTRI* tri;
    const VIRE_LINE* line;
    int li, id;
    const DWQBTRI_STRESS_FRAME& frame;

    int Node(const VIRE_OUTLINE_PIECE* piece, double s) const
    {
        // A null piece gives -1, which leaves the slot empty for a later fallback or for the strip
        // triangulator.
        return piece != nullptr ? Add_DWQBTRI_Outline_Node(tri, li, id, piece, s, frame) : -1;
    }
};

/// The slots of the start strip, created in their order; true when a strip is to be meshed there.
bool Start_Slots(const LINE_MESH& m, const VIRE_OUTLINE_PIECE* k, DWQBTRI_STRIP_SLOTS& s)
{
    const VIRE_OUTLINE_PIECE* p0 = Valid_Piece(k, Outline_K0);
    const VIRE_OUTLINE_PIECE* p9 = Valid_Piece(k, Outline_K9);
    const VIRE_OUTLINE_PIECE* p1 = Valid_Piece(k, Outline_K1);
    const VIRE_OUTLINE_PIECE* p8 = Valid_Piece(k, Outline_K8);
    s = {-1, -1, -1, -1, -1, -1};
    // K0 runs from node to corner, so its end (+1) is corner A and its start (-1) the node. K9
    // runs from corner to node, so corner B is at its start.
    s.a_start = m.Node(p0, 1.0);
    s.m_start = m.Node(p0, -1.0);
    s.b_start = m.Node(p9, -1.0);
    if (p0 == nullptr) {
        // No piece from the node to corner A: the corner lies at the node.
        s.m_start = s.a_start = m.Node(p9, 1.0);
    }
    // Without K9 corner B falls on the node, and both slots share one index.
    if (p9 == nullptr) {
        s.b_start = s.m_start;
    }
    // A missing K1 or K8 makes the end slot equal to the start slot. That equality of indices is
    // what Add_Station_Triangles recognises as a collapsed side. m_end stays empty and is filled
    // while the strip is meshed.
    s.a_end = p1 != nullptr ? m.Node(p1, 1.0) : s.a_start;
    s.b_end = p8 != nullptr ? m.Node(p8, -1.0) : s.b_start;
    return p1 != nullptr || p8 != nullptr;
}

// Mirror image of Start_Slots: the node side fills the end slots and the face side the start
// slots, since strips run in the direction of the line. K4 runs from corner to node and K5 from
// node to corner, so the parameter signs are swapped against K0 and K9. m_start is left for the
// triangulator.
bool End_Slots(const LINE_MESH& m, const VIRE_OUTLINE_PIECE* k, DWQBTRI_STRIP_SLOTS& s)
{
    const VIRE_OUTLINE_PIECE* p4 = Valid_Piece(k, Outline_K4);
    const VIRE_OUTLINE_PIECE* p5 = Valid_Piece(k, Outline_K5);
    const VIRE_OUTLINE_PIECE* p3 = Valid_Piece(k, Outline_K3);
    const VIRE_OUTLINE_PIECE* p6 = Valid_Piece(k, Outline_K6);
    s = {-1, -1, -1, -1, -1, -1};
    s.a_end = m.Node(p4, -1.0);
    s.m_end = m.Node(p4, 1.0);
    s.b_end = m.Node(p5, 1.0);
    if (p4 == nullptr) {
        s.m_end = s.a_end = m.Node(p5, -1.0);
    }
    if (p5 == nullptr) {
        s.b_end = s.m_end;
    }
    s.a_start = p3 != nullptr ? m.Node(p3, -1.0) : s.a_end;
    s.b_start = p6 != nullptr ? m.Node(p6, 1.0) : s.b_end;
    return p3 != nullptr || p6 != nullptr;
}

// Meshes both node strips first and the body last, because the body takes over their face-side
// nodes and so joins them without duplicate nodes. Returns false as soon as one strip fails.
bool Mesh_Line(DWQBTRI* tri, const VIRE_LINE* line, int li, const VIRE_OUTLINE_PIECE* k, const DWQBTRI_OPTIONS& o,
               const DWQBTRI_STRESS_FRAME& frame)
{
    const LINE_MESH m{tri, line, li, line->id, frame};
    DWQBTRI_STRIP_SLOTS start{}, end{};
    const bool start_strip = Start_Slots(m, k, start);
    if (start_strip && Triangulate_DWQBTRI_Strip(line, li, line->id, tri, frame, &start, Valid_Piece(k, Outline_K1),
                                                 Valid_Piece(k, Outline_K8), o.node_min_stations, o.node_max_stations,
                                                 o.refinement) == 0) {
        return false;
    }
    const bool end_strip = End_Slots(m, k, end);
    if (end_strip && Triangulate_DWQBTRI_Strip(line, li, line->id, tri, frame, &end, Valid_Piece(k, Outline_K3),
                                               Valid_Piece(k, Outline_K6), o.node_min_stations, o.node_max_stations,
                                               o.refinement) == 0) {
        return false;
    }
    const VIRE_OUTLINE_PIECE* p2 = Valid_Piece(k, Outline_K2);
    const VIRE_OUTLINE_PIECE* p7 = Valid_Piece(k, Outline_K7);
    // Without a body face on either side the node strips are all there is, which counts as
    // success.
    if (p2 == nullptr && p7 == nullptr) {
        return true;
    }
    DWQBTRI_STRIP_SLOTS body{};
    // The triangulator writes the nodes it creates back into the slots, so m_start can be taken
    // from the strip's m_end, which was empty before meshing.
    if (start_strip) {
        body.a_start = start.a_end;
        body.m_start = start.m_end;
        body.b_start = start.b_end;
    } else {
        // Without a start strip the body begins directly at the node and corners; slots still at
        // -1 are created by the triangulator where a piece exists.
        body.a_start = start.a_start;
        body.m_start = start.m_start;
        body.b_start = start.b_start;
    }
    // The end strip begins at the face, so its start slots are the body's end.
    if (end_strip) {
        body.a_end = end.a_start;
        body.m_end = end.m_start;
        body.b_end = end.b_start;
    } else {
        body.a_end = end.a_end;
        body.m_end = end.m_end;
        body.b_end = end.b_end;
    }
    return Triangulate_DWQBTRI_Strip(line, li, line->id, tri, frame, &body, p2, p7, o.body_min_stations,
                                     o.body_max_stations, o.refinement) != 0;
}

void Zero(double* triple)
{
    if (triple != nullptr) {
        std::fill(triple, triple + 3, 0.0);
    }
}

/// Extremes of the stresses over the nodes that pass the filter (all nodes for a negative filter).
int Stress_Range(const DWQBTRI* tri, const VIRE_FORCES* forces, double minimum[3], double maximum[3], bool by_index,
                 int wanted)
{
    // Zeroed before any check, so the outputs are defined on every return. When no node passes the
    // filter they stay zero and the result is still 1; a caller cannot tell from it whether a node
    // was found.
    Zero(minimum);
    Zero(maximum);
    if (tri == nullptr || forces == nullptr) {
        return 0;
    }
    // The first accepted node replaces the zeros instead of being compared with them. Otherwise
    // stresses of -5 and -3 would give a maximum of 0 instead of -3.
    bool first = true;
    for (int i = 0; tri->nodes != nullptr && i < tri->node_count; ++i) {
        const DWQBTRI_NODE& node = tri->nodes[i];
        if (wanted >= 0 && (by_index ? node.line_index : node.line_id) != wanted) {
            continue;
        }
        double v[3];
        Calc_DWQBTRI_Node_Stresses(&node, forces, v);
        // Each component has its own extremes, so the three values of one array may come from
        // different nodes.
        for (int k = 0; k < 3; ++k) {
            if (minimum != nullptr) {
                minimum[k] = first ? v[k] : std::min(minimum[k], v[k]);
            }
            if (maximum != nullptr) {
                maximum[k] = first ? v[k] : std::max(maximum[k], v[k]);
            }
        }
        first = false;
    }
    return 1;
}

} // namespace

// Here s is the piece's own parameter, -1 at its start and +1 at its end, whereas
// Add_DWQBTRI_Line_Node takes the line's parameter and an offset across it.
int Add_DWQBTRI_Outline_Node(DWQBTRI* tri, int line_index, int line_id, const VIRE_OUTLINE_PIECE* piece, double s,
                             const DWQBTRI_STRESS_FRAME& frame)
{
    double y = 0, z = 0;
    Get_VIRE_Line_Point(s, piece, &y, &z);
    return Add_Point_Node(tri, line_index, line_id, y, z, frame);
}

int Add_DWQBTRI_Line_Node(DWQBTRI* tri, int line_index, int line_id, const VIRE_LINE* line, double s, double q,
                          const DWQBTRI_STRESS_FRAME& frame)
{
    double y = 0, z = 0;
    Get_VIRE_Line_Local_Point(line, s, q, &y, &z);
    return Add_Point_Node(tri, line_index, line_id, y, z, frame);
}

// The node indices are not checked, so callers must sort out -1 first. Returns 0 only when the
// triangle array cannot grow.
int Add_DWQBTRI_Triangle(DWQBTRI* tri, int line_index, int line_id, int n1, int n2, int n3)
{
    if (!Grow(tri->triangles, tri->triangle_count, tri->triangle_capacity)) {
        return 0;
    }
    DWQBTRI_TRIANGLE& t = tri->triangles[tri->triangle_count];
    t.index = tri->triangle_count;
    t.line_index = line_index;
    t.line_id = line_id;
    t.nodes[0] = tri->nodes[n1].index;
    t.nodes[1] = tri->nodes[n2].index;
    t.nodes[2] = tri->nodes[n3].index;
    ++tri->triangle_count;
    return 1;
}

// Splits a triangle by computing fresh nodes at the barycentric points, corners included, so the
// sub-triangles share nodes among themselves but not with neighbouring triangles. Stresses are
// calculated at each new point, not interpolated from the corners.
int Add_DWQBTRI_Refined_Triangle(DWQBTRI* tri, int line_index, int line_id, int n1, int n2, int n3, int refinement,
                                 const DWQBTRI_STRESS_FRAME& frame)
{
    if (refinement <= 1) {
        return Add_DWQBTRI_Triangle(tri, line_index, line_id, n1, n2, n3);
    }
    // The value 3 selects nine sub-triangles; every other value above 1 selects four.
    const REFINEMENT& r = refinement == Refine_Nine ? Refine_9 : Refine_4;
    // Corner coordinates are read before any node is added: adding may move the node array.
    const DWQBTRI_NODE c1 = tri->nodes[n1], c2 = tri->nodes[n2], c3 = tri->nodes[n3];
    int created[10];
    for (int i = 0; i < r.points; ++i) {
        // For point 1 of the fourfold split a = b = 0.5 and c = 0, the midpoint between n1 and n2.
        const double a = r.a[i], b = r.b[i], c = 1 - a - b;
        created[i] = Add_Point_Node(tri, line_index, line_id, a * c1.y + b * c2.y + c * c3.y,
                                    a * c1.z + b * c2.z + c * c3.z, frame);
        // No sub-triangle exists yet at this point, so the coarse triangle can stand in for the
        // whole split without overlap.
        if (created[i] < 0) {
            return Add_DWQBTRI_Triangle(tri, line_index, line_id, n1, n2, n3);
        }
    }
    for (int k = 0; k < r.triangles; ++k) {
        if (Add_DWQBTRI_Triangle(tri, line_index, line_id, created[r.corners[k][0]], created[r.corners[k][1]],
                                 created[r.corners[k][2]]) == 0) {
            return Add_DWQBTRI_Triangle(tri, line_index, line_id, n1, n2, n3);
        }
    }
    return 1;
}

// Meshes the strip between side A and side B around a centre row. A runs with the strip and B
// against it, as the outline circles the line, so B starts at its parameter +1. Slots holding an
// index are reused; empty ones are created and written back for the adjoining strip. Returns 0
// when a corner is missing or an array cannot grow.
int Triangulate_DWQBTRI_Strip(const VIRE_LINE* line, int li, int id, DWQBTRI* tri, const DWQBTRI_STRESS_FRAME& frame,
                              DWQBTRI_STRIP_SLOTS* slots, const VIRE_OUTLINE_PIECE* A, const VIRE_OUTLINE_PIECE* B,
                              int min_stations, int max_stations, int refinement)
{
    DWQBTRI_STRIP_SLOTS& s = *slots;
    const auto piece_node = [&](const VIRE_OUTLINE_PIECE* p, double at) {
        return Add_DWQBTRI_Outline_Node(tri, li, id, p, at, frame);
    };
    const auto line_node = [&](double at, double q) { return Add_DWQBTRI_Line_Node(tri, li, id, line, at, q, frame); };
    if (A != nullptr) {
        s.a_start = s.a_start >= 0 ? s.a_start : piece_node(A, -1.0);
        s.a_end = s.a_end >= 0 ? s.a_end : piece_node(A, 1.0);
    }
    if (B != nullptr) {
        s.b_start = s.b_start >= 0 ? s.b_start : piece_node(B, 1.0);
        s.b_end = s.b_end >= 0 ? s.b_end : piece_node(B, -1.0);
    }
    // A side without a piece cannot create its own nodes, so its two slots must come from the
    // caller.
    if (s.a_start < 0 || s.a_end < 0 || s.b_start < 0 || s.b_end < 0) {
        return 0;
    }
    // The centre lies on the line at the mean s and q of the two corners: s of -0.9 and -0.7 with
    // q of -1 and +1 give s = -0.8, q = 0.
    if (s.m_start < 0) {
        s.m_start = line_node((Node_s(tri, s.a_start) + Node_s(tri, s.b_start)) / 2,
                              (Node_q(tri, s.a_start) + Node_q(tri, s.b_start)) / 2);
    }
    if (s.m_end < 0) {
        s.m_end = line_node((Node_s(tri, s.a_end) + Node_s(tri, s.b_end)) / 2,
                            (Node_q(tri, s.a_end) + Node_q(tri, s.b_end)) / 2);
    }
    if (s.m_start < 0 || s.m_end < 0) {
        return 0;
    }
    int count = Station_Count(A, B, min_stations, max_stations);
    // With no piece on either side the minimum is used without being raised to 1, so zero or less
    // means nothing to mesh and counts as success.
    if (A == nullptr && B == nullptr) {
        count = min_stations;
        if (count <= 0) {
            return 1;
        }
    }
    int previous[3] = {s.a_start, s.m_start, s.b_start};
    for (int i = 1; i <= count; ++i) {
        // The last station uses the end slots themselves, not recomputed points, so that the next
        // strip can share these very nodes.
        int current[3] = {s.a_end, s.m_end, s.b_end};
        if (i < count) {
            // For count = 4 and i = 1, u = 0.25 puts A at -0.5 and B at +0.5, so both sides
            // advance together despite their opposite directions.
            const double u = static_cast<double>(i) / count;
            // A side without a piece sits at its end node from the first inner station on; later
            // intervals then see equal indices there and drop the collapsed triangle.
            current[0] = A != nullptr ? piece_node(A, -1.0 + 2 * u) : s.a_end;
            current[2] = B != nullptr ? piece_node(B, 1.0 - 2 * u) : s.b_end;
            if (current[0] < 0 || current[2] < 0) {
                return 0;
            }
            // The centre advances evenly in s between the two end centres, while its q follows the
            // mean of the current side nodes.
            const double s_m = Node_s(tri, s.m_start) + u * (Node_s(tri, s.m_end) - Node_s(tri, s.m_start));
            current[1] = line_node(s_m, (Node_q(tri, current[0]) + Node_q(tri, current[2])) / 2);
            if (current[1] < 0) {
                return 0;
            }
        }
        if (!Add_Station_Triangles(tri, li, id, previous, current, i % 2 == 1, refinement, frame)) {
            return 0;
        }
        std::copy(current, current + 3, previous);
    }
    return 1;
}

// The caller owns the result and releases it with Free_DWQBTRI. Null means that the section is not
// an outline model, memory ran out, a line or its outline pieces were not found, or a strip
// failed; a partly built mesh is freed before returning. Null options select the defaults.
DWQBTRI* Build_VIRE_Outline_Triangulation(int force_point_kind, double y_F, double z_F, int axis_kind,
                                          double axis_angle, int pole_kind, double y_P, double z_P,
                                          const DWQBTRI_OPTIONS* options)
{
    if (!Is_VIRE_Outline_Model()) {
        return nullptr;
    }
    auto* tri = static_cast<DWQBTRI*>(Malloc_Tagged(__FILE__, __LINE__, Memory_Tag, sizeof(DWQBTRI)));
    if (tri == nullptr) {
        return nullptr;
    }
    *tri = DWQBTRI{};
    const DWQBTRI_OPTIONS& o = options != nullptr ? *options : DWQBTRI_Default_Options;
    const DWQBTRI_STRESS_FRAME frame = {force_point_kind, y_F, z_F, axis_kind, axis_angle, pole_kind, y_P, z_P};
    // Capped so that the loop stays within the packed id array even if the count exceeds its
    // capacity.
    const int lines = std::min(Cur_VIRE_Section.packed_line_count, VIRE_Packed_Capacity);
    for (int i = 0; i < lines; ++i) {
        const int id = Cur_VIRE_Section.packed_line_ids[i];
        const VIRE_LINE* line = Find_VIRE_Line(id);
        const VIRE_OUTLINE_PIECE* pieces = Get_VIRE_Line_Results(id);
        // Tested before auxiliary lines are skipped, so an auxiliary line without pieces also ends
        // the build.
        if (line == nullptr || pieces == nullptr) {
            Free_DWQBTRI(tri);
            return nullptr;
        }
        if (line->kind == Line_Auxiliary && (o.flags & DWQBTRI_With_Auxiliary_Lines) == 0) {
            continue;
        }
        // The line index is the position in the packed list. Skipped auxiliary lines keep their
        // position, so the indices stored in the mesh can have gaps.
        if (!Mesh_Line(tri, line, i, pieces, o, frame)) {
            Free_DWQBTRI(tri);
            return nullptr;
        }
    }
    return tri;
}

// Places the force point at the centroid and the pole at the shear centre, both with zero offsets,
// so only the axis angle is left to choose.
DWQBTRI* Build_VIRE_Outline_Triangulation_in_Axes(double angle, const DWQBTRI_OPTIONS* options)
{
    constexpr int Absolute_Angle = 0;
    return Build_VIRE_Outline_Triangulation(Point_from_Centroid, 0.0, 0.0, Absolute_Angle, angle,
                                            Point_from_Shear_Centre, 0.0, 0.0, options);
}

// Accepts null and a partly built triangulation, which the failure paths of the build rely on. The
// arrays go first, since their pointers live in the struct.
void Free_DWQBTRI(DWQBTRI* triangulation)
{
    if (triangulation == nullptr) {
        return;
    }
    if (triangulation->nodes != nullptr) {
        Free_Tagged(__FILE__, __LINE__, Memory_Tag, triangulation->nodes);
    }
    if (triangulation->triangles != nullptr) {
        Free_Tagged(__FILE__, __LINE__, Memory_Tag, triangulation->triangles);
    }
    Free_Tagged(__FILE__, __LINE__, Memory_Tag, triangulation);
}

// Superposes the unit stresses: out[0] is the normal stress, out[1] the signed shear stress and
// out[2] the von Mises stress. For 10 and 5 the last is sqrt(100 + 75), about 13.2.
int Calc_DWQBTRI_Node_Stresses(const DWQBTRI_NODE* node, const VIRE_FORCES* forces, double out[3])
{
    if (node == nullptr || forces == nullptr || out == nullptr) {
        return 0;
    }
    const double* u = node->unit;
    const VIRE_FORCES& F = *forces;
    out[0] = F.N * u[0] + F.M_y * u[1] + F.M_z * u[2] + F.B * u[6];
    out[1] = F.V_y * u[3] + F.V_z * u[4] + F.T * u[5] + F.T_w * u[7];
    out[2] = std::sqrt(out[0] * out[0] + 3 * out[1] * out[1]);
    return 1;
}

int Calc_VIRE_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQBTRI* triangulation, const VIRE_FORCES* forces,
                                                  double minimum[3], double maximum[3])
{
    // A node count without a node array is inconsistent and is reported as an error, whereas an
    // empty mesh passes and gives zeros. Null arguments fall through to Stress_Range, which zeroes
    // the outputs and returns 0.
    if (triangulation != nullptr && forces != nullptr && triangulation->nodes == nullptr &&
        triangulation->node_count > 0) {
        Print_VIRE_Message("Fehler in Calc_VIRE_OUTLINE_TRIANGULATION_NODE_Stresses\n");
        Zero(minimum);
        Zero(maximum);
        return 0;
    }
    return Stress_Range(triangulation, forces, minimum, maximum, false, -1);
}

// A negative line_id switches the filter off and gives the range over all nodes.
int Calc_DWQBTRI_Line_Stress_Range(const DWQBTRI* triangulation, int line_id, const VIRE_FORCES* forces,
                                   double minimum[3], double maximum[3])
{
    return Stress_Range(triangulation, forces, minimum, maximum, false, line_id);
}

// Filters by the position in the packed line list instead of the line's id; a negative index again
// means all nodes.
int Calc_DWQBTRI_Line_Index_Stress_Range(const DWQBTRI* triangulation, int line_index, const VIRE_FORCES* forces,
                                         double minimum[3], double maximum[3])
{
    return Stress_Range(triangulation, forces, minimum, maximum, true, line_index);
}
