// One FE result quantity as a contour block ("#SHOWCON") over the solver's mesh.

#include "base/messages.h"
#include "base/rounding.h"
#include "end_plate/analysis/fe_result_lookups.h"
#include "end_plate/fe_results/fe_mesh_plots.h"
#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

// Turns one quantity code into a contour block with node coordinates, captions, value bounds,
// element corner values and overlay lines. Source_of splits the code into element or node source,
// quantity and smoothing; Node_Values then builds one value per mesh node for each combination,
// and Write_FE_Contour_Block merges the combinations by their maximum. The original code, not the
// split one, later decides which elements show. All parts share the mesh's node order and the BOX,
// so the merge, the node list and the corner numbers have to use the same indices.
constexpr double Bending_Modulus_Factor = 6.0;        // σ = 6 m / t² of a plate strip
constexpr double Shear_Stress_Factor = 1.5;           // τ = 1.5 q / t
constexpr double Units_per_Area = 1743.7534875069746; // the size word of the block per cm² of the box
constexpr double Anchor_Mark = 3.0;
constexpr double Load_Node_Mark = 1.5;
constexpr int Rounding_Decimals = 5;
constexpr int Bookmark_Entry = 0;
constexpr int Bookmark_Kept = 15;

/// The node quantities 15 to 22 (23 to 29 the same of the smoothed nodes).
enum NODE_QUANTITY : int
{
    Node_Moment_X = Contour_Node_First,
    Node_Moment_Y,
    Node_Shear_X,
    Node_Shear_Y,
    Node_Pressure,
    Node_Lift,          ///< -w
    Node_Load_Pressure, ///< σ_z
    Node_Bedding_Ratio, ///< b / w where w > 0
};

/// The code of a node quantity of the smoothed nodes.
constexpr int Smoothed_Node_Code(int quantity)
{
    // Shifts a raw node code by the distance between the two ranges; Source_of undoes the same
    // shift, so both node ranges must keep the same order.
    return quantity - int(Contour_Node_First) + int(Contour_Smoothed_Node_First);
}

/// Codes whose elements show only where a corner holds a positive value: the contact and load pressures and the
/// bedding ratio; for the load pressures a negative value counts too.
constexpr int Positive_Corner_Codes[] = {Contour_Element_Pressure,
                                         int(Contour_Smoothed_First) + 2,
                                         Node_Pressure,
                                         Node_Load_Pressure,
                                         Node_Bedding_Ratio,
                                         Smoothed_Node_Code(Node_Pressure),
                                         Smoothed_Node_Code(Node_Load_Pressure)};
// Consulted only after Needs_Positive_Corner has said yes, so a code listed here must stand in
// Positive_Corner_Codes too.
constexpr int Either_Sign_Codes[] = {Node_Load_Pressure, Smoothed_Node_Code(Node_Load_Pressure)};

enum class SOURCE
{
    Element,
    Node,
};

/// What a code reads: a value of the elements (meaned at the nodes) or of the nodes, raw or smoothed.
struct CONTOUR_SOURCE
{
    SOURCE source = SOURCE::Element;
    int quantity = Contour_Element_Moment; ///< the element quantity 0 to 7 or the node quantity 15 to 22
    bool smoothed = false;
};

// The ranges follow one another without gaps, so the order of the tests matters only at the ends:
// a code above the last one reads the raw contact pressure, a negative one the raw element moment.
CONTOUR_SOURCE Source_of(int code)
{
    // Indexed by the distance from Contour_Smoothed_First, so it needs one entry per smoothed
    // element code, in code order. Entry 2 is the contact pressure, which Positive_Corner_Codes
    // relies on with its "+ 2". The lift has no smoothed counterpart.
    constexpr int Smoothed_Element_Quantities[] = {Contour_Element_Moment,           Contour_Element_Shear,
                                                   Contour_Element_Pressure,         Contour_Element_Bending_Stress,
                                                   Contour_Element_Shear_Stress,     Contour_Element_Strip_Stress,
                                                   Contour_Element_Comparison_Stress};
    if (code >= 0 && code < Contour_Smoothed_First)
        return {SOURCE::Element, code, false};
    if (code >= Contour_Smoothed_First && code < Contour_Node_First)
        return {SOURCE::Element, Smoothed_Element_Quantities[code - Contour_Smoothed_First], true};
    if (code >= Contour_Node_First && code < Contour_Smoothed_Node_First)
        return {SOURCE::Node, code, false};
    if (code >= Contour_Smoothed_Node_First && code <= Contour_Node_Last)
        return {SOURCE::Node, code - Contour_Smoothed_Node_First + Contour_Node_First, true};
    if (code > Contour_Node_Last)
        return {SOURCE::Node, Node_Pressure, false};
    return {};
}

// Reads element e from the raw or smoothed list without a range check; Mean_around_Node tests the
// index first. The two stresses derived from M and Q divide by the plate thickness, which must not
// be zero. With t = 2, M = 10 gives 6 * 10 / 4 = 15 and Q = 8 gives 1.5 * 8 / 2 = 6.
double Element_Value(const FE_SOLUTION& solution, int e, const CONTOUR_SOURCE& s, const FE_PLOT_DESCRIPTOR& d)
{
    const FE_ELEMENT_DATA& r = (s.smoothed ? solution.Smoothed_Elements : solution.Raw_Elements)[size_t(e)];
    const double t = solution.Model.Thickness;
    switch (s.quantity) {
    case Contour_Element_Shear:
        return r.Q;
    case Contour_Element_Pressure:
        return r.B;
    case Contour_Element_Lift:
        return -r.W;
    case Contour_Element_Bending_Stress:
        return Bending_Modulus_Factor * r.M / (t * t);
    case Contour_Element_Shear_Stress:
        return Shear_Stress_Factor * r.Q / t;
    // The only quantity that uses the descriptor's getter fields. Just the stress is wanted, so
    // the other outputs are passed as null.
    case Contour_Element_Strip_Stress: {
        double sigma_v = 0.0;
        Check_FE_Element_Plate_Strip(solution, e, d.getter_selector, d.getter_parameter, s.smoothed, nullptr, nullptr,
                                     &sigma_v, nullptr);
        return sigma_v;
    }
    case Contour_Element_Comparison_Stress:
        return Calc_FE_Element_Comparison_Stress(solution, e, s.smoothed);
    default:
        return r.M;
    }
}

// The default case is the bedding ratio: B = 0.6 and W = 0.02 give 30. Where W is zero or negative
// the result is 0, which also avoids the division by zero.
double Node_Value(const FE_NODE_DATA& r, const CONTOUR_SOURCE& s)
{
    switch (s.quantity) {
    case Node_Moment_X:
        return r.M_x;
    case Node_Moment_Y:
        return r.M_y;
    case Node_Shear_X:
        return r.Q_x;
    case Node_Shear_Y:
        return r.Q_y;
    case Node_Pressure:
        return r.B;
    case Node_Lift:
        return -r.W;
    case Node_Load_Pressure:
        return r.Sigma_z;
    default:
        return r.W > 0.0 ? r.B / r.W : 0.0;
    }
}

/// The elements around each node, from the element node lists of the mesh (the solver numbers its nodes and
/// elements column by column, so the lists and not a grid formula say which elements meet at a node).
std::vector<std::vector<int>> Elements_around_Nodes(const FE_MESH& mesh)
{
    std::vector<std::vector<int>> around(size_t(mesh.Node_Count()));
    const int per = mesh.Nodes_per_Element;
    for (int e = 0; e < mesh.Element_Count(); ++e) {
        for (int i = 0; i < per; ++i) {
            const int k = mesh.Element_Nodes[size_t(e * per + i)];
            // A node number outside the mesh is dropped, and a node that no element names keeps an
            // empty list, which Mean_around_Node turns into 0.
            if (k >= 0 && k < int(around.size()))
                around[size_t(k)].push_back(e);
        }
    }
    return around;
}

// Plain mean without weighting by element size: 2, 4, 6 and 8 around an inner node give 5, while a
// node with a single element takes over that element's value.
double Mean_around_Node(const FE_SOLUTION& solution, const std::vector<int>& elements, const CONTOUR_SOURCE& s,
                        const FE_PLOT_DESCRIPTOR& d)
{
    double sum = 0.0;
    int n = 0;
    for (const int e : elements) {
        // Tests both lists because Element_Value picks one of them by s.smoothed. A skipped
        // element does not count in n either, so it does not pull the mean down.
        if (e >= int(solution.Raw_Elements.size()) || e >= int(solution.Smoothed_Elements.size()))
            continue;
        sum += Element_Value(solution, e, s, d);
        ++n;
    }
    return n > 0 ? sum / n : 0.0;
}

/// Node values of one combination's solution on the mesh, times the factor.
std::vector<double> Node_Values(const FE_SOLUTION& solution, const FE_MESH& mesh, const CONTOUR_SOURCE& s,
                                const FE_PLOT_DESCRIPTOR& d, double factor)
{
    const int count = mesh.Node_Count();
    std::vector<double> v(size_t(count), 0.0);
    const std::vector<FE_NODE_DATA>& nodes = s.smoothed ? solution.Smoothed_Nodes : solution.Raw_Nodes;
    // Only the element branch below indexes this list, so it stays empty for node quantities.
    const std::vector<std::vector<int>> around =
        s.source == SOURCE::Element ? Elements_around_Nodes(mesh) : std::vector<std::vector<int>>{};
    for (int k = 0; k < count; ++k) {
        if (s.source == SOURCE::Node) {
            v[size_t(k)] = k < int(nodes.size()) ? Node_Value(nodes[size_t(k)], s) : 0.0;
        } else {
            v[size_t(k)] = Mean_around_Node(solution, around[size_t(k)], s, d);
        }
        // The factor is applied before the combinations are merged, so the maximum is taken of the
        // scaled values: 2 and 5 with a factor of -1 merge to -2, not -5.
        v[size_t(k)] *= factor;
    }
    return v;
}

bool Is_One_of(int code, std::span<const int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
bool Needs_Positive_Corner(int code)
{
    return Is_One_of(code, Positive_Corner_Codes);
}
bool Counts_Negative_Corner(int code)
{
    return Is_One_of(code, Either_Sign_Codes);
}

bool Has_Shown_Corner(int code, const std::vector<double>& v, const int* corners, int per)
{
    if (!Needs_Positive_Corner(code))
        return true;
    for (int i = 0; i < per; ++i) {
        const double x = v[size_t(corners[i])];
        if (Round_to_Decimals(x, Rounding_Decimals) > 0.0 ||
            (Counts_Negative_Corner(code) && Round_to_Decimals(-x, Rounding_Decimals) > 0.0))
            return true;
    }
    return false;
}

/// Writes the caption flags and the set lines of one group of three.
void Write_Caption_Group(std::FILE* file, const FE_PLOT_DESCRIPTOR& d, int first)
{
    const char* lines[OLI_Caption_Rows];
    for (int i = 0; i < OLI_Caption_Rows; ++i)
        lines[i] = FE_Plot_Caption(d, first + i);
    // The flags tell the reader which caption lines follow, since an empty caption gets no line:
    // "A", "" and "C" give 1 0 1 and two lines. The record has three fixed flags, so
    // OLI_Caption_Rows has to match.
    Print_OLI_Record(file, " %d %d %d\n", lines[0][0] != '\0', lines[1][0] != '\0', lines[2][0] != '\0');
    for (const char* line : lines) {
        if (line[0] != '\0')
            Print_OLI_Record(file, " %s\n", line);
    }
}

// Mesh bounds in model coordinates plus the fit into the picture. Write_FE_Contour_Block fills u
// and w after the bounds because both are derived from them.
struct BOX
{
    double x_min, y_min, x_max, y_max;
    double u; ///< model cm per picture cm
    double w; ///< shift that moves the mesh to the top of the box
};

// Mesh coordinates need the shift b.w to land on the nodes, which are written with the same shift;
// pass false for coordinates that are to be written as they stand.
void Write_Line(std::FILE* file, const BOX& b, double x1, double y1, double x2, double y2, bool shifted = true)
{
    const double w = shifted ? b.w : 0.0;
    Print_OLI_Record(file, " 2 %.2f %.2f %.2f %.2f 0.0\n", x1, y1 + w, x2, y2 + w);
}

void Write_Cross(std::FILE* file, const BOX& b, double x, double y, double half)
{
    Write_Line(file, b, x - half, y - half, x + half, y + half);
    Write_Line(file, b, x - half, y + half, x + half, y - half);
}

// Outline, line loads and anchor axes are written for every plot; element edges and crosses depend
// on the marker flags. The caller writes the 0 that ends the list.
void Write_Lines(std::FILE* file, const BOX& b, const FE_PLOT_DESCRIPTOR& d, const FE_SOLUTION& solution)
{
    const FE_MODEL& model = solution.Model;
    const FE_MESH& mesh = solution.Mesh;
    Write_Line(file, b, b.x_min, b.y_min, b.x_max, b.y_min);
    Write_Line(file, b, b.x_max, b.y_min, b.x_max, b.y_max);
    Write_Line(file, b, b.x_max, b.y_max, b.x_min, b.y_max);
    Write_Line(file, b, b.x_min, b.y_max, b.x_min, b.y_min);
    const int load_nodes = int(model.Load_Nodes.size());
    for (const FE_LINE_LOAD& l : model.Line_Loads) {
        // A line load names its ends by index into Load_Nodes; one with an end outside that list
        // is left out.
        if (l.Start >= 0 && l.Start < load_nodes && l.End >= 0 && l.End < load_nodes) {
            Write_Line(file, b, model.Load_Nodes[size_t(l.Start)].X, model.Load_Nodes[size_t(l.Start)].Y,
                       model.Load_Nodes[size_t(l.End)].X, model.Load_Nodes[size_t(l.End)].Y);
        }
    }
    for (const FE_ANCHOR& a : model.Anchors) {
        // Half the radius to each side makes the arm as long as the radius itself: Radius_X = 3
        // runs from X - 1.5 to X + 1.5.
        Write_Line(file, b, a.X - a.Radius_X / 2, a.Y, a.X + a.Radius_X / 2, a.Y);
        Write_Line(file, b, a.X, a.Y - a.Radius_Y / 2, a.X, a.Y + a.Radius_Y / 2);
    }
    const int per = mesh.Nodes_per_Element;
    if ((d.marker_flags & FE_Marker_Element_Edges) != 0) {
        for (int e = 0; e < mesh.Element_Count(); ++e) {
            for (int i = 0; i < per; ++i) {
                const int a = mesh.Element_Nodes[size_t(e * per + i)];
                // The modulo closes the outline: with four corners the edges are 0-1, 1-2, 2-3 and
                // 3-0. An edge shared by two elements is written twice.
                const int c = mesh.Element_Nodes[size_t(e * per + (i + 1) % per)];
                Write_Line(file, b, mesh.Node_X[size_t(a)], mesh.Node_Y[size_t(a)], mesh.Node_X[size_t(c)],
                           mesh.Node_Y[size_t(c)]);
            }
        }
    }
    if ((d.marker_flags & FE_Marker_Anchors) != 0) {
        for (const FE_ANCHOR& a : model.Anchors)
            Write_Cross(file, b, a.X, a.Y, Anchor_Mark);
    }
    if ((d.marker_flags & FE_Marker_Load_Nodes) != 0) {
        for (const FE_POINT& p : model.Load_Nodes)
            Write_Cross(file, b, p.X, p.Y, Load_Node_Mark);
    }
    // The extra lines need all four arrays, each with at least extra_line_count entries. They skip
    // the shift, so their coordinates must already fit the box.
    if (d.x1 != nullptr && d.y1 != nullptr && d.x2 != nullptr && d.y2 != nullptr) {
        for (int i = 0; i < d.extra_line_count; ++i)
            Write_Line(file, b, d.x1[i], d.y1[i], d.x2[i], d.y2[i], false);
    }
}

} // namespace

// Returns the width the mesh takes up in picture cm, or -1. Every failure exit comes before the
// first record, so a failed call leaves no partial block in the file. The descriptor's width and
// height must be positive because the scale divides by them.
double Write_FE_Contour_Block(std::FILE* file, std::span<const FE_SOLUTION> solutions,
                              const FE_PLOT_DESCRIPTOR& descriptor, double factor, int decimals)
{
    const CONTOUR_SOURCE source = Source_of(descriptor.quantity);
    const FE_PLOT_SPAN span = Get_FE_Plot_Span(descriptor);
    // The sign tests come first because the conversion to size_t would turn a negative sum into a
    // huge number.
    if (span.first < 0 || span.count <= 0 || std::size_t(span.first + span.count) > solutions.size())
        return -1.0;
    // The combinations share the plate and its mesh.
    const FE_SOLUTION& shown = solutions[size_t(span.first)];
    const FE_MESH& mesh = shown.Mesh;
    std::vector<double> values;
    for (int c = span.first; c < span.first + span.count; ++c) {
        const FE_SOLUTION& solution = solutions[size_t(c)];
        // Values are merged by node index, so a combination with another node count cannot be
        // combined with the first one; it ends the whole plot.
        if (!solution.Has_Results || solution.Mesh.Node_Count() != mesh.Node_Count()) {
            Report_Error(0, "Keine Ergebnisse für den Konturenplot vorhanden");
            return -1.0;
        }
        const std::vector<double> v = Node_Values(solution, mesh, source, descriptor, factor);
        // The first combination seeds the maximum. Starting from zeros instead would raise nodes
        // that are negative in all combinations to 0. The maximum is signed: -5 and 2 give 2.
        if (values.empty()) {
            values = v;
        } else {
            for (size_t k = 0; k < v.size() && k < values.size(); ++k)
                values[k] = std::max(values[k], v[k]);
        }
    }
    const int count = mesh.Node_Count();
    if (count <= 0 || values.size() != size_t(count))
        return -1.0;
    const double width = descriptor.width, height = descriptor.height;
    BOX b{mesh.Min_X, mesh.Min_Y, mesh.Max_X, mesh.Max_Y, 0.0, 0.0};
    // The larger ratio makes the mesh fit both ways. A mesh 40 wide and 20 high in a 10 by 10
    // picture gives u = max(2, 4) = 4; the box is then 40 high and w = 0 + 40 - 20 = 20 lifts the
    // mesh to its upper half.
    b.u = std::max((b.y_max - b.y_min) / height, (b.x_max - b.x_min) / width);
    b.w = b.y_min + height * b.u - b.y_max;

    Print_OLI_Record(file, "\n\n#LOADNODES\n %d\n", count);
    // Nodes carry no number of their own; the element records below refer to them by position,
    // counted from 0.
    for (int k = 0; k < count; ++k)
        Print_OLI_Record(file, " %.3f %.3f\n", mesh.Node_X[size_t(k)], mesh.Node_Y[size_t(k)] + b.w);
    OLI_setBookmark(file, Bookmark_Entry, "");
    Print_OLI_Record(file, "#SHOWCON\n");
    Write_Caption_Group(file, descriptor, 1);
    Write_Caption_Group(file, descriptor, 4);
    Print_OLI_Record(file, " %d\n", int(width * height * Units_per_Area));
    Print_OLI_Record(file, " %.2f %.2f %.2f %.2f\n", b.x_min, b.x_min + width * b.u, b.y_min, b.y_min + height * b.u);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // A lower bound at or above FE_Plot_Unset_Bound, or an upper one at or below its negative,
    // means not set and gives way to the extreme over all nodes, including those of elements left
    // out below. A set bound is multiplied by the factor because the values already are: 0.5 with
    // a factor of 1000 becomes 500.
    const double lower = descriptor.lower < FE_Plot_Unset_Bound ? factor * descriptor.lower : *low;
    const double upper = descriptor.upper > -FE_Plot_Unset_Bound ? factor * descriptor.upper : *high;
    // In a printf format a negative precision counts as omitted and would give six decimals, so it
    // is raised to 0.
    const int places = std::clamp(decimals, 0, 12);
    Print_OLI_Record(file, " %.*f %.*f\n", places, lower, places, upper);
    const int per = mesh.Nodes_per_Element;
    for (int e = 0; e < mesh.Element_Count(); ++e) {
        const int* corners = &mesh.Element_Nodes[size_t(e * per)];
        // Takes the descriptor's code, not source.quantity, because the lists hold raw and
        // smoothed codes separately.
        if (!Has_Shown_Corner(descriptor.quantity, values, corners, per))
            continue;
        Print_OLI_Record(file, " %d", per);
        for (int i = 0; i < per; ++i)
            Print_OLI_Record(file, " %d %.*f", corners[i], places, values[size_t(corners[i])]);
        Print_OLI_Record(file, "\n");
    }
    // Stands where the next element would give its corner count and so ends the element list.
    Print_OLI_Record(file, " 0\n");
    Write_Lines(file, b, descriptor, shown);
    Print_OLI_Record(file, " 0\n 0\n");
    OLI_setBookmark(file, Bookmark_Kept, "");
    // Smaller than the descriptor's width when the height governs the scale: a mesh 30 wide and 40
    // high in a 10 by 10 picture has u = 4 and returns 7.5.
    return (b.x_max - b.x_min) / b.u;
}

// Writes the values unscaled and with two decimals.
double Write_FE_Contour_Block_Default(std::FILE* file, std::span<const FE_SOLUTION> solutions,
                                      const FE_PLOT_DESCRIPTOR& descriptor)
{
    return Write_FE_Contour_Block(file, solutions, descriptor, 1.0, 2);
}
