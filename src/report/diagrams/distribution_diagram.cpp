#include "report/diagrams/distribution_diagram.h"

#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr double Least_Extent = 0.1;   ///< model units: a smaller box, height or value width draws nothing
constexpr double Flat_Range = 0.00001; ///< values closer than this count as equal
constexpr double Title_Room = 0.04;    ///< the band's start left of x1 + h, and the title's distance
constexpr double Tick_Half = 0.06;     ///< half a tick's length
constexpr double Label_Gap = 0.02;
constexpr double Even_Title_Room = 0.08; ///< the even variant's title distance left of x1 + h
constexpr double Caption_Raise = 1.3;    ///< box raised by this many text heights for a caption
constexpr double Caption_Drop = 0.95;    ///< caption this many text heights below the band
constexpr double Label_Height = 0.8;     ///< tick labels, in text heights
constexpr int Most_Values = 100;
constexpr int Band_Pattern = 11;
constexpr int Title_Style = 7, Tick_Style = 6;

enum RANGE_KIND
{
    RANGE_POSITIVE, ///< all values >= 0: base line at the left
    RANGE_NEGATIVE, ///< all values <= 0: base line at the right
    RANGE_CROSSING, ///< values on both sides of 0
};

/// The value range as the band draws it.
struct VALUE_RANGE
{
    double Min = 0, Max = 0, Range = 0;
    bool Negative = false;
    RANGE_KIND Kind = RANGE_POSITIVE;
};

VALUE_RANGE Measure_Values(double values[], int n)
{
    VALUE_RANGE r;
    r.Min = *std::min_element(values, values + n);
    r.Max = *std::max_element(values, values + n);
    r.Range = r.Max - r.Min;
    r.Negative = r.Max <= 0;
    if (r.Range < Flat_Range) {
        values[0] = 0; // the caller's first and last value, so that the band closes on the base line
        values[n - 1] = 0;
        if (r.Max <= 0) {
            r.Negative = true;
            if (r.Min < 0) {
                r.Range = -r.Min;
                r.Max = 0;
            }
        } else {
            r.Negative = false;
            r.Min = 0;
            r.Range = r.Max;
        }
    }
    r.Kind = r.Min < 0 && r.Max > 0 ? RANGE_CROSSING : r.Max <= 0 ? RANGE_NEGATIVE : RANGE_POSITIVE;
    return r;
}

/// 10 to the power k, by the run-time exponential.
double Power_of_Ten(int k)
{
    return std::exp(k * std::numbers::ln10);
}

void Write_Number_Record(int code, double value)
{
    Write_OLI_Picture_Record(" %d %lf\n", code, value);
}

/// The frame of the band as drawn: where its base line, its top line and its ticks go.
struct BAND_FRAME
{
    double Left = 0, Right = 0, Bottom = 0, Top = 0; ///< the band's extent (outline or box)
    double Zero = 0;                                 ///< the zero position on a crossing
    double Scale = 1, Width = 0;                     ///< value scale and band width
};

void Draw_Base_and_Top_Lines(const VALUE_RANGE& r, const BAND_FRAME& f)
{
    Write_Number_Record(Tick_Style, 0.04);
    const double base = r.Kind == RANGE_CROSSING ? f.Zero : r.Min >= 0 ? f.Left : f.Right;
    Draw_OLI_Line(base, f.Bottom, base, f.Top);
    Draw_OLI_Line(f.Left, f.Top, f.Left + f.Width, f.Top);
    Write_Number_Record(Tick_Style, 0.01);
}

void Draw_Tick(double x, double top, double label_y, const char* format, double value)
{
    Draw_OLI_Line(x, top - Tick_Half, x, top + Tick_Half);
    char label[64];
    std::snprintf(label, sizeof label, format, value);
    Draw_OLI_Text_Boxed_Centred(x, label_y, label);
}

void Draw_Ticks(const VALUE_RANGE& r, const BAND_FRAME& f, double h)
{
    const DISTRIBUTION_TICKS ticks = Calc_Distribution_Ticks(r.Range);
    char format[16];
    std::snprintf(format, sizeof format, "%%.%dlf", ticks.Decimals);
    Set_OLI_Text_Angle(0.0);
    Write_OLI_Picture_Record(" 8 %d\n", Tick_Style);
    Write_Number_Record(13, Label_Height * h);
    const double t = ticks.Step;
    if (r.Range <= Flat_Range || t <= 0) {
        return;
    }
    const double label_y = f.Top + Tick_Half + Label_Gap + 0.4 * h;
    if (r.Kind == RANGE_CROSSING) {
        Draw_OLI_Text_Boxed_Centred(f.Zero, label_y, "0");
        for (int i = 1; - i * t >= r.Min; ++i) {
            Draw_Tick(f.Zero - i * t * f.Scale, f.Top, label_y, format, -i * t);
        }
        for (int i = 1; i * t <= r.Max; ++i) {
            Draw_Tick(f.Zero + i * t * f.Scale, f.Top, label_y, format, i * t);
        }
    } else if (r.Negative) {
        for (int i = 1; - i * t >= r.Min; ++i) {
            Draw_Tick(f.Right + (-i * t - r.Max) * f.Scale, f.Top, label_y, format, -i * t);
        }
    } else if (r.Max >= t) {
        for (int i = 1; i * t <= r.Max; ++i) {
            const double v = i * t;
            if (v > r.Min) {
                Draw_Tick(f.Left + (v - r.Min) * f.Scale, f.Top, label_y, format, v);
            }
        }
    }
}

void Begin_Title_Records()
{
    Write_OLI_Picture_Record(" 7 %d\n", Title_Style);
    Set_OLI_Fill_Pattern(0);
    Write_OLI_Picture_Record(" 23 %d %d\n", 1, 0);
}

/// Steps shared by both variants: the band, its lines, ticks, title and caption. `even` places the title and the
/// caption as the even variant does.
struct BAND_INPUT
{
    double X1, Y1, X2, Y2, H;
    const char* Title;
    const char* Caption;
    bool Even;
};

void Draw_Band(const BAND_INPUT& in, std::vector<double>& x, std::vector<double>& y, const VALUE_RANGE& r, BAND_FRAME f,
               double xb)
{
    const int points = static_cast<int>(x.size());
    if (r.Range > Flat_Range) {
        if (Colour_Output_On) {
            Fill_OLI_Polygon(points, x.data(), y.data());
        }
        Draw_OLI_Polyline(points, x.data(), y.data());
    }
    Draw_Base_and_Top_Lines(r, f);
    Draw_Ticks(r, f, in.H);
    Begin_Title_Records();
    const double middle = (f.Bottom + f.Top) / 2.0;
    if (in.Even) {
        const double room = in.X1 + in.H - Even_Title_Room - Label_Height * in.H;
        const double title_x = r.Kind == RANGE_CROSSING ? room - f.Scale * r.Min
                               : r.Negative             ? in.X2 + Title_Room + Label_Height * in.H
                                                        : room;
        Draw_OLI_Text_Vertical(title_x, middle, in.Title);
        if (in.Caption[0] != 0) {
            Draw_OLI_Text_Centred((xb + in.X2) / 2.0, in.Y1 - Caption_Drop * in.H, in.Caption);
        }
        return;
    }
    Write_Number_Record(13, in.H);
    Set_OLI_Text_Angle(Angle_Sign * std::numbers::pi / 2.0);
    const double title_x = r.Kind == RANGE_CROSSING ? f.Left - Title_Room - f.Scale * r.Min - Label_Height * in.H
                           : r.Negative             ? f.Right + Title_Room + Label_Height * in.H
                                                    : f.Left - Title_Room - Label_Height * in.H;
    Draw_OLI_Text_Boxed_Centred(title_x, middle, in.Title);
    Set_OLI_Text_Angle(0.0);
    if (in.Caption[0] != 0) {
        Draw_OLI_Text_Boxed_Centred((f.Left + f.Right) / 2.0, f.Bottom - Caption_Drop * in.H, in.Caption);
    }
}

/// Points 1..n of the band at the given heights, closed by points 0 and n + 1 on the base line.
void Lay_Out_Band(const double heights[], const double values[], int n, const VALUE_RANGE& r, double s, double xb,
                  double x2, std::vector<double>& x, std::vector<double>& y)
{
    x.assign(static_cast<std::size_t>(n) + 2, 0.0);
    y.assign(static_cast<std::size_t>(n) + 2, 0.0);
    for (int i = 0; i < n; ++i) {
        x[i + 1] = (values[i] - r.Min) * s + xb;
        y[i + 1] = heights[i];
    }
    const double base = r.Kind == RANGE_CROSSING ? xb - s * r.Min : r.Min >= 0 && r.Max > 0 ? xb : x2;
    x[0] = x[n + 1] = base;
    y[0] = y[1];
    y[n + 1] = y[n];
}

int Draw_Distribution(const BAND_INPUT& in, const std::vector<double>& point_heights, double values[], int n)
{
    Push_OLI_Graphic_State();
    const VALUE_RANGE r = Measure_Values(values, n);
    const double width = (in.X2 + Title_Room) - (in.X1 + in.H);
    const double s = r.Range >= Flat_Range ? width / r.Range : 1.0;
    const double band_width = r.Range >= Flat_Range ? width : r.Range;
    Set_OLI_Fill_Pattern(Band_Pattern);
    const double xb = in.X1 + in.H - Title_Room;
    Write_Number_Record(Tick_Style, 0.015);
    std::vector<double> x, y;
    Lay_Out_Band(point_heights.data(), values, n, r, s, xb, in.X2, x, y);
    BAND_FRAME f;
    f.Scale = s;
    f.Width = band_width;
    if (in.Even) {
        f = {xb, in.X2, in.Y1, in.Y2, xb - s * r.Min, s, band_width};
    } else {
        f.Left = *std::min_element(x.begin(), x.end());
        f.Right = *std::max_element(x.begin(), x.end());
        f.Bottom = *std::min_element(y.begin(), y.end());
        f.Top = *std::max_element(y.begin(), y.end());
        f.Zero = f.Left - s * r.Min;
    }
    Draw_Band(in, x, y, r, f, xb);
    Pop_OLI_Graphic_State();
    return 1;
}

} // namespace

DISTRIBUTION_TICKS Calc_Distribution_Ticks(double range)
{
    const double half = range / 2.0;
    constexpr double Rounding = 0.0001;
    if (range <= 2e-7 || (range >= 2 && range <= 20)) {
        return {std::trunc(half + Rounding), 0};
    }
    if (range < 2) {
        int k = 1;
        while (k < 1000 && half * std::pow(10.0, k - 1) < 0.1) {
            ++k;
        }
        return {std::pow(10.0, -k) * std::trunc(half * std::pow(10.0, k) + Rounding), k};
    }
    int k = 1;
    while (k < 10000 && half / Power_of_Ten(k - 1) > 100) {
        ++k;
    }
    return {Power_of_Ten(k) * std::trunc(half / Power_of_Ten(k) + Rounding), 0};
}

int Draw_OLI_Distribution_Diagram(double x1, double y1, double x2, double y2, const double heights[], double values[],
                                  int n, const char* title, const char* caption, double h)
{
    if (n < 1) {
        return 0;
    }
    const double p_min = *std::min_element(heights, heights + n);
    const double p_max = *std::max_element(heights, heights + n);
    if (caption[0] != 0) {
        y1 += Caption_Raise * h;
    }
    const double width = (x2 + Title_Room) - (x1 + h);
    if (p_max - p_min < Least_Extent || width < Least_Extent || y2 - y1 < Least_Extent || n < 2 || n > Most_Values) {
        return 0;
    }
    const double sp = (y2 - y1) / (p_max - p_min);
    std::vector<double> point_heights(heights, heights + n);
    for (double& p : point_heights) {
        p = (p - p_min) * sp + y1; // from the smallest height, so that the band stays in the box
    }
    return Draw_Distribution({x1, y1, x2, y2, h, title, caption, false}, point_heights, values, n);
}

int Draw_OLI_Distribution_Diagram_Even(double x1, double y1, double x2, double y2, double p_from, double p_to,
                                       double values[], int n, const char* title, const char* caption, double h)
{
    if (caption[0] != 0) {
        y1 += Caption_Raise * h;
    }
    const double width = (x2 + Title_Room) - (x1 + h);
    if (p_to - p_from < Least_Extent || width < Least_Extent || y2 - y1 < Least_Extent || n < 2 || n > Most_Values) {
        return 0;
    }
    std::vector<double> point_heights(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        point_heights[i] = y1 + i * (y2 - y1) / (n - 1);
    }
    return Draw_Distribution({x1, y1, x2, y2, h, title, caption, true}, point_heights, values, n);
}
