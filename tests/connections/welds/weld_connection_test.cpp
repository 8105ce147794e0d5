// The welded connection record: load cases, text record and the geometry check with its butt-weld throats.

#include "../connection_fixtures.h"

#include "connections/welds/weld_connection.h"
#include "connections/welds/weld_connection_geometry.h"
#include "exchange/family_switches.h"
#include "sections/profiles/profile_check.h"

#include <cstring>

namespace connections_test {
namespace {

/// The family switch as this program's start-up sets it.
class WELD_CONNECTION_RECORD : public CONNECTION_TEST
{
  protected:
    void SetUp() override
    {
        CONNECTION_TEST::SetUp();
        Program_Variant_Flag_1 = 1;
    }
    void TearDown() override
    {
        Program_Variant_Flag_1 = 0;
        CONNECTION_TEST::TearDown();
    }
};

WELD_CONNECTION Connection_with_Cases()
{
    WELD_CONNECTION c;
    Set_Weld_Connection_Defaults(&c);
    Alloc_Weld_Load_Cases(&c, 3);
    c.loads_unit = WELD_LOADS_KN_KNCM;
    std::strcpy(c.load_cases[0].name, "Eigengewicht und Wind");
    c.load_cases[0].N = 120e3;
    c.load_cases[0].M_y = 80e6;
    c.load_cases[0].V_z = -35e3;
    c.load_cases[2].M_x = 2e6;
    c.load_cases[2].V_y = 4e3;
    c.load_cases[2].M_z = -1.5e6;
    return c;
}

std::string Written_Connection(const WELD_CONNECTION& c)
{
    return Written(Write_Weld_Connection, c);
}

TEST_F(WELD_CONNECTION_RECORD, Allocation_keeps_one_named_case)
{
    WELD_CONNECTION c;
    for (const int n : {0, -3}) {
        c.loads_unit = WELD_LOADS_N_NM;
        EXPECT_EQ(Alloc_Weld_Load_Cases(&c, n), 1);
        ASSERT_EQ(c.load_cases.size(), 1U);
        EXPECT_STREQ(c.load_cases[0].name, " ");
        EXPECT_EQ(c.loads_unit, WELD_LOADS_KN_KNM);
        EXPECT_EQ(Is_Weld_Load_Case_Nonzero(&c, 0), 0);
    }
    EXPECT_EQ(Alloc_Weld_Load_Cases(nullptr, 4), 0);
    EXPECT_EQ(Alloc_Weld_Load_Cases(&c, Max_Weld_Load_Cases + 5), Max_Weld_Load_Cases);
}

TEST_F(WELD_CONNECTION_RECORD, Zero_cases_by_the_one_newton_limit)
{
    WELD_CONNECTION c;
    Alloc_Weld_Load_Cases(&c, 4);
    c.load_cases[0].M_x = 0.001;   // at the limit: zero
    c.load_cases[1].V_y = -0.0011; // just above
    c.load_cases[3].N = 5.0;
    EXPECT_EQ(Is_Weld_Load_Case_Nonzero(&c, 0), 0);
    EXPECT_EQ(Is_Weld_Load_Case_Nonzero(&c, 1), 1);
    EXPECT_EQ(Is_Weld_Load_Case_Nonzero(&c, 4), 0);
    EXPECT_EQ(Is_Weld_Load_Case_Nonzero(&c, -1), 0);
    Remove_Zero_Weld_Load_Cases(&c);
    ASSERT_EQ(c.load_case_count, 2);
    EXPECT_DOUBLE_EQ(c.load_cases[0].V_y, -0.0011);
    EXPECT_DOUBLE_EQ(c.load_cases[1].N, 5.0);

    Alloc_Weld_Load_Cases(&c, 3);
    Remove_Zero_Weld_Load_Cases(&c);
    EXPECT_EQ(c.load_case_count, 1);
    EXPECT_EQ(c.load_cases.size(), 1U);
}

TEST_F(WELD_CONNECTION_RECORD, Survives_writing_and_reading)
{
    WELD_CONNECTION c = Connection_with_Cases();
    c.geometry.all_round = 0;
    c.geometry.slot_count = 4;
    c.geometry.throats[3] = 7.5;
    c.geometry.lengths[2] = 123.0;
    c.geometry.numbers[1] = 17;
    c.geometry.throats[6] = 9.0; // beyond the slot count: not stored
    c.geometry.shear_distribution = SHEAR_N_M_CONFORM;
    c.geometry.filler_class = FILLER_G69;
    c.geometry.f_u_FM = 770.0;
    c.print_options.remarks = "Anschluss Achse 3";
    const std::string text = Written_Connection(c);
    // A name's blanks travel as '~' and it is padded to 40 characters.
    EXPECT_NE(text.find(" Eigengewicht~und~Wind~~~~~~~~~~~~~~~~~~~\n"), std::string::npos);

    STREAM stream = Stream_of(text);
    WELD_CONNECTION read;
    ASSERT_EQ(Read_Weld_Connection(stream.get(), &read), Weld_Connection_Read_Ok);
    EXPECT_EQ(Written_Connection(read), text);
    EXPECT_STREQ(read.load_cases[0].name, "Eigengewicht und Wind");
    EXPECT_EQ(read.loads_unit, WELD_LOADS_KN_KNCM);
    EXPECT_DOUBLE_EQ(read.load_cases[2].M_z, -1.5e6);
    EXPECT_EQ(read.geometry.throats[6], 0.0);
    EXPECT_EQ(read.geometry.numbers[1], 17);
    EXPECT_EQ(read.results.size(), 3U);
    EXPECT_EQ(read.print_options.remarks, "Anschluss Achse 3");
}

TEST_F(WELD_CONNECTION_RECORD, A_negative_version_gives_the_defaults)
{
    WELD_CONNECTION read;
    STREAM stream = Stream_of(" -1\n");
    EXPECT_EQ(Read_Weld_Connection(stream.get(), &read), Weld_Connection_Read_Defaults);
    WELD_CONNECTION defaults;
    Set_Weld_Connection_Defaults(&defaults);
    EXPECT_EQ(Written_Connection(read), Written_Connection(defaults));
    EXPECT_EQ(read.geometry.plate.T, 35.0);
    EXPECT_EQ(read.geometry.all_round, 0);
    EXPECT_EQ(read.geometry.throats[0], 5.0);
}

TEST_F(WELD_CONNECTION_RECORD, Bad_counts_and_truncations_are_refused)
{
    const WELD_CONNECTION c = Connection_with_Cases();
    const std::string text = Written_Connection(c);
    for (const std::string& prefix : Truncations_of(text)) {
        WELD_CONNECTION read;
        STREAM stream = Stream_of(prefix);
        EXPECT_EQ(Read_Weld_Connection(stream.get(), &read), Weld_Connection_Read_Error) << prefix.size();
    }
    // The load-case count and a name longer than the field.
    const std::size_t count_at = text.find(" 2\n 3\n Eigengewicht");
    ASSERT_NE(count_at, std::string::npos);
    for (const char* count : {" 2\n -1\n", " 2\n 10001\n"}) {
        WELD_CONNECTION read;
        STREAM stream = Stream_of(text.substr(0, count_at) + count + text.substr(count_at + 6));
        EXPECT_EQ(Read_Weld_Connection(stream.get(), &read), Weld_Connection_Read_Error) << count;
    }
    const std::string long_name(70, 'X');
    const std::size_t name_at = count_at + 6;
    std::string patched = text;
    patched.replace(patched.find("Eigengewicht", name_at), 40, long_name);
    WELD_CONNECTION read;
    STREAM stream = Stream_of(patched);
    ASSERT_EQ(Read_Weld_Connection(stream.get(), &read), Weld_Connection_Read_Ok);
    EXPECT_EQ(std::strlen(read.load_cases[0].name), static_cast<std::size_t>(Weld_Load_Case_Name_Size - 1));
}

WELD_CONNECTION_GEOMETRY Geometry_of(int type, double h, double b, double tw, double tf)
{
    WELD_CONNECTION c;
    Set_Weld_Connection_Defaults(&c);
    WELD_CONNECTION_GEOMETRY g = c.geometry;
    Init_Profile(&g.profile);
    g.profile.type = type;
    g.profile.h = h;
    g.profile.b_o = g.profile.b_u = b;
    g.profile.t_w = tw;
    g.profile.t_fo = g.profile.t_fu = tf;
    Check_Profile(&g.profile, nullptr, 0, "");
    g.slot_count = Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers);
    g.all_round = 0;
    std::fill(std::begin(g.throats), std::end(g.throats), 5.0);
    return g;
}

TEST_F(WELD_CONNECTION_RECORD, Reduced_butt_weld_thickness)
{
    EXPECT_DOUBLE_EQ(Reduced_Butt_Weld_Thickness(15.0, 0), 12.0);
    EXPECT_DOUBLE_EQ(Reduced_Butt_Weld_Thickness(20.0, 0), 16.0);
    EXPECT_DOUBLE_EQ(Reduced_Butt_Weld_Thickness(20.0, 1), 20.0);

    // A partially penetrated butt weld on both faces of a 20 mm flange, thickness check skipped: 10 mm a face.
    WELD_CONNECTION_GEOMETRY g = Geometry_of(PROFILE_I, 400.0, 200.0, 10.0, 20.0);
    g.weld_kind = CONNECTION_BUTT_WELD;
    g.skip_thickness_check = 1;
    std::fill(std::begin(g.throats), std::end(g.throats), 14.0);
    ASSERT_EQ(Check_Weld_Connection_Geometry(&g, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(g.throats[0], 10.0);
    EXPECT_DOUBLE_EQ(g.throats[1], 10.0);
    EXPECT_DOUBLE_EQ(g.throats[2], 5.0); // the 10 mm web, both faces welded
}

TEST_F(WELD_CONNECTION_RECORD, Single_welds_a_type_cannot_carry)
{
    WELD_CONNECTION_GEOMETRY i = Geometry_of(PROFILE_I, 400.0, 200.0, 10.0, 16.0);
    ASSERT_EQ(Check_Weld_Connection_Geometry(&i, nullptr, 0), 0);
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        EXPECT_EQ(i.numbers[slot] != 0, slot < 8) << slot;
    }
    WELD_CONNECTION_GEOMETRY tube = Geometry_of(PROFILE_CHS, 168.3, 168.3, 8.0, 8.0);
    ASSERT_EQ(Check_Weld_Connection_Geometry(&tube, nullptr, 0), 0);
    EXPECT_EQ(tube.all_round, 1);
}

TEST_F(WELD_CONNECTION_RECORD, Fully_penetrated_butt_welds_take_half_of_each_plate)
{
    WELD_CONNECTION_GEOMETRY i = Geometry_of(PROFILE_I, 400.0, 200.0, 10.0, 16.0);
    i.weld_kind = CONNECTION_BUTT_WELD;
    i.full_penetration = 1;
    ASSERT_EQ(Check_Weld_Connection_Geometry(&i, nullptr, 0), 0);
    for (const int slot : {0, 1, 3, 4, 5, 7}) {
        EXPECT_DOUBLE_EQ(i.throats[slot], 8.0) << slot;
    }
    EXPECT_DOUBLE_EQ(i.throats[2], 5.0);
    EXPECT_DOUBLE_EQ(i.throats[6], 5.0);
    for (const int slot : {8, 9, 10, 11}) {
        EXPECT_EQ(i.numbers[slot], 0) << slot;
    }

    // A flat bar 100 × 10: its long faces are fused through the 10 mm thickness, so both together carry the whole
    // section (2 · 5 mm · 100 mm = 1000 mm²), not half its height each.
    WELD_CONNECTION_GEOMETRY flat = Geometry_of(PROFILE_FLAT, 100.0, 10.0, 10.0, 10.0);
    flat.weld_kind = CONNECTION_BUTT_WELD;
    flat.full_penetration = 1;
    ASSERT_EQ(Check_Weld_Connection_Geometry(&flat, nullptr, 0), 0);
    for (const int slot : {0, 1, 2, 3}) {
        EXPECT_DOUBLE_EQ(flat.throats[slot], 5.0) << slot;
    }
}

TEST_F(WELD_CONNECTION_RECORD, Editor_sections_of_other_materials_are_refused)
{
    WELD_CONNECTION_GEOMETRY g = Geometry_of(PROFILE_I, 400.0, 200.0, 10.0, 16.0);
    g.profile.kind = PROFILE_EDITOR;
    g.common_steel.Kind = MATERIAL_ALUMINIUM;
    EXPECT_EQ(Check_Weld_Connection_Geometry(&g, nullptr, 0), 1);
    g.common_steel.Kind = MATERIAL_STEEL;
    EXPECT_EQ(Check_Weld_Connection_Geometry(&g, nullptr, 0), 0);
    // Below the family's variant 1 no editor section is weld-tested.
    Program_Variant_Flag_1 = 0;
    EXPECT_EQ(Check_Weld_Connection_Geometry(&g, nullptr, 0), 1);
}

// The throats that the geometry check finds for butt welds on an I 400 × 200 × 10 × 20 with 14 mm entered on every
// face, by hand (EN 1993-1-8 4.7): partial penetration limits each face of a plate element welded on both faces to
// half its reduced thickness, r(20) = 20 − 0.2 · 20 = 16 mm on the flanges (8 mm a face) and r(10) = 10 − 3 = 7 mm
// on the web (3.5 mm a face); full penetration sets each face to half the element, 10 mm and 5 mm, and drops the
// flange tips. A fillet weld keeps what was entered.
TEST_F(WELD_CONNECTION_RECORD, The_findings_give_each_throat_with_its_rule_and_limit)
{
    struct CASE
    {
        int Kind, Full;
        CONNECTION_THROAT_RULE Rule;
        double Flange, Web, Tip; ///< mm: slots 0, 2 and 8 as kept
    };
    const CASE cases[] = {
        {CONNECTION_FILLET_WELD, 0, CONNECTION_THROAT_KEPT, 14.0, 14.0, 14.0},
        {CONNECTION_BUTT_WELD, 0, CONNECTION_THROAT_LIMITED, 8.0, 3.5, 14.0},
        {CONNECTION_BUTT_WELD, 1, CONNECTION_THROAT_SET, 10.0, 5.0, 0.0},
    };
    for (const CASE& k : cases) {
        WELD_CONNECTION_GEOMETRY g = Geometry_of(PROFILE_I, 400.0, 200.0, 10.0, 20.0);
        g.weld_kind = k.Kind;
        g.full_penetration = k.Full;
        std::fill(std::begin(g.throats), std::end(g.throats), 14.0);
        const WELD_CONNECTION_GEOMETRY_FINDINGS f = Find_Weld_Connection_Geometry(g);
        ASSERT_FALSE(f.Refused);
        EXPECT_TRUE(f.Slots_Refreshed);
        EXPECT_DOUBLE_EQ(g.f_u_FM, 500.0); // G42, EN ISO 14341
        for (const int slot : {0, 1, 5, 3, 4, 7}) {
            EXPECT_EQ(f.Throats[slot].Rule, k.Rule) << k.Kind << k.Full << slot;
            EXPECT_DOUBLE_EQ(f.Throats[slot].Given, 14.0);
            EXPECT_DOUBLE_EQ(f.Throats[slot].Throat, k.Flange) << k.Kind << k.Full << slot;
            EXPECT_DOUBLE_EQ(g.throats[slot], k.Flange);
        }
        for (const int slot : {2, 6}) {
            EXPECT_DOUBLE_EQ(f.Throats[slot].Throat, k.Web) << k.Kind << k.Full << slot;
        }
        EXPECT_DOUBLE_EQ(f.Throats[8].Throat, k.Tip) << k.Kind << k.Full;
        if (k.Rule != CONNECTION_THROAT_KEPT) {
            EXPECT_DOUBLE_EQ(f.Throats[0].Limit, k.Flange);
        }
    }
}

// What the findings write: the refusal alone, or the plate's lines; a plate error is reported and the check goes on.
TEST_F(WELD_CONNECTION_RECORD, The_geometry_findings_are_written_as_found)
{
    WELD_CONNECTION_GEOMETRY editor = Geometry_of(PROFILE_I, 400.0, 200.0, 10.0, 16.0);
    editor.profile.kind = PROFILE_EDITOR;
    editor.common_steel.Kind = MATERIAL_ALUMINIUM;
    const WELD_CONNECTION_GEOMETRY_FINDINGS refused = Find_Weld_Connection_Geometry(editor);
    EXPECT_TRUE(refused.Refused);
    EXPECT_FALSE(refused.Profile_Checked);

    WELD_CONNECTION_GEOMETRY thin = Geometry_of(PROFILE_I, 400.0, 200.0, 10.0, 16.0);
    thin.plate.T = 0.0;
    const WELD_CONNECTION_GEOMETRY_FINDINGS plate = Find_Weld_Connection_Geometry(thin);
    EXPECT_FALSE(plate.Refused);
    EXPECT_TRUE(plate.Plate_Error);
    EXPECT_TRUE(plate.Slots_Refreshed);

    STREAM list(std::tmpfile());
    Write_Weld_Connection_Geometry_Findings(refused, list.get(), 0);
    const std::string refusal = Contents_of(list.get());
    EXPECT_NE(refusal.find("K7-PRYM"), std::string::npos) << refusal;
    STREAM second(std::tmpfile());
    Write_Weld_Connection_Geometry_Findings(plate, second.get(), 0);
    const std::string lines = Contents_of(second.get());
    EXPECT_NE(lines.find("Blechdicke t = 0.0 mm < 0.1 mm"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("K7-PRYM"), std::string::npos);
}

} // namespace
} // namespace connections_test
