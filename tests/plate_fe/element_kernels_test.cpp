// The element kernels against each other and against the element: the type-4 stiffness built
// as the integral of derivative products, the isotropic bending block and the congruence with
// the rotation-field transform equals the stiffness of the element.

#include "plate_fe/elements/element_kernels.h"
#include "plate_fe/elements/element_tables.h"
#include "plate_fe/elements/plate_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const PLATE_MATERIAL STEEL{21000.0, 0.3, 1.0, 23.5, 0.0};

TEST(ElementKernels, BendingStiffnessFromDerivativeProductsEqualsTheElement)
{
    // No two opposite sides are parallel, so the Jacobian determinant differs from point to point;
    // a rectangle would not show a determinant taken at the wrong point.
    const ELEMENT_XY xy{0.0, 0.0, 2.0, 0.2, 1.8, 1.5, 0.1, 1.2};
    constexpr int values = ROTATION_FIELD_VALUES;
    std::vector<double> v(4 * values), c(4);
    for (int p = 0; p < 4; ++p) {
        FIELD_GRADIENTS g;
        ASSERT_EQ(Calc_Field_Gradients(xy, STIFFNESS_POINTS[p].Xi, STIFFNESS_POINTS[p].Eta, g), ELEMENT_OK);
        for (int a = 0; a < ROTATION_FIELD_NODES; ++a) {
            // Each point has one row, with the x and y derivatives of a node side by side. This
            // order must match the two components per node given to the block stiffness below.
            v[p * values + 2 * a] = g.D_x[a];
            v[p * values + 2 * a + 1] = g.D_y[a];
        }
        // Rule weight times determinant is the share of the element's area that belongs to the
        // point.
        c[p] = STIFFNESS_POINTS[p].Weight * g.Det_J;
    }
    // Symmetric matrices are stored as one triangle, n(n + 1)/2 values. The stiffness starts at
    // zero because the block kernel adds to it.
    std::vector<double> g(values * (values + 1) / 2), k_beta(g.size(), 0.0), scratch(values);
    Accumulate_Point_Products(v, values, c, 4, g);
    const double t = STEEL.Thickness, nu = STEEL.Nu;
    // With E = 21000, nu = 0.3 and t = 1 this is 21000 / 10.92 = 1923.08.
    const double d = STEEL.E * t * t * t / (12.0 * (1.0 - nu * nu));
    // The two factors act like Lamé constants: 576.92 and 673.08 here. The first plus twice the
    // second gives d again, the plate's direct bending stiffness.
    Add_Isotropic_Block_Stiffness(g, 2, ROTATION_FIELD_NODES, 2, 0, nu * d, 0.5 * (1.0 - nu) * d, k_beta);
    FIELD_TRANSFORM transform{};
    ASSERT_EQ(Build_Plate_Field_Transform(DISCRETE_KIRCHHOFF_QUAD, xy, ROTATION_FIELD, transform), ELEMENT_OK);
    PACKED_ELEMENT_MATRIX from_kernels{}, element{};
    // Forms T^T K T, which carries the stiffness from the rotation field to the element's own
    // degrees of freedom. SET overwrites the target; ADD and SUBTRACT further down change what it
    // already holds.
    Add_Congruence_Transform(k_beta, transform, from_kernels, values, ELEMENT_DOFS, CONGRUENCE_SET, scratch);
    ASSERT_EQ(Calc_Plate_Element_Stiffness(DISCRETE_KIRCHHOFF_QUAD, xy, STEEL, element), ELEMENT_OK);
    // Entries differ widely in size, so the tolerance is measured against the largest one rather
    // than entry by entry.
    double largest = 0.0;
    for (const double e : element) {
        largest = std::max(largest, std::fabs(e));
    }
    for (int i = 0; i < PACKED_12; ++i) {
        EXPECT_NEAR(from_kernels[i], element[i], 1e-12 * largest) << i;
    }
    // Adding and subtracting the same congruence.
    PACKED_ELEMENT_MATRIX twice = from_kernels;
    // One copy is there already; one more added and two subtracted must leave zero.
    Add_Congruence_Transform(k_beta, transform, twice, values, ELEMENT_DOFS, CONGRUENCE_ADD, scratch);
    Add_Congruence_Transform(k_beta, transform, twice, values, ELEMENT_DOFS, CONGRUENCE_SUBTRACT, scratch);
    Add_Congruence_Transform(k_beta, transform, twice, values, ELEMENT_DOFS, CONGRUENCE_SUBTRACT, scratch);
    for (int i = 0; i < PACKED_12; ++i) {
        EXPECT_NEAR(twice[i], 0.0, 1e-12 * largest) << i;
    }
}

TEST(ElementKernels, JacobianInOneTwoAndThreeDimensions)
{
    // Three geometric nodes whose reference derivatives are the unit vectors: J(i, j) = x_j(i).
    const double jacobian[3][3] = {{2.0, 0.5, 0.0}, {0.0, 3.0, 0.0}, {1.0, 0.0, 4.0}};
    // With unit reference derivatives, node k's coordinates are simply column k of the Jacobian,
    // so any matrix can be prescribed. This one is not symmetric, so a transposed use would fail
    // the check on the derivatives.
    std::vector<double> coordinates(9), geo(9, 0.0);
    for (int k = 0; k < 3; ++k) {
        geo[3 * k + k] = 1.0;
        for (int i = 0; i < 3; ++i) {
            coordinates[3 * k + i] = jacobian[i][k];
        }
    }
    const std::vector<double> field = {1.0, -2.0, 0.5};
    std::vector<double> global(3);
    double det = 0.0;
    ASSERT_EQ(Calc_Jacobian_Derivatives(coordinates, 3, 3, 1, geo, field, global, det), 0);
    // 2 · (3 · 4) - 0.5 · 0 = 24.
    EXPECT_NEAR(det, 24.0, 1e-12);
    for (int j = 0; j < 3; ++j) { // dN/dxi_j = sum_i dN/dx_i J(i, j)
        EXPECT_NEAR(global[0] * jacobian[0][j] + global[1] * jacobian[1][j] + global[2] * jacobian[2][j], field[j],
                    1e-12);
    }
    // A line of length 4 over a reference length of 2: dx/dxi = 0.5 · 4 = 2, so a reference
    // derivative of 1 becomes 0.5.
    const std::vector<double> line_x = {0.0, 4.0}, line_geo = {-0.5, 0.5}, line_field = {1.0};
    ASSERT_EQ(Calc_Jacobian_Derivatives(line_x, 1, 2, 1, line_geo, line_field, global, det), 0);
    EXPECT_EQ(det, 2.0);
    EXPECT_EQ(global[0], 0.5);
    const std::vector<double> reversed = {4.0, 0.0};
    // Swapped nodes make the determinant -2, which is refused with 2; a dimension of 4 is refused
    // with 1.
    EXPECT_EQ(Calc_Jacobian_Derivatives(reversed, 1, 2, 1, line_geo, line_field, global, det), 2);
    EXPECT_EQ(Calc_Jacobian_Derivatives(line_x, 4, 2, 1, line_geo, line_field, global, det), 1);
}

TEST(ElementKernels, DenseProductsAndBlocks)
{
    const double a[6] = {1, 4, 2, 5, 3, 6}; // 2 x 3, column-major: rows (1 2 3), (4 5 6)
    const double x[3] = {1, 0, -1}, z[2] = {1, 2};
    double y[3] = {};
    // Both rows give -2: 1 - 3 and 4 - 6.
    Multiply_Matrix_Vector(a, x, y, 2, 3);
    EXPECT_EQ(y[0], -2.0);
    EXPECT_EQ(y[1], -2.0);
    Multiply_Transposed_Matrix_Vector(a, z, y, 2, 3);
    // The columns weighted with 1 and 2: 1 + 2 · 4 = 9, and 3 + 2 · 6 = 15 for the last.
    EXPECT_EQ(y[0], 9.0);
    EXPECT_EQ(y[2], 15.0);
    double p[4] = {};
    Multiply_Matrix_Transposed(a, a, p, 2, 3, 2); // A A^T
    EXPECT_EQ(p[0], 14.0);
    EXPECT_EQ(p[1], 32.0);
    EXPECT_EQ(p[2], 32.0);
    EXPECT_EQ(p[3], 77.0);
    // A step of 2 walks along a row of the column-major matrix, so this is row one times row two:
    // 4 + 10 + 18 = 32.
    EXPECT_EQ(Dot_Strided(a, 2, a + 1, 2, 3), 32.0);
    // Coupled blocks with the unit component matrix are the scaled diagonal blocks with factor 1.
    const std::vector<double> m = {2.0, -1.0, 3.0}; // packed 2 x 2
    std::vector<double> k1(21, 0.0), k2(21, 0.0);   // packed 6 x 6
    // Two nodes with three degrees of freedom each, starting at offset 1: node values 0 and 1 land
    // on rows 1 and 4, and their second components on rows 2 and 5.
    Add_Scaled_Diagonal_Blocks(m, 2, 2, 3, 1, 1.0, k1);
    Add_Coupled_Blocks(m, 2, 2, 3, 1, std::vector<double>{1, 0, 0, 1}, k2);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(k1[2], 2.0);              // (1, 1)
    // Counted from zero, entry (i, j) of the upper triangle lies at j(j + 1)/2 + i, so (1, 4) is
    // at 10 + 1 = 11.
    EXPECT_EQ(k1[4 * 5 / 2 + 1], -1.0); // (1, 4)
}

TEST(ElementKernels, TypeTableAndShapeValuesOfItsRules)
{
    EXPECT_EQ(Element_Type_Row(0), nullptr);
    EXPECT_EQ(Element_Type_Row(9), nullptr);
    EXPECT_EQ(Element_Type_Row(4)->Stiffness_Rule, 18);
    // Having a row does not mean that the shape values of its rule are available, as type 6 shows.
    EXPECT_FALSE(Rule_Values_Are_Known(Element_Type_Row(6)->Result_Rule));
    EXPECT_TRUE(Rule_Values_Are_Known(Element_Type_Row(8)->Result_Rule));
    // Rows are five values apart although four nodes fill them, which checks that the spacing is
    // taken from the argument.
    std::vector<double> values(4 * 5, 0.0);
    int count = 0;
    ASSERT_EQ(Get_Rule_Shape_Values(4, 5, values, count), 0);
    ASSERT_EQ(count, 4);
    // About 0.622, the value of a corner's bilinear shape function at the Gauss point nearest to
    // it. Finding it at index p shows that points and nodes are numbered in the same order.
    const double near = 0.25 * (1 + 1 / std::sqrt(3.0)) * (1 + 1 / std::sqrt(3.0));
    for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(values[5 * p] + values[5 * p + 1] + values[5 * p + 2] + values[5 * p + 3], 1.0, 1e-15);
        EXPECT_NEAR(values[5 * p + p], near, 1e-15);
    }
    ASSERT_EQ(Get_Rule_Shape_Values(3, 3, values, count), 0);
    EXPECT_EQ(count, 3);
    // In the three-point rule the first point gives its large share to the third node, so here
    // points do not follow the node order.
    EXPECT_NEAR(values[2], 2.0 / 3.0, 1e-15);
    // A rule number of 0 is refused with 1.
    EXPECT_EQ(Get_Rule_Shape_Values(0, 3, values, count), 1);
}

} // namespace
