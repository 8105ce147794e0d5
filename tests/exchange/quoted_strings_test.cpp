/*
 * Checks reading and writing of strings enclosed in a pair of delimiter bytes, either the fixed
 * bytes 0xAE and 0xAF or a pair given by the caller. Reads are judged by their result, the text
 * stored and often the bytes left in the stream, because the next read starts from there.
 */
#include "exchange/quoted_strings.h"

#include "stream_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace exchange_test;

namespace {

std::string Quoted(const std::string& text)
{
    return "\xAE" + text + "\xAF";
}

} // namespace

TEST(Quoted_String, NinetyNineCharactersAreReadWholeAndLongerOnesAreCut)
{
    const std::string ninety_nine(99, 'a');
    STREAM whole = Stream_of(Quoted(ninety_nine) + "next");
    char buffer[Quoted_String_Buffer_Size];
    EXPECT_EQ(Read_Quoted_String(whole.get(), buffer), 99);
    EXPECT_EQ(std::string(buffer), ninety_nine);
    EXPECT_EQ(Rest_of(whole.get()), "next");

    const std::string long_text = std::string(99, 'b') + "CDE";
    STREAM cut = Stream_of(Quoted(long_text));
    EXPECT_EQ(Read_Quoted_String(cut.get(), buffer), 99);
    EXPECT_EQ(std::string(buffer), std::string(99, 'b'));
    // The cut read stops after 99 characters and leaves the rest with its closing quote in the
    // stream, unlike Read_Delimited_String below, which skips past the closing byte.
    EXPECT_EQ(Rest_of(cut.get()), "CDE\xAF");
}

TEST(Quoted_String, WhiteSpaceBeforeTheQuote)
{
    struct CASE
    {
        std::string Bytes;
        std::string Text;
        int Length;
        std::string Rest;
    };
    const CASE cases[] = {
        {"\n\n \t" + Quoted("Stahl S 235") + " 1", "Stahl S 235", 11, " 1"},
        {"\r\n" + Quoted("CRLF"), "CRLF", 4, ""}, // a CRLF line end is white space
        {"\r" + Quoted("x"), "", 0, Quoted("x")}, // a carriage return alone is not
        {"abc", "", 0, "bc"},                     // no quote: the character is consumed
        {Quoted(""), "", 0, ""},                  // empty text
        {"  \xAE"
         "cut off",
         "cut off", 7, ""}, // the end of the file ends the text
        {"", "", 0, ""},
    };
    for (const CASE& c : cases) {
        STREAM stream = Stream_of(c.Bytes);
        // Filled beforehand, so that the empty results show that the reader writes a terminator
        // even when it finds no string.
        char buffer[Quoted_String_Buffer_Size] = "junk";
        EXPECT_EQ(Read_Quoted_String(stream.get(), buffer), c.Length) << c.Bytes;
        EXPECT_EQ(std::string(buffer), c.Text);
        EXPECT_EQ(Rest_of(stream.get()), c.Rest);
    }
}

TEST(Quoted_String, WritingAndDelimitedStrings)
{
    STREAM out = Empty_Stream();
    EXPECT_EQ(Write_Quoted_String(out.get(), "HEA 200"), 0);
    EXPECT_EQ(Write_Quoted_String(out.get(), nullptr), 0);
    EXPECT_EQ(Write_Delimited_String(out.get(), "x", '<', '>'), 0);
    EXPECT_EQ(Contents_of(out.get()), Quoted("HEA 200") + Quoted("") + "<x>");
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);

    STREAM in = Stream_of(" \r\n\t<abcdef> <xy>");
    char small[4];
    EXPECT_EQ(Read_Delimited_String(in.get(), small, sizeof small, '<', '>'), 3);
    EXPECT_EQ(std::string(small), "abc");
    // This finds <xy> only because the read before it also consumed "def>", which didn't fit into
    // four bytes.
    EXPECT_EQ(Read_Delimited_String(in.get(), small, sizeof small, '<', '>'), 2);
    EXPECT_EQ(std::string(small), "xy");

    // Size 1 consumes the whole string and stores nothing.
    STREAM one = Stream_of("<abc>rest");
    char tiny[1];
    EXPECT_EQ(Read_Delimited_String(one.get(), tiny, 1, '<', '>'), 0);
    EXPECT_EQ(Rest_of(one.get()), "rest");

    EXPECT_EQ(Read_Delimited_String(one.get(), nullptr, 5, '<', '>'), -1);
    EXPECT_EQ(Read_Delimited_String(nullptr, small, 4, '<', '>'), -1);
    STREAM wrong = Stream_of("(a)");
    // A wrong opening byte is consumed and gives 0; the -1 above came from null arguments.
    EXPECT_EQ(Read_Delimited_String(wrong.get(), small, 4, '<', '>'), 0);
    EXPECT_EQ(Rest_of(wrong.get()), "a)");

    // The quote bytes given as plain chars (negative) still match.
    STREAM quoted = Stream_of(Quoted("Name"));
    // Where char is signed, '\xAE' is -82 while the stream delivers 174, so the two must be
    // brought to the same type before comparing. "Name" is cut to 3 characters.
    EXPECT_EQ(Read_Delimited_String(quoted.get(), small, 4, '\xAE', '\xAF'), 3);
}
