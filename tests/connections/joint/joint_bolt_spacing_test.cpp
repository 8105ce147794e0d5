// The bolt spacing of a joint's end plate: the judgement of each distance against EN 1993-1-8 Table 3.3 and the
// column flange, apart from its list lines and boxes.

#include "joint_fixture.h"

#include "connections/joint/joint_bolt_spacing.h"
#include "host/sheets/message_box_recorder.h"

#include <cmath>
#include <functional>
#include <string>
#include <variant>

namespace joint_test {
namespace {

using JOINT_BOLT_SPACING_TEST = JOINT_TEST;
using namespace joint_detail;

/// A one-sided beam-to-column joint: an I-beam 400 × 200 × 10 / 16 with an end plate 20 × b_p, l_p = 80 + 400 = 480,
/// and four rows of M20 10.9 (d0 = 22 mm) at e2 = 40 from the plate's edges, e_o = 50 and the pitches 150, 120, 110,
/// so e_u = 480 − 50 − 380 = 50; on a column flange 12 thick and as wide as the plate. Normalised by the data check.
JOINT_GEOMETRY End_Plate_Joint(const std::function<void(JOINT_GEOMETRY&)>& change = {})
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY g = joint.Geometry;
    JOINT_SIDE& s = g.Side[0];
    s.Connection_Kind = CONNECTION_END_PLATE;
    Make_Welded_I_Beam(s.Beam_Profile, 400.0, 16.0);
    s.End_Plate.T = 20.0;
    s.End_Plate.B = 200.0;
    s.End_Plate_Overhang_Top = 80.0;
    s.End_Plate_Overhang_Bottom = 0.0;
    s.Bolt_Row_Count = 4;
    s.First_Row_Distance = 50.0;
    s.Row_Pitch[0] = 150.0;
    s.Row_Pitch[1] = 120.0;
    s.Row_Pitch[2] = 110.0;
    s.Bolt_Edge_Distance = 40.0;
    Reset_Fastener_to_Defaults(&s.Fastener);
    g.Column_Profile.b_u = 200.0;
    g.Column_Profile.t_fu = 12.0;
    g.Bolt_Spacing_Check = 1;
    if (change) {
        change(g);
    }
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    return g;
}

/// The limit of the end plate's calls that judged the distance `value` of the direction, null when none did.
const SPACING_LIMIT_TERMS* Limit_of(const JOINT_BOLT_SPACING& spacing, int direction, bool pitch, double value)
{
    for (const SIDE_SPACING& side : spacing.Sides) {
        for (const SPACING_FINDING& f : side.Findings) {
            const SPACING_CALL* call = std::get_if<SPACING_CALL>(&f);
            if (call == nullptr || call->Terms.Direction != direction) {
                continue;
            }
            const SPACING_LIMIT_TERMS& limit = pitch ? call->Terms.Pitch : call->Terms.Edge;
            if (limit.Given && std::fabs(limit.Value - value) < 1e-9) {
                return &limit;
            }
        }
    }
    return nullptr;
}

/// The summary of the end plate's calls.
const SPACING_SUMMARY* Summary_of(const JOINT_BOLT_SPACING& spacing)
{
    for (const SIDE_SPACING& side : spacing.Sides) {
        for (const SPACING_FINDING& f : side.Findings) {
            if (const SPACING_SUMMARY* summary = std::get_if<SPACING_SUMMARY>(&f)) {
                return summary;
            }
        }
    }
    return nullptr;
}

std::string Listed(const JOINT_BOLT_SPACING& spacing)
{
    STREAM stream(std::tmpfile());
    Write_Joint_Bolt_Spacing(spacing, stream.get(), 0);
    return Contents_of(stream.get());
}

// EN 1993-1-8 Table 3.3 for d0 = 22 mm and the thinner plate t = min(t_p, t_fc) = min(20, 12) = 12 mm:
//   e1, e2 ≥ 1.2 d0 = 26.4 mm      p1 ≥ 2.2 d0 = 48.4 mm      p2 ≥ 2.4 d0 = 52.8 mm
//   e1, e2 ≤ 4 t + 40 mm = 88 mm   p1, p2 ≤ min(14 t, 200 mm) = min(168, 200) = 168 mm
// across the force e2 and p2 = b_p − 2 e2 (with four bolts a row w2 and b_p − 2 (e2 + w2)); along it e_o, the pitches
// and e_u = 480 − e_o − Σp; the column flange as wide as the plate puts the bolts e'2 = (b_c + 2 e2 − b_p) / 2 = e2
// from its edge. A missed minimum is an error unless only the minima are reported (then the side loses its ok line); an
// exceeded maximum is a note.
TEST_F(JOINT_BOLT_SPACING_TEST, Each_distance_of_the_end_plate_is_held_against_table_3_3)
{
    struct CASE
    {
        const char* what;
        std::function<void(JOINT_GEOMETRY&)> change;
        int direction;
        bool pitch;
        double value, minimum, maximum;
        int found; ///< SPACING_MINIMUM_MISSED, SPACING_MAXIMUM_EXCEEDED of the end plate
        int failed;
        bool no_ok_line;
    };
    auto e2 = [](double e) { return [e](JOINT_GEOMETRY& g) { g.Side[0].Bolt_Edge_Distance = e; }; };
    const CASE cases[] = {
        {"all within", {}, SPACING_ACROSS, false, 40.0, 26.4, 88.0, 0, 0, false},
        {"e2 = 26 < 26.4", e2(26.0), SPACING_ACROSS, false, 26.0, 26.4, 88.0, SPACING_MINIMUM_MISSED, 1, false},
        {"e2 = 27 and p2 = 146 hold", e2(27.0), SPACING_ACROSS, true, 146.0, 52.8, 168.0, 0, 0, false},
        {"p2 = w2 = 52 < 52.8 beside the inner bolts",
         [](JOINT_GEOMETRY& g) {
             JOINT_SIDE& s = g.Side[0];
             s.End_Plate.B = g.Column_Profile.b_u = s.Beam_Profile.b_o = s.Beam_Profile.b_u = 300.0;
             s.Bolts_per_Row = 4;
             s.Bolt_Edge_Distance = 30.0;
             s.Inner_Bolt_Distance = 52.0;
         },
         SPACING_ACROSS, true, 52.0, 52.8, 168.0, SPACING_MINIMUM_MISSED, 1, false},
        {"e'2 = (300 + 80 - 200) / 2 = 90 > 88 from the column's edge",
         [](JOINT_GEOMETRY& g) { g.Column_Profile.b_u = 300.0; }, SPACING_ACROSS, false, 90.0, 26.4, 88.0,
         SPACING_MAXIMUM_EXCEEDED, 0, false},
        {"p2 = 260 - 80 = 180 > 168", [](JOINT_GEOMETRY& g) { g.Side[0].End_Plate.B = g.Column_Profile.b_u = 260.0; },
         SPACING_ACROSS, true, 180.0, 52.8, 168.0, SPACING_MAXIMUM_EXCEEDED, 0, false},
        {"e_o = 26 < 26.4", [](JOINT_GEOMETRY& g) { g.Side[0].First_Row_Distance = 26.0; }, SPACING_ALONG, false, 26.0,
         26.4, 88.0, SPACING_MINIMUM_MISSED, 1, false},
        {"p1 = 48 < 48.4 (and p1 = 182 > 168 to keep e_u)",
         [](JOINT_GEOMETRY& g) {
             g.Side[0].Row_Pitch[1] = 48.0;
             g.Side[0].Row_Pitch[2] = 182.0;
         },
         SPACING_ALONG, true, 48.0, 48.4, 168.0, SPACING_MINIMUM_MISSED | SPACING_MAXIMUM_EXCEEDED, 1, false},
        {"p1 = 170 > 168",
         [](JOINT_GEOMETRY& g) {
             g.Side[0].Row_Pitch[0] = 170.0;
             g.Side[0].Row_Pitch[1] = 100.0;
         },
         SPACING_ALONG, true, 170.0, 48.4, 168.0, SPACING_MAXIMUM_EXCEEDED, 0, false},
        {"e_u = 480 - 50 - 340 = 90 > 88", [](JOINT_GEOMETRY& g) { g.Side[0].Row_Pitch[2] = 70.0; }, SPACING_ALONG,
         false, 90.0, 26.4, 88.0, SPACING_MAXIMUM_EXCEEDED, 0, false},
        {"e2 = 26 with the minima only",
         [](JOINT_GEOMETRY& g) {
             g.Side[0].Bolt_Edge_Distance = 26.0;
             g.Bolt_Spacing_Check = 2;
         },
         SPACING_ACROSS, false, 26.0, 26.4, 88.0, SPACING_MINIMUM_MISSED, 0, true},
    };
    for (const CASE& c : cases) {
        const JOINT_BOLT_SPACING spacing = Find_Joint_Bolt_Spacing(End_Plate_Joint(c.change));
        ASSERT_EQ(spacing.Sides.size(), 1u) << c.what;
        const SPACING_LIMIT_TERMS* limit = Limit_of(spacing, c.direction, c.pitch, c.value);
        ASSERT_NE(limit, nullptr) << c.what;
        EXPECT_NEAR(limit->Minimum, c.minimum, 1e-9) << c.what;
        EXPECT_NEAR(limit->Maximum, c.maximum, 1e-9) << c.what;
        EXPECT_EQ(limit->Missed, c.value < c.minimum) << c.what;
        EXPECT_EQ(limit->Exceeded, c.value > c.maximum) << c.what;
        const SPACING_SUMMARY* summary = Summary_of(spacing);
        ASSERT_NE(summary, nullptr) << c.what;
        EXPECT_EQ(summary->Found, c.found) << c.what;
        EXPECT_EQ(spacing.Failed, c.failed) << c.what;
        EXPECT_EQ(spacing.Sides[0].No_Ok_Line, c.no_ok_line) << c.what;
    }
}

TEST_F(JOINT_BOLT_SPACING_TEST, The_list_reads_the_findings_of_each_mode)
{
    const auto short_edge = [](int mode) {
        return [mode](JOINT_GEOMETRY& g) {
            g.Side[0].Bolt_Edge_Distance = 26.0;
            g.Bolt_Spacing_Check = mode;
        };
    };
    const std::string checked = Listed(Find_Joint_Bolt_Spacing(End_Plate_Joint(short_edge(1))));
    EXPECT_TRUE(Has(checked, "╬_Schraubenabstände am Stirnblech")) << checked;
    EXPECT_TRUE(Has(checked, "horizontal: ╬te╬\\2╬r = 26.0 mm")) << checked;
    EXPECT_TRUE(Has(checked, "Schraubenabstände am Stirnblech überprüfen")) << checked;
    const std::string minima = Listed(Find_Joint_Bolt_Spacing(End_Plate_Joint(short_edge(2))));
    EXPECT_TRUE(Has(minima, "Nach EC 3-1-8 sind die Grenzwerte der minimalen")) << minima;
    EXPECT_FALSE(Has(minima, "╬_Schraubenabstände am Stirnblech")) << "no tables with the minima only";
    const std::string wide =
        Listed(Find_Joint_Bolt_Spacing(End_Plate_Joint([](JOINT_GEOMETRY& g) { g.Side[0].Row_Pitch[2] = 70.0; })));
    EXPECT_TRUE(Has(wide, "Maximale Rand- und Lochabstände sollten")) << wide;
    EXPECT_FALSE(Has(wide, "überprüfen")) << "an exceeded maximum is a note";
}

TEST_F(JOINT_BOLT_SPACING_TEST, Bolts_that_reach_the_column_flange_edge_are_an_error_with_a_box)
{
    // b_p = 200, e2 = 30, b_c = 140: e'2 = (140 + 60 − 200) / 2 = 0, below 0.001 mm.
    const auto narrow_column = [](int mode) {
        return [mode](JOINT_GEOMETRY& g) {
            g.Side[0].Bolt_Edge_Distance = 30.0;
            g.Column_Profile.b_u = 140.0;
            g.Bolt_Spacing_Check = mode;
        };
    };
    const JOINT_BOLT_SPACING spacing = Find_Joint_Bolt_Spacing(End_Plate_Joint(narrow_column(1)));
    ASSERT_EQ(spacing.Sides.size(), 1u);
    const COLUMN_EDGE_FINDING* edge = std::get_if<COLUMN_EDGE_FINDING>(&spacing.Sides[0].Findings.front());
    ASSERT_NE(edge, nullptr);
    EXPECT_NEAR(edge->E2_Column, 0.0, 1e-9);
    EXPECT_EQ(spacing.Failed, 1);
    EXPECT_TRUE(Has(Listed(spacing), "Stützenflansch überprüfen (e'╬\\2╬r = 0.0 mm ¾ 0)"));
    {
        MESSAGE_BOX_RECORDER boxes;
        Show_Joint_Bolt_Spacing(spacing);
        ASSERT_EQ(boxes.Lines().size(), 1u);
        EXPECT_EQ(boxes.Lines()[0], "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = 0.0 mm ¾ 0) !");
    }

    const JOINT_BOLT_SPACING minima = Find_Joint_Bolt_Spacing(End_Plate_Joint(narrow_column(2)));
    EXPECT_EQ(minima.Failed, 0);
    EXPECT_TRUE(Has(Listed(minima), "Stützenflansch nicht ausführbar (e'╬\\2╬r = 0.0 mm ¾ 0)"));
    MESSAGE_BOX_RECORDER boxes;
    Show_Joint_Bolt_Spacing(minima);
    EXPECT_TRUE(boxes.Lines().empty());
}

TEST_F(JOINT_BOLT_SPACING_TEST, Nothing_is_found_without_the_spacing_check_or_in_a_column_head)
{
    EXPECT_TRUE(
        Find_Joint_Bolt_Spacing(End_Plate_Joint([](JOINT_GEOMETRY& g) { g.Bolt_Spacing_Check = 0; })).Sides.empty());
    JOINT_GEOMETRY head = End_Plate_Joint();
    head.Joint_Kind = JOINT_COLUMN_HEAD;
    EXPECT_TRUE(Find_Joint_Bolt_Spacing(head).Sides.empty());
}

} // namespace
} // namespace joint_test
