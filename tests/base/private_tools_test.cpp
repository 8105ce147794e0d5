/*
 * Checks the small tools around text, files and versions: console traces and timers, fixed-size
 * copies, German wording of numbers, version dates, text replacement and file times. Tests that
 * need files create them in a scratch folder, and those that steer a tool by an environment
 * variable remove it at the end. Tracing, timing and the last version date are remembered between
 * calls, so the order of the steps within a test matters. Failures are reported by return values
 * such as -1, 0 or null, and these are checked along with the normal results.
 */
#include "base/file_times.h"
#include "base/german_words.h"
#include "base/installed_programs.h"
#include "base/program_version.h"
#include "base/text_copy.h"
#include "base/text_output.h"
#include "base/text_replace.h"
#include "base/timing.h"
#include "base/version_dates.h"
#include "host/system/environment.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

TEST(TextOutput, NumericDiagnosticsReachTheConsoleOnlyWhenAsked)
{
    // Cleared first so that a setting from the surrounding shell cannot fail the silent half. The
    // second half also shows that the variable is read again after the first call and not
    // remembered.
    unsetenv(Numeric_Diagnostics_Variable);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Print_Numeric_Diagnostic("_Line_Outline(%d->%d): rad_l = %.3f\n", 3, 5, 1.5), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    setenv(Numeric_Diagnostics_Variable, "1", 1);
    ::testing::internal::CaptureStdout();
    Print_Numeric_Diagnostic("_Line_Outline(%d->%d): rad_l = %.3f\n", 3, 5, 1.5);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "_Line_Outline(3->5): rad_l = 1.500\n");
    unsetenv(Numeric_Diagnostics_Variable);
}

TEST(TextOutput, OptionalFileAndConsoleTrace)
{
    EXPECT_EQ(Print_to_Optional_File(nullptr, "%d", 5), 0);
    SCRATCH_DIR scratch;
    std::FILE* file = std::fopen(scratch.File("out.txt").c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The return value is the number of characters written, 5 for 1e-05. The file is closed before
    // it is read back, since the text may still sit in the stream's buffer.
    EXPECT_EQ(Print_to_Optional_File(file, "%g", 0.00001), 5);
    std::fclose(file);
    EXPECT_EQ(Read_File(scratch.Path() / "out.txt"), "1e-05") << "two exponent digits in data";

    ::testing::internal::CaptureStdout();
    Print_Console_Trace("Größe %d\n", 1);
    Disable_Console_Trace();
    EXPECT_EQ(Print_Console_Trace("weg"), 0);
    // The switch outlives this test, so a trace left disabled would silence whatever prints
    // through it afterwards.
    Enable_Console_Trace();
    Set_Timing("an");
    Start_Timer(100);
    Stop_Timer(100, "zu gross");
    Start_Timer(3);
    Stop_Timer(3, "Schritt");
    Set_Timing(nullptr);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Ten bytes, not eight: the two non-ASCII letters take two bytes each in UTF-8.
    EXPECT_EQ(out.substr(0, 10), "Gr\xC3\xB6\xC3\x9F"
                                 "e 1\n");
    // The expected 0.00 seconds hold because nothing runs between start and stop. A pause of 5 ms
    // or more there could show as 0.01.
    EXPECT_NE(out.find("\n>> Rechenzeitmessung aktiviert\n>> Rechenzeit  3:       0.00 sec (Schritt)\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("zu gross"), std::string::npos) << "timer 100 does not exist";
    EXPECT_NE(out.find("deaktiviert"), std::string::npos);
    EXPECT_EQ(Is_Always_True(), 1);
}

TEST(TextCopy, FixedBuffers)
{
    char buffer[8];
    // The filler makes untouched bytes visible: a copy that wrote past its size would overwrite an
    // x.
    std::memset(buffer, 'x', sizeof buffer);
    Copy_String_Zero_Filled(buffer, "abc", 1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x') << "size 1 touches one byte";
    Copy_String_Zero_Filled(buffer, "abcdefghij", sizeof buffer);
    EXPECT_STREQ(buffer, "abcdefg");

    // Here the number is the text width without the terminator, so a width of 4 needs 5 bytes of
    // buffer. In Copy_String_Zero_Filled it is the whole buffer, and 8 bytes hold 7 characters.
    Copy_String_Padded(buffer, "ab", 4);
    EXPECT_STREQ(buffer, "ab  ");
    Copy_String_Padded(buffer, "abcdef", 3);
    EXPECT_STREQ(buffer, "abc");
    Copy_String_Padded(buffer, nullptr, 2);
    EXPECT_STREQ(buffer, "  ");

    char text[] = "Wert  \n ";
    // The result is the index of the last character kept, not the length: 3 for the four letters
    // left. A text of blanks only gives -1, and line ends count as blanks.
    EXPECT_EQ(Trim_Trailing_Blanks(text), 3);
    EXPECT_STREQ(text, "Wert");
    char blanks[] = "   ";
    EXPECT_EQ(Trim_Trailing_Blanks(blanks), -1);
    EXPECT_EQ(Trim_Trailing_Blanks(nullptr), 0);
}

TEST(GermanWords, IntegerLists)
{
    struct CASE
    {
        std::vector<int> values;
        const char* text;
    };
    // The last value is set apart for "und" before runs are formed. That is why 1, 2, 3 reads "1
    // bis 2 und 3", while -2 to 0 stays one run when a 9 follows.
    const CASE cases[] = {
        {{1, 3, 5}, "1, 3 und 5"},
        {{2, 3, 4, 6, 7, 8, 10}, "2 bis 4, 6 bis 8 und 10"},
        {{1, 2, 3}, "1 bis 2 und 3"},
        {{5, 6}, "5 und 6"},
        {{7}, "7"},
        {{-2, -1, 0, 9}, "-2 bis 0 und 9"},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(Format_Int_List(static_cast<int>(c.values.size()), c.values.data()), c.text);
    }
    EXPECT_STREQ(Format_Int_List(0, nullptr), "");
}

TEST(GermanWords, NumberWords)
{
    struct CASE
    {
        unsigned int n;
        const char* words;
    };
    // The form of one depends on its place: "Eins" at the end, "Ein" before hundert, tausend and
    // und, "Eine" before million and milliarde. The last two rows mark the upper limit: 4294967285
    // is still spelled out, the next number gives the refusal text.
    const CASE cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {16, "Sechszehn"},
        {21, "Einundzwanzig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {1001, "Eintausendeins"},
        {21000, "Einundzwanzigtausend"},
        {1000000, "Einemillion"},
        {1500000, "Einemillionfünfhunderttausend"},
        {2000000, "Zweimillionen"},
        {1000000000, "Einemilliarde"},
        {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausendzweihundertfü"
                      "nfundachtzig"},
        {4294967286u, "Zahl zu gross"},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(Format_Number_Word(c.n), c.words) << c.n;
    }
    // Words outside a table's range come back as an error text, not as null, so they can be joined
    // without a check. Tens begin at twenty because 10 to 19 have unit words of their own.
    EXPECT_STREQ(Unit_Word(20, 1), "-Fehler-");
    EXPECT_STREQ(Tens_Word(1), "-Fehler-");
    EXPECT_STREQ(Format_Count_Word(5), "fünf");
    EXPECT_STREQ(Format_Count_Word(0), "keiner");
    EXPECT_STREQ(Format_Count_Word(12), "12");
}

TEST(VersionDates, ParsedBehindTheLastBlank)
{
    // Starting at -1 shows that the parser writes both numbers even when it finds no date and sets
    // them to 0.
    int first = -1;
    int second = -1;
    // Room for three letters and the terminator.
    char word[4];
    // The blank at the very end is skipped; otherwise the part behind the last blank would be
    // empty.
    Parse_Version_Date("K7-EC314 Version 2.1 03.2024.Mar ", &first, &second, word);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2024);
    EXPECT_STREQ(word, "Mar");
    Parse_Version_Date("ohne Datum", &first, &second, word);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(word, "???");

    EXPECT_EQ(Compare_Version_Dates("V 04.2024", "V 03.2024"), 1) << "the first numbers decide at equal years";
    EXPECT_EQ(Compare_Version_Dates("V 12.2023", "V 01.2024"), -1);
    // With both numbers equal the trailing word decides, compared as text.
    EXPECT_EQ(Compare_Version_Dates("V 01.2024.abc", "V 01.2024.abd"), -1);
    EXPECT_EQ(Compare_Version_Dates("V 01.2024", "V 01.2024"), 0);
}

TEST(VersionDates, ReadFromTheProgramFolderWithPatchesAndMemory)
{
    SCRATCH_DIR scratch;
    std::filesystem::create_directories(scratch.Path() / "K7-EC314");
    // The characters behind "<" replace as many at the end of the first line: 26 over the last two
    // digits turns 2025 into 2026. The carriage return has to be gone by then, or the patch would
    // land one place off.
    Write_File(scratch.Path() / "K7-EC314" / "VERSION", "K7-EC314 Stirnplatte 1.0 03.2025\r\nPatch <26\n");
    NVOSetEnv("EXEC", scratch.Path().c_str(), 1);
    EXPECT_STREQ(Read_Program_Version("K7-EC314"), "K7-EC314 Stirnplatte 1.0 03.2026") << "a later '<' patches the end";
    EXPECT_EQ(Read_Version_Date("K7-EC314"), 2026);
    EXPECT_EQ(Read_Program_Version("K7-EC399"), nullptr);
    // This relies on the successful read just above. A program that cannot be read is therefore
    // not told apart from one with the same date.
    EXPECT_EQ(Read_Version_Date("K7-EC399"), 2026) << "an unreadable text answers the previous result";
    Write_File(scratch.Path() / "K7-EC314" / "VERSION", "ohne\n");
    // A file that can be read but holds no date does reset the result, unlike a missing one.
    EXPECT_EQ(Read_Version_Date("K7-EC314"), 0) << "no blank, no date";
    NVOUnsetEnv("EXEC");
}

TEST(TextReplace, RewritesBesideAndKeepsTheFileOnFailure)
{
    SCRATCH_DIR scratch;
    const std::string path = scratch.File("liste.txt");
    const std::string long_line = std::string(1020, 'a') + "ALT" + std::string(5000, 'b');
    Write_File(path, "ALT und ALTALT\r\n" + long_line + "\nkein\n");
    ::chmod(path.c_str(), 0640);

    // One match stands alone, two touch each other and one lies deep in the long line, which makes
    // 4. The replacement is longer than the search text, so the file grows.
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "ALT", "NEUER"), 4)
        << "also across the 1023rd character of a long line";
    EXPECT_EQ(Read_File(path),
              "NEUER und NEUERNEUER\r\n" + std::string(1020, 'a') + "NEUER" + std::string(5000, 'b') + "\nkein\n");
    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask removes the file type bits, which st_mode carries as well.
    EXPECT_EQ(status.st_mode & 0777, 0640u) << "the rewritten file keeps its permissions";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1) << "nothing left beside";

    // An empty search text would match everywhere, so it counts as nothing to replace. A null text
    // is an error instead.
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "", "x"), 0);
    EXPECT_EQ(Replace_Text_in_File(scratch.File("fehlt.txt").c_str(), "a", "b"), -1);
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), nullptr, "b"), -1);
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "NEUERNEUER", "N"), 1);
}

TEST(FileTimes, ModificationTimes)
{
    SCRATCH_DIR scratch;
    const std::string path = scratch.File("a.txt");
    Write_File(path, "x");
    const std::int32_t modified = Get_File_Modification_Time(path.c_str());
    EXPECT_GT(modified, 0);
    EXPECT_EQ(Is_File_Newer(path.c_str(), modified - 1), 1);
    // Newer is meant strictly: a file with exactly the given time does not count.
    EXPECT_EQ(Is_File_Newer(path.c_str(), modified), 0);
    EXPECT_EQ(Get_File_Modification_Time(scratch.File("fehlt").c_str()), -1);
    // The missing file's mark of -1 is greater than -5, so a bare comparison would call it newer.
    // Absence has to be checked first.
    EXPECT_EQ(Is_File_Newer(scratch.File("fehlt").c_str(), -5), 0);
}

} // namespace
