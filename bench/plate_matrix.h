#pragma once
// The stiffness matrix of a plate on a bedding, as the plate solver assembles it, for timing factorisations.

#include "plate_fe/elements/plate_element.h"
#include "plate_fe/solver/renumbering.h"
#include "plate_fe/solver/skyline.h"

#include <array>
#include <vector>

namespace bench_support {

/// Stiffness of an nx x ny plate of 1 cm elements on a bedding, renumbered as the solver does.
inline SKYLINE_MATRIX Plate_Matrix(int nx, int ny)
{
    const PLATE_MATERIAL steel{21000.0, 0.3, 1.5, 23.5, 0.0};
    PACKED_ELEMENT_MATRIX k{}, row{};
    Calc_Plate_Element_Stiffness(DISCRETE_KIRCHHOFF_QUAD, {0, 0, 1, 0, 1, 1, 0, 1}, steel, k);
    Repack_Element_Matrix(k, row);
    std::vector<std::array<int, 4>> elements;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const int first = i * (ny + 1) + j;
            elements.push_back({first, first + ny + 1, first + ny + 2, first + 1});
        }
    }
    const int nodes = (nx + 1) * (ny + 1);
    std::vector<int> number(nodes);
    for (int n = 0; n < nodes; ++n) {
        number[n] = n + 1;
    }
    Renumber_Nodes(elements, number, nodes);
    std::vector<std::array<int, 12>> lists;
    std::vector<int> heights(3 * nodes, 0);
    for (const auto& e : elements) {
        std::array<int, 12> lm{};
        for (int c = 0; c < 4; ++c) {
            for (int d = 0; d < 3; ++d) {
                lm[3 * c + d] = 3 * (number[e[c]] - 1) + d;
            }
        }
        Update_Column_Heights(heights, lm);
        lists.push_back(lm);
    }
    SKYLINE_MATRIX m;
    Calc_Diagonal_Addresses(heights, m);
    m.Values.assign(std::size_t(m.Stored_Count()), 0.0);
    for (const auto& lm : lists) {
        Assemble_Element_Matrix(m, row, lm);
    }
    std::vector<double> springs(3 * nodes, 0.0);
    for (int n = 0; n < nodes; ++n) {
        springs[3 * n] = 1.0; // bedding on every node
    }
    Apply_Diagonal_Supports(m, springs);
    return m;
}

} // namespace bench_support
