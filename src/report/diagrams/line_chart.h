#pragma once
// X-y charts as output-list pictures. A chart frame gives the chart's size on paper (picture units), its margins,
// the value ranges, the direction of each axis, the tick steps, a grid switch and the axis titles. Begin_OLI_Chart
// opens a picture whose scales fit the ranges into the frame and draws both axes through the origin; the caller
// draws its curves with the ordinary primitives in value coordinates and closes with End_OLI_Chart.

#include <cstdio>

inline constexpr int Chart_Title_Size = 100;

/// Axis modes: x 1 runs to the right, any other value to the left (3 also turns the title's alignment); y 0 runs
/// upwards, any other value downwards (2 also turns the title's alignment).
struct OLI_CHART_FRAME
{
    double Width = 5.0, Height = 5.0;
    double Top_Margin = 0.5, Right_Margin = 0.5, Bottom_Margin = 0.5, Left_Margin = 0.5;
    double X_Min = 0.0, X_Max = 100.0;
    double Y_Min = 0.0, Y_Max = 100.0;
    int X_Axis_Mode = 1;
    int Y_Axis_Mode = 0;
    double X_Step = -1.0; ///< below or at 0: no ticks
    double Y_Step = -1.0;
    int Grid = 0;
    char X_Title[Chart_Title_Size] = {};
    char Y_Title[Chart_Title_Size] = {};
};

/// 1 when the last Begin_OLI_Chart found usable ranges (1 at program start).
extern int OLI_Chart_Valid;

void Init_OLI_Chart_Frame(OLI_CHART_FRAME* frame);
/// 0 when the chart was begun; 1 when a range is empty at three decimals (nothing written).
int Begin_OLI_Chart(FILE* stream, const OLI_CHART_FRAME* frame);
/// The picture's end record, when the chart was begun.
void End_OLI_Chart();
/// A small self-contained chart of one polyline through the origin's axes, width by height picture units; x
/// direction 1 runs right, y direction 0 upwards. Nothing when the last chart was not valid or when all x (or all
/// y) are 0, which leaves no range to scale.
void Draw_OLI_Quick_Line_Chart(FILE* stream, int n, const double x[], const double y[], int x_direction,
                               int y_direction, double width, double height);
