/*
 * Checks a versioned text format for data sets and the backup files built around it. A Begin call
 * takes a stream and a version, and the value calls after it work on that stream without naming
 * it, so they must follow in the order in which the values were written. Nested structures push
 * their own version on a stack of limited depth, and the version on top decides whether a field is
 * read or takes its default. The backup tests register a reader and a writer, then change
 * Current_Data to make the stored and the current state differ.
 */
#include "base/counted_memory.h"
#include "base/data_set_backups.h"
#include "base/data_set_files.h"
#include "host/sheets/message_box_recorder.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// A data-set file in a scratch folder, written by the test and then read.
class DATA_SET_FILE
{
  public:
    DATA_SET_FILE() : path_(scratch_.File("daten.txt")) {}
    ~DATA_SET_FILE() { Close(); }
    DATA_SET_FILE(const DATA_SET_FILE&) = delete;
    DATA_SET_FILE& operator=(const DATA_SET_FILE&) = delete;

    // The stream stays owned by this object and is valid until the next opening, Close or Bytes.
    std::FILE* Open_for_Writing() { return Reopen("w"); }
    std::FILE* Open_for_Reading() { return Reopen("r"); }
    std::FILE* Open_with(const std::string& bytes)
    {
        // The old stream is closed before the file is rewritten, so that no buffered output can
        // reach the new contents later.
        Close();
        Write_File(path_, bytes);
        return Reopen("r");
    }
    void Close()
    {
        if (stream_ != nullptr) {
            std::fclose(stream_);
            // Setting null makes closing repeatable, which is needed because Bytes closes and the
            // destructor closes again.
            stream_ = nullptr;
        }
    }
    std::string Bytes()
    {
        // Closing flushes the buffered output; without it the file could be read incomplete.
        Close();
        return Read_File(path_);
    }

  private:
    std::FILE* Reopen(const char* mode)
    {
        Close();
        stream_ = std::fopen(path_.c_str(), mode);
        return stream_;
    }
    // Must stay declared before path_: members are initialised in the order of declaration, and
    // the constructor derives path_ from this one.
    SCRATCH_DIR scratch_;
    std::string path_;
    std::FILE* stream_ = nullptr;
};

TEST(DataSetFiles, ValuesRoundTripAndNewFieldsTakeTheirDefaults)
{
    DATA_SET_FILE file;
    ASSERT_EQ(Begin_Data_Set_Write(file.Open_for_Writing(), 3), 0);
    const char letter = 'A';
    const double number = 1.5e-7;
    const int count = -42;
    EXPECT_EQ(Write_Typed_Value(&letter, Data_Type_Char), 0);
    // Opens a nested structure of version 2 within the data set of version 3; the values that
    // follow belong to it.
    EXPECT_EQ(Write_Structure_Version(2), 0);
    EXPECT_EQ(Write_Typed_Value(&number, Data_Type_Double), 0);
    EXPECT_EQ(Write_Typed_Value(&count, Data_Type_Int), 0);
    EXPECT_EQ(Write_Typed_Value("IPE300", Data_Type_Word), 0);
    EXPECT_EQ(Write_Typed_Value("Stahl S 235", Data_Type_Text), 0);
    // An empty text would leave no token to read back, so a marker is written in its place.
    EXPECT_EQ(Write_Typed_Value("", Data_Type_Text), 0);
    EXPECT_EQ(Write_Long_Text("zwei\nZeilen"), 0);
    EXPECT_EQ(Write_Data_Comment("Ende"), 0);
    EXPECT_EQ(End_Data_Line(), 0);
    const std::string bytes = file.Bytes();
    EXPECT_NE(bytes.find(" 1.500000e-07 "), std::string::npos) << "two exponent digits";
    // Blanks inside a text are stored as the byte 0x8C, which keeps the text a single token. The
    // literal is split because the digits 235 would otherwise be taken as part of the hexadecimal
    // escape.
    EXPECT_NE(bytes.find(" Stahl\x8CS\x8C"
                         "235 "),
              std::string::npos);
    EXPECT_NE(bytes.find(" !\xA7$%&/()=? "), std::string::npos) << "the empty text's marker";

    ASSERT_EQ(Begin_Data_Set_Read(file.Open_for_Reading(), 3), 0);
    char c = 0;
    double d = 0;
    int i = 0;
    char word[Data_Word_Limit + 1];
    char text[Data_Word_Limit + 1];
    // The third argument is the version that introduced the field. The field is read when the
    // stored version has reached it; otherwise the fourth argument is used and the input stays
    // where it is.
    EXPECT_EQ(Read_Versioned_Value(&c, Data_Type_Char, 1, 0), 0);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(Read_Structure_Version(2), 0);
    EXPECT_EQ(Get_Stored_Version(), 2);
    EXPECT_EQ(Read_Versioned_Value(&d, Data_Type_Double, 4, 9.5), 0);
    EXPECT_EQ(d, 9.5) << "introduced in version 4: the default, and no input consumed";
    // Gets the number that the call before left unread, since the stored version 2 has reached 2.
    EXPECT_EQ(Read_Versioned_Value(&d, Data_Type_Double, 2, 0), 0);
    EXPECT_EQ(d, 1.5e-7);
    EXPECT_EQ(Read_Versioned_Int_or_Default(1, 0), -42);
    EXPECT_EQ(Read_Versioned_Value(&i, Data_Type_Int, 7, -2.5), 0);
    EXPECT_EQ(i, -3) << "rounded half away from zero";
    EXPECT_EQ(Read_Versioned_Value(word, Data_Type_Word, 2, 0), 0);
    EXPECT_STREQ(word, "IPE300");
    // 2.004 rounds to 2.00, so the field counts as present in version 2.
    EXPECT_EQ(Read_Versioned_Text(text, 2.004, "alt"), 0);
    EXPECT_STREQ(text, "Stahl S 235") << "equal versions at 2 decimals";
    // The marker written for the empty text comes back as an empty string.
    EXPECT_EQ(Read_Versioned_Text(text, 1, nullptr), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(Read_Versioned_Text(text, 3, "alt"), 0);
    EXPECT_STREQ(text, "alt");

    char* long_text = nullptr;
    EXPECT_EQ(Read_Versioned_Long_Text(&long_text, 1, nullptr), 0);
    EXPECT_STREQ(long_text, "zwei\nZeilen");
    // The text was allocated for the caller, who releases it with the counted heap.
    Free_Counted(long_text);
    EXPECT_EQ(Skip_Value(Data_Type_Int), 1) << "only the comment is left";
    // Leaving the structure makes the version of the data set current again.
    End_Structure_Version();
    EXPECT_EQ(Get_Stored_Version(), 3);
}

TEST(DataSetFiles, VersionsDecideWhetherToRead)
{
    MESSAGE_BOX_RECORDER recorder;
    DATA_SET_FILE file;
    // A negative version is answered with -1 and a missing one with 1, both without a message; a
    // version newer than the program's gives 2 and shows one.
    EXPECT_EQ(Begin_Data_Set_Read(file.Open_with(" -1.0  # Datenversionsnummer\n"), 3), -1);
    EXPECT_EQ(Begin_Data_Set_Read(file.Open_with("# nichts\n"), 3), 1);
    EXPECT_TRUE(recorder.Messages().empty());
    EXPECT_EQ(Begin_Data_Set_Read(file.Open_with(" 4.0\n"), 3), 2);
    EXPECT_EQ(recorder.Lines(), std::vector<std::string>{"Alte Programmversion -> kann Daten nicht lesen!"});
    // After the data set's own 3, the numbers 1, 1 and 9 serve as nested versions; 9 exceeds the
    // supported 1 and is refused with 2.
    EXPECT_EQ(Begin_Data_Set_Read(file.Open_with(" 3 1 1 9\n"), 3), 0);
    EXPECT_EQ(Read_Structure_Version(1), 0);
    EXPECT_EQ(Read_Structure_Version(1), 0);
    EXPECT_EQ(Read_Structure_Version(1), 2);
}

TEST(DataSetFiles, BadInputGivesTheErrorResult)
{
    DATA_SET_FILE file;
    std::string nested = " 1\n";
    // The data set's version takes level 0, so the loop below uses up one number less than is
    // written here. The number left over ensures that the next call fails on the depth and not on
    // the end of the input.
    for (int level = 0; level < Data_Set_Level_Limit; ++level) {
        nested += " 1";
    }
    ASSERT_EQ(Begin_Data_Set_Read(file.Open_with(nested), 1), 0);
    for (int level = 1; level < Data_Set_Level_Limit; ++level) {
        ASSERT_EQ(Read_Structure_Version(1), 0) << level;
    }
    EXPECT_EQ(Read_Structure_Version(1), 1) << "no 21st level";
    EXPECT_EQ(Push_Structure_Version(0), 1);
    // The two refused calls did not change the level.
    EXPECT_EQ(Get_Data_Set_Level(), Data_Set_Level_Limit - 1);
    // Gives one level back, so that the same push now succeeds.
    End_Structure_Version();
    EXPECT_EQ(Push_Structure_Version(0), 0) << "a level without a stored version";
    EXPECT_EQ(Get_Stored_Version(), 0);

    char word[Data_Word_Limit + 1];
    ASSERT_EQ(Begin_Data_Set_Read(file.Open_with(" 1 " + std::string(300, 'w') + " kurz"), 1), 0);
    EXPECT_EQ(Read_Versioned_Value(word, Data_Type_Word, 1, 0), 1) << "a word beyond 254 characters";

    char* text = Strdup_Counted("alt");
    ASSERT_EQ(Begin_Data_Set_Read(file.Open_with(" 1 2000000 xyz"), 1), 0);
    // A long text is stored as its length followed by its characters. On failure the pointer is
    // null, not the old text, so the caller has nothing to release.
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 1, nullptr), 1);
    EXPECT_EQ(text, nullptr) << "the old text was released and nothing read";
    // Ten characters are announced and three are there; the partial text is not handed out.
    ASSERT_EQ(Begin_Data_Set_Read(file.Open_with(" 1 10 abc"), 1), 0);
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 1, nullptr), 1) << "a short read";
    EXPECT_EQ(text, nullptr);
    ASSERT_EQ(Begin_Data_Set_Read(file.Open_with(" 1 -3 abc"), 1), 0);
    EXPECT_EQ(Read_Versioned_Long_Text(&text, 1, nullptr), 1);

    int i = 0;
    double d = 0;
    // The four failing reads share one input. The number out of range is used up by its failed
    // call, or the double read after it would accept it.
    ASSERT_EQ(Begin_Data_Set_Read(file.Open_with(" 1 99999999999 x"), 1), 0);
    EXPECT_EQ(Read_Versioned_Value(&i, Data_Type_Int, 1, 0), 1) << "beyond the int range";
    EXPECT_EQ(Read_Versioned_Value(&d, Data_Type_Double, 1, 0), 1) << "no number";
    EXPECT_EQ(Read_Versioned_Value(&d, 'q', 1, 0), 1) << "no type";
    EXPECT_EQ(Read_Versioned_Value(&d, Data_Type_Double, 1, 0), 1) << "the end of the file";
}

TEST(DataSetFiles, UnreadableValuesAreNotWritten)
{
    DATA_SET_FILE file;
    ASSERT_EQ(Begin_Data_Set_Write(file.Open_for_Writing(), 1), 0);
    const char blank = ' ';
    // Refused because the value could not be read back as one token: a blank would split the word,
    // an empty word would vanish. The comparison of the bytes below shows that refused values
    // leave no trace in the file.
    EXPECT_EQ(Write_Typed_Value("zwei Worte", Data_Type_Word), 1);
    EXPECT_EQ(Write_Typed_Value("", Data_Type_Word), 1);
    EXPECT_EQ(Write_Typed_Value(&blank, Data_Type_Char), 1);
    // 255 characters are one more than Data_Word_Limit allows.
    EXPECT_EQ(Write_Typed_Value(std::string(255, 't').c_str(), Data_Type_Text), 1);
    EXPECT_EQ(Write_Typed_Value("Zeile\nZeile", Data_Type_Text), 1);
    EXPECT_EQ(Write_Typed_Value(&blank, 'x'), 1);
    // Placeholders keep the sequence of values intact, with -1 for a number and *** for a text.
    EXPECT_EQ(Write_Placeholder_Value(Data_Type_Double), 0);
    EXPECT_EQ(Write_Placeholder_Value(Data_Type_Text), 0);
    EXPECT_EQ(file.Bytes(), " 1.000000  # Datenversionsnummer\n -1.000000e+00  *** ");

    char text[Data_Word_Limit + 1] = "";
    // The result is the length of the text afterwards: 10 for the marker, and 0 when the marker is
    // turned back into an empty text.
    EXPECT_EQ(Blanks_to_Marker(text), 10);
    EXPECT_STREQ(text, Empty_Text_Marker);
    EXPECT_EQ(Marker_to_Blanks(text), 0);
    std::strcpy(text, " ");
    EXPECT_EQ(Marker_to_Blanks(text), 0) << "a single blank is the empty text";
}

/// The current data of the backup tests, written by the writer and read by the reader.
std::string Current_Data = "Daten 1\n";
std::string Data_Read;
// Set to 1 by a test to play a reader that cannot make sense of the data.
int Reader_Result = 0;

int Test_Writer(std::FILE* stream)
{
    return std::fputs(Current_Data.c_str(), stream) >= 0 ? 0 : 1;
}

// Leaves the stream open, as the reader registered in the fixture; Owning_Reader is the variant
// for the calls that pass a reader along.
int Test_Reader(std::FILE* stream)
{
    char line[64] = "";
    Data_Read = std::fgets(line, sizeof line, stream) != nullptr ? line : "";
    return Reader_Result;
}

int Owning_Reader(std::FILE* stream)
{
    const int result = Test_Reader(stream);
    // Closing falls to the reader in the calls ending in with_Reader.
    std::fclose(stream);
    return result;
}

class DataSetBackups : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The slash is needed because file names are appended to the folder as plain text.
        folder = scratch.Path().string() + "/";
        // The names and functions are kept between calls, so they are set anew for the scratch
        // folder of each test.
        Set_Backup_Names_in_Dir(Test_Reader, Test_Writer, folder.c_str(), "pos", "pos.dat", nullptr);
        Current_Data = "Daten 1\n";
        Reader_Result = 0;
        Data_Read.clear();
    }
    SCRATCH_DIR scratch;
    std::string folder;
    MESSAGE_BOX_RECORDER recorder;
};

TEST_F(DataSetBackups, FileComparison)
{
    Write_File(scratch.Path() / "a", "abc");
    Write_File(scratch.Path() / "b", "abcd");
    EXPECT_EQ(Compare_Files(scratch.File("a").c_str(), scratch.File("a").c_str()), 0);
    // The files agree over the whole length of the shorter one, so the comparison has to notice
    // the differing end.
    EXPECT_EQ(Files_Differ(scratch.File("a").c_str(), scratch.File("b").c_str()), 1) << "one byte more";
    // A file that is missing counts as different.
    EXPECT_EQ(Compare_Files(scratch.File("a").c_str(), scratch.File("fehlt").c_str()), 1);
    // The target comes first and the source second.
    EXPECT_EQ(Copy_Data_File(scratch.File("c").c_str(), scratch.File("b").c_str()), 0);
    EXPECT_EQ(Compare_Files(scratch.File("c").c_str(), scratch.File("b").c_str()), 0);
    EXPECT_EQ(Copy_Data_File(scratch.File("c").c_str(), scratch.File("fehlt").c_str()), 1);
}

TEST_F(DataSetBackups, WrittenComparedReadAndRemoved)
{
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(Write_Backup(), 0);
    EXPECT_EQ(Read_File(folder + "pos.bak"), "Daten 1\n");
    EXPECT_EQ(Compare_Backup_with_Current_Data(), 0);
    // Changes what the writer produces while the backup on disk keeps the old line, so the two now
    // differ.
    Current_Data = "Daten 2\n";
    EXPECT_EQ(Compare_Backup_with_Current_Data(), 1);
    EXPECT_EQ(Read_Backup_with_Reader(Owning_Reader), 0);
    EXPECT_EQ(Data_Read, "Daten 1\n");
    EXPECT_EQ(Compare_Reference_with_Current_Data(), 1) << "no reference file yet";
    // Writes the file registered as the reference in SetUp, which makes the comparison after it
    // succeed.
    EXPECT_EQ(Write_Backup_to_Path((folder + "pos.dat").c_str()), 0);
    EXPECT_EQ(Compare_Reference_with_Current_Data(), 0);
    EXPECT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Compare_Calc_Backup_with_Current_Data(), 0);
    EXPECT_EQ(Read_Calc_Backup_with_Reader(Owning_Reader), 0);
    EXPECT_EQ(Read_File_with_Reader(Owning_Reader, (folder + "fehlt").c_str()), 1);

    Remove_All_Backups();
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "pos.clcbak"));
    EXPECT_FALSE(std::filesystem::exists(folder + "pos.cmp"));
}

TEST_F(DataSetBackups, TemporaryBackupOfferedAfterAnIrregularEnd)
{
    EXPECT_EQ(Offer_Temporary_Backup(), 0) << "no backup, no question";
    Write_Backup();
    // A backup equal to the current data has nothing to offer, so it is deleted without a
    // question.
    EXPECT_EQ(Offer_Temporary_Backup(), 0);
    EXPECT_TRUE(recorder.Messages().empty()) << "the backup equals the current data";
    EXPECT_EQ(Backup_Exists(), 0);

    Write_Backup();
    Current_Data = "Daten 2\n";
    // No answer is queued, and the recorder then answers yes: the reader receives the backup,
    // which is removed afterwards.
    EXPECT_EQ(Offer_Temporary_Backup(), 0);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].Box.Lines.back(), "älteren regulären Sicherung geladen werden?");
    EXPECT_EQ(Data_Read, "Daten 1\n") << "answered yes: the backup was loaded";
    EXPECT_EQ(Backup_Exists(), 0);

    Current_Data = "Daten 1\n";
    Write_Backup();
    Current_Data = "Daten 3\n";
    // The backup is found and differs, but the reader reports failure; that gives the result 1 and
    // an error message.
    Reader_Result = 1;
    EXPECT_EQ(Offer_Temporary_Backup(), 1);
    EXPECT_EQ(recorder.Lines().back(), "FEHLER: Datensatz der temporären Sicherung nicht lesbar!");

    Write_Backup();
    recorder.Queue_Answer(ANSWER_NO);
    Data_Read.clear();
    EXPECT_EQ(Offer_Temporary_Backup(), 0);
    EXPECT_EQ(Data_Read, "") << "answered no: the regular data stay";
}

TEST_F(DataSetBackups, NothingTouchedOnceBackupsAreOff)
{
    // Runs in a child process, because switching the backups off holds for the whole process and
    // would disturb other tests. The exit code carries the outcome back: 0 when writing, opening
    // and comparing were all refused and no file appeared.
    EXPECT_EXIT(
        {
            Disable_Backups();
            const bool ok = Write_Backup() == 1 && !std::filesystem::exists(folder + "pos.bak") &&
                            Open_Backup() == nullptr && Compare_Backup_with_Current_Data() == 1;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
