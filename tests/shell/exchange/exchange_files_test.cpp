// The exchanges through TEMP: the own record exported and imported again, imports that fail and leave the position
// as it was, and the welded connection for the connection program.

#include "support/test_paths.h"

#include "connections/welds/weld_connection.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/load_combinations.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "shell/command_line.h"
#include "shell/exchange/exchange.h"
#include "shell/position_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// A batch position with file number 3 in a scratch folder, TEMP a folder of its own; both names hold blanks.
struct EXCHANGE_FOLDER
{
    // The order of the members matters: Key and Temp are built from Scratch, and the old TEMP is
    // read before the constructor body replaces it.
    SCRATCH_DIR Scratch;
    std::string Key = Scratch.File("Pos 7");
    std::string Temp = Scratch.File("temp dir");
    const char* Previous_Temp = std::getenv("TEMP");
    // A copy, because the pointer from getenv may no longer hold the old text once TEMP has been
    // set anew. Previous_Temp itself is afterwards only tested for null, which tells an unset TEMP
    // from an empty one.
    std::string Kept_Temp = Previous_Temp != nullptr ? Previous_Temp : "";

    EXCHANGE_FOLDER()
    {
        std::filesystem::create_directory(Temp);
        NVOSetEnv("TEMP", Temp.c_str(), 1);
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").c_str(), 1);
        NVOSetEnv("DRAM", Scratch.Path().c_str(), 1);
        // The file number 3 becomes the "_03" that Section_File() appends to the key, so the two
        // must be changed together. The last word asks for the batch road.
        const char* arguments[] = {"stirnplatte", Key.c_str(), "1", "3", "3", "-refresh"};
        Apply_Command_Line(Parse_Command_Line(6, arguments));
        Set_End_Plate_Defaults(&Cur_End_Plate);
        // The combinations must be allocated before entry 1 is filled. The name and the three
        // different forces let the tests recognise this entry after an exchange.
        Alloc_Load_Combinations(&Cur_End_Plate, 2);
        std::strcpy(Cur_End_Plate.Combinations[1].Name, "Wind links");
        Cur_End_Plate.Combinations[1].N = 40e3;
        Cur_End_Plate.Combinations[1].M_y = 12e6;
        Cur_End_Plate.Combinations[1].V_z = -8e3;
    }
    ~EXCHANGE_FOLDER()
    {
        // the scratch folders of later tests are made under TEMP
        if (Previous_Temp != nullptr) {
            setenv("TEMP", Kept_Temp.c_str(), 1);
        } else {
            unsetenv("TEMP");
        }
        // These are globals of the program and would otherwise carry over into the next test in
        // the same process.
        Batch_Mode = 0;
        Data_Imported = 0;
    }
    std::string In_Temp(const char* name) const { return Temp + "/" + name; }
    std::string Section_File() const { return Key + "_03.XPR"; }
};

// Gives the current position as the text of its record, so that one string comparison covers every
// value the record holds. The text goes through an unnamed temporary file, which disappears when
// the pointer closes it.
std::string Record_Text()
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    Write_End_Plate_Record(file.get(), &Cur_End_Plate);
    // A stream opened for update must be repositioned between writing and reading; this also takes
    // it back to the first character.
    std::rewind(file.get());
    std::string text;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
        text += static_cast<char>(c);
    }
    return text;
}

// Looks for part of a message within single lines, so a text split over two lines is not found.
// With no lines recorded the result is false.
bool Contains(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(OWN_DATA_EXCHANGE, A_position_exported_and_imported_is_the_same)
{
    EXCHANGE_FOLDER folder;
    MESSAGE_BOX_RECORDER boxes;
    Write_File(folder.Section_File(), "Querschnitt A");
    // What a save and a load of the position give is what an import of its export must give.
    ASSERT_EQ(Save_Position_Data(0), 0);
    ASSERT_EQ(Load_Position_Data(), LOAD_RESULT::Loaded);
    // Taken after the save and load, so any rounding in the file's number format is already in the
    // text that the import is compared with.
    const std::string exported = Record_Text();
    ASSERT_EQ(Export_Own_Data(), EXCHANGE_DONE);
    EXPECT_TRUE(Contains(boxes.Lines(), "erfolgreich exportiert"));
    EXPECT_TRUE(Contains(boxes.Lines(), folder.In_Temp(Own_Export_Name))) << "the box names the file written";
    EXPECT_EQ(Read_File(folder.In_Temp(Own_Export_Section_Name)), "Querschnitt A");

    // Another joint and another section in the position, then the import.
    Cur_End_Plate.Plate.T = 30.0;
    // Five combinations in place of two, so the import has to bring back the count as well as the
    // values.
    Alloc_Load_Combinations(&Cur_End_Plate, 5);
    // The section is a file beside the position and not part of the record text, so it is changed
    // and checked separately.
    Write_File(folder.Section_File(), "Querschnitt B");
    ASSERT_EQ(Import_Own_Data(), EXCHANGE_DONE);
    EXPECT_TRUE(Contains(boxes.Lines(), "erfolgreich importiert"));
    EXPECT_EQ(Record_Text(), exported);
    EXPECT_EQ(Cur_End_Plate.Combination_Count, 2);
    EXPECT_STREQ(Cur_End_Plate.Combinations[1].Name, "Wind links");
    EXPECT_EQ(Read_File(folder.Section_File()), "Querschnitt A");
}

TEST(OWN_DATA_EXCHANGE, A_failed_import_says_why_and_leaves_the_position)
{
    EXCHANGE_FOLDER folder;
    Write_File(folder.Section_File(), "Querschnitt der Position");
    const std::string before = Record_Text();
    struct CASE
    {
        const char* record; ///< null: no export file
        const char* reason;
    };
    const CASE cases[] = {
        {nullptr, "Fehler bei der Dateiöffnung"},
        {" 29\n 1 kaputt\n", "Die Daten können nicht gelesen werden"},
        {"", "Die Daten können nicht gelesen werden"},
        {" -1\n", "Die Exportdatei enthält keinen Anschluss"}, // not the default joint in place of the position's
        {" 29\n 0 1 0.1 1 1 1 1 0 1\n", "Zeile 2: \"0.1\" ist kein gültiger Wert"},
    };
    for (const CASE& c : cases) {
        // Clears what the previous case left, so that a case with a null record really finds no
        // export file.
        std::filesystem::remove(folder.In_Temp(Own_Export_Name));
        if (c.record != nullptr) {
            Write_File(folder.In_Temp(Own_Export_Name), c.record);
        }
        // A readable section is offered in every case. An import that copied it before finding the
        // record faulty would be caught by the last check of the loop.
        Write_File(folder.In_Temp(Own_Export_Section_Name), "fremder Querschnitt");
        // A new recorder for each case, so that a message from an earlier one cannot satisfy the
        // check.
        MESSAGE_BOX_RECORDER boxes;
        EXPECT_EQ(Import_Own_Data(), EXCHANGE_FAILED);
        EXPECT_TRUE(Contains(boxes.Lines(), c.reason)) << c.reason;
        EXPECT_EQ(Record_Text(), before);
        EXPECT_EQ(Read_File(folder.Section_File()), "Querschnitt der Position");
    }
    // A value beyond its page: the line, the word and the field are named, as when the position is loaded.
    std::string damaged = before;
    const std::string moisture = " 25.000000 2 0.000000 0.000000 0.000000 0.000000\n";
    // Guards the replacement below: if the record were written in another format, find would give
    // npos and replace would throw instead of showing the text.
    ASSERT_NE(damaged.find(moisture), std::string::npos) << damaged;
    // Only the last number of the line changes: 1e5 is a well-formed number but lies above the
    // limit of 9999.9, so the range is tested and not the reading of digits.
    damaged.replace(damaged.find(moisture), moisture.size(), " 25.000000 2 0.000000 0.000000 0.000000 1e5\n");
    Write_File(folder.In_Temp(Own_Export_Name), damaged);
    {
        // The block ends this recorder's life before the next one is made.
        MESSAGE_BOX_RECORDER boxes;
        EXPECT_EQ(Import_Own_Data(), EXCHANGE_FAILED);
        EXPECT_TRUE(Contains(boxes.Lines(), "\"1e5\" ist kein gültiger Wert (Feuchtigkeitsgehalt p_p: 0 bis 9999.9 %)"))
            << ::testing::PrintToString(boxes.Lines());
        EXPECT_EQ(Record_Text(), before);
    }
    NVOSetEnv("TEMP", "", 1);
    MESSAGE_BOX_RECORDER boxes;
    EXPECT_EQ(Import_Own_Data(), EXCHANGE_FAILED);
    EXPECT_TRUE(Contains(boxes.Lines(), "nicht importiert werden"));
    // The same recorder takes the messages of both calls. The texts searched for differ in
    // "importiert" and "exportiert", so the import's box cannot pass for the export's.
    EXPECT_EQ(Export_Own_Data(), EXCHANGE_FAILED);
    EXPECT_TRUE(Contains(boxes.Lines(), "nicht exportiert werden"));
}

TEST(OWN_DATA_EXCHANGE, An_export_that_cannot_be_written_is_reported)
{
    EXCHANGE_FOLDER folder;
    // This folder is never created, so a file cannot be opened for writing in it.
    NVOSetEnv("TEMP", (folder.Temp + "/fehlt").c_str(), 1);
    MESSAGE_BOX_RECORDER boxes;
    EXPECT_EQ(Export_Own_Data(), EXCHANGE_FAILED);
    EXPECT_EQ(Export_to_Connection_Program(), EXCHANGE_FAILED);
    // One line for each of the two failed exports: neither stays silent and neither reports twice.
    ASSERT_EQ(boxes.Lines().size(), 2U);
    EXPECT_TRUE(Contains(boxes.Lines(), "nicht exportiert werden"));
}

TEST(CONNECTION_EXPORT, The_connection_program_reads_the_beam_welds_and_forces)
{
    EXCHANGE_FOLDER folder;
    Write_File(folder.Section_File(), "Querschnitt A");
    MESSAGE_BOX_RECORDER boxes;
    ASSERT_EQ(Export_to_Connection_Program(), EXCHANGE_DONE);
    EXPECT_TRUE(Contains(boxes.Lines(), "keine Einzelnähte entfernt"));
    EXPECT_EQ(Read_File(folder.In_Temp(Connection_Export_Section_Name)), "Querschnitt A");

    // The file is read back with the reader for weld connections, so the test checks the values
    // that reader obtains and does not depend on the layout of the text. The pointer closes the
    // file, and does nothing if the opening failed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(folder.In_Temp(Connection_Export_Name).c_str(), "r"), std::fclose);
    ASSERT_NE(file, nullptr);
    WELD_CONNECTION connection;
    ASSERT_EQ(Read_Weld_Connection(file.get(), &connection), Weld_Connection_Read_Ok);
    // Must hold before entry 1 is read below. The combinations keep their places: entry 1 of the
    // position is load case 1 of the connection.
    ASSERT_EQ(connection.load_case_count, 2);
    EXPECT_STREQ(connection.load_cases[1].name, "Wind links");
    EXPECT_DOUBLE_EQ(connection.load_cases[1].N, 40e3);
    EXPECT_DOUBLE_EQ(connection.load_cases[1].M_y, 12e6);
    EXPECT_DOUBLE_EQ(connection.load_cases[1].V_z, -8e3);
    EXPECT_EQ(connection.geometry.all_round, 1);
    // Throat, plate thickness and profile type come from the defaults, so they are compared with
    // the position itself and the test still holds when a default changes.
    EXPECT_DOUBLE_EQ(connection.geometry.a_w1, Cur_End_Plate.Weld.Throat);
    EXPECT_DOUBLE_EQ(connection.geometry.plate.T, Cur_End_Plate.Plate.T);
    EXPECT_EQ(connection.geometry.profile.type, Cur_End_Plate.Profile.type);
    EXPECT_EQ(connection.weld_method, 1);
}

} // namespace
