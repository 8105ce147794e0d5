// Closed-form plastic interaction of standard shapes against the formulas by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "sections/checks/shape_interaction.h"

namespace {

constexpr double f = 235000.0; // kN/m²

/// A doubly symmetric I: A = 0.0116 m², h_S = 0.38 m, s = 0.01 m, W_pl = 0.001844 m³.
INTERACTION_SHAPE_VALUES Type_1_Shape()
{
    return {0.0116, 0.38, 0.01, 0.001844, f, 0.0};
}

TEST(Shape_Interaction, Type_1_Table_16)
{
    const INTERACTION_SHAPE_VALUES s = Type_1_Shape();
    const double M_pl = 0.001844 * f;
    const double V_for = 0.38 * 0.01 * f / std::sqrt(3.0); // V at v = 1
    double M_red = 0.0, U = 0.0;
    int exceeded = 0;
    INTERACTION_LIMITS limits;
    // n = 0.05, v = 0.5: M_red = M_pl·(1 − 0.185)/0.88.
    const double N = -0.05 * 0.0116 * f;
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, N, 100.0, 0.5 * V_for, s, 1, &M_red, &exceeded, &U, &limits), 0);
    EXPECT_NEAR(M_red, M_pl * (1.0 - 0.185) / 0.88, 1e-9);
    EXPECT_NEAR(U, 0.5, 1e-12);
    EXPECT_EQ(exceeded, 0);
    // v = 1.01: refused against 0.9.
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, N, 100.0, 1.01 * V_for, s, 1, &M_red, &exceeded, &U, &limits), 2);
    EXPECT_NEAR(U, 1.01 / 0.9, 1e-9);
    EXPECT_NEAR(limits.Ratio, 1.01, 1e-12);
    EXPECT_EQ(limits.Limit, 0.9);
    EXPECT_EQ(M_red, 100.0);
    // Unknown types.
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, N, 100.0, 0, s, 6, &M_red, &exceeded, &U, nullptr), -1);
    EXPECT_EQ(U, 0.0);
}

TEST(Shape_Interaction, Types_3_to_5)
{
    double M_red = 0.0, U = 0.0;
    int exceeded = 0;
    // Type 3 without N and V: M_red = h_S·(2 − a)·f·A/4.
    const INTERACTION_SHAPE_VALUES t3{0.0116, 0.0036, 0.38, 0.0, f, 0.0};
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, 0, -50.0, 0, t3, 3, &M_red, &exceeded, &U, nullptr), 0);
    const double a = 0.0036 / 0.0116;
    EXPECT_NEAR(M_red, -0.38 * (2.0 - a) * f * 0.0116 / 4.0, 1e-9);
    // Type 4: n = a keeps M_pl; n = 0.9995 is refused (limit 0.999).
    const INTERACTION_SHAPE_VALUES t4{0.004, 0.0036, 0.2, 0.0, f, 1.0e6};
    const double N_pl = f * 0.0116;
    const double a4 = 0.0036 / 0.0116;
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, a4 * N_pl, 1.0, 0, t4, 4, &M_red, &exceeded, &U, nullptr), 0);
    EXPECT_NEAR(M_red, 0.2 * (1.0 - a4) * N_pl / 4.0, 1e-9);
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, 0.9995 * N_pl, 1.0, 0, t4, 4, &M_red, &exceeded, &U, nullptr), 1);
    // Type 5 with N = 0: M_pl = d_M·π·f·d_M·t/π, capped at 1.25·f·W.
    const INTERACTION_SHAPE_VALUES t5{0.2, 0.01, 0.0, 0.0, f, 300.0};
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, 0, 10.0, 0, t5, 5, &M_red, &exceeded, &U, nullptr), 0);
    EXPECT_NEAR(M_red, std::min(0.2 * 0.2 * 0.01 * f, 1.25 * f * 300.0e-6), 1e-9);
    EXPECT_EQ(Transfer_Sign(3.0, -0.0), 3.0);
    EXPECT_EQ(Transfer_Sign(3.0, -1.0), -3.0);
}

TEST(Shape_Interaction, Type_2_Tension_Beyond_N_pl)
{
    const INTERACTION_SHAPE_VALUES t2{0.004, 0.004, 0.0036, 0.38, f, 0.0};
    double M_red = 0.0, U = 0.0;
    int exceeded = 0;
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, 1.1 * f * 0.0116, 1.0, 0, t2, 2, &M_red, &exceeded, &U, nullptr), 3);
    EXPECT_LT(U, 0.0);
    // Pure bending of the doubly symmetric case, stress blocks: flanges a·h_S·N_pl, web (w/4)·h_S·N_pl.
    EXPECT_EQ(Calc_Standard_Shape_Interaction(0, 0, 1.0, 0, t2, 2, &M_red, &exceeded, &U, nullptr), 0);
    const double A = 0.0116;
    EXPECT_NEAR(M_red, 0.38 * f * A * (0.004 / A + 0.0036 / A / 4.0), 1e-9);
}

} // namespace
