/*
 * Checks the text block, a line with TXB and the length followed by quoted pieces of up to 100
 * characters, and the helpers that copy and measure texts. Texts are written to a temporary stream
 * and read back, or read from bytes made by hand, some of them damaged. Returned texts belong to
 * the caller and go back through Free_Text.
 */
#include "exchange/text_block.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace exchange_test;

namespace {

struct TEXT_FREER
{
    void operator()(char* text) const { Free_Text(text); }
};
using TEXT = std::unique_ptr<char, TEXT_FREER>;

std::string Round_Trip(const char* text)
{
    STREAM stream = Empty_Stream();
    Write_Text_Block(stream.get(), text);
    std::rewind(stream.get());
    TEXT read(Read_Text_Block(stream.get()));
    // A null result becomes "<null>", so the tests can tell it from an empty text.
    return read ? std::string(read.get()) : "<null>";
}

} // namespace

TEST(Text_Block, PiecesOfAHundredAndLineBreaks)
{
    const std::string text = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
    STREAM stream = Empty_Stream();
    EXPECT_GT(Write_Text_Block(stream.get(), text.c_str()), 0);
    // 250 characters give two full pieces and one of 50.
    EXPECT_EQ(Contents_of(stream.get()), "TXB250\n\xAE" + std::string(100, 'a') + "\xAF\n\xAE" + std::string(100, 'b') +
                                             "\xAF\n\xAE" + std::string(50, 'c') + "\xAF\n");
    EXPECT_EQ(Round_Trip(text.c_str()), text);
    EXPECT_EQ(Round_Trip("Zeile 1\nZeile 2\n"), "Zeile 1\nZeile 2\n");

    STREAM two_lines = Empty_Stream();
    Write_Text_Block(two_lines.get(), "a\nb");
    // The line break is written as byte 1 and counts as one character, so "a\nb" has length 3 and
    // the piece stays on one line.
    EXPECT_EQ(Contents_of(two_lines.get()), "TXB3\n\xAE"
                                            "a\x01"
                                            "b\xAF\n");
}

TEST(Text_Block, EmptyAndDamagedBlocks)
{
    // An empty text does not survive the round trip: it comes back as null, like a null one.
    EXPECT_EQ(Round_Trip(""), "<null>");
    EXPECT_EQ(Round_Trip(nullptr), "<null>");
    struct CASE
    {
        std::string Bytes;
        std::string Text;
    };
    const CASE cases[] = {
        {"\r\n  TXB5\r\n\xAE"
         "abc\xAF\r\n\xAE"
         "de\xAF\r\n",
         "abcde"}, // CRLF lines
        {"TXB5\n\xAE"
         "abcdefgh\xAF\n",
         "abcde"}, // pieces longer than the length are cut
        {"TXB9\n\xAE"
         "abc\xAF\nnot a piece",
         "abc"}, // missing pieces end the text
        {"TXB9\n\xAE"
         "ab",
         "ab"}, // cut off by the end of the file
        {"TXB-3\n", "<null>"},
        {"TXB2147483647\n\xAE"
         "x\xAF\n",
         "<null>"}, // a length no writer makes
        {"TXBx\n", "<null>"},
        {"#EOC\n", "<null>"},
        {"", "<null>"},
    };
    for (const CASE& c : cases) {
        STREAM stream = Stream_of(c.Bytes);
        TEXT read(Read_Text_Block(stream.get()));
        EXPECT_EQ(read ? std::string(read.get()) : "<null>", c.Text) << c.Bytes;
    }
}

TEST(Text_Block, LimitedCopies)
{
    TEXT cut(Copy_Text_Limited("Bemerkung", 3));
    EXPECT_STREQ(cut.get(), "Bem");
    TEXT none(Copy_Text_Limited(nullptr, 0));
    // A null source gives a single line break, even with a limit of 0.
    EXPECT_STREQ(none.get(), "\n");
    TEXT whole(Copy_Text_Limited("ab", 10));
    EXPECT_STREQ(whole.get(), "ab");
    // The size includes the terminator: 2 + 1.
    EXPECT_EQ(Text_Block_Size(whole.get()), 3u);
    EXPECT_EQ(Text_Block_Size(nullptr), 0u);
    EXPECT_EQ(Copy_Text_Limited("x", -1), nullptr);
}
