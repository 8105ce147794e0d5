#pragma once
// The stiffness matrix of a plate on a bedding, as the plate solver assembles it, for timing factorisations.

#include "plate_fe/elements/plate_element.h"
#include "plate_fe/solver/renumbering.h"
#include "plate_fe/solver/skyline.h"

#include <algorithm>
#include <array>
#include <vector>

extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
                        std::size_t uplo_length);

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

/// The same matrix in LAPACK's lower band storage, (Kd + 1) x N with Kd the largest column height: the form in
/// which the band Cholesky dpbtrf("L") runs fastest, the yardstick of the solver's benchmarks.
struct LOWER_BAND
{
    int N = 0, Kd = 0;
    std::vector<double> Ab;
};

inline LOWER_BAND To_Lower_Band(const SKYLINE_MATRIX& m)
{
    LOWER_BAND b;
    b.N = m.Equation_Count;
    for (int i = 0; i < b.N; ++i) {
        b.Kd = std::max(b.Kd, m.Height(i));
    }
    const std::size_t ld = std::size_t(b.Kd) + 1;
    b.Ab.assign(ld * std::size_t(b.N), 0.0);
    for (int j = 0; j < b.N; ++j) {
        // K(j-k, j) is the entry of column j-k, k rows below its diagonal.
        for (int k = 0; k <= m.Height(j); ++k) {
            b.Ab[std::size_t(j - k) * ld + std::size_t(k)] = m.Values[std::size_t(m.Diagonal_Address[j] + k)];
        }
    }
    return b;
}

/// dpbtrf("L") in place; returns LAPACK's info (0: positive definite).
inline int Factorize_Lower_Band(LOWER_BAND& work)
{
    const int ld = work.Kd + 1;
    int info = 0;
    dpbtrf_("L", &work.N, &work.Kd, work.Ab.data(), &ld, &info, 1);
    return info;
}

} // namespace bench_support
