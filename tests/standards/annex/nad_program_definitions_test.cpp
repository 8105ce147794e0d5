/*
 * Puts small APP*.DEF files below the Exec() folder, sets an application number as the current
 * object, scans, and checks which definitions survive and which annex rules that application gets
 * to see. The order matters: folders and files first, then Run_as, then Scan_Program_Definitions,
 * since the queries answer from the scanned definitions and the current object. The last test is
 * separate and writes the current annex to disk and reads it back.
 */
#include "host/system/current_object.h"
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_record.h"

#include "nad_environment.h"

#include <gtest/gtest.h>

using nad_test::NAD_FIXTURE;
using test_support::Write_File;

namespace {

class NadPrograms : public NAD_FIXTURE
{
  protected:
    // The current object outlives a single test, so it is reset to a default one before the base
    // class cleans up.
    void TearDown() override
    {
        Set_Current_Object(CURRENT_OBJECT{});
        NAD_FIXTURE::TearDown();
    }

    static void Run_as(int application)
    {
        CURRENT_OBJECT object;
        object.Application_Number = application;
        Set_Current_Object(object);
    }
};

} // namespace

TEST_F(NadPrograms, DefinitionsOfTheFamilyAreReadAndMatched)
{
    std::filesystem::create_directories(Exec() / "stahl");
    std::filesystem::create_directories(Exec() / "holz");
    // The ten values have entries 0 and 3 non-zero, which gives the mask 1 + 8 = 9. The text after
    // #GROUP wins over the one after #SERVICE, and the unmarked line before it is ignored. The
    // literal is split before "Anschluss" because its A would otherwise be read as a further hex
    // digit of \xAE.
    Write_File(Exec() / "stahl" / "APP164.DEF", "#NADS-1\n 1 0 0 111 0 0 0 0 0 0\n#NAME\n\xAEStirnplatte\xAF\n"
                                                "#SERVICE\n\xAE"
                                                "Anschluss\xAF\n#GROUP\nskipped line\n\xAEStahlbau\xAF\n");
    Write_File(Exec() / "holz" / "APP220.DEF", "#NADS 8\n");
    // This file and the next two must not count: number 0, no number at all, and a mask of 0. Only
    // 164 and 220 remain.
    Write_File(Exec() / "holz" / "APP0.DEF", "#NADS 8\n");
    Write_File(Exec() / "holz" / "APPX.DEF", "#NADS 8\n");
    Write_File(Exec() / "holz" / "APP300.DEF", "#NADS 0\n");
    Run_as(164);
    Scan_Program_Definitions();
    ASSERT_EQ(Program_Definition_Count(), 2);

    const PROGRAM_DEFINITION* steel = nullptr;
    const PROGRAM_DEFINITION* timber = nullptr;
    for (int i = 0; i < Program_Definition_Count(); ++i) {
        // The lookup goes by application number, so the test does not depend on the order in which
        // the scan meets the folders.
        const PROGRAM_DEFINITION* definition = Program_Definition(i);
        (definition->Application_Number == 164 ? steel : timber) = definition;
    }
    ASSERT_NE(steel, nullptr);
    ASSERT_NE(timber, nullptr);
    EXPECT_EQ(steel->Group_Mask, 9);
    EXPECT_EQ(steel->Name, "STIRNPLATTE");
    EXPECT_EQ(steel->Service, "Stahlbau");
    EXPECT_EQ(timber->Group_Mask, 8);
    // Without #NAME the folder name in capitals serves as the name, and without #SERVICE or #GROUP
    // the service is "Bauteil".
    EXPECT_EQ(timber->Name, "HOLZ");
    EXPECT_EQ(timber->Service, "Bauteil");
    EXPECT_EQ(timber->Explicit_Groups, 0);

    EXPECT_EQ(Program_NAD_Group(), 164);
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
    // Entry 3 reads 111: item 2 is shown and item 3 is not. Rule 10 lies beyond the ten listed
    // entries and is shown.
    EXPECT_EQ(NAD_Rule_Shown(3, 2), 1);
    EXPECT_EQ(NAD_Rule_Shown(3, 3), 0);
    EXPECT_EQ(NAD_Rule_Shown(10, 0), 1);
}

TEST_F(NadPrograms, WithoutAMatchEveryRuleIsShown)
{
    std::filesystem::create_directories(Exec() / "holz");
    Write_File(Exec() / "holz" / "APP220.DEF", "#NADS 8\n");
    // A definition exists, but for 220, so 999 finds none and the group falls back to 0 with every
    // rule visible.
    Run_as(999);
    Scan_Program_Definitions();
    EXPECT_EQ(Program_NAD_Group(), 0);
    EXPECT_EQ(NAD_Show_All_Rules(), 1);
    EXPECT_EQ(NAD_Groups_Explicit(), 1);
    EXPECT_EQ(NAD_Rule_Shown(3, 7), 1);
}

TEST_F(NadPrograms, CurrentAnnexIsWrittenBesideThePosition)
{
    // The blanks in the prefix check that the path is taken whole. The writer appends "_EC2.NAD"
    // to it.
    const std::string prefix = (Dram() / "POS mit Blank").string();
    ASSERT_EQ(Write_Current_NAD_File(prefix.c_str()), 1);
    std::FILE* stream = std::fopen((prefix + "_EC2.NAD").c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    NAD_PARAMETERS read;
    EXPECT_EQ(Read_NAD_File(stream, &read), 1);
    std::fclose(stream);
    EXPECT_STREQ(read.Name, "Deutschland");
    EXPECT_DOUBLE_EQ(read.EC3.Part_1.Gamma_M1, 1.1);
}
