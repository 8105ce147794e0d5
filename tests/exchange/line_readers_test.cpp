/*
 * Checks the line readers and the trimming helpers on short texts placed in temporary streams,
 * comparing the text kept and, in places, what is left unread. The stream position carries over
 * from one call to the next, so the calls within a test depend on their order.
 */
#include "exchange/line_readers.h"
#include "exchange/text_trim.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace exchange_test;

TEST(Line_Readers, FindLineComparesTheLeadingCharactersOnly)
{
    STREAM stream = Stream_of("#EO\n#EOC\nafter\n");
    EXPECT_EQ(Find_Line_Starting_with(stream.get(), "#EOC", 0), 1);
    EXPECT_EQ(Rest_of(stream.get()), "after\n");
    // The search goes on from the current position, so a second call finds nothing; with 1 as the
    // last argument the line is found again from the end of the stream.
    EXPECT_EQ(Find_Line_Starting_with(stream.get(), "#EOC", 0), 0);
    EXPECT_EQ(Find_Line_Starting_with(stream.get(), "#EOC", 1), 1);

    STREAM crlf = Stream_of("x\r\n<NXP\r\n5|2|7\r\n");
    EXPECT_EQ(Find_Line_Starting_with(crlf.get(), "<NXP", 0), 1);
    EXPECT_EQ(Rest_of(crlf.get()), "5|2|7\r\n");

    // Beyond 100 characters only the first 100 count.
    const std::string long_text = std::string(100, 'k') + "TEXT";
    STREAM lines = Stream_of("short\n" + std::string(100, 'k') + "OTHER\nz");
    EXPECT_EQ(Find_Line_Starting_with(lines.get(), long_text.c_str(), 0), 1);
    EXPECT_EQ(Rest_of(lines.get()), "z");

    EXPECT_EQ(Find_Line_Starting_with(nullptr, "x", 0), 0);
    EXPECT_EQ(Find_Line_Starting_with(stream.get(), "", 1), 0);
    EXPECT_EQ(Find_Line_Starting_with(stream.get(), nullptr, 1), 0);
}

TEST(Line_Readers, BoundedLineCutsAndDropsTheRest)
{
    STREAM stream = Stream_of("abcdef\nxy\r\nabcd\n\nlast");
    char buffer[5];
    // The result is the stored length plus one: "abcdef" is cut to four characters and gives 5,
    // the same as "abcd", which fits exactly.
    EXPECT_EQ(Read_Line_Bounded(stream.get(), buffer, 5), 5);
    EXPECT_EQ(std::string(buffer), "abcd");
    EXPECT_EQ(Read_Line_Bounded(stream.get(), buffer, 5), 3);
    EXPECT_EQ(std::string(buffer), "xy");
    EXPECT_EQ(Read_Line_Bounded(stream.get(), buffer, 5), 5);
    EXPECT_EQ(std::string(buffer), "abcd");
    EXPECT_EQ(Read_Line_Bounded(stream.get(), buffer, 5), 1);
    EXPECT_EQ(Read_Line_Bounded(stream.get(), buffer, 5), 5);
    EXPECT_EQ(std::string(buffer), "last");
    // An empty line and the end of the stream both give 1, so the result alone can't tell them
    // apart.
    EXPECT_EQ(Read_Line_Bounded(stream.get(), buffer, 5), 1);
    EXPECT_EQ(std::string(buffer), "");

    EXPECT_EQ(Read_Line_Bounded(nullptr, buffer, 5), 1);
    EXPECT_EQ(Read_Line_Bounded(stream.get(), nullptr, 5), -1);
    EXPECT_EQ(Read_Line_Bounded(stream.get(), buffer, 0), -1);

    STREAM rest = Stream_of("tail of line\nnext");
    EXPECT_EQ(Skip_Rest_of_Line(rest.get()), '\n');
    EXPECT_EQ(Skip_Rest_of_Line(rest.get()), EOF);
}

TEST(Text_Trim, TrimAndBoundedCopy)
{
    char blanks[] = "   \t ";
    EXPECT_EQ(Trim_String(blanks, TRIM_TRAILING), 0);
    EXPECT_EQ(std::string(blanks), "");
    char both[] = "  S 355 J2 \n";
    EXPECT_EQ(Trim_String(both, TRIM_LEADING | TRIM_TRAILING), 8);
    EXPECT_EQ(std::string(both), "S 355 J2");
    char leading[] = "  a ";
    EXPECT_EQ(Trim_String(leading, TRIM_LEADING), 2);
    EXPECT_EQ(std::string(leading), "a ");
    EXPECT_EQ(Trim_String(nullptr, TRIM_LEADING), 0);

    char destination[6] = "zzzzz";
    // Trimming comes before padding: "  ab " becomes "ab" and is then filled up to 6 - 1 = 5
    // characters, the sixth byte holding the terminator.
    EXPECT_EQ(Copy_Trim_Pad("  ab ", destination, 6, TRIM_LEADING | TRIM_TRAILING | PAD_WITH_BLANKS), 5);
    EXPECT_EQ(std::string(destination), "ab   ");
    EXPECT_EQ(Copy_Trim_Pad("abcdefgh", destination, 6, 0), 5);
    EXPECT_EQ(std::string(destination), "abcde");
    // A null source still empties the destination, which held "abcde" before.
    EXPECT_EQ(Copy_Trim_Pad(nullptr, destination, 6, 0), 0);
    EXPECT_EQ(std::string(destination), "");
    EXPECT_EQ(Copy_Trim_Pad("x", destination, 0, 0), 0);
    EXPECT_EQ(Copy_Trim_Pad("x", nullptr, 6, 0), 0);
}
