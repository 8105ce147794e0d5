/*
 * Computes the section values of a model made of straight strips of constant thickness. After a
 * connectivity check it finds the cells, then area, centroid and second moments, then the first
 * moments by an open walk, the shear flows with their cell closure, torsion and shear values, and
 * last the warping with a walk and closure of its own. Nodes and lines carry the intermediate
 * values, and their fields packed_index and element are reused as marks by successive steps. The
 * order is therefore binding, and the cell chains must exist until the warping flows are closed.
 */
#include "sections/thin_walled/centreline_model.h"

#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/cell_chains.h"
#include "sections/thin_walled/cell_systems.h"
#include "sections/thin_walled/plastic_axes.h"
#include "sections/thin_walled/plate_elements.h"
#include "sections/thin_walled/second_moments.h"
#include "sections/thin_walled/section_extents.h"
#include "sections/thin_walled/section_summary.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "sections/thin_walled/warping.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The formulas below rely on 11 stations: steps of 0.1 from 0 to 1 and a Simpson divisor of 30.
constexpr int N = VIRE_Station_Count;
/// Coordinates and values of magnitude below this are 0 (cm).
constexpr double Negligible_Coordinate = 1e-10;

/// Simpson weight of station k over the 10 intervals of a line (times l / 30).
double Simpson_Weight(int k)
{
    // The weights 1, 4, 2, ..., 2, 4, 1 add up to 30, so a constant value of 1 integrates to the
    // line's length.
    return (k == 0 || k == N - 1) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
}

/// Integral of the station values over the line's length by Simpson's rule.
double Simpson(const VIRE_LINE& line, const double* values, double power = 1.0)
{
    // First moments and flows are at most quadratic along a line, which Simpson's rule integrates
    // exactly apart from rounding; their squares are of fourth degree and are approximated.
    double sum = 0.0;
    for (int k = 0; k < N; ++k) {
        sum += Simpson_Weight(k) * std::pow(values[k], power);
    }
    return line.length / 30.0 * sum;
}

double Station_Fraction(int k)
{
    return 0.1 * k;
}

VIRE_NODE* Other_Node(const VIRE_LINE& line, const VIRE_NODE* node)
{
    return line.start_node == node ? line.end_node : line.start_node;
}

bool Touches(const VIRE_LINE& line, const VIRE_NODE* node)
{
    return line.start_node == node || line.end_node == node;
}

/// Every node reachable from the first one through the lines.
bool Is_Connected()
{
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        // packed_index marks the reached nodes and element the used lines. Later steps set both
        // fields anew, so the marks do not outlast this check.
        node->packed_index = 0;
    }
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        line->element = 0;
    }
    if (VIRE_State.node_head == nullptr) {
        return false; // a model without nodes holds no section
    }
    VIRE_State.node_head->packed_index = 1;
    bool progress = true;
    // Sweeps the node list until a pass reaches nothing new. Example: the chain A-B-C-D listed as
    // A, D, C, B reaches B and C in the first sweep and D in the second; the third ends the loop.
    while (progress) {
        progress = false;
        for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
            if (node->packed_index == 0) {
                continue;
            }
            for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
                if (line->element != 0 || !Touches(*line, node)) {
                    continue;
                }
                line->element = 1;
                VIRE_NODE* other = Other_Node(*line, node);
                if (other->packed_index == 0) {
                    other->packed_index = 1;
                    progress = true;
                }
            }
        }
    }
    for (const VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        if (node->packed_index == 0) {
            return false;
        }
    }
    return true;
}

/// Area, centroid and largest thickness of the strips.
void Calc_Area_and_Centroid()
{
    double A = 0.0, S_z = 0.0, S_y = 0.0, t_max = 0.0;
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        line->area = line->length * line->t_mean;
        A += line->area;
        // S_z gathers area times y and S_y area times z, both at the strip's midpoint. Two strips
        // of area 5 at y = 0 and y = 10 give S_z = 50, A = 10 and y_s = 5.
        S_z += line->area * (line->start_node->y + line->end_node->y) * 0.5;
        S_y += line->area * (line->start_node->z + line->end_node->z) * 0.5;
        t_max = std::max(t_max, line->t_mean);
    }
    // The model's own area and centroid are kept unrounded for the later steps, even where given
    // section values stay in force.
    VIRE_Analysis.A_model = A;
    VIRE_Analysis.y_s_model = A != 0.0 ? S_z / A : 0.0;
    VIRE_Analysis.z_s_model = A != 0.0 ? S_y / A : 0.0;
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Given values of A, y_s and z_s are not overwritten, and the first moments follow from them.
    // The largest thickness and the extents come from the model in both cases.
    if ((VIRE_Analysis.flags & VIRE_Flag_Values_Given) != 0) {
        v.S_z = v.A * v.y_s;
        v.S_y = v.A * v.z_s;
    } else {
        v.A = A;
        v.y_s = std::abs(VIRE_Analysis.y_s_model) < Negligible_Coordinate ? 0.0 : VIRE_Analysis.y_s_model;
        v.z_s = std::abs(VIRE_Analysis.z_s_model) < Negligible_Coordinate ? 0.0 : VIRE_Analysis.z_s_model;
        v.S_z = A * v.y_s;
        v.S_y = A * v.z_s;
    }
    v.t_max = t_max;
    Calc_VIRE_Centreline_Extents(&v.y_min, &v.z_min, &v.y_max, &v.z_max);
}

/// What the open walk integrates along a line: the two first moments, or the sectorial first moment.
enum WALK_KIND
{
    Walk_First_Moments,
    Walk_Sectorial,
};

void Store_in_Line_Direction(double* target, const double* walked, bool backward)
{
    // A walk against the line's direction is stored in reverse order and negated, because the same
    // flow counts as negative along the line.
    for (int k = 0; k < N; ++k) {
        target[k] = backward ? -walked[N - 1 - k] : walked[k];
    }
}

/// Walks one line from q to its other node, carrying the first moments from the free end of what is left.
void Walk_Line(VIRE_LINE& line, VIRE_NODE* q, WALK_KIND kind)
{
    VIRE_NODE* s = Other_Node(line, q);
    const bool backward = q == line.end_node;
    // A node with one line left has received the sums of its other lines, and the walk goes on
    // with them. A higher count means that a cell is cut open here, so the line starts from 0.
    // This must be read before the counts go down below.
    const bool carried = q->packed_index == 1;
    const double a = line.area;
    if (kind == Walk_First_Moments) {
        const double Sy0 = carried ? q->S_y_in : 0.0;
        const double Sz0 = carried ? q->S_z_in : 0.0;
        double Sy[N], Sz[N];
        for (int k = 0; k < N; ++k) {
            const double f = Station_Fraction(k);
            // The part of the area walked so far times its mean coordinate. With area 2 and z_rel
            // from -5 to 5, a start from 0 gives 0.5 * 2 * (-5 + 2.5) = -2.5 at mid-length and 0
            // at the end.
            Sy[k] = Sy0 + f * a * (q->z_rel + f * (s->z_rel - q->z_rel) / 2.0);
            Sz[k] = Sz0 + f * a * (q->y_rel + f * (s->y_rel - q->y_rel) / 2.0);
        }
        Store_in_Line_Direction(line.S_y, Sy, backward);
        Store_in_Line_Direction(line.S_z, Sz, backward);
        // The far node gets the walked value and not the stored one, because its sum counts what
        // arrives there whatever the line's own direction is.
        s->S_y_in += Sy[N - 1];
        s->S_z_in += Sz[N - 1];
    } else {
        const double S0 = carried ? q->w_in : 0.0;
        // w_a and w_e belong to the line's start and end, so a backward walk swaps them.
        const double w_q = backward ? line.w_e : line.w_a;
        const double w_s = backward ? line.w_a : line.w_e;
        double Sw[N];
        for (int k = 0; k < N; ++k) {
            const double f = Station_Fraction(k);
            Sw[k] = S0 + f * a * (w_q + f * (w_s - w_q) / 2.0);
        }
        Store_in_Line_Direction(line.S_w, Sw, backward);
        s->w_in += Sw[N - 1];
    }
    // Counting down both ends exposes the next node with one line left; without it
    // Next_Shear_Walk_Start would return the same node again.
    --q->packed_index;
    --s->packed_index;
    line.element = 1;
}

/// The open walk over all lines: from free ends, and through the cells cut open at their closing lines.
void Open_Walk(WALK_KIND kind)
{
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        // use_count has to be the number of lines at the node, since each walked line takes 1 off
        // at both of its ends.
        node->packed_index = node->use_count;
        if (kind == Walk_First_Moments) {
            node->S_y_in = node->S_z_in = 0.0;
        } else {
            node->w_in = 0.0;
        }
    }
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        line->element = 0;
    }
    // Relies on the tree of the last Find_VIRE_Cells, whose partner lists tell where the cells are
    // cut.
    Reset_VIRE_Shear_Walk();
    for (;;) {
        VIRE_LINE* hint = nullptr;
        VIRE_NODE* q = Next_Shear_Walk_Start(&hint);
        if (q == nullptr) {
            return;
        }
        VIRE_LINE* line = nullptr;
        // With a hint the search begins at the closing line itself, so that this line is the one
        // cut. Without one the first unused line at q is taken.
        for (VIRE_LINE* L = hint != nullptr ? hint : VIRE_State.line_head; L != nullptr && line == nullptr;
             L = L->next) {
            if (L->element == 0 && Touches(*L, q)) {
                line = L;
            }
        }
        if (line == nullptr) {
            return; // nothing left to walk from this start
        }
        Walk_Line(*line, q, kind);
    }
}

/// Unit shear flows for V_z = 1 and V_y = 1 from the first moments.
void Calc_Unit_Shear_Flows()
{
    double Iy = VIRE_Analysis.I_y_tw, Iz = VIRE_Analysis.I_z_tw, Iyz = VIRE_Analysis.I_yz_tw;
    double inverse = 0.0;
    // Works on local copies, so the moments in the analysis state keep their values.
    Regularise_Moment_Tensor(&Iy, &Iz, &Iyz, &inverse);
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        for (int k = 0; k < N; ++k) {
            // With Iyz = 0, q_z depends on S_y alone and q_y on S_z alone; the Iyz terms couple
            // the two where y and z are not principal axes.
            line->q_z[k] = (Iz * line->S_y[k] - Iyz * line->S_z[k]) * inverse;
            line->q_y[k] = (Iy * line->S_z[k] - Iyz * line->S_y[k]) * inverse;
        }
    }
}

double Flexibility(const VIRE_LINE& line)
{
    return line.t_mean > 0.0 ? line.length / line.t_mean : 0.0;
}

/// The flexibility matrix of the cells: l/t around each cell, +-l/t on the lines two cells share.
std::vector<double> Cell_Matrix(int n)
{
    std::vector<double> K(static_cast<std::size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i) {
        int sign = 0;
        Start_Cell_Line_Walk(i, -1);
        while (const VIRE_LINE* line = Next_Cell_Line(&sign)) {
            K[static_cast<std::size_t>(i * n + i)] += Flexibility(*line);
        }
        for (int j = i + 1; j < n; ++j) {
            double shared = 0.0;
            Start_Cell_Line_Walk(i, j);
            while (const VIRE_LINE* line = Next_Cell_Line(&sign)) {
                // Example: two square cells of side 10 and thickness 0.5 have l/t = 20 per wall,
                // so each diagonal is 80, and the shared wall gives -20 when the chains pass it in
                // opposite senses.
                shared += sign * Flexibility(*line);
            }
            K[static_cast<std::size_t>(i * n + j)] = K[static_cast<std::size_t>(j * n + i)] = shared;
        }
    }
    return K;
}

/// Integral of the station values over t along the line.
double Flow_over_t(const VIRE_LINE& line, const double* q)
{
    return line.t_mean > 0.0 ? Simpson(line, q) / line.t_mean : 0.0;
}

void Subtract_Cell_Flow(int cell, double flow, double (VIRE_LINE::*values)[N])
{
    int sign = 0;
    Start_Cell_Line_Walk(cell, -1);
    while (VIRE_LINE* line = Next_Cell_Line(&sign)) {
        for (int k = 0; k < N; ++k) {
            (line->*values)[k] -= sign * flow;
        }
    }
}

/// Closed cells: circulating shear flows of V_z and V_y, and the unit torsion flows. Returns the closed-cell
/// part of the torsion constant.
double Close_Shear_Cells(int n)
{
    std::vector<double> K = Cell_Matrix(n);
    std::vector<double> r_z(static_cast<std::size_t>(n), 0.0), r_y(r_z), r_T(r_z), twice_area(r_z);
    for (int i = 0; i < n; ++i) {
        int sign = 0;
        Start_Cell_Line_Walk(i, -1);
        while (const VIRE_LINE* line = Next_Cell_Line(&sign)) {
            r_z[static_cast<std::size_t>(i)] += sign * Flow_over_t(*line, line->q_z);
            r_y[static_cast<std::size_t>(i)] += sign * Flow_over_t(*line, line->q_y);
            const VIRE_NODE* a = line->start_node;
            const VIRE_NODE* e = line->end_node;
            // Around a closed chain these cross products add up to twice the enclosed area,
            // wherever the origin lies; the sign follows the sense of the chain.
            twice_area[static_cast<std::size_t>(i)] += sign * (a->y * e->z - e->y * a->z);
        }
        // Kept as a copy, because the solver overwrites r_T while twice_area is needed again
        // below.
        r_T[static_cast<std::size_t>(i)] = twice_area[static_cast<std::size_t>(i)];
    }
    // The three cases are solved in one call, because the elimination destroys K.
    Solve_Cell_System(K.data(), r_z.data(), r_y.data(), r_T.data(), n, 3);
    double It_cells = 0.0;
    for (int i = 0; i < n; ++i) {
        // The solution balances the sums of q/t around the cells, so subtracting it brings these
        // sums to 0 for the closed section.
        Subtract_Cell_Flow(i, r_z[static_cast<std::size_t>(i)], &VIRE_LINE::q_z);
        Subtract_Cell_Flow(i, r_y[static_cast<std::size_t>(i)], &VIRE_LINE::q_y);
        // Flows beyond the capacity are not kept, but their cells still count in the torsion
        // constant.
        if (i < VIRE_Cell_Flow_Capacity) {
            VIRE_Analysis.cell_flow[i] = r_T[static_cast<std::size_t>(i)];
        }
        // A square cell of side 10 and thickness 0.5 has twice_area = 200 and a flow of 200 / 80 =
        // 2.5, which adds 500. A chain of the opposite sense flips both signs and adds the same.
        It_cells += twice_area[static_cast<std::size_t>(i)] * r_T[static_cast<std::size_t>(i)];
    }
    return It_cells;
}

void Close_Warping_Cells(int n)
{
    // The matrix is built again, since the solve in Close_Shear_Cells destroyed its own.
    std::vector<double> K = Cell_Matrix(n);
    std::vector<double> r(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        int sign = 0;
        Start_Cell_Line_Walk(i, -1);
        while (const VIRE_LINE* line = Next_Cell_Line(&sign)) {
            r[static_cast<std::size_t>(i)] += sign * Flow_over_t(*line, line->q_w);
        }
    }
    Solve_Cell_System_1(K.data(), r.data(), n);
    for (int i = 0; i < n; ++i) {
        Subtract_Cell_Flow(i, r[static_cast<std::size_t>(i)], &VIRE_LINE::q_w);
    }
}

void Store_Torsion_Constant(double It_cells)
{
    double It_open = 0.0;
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        // A strip of length 10 and thickness 0.5 adds 10 * 0.125 / 3, about 0.417.
        It_open += line->length * std::pow(line->t_mean, 3) / 3.0;
    }
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // A flagged value of 0 or less is passed over, and the computed constant is stored instead.
    const bool given = (VIRE_Analysis.flags & VIRE_Flag_Torsion_Given) != 0 && VIRE_Given_Values.I_T > 0.0;
    v.I_T = given ? VIRE_Given_Values.I_T : It_open + It_cells;
}

/// Shear correction factors, shear centre and the extremes of the unit shear flows and stresses.
void Calc_Shear_Values()
{
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const double A = VIRE_Analysis.A_model;
    const double y_s = VIRE_Analysis.y_s_model;
    const double z_s = VIRE_Analysis.z_s_model;
    double K_y = 0.0, K_z = 0.0, M_z = 0.0, M_y = 0.0;
    // Starting from 0 keeps the minima at or below 0 and the maxima at or above 0, even if the
    // flows have one sign throughout.
    double q_min = 0.0, q_max = 0.0, tau_min = 0.0, tau_max = 0.0;
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        const double t_inverse = line->t_mean > 0.0 ? 1.0 / line->t_mean : 1.0;
        // Integrates q * q / t for a unit force; multiplied by the area below, this gives about
        // 1.2 for a single straight strip loaded along its length.
        K_y += Simpson(*line, line->q_y, 2.0) * t_inverse;
        K_z += Simpson(*line, line->q_z, 2.0) * t_inverse;
        const VIRE_NODE* a = line->start_node;
        const VIRE_NODE* e = line->end_node;
        // Signed distance of the line from the centroid, which is the lever arm of the line's
        // flow.
        const double r =
            line->length > 0.0 ? ((e->y - a->y) * (z_s - a->z) - (e->z - a->z) * (y_s - a->y)) / line->length : 0.0;
        M_z += r * Simpson(*line, line->q_z);
        M_y += r * Simpson(*line, line->q_y);
        for (int k = 0; k < N; ++k) {
            for (const double q : {line->q_y[k], line->q_z[k]}) {
                q_min = std::min(q_min, q);
                q_max = std::max(q_max, q);
                tau_min = std::min(tau_min, q * t_inverse);
                tau_max = std::max(tau_max, q * t_inverse);
            }
        }
    }
    // With zero area the two factors keep their previous values.
    if (A != 0.0) {
        v.eta_y = A * K_y;
        v.eta_z = A * K_z;
    }
    // The flows belong to forces of 1, so their moments about the centroid are directly the
    // offsets of the shear centre. The model centroid is used here, not a given one.
    v.y_M = y_s - M_z;
    v.z_M = z_s + M_y;
    if (std::abs(v.y_M) < Negligible_Coordinate) {
        v.y_M = 0.0;
    }
    if (std::abs(v.z_M) < Negligible_Coordinate) {
        v.z_M = 0.0;
    }
    v.q_min = q_min;
    v.q_max = q_max;
    v.tau_min = tau_min;
    v.tau_max = tau_max;
}

void Calc_Warping_Shear_Flows(int cells)
{
    // Needs the end ordinates w_a and w_e of the lines, so the warping step has to come before.
    // This second walk resets the marks left by the first.
    Open_Walk(Walk_Sectorial);
    const double I_w = VIRE_Analysis.I_w;
    // A warping constant of 0 gives zero flows instead of a division by 0.
    const double scale = I_w != 0.0 ? 1.0 / I_w : 0.0;
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        for (int k = 0; k < N; ++k) {
            line->q_w[k] = line->S_w[k] * scale;
        }
    }
    if (cells > 0) {
        Close_Warping_Cells(cells);
    }
}

} // namespace

int Analyse_VIRE_Centreline_Model()
{
    if (!Is_Connected()) {
        // Kept as the build state, so the next analysis without a new build stops in the driver's
        // common checks.
        VIRE_State.build_state = VIRE_Not_Connected;
        return VIRE_Not_Connected;
    }
    Find_VIRE_Cells();
    const int cells = std::max(0, VIRE_Cell_Chains.cell_count);
    Calc_Area_and_Centroid();
    VIRE_Analysis.y_ref = VIRE_Analysis.y_s_model;
    VIRE_Analysis.z_ref = VIRE_Analysis.z_s_model;
    Calc_VIRE_Second_Moments();
    // Open_Walk reads these coordinates. They refer to the model's centroid and not to y_s and z_s
    // of the section, which may be given values.
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        node->y_rel = node->y - VIRE_Analysis.y_s_model;
        node->z_rel = node->z - VIRE_Analysis.z_s_model;
    }
    Open_Walk(Walk_First_Moments);
    Calc_Unit_Shear_Flows();
    // Closing the cells changes q_y and q_z, so it must come before Calc_Shear_Values integrates
    // them.
    Store_Torsion_Constant(cells > 0 ? Close_Shear_Cells(cells) : 0.0);
    Calc_Shear_Values();
    Calc_VIRE_Warping();
    Calc_Warping_Shear_Flows(cells);
    // Close_Warping_Cells was the last step here to iterate over the chains.
    Release_VIRE_Cell_Chains();
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Given plastic moduli count only when both are non-zero; if one is 0, the plastic axes are
    // computed.
    const bool plastic_given =
        (VIRE_Analysis.flags & VIRE_Flag_Plastic_Given) != 0 && v.W_pl_u != 0.0 && v.W_pl_v != 0.0;
    if (!plastic_given) {
        Calc_VIRE_Plastic_Axes(VIRE_Analysis.A_model, VIRE_Analysis.y_s_model, VIRE_Analysis.z_s_model);
    }
    Build_VIRE_Plate_Elements(0, 0);
    return VIRE_Analysed;
}
