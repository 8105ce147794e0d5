// The text records of the bolted lap joint and the tension and shear connections, and the two connection checks.

#include "connection_fixtures.h"

#include "connections/bolts/shear_connection.h"
#include "connections/bolts/tension_connection.h"
#include "report/text/verdict_marks.h"

namespace connections_test {
namespace {

using BOLTED_RECORDS = CONNECTION_TEST;

// Starts from the fixture's joint and gives the fields values that differ from their neighbours,
// such as 41/42 for e1 and 31/32 for e2, so that a field dropped or swapped between writer and
// reader shows up as a wrong number. Other tests search the written text for runs of these values
// (the switches, the 1000.0 of F_v_Ed), so a changed value here can break their search patterns.
BOLTED_LAP_JOINT Filled_Joint(const BOLTED_LAP_JOINT& base)
{
    BOLTED_LAP_JOINT joint = base;
    joint.Has_Packing = 1;
    joint.Packing_Thickness = 6.0;
    joint.Shear_Category = CATEGORY_C;
    joint.Tension_Category = CATEGORY_E;
    joint.Options = LAP_THREADS_IN_SHEAR_PLANE | LAP_PLATE_2_UNCHECKED;
    joint.E1_1 = 41.0;
    joint.E1_2 = 42.0;
    joint.E2_1 = 31.0;
    joint.E2_2 = 32.0;
    joint.P1 = 70.0;
    joint.P2 = 80.0;
    joint.Spacings_Unchecked = 1;
    joint.Net_Area = 1234.0;
    joint.Shear_Planes = 2;
    joint.Slip_Class = 3;
    joint.Check_Shear = 0;
    joint.Check_Block_Tearing = 1;
    joint.Block_A_gv = 456.0;
    joint.Joint_Length = 300.0;
    joint.Bearing_Deformation_Limit = 1;
    joint.Fixity_Degree = 2.0;
    joint.F_v_Ed = 1000.0;
    joint.F_t_Ed = 2000.0;
    joint.N_Ed = 3000.0;
    return joint;
}

TEST_F(BOLTED_RECORDS, Lap_joint_survives_writing_and_reading)
{
    const BOLTED_LAP_JOINT joint_in = Filled_Joint(joint);
    const std::string text = Written(Write_Bolted_Lap_Joint, joint_in);
    BOLTED_LAP_JOINT read;
    STREAM stream = Stream_of(text);
    // The reader returns 0 on success and 1 on a bad record. ASSERT stops the test here, because
    // the comparisons below mean nothing after a failed read.
    ASSERT_EQ(Read_Bolted_Lap_Joint(stream.get(), &read, 0), 0);
    EXPECT_EQ(Compare_Fasteners(&read.Fastener, &joint_in.Fastener), 1);
    // The reader leaves the strengths of the thickness to the owner's check.
    Check_Plate(&read.Plate_2, nullptr, 0, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "");
    EXPECT_EQ(Compare_Plates(&read.Plate_2, &joint_in.Plate_2), 1);
    EXPECT_EQ(read.Packing_Thickness, 6.0);
    EXPECT_EQ(read.Options, joint_in.Options);
    EXPECT_EQ(read.E1_2, 42.0);
    EXPECT_EQ(read.E2_2, 32.0);
    EXPECT_EQ(read.Slip_Class, 3);
    EXPECT_EQ(read.Check_Shear, 0);
    EXPECT_EQ(read.Block_A_gv, 456.0);
    EXPECT_EQ(read.Joint_Length, 300.0);
    EXPECT_EQ(read.Fixity_Degree, 2.0);
    EXPECT_EQ(read.N_Ed, 3000.0);

    // A record cut short must be refused rather than accepted with fields left unset. The prefix
    // length is printed to locate the field at which a cut was wrongly accepted.
    for (const std::string& prefix : Truncations_of(text)) {
        BOLTED_LAP_JOINT partial;
        STREAM cut = Stream_of(prefix);
        EXPECT_EQ(Read_Bolted_Lap_Joint(cut.get(), &partial, 0), 1) << prefix.size();
    }
}

TEST_F(BOLTED_RECORDS, Lap_joint_conversions_of_old_versions)
{
    // Write a version-7 record and rewrite its version word and tail as older versions had them.
    BOLTED_LAP_JOINT joint_in = Filled_Joint(joint);
    const std::string text = Written(Write_Bolted_Lap_Joint, joint_in);
    // The fields after the main line: " 1" unchecked, five switches and packing, E1_2, L_j, E2_2, limit, A_gv, α_M.
    const std::size_t main_end = text.find(" 1 0 1 1 1 1");
    ASSERT_NE(main_end, std::string::npos);
    // The head runs from the first line break to just before the tail. It leaves out the version
    // word but keeps the break, so another version number can be put in front.
    const std::string head = text.substr(text.find('\n'), main_end - text.find('\n'));
    struct CASE
    {
        int version;
        const char* tail;
        double e1_2, e2_2;
    };
    // Fields that a version lacks are taken from the first plate's edge distances. Version 3 stops
    // after the packing switch, so E1_2 becomes E1_1 = 41 and E2_2 becomes E2_1 = 31. Version 5
    // adds 42.0 and 300.0, so E1_2 is read as 42 while E2_2 still falls back to 31.
    for (const CASE c : {CASE{3, " 1 0 1 1 1 1 1\n", 41.0, 31.0}, CASE{5, " 1 0 1 1 1 1 1 42.0 300.0\n", 42.0, 31.0}}) {
        BOLTED_LAP_JOINT read;
        STREAM stream = Stream_of(" " + std::to_string(c.version) + head + c.tail);
        ASSERT_EQ(Read_Bolted_Lap_Joint(stream.get(), &read, 0), 0) << c.version;
        EXPECT_EQ(read.E1_2, c.e1_2) << c.version;
        EXPECT_EQ(read.E2_2, c.e2_2) << c.version;
    }
    // Version 0 halves t2 of a pin, but not of a single-lap bolt.
    joint_in.Shear_Planes = 1;
    const std::string single = Written(Write_Bolted_Lap_Joint, joint_in);
    const std::string single_head = single.substr(single.find('\n'), single.find(" 1 0 1 1 1 1") - single.find('\n'));
    BOLTED_LAP_JOINT read;
    // Nothing follows the main line in this version-0 record. Check_Shear therefore has to come
    // out as 1 below, although the joint that was written holds 0.
    STREAM bolt = Stream_of(" 0" + single_head + "\n");
    ASSERT_EQ(Read_Bolted_Lap_Joint(bolt.get(), &read, 1), 0);
    EXPECT_EQ(read.Plate_2.T, 20.0);
    EXPECT_EQ(read.Check_Shear, 1);
    joint_in.Fastener.Kind = FASTENER_PIN;
    const std::string pin = Written(Write_Bolted_Lap_Joint, joint_in);
    const std::string pin_head = pin.substr(pin.find('\n'), pin.find(" 1 0 1 1 1 1") - pin.find('\n'));
    STREAM pin_stream = Stream_of(" 0" + pin_head + "\n");
    // The same object is read into again. It still holds T = 20 from the bolt, so the 10 expected
    // below can only come from halving the pin's 20 mm plate.
    ASSERT_EQ(Read_Bolted_Lap_Joint(pin_stream.get(), &read, 1), 0);
    EXPECT_EQ(read.Plate_2.T, 10.0);
}

TEST_F(BOLTED_RECORDS, Lap_joint_reader_bounds_its_indices)
{
    BOLTED_LAP_JOINT joint_in = Filled_Joint(joint);
    std::string text = Written(Write_Bolted_Lap_Joint, joint_in);
    // The pattern is two index words followed by the 1000.000000 of F_v_Ed, which makes the place
    // easy to find in the text.
    const std::size_t main_line = text.find(" 3 5 1000.000000");
    ASSERT_NE(main_line, std::string::npos);
    // One record has its first index too large, the other has its second index negative. The rest
    // of the text stays intact, so only the range check can cause the refusal.
    for (const char* bad : {" 9 5 1000.000000", " 3 -1 1000.000000"}) {
        std::string damaged = text;
        damaged.replace(main_line, std::string(" 3 5 1000.000000").size(), bad);
        BOLTED_LAP_JOINT read;
        STREAM stream = Stream_of(damaged);
        EXPECT_EQ(Read_Bolted_Lap_Joint(stream.get(), &read, 0), 1) << bad;
    }
}

TEST_F(BOLTED_RECORDS, Anchor_concrete_strength_survives)
{
    BOLTED_LAP_JOINT anchor = joint;
    anchor.Fastener.Kind = FASTENER_ANCHOR;
    // With an anchor, Plate_2 is the concrete member and Material.Fy carries its strength. No
    // Check_Plate runs after the read, so the reader itself has to restore the 25.
    anchor.Plate_2.Material.Fy = 25.0;
    STREAM stream = Stream_of(Written(Write_Bolted_Lap_Joint, anchor));
    BOLTED_LAP_JOINT read;
    ASSERT_EQ(Read_Bolted_Lap_Joint(stream.get(), &read, 0), 0);
    EXPECT_EQ(read.Plate_2.Material.Fy, 25.0);
}

TEST_F(BOLTED_RECORDS, Tension_connection)
{
    BOLTED_TENSION_CONNECTION c;
    Reset_Tension_Connection_to_Defaults(&c);
    c.Use_Eurocode_Values = 0;
    c.Gamma_M2 = 1.25;
    c.Bolt_Count = 3;
    ASSERT_EQ(Validate_Bolted_Tension_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Bolted_Tension_Connection(&c, nullptr, 1), 0);
    // One bolt gives 0.9 · 1000 · 244.8 / 1.25 = 176256 N, and three give 528768 N.
    EXPECT_NEAR(c.Resistance, 3 * 176256.0, 0.5); // F_t,Rd governs punching of 20 mm S235
    // The parts of one bolt stay beside the group's resistance.
    EXPECT_NEAR(c.F_t_Rd, 176256.0, 0.5);
    EXPECT_GT(c.B_p_Rd, c.F_t_Rd);
    STREAM list(std::tmpfile());
    Check_Bolted_Tension_Connection(&c, list.get(), 1);
    EXPECT_NE(Contents_of(list.get()).find("für 3 Schrauben"), std::string::npos);

    // A bolt in a tapped hole has no punching resistance to enter the minimum.
    c.Bolt_Count = 1;
    c.Fastener.Threaded_Hole = 1;
    c.Fastener.Thread_Length = 30.0;
    EXPECT_EQ(Check_Bolted_Tension_Connection(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.Resistance, 176256.0, 0.5);
    // The same structure was checked with punching before, so zero also shows that the earlier
    // value was cleared. Had this zero entered the minimum, the resistance above would be 0
    // instead of 176256 N.
    EXPECT_EQ(c.B_p_Rd, 0.0);

    // With both proofs switched off there is nothing to base a resistance on. The check must
    // report failure and must not leave the 176256 N of the previous run.
    c.Check_Tension = c.Check_Punching = 0;
    EXPECT_EQ(Check_Bolted_Tension_Connection(&c, nullptr, 0), 1);
    EXPECT_EQ(c.Resistance, 0.0);
}

TEST_F(BOLTED_RECORDS, Tension_connection_record)
{
    BOLTED_TENSION_CONNECTION c;
    Reset_Tension_Connection_to_Defaults(&c);
    c.Gamma_M2 = 1.1;
    c.Gamma_M7 = 1.2;
    c.Bolt_Count = 4;
    c.Check_Punching = 0;
    const std::string text = Written(Write_Bolted_Tension_Connection, c);
    BOLTED_TENSION_CONNECTION read;
    // The reader leaves fields that an older record lacks untouched, so the structure needs
    // defined values before the read.
    Init_Bolted_Tension_Connection(&read);
    STREAM stream = Stream_of(text);
    ASSERT_EQ(Read_Bolted_Tension_Connection(stream.get(), &read), 0);
    EXPECT_EQ(read.Gamma_M7, 1.2);
    EXPECT_EQ(read.Bolt_Count, 4);
    EXPECT_EQ(read.Check_Punching, 0);
    for (const std::string& prefix : Truncations_of(text)) {
        BOLTED_TENSION_CONNECTION partial;
        Init_Bolted_Tension_Connection(&partial);
        STREAM cut = Stream_of(prefix);
        EXPECT_EQ(Read_Bolted_Tension_Connection(cut.get(), &partial), 1) << prefix.size();
    }
    // Version 4 ends with the plate: γ_M7 and the switches keep their values.
    const std::string v4 = " 4" + text.substr(text.find('\n'), text.rfind(" 1.200000") - text.find('\n')) + "\n";
    BOLTED_TENSION_CONNECTION old;
    Init_Bolted_Tension_Connection(&old);
    // 9.0 is a marker that occurs nowhere in the record, so finding it afterwards proves that the
    // reader did not touch the field. Likewise Check_Punching must stay 1 although the written
    // connection had 0.
    old.Gamma_M7 = 9.0;
    STREAM old_stream = Stream_of(v4);
    ASSERT_EQ(Read_Bolted_Tension_Connection(old_stream.get(), &old), 0);
    EXPECT_EQ(old.Gamma_M7, 9.0);
    EXPECT_EQ(old.Check_Punching, 1);
}

TEST_F(BOLTED_RECORDS, Shear_connection)
{
    BOLTED_SHEAR_CONNECTION c;
    Reset_Shear_Connection_to_Defaults(&c);
    c.Use_Eurocode_Values = 0;
    c.Gamma_M2 = 1.25;
    c.Gamma_M3 = 1.25;
    // 2 is not an accepted thread option, so validation must refuse it before the valid one is
    // tried.
    c.Thread_Options = 2;
    EXPECT_EQ(Validate_Bolted_Shear_Connection(&c, nullptr, 0, 0), 1);
    c.Thread_Options = SHEAR_THREADS_IN_PLANE;
    ASSERT_EQ(Validate_Bolted_Shear_Connection(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.Shear_Category, CATEGORY_A);
    c.Shear_Planes = 2;
    c.Bolt_Count = 2;
    EXPECT_EQ(Check_Bolted_Shear_Connection(&c, nullptr, 0), 0);
    // With the threads in the shear plane, one plane of one bolt gives 0.5 · 1000 · 244.8 / 1.25 =
    // 97920 N. Two bolts with two planes count four times: 391680 N.
    EXPECT_NEAR(c.Shear_Resistance, 4 * 97920.0, 0.5);

    // With the edition switch clear, the joint length has no effect.
    c.Joint_Length = 2000.0;
    Check_Bolted_Shear_Connection(&c, nullptr, 0);
    EXPECT_NEAR(c.Shear_Resistance, 4 * 97920.0, 0.5);

    // An additional tension force: the group's tension resistance beside the shear.
    c.Has_Tension = 1;
    EXPECT_EQ(Check_Bolted_Shear_Connection(&c, nullptr, 0), 0);
    // Tension counts bolts and not shear planes, hence the factor 2 here beside the 4 for shear.
    EXPECT_NEAR(c.Tension_Resistance, 2 * 176256.0, 0.5);

    // A slip-resistant bolt without γ_M3 has no slip resistance.
    Reset_Shear_Connection_to_Defaults(&c);
    c.Use_Eurocode_Values = 0;
    c.Gamma_M2 = 1.25;
    c.Fastener.Slip_Resistant = 1;
    ASSERT_EQ(Validate_Bolted_Shear_Connection(&c, nullptr, 0, 0), 0);
    // Validation derives the category from the fastener: a slip-resistant bolt gives C, where the
    // plain bolt above gave A.
    EXPECT_EQ(c.Shear_Category, CATEGORY_C);
    // γ_M3 is cleared after validation, so the check itself has to catch the zero divisor of the
    // slip resistance and return 1.
    c.Gamma_M3 = 0.0;
    EXPECT_EQ(Check_Bolted_Shear_Connection(&c, nullptr, 0), 1);
    c.Gamma_M3 = 1.25;
    EXPECT_EQ(Check_Bolted_Shear_Connection(&c, nullptr, 0), 0);
    // One bolt with one friction surface gives 0.5 · 0.7 · 1000 · 244.8 / 1.25 = 68544 N. A_s is
    // taken from the fastener itself, which allows the tight tolerance.
    EXPECT_NEAR(c.Shear_Resistance, 0.5 * 0.7 * 1000.0 * c.Fastener.A_s / 1.25, 1e-6);
}

// The group line gives the product that makes the group value. Slip (EN 1993-1-8 (3.6)): F_s,Rd = k_s·n·μ·F_p,C/γ_M3
// holds both friction surfaces already, so two bolts with two surfaces give ΣF_v,Rd = 2·F_s,Rd; shear counts each
// plane, ΣF_v,Rd = 2·2·F_v,Rd.
TEST_F(BOLTED_RECORDS, Shear_connection_group_line)
{
    BOLTED_SHEAR_CONNECTION c;
    Reset_Shear_Connection_to_Defaults(&c);
    c.Use_Eurocode_Values = 0;
    c.Gamma_M2 = 1.25;
    c.Gamma_M3 = 1.25;
    c.Fastener.Slip_Resistant = 1;
    ASSERT_EQ(Validate_Bolted_Shear_Connection(&c, nullptr, 0, 0), 0);
    c.Shear_Planes = 2;
    c.Bolt_Count = 2;
    STREAM list(std::tmpfile());
    ASSERT_EQ(Check_Bolted_Shear_Connection(&c, list.get(), 1), 0);
    // Both friction surfaces are in the factor 2, so F_s is about 137.09 kN and the two bolts
    // together reach about 274.18 kN.
    const double F_s = 1.0 * 2 * 0.5 * 0.7 * 1000.0 * c.Fastener.A_s / 1.25; // k_s n μ F_p,C / γ_M3
    EXPECT_NEAR(c.Shear_Resistance, 2 * F_s, 1e-6);
    char expected[160];
    std::snprintf(expected, sizeof expected, "▓F╬\\v,Rd╬r = 2%sF╬\\s,Rd╬r = %.2lf kN\n", OLI_Times_Sign,
                  2 * F_s * 0.001);
    EXPECT_NE(Contents_of(list.get()).find(expected), std::string::npos) << Contents_of(list.get());

    c.Fastener.Slip_Resistant = 0;
    c.Thread_Options = SHEAR_THREADS_IN_PLANE;
    // Validation has to run again after Slip_Resistant is cleared, since it sets the category that
    // decides between slip and shear.
    ASSERT_EQ(Validate_Bolted_Shear_Connection(&c, nullptr, 0, 0), 0);
    STREAM shear(std::tmpfile());
    ASSERT_EQ(Check_Bolted_Shear_Connection(&c, shear.get(), 1), 0);
    // The printed factors are bolts, then planes. The value comes from the check's own result, so
    // this compares the line with that result; the Shear_connection test compares the number with
    // a hand calculation.
    std::snprintf(expected, sizeof expected, "▓F╬\\v,Rd╬r = 2%s2%sF╬\\v,Rd╬r = %.2lf kN\n", OLI_Times_Sign,
                  OLI_Times_Sign, c.Shear_Resistance * 0.001);
    EXPECT_NE(Contents_of(shear.get()).find(expected), std::string::npos) << Contents_of(shear.get());
}

TEST_F(BOLTED_RECORDS, Shear_connection_record)
{
    BOLTED_SHEAR_CONNECTION c;
    Reset_Shear_Connection_to_Defaults(&c);
    c.Thread_Options = SHEAR_THREADS_IN_PLANE;
    c.Packing_Thickness = 5.0;
    c.Bolt_Count = 3;
    c.Slip_Class = 2;
    c.Gamma_M3 = 1.1;
    c.Has_Tension = 1;
    c.Shear_Planes = 2;
    c.Joint_Length = 400.0;
    c.F_t_Ed = 12000.0;
    const std::string text = Written(Write_Bolted_Shear_Connection, c);
    BOLTED_SHEAR_CONNECTION read;
    Init_Bolted_Shear_Connection(&read);
    STREAM stream = Stream_of(text);
    ASSERT_EQ(Read_Bolted_Shear_Connection(stream.get(), &read), 0);
    EXPECT_EQ(read.Thread_Options, SHEAR_THREADS_IN_PLANE);
    EXPECT_EQ(read.Packing_Thickness, 5.0);
    EXPECT_EQ(read.Slip_Class, 2);
    EXPECT_EQ(read.Joint_Length, 400.0);
    EXPECT_EQ(read.F_t_Ed, 12000.0);
    // Version 1 stored the packing plate as a plate record; later fields keep their values.
    STEEL_PLATE packing = Plate(7.0);
    // Built by hand: the version word, a short line whose 1.1 is read as γ_M2, the fastener, and a
    // whole plate record of which the thickness 7 becomes Packing_Thickness.
    const std::string v1 = " 1\n 0 4 1.1\n" + Written(Write_Fastener, c.Fastener) + Written(Write_Plate, packing);
    BOLTED_SHEAR_CONNECTION old;
    Init_Bolted_Shear_Connection(&old);
    // Version 1 holds no bolt count, so the 5 set before the read must still be there afterwards.
    old.Bolt_Count = 5;
    STREAM old_stream = Stream_of(v1);
    ASSERT_EQ(Read_Bolted_Shear_Connection(old_stream.get(), &old), 0);
    EXPECT_EQ(old.Packing_Thickness, 7.0);
    EXPECT_EQ(old.Gamma_M2, 1.1);
    EXPECT_EQ(old.Bolt_Count, 5);

    for (const std::string& prefix : Truncations_of(text)) {
        BOLTED_SHEAR_CONNECTION partial;
        Init_Bolted_Shear_Connection(&partial);
        STREAM cut = Stream_of(prefix);
        EXPECT_EQ(Read_Bolted_Shear_Connection(cut.get(), &partial), 1) << prefix.size();
    }
}

} // namespace
} // namespace connections_test
