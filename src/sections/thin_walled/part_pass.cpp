/*
 * Carries static moments along the lines of each part, hands them to the shear pass, and shifts
 * warping integrals when ordinates are normalised. Calc_VIRE_Part_Pass puts one VIRE_PART_PASS
 * behind its callbacks: the reset fills the section values, the group step the part values, the
 * line step reads those and leaves its line results, and the shear pass adds to the sums. Each
 * step reads what an earlier one stored, so the order matters. The running moments live in the
 * global nodes, so two passes must not overlap. The warping normalisation works separately, on its
 * own context.
 */
#include "sections/thin_walled/part_pass.h"

#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/second_moments.h"
#include "sections/thin_walled/section_values_from_integrals.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "sections/thin_walled/warping.h"

#include <cmath>
#include <iterator>

namespace {

// The line coordinate s runs from -1 at the start node to 1 at the end node, so (1 + s) / 2 gives
// the shares 0.2, 0.4, 0.6 and 0.8 of the line. The ends are left out because the deviation is
// zero there.
constexpr double Inner_Points[Line_Deviation_Count] = {-0.6, -0.2, 0.2, 0.6};

VIRE_PART_PASS& Pass_of(void* pass)
{
    return *static_cast<VIRE_PART_PASS*>(pass);
}

struct MOMENT_PAIR
{
    double u, v;
};

// Turns the axes and not the vector: at alpha = 90° the pair (Q_y, Q_z) becomes (Q_z, -Q_y).
MOMENT_PAIR Rotate(double Q_y, double Q_z, double alpha)
{
    const double c = std::cos(alpha), s = std::sin(alpha);
    return {Q_y * c + Q_z * s, -Q_y * s + Q_z * c};
}

MOMENT_PAIR Node_Moments(const VIRE_NODE* node)
{
    return {node->outline_values[Node_S_u], node->outline_values[Node_S_v]};
}

void Add_Node_Moments(VIRE_NODE* node, MOMENT_PAIR m)
{
    node->outline_values[Node_S_u] += m.u;
    node->outline_values[Node_S_v] += m.v;
}

// The line step adds to the node moments and never clears them, so values left from an earlier
// pass would enter the next one.
void Reset_Nodes()
{
    for (VIRE_NODE* N = VIRE_State.node_head; N != nullptr; N = N->next) {
        N->outline_word = 0;
        std::fill(std::begin(N->outline_values), std::end(N->outline_values), 0.0);
        N->packed_index = N->use_count;
    }
}

void Copy_Sums_to_Root(VIRE_RESULT_ITEM& root, const VIRE_SHEAR_PASS_SUMS& s)
{
    root.Fy_Vy = s.Fy_Vy;
    root.Fy_Vz = s.Fy_Vz;
    root.Fz_Vy = s.Fz_Vy;
    root.Fz_Vz = s.Fz_Vz;
    root.K_yy = s.Kyy * root.A_l;
    root.K_yz = s.Kyz * root.A_l;
    root.K_zz = s.Kzz * root.A_l;
    root.It_cells = s.It_cells;
    root.cell_count = s.cell_count;
}

// Rewrites the integrals for ordinates w - o in place of w. The square expands to Iww - 2 o W_0 +
// o² A_l; with A_l = 10, W_0 = 20 and o = 2, Iww falls by 40 and Iw1 by 20. W_0 is the share's own
// Iw1 before any shift. Target and share may be the same item, as no area or moment read from the
// share is changed here.
void Shift_Warping_Integrals(VIRE_RESULT_ITEM& target, const VIRE_RESULT_ITEM& share, double o, double W_0)
{
    target.Iww += o * (share.A_l * o - 2 * W_0);
    target.Iw1 -= share.A_l * o;
    target.Iwy -= share.Iy1_l * o;
    target.Iwz -= share.Iz1_l * o;
    target.Iwyy -= share.Iyy_l * o;
    target.Iwyz -= share.Iyz_l * o;
    target.Iwzz -= share.Izz_l * o;
}

void Add_Set(VIRE_WARPING_SET& set, double I_z, double I_y, double I_yz, double y_M, double z_M)
{
    set.a += I_z;
    set.b += I_y;
    set.c += I_yz;
    set.S1 += I_y * y_M;
    set.S2 += I_yz * y_M;
    set.S3 += I_yz * z_M;
    set.S4 += I_z * z_M;
}

} // namespace

int Reset_VIRE_Pass_Nodes(VIRE_RESULT_ITEM* root, void* pass)
{
    if (root != nullptr && pass != nullptr) {
        Calc_VIRE_Section_Values(nullptr, Get_VIRE_Integral_Block(*root), &Pass_of(pass).section);
    }
    // The nodes are cleared even when root or pass is null.
    Reset_Nodes();
    return 1;
}

int Calc_VIRE_Pass_Part_Values(VIRE_RESULT_ITEM* part, void* pass)
{
    VIRE_PART_PASS& p = Pass_of(pass);
    VIRE_PART_VALUES& v = p.part;
    Calc_VIRE_Section_Values(nullptr, Get_VIRE_Integral_Block(*part), &v);
    VIRE_PART_VALUES centre{};
    Calc_Section_Values_from_Integrals(*part, &centre);
    // The centroid and principal values now switch to the centre line, while A and the integrals
    // used below stay those of the outline.
    v.y_s = centre.y_s;
    v.z_s = centre.z_s;
    v.alpha = centre.alpha;
    v.I_u = centre.I_u;
    v.I_v = centre.I_v;
    const double y_r = p.section.y_s, z_r = p.section.z_s;
    // Parallel-axis shift from the coordinate origin to the whole section's centroid. With A = 10,
    // Iy1 = 20, Iyy = 50 and y_r = 3, I_z = 90 + 50 - 120 = 20.
    v.I_z = v.A * y_r * y_r + v.Iyy - 2 * y_r * v.Iy1;
    v.I_yz = v.A * y_r * z_r + v.Iyz - (y_r * v.Iz1 + z_r * v.Iy1);
    v.I_y = v.A * z_r * z_r + v.Izz - 2 * z_r * v.Iz1;
    return 1;
}

// Entries must arrive in chain order: a line takes the sum held by the node it leaves and adds its
// own moment at the node it reaches, so a line visited too early would miss contributions. An
// incomplete entry is skipped with 1, so that the walk goes on.
int Calc_VIRE_Line_Static_Moments(VIRE_SIDE_ENTRY* entry, void* pass)
{
    VIRE_LINE* L = entry != nullptr ? entry->line : nullptr;
    VIRE_RESULT_ITEM* item = Get_VIRE_Line_Item(L);
    if (L == nullptr || item == nullptr || L->start_node == nullptr || L->end_node == nullptr) {
        return 1;
    }
    const VIRE_PART_VALUES& part = Pass_of(pass).part;
    VIRE_LINE_RESULT& r = item->line_fields;
    r = VIRE_LINE_RESULT{};
    const double y_c = part.y_s, z_c = part.z_s;
    double A_l = 0, S_yl = 0, S_zl = 0;
    Calc_Line_Part_Integrals(L, 1.0, &A_l, &S_yl, &S_zl, nullptr, nullptr, nullptr);
    const double Q_yl = S_yl - y_c * A_l, Q_zl = S_zl - z_c * A_l;
    r.w_e = Calc_Line_Warping_at(L, 1.0);
    for (int i = 0; i < Line_Deviation_Count; ++i) {
        const double s = Inner_Points[i];
        double A = 0, S_y = 0, S_z = 0;
        Calc_Line_Part_Integrals(L, s, &A, &S_y, &S_z, nullptr, nullptr, nullptr);
        // Subtracting the linear share leaves only the curved part, so the moment at s is the
        // start value + (1 + s) / 2 of the line's moment + the deviation. This holds for both
        // walking directions.
        const MOMENT_PAIR q =
            Rotate(S_y - y_c * A - (1 + s) / 2 * Q_yl, S_z - z_c * A - (1 + s) / 2 * Q_zl, part.alpha);
        r.qy_dev[i] = q.u;
        r.qz_dev[i] = q.v;
    }
    const MOMENT_PAIR Q_l = Rotate(Q_yl, Q_zl, part.alpha);
    const bool inner_start = (entry->flags & Chain_Inner_Start) != 0;
    MOMENT_PAIR start{}, end{};
    if ((entry->flags & Chain_Backward) == 0) {
        start = inner_start ? MOMENT_PAIR{} : Node_Moments(L->start_node);
        end = {start.u + Q_l.u, start.v + Q_l.v};
        Add_Node_Moments(L->end_node, end);
    } else {
        // Walked from end to start, the gathered moment counts against the line's own direction,
        // hence the signs. With N.u = 5 and Q_l.u = 3 the end gets -5, the start -8 and the start
        // node +8; end minus start is still Q_l.
        const MOMENT_PAIR N = inner_start ? MOMENT_PAIR{} : Node_Moments(L->end_node);
        end = {-N.u, -N.v};
        start = {-(N.u + Q_l.u), -(N.v + Q_l.v)};
        Add_Node_Moments(L->start_node, {N.u + Q_l.u, N.v + Q_l.v});
    }
    r.qy_a = start.u;
    r.qz_a = start.v;
    r.qy_e = end.u;
    r.qz_e = end.v;
    L->start_node->outline_word |= Node_Walk_Reached;
    L->end_node->outline_word |= Node_Walk_Reached;
    return 1;
}

// Runs after the part's lines, because the shear pass needs both their static moments and the
// values of the current part.
int Part_Shear_Pass_Callback(VIRE_RESULT_ITEM* part, void* pass)
{
    if (part != nullptr && pass != nullptr) {
        VIRE_PART_PASS& p = Pass_of(pass);
        Calc_Part_Shear_Pass(part, p.section, p.part, p.sums);
    }
    return 1;
}

int Calc_VIRE_Part_Pass()
{
    VIRE_PART_PASS pass{};
    VIRE_RESULT_ITEM* root = VIRE_Result_Root;
    if (Is_VIRE_Group(root)) {
        Reset_VIRE_Pass_Nodes(root, &pass);
        VIRE_RESULT_WALKER walker{};
        walker.group_pre = Calc_VIRE_Pass_Part_Values;
        walker.per_entry = Calc_VIRE_Line_Static_Moments;
        walker.group_post = Part_Shear_Pass_Callback;
        walker.user_group = walker.user_entry = &pass;
        // The root itself is not walked, only its children, since its values were already formed
        // by the reset. A walk returning 0 ends the loop, and the sums gathered so far are still
        // copied.
        for (int i = 0; root->children != nullptr && i < root->count; ++i) {
            if (Walk_VIRE_Result_Group(root->children[i], &walker) == 0) {
                break;
            }
        }
        Copy_Sums_to_Root(*root, pass.sums);
    }
    const double d = pass.sums.It_cells;
    // Without closed cells the factor is 0, which avoids a division by zero.
    double factor = d != 0.0 ? 1.0 / d : 0.0;
    VIRE_RESULT_WALKER scale{};
    scale.per_entry = Scale_Line_Torsion_Flow;
    scale.user_entry = &factor;
    Walk_VIRE_Parts(&scale);
    Calc_VIRE_Sectorial_Integrals();
    return 1;
}

// In mode 0 the shift is the mean ordinate: Iw1 = 20 over A_l = 10 gives o = 2 and leaves Iw1 at
// 0. Mode 1 needs a parent and otherwise returns with the outputs untouched. An item without area
// has b = 0, and so no mean.
void Normalise_VIRE_Item_Warping(VIRE_RESULT_ITEM* item, VIRE_WARPING_PASS* pass)
{
    VIRE_WARPING_PASS& w = *pass;
    const double b = item->A_l != 0.0 ? 1.0 / item->A_l : 0.0;
    const bool shift_mode = w.mode == 1;
    if (shift_mode && w.parent == nullptr) {
        return;
    }
    if (shift_mode) {
        const double inverse = w.parent->A_l != 0.0 ? 1.0 / w.parent->A_l : 0.0;
        w.y_p = w.parent->Iy1_l * inverse;
        w.z_p = w.parent->Iz1_l * inverse;
        // The mean plus the pole offsets times the distance between the item's and the parent's
        // centroid. With mean 2, a y distance of 1, e_y = 3 and equal z, o = 5.
        w.o = b * item->Iw1 + (b * item->Iy1_l - w.y_p) * w.e_y + (w.z_p - b * item->Iz1_l) * w.e_z;
    } else {
        w.y_p = b * item->Iy1_l;
        w.z_p = b * item->Iz1_l;
        w.o = b * item->Iw1;
    }
    const double W_0 = item->Iw1;
    if (w.parent != nullptr) {
        Shift_Warping_Integrals(*w.parent, *item, w.o, W_0);
    }
    Shift_Warping_Integrals(*item, *item, w.o, W_0);
    if (shift_mode || w.part_count <= 1) {
        return;
    }
    // Formed after the shift, so the shear centre is calculated from an item whose ordinates have
    // zero mean. Both sets use this same shear centre and differ only in the second moments.
    VIRE_PART_VALUES centre{}, outline{};
    VIRE_SHEAR_CENTRE_VALUES shear{};
    Calc_Section_Values_from_Integrals(*item, &centre);
    Calc_VIRE_Section_Values(item, Get_VIRE_Integral_Block(*item), &outline);
    Calc_Part_Shear_Centre(*item, &shear);
    Add_Set(w.centre_line, centre.I_z, centre.I_y, centre.I_yz, shear.y_M, shear.z_M);
    Add_Set(w.outline, outline.I_z, outline.I_y, outline.I_yz, shear.y_M, shear.z_M);
}

int Normalise_VIRE_Item_Warping_Callback(VIRE_RESULT_ITEM* item, void* pass)
{
    if (item != nullptr && pass != nullptr) {
        Normalise_VIRE_Item_Warping(item, static_cast<VIRE_WARPING_PASS*>(pass));
    }
    return 1;
}
