// One iteration of the plate solver after another: the matrix with the springs of bedding and
// anchors, the right-hand side (in residual form for the plastic plate), the solution, the
// change of the deflections and the contact update for the next iteration.

#include "plate_fe/solver/fe_run.h"
#include "plate_fe/solver/progress.h"

#include "base/parallel_loop.h"

#include <algorithm>
#include <cmath>

namespace {

void Add_Anchor_Springs(FE_RUN& run)
{
    const bool anchors_now = run.Model.Kind == MODEL_LINEAR || run.Stage() >= 2;
    const bool plastic_anchors = run.Stage() >= 2 && run.Stage() > run.Kind.Min_Iterations;
    for (ANCHOR& anchor : run.Anchors) {
        anchor.Active = false;
        if (!anchor.Placed || !anchors_now) {
            continue;
        }
        const double k = anchor.Input.Stiffness, k_r = anchor.Input.Rotational_Stiffness;
        auto add = [&](int node, double weight, double axial) {
            run.Diagonal[run.Dof(node, W_DOF)] += axial * weight;
            run.Diagonal[run.Dof(node, THETA_1_DOF)] += k_r * weight;
            run.Diagonal[run.Dof(node, THETA_2_DOF)] += k_r * weight;
        };
        if (run.Kind.Anchor_Mode == ANCHOR_POINT) {
            anchor.Active = true;
            for (const NODE_WEIGHT& nw : anchor.Weights) {
                add(nw.Node, nw.Weight, k);
            }
        } else if (run.Kind.Anchor_Mode == ANCHOR_MEAN) {
            double w = 0.0;
            for (const NODE_WEIGHT& nw : anchor.Weights) {
                w += nw.Weight * run.Deflection[nw.Node];
            }
            anchor.Active = w < 0.0;
            for (const NODE_WEIGHT& nw : anchor.Weights) {
                if (anchor.Active) {
                    add(nw.Node, nw.Weight, k);
                }
            }
        } else {
            for (const NODE_WEIGHT& nw : anchor.Weights) {
                const double w = run.Deflection[nw.Node];
                if (w >= 0.0) {
                    continue;
                }
                anchor.Active = true;
                double axial = k;
                if (plastic_anchors && anchor.Input.Capacity > 0.0 && k * w < -anchor.Input.Capacity) {
                    axial = k * YIELDED_ANCHOR_FACTOR; // beyond its capacity the bolt yields
                    run.Bedding_Load[nw.Node] -= nw.Weight * (anchor.Input.Capacity + axial * w);
                }
                add(nw.Node, nw.Weight, axial);
            }
        }
    }
}

std::vector<double> Compress_to_Equation_Order(const FE_RUN& run, const std::vector<double>& node_order)
{
    std::vector<double> out(run.Equation_Count, 0.0);
    for (std::size_t dof = 0; dof < node_order.size(); ++dof) {
        if (run.Dof_Equation[dof] != NO_EQUATION) {
            out[run.Dof_Equation[dof]] = node_order[dof];
        }
    }
    return out;
}

void Expand_to_Node_Order(const FE_RUN& run, const std::vector<double>& equation_order, std::vector<double>& node_order)
{
    for (std::size_t dof = 0; dof < node_order.size(); ++dof) {
        const int e = run.Dof_Equation[dof];
        node_order[dof] = e != NO_EQUATION ? equation_order[e] : 0.0;
    }
}

/// Where the plastic element corrections go: the right-hand side, the matrix, or both.
enum CORRECTION_TARGET
{
    CORRECT_FORCES_ONLY,
    CORRECT_FORCES_AND_MATRIX,
};

/// The form in which an iteration's matrix is built: the band of the band Cholesky, the values on the store's pattern
/// for the sparse Cholesky, or else the skyline. The band and the sparse values start from the kept matrix.
struct STEP_MATRIX
{
    const BAND_LAYOUT* Band = nullptr;
    std::vector<double>* Sparse = nullptr;
    bool From_Kept_Matrix() const { return Band != nullptr || Sparse != nullptr; }
};

/// Elements whose plastic corrections are formed at a time, and the count from which on they are formed on
/// several threads.
constexpr std::size_t CORRECTION_CHUNK = 1024;
constexpr std::size_t MIN_PARALLEL_CORRECTIONS = 256;

/// One element's plastic correction: f_pl subtracted from the right-hand side (when one is given) and, unless only
/// the forces are asked for, K_pl added to the matrix in its form.
void Add_Element_Correction(FE_RUN& run, int e, const PLASTIC_CORRECTION& c, std::vector<double>* rhs_eq,
                            STEP_MATRIX matrix, CORRECTION_TARGET target, std::array<int, 12>& equations,
                            PACKED_ELEMENT_MATRIX& row)
{
    Make_Element_Equation_List(run, e, equations);
    if (rhs_eq != nullptr) {
        for (int i = 0; i < ELEMENT_DOFS; ++i) {
            if (equations[i] != NO_EQUATION) {
                (*rhs_eq)[equations[i]] -= c.F[i];
            }
        }
    }
    if (target == CORRECT_FORCES_ONLY) {
        return;
    }
    Repack_Element_Matrix(c.K, row);
    if (matrix.Band != nullptr) {
        Assemble_Band_Element_Matrix(run.Matrix.Values, *matrix.Band, row, equations);
    } else if (matrix.Sparse != nullptr) {
        Assemble_Sparse_Element_Matrix(*matrix.Sparse, row, Sparse_Element_Places(run, e));
    } else {
        Assemble_Element_Matrix(run.Matrix, row, equations);
    }
}

/// The plastic plate's element corrections at the node-order displacements u: f_pl subtracted from the
/// equation-order right-hand side (when one is given) and, unless only the forces are asked for, K_pl added to the
/// matrix in its form.
void Add_Plastic_Element_Corrections(FE_RUN& run, const std::vector<double>& u, std::vector<double>* rhs_eq,
                                     STEP_MATRIX matrix, CORRECTION_TARGET target = CORRECT_FORCES_AND_MATRIX)
{
    PLASTIC_POINT_OPERATORS operators;
    if (!Build_Plastic_Point_Operators(run.Cell(), operators)) {
        return; // no element's curvatures can be formed: none is corrected
    }
    std::array<int, 12> equations{};
    PACKED_ELEMENT_MATRIX row{};
    // The corrections of a chunk of elements are formed on several threads, each element's its own, then added in
    // element order: the sums are those of one thread to the bit.
    std::vector<PLASTIC_CORRECTION> corrections(std::min(CORRECTION_CHUNK, std::size_t(run.Mesh.Element_Count)));
    for (int first = 0; first < run.Mesh.Element_Count; first += int(CORRECTION_CHUNK)) {
        const int count = std::min(int(CORRECTION_CHUNK), run.Mesh.Element_Count - first);
        Run_Parallel_Loop(std::size_t(count), MIN_PARALLEL_CORRECTIONS, [&](std::size_t k) {
            const int e = first + int(k);
            corrections[k] = PLASTIC_CORRECTION{};
            if (run.Mesh.Element_Fraction[e] <= 0.0) {
                return;
            }
            // The shear at the centre: the mean of the corners' shear forces.
            double q_x = 0.0, q_y = 0.0;
            for (const int node : run.Mesh.Elements[e]) {
                q_x += 0.25 * run.Results.Q_x[node];
                q_y += 0.25 * run.Results.Q_y[node];
            }
            Calc_Element_Plastic_Correction_at(operators, run.Material, Element_Values(run, e, u), q_x, q_y,
                                               run.Mesh.Stiffness_Factor[e], corrections[k]);
        });
        for (int k = 0; k < count; ++k) {
            const int e = first + k;
            const PLASTIC_CORRECTION& c = corrections[std::size_t(k)];
            if (run.Mesh.Element_Fraction[e] <= 0.0 || !c.Plastic) {
                continue;
            }
            Add_Element_Correction(run, e, c, rhs_eq, matrix, target, equations, row);
        }
    }
}

/// Residual form of the plastic plate: rhs := rhs - K u_prev - f_pl, K += K_pl, with K the assembled matrix and the
/// supports; K_pl goes into the matrix in its form.
void Add_Plastic_Corrections(FE_RUN& run, std::vector<double>& rhs, const std::vector<double>& supports,
                             STEP_MATRIX matrix)
{
    std::vector<double> ku(run.Equation_Count, 0.0);
    const std::vector<double> u_prev = Compress_to_Equation_Order(run, run.Previous_Solution);
    if (matrix.From_Kept_Matrix()) {
        Multiply_Kept_Matrix(run, supports, u_prev, ku);
    } else {
        Multiply_Skyline(run.Matrix, u_prev, ku);
    }
    std::vector<double> rhs_eq = Compress_to_Equation_Order(run, rhs);
    for (int i = 0; i < run.Equation_Count; ++i) {
        rhs_eq[i] -= ku[i];
    }
    Add_Plastic_Element_Corrections(run, run.Previous_Solution, &rhs_eq, matrix);
    Expand_to_Node_Order(run, rhs_eq, rhs);
}

/// Where the band Cholesky found a pivot at or near the limit, the matrix is built again in skyline form (assembled
/// matrix, supports, plastic stiffness) and the skyline factorisation decides by its rules.
int Solve_by_Skyline(FE_RUN& run, const std::vector<double>& supports, std::vector<double>& v, bool plastic_step)
{
    try {
        run.Matrix.Values.resize(std::max(run.Matrix.Values.size(), std::size_t(run.Matrix.Stored_Count())));
    } catch (const std::bad_alloc&) {
        return FE_OUT_OF_MEMORY; // the sparse road keeps no skyline
    }
    if (!Restore_Assembled_Matrix(run)) {
        return FE_RESULT_WRITE_FAILED;
    }
    Apply_Diagonal_Supports(run.Matrix, supports);
    if (plastic_step) {
        Add_Plastic_Element_Corrections(run, run.Previous_Solution, nullptr, {});
    }
    Check_Skyline_Diagonal(run.Matrix);
    return Solve_Skyline(run.Matrix, v) != 0 ? FE_SINGULAR : FE_OK;
}

/// The Euclidean norm of an equation-order residual over the equations that no negative support decouples.
double Residual_Norm(const std::vector<double>& residual, const std::vector<double>& supports)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < residual.size(); ++i) {
        if (supports[i] >= 0.0) {
            sum += residual[i] * residual[i];
        }
    }
    return std::sqrt(sum);
}

/// The norm of the plastic plate's residual at the node-order displacements u: rhs - K u - f_pl(u), with rhs the
/// equation-order right-hand side before the plastic terms and K the assembled matrix with the supports: the kept
/// matrix when its values lie in memory, else run.Matrix, restored in skyline form with the supports applied. An
/// equation that a negative support decouples counts neither in K u nor in the norm, as in the solve.
double Plastic_Residual_Norm(FE_RUN& run, const std::vector<double>& rhs_eq, const std::vector<double>& supports,
                             const std::vector<double>& u)
{
    std::vector<double> x = Compress_to_Equation_Order(run, u);
    for (int i = 0; i < run.Equation_Count; ++i) {
        if (supports[i] < 0.0) {
            x[i] = 0.0;
        }
    }
    std::vector<double> residual(run.Equation_Count, 0.0);
    if (run.Store.Values.empty()) {
        Multiply_Skyline(run.Matrix, x, residual);
    } else {
        Multiply_Kept_Matrix(run, supports, x, residual);
    }
    for (int i = 0; i < run.Equation_Count; ++i) {
        residual[i] = rhs_eq[i] - residual[i];
    }
    Add_Plastic_Element_Corrections(run, u, &residual, {}, CORRECT_FORCES_ONLY);
    return Residual_Norm(residual, supports);
}

/// The plastic plate's new displacements u = u_prev + alpha du, alpha the relaxation omega at first. A yielding
/// point's moment saturates at the plastic moment, and the tangent of its plastic layers leaves only the stiffness
/// of its elastic core: a whole Newton step from a state far beyond the solution (as the first iterations leave it,
/// on the soft initial bedding) throws the rotation of a node between two fully plastic corners across to the
/// opposite hinge, and on fine meshes that swing grew from iteration to iteration until the edge strain stopped the
/// run. So alpha is halved while the residual at the new displacements exceeds the residual at u_prev, at most
/// Max_Step_Halvings times (the last step is then taken as it is). The solution of the equilibrium is the same; only
/// the way to it is safe; an iteration with a shortened step does not end the iteration. When the kept matrix lies in
/// the scratch file, the solved matrix makes room for it.
int Take_Plastic_Step(FE_RUN& run, const std::vector<double>& rhs_eq, const std::vector<double>& supports,
                      double residual_before)
{
    constexpr int Max_Step_Halvings = 6;
    if (run.Store.Values.empty()) {
        if (!Restore_Assembled_Matrix(run)) {
            return FE_RESULT_WRITE_FAILED;
        }
        Apply_Diagonal_Supports(run.Matrix, supports);
    }
    const std::vector<double> du = run.Solution;
    double alpha = run.Model.Relaxation;
    for (int halvings = 0;; ++halvings) {
        for (std::size_t i = 0; i < run.Solution.size(); ++i) {
            run.Solution[i] = alpha * du[i] + run.Previous_Solution[i];
        }
        if (halvings == Max_Step_Halvings ||
            Plastic_Residual_Norm(run, rhs_eq, supports, run.Solution) <= residual_before) {
            run.Plastic_Step_Shortened = halvings > 0;
            return FE_OK;
        }
        alpha *= 0.5;
    }
}

/// The matrix of an iteration in the form of its road (STEP_MATRIX), with the springs and supports, and the
/// right-hand side with the bedding loads and the plastic terms.
struct STEP_SYSTEM
{
    enum ROAD
    {
        SKYLINE_ROAD, ///< a support that decouples an equation, or a plastic step with the kept matrix in the scratch
                      ///< file: built in skyline form
        BAND_ROAD,    ///< the kept matrix straight into the band of the band Cholesky
        SPARSE_ROAD,  ///< the kept matrix's values for the sparse Cholesky
    } Road = SKYLINE_ROAD;
    BAND_LAYOUT Layout;
    std::vector<double> Sparse_Values;
    std::vector<double> Supports; ///< equation order
    std::vector<double> Rhs;      ///< node order
    std::vector<double> Rhs_before_Plastic_Terms;
    bool Plastic_Step = false;
};

/// Steps 2 to 7 of an iteration: matrix, supports and right-hand side. A step with springs only needs the matrix in no
/// form but the band of the band Cholesky: the kept assembled matrix goes straight into it (from the first iteration
/// on: a warm start often needs one or two), the springs onto its diagonal and the plastic stiffness into the band
/// (the product K u of the residual is taken from the kept matrix, which must then lie in memory). Otherwise the
/// matrix is built in skyline form and turned into the band. On the sparse road every iteration starts from the kept
/// matrix.
int Build_Step_System(FE_RUN& run, STEP_SYSTEM& step)
{
    step.Supports = Compress_to_Equation_Order(run, run.Diagonal);
    const std::vector<double>& supports = step.Supports;
    step.Plastic_Step = run.Plastic_Plate && run.Stage() >= 2; // a warm start steps from its first solution on
    const bool band_road = (!step.Plastic_Step || run.Store.Scratch == nullptr) &&
                           std::all_of(supports.begin(), supports.end(), [](double s) { return s >= 0.0; });
    STEP_MATRIX matrix;
    if (run.Sparse_Road) {
        step.Road = STEP_SYSTEM::SPARSE_ROAD;
        step.Sparse_Values = run.Store.Values;
        Apply_Sparse_Supports(run.Store, step.Sparse_Values, supports);
        matrix.Sparse = &step.Sparse_Values;
    } else if (band_road) {
        step.Road = STEP_SYSTEM::BAND_ROAD;
        step.Layout = Band_Layout(run.Matrix);
        if (!Restore_Assembled_Band(run, step.Layout)) {
            return FE_RESULT_WRITE_FAILED;
        }
        for (int i = 0; i < run.Equation_Count; ++i) {
            run.Matrix.Values[step.Layout.Slot(i)] += supports[i];
        }
        matrix.Band = &step.Layout;
    } else {
        if (!run.Matrix_as_Assembled && !Restore_Assembled_Matrix(run)) {
            return FE_RESULT_WRITE_FAILED;
        }
        Apply_Diagonal_Supports(run.Matrix, supports);
    }
    step.Rhs = run.Load;
    if (run.Kind.Bedding_Mode == BEDDING_RAMPED && run.Stage() >= 2) {
        for (int n = 0; n < run.Mesh.Node_Count; ++n) {
            step.Rhs[run.Dof(n, W_DOF)] -= run.Bedding_Load[n];
        }
    }
    if (step.Plastic_Step) {
        step.Rhs_before_Plastic_Terms = Compress_to_Equation_Order(run, step.Rhs);
        Add_Plastic_Corrections(run, step.Rhs, supports, matrix);
    }
    return FE_OK;
}

/// Steps 8 to 10: the solution by the road's Cholesky, or by the skyline solver where its pivots are doubtful.
int Solve_Step_System(FE_RUN& run, STEP_SYSTEM& step, std::vector<double>& v)
{
    bool solved = false; // else v is left as it was
    run.Matrix_as_Assembled = false;
    switch (step.Road) {
    case STEP_SYSTEM::SPARSE_ROAD:
        Check_Sparse_Diagonal(run.Store, step.Sparse_Values);
        solved = Solve_Sparse_Cholesky(run.Sparse, run.Store, step.Sparse_Values, v);
        break;
    case STEP_SYSTEM::BAND_ROAD: {
        const std::span<double> band(run.Matrix.Values.data(), step.Layout.Stored_Count());
        Check_Band_Diagonal(band, step.Layout);
        solved = Solve_Band_Cholesky(band, step.Layout, v);
        break;
    }
    case STEP_SYSTEM::SKYLINE_ROAD:
        Check_Skyline_Diagonal(run.Matrix);
        solved = Solve_by_Band_Cholesky(run.Matrix, v);
        break;
    }
    if (!solved) {
        return Solve_by_Skyline(run, step.Supports, v, step.Plastic_Step);
    }
    return FE_OK;
}

/// Steps 2 to 10 of an iteration: the system, its solution and, for the plastic plate, the step taken.
int Solve_Iteration(FE_RUN& run)
{
    std::fill(run.Diagonal.begin(), run.Diagonal.end(), 0.0);
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        run.Diagonal[run.Dof(n, W_DOF)] = run.Spring[n];
        run.Spring_Copy[n] = run.Spring[n];
    }
    Add_Anchor_Springs(run);
    STEP_SYSTEM step;
    if (const int code = Build_Step_System(run, step); code != FE_OK) {
        return code;
    }
    if (Poll_FE_Abort()) {
        return FE_ABORTED;
    }
    std::vector<double> v = Compress_to_Equation_Order(run, step.Rhs);
    const double residual_before = step.Plastic_Step ? Residual_Norm(v, step.Supports) : 0.0;
    if (const int code = Solve_Step_System(run, step, v); code != FE_OK) {
        return code;
    }
    std::vector<double>().swap(step.Sparse_Values); // they make room for the plastic step
    Expand_to_Node_Order(run, v, run.Solution);
    if (step.Plastic_Step) {
        if (const int code = Take_Plastic_Step(run, step.Rhs_before_Plastic_Terms, step.Supports, residual_before);
            code != FE_OK) {
            return code;
        }
    }
    run.Previous_Solution = run.Solution;
    return FE_OK;
}

struct CHANGE
{
    double Dw, Limit;
};

CHANGE Take_Deflections(FE_RUN& run)
{
    double dw = 0.0, w_max = -1e10, w_min = 1e10;
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const double w = run.Solution[run.Dof(n, W_DOF)];
        dw = std::max(dw, std::fabs(w - run.Deflection[n]));
        w_max = std::max(w_max, w);
        w_min = std::min(w_min, w);
        run.Deflection[n] = w;
    }
    return {dw, run.Kind.Tolerance * (std::max(w_max, 0.0) - std::min(w_min, 0.0))};
}

/// Nodal results of either kind; sets code 13 when an edge strain exceeds its limit.
int Nodal_Results(FE_RUN& run, bool& stop)
{
    if (!run.Plastic_Plate) {
        return Calc_Nodal_Results(run) ? FE_OK : FE_SINGULAR;
    }
    if (!Calc_Plastic_Nodal_Results(run)) {
        return FE_SINGULAR;
    }
    if (run.Model.Limit_Edge_Strain > 0.0) {
        for (const PLASTIC_NODE_STATE& p : run.Plastic) {
            if (p.Edge_Strain > run.Model.Limit_Edge_Strain) {
                run.Error = FE_EDGE_STRAIN_TOO_HIGH;
                stop = true;
            }
        }
    }
    return FE_OK;
}

/// Solutions before the iteration may end. The first change of the deflections of a warm start is the change from
/// the scaled end state of another run; of the plastic plate that says nothing yet of its plastic equilibrium, so a
/// warm start of the plastic plate takes two plastic steps at least.
int Min_Solutions(const FE_RUN& run)
{
    constexpr int WARM_PLASTIC_MIN_SOLUTIONS = 2;
    return run.Plastic_Plate && run.Ramp_Skip > 0 ? WARM_PLASTIC_MIN_SOLUTIONS : 1;
}

int Contact_Update(FE_RUN& run)
{
    if (Poll_FE_Abort()) {
        return FE_ABORTED;
    }
    std::fill(run.Spring.begin(), run.Spring.end(), 0.0);
    std::fill(run.Bedding_Load.begin(), run.Bedding_Load.end(), 0.0);
    Update_Bedding_Contact(run);
    run.Bedding = run.New_Bedding;
    return FE_OK;
}

} // namespace

int Iterate(FE_RUN& run)
{
    for (run.Iteration = 1; run.Iteration <= run.Model.Max_Iterations;) {
        Report_FE_Iteration(run.Iteration);
        if (const int code = Solve_Iteration(run); code != FE_OK) {
            return code;
        }
        if (run.Model.Kind == MODEL_LINEAR) {
            Take_Deflections(run);
            if (!run.Sparse_Road && !Restore_Assembled_Matrix(run)) {
                return FE_RESULT_WRITE_FAILED;
            }
            return Calc_Nodal_Results(run) ? FE_OK : FE_SINGULAR;
        }
        const CHANGE change = Take_Deflections(run);
        Report_FE_Accuracy(float(change.Dw), float(change.Limit));
        const bool converged = run.Stage() > run.Kind.Min_Iterations && run.Iteration >= Min_Solutions(run) &&
                               change.Dw <= change.Limit && !run.Plastic_Step_Shortened;
        const bool at_limit = !converged && run.Iteration >= run.Model.Max_Iterations;
        if (at_limit) {
            run.Error = FE_ITERATION_LIMIT_REACHED;
        }
        bool stop = converged || at_limit;
        if ((stop && !run.Start_Only) || run.Plastic_Plate) {
            if (const int code = Nodal_Results(run, stop); code != FE_OK) {
                return code;
            }
        }
        if (stop) {
            return FE_OK;
        }
        if (const int code = Contact_Update(run); code != FE_OK) {
            return code;
        }
        ++run.Iteration;
    }
    return FE_OK;
}
