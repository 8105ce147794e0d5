// The temperature-time diagram of a run: the steel, an empty middle curve and the gas over the time steps. The fixed
// numbers of the block (caption groups, sizes, pen and curve codes) are what the list's typesetter reads
// (docs/formats.md, "#SHOWXYPLOT").

#include "fire/heat_steps.h"

#include "base/text_output.h"

#include <algorithm>

namespace {

constexpr double Diagram_Grid_Y = 2.5;
constexpr double Diagram_Grid_X = 10.0;
constexpr int Diagram_Pen = 64;
constexpr int Diagram_Axis_Mode = 1;
constexpr int Diagram_Curve_Code = 34;
constexpr int Diagram_Curve_Count = 3;

void Write_Curve(std::FILE* list, const double* start, const double* end, int steps)
{
    Print_to_Optional_File(list, "0 0 0\n0\n");
    for (int k = 0; k < steps; ++k)
        Print_to_Optional_File(list, "%lf %lf\n", start != nullptr ? start[k] : 0.0, end != nullptr ? end[k + 1] : 0.0);
}

} // namespace

void Write_Heat_Step_Diagram(std::FILE* list, double time_step, const double* steel, const double* gas, int steps)
{
    if (list == nullptr || steel == nullptr || gas == nullptr || steps < 0)
        return;
    const double duration = steps * time_step;
    Print_to_Optional_File(list, "#SHOWXYPLOT\n0 1 0\n Temperaturentwicklung:\n");
    Print_to_Optional_File(list, "0 %.2f %.2f 0\n%d 0 %lf\n", Diagram_Grid_Y, Diagram_Grid_X, steps, duration);
    for (int k = 0; k < steps; ++k) {
        Print_to_Optional_File(list, "-1 %lf", k * time_step);
        Print_to_Optional_File(list, " -1 %lf\n", (k + 1) * time_step);
    }
    Print_to_Optional_File(list, "%d %d\n", Diagram_Pen, Diagram_Axis_Mode);
    // The notes name the two curves as the typesetter draws them: the first solid blue, the third dashed red.
    Print_to_Optional_File(list,
                           "0 2 4\n Temperatur in °C\n Brandzeit in min\n max T╬\\a╬r = %.1lf°C\n max t = %.0lf min\n"
                           " Stahl T╬\\a╬r: blau, durchgezogen\n Gas T╬\\g╬r: rot, gestrichelt\n",
                           steel[steps], duration);
    Print_to_Optional_File(list, "%d %d %lf %lf\n", Diagram_Curve_Code, Diagram_Curve_Count, 0.0,
                           std::max(steel[steps], gas[steps]));
    Write_Curve(list, steel, steel, steps);
    Write_Curve(list, nullptr, nullptr, steps);
    Write_Curve(list, gas, gas, steps);
}
