// Speed of the checks of many load combinations: one pass over 20 and over 200 combinations of one joint, each
// with its FE analysis, plate, bolt, section and weld checks. The counter "per_combination" should stay flat
// (the profile, its section values and the result arrays are prepared once, not per combination), so that 200
// combinations cost at most eleven times as much as 20. Run on one thread:
//   OPENBLAS_NUM_THREADS=1 build/bench/bench_end_plate_checks

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/checks/combination_check.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"

#include "base/base_path.h"
#include "report/text/text_records.h"

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <filesystem>

namespace {

/// An I section 300 x 150 on a 250 x 500 x 20 mm plate with six bolts, meshed 20 x 40; distinct forces in every
/// combination, so that no FE result is reused.
void Build_Joint(END_PLATE& ep, int combinations)
{
    Set_End_Plate_Defaults(&ep);
    STEEL_PROFILE& p = ep.Profile;
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I;
    p.h = 300.0, p.b_o = p.b_u = 150.0, p.t_fo = p.t_fu = 10.7, p.t_w = 7.1;
    ep.Plate.B = 250.0, ep.Plate.L = 500.0, ep.Plate.T = 20.0;
    ep.Bolt_Arrangement = BOLTS_FREE;
    ep.Bolt_Count = 6;
    const double at[6][2] = {{50, 40}, {200, 40}, {50, 460}, {200, 460}, {50, 250}, {200, 250}};
    for (int i = 0; i < 6; ++i) {
        ep.Bolts[i].X = at[i][0], ep.Bolts[i].Y = at[i][1];
    }
    ep.Mesh_Auto = 0;
    ep.Elements_X = 20, ep.Elements_Y = 40;
    ep.Gamma_Plate_Used = 1.0, ep.Gamma_Bolt_Used = 1.25;
    ep.Section_Check_Plastic = 1;
    Check_End_Plate_Geometry(&ep, nullptr, 0, 0);
    Alloc_Load_Combinations(&ep, combinations);
    for (int c = 0; c < combinations; ++c) {
        LOAD_COMBINATION& lc = ep.Combinations[std::size_t(c)];
        lc.N = 10e3 * (c % 5);
        lc.M_y = 20e6 + 0.2e6 * c;
        lc.V_z = 50e3;
    }
}

void Check_Pass_Bench(benchmark::State& state)
{
    openblas_set_num_threads(1);
    Batch_Mode = 1;
    const int combinations = int(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "end_plate_checks_bench";
    std::filesystem::create_directories(folder);
    Set_Base_Path((folder / "Pos 1").string().c_str());
    static END_PLATE ep;
    Build_Joint(ep, combinations);
    for (auto _ : state) {
        ep.Recompute_FE = 1;
        int first = 1, progress = 1;
        for (int c = 0; c < combinations; ++c) {
            const int last = c == combinations - 1 ? 1 : 0;
            benchmark::DoNotOptimize(Check_Load_Combination(ep, c, &first, &progress, last, last, nullptr, 0));
        }
    }
    state.counters["per_combination"] = benchmark::Counter(
        double(combinations), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Set_Base_Path(nullptr);
}

} // namespace

BENCHMARK(Check_Pass_Bench)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
