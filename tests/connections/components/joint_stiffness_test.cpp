// Stiffness coefficients, effective row stiffness, lever arm and rotational stiffness of an end-plate joint
// (EN 1993-1-8 6.3, Table 6.11) against hand calculations.
//
// The joint: a beam-to-column joint with a flush end plate t_p = 20 mm and one tension row of two M20 10.9 bolts
// at h_r = 250 mm below the centre of compression; column web t_wc = 10 mm, d_c = 200 mm, A_vc = 3000 mm², flange
// t_fc = 18 mm; T-stub rows l_eff = 220 mm, m = 35 mm (column) and l_eff = 200 mm, m = 40 mm (end plate).

#include "connections/components/basic_components.h"
#include "connections/components/joint_stiffness.h"
#include "connections/components/stiffness_coefficients.h"
#include "connections/joint/joint_defaults.h"
#include "standards/materials/fastener_resistance.h"

#include "component_fixtures.h"
#include "report/text/paragraph_writer.h"
#include "support/test_paths.h"

#include <cmath>
#include <memory>
#include <string>

namespace components_test {
namespace {

constexpr double E = 210000.0;
constexpr double h_r = 250.0;

class JOINT_STIFFNESS : public COMPONENT_TEST
{
  protected:
    void SetUp() override
    {
        COMPONENT_TEST::SetUp();
        joint = std::make_unique<JOINT>();
        Init_Joint(joint.get());
        JOINT_GEOMETRY& g = joint->Geometry;
        g.Joint_Kind = JOINT_BEAM_TO_COLUMN;
        g.Column_Stiffener_Count = 0;
        g.Column_Web_Plate_Count = 0;
        g.Column_Profile.t_w = 10.0;
        g.Column_Profile.t_fo = 18.0;
        g.Column_Profile.values.d_w = 200.0;
        g.Column_Profile.values.A_vz = 3000.0;
        JOINT_SIDE& s = g.Side[0];
        s.Connection_Kind = CONNECTION_END_PLATE;
        s.Separation_Layer = SEPARATION_LAYER_NONE;
        s.Bolts_per_Row = 2;
        s.Bolt_Row_Count = 1;
        s.End_Plate = S235_Plate(20.0, 400.0);
        s.Packing_Plate_Used = 0;
        Reset_Fastener_to_Defaults(&s.Fastener);
        s.Fastener.Slip_Resistant = 0;
        JOINT_SIDE_RESULT& r = results[0];
        r.Active_Components = 0xFFFFFF;
        r.Beta = 1.0;
        r.B_eff_c_wc = 250.0;
        r.Bolt_Count = 2;
        r.Column_Row_Tension_Rows[0] = 1;
        r.End_Plate_Row_Tension_Rows[0] = 1;
        r.Column_Flange_Row[0] = {220.0, 0.0, 0.0, 35.0};
        r.End_Plate_Row[0] = {200.0, 0.0, 0.0, 40.0};
        r.Beam_Profile.h = 300.0;
        r.Beam_Profile.t_fo = r.Beam_Profile.t_fu = 10.0;
        r.Beam_Profile.values.z_s = 150.0;
        r.First_Row_Distance = 45.0;
        r.Row_Bolt_Count[0] = 2;
        r.Tension_Row_Count[0] = r.Tension_Row_Count[1] = 1;
        r.Row_Lever_Arm[0] = h_r;
        r.End_Plate_Row_Active[0] = 1;
        r.E = E;
        r.M_Ed = 100e6;
        r.M_j_Rd = 100e6;
        results[1].M_Ed = 0.0;
    }
    double k(int component) const
    {
        return Calc_Stiffness_Coefficient(joint->Geometry, 0, 0, component, &results[0], nullptr, 0);
    }
    double L_b() const
    {
        return Calc_Bolt_Elongation_Length(joint->Geometry.Side[0].Fastener, 18.0 + 20.0, nullptr, 0);
    }
    std::unique_ptr<JOINT> joint;
    JOINT_SIDE_RESULT results[2];
};

TEST_F(JOINT_STIFFNESS, Coefficients_of_Table_6_11)
{
    // z = h_b + h_po − e_o − t_fu/2 for one tension row.
    const double z = 300.0 - 45.0 - 5.0;
    EXPECT_NEAR(Calc_Lever_Arm(joint->Geometry, 0, &results[0], nullptr, nullptr, nullptr, 0), z, 1e-9);
    EXPECT_NEAR(k(COMPONENT_COLUMN_WEB_SHEAR), 0.38 * 3000.0 / (1.0 * z), 1e-9);
    EXPECT_NEAR(k(COMPONENT_COLUMN_WEB_COMPRESSION), 0.7 * 250.0 * 10.0 / 200.0, 1e-9);
    EXPECT_NEAR(k(COMPONENT_COLUMN_WEB_TENSION), 0.7 * 220.0 * 10.0 / 200.0, 1e-9);
    EXPECT_NEAR(k(COMPONENT_COLUMN_FLANGE_BENDING), 0.9 * 220.0 * std::pow(18.0 / 35.0, 3.0), 1e-9);
    EXPECT_NEAR(k(COMPONENT_END_PLATE_BENDING), 0.9 * 200.0 * std::pow(20.0 / 40.0, 3.0), 1e-9);
    EXPECT_NEAR(k(COMPONENT_BOLTS_TENSION), 1.6 * joint->Geometry.Side[0].Fastener.A_s / L_b(), 1e-9);
    EXPECT_DOUBLE_EQ(k(COMPONENT_BEAM_WEB_TENSION), Rigid_Stiffness);

    // A component without its bit is rigid; equal moments leave the web panel out.
    results[0].Active_Components &= ~(1 << (COMPONENT_COLUMN_WEB_COMPRESSION - 1));
    EXPECT_DOUBLE_EQ(k(COMPONENT_COLUMN_WEB_COMPRESSION), Rigid_Stiffness);
    results[0].Beta = 0.0;
    STREAM list(std::tmpfile());
    EXPECT_DOUBLE_EQ(
        Calc_Stiffness_Coefficient(joint->Geometry, 0, 0, COMPONENT_COLUMN_WEB_SHEAR, &results[0], list.get(), 1),
        Rigid_Stiffness);
    End_OLI_Paragraph(list.get());
    EXPECT_NE(Contents_of(list.get()).find("irrelevant"), std::string::npos);
}

TEST_F(JOINT_STIFFNESS, Effective_Row_Stiffness_and_Equivalent_Lever_Arm)
{
    const double sum = 1.0 / k(COMPONENT_COLUMN_WEB_TENSION) + 1.0 / k(COMPONENT_COLUMN_FLANGE_BENDING) +
                       1.0 / k(COMPONENT_END_PLATE_BENDING) + 1.0 / k(COMPONENT_BOLTS_TENSION);
    const double k_eff = Calc_Effective_Row_Stiffness(joint->Geometry, 0, 0, &results[0], nullptr, 0);
    EXPECT_NEAR(k_eff, 1.0 / sum, 1e-9);
    // One row: z_eq is its lever arm, k_eq its stiffness.
    EXPECT_NEAR(Calc_Equivalent_Lever_Arm(joint->Geometry, 0, &results[0], nullptr, 0), h_r, 1e-9);
    EXPECT_NEAR(Calc_Equivalent_Stiffness(joint->Geometry, 0, &results[0], nullptr, 0), k_eff, 1e-9);

    // A second row whose components are all rigid is left out of z_eq.
    JOINT_SIDE_RESULT& r = results[0];
    r.Tension_Row_Count[0] = r.Tension_Row_Count[1] = 2;
    r.Active_Components = 0;
    EXPECT_DOUBLE_EQ(Calc_Effective_Row_Stiffness(joint->Geometry, 0, 1, &r, nullptr, 0), 0.0); // row 2 is inactive
    r.End_Plate_Row_Active[1] = 1;
    EXPECT_DOUBLE_EQ(Calc_Effective_Row_Stiffness(joint->Geometry, 0, 1, &r, nullptr, 0), Rigid_Stiffness);
    r.Active_Components = 0xFFFFFF;
    r.Column_Row_Tension_Rows[1] = 0; // a needed coefficient of 0: the row stiffness cannot be formed
    EXPECT_DOUBLE_EQ(Calc_Effective_Row_Stiffness(joint->Geometry, 0, 1, &r, nullptr, 0), Stiffness_Error);
    EXPECT_DOUBLE_EQ(Calc_Equivalent_Lever_Arm(joint->Geometry, 0, &r, nullptr, 0), Stiffness_Error);
}

TEST_F(JOINT_STIFFNESS, Rotational_Stiffness)
{
    const double sum = 1.0 / k(COMPONENT_COLUMN_WEB_SHEAR) + 1.0 / k(COMPONENT_COLUMN_WEB_COMPRESSION) +
                       1.0 / k(COMPONENT_COLUMN_WEB_TENSION) + 1.0 / k(COMPONENT_COLUMN_FLANGE_BENDING) +
                       1.0 / k(COMPONENT_END_PLATE_BENDING) + 1.0 / k(COMPONENT_BOLTS_TENSION);
    const double S_j_ini = E * h_r * h_r / sum;
    STREAM list(std::tmpfile());
    ASSERT_EQ(Calc_Rotational_Stiffness(*joint, 0, results, list.get(), 2), 0);
    End_OLI_Paragraph(list.get());
    EXPECT_NEAR(results[0].S_j_ini, S_j_ini, 1e-6 * S_j_ini);
    // M_j,Ed = M_j,Rd: μ = (1.5)^2.7 = 2.99 (EN 1993-1-8 6.3.1 (6)).
    EXPECT_NEAR(results[0].S_j_Rd, S_j_ini / std::pow(1.5, 2.7), 1e-6 * S_j_ini);
    EXPECT_NEAR(results[0].Rotation, 100e6 / results[0].S_j_Rd, 1e-12);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("Anfangsrotationssteifigkeit"), std::string::npos) << text;
    if (std::FILE* look = std::fopen((test_support::Binary_Dir() / "screenshots" / "joint_stiffness.OLI").c_str(),
                                     "wb")) { // for a look by eye: build/listview FILE --pdf OUT
        std::fwrite(text.data(), 1, text.size(), look);
        std::fclose(look);
    }

    // Up to 2/3 M_j,Rd the stiffness is the initial one; equal moments on both sides leave k_1 out.
    results[0].M_Ed = 2.0 / 3.0 * 100e6;
    results[1].M_Ed = results[0].M_Ed;
    ASSERT_EQ(Calc_Rotational_Stiffness(*joint, 0, results, nullptr, 0), 0);
    const double without_k1 = sum - 1.0 / k(COMPONENT_COLUMN_WEB_SHEAR);
    EXPECT_NEAR(results[0].S_j_ini, E * h_r * h_r / without_k1, 1e-6 * S_j_ini);
    EXPECT_DOUBLE_EQ(results[0].S_j_Rd, results[0].S_j_ini);

    // A coefficient that cannot be formed stores nothing.
    results[0].S_j_ini = 7.0;
    results[0].End_Plate_Row[0].M = 0.0;
    EXPECT_EQ(Calc_Rotational_Stiffness(*joint, 0, results, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(results[0].S_j_ini, 7.0);
}

} // namespace
} // namespace components_test
