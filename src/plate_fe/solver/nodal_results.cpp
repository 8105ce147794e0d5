// Moments and shear forces at the nodes after a solution: element corner values averaged
// over the node's elements inside the plate; with the plastic plate, moments from the
// averaged curvatures with the plastic correction, repeated until moments and shear agree.

#include "plate_fe/solver/fe_run.h"

#include "base/parallel_loop.h"

#include <algorithm>
#include <cmath>

namespace {

/// Relative change of the nodal moments and shear forces that ends the plastic passes.
constexpr double PASS_TOLERANCE = 0.001;
constexpr int MAX_PLASTIC_PASSES = 4;

bool Inside(const FE_RUN& run, int e)
{
    return run.Mesh.Element_Fraction[e] > 0.0;
}

void Divide_by_Element_Count(const FE_RUN& run, std::vector<double>& v)
{
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const int count = run.Mesh.Active_Elements[n];
        v[n] = count >= 1 ? v[n] / count : 0.0;
    }
}

/// Shear forces from the averaged nodal moments, averaged the same way.
bool Calc_Shear_from_Moments(FE_RUN& run)
{
    NODAL_RESULTS& r = run.Results;
    std::fill(r.Q_x.begin(), r.Q_x.end(), 0.0);
    std::fill(r.Q_y.begin(), r.Q_y.end(), 0.0);
    CORNER_SHAPE_DERIVATIVES derivatives; // every element is the reference cell
    const bool built = Build_Corner_Shape_Derivatives(run.Cell(), derivatives) == ELEMENT_OK;
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        if (!Inside(run, e)) {
            continue;
        }
        if (!built) {
            return false;
        }
        CORNER_RESULTANTS m{};
        const auto& nodes = run.Mesh.Elements[e];
        for (int k = 0; k < 4; ++k) {
            m[k] = {r.M_x[nodes[k]], r.M_y[nodes[k]], r.M_xy[nodes[k]], 0.0, 0.0};
        }
        Calc_Shear_from_Nodal_Moments_with(derivatives, m);
        for (int k = 0; k < 4; ++k) {
            r.Q_x[nodes[k]] += m[k].Q_x;
            r.Q_y[nodes[k]] += m[k].Q_y;
        }
    }
    Divide_by_Element_Count(run, r.Q_x);
    Divide_by_Element_Count(run, r.Q_y);
    return true;
}

double Largest_Magnitude(std::initializer_list<const std::vector<double>*> vectors)
{
    double largest = 0.0;
    for (const auto* v : vectors) {
        for (const double x : *v) {
            largest = std::max(largest, std::fabs(x));
        }
    }
    return largest;
}

double Largest_Change(const std::vector<double>& a, const std::vector<double>& b)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    }
    return largest;
}

/// Corner curvatures of the elements inside, averaged at the nodes.
bool Average_Curvatures(FE_RUN& run)
{
    run.Curvatures.assign(run.Mesh.Node_Count, CURVATURE_VALUES{});
    CORNER_CURVATURE_OPERATORS operators; // every element is the reference cell
    const bool built = Build_Corner_Curvature_Operators(run.Cell(), operators);
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        if (!Inside(run, e)) {
            continue;
        }
        if (!built) {
            return false;
        }
        std::array<CURVATURE_VALUES, 4> corner{};
        Calc_Corner_Curvatures_with(operators, Element_Values(run, e, run.Solution), corner);
        for (int k = 0; k < 4; ++k) {
            for (int c = 0; c < 3; ++c) {
                run.Curvatures[run.Mesh.Elements[e][k]][c] += corner[k][c];
            }
        }
    }
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const int count = run.Mesh.Active_Elements[n];
        for (double& c : run.Curvatures[n]) {
            c = count >= 1 ? c / count : 0.0;
        }
    }
    return true;
}

void Smooth_Shear_Forces(FE_RUN& run)
{
    const SMOOTHING_STENCIL stencil = Make_Smoothing_Stencil(run.Model.Smoothing, run.Mesh.Dx, run.Mesh.Dy);
    std::vector<char> active(run.Mesh.Node_Count);
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        active[n] = run.Mesh.Active_Elements[n] >= 1 ? 1 : 0;
    }
    Smooth_Grid_Vectors_Gauss(stencil, run.Mesh.Ndx + 1, run.Mesh.Ndy + 1, active, run.Results.Q_x, run.Results.Q_y);
}

void Plastic_Moments_at_Nodes(FE_RUN& run)
{
    NODAL_RESULTS& r = run.Results;
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        if (run.Mesh.Active_Elements[n] < 1) {
            continue;
        }
        MOMENT_VALUES m{};
        Calc_Elastic_Moments(run.Material, run.Curvatures[n], m);
        PLASTIC_NODE_STATE state;
        Eval_Node_Plastic_State(run.Material, run.Curvatures[n], run.Previous_Results.Q_x[n],
                                run.Previous_Results.Q_y[n], m, state);
        r.M_x[n] = m[0];
        r.M_y[n] = m[1];
        r.M_xy[n] = m[2];
        state.Edge_Strain = std::max(state.Edge_Strain, 0.0);
        state.Shear_Utilisation = std::max(state.Shear_Utilisation, 0.0);
        state.Plastic_Depth = std::max(state.Plastic_Depth, 0.0);
        run.Plastic[n] = state;
    }
}

/// The edge strain of a node as the mean strain over a gauge length of the plate's thickness. The plate yields
/// without hardening, so a yield line's rotation gathers in one row of elements and the strain at a corner of the
/// profile's footprint is singular: the strain of a node grows without bound as the mesh is refined. A plate model
/// resolves nothing shorter than its thickness, and a hinge of a steel plate spreads over about that length; the
/// strain averaged over it converges (a hinge of rotation θ reads θ/2, to which the elastic strain is added).
void Average_Edge_Strain_over_Thickness(FE_RUN& run)
{
    if (run.Material.Thickness <= 0.0) {
        return;
    }
    std::vector<char> active(run.Mesh.Node_Count);
    std::vector<double> strain(run.Mesh.Node_Count);
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        active[n] = run.Mesh.Active_Elements[n] >= 1 ? 1 : 0;
        strain[n] = run.Plastic[n].Edge_Strain;
    }
    Average_Grid_Values_over_Length(run.Material.Thickness, run.Mesh.Dx, run.Mesh.Dy, run.Mesh.Ndx + 1,
                                    run.Mesh.Ndy + 1, active, strain);
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        if (active[n] != 0) {
            run.Plastic[n].Edge_Strain = strain[n];
        }
    }
}

} // namespace

bool Calc_Nodal_Results(FE_RUN& run)
{
    NODAL_RESULTS& r = run.Results;
    r.Resize(run.Mesh.Node_Count);
    // Every element is the reference cell: its corner operators are formed once.
    CORNER_RESULTANT_OPERATORS operators;
    const bool built = Build_Corner_Resultant_Operators(DISCRETE_KIRCHHOFF_QUAD, run.Cell(), operators) == ELEMENT_OK;
    // The corner values of the elements, each its own, on several threads; then added at the nodes in element order.
    std::vector<CORNER_RESULTANTS> corners(std::size_t(run.Mesh.Element_Count));
    std::vector<char> formed(corners.size(), 0);
    constexpr std::size_t MIN_PARALLEL_ELEMENTS = 1000;
    Run_Parallel_Loop(corners.size(), MIN_PARALLEL_ELEMENTS, [&](std::size_t e) {
        formed[e] = built && Inside(run, int(e));
        if (formed[e]) {
            Calc_Plate_Element_Resultants_with(operators, run.Material, Element_Values(run, int(e), run.Solution),
                                               corners[e]);
        }
    });
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        if (!Inside(run, e)) {
            continue;
        }
        if (!formed[std::size_t(e)]) {
            return false;
        }
        const CORNER_RESULTANTS& corner = corners[std::size_t(e)];
        for (int k = 0; k < 4; ++k) {
            const int node = run.Mesh.Elements[e][k];
            r.M_x[node] += corner[k].M_x;
            r.M_y[node] += corner[k].M_y;
            r.M_xy[node] += corner[k].M_xy;
        }
    }
    Divide_by_Element_Count(run, r.M_x);
    Divide_by_Element_Count(run, r.M_y);
    Divide_by_Element_Count(run, r.M_xy);
    return Calc_Shear_from_Moments(run);
}

bool Calc_Plastic_Nodal_Results(FE_RUN& run)
{
    if (!Average_Curvatures(run)) {
        return false;
    }
    NODAL_RESULTS& r = run.Results;
    NODAL_RESULTS& previous = run.Previous_Results;
    for (int pass = 0; pass < MAX_PLASTIC_PASSES; ++pass) {
        Plastic_Moments_at_Nodes(run);
        if (!Calc_Shear_from_Moments(run)) {
            return false;
        }
        if (run.Model.Smoothing > 0.0) {
            Smooth_Shear_Forces(run);
        }
        const double moment_scale = Largest_Magnitude({&r.M_x, &r.M_y, &r.M_xy});
        const double shear_scale = Largest_Magnitude({&r.Q_x, &r.Q_y});
        const double moment_change = std::max({Largest_Change(r.M_x, previous.M_x), Largest_Change(r.M_y, previous.M_y),
                                               Largest_Change(r.M_xy, previous.M_xy)});
        const double shear_change = std::max(Largest_Change(r.Q_x, previous.Q_x), Largest_Change(r.Q_y, previous.Q_y));
        previous = r;
        if (moment_change < PASS_TOLERANCE * moment_scale && shear_change < PASS_TOLERANCE * shear_scale) {
            break;
        }
    }
    Average_Edge_Strain_over_Thickness(run);
    return true;
}
