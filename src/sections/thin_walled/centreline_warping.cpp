// Warping ordinates of the centreline model: propagated from the first node over the lines, with the
// closed-cell term psi L / t of every cell that contains a line, then referred to the shear centre.

#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/cell_chains.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "sections/thin_walled/warping.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

/// A warping constant below this (cm6) is taken as 0.
constexpr double Negligible_I_w = 1e-6;
/// Divisors up to this count as zero.
constexpr double Small_Value = 0.001;

// A node missing from the map starts as Unreached through the default of NODE_WORK. A Reached node
// has an ordinate but still has to pass it on over its lines.
enum NODE_STATE : int
{
    Unreached = 0,
    Reached = 1,
    Expanded = 2,
};

struct NODE_WORK
{
    int state = Unreached;
    double omega = 0.0;
};

// Running minimum and maximum. With nothing added both stay 0, which is then what a section
// without usable lines reports.
struct EXTREMES
{
    bool first = true;
    double low = 0, high = 0;
    void Add(double v)
    {
        low = first ? v : std::min(low, v);
        high = first ? v : std::max(high, v);
        first = false;
    }
};

double Line_Weight(const VIRE_LINE& L)
{
    return L.length * L.t_mean;
}

bool Has_Nodes(const VIRE_LINE& L)
{
    return L.start_node != nullptr && L.end_node != nullptr;
}

/// Cell term of the line: the sum over its cells of sign psi_j, the ordinate drop from start to end per L / t.
double Cell_Flow_Sum(const VIRE_LINE& L)
{
    const int cells = std::min(VIRE_Cell_Chains.cell_count, VIRE_Cell_Flow_Capacity);
    double sum = 0.0;
    for (int j = 0; j < cells; ++j) {
        const VIRE_CELL_LINK* link = Find_Cell_Link(j, &L);
        if (link != nullptr) {
            sum += (link->a == L.start_node ? 1.0 : -1.0) * VIRE_Analysis.cell_flow[j];
        }
    }
    return sum;
}

// Spreads ordinates outwards from the head node, whose value 0 is arbitrary until Remove_Mean.
// Each line is used once, marked by element, so those marks and tq must be zeroed beforehand. The
// marks also end the loop: a node becomes Reached again when another line arrives at it, but lines
// run out.
void Propagate(std::unordered_map<const VIRE_NODE*, NODE_WORK>& work, double I_T)
{
    const double yP = VIRE_Analysis.y_ref, zP = VIRE_Analysis.z_ref;
    work[VIRE_State.node_head] = {Reached, 0.0};
    for (bool any = true; any;) {
        any = false;
        for (VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
            NODE_WORK& wn = work[N];
            if (wn.state != Reached) {
                continue;
            }
            any = true;
            for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
                if (L->element != 0 || !Has_Nodes(*L) || (L->start_node != N && L->end_node != N)) {
                    continue;
                }
                VIRE_NODE* M = L->start_node == N ? L->end_node : L->start_node;
                // Adds twice the signed area of the triangle from the reference point to N and M:
                // with the reference at (0, 0), N (10, 0) and M (10, 5) it is 50.
                double omega = wn.omega + (N->y - yP) * (M->z - N->z) - (N->z - zP) * (M->y - N->y);
                const double psi = Cell_Flow_Sum(*L);
                const double drop = L->t_mean != 0.0 ? psi * L->length / L->t_mean : 0.0;
                // The drop is defined from start to end, so walking the line backwards adds it. In
                // a square box of side 10 and t = 1 with the reference at its centre, each side
                // sweeps 50; psi = 5 drops 5 * 10 / 1 = 50, and the ordinate returns to its first
                // value round the cell.
                omega += M == L->end_node ? -drop : drop;
                if (I_T != 0.0) {
                    L->tq += psi / I_T;
                }
                if (M == L->end_node) {
                    L->w_a = wn.omega;
                    L->w_e = omega;
                } else {
                    L->w_e = wn.omega;
                    L->w_a = omega;
                }
                // The insertion may rehash the map, but references to its elements stay valid, so
                // wn can still be read for the next line.
                work[M] = {Reached, omega};
                L->element = 1;
            }
            work[N].state = Expanded;
        }
    }
}

/// Subtracts the weighted mean of the ordinates; returns their extremes.
EXTREMES Remove_Mean(double A_c)
{
    double sum = 0.0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        // The ordinate is linear along a line, so the average of its ends times the area is exact.
        sum += Line_Weight(*L) * (L->w_a + L->w_e) / 2;
    }
    const double mean = A_c != 0.0 ? sum / A_c : 0.0;
    EXTREMES e;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        L->w_a -= mean;
        L->w_e -= mean;
        if (Has_Nodes(*L)) {
            e.Add(L->w_a);
            e.Add(L->w_e);
        }
    }
    return e;
}

// Integrals over the area, relative to the reference point: W2 of z w, W3 of y w, S_ww of w
// squared.
struct SECTORIAL
{
    double W2, W3, S_ww;
};

SECTORIAL Sectorial_Products()
{
    const double yP = VIRE_Analysis.y_ref, zP = VIRE_Analysis.z_ref;
    SECTORIAL s{};
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (!Has_Nodes(*L)) {
            continue;
        }
        const double F = Line_Weight(*L), wa = L->w_a, we = L->w_e;
        const double dza = L->start_node->z - zP, dze = L->end_node->z - zP;
        const double dya = L->start_node->y - yP, dye = L->end_node->y - yP;
        // Exact integral of two linear functions over a strip: F = 2, z from 0 to 6 and w from 0
        // to 3 give 2 * (2 * 18) / 6 = 12.
        s.W2 += F * (2 * (dza * wa + dze * we) + dza * we + dze * wa) / 6;
        s.W3 += F * (2 * (dya * wa + dye * we) + dya * we + dye * wa) / 6;
        s.S_ww += F * (wa * wa + wa * we + we * we) / 3;
    }
    return s;
}

// Changes the pole of the ordinates from the reference point to the shear centre. The constant
// this leaves open is settled by the Remove_Mean that has to follow.
void Refer_to_Shear_Centre(double y_M, double z_M)
{
    const double yP = VIRE_Analysis.y_ref, zP = VIRE_Analysis.z_ref;
    const auto shift = [&](const VIRE_NODE* N) { return (N->y - yP) * (z_M - zP) - (N->z - zP) * (y_M - yP); };
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (Has_Nodes(*L)) {
            L->w_a += shift(L->start_node);
            L->w_e += shift(L->end_node);
        }
    }
}

/// Twelve times the integral of w (u2 + v2) dA with the nodes' principal coordinates.
double Wagner_Sum()
{
    double S_r = 0.0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        if (!Has_Nodes(*L)) {
            continue;
        }
        const double ua = L->start_node->outline_values[Node_u], va = L->start_node->outline_values[Node_v];
        const double ue = L->end_node->outline_values[Node_u], ve = L->end_node->outline_values[Node_v];
        // Simpson's rule times twelve, exact because the integrand is cubic along the line.
        // Constant w = 1 and u = 2 with v = 0 give 2 * 8 + 16 * 2 = 48, twelve times 4.
        S_r += Line_Weight(*L) * (2 * (L->w_a * (ua * ua + va * va) + L->w_e * (ue * ue + ve * ve)) +
                                  ((ua + ue) * (ua + ue) + (va + ve) * (va + ve)) * (L->w_a + L->w_e));
    }
    return S_r;
}

} // namespace

// Needs I_T, the shear centre, the cell flows and the nodes' principal coordinates beforehand.
// Without nodes it resets the lines and leaves the section values as they were.
void Calc_VIRE_Warping()
{
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const bool given = (VIRE_Analysis.flags & VIRE_Flag_Warping_Given) != 0;
    // Read now because v.I_w is overwritten with the result at the end.
    const double I_w_given = v.I_w;
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        L->element = 0;
        L->tq = 0.0;
        L->w_a = L->w_e = 0.0;
    }
    if (VIRE_State.node_head == nullptr) {
        return;
    }
    std::unordered_map<const VIRE_NODE*, NODE_WORK> work;
    Propagate(work, v.I_T);
    // With a zero mean, the products with y and z no longer depend on the origin of those
    // coordinates.
    Remove_Mean(VIRE_Analysis.A_model);
    EXTREMES tq;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        tq.Add(L->tq);
    }
    SECTORIAL s = Sectorial_Products();
    const double yP = VIRE_Analysis.y_ref, zP = VIRE_Analysis.z_ref;
    // Moves the pole to the shear centre using products about the reference point, so they must be
    // formed before Refer_to_Shear_Centre alters the ordinates.
    double I_w = s.S_ww + (v.z_M - zP) * s.W3 + (yP - v.y_M) * s.W2;
    if (std::fabs(I_w) < Negligible_I_w) {
        I_w = 0.0;
    }
    Refer_to_Shear_Centre(v.y_M, v.z_M);
    EXTREMES w = Remove_Mean(VIRE_Analysis.A_model);
    double S_r = Wagner_Sum();
    double W1 = 0.0;
    if (given && I_w_given > 0.0) {
        if (std::fabs(I_w) > Small_Value) {
            // I_w is quadratic in the ordinates, hence the root: 400 calculated and 900 given make
            // c = 1.5. Everything linear in w takes the same factor, keeping ordinates, products
            // and I_w consistent.
            const double c = std::sqrt(std::fabs(I_w_given / I_w));
            w.low *= c;
            w.high *= c;
            s.W2 *= c;
            s.W3 *= c;
            S_r *= c;
            for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
                L->w_a *= c;
                L->w_e *= c;
            }
            I_w = I_w_given;
            W1 = S_r / 12 / I_w;
        }
    } else if (std::fabs(I_w) > Small_Value) {
        W1 = S_r / 12 / I_w;
    }
    v.I_w = I_w;
    VIRE_Analysis.I_w = I_w;
    // The same change of pole in reverse, from the shear centre to (y_s, z_s), with W2 and W3
    // already scaled if a given constant was applied.
    v.I_w_c = I_w + (v.y_M - v.y_s) * s.W2 + (v.z_s - v.z_M) * s.W3;
    v.r_w = W1;
    v.I_wz = s.W2;
    v.I_wy = s.W3;
    v.i_p2 = std::fabs(v.A) > Small_Value ? (v.I_u + v.I_v) / v.A : 0.0;
    v.w_min = w.low;
    v.w_max = w.high;
    v.tq_min = tq.low;
    v.tq_max = tq.high;
}
