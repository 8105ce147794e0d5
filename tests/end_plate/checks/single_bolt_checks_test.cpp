#include "end_plate/checks/single_bolt_checks.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"

#include "standards/materials/bolt_tables.h"
#include "standards/materials/steel_material.h"

#include "support/record_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double gamma_M2 = 1.25;

FASTENER M20_10_9()
{
    FASTENER bolt;
    Reset_Fastener(&bolt);
    bolt.Size_Index = BOLT_M20;
    bolt.Grade_Index = BOLT_CLASS_10_9;
    Check_Fastener(&bolt, nullptr, 0);
    return bolt;
}

/// The 20 mm end plate of S235 (f_y 235, f_u 360 N/mm², EN 1993-1-1 Table 3.1).
STEEL_PLATE End_Plate()
{
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    plate.T = 20.0;
    plate.B = 200.0;
    plate.L = 440.0;
    Reset_and_Check_Steel_Material(&plate.Material);
    Check_Steel_Material(&plate.Material, plate.T, nullptr, 0, "");
    return plate;
}

BOLT_CHECK_SETTINGS Settings()
{
    BOLT_CHECK_SETTINGS settings;
    settings.Gamma_M2 = gamma_M2;
    settings.Gamma_M3 = 1.25;
    settings.Thread_in_Shear_Plane = 1;
    return settings;
}

// Hand calculation to EN 1993-1-8 for an M20 10.9 bolt (d 20, d0 22, A_s 244.8 mm², f_ub 1000 N/mm²) in a 20 mm
// S235 end plate, γ_M2 = 1.25:
//   F_t,Rd = k2 f_ub A_s / γ_M2 = 0.9 · 1000 · 244.8 / 1.25 = 176256 N                        (Table 3.4)
//   B_p,Rd = 0.6 π d_m t_p f_u / γ_M2, d_m = (s + e)/2 of the head                          (Table 3.4)
//   F_v,Rd = α_v f_ub A_s / γ_M2 = 0.5 · 1000 · 244.8 / 1.25 = 97920 N (thread in the shear plane)
//   bearing with e1 = 40, e2 = 50, p = 100 mm: α_b = min(e1/(3 d0), f_ub/f_u, 1) = 40/66 = 0.6061,
//   k1 = min(2.8 e2/d0 - 1.7, 2.5) = min(4.66, 2.5) = 2.5,
//   F_b,Rd = k1 α_b f_u d t / γ_M2 = 2.5 · 0.6061 · 360 · 20 · 20 / 1.25 = 174545 N,
//   limited by the bolt tearing out towards the end edge between two shear faces (EN 1993-1-8:2005 (3.10)):
//   V_eff,Rd = 2 (e1 - d0/2) t f_y / (√3 γ_M0) = 2 · 29 · 20 · 235 / √3 = 157386 N
//   interaction U_vt = F_v,Ed / F_v,Rd + F_t,Ed / (1.4 F_t,Rd)
TEST(SingleBoltChecks, HandCalculationOfAnM20Bolt)
{
    const FASTENER bolt = M20_10_9();
    const STEEL_PLATE plate = End_Plate();
    const BOLT_CHECK_SETTINGS settings = Settings();
    const double A_s = 244.8; // ISO 898-1 stress area of M20
    ASSERT_NEAR(bolt.A_s, A_s, 0.05);
    const double F_t_Rd = 0.9 * 1000.0 * A_s / gamma_M2;
    const double d_m = (bolt.S + bolt.E_corner) / 2.0;
    const double B_p_Rd = 0.6 * std::numbers::pi * d_m * 20.0 * 360.0 / gamma_M2;
    const double F_v_Rd = 0.5 * 1000.0 * A_s / gamma_M2;
    const double F_b_Rd =
        std::min(2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 20.0 / gamma_M2, 2.0 * 29.0 * 20.0 * 235.0 / std::sqrt(3.0));

    const double F_t = 120000.0;
    const BOLT_TENSION_RESULT tension = Check_Bolt_Tension(bolt, plate, settings, F_t, true);
    EXPECT_EQ(tension.Failed, 0);
    EXPECT_NEAR(tension.F_tp_Rd, std::min(F_t_Rd, B_p_Rd), 1.0);
    EXPECT_NEAR(tension.U_tp, F_t / std::min(F_t_Rd, B_p_Rd), 1e-4);

    const double T = 30000.0;
    const BOLT_SHEAR_RESULT shear = Check_Bolt_Shear(bolt, settings, T, F_t, true);
    EXPECT_EQ(shear.Failed, 0);
    EXPECT_NEAR(shear.F_v_Rd, F_v_Rd, 1.0);
    EXPECT_NEAR(shear.F_t_Rd, F_t_Rd, 1.0);
    EXPECT_NEAR(shear.U_v, T / F_v_Rd, 1e-4);
    EXPECT_NEAR(shear.U_vt, T / F_v_Rd + F_t / (1.4 * F_t_Rd), 1e-4);

    // e1 = 40 along the force, e2 = 50 across it, another bolt 100 mm away in the line of the force.
    const BOLT_BEARING_GEOMETRY edges{40.0, 50.0, 100.0, 100.0};
    const BOLT_BEARING_RESULT bearing = Check_Bolt_Bearing(bolt, plate, settings, edges, 0.0, T);
    EXPECT_EQ(bearing.Failed, 0);
    EXPECT_NEAR(bearing.F_b_Rd, F_b_Rd, 1.0);
    EXPECT_NEAR(bearing.U_b, T / F_b_Rd, 1e-4);
    // The resultant of T_y = 0.6 T and T_z = 0.8 T bears as T itself.
    const BOLT_BEARING_RESULT oblique = Check_Bolt_Bearing(bolt, plate, settings, edges, 0.6 * T, 0.8 * T);
    EXPECT_NEAR(oblique.U_b, T / F_b_Rd, 1e-4);
}

// A thick end plate bears, tears and punches with the strengths of its thickness range (EN 1993-1-1 Table 3.1: S355
// up to 40 mm f_y 355, f_u 490 N/mm², above 40 mm 335 and 470; the second edition takes f_y 325 above 40 mm, the
// least of EN 10025-2 between 40 and 80 mm). M20 10.9 (d0 22 mm, d_m = (30 + 32.95)/2 = 31.475 mm), e1 = 40,
// e2 = 50, p1 = p2 = 100 mm, γ_M2 = 1.25, γ_M0 = 1.0:
//   bearing k1 α_b f_u d t/γ_M2 with k1 = 2.5, α_b = 40/66 = 0.6061 (EN 1993-1-8:2005 Table 3.4):
//     t = 40: 2.5 · 0.6061 · 490 · 20 · 40/1.25 = 475 152 N,  t = 50: 2.5 · 0.6061 · 470 · 20 · 50/1.25 = 569 697 N
//   tear-out between two shear faces (EN 1993-1-8:2005 (3.10)) 2 (e1 - d0/2) t f_y/(√3 γ_M0):
//     t = 40: 2 · 29 · 40 · 355/√3 = 475 506 N,  t = 50: 2 · 29 · 50 · 335/√3 = 560 896 N
//   the second edition min(A_gv f_y, A_nv f_u)/(√3 γ_M2), t = 50: min(4000 · 325, 2900 · 470)/(√3 · 1.25) = 600 444 N
//   punching 0.6 π d_m t f_u/γ_M2: t = 40: 930 278 N,  t = 50: 1 115 385 N
TEST(SingleBoltChecks, AThickPlateTakesTheStrengthsOfItsThicknessRange)
{
    struct CASE
    {
        int edition;
        double t, F_b_Rd, block, B_p_Rd;
    };
    constexpr CASE cases[] = {
        {0, 40.0, 475152.0, 475506.0, 930278.0},
        {0, 50.0, 560896.0, 560896.0, 1115385.0},
        {1, 50.0, 600444.0, 600444.0, 1115385.0},
    };
    const int global = EC3_NAD_Version;
    const FASTENER bolt = M20_10_9();
    const BOLT_BEARING_GEOMETRY edges{40.0, 50.0, 100.0, 100.0};
    for (const CASE& c : cases) {
        EC3_NAD_Version = c.edition;
        STEEL_PLATE plate = End_Plate();
        plate.T = c.t;
        plate.Material.Grade_Index = 2; // S355
        Check_Steel_Material(&plate.Material, plate.T, nullptr, 0, "");
        BOLT_CHECK_SETTINGS settings = Settings();
        settings.Later_Edition = c.edition != 0;
        const BOLT_BEARING_RESULT bearing = Check_Bolt_Bearing(bolt, plate, settings, edges, 0.0, 30000.0);
        const BOLT_TENSION_RESULT tension = Check_Bolt_Tension(bolt, plate, settings, 100000.0, false);
        ASSERT_EQ(bearing.Failed, 0) << c.t;
        ASSERT_EQ(tension.Failed, 0) << c.t;
        EXPECT_NEAR(bearing.F_b_Rd, c.F_b_Rd, 1.0) << c.edition << " " << c.t;
        EXPECT_NEAR(bearing.Terms.Block_Minimum, c.block, 1.0) << c.edition << " " << c.t;
        EXPECT_NEAR(tension.Terms.B_p_Rd, c.B_p_Rd, 1.0) << c.edition << " " << c.t;
    }
    EC3_NAD_Version = global;
}

TEST(SingleBoltChecks, ChecksThatCannotBeMadeFail)
{
    const FASTENER bolt = M20_10_9();
    const STEEL_PLATE plate = End_Plate();
    BOLT_CHECK_SETTINGS settings = Settings();

    // No partial factor: no resistance, and a shear force without resistance fails instead of passing.
    settings.Gamma_M2 = 0.0;
    const BOLT_SHEAR_RESULT shear = Check_Bolt_Shear(bolt, settings, 10000.0, 0.0, false);
    EXPECT_EQ(shear.Failed, 1);
    EXPECT_DOUBLE_EQ(shear.U_v, -1.0);
    const BOLT_TENSION_RESULT tension = Check_Bolt_Tension(bolt, plate, settings, 10000.0, false);
    EXPECT_EQ(tension.Failed, 1);
    EXPECT_DOUBLE_EQ(tension.U_tp, -1.0);

    // A slip-resistant bolt is checked with γ_M3 and the tension that the load applies, not its bolt force (which
    // holds the preload): F_s,Rd = 0.5 (0.7 · 1000 · 244.8 - 0.8 · 60 000) / 1.25 = 49 344 N (EN 1993-1-8 (3.8a)).
    settings = Settings();
    FASTENER slip = bolt;
    slip.Preloadable = 1;
    slip.Slip_Resistant = 1;
    Check_Fastener(&slip, nullptr, 0);
    const BOLT_SHEAR_RESULT loose = Check_Bolt_Shear(slip, settings, 10000.0, 0.0, false);
    const BOLT_SHEAR_RESULT pulled = Check_Bolt_Shear(slip, settings, 10000.0, 230000.0, true, 60000.0);
    ASSERT_EQ(loose.Failed, 0);
    ASSERT_EQ(pulled.Failed, 0);
    EXPECT_NEAR(loose.F_v_Rd, 0.5 * 0.7 * 1000.0 * 244.8 / 1.25, 1.0);
    EXPECT_NEAR(pulled.F_v_Rd, 0.5 * (0.7 * 1000.0 * 244.8 - 0.8 * 60000.0) / 1.25, 1.0);
    EXPECT_DOUBLE_EQ(pulled.U_vt, pulled.U_v); // no interaction of Table 3.4 for category C
    settings.Gamma_M3 = 0.0;
    EXPECT_EQ(Check_Bolt_Shear(slip, settings, 10000.0, 0.0, false).Failed, 1);
}

// A stainless bolt of class 80 is made up to M20 (the largest diameter of the class, 20 mm): an M24 is refused by
// the validation of each of its checks, and the list gives the refusal the one validation found.
TEST(SingleBoltChecks, ARefusedBoltIsListedFromItsValidation)
{
    FASTENER bolt;
    Reset_Fastener(&bolt);
    bolt.Size_Index = BOLT_M24;
    bolt.Grade_Index = BOLT_CLASS_STAINLESS_80;
    const STEEL_PLATE plate = End_Plate();
    const BOLT_CHECK_SETTINGS settings = Settings();
    const BOLT_SHEAR_RESULT shear = Check_Bolt_Shear(bolt, settings, 10000.0, 0.0, false);
    const BOLT_TENSION_RESULT tension = Check_Bolt_Tension(bolt, plate, settings, 10000.0, false);
    ASSERT_TRUE(shear.Invalid);
    ASSERT_TRUE(tension.Invalid);
    for (const VALIDATION_NOTES* refusal : {&shear.Refusal, &tension.Refusal}) {
        ASSERT_FALSE(refusal->Notes.empty());
        EXPECT_NE(refusal->Notes.front().Text.find("Schraubengröße M24 nicht zugelassen"), std::string::npos);
        EXPECT_EQ(refusal->Notes.front().Mark, VALIDATION_RED_ALARM);
    }
    test_support::STREAM list(std::tmpfile());
    Write_Bolt_Shear_Check(shear, list.get(), 2);
    End_OLI_Paragraph(list.get());
    const std::string text = test_support::Contents_of(list.get());
    EXPECT_NE(text.find("Schraubengröße M24 nicht zugelassen"), std::string::npos) << text;
}

// The edition comes with the settings, not from the global one: a countersunk M20 10.9 in tension has k2 = 0.63
// under EN 1993-1-8:2005, F_t,Rd = 0.63 · 1000 · 244.8 / 1.25 = 123 379.2 N, and k2 = 0.9 under the later edition,
// 176 256 N (Table 3.4); punching, at least 0.6 π · 22 · 20 · 360 / 1.25 = 238.9 kN, does not govern.
TEST(SingleBoltChecks, TheEditionComesWithTheSettings)
{
    FASTENER bolt = M20_10_9();
    bolt.Countersunk = 1;
    const STEEL_PLATE plate = End_Plate();
    const int global = EC3_NAD_Version;
    EC3_NAD_Version = 0;
    BOLT_CHECK_SETTINGS settings = Settings();
    for (const bool later : {false, true}) {
        settings.Later_Edition = later;
        const BOLT_TENSION_RESULT r = Check_Bolt_Tension(bolt, plate, settings, 10000.0, false);
        ASSERT_EQ(r.Failed, 0) << later;
        EXPECT_NEAR(r.F_tp_Rd, later ? 176256.0 : 123379.2, 0.5) << later;
    }
    EC3_NAD_Version = global;
}

// In the fire situation (EN 1993-1-2, D.1) a resistance at 20 °C with γ_M2 becomes k · R_Rd · γ_M2/γ_M,fi: with
// k_b,θ = 0.5 for the bolt, f_u,θ/f_u = 0.5 for the plate (punching) and γ_M,fi = γ_M2 every resistance halves;
// with γ_M,fi = 1.0 and γ_M2 = 1.25 it becomes 0.625 of the cold one.
TEST(SingleBoltChecks, FireReducesTheResistancesByTheirFactorAndTheGammaRatio)
{
    const FASTENER bolt = M20_10_9();
    const STEEL_PLATE plate = End_Plate();
    BOLT_CHECK_SETTINGS settings = Settings();
    const BOLT_SHEAR_RESULT cold = Check_Bolt_Shear(bolt, settings, 10000.0, 0.0, false);
    const BOLT_TENSION_RESULT cold_tension = Check_Bolt_Tension(bolt, plate, settings, 10000.0, false);
    for (const double gamma_M_fi : {settings.Gamma_M2, 1.0}) {
        settings.Fire = 1;
        settings.Bolt_Fire_Factor = 0.5;
        settings.Plate_Fire_Factor = 0.5;
        settings.Gamma_M_fi = gamma_M_fi;
        const double ratio = 0.5 * settings.Gamma_M2 / gamma_M_fi;
        const BOLT_SHEAR_RESULT hot = Check_Bolt_Shear(bolt, settings, 10000.0, 0.0, false);
        const BOLT_TENSION_RESULT hot_tension = Check_Bolt_Tension(bolt, plate, settings, 10000.0, false);
        ASSERT_EQ(hot.Failed, 0);
        EXPECT_NEAR(hot.F_v_Rd, ratio * cold.F_v_Rd, 1.0) << gamma_M_fi;
        EXPECT_NEAR(hot_tension.F_tp_Rd, ratio * cold_tension.F_tp_Rd, 1.0) << gamma_M_fi;
        EXPECT_NEAR(hot.U_v, cold.U_v / ratio, 1e-4) << gamma_M_fi;
    }
}

// A slip-resistant bolt has slipped in fire (EN 1993-1-2, D.1.1): it carries in shear as a bearing-type bolt,
// F_v,t,Rd = k_b,θ · 0.5 · 1000 · 244.8/1.25 · 1.25/1.00 = 0.5 · 122.40 kN, not the slip resistance, and so with the
// tension interaction of bearing-type bolts (EN 1993-1-8 Table 3.4): under T = 10 kN and F_t = 50 kN, with
// F_t,t,Rd = 0.5 · 0.9 · 1000 · 244.8 = 110.16 kN, U_vt = 10/61.2 + (50/110.16)/1.4 = 0.1634 + 0.3242 = 0.4876.
TEST(SingleBoltChecks, InFireASlipResistantBoltCarriesAsABearingTypeBolt)
{
    FASTENER bolt = M20_10_9();
    bolt.Preloadable = 1;
    bolt.Slip_Resistant = 1;
    Check_Fastener(&bolt, nullptr, 0);
    ASSERT_NE(bolt.Slip_Resistant, 0);
    BOLT_CHECK_SETTINGS settings = Settings();
    ASSERT_LT(Check_Bolt_Shear(bolt, settings, 10000.0, 0.0, false).F_v_Rd, 0.5 * 1000.0 * 244.8 / 1.25);
    settings.Fire = 1;
    settings.Bolt_Fire_Factor = 0.5;
    settings.Gamma_M_fi = 1.0;
    const BOLT_SHEAR_RESULT hot = Check_Bolt_Shear(bolt, settings, 10000.0, 0.0, false);
    ASSERT_EQ(hot.Failed, 0);
    EXPECT_NEAR(hot.F_v_Rd, 0.5 * 0.5 * 1000.0 * 244.8, 1.0);
    const BOLT_SHEAR_RESULT pulled = Check_Bolt_Shear(bolt, settings, 10000.0, 50000.0, true, 50000.0);
    ASSERT_EQ(pulled.Failed, 0);
    EXPECT_EQ(pulled.Slip, 0);
    EXPECT_NEAR(pulled.F_v_Rd, 61200.0, 1.0); // no applied tension enters a bearing-type bolt's resistance
    EXPECT_NEAR(pulled.U_vt, 10.0 / 61.2 + 50.0 / 110.16 / 1.4, 2e-4);
}

TEST(SingleBoltChecks, SnappingAndRunningMaxima)
{
    EXPECT_DOUBLE_EQ(Snap_Utilisation(1.0005), 1.001); // above its resistance: never "1.000"
    EXPECT_DOUBLE_EQ(Snap_Utilisation(1.0 + 1e-12), 1.0);
    EXPECT_DOUBLE_EQ(Snap_Utilisation(1.001), 1.001);
    EXPECT_DOUBLE_EQ(Snap_Utilisation(0.9995), 0.9995);
    double r = 0.0;
    r = Running_Maximum(r, 0.4, Part_Failure_Threshold);
    r = Running_Maximum(r, 0.2, Part_Failure_Threshold);
    EXPECT_DOUBLE_EQ(r, 0.4);
    r = Running_Maximum(r, -1.0, Part_Failure_Threshold);
    r = Running_Maximum(r, 3.0, Part_Failure_Threshold);
    EXPECT_DOUBLE_EQ(r, -1.0); // once failed, a maximum stays failed
}

// 0/0, F / 0 and √(-1): none of them is a utilisation, and NaN compares false with every limit.
TEST(SingleBoltChecks, ANaNOrInfiniteUtilisationIsAFailedCheck)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    for (const double bad : {nan, inf, -inf}) {
        EXPECT_DOUBLE_EQ(Snap_Utilisation(bad), Failed_Utilisation) << bad;
        // Wherever the bad value comes in, the maximum fails and stays failed.
        EXPECT_DOUBLE_EQ(Running_Maximum(0.4, bad, Part_Failure_Threshold), Failed_Utilisation) << bad;
        EXPECT_DOUBLE_EQ(Running_Maximum(bad, 0.4, Part_Failure_Threshold), Failed_Utilisation) << bad;
        EXPECT_DOUBLE_EQ(
            Running_Maximum(Running_Maximum(0.0, bad, Bolt_Failure_Threshold), 2.0, Bolt_Failure_Threshold),
            Failed_Utilisation)
            << bad;
    }
}

} // namespace
