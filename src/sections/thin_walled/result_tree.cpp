/*
 * Walks the result tree with caller-supplied callbacks and sums the integrals of the line items up
 * into their parts and the root. Both walkers share one group routine, and a callback that returns
 * 0 ends the whole walk. The two summing functions recurse into a child before adding it, so a
 * group adds values that are already complete. The integral sum also clears the groups' warping
 * fields, so it has to run before the warping sum.
 */
#include "sections/thin_walled/result_tree.h"

#include "base/text_output.h"

#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// Both roots point into the item buffer that Init_VIRE_Result_Buffer refills, so item pointers
// kept from an earlier call must not be used after it.
VIRE_RESULT_ITEM* VIRE_Result_Root = nullptr;
VIRE_RESULT_ITEM* VIRE_Shear_Root = nullptr;

namespace {

// Expects a group that the caller has checked. All children come before the first side entry, and
// group_post runs only if no earlier callback returned 0, so it can rely on complete data.
int Walk_Group_Body(VIRE_RESULT_ITEM* group, const VIRE_RESULT_WALKER& walker)
{
    if (walker.group_pre != nullptr && walker.group_pre(group, walker.user_group) == 0) {
        return 0;
    }
    if (walker.per_child != nullptr && group->children != nullptr) {
        for (int i = 0; i < group->count; ++i) {
            VIRE_RESULT_ITEM* child = group->children[i];
            if (child == nullptr) {
                continue;
            }
            VIRE_LINE* line = Is_VIRE_Line_Item(child) ? child->line : nullptr;
            if (walker.per_child(line, child->kind, walker.user_child) == 0) {
                return 0;
            }
        }
    }
    if (walker.per_entry != nullptr && group->entries != nullptr) {
        for (int i = 0; i < group->entry_count; ++i) {
            if (walker.per_entry(&group->entries[i], walker.user_entry) == 0) {
                return 0;
            }
        }
    }
    return walker.group_post != nullptr ? walker.group_post(group, walker.user_group) : 1;
}

/// Widens the group's box and third range by the child's; the first child sets them.
void Merge_Box(VIRE_RESULT_ITEM& group, const VIRE_RESULT_ITEM& child, bool first)
{
    VIRE_OUTLINE_INTEGRALS& g = group.outline;
    const VIRE_OUTLINE_INTEGRALS& c = child.outline;
    if (first) {
        g.y_min = c.y_min;
        g.y_max = c.y_max;
        g.z_min = c.z_min;
        g.z_max = c.z_max;
        group.range2_min = child.range2_min;
        group.range2_max = child.range2_max;
        return;
    }
    g.y_min = std::min(g.y_min, c.y_min);
    g.y_max = std::max(g.y_max, c.y_max);
    g.z_min = std::min(g.z_min, c.z_min);
    g.z_max = std::max(g.z_max, c.z_max);
    group.range2_min = std::min(group.range2_min, child.range2_min);
    group.range2_max = std::max(group.range2_max, child.range2_max);
}

// The box is left out because extents need minimum and maximum instead of a sum; Merge_Box handles
// them.
void Add_Outline_Integrals(VIRE_OUTLINE_INTEGRALS& sum, const VIRE_OUTLINE_INTEGRALS& add)
{
    sum.A += add.A;
    sum.Iy1 += add.Iy1;
    sum.Iz1 += add.Iz1;
    sum.Iyy += add.Iyy;
    sum.Iyz += add.Iyz;
    sum.Izz += add.Izz;
    sum.Iyyy += add.Iyyy;
    sum.Iyyz += add.Iyyz;
    sum.Iyzz += add.Iyzz;
    sum.Izzz += add.Izzz;
}

void Add_Centre_Line_Integrals(VIRE_RESULT_ITEM& sum, const VIRE_RESULT_ITEM& add)
{
    sum.A_l += add.A_l;
    sum.Iy1_l += add.Iy1_l;
    sum.Iz1_l += add.Iz1_l;
    sum.Iyy_l += add.Iyy_l;
    sum.Iyz_l += add.Iyz_l;
    sum.Izz_l += add.Izz_l;
    sum.T1_l += add.T1_l;
    sum.T2_l += add.T2_l;
    sum.T3_l += add.T3_l;
    sum.T4_l += add.T4_l;
    sum.It_open += add.It_open;
    sum.It_line += add.It_line;
    sum.u1 += add.u1;
    sum.u2 += add.u2;
}

/// Clears every summed field of a group, from the outline integrals to u2.
void Clear_Group_Sums(VIRE_RESULT_ITEM& group)
{
    // The sums are built with +=, so without this reset a second run would add to the old totals.
    group.outline = VIRE_OUTLINE_INTEGRALS{};
    group.range2_min = group.range2_max = 0.0;
    group.w_min = group.w_max = 0.0;
    group.A_l = group.Iy1_l = group.Iz1_l = group.Iyy_l = group.Iyz_l = group.Izz_l = 0.0;
    group.T1_l = group.T2_l = group.T3_l = group.T4_l = 0.0;
    group.Iw1 = group.Iwy = group.Iwz = group.Iww = group.Iwyy = group.Iwyz = group.Iwzz = 0.0;
    group.Fy_Vy = group.Fy_Vz = group.Fz_Vy = group.Fz_Vz = group.Fy_w = group.Fz_w = 0.0;
    group.K_yy = group.K_yz = group.K_zz = group.E_w = 0.0;
    group.It_open = group.It_cells = group.It_line = 0.0;
    group.u1 = group.u2 = 0.0;
}

} // namespace

int Walk_VIRE_Result_Group(VIRE_RESULT_ITEM* group, const VIRE_RESULT_WALKER* walker)
{
    if (!Is_VIRE_Group(group) || walker == nullptr) {
        return 0;
    }
    return Walk_Group_Body(group, *walker);
}

int Walk_VIRE_Parts(const VIRE_RESULT_WALKER* walker)
{
    VIRE_RESULT_ITEM* root = VIRE_Result_Root;
    if (!Is_VIRE_Group(root) || walker == nullptr) {
        return 0;
    }
    if (walker->root_pre != nullptr && walker->root_pre(root, walker->user_root) == 0) {
        return 0;
    }
    // With only root callbacks set, the parts are neither visited nor checked.
    const bool walk_groups = walker->group_pre != nullptr || walker->per_child != nullptr ||
                             walker->per_entry != nullptr || walker->group_post != nullptr;
    if (walk_groups && root->children != nullptr) {
        for (int i = 0; i < root->count; ++i) {
            VIRE_RESULT_ITEM* part = root->children[i];
            // A null or non-group part ends the walk with 0 and root_post is not called, whereas a
            // null child inside a group is just skipped.
            if (!Is_VIRE_Group(part) || Walk_Group_Body(part, *walker) == 0) {
                return 0;
            }
        }
    }
    return walker->root_post != nullptr ? walker->root_post(root, walker->user_root) : 1;
}

void Sum_VIRE_Result_Integrals(VIRE_RESULT_ITEM* group)
{
    // Line items stop the recursion here with their own values untouched; they are the input of
    // the sums.
    if (!Is_VIRE_Group(group)) {
        return;
    }
    Clear_Group_Sums(*group);
    if (group->children == nullptr || group->count <= 0) {
        return;
    }
    // The cleared box is 0 to 0 and must not take part in the minimum: a single child from y = 5
    // to 8 would otherwise give 0 to 8.
    bool first_box = true;
    for (int i = 0; i < group->count; ++i) {
        VIRE_RESULT_ITEM* child = group->children[i];
        if (child == nullptr) {
            continue;
        }
        Sum_VIRE_Result_Integrals(child);
        const bool has_outline = child->kind != Result_Auxiliary_Line;
        if (has_outline) {
            Add_Outline_Integrals(group->outline, child->outline);
        }
        // Auxiliary lines do count here, although they add nothing to the outline integrals or the
        // box.
        Add_Centre_Line_Integrals(*group, *child);
        if (has_outline) {
            Merge_Box(*group, *child, first_box);
            first_box = false;
        }
    }
}

// Needs group fields at 0, as Sum_VIRE_Result_Integrals leaves them. With one line of Iww = 5, the
// first call gives part 5 and root 5; a repeated call gives part 10 and root 5 + 10 = 15.
void Sum_VIRE_Warping_Integrals(VIRE_RESULT_ITEM* group)
{
    if (!Is_VIRE_Group(group) || group->children == nullptr) {
        return;
    }
    for (int i = 0; i < group->count; ++i) {
        VIRE_RESULT_ITEM* child = group->children[i];
        if (child == nullptr) {
            continue;
        }
        Sum_VIRE_Warping_Integrals(child);
        group->Iw1 += child->Iw1;
        group->Iwy += child->Iwy;
        group->Iwz += child->Iwz;
        group->Iww += child->Iww;
        group->Iwyy += child->Iwyy;
        group->Iwyz += child->Iwyz;
        group->Iwzz += child->Iwzz;
    }
}

VIRE_RESULT_ITEM* Get_VIRE_Line_Item(const VIRE_LINE* line)
{
    return line != nullptr ? line->result_item : nullptr;
}

// The shear root and the parts share the same side entries, so walking both with this callback
// would apply the factor twice.
int Scale_Line_Torsion_Flow(VIRE_SIDE_ENTRY* entry, void* factor)
{
    VIRE_RESULT_ITEM* item = entry != nullptr ? Get_VIRE_Line_Item(entry->line) : nullptr;
    if (item != nullptr && factor != nullptr) {
        item->line_fields.qc_a *= *static_cast<const double*>(factor);
    }
    return 1;
}

// Adds to the caller's counter without resetting it, so the caller sets the start value.
int Count_Items_with_Data(VIRE_SIDE_ENTRY* entry, void* counter)
{
    if (entry != nullptr && entry->line != nullptr && counter != nullptr) {
        ++*static_cast<int*>(counter);
    }
    return 1;
}

// Comparator in the form qsort expects; each record must begin with an int. For 3 and 7 it returns
// -4, which puts 3 first.
int Compare_First_Ints(const void* a, const void* b)
{
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

void Print_VIRE_Message(const char* format, ...)
{
    // A diagnostic for the developer: it reaches standard output only when the diagnostics variable asks for it.
    va_list arguments;
    va_start(arguments, format);
    Vprint_Numeric_Diagnostic(format, arguments);
    va_end(arguments);
}
