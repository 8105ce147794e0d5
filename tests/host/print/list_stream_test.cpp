// A list read piece by piece and set block by block: the same blocks and pages as the list read and set whole,
// however its bytes arrive.

#include "sample_lists.h"

#include "host/print/list_reader.h"
#include "host/print/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The bytes in pieces of at most `piece` bytes; -1 once `fail_after` bytes were given.
print::BYTE_SOURCE Pieces(const std::string& bytes, size_t piece, size_t fail_after = std::string::npos)
{
    // The position lives in the closure and moves on with each call, while the bytes are held by
    // reference, so the string must outlive the source. At the end of the bytes n is 0, which
    // tells a normal end from the -1 of a failure.
    return [&bytes, piece, fail_after, at = size_t(0)](char* buffer, size_t size) mutable -> long {
        // Tested before the minimum is taken, since fail_after - at is unsigned and would wrap if
        // the position were past the limit.
        if (at >= fail_after) {
            return -1;
        }
        // The last piece is shortened so that exactly fail_after bytes come out. With pieces of
        // 4096 and a failure at 10000, the calls give 4096, 4096 and 1808 bytes, then -1.
        const size_t n = std::min({size, piece, bytes.size() - at, fail_after - at});
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return long(n);
    };
}

void Describe_Captions(std::ostream& out, const print::CAPTION_GROUPS& groups)
{
    for (const std::vector<std::string>& group : groups) {
        for (const std::string& line : group) {
            out << " caption " << line << '\n';
        }
    }
}

// All four values are written whatever the kind, so a value left over in an unused place would
// also show as a difference. The free text comes last, where blanks in it cannot be confused with
// the numbers.
void Describe_Directive(std::ostream& out, const print::DIRECTIVE& d)
{
    out << " directive " << int(d.Kind) << ' ' << d.Mode << ' ' << d.Values[0] << ' ' << d.Values[1] << ' '
        << d.Values[2] << ' ' << d.Values[3] << ' ' << d.Text << '\n';
}

/// Everything the layout reads of the blocks, in their order.
std::string Describe(const print::LIST_DOCUMENT& document)
{
    std::ostringstream out;
    for (const print::LIST_BLOCK& block : document.Blocks) {
        // Index counts within the vector of the block's own kind; the order across kinds is kept
        // only in Blocks. It is not written out, because a document handed over in parts numbers
        // its blocks differently from the whole one.
        const size_t i = size_t(block.Index);
        out << "block " << int(block.Kind) << '\n';
        switch (block.Kind) {
        case print::BLOCK_KIND::Contents:
            out << ' ' << document.Contents[i] << '\n';
            break;
        case print::BLOCK_KIND::Paragraph:
            for (const print::PARA_SEGMENT& segment : document.Paragraphs[i].Segments) {
                // The format is written per segment, as one paragraph can change style and indents
                // between its segments. Tabs enter by their number only.
                out << " format " << segment.Format.Style << ' ' << segment.Format.Space_Before << ' '
                    << segment.Format.Left_Indent << ' ' << segment.Format.Tabs.size() << ' ' << segment.Space_After
                    << '\n';
                for (const print::PARA_LINE& line : segment.Lines) {
                    if (line.Is_Directive) {
                        Describe_Directive(out, line.Directive);
                    } else {
                        out << " line " << line.Text << '\n';
                    }
                }
            }
            break;
        case print::BLOCK_KIND::Table: {
            const print::LIST_TABLE& table = document.Tables[i];
            Describe_Captions(out, table.Captions);
            out << " head " << table.Head_Line_Count << " columns " << table.Column_Ends.size() << '\n';
            for (const std::string& line : table.Lines) {
                out << " row " << line << '\n';
            }
            break;
        }
        case print::BLOCK_KIND::Picture: {
            const print::PICTURE& picture = document.Pictures[i];
            Describe_Captions(out, picture.Captions_Above);
            Describe_Captions(out, picture.Captions_Below);
            out << " window " << picture.X1 << ' ' << picture.X2 << ' ' << picture.Y1 << ' ' << picture.Y2 << '\n';
            for (const print::PICTURE_RECORD& record : picture.Records) {
                out << " record " << record.Code;
                for (const double number : record.Numbers) {
                    out << ' ' << number;
                }
                out << ' ' << record.Text << '\n';
            }
            break;
        }
        case print::BLOCK_KIND::XY_Plot: {
            const print::XY_PLOT& plot = document.Plots[i];
            // Captions, intervals and curves of a plot are compared by number, not by content.
            out << " plot " << plot.Captions.size() << ' ' << plot.Interval_Starts.size() << ' ' << plot.Curves.size()
                << ' ' << plot.Y_Max << '\n';
            break;
        }
        case print::BLOCK_KIND::Directive:
            Describe_Directive(out, document.Directives[i]);
            break;
        case print::BLOCK_KIND::Gap:
            // The line number is part of the comparison, so a gap found in a streamed list must be
            // counted from the start of the list and not from the start of the piece or of the
            // part handed over.
            out << " gap " << document.Gaps[i].Line << ' ' << document.Gaps[i].Reason << '\n';
            break;
        }
    }
    return out.str();
}

/// The blocks of a list read from `source`, described, with what the reading found.
struct STREAMED
{
    std::string Blocks;
    print::LIST_STREAM_RESULT Result;
};
STREAMED Read_Streamed(const print::BYTE_SOURCE& source)
{
    STREAMED streamed;
    // Each part is turned into text inside the callback and appended, so nothing refers to the
    // document after the call. The joined text equals that of the whole list only if blocks come
    // once and in order. Returning true asks for more.
    streamed.Result = print::Read_List_Blocks(source, [&](print::LIST_DOCUMENT& blocks) {
        streamed.Blocks += Describe(blocks);
        return true;
    });
    return streamed;
}

std::string With_CRLF(const std::string& list)
{
    std::string crlf;
    for (const char c : list) {
        // Both branches must yield one type, hence the one-character string beside the literal.
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return crlf;
}

TEST(List_Stream, Blocks_Read_Piece_By_Piece_Are_Those_Of_The_Whole_List)
{
    const std::string report = print_test::Full_Report_List();
    struct CASE
    {
        const char* Name;
        std::string List;
    };
    // The cases cover endings and damage as well as good input. The cut list stops 40 bytes after
    // the start of the first \" 74 \", in the middle of a block and without a line end. The
    // damaged table announces 2000000000 caption lines but has only one before the next directive.
    // The line of 200000 characters needs at least four pieces even at 64 KiB, as three hold
    // 196608 bytes.
    const CASE cases[] = {
        {"report", report},
        {"report with CR LF", With_CRLF(report)},
        {"cut inside a picture, no last line end", report.substr(0, report.find(" 74 ") + 40)},
        {"stray lines and damaged blocks", "stray\n\n#SHOWTABLE\n0 0 2000000000\n x\n#SETYPOS\n\n" + report +
                                               "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 18 3\n 0 0\n 4 0\n -1\n"
                                               "trailing garbage\n"},
        {"a line longer than a piece of the source",
         "\n#SHOWPARA\n0x0\n4\n-1\n " + std::string(200000, 'x') + "\n#END_OF_TEXT\n0x0\n-1\n"},
        {"not a list", "nothing\r\nof a list\n"},
    };
    for (const CASE& c : cases) {
        // The whole reading is the reference for the three piece sizes, so it is made once per
        // case.
        const print::LIST_READ_RESULT whole = print::Read_List(c.List);
        // One byte at a time, pieces that split the line ends, and the file reader's own pieces.
        for (const size_t piece : {size_t(1), size_t(7), size_t(64 * 1024)}) {
            SCOPED_TRACE(std::string(c.Name) + ", pieces of " + std::to_string(piece));
            const STREAMED streamed = Read_Streamed(Pieces(c.List, piece));
            EXPECT_EQ(streamed.Blocks, Describe(whole.Document));
            EXPECT_EQ(streamed.Result.Status, whole.Status);
            // The stream result carries only a number of gaps, while the whole document keeps the
            // gaps themselves; the two have to agree.
            EXPECT_EQ(streamed.Result.Gaps, int(whole.Document.Gaps.size()));
            EXPECT_FALSE(streamed.Result.Read_Failed);
        }
    }
}

TEST(List_Stream, A_Source_That_Fails_Ends_The_Blocks_And_Says_So)
{
    const std::string report = print_test::Full_Report_List();
    // Half the length falls at an arbitrary place, very likely within a block, so the reader has
    // to close an unfinished block when the source fails.
    const size_t fail_at = report.size() / 2;
    const STREAMED streamed = Read_Streamed(Pieces(report, 4096, fail_at));
    EXPECT_TRUE(streamed.Result.Read_Failed);
    // What came before the failure is read as the list cut there would be.
    EXPECT_EQ(streamed.Blocks, Describe(print::Read_List(report.substr(0, fail_at)).Document));
}

TEST(List_Stream, A_Taker_That_Asks_To_Stop_Gets_No_Further_Blocks)
{
    const std::string report = print_test::Full_Report_List();
    int taken = 0;
    const print::LIST_STREAM_RESULT result = print::Read_List_Blocks(Pieces(report, 100), [&](print::LIST_DOCUMENT&) {
        ++taken;
        // True for the first two calls and false for the third; a count above 3 would mean the
        // answer was ignored.
        return taken < 3;
    });
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(taken, 3);
}

/// A page as far as it is drawn: kinds and places of its items, their texts, the running head.
std::string Describe(const print::PAGE& page)
{
    std::ostringstream out;
    out << page.Position_Line << '\n';
    for (const print::PAGE_ITEM& item : page.Items) {
        out << int(item.Kind) << ' ' << item.X << ' ' << item.Y << ' ' << item.W << ' ' << item.H << ' ' << item.X2
            << ' ' << item.Y2 << ' ' << item.Scale;
        // Not every item carries a layout, so the pointer is tested first. Lines of one wrapped
        // paragraph share a layout and give the same text; the line index tells them apart.
        if (item.Layout) {
            out << ' ' << pango_layout_get_text(item.Layout.get()) << ' ' << item.Line_Index;
        }
        // Pictures and plots are described by a count, as their addresses would differ between two
        // layouts of the same list.
        if (item.Picture) {
            out << " picture of " << item.Picture->Records.size();
        }
        if (item.Plot) {
            out << " diagram of " << item.Plot->Curves.size();
        }
        out << '\n';
    }
    return out.str();
}

TEST(List_Stream, Pages_Set_Block_By_Block_Are_Those_Of_The_Whole_List)
{
    // The report places blocks beside text from stored positions, breaks a long table over pages, and opens
    // outline levels: state that must carry from one block, and one page, to the next.
    const std::string report = print_test::Full_Report_List() + print_test::Report_of_Pages(3);
    // Both ways of setting use the same context, so fonts and measures cannot be the cause of a
    // difference.
    const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST whole = print::Lay_Out_List(print::Read_List(report).Document, context.get());

    std::vector<std::string> pages;
    std::vector<int> numbers;
    // The page is described while the sink holds it, and its number is kept beside it to show that
    // pages arrive in order, counted from 0.
    print::PAGE_SETTER setter(context.get(), [&](print::PAGE& page, int number) {
        pages.push_back(Describe(page));
        numbers.push_back(number);
        return true;
    });
    // The answer of Set is passed on to the reader, so a sink that stops the setter also stops the
    // reading.
    print::Read_List_Blocks(Pieces(report, 7), [&](print::LIST_DOCUMENT& blocks) { return setter.Set(blocks); });
    // Finish has to run before anything is compared, as it ends the last page and returns the
    // number of pages. The sizes are asserted because the loop below indexes both lists.
    ASSERT_EQ(setter.Finish(), int(whole.Pages.size()));
    ASSERT_EQ(pages.size(), whole.Pages.size());
    for (size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(numbers[page], int(page));
        EXPECT_EQ(pages[page], Describe(whole.Pages[page])) << "page " << page + 1;
    }
    ASSERT_EQ(setter.Bookmarks().size(), whole.Bookmarks.size());
    for (size_t i = 0; i < whole.Bookmarks.size(); ++i) {
        EXPECT_EQ(setter.Bookmarks()[i].Title, whole.Bookmarks[i].Title);
        EXPECT_EQ(setter.Bookmarks()[i].Page, whole.Bookmarks[i].Page);
        EXPECT_EQ(setter.Bookmarks()[i].Depth, whole.Bookmarks[i].Depth);
    }
}

TEST(List_Stream, A_Sink_That_Asks_To_Stop_Gets_No_Further_Pages)
{
    const std::string report = print_test::Report_of_Pages(6);
    const auto context = print::Make_Print_Context();
    int handed = 0;
    // The first page gives 1 < 2 and goes on; the second gives 2 < 2 and stops.
    print::PAGE_SETTER setter(context.get(), [&](print::PAGE&, int) { return ++handed < 2; });
    print::LIST_DOCUMENT blocks = print::Read_List(report).Document;
    EXPECT_FALSE(setter.Set(blocks));
    // Called after the stop on purpose: finishing must not hand over the page still being set, so
    // the count stays at 2.
    setter.Finish();
    EXPECT_EQ(handed, 2);
}

} // namespace
