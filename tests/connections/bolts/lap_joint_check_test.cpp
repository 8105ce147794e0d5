// The bolted lap-joint check: input validation against EN 1993-1-8 Table 3.3 and the categories of Table 3.2, the
// proofs of bolts, injection bolts and anchors against hand calculations, and the verdict.

#include "connections/bolts/bolted_lap_joint_check.h"
#include "connections/bolts/bolted_lap_joint_validation.h"
#include "connections/bolts/lap_joint_proof.h"
#include "connections/bolts/lap_joint_special_proofs.h"
#include "report/text/paragraph_writer.h"
#include "standards/materials/concrete_values.h"
#include "standards/materials/steel_grades.h"

#include "connections/connection_fixtures.h"
#include "support/test_paths.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace connections_test {
namespace {

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

/// A single-lap joint of one M20 10.9 bolt in two 20 mm S235 plates, e1 = 50, e2 = 40 mm, category A and D.
class LAP_JOINT_CHECK : public CONNECTION_TEST
{
  protected:
    void SetUp() override
    {
        CONNECTION_TEST::SetUp();
        factors.Gamma_M4 = 1.0;
        factors.Gamma_M3_ser = 1.1;
        factors.Gamma_M7 = 1.1;
        joint.E1_1 = joint.E1_2 = 50.0;
        joint.E2_1 = joint.E2_2 = 40.0;
        joint.Check_Punching = 0;
    }
    std::string Validation_Text()
    {
        STREAM list(std::tmpfile());
        last_result = Validate_Bolted_Lap_Joint(&joint, list.get(), 0);
        End_OLI_Paragraph(list.get());
        return Contents_of(list.get());
    }
    std::string Check_Text(int detail)
    {
        STREAM list(std::tmpfile());
        last_result = Check_Bolted_Lap_Joint(&joint, list.get(), detail);
        End_OLI_Paragraph(list.get());
        return Contents_of(list.get());
    }
    int last_result = -1;
};

TEST_F(LAP_JOINT_CHECK, Spacings_of_Table_3_3)
{
    // M20 in a normal hole: d0 = 22 mm, e1,min = 1.2 d0 = 26.4 mm (tolerance 0.001 mm).
    joint.E1_1 = joint.E1_2 = 24.0;
    std::string text = Validation_Text();
    EXPECT_EQ(last_result, 1);
    EXPECT_TRUE(Contains(text, "Minimale Rand- und Lochabstände müssen immer eingehalten werden")) << text;
    joint.E1_1 = joint.E1_2 = 26.4;
    EXPECT_EQ(Validate_Bolted_Lap_Joint(&joint, nullptr, 0), 0);

    // e1 = 100 mm in 10 mm S235 plates exceeds 4 t + 40 = 80 mm: a warning only.
    joint.Plate_1 = joint.Plate_2 = Plate(10.0);
    joint.E1_1 = joint.E1_2 = 100.0;
    text = Validation_Text();
    EXPECT_EQ(last_result, 0);
    EXPECT_TRUE(Contains(text, "4·t╬\\1╬r + 40 mm = 80.0 mm") || Contains(text, "+ 40 mm = 80.0 mm")) << text;
    EXPECT_TRUE(Contains(text, "zur Vermeidung von Korrosion"));
    // Weathering steel: max(8 t, 125 mm) = 125 mm is kept.
    for (int i = 0; i < Steel_Grade_Count; ++i) {
        if (std::strcmp(Get_Steel_Grade_Name(0, i), "S235 W") == 0) {
            joint.Plate_1.Material.Grade_Index = i;
        }
    }
    text = Validation_Text();
    EXPECT_EQ(last_result, 0);
    EXPECT_FALSE(Contains(text, "Korrosion")) << text;

    // A long slot along the force adds ΔL to e1,min and 2 ΔL to p1,min.
    joint.Plate_1 = joint.Plate_2 = Plate(20.0);
    joint.E1_1 = joint.E1_2 = 50.0;
    joint.P1 = 60.0;
    joint.Fastener.Hole_Type = HOLE_LONG_SLOT_ALONG;
    joint.Fastener.Hole_Extra = 30.0; // slot length d + 30 mm
    Check_Fastener(&joint.Fastener, nullptr, 0);
    const double slot = (joint.Fastener.Hole_Extra - 2.0) / 2.0;
    ASSERT_GT(slot, 0.0);
    text = Validation_Text();
    EXPECT_TRUE(Contains(text, "+úL")) << text;
    EXPECT_EQ(last_result, 50.0 < 1.5 * 22.0 + slot - 0.001 || 60.0 < 2.2 * 22.0 + 2 * slot - 0.001 ? 1 : 0);

    // Unchecked spacings pass whatever they are, unless all are zero.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_10_9);
    joint.E1_1 = joint.E1_2 = 5.0;
    joint.Spacings_Unchecked = 1;
    EXPECT_EQ(Validate_Bolted_Lap_Joint(&joint, nullptr, 0), 0);
    joint.E1_1 = joint.E1_2 = joint.E2_1 = joint.E2_2 = joint.P1 = 0.0;
    EXPECT_EQ(Validate_Bolted_Lap_Joint(&joint, nullptr, 0), 1);
}

TEST_F(LAP_JOINT_CHECK, Categories_rivets_and_anchors_are_validated)
{
    // Category B needs a preloadable class and a slip-resistant preload; 4.6 fails both, or the class alone.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_4_6);
    joint.Shear_Category = CATEGORY_B;
    std::string text = Validation_Text();
    EXPECT_EQ(last_result, 1);
    EXPECT_TRUE(Contains(text, "Kategorie B/C: Fehler Festigkeitsklasse"));
    EXPECT_TRUE(Contains(text, "nicht gleitfest vorgespannt"));
    joint.Fastener.Slip_Resistant = 1;
    text = Validation_Text();
    EXPECT_TRUE(Contains(text, "Kategorie B/C: Fehler Festigkeitsklasse"));
    EXPECT_FALSE(Contains(text, "nicht gleitfest vorgespannt"));

    // The slip class table of the earlier edition ends at 3.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_10_9);
    joint.Shear_Category = CATEGORY_A;
    joint.Slip_Class = 4;
    Validate_Bolted_Lap_Joint(&joint, nullptr, 0);
    EXPECT_EQ(joint.Slip_Class, 3);
    EC3_NAD_Version = 1;
    joint.Slip_Class = 4;
    Validate_Bolted_Lap_Joint(&joint, nullptr, 0);
    EXPECT_EQ(joint.Slip_Class, 4);
    // No class at all takes the smallest slip factor, class D with μ = 0.2, not class A with 0.5.
    joint.Slip_Class = -1;
    Validate_Bolted_Lap_Joint(&joint, nullptr, 0);
    EXPECT_EQ(joint.Slip_Class, 3);
    EC3_NAD_Version = 0;

    // EN 1993-1-8 3.6.1(10): no single rivet in a single-lap joint.
    joint.Fastener.Kind = FASTENER_RIVET;
    joint.Shear_Category = CATEGORY_C;
    text = Validation_Text();
    EXPECT_TRUE(Contains(text, "Einschnittige Anschlüsse mit nur einem Niet")) << text;
    EXPECT_EQ(joint.Shear_Category, CATEGORY_A);
    joint.P1 = 60.0;
    EXPECT_FALSE(Contains(Validation_Text(), "nur einem Niet"));

    // An anchor of h_ef = 100 mm without head needs 130 mm of concrete; the member spans 3 h_ef + p1.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    joint.Fastener.Kind = FASTENER_ANCHOR;
    joint.Fastener.Thread_Length = 100.0;
    joint.P1 = 80.0;
    Reset_Concrete_C20_25(&joint.Plate_2);
    joint.Plate_2.T = 125.0;
    text = Validation_Text();
    EXPECT_EQ(last_result, 1);
    EXPECT_TRUE(Contains(text, "Dicke des Betonquerschnitts < 130.0 mm")) << text;
    EXPECT_EQ(joint.Plate_2.B, 380.0);
    EXPECT_EQ(joint.Shear_Planes, 1);
}

TEST_F(LAP_JOINT_CHECK, Double_lap_joint_in_category_A)
{
    joint.Shear_Planes = 2;
    joint.Has_Loads = 1;
    joint.Write_Summary = 1;
    joint.F_v_Ed = 100000.0;
    const std::string text = Check_Text(2);
    EXPECT_EQ(last_result, 0) << text;
    // Table 3.4: F_v,Rd = 0.6 f_ub A / γ_M2 = 0.6 · 1000 · π 20²/4 / 1.25 per plane, the shank in the plane.
    const double F_v_Rd = 0.6 * 1000.0 * std::numbers::pi * 100.0 / 1.25;
    EXPECT_NEAR(joint.Results.F_v_Rd, F_v_Rd, 1e-6);
    // Edition 0: α_b = e1/(3 d0) = 0.758, k1 = 2.5: F_b,Rd = 2.5 · 0.758 · 360 · 20 · 20 / 1.25 = 218.2 kN.
    const double F_b_Rd = 2.5 * (50.0 / 66.0) * 360.0 * 20.0 * 20.0 / 1.25;
    EXPECT_NEAR(joint.Results.F_b_Rd, F_b_Rd, 1.0);
    // Shear and plate 2 carry F_v,Ed/2 per plane, plate 1 the whole force.
    EXPECT_NEAR(joint.Results.U_max, std::max(50000.0 / F_v_Rd, 100000.0 / joint.Results.F_b_Rd), 1e-9);
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r/2 = 50.0 kN")) << text;
    EXPECT_TRUE(Contains(text, "F╬\\v,Ed╬r = 100.0 kN"));
    EXPECT_TRUE(Contains(text, "Nachweis erbracht") || Contains(text, "erbracht")) << text;

    // Without design forces only resistances, no verdict.
    joint.Has_Loads = 0;
    const std::string plain = Check_Text(1);
    EXPECT_EQ(last_result, 0);
    EXPECT_FALSE(Contains(plain, "U = "));
    EXPECT_FALSE(Contains(plain, "Maximale Ausnutzung"));
}

TEST_F(LAP_JOINT_CHECK, A_load_without_resistance_is_never_proved)
{
    // A bolt in a slot along the force carries no shear: under load the check must fail, not pass.
    joint.Fastener.Hole_Type = HOLE_SHORT_SLOT_ALONG;
    Check_Fastener(&joint.Fastener, nullptr, 0);
    joint.E1_1 = joint.E1_2 = 80.0;
    joint.Has_Loads = 1;
    joint.Write_Summary = 1;
    joint.F_v_Ed = 10000.0;
    joint.Check_Bearing = 0;
    const std::string text = Check_Text(1);
    EXPECT_EQ(joint.Results.F_v_Rd, 0.0);
    EXPECT_EQ(last_result, 1) << text;
    EXPECT_EQ(joint.Results.U_max, Undetermined_Utilisation);
    EXPECT_TRUE(Contains(text, "Nachweis wird nicht geführt")) << text;
    EXPECT_FALSE(Contains(text, "Nachweis erbracht")) << text;

    // An input error leaves the utilisation undetermined.
    joint.E1_1 = joint.E1_2 = 5.0;
    const std::string refused = Check_Text(1);
    EXPECT_EQ(last_result, 1);
    EXPECT_TRUE(Contains(refused, "nicht ermittelbar")) << refused;

    // A negative tension would lower the interaction: 120/150.8 − 100/(1.4 · 176.4) = 0.39 would pass, where the
    // magnitude gives 1.20. Such forces are refused.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_10_9);
    joint.E1_1 = joint.E1_2 = 50.0;
    joint.Check_Bearing = 1;
    joint.F_v_Ed = 120000.0;
    joint.F_t_Ed = -100000.0;
    const std::string negative = Check_Text(1);
    EXPECT_EQ(last_result, 1);
    EXPECT_EQ(joint.Results.U_max, Undetermined_Utilisation);
    EXPECT_TRUE(Contains(negative, "Bemessungswert der Einwirkung < 0")) << negative;
    EXPECT_TRUE(Contains(negative, "nicht gewährleistet")) << negative;
}

TEST_F(LAP_JOINT_CHECK, A_force_that_no_category_checks_fails)
{
    // 30 kN shear and 20 kN tension on one M20 10.9 are far below its resistances; they pass only when a category
    // proves each of them.
    struct CASE
    {
        int Shear_Category, Tension_Category;
        const char* Unchecked; ///< the force named in the error line, or null for a pass
    };
    const CASE cases[] = {
        {CATEGORY_A, CATEGORY_D, nullptr},
        {CATEGORY_NONE, CATEGORY_D, "v,Ed╬r wird kein Nachweis geführt"},
        {CATEGORY_A, CATEGORY_NONE, "t,Ed╬r wird kein Nachweis geführt"},
    };
    joint.Has_Loads = 1;
    joint.Write_Summary = 1;
    joint.F_v_Ed = 30000.0;
    joint.F_t_Ed = 20000.0;
    for (const CASE& c : cases) {
        joint.Shear_Category = c.Shear_Category;
        joint.Tension_Category = c.Tension_Category;
        const std::string text = Check_Text(1);
        EXPECT_EQ(last_result, c.Unchecked == nullptr ? 0 : 1) << text;
        EXPECT_EQ(Contains(text, "Nachweis erbracht"), c.Unchecked == nullptr) << text;
        if (c.Unchecked != nullptr) {
            EXPECT_TRUE(Contains(text, c.Unchecked)) << text;
        }
    }
}

TEST_F(LAP_JOINT_CHECK, M12_rule_and_interaction)
{
    // EN 1993-1-8 3.6.1(5): M12 and M14 bolts may be used in 2 mm clearance holes provided that the resistance based
    // on bearing is at most that based on bolt shear (0.85 times Table 3.4's): bearing, the ductile mode, governs. A
    // 4 mm plate 2 bears less than the bolt shears and the detail is permitted; on 20 mm plates the bolt shears
    // first and it is not (the rule once stood the other way round and passed the second).
    EC3_NAD_Version = 1; // the 2 mm clearance of M12 and M14 belongs to the later edition
    joint.Fastener.Size_Index = BOLT_M12;
    joint.Fastener.Grade_Index = BOLT_CLASS_8_8;
    joint.Fastener.Clearance_2mm = 1;
    Check_Fastener(&joint.Fastener, nullptr, 0);
    joint.Plate_2 = Plate(4.0);
    joint.E1_1 = joint.E1_2 = 30.0;
    joint.E2_1 = joint.E2_2 = 25.0;
    const std::string permitted = Check_Text(2);
    EXPECT_EQ(last_result, 0) << permitted;
    EXPECT_GT(joint.Results.F_v_Rd, joint.Results.F_b_Rd_2);
    EXPECT_EQ(joint.Result_Flags & LAP_SHEAR_SIDE, 0);
    EXPECT_TRUE(Contains(permitted, "M12-Schraube mit vergrößertem Lochspiel"));
    joint.Plate_1 = joint.Plate_2 = Plate(20.0);
    const std::string refused = Check_Text(2);
    EXPECT_EQ(last_result, 1) << refused;
    EXPECT_LT(joint.Results.F_v_Rd, std::min(joint.Results.F_b_Rd, joint.Results.F_b_Rd_2));
    EXPECT_EQ(joint.Result_Flags & LAP_SHEAR_SIDE, LAP_SHEAR_SIDE);
    EC3_NAD_Version = 0;

    // Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd).
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_10_9);
    joint.Plate_2 = Plate(20.0);
    joint.E1_1 = joint.E1_2 = 50.0;
    joint.E2_1 = joint.E2_2 = 40.0;
    joint.Has_Loads = 1;
    joint.F_v_Ed = 50000.0;
    joint.F_t_Ed = 80000.0;
    EXPECT_EQ(Check_Bolted_Lap_Joint(&joint, nullptr, 0), 0);
    const LAP_JOINT_RESULTS& r = joint.Results;
    EXPECT_NEAR(r.F_t_Rd, 0.9 * 1000.0 * joint.Fastener.A_s / 1.25, 1e-6);
    EXPECT_NEAR(r.U_Shear_Tension, 50000.0 / r.F_v_Rd + 80000.0 / (1.4 * r.F_t_Rd), 1e-12);
}

TEST_F(LAP_JOINT_CHECK, Injection_bolts_and_anchors)
{
    // EN 1993-1-8 3.6.2: t1/t2 = 0.5 gives β = 4/3 and t_b,resin = min(t1, 1.5 d) = 10 mm:
    // F_b,Rd,resin = 1.2 · 1 · 1.333 · 150 · 20 · 10 / 1.0 = 48.0 kN.
    joint.Fastener.Kind = FASTENER_INJECTION_BOLT;
    joint.Plate_1 = Plate(10.0);
    joint.Plate_2 = Plate(20.0);
    joint.Fastener.Plate.L = 150.0;
    RESIN_BEARING r = Calc_Resin_Bearing(joint);
    EXPECT_NEAR(r.Beta, 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.F, 48000.0, 1e-6);
    joint.Plate_1 = Plate(25.0);
    joint.Plate_2 = Plate(10.0);
    r = Calc_Resin_Bearing(joint);
    EXPECT_EQ(r.Beta, 1.0);
    EXPECT_EQ(r.t_b, 20.0); // min(2 t2, 1.5 d)
    // An injection bolt gets no tension proofs whatever its tension category, so a tension force on it is left
    // unchecked and the joint fails; in shear alone it passes.
    joint.Plate_1 = Plate(10.0);
    joint.Plate_2 = Plate(20.0);
    joint.Has_Loads = 1;
    joint.F_v_Ed = 40000.0;
    joint.F_t_Ed = 10000.0;
    joint.Write_Summary = 1;
    std::string text = Check_Text(0);
    EXPECT_EQ(last_result, 1) << text;
    EXPECT_TRUE(Contains(text, "t,Ed╬r wird kein Nachweis geführt")) << text;
    EXPECT_NEAR(joint.Results.F_b_Rd_resin, 48000.0, 1e-6);
    EXPECT_EQ(joint.Results.F_t_Rd, 0.0);
    joint.F_t_Ed = 0.0;
    text = Check_Text(0);
    EXPECT_EQ(last_result, 0) << text;
    EXPECT_FALSE(Contains(text, "kein Nachweis")) << text;
    joint.Write_Summary = 0;

    // A headed anchor, h_ef = 100 mm in C20/25 (γ_c = 1.5): N_Rk,c = 8.9 √20 · 100^1.5, V_Rd,cp = N_Rd,c.
    joint.Fastener = Bolt(BOLT_M20, BOLT_CLASS_8_8);
    joint.Fastener.Kind = FASTENER_ANCHOR;
    joint.Fastener.Anchor_Head_Plate = 1;
    joint.Fastener.Anchor_Plate_Diameter = 60.0;
    joint.Fastener.Anchor_Plate_Thickness = 10.0;
    joint.Fastener.Thread_Length = 100.0;
    Check_Fastener(&joint.Fastener, nullptr, 0);
    joint.Plate_1 = Plate(20.0);
    Reset_Concrete_C20_25(&joint.Plate_2);
    joint.Plate_2.T = 250.0;
    joint.F_v_Ed = 10000.0;
    joint.F_t_Ed = 10000.0;
    joint.Write_Summary = 1;
    text = Check_Text(2);
    const double N_Rd_c = 8.9 * std::sqrt(20.0) * 1000.0 / 1.5;
    EXPECT_NEAR(joint.Results.N_Rd_c, N_Rd_c, 1e-6) << text;
    EXPECT_NEAR(joint.Results.V_Rd_cp, N_Rd_c, 1e-6);
    EXPECT_TRUE(Contains(text, "kegelförmiger Betonausbruch")) << text;
    // EN 1992-4 (7.54)/(7.55): the smaller of the two forms governs; r = 0.377 each.
    const double ratio = 10000.0 / N_Rd_c;
    EXPECT_GE(joint.Results.U_max, std::min(2.0 * std::pow(ratio, 1.5), 2.0 * ratio / 1.2) - 1e-9);
}

TEST_F(LAP_JOINT_CHECK, Listing_and_check_typeset)
{
    joint.Shear_Category = CATEGORY_B;
    joint.Fastener.Slip_Resistant = 1;
    joint.Slip_Class = 4;
    joint.Has_Loads = 1;
    joint.Write_Summary = 1;
    joint.F_v_Ed = 60000.0;
    joint.F_v_Ed_ser = 40000.0;
    joint.F_t_Ed = 20000.0;
    joint.F_t_Ed_ser = 15000.0;
    STREAM list(std::tmpfile());
    Print_Bolted_Lap_Joint(&joint, list.get(), 2);
    Check_Bolted_Lap_Joint(&joint, list.get(), 2);
    End_OLI_Paragraph(list.get());
    const std::string text = Contents_of(list.get());
    EXPECT_TRUE(Contains(text, "Scherverbindung Kategorie B (Abscheren, Lochleibungsversagen, Gleiten):")) << text;
    EXPECT_TRUE(Contains(text, "Gleitflächenklasse C (Reibungszahl ã = 0.35)"));
    EXPECT_TRUE(Contains(text, "F╬\\s,Rd,ser╬r"));
    if (std::FILE* look = std::fopen((test_support::Binary_Dir() / "screenshots" / "lap_joint.OLI").c_str(),
                                     "wb")) { // for a look by eye: build/listview FILE --pdf OUT
        std::fwrite(text.data(), 1, text.size(), look);
        std::fclose(look);
    }
    // An anchor with p1 = 0 notes the member width without the p1 term.
    joint.Fastener.Kind = FASTENER_ANCHOR;
    joint.Fastener.Thread_Length = 100.0;
    Reset_Concrete_C20_25(&joint.Plate_2);
    joint.Plate_2.T = 200.0;
    joint.P2 = 80.0;
    Validate_Bolted_Lap_Joint(&joint, nullptr, 0);
    STREAM anchor(std::tmpfile());
    Print_Bolted_Lap_Joint(&joint, anchor.get(), 1);
    End_OLI_Paragraph(anchor.get());
    const std::string anchor_text = Contents_of(anchor.get());
    EXPECT_TRUE(Contains(anchor_text, "úe = 300.0 mm, Länge > 3")) << anchor_text;
    EXPECT_TRUE(Contains(anchor_text, "p╬\\2╬r = 380.0 mm"));
    EXPECT_TRUE(Contains(anchor_text, "Betonquerschnitt mit"));

    // A pin without forces gets no proofs section.
    joint.Fastener.Kind = FASTENER_PIN;
    joint.Has_Loads = 0;
    STREAM pin(std::tmpfile());
    Print_Bolted_Lap_Joint(&joint, pin.get(), 1);
    End_OLI_Paragraph(pin.get());
    EXPECT_FALSE(Contains(Contents_of(pin.get()), "Nachweise"));
}

} // namespace
} // namespace connections_test
