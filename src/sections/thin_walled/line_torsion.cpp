#include "sections/thin_walled/line_torsion.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

struct POINT
{
    double y, z;
};

double Distance(POINT a, POINT b)
{
    return std::hypot(a.y - b.y, a.z - b.z);
}

/// A corner piece of the outline: its corner point, its face point and the along value of the face point.
struct CORNER
{
    int piece;
    int opposite;
    bool piece_start_is_corner;    ///< the corner point is the piece's start point
    bool opposite_start_is_corner; ///< the same for the opposite corner piece
    bool face_value_is_s2;         ///< the along value of the face point is s2
    bool at_start_node;
};

constexpr CORNER Corners[4] = {
    {Outline_K1, Outline_K8, true, false, true, true},   // side A at the start node
    {Outline_K8, Outline_K1, false, true, false, true},  // side B at the start node
    {Outline_K3, Outline_K6, false, true, false, false}, // side A at the end node
    {Outline_K6, Outline_K3, true, false, true, false},  // side B at the end node
};

POINT Corner_Point(const VIRE_OUTLINE_PIECE& p, bool start_is_corner)
{
    return start_is_corner ? POINT{p.y1, p.z1} : POINT{p.y2, p.z2};
}

double Piece_Length(const VIRE_OUTLINE_PIECE& p)
{
    if (!Is_Arc_Outline_Piece(p)) {
        return std::hypot(p.y2 - p.y1, p.z2 - p.z1);
    }
    const int chords = std::max(1, 2 * p.count);
    double length = 0.0;
    POINT previous{};
    Get_VIRE_Line_Point(-1.0, &p, &previous.y, &previous.z);
    for (int j = 1; j <= chords; ++j) {
        POINT next{};
        Get_VIRE_Line_Point(j == chords ? 1.0 : -1.0 + 2.0 * j / chords, &p, &next.y, &next.z);
        length += Distance(previous, next);
        previous = next;
    }
    return length;
}

/// Strip of mean thickness t_bar and taper (w - t0) over the given length: length t (t2 + dt2 / 4) / 12.
double Strip(double length, double t0, double w)
{
    const double t_bar = (t0 + w) / 2;
    return length * t_bar * (t_bar * t_bar + (w - t0) * (w - t0) / 4) / 12;
}

} // namespace

void Calc_VIRE_Line_Torsion_Constant(const VIRE_LINE* line, double* I_T)
{
    if (line == nullptr) {
        *I_T = 0.0;
        return;
    }
    const VIRE_LINE_GEOMETRY& g = line->geometry;
    const double t_m = 2 * g.h0, dt = 2 * g.h1;
    double value = g.length * t_m * (t_m * t_m + dt * dt) / 3;
    const POINT A{g.y_a, g.z_a}, E{g.y_e, g.z_e};
    const double L_c = Distance(A, E);
    const bool start_linked = line->start_next != nullptr || line->start_prev != nullptr;
    const bool end_linked = line->end_prev != nullptr || line->end_next != nullptr;
    for (const CORNER& c : Corners) {
        const VIRE_OUTLINE_PIECE& p = line->outline[c.piece];
        if (!(c.at_start_node ? start_linked : end_linked) || !Is_Valid_Outline_Piece(p)) {
            continue;
        }
        const POINT N = c.at_start_node ? A : E;
        const POINT P_n = Corner_Point(p, c.piece_start_is_corner);
        const POINT P_b = Corner_Point(p, !c.piece_start_is_corner);
        const POINT P_opposite = Corner_Point(line->outline[c.opposite], c.opposite_start_is_corner);
        const double p_b = c.face_value_is_s2 ? p.s2 : p.s1;
        const double t0 = std::min(2 * Distance(P_n, N), Distance(P_n, P_opposite));
        const POINT M{((1 - p_b) * A.y + (1 + p_b) * E.y) / 2, ((1 - p_b) * A.z + (1 + p_b) * E.z) / 2};
        const double w = 2 * Distance(P_b, M);
        const double l_n = std::fabs(c.at_start_node ? p_b + 1 : p_b - 1) * L_c / 2;
        value += Strip(Piece_Length(p) + l_n, t0, w);
        if (c.piece == Outline_K6) {
            // Side B at the end node: the strip along the node length is taken off once more.
            const double t_e = 2 * (g.h0 + g.h1);
            value -= 2 * Strip(l_n, t_e, w);
        }
    }
    *I_T = value;
}
