#include "sections/thin_walled/line_outlines.h"

#include "sections/strain_plane/hybrid_powell.h"
#include "sections/thin_walled/result_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

/// Squared residual (cm2) at which an intersection counts as found.
constexpr double Intersection_Tolerance_Squared = 1e-10;
/// Residual evaluations allowed per intersection.
constexpr int Intersection_Evaluation_Limit = 50;
/// Radii and angles up to this are zero (cm, rad).
constexpr double Negligible = 1e-6;
/// |sin| of the angle between two lines up to which they count as collinear and are mitred.
constexpr double Collinear_Cross = 0.01;
/// Chords per radian of a fillet arc: 1 / (2 sqrt(6 tau)) for the straightness tolerance tau = 0.001.
constexpr double Fillet_Chords_per_Radian = 6.454972243679028;
/// Fewest chords of a fillet arc.
constexpr int Fillet_Minimum_Chords = 20;
/// Orientation test of the node vertex fit, cm2.
constexpr double Vertex_Fit_Tolerance = 1e-7;

struct POINT
{
    double y, z;
};

void Print_Outline_Fault(const char* text)
{
    Print_VIRE_Message("%s", text);
}

POINT Point_at(const VIRE_LINE_GEOMETRY& g, double s, double q)
{
    POINT p{};
    Get_VIRE_Geometry_Point(s, q, &g, &p.y, &p.z);
    return p;
}

POINT Node_Point(const VIRE_NODE* node)
{
    return {node->y, node->z};
}

/// Line parameter of a line's end at the node: -1 at its start node, +1 at its end node.
double Node_Parameter(const VIRE_LINE* line, const VIRE_NODE* node)
{
    return line->start_node == node ? -1.0 : 1.0;
}

/// Fillet radius of a line at one of its ends and faces.
double Corner_Radius(const VIRE_LINE* line, bool at_start, double q)
{
    if (at_start) {
        return q > 0.0 ? line->r_start_left : line->r_start_right;
    }
    return q > 0.0 ? line->r_end_left : line->r_end_right;
}

double Face_of_Code(int code)
{
    return code == Outline_Side_Right ? -1.0 : 1.0;
}

void Set_Piece(VIRE_OUTLINE_PIECE* piece, std::uint32_t flags, POINT from, POINT to, double s1, double s2, double q1,
               double q2)
{
    *piece = Unset_Outline_Piece;
    piece->flags = flags;
    piece->y1 = from.y;
    piece->z1 = from.z;
    piece->y2 = to.y;
    piece->z2 = to.z;
    piece->s1 = s1;
    piece->s2 = s2;
    piece->q1 = q1;
    piece->q2 = q2;
}

/// Rise of a circular arc of radius r over a chord c: |r| - sqrt(r2 - c2/4), |r| when the root is not real.
double Arc_Rise(double r, double chord)
{
    const double root = r * r - chord * chord * 0.25;
    return root >= 0.0 ? std::abs(r) - std::sqrt(root) : std::abs(r);
}

/// Chords of a fillet arc piece: none for a flat one, else two per step of its angle, at least 20.
int Fillet_Chord_Count(double sagitta, double chord)
{
    if (std::abs(sagitta) <= Line_Straightness_Tolerance * chord) {
        return 0;
    }
    const double c2 = chord * chord;
    const double f2 = 4.0 * sagitta * sagitta;
    const double cos_g = (c2 - f2) / (c2 + f2);
    const double g = std::atan2(std::sqrt(1.0 - cos_g * cos_g), cos_g);
    const int k = static_cast<int>(g * Fillet_Chords_per_Radian);
    return k > 0 ? std::max(2 * k, Fillet_Minimum_Chords) : Fillet_Minimum_Chords;
}

/// An arc piece of a fillet of radius r; the sign of r_signed decides the side it bulges to.
void Set_Fillet_Piece(VIRE_OUTLINE_PIECE* piece, POINT from, POINT to, double r, double r_signed, double s1, double s2,
                      double q1, double q2)
{
    Set_Piece(piece, Outline_Valid | Outline_Arc, from, to, s1, s2, q1, q2);
    const double chord = std::hypot(to.y - from.y, to.z - from.z);
    const double rise = Arc_Rise(r, chord);
    piece->sagitta = r_signed > 0.0 ? -rise : rise;
    piece->count = Fillet_Chord_Count(piece->sagitta, chord);
}

/// One end of a corner: a line, the node parameter s_n, the face q and its two pieces.
struct CORNER_SIDE
{
    VIRE_LINE* line;
    double s_n;
    double q;
    VIRE_OUTLINE_PIECE* first;
    VIRE_OUTLINE_PIECE* second;
};

CORNER_SIDE Make_Corner_Side(const VIRE_NODE* node, VIRE_LINE* line, int code, VIRE_OUTLINE_PIECE* first,
                             VIRE_OUTLINE_PIECE* second)
{
    return {line, line != nullptr ? Node_Parameter(line, node) : 0.0, Face_of_Code(code), first, second};
}

/// Sharp corner: arriving face point P1 (at s1) to the node, node to leaving face point P2 (at s2).
void Write_Sharp_Arriving(const VIRE_NODE* node, const CORNER_SIDE& c, double s)
{
    const POINT p = Point_at(c.line->geometry, s, c.q);
    Set_Piece(c.first, Outline_Unset | Outline_Valid, p, p, s, s, c.q, c.q);
    Set_Piece(c.second, Outline_Valid, p, Node_Point(node), s, c.s_n, c.q, 0.0);
}

void Write_Sharp_Leaving(const VIRE_NODE* node, const CORNER_SIDE& c, double s)
{
    const POINT p = Point_at(c.line->geometry, s, c.q);
    Set_Piece(c.first, Outline_Valid, Node_Point(node), p, c.s_n, s, 0.0, c.q);
    Set_Piece(c.second, Outline_Unset | Outline_Valid, p, p, s, s, c.q, c.q);
}

/// Unit direction of a line at the node: along the line into the node (arriving) or out of it (leaving).
POINT Direction_at_Node(const CORNER_SIDE& c, bool arriving)
{
    const VIRE_LINE_GEOMETRY& g = c.line->geometry;
    POINT d{};
    Get_VIRE_Geometry_Tangent(c.s_n, c.q, &g, &d.y, &d.z);
    const double scale = g.length > 0.0 ? 1.0 / g.length : 0.0;
    const bool at_start = c.s_n < 0.0;
    const double sign = (arriving == at_start) ? -1.0 : 1.0;
    return {d.y * scale * sign, d.z * scale * sign};
}

/// Mitre of two nearly collinear lines: both faces cut through the node along the bisector.
void Mitre_Corner(const VIRE_NODE* node, const CORNER_SIDE& c1, const CORNER_SIDE& c2, POINT d1, POINT d2, double& s1,
                  double& s2)
{
    s1 = c1.s_n;
    s2 = c2.s_n;
    const double sy = d1.y + d2.y;
    const double sz = d1.z + d2.z;
    if (std::abs(sy) + std::abs(sz) > Negligible) {
        const double a = std::atan2(sz, sy);
        Calc_Line_Node_Rot_Outline(node, c1.line, &s1, a, c1.q);
        Calc_Line_Node_Rot_Outline(node, c2.line, &s2, a, c2.q);
    }
}

/// Corner of two plate lines at a node.
void Two_Line_Corner(const VIRE_NODE* node, const CORNER_SIDE& c1, const CORNER_SIDE& c2)
{
    const POINT d1 = Direction_at_Node(c1, true);
    const POINT d2 = Direction_at_Node(c2, false);
    const double cross = d1.y * d2.z - d1.z * d2.y;
    double s1 = c1.s_n;
    double s2 = c2.s_n;
    char text[160];
    bool intersected = false;
    if (std::abs(cross) > Collinear_Cross) {
        intersected = Intersect_VIRE_Offset_Curves(c1.line->geometry, c1.q, c2.line->geometry, c2.q, &s1, &s2, c1.s_n,
                                                   c2.s_n) != 0;
        if (!intersected) {
            std::snprintf(text, sizeof text,
                          "_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->id,
                          c1.line->id, c2.line->id);
            Print_Outline_Fault(text);
        }
    }
    if (!intersected) {
        Mitre_Corner(node, c1, c2, d1, d2, s1, s2);
        Write_Sharp_Arriving(node, c1, s1);
        Write_Sharp_Leaving(node, c2, s2);
        return;
    }
    const double r1 = Corner_Radius(c1.line, c1.s_n < 0.0, c1.q);
    const double r2 = Corner_Radius(c2.line, c2.s_n < 0.0, c2.q);
    double r = r2;
    if (std::abs(r2 - r1) > Negligible) {
        std::snprintf(text, sizeof text, "_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", c1.line->id,
                      c2.line->id, r1, r2);
        Print_Outline_Fault(text);
        r = (r1 + r2) * 0.5;
    }
    if (r <= Negligible) {
        Write_Sharp_Arriving(node, c1, s1);
        Write_Sharp_Leaving(node, c2, s2);
        return;
    }
    // Fillet centre: both faces offset by r into the empty corner; R grows along increasing q.
    const double r_signed = cross < 0.0 ? -r : r;
    VIRE_LINE_GEOMETRY g1 = c1.line->geometry;
    VIRE_LINE_GEOMETRY g2 = c2.line->geometry;
    g1.R += c1.s_n > 0.0 ? r_signed : -r_signed;
    g2.R += c2.s_n < 0.0 ? r_signed : -r_signed;
    double t1 = s1;
    double t2 = s2;
    if (Intersect_VIRE_Offset_Curves(g1, c1.q, g2, c2.q, &t1, &t2, s1, s2) == 0) {
        std::snprintf(text, sizeof text,
                      "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                      node->id, c1.line->id, c2.line->id);
        Print_Outline_Fault(text);
        Write_Sharp_Arriving(node, c1, s1);
        Write_Sharp_Leaving(node, c2, s2);
        return;
    }
    const POINT T1 = Point_at(c1.line->geometry, t1, c1.q);
    const POINT T2 = Point_at(c2.line->geometry, t2, c2.q);
    const double chord = std::hypot(T2.y - T1.y, T2.z - T1.z);
    const double rise = Arc_Rise(r_signed, chord);
    VIRE_LINE_GEOMETRY arc{};
    Set_VIRE_Line_Geometry(T1.y, T1.z, T2.y, T2.z, r_signed > 0.0 ? -rise : rise, 0.0, 0.0, Line_Straightness_Tolerance,
                           &arc);
    const POINT Pm = Point_at(arc, 0.0, 0.0);
    const POINT N = Node_Point(node);
    Set_Fillet_Piece(c1.first, T1, Pm, r, r_signed, t1, s1, c1.q, c1.q * 0.5);
    Set_Piece(c1.second, Outline_Valid, Pm, N, s1, c1.s_n, c1.q * 0.5, 0.0);
    Set_Piece(c2.first, Outline_Valid, N, Pm, c2.s_n, s2, 0.0, c2.q * 0.5);
    Set_Fillet_Piece(c2.second, Pm, T2, r, r_signed, s2, t2, c2.q * 0.5, c2.q);
}

/// A free end of one line: an oblique or square end cut, optionally with a rounded plate corner.
void Free_End_Corner(const VIRE_NODE* node, const CORNER_SIDE& c, bool arriving)
{
    const VIRE_LINE* line = c.line;
    const bool at_start = c.s_n < 0.0;
    char text[160];
    if (line->kind == Line_Auxiliary) {
        if (arriving) {
            Write_Sharp_Arriving(node, c, c.s_n);
        } else {
            Write_Sharp_Leaving(node, c, c.s_n);
        }
        return;
    }
    double s = c.s_n;
    const double rho = at_start ? line->face_angle_start : line->face_angle_end;
    if (std::abs(rho) > Negligible) {
        const VIRE_LINE_GEOMETRY& g = line->geometry;
        const double a = at_start ? g.theta + g.phi + rho : g.theta - g.phi + rho;
        if (Calc_Line_Node_Rot_Outline(node, line, &s, a, c.q) == 0) {
            std::snprintf(text, sizeof text, "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line->id);
            Print_Outline_Fault(text);
            s = c.s_n;
        }
    }
    const double r = Corner_Radius(line, at_start, c.q);
    const auto write_sharp = [&] {
        if (arriving) {
            Write_Sharp_Arriving(node, c, s);
        } else {
            Write_Sharp_Leaving(node, c, s);
        }
    };
    if (r <= Negligible) {
        write_sharp();
        return;
    }
    // The cut from the node to the face point, and the line's face, both offset by r into the plate.
    const POINT N = Node_Point(node);
    const POINT P_cut = Point_at(line->geometry, s, c.q);
    VIRE_LINE_GEOMETRY cut{};
    Set_VIRE_Line_Geometry(N.y, N.z, P_cut.y, P_cut.z, 0.0, 0.0, 0.0, Line_Straightness_Tolerance, &cut);
    VIRE_LINE_GEOMETRY cut_offset = cut;
    cut_offset.R += arriving ? -r : r;
    VIRE_LINE_GEOMETRY face = line->geometry;
    face.R -= c.q * r;
    double sA = 0.0;
    double sB = s;
    if (Intersect_VIRE_Offset_Curves(cut_offset, 0.0, face, c.q, &sA, &sB, 0.0, s) == 0) {
        if (arriving) {
            std::snprintf(text, sizeof text,
                          "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", line->id,
                          node->id);
        } else {
            std::snprintf(text, sizeof text,
                          "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", node->id,
                          line->id);
        }
        Print_Outline_Fault(text);
        write_sharp();
        return;
    }
    const POINT T_cut = Point_at(cut, sA, 0.0);
    const POINT T = Point_at(line->geometry, sB, c.q);
    if (arriving) {
        Set_Fillet_Piece(c.first, T, T_cut, r, r, sB, s, c.q, c.q * 0.5);
        Set_Piece(c.second, Outline_Valid, T_cut, N, s, c.s_n, c.q * 0.5, 0.0);
    } else {
        Set_Piece(c.first, Outline_Valid, N, T_cut, c.s_n, s, 0.0, c.q * 0.5);
        Set_Fillet_Piece(c.second, T_cut, T, r, r, s, sB, c.q * 0.5, c.q);
    }
}

// --- Walks around a node (winged-edge links) ---------------------------------------------------------------

/// The neighbour whose outline pieces meet a line's face at a node, and which of its piece pairs they are.
struct NEIGHBOUR
{
    VIRE_LINE* line;
    int code;
    bool fault; ///< a candidate did not touch the node
};

/// Walks clockwise (to the next smaller direction angle) from `first` for the line whose face arrives at node.
NEIGHBOUR Find_Arriving_Neighbour(const VIRE_LINE* L, const VIRE_NODE* node, VIRE_LINE* first)
{
    VIRE_LINE* X = first;
    while (X != nullptr && X != L) {
        const bool ends_here = X->end_node == node;
        if (!ends_here && X->start_node != node) {
            return {nullptr, 0, true};
        }
        if (X->kind != Line_Auxiliary) {
            return {X, ends_here ? Outline_Side_Right : Outline_Side_Left, false};
        }
        X = ends_here ? X->end_prev : X->start_prev;
    }
    return {nullptr, 0, false};
}

/// Walks counter-clockwise from `first` for the line whose face leaves the node.
NEIGHBOUR Find_Leaving_Neighbour(const VIRE_LINE* L, const VIRE_NODE* node, VIRE_LINE* first)
{
    VIRE_LINE* X = first;
    while (X != nullptr && X != L) {
        const bool starts_here = X->start_node == node;
        if (!starts_here && X->end_node != node) {
            return {nullptr, 0, true};
        }
        if (X->kind != Line_Auxiliary) {
            return {X, starts_here ? Outline_Side_Right : Outline_Side_Left, false};
        }
        X = starts_here ? X->start_next : X->end_next;
    }
    return {nullptr, 0, false};
}

/// The pieces of a neighbour named by its side code: the pair at the node on that face.
VIRE_OUTLINE_PIECE* Arriving_Pair(VIRE_LINE* X, int code)
{
    return code == Outline_Side_Right ? &X->outline[Outline_K3] : &X->outline[Outline_K8];
}

VIRE_OUTLINE_PIECE* Leaving_Pair(VIRE_LINE* X, int code)
{
    return code == Outline_Side_Right ? &X->outline[Outline_K0] : &X->outline[Outline_K5];
}

bool Built(const VIRE_LINE& L, int k)
{
    return Is_Built_Outline_Piece(L.outline[k]);
}

/// A body piece following the line's face from one corner to the other.
void Set_Body_Piece(VIRE_LINE* L, const VIRE_OUTLINE_PIECE& before, const VIRE_OUTLINE_PIECE& after,
                    VIRE_OUTLINE_PIECE* body)
{
    const bool arc = Is_Arc_Geometry(L->geometry);
    Set_Piece(body, arc ? Outline_Valid | Outline_Arc : Outline_Valid, {before.y2, before.z2}, {after.y1, after.z1},
              before.s2, after.s1, before.q2, after.q1);
    body->count = arc ? L->geometry.n_seg : 0;
    body->line = L;
}

/// The corner pieces and body pieces of one line; false on a topology fault.
bool Build_Line_Outline(VIRE_LINE* L)
{
    VIRE_OUTLINE_PIECE* k = L->outline;
    const bool auxiliary = L->kind == Line_Auxiliary;
    VIRE_NODE* start = L->start_node;
    VIRE_NODE* end = L->end_node;
    if (!Built(*L, Outline_K0) || !Built(*L, Outline_K1)) {
        const NEIGHBOUR n = auxiliary ? NEIGHBOUR{} : Find_Arriving_Neighbour(L, start, L->start_prev);
        if (n.fault) {
            return false;
        }
        VIRE_OUTLINE_PIECE* pair = n.line != nullptr ? Arriving_Pair(n.line, n.code) : nullptr;
        Line_Outline(start, n.line, n.code, pair, pair != nullptr ? pair + 1 : nullptr, L, Outline_Side_Right,
                     &k[Outline_K0], &k[Outline_K1]);
    }
    if (!Built(*L, Outline_K3) || !Built(*L, Outline_K4)) {
        const NEIGHBOUR n = auxiliary ? NEIGHBOUR{} : Find_Leaving_Neighbour(L, end, L->end_next);
        if (n.fault) {
            return false;
        }
        VIRE_OUTLINE_PIECE* pair = n.line != nullptr ? Leaving_Pair(n.line, n.code) : nullptr;
        Line_Outline(end, L, Outline_Side_Right, &k[Outline_K3], &k[Outline_K4], n.line, n.code, pair,
                     pair != nullptr ? pair + 1 : nullptr);
    }
    if (!(Built(*L, Outline_K0) && Built(*L, Outline_K1) && Built(*L, Outline_K3) && Built(*L, Outline_K4))) {
        return false;
    }
    Set_Body_Piece(L, k[Outline_K1], k[Outline_K3], &k[Outline_K2]);
    if (!Built(*L, Outline_K5) || !Built(*L, Outline_K6)) {
        const NEIGHBOUR n = auxiliary ? NEIGHBOUR{} : Find_Arriving_Neighbour(L, end, L->end_prev);
        if (n.fault) {
            return false;
        }
        VIRE_OUTLINE_PIECE* pair = n.line != nullptr ? Arriving_Pair(n.line, n.code) : nullptr;
        Line_Outline(end, n.line, n.code, pair, pair != nullptr ? pair + 1 : nullptr, L, Outline_Side_Left,
                     &k[Outline_K5], &k[Outline_K6]);
    }
    if (!Built(*L, Outline_K8) || !Built(*L, Outline_K9)) {
        const NEIGHBOUR n = auxiliary ? NEIGHBOUR{} : Find_Leaving_Neighbour(L, start, L->start_next);
        if (n.fault) {
            return false;
        }
        VIRE_OUTLINE_PIECE* pair = n.line != nullptr ? Leaving_Pair(n.line, n.code) : nullptr;
        Line_Outline(start, L, Outline_Side_Left, &k[Outline_K8], &k[Outline_K9], n.line, n.code, pair,
                     pair != nullptr ? pair + 1 : nullptr);
    }
    if (!(Built(*L, Outline_K5) && Built(*L, Outline_K6) && Built(*L, Outline_K8) && Built(*L, Outline_K9))) {
        return false;
    }
    Set_Body_Piece(L, k[Outline_K6], k[Outline_K8], &k[Outline_K7]);
    return true;
}

void Mark_Pieces(VIRE_LINE* L)
{
    for (int i = 0; i < Outline_Piece_Count; ++i) {
        L->outline[i].flags |= static_cast<std::uint32_t>(i);
    }
    if (L->start_next != nullptr || L->start_prev != nullptr) {
        L->outline[Outline_K0].flags |= Outline_Border;
        L->outline[Outline_K9].flags |= Outline_Border;
    }
    if (L->end_prev != nullptr || L->end_next != nullptr) {
        L->outline[Outline_K4].flags |= Outline_Border;
        L->outline[Outline_K5].flags |= Outline_Border;
    }
}

} // namespace

namespace {

/// The two offset curves of the intersection in progress and the squared residual that counts as found.
struct OFFSET_CURVE_PAIR
{
    VIRE_LINE_GEOMETRY A, B;
    double qA, qB;
    double tolerance_squared;
};

OFFSET_CURVE_PAIR Offset_Curve_Pair = {};

/// P_A(x0, qA) - P_B(x1, qB) (flag 1; stops the solver once small enough) or its Jacobian, the columns
/// dP_A/ds and -dP_B/ds (flag 2).
void Offset_Curve_Residual(int, const double* x, double* fvec, double* fjac, int ldfjac, int& flag)
{
    const OFFSET_CURVE_PAIR& p = Offset_Curve_Pair;
    if (flag == Residual_Values) {
        const POINT a = Point_at(p.A, x[0], p.qA);
        const POINT b = Point_at(p.B, x[1], p.qB);
        fvec[0] = a.y - b.y;
        fvec[1] = a.z - b.z;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= p.tolerance_squared) {
            flag = -1;
        }
    } else if (flag == Residual_Jacobian) {
        double ay = 0, az = 0, by = 0, bz = 0;
        Get_VIRE_Geometry_Tangent(x[0], p.qA, &p.A, &ay, &az);
        Get_VIRE_Geometry_Tangent(x[1], p.qB, &p.B, &by, &bz);
        fjac[0] = ay;
        fjac[1] = az;
        fjac[ldfjac] = -by;
        fjac[ldfjac + 1] = -bz;
    }
}

} // namespace

int Intersect_VIRE_Offset_Curves(const VIRE_LINE_GEOMETRY& A, double qA, const VIRE_LINE_GEOMETRY& B, double qB,
                                 double* sA, double* sB, double start_sA, double start_sB)
{
    Offset_Curve_Pair = {A, B, qA, qB, Intersection_Tolerance_Squared};
    constexpr int n = 2;
    double x[n] = {start_sA, start_sB};
    double fvec[n] = {};
    double fjac[n * n] = {};
    double wa[Hybrid_Work_Length(n)] = {};
    int maxfev = Intersection_Evaluation_Limit;
    int info = 0;
    int iterations = 0;
    // xtol three orders below the residual tolerance's root.
    const double xtol = std::sqrt(Intersection_Tolerance_Squared) * 0.001;
    Solve_Nonlinear_Equations(Offset_Curve_Residual, n, x, fvec, fjac, n, xtol, maxfev, info, wa, Hybrid_Work_Length(n),
                              iterations);
    *sA = x[0];
    *sB = x[1];
    return (info == Hybrid_Step_Converged || info == -1) ? 1 : 0;
}

int Calc_Line_Node_Rot_Outline(const VIRE_NODE* node, const VIRE_LINE* line, double* s, double a, double q)
{
    VIRE_LINE_GEOMETRY cut{};
    const double L = line->geometry.length;
    Set_VIRE_Line_Geometry(node->y, node->z, node->y - L * std::sin(a), node->z + L * std::cos(a), 0.0, 0.0, 0.0,
                           Line_Straightness_Tolerance, &cut);
    double s_cut = 0.0;
    double s_line = *s;
    if (Intersect_VIRE_Offset_Curves(cut, 0.0, line->geometry, q, &s_cut, &s_line, 0.0, *s) != 0) {
        *s = s_line;
        return 1;
    }
    char text[160];
    std::snprintf(text, sizeof text,
                  "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                  node->id, a, line->id);
    Print_Outline_Fault(text);
    return 0;
}

void Line_Outline(const VIRE_NODE* node, VIRE_LINE* L1, int code1, VIRE_OUTLINE_PIECE* first1,
                  VIRE_OUTLINE_PIECE* second1, VIRE_LINE* L2, int code2, VIRE_OUTLINE_PIECE* first2,
                  VIRE_OUTLINE_PIECE* second2)
{
    const CORNER_SIDE c1 = Make_Corner_Side(node, L1, code1, first1, second1);
    const CORNER_SIDE c2 = Make_Corner_Side(node, L2, code2, first2, second2);
    if (L1 != nullptr && L2 != nullptr) {
        Two_Line_Corner(node, c1, c2);
    } else if (L2 != nullptr) {
        Free_End_Corner(node, c2, false);
    } else if (L1 != nullptr) {
        Free_End_Corner(node, c1, true);
    }
}

void Fit_VIRE_Outline_Node_Vertex(VIRE_OUTLINE_PIECE* X, VIRE_OUTLINE_PIECE* Y, double p_y, double p_z)
{
    const double N_y = Y->y1;
    const double N_z = Y->z1;
    double u_y = N_y - p_y;
    double u_z = N_z - p_z;
    const double length = std::hypot(u_y, u_z);
    if (length > 0.0) {
        u_y /= length;
        u_z /= length;
    } else {
        u_y = 1.0;
        u_z = 0.0;
    }
    POINT target{};
    if (u_y * (N_z - X->z1) - u_z * (N_y - X->y1) < -Vertex_Fit_Tolerance) {
        target = {X->y1, X->z1};
    } else if (u_y * (Y->z2 - N_z) - u_z * (Y->y2 - N_y) < -Vertex_Fit_Tolerance) {
        target = {Y->y2, Y->z2};
    } else {
        return;
    }
    X->y2 = target.y;
    X->z2 = target.z;
    Y->y1 = target.y;
    Y->z1 = target.z;
}

int Set_Line_Outlines()
{
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        for (VIRE_OUTLINE_PIECE& piece : L->outline) {
            piece.flags = Outline_Unset;
        }
    }
    int faults = 0;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (!Build_Line_Outline(L)) {
            char text[80];
            std::snprintf(text, sizeof text, "Fehler in _Set_Line_Outlines: line %d\n", L->id);
            Print_Outline_Fault(text);
            ++faults;
        }
    }
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        Mark_Pieces(L);
    }
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        VIRE_OUTLINE_PIECE* k = L->outline;
        if (Built(*L, Outline_K9) && Built(*L, Outline_K0)) {
            Fit_VIRE_Outline_Node_Vertex(&k[Outline_K9], &k[Outline_K0], L->end_node->y, L->end_node->z);
        }
        if (Built(*L, Outline_K4) && Built(*L, Outline_K5)) {
            Fit_VIRE_Outline_Node_Vertex(&k[Outline_K4], &k[Outline_K5], L->start_node->y, L->start_node->z);
        }
    }
    return faults;
}

void Walk_VIRE_Outline_Piece_Points(const VIRE_OUTLINE_PIECE& piece, void (*callback)(double, double, void*),
                                    void* user_data)
{
    if (!Is_Arc_Outline_Piece(piece)) {
        callback(piece.y1, piece.z1, user_data);
        callback(piece.y2, piece.z2, user_data);
        return;
    }
    double y0 = 0.0;
    double z0 = 0.0;
    Get_VIRE_Line_Point(-1.0, &piece, &y0, &z0);
    callback(y0, z0, user_data);
    const int n = std::max(1, 2 * piece.count);
    for (int i = 1; i <= n; ++i) {
        const double u = i == n ? 1.0 : 2.0 * i / n - 1.0;
        double y = 0.0;
        double z = 0.0;
        Get_VIRE_Line_Point(u, &piece, &y, &z);
        callback(y, z, user_data);
    }
}
