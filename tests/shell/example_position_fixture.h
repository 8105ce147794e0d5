#pragma once
// The editor on a copy of the first example, on SDL's dummy driver at 1280 x 800 (room for the tabs beside the
// toolbar; the dummy display gives at most 984 x 728 otherwise), with the desktop's folders in a scratch folder and
// the program folder of the build.

#include "../host/screen/screen_fixture.h"
#include "support/test_paths.h"

#include "host/system/environment.h"
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class EXAMPLE_POSITION_TEST : public SCREEN_TEST
{
  protected:
    std::string Kept_Temp = NVOGetEnv("TEMP") ? NVOGetEnv("TEMP") : "";
    test_support::SCRATCH_DIR Scratch;
    std::string Key;

    static void SetUpTestSuite() { ASSERT_EQ(Init_Grafik_Mode_Sized(1280, 800), 1) << Screen_Open_Error(); }

    void SetUp() override
    {
        namespace fs = std::filesystem;
        SCREEN_TEST::SetUp();
        const fs::path examples = test_support::Source_Dir() / "examples";
        Key = (Scratch.Path() / "Beispiel").string();
        fs::copy_file(examples / "Beispiel_01.INP", Key + "_01.INP");
        fs::copy_file(examples / "Beis_01.TXT", Scratch.Path() / "Beis_01.TXT");
        fs::create_directories(Scratch.Path() / "temp");
        // The program folder holds the stand-ins of the desktop's tools.
        NVOSetEnv("EXEC", test_support::Binary_Dir().c_str(), 1);
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
        NVOSetEnv("TEMP", (Scratch.Path() / "temp").c_str(), 1);
        NVOSetEnv("DRAM", Scratch.Path().c_str(), 1);
        const char* arguments[] = {"stirnplatte", Key.c_str(), "1", "1", "1"};
        Apply_Command_Line(Parse_Command_Line(5, arguments));
    }
    void TearDown() override
    {
        // The scratch folders find their place through TEMP too.
        if (Kept_Temp.empty()) {
            NVOUnsetEnv("TEMP");
        } else {
            NVOSetEnv("TEMP", Kept_Temp.c_str(), 1);
        }
        SCREEN_TEST::TearDown();
    }
};
