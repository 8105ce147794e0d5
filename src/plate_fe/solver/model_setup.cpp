// Set-up of a run: the mesh on the plate outline, the anchors on the mesh, the load points
// of the line loads and the equation numbering.

#include "plate_fe/solver/fe_run.h"
#include "plate_fe/solver/process_store.h"
#include "plate_fe/solver/renumbering.h"
#include "plate_fe/solver/vector_kernels.h"

#include <algorithm>

#include <cmath>

// Nodes and elements are numbered with y running fastest, and each element lists its corners
// counter-clockwise from the lower left. With Ndx = 2 and Ndy = 3 there are 12 nodes and 6
// elements; the cell i = 1, j = 2 is element 5 with the nodes 6, 10, 11, 7. The line walk computes
// the same element index from its cell, and the bilinear weights here rely on this corner order,
// so neither can change alone.
void Build_Plate_Mesh(FE_RUN& run)
{
    PLATE_MESH& mesh = run.Mesh;
    mesh.Ndx = run.Model.Ndx;
    mesh.Ndy = run.Model.Ndy;
    mesh.Dx = run.Model.Lx / mesh.Ndx;
    mesh.Dy = run.Model.Ly / mesh.Ndy;
    mesh.Node_Count = (mesh.Ndx + 1) * (mesh.Ndy + 1);
    mesh.Element_Count = mesh.Ndx * mesh.Ndy;
    mesh.X.assign(mesh.Node_Count, 0.0);
    mesh.Y.assign(mesh.Node_Count, 0.0);
    for (int i = 0; i <= mesh.Ndx; ++i) {
        for (int j = 0; j <= mesh.Ndy; ++j) {
            mesh.X[i * (mesh.Ndy + 1) + j] = i * mesh.Dx;
            mesh.Y[i * (mesh.Ndy + 1) + j] = j * mesh.Dy;
        }
    }
    mesh.Elements.resize(mesh.Element_Count);
    for (int i = 0; i < mesh.Ndx; ++i) {
        for (int j = 0; j < mesh.Ndy; ++j) {
            const int first = i * (mesh.Ndy + 1) + j;
            mesh.Elements[i * mesh.Ndy + j] = {first, first + mesh.Ndy + 1, first + mesh.Ndy + 2, first + 1};
        }
    }
    // The stiffness factors are sized and filled from the element fractions, so the fractions must
    // come first.
    Calc_Inside_Fractions(mesh, run.Model.Cutout, run.Model.Outline);
    Init_Element_Stiffness_Factors(mesh);
}

// A node's fraction is the mean over its active elements only, those with a positive share. A node
// whose four elements have the shares 1, 0.5, 0 and 0 gets 1.5 / 2 = 0.75 and an active count of
// 2.
void Calc_Inside_Fractions(PLATE_MESH& mesh, const SHAPE_LIST& holes, const SHAPE_LIST& outlines)
{
    mesh.Element_Fraction.assign(mesh.Element_Count, 0.0);
    mesh.Node_Fraction.assign(mesh.Node_Count, 0.0);
    mesh.Active_Elements.assign(mesh.Node_Count, 0);
    for (int e = 0; e < mesh.Element_Count; ++e) {
        const int first = mesh.Elements[e][0];
        const double share = Integrate_inside_Outline(mesh.X[first], mesh.Y[first], mesh.Dx, mesh.Dy, holes, outlines);
        mesh.Element_Fraction[e] = share;
        // Any positive share, however small, activates all four corners, and Number_Equations
        // gives equations to exactly the active nodes.
        if (share > 0.0) {
            for (const int node : mesh.Elements[e]) {
                mesh.Node_Fraction[node] += share;
                ++mesh.Active_Elements[node];
            }
        }
    }
    for (int n = 0; n < mesh.Node_Count; ++n) {
        // Nodes without an active element keep the fraction 0 instead of dividing by zero.
        if (mesh.Active_Elements[n] > 0) {
            mesh.Node_Fraction[n] /= mesh.Active_Elements[n];
        }
    }
}

void Init_Element_Stiffness_Factors(PLATE_MESH& mesh)
{
    mesh.Stiffness_Factor.resize(mesh.Element_Fraction.size());
    for (std::size_t e = 0; e < mesh.Element_Fraction.size(); ++e) {
        // A negative share becomes 0, in line with the test that leaves such an element inactive.
        mesh.Stiffness_Factor[e] = std::max(mesh.Element_Fraction[e], 0.0);
    }
}

// Each line is cut into equal parts, and each part's load sits at its middle, with the intensity
// there times the part's length. The total stays exact for a linear intensity: with four parts,
// length 2 and an intensity from 0 to 8, the points carry 0.5, 1.5, 2.5 and 3.5, together 8.
void Subdivide_Line_Loads(FE_RUN& run)
{
    run.Load_Points.clear();
    for (const LINE_LOAD& line : run.Model.Line_Loads) {
        const LOAD_NODE& a = run.Model.Load_Nodes[line.Start_Node];
        const LOAD_NODE& b = run.Model.Load_Nodes[line.End_Node];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        for (int s = 0; s < LOAD_POINTS_PER_LINE; ++s) {
            const double f = (s + 0.5) / LOAD_POINTS_PER_LINE;
            run.Load_Points.push_back(
                {a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y),
                 (line.Q_Start + f * (line.Q_End - line.Q_Start)) * length / LOAD_POINTS_PER_LINE,
                 (line.Q2_Start + f * (line.Q2_End - line.Q2_Start)) * length / LOAD_POINTS_PER_LINE});
        }
    }
}

// Adds to the load vector without clearing it; the vector is indexed by node, not by equation
// number. A point beyond the mesh matches no element and adds nothing.
void Apply_Load_Points(const PLATE_MESH& mesh, const std::vector<LOAD_POINT>& points, std::vector<double>& load)
{
    for (const LOAD_POINT& point : points) {
        for (int e = 0; e < mesh.Element_Count; ++e) {
            const int n1 = mesh.Elements[e][0], n3 = mesh.Elements[e][2];
            if (point.X < mesh.X[n1] || point.Y < mesh.Y[n1] || point.X > mesh.X[n3] || point.Y > mesh.Y[n3]) {
                continue;
            }
            const double xi = (point.X - mesh.X[n1]) / (mesh.X[n3] - mesh.X[n1]);
            const double eta = (point.Y - mesh.Y[n1]) / (mesh.Y[n3] - mesh.Y[n1]);
            // The four weights sum to 1, so the point's load is kept in full: xi = 0.25 and eta =
            // 0.5 give 0.375, 0.125, 0.125 and 0.375.
            const double w[4] = {(1 - xi) * (1 - eta), xi * (1 - eta), xi * eta, (1 - xi) * eta};
            for (int k = 0; k < 4; ++k) {
                const std::size_t node = std::size_t(mesh.Elements[e][k]);
                load[DOFS_PER_NODE * node + W_DOF] += w[k] * point.First;
                load[DOFS_PER_NODE * node + THETA_2_DOF] += w[k] * point.Second;
            }
            // The bounds test includes the edges, so a point on a shared edge fits several
            // elements; stopping at the first keeps it from being counted twice.
            break;
        }
    }
}

namespace {

void Place_in_Element(const PLATE_MESH& mesh, ANCHOR& anchor)
{
    const double tol = ANCHOR_SEARCH_TOLERANCE;
    for (int e = 0; e < mesh.Element_Count; ++e) {
        const int n1 = mesh.Elements[e][0], n3 = mesh.Elements[e][2];
        const double x = anchor.Input.X, y = anchor.Input.Y;
        // The tolerance catches an anchor on the rim that rounding has put just outside. Its xi or
        // eta may then leave 0..1 slightly and a weight may turn negative, but the sum remains 1.
        if (x >= mesh.X[n1] - tol && y >= mesh.Y[n1] - tol && x <= mesh.X[n3] + tol && y <= mesh.Y[n3] + tol) {
            const double xi = (x - mesh.X[n1]) / (mesh.X[n3] - mesh.X[n1]);
            const double eta = (y - mesh.Y[n1]) / (mesh.Y[n3] - mesh.Y[n1]);
            const double w[4] = {(1 - xi) * (1 - eta), xi * (1 - eta), xi * eta, (1 - xi) * eta};
            anchor.Element = e;
            anchor.Placed = true;
            for (int k = 0; k < 4; ++k) {
                anchor.Weights.push_back({mesh.Elements[e][k], w[k]});
            }
            return;
        }
    }
}

/// Weights of the radially decaying pressure under the anchor, summed per node, scaled to sum 1.
void Spread_over_Nodes(const PLATE_MESH& mesh, ANCHOR& anchor)
{
    std::vector<double> row(mesh.Node_Count, 0.0);
    for (int e = 0; e < mesh.Element_Count; ++e) {
        const int first = mesh.Elements[e][0];
        CORNER_WEIGHTS q{};
        if (Integrate_Radial_Decay_Weight(mesh.X[first] - anchor.Input.X, mesh.Y[first] - anchor.Input.Y, mesh.Dx,
                                          mesh.Dy, anchor.Input.Inner_Radius, anchor.Input.Outer_Radius, q)) {
            for (int k = 0; k < 4; ++k) {
                row[mesh.Elements[e][k]] += q[k];
            }
        }
    }
    double sum = 0.0;
    for (const double w : row) {
        sum += w;
    }
    // No element received any pressure: the anchor gets no weights, and the division by the sum is
    // avoided.
    if (sum == 0.0) {
        return;
    }
    anchor.Placed = true;
    for (int n = 0; n < mesh.Node_Count; ++n) {
        if (row[n] != 0.0) {
            anchor.Weights.push_back({n, row[n] / sum});
        }
    }
}

} // namespace

// Needs the built mesh. Every input yields one anchor in the same order, even when no place is
// found, so the indices of both lists agree.
void Place_Anchors(FE_RUN& run)
{
    run.Anchors.clear();
    for (const ANCHOR_INPUT& input : run.Model.Anchors) {
        ANCHOR anchor;
        anchor.Input = input;
        // Exactly -1 stands for the default of the run's kind; the replacement goes into the
        // anchor's copy and leaves the model untouched.
        if (anchor.Input.Stiffness == -1.0) {
            anchor.Input.Stiffness = run.Kind.Default_Stiffness;
        }
        if (anchor.Input.Rotational_Stiffness == -1.0) {
            anchor.Input.Rotational_Stiffness = run.Kind.Default_Stiffness;
        }
        if (run.Kind.Anchor_Mode == ANCHOR_POINT) {
            Place_in_Element(run.Mesh, anchor);
        } else {
            Spread_over_Nodes(run.Mesh, anchor);
        }
        run.Anchors.push_back(std::move(anchor));
    }
}

namespace {

/// A mesh's used nodes as numbered before renumbering: the numbering that Renumber_Nodes finds depends on nothing else.
struct RENUMBERING_KEY
{
    std::vector<std::array<int, 4>> Elements;
    // One entry per mesh node: 1 to the number of used nodes, or 0 for an unused node. The used
    // count follows from it and needs no field of its own.
    std::vector<int> Given;
    bool operator==(const RENUMBERING_KEY&) const = default;
};

/// Renumber_Nodes, or the numbering it gave before in this process for the same elements and used nodes: the
/// combinations of one joint run the solver on one mesh, one after another or side by side on several threads, and
/// each run may start from its run on the halved mesh, which starts from the mesh halved once more. Those few meshes
/// are kept.
void Renumber_as_Last_Time_or_Anew(const std::vector<std::array<int, 4>>& elements, std::vector<int>& compact, int used)
{
    constexpr std::size_t Kept_Meshes = 4;
    static PROCESS_STORE<RENUMBERING_KEY, std::vector<int>> store(Kept_Meshes);
    // The key has to copy the numbering now, because Renumber_Nodes overwrites it in place.
    RENUMBERING_KEY key{elements, compact};
    const std::shared_ptr<const std::vector<int>> renumbered = Find_or_Make(store, key, [&] {
        Renumber_Nodes(elements, compact, used);
        return std::make_shared<const std::vector<int>>(compact);
    });
    // Needed when the numbering comes from the store, since compact then still holds the numbers
    // from before.
    compact = *renumbered;
}

} // namespace

// Needs the active element counts of the mesh. Compact numbers start at 1 so that 0 can mark
// unused nodes, while equations start at 0: with three unknowns per node, compact number 5 gives
// node equation 4 and the equations 12, 13 and 14.
void Number_Equations(FE_RUN& run)
{
    PLATE_MESH& mesh = run.Mesh;
    std::vector<int> compact(mesh.Node_Count, 0);
    int used = 0;
    for (int n = 0; n < mesh.Node_Count; ++n) {
        if (mesh.Active_Elements[n] >= 1) {
            compact[n] = ++used;
        }
    }
    mesh.Active_Node_Count = used;
    Renumber_as_Last_Time_or_Anew(mesh.Elements, compact, used);
    mesh.Node_Equation.assign(mesh.Node_Count, NO_EQUATION);
    run.Dof_Equation.assign(std::size_t(DOFS_PER_NODE) * mesh.Node_Count, NO_EQUATION);
    for (int n = 0; n < mesh.Node_Count; ++n) {
        if (compact[n] >= 1) {
            mesh.Node_Equation[n] = compact[n] - 1;
            for (int d = 0; d < DOFS_PER_NODE; ++d) {
                run.Dof_Equation[run.Dof(n, d)] = DOFS_PER_NODE * (compact[n] - 1) + d;
            }
        }
    }
    run.Equation_Count = DOFS_PER_NODE * used;
    std::vector<int> heights(run.Equation_Count, 0);
    std::array<int, 12> equations{};
    for (int e = 0; e < mesh.Element_Count; ++e) {
        // The column heights must cover every element matrix added later; the line stiffeners pass
        // the same test before they are assembled.
        if (Make_Element_Equation_List(run, e, equations)) {
            Update_Column_Heights(heights, equations);
        }
    }
    Calc_Diagonal_Addresses(heights, run.Matrix);
}

// True when all four nodes have equations. This does not depend on the element's own share: an
// element with share 0 passes if its neighbours activate all its corners. On false the list is
// still filled but contains NO_EQUATION entries, so it must not be used for assembly.
bool Make_Element_Equation_List(const FE_RUN& run, int element, std::array<int, 12>& equations)
{
    bool complete = true;
    for (int k = 0; k < 4; ++k) {
        const int node = run.Mesh.Elements[element][k];
        for (int d = 0; d < DOFS_PER_NODE; ++d) {
            equations[DOFS_PER_NODE * k + d] = run.Dof_Equation[run.Dof(node, d)];
        }
        complete = complete && run.Mesh.Node_Equation[node] != NO_EQUATION;
    }
    return complete;
}

// These are positions in vectors ordered by node, unaffected by the renumbering; matrix positions
// come from Make_Element_Equation_List.
std::array<int, ELEMENT_DOFS> Make_Element_Dof_List(const std::array<int, 4>& nodes)
{
    std::array<int, ELEMENT_DOFS> dofs{};
    for (int k = 0; k < 4; ++k) {
        for (int d = 0; d < DOFS_PER_NODE; ++d) {
            dofs[DOFS_PER_NODE * k + d] = DOFS_PER_NODE * nodes[k] + d;
        }
    }
    return dofs;
}

// The vector must be ordered by node and cover all mesh nodes, unused ones included; one ordered
// by equation would yield values of other nodes.
ELEMENT_VECTOR Element_Values(const FE_RUN& run, int element, const std::vector<double>& node_order)
{
    ELEMENT_VECTOR v{};
    // The gathering mode only reads the global vector.
    Gather_Element_Vector(Make_Element_Dof_List(run.Mesh.Elements[element]), v,
                          std::span<double>(const_cast<double*>(node_order.data()), node_order.size()), COMBINE_COPY);
    return v;
}
