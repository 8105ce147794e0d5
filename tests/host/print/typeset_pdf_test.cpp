#include "sample_lists.h"
#include "support/test_paths.h"

#include "host/print/list_charset.h"
#include "host/print/list_reader.h"
#include "host/print/page_layout.h"
#include "host/print/pdf_output.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

/// Runs a program from an argument vector and returns what it wrote to stdout.
std::string Run_Capture(const std::vector<std::string>& arguments)
{
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_ends[1], STDOUT_FILENO);
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe_ends[1]);
    std::string output;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, size_t(n));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return output;
}

std::string UTF8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        print::Append_UTF8(out, c);
    }
    return out;
}

TEST(Typeset_PDF, Full_Report_Has_Searchable_Symbols_And_Umlauts)
{
    // Kept in the build folder, so that the pages can be looked at.
    const std::string pdf = (test_support::Binary_Dir() / "tests" / "full_report.pdf").string();
    const print::PDF_RESULT result = print::Write_List_PDF(print_test::Full_Report_List(), pdf);
    ASSERT_EQ(result.Status, print::PDF_STATUS::Ok) << result.Message;
    EXPECT_GE(result.Pages, 3);
    const std::string text = Run_Capture({"pdftotext", "-enc", "UTF-8", pdf, "-"});
    for (const std::u32string_view wanted :
         {U"\u03C3", U"\u2264", U"\u2265", U"Gr\u00F6\u00DFe", U"\u00DCberpr\u00FCfung", U"f\u00FCr",
          U"Stirnplattensto\u00DF", U"\u00D8 22", U"\u221E", U"Seite 1 von", U"Lk"}) {
        EXPECT_NE(text.find(UTF8(wanted)), std::string::npos) << UTF8(wanted);
    }
}

TEST(Typeset_PDF, Plot_File_Becomes_One_Page)
{
    const std::string pdf = (test_support::Binary_Dir() / "tests" / "sample_plot.pdf").string();
    const print::PDF_RESULT result = print::Write_PDF(print_test::Sample_Plot_File(), pdf);
    ASSERT_EQ(result.Status, print::PDF_STATUS::Ok) << result.Message;
    EXPECT_EQ(result.Pages, 1);
    const std::string text = Run_Capture({"pdftotext", "-enc", "UTF-8", pdf, "-"});
    EXPECT_NE(text.find("Stirnplatte Pos. 12"), std::string::npos);
    EXPECT_NE(text.find("h = 400"), std::string::npos);
}

/// The pages of a PDF's text, as pdftotext parts them.
std::vector<std::string> Page_Texts(const std::string& pdf)
{
    std::vector<std::string> pages;
    const std::string text = Run_Capture({"pdftotext", "-enc", "UTF-8", pdf, "-"});
    for (size_t start = 0, end = 0; (end = text.find('\f', start)) != std::string::npos; start = end + 1) {
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

// A list in a file is read piece by piece and set page by page; every page is numbered of the count of the whole
// list as it is laid out in one piece, and a list from a pipe, which cannot be read twice, gives the same PDF.
TEST(Typeset_PDF, A_List_File_Is_Typeset_Page_By_Page_Each_Page_Numbered_Of_All)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string bytes = print_test::Full_Report_List() + print_test::Report_of_Pages(30);
    const std::string list = scratch.File("Bericht_01.OLI");
    test_support::Write_File(list, bytes);
    const auto context = print::Make_Print_Context();
    const size_t pages = print::Lay_Out_List(print::Read_List(bytes).Document, context.get()).Pages.size();
    ASSERT_GT(pages, 30u);

    const std::string pdf = scratch.File("Bericht_01.pdf");
    const print::PDF_RESULT result = print::Write_File_PDF(list, pdf);
    ASSERT_EQ(result.Status, print::PDF_STATUS::Ok) << result.Message;
    EXPECT_EQ(result.Pages, int(pages));
    const std::vector<std::string> texts = Page_Texts(pdf);
    ASSERT_EQ(texts.size(), pages);
    for (size_t page = 0; page < pages; ++page) {
        const std::string footer = "Seite " + std::to_string(page + 1) + " von " + std::to_string(pages);
        EXPECT_NE(texts[page].find(footer), std::string::npos) << footer;
    }

    const std::string pipe = scratch.File("Rohr.OLI");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        test_support::Write_File(pipe, bytes);
        ::_exit(0);
    }
    const std::string piped_pdf = scratch.File("Rohr.pdf");
    const print::PDF_RESULT piped = print::Write_File_PDF(pipe, piped_pdf);
    ::waitpid(writer, nullptr, 0);
    ASSERT_EQ(piped.Status, print::PDF_STATUS::Ok) << piped.Message;
    EXPECT_EQ(Page_Texts(piped_pdf), texts);
}

} // namespace

namespace {

/// The deflate stream of `text` as zlib writes it at `level`, started by deflateInit (by the entry
/// the program finds, as Cairo starts its streams) or by deflateInit2 with zlib's defaults but the level.
std::string Deflated(const std::string& text, int level, bool by_deflate_init)
{
    z_stream stream{};
    const int started = by_deflate_init ? deflateInit(&stream, level)
                                        : deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (started != Z_OK) {
        return {};
    }
    std::string out(deflateBound(&stream, uLong(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int finished = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return finished == Z_STREAM_END ? out : std::string{};
}

} // namespace

// Cairo starts the streams of a PDF by deflateInit at zlib's default level; the program's entry takes zlib's place and
// starts them at level 1, a fifth of the typesetting's time on a fine contour page. A level named keeps its stream.
TEST(Typeset_PDF, Streams_at_the_Default_Level_Are_Compressed_at_Level_1_and_Named_Levels_Kept)
{
    std::string page;
    for (int i = 0; i < 2000; ++i) {
        page += std::to_string(i * 0.37) + " " + std::to_string(i % 97) + " l\n"; // like a contour page's path
    }
    const std::string fast = Deflated(page, Z_DEFAULT_COMPRESSION, true);
    ASSERT_FALSE(fast.empty());
    EXPECT_EQ(fast, Deflated(page, Z_BEST_SPEED, false));
    EXPECT_NE(fast, Deflated(page, 6, false)); // zlib's default level would give other bytes
    EXPECT_EQ(Deflated(page, Z_BEST_COMPRESSION, true), Deflated(page, Z_BEST_COMPRESSION, false));
    // What is written reads back as it was.
    std::string back(page.size(), '\0');
    uLongf size = uLongf(back.size());
    z_stream check{};
    ASSERT_EQ(inflateInit(&check), Z_OK);
    check.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(fast.data()));
    check.avail_in = uInt(fast.size());
    check.next_out = reinterpret_cast<Bytef*>(back.data());
    check.avail_out = uInt(size);
    EXPECT_EQ(inflate(&check, Z_FINISH), Z_STREAM_END);
    inflateEnd(&check);
    EXPECT_EQ(back, page);
}
