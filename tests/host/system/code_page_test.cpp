#include "host/system/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

} // namespace

TEST(Code_Page, GermanTextRoundTrips)
{
    // Literals are compiled to code page 850, so this one holds the bytes of the data files.
    const std::string cp850 = "Größe ½ µm, Stoß: 235 N/mm²";
    EXPECT_EQ(cp850.substr(0, 5), "Gr\x94\xE1"
                                  "e");
    EXPECT_EQ(Convert_CP850_to_UTF8(cp850), Utf8(u8"Größe ½ µm, Stoß: 235 N/mm²"));
    EXPECT_EQ(Convert_UTF8_to_CP850(Utf8(u8"Größe ½ µm, Stoß: 235 N/mm²")), cp850);
    EXPECT_EQ(Convert_CP850_to_UTF8("\x84\x94\x81\x8E\x99\x9A\xE1"), Utf8(u8"äöüÄÖÜß"));
}

TEST(Code_Page, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Convert_UTF8_to_CP850(Convert_CP850_to_UTF8(all)), all);
}

TEST(Code_Page, MarkupBytesMapToTheirCharacters)
{
    // 0xCE starts the list mark-up, 0xAE and 0xAF quote stored strings.
    EXPECT_EQ(Convert_CP850_to_UTF8("\xCE\xAE\xAF\xFD\xF8"), Utf8(u8"╬«»²°"));
}

TEST(Code_Page, MalformedAndUnmappableInputBecomesTheReplacement)
{
    const std::string euro = Utf8(u8"a€b"); // no euro sign in code page 850
    const std::string emoji = Utf8(u8"😀");  // far outside the code page
    EXPECT_EQ(Convert_UTF8_to_CP850(euro), "a?b");
    EXPECT_EQ(Convert_UTF8_to_CP850("a\xC3"), "a?");              // cut sequence at the end
    EXPECT_EQ(Convert_UTF8_to_CP850("\xC3(x"), "?(x");            // bad continuation
    EXPECT_EQ(Convert_UTF8_to_CP850("\xC0\xAF"), "??");           // overlong form
    EXPECT_EQ(Convert_UTF8_to_CP850("\xED\xA0\x80", '_'), "___"); // surrogate
    EXPECT_EQ(Convert_UTF8_to_CP850(emoji), "?");
}
