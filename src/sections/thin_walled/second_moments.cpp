/*
 * Integrates second moments of area over the section's lines and turns them into principal axes,
 * section moduli and asymmetry values; a second path reduces ready-made integrals in the same way.
 * Calc_VIRE_Second_Moments runs the centreline path: it sums the lines, settles the principal
 * angle, writes principal coordinates into the nodes and then reads them back for the asymmetry
 * values, so the order of its steps matters. That path works on the shared VIRE_State,
 * VIRE_Analysis and Cur_VIRE_Section, while the stress factors read VIRE_Outline_Blocks.
 */
#include "sections/thin_walled/second_moments.h"

#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/section_values_from_integrals.h"

#include <algorithm>
#include <cmath>

VIRE_ANALYSIS_STATE VIRE_Analysis = {};

namespace {

/// A principal moment below this (cm4) marks the section as degenerate.
constexpr double Degenerate_Moment = 0.0001;
/// A fibre distance or moment up to this counts as zero for the moduli and asymmetry values.
constexpr double Small_Distance = 0.001;
/// Relative size below which an eigenvalue is regularised.
constexpr double Eigen_Ratio = 1e-6;

struct MOMENT_SUMS
{
    double zz, yy, yz;
};

/// Thin-walled sums of one strip with linear variation: the integrals are zz/3, yy/3, yz/6 times the weight.
MOMENT_SUMS Strip_Sums(double w, double ya, double za, double ye, double ze)
{
    // With w = 2, za = 0 and ze = 3 the zz sum is 2 * 9 = 18, and a third of it, 6, is the exact
    // integral of z2. Thickness enters only through the weight, so the strip's inertia across its
    // own thickness is left out.
    return {w * (za * za + za * ze + ze * ze), w * (ya * ya + ya * ye + ye * ye),
            w * (ya * ze + ye * za + 2 * (ya * za + ye * ze))};
}

struct MOMENTS
{
    double I_y, I_z, I_yz;
};

/// Centreline moments about the point (y0, z0): thin-walled or, with the rectangle flag, of the full strips.
MOMENTS Line_Moments_About(double y0, double z0, bool rectangle)
{
    MOMENTS m{};
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L->start_node == nullptr || L->end_node == nullptr) {
            continue;
        }
        const double ya = L->start_node->y - y0, za = L->start_node->z - z0;
        const double ye = L->end_node->y - y0, ze = L->end_node->z - z0;
        if (rectangle) {
            double a = 0, b = 0, c = 0;
            Calc_Line_Rectangle_Moments(&a, &b, &c, ya, ye, za, ze, L->t_mean);
            // The rectangle sums are twelve times the integral for all three moments, unlike the
            // strip sums with their divisors 3, 3 and 6.
            m.I_y += a / 12;
            m.I_z += b / 12;
            m.I_yz += c / 12;
            continue;
        }
        const MOMENT_SUMS s = Strip_Sums(L->length * L->t_mean, ya, za, ye, ze);
        m.I_y += s.zz / 3;
        m.I_z += s.yy / 3;
        m.I_yz += s.yz / 6;
    }
    return m;
}

struct UV_BOX
{
    // While set, the next point replaces the zeros below; without it the origin would always count
    // as part of the box.
    bool first = true;
    double u_min = 0, u_max = 0, v_min = 0, v_max = 0;
    void Add(double u, double v)
    {
        if (first) {
            u_min = u_max = u;
            v_min = v_max = v;
            first = false;
            return;
        }
        u_min = std::min(u_min, u);
        u_max = std::max(u_max, u);
        v_min = std::min(v_min, v);
        v_max = std::max(v_max, v);
    }
};

/// Principal coordinates of every node (kept in its work values) and their box; with the rectangle flag the
/// strips' corners widen the box.
UV_BOX Set_Node_Principal_Coordinates(const VIRE_SECTION_VALUES& sv, bool rectangle)
{
    const double c = std::cos(sv.alpha), s = std::sin(sv.alpha);
    UV_BOX box;
    for (VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        const double dy = N->y - sv.y_s, dz = N->z - sv.z_s;
        // Rotates the offset from the centroid by alpha. Asymmetry_Sums reads these stored values,
        // so alpha and the centroid must be final before this runs.
        N->outline_values[Node_u] = dy * c + dz * s;
        N->outline_values[Node_v] = dz * c - dy * s;
        box.Add(N->outline_values[Node_u], N->outline_values[Node_v]);
    }
    if (!rectangle) {
        return box;
    }
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L->start_node == nullptr || L->end_node == nullptr) {
            continue;
        }
        const double ua = L->start_node->outline_values[Node_u], va = L->start_node->outline_values[Node_v];
        const double ue = L->end_node->outline_values[Node_u], ve = L->end_node->outline_values[Node_v];
        const double length = std::hypot(ue - ua, ve - va);
        if (length <= 0.0) {
            continue;
        }
        // Half the thickness, square to the line. A line from (0, 0) to (4, 0) with t_mean 0.2
        // gives nu = 0 and nv = 0.1, so its corners lie at v = -0.1 and 0.1.
        const double nu = -(ve - va) / length * L->t_mean / 2;
        const double nv = (ue - ua) / length * L->t_mean / 2;
        for (const double sign : {-1.0, 1.0}) {
            box.Add(ua + sign * nu, va + sign * nv);
            box.Add(ue + sign * nu, ve + sign * nv);
        }
    }
    return box;
}

// Keeps the sign of the distance: I = 50 at v_min = -5 gives -10. A fibre practically on the axis
// gives 0 instead of a huge quotient.
double Modulus(double I, double distance)
{
    return std::fabs(distance) > Small_Distance ? I / distance : 0.0;
}

/// Twelve times the integrals of v (u2 + v2) and u (u2 + v2), linear along each line.
void Asymmetry_Sums(double* Su, double* Sv)
{
    *Su = *Sv = 0.0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (L->start_node == nullptr || L->end_node == nullptr) {
            continue;
        }
        // Uses the thin-walled weight even when the rectangle flag is set; the flag affects only
        // the moments and the box.
        const double w = L->length * L->t_mean;
        const double ua = L->start_node->outline_values[Node_u], va = L->start_node->outline_values[Node_v];
        const double ue = L->end_node->outline_values[Node_u], ve = L->end_node->outline_values[Node_v];
        *Su += w * (2 * (ve * ue * ue + va * ua * ua) + ((ua + ue) * (ua + ue) + 3 * (va * va + ve * ve)) * (va + ve));
        *Sv += w * (2 * (ua * va * va + ue * ve * ve) + ((va + ve) * (va + ve) + 3 * (ua * ua + ue * ue)) * (ua + ue));
    }
}

} // namespace

void Calc_Line_Rectangle_Moments(double* a, double* b, double* c, double y_a, double y_e, double z_a, double z_e,
                                 double t)
{
    *a = *b = *c = 0.0;
    const double length = std::hypot(y_e - y_a, z_e - z_a);
    if (length <= 0.0) {
        return;
    }
    // For a line from (0, 0) to (2, 0) with t = 1 the normal is (0, 0.5) and the corners run (0,
    // -0.5), (2, -0.5), (2, 0.5), (0, 0.5). The sums become a = 2 and b = 32, that is 2/12 and
    // 32/12 after the caller's division.
    const double ny = -(z_e - z_a) / length * t / 2;
    const double nz = (y_e - y_a) / length * t / 2;
    const double py[4] = {y_a - ny, y_e - ny, y_e + ny, y_a + ny};
    const double pz[4] = {z_a - nz, z_e - nz, z_e + nz, z_a + nz};
    // Polygon formulas over the counter-clockwise corners: 12 times the second moments.
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double cross = py[i] * pz[j] - py[j] * pz[i];
        *a += cross * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
        *b += cross * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
        *c += cross * (py[i] * pz[j] + 2 * py[i] * pz[i] + 2 * py[j] * pz[j] + py[j] * pz[i]) / 2;
    }
}

// Reads the area, centroid and reference point without computing them, so they must be set
// beforehand. With the values-given flag the principal moments, the angle and the moduli are
// inputs too and stay unchanged.
void Calc_VIRE_Second_Moments()
{
    VIRE_SECTION_VALUES& sv = Cur_VIRE_Section.values;
    const bool given = (VIRE_Analysis.flags & VIRE_Flag_Values_Given) != 0;
    const bool rectangle = VIRE_Analysis.rectangle != 0;
    // The thin-walled moments are stored for the analysis whatever the flags say, even when the
    // section values come from full rectangles or are given.
    const MOMENTS thin = Line_Moments_About(VIRE_Analysis.y_ref, VIRE_Analysis.z_ref, false);
    VIRE_Analysis.I_y_tw = thin.I_y;
    VIRE_Analysis.I_z_tw = thin.I_z;
    VIRE_Analysis.I_yz_tw = thin.I_yz;
    if (!given) {
        const bool full = rectangle;
        const MOMENTS origin = Line_Moments_About(0.0, 0.0, full);
        const MOMENTS centre = full ? Line_Moments_About(VIRE_Analysis.y_ref, VIRE_Analysis.z_ref, true) : thin;
        sv.I_y0 = origin.I_y;
        sv.I_z0 = origin.I_z;
        sv.I_yz0 = origin.I_yz;
        sv.I_y = centre.I_y;
        sv.I_z = centre.I_z;
        sv.I_yz = centre.I_yz;
        Calc_Principal_Axes(sv.I_y, sv.I_z, sv.I_yz, &sv.alpha, &sv.I_u, &sv.I_v);
    } else {
        // Runs the principal-axis transformation backwards. With alpha = 0 it yields I_y = I_u,
        // I_z = I_v and I_yz = 0.
        const double c = std::cos(sv.alpha), s = std::sin(sv.alpha);
        sv.I_y = sv.I_u * c * c + sv.I_v * s * s;
        sv.I_z = sv.I_u * s * s + sv.I_v * c * c;
        sv.I_yz = (sv.I_v - sv.I_u) * c * s;
        // Parallel-axis theorem from the centroid to the origin, the reverse of the step in
        // Calc_Section_Values_from_Integrals.
        sv.I_y0 = sv.I_y + sv.A * sv.z_s * sv.z_s;
        sv.I_z0 = sv.I_z + sv.A * sv.y_s * sv.y_s;
        sv.I_yz0 = sv.I_yz + sv.A * sv.y_s * sv.z_s;
    }
    sv.I_p = sv.I_u + sv.I_v;
    // Needed in the given case as well, because the asymmetry sums depend on the node coordinates
    // written here.
    const UV_BOX box = Set_Node_Principal_Coordinates(sv, rectangle);
    if (!given) {
        sv.W_u_pos = Modulus(sv.I_u, box.v_max);
        sv.W_u_neg = Modulus(sv.I_u, box.v_min);
        sv.W_v_pos = Modulus(sv.I_v, box.u_max);
        sv.W_v_neg = Modulus(sv.I_v, box.u_min);
    }
    // Only marks the section; the calculation goes on, and the guards below keep a vanishing
    // moment out of the divisions.
    if (std::fabs(sv.I_u) < Degenerate_Moment || std::fabs(sv.I_v) < Degenerate_Moment) {
        VIRE_State.build_state = VIRE_Degenerate;
    }
    double Su = 0, Sv = 0;
    Asymmetry_Sums(&Su, &Sv);
    sv.r_u = std::fabs(sv.I_u) > Small_Distance ? Su / 12 / sv.I_u : 0.0;
    sv.r_v = std::fabs(sv.I_v) > Small_Distance ? Sv / 12 / sv.I_v : 0.0;
}

void Calc_Section_Values_from_Integrals(const VIRE_RESULT_ITEM& integrals, VIRE_PART_VALUES* values)
{
    VIRE_PART_VALUES& v = *values;
    v = VIRE_PART_VALUES{};
    v.A = integrals.A_l;
    v.Iy1 = integrals.Iy1_l;
    v.Iz1 = integrals.Iz1_l;
    v.Iyy = integrals.Iyy_l;
    v.Iyz = integrals.Iyz_l;
    v.Izz = integrals.Izz_l;
    v.I_y = v.Izz;
    v.I_z = v.Iyy;
    v.I_yz = v.Iyz;
    // Without a positive area there is no centroid: y_s and z_s stay 0 and the moments remain
    // those about the origin. With A = 2, Iz1 = 6 and Izz = 20, z_s is 3 and I_y is 20 - 2 * 9 =
    // 2.
    if (v.A > 0.0) {
        v.y_s = v.Iy1 / v.A;
        v.z_s = v.Iz1 / v.A;
        v.I_y = v.Izz - v.A * v.z_s * v.z_s;
        v.I_z = v.Iyy - v.A * v.y_s * v.y_s;
        v.I_yz = v.Iyz - v.A * v.y_s * v.z_s;
    }
    Calc_Principal_Axes(v.I_y, v.I_z, v.I_yz, &v.alpha, &v.I_u, &v.I_v);
}

int Regularise_Moment_Tensor(double* a, double* d, double* c, double* value)
{
    // R is the difference of the two eigenvalues, so l1 is never the smaller one, though l2 may
    // have the larger magnitude when negative.
    const double R = std::sqrt((*a - *d) * (*a - *d) + 4 * *c * *c);
    double l1 = (*a + *d + R) / 2;
    double l2 = (*a + *d - R) / 2;
    // A zero or negative product is passed on uninverted, so the caller can tell it by its sign.
    const auto product = [](double x, double y) { return x * y > 0.0 ? 1.0 / (x * y) : x * y; };
    // Comparing with >= lets the all-zero tensor through here: it stays as it is, with value 0 and
    // result 1.
    if (std::fabs(l1) >= Eigen_Ratio * std::fabs(l2) && std::fabs(l2) >= Eigen_Ratio * std::fabs(l1)) {
        *value = product(l1, l2);
        return 1;
    }
    // The sign of the small eigenvalue is kept, and an exact 0 takes the sign of that zero. For a
    // = 2, d = 0, c = 0 the eigenvalue l2 rises from 0 to 2e-6 and value becomes 1 / 4e-6 =
    // 250000.
    const auto raise = [](double small, double other) { return std::copysign(Eigen_Ratio * std::fabs(other), small); };
    if (std::fabs(l1) < std::fabs(l2)) {
        l1 = raise(l1, l2);
    } else {
        l2 = raise(l2, l1);
    }
    *value = product(l1, l2);
    // The direction of l1 must come from the tensor as it came in, before a, d and c are
    // overwritten; raising an eigenvalue does not turn the axes.
    const double psi = std::atan2(-2 * *c, *a - *d) / 2;
    const double cp = std::cos(psi), sp = std::sin(psi);
    *a = l1 * cp * cp + l2 * sp * sp;
    *d = l1 * sp * sp + l2 * cp * cp;
    *c = (l2 - l1) * cp * sp;
    return 0;
}

void Calc_Unit_Normal_Stress_Factors(double out[3], double y, double z)
{
    if (out == nullptr) {
        return;
    }
    const VIRE_PART_VALUES& v = VIRE_Outline_Blocks.section;
    // A zero area, like a zero principal moment below, gives the factor 0 rather than a division
    // by zero.
    out[0] = v.A != 0.0 ? 1.0 / v.A : v.A;
    const double dy = y - v.y_s, dz = z - v.z_s;
    // Here w is the v coordinate of the point, since v already names the values. With alpha = 0
    // the axes coincide and no rotation is needed.
    double u = dy, w = dz;
    if (v.alpha != 0.0) {
        u = dy * std::cos(v.alpha) + dz * std::sin(v.alpha);
        w = dz * std::cos(v.alpha) - dy * std::sin(v.alpha);
    }
    out[1] = v.I_u != 0.0 ? w / v.I_u : 0.0;
    out[2] = v.I_v != 0.0 ? -u / v.I_v : 0.0;
}
