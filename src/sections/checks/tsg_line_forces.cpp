#include "sections/checks/tsg_line_forces.h"

#include "sections/thin_walled/element_items.h"
#include "sections/thin_walled/element_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool Is_Split(const VIRE_ELEMENT_ITEM& item)
{
    return item.sub_items != nullptr && item.sub_items->count >= 2;
}

void Sum_Residuals(TSG_RESULT& r, const TSV_FORCES& F, const VIRE_ELEMENT_TABLE& table)
{
    double V_y = 0.0, V_z = 0.0, T = 0.0;
    r.U_tau_max = 0.0;
    for (int i = 0; i < r.Count; ++i) {
        const TSG_LINE_FORCES& row = r.Rows[static_cast<std::size_t>(i)];
        V_y += row.V_y;
        V_z += row.V_z;
        T += (row.y - table.y_ref) * row.V_z - (row.z - table.z_ref) * row.V_y + row.T;
        r.U_tau_max = std::max(r.U_tau_max, row.U_tau);
    }
    r.Residual_V_y = V_y - F.V_y;
    r.Residual_V_z = V_z - F.V_z;
    r.Reserved = 0.0;
    r.Residual_T = T - (F.T_p + F.T_w);
}

} // namespace

int Calc_TSG_Line_Shear(const TSV_FORCES* forces, const VIRE_ELEMENT_ITEM* item, double f_y, TSG_LINE_FORCES* out)
{
    if (forces == nullptr || item == nullptr || out == nullptr) {
        return 0;
    }
    const TSV_FORCES& F = *forces;
    const VIRE_ELEMENT_ITEM& e = *item;
    *out = TSG_LINE_FORCES{};
    out->Id = e.line_id;
    out->y = e.y;
    out->z = e.z;
    out->Angle = e.theta;
    out->V_y = e.F_y1 * F.V_y + e.F_y2 * F.V_z + e.F_y3 * F.T_w + e.F_y4 * F.T_p;
    out->V_z = e.F_z1 * F.V_y + e.F_z2 * F.V_z + e.F_z3 * F.T_w + e.F_z4 * F.T_p;
    out->T = e.M_4 * F.T_p;
    // Plastic shear stresses: the shear force spread over the piece, the torsion as an outer ring.
    const double tau_1 = e.c_1 * out->V_y, tau_2 = e.c_2 * out->V_z;
    const double tau_T = 0.5 * e.c_3 * std::fabs(out->T);
    out->Tau_max = tau_T + std::sqrt(tau_1 * tau_1 + tau_2 * tau_2 + tau_T * tau_T);
    out->U_tau = f_y != 0.0 ? out->Tau_max * std::numbers::sqrt3 / f_y : 0.0;
    return 1;
}

int Count_Element_Pieces(const VIRE_ELEMENT_SUBTABLE* subtable)
{
    if (subtable == nullptr || subtable->count < 2) {
        return 1;
    }
    int leaves = 0;
    for (int i = 0; i < subtable->count; ++i) {
        leaves += Count_Element_Pieces(subtable->items[i].sub_items);
    }
    return leaves;
}

int Count_Element_Table_Pieces(const VIRE_ELEMENT_TABLE* table, int split)
{
    if (table == nullptr) {
        return 0;
    }
    if (split == 0) {
        return table->count;
    }
    int pieces = 0;
    for (int i = 0; i < table->count; ++i) {
        pieces += Count_Element_Pieces(table->items[i].sub_items);
    }
    return pieces;
}

const VIRE_ELEMENT_ITEM* Find_Element_Piece(const VIRE_ELEMENT_ITEM* item, int* index, int* leaf)
{
    if (!Is_Split(*item)) {
        if (*index == 0) {
            return item;
        }
        --*index;
        ++*leaf;
        return nullptr;
    }
    for (int k = 0; k < item->sub_items->count; ++k) {
        const VIRE_ELEMENT_ITEM* found = Find_Element_Piece(&item->sub_items->items[k], index, leaf);
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

const VIRE_ELEMENT_ITEM* Get_Element_Table_Piece(const VIRE_ELEMENT_TABLE* table, int index, int split, int* item_index,
                                                 int* sub_index)
{
    if (item_index != nullptr) {
        *item_index = -1;
    }
    if (sub_index != nullptr) {
        *sub_index = -1;
    }
    if (table == nullptr || index < 0) {
        return nullptr;
    }
    if (split == 0) {
        if (index >= table->count) {
            return nullptr;
        }
        if (item_index != nullptr) {
            *item_index = index;
        }
        return &table->items[index];
    }
    int remaining = index;
    for (int i = 0; i < table->count; ++i) {
        int leaf = 0;
        const VIRE_ELEMENT_ITEM* found = Find_Element_Piece(&table->items[i], &remaining, &leaf);
        if (found != nullptr) {
            if (item_index != nullptr) {
                *item_index = i;
            }
            if (sub_index != nullptr) {
                *sub_index = Is_Split(table->items[i]) ? leaf : -1;
            }
            return found;
        }
    }
    return nullptr;
}

int Calc_TSG_Line_Forces(const TSV_FORCES* forces, const VIRE_ELEMENT_TABLE* table, double f_y, TSG_RESULT** holder,
                         int minimum_rows, int split)
{
    if (holder == nullptr) {
        return 0;
    }
    if (forces == nullptr || table == nullptr) {
        return 0;
    }
    const int pieces = Count_Element_Table_Pieces(table, split);
    const int rows = std::max(pieces, minimum_rows);
    if (*holder == nullptr || (*holder)->Capacity < rows) {
        Free_TSG_Result(*holder);
        *holder = new TSG_RESULT{};
        (*holder)->Rows.assign(static_cast<std::size_t>(rows), TSG_LINE_FORCES{});
        (*holder)->Capacity = rows;
    }
    TSG_RESULT& r = **holder;
    r.Count = pieces;
    r.Cell_Count = table->cell_count;
    for (int i = 0; i < pieces; ++i) {
        const VIRE_ELEMENT_ITEM* piece = Get_Element_Table_Piece(table, i, split, nullptr, nullptr);
        if (piece == nullptr) {
            return 0;
        }
        Calc_TSG_Line_Shear(forces, piece, f_y, &r.Rows[static_cast<std::size_t>(i)]);
    }
    Sum_Residuals(r, *forces, *table);
    return 1;
}

void Free_TSG_Result(TSG_RESULT* result)
{
    delete result;
}
