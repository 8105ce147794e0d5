// The welded lap joint: its record, the forces on the throat, the weld strengths and the checks (EN 1993-1-8 4.5).

#include "connection_fixtures.h"

#include "connections/welds/weld_resistance_checks.h"
#include "connections/welds/weld_strengths.h"
#include "connections/welds/weld_throat_forces.h"
#include "connections/welds/welded_lap_joint_check.h"
#include "connections/welds/welded_lap_joint_validation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace connections_test {
namespace {

class WELDED_LAP_JOINT_TEST : public CONNECTION_TEST
{
  protected:
    void SetUp() override
    {
        CONNECTION_TEST::SetUp();
        Init_Welded_Lap_Joint(&weld);
        Reset_Weld_to_Defaults(&weld.Weld);
        weld.Weld.Throat = 4.0;
        weld.Weld.Length = 100.0;
        weld.Plate_1 = Plate(10.0, 355.0, 510.0);
        weld.Plate_2 = Plate(12.0, 355.0, 510.0);
        weld.Plate_1.Material.Beta_w = weld.Plate_2.Material.Beta_w = 0.9;
        weld.Partial_Factors = &factors;
        weld.Verify_Loads = 1;
        weld.Skip_Validation = 1;
        weld.Effective_Length = 100.0;
    }
    WELDED_LAP_JOINT weld;
};

/// The weld strength basis of a plate: f_u and β_w.
WELD_STRENGTH_BASIS Basis(double f_u, double beta_w)
{
    WELD_STRENGTH_BASIS basis;
    basis.F_u = basis.Plate_F_u = f_u;
    basis.Beta_w = beta_w;
    return basis;
}

struct DIRECTIONAL_CASE
{
    const char* What;
    double Sigma_Perp, Tau_Perp, Tau_Par, F_u, Beta_w;
    double Sigma_1, f_1w_d, U_1;
    double Sigma_2, f_2w_d, U_2; ///< U_2 below 0: condition 2 does not apply
};

// EN 1993-1-8 4.5.3.2(6) by hand, γ_M2 = 1.25: σ_1,w,Ed = (σ⊥² + 3 (τ⊥² + τ∥²))^½ against f_u/(β_w γ_M2),
// |σ⊥| against 0.9 f_u/γ_M2.
TEST(Weld_Terms, The_Directional_Method_Computes_Both_Conditions)
{
    const DIRECTIONAL_CASE cases[] = {
        // (100² + 3 (100² + 50²))^½ = 217.94; 360/(0.8 · 1.25) = 360; 0.9 · 360/1.25 = 259.2.
        {"S235, tension and shear", 100.0, 100.0, 50.0, 360.0, 0.8, 217.94, 360.0, 0.605, 100.0, 259.2, 0.386},
        {"S235, compression across", -150.0, 0.0, 0.0, 360.0, 0.8, 150.0, 360.0, 0.417, 150.0, 259.2, 0.579},
        // σ⊥ = 0: condition 2 has nothing to compare.
        {"S235, shear along", 0.0, 0.0, 120.0, 360.0, 0.8, 207.85, 360.0, 0.577, 0.0, 259.2, -1.0},
        // The ring weld of the CHS 219.1 × 10 at its peak: σ⊥ = τ⊥ = 227.98/√2, τ∥ = 187.24; 490/(0.9 · 1.25).
        {"S355, ring peak", 161.21, 161.21, 187.24, 490.0, 0.9, 457.31, 435.56, 1.050, 161.21, 352.8, 0.457},
    };
    for (const DIRECTIONAL_CASE& c : cases) {
        const DIRECTIONAL_WELD_TERMS t =
            Directional_Weld_Terms(c.Sigma_Perp, c.Tau_Perp, c.Tau_Par, Basis(c.F_u, c.Beta_w), 1.25);
        EXPECT_NEAR(t.Condition_1.Action, c.Sigma_1, 0.01) << c.What;
        EXPECT_NEAR(t.Condition_1.Resistance, c.f_1w_d, 0.01) << c.What;
        EXPECT_NEAR(t.Condition_1.U, c.U_1, 0.0005) << c.What;
        EXPECT_NEAR(t.Condition_2.Resistance, c.f_2w_d, 0.01) << c.What;
        if (c.U_2 < 0.0) {
            EXPECT_EQ(t.Condition_2.State, WELD_CONDITION_NOT_APPLICABLE) << c.What;
        } else {
            EXPECT_NEAR(t.Condition_2.Action, c.Sigma_2, 0.01) << c.What;
            EXPECT_NEAR(t.Condition_2.U, c.U_2, 0.0005) << c.What;
        }
        EXPECT_NEAR(t.U(), std::max(c.U_1, c.U_2), 0.0005) << c.What;
        EXPECT_FALSE(t.Condition_1.Fails() || t.Condition_2.Fails()) << c.What;
    }
    // Without β_w there is no strength: a loaded weld fails, an unloaded one does not.
    EXPECT_TRUE(Directional_Weld_Terms(10.0, 0.0, 0.0, Basis(360.0, 0.0), 1.25).Condition_1.Fails());
    EXPECT_FALSE(Directional_Weld_Terms(0.0, 0.0, 0.0, Basis(360.0, 0.0), 1.25).Condition_1.Fails());
}

// The simplified method (EN 1993-1-8 4.5.3.3): f_vw,d = f_u/√3/(β_w γ_M2), S235 360/√3/(0.8 · 1.25) = 207.85 and
// S355 490/√3/(0.9 · 1.25) = 251.47 N/mm²; a line force against its resistance, and the errors of the input.
TEST(Weld_Terms, The_Simplified_Method_and_the_Line_Forces)
{
    EXPECT_NEAR(Simplified_Weld_Shear_Strength(Basis(360.0, 0.8), 1.25), 207.85, 0.01);
    EXPECT_NEAR(Simplified_Weld_Shear_Strength(Basis(490.0, 0.9), 1.25), 251.47, 0.01);
    EXPECT_EQ(Simplified_Weld_Shear_Strength(Basis(490.0, 0.9), 0.0), 0.0);
    // 318.3 N/mm on a 5 mm throat against 207.85 · 5 = 1039.2 N/mm.
    const WELD_CONDITION held = Weld_Line_Force_Condition(318.3e3, 1039.2e3);
    EXPECT_EQ(held.State, WELD_CONDITION_COMPARED);
    EXPECT_NEAR(held.U, 0.306, 0.0005);
    EXPECT_TRUE(Weld_Line_Force_Condition(-1.0, 1039.2e3).Fails());
    EXPECT_TRUE(Weld_Line_Force_Condition(1.0, -1.0).Fails());
    EXPECT_TRUE(Weld_Line_Force_Condition(318.3e3, 0.0).Fails());
    EXPECT_FALSE(Weld_Line_Force_Condition(0.0, 0.0).Fails());
}

// A plug weld (EN 1993-1-8 4.8) with f_vw,d = 200 N/mm²: d = 20, l = 40 mm gives A_w = (π · 20/4 + 20) · 20
// = 714.16 mm² and u = π · 20 + 2 · 20 = 102.83 mm, F_w,Rd = 1000 · 200 · 714.16/102.83 = 1388.98 kN/m; 500 kN/m
// on it is U = 0.360. A round hole (l ≤ d) has A_w/u = d/4 = 5 mm: F_w,Rd = 1000 kN/m.
TEST(Weld_Terms, A_Plug_Weld_Carries_Its_Hole_Area_over_Its_Perimeter)
{
    const PLUG_WELD_TERMS slot = Plug_Weld_Terms(20.0, 40.0, 200.0, 500.0e3);
    EXPECT_NEAR(slot.Area, 714.16, 0.01);
    EXPECT_NEAR(slot.Perimeter, 102.83, 0.01);
    EXPECT_NEAR(slot.F_w_Rd, 1388.98e3, 10.0);
    EXPECT_EQ(slot.Condition.State, WELD_CONDITION_COMPARED);
    EXPECT_NEAR(slot.Condition.U, 0.360, 0.0005);
    for (const double l : {0.0, 20.0}) {
        EXPECT_NEAR(Plug_Weld_Terms(20.0, l, 200.0, 0.0).F_w_Rd, 1000.0e3, 1e-6) << l;
    }
    // Unloaded there is nothing to compare; a loaded plug without strength fails.
    EXPECT_EQ(Plug_Weld_Terms(20.0, 40.0, 200.0, 0.0).Condition.State, WELD_CONDITION_NOT_APPLICABLE);
    EXPECT_TRUE(Plug_Weld_Terms(20.0, 40.0, 0.0, 500.0e3).Condition.Fails());
    EXPECT_TRUE(Plug_Weld_Terms(0.0, 0.0, 200.0, 500.0e3).Condition.Fails());
}

struct PACKING_CASE
{
    const char* What;
    double Theta;
    bool Both_Sides;
    double a, U_Max, t_p;
    double Angle, a_erf, Leg, Required;
    bool Raised, Separate, Holds;
};

// Welding through a packing (EN 1993-1-8 4.4), by hand: a_erf = U_max a (at least 3 mm), a_1 = a_erf/cos(θ/2),
// required a_erf for separate welds (t_p ≥ a_1), else (a_1 + t_p) cos(θ/2).
TEST(Weld_Terms, A_Packing_Plate_Asks_for_the_Throat_Its_Leg_Needs)
{
    const PACKING_CASE cases[] = {
        // 0.8 · 5 = 4 mm; 4/cos 45° = 5.657 mm ≤ 10 mm: separate welds of 4 mm, 4/5 = 0.8.
        {"thick packing", 90.0, false, 5.0, 0.8, 10.0, 90.0, 4.0, 5.657, 4.0, false, true, true},
        // (5.657 + 3) · 0.7071 = 6.121 mm > 5 mm.
        {"thin packing", 90.0, false, 5.0, 0.8, 3.0, 90.0, 4.0, 5.657, 6.121, false, false, false},
        // A pair at 120° governs with 60°: 0.5 · 5 = 2.5 → 3 mm; 3/cos 30° = 3.464; (3.464 + 2) · 0.8660 = 4.732.
        {"inclined pair", 120.0, true, 5.0, 0.5, 2.0, 60.0, 3.0, 3.464, 4.732, true, false, true},
        // A single weld keeps its 120°: 3/cos 60° = 6 mm ≤ 8 mm.
        {"inclined single", 120.0, false, 5.0, 0.5, 8.0, 120.0, 3.0, 6.0, 3.0, true, true, true},
        // Without a utilisation the given throat stands: 5/cos 45° = 7.071 mm.
        {"no utilisation", 90.0, false, 5.0, 0.0, 10.0, 90.0, 5.0, 7.071, 5.0, false, true, true},
    };
    for (const PACKING_CASE& c : cases) {
        const PACKING_WELD_TERMS t = Packing_Weld_Terms(c.Theta, c.Both_Sides, c.a, c.U_Max, c.t_p);
        EXPECT_NEAR(t.Angle, c.Angle, 1e-9) << c.What;
        EXPECT_NEAR(t.a_erf, c.a_erf, 0.001) << c.What;
        EXPECT_NEAR(t.Leg, c.Leg, 0.001) << c.What;
        EXPECT_NEAR(t.Required_Throat, c.Required, 0.001) << c.What;
        EXPECT_EQ(t.Raised_to_Minimum, c.Raised) << c.What;
        EXPECT_EQ(t.Separate, c.Separate) << c.What;
        EXPECT_EQ(t.Holds(), c.Holds) << c.What;
    }
    // A weld without a throat cannot hold.
    EXPECT_FALSE(Packing_Weld_Terms(90.0, false, 0.0, 0.0, 10.0).Holds());
}

TEST_F(WELDED_LAP_JOINT_TEST, Simplified_strength_of_S355)
{
    // f_vw,d = f_u / √3 / (β_w γ_M2) = 510 / √3 / (0.9 · 1.25) and F_w,Rd = f_vw,d · a.
    const SIMPLIFIED_WELD_RESISTANCE plain = Simplified_Weld_Resistance(weld);
    EXPECT_NEAR(plain.f_vw_d, 261.7, 0.05);
    EXPECT_NEAR(plain.F_w_Rd, 1000.0 * 4.0 * 510.0 / std::sqrt(3.0) / (0.9 * 1.25), 1e-6);

    // A high-strength plate with G69: f_u,mod = 0.25 f_u + 0.75 f_u,FM and β_w 1.09 of the filler metal.
    weld.Edition = 1;
    weld.Plate_1 = weld.Plate_2 = Plate(10.0, 690.0, 720.0);
    weld.Weld.Use_Filler_Metal = 1;
    weld.Weld.Filler_Metal = 2;
    weld.Weld.Filler_Strength = 770.0;
    EXPECT_NEAR(Simplified_Weld_Resistance(weld).f_vw_d, (0.25 * 720.0 + 0.75 * 770.0) / std::sqrt(3.0) / (1.09 * 1.25),
                1e-9);
    EXPECT_EQ(Get_Filler_Metal_Beta_w(600.0), 1.09);
}

// Factors that follow the annex are the annex's: a stale γ_M2 = 2.0 gives way to the recommended 1.25 once, before
// the check, and the weld's f_vw,d = 510 / √3 / (0.9 · 1.25) = 261.7 N/mm², not 510 / √3 / (0.9 · 2.0) = 163.6.
TEST_F(WELDED_LAP_JOINT_TEST, Factors_that_follow_the_annex_are_taken_from_it_before_the_check)
{
    factors.Use_Eurocode_Values = 1;
    factors.Gamma_M2 = 2.0;
    weld.N_Ed = 10000.0;
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, nullptr, 0, 0, "w"), 0);
    EXPECT_DOUBLE_EQ(factors.Gamma_M2, 1.25);
    EXPECT_NEAR(weld.f_vw_d, 510.0 / std::sqrt(3.0) / (0.9 * 1.25), 1e-9);
}

// EN 1993-1-1 Table 3.1, S355: f_u = 490 N/mm² for t <= 40 mm and 470 N/mm² for 40 < t <= 80 mm. A weld takes the
// weaker joined part at its own thickness (EN 1993-1-8 4.5.3.2(6)), under every annex.
TEST_F(WELDED_LAP_JOINT_TEST, Each_part_welds_with_the_strength_of_its_thickness)
{
    for (const bool german : {false, true}) {
        if (german) {
            NAD_EC3* block = Get_NAD_EC3();
            Set_NAD_EC3_German(block);
            Set_NAD_EC3_Rules_Flag(block, 1);
        }
        struct CASE
        {
            double t_1, t_2, f_u;
            int plate;
        };
        // A 45 mm end plate on a 19 mm flange, a 20 mm plate on a 50 mm flange, both thin, both thick.
        for (const CASE& c : {CASE{45.0, 19.0, 470.0, 1}, CASE{20.0, 50.0, 470.0, 2}, CASE{20.0, 19.0, 490.0, 1},
                              CASE{45.0, 90.0, 470.0, 1}}) {
            for (STEEL_PLATE* plate : {&weld.Plate_1, &weld.Plate_2}) {
                Reset_Plate(plate);
                plate->Material.Grade_Index = 2; // S355
                Check_Steel_Material(&plate->Material, 10.0, nullptr, 0, "");
            }
            weld.Plate_1.T = c.t_1;
            weld.Plate_2.T = c.t_2;
            const WELD_STRENGTH_BASIS basis = Get_Weld_Strength_Basis(weld);
            EXPECT_DOUBLE_EQ(basis.F_u, c.f_u) << c.t_1 << " " << c.t_2;
            EXPECT_EQ(basis.Plate_Index, c.plate) << c.t_1 << " " << c.t_2;
            EXPECT_NEAR(Simplified_Weld_Resistance(weld).f_vw_d, c.f_u / std::sqrt(3.0) / (basis.Beta_w * 1.25), 1e-9);
            // The plate-pair strength of condition 1: f_u / (β_w γ_M2), 470 / (0.9 · 1.25) = 417.8 N/mm².
            EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(weld.Plate_1, weld.Plate_2, 0.0, 1.25),
                        c.f_u / (basis.Beta_w * 1.25), 1e-9);
            // and the T-stub weld's shear strength f_vw,d = f_u/(√3 β_w γ_M2) = 470/(√3 · 0.9 · 1.25) = 241.2 N/mm²
            EXPECT_NEAR(Calc_Fillet_Weld_Shear_Strength(weld.Plate_1, weld.Plate_2, 0.0, 1.25),
                        c.f_u / (std::sqrt(3.0) * basis.Beta_w * 1.25), 1e-9);
            // A full-penetration butt weld resists as the weaker part (EN 1993-1-8, 4.7.1(1)): f_y/γ_M0, 355 N/mm²
            // up to 40 mm, 335 N/mm² above, the thicker plate the weaker; γ_M0 = 1.1 here.
            const double f_y = std::fmax(c.t_1, c.t_2) > 40.0 ? 335.0 : 355.0;
            EXPECT_NEAR(Calc_Butt_Weld_Strength(weld.Plate_1, weld.Plate_2, 1.1), f_y / 1.1, 1e-9);
        }
    }
}

TEST_F(WELDED_LAP_JOINT_TEST, Throat_forces_of_a_fillet_pair)
{
    // N = 10 kN on a 90° pair, l = 100 mm: F_N,l = 50 N/mm split at 45°.
    weld.N_Ed = 10000.0;
    const WELD_THROAT_FORCES pair = Weld_Throat_Forces(weld);
    EXPECT_EQ(pair.Status, WELD_THROAT_FOUND);
    EXPECT_NEAR(pair.F_Sigma_Perp, 1000.0 * 50.0 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(pair.F_Tau_Perp, 1000.0 * 50.0 / std::sqrt(2.0), 1e-6);
    EXPECT_EQ(pair.F_Tau_Par, 0.0);

    // A one-sided weld with eccentricity: ΔM = N t2 / 2 = 60000 N·mm, F_N = N + ΔM / a.
    weld.Weld_Side = WELD_LEFT;
    weld.Options = WELD_ECCENTRICITY;
    EXPECT_NEAR(Weld_Throat_Forces(weld).F_Sigma_Perp, 1000.0 * (10000.0 + 60000.0 / 4.0) / 100.0 / std::sqrt(2.0),
                1e-6);

    // Slot welds carry no σ⊥ whatever N is.
    weld.Weld.Kind = WELD_SLOT;
    EXPECT_EQ(Weld_Throat_Forces(weld).F_Sigma_Perp, 0.0);

    weld.Effective_Length = 0.0;
    EXPECT_EQ(Weld_Throat_Forces(weld).Status, WELD_THROAT_NO_LENGTH);
}

// The loads on the throat are values of the joint, EN 1993-1-8 4.5.3 by hand. N = V_p = 10 kN on a 90° pair of
// 4 mm welds, l = 100 mm: each weld takes 5 kN of each, 50 N/mm; N splits at θ/2 = 45° into F(σ⊥) = F(τ⊥) =
// 50/√2 = 35.355 kN/m, F(τ∥) = 50 kN/m. Stresses F/a: 8.839, 8.839, 12.5 N/mm². The resultant of the simplified
// method is F_w,Ed = (2·35.355² + 50²)^½ = 70.711 kN/m, f_w,Ed = 70.711/4 = 17.678 N/mm².
TEST_F(WELDED_LAP_JOINT_TEST, Throat_loads_are_terms_of_the_joint)
{
    weld.N_Ed = 10000.0;
    weld.V_p_Ed = 10000.0;
    const WELD_THROAT_STRESSES s = Weld_Throat_Stresses(weld);
    EXPECT_EQ(s.Status, WELD_THROAT_FOUND);
    EXPECT_NEAR(s.Forces.F_Sigma_Perp, 35355.34, 0.01);
    EXPECT_NEAR(s.Forces.F_Tau_Par, 50000.0, 1e-6);
    EXPECT_NEAR(s.Sigma_Perp, 8.8388, 1e-4);
    EXPECT_NEAR(s.Tau_Perp, 8.8388, 1e-4);
    EXPECT_NEAR(s.Tau_Par, 12.5, 1e-9);
    const WELD_RESULTANT_FORCE r = Weld_Resultant_Force(weld);
    EXPECT_NEAR(r.F, 70.7107, 1e-4);
    EXPECT_NEAR(r.F_w_Ed, 70710.68, 0.01);
    EXPECT_NEAR(r.f_w_Ed_Input, 17.6777, 1e-4);
    EXPECT_EQ(weld.F_w_Ed, 0.0) << "the terms leave the joint as it was";

    // A slot weld carries the shear alone, undivided: F_w,Ed = 10 kN / 100 mm = 100 kN/m.
    weld.Weld.Kind = WELD_SLOT;
    EXPECT_NEAR(Weld_Resultant_Force(weld).F_w_Ed, 100000.0, 1e-6);

    // Without a throat the loaded weld has a resultant but no design line force; without a length no forces.
    weld.Weld.Kind = WELD_FILLET;
    weld.Weld.Throat = 0.0;
    const WELD_RESULTANT_FORCE none = Weld_Resultant_Force(weld);
    EXPECT_EQ(none.Status, WELD_THROAT_NO_THROAT);
    EXPECT_NEAR(none.F, 70.7107, 1e-4);
    EXPECT_EQ(none.F_w_Ed, 0.0);
    EXPECT_EQ(Weld_Throat_Stresses(weld).Status, WELD_THROAT_NO_THROAT);
    weld.Effective_Length = 0.0;
    EXPECT_EQ(Weld_Throat_Stresses(weld).Status, WELD_THROAT_NO_LENGTH);

    // A given stress of 100 N/mm² on a 4 mm throat: F_w,Ed = 400 kN/m, kept as the line-force input.
    weld.Weld.Throat = 4.0;
    weld.Force_Input = WELD_STRESSES;
    weld.f_w_Ed_Input = 100.0;
    const WELD_RESULTANT_FORCE given = Weld_Resultant_Force(weld);
    EXPECT_NEAR(given.F_w_Ed, 400000.0, 1e-6);
    EXPECT_NEAR(given.F_w_Ed_Input, 400000.0, 1e-6);
}

TEST_F(WELDED_LAP_JOINT_TEST, Unfavourable_sides_govern)
{
    // A full-penetration butt weld: N and the plate bending add at one edge even when their signs differ.
    weld.Weld.Kind = WELD_BUTT;
    weld.Weld.Full_Penetration = 1;
    weld.N_Ed = 10000.0;
    weld.M_p_Ed = -20.0; // N·m: 6 M / t2 = 10000 N
    EXPECT_NEAR(Weld_Throat_Forces(weld).F_Sigma_Perp, 1000.0 * 20000.0 / 100.0, 1e-6);

    // One weld of a pair: the weld on which the plate bending adds to N/2, whichever side is named.
    weld.Weld.Kind = WELD_FILLET;
    weld.Weld.Full_Penetration = 0;
    weld.M_p_Ed = 60.0; // 1000 M / t2 = 5000 N
    double forces[2] = {};
    for (const int side : {WELD_LEFT, WELD_RIGHT}) {
        weld.Weld_Side = side;
        weld.N_Ed = side == WELD_LEFT ? 10000.0 : -10000.0;
        forces[side - 1] = Weld_Throat_Forces(weld).F_Sigma_Perp;
    }
    EXPECT_NEAR(forces[0], 1000.0 * 10000.0 / 100.0 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(forces[1], forces[0], 1e-6);
}

TEST_F(WELDED_LAP_JOINT_TEST, Simplified_and_directional_checks)
{
    // F_w,Ed = 90 kN/m against F_w,Rd = 120 kN/m: U = 0.75.
    weld.Force_Input = WELD_LINE_FORCES;
    weld.F_w_Ed_Input = 90000.0;
    weld.Weld.Throat = 120.0 / (1.0 * 510.0 / std::sqrt(3.0) / (0.9 * 1.25));
    EXPECT_EQ(Check_Weld_Resistance(&weld, nullptr, 0, "w"), 0);
    EXPECT_NEAR(weld.U_Max, 0.75, 1e-9);

    // 254.79 N/mm² against 254.56 N/mm²: 1.0009 is over the resistance and reads 1.001, not 1.000.
    EXPECT_EQ(Weld_Utilisation(254.79, 254.56), 1.001);
    EXPECT_EQ(Weld_Utilisation(254.56, 254.56), 1.0);

    // Directional method with σ⊥ = 0: condition 2 is skipped.
    weld.Options = WELD_DIRECTIONAL_METHOD;
    weld.Force_Input = WELD_STRESSES;
    weld.Sigma_Perp = 0.0;
    weld.Tau_Par = 100.0;
    weld.U_Max = 0.0;
    EXPECT_EQ(Check_Weld_Resistance(&weld, nullptr, 0, "w"), 0);
    EXPECT_NEAR(weld.Sigma_1_w_Ed, std::sqrt(3.0) * 100.0, 1e-9);
    EXPECT_EQ(weld.Sigma_2_w_Ed, 0.0);
    EXPECT_NEAR(weld.U_Max, weld.Sigma_1_w_Ed / (510.0 / (0.9 * 1.25)), 1e-9);

    // A zero throat under loads cannot give stresses.
    weld.Force_Input = WELD_INTERNAL_FORCES;
    weld.V_p_Ed = 10000.0;
    weld.Weld.Throat = 0.0;
    EXPECT_EQ(Check_Weld_Resistance(&weld, nullptr, 0, "w"), 1);
    EXPECT_EQ(weld.U_Max, 1000.0);
}

TEST_F(WELDED_LAP_JOINT_TEST, A_loaded_weld_without_resistance_fails)
{
    // Strengths reduced to nothing (a fire from 1000 °C on): no resistance, and the check must not pass.
    for (STEEL_MATERIAL* m : {&weld.Plate_1.Material, &weld.Plate_2.Material}) {
        m->Fu = m->Fu_Range1 = m->Fu_Range2 = m->Fu_Range3 = 0.0;
    }
    weld.Force_Input = WELD_LINE_FORCES;
    weld.F_w_Ed_Input = 50000.0;
    weld.Print_Verdict = 1;
    STREAM list(std::tmpfile());
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, list.get(), 1, 0, "w"), 1);
    EXPECT_EQ(weld.U_Max, -1.0);
    EXPECT_NE(Contents_of(list.get()).find("nicht gew"), std::string::npos);
}

TEST_F(WELDED_LAP_JOINT_TEST, Butt_welds)
{
    // The simplified check of a full-penetration butt weld compares given line forces too. The weld resists as the
    // weaker part joined (EN 1993-1-8, 4.7.1(1)): F_w,Rd = f_y t / γ_M0 = 355 · 12 / 1.0 = 4260 N/mm, not
    // 0.9 f_u t / γ_M2 = 0.9 · 510 · 12 / 1.25 = 4406 N/mm. A weaker plate 2 of f_y 235 N/mm² governs.
    weld.Weld.Kind = WELD_BUTT;
    weld.Weld.Full_Penetration = 1;
    weld.Weld.Opening_Angle = 90.0;
    weld.Force_Input = WELD_LINE_FORCES;
    weld.F_w_Ed_Input = 1000.0 * 12.0 * 355.0 * 1.2;
    EXPECT_EQ(Check_Butt_Weld_Resistance(&weld, nullptr, 0, "w"), 0);
    EXPECT_NEAR(weld.F_w_Rd, 1000.0 * 12.0 * 355.0, 1e-6);
    EXPECT_NEAR(weld.U_Max, 1.2, 1e-9);
    const STEEL_PLATE kept = weld.Plate_2;
    weld.Plate_2 = Plate(12.0, 235.0, 510.0);
    Check_Butt_Weld_Resistance(&weld, nullptr, 0, "w");
    EXPECT_NEAR(weld.F_w_Rd, 1000.0 * 12.0 * 235.0, 1e-6);
    weld.Plate_2 = kept;

    // A partial-penetration weld counts as fully penetrated at a = t/2 on both sides, else as a fillet weld.
    weld.Weld.Full_Penetration = 0;
    weld.Weld_Side = WELD_BOTH_SIDES;
    weld.Weld.Throat = 6.0;
    weld.U_Max = 0.0;
    Check_Butt_Weld_Resistance(&weld, nullptr, 0, "w");
    EXPECT_NEAR(weld.F_w_Rd, 1000.0 * 12.0 * 355.0, 1e-6);
    EXPECT_EQ(weld.Weld.Throat, 6.0);
    weld.Weld.Throat = 5.0;
    Check_Butt_Weld_Resistance(&weld, nullptr, 0, "w");
    EXPECT_NEAR(weld.F_w_Rd, 1000.0 * 5.0 * weld.f_vw_d, 1e-6);
}

// A full-penetration butt weld across plate 2 (t = 12 mm, f_y 355 N/mm², l = 100 mm) under V = 200 kN along its
// axis is plate 2 in shear: τ∥ = 200e3 / (100 · 12) = 166.67 N/mm², σ_v = √3 · 166.67 = 288.68 N/mm² (EN 1993-1-1,
// (6.1)), U = 288.68 / 355 = 0.813 under either method. The simplified resultant 2000 N/mm against f_y t = 4260 N/mm
// gave 0.469: a shear strength of f_y.
TEST_F(WELDED_LAP_JOINT_TEST, A_butt_weld_as_the_plate_takes_shear_as_the_plate_does)
{
    weld.Weld.Kind = WELD_BUTT;
    weld.Weld.Full_Penetration = 1;
    weld.Weld.Opening_Angle = 90.0;
    weld.Force_Input = WELD_INTERNAL_FORCES;
    weld.V_p_Ed = 200.0e3;
    for (const int options : {0, int(WELD_DIRECTIONAL_METHOD)}) {
        weld.Options = options;
        weld.U_Max = 0.0;
        EXPECT_EQ(Check_Butt_Weld_Resistance(&weld, nullptr, 0, "w"), 0) << options;
        EXPECT_NEAR(weld.U_Max, std::sqrt(3.0) * 200.0e3 / (100.0 * 12.0) / 355.0, 1e-3) << options;
    }
}

// Which butt welds resist as the plate (EN 1993-1-8 4.7): plates t1 = 10, t2 = 12 mm. In line (no angle) the
// thinner plate governs, t = 10 mm; across it, plate 2, t = 12 mm. A partial-penetration weld reaches through at
// a = t/2 = 6 mm from both sides or a = t = 12 mm from one side; at a = 5 mm it is a fillet weld.
TEST_F(WELDED_LAP_JOINT_TEST, Butt_weld_terms)
{
    const struct
    {
        const char* What;
        int Full, Side;
        double Angle, a;
        double t;
        bool As_Plate, Through;
    } cases[] = {
        {"full, in line", 1, WELD_BOTH_SIDES, 0.0, 4.0, 10.0, true, false},
        {"full, across", 1, WELD_BOTH_SIDES, 90.0, 4.0, 12.0, true, false},
        {"partial, both sides, t/2", 0, WELD_BOTH_SIDES, 90.0, 6.0, 12.0, true, true},
        {"partial, both sides, less", 0, WELD_BOTH_SIDES, 90.0, 5.0, 12.0, false, false},
        {"partial, one side, t", 0, WELD_BOTH_SIDES + 1, 90.0, 12.0, 12.0, true, true},
        {"partial, one side, t/2", 0, WELD_BOTH_SIDES + 1, 90.0, 6.0, 12.0, false, false},
        {"partial, no side", 0, WELD_BOTH_SIDES - 1, 90.0, 6.0, 12.0, false, false},
    };
    weld.Weld.Kind = WELD_BUTT;
    for (const auto& c : cases) {
        weld.Weld.Full_Penetration = c.Full;
        weld.Weld_Side = c.Side;
        weld.Weld.Opening_Angle = c.Angle;
        weld.Weld.Throat = c.a;
        const BUTT_WELD_TERMS b = Butt_Weld_Terms(weld);
        EXPECT_EQ(b.Plate_Thickness, c.t) << c.What;
        EXPECT_EQ(b.As_Plate, c.As_Plate) << c.What;
        EXPECT_EQ(b.Reaches_Through, c.Through) << c.What;
    }
    // The line resistance as the weaker plate, f_y a/γ_M0 = 355 · 12/1.0 = 4260 kN/m (4.7.1(1)); with plate 2 of
    // f_y = 235 N/mm² that one governs, 235 · 12 = 2820 kN/m.
    BUTT_WELD_STRENGTH_TERMS s = Butt_Weld_Strength_Terms(weld, 12.0);
    EXPECT_FALSE(s.Modified);
    EXPECT_NEAR(s.F_w_Rd, 4260.0e3, 1e-6);
    EXPECT_EQ(s.Plate_Index, 1);
    weld.Plate_2 = Plate(12.0, 235.0, 360.0);
    s = Butt_Weld_Strength_Terms(weld, 12.0);
    EXPECT_NEAR(s.F_w_Rd, 2820.0e3, 1e-6);
    EXPECT_EQ(s.Plate_Index, 2);
    // An S690 plate 1 (f_u 770) with a filler metal of 550 N/mm² in the later edition (EN 1993-1-12): f_u,mod =
    // 0.85 · 0.9 · 770 + 0.15 · 550 = 671.55 N/mm², over γ_M2 = 1.25: 537.24 N/mm², on 10 mm 5372.4 kN/m.
    weld.Edition = 1;
    weld.Plate_1 = Plate(10.0, 690.0, 770.0);
    weld.Plate_2 = Plate(12.0, 690.0, 770.0);
    weld.Weld.Use_Filler_Metal = 1;
    weld.Weld.Filler_Strength = 550.0;
    s = Butt_Weld_Strength_Terms(weld, 10.0);
    EXPECT_TRUE(s.Modified);
    EXPECT_NEAR(s.F_u_mod, 671.55, 1e-9);
    EXPECT_NEAR(s.F_w_Rd, 5372.4e3, 1e-3);
    // The edition is the joint's, whatever the run's: checked to the first generation the same weld resists as the
    // plate, 690 · 10 / 1.0 = 6900 kN/m.
    EC3_NAD_Version = 1;
    weld.Edition = 0;
    s = Butt_Weld_Strength_Terms(weld, 10.0);
    EXPECT_FALSE(s.Modified);
    EXPECT_NEAR(s.F_w_Rd, 6900.0e3, 1e-3);
    // The directional method's line force on the plate: σ = (100² + 3 (50² + 50²))^½ = 25000^½ = 158.11 N/mm², on
    // 12 mm 1897.4 kN/m.
    EXPECT_NEAR(Butt_Weld_Line_Force(Equivalent_Weld_Stress(100.0, 50.0, 50.0), 12.0), 1897.4e3, 100.0);
}

TEST_F(WELDED_LAP_JOINT_TEST, Both_sides_of_an_inclined_pair)
{
    // The two welds of a plate inclined at 60° meet it under 60° and 120°: the larger utilisation governs.
    weld.Options = WELD_DIRECTIONAL_METHOD;
    weld.N_Ed = 100000.0;
    double single[2] = {};
    int i = 0;
    for (const double theta : {60.0, 120.0}) {
        WELDED_LAP_JOINT side = weld;
        side.Weld.Opening_Angle = theta;
        Check_Weld_Resistance(&side, nullptr, 0, "w");
        single[i++] = side.U_Max;
    }
    ASSERT_NE(single[0], single[1]);
    weld.Weld.Opening_Angle = 60.0;
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, nullptr, 0, 0, "w"), 0);
    EXPECT_DOUBLE_EQ(weld.U_Max, std::max(single[0], single[1]));
    EXPECT_EQ(weld.Weld.Opening_Angle, 60.0);
}

TEST_F(WELDED_LAP_JOINT_TEST, Each_weld_of_an_inclined_pair_keeps_its_own_findings)
{
    // Both welds are found before either is printed, and each keeps its own stresses. By hand: N = 100 kN on
    // l_eff = 100 mm shared by the pair, 500 N/mm a weld, a = 4 mm. The 60° weld decomposes under 30°:
    // σ⊥ = 500 sin 30° / 4 = 62.5, τ⊥ = 500 cos 30° / 4 = 108.25, σ_1 = (62.5² + 3 · 108.25²)^½ = 197.64 N/mm²;
    // the 120° weld under 60°: σ⊥ = 108.25, τ⊥ = 62.5, σ_1 = (108.25² + 3 · 62.5²)^½ = 153.09 N/mm².
    weld.Options = WELD_DIRECTIONAL_METHOD;
    weld.N_Ed = 100000.0;
    weld.Weld.Opening_Angle = 60.0;
    const WELDED_LAP_JOINT_CHECK_FINDINGS f = Find_Welded_Lap_Joint_Check(weld);
    ASSERT_EQ(f.Weld_Count, 2);
    const double angles[] = {60.0, 120.0};
    const double sigma_1[] = {197.64, 153.09};
    for (int w = 0; w < 2; ++w) {
        EXPECT_TRUE(f.Welds[w].Angle_Shown);
        EXPECT_EQ(f.Welds[w].Angle, angles[w]);
        EXPECT_NEAR(f.Welds[w].Resistance.Joint.Sigma_1_w_Ed, sigma_1[w], 0.01) << angles[w];
    }
    EXPECT_EQ(weld.Weld.Opening_Angle, 60.0);
}

TEST_F(WELDED_LAP_JOINT_TEST, Plug_welds_by_their_area)
{
    weld.Weld.Kind = WELD_PLUG;
    weld.Weld.Hole_Diameter = 20.0;
    weld.Weld.Hole_Length = 40.0;
    weld.Verify_Loads = 0;
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(weld.Plug_Area, std::numbers::pi * 20.0 / 4.0 * 20.0 + 20.0 * 20.0, 1e-9);
    EXPECT_NEAR(weld.F_w_Rd, 1000.0 * weld.f_vw_d * weld.Plug_Area / (std::numbers::pi * 20.0 + 40.0), 1e-6);
}

TEST_F(WELDED_LAP_JOINT_TEST, Packing_plates)
{
    // a = 5 mm with U = 0.8 at 90°: a_erf = 4 mm, leg a1 = 5.66 mm.
    weld.Weld.Throat = 5.0;
    weld.Packing_Plate = 1;
    weld.Force_Input = WELD_LINE_FORCES;
    weld.F_w_Ed_Input = 0.8 * 1000.0 * 5.0 * 510.0 / std::sqrt(3.0) / (0.9 * 1.25);
    weld.Packing_Thickness = 10.0;
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(weld.Required_Throat, 4.0, 1e-9);
    EXPECT_EQ(weld.Result_Flags, 0);

    weld.Packing_Thickness = 3.0;
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(weld.Required_Throat, (4.0 / std::cos(std::numbers::pi / 4.0) + 3.0) * std::cos(std::numbers::pi / 4.0),
                1e-9);
    EXPECT_EQ(weld.Result_Flags & WELD_RESULT_ERROR, WELD_RESULT_ERROR);
    EXPECT_NEAR(weld.U_Max, 0.8, 1e-9);
}

TEST_F(WELDED_LAP_JOINT_TEST, Input_errors)
{
    // An unknown kind is an input error, not a pass with U = 0.
    weld.Weld.Kind = 7;
    weld.Print_Verdict = 1;
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, nullptr, 1, 0, "w"), 1);
    EXPECT_EQ(weld.U_Max, -1.0);

    // A slot narrower than 4 t fails the validation; a plug in 20 mm needs d >= 28 mm and a >= 16 mm.
    weld.Skip_Validation = 0;
    weld.Weld.Kind = WELD_SLOT;
    weld.Plate_1 = Plate(10.0);
    weld.Weld.Hole_Diameter = 39.9;
    weld.Weld.Hole_Length = 80.0;
    weld.N_Ed = 10000.0;
    EXPECT_EQ(Validate_Welded_Lap_Joint(&weld, nullptr, 0, 0), 1);
    EXPECT_EQ(weld.N_Ed, 0.0);
    weld.Weld.Hole_Diameter = 40.0;
    EXPECT_EQ(Validate_Welded_Lap_Joint(&weld, nullptr, 0, 0), 0);

    weld.Weld.Kind = WELD_PLUG;
    weld.Plate_1 = Plate(20.0);
    weld.Weld.Hole_Diameter = 28.0;
    weld.Weld.Throat = 16.0;
    EXPECT_EQ(Validate_Welded_Lap_Joint(&weld, nullptr, 0, 0), 0);
    weld.Weld.Throat = 15.0;
    EXPECT_EQ(Validate_Welded_Lap_Joint(&weld, nullptr, 0, 0), 1);
    EXPECT_EQ(weld.Weld.Throat, 15.0);
}

// The plug rules of EN 1993-1-8 4.3.5 by plate thickness, d = 60 mm ≥ t + 8 in each: up to 16 mm the plug is as
// thick as the plate, up to 32 mm at least 16 mm, above at least t/2 (40 mm: 20 mm). Its axial loads are dropped.
TEST_F(WELDED_LAP_JOINT_TEST, Plug_rules_are_found_by_plate_thickness)
{
    const struct
    {
        double t, a;
        HOLE_RULE Rule;
        double Limit;
        bool Violated;
    } cases[] = {
        {10.0, 10.0, HOLE_RULE_PLUG_AS_PLATE, 10.0, false},   {10.0, 9.0, HOLE_RULE_PLUG_AS_PLATE, 10.0, true},
        {20.0, 16.0, HOLE_RULE_PLUG_16_MM, 16.0, false},      {20.0, 15.0, HOLE_RULE_PLUG_16_MM, 16.0, true},
        {40.0, 20.0, HOLE_RULE_PLUG_HALF_PLATE, 20.0, false}, {40.0, 19.0, HOLE_RULE_PLUG_HALF_PLATE, 20.0, true},
    };
    for (const auto& c : cases) {
        WELDED_LAP_JOINT j = weld;
        j.Options = WELD_VALIDATED_BY_CALLER;
        j.Weld.Kind = WELD_PLUG;
        j.Weld.Hole_Diameter = 60.0;
        j.Weld.Hole_Length = 60.0;
        j.Plate_1 = Plate(c.t);
        j.Weld.Throat = c.a;
        j.N_Ed = 1000.0;
        const WELDED_LAP_JOINT_FINDINGS f = Find_Welded_Lap_Joint_Errors(j);
        ASSERT_EQ(f.Hole_Rule_Count, 2) << c.t << " " << c.a;
        EXPECT_FALSE(f.Hole_Rules[0].Violated) << c.t << " " << c.a;
        EXPECT_EQ(f.Hole_Rules[1].Rule, c.Rule) << c.t << " " << c.a;
        EXPECT_EQ(f.Hole_Rules[1].Limit, c.Limit) << c.t << " " << c.a;
        EXPECT_EQ(f.Hole_Rules[1].Violated, c.Violated) << c.t << " " << c.a;
        EXPECT_EQ(f.Failed(), c.Violated) << c.t << " " << c.a;
        EXPECT_TRUE(f.Axial_Ignored);
        EXPECT_EQ(j.N_Ed, 0.0);
        EXPECT_EQ(f.Length.L_eff, 60.0); // l of the plug hole
    }
}

TEST_F(WELDED_LAP_JOINT_TEST, Penetration_depth_is_limited)
{
    weld.Weld.Throat = 5.0;
    weld.Weld.Penetration_Depth = 5.0;
    weld.Weld_Side = WELD_LEFT;
    weld.Options = WELD_VALIDATED_BY_CALLER;
    Validate_Welded_Lap_Joint(&weld, nullptr, 0, 0);
    EXPECT_NEAR(weld.Weld.Penetration_Depth, 5.0 * std::sqrt(2.0) - 5.0 * std::sqrt(0.5), 1e-9);
}

TEST_F(WELDED_LAP_JOINT_TEST, Record_survives_writing_and_reading)
{
    weld.Weld_Side = WELD_RIGHT;
    weld.Packing_Plate = 1;
    weld.Packing_Thickness = 8.0;
    weld.Options = WELD_DIRECTIONAL_METHOD;
    weld.N_Ed = 1.5;
    weld.M_p_Ed = 2.5;
    weld.M_s_Ed = 3.5;
    weld.V_p_Ed = 4.5;
    weld.V_s_Ed = 5.5;
    weld.F_Tau_Par = 6.5;
    weld.f_w_Ed_Input = 7.5;
    weld.Spare_Int = 3;
    const std::string text = Written(Write_Welded_Lap_Joint, weld);
    WELDED_LAP_JOINT read;
    Init_Welded_Lap_Joint(&read);
    STREAM stream = Stream_of(text);
    EXPECT_EQ(Read_Welded_Lap_Joint(stream.get(), &read), 0);
    EXPECT_EQ(Compare_Welds(&read.Weld, &weld.Weld), 1);
    EXPECT_EQ(read.Weld_Side, WELD_RIGHT);
    EXPECT_EQ(read.Options, WELD_DIRECTIONAL_METHOD | WELD_ECCENTRICITY);
    EXPECT_EQ(read.Packing_Thickness, 8.0);
    EXPECT_EQ(read.M_p_Ed, 2.5);
    EXPECT_EQ(read.V_s_Ed, 5.5);
    EXPECT_EQ(read.F_Tau_Par, 6.5);
    EXPECT_EQ(read.Spare_Int, 3);

    for (const std::string& prefix : Truncations_of(text)) {
        WELDED_LAP_JOINT partial;
        Init_Welded_Lap_Joint(&partial);
        STREAM cut = Stream_of(prefix);
        EXPECT_EQ(Read_Welded_Lap_Joint(cut.get(), &partial), 1) << prefix.size();
    }
}

TEST_F(WELDED_LAP_JOINT_TEST, Older_records_load)
{
    // Version 5 stored the side inverted; versions up to 4 gave a pair's line forces per root.
    const std::string weld_text = Written(Write_Weld, weld.Weld);
    const std::string plates =
        Written(Write_Plate, weld.Plate_1) + Written(Write_Plate, weld.Plate_2) + Written(Write_Plate, weld.Plate_2);
    const std::string loads = " 0 1 0 0 0 0 100.0 200.0 300.0 0 0 0 400.0 0";
    struct CASE
    {
        int version, stored_side, side;
        double factor;
    };
    for (const CASE c : {CASE{5, 1, 0, 1.0}, CASE{5, 0, 1, 1.0}, CASE{3, 1, 0, 2.0}}) {
        const std::string text = " " + std::to_string(c.version) + "\n" + weld_text + plates + loads + " " +
                                 std::to_string(c.stored_side) + " 0 0.0\n";
        WELDED_LAP_JOINT read;
        Init_Welded_Lap_Joint(&read);
        STREAM stream = Stream_of(text);
        ASSERT_EQ(Read_Welded_Lap_Joint(stream.get(), &read), 0) << c.version;
        EXPECT_EQ(read.Weld_Side, c.side) << c.version;
        EXPECT_EQ(read.F_Sigma_Perp, 100.0 * c.factor) << c.version;
        EXPECT_EQ(read.F_w_Ed_Input, 400.0 * c.factor) << c.version;
    }
}

TEST_F(WELDED_LAP_JOINT_TEST, Listing_and_verdict)
{
    weld.Force_Input = WELD_LINE_FORCES;
    weld.F_w_Ed_Input = 100000.0;
    weld.Print_Verdict = 1;
    STREAM list(std::tmpfile());
    Print_Welded_Lap_Joint_Input(&weld, list.get(), 1);
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, list.get(), 2, 0, "w"), 0);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("vereinfachtes Verfahren"), std::string::npos);
    EXPECT_NE(text.find("F╬\\w,Ed╬r = 10.00 kN"), std::string::npos); // 100 kN/m on 100 mm
    EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos);
}

// "Verdict only" calculates and prints only the verdict. V_p,Ed = 5000 kN on the pair of 4 mm welds, l = 100 mm,
// simplified method (EN 1993-1-8, 4.5.3.3): each weld takes F_w,Ed = 2500 kN / 100 mm = 25 000 kN/m against
// F_w,Rd = f_vw,d·a = 510/√3/(0.9·1.25)·4 = 1046.9 kN/m: U = 23.88, not a pass.
TEST_F(WELDED_LAP_JOINT_TEST, Verdict_only_still_calculates)
{
    weld.Force_Input = WELD_INTERNAL_FORCES;
    weld.V_p_Ed = 5000.0e3;
    weld.Print_Verdict = 1;
    weld.Options = WELD_VERDICT_ONLY;
    STREAM list(std::tmpfile());
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, list.get(), 1, 0, "w"), 0);
    EXPECT_NEAR(weld.U_Max, 25000.0 / (4.0 * 510.0 / std::sqrt(3.0) / (0.9 * 1.25)), 0.01);
    const std::string text = Contents_of(list.get());
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
    EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(text.find("F╬\\w,Rd╬r"), std::string::npos) << "no calculation in the list";

    // The same weld under 50 kN passes: U = 0.239.
    weld.V_p_Ed = 50.0e3;
    STREAM passing(std::tmpfile());
    EXPECT_EQ(Check_Welded_Lap_Joint(&weld, passing.get(), 1, 0, "w"), 0);
    EXPECT_NEAR(weld.U_Max, 250.0 / (4.0 * 510.0 / std::sqrt(3.0) / (0.9 * 1.25)), 0.001);
    EXPECT_NE(Contents_of(passing.get()).find("Nachweis erbracht"), std::string::npos);
}

TEST_F(WELDED_LAP_JOINT_TEST, Copy_leaves_the_check_switches)
{
    weld.Effective_Length = 50.0;
    weld.N_Ed = 9.0;
    WELDED_LAP_JOINT copy;
    Copy_Welded_Lap_Joint(&weld, &copy);
    EXPECT_EQ(copy.N_Ed, 9.0);
    EXPECT_EQ(copy.Verify_Loads, 0);
    EXPECT_EQ(copy.Partial_Factors, nullptr);
    EXPECT_EQ(copy.Effective_Length, 0.0);
}

} // namespace
} // namespace connections_test
