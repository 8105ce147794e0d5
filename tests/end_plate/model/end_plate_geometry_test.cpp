#include "end_plate_fixture.h"
#include "record_text.h"

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/model/bolt_values.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/value_refusals.h"
#include "fire/fire_reductions.h"
#include "host/sheets/message_box_recorder.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"
#include "support/angle_profiles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using end_plate_test::Write_to_Text;
using END_PLATE_GEOMETRY = END_PLATE_TEST;

/// The boxes of one check (shown) and its list text.
struct FINDINGS
{
    int Result = 0;
    std::string Boxes;
    std::string List;
    bool Has(const std::string& text) const
    {
        return Boxes.find(text) != std::string::npos || List.find(text) != std::string::npos;
    }
};

FINDINGS Check(END_PLATE& joint)
{
    FINDINGS findings;
    MESSAGE_BOX_RECORDER boxes;
    findings.List = Write_to_Text([&](std::FILE* f) {
        findings.Result = Check_End_Plate_Geometry(&joint, f, 0, 1);
        // A paragraph of its own takes the space that the findings leave for the next one.
        Write_OLI_Text(f, "%s", "");
        End_OLI_Paragraph(f);
    });
    for (const std::string& line : boxes.Lines()) {
        findings.Boxes += line + "\n";
    }
    return findings;
}

TEST_F(END_PLATE_GEOMETRY, TooManyRegularBoltsKeepTheFirst200InRowOrder)
{
    auto joint = Default_Joint();
    joint->Plate.B = 800.0;
    joint->Plate.L = 800.0;
    joint->Bolts_X = 15;
    joint->Bolts_Y = 14;
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 1);
    EXPECT_TRUE(findings.Has("maximale Schraubenanzahl (200) erreicht"));
    EXPECT_TRUE(findings.Has("(maximale Schraubenanzahl)"));
    ASSERT_EQ(joint->Bolt_Count, 200);
    // Row 14 (index 13) holds the last five bolts.
    const double pitch_y = (800.0 - 40.0) / 13.0;
    EXPECT_NEAR(joint->Bolts[195].Y, 20.0 + 13 * pitch_y, 1e-9);
    EXPECT_NEAR(joint->Bolts[199].X, 20.0 + 4 * (760.0 / 14.0), 1e-9);
    EXPECT_NEAR(joint->Bolts[194].Y, 20.0 + 12 * pitch_y, 1e-9);
}

TEST_F(END_PLATE_GEOMETRY, EvenlyDistributedColumnsShareTheWidth)
{
    auto joint = Default_Joint();
    joint->Bolts_X = 3;
    Check(*joint);
    EXPECT_NEAR(joint->Spacing_X[0], 40.0, 1e-9);
    EXPECT_NEAR(joint->Spacing_X[1], 40.0, 1e-9);
    EXPECT_EQ(joint->Spacing_X[2], 0.0);
    EXPECT_NEAR(joint->Edge_Right, 20.0, 1e-9);
    EXPECT_EQ(joint->Bolt_Count, 6);
}

TEST_F(END_PLATE_GEOMETRY, SpacingsLongerThanThePlateAreRefused)
{
    auto joint = Default_Joint();
    joint->Distribute_Evenly = 0;
    joint->Spacing_X[0] = 110.0;
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 1);
    EXPECT_TRUE(findings.Has("Schraubenabstände zu gering"));
    EXPECT_NEAR(joint->Edge_Right, 120.0 - 20.0 - 110.0, 1e-9);
}

TEST_F(END_PLATE_GEOMETRY, ARoundPlateCentresAProfilePlacedByItsMiddle)
{
    auto joint = Default_Joint();
    joint->Plate_Shape = PLATE_ROUND;
    joint->Plate.B = 160.0;
    joint->Profile_Position = POSITION_MIDDLE;
    joint->Middle_X = 10.0;
    joint->Middle_Y = 10.0;
    joint->Bolts_X = 0;
    joint->Bolt_Arrangement = BOLTS_CIRCLE;
    joint->Circle_Bolt_Count = 4;
    joint->Circle_Radius = 55.0;
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 0) << findings.List << findings.Boxes;
    EXPECT_EQ(joint->Profile_Position, POSITION_CENTRED);
    EXPECT_NEAR(joint->Centroid_On_Plate_X, 80.0, 1e-6);
    EXPECT_EQ(joint->Plate_Outline.Count, 32);
    EXPECT_NEAR(joint->Plate_Outline.Points[0].X, 160.0, 1e-9);
    EXPECT_NEAR(joint->Plate_Outline.Points[0].Y, 80.0, 1e-9);
    ASSERT_EQ(joint->Bolt_Count, 4);
    // Bolt i at (x_s + r sin 2πi/n, y_s + r cos 2πi/n).
    EXPECT_NEAR(joint->Bolts[0].Y, 80.0 + 55.0, 1e-9);
    EXPECT_NEAR(joint->Bolts[1].X, 80.0 + 55.0, 1e-9);
}

TEST_F(END_PLATE_GEOMETRY, ImpossibleJointsAreRefusedWithTheirMessages)
{
    struct CASE
    {
        const char* name;
        void (*change)(END_PLATE&);
        const char* box;
        const char* list;
    };
    const CASE cases[] = {
        {"profile beside the plate",
         [](END_PLATE& r) {
             r.Profile_Position = POSITION_CENTROID;
             r.Centroid_X = 110.0;
             r.Centroid_Y = 60.0;
         },
         "Teile des Profils liegen außerhalb der Stirnplatte", "(Teile des Profils außerhalb der Stirnplatte)"},
        {"bolt beyond the edge",
         [](END_PLATE& r) {
             r.Bolt_Arrangement = BOLTS_FREE;
             r.Bolts[3].X = 118.0;
         },
         // Its axis 2 mm inside the plate, its washer over the edge: too near the edge, not outside the plate.
         "Schraube 4 zu nah am Plattenrand: die Unterlegscheibe ragt über den Rand der Stirnplatte",
         "(Schraube 4 zu nah am Plattenrand: Unterlegscheibe ragt über den Rand)"},
        {"bolt on the tube wall",
         [](END_PLATE& r) {
             r.Bolt_Arrangement = BOLTS_FREE;
             r.Bolts[0].X = 31.0;
             r.Bolts[0].Y = 60.0;
         },
         "Schraube 1 auf dem Hohlprofil", "(Schraube 1 auf dem Hohlprofil)"},
        {"bolt spacing below 1.2 d0",
         [](END_PLATE& r) {
             r.Distribute_Evenly = 0;
             r.Edge_Left = 12.0;
             r.Spacing_X[0] = 96.0;
         },
         "Schraubenabstände am Stirnblech überprüfen !", "Schraubenabstände am Stirnblech überprüfen"},
        {"fitted bolt with its thread in the shear plane", [](END_PLATE& r) { r.Bolt_Template.Fitted_Bolt = 1; },
         "Bei Passschrauben liegt der Schaft in der Scherfuge !",
         "Bei Passschrauben liegt der Schaft in der Scherfuge"},
        // The shear of an end plate's bolt acts in any direction of the plate: in a slot it may act along it, where
        // the bolt bears on nothing (EN 1993-1-8 Table 3.4 reduces bearing only across a slot). A horizontal slot
        // under V_y was checked with 0.6 of the bearing of a round hole and passed.
        {"bolts in slotted holes",
         [](END_PLATE& r) {
             r.Bolt_Template.Hole_Type = HOLE_SHORT_SLOT_ACROSS;
             r.Bolt_Template.Hole_Extra = 4.0;
         },
         "Schrauben: Langloch in der Stirnplatte nicht nachweisbar", "Schrauben: Langloch in der Stirnplatte"},
        {"a free bolt in a slotted hole",
         [](END_PLATE& r) {
             r.Bolt_Arrangement = BOLTS_FREE;
             r.Uniform_Bolts = 0;
             for (int i = 0; i < r.Bolt_Count; ++i) {
                 Copy_Fastener(&r.Bolt_Template, &r.Bolts[i].Fastener);
             }
             r.Bolts[2].Fastener.Hole_Type = HOLE_LONG_SLOT_ALONG;
             r.Bolts[2].Fastener.Hole_Extra = 10.0;
         },
         "Schraube 3: Langloch in der Stirnplatte nicht nachweisbar", "Schraube 3: Langloch in der Stirnplatte"},
        // A countersunk head needs its countersink: bearing takes t - t_k,s/2 (EN 1993-1-8 Table 3.4). With t_k,s = 0
        // the bolt bore on the whole thickness of the plate its head is sunk into, 20 mm in place of 20 - 6/2 = 17.
        {"countersunk bolts without a countersink depth",
         [](END_PLATE& r) {
             r.Bolt_Template.Countersunk = 1;
             r.Bolt_Template.T_ks = 0.0;
         },
         "Schrauben: Senkschraube ohne Senktiefe des Kopfes", "Schrauben: Senkschraube ohne Senktiefe"},
        {"a free countersunk bolt without a countersink depth",
         [](END_PLATE& r) {
             r.Bolt_Arrangement = BOLTS_FREE;
             r.Uniform_Bolts = 0;
             for (int i = 0; i < r.Bolt_Count; ++i) {
                 Copy_Fastener(&r.Bolt_Template, &r.Bolts[i].Fastener);
                 r.Bolts[i].Fastener.Countersunk = 1;
                 r.Bolts[i].Fastener.T_ks = 5.0;
             }
             r.Bolts[1].Fastener.T_ks = 0.0;
         },
         "Schraube 2: Senkschraube ohne Senktiefe des Kopfes", "Schraube 2: Senkschraube ohne Senktiefe"},
        // Four bolts on a circle of radius 0 all stand on one spot, as the same bolts typed freely: an input
        // error, not a failed FE analysis.
        {"circle of bolts of radius 0",
         [](END_PLATE& r) {
             r.Bolt_Arrangement = BOLTS_CIRCLE;
             r.Circle_Bolt_Count = 4;
             r.Circle_Radius = 0.0;
         },
         "Radius des Schraubenkreises r = 0", "(Radius des Schraubenkreises r = 0)"},
        // A fillet weld that is checked has a throat the weld field can show, at least 0.1 mm.
        {"weld throat 0", [](END_PLATE& r) { r.Weld.Throat = 0.0; }, "Nahtdicke a < 0.1 mm", "(Nahtdicke a < 0.1 mm)"},
        {"weld throat 1e-6", [](END_PLATE& r) { r.Weld.Throat = 1e-6; }, "Nahtdicke a < 0.1 mm",
         "(Nahtdicke a < 0.1 mm)"},
    };
    for (const CASE& c : cases) {
        auto joint = Default_Joint();
        c.change(*joint);
        const FINDINGS findings = Check(*joint);
        EXPECT_EQ(findings.Result, 1) << c.name;
        EXPECT_NE(findings.Boxes.find(c.box), std::string::npos) << c.name << "\n" << findings.Boxes;
        EXPECT_NE(findings.List.find(c.list), std::string::npos) << c.name << "\n" << findings.List;
    }
}

TEST_F(END_PLATE_GEOMETRY, BoltsOnOneSpotAreAnInputErrorThatNamesThePair)
{
    // The default joint: four M10 bolts, d0 = 10 + 1 = 11 mm, so p2 >= 2.4 d0 = 26.4 mm (EN 1993-1-8 Table 3.3).
    // A spacing of 0 was read as "no pitch" and let the doubled bolts count twice.
    struct CASE
    {
        const char* name;
        void (*change)(END_PLATE&);
        const char* pair;
    };
    const CASE cases[] = {
        {"free layout, last bolt doubled",
         [](END_PLATE& r) {
             r.Bolt_Arrangement = BOLTS_FREE;
             r.Bolt_Count = 5;
             r.Bolts[4] = r.Bolts[3];
         },
         "Schraube 4 und 5: ╬tp╬\\2╬r = 0.0 mm < 2.4"},
        {"free layout, a fifth bolt 12 mm beside the fourth",
         [](END_PLATE& r) {
             r.Bolt_Arrangement = BOLTS_FREE;
             r.Bolt_Count = 5;
             r.Bolts[4] = r.Bolts[3];
             r.Bolts[4].X -= 8.5; // diagonally, clear of the tube: p = 8.5 sqrt(2) = 12.0 mm
             r.Bolts[4].Y += 8.5;
         },
         "Schraube 4 und 5: ╬tp╬\\2╬r = 12.0 mm < 2.4"},
        {"regular layout with a column spacing of 0",
         [](END_PLATE& r) {
             r.Distribute_Evenly = 0;
             r.Spacing_X[0] = 0.0;
             r.Spacing_Y[0] = 80.0;
         },
         "Schraube 1 und 2: ╬tp╬\\2╬r = 0.0 mm < 2.4"},
    };
    for (const CASE& c : cases) {
        auto joint = Default_Joint();
        c.change(*joint);
        const FINDINGS findings = Check(*joint);
        EXPECT_EQ(findings.Result, 1) << c.name;
        const std::string pair = std::string(c.pair) + OLI_Times_Sign + "d╬\\0╬r = 26.4 mm";
        EXPECT_NE(findings.List.find(pair), std::string::npos) << c.name << "\n" << findings.List;
        EXPECT_TRUE(findings.Has("Schraubenabstände am Stirnblech überprüfen !")) << c.name;
    }

    // Without the spacing rules the holes of two bolts on one spot still overlap: centres closer than d0.
    auto joint = Default_Joint();
    cases[0].change(*joint);
    joint->Check_Bolt_Spacing = 0;
    FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 1);
    EXPECT_NE(findings.List.find("Schraube 4 und 5: ╬tp╬\\2╬r = 0.0 mm < d╬\\0╬r = 11.0 mm, die Löcher überschneiden "
                                 "sich"),
              std::string::npos)
        << findings.List;
    // 12 mm apart: too close for Table 3.3, but the holes are clear of each other.
    joint->Bolts[4].X -= 8.5;
    joint->Bolts[4].Y += 8.5;
    findings = Check(*joint);
    EXPECT_EQ(findings.Result, 0) << findings.List;
}

// The filler strength of the weld enters the weld check under the 2025 edition: a user's strength of 0 is an input
// error, not a weld check without the filler rule; a given 600 N/mm² and a table filler metal pass.
TEST_F(END_PLATE_GEOMETRY, AMissingUserFillerStrengthIsAnInputError)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 1;
    auto joint = Default_Joint();
    joint->Check_Welds = 1;
    joint->Weld.Use_Filler_Metal = 1;
    joint->Weld.Filler_Strength_Given = 1;
    joint->Weld.Filler_Strength = 0.0;
    const FINDINGS missing = Check(*joint);
    EXPECT_EQ(missing.Result, 1);
    EXPECT_TRUE(missing.Has("Zugfestigkeit des Schweißzusatzwerkstoffs fehlt")) << missing.Boxes;
    EXPECT_TRUE(missing.Has("(Zugfestigkeit des Schweißzusatzwerkstoffs)")) << missing.List;
    joint->Weld.Filler_Strength = 600.0;
    EXPECT_EQ(Check(*joint).Result, 0);
    joint->Weld.Filler_Strength_Given = 0;
    joint->Weld.Filler_Metal = 2;
    joint->Weld.Filler_Strength = 0.0;
    EXPECT_EQ(Check(*joint).Result, 0);
    EXPECT_EQ(joint->Weld.Filler_Strength, 770.0); // G69 from the table
    EC3_NAD_Version = edition;
}

TEST_F(END_PLATE_GEOMETRY, CoincidentAndCrossingCornersOfAPolygonalPlate)
{
    auto joint = Default_Joint();
    joint->Plate_Shape = PLATE_POLYGONAL;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Plate_Outline.Count = 4;
    const OUTLINE_POINT coincident[] = {{0, 0}, {120, 0}, {0.05, 0.05}, {0, 120}};
    std::copy(std::begin(coincident), std::end(coincident), joint->Plate_Outline.Points);
    EXPECT_NE(Check(*joint).List.find("(Blech: Knoten 1 und 3 liegen aufeinander)"), std::string::npos);

    const OUTLINE_POINT bow_tie[] = {{0, 0}, {120, 0}, {0, 120}, {120, 120}};
    std::copy(std::begin(bow_tie), std::end(bow_tie), joint->Plate_Outline.Points);
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 1);
    EXPECT_NE(findings.Boxes.find("Blech: Kanten 2-3 und 4-1 sind parallel oder schneiden sich"), std::string::npos);
    // The list names the reason as well, not only the box that a batch run never shows.
    EXPECT_NE(findings.List.find("(Blech: Kanten 2-3 und 4-1 sind parallel oder schneiden sich)"), std::string::npos)
        << findings.List;
}

TEST_F(END_PLATE_GEOMETRY, APolygonalPlateIsShiftedToTheOriginWithItsBolts)
{
    auto joint = Default_Joint();
    joint->Plate_Shape = PLATE_POLYGONAL;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Plate_Outline.Count = 4;
    const OUTLINE_POINT square[] = {{10, 5}, {130, 5}, {130, 125}, {10, 125}};
    std::copy(std::begin(square), std::end(square), joint->Plate_Outline.Points);
    for (int i = 0; i < 4; ++i) {
        joint->Bolts[i].X += 10.0;
        joint->Bolts[i].Y += 5.0;
    }
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 0) << findings.Boxes;
    EXPECT_DOUBLE_EQ(joint->Plate.B, 120.0);
    EXPECT_DOUBLE_EQ(joint->Plate_Outline.Points[0].X, 0.0);
    EXPECT_DOUBLE_EQ(joint->Bolts[0].X, 20.0);
    EXPECT_DOUBLE_EQ(joint->Bolts[0].Y, 20.0);
}

TEST_F(END_PLATE_GEOMETRY, AJointMovedAsAWholeOnAPolygonalPlateIsTheSameJoint)
{
    // IPE 300 by its centroid on a 200 x 460 polygonal plate, four bolts; its copy has every coordinate (outline,
    // bolts, centroid, corner, middle) moved by (+7, -10) mm. Moving a joint as a whole changes nothing: after the
    // check both lie on the plate alike, the profile 230 mm from the bottom edge as given (not 220 mm).
    const auto make = [&](double dx, double dy) {
        auto joint = Default_Joint();
        EXPECT_EQ(Set_Library_Profile(&joint->Profile, "IPE300"), 0);
        joint->Plate_Shape = PLATE_POLYGONAL;
        joint->Bolt_Arrangement = BOLTS_FREE;
        joint->Plate_Outline.Count = 4;
        const OUTLINE_POINT plate[] = {{0, 0}, {200, 0}, {200, 460}, {0, 460}};
        for (int i = 0; i < 4; ++i) {
            joint->Plate_Outline.Points[i] = {plate[i].X + dx, plate[i].Y + dy};
        }
        joint->Bolt_Count = 4;
        const double bolts[4][2] = {{40, 40}, {160, 40}, {40, 420}, {160, 420}};
        for (int i = 0; i < 4; ++i) {
            joint->Bolts[i].X = bolts[i][0] + dx;
            joint->Bolts[i].Y = bolts[i][1] + dy;
        }
        joint->Profile_Position = POSITION_CENTROID;
        joint->Centroid_X = 100.0 + dx;
        joint->Centroid_Y = 230.0 + dy;
        return joint;
    };
    auto given = make(0.0, 0.0);
    auto moved = make(7.0, -10.0);
    const FINDINGS a = Check(*given);
    const FINDINGS b = Check(*moved);
    ASSERT_EQ(a.Result, 0) << a.Boxes;
    ASSERT_EQ(b.Result, 0) << b.Boxes;
    EXPECT_NEAR(moved->Centroid_On_Plate_X, 100.0, 1e-9);
    EXPECT_NEAR(moved->Centroid_On_Plate_Y, 230.0, 1e-9);
    EXPECT_NEAR(moved->Centroid_Y, given->Centroid_Y, 1e-9);
    EXPECT_NEAR(moved->Corner_X, given->Corner_X, 1e-9);
    EXPECT_NEAR(moved->Corner_Y, given->Corner_Y, 1e-9);
    EXPECT_NEAR(moved->Middle_Y, given->Middle_Y, 1e-9);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(moved->Bolts[i].X, given->Bolts[i].X, 1e-9) << i;
        EXPECT_NEAR(moved->Bolts[i].Y, given->Bolts[i].Y, 1e-9) << i;
    }
}

TEST_F(END_PLATE_GEOMETRY, PreloadMustStayBelowTheTensionResistance)
{
    auto joint = Default_Joint();
    joint->Plastic_Bolts = 0;
    joint->Template_Preload_Auto = 0;
    Check(*joint);
    const double ft_rd = joint->Template_Ft_Rd;
    ASSERT_GT(ft_rd, 0.0);
    joint->Template_Preload = ft_rd - 0.1;
    EXPECT_EQ(Check(*joint).Result, 0);
    joint->Template_Preload = ft_rd - 0.05;
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 1);
    EXPECT_TRUE(findings.Has("Zugtragfähigkeit der Schrauben kleiner als deren Vorspannkraft !"));
}

// A slip-resistant M20 10.9 with the automatic preload F_p,C = 0.7 f_yb A_s = 0.7 · 900 · 244.8 = 154.22 kN
// (A_s = 244.8 mm²). The tension resistance of the bolt is its own, k2 f_ub A_s/γ (EN 1993-1-8 Table 3.4), not the
// design preload F_p,Cd = 0.7 · 1000 · 244.8/1.1 = 155.78 kN:
//   plastic bolts: F_t,f = 0.95 · 0.9 · 1000 · 244.8/1.25 = 167.44 kN > 154.22 kN;
//   elastic bolts: F_t,Rk = 0.9 · 1000 · 244.8 = 220.32 kN > 154.22 kN.
// Capped by F_p,Cd, F_t,f = 0.95 · 155.78 = 147.99 kN lay below the preload, and every such joint was refused.
TEST_F(END_PLATE_GEOMETRY, ASlipResistantJointKeepsTheBoltsOwnTensionResistance)
{
    constexpr double A_s = 244.8, f_ub = 1000.0, f_yb = 900.0, gamma_M2 = 1.25;
    for (const int plastic : {1, 0}) {
        auto joint = Default_Joint();
        joint->Plastic_Bolts = plastic;
        joint->Plastic_Bolts_Auto = 1;
        joint->Template_Preload_Auto = 1;
        joint->Partial_Factors.Use_Eurocode_Values = 0;
        joint->Partial_Factors.Gamma_M2 = gamma_M2;
        joint->Partial_Factors.Gamma_M7 = 1.1;
        FASTENER& bolt = joint->Bolt_Template;
        bolt.Size_Index = BOLT_M20;
        bolt.Grade_Index = BOLT_CLASS_10_9;
        bolt.Preloadable = 1;
        bolt.Slip_Resistant = 1;
        const FINDINGS findings = Check(*joint);
        EXPECT_EQ(findings.Result, 0) << plastic << findings.List << findings.Boxes;
        EXPECT_FALSE(findings.Has("kleiner als deren Vorspannkraft")) << plastic;
        EXPECT_NEAR(joint->Template_Preload, 0.7 * f_yb * A_s, 1.0) << plastic;
        EXPECT_NEAR(joint->Template_Ft_Rd, 0.9 * f_ub * A_s, 1.0) << plastic;
        EXPECT_NEAR(joint->Template_Ft_Rd_Gamma, 0.9 * f_ub * A_s / gamma_M2, 1.0) << plastic;
    }
}

TEST_F(END_PLATE_GEOMETRY, APartialFactorOfZeroIsNamedAsTheReason)
{
    // γ_M2 = 0 made every bolt resistance 0, and the list blamed the preload (25.98 kN of the M10 8.8 above
    // 0.95 · 0 kN). The factor itself is the input error.
    struct CASE
    {
        int situation;
        double PARTIAL_FACTORS::*factor;
        const char* named;
    };
    const CASE cases[] = {
        {SITUATION_PERSISTENT, &PARTIAL_FACTORS::Gamma_M2, "└╬\\M2╬r = 0.000 ungültig (muss größer als 0 sein)"},
        {SITUATION_PERSISTENT, &PARTIAL_FACTORS::Gamma_M0, "└╬\\M0╬r = 0.000 ungültig (muss größer als 0 sein)"},
        {SITUATION_FIRE, &PARTIAL_FACTORS::Gamma_M_fi, "└╬\\M,fi╬r = 0.000 ungültig (muss größer als 0 sein)"},
    };
    for (const CASE& c : cases) {
        auto joint = Default_Joint();
        joint->Design_Situation = c.situation;
        joint->Partial_Factors.Use_Eurocode_Values = 0;
        joint->Partial_Factors.*c.factor = 0.0;
        joint->Gamma_Bolt_Used = joint->Gamma_Plate_Used = 0.0; // as the recalculation takes them from the record
        const FINDINGS findings = Check(*joint);
        EXPECT_EQ(findings.Result, 1) << c.named;
        EXPECT_NE(findings.List.find(std::string("Teilsicherheitsbeiwert ") + c.named), std::string::npos)
            << findings.List;
        EXPECT_FALSE(findings.Has("Vorspannkraft")) << c.named;
    }
}

TEST_F(END_PLATE_GEOMETRY, APlasticLimitForceAboveTheTensionResistanceIsRefused)
{
    // With plastic bolts the FE model holds each bolt at F_t,f = f_t,f · F_t,Rd and the checks look at punching and
    // at the share of F_t,f: f_t,f = 1.5 let bolts carry 1.5 F_t,Rd and still pass.
    auto joint = Default_Joint();
    joint->Plastic_Bolts = 1;
    joint->FE_Expert = 1; // the plastic bolt parameters are the user's only for the expert
    joint->Plastic_Bolts_Auto = 0;
    joint->Bolt_Utilisation_Factor = 1.0;
    EXPECT_EQ(Check(*joint).Result, 0);
    joint->Bolt_Utilisation_Factor = 1.5;
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 1);
    EXPECT_NE(
        findings.List.find("plastische Grenzkraft der Schrauben über der Zugtragfähigkeit: f╬\\t,f╬r = 1.500 > 1"),
        std::string::npos)
        << findings.List;
    // Elastic bolts do not use the factor.
    joint->Plastic_Bolts = 0;
    EXPECT_EQ(Check(*joint).Result, 0);
}

TEST_F(END_PLATE_GEOMETRY, TheListingMarksThePreloadByTheRuleOfTheCheck)
{
    // Elastic bolts: the preload must stay below F_t,Rk (factor 1.0), not below F_t,Rd. A preload between the two
    // passes the check, so the listing must not mark it red.
    auto joint = Default_Joint();
    joint->Plastic_Bolts = 0;
    joint->Template_Preload_Auto = 0;
    Check(*joint);
    const double between = 0.5 * (joint->Template_Ft_Rd + joint->Template_Ft_Rd_Gamma);
    ASSERT_GT(joint->Template_Ft_Rd, joint->Template_Ft_Rd_Gamma);
    EXPECT_EQ(Is_Preload_too_High(*joint, between, joint->Template_Ft_Rd, joint->Template_Ft_Rd_Gamma), 0);
    EXPECT_EQ(
        Is_Preload_too_High(*joint, joint->Template_Ft_Rd - 0.05, joint->Template_Ft_Rd, joint->Template_Ft_Rd_Gamma),
        1);
    joint->Template_Preload = between;
    EXPECT_EQ(Check(*joint).Result, 0);
}

TEST_F(END_PLATE_GEOMETRY, StandardFEParametersWithoutTheExpertSwitch)
{
    auto joint = Default_Joint();
    joint->Max_Iterations = 400;
    joint->FE_Length = 7.0;
    Check(*joint);
    EXPECT_EQ(joint->Max_Iterations, 50);
    EXPECT_EQ(joint->FE_Length, 0.0);
    EXPECT_EQ(joint->FE_Value, 50.0); // square hollow section
    // Smoothing over 2.5 % of the mean plate side: c_t = 0.025 · √(120 · 120) / 10.
    EXPECT_NEAR(joint->FE_Factor, 0.3, 1e-12);
    // c_b = E / t of the plate steel.
    EXPECT_NEAR(joint->Bedding_Modulus, 210000.0 / 10.0, 1e-9);
    EXPECT_EQ(joint->Bolt_Utilisation_Factor, 0.95);
    EXPECT_EQ(joint->Bolt_Strain_Factor, 0.25);
    joint->FE_Expert = 1;
    joint->Max_Iterations = 400;
    Check(*joint);
    EXPECT_EQ(joint->Max_Iterations, 400);
    // The expert's least smoothing length never smooths more than c_t · t = 0.025 · 120 mm = 3 mm: a longer one
    // would let the moments of bolt and profile cancel in the smoothing (a huge one also filled the memory).
    struct LENGTH
    {
        double given, kept;
    };
    for (const LENGTH& l : {LENGTH{-5.0, 0.0}, LENGTH{0.0, 0.0}, LENGTH{1e-9, 1e-9}, LENGTH{2.0, 2.0},
                            LENGTH{150.0, 3.0}, LENGTH{1e30, 3.0}}) {
        joint->FE_Length = l.given;
        Check(*joint);
        EXPECT_NEAR(joint->FE_Length, l.kept, 1e-12) << l.given;
    }

    // The same 120 x 120 plate as a polygon turned by 30° (its box 164 x 164 mm) keeps the smoothing of the plate:
    // the size of a polygonal plate is the root of its area.
    joint->FE_Expert = 0;
    joint->Plate_Shape = PLATE_POLYGONAL;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 0;
    joint->Plate_Outline.Count = 4;
    const double c = std::cos(std::numbers::pi / 6.0), s = std::sin(std::numbers::pi / 6.0);
    const double corners[4][2] = {{-60, -60}, {60, -60}, {60, 60}, {-60, 60}};
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i][0], y = corners[i][1];
        joint->Plate_Outline.Points[i] = {100.0 + x * c + y * s, 100.0 - x * s + y * c};
    }
    joint->Rotation = 30.0;
    Check(*joint);
    EXPECT_NEAR(joint->Plate.B, 120.0 * (c + s), 1e-9);
    EXPECT_NEAR(joint->FE_Factor, 0.3, 1e-12);
}

// EN 1993-1-2, D.2: a full-penetration butt weld keeps the strength of the weaker part up to 700 °C (k_y,θ), a
// partial-penetration one is designed as a fillet weld (EN 1993-1-8, 4.7.2) and takes k_w,θ like the fillet. At
// 600 °C in the joint (given): k_y,θ = 0.47 (Table 3.1), k_w,θ = 0.378 (Table D.1).
TEST_F(END_PLATE_GEOMETRY, OnlyAFullPenetrationButtWeldTakesTheParentMetalsReduction)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    joint->Joint_Temperature_Ratio = -1.0;
    joint->Joint_Temperature = 600.0;
    struct CASE
    {
        int Kind, Full_Penetration;
        double k;
    };
    for (const CASE& c : {CASE{WELD_FILLET, 0, 0.378}, CASE{WELD_BUTT, 0, 0.378}, CASE{WELD_BUTT, 1, 0.47}}) {
        joint->Weld.Kind = c.Kind;
        joint->Weld.Full_Penetration = c.Full_Penetration;
        Check(*joint);
        EXPECT_NEAR(joint->Weld_Fire_Factor, c.k, 1e-9) << c.Kind << " " << c.Full_Penetration;
    }
}

// EN 1993-1-2, D.3(4): the joint of a beam carrying a floor is at 0.88 θ_0 at the bottom flange, at 0.88 (1 - 0.3)
// = 0.616 θ_0 only at the top of a beam D <= 400 mm deep (0.704 deeper). One temperature for every part of the
// joint, the bottom flange's weld and bolts included, is at least 0.88 θ_0: a smaller ratio is refused, the top's
// 0.616 too. A member heated on all four sides has no floor: its joint takes the member's temperature (D.3(2)),
// ratio 1.
TEST_F(END_PLATE_GEOMETRY, TheJointTemperatureRatioFollowsAnnexD3)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    // The default beam, a rectangular hollow section of the standard fire, is heated on all four sides.
    Check(*joint);
    const double member = joint->Fire.steel_temperature;
    ASSERT_GT(member, 100.0);
    EXPECT_EQ(joint->Fire.shadow_bits, 0);
    EXPECT_NEAR(joint->Joint_Temperature_Ratio, 1.0, 1e-12);
    EXPECT_NEAR(joint->Joint_Temperature, member, 1e-6);
    EXPECT_NEAR(joint->Bolt_Fire_Factor, Calc_Bolt_Strength_Factor_Fire(member), 1e-12);
    // The check keeps its calculation of the member's temperature for the list, which prints it.
    EXPECT_EQ(joint->Member_Fire_Terms.heating.steel_temperature, member);
    EXPECT_EQ(joint->Member_Fire_Terms.run_done, 1);

    // A member temperature given (the user's exposure): the ratio holds down to the least of D.3(4).
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Fire.steel_temperature = 797.7;
    ASSERT_LE(joint->Profile.h, 400.0);
    for (const double ratio : {0.0, 0.5, 0.616, 0.704, 0.879}) {
        joint->Joint_Temperature_Ratio = ratio;
        const FINDINGS findings = Check(*joint);
        EXPECT_NE(findings.Result, 0) << ratio;
        EXPECT_TRUE(findings.Has("Abminderungsfaktor")) << findings.List;
        EXPECT_EQ(joint->Joint_Temperature_Ratio, ratio); // refused, not rewritten by the 20 °C rule
    }
    joint->Joint_Temperature_Ratio = 0.88;
    EXPECT_FALSE(Check(*joint).Has("Abminderungsfaktor"));
    EXPECT_NEAR(joint->Joint_Temperature, 0.88 * 797.7, 1e-6);
}

// EN 1993-1-2, Table D.1: k_b,θ = 0 from 1000 °C on. Bolts of no strength are the finding, not their preload
// (the joint has none).
TEST_F(END_PLATE_GEOMETRY, BoltsOfNoStrengthInFireAreNamedAsSuch)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Fire.steel_temperature = 1150.0;
    const FINDINGS findings = Check(*joint);
    EXPECT_NE(findings.Result, 0);
    EXPECT_TRUE(findings.Has("ohne Tragfähigkeit")) << findings.List;
    EXPECT_FALSE(findings.Has("Vorspannkraft")) << findings.List;
}

TEST_F(END_PLATE_GEOMETRY, TheJointIsNeverColderThanTheRoom)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Fire.steel_temperature = 10.0;
    joint->Joint_Temperature_Ratio = 0.88;
    Check(*joint);
    EXPECT_NEAR(joint->Joint_Temperature, 20.0, 1e-9);
    EXPECT_NEAR(joint->Joint_Temperature_Ratio, 2.0, 1e-9);
    EXPECT_NEAR(joint->Bolt_Fire_Factor, 1.0, 1e-9);

    // 600 °C in the section, 0.88 · 600 = 528 °C at the joint: k_b,θ between 0.55 (500 °C) and 0.22 (600 °C),
    // EN 1993-1-2 Table D.1.
    joint->Fire.steel_temperature = 600.0;
    joint->Joint_Temperature_Ratio = 0.88;
    Check(*joint);
    EXPECT_NEAR(joint->Joint_Temperature, 528.0, 1e-9);
    EXPECT_NEAR(joint->Bolt_Fire_Factor, 0.55 + 0.28 * (0.22 - 0.55), 1e-9);
    // The joint's plates take k_y,θ(528 °C) = 0.78 + 0.28 · (0.47 - 0.78) = 0.6932 (EN 1993-1-2 Table 3.1); the
    // member's section keeps the member's 600 °C: f_y,θ = 0.47 · 235 = 110.45 N/mm², not 0.6932 · 235 = 162.90.
    EXPECT_NEAR(joint->Fire_Factor_fy, 0.6932, 1e-9);
    const double f_y = joint->Fire.profile.steel.Fy;
    EXPECT_NEAR(joint->Fire.steel_at_temperature.Fy, 0.47 * f_y, 1e-6);
    EXPECT_NEAR(joint->Fire.steel_at_temperature.E, 0.31 * joint->Fire.profile.steel.E, 1e-6);
    EXPECT_NEAR(joint->Fire.steel_temperature, 600.0, 1e-9);
}

} // namespace

namespace {

using END_PLATE_PLACEMENT = END_PLATE_TEST;

TEST_F(END_PLATE_PLACEMENT, TheProfileTurnsAboutItsFixedPoint)
{
    auto joint = Default_Joint();
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "IPE300"), 0);
    joint->Plate.B = 400.0;
    joint->Plate.L = 220.0;
    joint->Bolts_X = 0;
    joint->Bolts_Y = 0;
    // Upright an IPE 300 (h 300, b 150) does not fit into a plate 220 mm high.
    EXPECT_TRUE(Check(*joint).Has("Teile des Profils liegen außerhalb der Stirnplatte"));
    joint->Rotation = 90.0;
    const FINDINGS turned = Check(*joint);
    EXPECT_EQ(turned.Result, 0) << turned.Boxes;
    EXPECT_NEAR(joint->Centroid_On_Plate_X, 200.0, 1e-6);
    EXPECT_NEAR(joint->Centroid_On_Plate_Y, 110.0, 1e-6);
    // Counter-clockwise: the top flange, left of the centroid, spans y of the plate.
    EXPECT_NEAR(joint->Corner_X, 200.0 - 150.0, 1e-6);
    EXPECT_NEAR(joint->Corner_Y, 110.0 + 75.0, 1e-6);

    // By its corner: the corner stays where it is given.
    joint->Profile_Position = POSITION_CORNER;
    joint->Corner_X = 60.0;
    joint->Corner_Y = 200.0;
    EXPECT_EQ(Check(*joint).Result, 0);
    EXPECT_NEAR(joint->Corner_X, 60.0, 1e-6);
    EXPECT_NEAR(joint->Centroid_On_Plate_X, 60.0 + 150.0, 1e-6);
    EXPECT_NEAR(joint->Centroid_On_Plate_Y, 200.0 - 75.0, 1e-6);
}

TEST_F(END_PLATE_PLACEMENT, AFlushPlateIsTheBoxOfTheTurnedProfile)
{
    auto joint = Default_Joint();
    joint->Plate_Flush = 1;
    joint->Rotation = 45.0;
    joint->Bolts_X = 0;
    Check(*joint);
    // The outer box of a 60 mm square turned by 45°: 60 √2, less the rounded corners of the tube.
    EXPECT_GT(joint->Plate.B, 60.0);
    EXPECT_LT(joint->Plate.B, 60.0 * std::sqrt(2.0) + 1e-6);
    EXPECT_NEAR(joint->Plate.B, joint->Plate.L, 1e-6);
    EXPECT_NEAR(joint->Centroid_On_Plate_X, 0.5 * joint->Plate.B, 1e-6);
}

TEST_F(END_PLATE_PLACEMENT, BoltsInsideTheTubeAndOnTheWeld)
{
    auto joint = Default_Joint();
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 1;
    joint->Bolts[0].X = 60.0;
    joint->Bolts[0].Y = 60.0;
    const FINDINGS inside = Check(*joint);
    EXPECT_EQ(inside.Result, 0);
    EXPECT_TRUE(inside.Has("Schraube 1 innerhalb des Hohlprofils")) << inside.List;
    EXPECT_EQ(Bolts_inside_Closed_Section(*joint), std::vector<int>{1});
    // The washer (r = 10 mm) ends 6 mm clear of the tube's inner face (x = 4 to 56 mm): the 4 mm fillet weld runs
    // round the outside of the tube and lies nowhere near it.
    EXPECT_FALSE(inside.Has("Kehlnaht")) << inside.List;

    joint->Cut_Out = 1;
    const FINDINGS opening = Check(*joint);
    EXPECT_EQ(opening.Result, 1);
    EXPECT_TRUE(opening.Has("Schraube 1 liegt innerhalb der Öffnung"));
    EXPECT_TRUE(Bolts_inside_Closed_Section(*joint).empty()); // the plate opens the tube: the nut can be reached

    // A washer (d_p 20 mm for M10) 1 mm clear of the tube's face lies on the 4 mm fillet weld.
    joint->Cut_Out = 0;
    joint->Bolts[0].X = 30.0 - 11.0;
    const FINDINGS weld = Check(*joint);
    EXPECT_TRUE(weld.Has("Schraube 1 auf der Kehlnaht")) << weld.List;
    EXPECT_TRUE(Bolts_inside_Closed_Section(*joint).empty());
}

// Several bolts inside one closed tube: one line names them all, not one unnamed line for each.
TEST_F(END_PLATE_PLACEMENT, OneFindingNamesEveryBoltInsideTheTube)
{
    auto joint = Default_Joint();
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "RHS 250x150x10"), 0);
    joint->Plate_Flush = 1;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 4;
    // M10 washers (r = 10 mm) 30 mm and more clear of the inner faces of the 150 x 250 tube.
    const double bolts[4][2] = {{50, 60}, {100, 60}, {50, 190}, {100, 190}};
    for (int i = 0; i < 4; ++i) {
        joint->Bolts[i].X = bolts[i][0];
        joint->Bolts[i].Y = bolts[i][1];
    }
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 0) << findings.Boxes;
    EXPECT_EQ(Bolts_inside_Closed_Section_Text(*joint), "Schrauben 1, 2, 3, 4 innerhalb des Hohlprofils");
    EXPECT_TRUE(findings.Has("Schrauben 1, 2, 3, 4 innerhalb des Hohlprofils")) << findings.List;
    EXPECT_EQ(findings.List.find("Schraube innerhalb"), std::string::npos);
    EXPECT_FALSE(findings.Has("Kehlnaht")) << findings.List;
}

} // namespace

namespace {

/// A 300 x 300 plate under an L 120 x 60 x 10 in its middle with four M10 bolts at x, y; mirrored or not.
std::unique_ptr<END_PLATE> Angle_Joint(std::unique_ptr<END_PLATE> joint, bool mirrored, const double (&bolts)[4][2])
{
    test_support::Make_Parametric_Angle(joint->Profile, 120.0, 60.0, 10.0);
    joint->Profile_Mirrored = mirrored ? 1 : 0;
    joint->Plate.B = joint->Plate.L = 300.0;
    joint->Profile_Position = POSITION_CENTRED;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 4;
    for (int i = 0; i < 4; ++i) {
        joint->Bolts[i].X = bolts[i][0];
        joint->Bolts[i].Y = bolts[i][1];
    }
    joint->Mesh_Auto = 1;
    return joint;
}

// A mirrored angle is the mirror image x -> B - x of the angle as defined, with its bolts mirrored: the placed
// profile, the FE's line loads and the automatic mesh of the two joints are mirror images, whatever road takes
// them. (The outline once went upside down for the mesh and the placement while the FE laid it left to right:
// 194 x 194 elements of 1.55 mm against 74 x 74 of 4.05 mm for its mirror image.)
TEST_F(END_PLATE_PLACEMENT, AMirroredAngleIsTheMirrorImageOfTheAngleEverywhere)
{
    const double bolts[4][2] = {{180, 100}, {180, 160}, {60, 60}, {60, 240}};
    double image[4][2];
    for (int i = 0; i < 4; ++i) {
        image[i][0] = 300.0 - bolts[i][0];
        image[i][1] = bolts[i][1];
    }
    auto mirrored = Angle_Joint(Default_Joint(), true, bolts);
    auto plain = Angle_Joint(Default_Joint(), false, image);
    const FINDINGS a = Check(*mirrored);
    const FINDINGS b = Check(*plain);
    EXPECT_EQ(a.Result, b.Result);
    EXPECT_EQ(a.List, b.List);
    EXPECT_NEAR(mirrored->Centroid_On_Plate_X, 300.0 - plain->Centroid_On_Plate_X, 1e-9);
    EXPECT_NEAR(mirrored->Centroid_On_Plate_Y, plain->Centroid_On_Plate_Y, 1e-9);
    // The box of the mirrored profile: its left corner where the other's right edge lies, mirrored.
    EXPECT_NEAR(mirrored->Corner_Y, plain->Corner_Y, 1e-9);
    EXPECT_NEAR(mirrored->Middle_X, 300.0 - plain->Middle_X, 1e-9);
    EXPECT_EQ(mirrored->Elements_X, plain->Elements_X);
    EXPECT_EQ(mirrored->Elements_Y, plain->Elements_Y);
    EXPECT_DOUBLE_EQ(mirrored->Element_Size_X, plain->Element_Size_X);

    PROFILE_LINES lines_a, lines_b;
    ASSERT_EQ(Lay_Profile_Lines(Make_Line_Load_Source(*mirrored, -1), lines_a), LINE_LOADS_BUILT);
    ASSERT_EQ(Lay_Profile_Lines(Make_Line_Load_Source(*plain, -1), lines_b), LINE_LOADS_BUILT);
    ASSERT_EQ(lines_a.Nodes.size(), lines_b.Nodes.size());
    for (std::size_t i = 0; i < lines_a.Nodes.size(); ++i) {
        EXPECT_NEAR(lines_a.Nodes[i].X, 30.0 - lines_b.Nodes[i].X, 1e-9) << i; // cm
        EXPECT_NEAR(lines_a.Nodes[i].Y, lines_b.Nodes[i].Y, 1e-9) << i;
    }
}

TEST_F(END_PLATE_PLACEMENT, AnEditorSectionSitsOnThePlateByItsOutline)
{
    auto joint = Default_Joint();
    STEEL_PROFILE& p = joint->Profile;
    Init_Profile(&p);
    p.kind = PROFILE_EDITOR;
    p.object_type = 1;
    const double corners[4][2] = {{0, 0}, {-80, 0}, {-80, 40}, {0, 40}};
    for (int i = 0; i < 4; ++i) {
        p.nodes.push_back(PROFILE_NODE{i + 1, corners[i][0], corners[i][1], 0.0, -1});
    }
    joint->Plate.B = 200.0;
    joint->Plate.L = 100.0;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 0;
    Check(*joint);
    // The outline's centroid at the plate centre: the 80 × 40 box from (60, 30) to (140, 70).
    EXPECT_NEAR(joint->Centroid_On_Plate_X, 100.0, 1e-6);
    EXPECT_NEAR(joint->Centroid_On_Plate_Y, 50.0, 1e-6);
    EXPECT_NEAR(joint->Corner_X, 60.0, 1e-6);
    EXPECT_NEAR(joint->Corner_Y, 30.0, 1e-6);
    EXPECT_EQ(joint->Weld_Layout, WELD_ALL_ROUND);
}

TEST_F(END_PLATE_PLACEMENT, AThinWalledEditorSectionSitsByItsOwnCentroid)
{
    // An I 300 × 150 × 8 / 10 drawn in the editor as it is read: the top flange from left to right, then the bottom
    // one. Its nodes lie on the mid-lines (z = 5 and 295), and their polygon crosses itself and encloses no area.
    auto joint = Default_Joint();
    STEEL_PROFILE& p = joint->Profile;
    Init_Profile(&p);
    p.kind = PROFILE_EDITOR;
    p.object_type = 0;
    p.editor_section = std::make_shared<EDITOR_SECTION>();
    const double nodes[6][2] = {{0, 5}, {-75, 5}, {-150, 5}, {0, 295}, {-75, 295}, {-150, 295}};
    for (int i = 0; i < 6; ++i) {
        p.nodes.push_back(PROFILE_NODE{i + 1, nodes[i][0], nodes[i][1], 0.0, 0});
    }
    p.lines = {{1, 1, 2, 0, 10.0, 10.0},
               {2, 2, 3, 0, 10.0, 10.0},
               {3, 2, 5, 0, 8.0, 8.0},
               {4, 4, 5, 0, 10.0, 10.0},
               {5, 5, 6, 0, 10.0, 10.0}};
    p.editor.A = 2 * 150.0 * 10.0 + 290.0 * 8.0;
    p.editor.I_1 = 8.0e7, p.editor.I_2 = 5.6e6;
    p.editor.e_y = -75.0, p.editor.e_z = 150.0;
    p.editor.width = 150.0, p.editor.height = 300.0;
    joint->Plate.B = 200.0;
    joint->Plate.L = 400.0;
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 4;
    // M10 (washer 20 mm) 20 mm from the plate's ends, 30 mm clear of the flanges from y = 50 to 350.
    const double bolts[4][2] = {{50, 20}, {150, 20}, {50, 380}, {150, 380}};
    for (int i = 0; i < 4; ++i) {
        joint->Bolts[i].X = bolts[i][0];
        joint->Bolts[i].Y = bolts[i][1];
    }
    const FINDINGS clear = Check(*joint);
    EXPECT_EQ(clear.Result, 0) << clear.Boxes;
    EXPECT_NEAR(joint->Centroid_On_Plate_X, 100.0, 1e-6);
    EXPECT_NEAR(joint->Centroid_On_Plate_Y, 200.0, 1e-6);
    // The corner of the section's box, not of its mid-lines.
    EXPECT_NEAR(joint->Corner_X, 25.0, 1e-6);
    EXPECT_NEAR(joint->Corner_Y, 50.0, 1e-6);

    // A bolt on the top flange.
    joint->Bolts[0].X = 100.0;
    joint->Bolts[0].Y = 55.0;
    const FINDINGS on_flange = Check(*joint);
    EXPECT_EQ(on_flange.Result, 1);
    EXPECT_TRUE(on_flange.Has("Schraube 1 auf/in dem Profil")) << on_flange.Boxes;
}

} // namespace

namespace {

TEST_F(END_PLATE_GEOMETRY, AddedBoltsAreTestedWithTheirWashersAtOnce)
{
    auto joint = Default_Joint();
    // A third column in the middle puts the M10 washers (d_p 20 mm) of the new bolts onto the tube at x = 60: bolts
    // 2 and 5, the middle of each row of three, and the message names both.
    joint->Bolts_X = 3;
    joint->Edge_Top = 25.0;
    const FINDINGS findings = Check(*joint);
    EXPECT_EQ(findings.Result, 1);
    EXPECT_TRUE(findings.Has("Schrauben 2, 5 auf dem Hohlprofil")) << findings.Boxes;
    EXPECT_TRUE(findings.Has("(Schrauben 2, 5 auf dem Hohlprofil)")) << findings.List;
}

} // namespace

namespace {

TEST_F(END_PLATE_GEOMETRY, TheFEModelWarnsOfBoltsNearTheFreeEdge)
{
    auto joint = Default_Joint();
    joint->Check_Bolt_Spacing = 0;
    joint->Edge_Left = 12.0;
    const FINDINGS findings = Check(*joint);
    // M10 in a normal hole: d0 = 11 mm, 1.2 d0 = 13.2 mm > d_p / 2 = 10 mm (EN 1993-1-8 Table 3.3).
    EXPECT_TRUE(findings.Has("(min e = 12.0 mm < 13.2 mm)")) << findings.List;
    EXPECT_EQ(findings.Result, 0);
}

} // namespace

namespace {

// EN 1993-1-2, D.3: a typed joint temperature is bounded as the ratios are. The member at a given 600 °C carries a
// floor: the joint's bottom flange is at 0.88 · 600 = 528 °C (D.3(4)); 350 °C, or 0 °C, is refused, 528 °C is not.
// A member heated on all four sides has no floor: its joint is at the member's own temperature (D.3(2)).
TEST_F(END_PLATE_GEOMETRY, ATypedJointTemperatureIsNoColderThanAnnexD3Allows)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Fire.steel_temperature = 600.0;
    joint->Joint_Temperature_Ratio = -1.0;
    for (const double typed : {350.0, 0.0, 527.9}) {
        joint->Joint_Temperature = typed;
        const FINDINGS findings = Check(*joint);
        EXPECT_NE(findings.Result, 0) << typed;
        char expected[96];
        std::snprintf(expected, sizeof expected, "Anschlusstemperatur ░ = %.1lf °C < 0.880", typed);
        EXPECT_TRUE(findings.Has(expected)) << findings.List;
        EXPECT_TRUE(findings.Has("= 528.0 °C am Untergurt (EN 1993-1-2, D.3(4))")) << findings.List;
        EXPECT_EQ(joint->Joint_Temperature, typed);
    }
    joint->Joint_Temperature = 528.0;
    EXPECT_FALSE(Check(*joint).Has("Anschlusstemperatur")) << joint->Joint_Temperature;
    joint->Joint_Temperature = 700.0;
    const FINDINGS hot = Check(*joint);
    EXPECT_FALSE(hot.Has("Anschlusstemperatur")) << hot.List;

    // The default tube in the standard fire, heated all round: the joint typed at 20 °C beside it is refused.
    auto tube = Default_Joint();
    tube->Design_Situation = SITUATION_FIRE;
    Check(*tube);
    const double member = tube->Fire.steel_temperature;
    ASSERT_GT(member, 100.0);
    tube->Joint_Temperature_Ratio = -1.0;
    tube->Joint_Temperature = 20.0;
    const FINDINGS cold = Check(*tube);
    EXPECT_NE(cold.Result, 0);
    EXPECT_TRUE(cold.Has("Anschlusstemperatur ░ = 20.0 °C < 1.000")) << cold.List;
    EXPECT_TRUE(cold.Has("(EN 1993-1-2, D.3(2))")) << cold.List;
    tube->Joint_Temperature = member;
    EXPECT_FALSE(Check(*tube).Has("Anschlusstemperatur")) << member;
}

// A record with a given temperature keeps its stored adaptation factors, which divide the member's moment resistance
// (EN 1993-1-2, 4.2.3.3(7)). 4.2.3.3(8) gives none below κ1 = 0.70 and κ2 = 0.85: Example 5 at a given 500 °C with
// κ1 = 0.01 took M_y = 30 kNm as 0.30 kNm and read "ok" at U = 0.211 (0.307 with κ1 = 1); it is refused, the
// least values of the standard pass.
TEST_F(END_PLATE_GEOMETRY, AdaptationFactorsBelowTheStandardsAreRefused)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Fire.steel_temperature = 500.0;
    struct CASE
    {
        double kappa_1, kappa_2;
        bool refused;
    } cases[] = {{0.01, 1.0, true}, {0.69, 1.0, true}, {1.0, 0.8, true}, {0.7, 0.85, false}, {1.0, 1.0, false}};
    for (const CASE& c : cases) {
        joint->Fire.kappa_1 = c.kappa_1;
        joint->Fire.kappa_2 = c.kappa_2;
        const FINDINGS findings = Check(*joint);
        EXPECT_EQ(findings.Has("kleinste Werte 0.70 und 0.85 (EN 1993-1-2, 4.2.3.3(8))"), c.refused)
            << c.kappa_1 << " " << c.kappa_2 << findings.List;
        if (c.refused) {
            EXPECT_NE(findings.Result, 0);
        }
    }
}

// Under the later edition a high-strength steel is refused in fire (its reduction factors are not those of
// EN 1993-1-2 Table 3.1) by its grade, not by the range of the plate's thickness: S460 N/NL is an S460 at 30 mm
// (f_y = 460 N/mm²) and at 45 mm, where its range gives f_y = 430 N/mm² (EN 1993-1-1 Table 3.1). The thick plate was
// checked as a plain steel and passed.
TEST_F(END_PLATE_GEOMETRY, AHighStrengthGradeIsRefusedInFireAtEveryThickness)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 1; // the rules of high-strength steels are those of the later edition
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Fire.steel_temperature = 500.0;
    // An S460 N/NL plate on an S355 beam.
    joint->Uniform_Steel = 0;
    joint->Profile.steel.Grade_Index = 2;
    joint->Plate.Material.Grade_Index = 7;
    for (const double t : {30.0, 45.0}) {
        joint->Plate.T = t;
        const FINDINGS findings = Check(*joint);
        EXPECT_TRUE(findings.Has("Nachweis im Brandfall: hochfestes Material nicht möglich")) << t << findings.List;
        EXPECT_NE(findings.Result, 0) << t;
    }
    joint->Plate.Material.Grade_Index = 2; // S355
    EXPECT_FALSE(Check(*joint).Has("hochfestes Material")) << Check(*joint).List;
    EC3_NAD_Version = edition;
}

// EN 1993-1-1 Table 3.1 ends at 80 mm; above it the product standard holds (3.2.1(1)), whose values are not held
// here (EN 10025-2: S355 315 N/mm² at 80 < t <= 100 mm, not the 335 of 40 to 80 mm). A plate or section part
// thicker than 80 mm of a listed grade is refused with the reason; with the user's strengths for t > 80 mm it is
// taken.
TEST_F(END_PLATE_GEOMETRY, PartsThickerThanTheStrengthTableAreRefused)
{
    auto joint = Default_Joint();
    joint->Steel.Grade_Index = 2; // S355
    joint->Plate.T = 85.0;
    FINDINGS findings = Check(*joint);
    EXPECT_NE(findings.Result, 0);
    EXPECT_TRUE(findings.Has("Dicke t = 85.0 mm > 80 mm: keine Tabellenwerte")) << findings.List;
    joint->Plate.T = 80.0;
    EXPECT_FALSE(Check(*joint).Has("keine Tabellenwerte"));

    // A flat bar 200 × 85 and a welded I with an 85 mm flange as the beam.
    struct SECTION
    {
        int Type;
        double h, t_w, b, t_f;
    };
    for (const SECTION& s :
         {SECTION{PROFILE_FLAT, 200.0, 85.0, 0.0, 0.0}, SECTION{PROFILE_I, 400.0, 20.0, 300.0, 85.0}}) {
        auto beam = Default_Joint();
        beam->Steel.Grade_Index = 2;
        beam->Profile.kind = PROFILE_PARAMETRIC;
        beam->Profile.type = s.Type;
        beam->Profile.h = s.h;
        beam->Profile.t_w = s.t_w;
        beam->Profile.b_o = beam->Profile.b_u = s.b;
        beam->Profile.t_fo = beam->Profile.t_fu = s.t_f;
        beam->Plate.B = beam->Plate.L = 600.0;
        const FINDINGS thick = Check(*beam);
        EXPECT_NE(thick.Result, 0) << s.Type;
        EXPECT_TRUE(thick.Has("Dicke t = 85.0 mm > 80 mm: keine Tabellenwerte")) << thick.List;
    }
}

// A plate of the joint's uniform grade is refused by the data check as one of its own grade is, in the same words:
// S355 of 100 mm beyond EN 1993-1-1 Table 3.1 (80 mm), for each shape of plate; and S355 MH/MLH of 45 mm, whose row
// holds no strengths above 40 mm. The uniform grade was checked for the profile alone, and the plate's thickness
// passed the data check and the editor unsaid.
TEST_F(END_PLATE_GEOMETRY, APlateOfTheUniformGradeIsRefusedForItsThicknessAsOneOfItsOwn)
{
    struct CASE
    {
        int Shape, Grade;
        double T;
        const char* Words;
    };
    const CASE cases[] = {
        {PLATE_RECTANGULAR, 2, 100.0, "Dicke t = 100.0 mm > 80 mm: keine Tabellenwerte"},
        {PLATE_ROUND, 2, 100.0, "Dicke t = 100.0 mm > 80 mm: keine Tabellenwerte"},
        {PLATE_POLYGONAL, 2, 100.0, "Dicke t = 100.0 mm > 80 mm: keine Tabellenwerte"},
        {PLATE_RECTANGULAR, 23, 45.0, "Stahlgüte S355 MH/MLH: keine Tabellenwerte fy, fu für t = 45.0 mm"},
    };
    for (const CASE& c : cases) {
        std::string words[2];
        for (const int uniform : {0, 1}) {
            auto joint = Default_Joint();
            joint->Plate_Shape = c.Shape;
            if (c.Shape == PLATE_POLYGONAL) {
                joint->Plate_Outline.Count = 4;
                const OUTLINE_POINT corners[] = {{0, 0}, {120, 0}, {120, 120}, {0, 120}};
                std::copy(std::begin(corners), std::end(corners), joint->Plate_Outline.Points);
            }
            joint->Uniform_Steel = joint->Uniform_Steel_Used = uniform;
            joint->Steel.Grade_Index = c.Grade;
            joint->Plate.Material.Grade_Index = c.Grade;
            joint->Plate.T = c.T;
            const FINDINGS findings = Check(*joint);
            EXPECT_NE(findings.Result, 0) << c.Shape << " " << uniform;
            EXPECT_TRUE(findings.Has(c.Words)) << c.Shape << " " << uniform << findings.List;
            const std::size_t at = findings.Boxes.find(c.Words);
            words[uniform] =
                at == std::string::npos ? "" : findings.Boxes.substr(at, findings.Boxes.find('\n', at) - at);
            if (uniform != 0) {
                EXPECT_EQ(Refused_End_Plate_Dimensions(*joint).T.rfind(c.Words, 0) == 0, c.Grade == 2) << c.Shape;
            }
        }
        EXPECT_EQ(words[1], words[0]) << c.Shape;
    }
    auto joint = Default_Joint();
    joint->Uniform_Steel_Used = 1;
    joint->Plate.Material.Grade_Index = 2;
    joint->Plate.T = 80.0;
    const FINDINGS within = Check(*joint);
    EXPECT_FALSE(within.Has("keine Tabellenwerte")) << within.List;
    EXPECT_TRUE(Refused_End_Plate_Dimensions(*joint).T.empty());
}

// EN 1993-1-8 Table 3.3: every maximum in both directions of the plate. The joint of a first position: an IPE 300
// on a plate 200 × 400 × 10, four bolts 160 mm apart across and 360 mm along, 20 mm from the edges: p ≤ min(14 · 10,
// 200) = 140 mm is exceeded both ways (only across was seen, the nearest bolt), e ≤ 4 · 10 + 40 = 80 mm holds.
TEST_F(END_PLATE_GEOMETRY, EveryMaximumOfTheBoltDistancesIsCheckedInBothDirections)
{
    auto joint = Default_Joint();
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "IPE300"), 0);
    joint->Plate.T = 10.0;
    joint->Plate.B = 200.0;
    joint->Plate.L = 400.0;
    joint->Bolt_Arrangement = BOLTS_REGULAR;
    joint->Bolts_X = joint->Bolts_Y = 2;
    joint->Edge_Left = 20.0;
    joint->Spacing_X[0] = 160.0;
    joint->Edge_Top = 20.0;
    joint->Spacing_Y[0] = 360.0;
    joint->Print_Options.intermediate_results = 1;
    const auto detailed = [&](END_PLATE& j) {
        FINDINGS findings;
        findings.List = Write_to_Text([&](std::FILE* f) { findings.Result = Check_End_Plate_Geometry(&j, f, 1, 0); });
        return findings;
    };
    const FINDINGS readme = detailed(*joint);
    EXPECT_EQ(readme.Result, 0) << readme.List;
    EXPECT_EQ(joint->Spacing_Maximum_Exceeded, 1);
    EXPECT_TRUE(readme.Has("senkrecht p = 360.0 mm > min(14")) << readme.List;
    EXPECT_TRUE(readme.Has("= 140.0 mm")) << readme.List;

    struct CASE
    {
        const char* What;
        double Edge_Left, Spacing_X, Edge_Top, Spacing_Y, L;
        int Rows;
        int Exceeded;
    };
    const CASE cases[] = {
        // across 120 mm and 40 mm from the sides hold; along 360 mm does not
        {"pitch along", 40.0, 120.0, 20.0, 360.0, 400.0, 2, 1},
        // across and along hold, the rows lie 100 mm from the top and bottom edges: 100 > 80 mm
        {"edge along", 40.0, 120.0, 100.0, 130.0, 330.0, 2, 1},
        // three rows 115 mm apart, 50 mm from the ends, 40 mm from the sides: every maximum holds
        {"within", 40.0, 120.0, 50.0, 115.0, 330.0, 3, 0},
    };
    for (const CASE& c : cases) {
        joint->Edge_Left = c.Edge_Left;
        joint->Spacing_X[0] = c.Spacing_X;
        joint->Edge_Top = c.Edge_Top;
        joint->Bolts_Y = c.Rows;
        joint->Spacing_Y[0] = joint->Spacing_Y[1] = c.Spacing_Y;
        joint->Plate.L = c.L;
        const FINDINGS findings = detailed(*joint);
        EXPECT_EQ(findings.Result, 0) << c.What << findings.List;
        EXPECT_EQ(joint->Spacing_Maximum_Exceeded, c.Exceeded) << c.What << findings.List;
    }

    // Bolts placed one by one are held to the same maxima: bolts 340 mm apart one above the other.
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Plate.L = 400.0;
    joint->Bolt_Count = 4;
    const double xy[4][2] = {{40.0, 30.0}, {160.0, 30.0}, {40.0, 370.0}, {160.0, 370.0}};
    for (int i = 0; i < 4; ++i) {
        joint->Bolts[i].X = xy[i][0];
        joint->Bolts[i].Y = xy[i][1];
    }
    const FINDINGS free = detailed(*joint);
    EXPECT_EQ(free.Result, 0) << free.List;
    EXPECT_EQ(joint->Spacing_Maximum_Exceeded, 1);
    EXPECT_TRUE(free.Has("senkrecht p = 340.0 mm")) << free.List;
}

} // namespace

namespace {

// IPE 300 (flanges from y = 50 to 350, x = 25 to 175) on a plate 200 x 400 with 2 x 2 M22 (washer 39 mm): at
// e = 18 the axes lie 18 mm inside and the washers reach 1.5 mm over the edge, a bolt too near the edge and not one
// outside the plate; at e = 40 the washers lie on the flanges; a free bolt at x = -10 lies outside. Each finding names
// its rule, and each bolt carries it for the page's drawing.
TEST_F(END_PLATE_GEOMETRY, EachRefusedBoltPlaceNamesTheRuleItBreaks)
{
    auto joint = Default_Joint();
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "IPE300"), 0);
    joint->Plate.B = 200.0;
    joint->Plate.L = 400.0;
    joint->Bolt_Arrangement = BOLTS_REGULAR;
    joint->Bolts_X = joint->Bolts_Y = 2;
    joint->Distribute_Evenly = 1;
    joint->Check_Bolt_Spacing = 0;
    joint->Bolt_Template.Size_Index = BOLT_M22;
    Check_Fastener(&joint->Bolt_Template, nullptr, 0);
    ASSERT_NEAR(joint->Bolt_Template.D_p, 39.0, 1e-9);
    joint->Edge_Left = joint->Edge_Top = 18.0;
    FINDINGS findings = Check(*joint);
    EXPECT_FALSE(findings.Has("außerhalb der Stirnplatte")) << findings.Boxes;
    EXPECT_TRUE(findings.Has("Schrauben 1, 2, 3, 4 zu nah am Plattenrand")) << findings.Boxes;
    EXPECT_EQ(joint->Bolts[0].Place_Refused, BOLT_OVER_EDGE);

    joint->Edge_Left = joint->Edge_Top = 40.0;
    findings = Check(*joint);
    EXPECT_TRUE(findings.Has("Schrauben 1, 2, 3, 4 auf dem Profil")) << findings.Boxes;
    EXPECT_FALSE(findings.Has("Plattenrand")) << findings.Boxes;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(joint->Bolts[i].Place_Refused, BOLT_ON_PROFILE);
    }

    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Bolt_Count = 1;
    joint->Bolts[0].X = -10.0;
    joint->Bolts[0].Y = 20.0;
    findings = Check(*joint);
    EXPECT_TRUE(findings.Has("Schraube 1 liegt außerhalb der Stirnplatte")) << findings.Boxes;
    EXPECT_EQ(joint->Bolts[0].Place_Refused, BOLT_OUTSIDE_PLATE);
}

} // namespace
