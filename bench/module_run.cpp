// Speed of the whole module on a data file, as a user's batch run (`stirnplatte ... -refresh`) does: the first
// example with 10 load combinations on a plate meshed 50 x 100, loaded, recalculated and its output list calculated
// and written, elastic (0) and plastic plate (1). The counter "ratio" is the run's time over the time of as many
// factorisations of the band matrix of that mesh by LAPACK's dpbtrf("L") as the run made (one per iteration of the
// plate solver), both timed in turn in this process on one thread; the targets are 2 (elastic) and 3 (plastic). One
// run a benchmark: a second run in the same process would take results kept from the first. Run it three times:
//   OPENBLAS_NUM_THREADS=1 build/bench/bench_module_run

#include "plate_matrix.h"

#include "base/base_path.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/analysis/fe_solves_ahead.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "host/system/environment.h"
#include "shell/command_line.h"
#include "shell/output_list_driver.h"
#include "shell/position_files.h"
#include "shell/unit_drivers.h"

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int Combinations = 10;
constexpr int Mesh_X = 50, Mesh_Y = 100;
/// The fastest of this many factorisations is the yardstick: a busy machine slows single ones by up to a third.
constexpr int Reference_Factorisations = 10;

/// Counts the solver's iterations, one factorisation each.
int Factorisations = 0;

/// The first example on a 50 x 100 mesh with its combinations repeated with a falling factor, so that no two are
/// alike.
void Write_Position(const std::string& key, bool plastic)
{
    Apply_Command_Line(
        Parse_Command_Line(6, std::array<const char*, 6>{"bench", key.c_str(), "1", "1", "1", "-refresh"}.data()));
    std::filesystem::copy_file(std::string(SP_SOURCE_DIR) + "/examples/Beispiel_01.INP", key + "_01.INP",
                               std::filesystem::copy_options::overwrite_existing);
    Load_Position_Data();
    const std::vector<LOAD_COMBINATION> pattern = Cur_End_Plate.Combinations;
    Alloc_Load_Combinations(&Cur_End_Plate, Combinations);
    for (int i = 0; i < Combinations; ++i) {
        LOAD_COMBINATION& combination = Cur_End_Plate.Combinations[i];
        Copy_Load_Combination(&pattern[i % pattern.size()], &combination);
        Scale_Load_Combination(&combination, 1.0 - 0.002 * i);
    }
    Cur_End_Plate.FE_Expert = 1; // else the geometry check sets the standard mesh
    Cur_End_Plate.Mesh_Auto = 0;
    Cur_End_Plate.Elements_X = Mesh_X, Cur_End_Plate.Elements_Y = Mesh_Y;
    Cur_End_Plate.Check_Mode = plastic ? CHECK_MODE_PLASTIC : CHECK_MODE_ELASTIC;
    Save_Position_Data(0);
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void Module_Run_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const bool plastic = state.range(0) != 0;
    static const std::filesystem::path system_temp = std::filesystem::temp_directory_path();
    const std::filesystem::path folder =
        system_temp / ("stirnplatte-module-bench-" + std::to_string(::getpid()) + "-" + std::to_string(plastic));
    std::filesystem::create_directories(folder);
    NVOSetEnv("EXEC", SP_BINARY_DIR, 1);
    NVOSetEnv("DATA", SP_BINARY_DIR "/data", 1);
    NVOSetEnv("TEMP", folder.c_str(), 1);
    NVOSetEnv("DRAM", folder.c_str(), 1);
    const std::string key = (folder / "Bench").string();
    Write_Position(key, plastic);
    // One thread: the counter sees every iteration of a solve at its turn, and the yardstick is one thread's.
    Set_FE_Solve_Threads(1);
    FE_PROGRESS_DRAWING counting;
    counting.Open = [](int, int) { return true; };
    counting.Show_Iteration = [](int) { ++Factorisations; };
    Set_FE_Progress_Drawing(counting);

    const bench_support::LOWER_BAND assembled =
        bench_support::To_Lower_Band(bench_support::Plate_Matrix(Mesh_X, Mesh_Y));
    bench_support::LOWER_BAND band = assembled;
    using CLOCK = std::chrono::steady_clock;
    double fastest_run = 1e30, fastest_factorisation = 1e30;
    int factorisations = 0;
    for (auto _ : state) {
        Reset_End_Plate(&Saved_End_Plate);
        Factorisations = 0;
        const CLOCK::time_point t0 = CLOCK::now();
        Load_Position_Data();
        Recalculate_Position();
        Write_Output_List();
        const CLOCK::time_point t1 = CLOCK::now();
        factorisations = Factorisations;
        fastest_run = std::min(fastest_run, Seconds(t1 - t0));
        for (int i = 0; i < Reference_Factorisations; ++i) {
            std::copy(assembled.Ab.begin(), assembled.Ab.end(), band.Ab.begin());
            const CLOCK::time_point f0 = CLOCK::now();
            benchmark::DoNotOptimize(bench_support::Factorize_Lower_Band(band));
            fastest_factorisation = std::min(fastest_factorisation, Seconds(CLOCK::now() - f0));
        }
    }
    Set_FE_Progress_Drawing({});
    Set_FE_Solve_Threads(0);
    if (factorisations < Combinations) {
        state.SkipWithError("the combinations were not analysed anew: run each argument in a process of its own");
    }
    state.counters["mesh_x"] = Cur_End_Plate.FE_Results.Result_Mesh_X;
    state.counters["mesh_y"] = Cur_End_Plate.FE_Results.Result_Mesh_Y;
    state.counters["factorisations"] = factorisations;
    state.counters["run_ms"] = 1e3 * fastest_run;
    state.counters["dpbtrf_ms"] = 1e3 * fastest_factorisation;
    state.counters["ratio"] = fastest_run / (factorisations * fastest_factorisation);
    // A combination's time in factorisations of the mesh: what a warm start of the iteration saves shows here.
    state.counters["per_combination"] = fastest_run / (Combinations * fastest_factorisation);
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(Module_Run_Bench)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
