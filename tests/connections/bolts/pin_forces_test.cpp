// Actions on a pin and its serviceability resistances (EN 1993-1-8 3.13, Table 3.10) against hand calculations.

#include "connections/bolts/pin_forces.h"

#include "connections/connection_fixtures.h"

#include <cmath>

namespace connections_test {
namespace {

class PIN_FORCES : public CONNECTION_TEST
{
  protected:
    void SetUp() override
    {
        CONNECTION_TEST::SetUp();
        factors.Gamma_M6_ser = 1.0;
        joint.Fastener.Kind = FASTENER_PIN;
        joint.Fastener.Plate = Plate(31.0, 300.0, 500.0); // d0 = 31 mm
        joint.Fastener.Plate.B = 30.0;                    // d = 30 mm
        joint.Shear_Planes = 2;
        joint.Plate_1 = Plate(10.0);
        joint.Plate_2 = Plate(10.0);
        joint.F_v_Ed = 100000.0;
        joint.F_v_Ed_ser = 60000.0;
    }
    double M = 0.0, V = 0.0;
};

TEST_F(PIN_FORCES, Load_share_and_earlier_model)
{
    EXPECT_EQ(Calc_Pin_Load_Share(joint), 0.5);
    EC3_NAD_Version = 1;
    EXPECT_EQ(Calc_Pin_Load_Share(joint), 0.5);
    joint.Eye_Bar_Clearance = 5.0;
    EXPECT_NEAR(Calc_Pin_Load_Share(joint), 40.0 / 60.0, 1e-12);

    // Earlier edition: M_Ed = F (t1 + 4 Δt + 2 t2)/8 and F_v,Ed = F whatever the situation.
    EC3_NAD_Version = 0;
    for (const int situation : {0, 3}) {
        Calc_Pin_Moment_and_Shear(joint, situation, 0, &M, &V, nullptr, 0);
        EXPECT_NEAR(M, 100000.0 * 50.0 / 8.0 * 0.001, 1e-9);
        EXPECT_EQ(V, 100000.0);
    }
    Calc_Pin_Moment_and_Shear(joint, 0, 1, &M, nullptr, nullptr, 0);
    EXPECT_NEAR(M, 60000.0 * 50.0 / 8.0 * 0.001, 1e-9);
    STREAM list(std::tmpfile());
    EXPECT_EQ(Calc_Eye_Bar_2_Bearing_Force(joint, 0, list.get(), 1), 50000.0);
    EXPECT_NE(Contents_of(list.get()).find("0.500"), std::string::npos);

    // Not a pin: no actions.
    joint.Fastener.Kind = FASTENER_BOLT;
    Calc_Pin_Moment_and_Shear(joint, 0, 0, &M, &V, nullptr, 0);
    EXPECT_EQ(M, 0.0);
    EXPECT_EQ(V, 0.0);
}

TEST_F(PIN_FORCES, Four_situations_of_the_later_edition)
{
    EC3_NAD_Version = 1;
    joint.Eye_Bar_Clearance = 5.0;
    const double F = 100000.0, t1 = 10.0, t2 = 10.0, dt = 5.0, alpha = 2.0 / 3.0;
    struct CASE
    {
        int situation;
        double M_Nmm, V;
    };
    for (const CASE c : {CASE{0, F * (t1 + 4 * dt + 2 * t2) / 8, 0.0}, CASE{1, F * (t2 + 2 * dt) / 4, F / 2},
                         CASE{2, alpha * F * t2 / 2, alpha * F},
                         CASE{3, (1 - alpha) * F * (t2 + 4 * dt) / 2, (1 - alpha) * F}, CASE{7, 0.0, 0.0}}) {
        Calc_Pin_Moment_and_Shear(joint, c.situation, 0, &M, &V, nullptr, 0);
        EXPECT_NEAR(M, c.M_Nmm * 0.001, 1e-9) << c.situation;
        EXPECT_NEAR(V, c.V, 1e-9) << c.situation;
    }
    STREAM list(std::tmpfile());
    Calc_Pin_Moment_and_Shear(joint, 0, 0, &M, &V, list.get(), 2);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("Scherkraft:  F╬\\v,Ed╬r = 0\n"), std::string::npos) << text;
}

TEST_F(PIN_FORCES, Serviceability_bearing)
{
    // EN 1993-1-8 (3.13): σ_h,Ed = 0.591 √(E F (d0 − d)/(d² t)) with F = 60 kN on eye bar 1.
    EXPECT_EQ(Calc_Pin_Bearing_Stress(&joint, nullptr, 0, PIN_EYE_BAR_1), 0);
    EXPECT_NEAR(joint.Results.Sigma_h_Ed, 0.591 * std::sqrt(210000.0 * 60000.0 * 1.0 / (900.0 * 10.0)), 1e-9);
    // Each plate of eye bar 2 of a double-shear pin carries half.
    Calc_Pin_Bearing_Stress(&joint, nullptr, 0, PIN_EYE_BAR_2);
    EXPECT_NEAR(joint.Results.Sigma_h_Ed_2, 0.591 * std::sqrt(210000.0 * 30000.0 / 9000.0), 1e-9);
    // (3.14): f_h,Rd = 2.5 min(f_y, f_yp)/γ_M6,ser; Table 3.10: F_b,Rd,ser = 0.6 t d f_y/γ_M6,ser.
    EXPECT_EQ(Calc_Pin_Bearing_Stress_Limit(&joint, nullptr, 0, PIN_EYE_BAR_1), 0);
    EXPECT_NEAR(joint.Results.f_h_Rd, 2.5 * 235.0, 1e-9);
    EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&joint, nullptr, 0, PIN_EYE_BAR_2), 0);
    EXPECT_NEAR(joint.Results.F_b_Rd_ser_2, 0.6 * 235.0 * 30.0 * 10.0, 1e-9);

    // A hole equal to the pin has no contact stress; a hole smaller than the pin is impossible.
    joint.Fastener.Plate.T = 30.0;
    Calc_Pin_Bearing_Stress(&joint, nullptr, 0, PIN_EYE_BAR_1);
    EXPECT_EQ(joint.Results.Sigma_h_Ed, 0.0);
    joint.Fastener.Plate.T = 29.0;
    EXPECT_EQ(Calc_Pin_Bearing_Stress(&joint, nullptr, 0, PIN_EYE_BAR_1), 1);
    EXPECT_EQ(joint.Results.Sigma_h_Ed, -1.0);
}

TEST_F(PIN_FORCES, Terms_take_the_edition_they_are_given)
{
    // Whatever edition is in force, the terms follow their argument: with t1 = t2 = 10 mm and Δt = 5 mm,
    // α = (20 + 20)/(40 + 20) = 2/3; situation 3 of the later edition gives V = α F = 66.67 kN and M = α F t2/2 =
    // 333.33 N m, the earlier model V = F and M = F (t1 + 4 Δt + 2 t2)/8 = 625 N m.
    joint.Eye_Bar_Clearance = 5.0;
    for (const int in_force : {0, 1}) {
        EC3_NAD_Version = in_force;
        const PIN_ACTION_TERMS later = Pin_Action_Terms(joint, PIN_ASYMMETRIC_MAX_SHEAR, false, true);
        EXPECT_NEAR(later.Alpha, 2.0 / 3.0, 1e-12);
        EXPECT_NEAR(later.V, 100000.0 * 2.0 / 3.0, 1e-9);
        EXPECT_NEAR(later.M, 100000.0 * 2.0 / 3.0 * 5.0 * 0.001, 1e-9);
        const PIN_ACTION_TERMS earlier = Pin_Action_Terms(joint, PIN_ASYMMETRIC_MAX_SHEAR, true, false);
        EXPECT_EQ(earlier.Alpha, 0.5);
        EXPECT_EQ(earlier.V, 60000.0); // F_Ed,ser
        EXPECT_NEAR(earlier.M, 60000.0 * 50.0 / 8.0 * 0.001, 1e-9);
        EXPECT_NEAR(Eye_Bar_2_Force_Terms(joint, false, true).F, 100000.0 * 2.0 / 3.0, 1e-9);
    }
    // A negative lever arm (t1 + 4 Δt + 2 t2 < 0) forms no action.
    joint.Eye_Bar_Clearance = -20.0;
    EXPECT_FALSE(Pin_Action_Terms(joint, 0, false, false).Formed);
}

} // namespace
} // namespace connections_test
