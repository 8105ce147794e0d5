// The final state of a run turned into anchor forces, element and node results and the
// result sums.

#include "plate_fe/solver/fe_run.h"

#include <algorithm>
#include <cmath>

namespace {

/// Summed anchor moment magnitudes above this (kNcm) overload the anchors.
constexpr double ANCHOR_MOMENT_LIMIT = 1.0;

struct FORCE_SUMS
{
    double N = 0.0, M_x = 0.0, M_y = 0.0;
    void Add(const FE_RUN& run, double force, double x, double y)
    {
        N += force;
        M_x += force * (0.5 * run.Model.Lx - x);
        M_y += force * (0.5 * run.Model.Ly - y);
    }
};

bool Plastic_Anchors_Apply(const FE_RUN& run, const ANCHOR& a)
{
    return run.Stage() >= 2 && run.Stage() > run.Kind.Min_Iterations && a.Input.Capacity > 0.0;
}

/// Anchor force and deflection; returns the magnitudes of its two moments.
double Eval_Anchor(FE_RUN& run, ANCHOR& a, const std::vector<double>& reactions, FORCE_SUMS& sums)
{
    a.Force = 0.0;
    a.Deflection = 0.0;
    if (!a.Placed || !a.Active) {
        return 0.0;
    }
    const PLATE_MESH& mesh = run.Mesh;
    double theta_1 = 0.0, theta_2 = 0.0;
    for (const NODE_WEIGHT& nw : a.Weights) {
        a.Deflection += nw.Weight * run.Deflection[nw.Node];
    }
    switch (run.Kind.Anchor_Mode) {
    case ANCHOR_POINT:
        for (const NODE_WEIGHT& nw : a.Weights) {
            const double f = nw.Weight * reactions[run.Dof(nw.Node, W_DOF)];
            a.Force += f;
            sums.Add(run, f, mesh.X[nw.Node], mesh.Y[nw.Node]);
        }
        return 0.0;
    case ANCHOR_MEAN:
        if (a.Deflection < 0.0) {
            a.Force = a.Input.Stiffness * a.Deflection;
            sums.Add(run, a.Force, a.Input.X, a.Input.Y);
            for (const NODE_WEIGHT& nw : a.Weights) {
                theta_1 += nw.Weight * run.Solution[run.Dof(nw.Node, THETA_1_DOF)];
                theta_2 += nw.Weight * run.Solution[run.Dof(nw.Node, THETA_2_DOF)];
            }
        }
        break;
    default: {
        double force = 0.0;
        for (const NODE_WEIGHT& nw : a.Weights) {
            const double w = run.Deflection[nw.Node];
            if (w >= 0.0) {
                continue;
            }
            double f = a.Input.Stiffness * w;
            if (Plastic_Anchors_Apply(run, a)) {
                f = std::max(f, -a.Input.Capacity);
            }
            force += nw.Weight * f;
            sums.Add(run, nw.Weight * f, mesh.X[nw.Node], mesh.Y[nw.Node]);
            theta_1 += nw.Weight * run.Solution[run.Dof(nw.Node, THETA_1_DOF)];
            theta_2 += nw.Weight * run.Solution[run.Dof(nw.Node, THETA_2_DOF)];
        }
        a.Force = force < 0.0 ? force : 0.0;
        break;
    }
    }
    return std::fabs(a.Input.Rotational_Stiffness * theta_1) + std::fabs(a.Input.Rotational_Stiffness * theta_2);
}

/// Adds the anchor forces, spread like the anchors, to the nodes' load intensity.
void Spread_Anchor_Forces(FE_RUN& run)
{
    const double cell = run.Mesh.Dx * run.Mesh.Dy;
    for (const ANCHOR& a : run.Anchors) {
        if (!a.Placed || !a.Active) {
            continue;
        }
        if (run.Kind.Anchor_Mode == ANCHOR_POINT) {
            if (a.Force != 0.0) {
                const double r1 = a.Input.Inner_Radius;
                const double area = r1 > 0.0 ? M_PI * r1 * r1 : cell;
                for (const NODE_WEIGHT& nw : a.Weights) {
                    run.Load_Intensity[nw.Node] -= a.Force / area;
                }
            }
        } else if (run.Kind.Anchor_Mode == ANCHOR_MEAN) {
            for (const NODE_WEIGHT& nw : a.Weights) {
                run.Load_Intensity[nw.Node] -= a.Force * nw.Weight / cell;
            }
        } else {
            for (const NODE_WEIGHT& nw : a.Weights) {
                const double w = run.Deflection[nw.Node];
                if (w < 0.0) {
                    double f = a.Input.Stiffness * w;
                    if (Plastic_Anchors_Apply(run, a)) {
                        f = std::max(f, -a.Input.Capacity);
                    }
                    run.Load_Intensity[nw.Node] -= nw.Weight * f / cell;
                }
            }
        }
    }
}

/// The supports carry the load: bedding and anchors balance the vertical load on the plate's active nodes (the
/// preloads included; a load on a node outside the plate acts on nothing). Sound runs stay far within this share
/// of the largest of the three forces; a bedding whose limit pressure lies below the load, with nothing else to hold
/// the plate, lets the deflection run away while the tolerance, relative to the deflection, still passes.
constexpr double EQUILIBRIUM_TOLERANCE = 0.05;
/// Below this force (kN) there is nothing to balance.
constexpr double NEGLIGIBLE_FORCE = 1e-9;

bool In_Equilibrium(const FE_RUN& run, double bedding, double anchors)
{
    if (run.Model.Kind == MODEL_LINEAR) {
        return true; // one direct solution: the anchors' reactions balance the load by construction
    }
    double load = 0.0;
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const int dof = run.Dof(n, W_DOF);
        if (run.Dof_Equation[dof] != NO_EQUATION) {
            load += run.Load[dof];
        }
    }
    const double largest = std::max({std::fabs(load), std::fabs(bedding), std::fabs(anchors)});
    return largest <= NEGLIGIBLE_FORCE || std::fabs(load - bedding - anchors) <= EQUILIBRIUM_TOLERANCE * largest;
}

} // namespace

void Calc_Final_Results(FE_RUN& run)
{
    std::vector<double> reactions;
    if (run.Model.Kind == MODEL_LINEAR) {
        reactions.assign(run.Load.size(), 0.0);
        std::vector<double> u(run.Equation_Count, 0.0), ku(run.Equation_Count, 0.0);
        for (std::size_t dof = 0; dof < run.Dof_Equation.size(); ++dof) {
            if (run.Dof_Equation[dof] != NO_EQUATION) {
                u[run.Dof_Equation[dof]] = run.Solution[dof];
            }
        }
        if (run.Sparse_Road) {
            Multiply_Kept_Matrix(run, std::vector<double>(run.Equation_Count, 0.0), u, ku);
        } else {
            Multiply_Skyline(run.Matrix, u, ku);
        }
        for (std::size_t dof = 0; dof < run.Dof_Equation.size(); ++dof) {
            if (run.Dof_Equation[dof] != NO_EQUATION) {
                reactions[dof] = ku[run.Dof_Equation[dof]] - run.Load[dof];
            }
        }
    }
    FORCE_SUMS anchor_sums;
    double anchor_moments = 0.0;
    for (ANCHOR& a : run.Anchors) {
        anchor_moments += Eval_Anchor(run, a, reactions, anchor_sums);
    }
    if ((run.Model.Kind == 0 || run.Model.Kind == MODEL_END_PLATE) && anchor_moments > ANCHOR_MOMENT_LIMIT) {
        run.Error = FE_ANCHOR_MOMENT_TOO_HIGH;
    }
    const double cell = run.Mesh.Dx * run.Mesh.Dy;
    FORCE_SUMS bedding_sums;
    run.Pressure.assign(run.Mesh.Node_Count, 0.0);
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const double w = run.Deflection[n];
        const int count = run.Mesh.Active_Elements[n];
        if (w > 0.0 && count >= 1) {
            run.Pressure[n] = run.Spring[n] * w * 4.0 / (cell * count);
        }
        bedding_sums.Add(run, run.Spring[n] * w, run.Mesh.X[n], run.Mesh.Y[n]);
    }
    Spread_Anchor_Forces(run);
    const std::array<double, 3> plane = Fit_Stiffener_Plane(run);
    FE_RESULT_SUMS& s = run.Sums;
    s[SUM_BEDDED_AREA] =
        run.Stage() <= 1 || run.Model.Kind == MODEL_LINEAR ? run.Model.Lx * run.Model.Ly : run.Bedded_Area;
    s[SUM_LOAD] = run.Load_Sum;
    s[SUM_BEDDING_FORCE] = bedding_sums.N;
    s[SUM_ANCHOR_FORCE] = anchor_sums.N - run.Preload_Sum;
    s[SUM_PLANE_SLOPE_X] = plane[0];
    s[SUM_PLANE_SLOPE_Y] = plane[1];
    s[SUM_PLANE_CENTRE] = plane[2] + 0.5 * (plane[0] * run.Model.Lx + plane[1] * run.Model.Ly);
    if (run.Plastic_Plate) {
        for (const PLASTIC_NODE_STATE& p : run.Plastic) {
            s[SUM_EDGE_STRAIN] = std::max(s[SUM_EDGE_STRAIN], p.Edge_Strain);
            s[SUM_SHEAR_UTILISATION] = std::max(s[SUM_SHEAR_UTILISATION], p.Shear_Utilisation);
            s[SUM_PLASTIC_DEPTH] = std::max(s[SUM_PLASTIC_DEPTH], p.Plastic_Depth);
        }
    }
    if (run.Error == FE_OK && !In_Equilibrium(run, bedding_sums.N, anchor_sums.N)) {
        run.Error = FE_EQUILIBRIUM_LOST;
    }
}
