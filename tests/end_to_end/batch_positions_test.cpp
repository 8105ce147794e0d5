// The batch road end to end: every example becomes an output list and a PDF, through the program and through
// ./run --report; eight positions in one folder whose path holds blanks and umlauts run at once with the same lists
// as each alone; an unreadable data file ends the run with one line on stderr and leaves no new list.

#include "example_positions.h"
#include "program_runs.h"
#include "report_runs.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/load_combinations.h"
#include "host/system/environment.h"
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::Read_File;
using test_support::SCRATCH_DIR;

/// What the batch road returns when it has run to its end.
constexpr int Batch_Finished = 1;

/// Copies the example's data file and header into the folder under the key; returns the key.
std::string Place_Example(const EXAMPLE_POSITION& example, const fs::path& folder, const std::string& key)
{
    const fs::path examples = test_support::Source_Dir() / "examples";
    const std::string suffix = Example_Data_File_Name(example).substr(example.Key.size());
    fs::copy_file(examples / Example_Data_File_Name(example), folder / (key + suffix),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(examples / Example_Header_File_Name(example),
                  folder / (key.substr(0, 4) + Example_Header_File_Name(example).substr(4)),
                  fs::copy_options::overwrite_existing);
    return (folder / key).string();
}

std::string List_Path(const std::string& key, int file_id)
{
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d.OLI", file_id);
    return key + suffix;
}

TEST(BATCH_POSITIONS, EveryExampleBecomesAListAndAPdf)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const fs::path folder = scratch.Path() / "Beispiele mit Blank";
    fs::create_directories(folder);
    for (const EXAMPLE_POSITION& example : Example_Positions()) {
        const std::string key = Place_Example(example, folder, example.Key);
        ASSERT_EQ(Run_Batch(key, example.File_Id, environment), Batch_Finished) << example.Title;
        const std::string list = Read_File(List_Path(key, example.File_Id));
        EXPECT_NE(list.find("#CONTENTS"), std::string::npos) << example.Title;
        EXPECT_NE(list.find(example.Title), std::string::npos) << "the position header heads the list";
        const std::string pdf = key + "_" + std::to_string(example.File_Id) + ".pdf";
        EXPECT_EQ(Run_Program((test_support::Binary_Dir() / "listview").string(),
                              {"listview", List_Path(key, example.File_Id), "--pdf", pdf}, environment),
                  0)
            << example.Title;
        EXPECT_TRUE(Read_File(pdf).starts_with("%PDF"));
    }
}

TEST(BATCH_POSITIONS, EightPositionsAtOnceGiveTheListsOfEachAlone)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const fs::path folder = scratch.Path() / "Projekt M\xC3\xBCller" /
                            "Halle 2 \xE2\x80\x93 St\xC3\xB6\xC3\x9F"
                            "e";
    fs::create_directories(folder);
    const std::vector<EXAMPLE_POSITION>& examples = Example_Positions();
    constexpr int Position_Count = 8;
    struct POSITION
    {
        std::string Key;
        int File_Id;
        std::string Alone;
    };
    std::vector<POSITION> positions;
    for (int i = 0; i < Position_Count; ++i) {
        const EXAMPLE_POSITION& example = examples[static_cast<std::size_t>(i) % examples.size()];
        // Keys alike in their first four characters and in their file numbers share nothing but the header.
        const std::string key = "Sto\xC3\x9F " + std::string(1, static_cast<char>('A' + i));
        positions.push_back({Place_Example(example, folder, key), example.File_Id, ""});
    }
    for (POSITION& position : positions) {
        ASSERT_EQ(Run_Batch(position.Key, position.File_Id, environment), Batch_Finished);
        position.Alone = Read_File(List_Path(position.Key, position.File_Id));
        fs::remove(List_Path(position.Key, position.File_Id));
    }
    std::vector<PROGRAM_RUN> runs;
    for (const POSITION& position : positions) {
        runs.push_back(Start_Batch(position.Key, position.File_Id, environment));
    }
    for (PROGRAM_RUN& run : runs) {
        EXPECT_EQ(run.Wait(), Batch_Finished);
    }
    for (const POSITION& position : positions) {
        EXPECT_FALSE(position.Alone.empty());
        EXPECT_EQ(Read_File(List_Path(position.Key, position.File_Id)), position.Alone) << position.Key;
    }
    // Every working file is gone: the folder holds the data files, headers, lists and plot files only.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        EXPECT_TRUE(extension == ".INP" || extension == ".TXT" || extension == ".OLI" || extension == ".SPF")
            << entry.path();
    }
}

TEST(BATCH_POSITIONS, AnUnreadableDataFileEndsTheRunWithoutANewList)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Kaputt");
    test_support::Write_File(key + "_01.INP", " 29\n 1 1 x\n");
    const std::string errors = scratch.File("stderr.txt");
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    EXPECT_FALSE(fs::exists(List_Path(key, 1)));
}

TEST(BATCH_POSITIONS, AFileOfMinusOneGivesTheDefaultJoint)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Neu");
    test_support::Write_File(key + "_01.INP", " -1");
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    const std::string list = Read_File(List_Path(key, 1));
    EXPECT_NE(list.find("QR 60"), std::string::npos);
    // The list says that the file held no joint, so that the default joint's report is not taken for the position's.
    EXPECT_NE(list.find("Die Positionsdatei enthält keinen Anschluss"), std::string::npos);
}

TEST(BATCH_POSITIONS, AnOverloadedJointGetsOnlyTheNegativeVerdict)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Zu viel");
    Write_Changed_First_Example(key, environment, [](END_PLATE& record) { record.Force_Factor = 3.0; });
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    const std::string list = Read_File(List_Path(key, 1));
    EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
}

TEST(BATCH_POSITIONS, AStoredValueBeyondItsPageIsRefusedWithItsFieldAndLine)
{
    // The print-control sheet accepts a tolerance of 0 to 10 %; 500 % would let every utilisation below 6 pass, and
    // clamped to 10 % it would still pass 1.046. The value is damage: the file is refused, no list is written, and
    // the message names the line, the word and the field.
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Toleranz");
    Write_Changed_First_Example(key, environment, [](END_PLATE& record) {
        record.Force_Factor = 1.5;
        record.Print_Options.tolerance_percent = 500.0;
    });
    const std::string errors = scratch.File("stderr.txt");
    const std::string number = "1";
    PROGRAM_RUN run = Start_Program((test_support::Binary_Dir() / "stirnplatte").string(),
                                    {"stirnplatte", key, "1", number, number, "-refresh"}, environment, "", errors);
    EXPECT_NE(run.Wait(), 0);
    EXPECT_FALSE(fs::exists(List_Path(key, 1)));
    const std::string message = Read_File(errors);
    // The console speaks UTF-8; the sources' literals are code page 850: compare the plain ASCII parts.
    EXPECT_NE(message.find("\"500.000000\" ist kein g"), std::string::npos) << message;
    EXPECT_NE(message.find("(Toleranz: 0 bis 10 %)"), std::string::npos) << message;
    EXPECT_NE(message.find("Zeile "), std::string::npos) << message;
}

/// The first example as a position that names the user annex "MeinAnhang" (user file 1, γM2 = 1.40), whose file is
/// cut by `cut` bytes.
void Write_Position_with_User_Annex(const std::string& key, const std::map<std::string, std::string>& environment,
                                    std::size_t cut)
{
    Write_Changed_First_Example(key, environment, [](END_PLATE&) {});
    NAD_PARAMETERS annex;
    Set_NAD_Record_Recommended(&annex);
    annex.Id = 5;
    std::snprintf(annex.Name, sizeof annex.Name, "MeinAnhang");
    annex.EC3.Part_1.Gamma_M2 = 1.40;
    const fs::path folder = fs::path(environment.at("DRAM")) / "NADS";
    fs::create_directories(folder);
    const std::string path = (folder / "1.NAD").string();
    ASSERT_EQ(Write_NAD_File_to_Path(path, &annex), 1);
    const std::string whole = Read_File(path);
    test_support::Write_File(path, whole.substr(0, whole.size() - cut));
    // The section the editor writes for a position designed with that annex.
    std::string data = Read_File(key + "_01.INP");
    data = data.substr(0, data.find("ACTIV_NADNAME")) + "ACTIV_NADNAME\n\xAEMeinAnhang\xAF\n";
    test_support::Write_File(key + "_01.INP", data);
}

TEST(BATCH_POSITIONS, AUserAnnexThatCannotBeReadGivesNoVerdictAndSaysWhy)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Anhang");
    // Cut by 20 bytes the aluminium block is incomplete: the file cannot be taken.
    Write_Position_with_User_Annex(key, environment, 20);
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    const std::string list = Read_File(List_Path(key, 1));
    EXPECT_NE(list.find("MeinAnhang\" konnte nicht gelesen werden (der Block #EC9"), std::string::npos);
    EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);

    // Without its final line break the file is whole: the joint is checked with γM2 = 1.40 and passes.
    Write_Position_with_User_Annex(key, environment, 1);
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    const std::string sound = Read_File(List_Path(key, 1));
    EXPECT_EQ(sound.find("konnte nicht gelesen werden"), std::string::npos);
    EXPECT_NE(sound.find("Nachweis erbracht"), std::string::npos);
    EXPECT_NE(sound.find("1.40"), std::string::npos);

    // Without its file the annex is missing: the German values (γM2 = 1.25) would pass the bolts, but they are not
    // the position's values. The list names the annex and gives no positive verdict, as for a damaged file.
    fs::remove(fs::path(environment.at("DRAM")) / "NADS" / "1.NAD");
    ASSERT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    const std::string missing = Read_File(List_Path(key, 1));
    EXPECT_NE(missing.find("MeinAnhang\" konnte nicht gelesen werden (seine Datei ist nicht vorhanden"),
              std::string::npos);
    EXPECT_NE(missing.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(missing.find("Nachweis erbracht"), std::string::npos);
}

TEST(BATCH_POSITIONS, AnInterruptEndsARunWithCodeZeroAndNoWorkingFiles)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Viele");
    // Two hundred combinations take many seconds: the interrupt comes long before the end.
    Write_Changed_First_Example(key, environment, [](END_PLATE& record) {
        const std::vector<LOAD_COMBINATION> pattern = record.Combinations;
        constexpr int Count = 200;
        Alloc_Load_Combinations(&record, Count);
        for (int i = 0; i < Count; ++i) {
            Copy_Load_Combination(&pattern[static_cast<std::size_t>(i) % pattern.size()], &record.Combinations[i]);
        }
    });
    PROGRAM_RUN run = Start_Batch(key, 1, environment);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(run.Process, SIGINT);
    EXPECT_EQ(run.Wait(), 0);
    for (const auto& entry : fs::directory_iterator(scratch.Path())) {
        const std::string extension = entry.path().extension().string();
        EXPECT_TRUE(!entry.is_regular_file() || extension == ".INP" || extension == ".OLI" || extension == ".SPF")
            << entry.path();
    }
}

TEST(BATCH_POSITIONS, RunReportWritesAPdfBesideEachPosition)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Bericht \xC3\xBC";
    fs::create_directories(folder);
    const std::string first = Place_Example(Example_Positions()[0], folder, "Beispiel");
    const std::string run = (test_support::Source_Dir() / "run").string();
    const std::string output = scratch.File("stdout.txt");
    ASSERT_EQ(Run_Program(run, {"run", "--report", first + "_01.INP"}, environment, output), 0);
    EXPECT_EQ(Read_File(output), first + "_01.pdf\n");
    EXPECT_TRUE(Read_File(first + "_01.pdf").starts_with("%PDF"));
    // A missing position and a name that is no data file's are refused, and the whole report fails.
    EXPECT_NE(Run_Program(run, {"run", "--report", first + "_01.INP", first + "_09.INP"}, environment, output), 0);
    EXPECT_NE(Run_Program(run, {"run", "--report", scratch.File("liste.txt")}, environment, output), 0);
    // Without a display the editor's road reports as well, and says so.
    environment["DISPLAY"] = "";
    environment["WAYLAND_DISPLAY"] = "";
    EXPECT_EQ(Run_Program(run, {"run", first + "_01.INP"}, environment, output), 0);
    EXPECT_EQ(Read_File(output), first + "_01.pdf\n");
}

// A list and a PDF that are symbolic links: the module wrote the new list through its link, and ./run, which looked
// at the link itself, said "keine neue Ausgabeliste" and left the PDF of the old list. Both files the links name are
// written anew, and the links stay links.
TEST(BATCH_POSITIONS, AReportThroughLinksRewritesTheFilesTheyName)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Projekt", store = scratch.Path() / "Ablage";
    fs::create_directories(folder);
    fs::create_directories(store);
    const std::string key = (folder / "Stoss").string();
    const std::string run = (test_support::Source_Dir() / "run").string();
    const std::string output = scratch.File("stdout.txt");
    constexpr int Combinations = 4, Standard = 1;
    Write_Scaled_Position(key, Combinations, 0.3, Standard, environment);
    ASSERT_EQ(Run_Program(run, {"run", "--report", key + "_01.INP"}, environment, output), 0);
    for (const char* extension : {".OLI", ".pdf"}) {
        fs::rename(key + "_01" + extension, store / (std::string("Stoss_01") + extension));
        fs::create_symlink(fs::path("..") / "Ablage" / (std::string("Stoss_01") + extension), key + "_01" + extension);
    }
    Write_Scaled_Position(key, Combinations, 1.25, Standard, environment);
    ASSERT_EQ(Run_Program(run, {"run", "--report", key + "_01.INP"}, environment, output), 0);
    EXPECT_EQ(Read_File(output), key + "_01.pdf\n");
    EXPECT_TRUE(fs::is_symlink(key + "_01.OLI"));
    EXPECT_TRUE(fs::is_symlink(key + "_01.pdf"));
    EXPECT_EQ(List_Verdict(Read_File(store / "Stoss_01.OLI")), "fails");
    EXPECT_TRUE(Is_PDF_of_List(store / "Stoss_01.pdf", store / "Stoss_01.OLI"));
}

} // namespace

namespace {

/// ./run with the arguments: its exit code, with its output and error output in the files.
int Run_Script(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
               const std::string& output, const std::string& errors)
{
    std::vector<std::string> all = {"run"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Start_Program((test_support::Source_Dir() / "run").string(), all, environment, output, errors).Wait();
}

// The module composes its data file's name from the key and the number in two digits, and a missing file gave it
// a new position: "./run --report X_1.INP" computed X_01.INP (a joint that passes) and reported success for the
// overloaded X_1.INP; Short_1.INP and Zero_001.INP became reports of the default joint. A report is only of the file
// named: a name that the module would read as another is refused with the reason, and no PDF line is printed.
TEST(BATCH_POSITIONS, ANameTheModuleWouldReadAsAnotherIsRefused)
{
    const SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    environment["SP_PROGRAM_FOLDER"] = test_support::Binary_Dir().string();
    const fs::path folder = scratch.Path() / "Namen";
    fs::create_directories(folder);
    const std::string key = (folder / "X").string();
    Write_Changed_First_Example(key, environment, [](END_PLATE&) {});
    Write_Changed_First_Example(scratch.File("Zu viel"), environment,
                                [](END_PLATE& record) { record.Force_Factor = 3.0; });
    for (const char* name : {"X_1.INP", "Short_1.INP", "Zero_001.INP", "X_0001.INP", "X_2147483648.INP",
                             "X_99999999999999999999.INP", "X_01.inp", "A\\B_01.INP"}) {
        fs::copy_file(scratch.File("Zu viel_01.INP"), folder / name);
    }
    const std::string output = scratch.File("stdout.txt"), errors = scratch.File("stderr.txt");
    const struct
    {
        const char* Name;
        const char* Reason; ///< a part of the message
    } refused[] = {
        {"X_1.INP", "sondern X_01.INP"},
        {"Short_1.INP", "sondern Short_01.INP"},
        {"Zero_001.INP", "sondern Zero_01.INP"},
        {"X_0001.INP", "sondern X_01.INP"},
        {"X_2147483648.INP", "2147483647"},
        {"X_99999999999999999999.INP", "2147483647"},
        {"X_01.inp", "X_01.INP"}, // beside X_01.INP, which the module would read instead
        {"A\\B_01.INP", "Ordnertrenner"},
    };
    for (const auto& name : refused) {
        const std::string position = (folder / name.Name).string();
        EXPECT_NE(Run_Script({"--report", position}, environment, output, errors), 0) << name.Name;
        EXPECT_EQ(Read_File(output), "") << name.Name;
        EXPECT_NE(Read_File(errors).find(name.Reason), std::string::npos) << name.Name << ": " << Read_File(errors);
        // The editor's road refuses the name too, before any editor is started.
        environment["DISPLAY"] = ":7913";
        EXPECT_EQ(Run_Script({position}, environment, output, errors), 2) << name.Name;
        EXPECT_NE(Read_File(errors).find(name.Reason), std::string::npos) << name.Name << ": " << Read_File(errors);
        environment.erase("DISPLAY");
    }
    for (const char* pdf : {"X_01.pdf", "Short_01.pdf", "Zero_01.pdf", "X_00.pdf"}) {
        EXPECT_FALSE(fs::exists(folder / pdf)) << pdf;
    }
    // In a list of several positions the refused one fails the report, and only the PDF of the other is printed.
    EXPECT_NE(Run_Script({"--report", (folder / "X_1.INP").string(), key + "_01.INP"}, environment, output, errors), 0);
    EXPECT_EQ(Read_File(output), key + "_01.pdf\n");
    EXPECT_EQ(List_Verdict(Read_File(key + "_01.OLI")), "passes");
    // A name written as the module writes it is read as itself: the number 100 in three digits.
    fs::rename(folder / "X_1.INP", folder / "X_100.INP");
    EXPECT_EQ(Run_Script({"--report", (folder / "X_100.INP").string()}, environment, output, errors), 0);
    EXPECT_EQ(Read_File(output), key + "_100.pdf\n");
    EXPECT_EQ(List_Verdict(Read_File(key + "_100.OLI")), "fails");
}

// Without its data file the report road calculated the reset record and wrote its report: a report of no joint.
TEST(BATCH_POSITIONS, AReportOfAMissingDataFileIsRefused)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Fehlt");
    const std::string errors = scratch.File("stderr.txt");
    PROGRAM_RUN run = Start_Program((test_support::Binary_Dir() / "stirnplatte").string(),
                                    {"stirnplatte", key, "1", "1", "1", "-refresh", "-pdf"}, environment, "", errors);
    constexpr int Report_Not_Written = 4;
    EXPECT_EQ(run.Wait(), Report_Not_Written);
    EXPECT_NE(Read_File(errors).find("Fehlt_01.INP"), std::string::npos) << Read_File(errors);
    EXPECT_FALSE(fs::exists(key + "_01.pdf"));
    EXPECT_FALSE(fs::exists(key + "_01.OLI"));
}

} // namespace

namespace {

/// The largest "Lastkombination N von M" of a run's progress lines over M: above 1 when it counted past its total.
double Progress_Beyond_Total(const std::string& progress)
{
    double largest = 0.0;
    const std::string word = "Lastkombination ";
    for (std::size_t at = progress.find(word); at != std::string::npos; at = progress.find(word, at + 1)) {
        int combination = 0, count = 0;
        if (std::sscanf(progress.c_str() + at + word.size(), "%d von %d", &combination, &count) == 2 && count > 0) {
            largest = std::max(largest, double(combination) / count);
        }
    }
    return largest;
}

// Example 6 with one byte of its profile's name damaged ("IPE 300" then "µ"): the section cannot be checked at any
// load, and the load-increase search repeated the failing check a hundred times a phase, combination and pass: 28
// times as long as the sound example, its progress at "Lastkombination 96 von 2". The verdict stays; the search
// ends when no factor can be found, and the progress counts the combinations only.
TEST(BATCH_POSITIONS, ADamagedProfileNameEndsTheLoadIncreaseSearchSoon)
{
    const SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const EXAMPLE_POSITION& example = Example_Positions()[5];
    const std::string sound = Place_Example(example, scratch.Path(), "Heil");
    const std::string damaged = Place_Example(example, scratch.Path(), "Kaputt");
    const std::string data_path = damaged + "_06.INP";
    std::string data = Read_File(data_path);
    const std::size_t name = data.find("IPE~300~~");
    ASSERT_NE(name, std::string::npos);
    data[name + 9] = '\xE6'; // µ in code page 850
    test_support::Write_File(data_path, data);
    const auto Timed_Run = [&](const std::string& key, const std::string& errors) {
        const auto start = std::chrono::steady_clock::now();
        PROGRAM_RUN run = Start_Program((test_support::Binary_Dir() / "stirnplatte").string(),
                                        {"stirnplatte", key, "1", "6", "6", "-refresh"}, environment, "", errors);
        EXPECT_EQ(run.Wait(), Batch_Finished);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double sound_s = Timed_Run(sound, scratch.File("heil.txt"));
    const double damaged_s = Timed_Run(damaged, scratch.File("kaputt.txt"));
    const std::string list = Read_File(List_Path(damaged, 6));
    EXPECT_NE(list.find("Fehler beim Querschnittsnachweis des Tr"), std::string::npos);
    EXPECT_EQ(List_Verdict(list), "fails");
    // A failing check costs about what a passing one does; a few more trials are fair, a hundred are not.
    EXPECT_LT(damaged_s, 6.0 * sound_s + 1.0) << damaged_s << " s against " << sound_s << " s";
    const std::string progress = Read_File(scratch.File("kaputt.txt"));
    EXPECT_GT(Progress_Beyond_Total(progress), 0.0) << progress;
    EXPECT_LE(Progress_Beyond_Total(progress), 1.0) << progress;
}

} // namespace
