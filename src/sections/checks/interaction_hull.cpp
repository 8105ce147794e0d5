/*
 * Builds the polyhedron that stands in for the curved unit surface of a force norm, and supplies
 * the grid and determinant routines it needs. A simplex grid is subdivided once and then laid over
 * each orthant through a diagonal matrix of signed corners. The small simplices' vertices are
 * pushed radially onto the surface, and the plane through each set of d vertices becomes a facet
 * with normal . x <= 1. A symmetric norm needs one orthant, others all 2^d. Finished hulls can be
 * held in a cache that keeps ownership of them.
 */
#include "sections/checks/interaction_hull.h"

#include "base/text_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Absolute tolerance on the product of the scaled normal with an edge; it controls the message and
// does not reject a facet.
constexpr double Edge_Test_Limit = 1e-6;

/// Facet normal through the d points (rows, stride d): component j = (-1)^j H det(edges without column j).
void Facet_Normal(const double* points, int d, double* normal)
{
    // The d - 1 edges all start at the first point, so a normal to them is normal to the whole
    // plane.
    std::vector<double> edges(static_cast<std::size_t>((d - 1) * d));
    for (int k = 0; k < d - 1; ++k) {
        for (int j = 0; j < d; ++j) {
            edges[static_cast<std::size_t>(k * d + j)] = points[(k + 1) * d + j] - points[j];
        }
    }
    std::vector<int> rows(static_cast<std::size_t>(d)), columns(static_cast<std::size_t>(d));
    for (int i = 0; i < d; ++i) {
        rows[static_cast<std::size_t>(i)] = columns[static_cast<std::size_t>(i)] = i;
    }
    // Together with the column sign this fixes the orientation. For d = 2 and the points (1, 0)
    // and (0, 1) the edge is (-1, 1) and the normal becomes (-1, -1).
    const double H = d % 2 == 1 ? 1.0 : -1.0;
    for (int j = 0; j < d; ++j) {
        std::vector<int> kept;
        for (int c = 0; c < d; ++c) {
            if (c != j) {
                kept.push_back(c);
            }
        }
        const double sign = j % 2 == 0 ? 1.0 : -1.0;
        // With d = 1 there are no edges, and the determinant routine needs at least one row, so
        // the normal is set directly.
        normal[j] = d == 1 ? 1.0 : sign * H * Determinant_by_Minors(edges.data(), d, d - 1, kept.data(), rows.data());
    }
}

double Dot(const double* a, const double* b, int d)
{
    double sum = 0.0;
    for (int k = 0; k < d; ++k) {
        sum += a[k] * b[k];
    }
    return sum;
}

/// Consistency message when a facet normal is not normal to one of its edges; the facet stays in the hull.
void Check_Facet_Edges(const double* points, const double* normal, int d)
{
    for (int k = 0; k < d - 1; ++k) {
        double product = 0.0;
        for (int j = 0; j < d; ++j) {
            product += normal[j] * (points[(k + 1) * d + j] - points[j]);
        }
        if (std::fabs(product) > Edge_Test_Limit) {
            Print_Numeric_Diagnostic("    *** normal * dir[%d] = %.6f ***\n", k, product);
        }
    }
}

/// Adds the facets of one orthant (corner matrix diagonal with the signs).
void Add_Orthant_Facets(INTERACTION_HULL& hull, const SIMPLEX_GRID& grid, const std::vector<double>& corners,
                        int& facet)
{
    const int d = hull.Dimension;
    std::vector<double> points(static_cast<std::size_t>(d * d));
    std::vector<double> centroid(static_cast<std::size_t>(d));
    // The facet counter belongs to the caller and runs on from one orthant to the next, so each
    // orthant fills its own consecutive block of the hull arrays.
    for (int simplex = 0; simplex < grid.Simplex_Count; ++simplex, ++facet) {
        Get_Simplex_Vertices(&grid, simplex, corners.data(), d, points.data());
        std::fill(centroid.begin(), centroid.end(), 0.0);
        for (int i = 0; i < d; ++i) {
            double* v = &points[static_cast<std::size_t>(i * d)];
            // The norm grows in proportion to its argument, so multiplying a vertex by its inverse
            // norm moves it along its ray onto the surface where the norm is 1.
            const double scale = Norm_Inverse_at_Point(hull.Norm, v);
            for (int j = 0; j < d; ++j) {
                v[j] *= scale;
                centroid[static_cast<std::size_t>(j)] += v[j] / d;
            }
        }
        // The centroid of the flat facet lies on or inside a convex surface. A value of 1.05 means
        // that it would have to grow by 5 % to reach the surface there.
        const double value = Norm_Inverse_at_Point(hull.Norm, centroid.data());
        hull.Centroid_Values[static_cast<std::size_t>(facet)] = value;
        hull.Smallest_Centroid_Value = std::min(hull.Smallest_Centroid_Value, value);
        hull.Largest_Centroid_Value = std::max(hull.Largest_Centroid_Value, value);
        double* normal = &hull.Normals[static_cast<std::size_t>(facet * d)];
        Facet_Normal(points.data(), d, normal);
        // Dividing by the product with the first vertex makes normal . x = 1 on the facet and also
        // settles the sign. The raw normal (-1, -1) with vertex (1, 0) has sigma = -1 and becomes
        // (1, 1), whichever way the orthant's mirroring turned it.
        const double sigma = Dot(normal, points.data(), d);
        double& rhs = hull.Rhs[static_cast<std::size_t>(facet)];
        rhs = 0.0;
        // A plane through the origin cannot be scaled to a right-hand side of 1, so the raw normal
        // is kept with 0.
        if (sigma != 0.0) {
            for (int j = 0; j < d; ++j) {
                normal[j] /= sigma;
            }
            rhs = 1.0;
        }
        Check_Facet_Edges(points.data(), normal, d);
    }
}

/// Counts the sign vector up as a base-2 number (first digit fastest); false after the last orthant.
bool Next_Orthant(std::vector<int>& signs)
{
    // For d = 2 the order is 00, 10, 01, 11. The call after 11 resets the digits to 00 and returns
    // false.
    for (int& digit : signs) {
        if (digit == 0) {
            digit = 1;
            return true;
        }
        digit = 0;
    }
    return false;
}

} // namespace

// The exponent comes first: (3, 2) gives 2^3 = 8. The product is formed in int, so the result has
// to fit one.
int Integer_Power(int exponent, int base)
{
    if (exponent < 1 || base < 1) {
        return 0;
    }
    int result = 1;
    for (int k = 0; k < exponent; ++k) {
        result *= base;
    }
    return result;
}

SIMPLEX_GRID* New_Simplex_Grid(int m, int s)
{
    if (m < 1 || s < 1) {
        return nullptr;
    }
    const int count = Integer_Power(m, s);
    if (count < 1) {
        return nullptr;
    }
    // The index table holds m + 1 corner numbers for each of the s layers of each simplex, in that
    // nesting order. The caller owns the grid and releases it with Free_Simplex_Grid.
    auto* grid = new SIMPLEX_GRID{m, s, count, std::vector<int>(static_cast<std::size_t>(m)),
                                  std::vector<int>(static_cast<std::size_t>(count * s * (m + 1)))};
    Fill_Simplex_Grid(grid);
    return grid;
}

void Free_Simplex_Grid(SIMPLEX_GRID* grid)
{
    delete grid;
}

// Numbers each small simplex by m digits in base s and derives its vertices from them. In layer j,
// corner number c[0] counts the digits below j, and each following entry adds one when the next
// digit, taken from the last to the first, equals j. The numbers therefore never fall along a
// layer and stay within 0 to m. For m = 1 and s = 2, digit 0 gives the layers (0, 1) and (1, 1),
// digit 1 gives (0, 0) and (0, 1): the two halves of a segment.
void Fill_Simplex_Grid(SIMPLEX_GRID* grid)
{
    if (grid == nullptr) {
        return;
    }
    const int m = grid->Dimension, s = grid->Subdivisions;
    std::vector<int>& x = grid->Digits;
    // Starting from zero ties the digits to the simplex number, so filling the same grid again
    // gives the same table.
    std::fill(x.begin(), x.end(), 0);
    for (int simplex = 0; simplex < grid->Simplex_Count; ++simplex) {
        for (int j = 0; j < s; ++j) {
            int* c = &grid->Vertex_Index[static_cast<std::size_t>((simplex * s + j) * (m + 1))];
            c[0] = 0;
            for (int k = 0; k < m; ++k) {
                c[0] += x[static_cast<std::size_t>(k)] < j ? 1 : 0;
            }
            for (int i = 1; i <= m; ++i) {
                c[i] = c[i - 1] + (x[static_cast<std::size_t>(m - i)] == j ? 1 : 0);
            }
        }
        // Odometer: the first digit changes fastest.
        for (int k = 0; k < m; ++k) {
            int& digit = x[static_cast<std::size_t>(k)];
            if (++digit < s) {
                break;
            }
            digit = 0;
        }
    }
}

int Get_Simplex_Vertices(const SIMPLEX_GRID* grid, int index, const double* corners, int d, double* out)
{
    if (grid == nullptr || corners == nullptr || out == nullptr || index < 0 || index >= grid->Simplex_Count ||
        d != grid->Dimension + 1) {
        return 0;
    }
    const int m = grid->Dimension, s = grid->Subdivisions;
    // The vertices are summed up over the layers below, so the output has to start at zero.
    std::fill(out, out + d * d, 0.0);
    for (int j = 0; j < s; ++j) {
        const int* c = &grid->Vertex_Index[static_cast<std::size_t>((index * s + j) * (m + 1))];
        for (int i = 0; i <= m; ++i) {
            for (int col = 0; col < d; ++col) {
                // Vertex i is the mean of the s corners named in its layers. With s = 2, corner
                // numbers 0 and 1 give the midpoint of those two corners.
                out[i * d + col] += corners[c[i] * d + col] / s;
            }
        }
    }
    return 1;
}

// Needs k of at least 1. The index lists select the sub-matrix, so the matrix itself is neither
// copied nor changed.
double Determinant_by_Minors(const double* matrix, int stride, int k, const int* columns, const int* rows)
{
    auto at = [&](int r, int c) { return matrix[rows[r] * stride + columns[c]]; };
    if (k == 1) {
        return at(0, 0);
    }
    if (k == 2) {
        return at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0);
    }
    double sum = 0.0;
    std::vector<int> minor_columns(static_cast<std::size_t>(k - 1));
    for (int c = 0; c < k; ++c) {
        const double entry = at(0, c);
        // A zero entry contributes nothing, which saves the whole recursion below it; diagonal and
        // sparse matrices gain most.
        if (entry == 0.0) {
            continue;
        }
        for (int i = 0, n = 0; i < k; ++i) {
            if (i != c) {
                minor_columns[static_cast<std::size_t>(n++)] = columns[i];
            }
        }
        const double sign = c % 2 == 0 ? 1.0 : -1.0;
        // The expansion runs along the first listed row, so moving the row list on by one removes
        // that row from the minor.
        sum += sign * entry * Determinant_by_Minors(matrix, stride, k - 1, minor_columns.data(), rows + 1);
    }
    return sum;
}

double Minor_Determinant(const double* matrix, int stride, int b, const int* columns, const int* rows, int drop_column,
                         int drop_row)
{
    if (drop_column < 0 || drop_column >= b || drop_row < 0 || drop_row >= b) {
        return Determinant_by_Minors(matrix, stride, b, columns, rows);
    }
    std::vector<int> c, r;
    for (int i = 0; i < b; ++i) {
        if (i != drop_column) {
            c.push_back(columns[i]);
        }
        if (i != drop_row) {
            r.push_back(rows[i]);
        }
    }
    // Removing the single row and column of a 1 x 1 matrix leaves an empty determinant, which is 1
    // by convention and keeps the recursion from being called with size 0.
    return b == 1 ? 1.0 : Determinant_by_Minors(matrix, stride, b - 1, c.data(), r.data());
}

double Matrix_Determinant(const double* matrix, int stride, int b)
{
    std::vector<int> index(static_cast<std::size_t>(b));
    for (int i = 0; i < b; ++i) {
        index[static_cast<std::size_t>(i)] = i;
    }
    return Determinant_by_Minors(matrix, stride, b, index.data(), index.data());
}

double Cofactor_Determinant(const double* matrix, int stride, int b, int drop_column, int drop_row)
{
    std::vector<int> index(static_cast<std::size_t>(b));
    for (int i = 0; i < b; ++i) {
        index[static_cast<std::size_t>(i)] = i;
    }
    return Minor_Determinant(matrix, stride, b, index.data(), index.data(), drop_column, drop_row);
}

int Hyperplane_through_Points(const double* points, int stride, int d, double* normal, double* rhs, int mode)
{
    // Facet_Normal expects rows packed with stride d, so points with a wider stride are copied
    // first.
    std::vector<double> packed(static_cast<std::size_t>(d * d));
    for (int i = 0; i < d; ++i) {
        for (int j = 0; j < d; ++j) {
            packed[static_cast<std::size_t>(i * d + j)] = points[i * stride + j];
        }
    }
    Facet_Normal(packed.data(), d, normal);
    const double sigma = Dot(normal, packed.data(), d);
    if (mode % 2 == 1) {
        *rhs = 1.0;
        if (sigma != 0.0) {
            for (int j = 0; j < d; ++j) {
                normal[j] /= sigma;
            }
        }
    } else {
        // The orientation is left as the point order gives it, so the right-hand side can be
        // negative: (1, 0) and (0, 1) give the normal (-0.707, -0.707) and -0.707.
        const double length = std::sqrt(Dot(normal, normal, d));
        if (length > 0.0) {
            for (int j = 0; j < d; ++j) {
                normal[j] /= length;
            }
        }
        *rhs = Dot(normal, packed.data(), d);
    }
    Check_Facet_Edges(packed.data(), normal, d);
    return 1;
}

INTERACTION_HULL* Build_Interaction_Hull(const FORCE_NORM* norm, int subdivisions)
{
    if (norm == nullptr || norm->Dimension < 2) {
        return nullptr;
    }
    const int d = norm->Dimension;
    const int s = std::max(subdivisions, 1);
    SIMPLEX_GRID* grid = New_Simplex_Grid(d - 1, s);
    if (grid == nullptr) {
        return nullptr;
    }
    const int per_orthant = grid->Simplex_Count;
    // For d = 3 and s = 4 one orthant has 4^2 = 16 facets, so a symmetric norm gets 16 and another
    // 8 * 16 = 128.
    const int facets = norm->Symmetric != 0 ? per_orthant : (1 << d) * per_orthant;
    // The values follow the member order of the struct. The smallest and largest centroid values
    // start at opposite extremes so that the first facet replaces both.
    auto* hull = new INTERACTION_HULL{norm->Symmetric,
                                      d,
                                      s,
                                      facets,
                                      std::vector<double>(facets),
                                      std::vector<double>(facets),
                                      std::vector<double>(facets * d),
                                      1e30,
                                      -1e30,
                                      norm};
    std::vector<int> signs(static_cast<std::size_t>(d), 0);
    std::vector<double> corners(static_cast<std::size_t>(d * d));
    int facet = 0;
    // The body runs before the test, so a symmetric norm gets exactly the positive orthant, for
    // which all signs are still 0.
    do {
        std::fill(corners.begin(), corners.end(), 0.0);
        for (int i = 0; i < d; ++i) {
            corners[static_cast<std::size_t>(i * d + i)] = signs[static_cast<std::size_t>(i)] != 0 ? -1.0 : 1.0;
        }
        Add_Orthant_Facets(*hull, *grid, corners, facet);
    } while (norm->Symmetric == 0 && Next_Orthant(signs));
    Free_Simplex_Grid(grid);
    return hull;
}

void Free_Interaction_Hull(INTERACTION_HULL* hull)
{
    delete hull;
}

const double* Get_Hull_Facet(const INTERACTION_HULL* hull, int k, double* rhs)
{
    if (rhs != nullptr) {
        *rhs = 0.0;
    }
    if (hull == nullptr || k < 0 || k >= hull->Facet_Count) {
        return nullptr;
    }
    if (rhs != nullptr) {
        *rhs = hull->Rhs[static_cast<std::size_t>(k)];
    }
    // Points into the hull's own storage and is valid as long as the hull lives.
    return &hull->Normals[static_cast<std::size_t>(k * hull->Dimension)];
}

double Hull_Inverse_Norm(const INTERACTION_HULL* hull, const double* values)
{
    return hull == nullptr ? 0.0 : Norm_Inverse_at_Point(hull->Norm, values);
}

int Is_Hull_Symmetric(const INTERACTION_HULL* hull)
{
    return hull != nullptr && hull->Norm != nullptr ? hull->Norm->Symmetric : 0;
}

// The cache keeps the hulls it returns, so a caller must not pass them to Free_Interaction_Hull; a
// later hit would return the freed pointer. The key is the norm's address and the subdivisions as
// given, so 0 and 1 make two entries with equal facets. A failed build is not stored and is tried
// again on the next call.
INTERACTION_HULL* Get_Cached_Interaction_Hull(const FORCE_NORM* norm, int subdivisions)
{
    struct ENTRY
    {
        const FORCE_NORM* norm;
        int subdivisions;
        INTERACTION_HULL* hull;
    };
    static std::vector<ENTRY> cache;
    for (const ENTRY& e : cache) {
        if (e.norm == norm && e.subdivisions == subdivisions) {
            return e.hull;
        }
    }
    INTERACTION_HULL* hull = Build_Interaction_Hull(norm, subdivisions);
    if (hull != nullptr) {
        cache.push_back({norm, subdivisions, hull});
    }
    return hull;
}
