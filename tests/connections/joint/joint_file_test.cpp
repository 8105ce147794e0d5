// The joint record as text: every kind and side survives writing and reading, old records read as the family's
// programs wrote them, and a cut or damaged record gives the reader's error.

#include "joint_fixture.h"

#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_file.h"
#include "connections/joint/joint_file_rules.h"
#include "connections/joint/splice_plates.h"
#include "host/sheets/message_box_recorder.h"

#include <cstring>
#include <string>

namespace joint_test {
namespace {

using JOINT_FILE = JOINT_TEST;

// Gives the record as text, so that whole joints can be compared without listing their fields. A
// failed write is reported, but the text written so far is still returned.
std::string Written(const JOINT& joint)
{
    STREAM stream(std::tmpfile());
    EXPECT_EQ(Write_Joint_Record(stream.get(), &joint), 0);
    return Contents_of(stream.get());
}

/// The first line in which two records differ, for a short failure message.
std::string First_Difference(const std::string& a, const std::string& b)
{
    // Lines count from 0. One start serves both texts, because everything before the first
    // difference is equal.
    std::size_t line = 0, start = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            return "line " + std::to_string(line) + ": '" + a.substr(start, a.find('\n', start) - start) + "' / '" +
                   b.substr(start, b.find('\n', start) - start) + "'";
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    // No difference in the common part leaves two cases: equal texts give an empty string, and a
    // text that merely continues the other gives "length".
    return a.size() == b.size() ? std::string() : "length";
}

// Returns the reader's code unchanged, so that tests can tell an error from an empty record.
int Read(const std::string& text, JOINT& joint)
{
    STREAM stream = Stream_of(text);
    return Read_Joint_Record(stream.get(), &joint);
}

/// A joint whose stored fields differ from every default, so that a field lost on the way shows.
JOINT Filled_Joint(int kind, int selection, int variant)
{
    JOINT joint;
    // Defaults come first; whatever is not set below keeps them.
    Init_Joint(&joint);
    JOINT_GEOMETRY& g = joint.Geometry;
    g.Joint_Kind = kind;
    g.Side_Selection = selection;
    g.Joint_Variant = variant;
    // The offset is non-zero only when both sides are selected.
    g.Beam_Height_Offset = selection == JOINT_SIDES_BOTH ? 45.5 : 0.0;
    g.Column_Web_Plate_Count = 1;
    g.Column_Web_Plate.T = 9.0;
    g.Column_Web_Plate_Weld = 5.5;
    g.Column_Stiffener_Weld_Web = 4.5;
    g.Column_Diagonal_Type = 1;
    g.Column_Diagonal_Weld_Web = 3.25;
    g.Strap_Bolt_Rows = 3;
    g.Strap_Row_Pitch[1] = 95.0;
    g.Filler_Metal_Index = 2;
    g.L_Stub_Fraction = 0.7;
    g.Normal_Force_in_Components = 1;
    g.Interaction_Method = 1;
    g.Splice_Web.Chamfered_Edges = 1;
    g.Splice_Top_Flange.Right_Bolts.Thread_in_Shear_Plane = 1;
    // Several values depend on s, such as haunch lengths of 600 and 610, so a record that swaps
    // the sides or writes one of them twice is noticed.
    for (int s = 0; s < 2; ++s) {
        JOINT_SIDE& side = g.Side[s];
        side.Beam_Inclination = 5.0 + s;
        side.Haunch_Angle = 12.0 + s;
        side.Haunch_Length = 600.0 + 10 * s;
        side.Haunch_From_Profile = 1;
        side.Beam_Diagonal_Type = 1;
        side.Beam_Diagonal_Weld_Flange = 6.5;
        side.Bolts_per_Row = 4;
        // Four rows make index 3 the last one, so the bolt count and flag set for it below lie
        // within the rows in use.
        side.Bolt_Row_Count = 4;
        side.Row_Pitch[2] = 111.0 + s;
        side.Row_Bolt_Count[0] = 4;
        side.Row_Bolt_Count[3] = 2;
        side.Row_Flag[3] = ROW_OUTER_PAIR;
        side.Slip_Class = SLIP_CLASS_C_035;
        side.Separation_Layer_Preload = 88.5;
        side.Rib_Symmetric = 1;
        side.Transformation_Parameter = 0.5;
        side.Transformation_Parameter_Given = 1;
        side.Intermediate_Stiffener_Value_3 = 12.0;
        side.Angle_Fastener_Option = 1;
        side.Contact_Percentage = 0.25;
    }
    joint.Joint_Option_20 = 0;
    joint.Joint_Option_21 = 1;
    joint.Joint_Option_3 = 1;
    joint.Joint_Option_14 = 1;
    joint.Further_Settings = 1;
    joint.Fastener.Size_Index = 7;
    // The load cases must be allocated before the entries below are filled.
    Alloc_Joint_Load_Cases(&joint.Load_List, 2, LOAD_VARIANT_AXIS_INTERSECTION);
    // Value is one flat array: the group's offset plus the component gives the index.
    joint.Load_List.Cases[1][1].Value[LOAD_GROUP_BEAM_0 + LOAD_M] = -125.0e6;
    std::strcpy(joint.Load_List.Cases[1][1].Name, "Wind links");
    joint.Print_Options.remarks = "Vorbemerkung";
    return joint;
}

// Writes a joint, reads it back and writes it again; both texts must agree. A field that the
// writer leaves out altogether would not show here.
TEST_F(JOINT_FILE, Every_kind_and_side_survives_writing_and_reading)
{
    struct CASE
    {
        int application, kind, selection, variant;
    };
    const CASE cases[] = {
        {Module_Application_Number, JOINT_BEAM_TO_COLUMN, JOINT_SIDES_0, 1},
        {Module_Application_Number, JOINT_BEAM_TO_COLUMN, JOINT_SIDES_1, 1},
        {Module_Application_Number, JOINT_BEAM_TO_COLUMN, JOINT_SIDES_BOTH, 1},
        {Module_Application_Number, JOINT_BEAM_SPLICE, JOINT_SIDES_0, 1},
        {APPLICATION_FRAME_CORNERS, JOINT_FRAME_CORNER, JOINT_SIDES_0, 2},
        {APPLICATION_FRAME_CORNERS, JOINT_FRAME_CORNER, JOINT_SIDES_1, 3},
        {APPLICATION_FRAME_CORNERS, JOINT_COLUMN_HEAD, JOINT_SIDES_BOTH, 1},
        {APPLICATION_SPLICE_PLATES, JOINT_BEAM_SPLICE, JOINT_SIDES_0, 1},
    };
    for (const CASE& c : cases) {
        // The application is switched before the joint is built, since the option rules and the
        // reader depend on it.
        Play_Application(c.application);
        // The record as the program holds it: its application rules have run, and its data check twice (the check
        // mirrors the used side of a frame corner before it completes it, so a second run copies the completed side).
        JOINT joint = Filled_Joint(c.kind, c.selection, c.variant);
        Set_Joint_Options_by_Application(&joint);
        Check_Joint_Data(&joint.Geometry, 0, nullptr, 0, 0);
        Check_Joint_Data(&joint.Geometry, 0, nullptr, 0, 0);
        const std::string text = Written(joint);
        JOINT read;
        // A failed read ends the test, as comparing a partly filled joint would say nothing
        // useful.
        ASSERT_EQ(Read(text, read), JOINT_READ_OK) << c.kind << " " << c.selection;
        EXPECT_EQ(read.Geometry.Joint_Kind, c.kind);
        EXPECT_EQ(read.Geometry.Side_Selection, c.selection);
        // The joint that was read has not been through the data check again, so any change made
        // while reading shows up as a difference.
        EXPECT_EQ(First_Difference(Written(read), text), "") << c.application << " " << c.kind << " " << c.selection;
    }
}

// The same text means different things to different applications: a frame corner on side 1 arrives
// here as a beam-to-column joint on side 0.
TEST_F(JOINT_FILE, This_program_reads_a_frame_corner_as_a_beam_to_column_joint_of_side_0)
{
    Play_Application(APPLICATION_FRAME_CORNERS);
    const std::string text = Written(Filled_Joint(JOINT_FRAME_CORNER, JOINT_SIDES_1, 1));
    // Switching between writing and reading is the point of the test; without it the kind and side
    // would stay as written.
    Play_Application(Module_Application_Number);
    JOINT read;
    ASSERT_EQ(Read(text, read), JOINT_READ_OK);
    EXPECT_EQ(read.Geometry.Joint_Kind, JOINT_BEAM_TO_COLUMN);
    EXPECT_EQ(read.Geometry.Side_Selection, JOINT_SIDES_0);
}

TEST_F(JOINT_FILE, An_empty_record_is_a_fresh_joint)
{
    JOINT read;
    // A lone -1 stands for a record without content. It has its own return code, and the joint
    // still comes back with the values of Init_Joint.
    EXPECT_EQ(Read(" -1\n", read), JOINT_READ_EMPTY_RECORD);
    JOINT fresh;
    Init_Joint(&fresh);
    EXPECT_EQ(Written(read), Written(fresh));
}

TEST_F(JOINT_FILE, Newer_versions_are_refused_unless_they_come_from_the_family_s_newer_tools)
{
    const std::string text = Written(Filled_Joint(JOINT_BEAM_TO_COLUMN, JOINT_SIDES_0, 1));
    JOINT read;
    // The first three characters hold the record version; they are replaced by 21, which is
    // refused.
    EXPECT_EQ(Read(" 21" + text.substr(3), read), JOINT_READ_ERROR);
    // Finds the line with the geometry version by its current value, so this number has to follow
    // when that version is raised.
    const std::size_t geometry = text.find("\n 54\n");
    // Without a match, geometry + 5 would wrap around to 4 and the texts below would be assembled
    // from the wrong pieces.
    ASSERT_NE(geometry, std::string::npos);
    // The match is five characters long (line break, space, two digits, line break), so geometry +
    // 5 is where the rest of the record begins.
    EXPECT_EQ(Read(text.substr(0, geometry) + "\n 55\n" + text.substr(geometry + 5), read), JOINT_READ_ERROR);
    // 9999 is far above the refused 55 but is accepted, so the reader does not simply compare for
    // greater.
    EXPECT_EQ(Read(text.substr(0, geometry) + "\n 9999\n" + text.substr(geometry + 5), read), JOINT_READ_OK);
}

TEST_F(JOINT_FILE, Every_cut_before_the_last_item_is_a_read_error)
{
    const std::string text = Written(Filled_Joint(JOINT_BEAM_TO_COLUMN, JOINT_SIDES_BOTH, 1));
    // The last item begins after the last space, so the longest cut tried ends just before that
    // space. Cuts inside the item itself are not tried.
    const std::size_t last = text.find_last_of(' ');
    // Length 0 is included: a text with nothing in it is an error, unlike the -1 of an empty
    // record.
    for (std::size_t length = 0; length <= last; ++length) {
        JOINT read;
        // Stops at the first length that is not refused and prints it, rather than repeating the
        // failure for the lengths after it.
        ASSERT_EQ(Read(text.substr(0, length), read), JOINT_READ_ERROR) << length;
    }
}

TEST_F(JOINT_FILE, Counts_and_kinds_beyond_what_the_record_holds_are_read_errors)
{
    JOINT joint = Filled_Joint(JOINT_BEAM_TO_COLUMN, JOINT_SIDES_0, 1);
    // Written from the unspoilt joint, as the counter-check at the end of the test.
    const std::string good = Written(joint);
    struct CASE
    {
        const char* field;
        // Each case changes one field. The lambdas capture nothing, which is what lets them
        // convert to a plain function pointer.
        void (*spoil)(JOINT&);
    };
    const CASE cases[] = {
        {"rows", [](JOINT& j) { j.Geometry.Side[0].Bolt_Row_Count = 21; }},
        {"strap rows", [](JOINT& j) { j.Geometry.Strap_Bolt_Rows = 1000; }},
        {"kind", [](JOINT& j) { j.Geometry.Joint_Kind = 4; }},
        {"connection", [](JOINT& j) { j.Geometry.Side[1].Connection_Kind = -1; }},
        {"slip class", [](JOINT& j) { j.Geometry.Side[0].Slip_Class = 5; }},
        {"filler metal", [](JOINT& j) { j.Geometry.Filler_Metal_Index = 4; }},
        {"row flag", [](JOINT& j) { j.Geometry.Side[0].Row_Flag[1] = 3; }},
        {"splice group rows", [](JOINT& j) { j.Geometry.Splice_Web.Left_Bolts.Rows = 21; }},
    };
    for (const CASE& c : cases) {
        // Every case starts from a fresh copy, so that an earlier change cannot cause the error of
        // a later one.
        JOINT spoilt = joint;
        c.spoil(spoilt);
        STREAM stream(std::tmpfile());
        // Called directly instead of through Written, which would expect the writer to return 0;
        // here only the reader's answer matters.
        Write_Joint_Record(stream.get(), &spoilt);
        JOINT read;
        EXPECT_EQ(Read(Contents_of(stream.get()), read), JOINT_READ_ERROR) << c.field;
    }
    JOINT read;
    // The unspoilt record reads well, so the errors above come from the changed fields.
    EXPECT_EQ(Read(good, read), JOINT_READ_OK);
}

} // namespace
} // namespace joint_test

namespace joint_test {
namespace {

using JOINT_OLD_RECORDS = JOINT_TEST;
using joint_detail::JOINT_READ_CONTEXT;

TEST_F(JOINT_OLD_RECORDS, A_splice_plate_joint_is_refused_on_import_into_this_program)
{
    // Must precede Init_Joint, so that the joint is set up and written under the splice plate
    // application.
    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT splice;
    Init_Joint(&splice);
    const std::string text = Written(splice);
    Play_Application(Module_Application_Number);
    // The same text is read twice and just this global differs: with 1 the reader refuses the
    // joint, with 0 it accepts it and converts the connection.
    Data_Imported = 1;
    JOINT read;
    EXPECT_EQ(Read(text, read), JOINT_READ_ERROR);
    // Needed for the second read, and it keeps the import state from reaching later tests.
    Data_Imported = 0;
    EXPECT_EQ(Read(text, read), JOINT_READ_OK); // as own data it becomes an end-plate splice
    EXPECT_EQ(read.Geometry.Side[0].Connection_Kind, CONNECTION_END_PLATE);
}

TEST_F(JOINT_OLD_RECORDS, Geometry_version_30_copies_side_0_and_takes_ribs_at_the_lower_flange)
{
    JOINT joint;
    Init_Joint(&joint);
    // The two sides start with 5 and 2 rows, so the copy is visible: side 1 must end with 5.
    joint.Geometry.Side[0].Bolt_Row_Count = 5;
    joint.Geometry.Side[0].Rib_Symmetric = 0;
    joint.Geometry.Side[1].Bolt_Row_Count = 2;
    JOINT_READ_CONTEXT context;
    // The rules are called directly with a context built by hand, so no old record text is needed.
    // The record version is the current one and just the geometry version is old.
    context.Record_Version = Joint_Record_Version;
    context.Geometry_Version = 30;
    joint_detail::Apply_Geometry_Rules(joint, context);
    EXPECT_EQ(joint.Geometry.Side[1].Bolt_Row_Count, 5);
    // The 0 set above becomes 2, on side 1 as well.
    EXPECT_EQ(joint.Geometry.Side[0].Rib_Symmetric, 2);
    EXPECT_EQ(joint.Geometry.Side[1].Rib_Symmetric, 2);
}

TEST_F(JOINT_OLD_RECORDS, Geometry_version_50_moves_the_interaction_method_into_the_normal_force_switch)
{
    JOINT joint;
    Init_Joint(&joint);
    // In version 50 this one value carries both settings: 2 turns into switch 1 with method 1, and
    // 0 turns the switch off.
    joint.Geometry.Interaction_Method = 2;
    JOINT_READ_CONTEXT context;
    context.Record_Version = Joint_Record_Version;
    context.Geometry_Version = 50;
    joint_detail::Apply_Geometry_Rules(joint, context);
    EXPECT_EQ(joint.Geometry.Normal_Force_in_Components, 1);
    EXPECT_EQ(joint.Geometry.Interaction_Method, 1);
    // The switch is still 1 from the first pass, so the 0 expected below proves that the rule
    // writes it and does not merely leave it alone.
    joint.Geometry.Interaction_Method = 0;
    joint_detail::Apply_Geometry_Rules(joint, context);
    EXPECT_EQ(joint.Geometry.Normal_Force_in_Components, 0);
}

TEST_F(JOINT_OLD_RECORDS, Record_version_12_takes_the_template_bolt_from_side_0)
{
    JOINT joint;
    Init_Joint(&joint);
    // Starts at 0 so that the 1 set by the rule can be seen.
    joint.Uniform_Fastener = 0;
    // A size of its own for side 0, so that equality with the joint's bolt can be traced to the
    // copy.
    joint.Geometry.Side[0].Fastener.Size_Index = 9;
    JOINT_READ_CONTEXT context;
    context.Record_Version = 12;
    context.Geometry_Version = Joint_Geometry_Version;
    joint_detail::Apply_Option_Substitutes(joint, context, joint.Joint_Option_22);
    EXPECT_EQ(joint.Uniform_Fastener, 1);
    // Compare_Fasteners returns 1 for equal bolts.
    EXPECT_EQ(Compare_Fasteners(&joint.Fastener, &joint.Geometry.Side[0].Fastener), 1);
    EXPECT_EQ(joint.Further_Settings, 0);
    // The same context with an older version: Further_Settings is 0 for version 12 but 1 for
    // version 9, so the rule changes somewhere between them.
    context.Record_Version = 9;
    joint_detail::Apply_Option_Substitutes(joint, context, joint.Joint_Option_22);
    EXPECT_EQ(joint.Further_Settings, 1);
}

} // namespace
} // namespace joint_test
