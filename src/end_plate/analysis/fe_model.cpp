/*
 * Sizes, fills with defaults and clears the plate model and its line-load values, and writes both
 * as the text model file that the solver reads. Init_FE_Model and Init_FE_Line_Loads restore the
 * defaults before they size the arrays. Write_FE_Model_File then emits the records in a fixed
 * order and leaves outline, hole and plastic limits to the helpers above it. Line loads refer to
 * load nodes by index and are paired with their values in FE_LINE_LOADS by position, so the order
 * of these arrays must not change between filling and writing. Clamped element counts and the
 * smoothing length are worked out while writing, without touching the model.
 */
#include "end_plate/analysis/fe_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// The solver meshes each direction into at least 10 elements.
constexpr int Min_Element_Count = 10;

/// Below this angle a rectangular hole is written axis-parallel, rad.
constexpr double Unrotated_Hole_Angle = 0.001;

/// Record 13 of the model file: the solver writes its mesh file.
constexpr int Write_Mesh_File_Switch = 1;

} // namespace

int FE_MODEL::Hole_Point_Total() const
{
    return std::accumulate(Hole_Point_Counts.begin(), Hole_Point_Counts.end(), 0);
}

void Init_FE_Model(FE_MODEL& model, int anchors, int nodes, int line_loads, int outline_points,
                   std::span<const int> hole_point_counts)
{
    model = FE_MODEL{};
    Size_FE_Model(model, anchors, nodes, line_loads, outline_points, hole_point_counts);
}

// Leaves the scalar settings alone, so a hole or outline kind set earlier survives a resize. A
// negative count is taken as 0.
void Size_FE_Model(FE_MODEL& model, int anchors, int nodes, int line_loads, int outline_points,
                   std::span<const int> hole_point_counts)
{
    const auto count = [](int n) { return std::size_t(std::max(n, 0)); };
    // assign, unlike resize, also overwrites the entries already there, so no value of an earlier
    // sizing remains.
    model.Outline.assign(count(outline_points), FE_POINT{});
    model.Anchors.assign(count(anchors), FE_ANCHOR{});
    model.Load_Nodes.assign(count(nodes), FE_POINT{});
    model.Line_Loads.assign(count(line_loads), FE_LINE_LOAD{});
    model.Hole_Point_Counts.assign(hole_point_counts.begin(), hole_point_counts.end());
    // Negative counts become 0 before the sum is formed: counts of 4 and -3 must give 4 hole
    // points, not 1.
    for (int& n : model.Hole_Point_Counts) {
        n = std::max(n, 0);
    }
    model.Hole_Points.assign(count(model.Hole_Point_Total()), FE_POINT{});
}

// Empties the arrays only; the scalars keep their values, so reuse for another plate goes through
// Init_FE_Model.
void Free_FE_Model(FE_MODEL& model)
{
    model.Outline.clear();
    model.Anchors.clear();
    model.Load_Nodes.clear();
    model.Line_Loads.clear();
    model.Hole_Point_Counts.clear();
    model.Hole_Points.clear();
}

void Size_FE_Line_Loads(FE_LINE_LOADS& loads, int n)
{
    const std::size_t size = std::size_t(std::max(n, 0));
    for (auto* v : {&loads.Start_Intensity, &loads.End_Intensity, &loads.Start_Second, &loads.End_Second, &loads.Width,
                    &loads.Strip_Flag}) {
        // resize keeps the entries that still fit and zeroes only the new ones, in contrast to
        // Size_FE_Model. All six arrays get the same length, which Count() relies on because it
        // looks at Width alone.
        v->resize(size, 0.0);
    }
}

void Init_FE_Line_Loads(FE_LINE_LOADS& loads, int n)
{
    // The reset empties the arrays first, so that the sizing fills every entry with 0.
    loads = FE_LINE_LOADS{};
    Size_FE_Line_Loads(loads, n);
}

void Free_FE_Line_Loads(FE_LINE_LOADS& loads)
{
    loads = FE_LINE_LOADS{};
}

void Clear_FE_Line_Loads(FE_LINE_LOADS& loads)
{
    loads.Combination = 0;
    for (auto* v : {&loads.Start_Intensity, &loads.End_Intensity, &loads.Start_Second, &loads.End_Second, &loads.Width,
                    &loads.Strip_Flag}) {
        std::fill(v->begin(), v->end(), 0.0);
    }
}

int Clamp_FE_Element_Count(int n)
{
    return Clamp_FE_Element_Count(n, FE_Standard_Max_Elements);
}

int Clamp_FE_Element_Count(int n, int largest)
{
    // The limit itself is clamped first, to 10 .. 800. This keeps the bounds in order, since
    // std::clamp is undefined when the lower bound exceeds the upper one. With n = 250 a limit of
    // 200 gives 200, a limit of 5 is raised to 10 and gives 10.
    return std::clamp(n, Min_Element_Count, std::clamp(largest, Min_Element_Count, FE_Fine_Max_Elements));
}

// Needs valid node indices in each line load and, with Smoothing_C_w > 0, a positive
// Smoothing_C_n. The widths are those of the model's line loads, not those in FE_LINE_LOADS.
// Example: t = 2 and one line of width 1 give a mean of 1.5; with the default factors the width
// term is 1.5, the thickness term 1.0, and the result 1.5 cm.
double Calc_FE_Smoothing_Length(const FE_MODEL& model)
{
    const double t = model.Thickness;
    double width_term = 0.0;
    if (model.Smoothing_C_w > 0.0) {
        double weighted = 0.0, length = 0.0;
        for (const FE_LINE_LOAD& line : model.Line_Loads) {
            const FE_POINT& a = model.Load_Nodes[std::size_t(line.Start)];
            const FE_POINT& b = model.Load_Nodes[std::size_t(line.End)];
            const double l = std::hypot(b.X - a.X, b.Y - a.Y);
            weighted += l * (t + line.Width) * 0.5;
            length += l;
        }
        // Without line loads the mean is undefined and the term drops out of the maximum.
        const double mean = length > 0.0 ? weighted / length : 0.0;
        width_term = mean * model.Smoothing_C_w / std::sqrt(model.Smoothing_C_n);
    }
    return std::max({width_term, model.Smoothing_C_t * t, model.Smoothing_Minimum});
}

namespace {

void Write_Line_Load_Records(std::FILE* f, const FE_MODEL& model, const FE_LINE_LOADS& loads)
{
    for (std::size_t i = 0; i < model.Line_Loads.size(); ++i) {
        const FE_LINE_LOAD& line = model.Line_Loads[i];
        // A line load without an entry in loads is written with zero values, so the number of
        // records still matches the count announced earlier in the file.
        const bool valued = int(i) < loads.Count();
        const auto value = [&](const std::vector<double>& v) { return valued ? v[i] : 0.0; };
        std::fprintf(f, " %d %d", line.Start, line.End);
        std::fprintf(f, " %.6e %.6e %.6e %.6e %.6e %.6e /\n", value(loads.Start_Intensity), value(loads.End_Intensity),
                     value(loads.Start_Second), value(loads.End_Second), value(loads.Width), value(loads.Strip_Flag));
    }
}

void Write_Outline(std::FILE* f, const FE_MODEL& model)
{
    if (model.Outline_Kind == FE_OUTLINE_CIRCLE) {
        std::fprintf(f, " 1 /\n");
        std::fprintf(f, " 1 4 /\n 2 /\n%f %f %f 0.0 /\n", model.Size_X / 2.0, model.Size_Y / 2.0, model.Radius);
    } else if (model.Outline_Kind == FE_OUTLINE_POLYGON) {
        const int n = int(model.Outline.size());
        std::fprintf(f, " 1 /\n");
        // The first record announces 2n coordinates, the second the n corners: a quadrilateral
        // writes 8 and then 4.
        std::fprintf(f, " 2 %d /\n 3 %d\n", 2 * n, n);
        for (const FE_POINT& p : model.Outline) {
            std::fprintf(f, " %f %f\n", p.X, p.Y);
        }
    } else {
        std::fprintf(f, " 0 /\n");
    }
}

/// The corners of the rectangular hole turned by its angle about its centre.
void Write_Turned_Rectangle(std::FILE* f, const FE_MODEL& model)
{
    // Works with half sizes about the centre. A positive angle turns clockwise when X points right
    // and Y up: at 90 degrees the offset (1, 0) becomes (0, -1).
    const double cx = (model.Hole_X1 + model.Hole_X2) / 2.0, cy = (model.Hole_Y1 + model.Hole_Y2) / 2.0;
    const double hx = (model.Hole_X2 - model.Hole_X1) / 2.0, hy = (model.Hole_Y2 - model.Hole_Y1) / 2.0;
    const double c = std::cos(model.Hole_Angle), s = std::sin(model.Hole_Angle);
    const FE_POINT corners[] = {{-hx, +hy}, {-hx, -hy}, {+hx, -hy}, {+hx, +hy}};
    std::fprintf(f, " 1 /\n 2 8 /\n 3 4 /\n");
    for (const FE_POINT& p : corners) {
        std::fprintf(f, " %f %f\n", cx + p.X * c + p.Y * s, cy - p.X * s + p.Y * c);
    }
}

void Write_Hole(std::FILE* f, const FE_MODEL& model)
{
    const bool plain_rectangle =
        model.Hole_Kind == FE_HOLE_RECTANGLE && std::fabs(model.Hole_Angle) <= Unrotated_Hole_Angle;
    if (model.Hole_Kind == FE_HOLE_CIRCLE || plain_rectangle) {
        std::fprintf(f, " 1 /\n");
        // Hole_Kind goes into the file as the shape code, so the values of FE_HOLE_RECTANGLE and
        // FE_HOLE_CIRCLE are part of the file format and must not be renumbered.
        std::fprintf(f, " 1 4 /\n %d /\n%f %f %f %f /\n", model.Hole_Kind, model.Hole_X1, model.Hole_Y1, model.Hole_X2,
                     model.Hole_Y2);
    } else if (model.Hole_Kind == FE_HOLE_RECTANGLE) {
        Write_Turned_Rectangle(f, model);
    } else if (model.Hole_Kind == FE_HOLE_POLYGONS) {
        const int polygons = int(model.Hole_Point_Counts.size());
        std::fprintf(f, " %d /\n", polygons);
        if (polygons >= 1) {
            // All polygon counts come before the first point. A triangle and a quadrilateral write
            // 4 and 14, then the counts 3 and 4, then 7 points in one run; Hole_Points must
            // therefore hold exactly Hole_Point_Total() entries.
            std::fprintf(f, " %d %d /\n", 2 * polygons, 2 * model.Hole_Point_Total());
            for (const int n : model.Hole_Point_Counts) {
                std::fprintf(f, " 3 %d\n", n);
            }
            for (const FE_POINT& p : model.Hole_Points) {
                std::fprintf(f, " %f %f\n", p.X, p.Y);
            }
        }
    } else {
        std::fprintf(f, " 0 /\n");
    }
}

void Write_Plastic_Records(std::FILE* f, const FE_MODEL& model)
{
    std::fprintf(f, " %d /\n", model.Plastic_Plate);
    double strain = 0.0, smoothing = 0.0;
    // Without node smoothing both the strain limit and the smoothing length are written as 0. With
    // it, the default strain limit becomes 50 · 2 = 100.
    if (model.Node_Smoothing != 0) {
        strain = model.Edge_Strain_Limit * model.Strain_Limit_Factor;
        smoothing = Calc_FE_Smoothing_Length(model) * model.Smoothing_Factor;
    }
    std::fprintf(f, " %f %f %f %f /\n", model.Plastic_Limit_Stress, model.Plastic_Second_Limit, strain, smoothing);
}

} // namespace

// The order of the calls is the order of the records, so a record moved here shifts everything
// after it. The tolerance comes from the argument; model.Tolerance is not written.
int Write_FE_Model_File(std::FILE* f, const FE_MODEL& model, const FE_LINE_LOADS& loads, double tolerance,
                        double load_factor)
{
    std::fprintf(f, " %d /\n", model.Analysis_Kind);
    std::fprintf(f, " %f %f %f %d %d /\n", model.Size_X, model.Size_Y, model.Thickness,
                 Clamp_FE_Element_Count(model.Elements_X, model.Max_Elements),
                 Clamp_FE_Element_Count(model.Elements_Y, model.Max_Elements));
    std::fprintf(f, " %f /\n", model.Modulus);
    std::fprintf(f, " %d %d /\n", int(model.Line_Loads.size()), int(model.Load_Nodes.size()));
    for (const FE_POINT& p : model.Load_Nodes) {
        std::fprintf(f, " %f %f /\n", p.X, p.Y);
    }
    std::fprintf(f, " %d %f /\n", model.Line_Load_Mode, model.Line_Load_Limit);
    std::fprintf(f, " %f %f %f /\n", model.Bedding_Modulus, model.Bedding_Limit, model.Pressure_Threshold);
    // Exponent format keeps seven significant digits of a small load, where %f would round
    // 0.0000004 to zero.
    std::fprintf(f, " %.6e /\n", model.Self_Weight);
    std::fprintf(f, " %.6e /\n", model.Area_Load);
    Write_Line_Load_Records(f, model, loads);
    std::fprintf(f, " %d %d %f /\n", int(model.Anchors.size()), model.Anchor_Overload_Check,
                 model.Anchor_Utilisation_Factor);
    for (const FE_ANCHOR& a : model.Anchors) {
        std::fprintf(f, " %f %f %f %f %f %f %f %f /\n", a.X, a.Y, a.Stiffness, a.Moment_Restraint, a.Radius_X,
                     a.Radius_Y, a.Plastic_Force, a.Preload);
    }
    std::fprintf(f, " %d /\n", Write_Mesh_File_Switch);
    std::fprintf(f, " %d /\n", model.Max_Iterations);
    std::fprintf(f, " %f %f /\n", tolerance, load_factor);
    Write_Outline(f, model);
    Write_Hole(f, model);
    Write_Plastic_Records(f, model);
    // The stream's error flag stays set once a write has failed, so one query at the end covers
    // all records.
    return std::ferror(f) ? 1 : 0;
}
