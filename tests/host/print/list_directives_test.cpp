/*
 * Compares the bytes the OLI_ directive calls put into a file with literal list text, using a
 * temporary file that is read back whole. The other tests check neighbouring helpers on fixed
 * inputs: the printed width of text with codes in it, the conversion of list bytes to UTF-8, and
 * the reading of a table block from an open file. No state passes from one test to the next.
 */
#include "host/print/list_charset.h"
#include "host/print/list_directives.h"
#include "host/print/markup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

/// Everything the directive calls write into a list.
template <typename WRITE>
std::string Written(WRITE write)
{
    std::FILE* file = std::tmpfile();
    write(file);
    // The position after writing is the length of what was written, so it has to be taken before
    // the rewind.
    std::string bytes(size_t(std::ftell(file)), '\0');
    std::rewind(file);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

TEST(List_Directives, Write_The_Forms_The_Section_Writers_Spell_Literally)
{
    // The mode goes out with a unit bit added: 1 becomes 257 (1 + 256) here, while the character
    // form below turns 0x80001 into 524801 (524289 + 512).
    EXPECT_EQ(Written([](std::FILE* f) { OLI_setMarginsCM(f, 1, 8.5f, 0.0f); }), "#SETMARGINS\n257 8.5 0\n");
    EXPECT_EQ(Written([](std::FILE* f) { OLI_setYPositionCM(f, 4, 0.0f); }), "#SETYPOS\n4 0\n");
    EXPECT_EQ(Written([](std::FILE* f) { OLI_setYPositionCM(f, 1, -0.5f); }), "#SETYPOS\n1 -0.5\n");
    EXPECT_EQ(Written([](std::FILE* f) { OLI_storeYPosition(f, 1); }), "#SETYPOS\n768 1\n");
    EXPECT_EQ(Written([](std::FILE* f) { OLI_restoreYPosition(f, 1); }), "#SETYPOS\n1024 1\n");
    EXPECT_EQ(Written([](std::FILE* f) { OLI_setFlags(f, 0x5000800); }), "#SETFLAGS\n 83888128\n\n");
    EXPECT_EQ(Written([](std::FILE* f) { OLI_setMarginsChar(f, 0x80001, 1.5f, 7, 0.0f, 7); }),
              "#SETMARGINS\n524801 1.5 7 0 7\n");
}

TEST(List_Directives, Bookmark_Text_Stays_On_One_Line_And_Null_Is_Empty)
{
    // A line end inside the title would split the record, so it is written as a blank.
    EXPECT_EQ(Written([](std::FILE* f) { OLI_setBookmark(f, 16, "1. Eingabe\nzwei"); }),
              "#BOOKMARK\n16\n 1. Eingabe zwei\n");
    EXPECT_EQ(Written([](std::FILE* f) { OLI_setBookmark(f, 17, nullptr); }), "#BOOKMARK\n17\n \n");
}

TEST(List_Directives, Null_File_Writes_Nothing)
{
    OLI_setMarginsCM(nullptr, 1, 0, 0);
    OLI_setBookmark(nullptr, 16, "x");
    OLI_reserveSpaceCM(nullptr, 3);
    SUCCEED();
}

TEST(Printed_Width, Counts_Printed_Characters_Not_Markup)
{
    struct CASE
    {
        const char* Text;
        int Width;
    };
    const CASE cases[] = {
        {"", 0},
        {"A = 2.5 cm╬/2╬r", 11},                     // raised digit counts, codes do not
        {"╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}", 11}, // colour groups count nothing
        {"M╬\\y╬r", 2},
        {" ╬{╬L 0 -1 -1 0.5 0.5 }x", 2}, // a group with an inner escape
        {"ab╬", 2},                      // a lone escape at the end
        {"x╬{C 1 2", 1},                 // an unclosed group ends at the end of the text
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(MT_String_Length(c.Text), c.Width) << c.Text;
    }
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST(List_Charset, Symbols_And_Umlauts_Become_Their_Unicode_Letters)
{
    // Inputs are list bytes; expected texts are written as code points.
    const auto utf8 = [](std::u32string_view text) {
        std::string out;
        for (const char32_t c : text) {
            print::Append_UTF8(out, c);
        }
        return out;
    };
    // 0xF3 reads as U+2264 in both of the first two inputs. The mapping is not one to one: in the
    // last input 0xE0 and 0xBA both become U+03B1, so the bytes cannot be recovered from the text.
    EXPECT_EQ(print::List_Text_to_UTF8("\xCC \xF3 1,0 für Größe"), utf8(U"\u03C3 \u2264 1,0 f\u00FCr Gr\u00F6\u00DFe"));
    EXPECT_EQ(print::List_Text_to_UTF8("\xF2\xF3\xF7\xEC\x88\x8C\xFD\xFA"),
              utf8(U"\u2265\u2264\u2248\u221E\u21D2\u00D8\u00B2\u00B3"));
    EXPECT_EQ(print::List_Text_to_UTF8("\xE0\xBA\xC1\xD3"), utf8(U"\u03B1\u03B1\u03B7\u03B6"));
}

} // namespace

#include "host/print/table_files.h"

namespace {

TEST(Table_Files, A_Table_Block_Is_Read_Back_From_The_File_Position)
{
    std::FILE* file = std::tmpfile();
    std::fputs("#SHOWTABLE\n0 1 0\n Titel\n1 0 -1 -1 1\n4.5\n Kopf\n 1  2\n#END_OF_TEXT\n#SHOWTABLE\n", file);
    std::rewind(file);
    // Reading starts at the rewound position and leaves the file behind the first end line, so the
    // later call meets the second, unfinished block.
    OLI_TABLE* table = readOLITableFromFILE(file);
    ASSERT_NE(table, nullptr);
    // The three numbers after the keyword count the lines of three caption groups; 0 1 0 puts the
    // title into the middle one.
    EXPECT_EQ(table->Table.Captions[1].at(0), "Titel");
    EXPECT_EQ(table->Table.Head_Line_Count, 1);
    // The head line is counted here too: one head line and one row make two.
    EXPECT_EQ(table->Table.Lines.size(), 2u);
    deleteOLITable(table);
    EXPECT_EQ(readOLITableFromFILE(file), nullptr); // a block without its end
    std::fclose(file);
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
}

} // namespace
