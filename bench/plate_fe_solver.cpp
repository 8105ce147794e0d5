// Speed of the plate solver: the skyline factorisation against LAPACK's band Cholesky
// (dpbtrf) on the same plate matrices, and whole runs against their factorisations.
// Compare times within one run of this program, on one thread:
//   OPENBLAS_NUM_THREADS=1 build/bench/bench_plate_fe_solver

#include "plate_matrix.h"

#include "plate_fe/elements/plate_element.h"
#include "plate_fe/solver/fem_pl.h"
#include "plate_fe/solver/progress.h"
#include "plate_fe/solver/renumbering.h"
#include "plate_fe/solver/skyline.h"

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using bench_support::Factorize_Lower_Band;
using bench_support::LOWER_BAND;
using bench_support::Plate_Matrix;
using bench_support::To_Lower_Band;

void Factorize_Skyline_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const SKYLINE_MATRIX assembled = Plate_Matrix(int(state.range(0)), int(state.range(1)));
    SKYLINE_MATRIX m = assembled;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(assembled.Values.begin(), assembled.Values.end(), m.Values.begin());
        state.ResumeTiming();
        benchmark::DoNotOptimize(Factorize_Skyline(m));
    }
    state.counters["equations"] = m.Equation_Count;
    state.counters["stored_MB"] = double(m.Stored_Count()) * 8.0 / 1e6;
}

void Dpbtrf_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const LOWER_BAND assembled = To_Lower_Band(Plate_Matrix(int(state.range(0)), int(state.range(1))));
    LOWER_BAND b = assembled;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(assembled.Ab.begin(), assembled.Ab.end(), b.Ab.begin());
        state.ResumeTiming();
        benchmark::DoNotOptimize(Factorize_Lower_Band(b));
    }
    state.counters["kd"] = b.Kd;
}

void Factorize_by_Columns_Bench(benchmark::State& state)
{
    const SKYLINE_MATRIX assembled = Plate_Matrix(int(state.range(0)), int(state.range(1)));
    SKYLINE_MATRIX m = assembled;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(assembled.Values.begin(), assembled.Values.end(), m.Values.begin());
        state.ResumeTiming();
        benchmark::DoNotOptimize(Factorize_Skyline_by_Columns(m));
    }
}

/// An end plate of 25 x 50 cm, meshed 50 x 100 unless said otherwise: two rows of bolts, the profile's walls as
/// line loads.
std::string End_Plate_Model(bool plastic, int nx = 50, int ny = 100)
{
    std::string s;
    s += " 2 /\n 25.0 50.0 2.0 " + std::to_string(nx) + " " + std::to_string(ny) + " /\n 21000.0 /\n 3 6 /\n";
    s += " 4.0 40.0 /\n 21.0 40.0 /\n 4.0 10.0 /\n 21.0 10.0 /\n 12.5 10.0 /\n 12.5 40.0 /\n";
    s += " 0 1.0 /\n 10.0 0.0 0.0 /\n 0.0 /\n 0.0 /\n";
    s += " 0 1 -2.0 -2.0 0.0 0.0 1.5 1.0 /\n 2 3 3.0 3.0 0.0 0.0 1.5 1.0 /\n 4 5 0.2 -0.5 0.0 0.0 1.0 1.0 /\n";
    s += " 4 0 0.0 /\n";
    for (const char* bolt : {" 4.0 46.0", " 21.0 46.0", " 4.0 34.0", " 21.0 34.0"}) {
        s += std::string(bolt) + " -1.0 -1.0 1.1 2.2 200.0 0.0 /\n";
    }
    s += " 1 /\n 50 /\n 0.0 1.0 /\n 0 /\n 0 /\n";
    s += plastic ? " 1 /\n 23.5 2.0 0.0 0.5 /\n" : " 0 /\n 23.5 0.0 0.0 0.0 /\n";
    return s;
}

/// A whole run against its factorisations: the counter is the run's time over the time of as
/// many factorisations by LAPACK's dpbtrf("L") of the band matrix of the same mesh as the run made, each timed in turn.
void Whole_Run_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const bool plastic = state.range(0) != 0;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plate_fe_bench";
    std::filesystem::create_directories(folder);
    const std::string name = (folder / "Bench_01.fin").string();
    std::ofstream(name) << End_Plate_Model(plastic);
    const LOWER_BAND assembled = To_Lower_Band(Plate_Matrix(50, 100));
    LOWER_BAND b = assembled;
    int iterations = 0;
    Set_FE_Progress_Callbacks({[&](int) { ++iterations; }, {}, {}});
    using CLOCK = std::chrono::steady_clock;
    double fastest_run = 1e30, fastest_factorisation = 1e30;
    int code = 0;
    for (auto _ : state) {
        iterations = 0;
        const auto t0 = CLOCK::now();
        code = fem_pl(name, 1).Code;
        const auto t1 = CLOCK::now();
        std::copy(assembled.Ab.begin(), assembled.Ab.end(), b.Ab.begin());
        const auto t2 = CLOCK::now();
        benchmark::DoNotOptimize(Factorize_Lower_Band(b));
        const auto t3 = CLOCK::now();
        fastest_run = std::min(fastest_run, std::chrono::duration<double>(t1 - t0).count());
        fastest_factorisation = std::min(fastest_factorisation, std::chrono::duration<double>(t3 - t2).count());
    }
    Set_FE_Progress_Callbacks({});
    state.counters["factorisations"] = iterations;
    state.counters["code"] = code;
    state.counters["run_ms"] = 1e3 * fastest_run;
    state.counters["factorisation_ms"] = 1e3 * fastest_factorisation;
    state.counters["ratio"] = fastest_run / (iterations * fastest_factorisation);
    std::filesystem::remove_all(folder);
}

/// How soon Esc stops a running analysis, against one iteration. The worst moment is just after the solver has
/// asked: the key is taken as pressed at the first poll of the second iteration (that poll still answers no, as if
/// the key came a moment later). "of_iteration" is the time from there to the poll that answers yes, over the time
/// of the second iteration of the same run left to finish, and must stay below 1; "return_ms" is
/// what the solver then takes to put its run away. The counters are the medians over the repetitions.
void Abort_Latency_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const bool plastic = state.range(0) != 0;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plate_fe_abort_bench";
    std::filesystem::create_directories(folder);
    const std::string name = (folder / "Bench_01.fin").string();
    std::ofstream(name) << End_Plate_Model(plastic);
    using CLOCK = std::chrono::steady_clock;
    constexpr int Pressed_in_Iteration = 2;
    std::vector<CLOCK::time_point> started; // of each iteration
    bool armed = false, pressed = false, stopped = false;
    CLOCK::time_point pressed_at{}, stopped_at{};
    Set_FE_Progress_Callbacks({[&](int) { started.push_back(CLOCK::now()); },
                               {},
                               [&] {
                                   if (pressed) {
                                       if (!stopped) {
                                           stopped = true;
                                           stopped_at = CLOCK::now();
                                       }
                                       return true;
                                   }
                                   if (armed && int(started.size()) >= Pressed_in_Iteration) {
                                       pressed = true;
                                       pressed_at = CLOCK::now();
                                   }
                                   return false;
                               }});
    const auto seconds = [](CLOCK::duration d) { return std::chrono::duration<double>(d).count(); };
    std::vector<double> ratios, latencies, returns, iteration_times;
    int iterations = 0, aborted_code = 0;
    for (auto _ : state) {
        started.clear();
        armed = pressed = stopped = false;
        fem_pl(name, 1);
        iterations = int(started.size());
        if (iterations <= Pressed_in_Iteration) {
            state.SkipWithError("the run ends before the key is pressed");
            break;
        }
        const double iteration_time = seconds(started[Pressed_in_Iteration] - started[Pressed_in_Iteration - 1]);
        started.clear();
        armed = true;
        aborted_code = fem_pl(name, 1).Code;
        const CLOCK::time_point returned_at = CLOCK::now();
        latencies.push_back(seconds(stopped_at - pressed_at));
        returns.push_back(seconds(returned_at - stopped_at));
        iteration_times.push_back(iteration_time);
        ratios.push_back(latencies.back() / iteration_time);
    }
    Set_FE_Progress_Callbacks({});
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["iterations"] = iterations;
    state.counters["aborted_code"] = aborted_code;
    state.counters["iteration_ms"] = 1e3 * median(iteration_times);
    state.counters["latency_ms"] = 1e3 * median(latencies);
    state.counters["return_ms"] = 1e3 * median(returns);
    state.counters["of_iteration"] = median(ratios);
    std::filesystem::remove_all(folder);
}

/// Peak memory of one elastic run of an NX x NY mesh against the stored matrix of that mesh: the process's peak
/// resident set, so run each mesh in a process of its own (one filter a call).
void Peak_Memory_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const int nx = int(state.range(0)), ny = int(state.range(1));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plate_fe_memory_bench";
    std::filesystem::create_directories(folder);
    const std::string name = (folder / "Bench_01.fin").string();
    std::ofstream(name) << End_Plate_Model(false, nx, ny);
    int code = 0;
    for (auto _ : state) {
        code = fem_pl(name, 1).Code;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr double Bytes_per_kB = 1024.0; // ru_maxrss is counted in kB on Linux
    state.counters["code"] = code;
    state.counters["peak_MB"] = double(usage.ru_maxrss) * Bytes_per_kB / 1e6;
    // Built after the run, and smaller than the run's matrix and its copy: it leaves the peak as it is.
    state.counters["matrix_MB"] = double(Plate_Matrix(nx, ny).Stored_Count()) * sizeof(double) / 1e6;
    std::filesystem::remove_all(folder);
}

/// One elastic run of an NX x NY mesh by the sparse Cholesky over the same run by the band Cholesky, in turn (the
/// sparse road's ordering kept from the first sparse run, as for the combinations of a joint); the counter is the
/// ratio of their fastest times, below 1 where the sparse road is faster.
void Sparse_to_Band_Run_Ratio(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const int nx = int(state.range(0)), ny = int(state.range(1));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plate_fe_road_bench";
    std::filesystem::create_directories(folder);
    const std::string name = (folder / "Bench_01.fin").string();
    std::ofstream(name) << End_Plate_Model(false, nx, ny);
    using CLOCK = std::chrono::steady_clock;
    double fastest_sparse = 1e30, fastest_band = 1e30;
    auto run = [&](int threshold, double& fastest) {
        Set_Sparse_Cholesky_Equations(threshold);
        const CLOCK::time_point t0 = CLOCK::now();
        fem_pl(name, 1); // without start states: a cold start each time
        fastest = std::min(fastest, std::chrono::duration<double>(CLOCK::now() - t0).count());
    };
    for (auto _ : state) {
        run(1, fastest_sparse);
        run(std::numeric_limits<int>::max(), fastest_band);
    }
    Set_Sparse_Cholesky_Equations(0);
    state.counters["sparse_ms"] = 1e3 * fastest_sparse;
    state.counters["band_ms"] = 1e3 * fastest_band;
    state.counters["ratio"] = fastest_sparse / fastest_band;
    std::filesystem::remove_all(folder);
}

/// Both factorisations of the same matrix in turn (LAPACK's in its faster lower form), so that a busy machine slows
/// both alike; the counter is the ratio of their fastest times.
void Skyline_to_Dpbtrf_Ratio(benchmark::State& state)
{
    openblas_set_num_threads(1);
    const SKYLINE_MATRIX assembled = Plate_Matrix(int(state.range(0)), int(state.range(1)));
    const LOWER_BAND band_assembled = To_Lower_Band(assembled);
    SKYLINE_MATRIX m = assembled;
    LOWER_BAND b = band_assembled;
    using CLOCK = std::chrono::steady_clock;
    double fastest_skyline = 1e30, fastest_band = 1e30;
    for (auto _ : state) {
        std::copy(assembled.Values.begin(), assembled.Values.end(), m.Values.begin());
        const auto t0 = CLOCK::now();
        benchmark::DoNotOptimize(Factorize_Skyline(m));
        const auto t1 = CLOCK::now();
        std::copy(band_assembled.Ab.begin(), band_assembled.Ab.end(), b.Ab.begin());
        const auto t2 = CLOCK::now();
        benchmark::DoNotOptimize(Factorize_Lower_Band(b));
        const auto t3 = CLOCK::now();
        fastest_skyline = std::min(fastest_skyline, std::chrono::duration<double>(t1 - t0).count());
        fastest_band = std::min(fastest_band, std::chrono::duration<double>(t3 - t2).count());
    }
    state.counters["skyline_ms"] = 1e3 * fastest_skyline;
    state.counters["dpbtrf_ms"] = 1e3 * fastest_band;
    state.counters["ratio"] = fastest_skyline / fastest_band;
}

} // namespace

BENCHMARK(Skyline_to_Dpbtrf_Ratio)
    ->Args({30, 60})
    ->Args({50, 100})
    ->Args({100, 100})
    ->Args({200, 200})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Factorize_Skyline_Bench)->Args({30, 60})->Args({100, 100})->Args({200, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(Dpbtrf_Bench)
    ->Args({30, 60})
    ->Args({50, 100})
    ->Args({100, 100})
    ->Args({200, 200})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Factorize_by_Columns_Bench)->Args({30, 60})->Args({100, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(Factorize_Skyline_Bench)->Args({50, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(Whole_Run_Bench)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Peak_Memory_Bench)->Args({10, 10})->Args({200, 200})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Sparse_to_Band_Run_Ratio)
    ->Args({50, 100})
    ->Args({70, 100})
    ->Args({100, 100})
    ->Args({100, 200})
    ->Args({200, 200})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Abort_Latency_Bench)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);
