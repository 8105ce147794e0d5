// A joint of the family's joint program becomes the end-plate splice: the side chosen, the forces of each load
// variant with their signs, bolt rows of four that hold only pairs, and imports that are refused.

#include "support/test_paths.h"

#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_file.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"
#include "shell/command_line.h"
#include "shell/exchange/exchange.h"
#include "standards/materials/bolt_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// A batch position whose TEMP is a folder of the scratch folder; the previous TEMP comes back at the end.
struct JOINT_FOLDER
{
    SCRATCH_DIR Scratch;
    std::string Key = Scratch.File("Pos 9");
    const char* Previous_Temp = std::getenv("TEMP");
    std::string Kept_Temp = Previous_Temp != nullptr ? Previous_Temp : "";

    JOINT_FOLDER()
    {
        setenv("TEMP", Scratch.Path().c_str(), 1);
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
        NVOSetEnv("DRAM", Scratch.Path().c_str(), 1);
        const char* arguments[] = {"stirnplatte", Key.c_str(), "1", "4", "4", "-refresh"};
        Apply_Command_Line(Parse_Command_Line(6, arguments));
        // The family switches as start-up fixes them for this program.
        Program_Variant_Level = 2;
        Program_Variant_Flag_1 = 1;
        Program_Variant_Flag_2 = 1;
        Set_End_Plate_Defaults(&Cur_End_Plate);
    }
    ~JOINT_FOLDER()
    {
        if (Previous_Temp != nullptr) {
            setenv("TEMP", Kept_Temp.c_str(), 1);
        } else {
            unsetenv("TEMP");
        }
        Batch_Mode = 0;
        Data_Imported = 0;
    }
    void Export(const JOINT& joint) const
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            std::fopen((Scratch.Path() / Joint_Import_Name).c_str(), "w"), std::fclose);
        ASSERT_EQ(Write_Joint_Record(file.get(), &joint), 0);
    }
};

/// One side: an end plate t × 200 × 420 mm under a parametric I 300 × 150, rows of two M20 10.9 bolts.
void Set_Side(JOINT_SIDE& s, double t)
{
    Reset_Joint_Side(&s);
    STEEL_PROFILE& p = s.Beam_Profile;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.h = 300.0;
    p.b_o = p.b_u = 150.0;
    p.t_w = 7.1;
    p.t_fo = p.t_fu = 10.7;
    p.a_o = p.a_u = 4.0;
    Check_Profile(&p, nullptr, 0, "");
    s.Connection_Kind = CONNECTION_END_PLATE;
    Reset_Plate(&s.End_Plate);
    Reset_and_Check_Steel_Material(&s.End_Plate.Material);
    s.End_Plate.T = t;
    s.End_Plate.B = 200.0;
    s.End_Plate.L = 420.0;
    s.End_Plate_Overhang_Top = s.End_Plate_Overhang_Bottom = 60.0;
    Reset_Fastener_to_Defaults(&s.Fastener);
    s.Fastener.Size_Index = BOLT_M20;
    s.Fastener.Grade_Index = BOLT_CLASS_10_9;
    Check_Fastener(&s.Fastener, nullptr, 0);
    s.Bolts_per_Row = 2;
    s.Bolt_Row_Count = 4;
    s.Bolt_Edge_Distance = 40.0;
    s.First_Row_Distance = 30.0;
    s.Row_Pitch[0] = 100.0;
    s.Row_Pitch[1] = 160.0;
    s.Row_Pitch[2] = 100.0;
    for (int i = 0; i < s.Bolt_Row_Count; ++i) {
        s.Row_Bolt_Count[i] = 2;
    }
    Reset_Weld(&s.Weld_Flange_1);
    Reset_Weld(&s.Weld_Web);
    Reset_Weld(&s.Weld_Flange_2);
    s.Weld_Flange_1.Throat = 7.0;
    s.Weld_Web.Throat = 4.0;
    s.Weld_Flange_2.Throat = 7.0;
}

/// A beam-to-column joint with side 0 on a 20 mm and side 1 on a 25 mm plate; each list of the two cases holds
/// its own forces for both beams: list k, case i, side s: N = (k+1)·10 kN + s, M = −(k+1)·50 kNm − s, V = 30 kN.
std::unique_ptr<JOINT> Joint(int selection, int variant)
{
    auto j = std::make_unique<JOINT>();
    Init_Joint(j.get());
    j->Geometry.Joint_Kind = JOINT_BEAM_TO_COLUMN;
    j->Geometry.Side_Selection = selection;
    Set_Side(j->Geometry.Side[0], 20.0);
    Set_Side(j->Geometry.Side[1], 25.0);
    Alloc_Joint_Load_Cases(&j->Load_List, 2, variant);
    for (int k = 0; k < Joint_Load_Array_Count; ++k) {
        for (JOINT_LOAD_CASE& c : j->Load_List.Cases[static_cast<std::size_t>(k)]) {
            for (const int side : {0, 1}) {
                const int group = side == 0 ? LOAD_GROUP_BEAM_0 : LOAD_GROUP_BEAM_1;
                c.Value[group + LOAD_N] = (k + 1) * 10e3 + side;
                c.Value[group + LOAD_M] = -(k + 1) * 50e6 - side;
                c.Value[group + LOAD_V] = 30e3;
            }
        }
    }
    return j;
}

std::string Record_Text()
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    Write_End_Plate_Record(file.get(), &Cur_End_Plate);
    std::rewind(file.get());
    std::string text;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
        text += static_cast<char>(c);
    }
    return text;
}

bool Contains(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(JOINT_IMPORT, Each_side_selection_and_load_variant)
{
    struct CASE
    {
        int selection, variant;
        double plate_t; ///< the side taken
        int side;
        double N, M_y; ///< of the first combination, N and N·mm
        bool two_sided;
    };
    const CASE cases[] = {
        {JOINT_SIDES_0, LOAD_VARIANT_FACE_SYSTEM_AXES, 20.0, 0, -10e3, 50e6, false},
        {JOINT_SIDES_1, LOAD_VARIANT_FACE_SYSTEM_AXES, 25.0, 1, -(10e3 + 1), 50e6 + 1, false},
        {JOINT_SIDES_BOTH, LOAD_VARIANT_FACE_SYSTEM_AXES, 20.0, 0, -10e3, 50e6, true},
        {JOINT_SIDES_0, LOAD_VARIANT_AXIS_INTERSECTION, 20.0, 0, 20e3, -100e6, false},
        {JOINT_SIDES_0, LOAD_VARIANT_FACE_SYSTEM_AXES_STATICS, 20.0, 0, 10e3, -50e6, false},
        {JOINT_SIDES_1, LOAD_VARIANT_FACE_NORMAL_OPPOSITE, 25.0, 1, -(30e3 + 1), 150e6 + 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection " << c.selection << ", variant " << c.variant);
        JOINT_FOLDER folder;
        Cur_End_Plate.Plate_Shape = PLATE_ROUND;
        Cur_End_Plate.Cut_Out = 1;
        folder.Export(*Joint(c.selection, c.variant));
        MESSAGE_BOX_RECORDER boxes;
        ASSERT_EQ(Import_Beam_Column_Joint(), EXCHANGE_DONE);
        EXPECT_TRUE(Contains(boxes.Lines(), "erfolgreich importiert"));
        EXPECT_EQ(Contains(boxes.Lines(), "beidseitige"), c.two_sided);
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Plate.T, c.plate_t);
        EXPECT_EQ(Cur_End_Plate.Plate_Shape, PLATE_RECTANGULAR);
        EXPECT_EQ(Cur_End_Plate.Cut_Out, 0);
        ASSERT_EQ(Cur_End_Plate.Combination_Count, 2);
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Combinations[0].N, c.N);
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Combinations[0].M_y, c.M_y);
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Combinations[1].V_z, 30e3); // V keeps its sign
        // The plate and its bolts: a regular layout of four rows of two.
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Plate.B, 200.0);
        EXPECT_EQ(Cur_End_Plate.Bolt_Arrangement, BOLTS_REGULAR);
        EXPECT_EQ(Cur_End_Plate.Bolts_X, 2);
        EXPECT_EQ(Cur_End_Plate.Bolts_Y, 4);
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Spacing_X[0], 120.0);
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Spacing_Y[1], 160.0);
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Weld.Throat, 4.0); // the thinnest of the three welds
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Centroid_Y, 60.0 + 150.0);
    }
}

TEST(JOINT_IMPORT, Rows_of_four_place_only_the_bolts_that_exist)
{
    JOINT_FOLDER folder;
    // Rows of four are a beam splice's (EN 1993-1-8 Table 3.3: p2 = 60 mm >= 2.4 d0 on a plate 240 mm wide).
    auto joint = Joint(JOINT_SIDES_0, LOAD_VARIANT_FACE_SYSTEM_AXES);
    joint->Geometry.Joint_Kind = JOINT_BEAM_SPLICE;
    JOINT_SIDE& s = joint->Geometry.Side[0];
    s.End_Plate.B = 240.0;
    s.Bolts_per_Row = 4;
    s.Bolt_Edge_Distance = 30.0;
    s.Inner_Bolt_Distance = 60.0;
    s.Row_Bolt_Count[0] = 4;
    s.Row_Bolt_Count[1] = 2;
    s.Row_Flag[1] = ROW_INNER_PAIR;
    s.Row_Bolt_Count[2] = 2;
    s.Row_Flag[2] = ROW_OUTER_PAIR;
    s.Row_Bolt_Count[3] = 2;
    s.Row_Flag[3] = ROW_NO_BOLTS;
    folder.Export(*joint);
    MESSAGE_BOX_RECORDER boxes;
    ASSERT_EQ(Import_Beam_Column_Joint(), EXCHANGE_DONE);
    ASSERT_EQ(Cur_End_Plate.Bolt_Arrangement, BOLTS_FREE);
    ASSERT_EQ(Cur_End_Plate.Bolt_Count, 8);
    const double expected[][2] = {{30, 30},  {90, 30},   {150, 30}, {210, 30},
                                  {90, 130}, {150, 130}, {30, 290}, {210, 290}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Bolts[i].X, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(Cur_End_Plate.Bolts[i].Y, expected[i][1]) << i;
    }
}

TEST(JOINT_IMPORT, A_refused_import_says_why_and_leaves_the_position)
{
    struct CASE
    {
        const char* reason;
        void (*spoil)(JOINT&);
        const char* file; ///< not null: this text instead of the joint
    };
    const CASE cases[] = {
        {"keine Stirnplattenverbindung", [](JOINT& j) { j.Geometry.Side[0].Connection_Kind = CONNECTION_WELDED; },
         nullptr},
        {"senkrecht zur Anschlussebene", [](JOINT& j) { j.Load_List.Variant = LOAD_VARIANT_FACE_NORMAL_PLANE; },
         nullptr},
        {"Die Daten können nicht gelesen werden", nullptr, " 20\n 54\n kaputt\n"},
        {"Die Exportdatei enthält keinen Anschluss", nullptr, " -1\n"},
        {"übersteigen 999999.99 kN",
         [](JOINT& j) { j.Load_List.Cases[0][0].Value[LOAD_GROUP_BEAM_0 + LOAD_N] = 1e300; }, nullptr},
        // Finite but absurd values fail the joint program's own data check: its lines say why.
        {"Seite 1: Stirnblechdicke t = 1e+300 mm liegt nicht zwischen 0 und 100000 mm",
         [](JOINT& j) { j.Geometry.Side[0].End_Plate.T = 1e300; }, nullptr},
        {"Datencheck", [](JOINT& j) { j.Geometry.Side[0].Row_Pitch[1] = 1e300; }, nullptr},
        {"Datencheck", [](JOINT& j) { j.Geometry.Side[0].Bolt_Edge_Distance = 1e300; }, nullptr},
        {"Profil: h = -1e+300 mm liegt nicht zwischen 0 und",
         [](JOINT& j) { j.Geometry.Side[0].Beam_Profile.h = -1e300; }, nullptr},
        {"Datencheck", [](JOINT& j) { j.Geometry.Side[0].First_Row_Distance = 1e300; }, nullptr},
    };
    for (const CASE& c : cases) {
        JOINT_FOLDER folder;
        const std::string before = Record_Text();
        if (c.file != nullptr) {
            Write_File(folder.Scratch.Path() / Joint_Import_Name, c.file);
        } else {
            auto joint = Joint(JOINT_SIDES_0, LOAD_VARIANT_FACE_SYSTEM_AXES);
            c.spoil(*joint);
            folder.Export(*joint);
        }
        MESSAGE_BOX_RECORDER boxes;
        EXPECT_EQ(Import_Beam_Column_Joint(), EXCHANGE_FAILED) << c.reason;
        EXPECT_TRUE(Contains(boxes.Lines(), c.reason)) << c.reason << ": " << ::testing::PrintToString(boxes.Lines());
        EXPECT_EQ(Record_Text(), before) << c.reason;
    }
}

} // namespace
