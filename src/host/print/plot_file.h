#pragma once
// Plot files: the vector drawing of one picture for plan sheets. The reader
// takes the header tables (colours, pens, fonts, fillings, the coordinate
// system) and the entities (lines, areas with straight and arc edges, texts);
// the painter draws them to scale.

#include "host/print/styled_text.h"

#include <cairo.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace print {

struct PLOT_PEN
{
    double Width_mm = 0.18;
    int Colour = 0;
};

struct PLOT_FILLING
{
    double Angle_deg = 0;
    int Families = 1;
    double Spacing_mm = 1.0;
    int Pen = 0;
    bool Dense = false; // a solid fill
};

struct PLOT_POINT
{
    double X = 0, Y = 0;
};

struct PLOT_EDGE
{
    PLOT_POINT From;
    int To = 0;        // point number of the end
    double Radius = 0; // 0 straight; otherwise an arc, counter-clockwise for positive radii
};

struct PLOT_ENTITY
{
    enum class KIND
    {
        Line,
        Area,
        Text
    } Kind = KIND::Line;
    int Pen = 0;
    int Line_Type = 0;
    int Filling = 0;
    PLOT_POINT From, To;
    std::vector<std::vector<PLOT_EDGE>> Rings; // areas: outer ring first, then holes
    int Font = 0;
    int Anchor = 7;
    double Angle_deg = 0;
    std::string Text; // code page 850
};

struct PLOT_DRAWING
{
    std::string Title;
    double Paper_Width_cm = 0, Paper_Height_cm = 0;
    std::map<int, RGB> Colours;
    std::map<int, PLOT_PEN> Pens;
    std::map<int, double> Font_Heights_mm;
    std::map<int, PLOT_FILLING> Fillings;
    std::map<int, std::vector<double>> Line_Types; // dash and gap lengths in mm
    double Scale = 1;                              // paper cm per model unit
    double Origin_X_cm = 0, Origin_Y_cm = 0;
    std::map<int, PLOT_POINT> Points; // by point number
    std::vector<PLOT_ENTITY> Entities;
};

enum class PLOT_READ_STATUS
{
    Ok,
    Damaged,    // read up to the damaged line
    Not_A_Plot, // no banner line
};

struct PLOT_READ_RESULT
{
    PLOT_READ_STATUS Status = PLOT_READ_STATUS::Ok;
    int Bad_Line = 0;
    PLOT_DRAWING Drawing;
};

inline constexpr std::string_view PLOT_BANNER = "velk-Blattbox (1.0)A";

/// True when the bytes begin with the banner of a plot file.
bool Is_Plot_File(std::string_view bytes);

PLOT_READ_RESULT Read_Plot_File(std::string_view bytes);

/// Draws the drawing with its paper origin at (x, y) points, y upwards, at
/// `zoom` (1 = the paper size of the file).
void Draw_Plot(cairo_t* cr, const PLOT_DRAWING& drawing, double x, double y_bottom, double zoom);

} // namespace print
