#pragma once
// The plastic interaction surface of a force norm, approximated from inside by a polyhedron: points on the
// unit surface at the nodes of a regular subdivision of each orthant's simplex, joined into flat facets. The
// linear program of the plastic load factor takes the facets as its inequalities normal . x <= rhs.

#include "sections/checks/force_norms.h"

#include <vector>

struct INTERACTION_HULL
{
    int Symmetric;                       ///< 1: the facets cover the positive orthant and apply to absolute values
    int Dimension;                       ///< d
    int Subdivisions;                    ///< s
    int Facet_Count;                     ///< s^(d-1) when symmetric, else 2^d s^(d-1)
    std::vector<double> Rhs;             ///< 1, or 0 for a degenerate facet through the origin
    std::vector<double> Centroid_Values; ///< inverse norm at each facet's centroid (at least 1 for a convex norm)
    std::vector<double> Normals;         ///< Facet_Count x d
    double Smallest_Centroid_Value;
    double Largest_Centroid_Value; ///< how far the coarsest facet lies inside the surface
    const FORCE_NORM* Norm;
};

/// The hull of the norm with this many subdivisions (below 1 counts as 1); null for d below 2.
INTERACTION_HULL* Build_Interaction_Hull(const FORCE_NORM* norm, int subdivisions);
void Free_Interaction_Hull(INTERACTION_HULL* hull);
/// Normal of facet k (d values) and its rhs; null and rhs 0 outside 0..F-1.
const double* Get_Hull_Facet(const INTERACTION_HULL* hull, int k, double* rhs);
/// The hull norm's inverse norm of the values; 0 without a norm.
double Hull_Inverse_Norm(const INTERACTION_HULL* hull, const double* values);
int Is_Hull_Symmetric(const INTERACTION_HULL* hull);
/// A hull from a process-wide cache keyed by norm and subdivisions; built and kept on a miss.
INTERACTION_HULL* Get_Cached_Interaction_Hull(const FORCE_NORM* norm, int subdivisions);

/// Regular subdivision of an m-simplex into s^m small simplices.
struct SIMPLEX_GRID
{
    int Dimension;     ///< m
    int Subdivisions;  ///< s
    int Simplex_Count; ///< s^m
    std::vector<int> Digits;
    std::vector<int> Vertex_Index; ///< per simplex, per layer (s), m + 1 corner numbers
};

/// base^exponent; 0 when either is below 1.
int Integer_Power(int exponent, int base);
/// Null for m or s below 1.
SIMPLEX_GRID* New_Simplex_Grid(int m, int s);
void Free_Simplex_Grid(SIMPLEX_GRID* grid);
void Fill_Simplex_Grid(SIMPLEX_GRID* grid);
/// The d = m + 1 vertices of small simplex index (d x d, row-major) in the frame of the corner matrix (d rows,
/// the big simplex's corners). 1, or 0 for a bad index or argument.
int Get_Simplex_Vertices(const SIMPLEX_GRID* grid, int index, const double* corners, int d, double* out);

/// Determinant of the k x k sub-matrix of the listed rows and columns (Laplace expansion along the first row).
double Determinant_by_Minors(const double* matrix, int stride, int k, const int* columns, const int* rows);
/// Determinant of the b x b matrix without one row and column; the whole one when an index is outside 0..b-1.
double Minor_Determinant(const double* matrix, int stride, int b, const int* columns, const int* rows, int drop_column,
                         int drop_row);
double Matrix_Determinant(const double* matrix, int stride, int b);
/// Determinant of the b x b matrix without row and column (identity index lists).
double Cofactor_Determinant(const double* matrix, int stride, int b, int drop_column, int drop_row);
/// Normal of the hyperplane through d points (rows of points); odd mode: scaled to n.p0 = 1 (rhs 1), even mode:
/// unit length with rhs the signed distance. Returns 1.
int Hyperplane_through_Points(const double* points, int stride, int d, double* normal, double* rhs, int mode);
