// Speed of the end-plate FE analysis: a batch run of several load combinations on a 50 x 100 element mesh against
// the factorisations it makes. The counter "ratio" is the run's time over the time of as many factorisations of the
// band matrix of that mesh by LAPACK's dpbtrf("L") as the run made (one per iteration); model file, mesh and result
// files, smoothing and copying into the record come on top of the solver's own work. Run on one thread:
//   OPENBLAS_NUM_THREADS=1 build/bench/bench_end_plate_fe

#include "plate_matrix.h"

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/fe_model.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"

#include "base/base_path.h"
#include "base/messages.h"
#include "report/text/text_records.h"

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <chrono>
#include <filesystem>

namespace {

/// A 250 x 500 x 20 mm plate under an I section 300 x 150 with six bolts, meshed 50 x 100.
void Build_Joint(END_PLATE& ep, int combinations)
{
    Set_End_Plate_Defaults(&ep);
    STEEL_PROFILE& p = ep.Profile;
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I;
    p.h = 300.0, p.b_o = p.b_u = 150.0, p.t_fo = p.t_fu = 10.7, p.t_w = 7.1;
    ep.Plate.B = 250.0, ep.Plate.L = 500.0, ep.Plate.T = 20.0;
    ep.Uniform_Bolts = 1;
    ep.Bolt_Arrangement = BOLTS_FREE;
    ep.Bolt_Count = 6;
    const double at[6][2] = {{50, 40}, {200, 40}, {50, 460}, {200, 460}, {50, 250}, {200, 250}};
    for (int i = 0; i < 6; ++i) {
        ep.Bolts[i].X = at[i][0], ep.Bolts[i].Y = at[i][1];
    }
    ep.Mesh_Auto = 0;
    ep.Elements_X = 50, ep.Elements_Y = 100;
    ep.Plastic_Bolts = 0;
    Check_End_Plate_Geometry(&ep, nullptr, 0, 0);
    ep.Elements_X = 50, ep.Elements_Y = 100;
    p.values.y_s = -75.0, p.values.z_s = 150.0;
    Alloc_Load_Combinations(&ep, combinations);
    for (int c = 0; c < combinations; ++c) {
        ep.Combinations[std::size_t(c)].N = 100e3 * (c % 3);
        ep.Combinations[std::size_t(c)].M_y = 50e6 + 20e6 * c;
    }
    ep.FE_Results.Result_Mesh_X = 50, ep.FE_Results.Result_Mesh_Y = 100;
    Alloc_Result_Arrays(ep.FE_Results, combinations, ep.Bolt_Count);
}

/// The fastest of three factorisations by LAPACK's dpbtrf("L") of the band matrix of the mesh.
double Fastest_Factorisation()
{
    const bench_support::LOWER_BAND assembled = bench_support::To_Lower_Band(bench_support::Plate_Matrix(50, 100));
    bench_support::LOWER_BAND b = assembled;
    double fastest = 1e30;
    for (int i = 0; i < 3; ++i) {
        std::copy(assembled.Ab.begin(), assembled.Ab.end(), b.Ab.begin());
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bench_support::Factorize_Lower_Band(b));
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return fastest;
}

void Batch_Run_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    Batch_Mode = 1;
    const int combinations = int(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "end_plate_fe_bench";
    std::filesystem::create_directories(folder);
    Set_Base_Path((folder / "Pos 1").string().c_str());
    static END_PLATE ep;
    Build_Joint(ep, combinations);
    double fastest_run = 1e30;
    int factorisations = 0, failed = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        failed = 0;
        for (int c = 0; c < combinations; ++c) {
            failed += Run_End_Plate_FE_Analysis(c == 0, c == combinations - 1, ep, c, nullptr, 0, 0, nullptr) != 0;
        }
        fastest_run =
            std::min(fastest_run, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        factorisations = 0;
        for (const FE_COMBINATION_SUMMARY& s : ep.FE_Results.FE_Combination_Results) {
            factorisations += s.Iterations;
        }
    }
    const double factorisation = Fastest_Factorisation();
    state.counters["failed"] = failed;
    state.counters["factorisations"] = factorisations;
    state.counters["run_ms"] = 1e3 * fastest_run;
    state.counters["factorisation_ms"] = 1e3 * factorisation;
    state.counters["ratio"] = fastest_run / (factorisations * factorisation);
    Set_Base_Path(nullptr);
    std::filesystem::remove_all(folder);
    Enable_Messages();
    Batch_Mode = 0;
}

} // namespace

BENCHMARK(Batch_Run_Bench)->Arg(4)->Iterations(2)->Unit(benchmark::kMillisecond);
