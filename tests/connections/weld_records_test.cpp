// The weld record, its validation against the plates and the effective length.

#include "connection_fixtures.h"

#include "connections/welds/weld.h"
#include "connections/welds/weld_check.h"
#include "report/text/verdict_marks.h"

#include <cmath>

namespace connections_test {
namespace {

using WELD_RECORDS = CONNECTION_TEST;

WELD Filled_Weld()
{
    WELD weld;
    Reset_Weld(&weld);
    weld.Kind = WELD_BUTT;
    weld.Throat = 5.5;
    weld.Penetration_Depth = 1.5;
    weld.Length = 210.0;
    weld.Opening_Angle = 75.0;
    weld.Hole_Diameter = 22.0;
    weld.Hole_Length = 44.0;
    weld.Full_Length = 1;
    weld.Use_Filler_Metal = 1;
    weld.Filler_Metal = 2;
    weld.Filler_Strength_Given = 1;
    weld.Filler_Strength = 610.0;
    return weld;
}

TEST_F(WELD_RECORDS, Survives_writing_and_reading)
{
    const WELD weld = Filled_Weld();
    STREAM stream = Stream_of(Written(Write_Weld, weld));
    WELD read;
    Reset_Weld(&read);
    EXPECT_EQ(Read_Weld(stream.get(), &read), 0);
    EXPECT_EQ(Compare_Welds(&weld, &read), 1);

    WELD other = weld;
    other.Throat += 0.005;
    EXPECT_EQ(Compare_Welds(&weld, &other), 1);
    other.Throat += 0.015;
    EXPECT_EQ(Compare_Welds(&weld, &other), 0);
}

TEST_F(WELD_RECORDS, Older_versions_load)
{
    // Version 0 ends after the angle: length, full-length switch and penetration become 0.
    WELD weld = Filled_Weld();
    STREAM v0 = Stream_of(" 0\n 0 4.0 0 0 0 0 90.0\n");
    EXPECT_EQ(Read_Weld(v0.get(), &weld), 0);
    EXPECT_EQ(weld.Length, 0.0);
    EXPECT_EQ(weld.Full_Length, 0);
    EXPECT_EQ(weld.Penetration_Depth, 0.0);
    // Version 2 leaves the filler-metal fields as they were.
    weld = Filled_Weld();
    STREAM v2 = Stream_of(" 2\r\n 0 4.0 0 0 0 0 90.0 100.0 1 2.0\r\n");
    EXPECT_EQ(Read_Weld(v2.get(), &weld), 0);
    EXPECT_EQ(weld.Penetration_Depth, 2.0);
    EXPECT_EQ(weld.Filler_Metal, 2);
    EXPECT_EQ(weld.Filler_Strength, 610.0);
}

TEST_F(WELD_RECORDS, Readers_refuse_bad_input)
{
    const std::string good = Written(Write_Weld, Filled_Weld());
    for (const std::string& prefix : Truncations_of(good)) {
        WELD weld;
        Reset_Weld(&weld);
        STREAM stream = Stream_of(prefix);
        EXPECT_EQ(Read_Weld(stream.get(), &weld), 1) << prefix;
    }
    const char* bad[] = {" 3\n 7 4.0 0 0 0 0 90.0 100.0 1 0.0\n 0 0 0 500.0\n",  // kind
                         " 3\n 0 nan 0 0 0 0 90.0 100.0 1 0.0\n 0 0 0 500.0\n",  // number
                         " 4\n 0 4.0 0 0 0 0 90.0 100.0 1 0.0\n 0 0 0 500.0\n"}; // newer version
    for (const char* text : bad) {
        WELD weld;
        Reset_Weld(&weld);
        STREAM stream = Stream_of(text);
        EXPECT_EQ(Read_Weld(stream.get(), &weld), 1) << text;
    }
}

// A filler-metal index beyond the table (a record of another program) stands for a filler strength of the user's
// own: the record loads, keeps the stored 600 N/mm² as a given strength, and its β_w follows from that strength
// (below 770.001 N/mm²: 1.09).
TEST_F(WELD_RECORDS, A_filler_index_beyond_the_table_is_a_user_strength)
{
    WELD weld;
    Reset_Weld(&weld);
    STREAM stream = Stream_of(" 3\n 0 4.0 0 0 0 0 90.0 100.0 1 0.0\n 1 9 0 600.0\n");
    ASSERT_EQ(Read_Weld(stream.get(), &weld), 0);
    EXPECT_EQ(weld.Use_Filler_Metal, 1);
    EXPECT_EQ(weld.Filler_Strength_Given, 1);
    EXPECT_EQ(weld.Filler_Strength, 600.0);
    EXPECT_EQ(Get_Filler_Metal_Strength(weld.Filler_Strength_Given, weld.Filler_Metal, weld.Filler_Strength), 600.0);
    EXPECT_STREQ(Get_Filler_Metal_Name(weld.Filler_Metal), "");
    EXPECT_EQ(Get_Filler_Metal_Beta_w(weld.Filler_Strength), 1.09);
    EXPECT_EQ(Check_Weld(&weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0), 0);
    EXPECT_EQ(weld.Filler_Strength, 600.0) << "the check keeps the user's strength";
}

TEST_F(WELD_RECORDS, Filler_metals_and_defaults)
{
    EXPECT_EQ(Get_Filler_Metal_Strength(0, 4, 600.0), 600.0);
    EXPECT_EQ(Get_Filler_Metal_Strength(0, 2, 600.0), 770.0);
    EXPECT_STREQ(Get_Filler_Metal_Name(3), "G89");
    EXPECT_STREQ(Get_Filler_Metal_Name(4), "");
    WELD weld;
    EXPECT_EQ(Reset_Weld_to_Defaults(&weld), 0);
    EXPECT_EQ(weld.Throat, 4.0);
    EXPECT_EQ(weld.Filler_Strength, 500.0);
}

TEST_F(WELD_RECORDS, Check_normalises_and_validates)
{
    WELD weld;
    Reset_Weld_to_Defaults(&weld);
    weld.Opening_Angle = 45.0;
    EXPECT_EQ(Check_Weld(&weld, 10.0, 12.0, 0, 0, nullptr, 0, "", 0), 0);
    EXPECT_EQ(weld.Opening_Angle, 60.0);
    weld.Opening_Angle = 150.0;
    Check_Weld(&weld, 0.0, 12.0, 0, 0, nullptr, 0, "", 0);
    EXPECT_EQ(weld.Opening_Angle, 150.0);

    // Edition 0: 3.5 mm is too thin, except as a hollow-section wall (2.5 mm).
    EXPECT_EQ(Check_Weld(&weld, 3.5, 0.0, 0, 0, nullptr, 0, "", 0), 1);
    EXPECT_EQ(Check_Weld(&weld, 3.5, 0.0, 0, 1, nullptr, 0, "", 0), 0);

    // A throat below 3 mm only reports, and leaves the condition note pending.
    EC3_Condition_Pending = 0;
    STREAM list(std::tmpfile());
    weld.Throat = 2.5;
    EXPECT_EQ(Check_Weld(&weld, 10.0, 12.0, 0, 0, list.get(), 0, "", 0), 0);
    EXPECT_EQ(EC3_Condition_Pending, 1);
    EC3_Condition_Pending = 0;

    // Partial-penetration butt weld in line, both sides: Δt1 = 3, Δt2 = 4, (12 − 3)/2 = 4.5 mm.
    weld.Kind = WELD_BUTT;
    weld.Opening_Angle = 0.0;
    weld.Throat = 4.5;
    EXPECT_EQ(Check_Weld(&weld, 12.0, 20.0, 0, 0, nullptr, 0, "", 0), 0);
    weld.Throat = 5.0;
    EXPECT_EQ(Check_Weld(&weld, 12.0, 20.0, 0, 0, nullptr, 0, "", 0), 1);

    // Slot too short; a plug hole shorter than its diameter becomes round.
    weld.Kind = WELD_SLOT;
    weld.Hole_Diameter = weld.Hole_Length = 20.0;
    EXPECT_EQ(Check_Weld(&weld, 10.0, 12.0, 0, 0, nullptr, 0, "", 0), 1);
    weld.Kind = WELD_PLUG;
    weld.Hole_Length = 0.0;
    EXPECT_EQ(Check_Weld(&weld, 10.0, 12.0, 0, 0, nullptr, 0, "", 0), 0);
    EXPECT_EQ(weld.Hole_Length, 20.0);
}

WELD_CHECK_INPUTS Inputs(double t1, double t2, int hollow, int edition, bool german)
{
    WELD_CHECK_INPUTS in;
    in.t1 = t1;
    in.t2 = t2;
    in.hollow = hollow;
    in.edition = edition;
    in.german_rules = german;
    return in;
}

// The findings follow the edition and annex of their inputs, not of the run (whose edition is set the other way
// here): the smallest plate, EN 1993-1-8 4.1(1), is 4 mm (tube walls 2.5 mm) in the first generation and 3 mm
// (1.5 mm) in the later edition; the German annex asks a ≥ √t_max − 0.5 and a ≤ 0.7 t_min.
TEST_F(WELD_RECORDS, Findings_follow_their_inputs)
{
    WELD weld;
    Reset_Weld_to_Defaults(&weld);
    weld.Throat = 3.0;
    const struct
    {
        const char* What;
        double t1;
        int Hollow, Edition;
        double T_min;
        bool Thin;
    } plates[] = {
        {"3.5 mm, first generation", 3.5, 0, 0, 4.0, true},
        {"3.5 mm, later edition", 3.5, 0, 1, 3.0, false},
        {"2.0 mm tube, first generation", 2.0, 1, 0, 2.5, true},
        {"2.0 mm tube, later", 2.0, 1, 1, 1.5, false},
    };
    for (const auto& c : plates) {
        EC3_NAD_Version = 1 - c.Edition;
        const WELD_FINDINGS f = Find_Weld_Errors(weld, Inputs(c.t1, 0.0, c.Hollow, c.Edition, false));
        EXPECT_EQ(f.Plates[0].T_min, c.T_min) << c.What;
        EXPECT_EQ(f.Plates[0].Thin, c.Thin) << c.What;
        EXPECT_EQ(f.Failed(), c.Thin) << c.What;
        EXPECT_FALSE(f.Plates[1].Given) << c.What;
    }
    // t1 = 10, t2 = 16 mm: a_min = √16 − 0.5 = 3.50 mm unmet by 3 mm, a_max by 0.7 · 10 = 7 mm; the 3 mm minimum
    // holds. A condition, never a failure of the check.
    EC3_NAD_Version = 1;
    const WELD_FINDINGS german = Find_Weld_Errors(weld, Inputs(10.0, 16.0, 0, 0, true));
    ASSERT_TRUE(german.Fillet_Throat);
    EXPECT_EQ(german.Throat.German, GERMAN_THROAT_ROOT_RULE);
    EXPECT_DOUBLE_EQ(german.Throat.German_Min, 3.5);
    EXPECT_TRUE(german.Throat.German_Unmet);
    EXPECT_EQ(german.Throat.German_Max_Plate, 10.0);
    EXPECT_TRUE(german.Throat.Basic_Checked && !german.Throat.Basic_Unmet);
    EXPECT_FALSE(german.Failed());
    EXPECT_EQ(Find_Weld_Errors(weld, Inputs(10.0, 16.0, 0, 0, false)).Throat.German, GERMAN_THROAT_NONE);
    // Under the later edition a 2 mm tube wall carries a weld thinner than 3 mm.
    weld.Throat = 2.0;
    EXPECT_FALSE(Find_Weld_Errors(weld, Inputs(2.0, 0.0, 1, 1, false)).Throat.Basic_Checked);
    EXPECT_TRUE(Find_Weld_Errors(weld, Inputs(2.0, 0.0, 1, 0, false)).Throat.Basic_Unmet);

    // A partial-penetration butt weld in line from both sides, t1 = 12, t2 = 20 mm (EN 1993-1-8 4.7.2): Δt1 = 3,
    // Δt2 = 0.2 · 20 = 4, the smaller t − Δt = 9 mm governs, a ≤ 4.5 mm.
    weld.Kind = WELD_BUTT;
    weld.Opening_Angle = 0.0;
    weld.Throat = 5.0;
    const WELD_FINDINGS butt = Find_Weld_Errors(weld, Inputs(12.0, 20.0, 0, 0, false));
    ASSERT_TRUE(butt.Butt.Checked);
    EXPECT_EQ(butt.Butt.T, 12.0);
    EXPECT_EQ(butt.Butt.Delta_T, 3.0);
    EXPECT_EQ(butt.Butt.Limit, 4.5);
    EXPECT_TRUE(butt.Butt.Too_Thick);
    EXPECT_TRUE(butt.Failed());
    weld.Full_Penetration = 1;
    EXPECT_FALSE(Find_Weld_Errors(weld, Inputs(1.0, 1.0, 0, 0, false)).Checked);

    // A slot as long as its diameter fails; a plug hole shorter than its diameter becomes round.
    weld.Kind = WELD_SLOT;
    weld.Hole_Diameter = weld.Hole_Length = 20.0;
    EXPECT_EQ(Find_Weld_Errors(weld, Inputs(10.0, 12.0, 0, 0, false)).Hole, HOLE_SLOT_TOO_SHORT);
    weld.Kind = WELD_PLUG;
    weld.Hole_Length = 0.0;
    const WELD_FINDINGS plug = Find_Weld_Errors(weld, Inputs(10.0, 12.0, 0, 0, false));
    EXPECT_EQ(plug.Hole, HOLE_PLUG_MADE_ROUND);
    EXPECT_EQ(plug.Hole_Length, 0.0);
    EXPECT_EQ(weld.Hole_Length, 20.0);
    EXPECT_FALSE(plug.Failed());
}

TEST_F(WELD_RECORDS, German_throat_rules_only_report)
{
    NAD_EC3* block = Get_NAD_EC3();
    block->Rules_Flag = 1;
    WELD weld;
    Reset_Weld_to_Defaults(&weld);
    weld.Throat = 3.0;
    EC3_Condition_Pending = 0;
    STREAM list(std::tmpfile());
    // a_min = √16 − 0.5 = 3.5 mm is violated; a_max = 0.7 · 10 = 7 mm holds.
    EXPECT_EQ(Check_Weld(&weld, 10.0, 16.0, 0, 0, list.get(), 0, "", 0), 0);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("3.50 mm"), std::string::npos);
    EXPECT_EQ(text.find("Schweißtechnik"), std::string::npos);
    EXPECT_EQ(EC3_Condition_Pending, 1);
    EC3_Condition_Pending = 0;
    block->Rules_Flag = 0;
}

TEST_F(WELD_RECORDS, Effective_length)
{
    WELD weld;
    Reset_Weld_to_Defaults(&weld);
    weld.Full_Length = 0;
    weld.Throat = 6.0;
    weld.Length = 44.0;
    const double l_eff = Calc_Effective_Weld_Length(&weld, nullptr);
    EXPECT_EQ(l_eff, 32.0);
    // 30 mm holds, 6 a = 36 mm does not.
    EXPECT_EQ(Check_Effective_Weld_Length(WELD_FILLET, 0, 6.0, l_eff, nullptr, "", 0), 1);
    EXPECT_EQ(Check_Effective_Weld_Length(WELD_BUTT, 1, 6.0, l_eff, nullptr, "", 0), 0);
    const WELD_LENGTH_FINDING f = Effective_Length_Finding(WELD_FILLET, 0, 6.0, l_eff);
    EXPECT_EQ(f.Six_a, 36.0);
    EXPECT_TRUE(!f.Too_Short && f.Below_6a);
    EXPECT_TRUE(Effective_Length_Finding(WELD_BUTT, 0, 4.0, 29.0).Too_Short);
    EXPECT_EQ(Effective_Weld_Length(weld).Rule, LENGTH_LESS_ENDS);
    weld.Kind = WELD_SLOT;
    weld.Hole_Diameter = 20.0;
    weld.Hole_Length = 50.0;
    EXPECT_EQ(Calc_Effective_Weld_Length(&weld, nullptr), 60.0);
}

TEST_F(WELD_RECORDS, Description_paragraph)
{
    WELD weld;
    Reset_Weld_to_Defaults(&weld);
    weld.Throat = 5.0;
    weld.Penetration_Depth = 2.0;
    STREAM list(std::tmpfile());
    Print_Weld_Description(&weld, SIDES_ONE, 0, 0, list.get(), 0, 0);
    const std::string text = Contents_of(list.get());
    EXPECT_NE(text.find("Kehlnaht, einseitig, wirks. Nahtdicke a = 5.0 mm"), std::string::npos);
    // The throat at the contact point: a' = a − e cos 45°.
    EXPECT_NE(text.find("a' = 3.6 mm"), std::string::npos);
    Print_Weld_Description_Filtered(&weld, SIDES_ONE, 0, 0, nullptr, 0, 1);
}

} // namespace
} // namespace connections_test
