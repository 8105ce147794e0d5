// The memory that typesetting takes. A PDF page keeps every stroke and fill of the page with its path until the page
// is done: drawn cell by cell, the contour plot and mesh of 200 x 200 elements took 2.5 GB. A list laid out whole
// before its first page was drawn kept every page: about 3.5 MB a combination printed in detail.

#include "sample_lists.h"
#include "support/test_paths.h"

#include "host/print/pdf_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Cells = 200;
/// What typesetting any list may take, the program's own pages and fonts included.
constexpr double Budget_MB = 300.0;
constexpr double KB_per_MB = 1024.0;

/// A picture of 8 x 8 cm: a contour plot of 200 x 200 cells of a field with many class borders, and the mesh lines.
std::string Fine_Mesh_List()
{
    std::string list = "#CONTENTS\n POS. 1: Netz\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 8.000000 8.000000 "
                       "0.000000\n 4 1\n 72 -1.0000 1.0000\n";
    const double h = 8.0 / Cells;
    const auto value = [](double x, double y) { return std::sin(3.0 * x) * std::cos(2.0 * y); };
    char record[512];
    for (int i = 0; i < Cells; ++i) {
        for (int j = 0; j < Cells; ++j) {
            const double x0 = h * i, x1 = x0 + h, y0 = h * j, y1 = y0 + h;
            std::snprintf(record, sizeof record, " 74 %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f\n",
                          x0, y0, value(x0, y0), x1, y0, value(x1, y0), x1, y1, value(x1, y1), x0, y1, value(x0, y1));
            list += record;
        }
    }
    for (int i = 0; i <= Cells; ++i) {
        std::snprintf(record, sizeof record, " 1  %.4f 0 %.4f 8\n 1  0 %.4f 8 %.4f\n", h * i, h * i, h * i, h * i);
        list += record;
    }
    return list + " -1\n";
}

TEST(TYPESET_MEMORY, AContourPlotOfAFineMeshStaysWithinTheBudget)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and red zones are not the program's memory";
#endif
    const test_support::SCRATCH_DIR scratch;
    const std::string list = Fine_Mesh_List();
    const std::string pdf = scratch.File("Netz.pdf");
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(print::Write_List_PDF(list, pdf).Status == print::PDF_STATUS::Ok ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_LT(double(usage.ru_maxrss) / KB_per_MB, Budget_MB);
    EXPECT_TRUE(test_support::Read_File(pdf).starts_with("%PDF"));
}

/// What typesetting a list file in a process of its own took.
struct TYPESET_RUN
{
    bool Written = false;
    int Pages = 0;
    double Peak_MB = 0;
    double CPU_Seconds = 0; ///< user and system time: less at the mercy of a busy machine than the clock
};

TYPESET_RUN Typeset_in_Child(const std::string& list, const std::string& pdf)
{
    int pages_pipe[2];
    if (::pipe(pages_pipe) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const print::PDF_RESULT result = print::Write_List_File_PDF(list, pdf);
        const int pages = result.Pages;
        const bool told = ::write(pages_pipe[1], &pages, sizeof pages) == ssize_t(sizeof pages);
        ::_exit(result.Status == print::PDF_STATUS::Ok && told ? 0 : 1);
    }
    ::close(pages_pipe[1]);
    TYPESET_RUN run;
    if (::read(pages_pipe[0], &run.Pages, sizeof run.Pages) != ssize_t(sizeof run.Pages)) {
        run.Pages = 0;
    }
    ::close(pages_pipe[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) {
        return {};
    }
    run.Written = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.Peak_MB = double(usage.ru_maxrss) / KB_per_MB;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
    run.CPU_Seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

/// A report of `combinations` load combinations printed in detail, written piece by piece into a file.
std::string Write_Detailed_Report(const test_support::SCRATCH_DIR& scratch, int combinations)
{
    const std::string path = scratch.File("Ausfuehrlich_" + std::to_string(combinations) + ".OLI");
    std::ofstream file(path, std::ios::binary);
    file << print_test::Report_Title_Block();
    for (int number = 1; number <= combinations; ++number) {
        file << print_test::Detailed_Combination(number);
    }
    return path;
}

// Typesetting lays out and draws page by page: its memory stays that of one page, whatever the number of pages,
// and its time per page stays the same. Laid out whole first, the longer list below took about 170 kB more a page.
TEST(TYPESET_MEMORY, ALongDetailedReportStaysWithinTheBudgetInTimeLinearInItsPages)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and red zones are not the program's memory";
#endif
    // Each run is a process of its own: the peak of one says nothing of the other.
    constexpr int Short_Report = 20, Long_Report = 200;
    /// What a page may add to the peak: the PDF writer's records of a page and its outline entries, well below the
    /// 170 kB of a page kept whole.
    constexpr double Most_kB_per_Page = 8.0;
    /// The time per page of the long list over that of the short one (1 when linear; the short one carries the
    /// start-up and its fonts).
    constexpr double Most_Time_Ratio = 1.4;
    /// Runs of each list, taken in turn: a busy machine only ever adds time (a process beside it takes the cache and
    /// the memory bus), so the least time of a few runs is the list's own, and the ratio compares like with like.
    constexpr int Runs = 3;
    const test_support::SCRATCH_DIR scratch;
    const std::string short_list = Write_Detailed_Report(scratch, Short_Report);
    const std::string long_list = Write_Detailed_Report(scratch, Long_Report);
    TYPESET_RUN short_run, long_run;
    for (int run = 0; run < Runs; ++run) {
        const TYPESET_RUN short_now = Typeset_in_Child(short_list, scratch.File("kurz.pdf"));
        const TYPESET_RUN long_now = Typeset_in_Child(long_list, scratch.File("lang.pdf"));
        ASSERT_TRUE(short_now.Written);
        ASSERT_TRUE(long_now.Written);
        if (run == 0 || short_now.CPU_Seconds < short_run.CPU_Seconds) {
            short_run = short_now;
        }
        if (run == 0 || long_now.CPU_Seconds < long_run.CPU_Seconds) {
            long_run = long_now;
        }
    }
    ASSERT_GT(long_run.Pages, 8 * short_run.Pages);

    EXPECT_LT(long_run.Peak_MB, Budget_MB);
    const double kB_per_page =
        (long_run.Peak_MB - short_run.Peak_MB) * KB_per_MB / double(long_run.Pages - short_run.Pages);
    EXPECT_LT(kB_per_page, Most_kB_per_Page) << short_run.Peak_MB << " MB for " << short_run.Pages << " pages, "
                                             << long_run.Peak_MB << " MB for " << long_run.Pages;
    const double time_ratio = (long_run.CPU_Seconds / long_run.Pages) / (short_run.CPU_Seconds / short_run.Pages);
    EXPECT_LT(time_ratio, Most_Time_Ratio) << short_run.CPU_Seconds << " s for " << short_run.Pages << " pages, "
                                           << long_run.CPU_Seconds << " s for " << long_run.Pages;
}

/// A list of one table of `rows` rows of seven columns (the loads of as many combinations), written into a file.
std::string Write_Long_Table(const test_support::SCRATCH_DIR& scratch, int rows)
{
    const std::string path = scratch.File("Tabelle_" + std::to_string(rows) + ".OLI");
    std::ofstream file(path, std::ios::binary);
    file << "#CONTENTS\n POS. 1: Lasten\n#SHOWTABLE\n0 1 0\n Lastkombinationen\n1 1 -1 -1 6\n6 16 26 36 46 56\n"
            " Lk        N         Vy        Vz        Mx        My        Mz\n"
            " --        kN        kN        kN        kNm       kNm       kNm\n";
    char row[128];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(row, sizeof row, " %-6d %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", i, -50.0 - 0.01 * i, 1.5, 20.25,
                      0.0, 100.0 + 0.001 * i, 3.25);
        file << row;
    }
    file << "#END_OF_TEXT\n";
    return path;
}

// A table is one block of the list, held while it is set over its pages: it holds its text, not a styled copy of
// every row (about 70 bytes for each character, 4.5 kB a row).
TEST(TYPESET_MEMORY, ALongTableHoldsLittleMoreThanItsText)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and red zones are not the program's memory";
#endif
    constexpr int Short_Table = 2000, Long_Table = 20000;
    /// A row's text is about 70 bytes; with its string and the page being set, well below 1 kB.
    constexpr double Most_kB_per_Row = 1.0;
    const test_support::SCRATCH_DIR scratch;
    const TYPESET_RUN short_run = Typeset_in_Child(Write_Long_Table(scratch, Short_Table), scratch.File("kurz.pdf"));
    const TYPESET_RUN long_run = Typeset_in_Child(Write_Long_Table(scratch, Long_Table), scratch.File("lang.pdf"));
    ASSERT_TRUE(short_run.Written);
    ASSERT_TRUE(long_run.Written);
    const double kB_per_row = (long_run.Peak_MB - short_run.Peak_MB) * KB_per_MB / double(Long_Table - Short_Table);
    EXPECT_LT(kB_per_row, Most_kB_per_Row)
        << short_run.Peak_MB << " MB for " << Short_Table << " rows, " << long_run.Peak_MB << " MB for " << Long_Table;
    EXPECT_LT(long_run.Peak_MB, Budget_MB);
}

} // namespace
