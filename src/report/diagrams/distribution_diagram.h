#pragma once
// Distribution diagrams over a height for output-list pictures: a filled band whose heights run upwards in a box
// and whose values run across it, a line at the zero (or at the edge of the value range), a scale of ticks along
// the top, a title turned by 90 degrees beside the zero line and an optional caption below the box.
//
// The box runs from (x1, y1) lower left to (x2, y2) upper right in model units, as does the text height h; the
// fixed distances of the drawing are model units too. When all values lie within 0.00001 of each other, the first
// and the last element of the caller's value array are set to 0.

/// A height for every value (n from 2 to 100), the smallest at y1 and the largest at y2. Answers 1 when drawn, 0
/// when nothing was written.
int Draw_OLI_Distribution_Diagram(double x1, double y1, double x2, double y2, const double heights[], double values[],
                                  int n, const char* title, const char* caption, double h);
/// The values spaced evenly over the box; the positions p_from to p_to only decide whether there is a height.
int Draw_OLI_Distribution_Diagram_Even(double x1, double y1, double x2, double y2, double p_from, double p_to,
                                       double values[], int n, const char* title, const char* caption, double h);

/// The tick step of a value range and the decimals of its labels.
struct DISTRIBUTION_TICKS
{
    double Step = 0;
    int Decimals = 0;
};
DISTRIBUTION_TICKS Calc_Distribution_Ticks(double range);
