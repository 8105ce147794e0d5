// Speed of the editor's pages: one change and its redraw on each input tab (the recalculation after the change, the
// page built anew and drawn) against one combination's check of the first example. A page should take under a
// tenth of that check, or under 30 ms. The counter "of_check" is the page's time over the check's. The loads tab is
// also built with 10,000 combinations, the most its table takes. Run on one
// thread, without a display:
//   SDL_VIDEODRIVER=dummy OPENBLAS_NUM_THREADS=1 build/bench/bench_editor_pages

#include "base/base_path.h"
#include "end_plate/checks/combination_check.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "report/pictures/host_colours.h"
#include "shell/command_line.h"
#include "shell/editor_commands.h"
#include "shell/position_files.h"
#include "shell/tab_pages.h"
#include "shell/unit_drivers.h"
#include "ui/toolkit/view_area.h"

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

/// The first example in a folder of its own, loaded as the editor loads it, on a screen of 1280 x 800 with the
/// main sheet's page area.
struct EDITOR_FIXTURE
{
    int Area = -1;
    EDITOR_FIXTURE()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        openblas_set_num_threads(1);
        const fs::path folder = fs::temp_directory_path() / "editor_pages_bench";
        fs::create_directories(folder);
        fs::copy_file(fs::path(SP_SOURCE_DIR) / "examples" / "Beispiel_01.INP", folder / "Beispiel_01.INP",
                      fs::copy_options::overwrite_existing);
        NVOSetEnv("EXEC", SP_BINARY_DIR, 1);
        NVOSetEnv("DATA", (fs::path(SP_BINARY_DIR) / "data").c_str(), 1);
        NVOSetEnv("DRAM", folder.c_str(), 1);
        const std::string key = (folder / "Beispiel").string();
        const char* arguments[] = {"stirnplatte", key.c_str(), "1", "1", "1"};
        Apply_Command_Line(Parse_Command_Line(5, arguments));
        Init_Grafik_Mode_Sized(1280, 800);
        Init_Prop_Sheets();
        Init_GUI_Colours();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 1);
        Area = Define_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
        Activate_Prop_Sheet();
        Load_Position_Data();
        Recalculate_after_Change();
    }
};

EDITOR_FIXTURE& Fixture()
{
    static EDITOR_FIXTURE fixture;
    return fixture;
}

/// One combination's check of the example, its FE analysis included: the yardstick of the pages.
double Seconds_of_One_Check()
{
    static const double seconds = [] {
        END_PLATE& record = Cur_End_Plate;
        Convert_Position_from_Sheet_Units(&record);
        record.Recompute_FE = 1;
        int first = 1, progress = 0;
        const auto start = std::chrono::steady_clock::now();
        Check_Load_Combination(record, 0, &first, &progress, 1, 1, nullptr, 0);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        record.Recompute_FE = 0;
        Convert_Position_to_Sheet_Units(&record);
        return spent.count();
    }();
    return seconds;
}

void Change_and_Redraw(benchmark::State& state)
{
    EDITOR_FIXTURE& fixture = Fixture();
    const int tab = int(state.range(0));
    const TAB_PAGE_BUILDER page = Tab_Page_Builder(tab);
    if (page == nullptr) {
        state.SkipWithError("this tab has no page");
        return;
    }
    const double check = Seconds_of_One_Check();
    using CLOCK = std::chrono::steady_clock;
    std::chrono::duration<double> recalculation{}, build{}, drawing{};
    for (auto _ : state) {
        const CLOCK::time_point start = CLOCK::now();
        Recalculate_after_Change();
        const CLOCK::time_point recalculated = CLOCK::now();
        Clear_View_Area(fixture.Area);
        page(fixture.Area, 0, 0, NPIXEL_X - 1);
        const CLOCK::time_point built = CLOCK::now();
        Refresh_View_Area(fixture.Area);
        drawing += CLOCK::now() - built;
        build += built - recalculated;
        recalculation += recalculated - start;
    }
    const double n = double(state.iterations());
    const double total = (recalculation + build + drawing).count() / n;
    state.counters["check_ms"] = 1000.0 * check;
    state.counters["recalc_ms"] = 1000.0 * recalculation.count() / n;
    state.counters["build_ms"] = 1000.0 * build.count() / n;
    state.counters["draw_ms"] = 1000.0 * drawing.count() / n;
    state.counters["of_check"] = total / check;
}

/// The loads tab stays usable with the largest table: its build and redraw with 10,000 combinations.
void Loads_Tab_with_Many_Rows(benchmark::State& state)
{
    EDITOR_FIXTURE& fixture = Fixture();
    END_PLATE& record = Cur_End_Plate;
    Convert_Position_from_Sheet_Units(&record);
    const int rows = int(state.range(0));
    Alloc_Load_Combinations(&record, rows);
    for (int c = 0; c < rows; ++c) {
        record.Combinations[std::size_t(c)].M_y = 1e6 * (c % 100);
    }
    Convert_Position_to_Sheet_Units(&record);
    for (auto _ : state) {
        Clear_View_Area(fixture.Area);
        Draw_Tab_Loads(fixture.Area, 0, 0, NPIXEL_X - 1);
    }
    Convert_Position_from_Sheet_Units(&record);
    Alloc_Load_Combinations(&record, 1);
    Convert_Position_to_Sheet_Units(&record);
}

} // namespace

BENCHMARK(Change_and_Redraw)
    ->Arg(TAB_NORMS)
    ->Arg(TAB_END_PLATE)
    ->Arg(TAB_FE_PARAMETERS)
    ->Arg(TAB_LOADS)
    ->Arg(TAB_FIRE)
    ->Arg(TAB_SINGLE_WELDS)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Loads_Tab_with_Many_Rows)->Arg(10000)->Unit(benchmark::kMillisecond);
