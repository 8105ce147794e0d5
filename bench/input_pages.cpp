// Speed of the input tabs: one change as the main loop answers it — the record back to calculation units, the
// geometry check, sheet units again, the page built anew and the view area drawn — on the standards, end-plate, FE
// and fire tabs of a joint with 40 free bolts. Each should stay well under 30 ms. Run on the dummy screen:
//   SDL_VIDEODRIVER=dummy OPENBLAS_NUM_THREADS=1 build/bench/bench_input_pages

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/end_plate_units.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "report/pictures/host_colours.h"
#include "report/pictures/palette.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/pages/end_plate/loads_table.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/material_fragments.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using PAGE_BUILDER = void (*)(END_PLATE*, int, int, int*, int, int, int, int);

struct SCREEN
{
    int Area = -1;
    SCREEN()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        NVOSetEnv("DATA", (std::string(SP_BINARY_DIR) + "/data").c_str(), 1);
        Init_Grafik_Mode_Sized(1280, 800);
        Init_GUI_Colours();
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 0, 1);
        Area = Define_View_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 1);
        Activate_Prop_Sheet();
    }
};

SCREEN& Screen()
{
    static SCREEN screen;
    return screen;
}

void To_Sheet(END_PLATE& r)
{
    Convert_End_Plate_to_Sheet_Units(&r);
    Fastener_to_Sheet_Units(&r.Bolt_Template);
    Convert_Joint_to_Sheet_Units(&r);
}

void From_Sheet(END_PLATE& r)
{
    Convert_Joint_from_Sheet_Units(&r);
    Fastener_from_Sheet_Units(&r.Bolt_Template);
    Convert_End_Plate_from_Sheet_Units(&r);
}

/// A 400 × 600 mm plate with 40 bolts given one by one.
void Build_Joint(END_PLATE& r)
{
    Set_End_Plate_Defaults(&r);
    r.Plate.B = 400.0, r.Plate.L = 600.0;
    r.Bolt_Arrangement = BOLTS_FREE;
    r.Uniform_Bolts = 0;
    r.Bolt_Count = 40;
    for (int i = 0; i < r.Bolt_Count; ++i) {
        r.Bolts[i].X = 40.0 + 80.0 * (i % 5);
        r.Bolts[i].Y = 40.0 + 65.0 * (i / 5);
    }
    r.FE_Expert = 1;
    Check_End_Plate_Geometry(&r, nullptr, 0, 0);
    To_Sheet(r);
}

void Page_Change(benchmark::State& state, PAGE_BUILDER builder)
{
    const int area = Screen().Area;
    static END_PLATE r;
    Build_Joint(r);
    for (auto _ : state) {
        Close_Bolt_Table(&r);
        From_Sheet(r);
        Check_End_Plate_Geometry(&r, nullptr, 0, 0);
        To_Sheet(r);
        Clear_View_Area(area);
        Reset_Widget_States();
        Set_Steel_Grade_Fields_Slot(0);
        Set_Fastener_Fields_Slot(0);
        int y = 20;
        builder(&r, area, 10, &y, 22, 18, 1240, 1);
        Refresh_View_Area(area);
        benchmark::DoNotOptimize(y);
    }
    Close_Bolt_Table(&r);
}

void Standards_Tab(benchmark::State& state)
{
    Page_Change(state, Build_Norms_Sheet);
}
void End_Plate_Tab(benchmark::State& state)
{
    Page_Change(state, Build_End_Plate_Sheet);
}
void FE_Tab(benchmark::State& state)
{
    Page_Change(state, Build_FE_Parameter_Sheet);
}
void Fire_Tab(benchmark::State& state)
{
    Page_Change(state, Build_Fire_Sheet);
}

/// The parts of one change on the end-plate tab, to see where the time goes.
void End_Plate_Tab_Parts(benchmark::State& state)
{
    const int area = Screen().Area;
    static END_PLATE r;
    Build_Joint(r);
    const int part = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (part == 0) {
            From_Sheet(r);
            Check_End_Plate_Geometry(&r, nullptr, 0, 0);
            To_Sheet(r);
        } else if (part == 1) {
            Close_Bolt_Table(&r);
            Clear_View_Area(area);
            Reset_Widget_States();
            int y = 20;
            Build_End_Plate_Sheet(&r, area, 10, &y, 22, 18, 1240, 1);
        } else if (part == 2) {
            Refresh_View_Area(area);
        } else {
            Compute_Drawing_Scale(&r, 650, 600);
            Draw_End_Plate_Item(600, 20, 1250, 620, &r);
        }
    }
    Close_Bolt_Table(&r);
}

/// The loads tab with 10,000 combinations: the table stored, built anew and drawn, as after an edit of one row.
void Loads_Tab_10000(benchmark::State& state)
{
    const int area = Screen().Area;
    static END_PLATE r;
    Set_End_Plate_Defaults(&r);
    Alloc_Load_Combinations(&r, 10000);
    for (int c = 0; c < r.Combination_Count; ++c) {
        r.Combinations[std::size_t(c)].N = 1000.0 * c;
        r.Combinations[std::size_t(c)].M_y = 1e6 + c;
    }
    for (auto _ : state) {
        Clear_View_Area(area);
        Reset_Widget_States();
        int y = 60;
        Build_Loads_Sheet(&r, area, 30, &y);
        Handle_Loads_Table_Event();
        Refresh_View_Area(area);
    }
    Close_Loads_Table(&r);
}

BENCHMARK(Loads_Tab_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(End_Plate_Tab_Parts)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Standards_Tab)->Unit(benchmark::kMillisecond);
BENCHMARK(End_Plate_Tab)->Unit(benchmark::kMillisecond);
BENCHMARK(FE_Tab)->Unit(benchmark::kMillisecond);
BENCHMARK(Fire_Tab)->Unit(benchmark::kMillisecond);

} // namespace
