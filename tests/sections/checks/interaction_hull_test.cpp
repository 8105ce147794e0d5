/*
 * Checks force norms, the hulls built from them, simplex grids and determinants on small cases
 * worked by hand. A norm is looked up by id and passed to the hull builder, whose facets are read
 * back by index as a normal and a right-hand side. The grid and determinant helpers are tested on
 * their own, so a geometric error shows apart from the hull. Hulls and grids go back to their free
 * functions, while the looked-up norms are not freed.
 */
#include "sections/checks/interaction_hull.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ForceNorms, StripInteractionOfNormalForceAndBending)
{
    const FORCE_NORM* norm = Get_Force_Norm(2);
    ASSERT_NE(norm, nullptr);
    struct CASE
    {
        double x[3];
        double norm;
    };
    // n^2 + |m| = 1 on the unit surface; the shear utilisation adds as a von Mises share.
    const CASE cases[] = {
        {{0.5, 0.0, 0.0}, 0.5}, {{0.0, -0.7, 0.0}, 0.7}, {{0.6, 0.64, 0.0}, 1.0},
        {{0.0, 0.0, 0.3}, 0.3}, {{0.0, 0.6, 0.8}, 1.0},  {{-0.6, 0.64, 0.0}, 1.0},
    };
    for (const CASE& c : cases) {
        EXPECT_NEAR(norm->Norm(c.x, nullptr), c.norm, 1e-12);
        // The inverse is the factor that scales the point onto the unit surface: a norm of 0.5
        // gives 2.
        EXPECT_NEAR(Norm_Inverse_at_Point(norm, c.x), 1.0 / c.norm, 1e-12);
    }
    const double zero[6] = {};
    for (int id = 1; id <= 4; ++id) {
        const FORCE_NORM* n = Get_Force_Norm(id);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->Norm(zero, nullptr), 0.0);
        EXPECT_EQ(n->Inverse_Norm(zero, nullptr), 1e10);
    }
    // Plain division would give 1e12 here, so the cap of 1e10 must hold near zero as well as at
    // zero.
    const double tiny[3] = {1e-12, 0.0, 0.0};
    EXPECT_EQ(norm->Inverse_Norm(tiny, nullptr), 1e10);
    EXPECT_EQ(Get_Force_Norm(5), nullptr);
}

TEST(InteractionHull, OneSubdivisionIsThePlaneThroughTheUnitPoints)
{
    // A subdivision count of 0 still yields one facet, here x + y + z = 1 in the positive orthant.
    INTERACTION_HULL* hull = Build_Interaction_Hull(Get_Force_Norm(2), 0);
    ASSERT_NE(hull, nullptr);
    ASSERT_EQ(hull->Facet_Count, 1);
    double rhs = 0.0;
    const double* normal = Get_Hull_Facet(hull, 0, &rhs);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(rhs, 1.0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(normal[k], 1.0, 1e-12);
    }
    // An index past the end returns null and also resets the right-hand side, which still held 1
    // from the call before.
    EXPECT_EQ(Get_Hull_Facet(hull, 1, &rhs), nullptr);
    EXPECT_EQ(rhs, 0.0);
    Free_Interaction_Hull(hull);
}

/// Every facet passes through its vertices on the unit surface and lies inside it; more subdivisions fit closer.
TEST(InteractionHull, FacetsLieInsideTheUnitSurface)
{
    double previous_gap = 1e30;
    for (int s : {2, 3, 6}) {
        INTERACTION_HULL* hull = Build_Interaction_Hull(Get_Force_Norm(2), s);
        ASSERT_NE(hull, nullptr);
        EXPECT_EQ(hull->Facet_Count, s * s);
        EXPECT_GE(hull->Smallest_Centroid_Value, 1.0 - 1e-12);
        const double gap = hull->Largest_Centroid_Value - 1.0;
        EXPECT_LT(gap, previous_gap);
        previous_gap = gap;
        // The axis points (1,0,0), (0,1,0), (0,0,1) satisfy every facet and touch at least one.
        for (int axis = 0; axis < 3; ++axis) {
            double largest = -1e30;
            for (int k = 0; k < hull->Facet_Count; ++k) {
                double rhs = 0.0;
                const double* normal = Get_Hull_Facet(hull, k, &rhs);
                // The dot product of a facet normal with a unit axis point is just that component
                // of the normal.
                EXPECT_LE(normal[axis], rhs + 1e-9);
                largest = std::max(largest, normal[axis] - rhs);
            }
            EXPECT_NEAR(largest, 0.0, 1e-9);
        }
        Free_Interaction_Hull(hull);
    }
    // The full-orthant hull of the symmetric norm covers all 2^d orthants when built as unsymmetric.
    FORCE_NORM both_signs = *Get_Force_Norm(2);
    // The flag is changed on a local copy, so the norm returned by the lookup stays symmetric.
    // Three components give 2^3 = 8 orthants with 3^2 = 9 facets each.
    both_signs.Symmetric = 0;
    INTERACTION_HULL* hull = Build_Interaction_Hull(&both_signs, 3);
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->Facet_Count, 8 * 9);
    Free_Interaction_Hull(hull);
}

TEST(SimplexGrid, SmallSimplicesTileTheSimplex)
{
    SIMPLEX_GRID* grid = New_Simplex_Grid(2, 3);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Simplex_Count, 9);
    const double corners[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double area = 0.0;
    double v[9];
    for (int i = 0; i < grid->Simplex_Count; ++i) {
        ASSERT_EQ(Get_Simplex_Vertices(grid, i, corners, 3, v), 1);
        // Projected onto the first two coordinates the big triangle has area 1/2.
        area += 0.5 * std::fabs((v[3] - v[0]) * (v[7] - v[1]) - (v[6] - v[0]) * (v[4] - v[1]));
    }
    EXPECT_NEAR(area, 0.5, 1e-12);
    EXPECT_EQ(Get_Simplex_Vertices(grid, 9, corners, 3, v), 0);
    Free_Simplex_Grid(grid);
    EXPECT_EQ(New_Simplex_Grid(0, 3), nullptr);
    // The exponent comes first: 2^3 = 8. An exponent of 0 gives 0 here, not 1.
    EXPECT_EQ(Integer_Power(3, 2), 8);
    EXPECT_EQ(Integer_Power(0, 2), 0);
}

TEST(Determinants, LaplaceExpansionMatchesClosedForms)
{
    const double m3[9] = {2, 0, 1, 1, 3, 2, 1, 1, 1};
    // The terms cancel, 2 - 2 = 0, so this also covers a singular matrix.
    EXPECT_NEAR(Matrix_Determinant(m3, 3, 3), 2 * (3 - 2) - 0 + 1 * (1 - 3), 1e-12);
    const int all[3] = {0, 1, 2};
    EXPECT_NEAR(Minor_Determinant(m3, 3, 3, all, all, 0, 0), 3 - 2, 1e-12);
    EXPECT_NEAR(Cofactor_Determinant(m3, 3, 3, 1, 1), 2 - 1, 1e-12);
    double normal[3], rhs = 0.0;
    const double points[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
    // The plane is scaled to a right-hand side of 1, not to a normal of unit length: 0.5 · 2 = 1
    // at each point.
    EXPECT_EQ(Hyperplane_through_Points(points, 3, 3, normal, &rhs, 1), 1);
    EXPECT_NEAR(normal[0], 0.5, 1e-12);
    EXPECT_NEAR(normal[2], 0.5, 1e-12);
    EXPECT_EQ(rhs, 1.0);
}

} // namespace
