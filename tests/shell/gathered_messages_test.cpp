// The findings of one calculation in one box, and a refused joint left unanalysed.

#include "shell/gathered_messages.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "shell/editor_commands.h"
#include "shell/program_state.h"
#include "shell/unit_drivers.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GATHERED_MESSAGE_BOXES, TheBoxesOfAScopeComeAsOneEachLineOnce)
{
    MESSAGE_BOX_RECORDER recorder;
    {
        const GATHERED_MESSAGE_BOXES gathered;
        PrintMessage("Schraube 1 auf dem Profil");
        PrintMessage("Schraube 2 liegt außerhalb der Stirnplatte");
        PrintMessage("Schraube 1 auf dem Profil");
        EXPECT_TRUE(recorder.Messages().empty()) << "a box before the calculation ended";
    }
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].Box.Lines,
              (std::vector<std::string>{"Schraube 1 auf dem Profil", "Schraube 2 liegt außerhalb der Stirnplatte"}));
    {
        const GATHERED_MESSAGE_BOXES nothing;
    }
    EXPECT_EQ(recorder.Messages().size(), 1u) << "a scope without findings shows no box";
}

// The default joint (a 60 mm tube on a 120 mm plate) with a free bolt on the tube's wall and one off the plate, under
// a load: the results tab's calculation shows both findings in one box and analyses nothing.
TEST(GATHERED_MESSAGE_BOXES, ARefusedJointIsNotAnalysedAndSaysAllThatIsWrongInOneBox)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1); // the default joint's profile
    const int batch = Batch_Mode;
    Batch_Mode = 0;
    END_PLATE& r = Cur_End_Plate;
    Set_End_Plate_Defaults(&r);
    r.Bolt_Arrangement = BOLTS_FREE;
    r.Uniform_Bolts = 1;
    r.Bolt_Count = 2;
    r.Bolts[0].X = 30.0; // on the tube's wall, which runs from 30 to 34 mm
    r.Bolts[0].Y = 60.0;
    r.Bolts[1].X = -10.0; // off the plate
    r.Bolts[1].Y = 20.0;
    ASSERT_EQ(Alloc_Load_Combinations(&r, 1), 1);
    r.Combinations[0].N = 10000.0;
    Convert_Position_to_Sheet_Units(&r);
    MESSAGE_BOX_RECORDER recorder;
    Calculate_All_Combinations();
    Batch_Mode = batch;
    ASSERT_EQ(recorder.Messages().size(), 1u) << "one box for the findings";
    std::string box;
    for (const std::string& line : recorder.Messages()[0].Box.Lines) {
        box += line + "\n";
        EXPECT_NE(line.rfind("FEM", 0), 0u) << "a refused joint speaks of its analysis: " << line;
    }
    EXPECT_NE(box.find("Schraube 1 auf dem Hohlprofil"), std::string::npos) << box;
    EXPECT_NE(box.find("Schraube 2 liegt außerhalb der Stirnplatte"), std::string::npos) << box;
    EXPECT_EQ(r.Results_Error, 1);
}

} // namespace
