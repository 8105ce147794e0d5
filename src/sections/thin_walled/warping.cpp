/*
 * Makes the unit warping ordinates of a part continuous from line to line, and works out the shear
 * centre, warping constants and sectorial first moments of a group. The end ordinates w_a and w_e
 * hold the state of a line, and values at other points are computed from w_a and the geometry.
 * Calc_Group_Part_Values has to run before the line integrals of its group, because it sets the
 * pole in the walk record and clears the node sums. Nodes pass values between lines through their
 * outline work fields, which both passes share.
 */
#include "sections/thin_walled/warping.h"

#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/second_moments.h"
#include "sections/thin_walled/section_values_from_integrals.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

/// 5-point Gauss-Legendre abscissae and weights on [-1, 1] (the weights sum to 2).
constexpr double Gauss_Points[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
constexpr double Gauss_Weights[5] = {0.236926885056189, 0.478628670499366, 0.568888888888889, 0.478628670499366,
                                     0.236926885056189};
/// Inner points of a five-point line function.
constexpr double Inner_Points[Line_Deviation_Count] = {-0.6, -0.2, 0.2, 0.6};
/// Most pieces of the Gauss rule along an arc.
constexpr int Max_Pieces = 4;
/// Samples of the warping extremes along a line: s = k / 11 for odd k from -11 to 11.
constexpr int Extreme_Steps = 11;
/// Relative size below which a principal moment counts as zero for the shear centre.
constexpr double Singular_Ratio = 1e-6;

// Such an entry is treated as cut at the node its walk leaves: the passes below take over no value
// from that node, so a loop stays open there.
bool Is_Cell_Entry(int flags)
{
    return (flags & Chain_Inner_Start) != 0;
}

bool Is_Backward_Entry(int flags)
{
    return (flags & Chain_Backward) != 0;
}

double& Node_Value(VIRE_NODE* node, int slot)
{
    return node->outline_values[slot];
}

bool Is_Known(const VIRE_NODE* node)
{
    return (node->outline_word & Node_Omega_Known) != 0;
}

void Set_Known(VIRE_NODE* node, double omega)
{
    node->outline_values[Node_Omega] = omega;
    node->outline_word |= Node_Omega_Known;
}

void Seed_Part_Warping(VIRE_RESULT_ITEM& group)
{
    for (int i = 0; i < group.entry_count; ++i) {
        const VIRE_SIDE_ENTRY& e = group.entries[i];
        VIRE_LINE* L = e.line;
        VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(L);
        if (L == nullptr || item == nullptr || (L->start_node == nullptr && L->end_node == nullptr)) {
            continue;
        }
        const VIRE_LINE_RESULT& r = item->line_fields;
        // The first usable entry gives its own ordinate to one node, which settles the free
        // constant of the part. For a cell entry this is the node the walk arrives at, the one
        // Join_Entry looks at.
        const bool seed_start = Is_Cell_Entry(e.flags) ? Is_Backward_Entry(e.flags) : L->start_node != nullptr;
        if (seed_start && L->start_node != nullptr) {
            Set_Known(L->start_node, r.w_a);
        } else if (L->end_node != nullptr) {
            Set_Known(L->end_node, r.w_e);
        }
        return;
    }
}

void Shift_Ordinates(VIRE_LINE_RESULT& r, double d)
{
    r.w_a += d;
    r.w_e += d;
}

/// One entry of the continuity pass; true when it was completed (and is then marked done).
bool Join_Entry(VIRE_SIDE_ENTRY& e, bool& done)
{
    VIRE_LINE* L = e.line;
    VIRE_LINE_RESULT& r = L->result_item->line_fields;
    VIRE_NODE* a = L->start_node;
    VIRE_NODE* b = L->end_node;
    if (Is_Cell_Entry(e.flags)) {
        if (!Is_Backward_Entry(e.flags) && Is_Known(b)) {
            Shift_Ordinates(r, Node_Value(b, Node_Omega) - r.w_e);
        } else if (Is_Backward_Entry(e.flags) && Is_Known(a)) {
            Shift_Ordinates(r, Node_Value(a, Node_Omega) - r.w_a);
        } else {
            return false;
        }
        done = true;
        return true;
    }
    // Other lines have already fixed both ends, and one shift cannot in general meet both values.
    // The ordinates stay as they are; the entry is not tried again and is not counted as
    // completed.
    if (Is_Known(a) && Is_Known(b)) {
        done = true;
        return false;
    }
    // With 5 known at the start node, w_a = 2 and w_e = 4, the shift is 3 and the end node becomes
    // known with 7.
    if (Is_Known(a)) {
        Shift_Ordinates(r, Node_Value(a, Node_Omega) - r.w_a);
        Set_Known(b, r.w_e);
    } else if (Is_Known(b)) {
        Shift_Ordinates(r, Node_Value(b, Node_Omega) - r.w_e);
        Set_Known(a, r.w_a);
    } else {
        return false;
    }
    done = true;
    return true;
}

/// Centre-line point of the line at s and the swept term from the section origin to it.
double Swept_Term(const VIRE_LINE_GEOMETRY& g, double s, double y, double z)
{
    // Both forms are 0 at s = -1. The straight one grows linearly to the cross product of the end
    // points: from (1, 0) to (1, 2) it is 2 at the end and 1 at mid-length.
    if (!Is_Arc_Geometry(g)) {
        return (s + 1) / 2 * (g.y_a * g.z_e - g.z_a * g.y_e);
    }
    return g.y_m * (z - g.z_a) - g.z_m * (y - g.y_a) - g.R * g.R * g.phi * (s + 1);
}

/// Integral of ds / t from the start of the line to s by the 5-point rule; points where t is 0 are left out.
double Flexibility_to(const VIRE_LINE_GEOMETRY& g, double s)
{
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) {
        // Maps the rule onto the stretch from -1 to s. For length 10 and constant t = 0.5 the
        // result is 20 at s = 1 and 10 at s = 0.
        const double xi = (1 + Gauss_Points[k]) * (s + 1) / 2 - 1;
        const double t = 2 * (g.h0 + g.h1 * xi);
        if (t != 0.0) {
            sum += Gauss_Weights[k] / t;
        }
    }
    return g.length / 2 * ((s + 1) / 2) * sum;
}

int Piece_Count(const VIRE_LINE_GEOMETRY& g)
{
    return Is_Arc_Geometry(g) ? std::clamp(g.n_seg, 1, Max_Pieces) : 1;
}

/// Integral of w dA over the first fraction f of the line, for w about the pole moved by (y0, z0).
double Partial_Warping_Integral(const VIRE_LINE* line, double f, double y0, double z0)
{
    const int n = Piece_Count(line->geometry);
    const VIRE_WARPING_FRAME frame = {line, Reference_Given, f, y0, z0};
    double sum = 0.0;
    for (int piece = 1; piece <= n; ++piece) {
        for (int k = 0; k < 5; ++k) {
            double value = 0.0;
            // Piece 1 of 2 covers -1 to 0 and piece 2 covers 0 to 1. The weights are halved
            // because they sum to 2 while the integrand already contains the full length of the
            // stretch.
            Calc_Line_Warping_Integrand(&value, frame, (2.0 * piece - 1 + Gauss_Points[k]) / n - 1);
            sum += Gauss_Weights[k] / 2 / n * value;
        }
    }
    return sum;
}

/// w about the pole moved to (y0, z0) at s.
double Warping_About(const VIRE_LINE* line, double s, double y0, double z0)
{
    const VIRE_LINE_RESULT& r = line->result_item->line_fields;
    double y = 0, z = 0;
    Calc_Line_Point(&line->geometry, s, &y, &z);
    // The added terms vanish at (w_pole_y, w_pole_z). If that point is the centroid, moving the
    // pole leaves the mean of w unchanged.
    return Calc_Line_Warping_at(line, s) - y0 * (z - r.w_pole_z) + z0 * (y - r.w_pole_y);
}

// Entries feeding a node must come before the entry that leaves it, as the node sum is read here.
// In both directions sw_e - sw_a = m: with m = 3 and a node sum of 2, a forward entry stores 2 and
// 5, a backward one sw_e = -2 and sw_a = -5. The arrival node gets +5 either way.
void Sectorial_End_Values(const VIRE_SIDE_ENTRY& e, double m)
{
    VIRE_LINE* L = e.line;
    VIRE_LINE_RESULT& r = L->result_item->line_fields;
    const bool cell = Is_Cell_Entry(e.flags);
    if (!Is_Backward_Entry(e.flags)) {
        const double S_start = cell ? 0.0 : Node_Value(L->start_node, Node_Sectorial);
        r.sw_a = S_start;
        r.sw_e = m + S_start;
        Node_Value(L->end_node, Node_Sectorial) += m + S_start;
    } else {
        const double S_end = cell ? 0.0 : Node_Value(L->end_node, Node_Sectorial);
        r.sw_e = -S_end;
        r.sw_a = -(m + S_end);
        Node_Value(L->start_node, Node_Sectorial) += m + S_end;
    }
    L->start_node->outline_word |= Node_Walk_Reached;
    L->end_node->outline_word |= Node_Walk_Reached;
}

void Sample_Warping_Extremes(VIRE_RESULT_ITEM& item, VIRE_WARPING_WALK& walk)
{
    const VIRE_LINE* L = item.line;
    for (int k = -Extreme_Steps; k <= Extreme_Steps; k += 2) {
        const double w = Warping_About(L, static_cast<double>(k) / Extreme_Steps, walk.root.y_M, walk.root.z_M);
        if (k == -Extreme_Steps) {
            item.w_min = item.w_max = w;
        }
        item.w_min = std::min(item.w_min, w);
        item.w_max = std::max(item.w_max, w);
    }
    // The first line sets the bounds. Starting from 0 instead would give a wrong minimum where w
    // is positive throughout.
    if (walk.has_extremes == 0) {
        walk.w_min = item.w_min;
        walk.w_max = item.w_max;
        walk.has_extremes = 1;
        return;
    }
    walk.w_min = std::min(walk.w_min, item.w_min);
    walk.w_max = std::max(walk.w_max, item.w_max);
}

// Also wipes the known ordinates of the continuity pass; its results survive in w_a and w_e of the
// lines.
void Reset_Node_Work()
{
    for (VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        N->packed_index = N->use_count;
        N->outline_word = 0;
        std::fill(std::begin(N->outline_values), std::end(N->outline_values), 0.0);
    }
}

} // namespace

void _Calc_Part_Warping(VIRE_RESULT_ITEM* group)
{
    if (group == nullptr || group->entries == nullptr || group->entry_count <= 0) {
        return;
    }
    for (VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        N->outline_word &= ~Node_Omega_Known;
        N->outline_values[Node_Omega] = 0.0;
    }
    for (int i = 0; i < group->entry_count; ++i) {
        group->entries[i].flags &= ~Entry_Done;
    }
    Seed_Part_Warping(*group);
    int completed = 0;
    for (bool progress = true; progress;) {
        progress = false;
        for (int i = 0; i < group->entry_count; ++i) {
            VIRE_SIDE_ENTRY& e = group->entries[i];
            const VIRE_LINE* L = e.line;
            if ((e.flags & Entry_Done) != 0 || L == nullptr || L->result_item == nullptr || L->start_node == nullptr ||
                L->end_node == nullptr) {
                continue;
            }
            bool done = false;
            if (Join_Entry(e, done)) {
                ++completed;
                progress = true;
            }
            if (done) {
                e.flags |= Entry_Done;
            }
        }
    }
    if (completed != group->entry_count) {
        Print_VIRE_Message("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", completed, group->entry_count);
    }
}

int Shift_Line_Warping(VIRE_SIDE_ENTRY* entry, void* shift)
{
    VIRE_RESULT_ITEM* item = entry != nullptr ? Get_VIRE_Line_Item(entry->line) : nullptr;
    if (item == nullptr || shift == nullptr) {
        return 1;
    }
    const VIRE_WARPING_SHIFT& s = *static_cast<const VIRE_WARPING_SHIFT*>(shift);
    const double a = s.a;
    item->line_fields.w_a -= a;
    item->line_fields.w_e -= a;
    item->line_fields.w_pole_y = s.y;
    item->line_fields.w_pole_z = s.z;
    // Needs the old Iw1, so it comes before the next line. With A_l = 2, Iw1 = 6, Iww = 20 and a =
    // 3, Iww becomes 2 and Iw1 becomes 0.
    item->Iww += a * (a * item->A_l - 2 * item->Iw1);
    item->Iw1 -= a * item->A_l;
    item->Iwy -= a * item->Iy1_l;
    item->Iwz -= a * item->Iz1_l;
    item->Iwyy -= a * item->Iyy_l;
    item->Iwyz -= a * item->Iyz_l;
    item->Iwzz -= a * item->Izz_l;
    return 1;
}

double Calc_Line_Warping_at(const VIRE_LINE* line, double s)
{
    const VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(line);
    if (item == nullptr) {
        return 0.0;
    }
    const VIRE_LINE_GEOMETRY& g = line->geometry;
    double y = 0, z = 0;
    Calc_Line_Point(&g, s, &y, &z);
    // The swept term and the flexibility integral are both 0 at s = -1, so w equals w_a there with
    // or without qc_e.
    double w = Swept_Term(g, s, y, z) + item->line_fields.w_a;
    if (item->line_fields.qc_e != 0.0) {
        w -= item->line_fields.qc_e * Flexibility_to(g, s);
    }
    return w;
}

void Calc_Line_Warping_Integrand(double* value, const VIRE_WARPING_FRAME& frame, double s)
{
    const VIRE_LINE* L = frame.line;
    double y0 = frame.y0, z0 = frame.z0;
    if (frame.reference_kind == Reference_Centroid) {
        y0 += VIRE_Outline_Blocks.section.y_s;
        z0 += VIRE_Outline_Blocks.section.z_s;
    } else if (frame.reference_kind == Reference_Shear_Centre) {
        y0 += VIRE_Outline_Blocks.reference.y_M;
        z0 += VIRE_Outline_Blocks.reference.z_M;
    }
    // Maps -1 to 1 onto the first fraction f of the line: f = 0.2 ends at -0.6.
    const double sp = (s + 1) * frame.f - 1;
    const double t = 2 * (L->geometry.h0 + L->geometry.h1 * sp);
    *value = t * L->geometry.length * frame.f * Warping_About(L, sp, y0, z0);
}

int Calc_Line_Warping_Integrals(VIRE_SIDE_ENTRY* entry, void* walk_record)
{
    VIRE_LINE* L = entry != nullptr ? entry->line : nullptr;
    VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(L);
    if (L == nullptr || item == nullptr || walk_record == nullptr || L->start_node == nullptr ||
        L->end_node == nullptr) {
        return 1;
    }
    VIRE_WARPING_WALK& walk = *static_cast<VIRE_WARPING_WALK*>(walk_record);
    const double y0 = walk.root.y_M, z0 = walk.root.z_M;
    const double m = Partial_Warping_Integral(L, 1.0, y0, z0);
    for (int i = 0; i < Line_Deviation_Count; ++i) {
        const double s = Inner_Points[i];
        // Keeps only the deviation from a linear course, which is 0 at both ends. The first moment
        // at s is sw_a + (s + 1) / 2 * (sw_e - sw_a) plus this value.
        item->line_fields.sw_dev[i] = Partial_Warping_Integral(L, (1 + s) / 2, y0, z0) - (s + 1) / 2 * m;
    }
    Sectorial_End_Values(*entry, m);
    Sample_Warping_Extremes(*item, walk);
    return 1;
}

void Calc_Part_Shear_Centre(const VIRE_RESULT_ITEM& g, VIRE_SHEAR_CENTRE_VALUES* out)
{
    VIRE_SHEAR_CENTRE_VALUES& c = *out;
    c = VIRE_SHEAR_CENTRE_VALUES{};
    const double A = g.A_l;
    if (A == 0.0) {
        return;
    }
    // S_y is the integral of y here, not the moment about the y axis; I_y below accordingly comes
    // from the zz integral.
    const double S_y = g.Iy1_l, S_z = g.Iz1_l;
    const double y_s = S_y / A, z_s = S_z / A;
    const double I_y = g.Izz_l - z_s * S_z, I_z = g.Iyy_l - y_s * S_y, I_yz = g.Iyz_l - y_s * S_z;
    const double N = g.Iw1 / A;
    const double J_wz = g.Iwz - z_s * g.Iw1, J_wy = g.Iwy - y_s * g.Iw1;
    c.P_wz = g.Iwz + z_s * g.Iyz_l - N * S_z - y_s * g.Izz_l - z_s * g.Iw1;
    c.P_wy = z_s * g.Iyy_l + g.Iwy - N * S_y - y_s * g.Iyz_l - y_s * g.Iw1;
    double alpha = 0, I_max = 0, I_min = 0;
    Calc_Principal_Axes(I_y, I_z, I_yz, &alpha, &I_max, &I_min);
    double S_t = 0.0;
    // With one principal moment nearly 0 the determinant D is too small to divide by, so the
    // centroid serves as the pole. I_max = 200 and I_min = 0.0001 take this branch, the limit
    // being 0.0002.
    if (std::fabs(I_min) < Singular_Ratio * std::fabs(I_max) || std::fabs(I_max) < Singular_Ratio * std::fabs(I_min)) {
        c.y_M = y_s;
        c.z_M = z_s;
    } else {
        const double D = I_y * I_z - I_yz * I_yz;
        // Without I_yz this reduces to y_M = J_wz / I_y and z_M = -J_wy / I_z.
        c.y_M = (I_z * J_wz - I_yz * J_wy) / D;
        c.z_M = (I_yz * J_wz - I_y * J_wy) / D;
        S_t = (c.y_M - y_s) * c.P_wz + (z_s - c.z_M) * c.P_wy;
    }
    c.I_w = g.Iww - A * N * N - (J_wz * c.y_M - J_wy * c.z_M);
    // Treats an I_w that is tiny beside the torsion constant as 0; a torsion sum of 10 and A = 20
    // put the limit at 0.0002. r_w then keeps its initial value, which also avoids dividing by
    // such an I_w.
    if ((g.It_open + g.It_cells) * A * Singular_Ratio > c.I_w) {
        c.I_w = 0.0;
        c.I_w_plus = S_t;
    } else {
        c.I_w_plus = S_t + c.I_w;
        if (c.I_w > 0.0) {
            c.r_w = (g.Iwyy + g.Iwzz - c.y_M * (g.T2_l + g.T4_l) -
                     (N + y_s * c.z_M - z_s * c.y_M) * (g.Izz_l + g.Iyy_l) + c.z_M * (g.T1_l + g.T3_l)) /
                    c.I_w;
        }
    }
    c.w_min = g.w_min;
    c.w_max = g.w_max;
}

int Calc_Group_Part_Values(VIRE_RESULT_ITEM* group, void* walk_record)
{
    if (group == nullptr || walk_record == nullptr) {
        return 1;
    }
    VIRE_WARPING_WALK& walk = *static_cast<VIRE_WARPING_WALK*>(walk_record);
    walk.flags = 0;
    walk.integrals = group;
    Calc_Part_Shear_Centre(*group, &walk.root);
    const double A = group->A_l;
    // A second limit, scaled by the area: A = 10 clears values below 0.001. It changes I_w alone,
    // not I_w_plus or r_w.
    if (std::fabs(walk.root.I_w) < Singular_Ratio * std::fabs(A * A * A)) {
        walk.root.I_w = 0.0;
    }
    Reset_Node_Work();
    return 1;
}

int Calc_Item_Part_Values(VIRE_RESULT_ITEM* group, void* walk_record)
{
    if (group == nullptr || walk_record == nullptr) {
        return 1;
    }
    VIRE_WARPING_WALK& walk = *static_cast<VIRE_WARPING_WALK*>(walk_record);
    walk.has_extremes = 0;
    walk.w_min = walk.w_max = 0.0;
    // Goes into the part record and leaves root untouched, since the line integrals take their
    // pole from root.
    Calc_Part_Shear_Centre(*group, &walk.part);
    return 1;
}
