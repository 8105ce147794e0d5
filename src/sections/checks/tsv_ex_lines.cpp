// Lines of the extended method: capacities at unit yield strength and their contributions to the section
// components, which fill one element of the linear program per line.

#include "sections/checks/lp_program.h"
#include "sections/checks/tsv_components.h"
#include "sections/checks/tsv_ex.h"

#include <algorithm>
#include <cmath>

namespace {

/// Adds value to the row of a section component; rows the map lacks get nothing.
void Add_to_Row(double* matrix, int n, int d, const int* map, int code, int k, double value)
{
    // Only the first row with the code receives the value. Dropping codes the map lacks lets the
    // same fill code serve norm kinds that balance four components and those that balance eight.
    for (int r = 0; r < n; ++r) {
        if (map[r] == code) {
            matrix[r * d + k] += value;
            return;
        }
    }
}

int Fill_TSV_EX_Element_Callback(LP_ELEMENT* element, int index, double f_y, void* user_data)
{
    // The user data is the line set that New_TSV_EX_Problem hands over, and the element index is
    // the position of the line in it. An index outside the set returns 0 and leaves the element
    // untouched.
    auto* set = static_cast<TSV_EX_LINE_SET*>(user_data);
    if (set == nullptr || index < 0 || index >= set->Count) {
        return 0;
    }
    element->Component_Flags = set->Component_Flags;
    element->Row_Codes = set->Component_Map;
    return Fill_TSV_EX_Element(&set->Lines[static_cast<std::size_t>(index)], element->Row_Count, element->Force_Count,
                               set->Component_Map, set->Component_Flags, f_y, element->Matrix.data(),
                               element->Scales.data());
}

} // namespace

TSV_EX_LINE_SET* New_TSV_EX_Line_Set(int count, int d, int n, const int* component_map,
                                     const std::uint32_t* component_flags)
{
    if (component_map == nullptr || component_flags == nullptr || count < 0) {
        return nullptr;
    }
    // The set stores the two pointers and does not copy the arrays, so map and flags must outlive
    // it. A count of 0 is accepted and gives a set without lines.
    auto* set = new TSV_EX_LINE_SET{count, d, n, component_map, component_flags, {}};
    TSV_EX_LINE blank{};
    // Zero would be a valid index for both members, so "none" has to be preset as -1. All other
    // members stay zero until the caller fills in the geometry.
    blank.Item_Index = blank.Sub_Index = -1;
    set->Lines.assign(static_cast<std::size_t>(count), blank);
    return set;
}

void Free_TSV_EX_Line_Set(TSV_EX_LINE_SET* set)
{
    delete set;
}

// Reads only Flags, t and b, and must run again after any of them changes. Fill_TSV_EX_Element
// takes the capacities as they stand, so it needs this step first.
void Calc_TSV_EX_Line_Capacity(TSV_EX_LINE* line)
{
    TSV_EX_LINE& L = *line;
    // Fully plastic strip of width b and thickness t: normal force, plate and in-plane bending, shear and the
    // torsion of a thin rectangle with its plastic shear ring.
    const bool weld = (L.Flags & Line_Weld) != 0;
    const bool no_shear = (L.Flags & Line_No_Shear) != 0;
    // For t = 1 and b = 10 this gives A = 10, W_eta = 2.5, W_zeta = 25, both shear areas 10 and
    // T_p = 1 * (20 - 1) / 4 = 4.75. A weld loses the first three but keeps its shear and torsion
    // capacity.
    L.A = weld ? 0.0 : L.t * L.b;
    L.W_eta = weld ? 0.0 : L.t * L.t * L.b / 4;
    L.W_zeta = weld ? 0.0 : L.t * L.b * L.b / 4;
    L.A_eta = no_shear ? 0.0 : L.t * L.b;
    L.A_zeta = no_shear ? 0.0 : L.t * L.b;
    L.T_p = no_shear ? 0.0 : L.t * L.t * (2 * L.b - L.t) / 4;
}

void Calc_TSV_EX_Line_Capacities(TSV_EX_LINE_SET* set)
{
    if (set == nullptr) {
        return;
    }
    for (TSV_EX_LINE& line : set->Lines) {
        Calc_TSV_EX_Line_Capacity(&line);
    }
}

LP_PROBLEM* New_TSV_EX_Problem(TSV_EX_LINE_SET* set, const INTERACTION_HULL* hull, double f_y)
{
    if (set == nullptr) {
        return nullptr;
    }
    // The set travels as the callback's user data, so its lines need their capacities before an
    // element is filled and must exist whenever the callback runs.
    return New_LP_Problem(hull, set->Component_Count, set->Component_Map, set->Count, Fill_TSV_EX_Element_Callback, f_y,
                          set);
}

// Column k holds what partial force k adds to each section component when its normalised value is
// 1, that is, at full capacity. The matrix is stored row by row, n * d values, and scales[k] turns
// the normalised value back into a real force.
int Fill_TSV_EX_Element(const TSV_EX_LINE* line, int n, int d, const int* map, const std::uint32_t* flags, double f_y,
                        double* matrix, double* scales)
{
    const TSV_EX_LINE& L = *line;
    const double c = std::cos(L.Alpha), s = std::sin(L.Alpha);
    // The line centre relative to the shear centre, turned into the line's own axes: p along the
    // line, q across it. At Alpha = 0 they are y_M and z_M; at 90 degrees p = z_M and q = -y_M.
    const double p = c * L.y_M + s * L.z_M, q = c * L.z_M - s * L.y_M;
    // Shear yield stress after von Mises; f_y = 23.5 gives about 13.57 kN/cm2.
    const double tau_R = f_y / std::sqrt(3.0);
    // Add_to_Row accumulates, so old contents of the matrix would otherwise end up in the sums.
    std::fill(matrix, matrix + n * d, 0.0);
    for (int k = 0; k < d; ++k) {
        auto add = [&](int code, double value) { Add_to_Row(matrix, n, d, map, code, k, value); };
        double& scale = scales[k];
        // The flag word carries more than the force code, so it is masked before the comparison.
        switch (static_cast<int>(flags[k] & LP_FORCE_CODE_MASK)) {
        case Component_N:
            // With A = 10, f_y = 23.5 and z = 5 the scale is 235 kN and the My row gets 1175 kNcm.
            // A weld has A = 0, so its whole column stays zero.
            scale = L.A * f_y;
            add(Component_N, scale);
            add(Component_My, L.z * scale);
            add(Component_Mz, -L.y * scale);
            add(Component_B, L.Omega * scale);
            break;
        case Component_Vy: // along the line
            // The force is split into y and z by the line angle and turns about the shear centre
            // with lever arm q. At Alpha = 0 it acts in y alone and gives the torsion -z_M times
            // the force.
            scale = L.A_eta * tau_R;
            add(Component_Vy, c * scale);
            add(Component_Vz, s * scale);
            add(Component_T, -q * scale);
            add(Component_Tw, -q * scale);
            break;
        case Component_Vz: // across the line
            scale = L.A_zeta * tau_R;
            add(Component_Vy, -s * scale);
            add(Component_Vz, c * scale);
            add(Component_T, p * scale);
            add(Component_Tw, p * scale);
            break;
        case Component_T:
            // The line's own torsion counts towards T and Tp, while the shear forces acting at a
            // lever arm count towards T and Tw.
            scale = L.T_p * tau_R;
            add(Component_T, scale);
            add(Component_Tp, scale);
            break;
        case Component_My: // plate bending about the line's own axis
            scale = L.W_eta * f_y;
            add(Component_My, c * scale);
            add(Component_Mz, s * scale);
            add(Component_B, p * scale);
            break;
        case Component_Mz: // in-plane bending
            scale = L.W_zeta * f_y;
            add(Component_My, -s * scale);
            add(Component_Mz, c * scale);
            add(Component_B, q * scale);
            break;
        default: // the shear utilisation: given, no contribution
            // The utilisation is already a ratio, so its scale is 1, and its column stays zero
            // because it balances no section component.
            scale = 1.0;
            break;
        }
    }
    return 1;
}

TSV_EX_LINE_TABLE* Grow_TSV_EX_Line_Table(TSV_EX_LINE_TABLE* table, int count)
{
    // A negative count returns null but leaves a given table alone, so the caller must keep its
    // old pointer to free it.
    if (count < 0) {
        return nullptr;
    }
    if (table == nullptr) {
        table = new TSV_EX_LINE_TABLE{};
    }
    // The table only grows, and Count is left for the caller to set. Resizing may move the rows,
    // so pointers from Find_TSV_EX_Line_Row do not survive it.
    if (table->Capacity < count) {
        table->Rows.resize(static_cast<std::size_t>(count));
        table->Capacity = count;
    }
    return table;
}

void Free_TSV_EX_Line_Table(TSV_EX_LINE_TABLE* table)
{
    delete table;
}

TSV_EX_LINE_ROW* Find_TSV_EX_Line_Row(TSV_EX_LINE_TABLE* table, int line_id, int* index)
{
    if (index != nullptr) {
        *index = -1;
    }
    if (table == nullptr) {
        return nullptr;
    }
    // The search covers the Count rows in use, not the Capacity. Where rows share an Id, the first
    // one is returned.
    for (int i = 0; i < table->Count; ++i) {
        if (table->Rows[static_cast<std::size_t>(i)].Id == line_id) {
            if (index != nullptr) {
                *index = i;
            }
            return &table->Rows[static_cast<std::size_t>(i)];
        }
    }
    return nullptr;
}
