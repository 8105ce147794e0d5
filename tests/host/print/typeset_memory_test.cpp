// The memory that typesetting a plot of a fine mesh takes. A PDF page keeps every stroke and fill of the page with
// its path until the page is done: drawn cell by cell, the contour plot and mesh of 200 x 200 elements took 2.5 GB.

#include "support/test_paths.h"

#include "host/print/pdf_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

} // namespace
