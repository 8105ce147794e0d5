// Typesetting time of an output list against its number of pages: reading,
// layout and drawing into a PDF file, as the report is typeset (page by page:
// one pass counts the pages, the second sets and draws them). Time should grow
// linearly.

#include "host/print/list_reader.h"
#include "host/print/page_layout.h"
#include "host/print/pdf_output.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

/// One page of a report: a heading, paragraphs with tabs and mark-up, a table and a picture.
std::string Section(int number)
{
    std::string s = "#NEWPAGE\n#BOOKMARK\n16\n ╬@" + std::to_string(number) +
                    ". Abschnitt\n\n#SHOWPARA\n0x0\n5\n-1\n ╬@" + std::to_string(number) +
                    ". Abschnitt\n#END_OF_TEXT\n0x4\n0x60\n7\n2 0.3 2 0\n0x0 2\n2 28\n2 62\n-1\n";
    for (int line = 0; line < 12; ++line) {
        s +=
            " \xCC╬\\Ed╬r╬t= 215.3 N/mm\xFD╬t\xF3 f╬\\y╬r/\xC0╬\\M0╬r = 355.0 N/mm\xFD ╬{C 1 40 140 255}╬Hok╬{C 768}\n";
    }
    s += "#END_OF_TEXT\n0x0\n-1\n#SHOWTABLE\n0 1 0\n ╬HTabelle\n1 1 -1 -1 3\n4.5 14.5 24.5\n"
         " Lk        N╬\\Ed╬r     M╬\\y,Ed╬r      U\n --        kN        kNm          \n";
    char row[128];
    for (int i = 1; i <= 25; ++i) {
        std::snprintf(row, sizeof row, " %-4d %10.2f %10.2f %7.3f\n", i, -50.0 - i, 100.0 + i, 0.4 + 0.01 * i);
        s += row;
    }
    s += "#END_OF_TEXT\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 4 1\n";
    for (int i = 0; i < 40; ++i) {
        std::snprintf(row, sizeof row, " 1  %f %f %f %f\n", 0.1 * i, 0.0, 5.0, 0.1 * i);
        s += row;
    }
    return s + " 9 2.5 2.5 2.5 2.5 210 \xABPlatte\xBB\n -1\n";
}

std::string Report_of(int pages)
{
    std::string list = "#CONTENTS\n POS. 1: Stirnplattensto\xE1\n";
    for (int page = 1; page <= pages; ++page) {
        list += Section(page);
    }
    return list;
}

void BM_Typeset_Pages(benchmark::State& state)
{
    const std::string list = Report_of(int(state.range(0)));
    const std::string pdf =
        (std::filesystem::temp_directory_path() / ("typeset-bench-" + std::to_string(::getpid()) + ".pdf")).string();
    int pages = 0;
    for (auto _ : state) {
        print::FINISHED_PDF finished;
        const print::PDF_RESULT result = print::Finish_List_PDF(list, pdf, finished, nullptr);
        print::Drop_Finished_PDF(finished);
        if (result.Status != print::PDF_STATUS::Ok) {
            state.SkipWithError("the list was not typeset");
            break;
        }
        pages = result.Pages;
    }
    state.counters["pages"] = double(pages);
    state.counters["per_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Typeset_Pages)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_Read_and_Lay_Out(benchmark::State& state)
{
    const std::string list = Report_of(int(state.range(0)));
    const auto context = print::Make_Print_Context();
    for (auto _ : state) {
        benchmark::DoNotOptimize(print::Lay_Out_List(print::Read_List(list).Document, context.get()).Pages.size());
    }
}
BENCHMARK(BM_Read_and_Lay_Out)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
