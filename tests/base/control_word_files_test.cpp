/*
 * Checks text files in which a line of '#' and a letter opens a group of number rows, optionally
 * with a label behind each row. Most tests write such a file, read groups from the open stream and
 * compare the values, the labels and the row count; others write groups and read them back.
 * Reading goes forward through the stream, so successive calls yield successive groups. The import
 * and the ring template obtain their file name through an installed callback, for which Test_Sheet
 * answers with the global Sheet_Answer.
 */
#include "base/control_word_files.h"
#include "base/file_sheet.h"
#include "base/ring_section_template.h"
#include "host/sheets/message_box_recorder.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;
using test_support::Write_File;

// Values per row; row r starts at index 6 * r of the flat value array.
constexpr int Forces = 6;
// Bytes per label, terminator included; the label of row r starts at 41 * r.
constexpr int Label_Length = 41;

/// A control-word file written into a scratch folder and opened for reading.
class CONTROL_WORD_FILE
{
  public:
    explicit CONTROL_WORD_FILE(const std::string& bytes)
    {
        Write_File(scratch_.Path() / "lasten.txt", bytes);
        stream_ = std::fopen(scratch_.File("lasten.txt").c_str(), "r");
    }
    // The body runs before the members are destroyed, so the stream is closed while the scratch
    // folder object still exists.
    ~CONTROL_WORD_FILE() { std::fclose(stream_); }
    // A copy would hold the same stream and close it a second time.
    CONTROL_WORD_FILE(const CONTROL_WORD_FILE&) = delete;
    CONTROL_WORD_FILE& operator=(const CONTROL_WORD_FILE&) = delete;
    std::FILE* Stream() const { return stream_; }

  private:
    SCRATCH_DIR scratch_;
    std::FILE* stream_ = nullptr;
};

TEST(ControlWordFiles, RowsWithLabels)
{
    // The lines before "#S", including the whole "#T" group, must be passed over. In the rows a
    // comma is a decimal sign and a semicolon separates, so "1,5;2" gives 1.5 and 2. The second
    // row is spread over three lines, and its label starts after the separators ";; " and keeps
    // its own semicolon and last blank, but not the carriage return.
    CONTROL_WORD_FILE file("#Kommentar 1,5\n9 9\n#T\n8 8\n#S Schnittgrößen\n1,5;2 3 4 5 6 Kombi 1\n\n0.1 2\n3 4\n5 "
                           "6;; Kombi; 2 \r\n#S zweite Gruppe\n7 7 7 7 7 7\n");
    std::vector<double> values(10 * Forces, -1);
    std::vector<char> labels(10 * Label_Length, 'x');
    int rows = -1;
    ASSERT_EQ(Read_Control_Word_Group(file.Stream(), values.data(), Forces, Forces, 10 * Forces, labels.data(),
                                      Label_Length, 'S', &rows),
              1);
    ASSERT_EQ(rows, 2);
    EXPECT_EQ(std::vector<double>(values.begin(), values.begin() + 6), (std::vector<double>{1.5, 2, 3, 4, 5, 6}));
    EXPECT_STREQ(labels.data(), "Kombi 1");
    EXPECT_EQ(values[6], static_cast<double>(0.1f)) << "read in single precision, over several lines";
    EXPECT_STREQ(labels.data() + Label_Length, "Kombi; 2 ");

    // The control line behind the group was left for the next call.
    ASSERT_EQ(Read_Control_Word_Group(file.Stream(), values.data(), Forces, Forces, 10 * Forces, labels.data(),
                                      Label_Length, 'S', &rows),
              1);
    // The second group is stored from the start of the arrays again and replaces the first.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(values[0], 7);
}

TEST(ControlWordFiles, WithoutLabelsALabelEndsTheGroup)
{
    CONTROL_WORD_FILE file("#S\n1,5;2 3 4 5 6 Kombi 1\n7 8 9 10 11 12\n");
    std::vector<double> values(60, 0);
    int rows = -1;
    // With no label buffer the word "Kombi" is a token that is no number. The row before it
    // counts, and the row 7 to 12 is not reached.
    EXPECT_EQ(Read_Control_Word_Group(file.Stream(), values.data(), Forces, Forces, 60, nullptr, 0, 'S', &rows), 1);
    EXPECT_EQ(rows, 1);
}

TEST(ControlWordFiles, RowsStopAtTheCapacity)
{
    std::string text = "#S\n";
    // One row more than fits: 60000 values hold 60000 / 6 = 10000 rows, and reaching that limit
    // still counts as success.
    for (int i = 0; i < 10001; ++i) {
        text += "1 2 3 4 5 6\n";
    }
    CONTROL_WORD_FILE file(text);
    std::vector<double> values(60000, 0);
    int rows = -1;
    EXPECT_EQ(Read_Control_Word_Group(file.Stream(), values.data(), Forces, Forces, 60000, nullptr, 0, 'S', &rows), 1);
    EXPECT_EQ(rows, 10000);
}

TEST(ControlWordFiles, BadCountsAndBadLines)
{
    CONTROL_WORD_FILE file("#S\n1 2\n3 4\n" + std::string(300, '5') + "\n6 7\n");
    double values[8];
    int rows = -1;
    // The two refused calls leave the "#S" line unread, since the third call still finds the
    // group.
    EXPECT_EQ(Read_Control_Word_Group(file.Stream(), values, 21, 21, 100, nullptr, 0, 'S', &rows), 0);
    EXPECT_EQ(rows, -1) << "n above 20 stores nothing";
    EXPECT_EQ(Read_Control_Word_Group(file.Stream(), values, 9, 9, 8, nullptr, 0, 'S', &rows), 0);
    EXPECT_EQ(rows, 0) << "n above the capacity";
    EXPECT_EQ(Read_Control_Word_Group(file.Stream(), values, 2, 2, 8, nullptr, 0, 'S', &rows), 1);
    EXPECT_EQ(rows, 2) << "an over-long line ends the group; the rows before it count";
    EXPECT_EQ(Read_Control_Word_Group(nullptr, values, 2, 2, 8, nullptr, 0, 'S', &rows), 0);
}

TEST(ControlWordFiles, WrittenGroupsReadBackAsColumns)
{
    SCRATCH_DIR scratch;
    const std::string path = scratch.File("punkte.txt");
    std::FILE* out = std::fopen(path.c_str(), "w");
    const double y[] = {1.25, -2};
    const double z[] = {3, 4.5};
    // Two columns of two rows are written from the separate arrays y and z.
    ASSERT_EQ(Write_Control_Word_Group(out, y, z, nullptr, 2, 2, "Berandung"), 1);
    // No rows still give a heading and the closing blank line.
    ASSERT_EQ(Write_Control_Word_Group(out, y, nullptr, nullptr, 1, 0, "leer"), 1);
    // Four columns are refused, and the comparison of the whole file shows that not even the
    // heading was written.
    EXPECT_EQ(Write_Control_Word_Group(out, y, z, nullptr, 4, 2, "x"), 0);
    std::fclose(out);
    EXPECT_EQ(Read_File(path), "#Berandung\n 1.250000 3.000000\n -2.000000 4.500000\n\n#leer\n\n");

    std::FILE* in = std::fopen(path.c_str(), "r");
    double a[2] = {};
    double b[2] = {};
    int rows = 0;
    // The group is found by the first letter of its title, 'B' for "Berandung".
    EXPECT_EQ(Read_Control_Word_Columns(in, a, b, nullptr, 2, &rows, 2, 'B'), 1);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(a[1], -2);
    EXPECT_EQ(b[1], 4.5);
    std::fclose(in);
}

TEST(ControlWordFiles, TrimmedLines)
{
    CONTROL_WORD_FILE file("Wert   \r\n" + std::string(300, 'a') + "\nnach");
    EXPECT_STREQ(Read_Trimmed_Line(file.Stream(), 80), "Wert");
    // Even with a limit of 1000 a line yields at most 255 characters; the other 45 are discarded,
    // as the next call returns "nach".
    EXPECT_EQ(std::string(Read_Trimmed_Line(file.Stream(), 1000)).size(), 255u);
    EXPECT_STREQ(Read_Trimmed_Line(file.Stream(), 80), "nach");
    EXPECT_STREQ(Read_Trimmed_Line(file.Stream(), 80), "");
}

/// The file the test sheet names, and whether it confirms.
std::string Sheet_Answer;

bool Test_Sheet(int, char* name, std::size_t capacity)
{
    // An empty answer plays the user who cancels the sheet.
    if (Sheet_Answer.empty()) {
        return false;
    }
    // The name is padded with blanks to 260 characters, so the caller has to strip them before the
    // file can be opened or named in a message.
    std::snprintf(name, capacity, "%-260s", Sheet_Answer.c_str());
    return true;
}

TEST(ControlWordFiles, ImportAndTemplateThroughTheFileSheet)
{
    MESSAGE_BOX_RECORDER recorder;
    SCRATCH_DIR scratch;
    double values[12];
    int rows = -1;
    EXPECT_EQ(Import_Control_Word_File(values, &rows, Forces, Forces, 2, nullptr, 0, 'S'), 1)
        << "without a screen no file can be chosen";
    EXPECT_EQ(rows, -1);

    Set_File_Sheet(Test_Sheet);
    Sheet_Answer = scratch.File("fehlt.txt");
    // A file that cannot be opened also answers 1, so the result alone does not tell whether rows
    // were read.
    EXPECT_EQ(Import_Control_Word_File(values, &rows, Forces, Forces, 2, nullptr, 0, 'S'), 1);
    EXPECT_EQ(recorder.Lines(),
              std::vector<std::string>{"Die Datei: " + Sheet_Answer + " kann nicht geöffnet werden."});

    Write_File(scratch.Path() / "lasten.txt", "#S\n1 2 3 4 5 6\n");
    Sheet_Answer = scratch.File("lasten.txt");
    // The capacity counts rows here, 2 rows of 6 for the 12 values, whereas
    // Read_Control_Word_Group counts single values.
    EXPECT_EQ(Import_Control_Word_File(values, &rows, Forces, Forces, 2, nullptr, 0, 'S'), 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(values[5], 6);

    Sheet_Answer = scratch.File("ring.txt");
    // The outline starts at the outer radius 50, the first bar group at 50 - 5 = 45 and the second
    // at 20 + 4 = 24.
    ASSERT_EQ(Write_Ring_Section_Template(50, 20, 5, 4, 0, 4), 1);
    const std::string ring = Read_File(Sheet_Answer);
    EXPECT_EQ(ring.substr(0, 11), "#Kommentar\n");
    EXPECT_NE(ring.find(" In den folgenden Zeilen k\xF6nnen"), std::string::npos);
    EXPECT_NE(ring.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 50.000000 0.000000\n 0.000000 "
                        "50.000000\n"),
              std::string::npos);
    EXPECT_NE(ring.find("#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n 45.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(ring.find("#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n 24.000000 0.000000\n"),
              std::string::npos);

    Sheet_Answer.clear();
    EXPECT_EQ(Write_Ring_Section_Template(50, 0, 5, 4, 1, 0), 0) << "the user broke off";
    // The sheet is process-wide and would otherwise stay installed for later tests.
    Set_File_Sheet(nullptr);
}

} // namespace
