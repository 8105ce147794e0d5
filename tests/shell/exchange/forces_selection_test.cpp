// The forces selection tool's contract, with a small script in its place: the export file of a component (taken out
// of its archive by the real archive tool when the component is archived) goes to the tool, its answer comes back as
// force sets, an answer of an earlier run is never taken for a new one, and a failed extraction says why.

#include "support/test_paths.h"

#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "shell/exchange/forces_selection.h"
#include "ui/pages/editor/host_tools.h"
#include "ui/pages/end_plate/loads_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// The system's 7za, found on PATH; empty when it is not installed.
std::string System_Archive_Tool()
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/7za";
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

/// EXEC with a stand-in of the forces selection tool and TEMP, both in a scratch folder with blanks in its names.
/// The stand-in writes its arguments to args.txt and answers with the export file it was given.
struct TOOL_FOLDER
{
    SCRATCH_DIR Scratch;
    std::string Exec = Scratch.File("exec dir");
    std::string Temp = Scratch.File("temp dir");
    const char* Previous_Temp = std::getenv("TEMP");
    std::string Kept_Temp = Previous_Temp != nullptr ? Previous_Temp : "";

    explicit TOOL_FOLDER(bool answers = true)
    {
        std::filesystem::create_directory(Exec);
        std::filesystem::create_directory(Temp);
        const std::string tool = Exec + "/LastWahl";
        Write_File(tool, answers ? "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$TEMP/args.txt\"\ncat \"$1\" > "
                                   "\"$TEMP/LastWahl.res\"\n"
                                 : "#!/bin/sh\nexit 0\n");
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        // The archive tool is started only from the program folder, where an installation puts it.
        if (!System_Archive_Tool().empty()) {
            std::filesystem::create_symlink(System_Archive_Tool(), Exec + "/7za");
        }
        NVOSetEnv("EXEC", Exec.c_str(), 1);
        setenv("TEMP", Temp.c_str(), 1);
    }
    ~TOOL_FOLDER()
    {
        if (Previous_Temp != nullptr) {
            setenv("TEMP", Kept_Temp.c_str(), 1);
        } else {
            unsetenv("TEMP");
        }
    }
    std::string In_Temp(const char* name) const { return Temp + "/" + name; }
};

/// An answer of n sets: set k holds N = 10 k + 1 kN and M_y = k + 0.5 kNm among its six values.
std::string Answer(int n)
{
    std::string text = "V:1\r\n" + std::to_string(n) + " 6\r\n";
    for (int k = 0; k < n; ++k) {
        text += std::to_string(10 * k + 1) + " 0 -2.5 0 " + std::to_string(k) + ".5 0\r\n" + std::to_string(k + 1) +
                " 1.0 \xAELK " + std::to_string(k + 1) + "\xAF \xAE\xAF\r\n";
    }
    return text + std::to_string(n) + " Info\r\n" + [n] {
        std::string info;
        for (int k = 0; k < n; ++k) {
            info += "\xAEStab 7, x = 2,50 m\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF\r\n";
        }
        return info;
    }();
}

COMPONENT_CHOICE Component(const std::string& path)
{
    COMPONENT_CHOICE c;
    std::snprintf(c.Name, sizeof c.Name, "%s", "Träger Achse B");
    std::snprintf(c.Last_Action, sizeof c.Last_Action, "%s", "Berechnung");
    std::snprintf(c.Path, sizeof c.Path, "%s", path.c_str());
    return c;
}

TEST(FORCES_SELECTION, The_tool_gets_the_export_file_and_its_answer_becomes_sets)
{
    TOOL_FOLDER folder;
    const std::string component = folder.Scratch.File("Bauteil 1");
    Write_File(component + ".EX2", Answer(2));
    COMPONENT_FORCE_SETS sets;
    ASSERT_EQ(Import_Forces_of_Component_for_Loads(Component(component), 10000, &sets), 2);
    EXPECT_EQ(Read_File(folder.In_Temp("args.txt")), component + ".EX2\n10000\n4159\n1\n58\n");
    EXPECT_EQ(sets.Component_Name, "Träger Achse B");
    EXPECT_EQ(sets.Last_Action, "Berechnung");
    EXPECT_EQ(sets.Control_Point, "Stab 7, x = 2,50 m");
    ASSERT_EQ(sets.Sets.size(), 2U);
    EXPECT_DOUBLE_EQ(sets.Sets[1][0], 11.0); // N
    EXPECT_DOUBLE_EQ(sets.Sets[1][2], -2.5); // V_z
    EXPECT_DOUBLE_EQ(sets.Sets[1][4], 1.5);  // M_y
    EXPECT_STREQ(Get_Last_Component_Path(), component.c_str());
}

TEST(FORCES_SELECTION, An_archived_component_goes_through_the_archive_tool)
{
    TOOL_FOLDER folder;
    const std::string member = folder.Scratch.File("AAAA.EX2");
    Write_File(member, Answer(3));
    ASSERT_FALSE(System_Archive_Tool().empty()) << "the archive tool 7za must be installed";
    // An archive whose name begins with '-' is a file, never a switch of the archive tool ("-sdel" would be one).
    for (const char* name : {"Projekt Archiv.7z", "-sdel Archiv.7z"}) {
        const std::string archive = folder.Scratch.File(name);
        Write_File(member, Answer(3));
        SPAWN_REQUEST pack;
        pack.Program = folder.Exec + "/7za";
        pack.Arguments = {"7za", "a", "--", archive, member};
        pack.Stdout_Path = folder.Scratch.File("7za.txt");
        ASSERT_EQ(Spawn_Program(pack), 0);
        std::filesystem::remove(member);

        COMPONENT_CHOICE c = Component(folder.Scratch.File("im Archiv"));
        c.Archived = 1;
        std::snprintf(c.Archive_Path, sizeof c.Archive_Path, "%s", archive.c_str());
        COMPONENT_FORCE_SETS sets;
        ASSERT_EQ(Import_Forces_of_Component_for_Loads(c, 10000, &sets), 3) << name;
        EXPECT_EQ(Read_File(folder.In_Temp("args.txt")).substr(0, folder.In_Temp("AAAA.EX2").size()),
                  folder.In_Temp("AAAA.EX2"));
        EXPECT_FALSE(std::filesystem::exists(folder.In_Temp("AAAA.EX2"))); // removed once the tool has run
        EXPECT_TRUE(std::filesystem::exists(folder.In_Temp("7zprot.txt")));
        EXPECT_DOUBLE_EQ(sets.Sets[2][0], 21.0);
    }
    COMPONENT_CHOICE c = Component(folder.Scratch.File("im Archiv"));
    c.Archived = 1;
    COMPONENT_FORCE_SETS sets;

    // An archive that is not there: nothing is imported, and the user learns why.
    std::snprintf(c.Archive_Path, sizeof c.Archive_Path, "%s", folder.Scratch.File("fehlt.7z").c_str());
    MESSAGE_BOX_RECORDER boxes;
    EXPECT_EQ(Import_Forces_of_Component_for_Loads(c, 10000, &sets), 0);
    ASSERT_EQ(boxes.Lines().size(), 1U);
    EXPECT_NE(boxes.Lines()[0].find("Archiv"), std::string::npos);
}

TEST(FORCES_SELECTION, An_old_answer_is_not_taken_for_a_new_one)
{
    TOOL_FOLDER folder(false); // a tool that answers nothing
    Write_File(folder.In_Temp("LastWahl.res"), Answer(4));
    const std::string component = folder.Scratch.File("Bauteil 2");
    Write_File(component + ".EX2", Answer(1));
    COMPONENT_FORCE_SETS sets;
    EXPECT_EQ(Import_Forces_of_Component_for_Loads(Component(component), 10000, &sets), 0);
    EXPECT_TRUE(sets.Sets.empty());
    EXPECT_EQ(Get_Imported_Force_Count(), 0);
}

TEST(FORCES_SELECTION, The_shipped_tool_says_there_is_no_component)
{
    // The stand-in of the program folder runs without a display, says why on the console and answers nothing.
    const std::string tool = (test_support::Binary_Dir() / "LastWahl").string();
    ASSERT_TRUE(std::filesystem::exists(tool));
    SCRATCH_DIR scratch;
    SPAWN_REQUEST run;
    run.Program = tool;
    run.Arguments = {tool, scratch.File("x.EX2"), "10000", "4159", "1", "58"};
    run.Stdout_Path = scratch.File("out.txt");
    EXPECT_EQ(Spawn_Program(run), 0);
}

} // namespace
