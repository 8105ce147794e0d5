/*
 * Turns one calculated section line and its result item into an element item with a point, a
 * weight and force pairs for four unit load cases. Filling starts with geometry, goes on to
 * centroid and area, then forces, stiffness factors and torsion values, and ends with the
 * sub-items, because these divide values already in the parent. The summing function reads leaves
 * only, while the load function changes parents and pieces alike. Torsion and warping also read
 * the section-wide VIRE_Result_Root and VIRE_Outline_Blocks, so those must be ready before an item
 * is filled.
 */
#include "sections/thin_walled/element_items.h"

#include "base/memory.h"
#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/section_values_from_integrals.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* Memory_Tag = "vire_element_items";
/// Sub-items of an arc: one per 22.5 degrees of its opening angle 2 |phi|.
constexpr double Pieces_per_Half_Angle = 16 / std::numbers::pi;

void Fill_Forces(VIRE_ELEMENT_ITEM& e, const VIRE_RESULT_ITEM& r)
{
    e.F_y1 = r.Fy_Vy;
    e.F_y2 = r.Fy_Vz;
    e.F_z1 = r.Fz_Vy;
    e.F_z2 = r.Fz_Vz;
    e.F_y3 = r.Fy_w;
    e.F_z3 = r.Fz_w;
    // The pair of case 4 is built here from qc_a times the length, turned into the element's
    // direction. With theta = 0, L = 10 and qc = 0.02 it is (0.2, 0).
    const double qc = r.line_fields.qc_a;
    e.F_y4 = std::cos(e.theta) * e.L * qc;
    e.F_z4 = std::sin(e.theta) * e.L * qc;
}

void Fill_Stiffness(VIRE_ELEMENT_ITEM& e, const VIRE_LINE_GEOMETRY& g, double A)
{
    // Without an area the factors keep the zeros of the cleared item, and 1 / A is not formed.
    if (A <= 0.0) {
        return;
    }
    const double t_g = 2 * g.h0;
    // The shorter side of a rectangle with area A and one side t_g, so b * b <= A and k cannot
    // turn negative. With A = 10 and t_g = 1, b = 1, k = 19 and c_3 = 4 / 19, about 0.21. A zero
    // t_g gives k = 0 and leaves c_3 unset.
    const double b = t_g > 0.0 ? std::min(t_g, A / t_g) : t_g;
    e.c_1 = e.c_2 = 1.0 / A;
    const double k = b * (2 * A - b * b);
    if (k / 4 > 0.0) {
        e.c_3 = 4.0 / k;
    }
}

void Fill_Torsion_and_Warping(VIRE_ELEMENT_ITEM& e, const VIRE_RESULT_ITEM& r)
{
    const VIRE_RESULT_ITEM* R = VIRE_Result_Root;
    if (R == nullptr) {
        return;
    }
    const double I_T = R->It_open + R->It_cells;
    // Only the line's open part counts as own moment, measured against open and cell parts of the
    // whole section: 2 against 10 + 30 gives 0.05.
    if (I_T > 0.0) {
        e.M_4 = r.It_open / I_T;
    }
    if (r.A_l > 0.0) {
        const double y_M = VIRE_Outline_Blocks.reference.y_M, z_M = VIRE_Outline_Blocks.reference.z_M;
        const double y_R = R->A_l != 0.0 ? R->Iy1_l / R->A_l : 0.0;
        const double z_R = R->A_l != 0.0 ? R->Iz1_l / R->A_l : 0.0;
        // Iw1 / A_l is the line's mean ordinate; the other terms move it to the shear centre,
        // using the distance between the line's mean point and that of the whole section.
        e.omega = r.Iw1 / r.A_l + z_M * (r.Iy1_l / r.A_l - y_R) - y_M * (r.Iz1_l / r.A_l - z_R);
    }
}

void Fill_Sub_Item(VIRE_ELEMENT_ITEM& sub, const VIRE_ELEMENT_ITEM& e, const VIRE_LINE* line, int k, int n)
{
    const VIRE_LINE_GEOMETRY& g = line->geometry;
    // The arc runs from s = -1 to 1. For n = 4, piece k = 1 covers -0.5 to 0 with its middle at
    // -0.25, so its direction is e.theta + 0.25 phi.
    const double s0 = -1.0 + 2.0 * k / n, s1 = s0 + 2.0 / n, sm = s0 + 1.0 / n;
    sub.line_id = e.line_id;
    sub.line_kind = e.line_kind;
    sub.theta = e.theta - g.phi * sm;
    VIRE_STRESS_FACTORS factors{};
    Get_Line_Stress_Factors(line, Reference_Shear_Centre, &factors, sm, 0.0, 0.0, 0);
    sub.omega = factors.g1;
    double A0 = 0, Sy0 = 0, Sz0 = 0, A1 = 0, Sy1 = 0, Sz1 = 0;
    // The differences between the integrals at both ends belong to this piece alone, and their
    // quotients give its centroid.
    Calc_Line_Part_Integrals(line, s0, &A0, &Sy0, &Sz0, nullptr, nullptr, nullptr);
    Calc_Line_Part_Integrals(line, s1, &A1, &Sy1, &Sz1, nullptr, nullptr, nullptr);
    if (A1 - A0 > 0.0) {
        sub.y = (Sy1 - Sy0) / (A1 - A0);
        sub.z = (Sz1 - Sz0) / (A1 - A0);
    }
    // Weights and forces are split evenly so that the n pieces add up to the parent again.
    sub.w = e.w / n;
    sub.L = e.L / n;
    sub.F_y1 = e.F_y1 / n;
    sub.F_y2 = e.F_y2 / n;
    sub.F_z1 = e.F_z1 / n;
    sub.F_z2 = e.F_z2 / n;
    sub.F_y3 = e.F_y3 / n;
    sub.F_z3 = e.F_z3 / n;
    sub.t = e.t;
    // Case 4 is computed anew instead of divided, because each piece has its own direction along
    // the arc.
    const double qc = line->result_item->line_fields.qc_a;
    sub.F_y4 = std::cos(sub.theta) * sub.L * qc;
    sub.F_z4 = std::sin(sub.theta) * sub.L * qc;
    // c_1 is 1 / A, so a piece with A / n gets n / A; the other factors scale alike.
    sub.c_1 = e.c_1 * n;
    sub.c_2 = e.c_2 * n;
    sub.c_3 = e.c_3 * n;
}

void Add_Sub_Items(VIRE_ELEMENT_ITEM& e, const VIRE_LINE* line)
{
    const VIRE_LINE_GEOMETRY& g = line->geometry;
    if (!Is_Arc_Geometry(g) || g.n_seg <= 1) {
        return;
    }
    // A half circle has |phi| = pi / 2 and gets 8 pieces. Rounding leaves openings below 33.75
    // degrees as a single item.
    const int n = static_cast<int>(std::lround(std::fabs(g.phi) * Pieces_per_Half_Angle));
    if (n <= 1) {
        return;
    }
    const std::size_t size = sizeof(VIRE_ELEMENT_SUBTABLE) + static_cast<std::size_t>(n) * sizeof(VIRE_ELEMENT_ITEM);
    void* block = Malloc_Tagged(__FILE__, __LINE__, Memory_Tag, size);
    // When the allocation fails the arc simply stays a leaf, with all its forces at one point.
    if (block == nullptr) {
        return;
    }
    auto* table = static_cast<VIRE_ELEMENT_SUBTABLE*>(block);
    table->items = reinterpret_cast<VIRE_ELEMENT_ITEM*>(table + 1);
    table->count = table->capacity = n;
    for (int k = 0; k < n; ++k) {
        // The block comes uncleared, and Fill_Sub_Item does not set sub_items, which Is_Leaf and
        // the recursive functions read.
        table->items[k] = VIRE_ELEMENT_ITEM{};
        Fill_Sub_Item(table->items[k], e, line, k, n);
    }
    e.sub_items = table;
}

bool Is_Leaf(const VIRE_ELEMENT_ITEM& item)
{
    return item.sub_items == nullptr || item.sub_items->count <= 0;
}

} // namespace

int Fill_VIRE_Element_Item(const VIRE_LINE* line, VIRE_ELEMENT_ITEM* item)
{
    VIRE_ELEMENT_ITEM& e = *item;
    const VIRE_LINE_GEOMETRY& g = line->geometry;
    e.line_id = line->id;
    e.line_kind = line->kind;
    e.theta = g.theta;
    e.L = g.length;
    const VIRE_RESULT_ITEM* r = line->result_item;
    // A line without results still counts as filled: it keeps direction and length, while its zero
    // weight and forces add nothing to the sums.
    if (r == nullptr) {
        return 1;
    }
    VIRE_PART_VALUES values{};
    Calc_VIRE_Section_Values(nullptr, Get_VIRE_Integral_Block(*r), &values);
    e.y = values.y_s;
    e.z = values.z_s;
    e.w = r->outline.A;
    e.t = e.L > 0.0 ? e.w / e.L : 0.0;
    Fill_Forces(e, *r);
    Fill_Stiffness(e, g, e.w);
    Fill_Torsion_and_Warping(e, *r);
    Add_Sub_Items(e, line);
    return 1;
}

int Make_VIRE_Element_Item(const VIRE_LINE* line, VIRE_ELEMENT_ITEM* item)
{
    // Clearing overwrites the sub_items pointer without freeing it, so a sub-table held there must
    // be released first.
    if (item != nullptr) {
        *item = VIRE_ELEMENT_ITEM{};
    }
    if (line == nullptr || item == nullptr) {
        return 0;
    }
    return Fill_VIRE_Element_Item(line, item);
}

int Add_VIRE_Element_Item(VIRE_SIDE_ENTRY* entry, void* table)
{
    if (entry == nullptr || entry->line == nullptr || table == nullptr) {
        return 1;
    }
    VIRE_ELEMENT_TABLE& t = *static_cast<VIRE_ELEMENT_TABLE*>(table);
    if (t.items == nullptr || t.count >= t.capacity) {
        return 0;
    }
    VIRE_ELEMENT_ITEM& item = t.items[t.count];
    item = VIRE_ELEMENT_ITEM{};
    Fill_VIRE_Element_Item(entry->line, &item);
    ++t.count;
    return 1;
}

void Free_VIRE_Element_Subtable(VIRE_ELEMENT_SUBTABLE* subtable)
{
    if (subtable != nullptr) {
        Free_Tagged(__FILE__, __LINE__, Memory_Tag, subtable);
    }
}

void Sum_Element_Table_Integrals(VIRE_ELEMENT_TABLE* header, double* w_total, const VIRE_ELEMENT_ITEM* item,
                                 double y_ref, double z_ref)
{
    // An item with pieces is not added itself, since its weight is already spread over them and
    // would count twice.
    if (!Is_Leaf(*item)) {
        for (int i = 0; i < item->sub_items->count; ++i) {
            Sum_Element_Table_Integrals(header, w_total, &item->sub_items->items[i], y_ref, z_ref);
        }
        return;
    }
    VIRE_ELEMENT_TABLE& h = *header;
    const double dy = item->y - y_ref, dz = item->z - z_ref;
    const double Fy[Element_Case_Count] = {item->F_y1, item->F_y2, item->F_y3, item->F_y4};
    const double Fz[Element_Case_Count] = {item->F_z1, item->F_z2, item->F_z3, item->F_z4};
    for (int k = 0; k < Element_Case_Count; ++k) {
        h.Fy[k] += Fy[k];
        h.Fz[k] += Fz[k];
    }
    // The torsion case is left out here because its moment also takes the own moment M_4 and goes
    // to a separate slot. A pair (0, 0.5) at dy = 4 gives a moment of 2.
    for (int k = 0; k < Element_Case_Torsion; ++k) {
        h.M[k] += dy * Fz[k] - dz * Fy[k];
    }
    h.M[Element_Moment_Torsion] += item->M_4 + dy * item->F_z4 - dz * item->F_y4;
    *w_total += item->w;
}

// Parent and pieces are each loaded by their own weight; as the pieces weigh w / n, the parent's
// shear forces stay the sum of theirs.
void Add_Element_Table_Load(VIRE_ELEMENT_ITEM* item, double c1, double c2, double c3, double c4)
{
    if (item->sub_items != nullptr) {
        for (int i = 0; i < item->sub_items->count; ++i) {
            Add_Element_Table_Load(&item->sub_items->items[i], c1, c2, c3, c4);
        }
    }
    item->F_y1 += c1 * item->w;
    item->F_y2 += c2 * item->w;
    item->F_z1 += c3 * item->w;
    item->F_z2 += c4 * item->w;
}
