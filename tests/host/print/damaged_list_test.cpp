// Damaged lists and plot files: a clear status or a marked gap, never a crash.
// These tests are meant to run under the sanitizers as well.

#include "sample_lists.h"

#include "host/print/list_reader.h"
#include "host/print/page_layout.h"
#include "host/print/page_painter.h"
#include "host/print/plot_file.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <random>
#include <string>

namespace {

/// Reads, lays out and draws a list on a small raster surface; returns the read status.
print::LIST_READ_STATUS Set_and_Draw(const std::string& bytes, int* gaps = nullptr)
{
    print::LIST_READ_RESULT read = print::Read_List(bytes);
    // The gaps have to be counted before the document is moved into the layout below; the status
    // is not moved and can still be returned at the end.
    if (gaps) {
        *gaps = int(read.Document.Gaps.size());
    }
    const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST list = print::Lay_Out_List(std::move(read.Document), context.get());
    // This holds for input that is not a list as well, so even garbage must come out as at least
    // one page.
    EXPECT_GE(list.Pages.size(), 1u);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 85);
    // Every list gets its own context, because a cairo context that has met an error ignores later
    // drawing, which would hide what the next list does.
    cairo_t* cr = cairo_create(surface);
    // At a tenth of full size the 60 by 85 pixels take in 600 by 850 page units. Pages are painted
    // over one another, since no pixel is checked.
    cairo_scale(cr, 0.1, 0.1);
    for (size_t page = 0; page < list.Pages.size(); ++page) {
        print::Draw_Page(cr, list, page);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return read.Status;
}

// The undamaged report must read with no gaps, otherwise the cut and mutated copies below would
// not start from a sound list.
TEST(Damaged_List, The_Full_Report_Reads_Without_Gaps)
{
    int gaps = -1;
    EXPECT_EQ(Set_and_Draw(print_test::Full_Report_List(), &gaps), print::LIST_READ_STATUS::Ok);
    EXPECT_EQ(gaps, 0);
}

TEST(Damaged_List, Every_Cut_Of_The_Report_Sets_With_At_Most_Gaps)
{
    const std::string list = print_test::Full_Report_List();
    // This gives at most 300 cuts, and the added 1 keeps the step above zero for a list shorter
    // than 300 bytes, where the loop would never end. A list of 30000 bytes gives step 101 and 298
    // cuts.
    const size_t step = list.size() / 300 + 1;
    for (size_t cut = 0; cut < list.size(); cut += step) {
        // The list begins with a block keyword: every cut after it is still a list.
        const print::LIST_READ_STATUS status = Set_and_Draw(list.substr(0, cut));
        // Below 12 bytes the keyword may be incomplete, so any status is accepted there.
        EXPECT_TRUE(cut < 12 || status != print::LIST_READ_STATUS::Not_A_List) << "cut at " << cut;
    }
}

TEST(Damaged_List, Garbage_Is_Not_A_List)
{
    // The standard fixes the sequence of mt19937 for a given seed, so a failure comes back with
    // the same bytes on every run.
    std::mt19937 random(7);
    std::string garbage(20000, '\0');
    for (char& c : garbage) {
        c = char(random() & 0xFF);
    }
    EXPECT_EQ(Set_and_Draw(garbage), print::LIST_READ_STATUS::Not_A_List);
    EXPECT_EQ(Set_and_Draw(""), print::LIST_READ_STATUS::Not_A_List);
}

TEST(Damaged_List, Mutated_Reports_Never_Crash)
{
    const std::string list = print_test::Full_Report_List();
    std::mt19937 random(11);
    constexpr char NASTY[] = {'\n', ' ', '-', '9', '#', '\xCE', '{', '}', '\xAE', '\0', 'x', '1'};
    for (int round = 0; round < 40; ++round) {
        // Each round starts from the intact report, so at most 25 bytes differ and damage does not
        // pile up over the rounds.
        std::string mutated = list;
        for (int k = 0; k < 25; ++k) {
            // The array is a list of single characters without a closing NUL, so sizeof is exactly
            // the number of choices; the '\0' among them is a deliberate one.
            mutated[random() % mutated.size()] = NASTY[random() % sizeof NASTY];
        }
        // The status is ignored because a changed byte may hit anything, a keyword included; the
        // round passes if the list is laid out and drawn to the end.
        Set_and_Draw(mutated);
    }
}

TEST(Damaged_List, Hostile_Counts_And_Numbers_Become_Gaps)
{
    struct CASE
    {
        const char* Name;
        std::string List;
    };
    // Each list starts with a valid keyword and then carries a count or number that the text does
    // not bear out or that is extreme. In the hatching case the x after \xAE also ends the hex
    // escape; a hex digit there would be read as part of it.
    const CASE cases[] = {
        {"tab count", "\n#SHOWPARA\n0x40\n4\n0x0 99999999\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n"},
        {"caption count", "#SHOWTABLE\n0 0 2000000000\n x\n"},
        {"column count", "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1e9\n"},
        {"head lines", "#SHOWTABLE\n0 0 0\n1e9 1 -1 -1\n x\n#END_OF_TEXT\n"},
        {"polygon count", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 18 1e12 1 2\n -1\n"},
        {"window nan", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 nan 0 5\n -1\n"},
        {"window empty", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 0 0 0\n -1\n"},
        {"huge picture", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1e300 0 1e300\n 1  0 0 1e300 1e300\n -1\n"},
        {"curve count", "#SHOWXYPLOT\n0 0 0\n0 2.5 10 0\n1e9 0 30\n"},
        {"huge hatching", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 20  3\n 18 3 0 0 1e300 0 0 1e300\n"
                          " 13 1e300\n 2 1e300 -1e300 \xAEx\xAF\n -1\n"},
        {"diagram ranges", "#SHOWXYPLOT\n0 0 0\n0 2.5 10 0\n1 0 1e300\n-1 0 -1 1e300\n64 1\n0 0 0\n"
                           "34 1 1e17 100000000000000001\n0 0 0\n0\n1e17 1e17\n"},
        {"directive", "#SETYPOS\n\n#RESERVE\nabc\n"},
        {"huge moves", "#SETYPOS\n1 1e30\n#RESERVE\n1e30\n#SETMARGINS\n257 1e30 -1e30\n\n#SHOWPARA\n0x0\n4\n-1\n x\n"
                       "#END_OF_TEXT\n0x0\n-1\n"},
        {"unclosed paragraph", "\n#SHOWPARA\n0x0\n4\n-1\n x\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n"},
    };
    for (const CASE& c : cases) {
        int gaps = 0;
        const print::LIST_READ_STATUS status = Set_and_Draw(c.List, &gaps);
        EXPECT_NE(status, print::LIST_READ_STATUS::Not_A_List) << c.Name;
        const std::string name = c.Name;
        const bool harmless =
            name == "huge moves" || name == "huge picture" || name == "huge hatching" || name == "diagram ranges";
        // The comparison works both ways: the four harmless cases must leave no gap at all, and
        // each other case at least one. A new case that reads without a gap has to be added to the
        // names above.
        EXPECT_EQ(gaps >= 1, !harmless) << c.Name;
    }
}

TEST(Damaged_Plot, Cut_And_Garbage_Plot_Files_Read_Safely)
{
    const std::string plot = print_test::Sample_Plot_File();
    EXPECT_EQ(print::Read_Plot_File(plot).Status, print::PLOT_READ_STATUS::Ok);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
    cairo_t* cr = cairo_create(surface);
    const size_t step = plot.size() / 200 + 1;
    // The last cut tried lacks at least two bytes; nothing is claimed for a file that lacks only
    // its final byte.
    for (size_t cut = 0; cut + 1 < plot.size(); cut += step) {
        const print::PLOT_READ_RESULT read = print::Read_Plot_File(plot.substr(0, cut));
        EXPECT_NE(read.Status, print::PLOT_READ_STATUS::Ok) << "cut at " << cut;
        // The drawing is painted although the read did not end with Ok, so a partly read drawing
        // must be fit to draw too.
        print::Draw_Plot(cr, read.Drawing, 0, 40, 0.1);
    }
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        std::string mutated = plot;
        for (int k = 0; k < 20; ++k) {
            // The literal has nine characters, so index 9 picks its closing NUL as the tenth
            // choice.
            mutated[random() % mutated.size()] = "\n -#@(9)\xAE"[random() % 10];
        }
        print::Draw_Plot(cr, print::Read_Plot_File(mutated).Drawing, 0, 40, 0.1);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace

TEST(Picture_Records, A_Polygon_May_Give_One_Point_A_Line)
{
    // The section outlines write " 18 n" alone and then one " y z" line per point; the records after them are
    // read as records again. A count beyond the lines that follow stays a gap.
    const std::string list = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 18 3\n 0 0\n 4 0\n 0 4\n"
                             "1 0 0 4 0\n -1\n";
    const print::LIST_READ_RESULT read = print::Read_List(list);
    ASSERT_EQ(read.Status, print::LIST_READ_STATUS::Ok);
    ASSERT_EQ(read.Document.Pictures.size(), 1u);
    const std::vector<print::PICTURE_RECORD>& records = read.Document.Pictures[0].Records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Code, 18);
    // The count 3 stays in front, followed by the three points joined from their own lines.
    EXPECT_EQ(records[0].Numbers, (std::vector<double>{3, 0, 0, 4, 0, 0, 4}));
    EXPECT_EQ(records[1].Code, 1);

    int gaps = 0;
    // The count promises three points but only two lines follow before the closing -1, which makes
    // exactly one gap.
    Set_and_Draw("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 18 3\n 0 0\n 4 0\n -1\n", &gaps);
    EXPECT_EQ(gaps, 1);
}
