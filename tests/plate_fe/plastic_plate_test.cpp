// Elasto-plastic bending of a unit strip against the closed form of an elastic - perfectly
// plastic rectangle: at twice the first-yield curvature the elastic core is t/4 and
// m = f_y t²/4 (1 - (1/3)(1/2)²) = (11/12) f_y t²/4.

#include "plate_fe/elements/plastic_plate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const PLATE_MATERIAL PLATE{21000.0, 0.3, 2.0, 23.5, 0.0};

/// Curvature values of a strip bent about y with no stress across it (sigma_y = 0):
/// kappa_y = -nu kappa_x, face stress E kappa_x t/2.
CURVATURE_VALUES Uniaxial(double face_stress)
{
    const double kappa = face_stress / (PLATE.E * 0.5 * PLATE.Thickness);
    return {-1000.0 * kappa, 1000.0 * PLATE.Nu * kappa, 0.0};
}

TEST(PlasticPlate, StripAtTwiceFirstYieldCarriesElevenTwelfthsOfThePlasticMoment)
{
    for (const double sign : {1.0, -1.0}) {
        const CURVATURE_VALUES c = Uniaxial(sign * 2.0 * PLATE.F_y);
        MOMENT_VALUES m{};
        ASSERT_TRUE(Calc_Elastic_Moments(PLATE, c, m));
        PLASTIC_NODE_STATE state;
        ASSERT_TRUE(Eval_Node_Plastic_State(PLATE, c, 0.0, 0.0, m, state));
        const double t = PLATE.Thickness;
        EXPECT_NEAR(std::fabs(m[0]), 11.0 / 12.0 * PLATE.F_y * t * t / 4.0, 1e-9);
        EXPECT_NEAR(m[1], 0.0, 1e-9);
        EXPECT_NEAR(state.Plastic_Depth, 0.5, 1e-12);
        // Twice the first-yield strain f_y/E, in per mille, whatever the sign of the bending.
        EXPECT_NEAR(state.Edge_Strain, 2.0 * PLATE.F_y / PLATE.E * 1000.0, 1e-9);
    }
}

TEST(PlasticPlate, FaceStressAtTheStrengthIsStillElasticAndShearReducesIt)
{
    const CURVATURE_VALUES c = Uniaxial(PLATE.F_y);
    MOMENT_VALUES m{};
    Calc_Elastic_Moments(PLATE, c, m);
    const MOMENT_VALUES elastic = m;
    PLASTIC_NODE_STATE state;
    Eval_Node_Plastic_State(PLATE, c, 0.0, 0.0, m, state);
    EXPECT_EQ(m, elastic);
    EXPECT_EQ(state.Plastic_Depth, 0.0);
    // A shear force beyond the shear strength leaves no strength at all (f_y,min = 0).
    const double tau_y = PLATE.F_y / std::sqrt(3.0);
    EXPECT_FALSE(Eval_Node_Plastic_State(PLATE, c, 1.1 * tau_y * PLATE.Thickness, 0.0, m, state));
    EXPECT_EQ(state.Plastic_Depth, 0.0);
    // Equal curvatures, no twist: edge strain k t/2 1000.
    EXPECT_NEAR(Calc_Edge_Strain({-1.0, -1.0, 0.0}, 2.0), 1.0, 1e-12);
}

TEST(PlasticPlate, ElementCorrectionOnlyWhereThePlateYields)
{
    const ELEMENT_XY xy{0, 0, 1, 0, 1, 1, 0, 1};
    PLASTIC_CORRECTION c;
    Calc_Element_Plastic_Correction_Ex(xy, PLATE, ELEMENT_VECTOR{}, 0.0, 0.0, 1.0, c);
    EXPECT_FALSE(c.Plastic);
    // w = -k x²/2 with the face stress at three times f_y: plastic, and the correction softens.
    const double kappa = 3.0 * PLATE.F_y * (1.0 - PLATE.Nu * PLATE.Nu) / (PLATE.E * 0.5 * PLATE.Thickness);
    ELEMENT_VECTOR u{};
    const double x[4] = {0, 1, 1, 0};
    for (int n = 0; n < 4; ++n) {
        u[3 * n] = -0.5 * kappa * x[n] * x[n];
        u[3 * n + 1] = -kappa * x[n];
    }
    Calc_Element_Plastic_Correction_Ex(xy, PLATE, u, 0.0, 0.0, 1.0, c);
    ASSERT_TRUE(c.Plastic);
    EXPECT_EQ(c.Error, PLASTIC_OK);
    double energy = 0.0;
    ELEMENT_VECTOR ku{};
    Multiply_Packed_Symmetric(c.K.data(), u.data(), ku.data(), ELEMENT_DOFS, 0);
    for (int i = 0; i < ELEMENT_DOFS; ++i) {
        energy += u[i] * ku[i];
    }
    EXPECT_LT(energy, 0.0);
}

TEST(PlasticPlate, ElementStateAtTheCornersOfAPureBendingState)
{
    // w = -k x²/2: beta_x = -k x, constant curvature k about y at every corner, face stress 3 f_y.
    const ELEMENT_XY xy{0, 0, 1, 0, 1, 1, 0, 1};
    const double kappa = 3.0 * PLATE.F_y * (1.0 - PLATE.Nu * PLATE.Nu) / (PLATE.E * 0.5 * PLATE.Thickness);
    ELEMENT_VECTOR u{};
    const double x[4] = {0, 1, 1, 0};
    for (int n = 0; n < 4; ++n) {
        u[3 * n] = -0.5 * kappa * x[n] * x[n];
        u[3 * n + 1] = -kappa * x[n];
    }
    POINT_CURVATURES from_u{}, from_beta{};
    ASSERT_TRUE(Calc_Corner_Curvatures(xy, u, from_u));
    // The same curvatures from the rotation field beta = T u.
    FIELD_TRANSFORM t{};
    ASSERT_EQ(Build_Plate_Field_Transform(DISCRETE_KIRCHHOFF_QUAD, xy, ROTATION_FIELD, t), ELEMENT_OK);
    ROTATION_VALUES beta{};
    for (int r = 0; r < ROTATION_FIELD_VALUES; ++r) {
        for (int c = 0; c < ELEMENT_DOFS; ++c) {
            beta[r] += t[std::size_t(c) * ROTATION_FIELD_VALUES + r] * u[c];
        }
    }
    ASSERT_EQ(Calc_Curvatures_at_Result_Points(xy, beta, from_beta), ELEMENT_OK);
    CORNER_RESULTANTS elastic{};
    ASSERT_TRUE(Calc_Moments_from_Curvatures(PLATE, from_u, elastic));
    std::array<MOMENT_VALUES, 4> moments{};
    for (int k = 0; k < 4; ++k) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(from_beta[k][r], from_u[k][r], 1e-9);
        }
        EXPECT_NEAR(from_u[k][0], 1000.0 * kappa, 1e-9);
        moments[k] = {elastic[k].M_x, elastic[k].M_y, elastic[k].M_xy};
        EXPECT_EQ(elastic[k].Q_x, 0.0);
    }
    std::array<PLASTIC_NODE_STATE, 4> states{};
    int status = -1;
    EXPECT_TRUE(Eval_Element_Plastic_State(xy, PLATE, u, CORNER_RESULTANTS{}, moments, states, status));
    EXPECT_EQ(status, 0);
    // Faces at sigma_x = 3 f_y, sigma_y = nu sigma_x: von Mises r = 3 sqrt(1 - nu + nu²) times f_y,
    // elastic core z_e = (t/2)/r; capped layers carry s_x z_e, so m_x = s_x (z_e t²/4 - z_e³/3).
    const double t_plate = PLATE.Thickness, nu = PLATE.Nu;
    const double r = 3.0 * std::sqrt(1.0 - nu + nu * nu);
    const double z_e = 0.5 * t_plate / r;
    const double s_x = 3.0 * PLATE.F_y / (0.5 * t_plate);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(states[k].Plastic_Depth, 1.0 - 1.0 / r, 1e-9) << k;
        EXPECT_NEAR(std::fabs(moments[k][0]), s_x * (z_e * t_plate * t_plate / 4.0 - z_e * z_e * z_e / 3.0), 1e-9) << k;
    }

    // The corner-record entry takes the mean corner shear as the centre shear.
    CORNER_RESULTANTS records{};
    for (PLATE_RESULTANTS& r : records) {
        r.Q_x = 0.5 * PLATE.F_y / std::sqrt(3.0) * t_plate;
    }
    PLASTIC_CORRECTION by_records, by_centre;
    Calc_Element_Plastic_Correction(xy, PLATE, u, records, 1.0, by_records);
    Calc_Element_Plastic_Correction_Ex(xy, PLATE, u, records[0].Q_x, 0.0, 1.0, by_centre);
    ASSERT_TRUE(by_records.Plastic);
    EXPECT_EQ(by_records.K, by_centre.K);
    EXPECT_EQ(by_records.F, by_centre.F);
}

} // namespace
