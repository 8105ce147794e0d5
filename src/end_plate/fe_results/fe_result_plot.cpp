// One contour picture of an FE result quantity.

#include "end_plate/fe_results/fe_result_plot.h"

#include "end_plate/fe_results/fe_plot_quantities.h"
#include "host/print/list_directives.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_colours.h"
#include "report/pictures/picture_lines.h"

#include "base/number_text.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr double Mm_per_cm = 10.0;
constexpr double Caption_Gap_Above = -0.5; // cm, from the caption block to the picture
constexpr double Caption_Gap_Below = -0.3;
constexpr double Caption_Gap_After = -0.5;
constexpr double Reserve_Extra = 2.0;    // cm of room beyond the picture height, for the captions
constexpr double Smallest_Ratio = 0.001; // a mesh smaller than this in model cm per picture cm is not drawn
constexpr double Lowest_Height = 3.0;    // cm
constexpr double Narrowest_Width = 2.0;  // cm
constexpr double Contact_Threshold = 0.001;
constexpr int Default_Legend_Decimals = 2;
constexpr int Range_Extra_Digits = 6;
constexpr unsigned Picture_Layout_Flags = 0x5000800;
constexpr unsigned After_Picture_Flags = 0x2000000;
constexpr int Normal_Line = 1;
constexpr int Frame_Line = 2;
constexpr int Peak_Line = 3;
constexpr double Peak_Mark_Half = 0.15; // cm on the picture, half the size of the cross at the maximum

/// Value and validity of every node, the maximum over the descriptor's combinations.
struct NODE_FIELD
{
    std::vector<double> value;
    std::vector<char> valid;
    double min = 0.0, max = 0.0; ///< over the valid nodes; 0 and 0 when none is valid
};

struct MESH_EXTENT
{
    double x_min = 0.0, y_min = 0.0, x_max = 0.0, y_max = 0.0;
    double Width() const { return x_max - x_min; }
    double Height() const { return y_max - y_min; }
};

void Node_Values(NODE_FIELD& f, const END_PLATE_FE_RESULTS& results, int value, int c)
{
    for (int k = 0; k < results.Node_Result_Count; ++k) {
        const FE_NODE_VALUES* v = Get_Node_Values(results, c, k);
        f.value[size_t(k)] = v != nullptr ? Get_FE_Value(*v, value) : 0.0;
        f.valid[size_t(k)] = v != nullptr && Is_FE_Record_Active(*v);
    }
}

/// Element values spread to the nodes: each node gets the mean of its elements, valid through an element with
/// plate material.
void Element_Values(NODE_FIELD& f, const END_PLATE_FE_RESULTS& results, int value, int c)
{
    std::fill(f.value.begin(), f.value.end(), 0.0);
    std::fill(f.valid.begin(), f.valid.end(), 0);
    const int n = results.Node_Result_Count;
    for (int e = 0; e < results.Element_Result_Count; ++e) {
        const FE_ELEMENT_VALUES* v = Get_Element_Values(results, c, e);
        if (v == nullptr || !Has_FE_Values(*v))
            continue;
        for (const int k : results.Element_Results[size_t(e)].Nodes) {
            if (k < 0 || k >= n)
                continue;
            const int shared = results.Node_Results[size_t(k)].Element_Count;
            if (shared <= 0)
                continue;
            f.value[size_t(k)] += Get_FE_Value(*v, value) / shared;
            if (!Is_FE_Record_Without_Plate(*v))
                f.valid[size_t(k)] = 1;
        }
    }
}

void Find_Valid_Extremes(NODE_FIELD& f)
{
    bool any = false;
    for (size_t k = 0; k < f.value.size(); ++k) {
        if (!f.valid[k])
            continue;
        f.min = any ? std::min(f.min, f.value[k]) : f.value[k];
        f.max = any ? std::max(f.max, f.value[k]) : f.value[k];
        any = true;
    }
}

NODE_FIELD Collect_Node_Field(const FE_PLOT_DESCRIPTOR& d, const END_PLATE_FE_RESULTS& results, int code)
{
    const size_t n = size_t(results.Node_Result_Count);
    NODE_FIELD f{std::vector<double>(n, 0.0), std::vector<char>(n, 0)};
    const FE_PLOT_QUANTITY* q = Find_FE_Plot_Quantity(code);
    if (q == nullptr)
        return f;
    const FE_PLOT_SPAN span = Get_FE_Plot_Span(d);
    NODE_FIELD one = f;
    for (int c = span.first; c < span.first + span.count; ++c) {
        if (q->site == FE_PLOT_SITE::Node) {
            Node_Values(one, results, q->value, c);
        } else {
            Element_Values(one, results, q->value, c);
        }
        for (size_t k = 0; k < n; ++k)
            f.value[k] = c == span.first ? one.value[k] : std::max(f.value[k], one.value[k]);
        f.valid = one.valid; // those of the last combination
    }
    Find_Valid_Extremes(f);
    return f;
}

MESH_EXTENT Mesh_Extent(const std::vector<FE_NODE_RESULT>& nodes)
{
    MESH_EXTENT e{nodes[0].X, nodes[0].Y, nodes[0].X, nodes[0].Y};
    for (const FE_NODE_RESULT& node : nodes) {
        e.x_min = std::min(e.x_min, node.X);
        e.x_max = std::max(e.x_max, node.X);
        e.y_min = std::min(e.y_min, node.Y);
        e.y_max = std::max(e.y_max, node.Y);
    }
    return e;
}

/// Model cm per picture cm, fitting the mesh into the descriptor's box; one side of the box shrinks to the
/// plate's proportions. 0 for a degenerate mesh.
double Fit_Picture_Box(FE_PLOT_DESCRIPTOR& d, const MESH_EXTENT& e)
{
    const double rx = e.Width() / d.width;
    const double ry = e.Height() / d.height;
    if (rx < Smallest_Ratio && ry < Smallest_Ratio)
        return 0.0;
    if (rx > ry) {
        d.height = std::max(e.Height() / rx, Lowest_Height);
        return rx;
    }
    d.width = std::max(e.Width() / ry, Narrowest_Width);
    return ry;
}

/// Contact pressure and the plastic cross-section utilisation show only the cells where something acts.
bool Needs_Active_Corner(int code)
{
    return code == FE_Plot_Node_b_z || code == FE_Plot_Element_b_z || code == FE_Plot_Node_Xi_pl;
}

/// What the white of a picture means, where cells without an acting corner are left out; null elsewhere.
const char* Blank_Name(int code)
{
    if (code == FE_Plot_Node_Xi_pl)
        return "nicht ausgenutzt";
    return Needs_Active_Corner(code) ? "kein Kontakt" : nullptr;
}

/// The contact pressure's peak often sits at one node beside a bolt, where no cell takes the top class: a cross
/// marks it, and the legend names the cross.
bool Marks_Peak(int code)
{
    return code == FE_Plot_Node_b_z || code == FE_Plot_Element_b_z;
}

/// The value range of the cells with the digits of the caption, so that the legend's ends read as its figures,
/// and the names of the white and of the cross at the maximum where the picture has them.
void Write_Contour_Range(int code, double lower, double upper)
{
    const FE_PLOT_QUANTITY* q = Find_FE_Plot_Quantity(code);
    const int decimals = q != nullptr ? q->decimals : Default_Legend_Decimals;
    const char* blank = Blank_Name(code);
    // The bounds with more digits than the labels, so that a label rounds the value as the caption does, once.
    const int places = decimals + Range_Extra_Digits;
    if (blank == nullptr) {
        Write_OLI_Picture_Record(" 72 %.*f %.*f %d\n", places, lower, places, upper, decimals);
        return;
    }
    // The keys below the legend: the white box, then the cross.
    Write_OLI_Picture_Record(" 72 %.*f %.*f %d «%s%s»\n", places, lower, places, upper, decimals, blank,
                             Marks_Peak(code) ? "|Maximum" : "");
}

/// A cross over the first valid node of the maximum; half is its half width in model mm.
void Mark_Peak(const NODE_FIELD& f, const END_PLATE_FE_RESULTS& results, double half)
{
    for (size_t k = 0; k < f.value.size(); ++k) {
        if (!f.valid[k] || f.value[k] < f.max)
            continue;
        const double x = results.Node_Results[k].X * Mm_per_cm, y = results.Node_Results[k].Y * Mm_per_cm;
        Write_OLI_Picture_Record(" 30\n 4 %d\n", Peak_Line);
        Set_OLI_Line_Colour_Components(0, 0, 0);
        Draw_OLI_Line(x - half, y - half, x + half, y + half);
        Draw_OLI_Line(x - half, y + half, x + half, y - half);
        Write_OLI_Picture_Record(" 31\n");
        return;
    }
}

/// Decimals of a contour cell's corner places (picture cm) and values.
constexpr int Cell_Place_Decimals = 2;
constexpr int Cell_Value_Decimals = 4;

/// " 74" and the place and value of the four corners: a fine mesh gives tens of thousands of cells, so the numbers
/// are written without printf.
void Append_Cell_Record(std::string& out, std::span<const double, FE_Element_Corners> x,
                        std::span<const double, FE_Element_Corners> y, std::span<const double, FE_Element_Corners> v)
{
    out += " 74";
    for (int corner = 0; corner < FE_Element_Corners; ++corner) {
        out += ' ';
        Append_Fixed(out, x[corner], Cell_Place_Decimals);
        out += ' ';
        Append_Fixed(out, y[corner], Cell_Place_Decimals);
        out += ' ';
        Append_Fixed(out, v[corner], Cell_Value_Decimals);
    }
    out += '\n';
}

void Write_Cells(const NODE_FIELD& f, const END_PLATE_FE_RESULTS& results, int code)
{
    const int n = results.Node_Result_Count;
    std::string records;
    for (const FE_ELEMENT_RESULT& element : results.Element_Results) {
        double x[FE_Element_Corners], y[FE_Element_Corners], v[FE_Element_Corners];
        bool drawn = true;
        bool active = false;
        for (int corner = 0; corner < FE_Element_Corners && drawn; ++corner) {
            const int k = element.Nodes[corner];
            drawn = k >= 0 && k < n && f.valid[size_t(k)];
            if (!drawn)
                break;
            const FE_NODE_RESULT& node = results.Node_Results[size_t(k)];
            Transform_OLI_Point(node.X * Mm_per_cm, node.Y * Mm_per_cm, &x[corner], &y[corner]);
            v[corner] = f.value[size_t(k)];
            active = active || v[corner] > Contact_Threshold;
        }
        if (!drawn || (Needs_Active_Corner(code) && !active))
            continue;
        Append_Cell_Record(records, x, y, v);
    }
    Write_OLI_Picture_Text(records);
}

void Write_Mesh_Frame(const FE_PLOT_DESCRIPTOR& d, const MESH_EXTENT& e)
{
    Write_OLI_Picture_Record(" 4 %d\n", Frame_Line);
    const double x1 = e.x_min * Mm_per_cm, y1 = e.y_min * Mm_per_cm;
    const double x2 = e.x_max * Mm_per_cm, y2 = e.y_max * Mm_per_cm;
    Draw_OLI_Line(x1, y1, x2, y1);
    Draw_OLI_Line(x2, y1, x2, y2);
    Draw_OLI_Line(x2, y2, x1, y2);
    Draw_OLI_Line(x1, y2, x1, y1);
    Write_OLI_Picture_Record(" 4 %d\n", Normal_Line);
    if (d.x1 == nullptr || d.y1 == nullptr || d.x2 == nullptr || d.y2 == nullptr)
        return;
    for (int i = 0; i < d.extra_line_count; ++i)
        Draw_OLI_Line(d.x1[i] * Mm_per_cm, d.y1[i] * Mm_per_cm, d.x2[i] * Mm_per_cm, d.y2[i] * Mm_per_cm);
}

/// Counts and arrays agree and hold a mesh.
bool Has_Complete_Mesh(const END_PLATE_FE_RESULTS& r)
{
    return r.Node_Result_Count > 0 && r.Element_Result_Count > 0 &&
           r.Node_Results.size() == size_t(r.Node_Result_Count) &&
           r.Element_Results.size() == size_t(r.Element_Result_Count);
}

double Bound_or_Data(double bound, double data, bool lower)
{
    const bool from_data = lower ? bound >= FE_Plot_Bound_from_Data : bound <= -FE_Plot_Bound_from_Data;
    return from_data ? data : bound;
}

} // namespace

double Fit_FE_Plot_Box(FE_PLOT_DESCRIPTOR& descriptor, const END_PLATE_FE_RESULTS& results)
{
    return Has_Complete_Mesh(results) ? Fit_Picture_Box(descriptor, Mesh_Extent(results.Node_Results)) : 0.0;
}

double Get_FE_Plot_Reserve(const FE_PLOT_DESCRIPTOR& descriptor)
{
    return descriptor.height + Reserve_Extra;
}

void Write_FE_Result_Plot(std::FILE* file, FE_PLOT_DESCRIPTOR& descriptor, const END_PLATE_FE_RESULTS& results,
                          int code, const END_PLATE& plate)
{
    if (!Has_Complete_Mesh(results))
        return;
    const MESH_EXTENT extent = Mesh_Extent(results.Node_Results);
    const NODE_FIELD field = Collect_Node_Field(descriptor, results, code);
    const double lower = Bound_or_Data(descriptor.lower, field.min, true);
    const double upper = Bound_or_Data(descriptor.upper, field.max, false);
    const double s = Fit_Picture_Box(descriptor, extent);
    if (s <= 0.0)
        return;
    const double w = descriptor.width, h = descriptor.height;
    OLI_reserveSpaceCM(file, float(Get_FE_Plot_Reserve(descriptor)));
    if (Has_FE_Plot_Captions(descriptor, 1)) {
        Write_FE_Plot_Caption_Block(file, descriptor, 1);
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(Caption_Gap_Above));
    }
    OLI_setFlags(file, Picture_Layout_Flags);
    Begin_OLI_Picture(file, 0.0, Mm_per_cm * h * s, Mm_per_cm * w * s, 0.0, 1.0 / (Mm_per_cm * s),
                      1.0 / (Mm_per_cm * s), 0.0, nullptr);
    Set_OLI_Extended_Records(1);
    Write_OLI_Picture_Record(" 4 %d\n", Normal_Line);
    Set_OLI_Fill_Colour_by_Palette(Plot_Palette_Slots.Drawing_Colour_Slot);
    Write_Contour_Range(code, lower, upper);
    Write_Cells(field, results, code);
    Write_Mesh_Frame(descriptor, extent);
    Sketch_End_Plate_over_Plot(file, plate, s);
    if (Marks_Peak(code) && field.max > Contact_Threshold)
        Mark_Peak(field, results, Peak_Mark_Half * s * Mm_per_cm);
    Write_OLI_Picture_Record(" -1\n");
    OLI_setFlags(file, After_Picture_Flags);
    if (Has_FE_Plot_Captions(descriptor, 4)) {
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(Caption_Gap_Below));
        Write_FE_Plot_Caption_Block(file, descriptor, 4);
        OLI_setYPositionCM(file, print::YPOS_MOVE, float(Caption_Gap_After));
    }
}
