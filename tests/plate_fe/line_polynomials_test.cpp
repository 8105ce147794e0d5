// Polynomial sets, field interpolation along a segment and the rotation spring of a line,
// against states whose values along the segment are known in closed form.

#include "plate_fe/elements/line_terms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LinePolynomials, HornerAndTheLagrangeSetsOfTheLine)
{
    // (1 - x)(1 - y) = 1 - x - y + xy: block of y^0 (1, -1), block of y^1 (-1, 1).
    const std::vector<double> bilinear = {1.0, -1.0, -1.0, 1.0};
    EXPECT_NEAR(Eval_Tensor_Polynomial(2, 1, bilinear, 0.3, 0.6), 0.7 * 0.4, 1e-15);
    EXPECT_NEAR(Eval_Tensor_Polynomial(1, 1, bilinear, 0.3, 0.6), 0.7, 1e-15);
    struct CASE
    {
        SHAPE_SET Set;
        int Functions;
    };
    for (const CASE c : {CASE{FE_POLYNOM_LINE3, 3}, CASE{FE_POLYNOM_LINE4, 4}}) {
        for (int j = 0; j < c.Functions; ++j) {
            for (int node = 0; node < c.Functions; ++node) {
                const double x = double(node) / (c.Functions - 1);
                EXPECT_NEAR(Eval_Shape_Function(c.Set, j, x, 0.7), j == node ? 1.0 : 0.0, 1e-14) << j << node;
            }
        }
        EXPECT_EQ(Eval_Shape_Function(c.Set, c.Functions, 0.5, 0.0), 0.0);
    }
}

TEST(LinePolynomials, DeflectionsAtTheSegmentEnds)
{
    // The state w = 0.1 + 0.02 x - 0.03 y (exact in the element fields) on a 2 x 1 cell.
    const ELEMENT_XY xy{0.0, 0.0, 2.0, 0.0, 2.0, 1.0, 0.0, 1.0};
    ELEMENT_VECTOR u{};
    for (int n = 0; n < 4; ++n) {
        u[3 * n] = 0.1 + 0.02 * xy[2 * n] - 0.03 * xy[2 * n + 1];
        u[3 * n + 1] = 0.02;
        u[3 * n + 2] = -0.03;
    }
    const LINE_SEGMENT segment{0.25, 0.1, 0.75, 0.9};
    const SEGMENT_RECORD record{1.0, 1.0, 0.0, 0.0, 0.0};
    for (const int type : {DISCRETE_KIRCHHOFF_QUAD, 2}) {
        std::array<double, 2> w{};
        ASSERT_EQ(Eval_Line_Segment_Deflections(type, xy, segment, record, u, w), ELEMENT_OK) << type;
        EXPECT_NEAR(w[0], 0.1 + 0.02 * 0.5 - 0.03 * 0.1, 1e-14) << type;
        EXPECT_NEAR(w[1], 0.1 + 0.02 * 1.5 - 0.03 * 0.9, 1e-14) << type;
    }
    std::array<double, 2> w{};
    EXPECT_EQ(Eval_Line_Segment_Deflections(3, xy, segment, record, u, w), ELEMENT_BAD_TYPE);
    int dump = 7;
    Get_FE_Dump_Switch(dump);
    EXPECT_EQ(dump, 0);
}

TEST(LinePolynomials, RotationSpringOfALine)
{
    // Segment along the lower edge of the cell, length 2: beta_x = beta_y = xi (the unit-square x)
    // changes by 1/2 per unit length along it, so t.beta' = n.beta' = 1/2 and the energy
    // 1/2 int (c/4 + d/4) ds over 2 gives beta^T M beta = (c + d)/2; a constant field gives 0.
    const LINE_SEGMENT segment{0.0, 0.0, 1.0, 0.0};
    const SEGMENT_RECORD record{2.0, 1.0, 0.0, 0.0, 0.0};
    const double c = 3.0, d = 5.0;
    constexpr double field_x[8] = {0, 0.5, 1, 1, 1, 0.5, 0, 0};
    std::vector<double> m(16 * 17 / 2, 0.0);
    ASSERT_EQ(Add_Line_Rotation_Stiffness(DISCRETE_KIRCHHOFF_QUAD, segment, record, c, d, m), ELEMENT_OK);
    std::vector<double> linear(16), constant(16, 1.0), mb(16);
    for (int a = 0; a < 8; ++a) {
        linear[2 * a] = linear[2 * a + 1] = field_x[a];
    }
    const auto energy = [&](const std::vector<double>& beta) {
        Multiply_Packed_Symmetric(m.data(), beta.data(), mb.data(), 16, 0);
        double e = 0.0;
        for (int i = 0; i < 16; ++i) {
            e += beta[i] * mb[i];
        }
        return e;
    };
    EXPECT_NEAR(energy(linear), 0.5 * (c + d), 1e-12);
    EXPECT_NEAR(energy(constant), 0.0, 1e-12);
    EXPECT_EQ(Add_Line_Rotation_Stiffness(3, segment, record, c, d, m), ELEMENT_BAD_TYPE);
}

} // namespace
