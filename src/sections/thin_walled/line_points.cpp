/*
 * Maps line coordinates to points of a thin-walled section and back, and passes the outline of a
 * line on as chords or as stress samples. Side_of picks the pieces and ranges of one face,
 * Outline_Point finds a point on them, and Get_VIRE_Line_Local_Point blends that point with the
 * centre line. The two walks push chords into a callback, which ends them by returning 0. The
 * stress sampler reads the section values in VIRE_Outline_Blocks and gathers extremes in the
 * caller's context, so those values and the line outlines must be set first.
 */
#include "sections/thin_walled/line_points.h"

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

void Store(double* out, double value)
{
    if (out != nullptr) {
        *out = value;
    }
}

/// The pieces and ranges of one side of a line's outline.
struct OUTLINE_SIDE
{
    int first, middle, last; ///< pieces from the start to the end of the face
    double centre_from, centre_to;
    double outline_from, outline_to;
};

OUTLINE_SIDE Side_of(const VIRE_LINE& L, double q)
{
    const VIRE_OUTLINE_PIECE* k = L.outline;
    if (q <= 0.0) {
        return {Outline_K1,       Outline_K2,       Outline_K3,      k[Outline_K0].s1,
                k[Outline_K4].s2, k[Outline_K1].s1, k[Outline_K3].s2};
    }
    // Pieces on this side run against the line, so their order is reversed and s1 and s2 swap
    // roles; both ranges then still lead from the line's start to its end.
    return {Outline_K8, Outline_K7, Outline_K6, k[Outline_K9].s2, k[Outline_K5].s1, k[Outline_K8].s2, k[Outline_K6].s1};
}

/// The piece's ends as (a', b') in the direction of rising along values of the side.
void Piece_Range(const VIRE_OUTLINE_PIECE& p, bool side_b, double* a, double* b)
{
    *a = side_b ? p.s2 : p.s1;
    *b = side_b ? p.s1 : p.s2;
}

void Outline_Point(const VIRE_LINE& L, const OUTLINE_SIDE& side, bool side_b, double p, double* y, double* z)
{
    const VIRE_OUTLINE_PIECE* k = L.outline;
    int index = side.last;
    // The first valid piece whose far end reaches p wins. The last piece is the fallback and is
    // taken untested when neither of the others reaches that far.
    for (const int candidate : {side.first, side.middle}) {
        const double end = side_b ? k[candidate].s1 : k[candidate].s2;
        if (Is_Valid_Outline_Piece(k[candidate]) && end >= p) {
            index = candidate;
            break;
        }
    }
    double a = 0, b = 0;
    Piece_Range(k[index], side_b, &a, &b);
    // A p that lies in a gap between pieces or beyond the face snaps to the nearer end of the
    // chosen piece.
    const double clamped = std::clamp(p, std::min(a, b), std::max(a, b));
    // Rescales p to -1..+1 over the piece. On side B with s1 = 0.8, s2 = -0.6 and p = 0.45 this
    // gives 0.5, and the sign change below turns it into -0.5, because the piece itself runs from
    // 0.8 down to -0.6.
    double u = b != a ? (2 * clamped - a - b) / (b - a) : 0.0;
    if (side_b) {
        u = -u;
    }
    Get_VIRE_Line_Point(u, &k[index], y, z);
}

struct CHORD
{
    double y0, z0, y1, z1, p0, p1;
};

int Pass(const CHORD& c, VIRE_CHORD_CALLBACK callback, void* user)
{
    return callback(c.y0, c.z0, c.y1, c.z1, c.p0, c.p1, user);
}

/// Passes one chord of the cut walk: whole, dropped, or cut at s_cut and joined to the centre-line point.
int Cut_Chord(const VIRE_LINE& L, const CHORD& c, double s_cut, VIRE_CHORD_CALLBACK callback, void* user)
{
    if (c.p0 <= s_cut && c.p1 <= s_cut) {
        return Pass(c, callback, user);
    }
    // A dropped chord returns 1 so that the walk goes on; 0 would end it.
    if (c.p0 > s_cut && c.p1 > s_cut) {
        return 1;
    }
    // Exactly one end lies above s_cut here, so p1 - p0 cannot be zero. With p0 = 0.2, p1 = 0.6
    // and s_cut = 0.3, f is 0.25.
    const double f = (s_cut - c.p0) / (c.p1 - c.p0);
    const double yc = c.y0 + f * (c.y1 - c.y0), zc = c.z0 + f * (c.z1 - c.z0);
    double ym = 0, zm = 0;
    // Along values of the outline may pass the nodes, but the closing point stays on the centre
    // line between them.
    const double s_centre = std::min(1.0, std::max(-1.0, s_cut));
    Get_VIRE_Geometry_Point(s_centre, 0.0, &L.geometry, &ym, &zm);
    // Both crossings join the same centre-line point, which closes the outline: the rising chord
    // leads to it and the falling one starts from it.
    if (c.p1 > c.p0) {
        // Rising along side A: the part below, then across to the centre line.
        return Pass({c.y0, c.z0, yc, zc, c.p0, s_cut}, callback, user) != 0 &&
               Pass({yc, zc, ym, zm, s_cut, s_centre}, callback, user) != 0;
    }
    // Falling along side B: from the centre line to the cut, then the part below.
    return Pass({ym, zm, yc, zc, s_centre, s_cut}, callback, user) != 0 &&
           Pass({yc, zc, c.y1, c.z1, s_cut, c.p1}, callback, user) != 0;
}

/// Principal coordinates relative to the centroid.
void To_Principal(const VIRE_PART_VALUES& v, double Y, double Z, double* u, double* w)
{
    *u = Y;
    *w = Z;
    if (v.alpha != 0.0) {
        *u = Y * std::cos(v.alpha) + Z * std::sin(v.alpha);
        *w = -Y * std::sin(v.alpha) + Z * std::cos(v.alpha);
    }
}

void Sample_Point(VIRE_OUTLINE_SAMPLER& s, double y, double z, double e_u, double e_v, double axis)
{
    const VIRE_PART_VALUES& v = VIRE_Outline_Blocks.section;
    double u = 0, w = 0;
    To_Principal(v, y - v.y_s, z - v.z_s, &u, &w);
    // A zero inertia or area drops its term instead of dividing by zero.
    const double f_Mu = v.I_u != 0.0 ? w / v.I_u : 0.0;
    const double f_Mv = v.I_v != 0.0 ? -u / v.I_v : 0.0;
    // N at the eccentricity (e_u, e_v) adds M_u = N e_v and M_v = -N e_u.
    const double f_N = (v.A != 0.0 ? 1.0 / v.A : 0.0) + e_v * f_Mu - e_u * f_Mv;
    double f_1 = f_Mu, f_2 = f_Mv;
    // Turns the unit stresses from the principal axes to the requested ones. For principal axes
    // with beta = 0, g is 0 and nothing turns.
    const double g = v.alpha - axis;
    if (g != 0.0) {
        f_1 = f_Mu * std::cos(g) - f_Mv * std::sin(g);
        f_2 = f_Mu * std::sin(g) + f_Mv * std::cos(g);
    }
    const double f[3] = {f_N, f_1, f_2};
    for (int k = 0; k < 3; ++k) {
        // The first point overwrites all three extremes, so the arrays need no start values. The
        // flag is cleared only after the loop and stays cleared over later lines, so the caller
        // sets it to 1 once per evaluation.
        s.minima[k] = s.first_point != 0 ? f[k] : std::min(s.minima[k], f[k]);
        s.maxima[k] = s.first_point != 0 ? f[k] : std::max(s.maxima[k], f[k]);
    }
    s.first_point = 0;
}

} // namespace

void Get_VIRE_Line_Local_Point(const VIRE_LINE* line, double s, double q, double* y, double* z)
{
    double py = 0, pz = 0;
    if (line != nullptr) {
        const OUTLINE_SIDE side = Side_of(*line, q);
        const bool side_b = q > 0.0;
        const double a = side.outline_from, b = side.outline_to;
        double oy = 0, oz = 0;
        // s is spread separately over the outline range and the centre range, as the two may
        // differ in length. For an outline range of -0.9 to 0.8, s = 0.5 gives 0.375, while a
        // centre range of -1 to 1 gives 0.5.
        Outline_Point(*line, side, side_b, (a + b + (b - a) * s) / 2, &oy, &oz);
        const double c = side.centre_from, d = side.centre_to;
        double cy = 0, cz = 0;
        Get_VIRE_Geometry_Point((c + d + (d - c) * s) / 2, 0.0, &line->geometry, &cy, &cz);
        // The weight |q| gives the centre line at 0 and the outline at 1; larger values
        // extrapolate beyond the face.
        py = cy + std::fabs(q) * (oy - cy);
        pz = cz + std::fabs(q) * (oz - cz);
    }
    Store(y, py);
    Store(z, pz);
}

void Get_VIRE_Line_Centre_Point(const VIRE_LINE* line, double s, double* y, double* z)
{
    double py = 0, pz = 0;
    if (line != nullptr) {
        Get_VIRE_Geometry_Point(s, 0.0, &line->geometry, &py, &pz);
    }
    Store(y, py);
    Store(z, pz);
}

void Get_VIRE_Line_Local(const VIRE_LINE* line, double y, double z, double* s, double* q)
{
    double ls = 0, lq = 0;
    if (line != nullptr) {
        Get_VIRE_Geometry_Local(y, z, &line->geometry, &ls, &lq);
    }
    Store(s, ls);
    Store(q, lq);
}

// Searches the line list of VIRE_State and takes the first match. Unlike the point functions, it
// writes its outputs without a null test, so a found line needs every pointer valid.
int Get_VIRE_Line_Plate_Element(int line_id, int* support, int* first_index, int* start_flip, double* red_start,
                                int* last_index, int* end_flip, double* red_end, double* c_elem, double* t_elem)
{
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L->id != line_id) {
            continue;
        }
        *support = L->support;
        *first_index = L->first_index;
        *start_flip = L->start_flip;
        *red_start = L->red_start;
        *last_index = L->last_index;
        *end_flip = L->end_flip;
        *red_end = L->red_end;
        *c_elem = L->c_elem;
        *t_elem = L->t_elem;
        return 1;
    }
    return 0;
}

int Walk_VIRE_Outline_Piece(const VIRE_OUTLINE_PIECE* piece, int n, VIRE_CHORD_CALLBACK callback, void* user_data)
{
    if (piece == nullptr || callback == nullptr) {
        return 0;
    }
    if (n < 0) {
        n = piece->count;
    }
    n = std::max(n, 1);
    const double a = piece->s1, b = piece->s2;
    double y0 = 0, z0 = 0;
    Get_VIRE_Line_Point(-1.0, piece, &y0, &z0);
    double p0 = a;
    int result = 0;
    for (int i = 1; i <= n; ++i) {
        // The last chord uses exactly 1.0, so rounding cannot leave the walk short of the piece's
        // end.
        const double u = i == n ? 1.0 : -1.0 + 2.0 * i / n;
        double y1 = 0, z1 = 0;
        Get_VIRE_Line_Point(u, piece, &y1, &z1);
        const double p1 = (a + b) / 2 + (b - a) / 2 * u;
        result = callback(y0, z0, y1, z1, p0, p1, user_data);
        if (result == 0) {
            return 0;
        }
        y0 = y1;
        z0 = z1;
        p0 = p1;
    }
    return result;
}

int Walk_VIRE_Line_Outline_Cut(const VIRE_LINE* line, double s_cut, VIRE_CHORD_CALLBACK callback, void* user_data)
{
    if (line == nullptr || callback == nullptr) {
        return 0;
    }
    for (const VIRE_OUTLINE_PIECE& p : line->outline) {
        if (!Is_Valid_Outline_Piece(p)) {
            continue;
        }
        // A straight piece needs one chord between its stored corners; an arc is split into twice
        // its count.
        const int chords = Is_Arc_Outline_Piece(p) ? std::max(1, 2 * p.count) : 1;
        double y0 = p.y1, z0 = p.z1, p0 = p.s1;
        for (int j = 1; j <= chords; ++j) {
            const double u = j == chords ? 1.0 : -1.0 + 2.0 * j / chords;
            double y1 = p.y2, z1 = p.z2;
            if (chords > 1) {
                Get_VIRE_Line_Point(u, &p, &y1, &z1);
            }
            const double p1 = p.s1 + (p.s2 - p.s1) * (u + 1) / 2;
            if (Cut_Chord(*line, {y0, z0, y1, z1, p0, p1}, s_cut, callback, user_data) == 0) {
                return 0;
            }
            y0 = y1;
            z0 = z1;
            p0 = p1;
        }
    }
    return 1;
}

int Sample_VIRE_Outline_Normal_Stresses(VIRE_LINE* line, int kind, void* sampler)
{
    if (line == nullptr || sampler == nullptr || kind == Result_Auxiliary_Line) {
        return 1;
    }
    VIRE_OUTLINE_SAMPLER& s = *static_cast<VIRE_OUTLINE_SAMPLER*>(sampler);
    const VIRE_PART_VALUES& v = VIRE_Outline_Blocks.section;
    // The eccentricity is taken from the centroid. Relative to the shear centre, y_F = 2, y_M = -1
    // and y_s = 0.5 give ey = 0.5. A kind other than centroid or shear centre is read as absolute.
    double ey = s.y_F - v.y_s, ez = s.z_F - v.z_s;
    if (s.force_point_kind == Force_Point_Centroid) {
        ey = s.y_F;
        ez = s.z_F;
    } else if (s.force_point_kind == Force_Point_Shear_Centre) {
        ey = s.y_F + VIRE_Outline_Blocks.reference.y_M - v.y_s;
        ez = s.z_F + VIRE_Outline_Blocks.reference.z_M - v.z_s;
    }
    double e_u = 0, e_v = 0;
    To_Principal(v, ey, ez, &e_u, &e_v);
    const double axis = s.axis_kind == Axis_Principal ? v.alpha + s.beta : s.beta;
    for (const VIRE_OUTLINE_PIECE& p : line->outline) {
        if (!Is_Valid_Outline_Piece(p)) {
            continue;
        }
        // The stress is linear in y and z, so the two ends of a straight piece hold its extremes;
        // only arcs need points in between. Corners shared by two pieces are sampled twice, which
        // leaves the extremes unchanged.
        const int chords = Is_Arc_Outline_Piece(p) ? std::max(1, p.count) : 1;
        for (int i = 0; i <= chords; ++i) {
            double y = 0, z = 0;
            Get_VIRE_Line_Point(i == chords ? 1.0 : -1.0 + 2.0 * i / chords, &p, &y, &z);
            Sample_Point(s, y, z, e_u, e_v, axis);
        }
    }
    return 1;
}
