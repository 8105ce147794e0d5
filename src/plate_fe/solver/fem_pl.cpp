// The plate solver's run: set-up, assembly, loads, the iteration over bedding contact,
// anchors and plastic plate, the final results and the clean-up.

#include "plate_fe/solver/fem_pl.h"

#include "plate_fe/solver/fe_run.h"
#include "plate_fe/solver/progress.h"
#include "plate_fe/solver/work_memory.h"

#include "base/parallel_loop.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view MODEL_SUFFIX = ".fin";
/// Appended to the base of a run for the files of its run on a coarser mesh.
constexpr std::string_view COARSE_RUN_SUFFIX = "_coarse";

/// Words of 8 bytes the run needs besides the matrix: about 40 per node and 12 per element.
std::size_t Vector_Bytes(const FE_RUN& run)
{
    constexpr std::size_t WORDS_PER_NODE = 40;
    constexpr std::size_t WORDS_PER_ELEMENT = 12;
    return sizeof(double) * (WORDS_PER_NODE * run.Mesh.Node_Count + WORDS_PER_ELEMENT * run.Mesh.Element_Count);
}

std::string Base_of(const std::string& name)
{
    if (name.size() > MODEL_SUFFIX.size()) {
        std::string tail = name.substr(name.size() - MODEL_SUFFIX.size());
        std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (tail == MODEL_SUFFIX) {
            return name.substr(0, name.size() - MODEL_SUFFIX.size());
        }
    }
    return name;
}

int Read_Model(FE_RUN& run, const std::string& name)
{
    switch (Read_FE_Model_File(name, run.Model)) {
    case MODEL_FILE_UNOPENABLE:
        return FE_MODEL_FILE_UNREADABLE;
    case MODEL_FILE_MALFORMED:
    case MODEL_FILE_BEYOND_LIMITS:
        return FE_MODEL_FILE_MALFORMED;
    case MODEL_READ_OK:
        break;
    }
    if (run.Model.Max_Iterations < 1) {
        return FE_NO_ITERATIONS;
    }
    run.Kind = Select_Kind_Parameters(run.Model);
    run.Material = {run.Model.E, run.Kind.Nu, run.Model.Thickness, run.Model.F_y, run.Model.F_y_Min};
    run.Plastic_Plate = run.Model.Plastic_Switch >= 1;
    return FE_OK;
}

/// Kept entries of the assembled matrix at most: the upper triangle of every element's 12 x 12 matrix.
std::size_t Kept_Entry_Bound(const FE_RUN& run)
{
    constexpr std::size_t ELEMENT_UPPER_ENTRIES = 78;
    return ELEMENT_UPPER_ENTRIES * std::size_t(run.Mesh.Element_Count) + std::size_t(run.Equation_Count);
}

/// Read by runs on any thread; set between runs.
std::atomic<int>& Sparse_Threshold()
{
    static std::atomic<int> equations = DEFAULT_SPARSE_CHOLESKY_EQUATIONS;
    return equations;
}

/// The matrix words of the thread's last run, kept for its next one. The combinations of a calculation and the trials
/// of a load search run one after another on the same mesh; a block obtained anew for each costs its page faults every
/// time (some 5 ms for the 23 MB of a mesh of 50 x 120 elements).
std::vector<double>& Spare_Matrix_Words()
{
    thread_local std::vector<double> spare;
    return spare;
}

void Free_Spare_Matrix_Words()
{
    std::vector<double>().swap(Spare_Matrix_Words());
}

/// count zeros in values, in the spare block where it is large enough; a smaller one is freed first.
void Obtain_Matrix_Words(std::vector<double>& values, std::size_t count)
{
    if (Spare_Matrix_Words().capacity() < count) {
        Free_Spare_Matrix_Words();
        values.assign(count, 0.0);
        return;
    }
    values.swap(Spare_Matrix_Words());
    Free_Spare_Matrix_Words();
    values.resize(count);
    Fill_Zeros_in_Parallel(values);
}

/// The sparse road: the store laid out on the element couplings and its values obtained; the skyline stays empty.
int Reserve_Sparse_Matrix(FE_RUN& run)
{
    Free_Spare_Matrix_Words();
    run.Sparse_Road = true;
    try {
        Lay_Out_Sparse_Store(run);
        const std::size_t entries = run.Store.Row_Offset.size();
        const std::optional<std::size_t> budget = Work_Memory_Budget_Bytes();
        // The values, their copy for the factor and CHOLMOD's, and the factor (a few times the matrix).
        constexpr std::size_t VALUE_COPIES = 6;
        const std::size_t needed = VALUE_COPIES * sizeof(double) * entries + Vector_Bytes(run) +
                                   sizeof(int) * run.Store.Element_Places->size();
        if (budget && needed > *budget) {
            return FE_OUT_OF_MEMORY;
        }
        run.Store.Values.assign(entries, 0.0);
    } catch (const std::bad_alloc&) {
        return FE_OUT_OF_MEMORY;
    }
    return FE_OK;
}

/// Obtains the matrix with room for its band form (in which the band Cholesky solves it); the kept copy of the
/// assembled matrix goes to the scratch file when the budget has no room for its values.
int Reserve_Matrix(FE_RUN& run)
{
    if (run.Equation_Count >= Sparse_Cholesky_Equations()) {
        return Reserve_Sparse_Matrix(run);
    }
    const std::size_t band = std::max(std::size_t(run.Matrix.Stored_Count()), Band_Stored_Count(run.Matrix));
    if (Spare_Matrix_Words().capacity() < band) {
        Free_Spare_Matrix_Words(); // before the budget counts the new block
    }
    const std::size_t kept = Kept_Entry_Bound(run);
    const std::size_t matrix_bytes = sizeof(double) * band + sizeof(int) * kept;
    const std::optional<std::size_t> budget = Work_Memory_Budget_Bytes();
    const std::size_t needed = matrix_bytes + Vector_Bytes(run);
    if (budget && needed > *budget) {
        return FE_OUT_OF_MEMORY;
    }
    const bool copy_fits = !budget || needed + sizeof(double) * kept <= *budget;
    if (!copy_fits && !Open_Scratch_File(run)) {
        return FE_RESULT_WRITE_FAILED;
    }
    try {
        Obtain_Matrix_Words(run.Matrix.Values, band);
    } catch (const std::bad_alloc&) {
        return FE_OUT_OF_MEMORY;
    }
    return FE_OK;
}

void Size_Vectors(FE_RUN& run)
{
    const std::size_t nodes = std::size_t(run.Mesh.Node_Count);
    const std::size_t dofs = DOFS_PER_NODE * nodes;
    for (auto* v : {&run.Load, &run.Solution, &run.Previous_Solution, &run.Diagonal}) {
        v->assign(dofs, 0.0);
    }
    for (auto* v :
         {&run.Spring, &run.Bedding_Load, &run.Deflection, &run.Spring_Copy, &run.Load_Intensity, &run.Pressure}) {
        v->assign(nodes, 0.0);
    }
    run.Bedding.assign(std::size_t(run.Mesh.Element_Count), 0.0);
    run.New_Bedding.assign(std::size_t(run.Mesh.Element_Count), 0.0);
    run.Results.Resize(run.Mesh.Node_Count);
    run.Previous_Results.Resize(run.Mesh.Node_Count);
    run.Plastic.assign(nodes, PLASTIC_NODE_STATE{});
}

int Set_Up(FE_RUN& run)
{
    Build_Plate_Mesh(run);
    Subdivide_Line_Loads(run);
    Place_Anchors(run);
    Record_Mesh(run);
    if (run.Model.Mesh_File_Switch >= 1 && !Write_Mesh_File(run)) {
        return FE_RESULT_WRITE_FAILED;
    }
    Number_Equations(run);
    Size_Vectors(run);
    return Reserve_Matrix(run);
}

/// The initial bedding c_0 under every element, and its springs on the nodes.
void Set_Initial_Bedding(FE_RUN& run)
{
    const double c0 = run.Kind.Initial_Bedding;
    const double quarter_cell = 0.25 * run.Mesh.Dx * run.Mesh.Dy;
    std::fill(run.Spring.begin(), run.Spring.end(), 0.0);
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        const double fraction = run.Mesh.Element_Fraction[e];
        run.Bedding[e] = run.New_Bedding[e] = c0;
        for (const int node : run.Mesh.Elements[e]) {
            run.Spring[node] += c0 * quarter_cell * fraction;
        }
    }
}

/// The reference element, scaled by each element's share inside the plate, and the initial bedding.
int Assemble_Plate(FE_RUN& run)
{
    PACKED_ELEMENT_MATRIX k{}, row{}, scaled{};
    if (Calc_Plate_Element_Stiffness(DISCRETE_KIRCHHOFF_QUAD, run.Cell(), run.Material, k) != ELEMENT_OK) {
        return FE_SINGULAR;
    }
    Repack_Element_Matrix(k, row);
    Set_Initial_Bedding(run);
    std::array<int, 12> equations{};
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        if (Make_Element_Equation_List(run, e, equations)) {
            const double factor = run.Mesh.Stiffness_Factor[e];
            for (int i = 0; i < PACKED_12; ++i) {
                scaled[i] = factor * row[i];
            }
            Assemble_Run_Element_Matrix(run, e, scaled, equations);
        }
        if (Poll_FE_Abort()) {
            return FE_ABORTED;
        }
    }
    return FE_OK;
}

void Add_Area_Loads(FE_RUN& run)
{
    const double quarter_cell = 0.25 * run.Mesh.Dx * run.Mesh.Dy;
    double per_node = 0.0;
    if (run.Model.Self_Weight > 0.0) {
        per_node += run.Model.Self_Weight * run.Model.Thickness * quarter_cell;
    }
    if (run.Model.Area_Load > 0.0) {
        per_node += run.Model.Area_Load * quarter_cell;
    }
    if (per_node == 0.0) {
        return;
    }
    for (const auto& nodes : run.Mesh.Elements) {
        for (const int node : nodes) {
            run.Load[run.Dof(node, W_DOF)] += per_node;
        }
    }
}

void Sum_Loads(FE_RUN& run)
{
    const double cell = run.Mesh.Dx * run.Mesh.Dy;
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const double f = run.Load[run.Dof(n, W_DOF)];
        run.Load_Intensity[n] = f / cell;
        run.Load_Sum += f;
        run.Load_Moment_X += f * (0.5 * run.Model.Lx - run.Mesh.X[n]) + run.Load[run.Dof(n, THETA_1_DOF)];
        run.Load_Moment_Y += f * (0.5 * run.Model.Ly - run.Mesh.Y[n]) + run.Load[run.Dof(n, THETA_2_DOF)];
    }
}

/// Preloads onto the nodes, and the minimum anchor utilisation from the anchor capacities.
int Apply_Preloads(FE_RUN& run)
{
    double n_u = 0.0, m_ux = 0.0, m_uy = 0.0;
    const double a = 0.5 * run.Model.Lx, b = 0.5 * run.Model.Ly;
    for (const ANCHOR& anchor : run.Anchors) {
        if (!anchor.Placed) {
            continue;
        }
        if (anchor.Input.Preload != 0.0) {
            for (const NODE_WEIGHT& nw : anchor.Weights) {
                const double f = anchor.Input.Preload * nw.Weight;
                run.Load[run.Dof(nw.Node, W_DOF)] += f;
                run.Preload_Sum += f;
                run.Preload_Moment_X += f * (a - run.Mesh.X[nw.Node]);
                run.Preload_Moment_Y += f * (b - run.Mesh.Y[nw.Node]);
            }
        }
        if (run.Kind.Bedding_Mode == BEDDING_RAMPED && anchor.Input.Capacity > 0.0) {
            n_u += anchor.Input.Capacity;
            m_ux += anchor.Input.Capacity * (a - anchor.Input.X);
            m_uy += anchor.Input.Capacity * (b - anchor.Input.Y);
        }
    }
    run.Sums[SUM_ANCHOR_UTILISATION] = -1.0;
    if (n_u <= 0.0) {
        return FE_OK;
    }
    const double q = run.Load_Sum, mx = run.Load_Moment_X, my = run.Load_Moment_Y;
    const double n = n_u + run.Preload_Sum;
    const double m_x = m_ux + run.Preload_Moment_X, m_y = m_uy + run.Preload_Moment_Y;
    const double eta_n = std::max(0.0, -q / n);
    const double eta_x = std::max({0.0, (mx - a * q) / (a * n - m_x), (mx + a * q) / (-a * n - m_x)});
    const double eta_y = std::max({0.0, (my - b * q) / (b * n - m_y), (my + b * q) / (-b * n - m_y)});
    double eta = std::max({eta_n, eta_x, eta_y});
    if (run.Model.Utilisation_Divisor > 0.0) {
        eta /= run.Model.Utilisation_Divisor;
    }
    run.Sums[SUM_ANCHOR_UTILISATION] = eta;
    return run.Model.Overload_Check >= 1 && eta > 1.0 ? FE_ANCHOR_OVERLOAD : FE_OK;
}

/// The run's state before its first iteration, as assembly and loads left it: the initial bedding, no deflections,
/// no plastic state; the matrix is restored before the first solution.
void Start_Cold_Again(FE_RUN& run)
{
    Set_Initial_Bedding(run);
    for (auto* v : {&run.Solution, &run.Previous_Solution, &run.Bedding_Load, &run.Deflection}) {
        std::fill(v->begin(), v->end(), 0.0);
    }
    run.Results.Resize(run.Mesh.Node_Count);
    run.Previous_Results.Resize(run.Mesh.Node_Count);
    run.Plastic.assign(run.Plastic.size(), PLASTIC_NODE_STATE{});
    run.Error = FE_OK;
    run.Ramp_Skip = 0;
    run.Plastic_Step_Shortened = false;
    run.Bedded_Area = 0.0;
}

/// The iteration from the contact of a similar earlier run where one is kept, or of the run on a coarser mesh. Should
/// that start end without converging (at the iteration limit, at the edge strain's limit, or on a singular system), the
/// run starts once more from the initial bedding, so that a warm start never costs a result that the cold start gives.
int Iterate_Warm_or_Cold(FE_RUN& run)
{
    bool warm = false;
    if (const int code = Start_Warm(run, warm); code != FE_OK) {
        return code;
    }
    if (!warm) {
        return Iterate(run);
    }
    const int code = Iterate(run);
    const bool failed =
        code == FE_SINGULAR ||
        (code == FE_OK && (run.Error == FE_ITERATION_LIMIT_REACHED || run.Error == FE_EDGE_STRAIN_TOO_HIGH));
    if (!failed) {
        return code;
    }
    Start_Cold_Again(run);
    return Iterate(run);
}

int Run(FE_RUN& run, const std::string& name)
{
    if (const int code = Read_Model(run, name); code != FE_OK) {
        return code;
    }
    run.Base = Base_of(name);
    if (!Prepare_Result_Files(run)) {
        return FE_RESULT_WRITE_FAILED;
    }
    if (const int code = Set_Up(run); code != FE_OK) {
        return code;
    }
    if (Poll_FE_Abort()) {
        return FE_ABORTED;
    }
    if (const int code = Assemble_Plate(run); code != FE_OK) {
        return code;
    }
    if (Distribute_Line_Loads(run) > 0) {
        return FE_LOAD_OUTSIDE_PLATE;
    }
    if (!Keep_Assembled_Matrix(run)) {
        return FE_RESULT_WRITE_FAILED;
    }
    Add_Area_Loads(run);
    Sum_Loads(run);
    if (const int code = Apply_Preloads(run); code != FE_OK) {
        return code;
    }
    if (const int code = Iterate_Warm_or_Cold(run); code != FE_OK) {
        return code;
    }
    Calc_Final_Results(run);
    if (run.Error == FE_OK) {
        Keep_End_State(run);
    }
    Record_Results(run);
    return Write_Result_Records(run) ? run.Error : FE_RESULT_WRITE_FAILED;
}

} // namespace

int Prepare_Coarse_Run(const FE_RUN& run, int ndx, int ndy, FE_RUN& coarse)
{
    coarse.Model = run.Model;
    coarse.Model.Ndx = ndx;
    coarse.Model.Ndy = ndy;
    coarse.Model.Mesh_File_Switch = 0;
    coarse.Kind = run.Kind;
    coarse.Material = run.Material;
    coarse.Plastic_Plate = run.Plastic_Plate;
    coarse.Base = run.Base + std::string(COARSE_RUN_SUFFIX); // the name of a scratch file, should it need one
    if (const int code = Set_Up(coarse); code != FE_OK) {
        return code;
    }
    if (const int code = Assemble_Plate(coarse); code != FE_OK) {
        return code;
    }
    if (Distribute_Line_Loads(coarse) > 0) {
        return FE_LOAD_OUTSIDE_PLATE;
    }
    if (!Keep_Assembled_Matrix(coarse)) {
        return FE_RESULT_WRITE_FAILED;
    }
    Add_Area_Loads(coarse);
    Sum_Loads(coarse);
    return Apply_Preloads(coarse);
}

int Sparse_Cholesky_Equations()
{
    return Sparse_Threshold();
}

void Set_Sparse_Cholesky_Equations(int equations)
{
    Sparse_Threshold() = equations > 0 ? equations : DEFAULT_SPARSE_CHOLESKY_EQUATIONS;
}

FE_RUN_OUTPUT fem_pl(const std::string& name, int combination, FE_START_STATES* starts)
{
    FE_RUN run;
    run.Combination = combination;
    run.Starts = starts;
    const int code = Run(run, name);
    Close_Scratch_File(run);
    Keep_Sparse_Analysis(run.Sparse);
    Spare_Matrix_Words() = std::move(run.Matrix.Values);
    FE_RUN_OUTPUT out;
    out.Code = code;
    out.Iterations = run.Iteration;
    out.Results.Mesh = std::move(run.Found.Mesh);
    if (FE_Writes_Results(code)) {
        out.Sums = run.Sums;
        out.Results.Elements = std::move(run.Found.Elements);
        out.Results.Nodes = std::move(run.Found.Nodes);
        out.Results.Anchors = std::move(run.Found.Anchors);
    }
    return out;
}

bool FE_Writes_Results(int code)
{
    return code == FE_OK || code == FE_ITERATION_LIMIT_REACHED || code == FE_ANCHOR_MOMENT_TOO_HIGH ||
           code == FE_EDGE_STRAIN_TOO_HIGH || code == FE_EQUILIBRIUM_LOST;
}
