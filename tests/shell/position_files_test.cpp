// The position's files: loading a data file or a new position, an unreadable file in both roads, the atomic save and
// its failure, and the backups of the exchange file and the import log that ending without saving puts back.

#include "support/test_paths.h"

#include "base/base_path.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "shell/command_line.h"
#include "shell/position_files.h"
#include "shell/unit_drivers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// A position "Stoß 7" with file number 3 in a scratch folder whose name holds a blank; batch or interactive.
struct POSITION_FOLDER
{
    SCRATCH_DIR Scratch;
    std::string Key = Scratch.File("Sto\xC3\x9F 7");

    explicit POSITION_FOLDER(bool batch)
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
        NVOSetEnv("DRAM", Scratch.Path().c_str(), 1);
        const std::string arguments[] = {"stirnplatte", Key, "1", "3", "3", batch ? "-refresh" : ""};
        const char* pointers[] = {arguments[0].c_str(), arguments[1].c_str(), arguments[2].c_str(),
                                  arguments[3].c_str(), arguments[4].c_str(), arguments[5].c_str()};
        Apply_Command_Line(Parse_Command_Line(6, pointers));
    }
    ~POSITION_FOLDER() { Batch_Mode = 0; }

    std::string Path(const char* suffix) const { return Key + suffix; }

    /// The files beside the position (the user's annex folder, which DRAM names here, is no file).
    int Count_Files() const
    {
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Scratch.Path())) {
            files += entry.is_regular_file() ? 1 : 0;
        }
        return files;
    }
};

/// Lets a test make writes fail: files cannot grow beyond the limit while it lives.
struct FILE_SIZE_LIMIT
{
    rlimit Previous{};
    void (*Previous_Handler)(int) = nullptr;

    explicit FILE_SIZE_LIMIT(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Previous);
        Previous_Handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FILE_SIZE_LIMIT()
    {
        setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, Previous_Handler);
    }
};

TEST(POSITION_FILES, ANewPositionHoldsTheResetJointAndMakesNoBackups)
{
    POSITION_FOLDER folder(true);
    Write_File(folder.Path("_03.XPR"), "section");
    Cur_End_Plate.Bolt_Count = 7;
    EXPECT_EQ(Load_Position_Data(), LOAD_RESULT::New_Position);
    EXPECT_EQ(Cur_End_Plate.Bolt_Count, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("_03_TMP.XPR")));
    // An exchange file that was there before a new position is never removed at the end.
    Restore_Exchange_Backups();
    EXPECT_EQ(Read_File(folder.Path("_03.XPR")), "section");
}

TEST(POSITION_FILES, TheEditorOpensANewPositionOnTheDefaultJoint)
{
    POSITION_FOLDER folder(false);
    Cur_End_Plate.Bolt_Count = 7;
    EXPECT_EQ(Load_Position_Data(), LOAD_RESULT::New_Position);
    EXPECT_EQ(Cur_End_Plate.Bolt_Count, 4); // the default joint's four bolts
    EXPECT_FALSE(std::filesystem::exists(folder.Key + "_03.INP")) << "nothing is written before the user saves";
    Convert_Position_from_Sheet_Units(&Cur_End_Plate);
}

TEST(POSITION_FILES, SavedDataLoadsBackAndReplacesTheFileWhole)
{
    POSITION_FOLDER folder(true);
    Set_End_Plate_Defaults(&Cur_End_Plate);
    Cur_End_Plate.Plate.T = 17.5;
    ASSERT_EQ(Save_Position_Data(0), 0);
    const std::string saved = Read_File(folder.Path("_03.INP"));
    EXPECT_NE(saved.find("ACTIV_NADNAME"), std::string::npos);
    Reset_End_Plate(&Cur_End_Plate);
    EXPECT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
    EXPECT_DOUBLE_EQ(Cur_End_Plate.Plate.T, 17.5);
    // Nothing is left beside the data file.
    EXPECT_EQ(folder.Count_Files(), 1);
}

TEST(POSITION_FILES, AFailedSaveIsReportedAndKeepsThePreviousFile)
{
    POSITION_FOLDER folder(true);
    Set_End_Plate_Defaults(&Cur_End_Plate);
    ASSERT_EQ(Save_Position_Data(0), 0);
    const std::string previous = Read_File(folder.Path("_03.INP"));
    Cur_End_Plate.Plate.T = 25.0;
    MESSAGE_BOX_RECORDER recorder;
    {
        const FILE_SIZE_LIMIT limit(previous.size() / 2);
        EXPECT_EQ(Save_Position_Data(1), 1);
    }
    EXPECT_EQ(Read_File(folder.Path("_03.INP")), previous);
    ASSERT_EQ(recorder.Lines().size(), 1u); // the failure, and no "gesichert"
    EXPECT_NE(recorder.Lines()[0].find("nicht gesichert werden"), std::string::npos);
    EXPECT_EQ(folder.Count_Files(), 1);
    // Saved, the data file is written for good ("beenden ohne zu speichern" no longer takes it back): the box says
    // saved, not saved for the time being.
    EXPECT_EQ(Save_Position_Data(1), 0);
    ASSERT_EQ(recorder.Lines().size(), 2u);
    EXPECT_EQ(recorder.Lines()[1], "Der aktuelle Datenzustand wurde gesichert.");
}

TEST(POSITION_FILES, AnUnreadableDataFileEndsTheBatchAndGivesDefaultsInteractively)
{
    for (const bool batch : {true, false}) {
        POSITION_FOLDER folder(batch);
        Write_File(folder.Path("_03.INP"), " 29\n 1 x\n");
        Write_File(folder.Path("_03.EXP"), "log");
        MESSAGE_BOX_RECORDER recorder;
        const LOAD_RESULT result = Load_Position_Data();
        EXPECT_EQ(result, batch ? LOAD_RESULT::Read_Error : LOAD_RESULT::Defaults_Set);
        ASSERT_EQ(recorder.Lines().size(), 1u);
        EXPECT_NE(recorder.Lines()[0].find("nicht gelesen werden"), std::string::npos) << recorder.Lines()[0];
        // The backups are made in both roads before the road ends.
        EXPECT_EQ(Read_File(folder.Path("_03_TMP.EXP")), "log");
        if (!batch) {
            EXPECT_EQ(Cur_End_Plate.Bolt_Count, 4) << "the default joint";
        }
        Remove_Temp_Files();
    }
}

TEST(POSITION_FILES, AReadErrorNamesItsCauseAndLine)
{
    const std::string example = Read_File(test_support::Source_Dir() / "examples" / "Beispiel_01.INP");
    const std::string cut = example.substr(0, example.size() / 2);
    // The first combination's forces (line 153) with a value that is no number, and with one beyond the table.
    const std::string forces = " 0.000000 110000.000000 140000000.000000";
    const std::size_t forces_at = example.find(forces);
    const auto with_forces = [&](const std::string& replaced) {
        return example.substr(0, forces_at) + replaced + example.substr(forces_at + forces.size());
    };
    const std::string cut_line = "(Zeile " + std::to_string(std::count(cut.begin(), cut.end(), '\n') + 1) + ")";
    // The first occurrence of a text replaced: the beam's web (line 18), the fire record's moisture (line 144).
    const auto replaced = [&](const std::string& from, const std::string& to) {
        const std::size_t at = example.find(from);
        return at == std::string::npos ? std::string() : example.substr(0, at) + to + example.substr(at + from.size());
    };
    struct CASE
    {
        std::string file, cause;
    };
    const CASE cases[] = {
        {"\xEF\xBB\xBF 29\n 1 1\n", "Byte-Order-Markierung"},
        {" 30\n 1 1\n", "Version 30, dieses Programm liest bis Version 29"},
        {cut, "endet vorzeitig " + cut_line},
        {" 29\n 1 x\n", "Zeile 2: \"x\" ist kein gültiger Wert"},
        {" 29\n 0 1 0.1 1 1 1 1 0 1\n", "Zeile 2: \"0.1\" ist kein gültiger Wert"},
        {with_forces(" nan 110000.000000 140000000.000000"), "Zeile 153: \"nan\" ist kein gültiger Wert"},
        {with_forces(" 0.000000 1e308 140000000.000000"), "Zeile 153: \"1e308\" ist kein gültiger Wert"},
        {replaced(" 300.000000 7.100000 ", " 300.000000 1e20 "),
         "Zeile 18: \"1e20\" ist kein gültiger Wert (Stegdicke t_w: 0 bis 9999.9 mm)"},
        {replaced(" 25.000000 2 0.000000 0.000000 0.000000 0.000000\n",
                  " 25.000000 2 0.000000 0.000000 0.000000 1e5\n"),
         "Zeile 144: \"1e5\" ist kein gültiger Wert (Feuchtigkeitsgehalt p_p: 0 bis 9999.9 %)"},
    };
    for (const bool batch : {true, false}) {
        for (const CASE& c : cases) {
            POSITION_FOLDER folder(batch);
            Write_File(folder.Path("_03.INP"), c.file);
            SCOPED_TRACE(c.cause);
            MESSAGE_BOX_RECORDER recorder;
            Load_Position_Data();
            // The editor also shows the version check's own box before the read error.
            ASSERT_FALSE(recorder.Lines().empty());
            EXPECT_NE(recorder.Lines().back().find(c.cause), std::string::npos) << recorder.Lines().back();
            for (const std::string& line : recorder.Lines()) {
                EXPECT_EQ(line.find("liegt nicht zwischen"), std::string::npos) << "the field is named once: " << line;
            }
            Remove_Temp_Files();
        }
    }
}

TEST(POSITION_FILES, APathBeyondTheLimitIsNamedAsTheCause)
{
    SCRATCH_DIR scratch;
    const std::string key = scratch.File(std::string(Base_Path_Limit - scratch.Path().string().size() - 3, 'k'));
    const std::string arguments[] = {"stirnplatte", key, "1", "3", "3", "-refresh"};
    const char* pointers[] = {arguments[0].c_str(), arguments[1].c_str(), arguments[2].c_str(),
                              arguments[3].c_str(), arguments[4].c_str(), arguments[5].c_str()};
    Apply_Command_Line(Parse_Command_Line(6, pointers));
    MESSAGE_BOX_RECORDER recorder;
    EXPECT_EQ(Load_Position_Data(), LOAD_RESULT::Read_Error);
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_NE(recorder.Lines()[0].find("Der Pfad ist länger als 260 Zeichen"), std::string::npos)
        << recorder.Lines()[0];
    Batch_Mode = 0;
}

TEST(POSITION_FILES, AFileWithoutAJointSaysSoAndKeepsTheDefaultJoint)
{
    for (const bool batch : {true, false}) {
        POSITION_FOLDER folder(batch);
        Write_File(folder.Path("_03.INP"), " -1\n");
        MESSAGE_BOX_RECORDER recorder;
        EXPECT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
        ASSERT_EQ(recorder.Lines().size(), 1u);
        EXPECT_NE(recorder.Lines()[0].find("enthält keinen Anschluss (Version -1)"), std::string::npos)
            << recorder.Lines()[0];
        EXPECT_TRUE(Position_File_Held_No_Joint());
        Remove_Temp_Files();
    }
    POSITION_FOLDER folder(false);
    Write_File(folder.Path("_03.INP"), " -1\n");
    MESSAGE_BOX_RECORDER recorder;
    Load_Position_Data();
    ASSERT_EQ(Save_Position_Data(0), 0);
    EXPECT_FALSE(Position_File_Held_No_Joint()) << "the saved file holds the joint";
}

TEST(POSITION_FILES, EndingWithoutSavingPutsTheExchangeFilesBack)
{
    POSITION_FOLDER folder(true);
    Set_End_Plate_Defaults(&Cur_End_Plate);
    ASSERT_EQ(Save_Position_Data(0), 0);
    Write_File(folder.Path("_03.XPR"), "section as loaded");
    ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
    // The edit rewrites the exchange file and writes an import log that did not exist at the load.
    Write_File(folder.Path("_03.XPR"), "section edited");
    Write_File(folder.Path("_03.EXP"), "import log");
    Restore_Exchange_Backups();
    EXPECT_EQ(Read_File(folder.Path("_03.XPR")), "section as loaded");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("_03.EXP")));
    Write_File(folder.Path("_03.DVP"), "conversion");
    Write_File(folder.Path("_03.PYN"), "editor input");
    Remove_Temp_Files();
    EXPECT_FALSE(std::filesystem::exists(folder.Path("_03_TMP.XPR")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("_03.DVP")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("_03.PYN")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("_03.INP")));
}

// The batch road removed the editor's backups of the exchange files and its working files: ending the edit without
// saving then could not put the exchange files back.
TEST(POSITION_FILES, ABatchRunRemovesOnlyWhatItMade)
{
    POSITION_FOLDER folder(true);
    Set_End_Plate_Defaults(&Cur_End_Plate);
    ASSERT_EQ(Save_Position_Data(0), 0);
    Write_File(folder.Path("_03.XPR"), "section edited");
    Write_File(folder.Path("_03.EXP"), "log edited");
    const std::vector<std::pair<std::string, std::string>> editors = {{"_03_TMP.XPR", "section as the editor loaded"},
                                                                      {"_03_TMP.EXP", "log as the editor loaded"},
                                                                      {"_03.DVP", "the editor's conversion"},
                                                                      {"_03.PYN", "the editor's input"}};
    for (const auto& [suffix, bytes] : editors) {
        Write_File(folder.Path(suffix.c_str()), bytes);
    }
    ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
    Remove_Temp_Files();
    for (const auto& [suffix, bytes] : editors) {
        EXPECT_EQ(Read_File(folder.Path(suffix.c_str())), bytes) << suffix;
    }
    // Its own backups, made where there were none, it removes again.
    std::filesystem::remove(folder.Path("_03_TMP.XPR"));
    std::filesystem::remove(folder.Path("_03_TMP.EXP"));
    POSITION_FOLDER next(true);
    Set_End_Plate_Defaults(&Cur_End_Plate);
    ASSERT_EQ(Save_Position_Data(0), 0);
    Write_File(next.Path("_03.XPR"), "section");
    ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
    EXPECT_TRUE(std::filesystem::exists(next.Path("_03_TMP.XPR")));
    Remove_Temp_Files();
    EXPECT_FALSE(std::filesystem::exists(next.Path("_03_TMP.XPR")));
    EXPECT_EQ(Read_File(next.Path("_03.XPR")), "section");
}

// Saving replaced a read-only data file without asking, and replaced a symbolic link by a file of its own, so that
// the file it named stayed old.
TEST(POSITION_FILES, SavingKeepsAReadOnlyFileAndWritesThroughALink)
{
    namespace fs = std::filesystem;
    {
        POSITION_FOLDER folder(false);
        Write_File(folder.Path("_03.INP"), "the checked state");
        fs::permissions(folder.Path("_03.INP"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        Set_End_Plate_Defaults(&Cur_End_Plate);
        MESSAGE_BOX_RECORDER recorder;
        EXPECT_EQ(Save_Position_Data(0), 1);
        ASSERT_EQ(recorder.Lines().size(), 1u);
        EXPECT_NE(recorder.Lines()[0].find("schreibgeschützt"), std::string::npos) << recorder.Lines()[0];
        EXPECT_EQ(Read_File(folder.Path("_03.INP")), "the checked state");
        EXPECT_EQ(fs::status(folder.Path("_03.INP")).permissions() & fs::perms::owner_write, fs::perms::none);
        EXPECT_EQ(folder.Count_Files(), 1);
    }
    {
        POSITION_FOLDER folder(false);
        const fs::path real = folder.Scratch.Path() / "Projekt" / "Stoss_03.INP";
        fs::create_directories(real.parent_path());
        Write_File(real, "old");
        fs::create_symlink(fs::path("Projekt") / "Stoss_03.INP", folder.Path("_03.INP"));
        Set_End_Plate_Defaults(&Cur_End_Plate);
        Convert_Position_to_Sheet_Units(&Cur_End_Plate); // the editor holds the record in sheet units
        ASSERT_EQ(Save_Position_Data(0), 0);
        EXPECT_TRUE(fs::is_symlink(folder.Path("_03.INP")));
        EXPECT_NE(Read_File(real), "old");
        EXPECT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded) << "the link reads the saved data";
        EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator{}), 1)
            << "nothing is left beside the file";
    }
}

// 10,001 combinations were saved, which the reader refuses; its "Lesefehler" set the default joint, which the next
// save wrote over the position.
TEST(POSITION_FILES, TheWriterKeepsToTheReadersLimitAndAFailedReadIsNeverSavedOver)
{
    POSITION_FOLDER folder(false);
    Set_End_Plate_Defaults(&Cur_End_Plate);
    Convert_Position_to_Sheet_Units(&Cur_End_Plate); // the editor holds the record in sheet units
    Alloc_Load_Combinations(&Cur_End_Plate, Max_Load_Combinations);
    ASSERT_EQ(Save_Position_Data(0), 0);
    const std::string saved = Read_File(folder.Path("_03.INP"));
    ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
    EXPECT_EQ(Cur_End_Plate.Combinations.size(), std::size_t(Max_Load_Combinations));
    {
        Alloc_Load_Combinations(&Cur_End_Plate, Max_Load_Combinations + 1);
        MESSAGE_BOX_RECORDER recorder;
        EXPECT_EQ(Save_Position_Data(0), 1);
        EXPECT_EQ(Read_File(folder.Path("_03.INP")), saved) << "the file keeps its last readable state";
        bool said = false;
        for (const std::string& line : recorder.Lines()) {
            said = said || line.find("nicht gesichert") != std::string::npos;
        }
        EXPECT_TRUE(said);
    }
    // A file that cannot be read stays as it is, whatever the edit does afterwards.
    const std::string unreadable = " 29\n 1 x\n";
    Write_File(folder.Path("_03.INP"), unreadable);
    {
        MESSAGE_BOX_RECORDER recorder;
        ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Defaults_Set);
        EXPECT_EQ(Save_Position_Data(1), 1);
        ASSERT_EQ(recorder.Lines().size(), 2u);
        EXPECT_NE(recorder.Lines()[1].find("nicht überschrieben"), std::string::npos) << recorder.Lines()[1];
    }
    EXPECT_EQ(Read_File(folder.Path("_03.INP")), unreadable);
}

// The refusal belongs to the file that could not be read: a position opened afterwards (another key) saves, whatever
// was read before it.
TEST(POSITION_FILES, AFailedReadHoldsBackOnlyTheSaveOfItsOwnFile)
{
    {
        POSITION_FOLDER folder(false);
        Write_File(folder.Path("_03.INP"), " 29\n 1 x\n");
        MESSAGE_BOX_RECORDER recorder;
        ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Defaults_Set);
    }
    POSITION_FOLDER other(false);
    other.Key += "b";
    const std::string arguments[] = {"stirnplatte", other.Key, "1", "3", "3", ""};
    const char* pointers[] = {arguments[0].c_str(), arguments[1].c_str(), arguments[2].c_str(),
                              arguments[3].c_str(), arguments[4].c_str(), arguments[5].c_str()};
    Apply_Command_Line(Parse_Command_Line(6, pointers));
    Write_File(other.Path("_03.INP"), "an earlier state");
    Set_End_Plate_Defaults(&Cur_End_Plate);
    Convert_Position_to_Sheet_Units(&Cur_End_Plate);
    MESSAGE_BOX_RECORDER recorder;
    EXPECT_EQ(Save_Position_Data(0), 0);
    EXPECT_NE(Read_File(other.Path("_03.INP")), "an earlier state");
}

TEST(POSITION_FILES, AnExchangeFileWithoutBackupIsKept)
{
    POSITION_FOLDER folder(false); // the editor: the batch road leaves a backup name that is taken alone
    Set_End_Plate_Defaults(&Cur_End_Plate);
    Convert_Position_to_Sheet_Units(&Cur_End_Plate); // the editor holds the record in sheet units
    ASSERT_EQ(Save_Position_Data(0), 0);
    Write_File(folder.Path("_03.XPR"), "section as loaded");
    // The backup cannot be written where a folder of its name stands.
    std::filesystem::create_directory(folder.Path("_03_TMP.XPR"));
    MESSAGE_BOX_RECORDER recorder;
    ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_NE(recorder.Lines()[0].find("Sicherungskopie"), std::string::npos);
    Write_File(folder.Path("_03.XPR"), "section edited");
    Restore_Exchange_Backups();
    EXPECT_EQ(Read_File(folder.Path("_03.XPR")), "section edited");
}

} // namespace
