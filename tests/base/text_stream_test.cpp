/*
 * Feeds small files, byte by byte as written, to the stream readers and checks both the results
 * and where the stream stands afterwards, since successive reads share one stream. The text
 * helpers and the file name check are tested on plain strings. The busy animation is observed
 * through drawing functions that append to Drawn, which the test and the animation thread share
 * under Drawn_Lock.
 */
#include "base/busy_animation.h"
#include "base/text_stream.h"
#include "host/sheets/message_box_recorder.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

using test_support::SCRATCH_DIR;
using test_support::Write_File;

/// A file with the given bytes, opened for reading.
class TEXT_FILE
{
  public:
    explicit TEXT_FILE(const std::string& bytes)
    {
        Write_File(scratch_.Path() / "text.txt", bytes);
        // Binary mode hands the \r\n ends to the readers unchanged.
        stream_ = std::fopen(scratch_.File("text.txt").c_str(), "rb");
    }
    ~TEXT_FILE() { std::fclose(stream_); }
    // A copy would close the same stream a second time.
    TEXT_FILE(const TEXT_FILE&) = delete;
    TEXT_FILE& operator=(const TEXT_FILE&) = delete;
    std::FILE* Stream() const { return stream_; }

  private:
    SCRATCH_DIR scratch_;
    std::FILE* stream_ = nullptr;
};

TEST(TextStream, KeywordSearch)
{
    // "#NADS 7" sits behind 600 x on the same line and must not match; "#NADS 3" is the first line
    // that starts with the keyword. The leading "#NAD" is too short for it.
    TEXT_FILE file("#NAD\n" + std::string(600, 'x') + "#NADS 7\r\n#NADS 3\r\nnach\n");
    int value = -1;
    EXPECT_EQ(Find_Keyword_in_File("#NADS", file.Stream(), &value), 1);
    EXPECT_EQ(value, 3) << "the rest of an over-long line is no line of its own";
    char line[16];
    EXPECT_STREQ(Read_Text_Line(line, sizeof line, file.Stream()), "nach") << "the stream stands behind the line";

    value = -1;
    // The stream already stands behind "nach", so finding the first line shows that a search
    // starts from the top of the file.
    EXPECT_EQ(Find_Keyword_in_File("#NAD", file.Stream(), &value), 1);
    EXPECT_EQ(value, -1) << "no integer behind the keyword";
    EXPECT_EQ(Find_Keyword_in_File("#FEHLT", file.Stream(), &value), 0);
    EXPECT_EQ(Find_Keyword_in_File("#NADS", nullptr, &value), 0);
}

TEST(TextStream, LinesAreReadWithoutTheirEnds)
{
    TEXT_FILE file("kurz\r\nsehr lange Zeile\nletzte");
    char line[8];
    EXPECT_STREQ(Read_Text_Line(line, sizeof line, file.Stream()), "kurz");
    // Seven characters and the terminator fill the buffer; the rest of the line is dropped, so the
    // next read gives "letzte", which has no line end.
    EXPECT_STREQ(Read_Text_Line(line, sizeof line, file.Stream()), "sehr la");
    EXPECT_STREQ(Read_Text_Line(line, sizeof line, file.Stream()), "letzte");
    EXPECT_EQ(Read_Text_Line(line, sizeof line, file.Stream()), nullptr);
    EXPECT_EQ(Read_Text_Line(line, 0, file.Stream()), nullptr);
}

TEST(TextStream, QuotedStrings)
{
    const std::string too_long(300, 'z');
    // \xAE opens and \xAF closes a string. The literal is split before the 1 because a hex escape
    // would take that digit in as well.
    TEXT_FILE file(" \t\r\n\xAEProfil\xAF\xAE\xAF\xAE" + too_long + "\xAF" + "1\xAE" + "offen");
    char text[Quoted_String_Limit + 1];
    EXPECT_EQ(Read_Long_Quoted_String(file.Stream(), text), 6);
    EXPECT_STREQ(text, "Profil");
    EXPECT_EQ(Read_Long_Quoted_String(file.Stream(), text), 0);
    EXPECT_EQ(Read_Long_Quoted_String(file.Stream(), text), -1) << "longer than 255";
    EXPECT_STREQ(text, "");
    EXPECT_EQ(Read_Long_Quoted_String(file.Stream(), text), -1) << "a digit where the quote belongs";
    EXPECT_EQ(Read_Long_Quoted_String(file.Stream(), text), -1) << "no closing quote";
    // The end of the file is reached, so the failed reads above have used up their input.
    EXPECT_EQ(Skip_Blanks_in_Stream(file.Stream()), -1);
}

TEST(TextStream, StaticCopies)
{
    EXPECT_STREQ(Copy_Trimmed_to_Static("  IPE 300  "), "IPE 300");
    EXPECT_STREQ(Copy_Trimmed_to_Static("   "), "");
    EXPECT_STREQ(Pad_to_Static("ab", 4), "ab  ");
    EXPECT_STREQ(Pad_to_Static("abcdef", 3), "abc");
    // The width asked for is capped at Static_Text_Limit.
    EXPECT_EQ(std::string(Pad_to_Static("x", 2000)).size(), Static_Text_Limit);
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    // The apostrophe becomes the single byte \xB4; the literal is split because the A would count
    // as a hex digit.
    EXPECT_STREQ(Quote_Apostrophes("d'Alembert"), "d\xB4"
                                                  "Alembert");
}

TEST(TextStream, FileNames)
{
    MESSAGE_BOX_RECORDER recorder;
    EXPECT_EQ(Check_File_Name("Pos.7", 1), 1);
    EXPECT_EQ(Check_File_Name("", 1), 1);
    EXPECT_EQ(Check_File_Name("..", 0), 0);
    EXPECT_TRUE(recorder.Messages().empty()) << "no message without the flag";
    EXPECT_EQ(Check_File_Name(".", 1), 0);
    EXPECT_EQ(Check_File_Name("a/b", 1), 0);
    EXPECT_EQ(Check_File_Name("a|b", 0), 0);
    // Two messages for five names checked with the flag or refused: "a|b" is refused silently
    // because its flag is 0.
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{"Eine Datei darf weder '.' noch '..' heißen!",
                                                          "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"}));
}

/// What the animation thread drew, in order.
std::mutex Drawn_Lock;
std::vector<std::string> Drawn;

void Record(const std::string& call)
{
    std::lock_guard<std::mutex> lock(Drawn_Lock);
    Drawn.push_back(call);
}

TEST(BusyAnimation, DrawsUntilStoppedAndRestoresTheBackground)
{
    BUSY_ANIMATION_DRAWING drawing;
    drawing.screen_size = [](int* width, int* height) {
        *width = 1024;
        *height = 768;
    };
    drawing.save_background = [](int x, int y) { Record("save " + std::to_string(x) + " " + std::to_string(y)); };
    drawing.draw_frame = [](int frame, int, int) { Record("frame " + std::to_string(frame)); };
    drawing.restore_background = [](int, int) { Record("restore"); };
    Set_Busy_Animation_Drawing(drawing);

    Drawn.clear();
    ASSERT_EQ(Start_Busy_Animation(-1, 10), 1);
    EXPECT_EQ(Busy_Animation_Running(), 1);
    Stop_Busy_Animation();
    EXPECT_EQ(Busy_Animation_Running(), 0);
    // Only the save and the restore are certain here, as the stop may come before the first frame.
    ASSERT_GE(Drawn.size(), 2u);
    // 1024 / 2 - 41 = 471 and 768 / 2 - 41 = 343; with x = -1 the given y of 10 is not used.
    EXPECT_EQ(Drawn.front(), "save 471 343") << "centred: half the screen less 41";
    EXPECT_EQ(Drawn.back(), "restore") << "stopped at once, the background is back";

    Drawn.clear();
    ASSERT_EQ(Start_Busy_Animation(5, 6), 1);
    while (true) {
        // The lock is released at the end of each pass, which lets the animation thread add its
        // next entry.
        std::lock_guard<std::mutex> lock(Drawn_Lock);
        if (Drawn.size() >= 3) {
            break;
        }
    }
    Stop_Busy_Animation();
    Stop_Busy_Animation(); // a second stop does nothing
    EXPECT_EQ(Drawn[0], "save 5 6");
    EXPECT_EQ(Drawn[1], "frame 0");
    EXPECT_EQ(Drawn[2], "frame 1");
    EXPECT_EQ(Drawn.back(), "restore");
    // Takes the recording functions out again, as the drawing set here outlasts the test.
    Set_Busy_Animation_Drawing({});
}

} // namespace
