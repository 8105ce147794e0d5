/*
 * Lays out short hand-written lists and checks where their texts, pictures and bookmarks land.
 * Lay_Out reads the bytes and sets the pages; Texts and Y_of then look up text lines on one page,
 * counted from 0. Y_of answers -1 for a text that is not on the page, so the tests use a negative
 * height for absent and a positive one for present. Heights grow down the page. The last test
 * looks only at the reader, without any layout.
 */
#include "sample_lists.h"

#include "host/print/list_charset.h"
#include "host/print/list_reader.h"
#include "host/print/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using print::ITEM_KIND;

print::LAID_OUT_LIST Lay_Out(const std::string& bytes)
{
    // Made at the first call and shared by the later ones. The document, in contrast, is gone when
    // the function returns, so the pages must stand without it.
    static const auto context = print::Make_Print_Context();
    return print::Lay_Out_List(print::Read_List(bytes).Document, context.get());
}

/// The texts of a page's text lines with their baselines, in the order set.
struct PLACED_TEXT
{
    std::string Text; // UTF-8
    double Y = 0;
};
std::vector<PLACED_TEXT> Texts(const print::LAID_OUT_LIST& list, size_t page)
{
    std::vector<PLACED_TEXT> texts;
    for (const print::PAGE_ITEM& item : list.Pages.at(page).Items) {
        if (item.Kind == ITEM_KIND::Text_Line) {
            texts.push_back({pango_layout_get_text(item.Layout.get()), item.Y});
        }
    }
    return texts;
}

// Finds the first line that contains the text, not one equal to it: \"Zeile 1\" would also match
// \"Zeile 10\".
double Y_of(const print::LAID_OUT_LIST& list, size_t page, const std::string& text)
{
    for (const PLACED_TEXT& placed : Texts(list, page)) {
        if (placed.Text.find(text) != std::string::npos) {
            return placed.Y;
        }
    }
    return -1;
}

std::string Paragraph(const std::string& text)
{
    return "\n#SHOWPARA\n0x0\n4\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// The block has one head line and two columns ending at 4 and 14. Row 7 reads 7 and 70.5.
std::string Table(int rows)
{
    std::string table = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n4 14\n Kopf      Wert\n";
    for (int row = 1; row <= rows; ++row) {
        table += " " + std::to_string(row) + "        " + std::to_string(row * 10) + ".5\n";
    }
    return table + "#END_OF_TEXT\n";
}

TEST(Page_Layout, Table_Head_Repeats_On_Every_Page_Of_The_Table)
{
    const print::LAID_OUT_LIST list = Lay_Out("#SETFLAGS\n 640\n\n" + Table(150));
    // Asserted because page 2 is looked up below, and a missing page would throw there.
    ASSERT_GE(list.Pages.size(), 3u);
    for (size_t page = 0; page < list.Pages.size(); ++page) {
        const std::vector<PLACED_TEXT> texts = Texts(list, page);
        ASSERT_FALSE(texts.empty());
        // Equality holds because the cells of a row are set as separate texts; \"Wert\" is not
        // part of this one.
        EXPECT_EQ(texts.front().Text, "Kopf") << "page " << page;
    }
    EXPECT_GT(Y_of(list, 2, "150"), 0); // no row is lost
}

TEST(Page_Layout, Tables_Stay_Together_Unless_Flags_Let_Them_Break)
{
    std::string filler;
    for (int i = 0; i < 45; ++i) {
        filler += Paragraph("Zeile " + std::to_string(i));
    }
    // The 45 paragraphs leave less room than the table needs. Without flags it moves to the next
    // page whole; with 640 its head already stands on the first page.
    const print::LAID_OUT_LIST kept = Lay_Out(filler + Table(30));
    EXPECT_LT(Y_of(kept, 0, "Kopf"), 0);
    EXPECT_GT(Y_of(kept, 1, "Kopf"), 0);
    const print::LAID_OUT_LIST broken = Lay_Out(filler + "#SETFLAGS\n 640\n\n" + Table(30));
    EXPECT_GT(Y_of(broken, 0, "Kopf"), 0);
}

TEST(Page_Layout, Stored_Height_Puts_Text_Beside_A_Picture_And_Mode_4_Goes_Below_Both)
{
    const std::string picture = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 4\n 1  0 0 3 4\n -1\n";
    // Height 1 is stored (768), the picture is set 12.5 cm in, then the height is fetched back
    // (1024) and the margin reset, so the next paragraph starts level with the picture's top.
    const print::LAID_OUT_LIST list = Lay_Out(Paragraph("Oben") + "#SETYPOS\n768 1\n#SETMARGINS\n257 12.5 0\n" +
                                              picture + "#SETYPOS\n1024 1\n#SETMARGINS\n257 0 0\n" +
                                              Paragraph("Daneben") + "#SETYPOS\n4 0\n" + Paragraph("Darunter"));
    const double top = Y_of(list, 0, "Oben");
    const double beside = Y_of(list, 0, "Daneben");
    const double below = Y_of(list, 0, "Darunter");
    double picture_bottom = 0;
    for (const print::PAGE_ITEM& item : list.Pages[0].Items) {
        if (item.Kind == ITEM_KIND::Picture) {
            picture_bottom = item.Y + item.H;
            EXPECT_NEAR(item.X, print::TEXT_LEFT_PT + 12.5 * print::POINTS_PER_CM, 0.01);
        }
    }
    EXPECT_GT(beside, top);
    EXPECT_LT(beside, picture_bottom); // beside the picture, not below it
    EXPECT_GT(below, picture_bottom);  // below the lower of both
}

TEST(Page_Layout, Reserve_Starts_A_New_Page_When_The_Room_Is_Short)
{
    std::string filler;
    for (int i = 0; i < 40; ++i) {
        filler += Paragraph("Zeile " + std::to_string(i));
    }
    // After 40 paragraphs there is still room for 3 but not for 16, so only the second list
    // breaks.
    EXPECT_EQ(Lay_Out(filler + "#RESERVE\n3\n" + Paragraph("Folgt")).Pages.size(), 1u);
    const print::LAID_OUT_LIST list = Lay_Out(filler + "#RESERVE\n16\n" + Paragraph("Folgt"));
    ASSERT_EQ(list.Pages.size(), 2u);
    EXPECT_GT(Y_of(list, 1, "Folgt"), 0);
    // More than a page of reserve cannot loop: one new page at most.
    EXPECT_EQ(Lay_Out(filler + "#RESERVE\n500\n" + Paragraph("Folgt")).Pages.size(), 2u);
}

TEST(Page_Layout, Bookmarks_Nest_Under_Level_Groups)
{
    const print::LAID_OUT_LIST list =
        Lay_Out("#CONTENTS\n POS. 1: Sto\xE1\n#BOOKMARK\n16\n ╬@1. Eingabe\n#BOOKMARK\n0\n "
                "╬@1.1. Profil\n#BOOKMARK\n17\n \n#BOOKMARK\n16\n ╬@2. Nachweise\n"
                "#BOOKMARK\n19\n \n#BOOKMARK\n0\n \n" +
                Paragraph("x"));
    // Seven records give four entries, as the three with a blank title add none. Mode 16 adds its
    // heading and opens a level below it, so \"1.1. Profil\" gets depth 2; mode 17 closes that
    // level and \"2. Nachweise\" is back at depth 1.
    ASSERT_EQ(list.Bookmarks.size(), 4u);
    EXPECT_EQ(list.Bookmarks[0].Title, print::List_Text_to_UTF8("POS. 1: Sto\xE1"));
    EXPECT_EQ(list.Bookmarks[1].Title, "1. Eingabe");
    EXPECT_EQ(list.Bookmarks[0].Depth, 0);
    EXPECT_EQ(list.Bookmarks[1].Depth, 1); // headings stand under their position
    EXPECT_EQ(list.Bookmarks[2].Title, "1.1. Profil");
    EXPECT_EQ(list.Bookmarks[2].Depth, 2);
    EXPECT_EQ(list.Bookmarks[3].Depth, 1);
}

TEST(Page_Layout, Codes_End_With_Their_Line)
{
    // A verdict mark leaves bold open; the next line is plain again.
    const print::LAID_OUT_LIST list =
        Lay_Out("\n#SHOWPARA\n0x0\n4\n-1\n a ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n b\n#END_OF_TEXT\n0x0\n-1\n");
    for (const print::PAGE_ITEM& item : list.Pages[0].Items) {
        if (item.Kind == ITEM_KIND::Text_Line && std::string(pango_layout_get_text(item.Layout.get())) == "b") {
            // Plain text may have no attribute list at all or an empty one; both count.
            EXPECT_EQ(pango_layout_get_attributes(item.Layout.get()) == nullptr ||
                          pango_attr_list_get_attributes(pango_layout_get_attributes(item.Layout.get())) == nullptr,
                      true);
        }
    }
}

TEST(Page_Layout, Padded_Columns_Line_Up_On_The_Character_Grid)
{
    // Right-aligned numbers of different widths end at the same place.
    const print::LAID_OUT_LIST list = Lay_Out(Paragraph("Schraube 1      12.50") + Paragraph("Schraube 2     112.50"));
    double first_end = 0, second_end = 0;
    for (const print::PAGE_ITEM& item : list.Pages[0].Items) {
        if (item.Kind != ITEM_KIND::Text_Line) {
            continue;
        }
        const std::string text = pango_layout_get_text(item.Layout.get());
        PangoRectangle logical;
        pango_layout_get_extents(item.Layout.get(), nullptr, &logical);
        const double end = item.X + double(logical.width) / PANGO_SCALE;
        if (text == "12.50") {
            first_end = end;
        } else if (text == "112.50") {
            second_end = end;
        }
    }
    // Without this, two numbers that were never found would both be 0 and pass as equal.
    ASSERT_GT(first_end, 0);
    EXPECT_NEAR(first_end, second_end, 0.01);
}

} // namespace

namespace {

// The keyword follows \"Text\" with no line end between them. The reader must split there, giving
// text, directive and text in that order, with the directive kept inside the paragraph's segment.
TEST(List_Reader, A_Directive_Written_Into_An_Open_Line_Ends_The_Line)
{
    const print::LIST_READ_RESULT read =
        print::Read_List("\n#SHOWPARA\n0x0\n4\n-1\n Text#SETYPOS\n1 -0.5\n weiter\n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(read.Status, print::LIST_READ_STATUS::Ok);
    const std::vector<print::PARA_LINE>& lines = read.Document.Paragraphs.at(0).Segments.at(0).Lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Text, "Text");
    EXPECT_TRUE(lines[1].Is_Directive);
    EXPECT_EQ(lines[1].Directive.Mode, 1);
    EXPECT_DOUBLE_EQ(lines[1].Directive.Values[0], -0.5);
    EXPECT_EQ(lines[2].Text, "weiter");
}

} // namespace
