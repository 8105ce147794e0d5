#include "sections/thin_walled/plastic_axes.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

/// The search ends when the areas on both sides agree within this fraction of A.
constexpr double Balance_Tolerance = 0.0001;
/// ... or when the bracket is narrower than this, cm,
constexpr double Bracket_Tolerance = 0.001;
/// ... or after this many steps.
constexpr int Max_Steps = 50;

struct STRIP
{
    double a, e; ///< coordinate across the cut at the start and the end node
    double L, t;
};

bool Strip_of(const VIRE_LINE& line, int axis, STRIP* strip)
{
    if (line.start_node == nullptr || line.end_node == nullptr) {
        return false;
    }
    const VIRE_NODE& A = *line.start_node;
    const VIRE_NODE& E = *line.end_node;
    strip->a = axis == Cut_in_y ? A.y : A.z;
    strip->e = axis == Cut_in_y ? E.y : E.z;
    strip->L = std::hypot(E.y - A.y, E.z - A.z);
    strip->t = line.t_mean;
    return true;
}

double Search_Axis(int axis, double A, double start)
{
    bool first = true;
    double lo = 0, hi = 0;
    for (const VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        const double x = axis == Cut_in_y ? N->y : N->z;
        lo = first ? x : std::min(lo, x);
        hi = first ? x : std::max(hi, x);
        first = false;
    }
    double d_lo = A, d_hi = -A;
    double c = start;
    for (int i = 0;;) {
        double below = 0, above = 0;
        Split_VIRE_Area_at(axis, c, &below, &above);
        const double d = above - below;
        if (std::fabs(d) < Balance_Tolerance * A) {
            return c;
        }
        ++i;
        if (std::fabs(hi - lo) < Bracket_Tolerance || i == Max_Steps) {
            return c;
        }
        if (above <= below) {
            hi = c;
            d_hi = d;
        }
        if (above >= below) {
            lo = c;
            d_lo = d;
        }
        // False position, pulled a quarter of the way towards the middle of the bracket.
        c = lo + (hi - lo) * (0.25 + 0.5 * d_lo / (d_lo - d_hi));
    }
}

/// Integral of |x - c| dA over the lines, each clipped at the cut.
double Plastic_Value(int axis, double c)
{
    double W = 0.0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        STRIP s{};
        if (!Strip_of(*L, axis, &s) || s.L <= 0.0) {
            continue;
        }
        const double low = std::min(s.a, s.e), high = std::max(s.a, s.e);
        if (high <= c || low >= c || high == low) {
            W += std::fabs((s.a + s.e) / 2 - c) * s.L * s.t;
            continue;
        }
        const double below_length = s.L * (c - low) / (high - low);
        W += (c - (low + c) / 2) * below_length * s.t;
        W += ((c + high) / 2 - c) * (s.L - below_length) * s.t;
    }
    return W;
}

} // namespace

void Split_VIRE_Area_at(int axis, double c, double* below, double* above)
{
    *below = *above = 0.0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        STRIP s{};
        if (!Strip_of(*L, axis, &s)) {
            continue;
        }
        const double h = s.t / 2;
        if (std::fabs(s.a - c) < h && std::fabs(s.e - c) < h) {
            // The cut runs inside the strip along its length: split across the thickness.
            const double m = (s.a + s.e) / 2;
            *below += (h + c - m) * s.L;
            *above += (h - c + m) * s.L;
            continue;
        }
        const double area = s.L * s.t;
        if (c <= s.a && c <= s.e) {
            *above += area;
        } else if (s.a <= c && s.e <= c) {
            *below += area;
        } else {
            const double low = std::min(s.a, s.e), high = std::max(s.a, s.e);
            const double share = (c - low) / (high - low);
            *below += area * share;
            *above += area * (1 - share);
        }
    }
}

void Calc_VIRE_Plastic_Axes(double A, double y0, double z0)
{
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    if (VIRE_State.line_head == nullptr) {
        v.y_pl = y0;
        v.z_pl = z0;
        v.W_pl_u = v.W_pl_v = 0.0;
        return;
    }
    v.y_pl = Search_Axis(Cut_in_y, A, y0);
    v.z_pl = Search_Axis(Cut_in_z, A, z0);
    v.W_pl_u = Plastic_Value(Cut_in_z, v.z_pl);
    v.W_pl_v = Plastic_Value(Cut_in_y, v.y_pl);
}
