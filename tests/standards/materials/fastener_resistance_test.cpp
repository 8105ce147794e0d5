// Tension resistance, elongation length and spacing check of fasteners, against EN 1993-1-8 by hand.

#include "material_streams.h"
#include "report/text/list_capture.h"

#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"
#include "standards/materials/preload_texts.h"

using namespace materials_test;

namespace {

class FASTENER_RESISTANCE : public MATERIALS_TEST
{};

FASTENER M20_10_9()
{
    FASTENER f;
    Reset_Fastener_to_Defaults(&f);
    return f;
}

TEST_F(FASTENER_RESISTANCE, Tension_resistance_of_M20_10_9)
{
    const FASTENER f = M20_10_9();
    // F_t,Rd = 0.9 · 1000 · 244.8 / 1.25 = 176 256 N.
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(f, 0, 1.25, 1.1, nullptr, 0), 176256.0, 1e-6);
    // With the second argument set, the factor k2 = 0.9 is left out: 1000 · 244.8 / 1.25 = 195 840
    // N.
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(f, 1, 1.25, 1.1, nullptr, 0), 195840.0, 1e-6);
    // A partial factor this close to zero yields exactly 0 rather than a huge resistance from the
    // division.
    EXPECT_EQ(Calc_Bolt_Tension_Resistance(f, 0, 0.0005, 1.1, nullptr, 0), 0.0);

    report_test::LIST_CAPTURE list;
    // The same call with a file and a text flag also lists the result, in kN with two decimals,
    // while the return value is in N.
    Calc_Bolt_Tension_Resistance(f, 0, 1.25, 1.1, list.File(), FASTENER_TEXT_INPUTS);
    EXPECT_NE(list.Text().find("/ └╬\\M2╬r = 176.26 kN,  k╬\\2╬r = 0.90,  f╬\\ub╬r = 1000.0 N/mm²"), std::string::npos)
        << list.Text();
}

TEST_F(FASTENER_RESISTANCE, Countersunk_k2_follows_the_edition)
{
    FASTENER f = M20_10_9();
    f.Countersunk = 1;
    for (int edition : {0, 1}) {
        // The edition is a global that the calculation reads on each call. Edition 0 lowers k2 to
        // 0.63 for countersunk bolts, 154 224 N here, and edition 1 keeps 0.9, 220 320 N.
        EC3_NAD_Version = edition;
        const double k2 = edition == 0 ? 0.63 : 0.9;
        EXPECT_NEAR(Calc_Bolt_Tension_Resistance(f, 0, 1.0, 0.0, nullptr, 0), k2 * 1000 * 244.8, 1e-6);
        // The variant without k2 must not depend on the edition, nor on the countersunk head.
        EXPECT_NEAR(Calc_Bolt_Tension_Resistance(f, 1, 1.0, 0.0, nullptr, 0), 1000 * 244.8, 1e-6);
    }
}

TEST_F(FASTENER_RESISTANCE, Preload_limits_a_slip_resistant_bolt)
{
    FASTENER f = M20_10_9();
    f.Slip_Resistant = 1;
    f.F_pC = 150000;
    // The given preload governs: 150 000 / 1.1 = 136 364 N is less than the tension resistance of
    // 176 256 N. A preload of 0 stands for the full one, as the next case shows.
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(f, 0, 1.25, 1.1, nullptr, 0), std::min(176256.0, 150000 / 1.1), 1e-6);
    // Full preload: F_p,Cd = 0.7 · 1000 · 244.8 / 1.1 = 155 781.8 N < 176 256 N.
    f.F_pC = 0;
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(f, 0, 1.25, 1.1, nullptr, 0), 0.7 * 1000 * 244.8 / 1.1, 1e-6);
}

TEST_F(FASTENER_RESISTANCE, Rivet_tension_resistance)
{
    FASTENER f;
    Reset_Fastener(&f);
    f.Kind = FASTENER_RIVET;
    f.Plate.T = 21;
    // The check must run after the kind is set, since it supplies the rivet's strength that the
    // resistance uses.
    Check_Fastener(&f, nullptr, 0); // USt 36: f_ur 330 N/mm²
    const double A0 = 3.141592653589793 / 4 * 21 * 21;
    // Rivets use 0.6 instead of 0.9 and the full area of a 21 mm circle, 346.4 mm², which gives
    // about 54.9 kN.
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(f, 0, 1.25, 0, nullptr, 0), 0.6 * 330 * A0 / 1.25, 1e-6);
}

TEST_F(FASTENER_RESISTANCE, Elongation_length)
{
    FASTENER f = M20_10_9();
    f.Preloadable = 0;
    // The check brings the dimensions in line with the change to a bolt that is not preloadable:
    // head 12.5 mm and nut 19 mm. Without it the lengths below would rest on the former set.
    Check_Fastener(&f, nullptr, 0);
    f.Washer_Sides = 2;
    // Normal set: 30 + 2 · 3 + (12.5 + 19) / 2.
    EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(f, 30, nullptr, 0), 51.75);
    // One washer fewer shortens the length by its 3 mm.
    f.Washer_Sides = 1;
    EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(f, 30, nullptr, 0), 48.75);

    // With a countersunk head only the nut still stands out, so the head's half height drops out
    // and the one washer stays: 30 + 3 + 9.5 = 42.5 mm.
    f.Countersunk = 1, f.T_ks = 8, f.T_ms = 0;
    EXPECT_DOUBLE_EQ(Calc_Bolt_Elongation_Length(f, 30, nullptr, 0), 30 + 3 + 19 / 2.0);
    report_test::LIST_CAPTURE list;
    Calc_Bolt_Elongation_Length(f, 30, list.File(), FASTENER_TEXT_INPUTS);
    EXPECT_NE(list.Text().find("Dehnlänge einer Senkschraube L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + t╬\\m╬r/2 = 42.5 mm,  "
                               "t╬\\ges╬r = 30.0 mm\n"),
              std::string::npos)
        << list.Text();
}

TEST_F(FASTENER_RESISTANCE, Spacing_limits_of_table_3_3)
{
    const FASTENER f = M20_10_9(); // d0 = 22 mm
    struct CASE
    {
        double E, P;
        int Direction, Weathering, Expected;
    };
    // A distance of 0 means that it is not given and is not checked. The cases sit close to the
    // limits so that a wrong factor changes the result; 26.4 meets its minimum exactly and has to
    // pass.
    for (const CASE& c : {
             CASE{26, 0, SPACING_ALONG, 0, SPACING_MINIMUM_MISSED}, // 26 < 1.2 · 22 = 26.4
             CASE{26.4, 0, SPACING_ALONG, 0, 0},
             CASE{0, 250, SPACING_ALONG, 0, SPACING_MAXIMUM_EXCEEDED},  // 250 > min(14 · 20, 200)
             CASE{0, 48, SPACING_ALONG, 0, SPACING_MINIMUM_MISSED},     // 48 < 2.2 · 22 = 48.4
             CASE{0, 52, SPACING_ACROSS, 0, SPACING_MINIMUM_MISSED},    // 52 < 2.4 · 22 = 52.8
             CASE{121, 0, SPACING_ACROSS, 0, SPACING_MAXIMUM_EXCEEDED}, // 121 > 4 · 20 + 40
             CASE{121, 0, SPACING_ACROSS, 1, 0},                        // <= max(8 · 20, 125)
             CASE{0, 180, SPACING_ACROSS, 1, SPACING_MAXIMUM_EXCEEDED}, // 180 > min(14 · 20, 175)
         }) {
        EXPECT_EQ(Check_Fastener_Spacing(f, 20, c.E, c.P, c.Direction, c.Weathering, nullptr, nullptr, 0, 0, 1),
                  c.Expected)
            << c.E << " " << c.P;
    }
    // The results are bits: the edge distance misses its minimum while the pitch exceeds its
    // maximum, and both are reported together.
    EXPECT_EQ(Check_Fastener_Spacing(f, 20, 26, 250, SPACING_ALONG, 0, nullptr, nullptr, 0, 0, 1),
              SPACING_MINIMUM_MISSED | SPACING_MAXIMUM_EXCEEDED);
    // The last argument switches the maximum check off, so the pitch of 250 mm that failed above
    // passes now.
    EXPECT_EQ(Check_Fastener_Spacing(f, 20, 0, 250, SPACING_ALONG, 0, nullptr, nullptr, 0, 0, 0), 0);
}

TEST_F(FASTENER_RESISTANCE, Spacing_lines)
{
    const FASTENER f = M20_10_9();
    report_test::LIST_CAPTURE list;
    // Only the violated minimum is listed, because 26 mm is less than 1.2 · 22 = 26.4 mm. Take
    // also empties the capture, so each later search sees the text of its own call only.
    Check_Fastener_Spacing(f, 20, 26, 0, SPACING_ALONG, 0, nullptr, list.File(), 0, 0, 1);
    const std::string text = list.Take();
    EXPECT_NE(text.find("Randabstand: ╬te╬\\1╬r = 26.0 mm "), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(" 1.2") + OLI_Times_Sign + "d╬\\0╬r = 26.4 mm  "), std::string::npos) << text;
    Check_Fastener_Spacing(f, 20, 30, 0, SPACING_ALONG, 0, nullptr, list.File(), 0, 0, 1);
    EXPECT_EQ(list.Take().find("Randabstand"), std::string::npos) << "a met limit writes nothing";
    // With the tenth argument set, met limits are listed as well, behind the given label. The
    // maximum of the pitch is min(14 · 20, 200) = 200 mm, so the fixed 200 governs.
    Check_Fastener_Spacing(f, 20, 30, 60, SPACING_ALONG, 0, "Reihe 1:", list.File(), 0, 1, 1);
    const std::string all = list.Take();
    EXPECT_NE(all.find("Reihe 1: ╬te╬\\1╬r = 30.0 mm"), std::string::npos) << all;
    EXPECT_NE(all.find(",  ╬te╬\\1╬r = 30.0 mm "), std::string::npos) << all;
    EXPECT_NE(all.find(std::string("min(14") + OLI_Times_Sign + "t, 200 mm) = 200.0 mm\n"), std::string::npos) << all;
    // e = 15 mm misses 1.2 d0 = 26.4 mm and keeps 4 t + 40 = 120 mm: the line says what fails, not the maximum that
    // holds beside the "!!".
    Check_Fastener_Spacing(f, 20, 15, 0, SPACING_ACROSS, 0, "Schraube 1:", list.File(), 0, 1, 1);
    const std::string missed = list.Take();
    EXPECT_NE(missed.find("d╬\\0╬r = 26.4 mm"), std::string::npos) << missed;
    // The missed minimum must stand alone, so no trace of the 4 t + 40 mm maximum may appear in
    // the line.
    EXPECT_EQ(missed.find("40 mm"), std::string::npos) << missed;
    // e = 130 mm exceeds it: that is the message.
    Check_Fastener_Spacing(f, 20, 130, 0, SPACING_ACROSS, 0, "Schraube 1:", list.File(), 0, 1, 1);
    const std::string exceeded = list.Take();
    EXPECT_NE(exceeded.find("40 mm = 120.0 mm"), std::string::npos) << exceeded;
}

// L_b of EN 1993-1-8 6.3.2 for a bolt of user dimensions d = 20, washer t_p = 4, head t_k = 13, nut t_m = 16 mm through
// t_ges = 30 mm, by hand:
//   one washer 30 + 4 + (13 + 16)/2 = 48.5, two washers 30 + 2·4 + 14.5 = 52.5;
//   countersunk head (t_ks = 8): the nut stands out, 30 + 4 + 16/2 = 42.0 (the head's washer and height drop out);
//   countersunk nut (t_ms = 6) with two washers: the head stands out, 30 + 4 + 13/2 = 40.5; both countersunk: 30;
//   anchor bolt: 8·20 + 30 + 4 + 13/2 = 200.5.
TEST_F(FASTENER_RESISTANCE, Elongation_terms_of_each_kind)
{
    struct CASE
    {
        int Kind, Washers;
        double T_ks, T_ms;
        bool Countersunk;
        double L_b;
        int Expected_Kind;
    };
    for (const CASE& c : {
             CASE{FASTENER_BOLT, 1, 0, 0, false, 48.5, ELONGATION_BOLT},
             CASE{FASTENER_BOLT, 2, 0, 0, false, 52.5, ELONGATION_BOLT},
             CASE{FASTENER_BOLT, 2, 8, 0, true, 42.0, ELONGATION_COUNTERSUNK},
             CASE{FASTENER_BOLT, 2, 0, 6, true, 40.5, ELONGATION_COUNTERSUNK},
             CASE{FASTENER_BOLT, 2, 8, 6, true, 30.0, ELONGATION_COUNTERSUNK},
             CASE{FASTENER_ANCHOR, 1, 0, 0, false, 200.5, ELONGATION_ANCHOR},
         }) {
        FASTENER f;
        Reset_Fastener(&f);
        f.Kind = c.Kind;
        // The user size makes the dimensions on the next line count in place of those of a table
        // bolt.
        f.User_Size = 1;
        f.D = 20, f.T_p = 4, f.T_k = 13, f.T_m = 16;
        f.Washer_Sides = c.Washers;
        // The flag only says that something is countersunk; which end it is follows from the depth
        // that is not zero, T_ks for the head and T_ms for the nut.
        f.Countersunk = c.Countersunk ? 1 : 0;
        f.T_ks = c.T_ks, f.T_ms = c.T_ms;
        // The terms are calculated once and the writer only formats them, so the number and the
        // listed text are checked against the same length.
        const BOLT_ELONGATION_TERMS t = Bolt_Elongation_Terms(f, 30.0);
        EXPECT_EQ(t.Kind, c.Expected_Kind) << c.L_b;
        EXPECT_DOUBLE_EQ(t.L_b, c.L_b);
        report_test::LIST_CAPTURE list;
        Write_Bolt_Elongation_Terms(t, list.File(), FASTENER_TEXT_FORMULA);
        char value[32];
        // The text after the number pins the value to the result of the formula, which is followed
        // by the first of its terms.
        std::snprintf(value, sizeof value, " = %.1f mm,  t", c.L_b);
        EXPECT_NE(list.Text().find(value), std::string::npos) << list.Text();
    }
}

// The terms of Table 3.3 for M20 (d0 = 22 mm) in t = 20 mm: e1 = 26 < 1.2·22 = 26.4 mm, e1 <= 4·20 + 40 = 120 mm;
// p1 = 250 >= 2.2·22 = 48.4 mm but > min(14·20, 200) = 200 mm; a short slot takes e >= 1.5·22 = 33 mm and no maximum of
// e; without a thickness there is no maximum to exceed.
TEST_F(FASTENER_RESISTANCE, Spacing_terms_hold_minimum_and_maximum)
{
    FASTENER f = M20_10_9();
    // Edge and pitch are judged separately, each with its own minimum and maximum, and Result
    // joins their bits.
    const FASTENER_SPACING_TERMS along = Fastener_Spacing_Terms(f, 20, 26, 250, SPACING_ALONG, 0, true);
    EXPECT_NEAR(along.Edge.Minimum, 26.4, 1e-9);
    EXPECT_TRUE(along.Edge.Missed);
    EXPECT_NEAR(along.Edge.Maximum, 120.0, 1e-9);
    EXPECT_FALSE(along.Edge.Exceeded);
    EXPECT_NEAR(along.Pitch.Minimum, 48.4, 1e-9);
    EXPECT_FALSE(along.Pitch.Missed);
    EXPECT_NEAR(along.Pitch.Maximum, 200.0, 1e-9);
    EXPECT_TRUE(along.Pitch.Exceeded);
    EXPECT_EQ(along.Result, SPACING_MINIMUM_MISSED | SPACING_MAXIMUM_EXCEEDED);

    f.Hole_Type = HOLE_SHORT_SLOT_ACROSS;
    const FASTENER_SPACING_TERMS slot = Fastener_Spacing_Terms(f, 20, 32, 0, SPACING_ACROSS, 0, true);
    // The hole diameter is asked for again because the hole type has just changed. 32 mm lies just
    // below the 33 mm that a 22 mm hole requires.
    EXPECT_NEAR(slot.Edge.Minimum, 1.5 * Get_Fastener_Hole_Diameter(f), 1e-9);
    EXPECT_TRUE(slot.Edge.Missed);
    EXPECT_FALSE(slot.Edge.Has_Maximum);
    // A pitch of 0 was passed, so it counts as not given and takes no part in the result.
    EXPECT_FALSE(slot.Pitch.Given);

    // The thickness is 0, and a pitch of 60 mm meets the minimum of 2.4 · 22 = 52.8 mm, so nothing
    // is left to report.
    const FASTENER_SPACING_TERMS thin = Fastener_Spacing_Terms(M20_10_9(), 0, 0, 60, SPACING_ACROSS, 0, true);
    EXPECT_FALSE(thin.Pitch.Has_Maximum) << "min(14 t, 200 mm) = 0 is no limit";
    EXPECT_EQ(thin.Result, 0);
}

// F_p,C* = 0.7 f_yb A_s of the German annex for M20 10.9: 0.7 · 900 · 244.8 = 154 224 N, half of it 77 112 N.
TEST_F(FASTENER_RESISTANCE, Preload_star_terms)
{
    // The yield strength of 900 N/mm² is passed here, not the tensile strength of 1000 that the
    // full preload F_p,C uses.
    const materials_detail::PRELOAD_STAR_TERMS t = materials_detail::Preload_Star_Terms(900.0, 244.8);
    EXPECT_NEAR(t.F_p_C_Star, 154224.0, 1e-6);
    EXPECT_NEAR(t.Half, 77112.0, 1e-6);
    report_test::LIST_CAPTURE list;
    materials_detail::Write_Half_Preload_Fp_C_Star(t, list.File(), 1);
    const std::string text = list.Take();
    // The line leads with the half value and the second search finds the full one it comes from.
    // That part is set with no-break spaces, so a search with plain blanks would miss it.
    EXPECT_NE(text.find("F╬\\p,C╬r* = 77.1 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\u00a0=\u00a0154.2\u00a0kN"), std::string::npos) << text;
}

// A given preload against F_p,C = 0.7 f_ub A_s (EN 1993-1-8 3.9.1(2)) for M20 10.9: 0.7 · 1000 · 244.8 = 171 360 N.
// It may reach the limit within 0.1 N; beyond it the bolts cannot be tightened to it.
TEST_F(FASTENER_RESISTANCE, A_given_preload_is_held_against_0_7_f_ub_A_s)
{
    struct CASE
    {
        double F_p;
        bool within;
    };
    // The values 0.09 N and 0.2 N above the limit lie on either side of the tolerance; the limit
    // itself counts as reached, not as exceeded.
    for (const CASE c : {CASE{150000.0, true}, CASE{171360.0, true}, CASE{171360.09, true}, CASE{171360.2, false},
                         CASE{180000.0, false}}) {
        const materials_detail::GIVEN_PRELOAD_TERMS t = materials_detail::Given_Preload_Terms(c.F_p, 1000.0, 244.8);
        EXPECT_NEAR(t.F_p_C, 171360.0, 1e-6);
        EXPECT_EQ(t.Within, c.within) << c.F_p;
    }
    report_test::LIST_CAPTURE list;
    // 180 kN is more than the 171.4 kN allowed, so the line has to show ">" and end with the mark
    // for a failed check, taken from the same function that supplies it to the report.
    materials_detail::Write_Given_Preload_Terms(materials_detail::Given_Preload_Terms(180000.0, 1000.0, 244.8),
                                                list.File(), 2);
    const std::string text = list.Take();
    EXPECT_NE(text.find("F╬\\p,C╬r = 180.0 kN  >  0.7"), std::string::npos) << text;
    EXPECT_NE(text.find("A╬\\s╬r = 171.4 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 244.8 mm²  " +
                        std::string(Get_Not_Ok_Mark())),
              std::string::npos)
        << text;
}

} // namespace
