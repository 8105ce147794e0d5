// Peak memory and time of a position's run, as the desktop starts it: build/stirnplatte KEY 1 1 1 -refresh, then
// build/listview KEY_01.OLI --pdf KEY_01.pdf, each a process of its own whose peak resident set the system reports.
//
//   build/bench/bench_run_memory --benchmark_filter='Combinations/1000'
//   build/bench/bench_run_memory --benchmark_filter='Large_Lists'
//   build/bench/bench_run_memory --benchmark_filter='Detailed_Lists'
//
// Combinations/N: the first example with N combinations (its four, repeated with a falling factor so that no two
// are alike). Counters: run_peak_MB, typeset_peak_MB, per_combination (s), kB_per_combination (the run's peak over
// that of 10 combinations, per further combination).
// Detailed_Lists/N: the first example with N combinations whose results are printed in detail (print detail 2);
// its list is typeset. Counters: typeset_peak_MB, typeset_s, pages, ms_per_page.
// Large_Lists/K: one combination of the first example, K = 0 with a mesh of 200 x 200 elements, K = 1 with 200 free
// bolts; its list is typeset. Counters: run_peak_MB, typeset_peak_MB, pages.

#include "base/base_path.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "host/system/environment.h"
#include "shell/command_line.h"
#include "shell/position_files.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double KB_per_MB = 1024.0;
constexpr int Reference_Combinations = 10;
/// 200 free bolts on a plate that holds them: 10 rows of 10 at 60 mm above the IPE 300 and as many below it.
constexpr int Bolt_Rows_per_Band = 10, Bolts_per_Row = 10;
constexpr double Bolt_Pitch_mm = 60.0, Bolt_Edge_mm = 40.0, Profile_Room_mm = 400.0;
constexpr int Fine_Mesh_Elements = 200;

struct CHILD_USAGE
{
    int Exit_Code = -1;
    double Peak_MB = 0.0;
    double Seconds = 0.0;
};

/// Runs a program of the build folder and waits: its exit code, peak resident set and time.
CHILD_USAGE Run_Measured(const std::vector<std::string>& arguments)
{
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    CHILD_USAGE usage;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return usage;
    }
    int status = 0;
    rusage resources{};
    if (::wait4(child, &status, 0, &resources) == child) {
        usage.Exit_Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usage.Peak_MB = double(resources.ru_maxrss) / KB_per_MB;
    }
    usage.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return usage;
}

/// A folder for the positions, and the desktop's folders pointing into it.
fs::path Prepare_Folder(const std::string& name)
{
    // Taken once: TEMP, which the system's temporary folder may follow, names a folder of the run after this.
    static const fs::path system_temp = fs::temp_directory_path();
    const fs::path folder = system_temp / ("stirnplatte-bench-" + std::to_string(::getpid()) + name);
    fs::create_directories(folder / "temp");
    NVOSetEnv("EXEC", SP_BINARY_DIR, 1);
    NVOSetEnv("DATA", SP_BINARY_DIR "/data", 1);
    NVOSetEnv("TEMP", (folder / "temp").c_str(), 1);
    NVOSetEnv("DRAM", folder.c_str(), 1);
    NVOSetEnv("OPENBLAS_NUM_THREADS", "1", 1);
    return folder;
}

/// Loads the first example as the position KEY_01, lets change alter it, and saves it. This is done in a process of
/// its own: a child's peak resident set counts that of the process it was started from (the kernel takes over the
/// high-water mark of the memory it leaves at exec), so the benchmark itself stays small.
void Write_Position(const std::string& key, void (*change)(END_PLATE& record, int count), int count)
{
    const pid_t writer = ::fork();
    if (writer == 0) {
        Apply_Command_Line(
            Parse_Command_Line(6, std::array<const char*, 6>{"bench", key.c_str(), "1", "1", "1", "-refresh"}.data()));
        fs::copy_file(std::string(SP_SOURCE_DIR) + "/examples/Beispiel_01.INP", key + "_01.INP",
                      fs::copy_options::overwrite_existing);
        Load_Position_Data();
        change(Cur_End_Plate, count);
        Save_Position_Data(0);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
}

void Repeat_Combinations(END_PLATE& record, int count)
{
    const std::vector<LOAD_COMBINATION> pattern = record.Combinations;
    Alloc_Load_Combinations(&record, count);
    for (int i = 0; i < count; ++i) {
        LOAD_COMBINATION& combination = record.Combinations[std::size_t(i)];
        Copy_Load_Combination(&pattern[std::size_t(i) % pattern.size()], &combination);
        Scale_Load_Combination(&combination, 1.0 - 0.5 * i / count);
    }
}

void Fine_Mesh(END_PLATE& record, int /*count*/)
{
    Repeat_Combinations(record, 1);
    record.FE_Expert = 1; // the mesh is given, not chosen by the program
    record.Mesh_Auto = 0;
    record.Elements_X = record.Elements_Y = Fine_Mesh_Elements;
}

void Many_Bolts(END_PLATE& record, int /*count*/)
{
    Repeat_Combinations(record, 1);
    const double band = (Bolt_Rows_per_Band - 1) * Bolt_Pitch_mm;
    record.Plate.B = 2 * Bolt_Edge_mm + (Bolts_per_Row - 1) * Bolt_Pitch_mm;
    record.Plate.L = 2 * (Bolt_Edge_mm + band) + Profile_Room_mm;
    record.Bolt_Arrangement = BOLTS_FREE;
    record.Bolt_Count = 2 * Bolt_Rows_per_Band * Bolts_per_Row;
    for (int i = 0; i < record.Bolt_Count; ++i) {
        const int row = (i / Bolts_per_Row) % Bolt_Rows_per_Band;
        const bool below = i >= Bolt_Rows_per_Band * Bolts_per_Row;
        record.Bolts[i].X = Bolt_Edge_mm + (i % Bolts_per_Row) * Bolt_Pitch_mm;
        record.Bolts[i].Y =
            below ? record.Plate.L - Bolt_Edge_mm - row * Bolt_Pitch_mm : Bolt_Edge_mm + row * Bolt_Pitch_mm;
    }
}

void Detailed_Results(END_PLATE& record, int count)
{
    Repeat_Combinations(record, count);
    record.Print_Options.result_detail = OLI_RESULTS_DETAILED;
}

/// The pages of a PDF: its page objects ("/Type /Page", not the page tree "/Type /Pages"). Read piece by piece, so
/// that a long PDF does not raise the benchmark's own peak, which the next child's would count.
int Count_PDF_Pages(const fs::path& pdf)
{
    std::ifstream file(pdf, std::ios::binary);
    constexpr std::string_view Page_Type = "/Type /Page";
    std::vector<char> piece(std::size_t(1) << 20);
    std::string text; // the last bytes of the piece before (a match not yet decided), then this piece
    int pages = 0;
    while (file.read(piece.data(), std::streamsize(piece.size())) || file.gcount() > 0) {
        text.append(piece.data(), std::size_t(file.gcount()));
        // A match counts once the byte after it is read; one that may not be whole yet lies in the last bytes.
        for (std::size_t at = text.find(Page_Type); at != std::string::npos && at + Page_Type.size() < text.size();
             at = text.find(Page_Type, at + 1)) {
            pages += text[at + Page_Type.size()] != 's' ? 1 : 0;
        }
        text.erase(0, text.size() > Page_Type.size() ? text.size() - Page_Type.size() : 0);
    }
    return pages;
}

struct POSITION_RUN
{
    CHILD_USAGE Run, Typeset;
};

POSITION_RUN Run_Position(const std::string& key)
{
    POSITION_RUN r;
    r.Run = Run_Measured({SP_BINARY_DIR "/stirnplatte", key, "1", "1", "1", "-refresh"});
    r.Typeset = Run_Measured({SP_BINARY_DIR "/listview", key + "_01.OLI", "--pdf", key + "_01.pdf"});
    return r;
}

void Combinations(benchmark::State& state)
{
    const int count = int(state.range(0));
    const fs::path folder = Prepare_Folder("-combinations");
    const std::string reference = (folder / "Zehn").string(), key = (folder / "Viele").string();
    Write_Position(reference, Repeat_Combinations, Reference_Combinations);
    Write_Position(key, Repeat_Combinations, count);
    POSITION_RUN small, large;
    for (auto _ : state) {
        small = Run_Position(reference);
        large = Run_Position(key);
    }
    state.counters["run_peak_MB"] = large.Run.Peak_MB;
    state.counters["typeset_peak_MB"] = large.Typeset.Peak_MB;
    state.counters["per_combination"] = large.Run.Seconds / count;
    state.counters["kB_per_combination"] =
        (large.Run.Peak_MB - small.Run.Peak_MB) * KB_per_MB / double(count - Reference_Combinations);
    if (large.Run.Exit_Code != 1 || large.Typeset.Exit_Code != 0) {
        state.SkipWithError("the run or its typesetting failed");
    }
    if (std::getenv("SP_BENCH_KEEP") == nullptr) {
        fs::remove_all(folder);
    }
}

void Large_Lists(benchmark::State& state)
{
    const fs::path folder = Prepare_Folder("-lists");
    const std::string key = (folder / "Gross").string();
    Write_Position(key, state.range(0) == 0 ? Fine_Mesh : Many_Bolts, 1);
    POSITION_RUN r;
    for (auto _ : state) {
        r = Run_Position(key);
    }
    state.counters["run_peak_MB"] = r.Run.Peak_MB;
    state.counters["typeset_peak_MB"] = r.Typeset.Peak_MB;
    state.counters["run_s"] = r.Run.Seconds;
    state.counters["typeset_s"] = r.Typeset.Seconds;
    if (r.Run.Exit_Code != 1 || r.Typeset.Exit_Code != 0) {
        state.SkipWithError("the run or its typesetting failed");
    }
    if (std::getenv("SP_BENCH_KEEP") == nullptr) {
        fs::remove_all(folder);
    }
}

void Detailed_Lists(benchmark::State& state)
{
    const int count = int(state.range(0));
    const fs::path folder = Prepare_Folder("-detailed");
    const std::string key = (folder / "Ausfuehrlich").string();
    Write_Position(key, Detailed_Results, count);
    POSITION_RUN r;
    for (auto _ : state) {
        r = Run_Position(key);
    }
    const int pages = Count_PDF_Pages(key + "_01.pdf");
    state.counters["typeset_peak_MB"] = r.Typeset.Peak_MB;
    state.counters["typeset_s"] = r.Typeset.Seconds;
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] = pages > 0 ? 1000.0 * r.Typeset.Seconds / pages : 0.0;
    if (r.Run.Exit_Code != 1 || r.Typeset.Exit_Code != 0) {
        state.SkipWithError("the run or its typesetting failed");
    }
    if (std::getenv("SP_BENCH_KEEP") == nullptr) {
        fs::remove_all(folder);
    }
}

} // namespace

BENCHMARK(Combinations)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(Large_Lists)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(Detailed_Lists)->Arg(30)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);
