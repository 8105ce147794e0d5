// The input listing and the load-case tables of a joint in an output list. SP_KEEP_LIST=<path> keeps the list for a
// look through build/listview.

#include "joint_fixture.h"

#include "base/base_path.h"
#include "connections/components/four_bolt_lengths.h"
#include "connections/components/t_stub.h"
#include "connections/joint/joint_listing.h"
#include "connections/joint/joint_materials.h"
#include "connections/joint/splice_plates.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace joint_test {
namespace {

using JOINT_LISTING = JOINT_TEST;

/// A two-sided joint with column web plates and stiffeners, a haunched beam and four bolts a row on side 1.
JOINT Listed_Joint()
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY& g = joint.Geometry;
    g.Side_Selection = JOINT_SIDES_BOTH;
    g.Column_Web_Plate_Count = 1;
    g.Column_Web_Plate.T = 10.0;
    g.Column_Web_Plate_Weld = 5.0;
    g.Column_Stiffener_Count = 1;
    g.Column_Stiffener.T = 12.0;
    g.Column_Stiffener_Distance = 250.0;
    JOINT_SIDE& right = g.Side[0];
    right.Beam_Haunched = 1;
    right.Haunch_Angle = 10.0;
    right.Haunch_Length = 1000.0;
    right.Last_Row_Distance = 50.0;
    JOINT_SIDE& left = g.Side[1];
    left.Bolts_per_Row = 4;
    left.Bolt_Row_Count = 2;
    left.Row_Pitch[0] = 180.0;
    left.Row_Bolt_Count[0] = 4;
    left.Row_Bolt_Count[1] = 2;
    left.Row_Flag[1] = ROW_OUTER_PAIR;
    left.Inner_Bolt_Distance = 60.0;
    Update_Joint_Materials(&joint);
    return joint;
}

std::string Listing_of(const std::function<void(std::FILE*)>& write)
{
    test_support::SCRATCH_DIR scratch;
    End_OLI_Paragraph(nullptr);
    Set_Base_Path(scratch.File("JOINT").c_str());
    Output_List_File_Name = "_01.OLI";
    std::FILE* list = Open_OLI_File("12", "Anschluss", 1, 6.0, 0);
    EXPECT_NE(list, nullptr);
    if (list == nullptr) {
        return {};
    }
    write(list);
    End_OLI_Paragraph(list);
    EXPECT_EQ(Close_OLI_File(list), 0);
    const std::string text = test_support::Read_File(scratch.File("JOINT_01.OLI"));
    if (const char* keep = std::getenv("SP_KEEP_LIST")) {
        test_support::Write_File(keep, text);
    }
    return text;
}

TEST_F(JOINT_LISTING, A_two_sided_joint_lists_column_both_sides_and_their_bolts)
{
    JOINT joint = Listed_Joint();
    Alloc_Joint_Load_Cases(&joint.Load_List, 6, LOAD_VARIANT_FACE_SYSTEM_AXES);
    for (int i = 0; i < 6; ++i) {
        joint.Load_List.Cases[0][i].Value[LOAD_GROUP_BEAM_0 + LOAD_M] = -1.0e6 * (100 + 10 * i);
        joint.Load_List.Cases[0][i].Value[LOAD_GROUP_BEAM_1 + LOAD_V] = 1.0e3 * (50 + i);
    }
    int failed = -1;
    const std::string text = Listing_of([&](std::FILE* list) {
        failed = Write_Joint_Input_Listing(&joint.Geometry, list, 0);
        Write_Joint_Load_Case_Tables(&joint, list, 1);
    });
    EXPECT_EQ(failed, 0);
    for (const char* expected :
         {"Parameter der Stütze", "Verstärkung des Profils durch 1 Stegblech",
          "Zweiseitiger Träger-Stützenanschluss, rechts", "Zweiseitiger Träger-Stützenanschluss, links",
          "Voutenhöhe im Anschluss", "= 176.3 mm", "geschraubter Stirnblechanschluss", "Reihe 2: 2 Außenschrauben",
          "p╬\\1-2╬r = 180.0 mm", "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen",
          "#SHOWTABLE"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    // A beam-to-column joint has no frame-corner head plate.
    EXPECT_EQ(text.find("Kopfplatte"), std::string::npos);
}

TEST_F(JOINT_LISTING, Four_load_cases_print_as_lines_and_a_zero_only_case_prints_nothing)
{
    JOINT joint = Listed_Joint();
    joint.Geometry.Side_Selection = JOINT_SIDES_0;
    Alloc_Joint_Load_Cases(&joint.Load_List, 4, LOAD_VARIANT_AXIS_INTERSECTION);
    joint.Load_List.Cases[1][2].Value[LOAD_GROUP_BEAM_0 + LOAD_N] = 12345.0;
    std::snprintf(joint.Load_List.Cases[1][2].Name, Joint_Load_Case_Name_Size, "Schnee");
    const std::string lines = Listing_of([&](std::FILE* list) { Write_Joint_Load_Case_Tables(&joint, list, 1); });
    EXPECT_EQ(lines.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(lines.find("N╬\\j,b,Ed╬r = 12.35 kN"), std::string::npos);
    EXPECT_NE(lines.find("Lk 3"), std::string::npos);

    Alloc_Joint_Load_Cases(&joint.Load_List, 1, LOAD_VARIANT_AXIS_INTERSECTION);
    const std::string none = Listing_of([&](std::FILE* list) { Write_Joint_Load_Case_Tables(&joint, list, 1); });
    EXPECT_EQ(none.find("Schnittgrößen"), std::string::npos);
}

// A frame corner whose column end c1 holds nothing in the intersection of the system axes shows the column forces
// that equilibrium gives from the two beams. θ = 30° (s = 0.5, c = 0.8660), beam 1: N 100 kN, M 50 kNm, V 20 kN;
// beam 2: N 30 kN, M 10 kNm, V 5 kN. Side 0: N = s N1 + c V2 - c V1 - s N2 = 50 + 4.330 - 17.321 - 15 = 22.01 kN,
// M = |M1 - M2| = 40.00 kNm, V = |s V1 + c N1 - s V2 - c N2| = |10 + 86.603 - 2.5 - 25.981| = 68.12 kN.
// Side 1: N = c V1 + s N1 - s N2 - c V2 = 17.321 + 50 - 15 - 4.330 = 47.99 kN,
// V = |s V1 + c (N2 - N1) - s V2| = |10 - 60.622 - 2.5| = 53.12 kN.
TEST_F(JOINT_LISTING, A_frame_corner_shows_the_column_forces_derived_from_its_beams)
{
    JOINT joint;
    Init_Joint(&joint);
    JOINT_GEOMETRY& g = joint.Geometry;
    g.Joint_Kind = JOINT_FRAME_CORNER;
    g.Joint_Variant = 1;
    g.Side[0].Effective_Inclination = g.Side[1].Effective_Inclination = 30.0;
    Alloc_Joint_Load_Cases(&joint.Load_List, 1, LOAD_VARIANT_AXIS_INTERSECTION);
    JOINT_LOAD_CASE& c = joint.Load_List.Cases[1][0];
    c.Value[LOAD_GROUP_BEAM_0 + LOAD_N] = 100.0e3;
    c.Value[LOAD_GROUP_BEAM_0 + LOAD_M] = 50.0e6;
    c.Value[LOAD_GROUP_BEAM_0 + LOAD_V] = 20.0e3;
    c.Value[LOAD_GROUP_BEAM_1 + LOAD_N] = 30.0e3;
    c.Value[LOAD_GROUP_BEAM_1 + LOAD_M] = 10.0e6;
    c.Value[LOAD_GROUP_BEAM_1 + LOAD_V] = 5.0e3;
    const auto listing = [&] {
        return Listing_of([&](std::FILE* list) { Write_Joint_Load_Case_Tables(&joint, list, 1); });
    };
    std::string text = listing();
    EXPECT_NE(text.find("N╬\\j,c1,Ed╬r = 22.01 kN  M╬\\j,c1,Ed╬r = 40.00 kNm  V╬\\j,c1,Ed╬r = 68.12 kN  (unten)"),
              std::string::npos)
        << text;

    g.Side_Selection = JOINT_SIDES_1;
    text = listing();
    EXPECT_NE(text.find("N╬\\j,c1,Ed╬r = 47.99 kN  M╬\\j,c1,Ed╬r = 40.00 kNm  V╬\\j,c1,Ed╬r = 53.12 kN  (unten)"),
              std::string::npos)
        << text;

    // Forces given at the column end are printed as they are.
    c.Value[LOAD_GROUP_COLUMN_1 + LOAD_N] = -7.0e3;
    text = listing();
    EXPECT_NE(text.find("N╬\\j,c1,Ed╬r = -7.00 kN  (unten)"), std::string::npos) << text;

    // Another variant than the intersection of the axes derives nothing.
    c.Value[LOAD_GROUP_COLUMN_1 + LOAD_N] = 0.0;
    g.Joint_Variant = 3;
    EXPECT_EQ(listing().find("c1"), std::string::npos);
}

// The forces normal to the opposite face (variant 3) are not listed: no heading, and the table has no component
// columns and no title line, only the case numbers and names.
TEST_F(JOINT_LISTING, The_opposite_face_variant_lists_only_case_numbers_and_names)
{
    JOINT joint = Listed_Joint();
    joint.Geometry.Side_Selection = JOINT_SIDES_0;
    Alloc_Joint_Load_Cases(&joint.Load_List, 5, LOAD_VARIANT_FACE_NORMAL_OPPOSITE);
    const int array = Get_Joint_Load_Array(LOAD_VARIANT_FACE_NORMAL_OPPOSITE);
    for (int i = 0; i < 5; ++i) {
        joint.Load_List.Cases[array][i].Value[LOAD_GROUP_BEAM_0 + LOAD_N] = 1.0e3 * (i + 1);
    }
    std::snprintf(joint.Load_List.Cases[array][4].Name, Joint_Load_Case_Name_Size, "Wind");
    const std::string text = Listing_of([&](std::FILE* list) { Write_Joint_Load_Case_Tables(&joint, list, 1); });
    EXPECT_EQ(text.find("Schnittgrößen"), std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Lk  \n --  \n 1   \n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 5     Wind\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("---"), std::string::npos);
}

// An intermediate stiffener names what it takes over from the transverse stiffeners (its welds, width and cut-out
// are never stored, a thickness of at most 0.1 mm is not given) and a length not given is the column web between
// the flanges: h - t_f,top - t_f,bottom = 240 - 17 - 17 = 206.0 mm.
TEST_F(JOINT_LISTING, An_intermediate_stiffener_names_what_it_takes_from_the_transverse_stiffeners)
{
    JOINT joint = Listed_Joint();
    JOINT_GEOMETRY& g = joint.Geometry;
    g.Side_Selection = JOINT_SIDES_0;
    g.Column_Profile.h = 240.0;
    g.Column_Profile.t_fo = g.Column_Profile.t_fu = 17.0;
    JOINT_SIDE& side = g.Side[0];
    side.Intermediate_Stiffener = 1;
    side.Intermediate_Stiffener_Distance = 120.0;
    const auto listing = [&] { return Listing_of([&](std::FILE* list) { Write_Joint_Input_Listing(&g, list, 0); }); };
    std::string text = listing();
    EXPECT_NE(text.find("Anordnung von Zwischensteifen : Achsabstand von oben d╬\\st,z╬r = 120.0 mm\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Schweißnähte, Breite, Dicke, Aussparung an den Steifen s. Quersteifen, Länge l╬\\st,z╬r = "
                        "206.0 mm\n"),
              std::string::npos)
        << text;

    side.Intermediate_Stiffener_Value_2 = 150.0;
    side.Intermediate_Stiffener_Value_3 = 12.0;
    text = listing();
    EXPECT_NE(text.find("Schweißnähte, Breite, Aussparung an den Steifen s. Quersteifen, Dicke t╬\\st,z╬r = 12.0 mm, "
                        "Länge l╬\\st,z╬r = 150.0 mm\n"),
              std::string::npos)
        << text;
}

// A beam splice with four bolts a row names its method by the words of the T-stub's own note.
TEST_F(JOINT_LISTING, A_four_bolt_splice_names_its_method_as_the_t_stub_note_does)
{
    JOINT joint = Listed_Joint();
    JOINT_GEOMETRY& g = joint.Geometry;
    g.Joint_Kind = JOINT_BEAM_SPLICE;
    g.Side_Selection = JOINT_SIDES_0;
    g.Side[0].Bolts_per_Row = 4;
    g.Side[0].Inner_Bolt_Distance = 60.0;
    for (int method : {FOUR_BOLT_RESEARCH_REPORT, FOUR_BOLT_THESIS, FOUR_BOLT_TEXTBOOK}) {
        g.Four_Bolt_Row_Method = method;
        const std::string text = Listing_of([&](std::FILE* list) { Write_Joint_Input_Listing(&g, list, 0); });
        const std::string line =
            std::string("Berechnungsmethode (4 Schrauben je Reihe) nach ") + Get_Four_Bolt_Method_Source(method);
        EXPECT_NE(text.find(line), std::string::npos) << method << "\n" << text;
        EXPECT_EQ(text.find("veröffentlichten Verfahren"), std::string::npos);
    }
}

TEST_F(JOINT_LISTING, The_splice_utilisation_table_stars_the_largest_joint_utilisation)
{
    Play_Application(APPLICATION_SPLICE_PLATES);
    JOINT joint;
    Init_Joint(&joint);
    Alloc_Joint_Load_Cases(&joint.Load_List, 3, LOAD_VARIANT_AXIS_INTERSECTION);
    joint.Case_Results.resize(3);
    joint.Case_Results[0].Plate_Utilisation = 0.45;
    joint.Case_Results[0].Joint_Utilisation = 0.62;
    joint.Case_Results[1].Plate_Utilisation = 0.81;
    joint.Case_Results[1].Joint_Utilisation = 0.93;
    joint.Case_Results[2].Method_Not_Applicable = 1;
    JOINT none = joint;
    none.Case_Results.clear(); // this program computes none: no table
    EXPECT_EQ(Listing_of([&](std::FILE* list) { Write_Splice_Utilisation_Table(&none, list); }).find("Ausnutzungen"),
              std::string::npos);
    const std::string text = Listing_of([&](std::FILE* list) { Write_Splice_Utilisation_Table(&joint, list); });
    EXPECT_NE(text.find("  0.930╬H*╬r"), std::string::npos);
    EXPECT_EQ(text.find("  0.620╬H*╬r"), std::string::npos);
    EXPECT_NE(text.find("Verfahren nicht anwendbar"), std::string::npos);
    EXPECT_NE(text.find("U╬\\l╬r: Ausnutzung der Laschen"), std::string::npos);
}

} // namespace
} // namespace joint_test
