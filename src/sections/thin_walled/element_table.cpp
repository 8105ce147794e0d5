/*
 * Collects the element items of the current section into one table and brings its unit shear
 * forces into balance. Building walks the section parts twice, first to count and then to fill,
 * and afterwards sums forces and moments about the shear centre. If the sums miss the unit loads,
 * the items are corrected and summed again. The table owns the sub-items of its places, so reuse
 * and release both go through Free_VIRE_Element_Item_Buffer.
 */
#include "sections/thin_walled/element_table.h"

#include "base/memory.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

/// Deficits of the unit shear cases up to this are left as they are.
constexpr double Unit_Force_Tolerance = 1e-5;

VIRE_ELEMENT_TABLE* Allocate_Table(int capacity)
{
    const std::size_t size =
        sizeof(VIRE_ELEMENT_TABLE) + static_cast<std::size_t>(capacity) * sizeof(VIRE_ELEMENT_ITEM);
    // Zeroed memory matters: each place starts with a null sub_items pointer, so the loops up to
    // the capacity can run over places that were never filled.
    auto* table = static_cast<VIRE_ELEMENT_TABLE*>(Calloc_Tagged(__FILE__, __LINE__, "null", 1, size));
    if (table == nullptr) {
        return nullptr;
    }
    table->items = reinterpret_cast<VIRE_ELEMENT_ITEM*>(table + 1);
    table->capacity = capacity;
    return table;
}

void Clear_Sums(VIRE_ELEMENT_TABLE& table)
{
    std::fill(std::begin(table.Fy), std::end(table.Fy), 0.0);
    std::fill(std::begin(table.Fz), std::end(table.Fz), 0.0);
    std::fill(std::begin(table.M), std::end(table.M), 0.0);
}

double Sum_Items(VIRE_ELEMENT_TABLE& table)
{
    double w_total = 0.0;
    for (int i = 0; i < table.count; ++i) {
        Sum_Element_Table_Integrals(&table, &w_total, &table.items[i], table.y_ref, table.z_ref);
    }
    return w_total;
}

/// Spreads the deficits of the unit shear cases over the items in proportion to their weights.
void Normalise_Shear_Cases(VIRE_ELEMENT_TABLE& table, double w_total)
{
    // The target is (1, 0) for unit V_y and (0, 1) for unit V_z. With a sum of 0.98 for Fy under
    // V_y and w_total = 50, an item of weight 10 receives 0.02 / 50 * 10 = 0.004.
    const double dFy1 = 1.0 - table.Fy[Element_Case_V_y];
    const double dFy2 = -table.Fy[Element_Case_V_z];
    const double dFz1 = -table.Fz[Element_Case_V_y];
    const double dFz2 = 1.0 - table.Fz[Element_Case_V_z];
    const bool off = std::abs(dFy1) > Unit_Force_Tolerance || std::abs(dFz2) > Unit_Force_Tolerance ||
                     std::abs(dFy2) > Unit_Force_Tolerance || std::abs(dFz1) > Unit_Force_Tolerance;
    // One deficit above the tolerance is enough to have all four corrected; without any weight
    // there is nothing to spread them over.
    if (w_total <= 0.0 || !off) {
        return;
    }
    for (int i = 0; i < table.count; ++i) {
        Add_Element_Table_Load(&table.items[i], dFy1 / w_total, dFy2 / w_total, dFz1 / w_total, dFz2 / w_total);
    }
    // Summing adds to the header, so the old sums must go first. The moments change with the
    // forces and are renewed too.
    Clear_Sums(table);
    Sum_Items(table);
}

} // namespace

int Build_VIRE_Element_Table(VIRE_ELEMENT_TABLE** holder, int minimum_capacity)
{
    if (holder == nullptr) {
        return 0;
    }
    int needed = 0;
    VIRE_RESULT_WALKER counter{};
    counter.per_entry = Count_Items_with_Data;
    counter.user_entry = &needed;
    Walk_VIRE_Parts(&counter);
    needed = std::max(needed, minimum_capacity);
    VIRE_ELEMENT_TABLE* table = *holder;
    if (table == nullptr || table->capacity < needed) {
        // The old contents are not carried over. The holder is written even after a failed
        // allocation, so it does not keep a pointer to the freed table.
        Free_VIRE_Element_Table(table);
        table = Allocate_Table(needed);
        *holder = table;
        if (table == nullptr) {
            return 0;
        }
    }
    // The filler clears each item it fills: sub-items of a reused table are freed first.
    for (int i = 0; i < table->capacity; ++i) {
        Free_VIRE_Element_Item_Buffer(&table->items[i]);
    }
    table->count = 0;
    VIRE_RESULT_WALKER filler{};
    filler.per_entry = Add_VIRE_Element_Item;
    filler.user_entry = table;
    // On failure the table stays with the holder, which must still free it; reference point and
    // sums have not been renewed at this stage.
    if (Walk_VIRE_Parts(&filler) == 0) {
        return 0;
    }
    table->cell_count = Cur_VIRE_Section.cell_count;
    // The reference point must be set before Sum_Items, which takes the moments about it.
    table->y_ref = VIRE_Outline_Blocks.reference.y_M;
    table->z_ref = VIRE_Outline_Blocks.reference.z_M;
    Clear_Sums(*table);
    if (table->count >= 1) {
        Normalise_Shear_Cases(*table, Sum_Items(*table));
    }
    return 1;
}

int Sort_VIRE_Element_Table(VIRE_ELEMENT_TABLE* table)
{
    if (table == nullptr) {
        return 0;
    }
    if (table->count >= 2) {
        // Whole items are moved, and their sub_items pointers go with them. The sub-tables are
        // separate allocations and stay valid, but pointers to items of this table no longer name
        // the same line.
        std::qsort(table->items, static_cast<std::size_t>(table->count), sizeof(VIRE_ELEMENT_ITEM), Compare_First_Ints);
    }
    return table->count;
}

void Free_VIRE_Element_Item_Buffer(VIRE_ELEMENT_ITEM* item)
{
    if (item == nullptr) {
        return;
    }
    Free_VIRE_Element_Subtable(item->sub_items);
    item->sub_items = nullptr;
}

void Free_VIRE_Element_Table(VIRE_ELEMENT_TABLE* table)
{
    if (table == nullptr) {
        return;
    }
    // Runs to the capacity, not the count, so that every place gives up its sub-items before the
    // block that holds the pointers is freed.
    for (int i = 0; i < table->capacity; ++i) {
        Free_VIRE_Element_Item_Buffer(&table->items[i]);
    }
    Free_Tagged(__FILE__, __LINE__, "null", table);
}
