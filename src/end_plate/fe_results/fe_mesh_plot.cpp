// "Elementierung": the FE mesh of a solve, with its element numbers.

#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/fe_results/fe_mesh_plots.h"
#include "host/print/list_directives.h"
#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_lines.h"
#include "report/pictures/picture_texts.h"
#include "report/text/line_forms.h"

#include <algorithm>
#include <string>

namespace {

constexpr int Thin_Line = 1;
constexpr int Bold_Line = 2;
constexpr double Label_Share = 2.0 / 7.0;  // text size over the smaller element width
constexpr double Smallest_Label_cm = 0.09; // smaller labels are enlarged and split
constexpr double Small_Label_Growth = 1.2;
constexpr double Split_Offset = 0.55; // of the text size, above and below the centre
constexpr int Split_Base = 100;
constexpr double Load_Cross_cm = 0.05; // half size of a load-node cross on paper
constexpr double Space_below_cm = 1.0;

struct RGB
{
    int r, g, b;
};
constexpr RGB Anchor_Outer = {153, 217, 234};
constexpr RGB Anchor_Inner = {40, 163, 193};
constexpr RGB Highlight_Fill = {150, 235, 169};
constexpr RGB Element_Line = {34, 177, 76};
constexpr RGB Anchor_Cross = {0, 64, 128};
constexpr RGB Load_Cross = {128, 0, 0};
constexpr RGB Label_Colour = {0, 0, 0};

/// The colour of the fills and of the lines that follow.
void Colour(const RGB& c)
{
    Set_OLI_Fill_Colour_RGB(c.r, c.g, c.b);
    Set_OLI_Line_Colour_Components(c.r, c.g, c.b);
}

void Line_Width(int width)
{
    Write_OLI_Picture_Record(" 4 %d\n", width);
}

void Cross(double x, double y, double half)
{
    Draw_OLI_Line(x - half, y - half, x + half, y + half);
    Draw_OLI_Line(x - half, y + half, x + half, y - half);
}

/// The anchors of the mesh that the model gives an extent.
size_t Mesh_Anchor_Count(const FE_MESH& mesh, const FE_MODEL& model)
{
    return std::min({mesh.Anchor_X.size(), mesh.Anchor_Y.size(), model.Anchors.size()});
}

double Paper_Length(double model_length, double scale)
{
    return model_length * scale;
}

/// The number of an element at its centre; a label too small to read whole gives its hundreds ("%dh" on the full
/// hundreds) and the rest on two lines.
void Write_Element_Number(int i, double cx, double cy, double t, bool readable)
{
    if (readable) {
        Draw_OLI_Text_Boxed_Centred(cx, cy, std::to_string(i).c_str());
        return;
    }
    const int n = i / Split_Base, r = i % Split_Base;
    const double d = Split_Offset * t;
    if (i < Split_Base && i != 0) {
        Draw_OLI_Text_Boxed_Centred(cx, cy - d, std::to_string(i).c_str());
    } else if (r == 0) {
        Draw_OLI_Text_Boxed_Centred(cx, cy, (std::to_string(n) + "h").c_str());
    } else {
        Draw_OLI_Text_Boxed_Centred(cx, cy + d, std::to_string(n).c_str());
        Draw_OLI_Text_Boxed_Centred(cx, cy - d, std::to_string(r).c_str());
    }
}

void Draw_Elements(const FE_MESH& mesh, int highlighted, double t, double scale)
{
    const int per = mesh.Nodes_per_Element;
    const int nodes = mesh.Node_Count();
    const bool readable = Paper_Length(t, scale) >= Smallest_Label_cm;
    for (int e = 0; e < mesh.Element_Count() && per >= 3; ++e) {
        const int a = mesh.Element_Nodes[size_t(e * per)];
        const int c = mesh.Element_Nodes[size_t(e * per + 2)];
        if (a < 0 || a >= nodes || c < 0 || c >= nodes)
            continue;
        const double x1 = mesh.Node_X[size_t(a)], y1 = mesh.Node_Y[size_t(a)];
        const double x2 = mesh.Node_X[size_t(c)], y2 = mesh.Node_Y[size_t(c)];
        if (e == highlighted) {
            Colour(Highlight_Fill);
            Fill_OLI_Rectangle(x1, y1, x2, y2);
        }
        Colour(Element_Line);
        Draw_OLI_Rectangle_Outline(x1, y1, x2, y2);
        Colour(Label_Colour);
        Write_Element_Number(e, (x1 + x2) / 2, (y1 + y2) / 2, t, readable);
    }
}

} // namespace

int Write_FE_Mesh_Plot(std::FILE* file, const FE_SOLUTION& solution, double width, double height,
                       int highlighted_element)
{
    const FE_MESH& mesh = solution.Mesh;
    if (!mesh.Held())
        return 1;
    const FE_MODEL& model = solution.Model;
    const double lx = model.Size_X, ly = model.Size_Y;
    if (lx <= 0.0 || ly <= 0.0)
        return 1;
    const double scale = std::min(height / ly, width / lx);
    if (scale < 0.0)
        return 1;
    Set_OLI_Extended_Records(1);
    OLI_reserveSpaceCM(file, float(height + Space_below_cm));
    Write_OLI_Text_Line(file, "Elementierung");
    OLI_PICTURE_CAPTIONS empty = {};
    // Plate coordinates run downwards, as in the result pictures: the window's y runs from ly at the bottom to 0.
    Begin_OLI_Picture_Uniform(file, 0.0, ly, lx, 0.0, scale, 0.0, &empty);
    Line_Width(Thin_Line);
    Draw_OLI_Rectangle_Outline(0.0, 0.0, lx, ly);
    Line_Width(Bold_Line);
    for (size_t i = 0; i < Mesh_Anchor_Count(mesh, model); ++i) {
        Colour(Anchor_Outer);
        Fill_OLI_Circle(mesh.Anchor_X[i], mesh.Anchor_Y[i], 2 * model.Anchors[i].Radius_Y);
        Colour(Anchor_Inner);
        Fill_OLI_Circle(mesh.Anchor_X[i], mesh.Anchor_Y[i], 2 * model.Anchors[i].Radius_X);
    }
    Line_Width(Thin_Line);
    double t = std::min(mesh.Width_X, mesh.Width_Y) * Label_Share;
    if (Paper_Length(t, scale) < Smallest_Label_cm)
        t *= Small_Label_Growth;
    Write_OLI_Picture_Record(" 12 %lf\n", t * scale);
    Draw_Elements(mesh, highlighted_element, t, scale);
    Line_Width(Bold_Line);
    Colour(Anchor_Cross);
    for (size_t i = 0; i < Mesh_Anchor_Count(mesh, model); ++i)
        Cross(mesh.Anchor_X[i], mesh.Anchor_Y[i], model.Anchors[i].Radius_X / 2);
    Colour(Load_Cross);
    for (size_t i = 0; i < mesh.Load_X.size() && i < mesh.Load_Y.size(); ++i)
        Cross(mesh.Load_X[i], mesh.Load_Y[i], Load_Cross_cm / scale);
    Colour(Label_Colour);
    Write_OLI_Picture_Record(" -1\n");
    return 0;
}
