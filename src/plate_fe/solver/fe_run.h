#pragma once
// The state of one run of the plate solver: the model, the mesh on the plate, the anchors,
// the equations and the vectors of the iteration. Internal to the solver.

#include "plate_fe/elements/line_terms.h"
#include "plate_fe/elements/plastic_plate.h"
#include "plate_fe/model/fe_model.h"
#include "plate_fe/solver/fem_pl.h"
#include "plate_fe/solver/plate_results.h"
#include "plate_fe/solver/skyline.h"
#include "plate_fe/solver/sparse_cholesky.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

inline constexpr int DOFS_PER_NODE = 3;
inline constexpr int W_DOF = 0;       ///< deflection
inline constexpr int THETA_1_DOF = 1; ///< slope in x
inline constexpr int THETA_2_DOF = 2; ///< slope in y
/// Each line load is cut into this many load points for the mesh file.
inline constexpr int LOAD_POINTS_PER_LINE = 40;
/// Stiffness factor of an anchor node beyond its capacity.
inline constexpr double YIELDED_ANCHOR_FACTOR = 1e-4;
/// Tolerance of the anchor search in anchor mode 1, cm.
inline constexpr double ANCHOR_SEARCH_TOLERANCE = 0.001;

/// Regular mesh: node (i, j) at (i dx, j dy) is number i (ndy + 1) + j; element (i, j) is number
/// i ndy + j with nodes (i, j), (i+1, j), (i+1, j+1), (i, j+1).
struct PLATE_MESH
{
    int Ndx = 0, Ndy = 0;
    double Dx = 0.0, Dy = 0.0;
    int Node_Count = 0, Element_Count = 0;
    std::vector<double> X, Y;
    std::vector<std::array<int, 4>> Elements;
    std::vector<double> Element_Fraction; ///< share of the element inside the plate
    std::vector<double> Stiffness_Factor; ///< the share, not below 0: scales the reference element
    std::vector<double> Node_Fraction;    ///< mean over the node's elements inside
    std::vector<int> Active_Elements;     ///< elements with a positive share at the node
    std::vector<int> Node_Equation;       ///< 0-based equation node number, NO_EQUATION when inactive
    int Active_Node_Count = 0;
};

struct NODE_WEIGHT
{
    int Node = 0;
    double Weight = 0.0;
};

struct ANCHOR
{
    ANCHOR_INPUT Input;
    bool Placed = false;
    bool Active = false;
    int Element = -1;                 ///< anchor mode 1
    std::vector<NODE_WEIGHT> Weights; ///< nodes with a non-zero weight; sum 1 (modes 2 and 4)
    double Force = 0.0;               ///< final anchor force, negative in tension
    double Deflection = 0.0;
};

struct STIFFENER_RECORD
{
    int Element = 0;
    double Xi = 0.0, Eta = 0.0; ///< midpoint of the segment in its cell
    double Area = 0.0;          ///< A = l d
    double Stress = 0.0;
};

struct LOAD_POINT
{
    double X = 0.0, Y = 0.0, First = 0.0, Second = 0.0;
};

struct NODAL_RESULTS
{
    std::vector<double> M_x, M_y, M_xy, Q_x, Q_y;
    void Resize(int n)
    {
        for (auto* v : {&M_x, &M_y, &M_xy, &Q_x, &Q_y}) {
            v->assign(std::size_t(n), 0.0);
        }
    }
};

/// The assembled matrix, kept between solutions. Within its skyline it is sparse (a node couples with its eight
/// neighbours only), so only its entries other than +0 are kept, column by column (Column_Start, Equation_Count + 1
/// entries, into Row_Offset, each kept entry's rows above the diagonal, and Values; the diagonal first); a restore
/// clears the matrix and puts them back. The values lie in memory, or in the scratch file when the budget has no room
/// for them. On the sparse road the store is the matrix itself: assembled into it on the pattern of the element
/// couplings, zeros included, and never in skyline form unless the sparse Cholesky fails.
struct MATRIX_STORE : SPARSE_PATTERN
{
    std::vector<double> Values; ///< of each kept entry; empty while they lie in the scratch file
    /// On the sparse road, PACKED_12 a mesh element: where each entry of its matrix lies among Values.
    std::shared_ptr<const std::vector<int>> Element_Places;
    std::FILE* Scratch = nullptr;
    std::string Scratch_Name;
};

struct FE_RUN
{
    FE_MODEL_FILE Model;
    KIND_PARAMETERS Kind;
    PLATE_MATERIAL Material;
    PLATE_MESH Mesh;
    std::vector<ANCHOR> Anchors;
    std::vector<LOAD_POINT> Load_Points;
    std::string Base;
    int Combination = 1;
    int Error = FE_OK;
    bool Plastic_Plate = false;

    int Equation_Count = 0;
    std::vector<int> Dof_Equation; ///< per node-order dof, NO_EQUATION when inactive
    SKYLINE_MATRIX Matrix;         ///< its values empty on the sparse road
    /// The skyline holds the assembled matrix as assembly left it (until the first solution).
    bool Matrix_as_Assembled = true;
    MATRIX_STORE Store;
    /// From Sparse_Cholesky_Equations() equations on the matrix is assembled into the store and factored by the
    /// sparse Cholesky.
    bool Sparse_Road = false;
    SPARSE_CHOLESKY_STATE Sparse;

    // Node-order vectors, three per node.
    std::vector<double> Load, Solution, Previous_Solution, Diagonal;
    // Per node.
    std::vector<double> Spring, Bedding_Load, Deflection, Spring_Copy, Load_Intensity, Pressure;
    // Per element.
    std::vector<double> Bedding, New_Bedding;
    NODAL_RESULTS Results, Previous_Results;
    std::vector<CURVATURE_VALUES> Curvatures;
    std::vector<PLASTIC_NODE_STATE> Plastic;
    std::vector<STIFFENER_RECORD> Stiffeners;
    std::array<double, 9> Stiffener_Inverse{};

    double Load_Sum = 0.0, Load_Moment_X = 0.0, Load_Moment_Y = 0.0;
    double Preload_Sum = 0.0, Preload_Moment_X = 0.0, Preload_Moment_Y = 0.0;
    double Bedded_Area = 0.0;
    int Iteration = 0; ///< the solution of the iteration, from 1
    /// Iterations of the bedding ramp that a warm start skips (0 for a cold start): the iteration's stage, which sets
    /// the bedding value, the anchors and the earliest end, is Iteration + Ramp_Skip.
    int Ramp_Skip = 0;
    /// The plastic step of this iteration was shortened: its change of the deflections says nothing of how near the
    /// equilibrium is, so the iteration does not end on it.
    bool Plastic_Step_Shortened = false;
    FE_RESULT_SUMS Sums{};
    /// The mesh and the result records, as the run hands them out and its files export them.
    FE_PLATE_RESULTS Found;
    /// A run that only gives another run its start (on a coarser mesh): its deflections are all it must give, so the
    /// elastic plate's nodal results are left out at its end.
    bool Start_Only = false;
    /// The end states of the run's sequence: it may start from one and keeps its own there (none without them).
    FE_START_STATES* Starts = nullptr;

    int Stage() const { return Iteration + Ramp_Skip; }
    ELEMENT_XY Cell() const { return {0.0, 0.0, Mesh.Dx, 0.0, Mesh.Dx, Mesh.Dy, 0.0, Mesh.Dy}; }
    std::size_t Dof(int node, int d) const { return std::size_t(DOFS_PER_NODE) * node + d; }
};

// Set-up of the mesh, anchors and equations (model_setup.cpp).
void Build_Plate_Mesh(FE_RUN& run);
/// Share of every element inside the outlines and outside the holes; each node gets the mean
/// share of its elements with a positive share, and their number.
void Calc_Inside_Fractions(PLATE_MESH& mesh, const SHAPE_LIST& holes, const SHAPE_LIST& outlines);
/// Stiffness factor of every element: its inside share, not below 0.
void Init_Element_Stiffness_Factors(PLATE_MESH& mesh);
void Place_Anchors(FE_RUN& run);
void Subdivide_Line_Loads(FE_RUN& run);
/// Spreads each load point's first force onto the w loads and its second force onto the
/// theta_2 loads of the four nodes of the first element that holds it, with bilinear weights.
/// The point-load path of line loads; the solver takes them through Distribute_Line_Loads.
void Apply_Load_Points(const PLATE_MESH& mesh, const std::vector<LOAD_POINT>& points, std::vector<double>& load);
void Number_Equations(FE_RUN& run);
/// The element's 12 equation numbers; false when a node has none.
bool Make_Element_Equation_List(const FE_RUN& run, int element, std::array<int, 12>& equations);
/// The element's 12 node-order dofs (three per node, node by node) in the mesh's own numbering.
std::array<int, ELEMENT_DOFS> Make_Element_Dof_List(const std::array<int, 4>& nodes);
/// The element's 12 values of a node-order vector.
ELEMENT_VECTOR Element_Values(const FE_RUN& run, int element, const std::vector<double>& node_order);

// Line loads and stiffeners (line_loads.cpp); returns the number of pieces outside the plate.
int Distribute_Line_Loads(FE_RUN& run);
std::array<double, 3> Fit_Stiffener_Plane(const FE_RUN& run);

/// One stiffening piece of a line in a cell with the intensities its stiffener carries.
struct RECOVERED_PIECE
{
    int Line = 0;    ///< 0-based in the line-load table
    int Element = 0; ///< the cell
    LINE_SEGMENT Segment;
    double Length = 0.0;               ///< cm
    double Q_Start = 0.0, Q_End = 0.0; ///< kN/cm at the piece's ends
};

/// The line intensities that the stiffeners carry in the current solution: the lines are cut into pieces as
/// Distribute_Line_Loads cuts them (with the same check of the pieces' lengths, reported as "llschn"), and for each
/// stiffening piece inside the plate the internal forces K_s u of its beam (K_s the beam's stiffness on the
/// element's dofs, u the element's displacements of run.Solution) are fitted by least squares with the load
/// vectors of a unit intensity at the piece's start and at its end, or of a uniform unit intensity when those two
/// are dependent. Nothing is assembled. Returns the number of pieces outside the plate. Nothing in the solver calls
/// it.
int llschn(FE_RUN& run, std::vector<RECOVERED_PIECE>& pieces);
/// Nodal forces (node-order vector, w entries) of springs of stiffness k per unit of stiffener area between each
/// stiffener midpoint and the plane w = a x + b y + c: -k A (w_m - plane) at the midpoint, spread on its element's
/// nodes with the bilinear weights. Nothing in the solver calls it.
void Calc_Plane_Deviation_Forces(const FE_RUN& run, const std::array<double, 3>& plane, double stiffness,
                                 std::vector<double>& forces);

// The iteration (iteration.cpp); a failure code ends the run without results.
int Iterate(FE_RUN& run);

// Bedding (bedding_contact.cpp).
void Update_Bedding_Contact(FE_RUN& run);

// Warm starts (warm_start.cpp).
/// Sets the run's contact at the full bedding, skipping the ramp, from the deflections of an end state of its sequence
/// on the same mesh whose loads are most like the run's, or from the run's own end state on a coarser mesh; started is
/// false for a cold start. Returns FE_ABORTED when the user stopped the coarse run, else FE_OK.
int Start_Warm(FE_RUN& run, bool& started);
/// The model of the run set up, assembled and loaded on ndx x ndy elements, as a start of the run's iteration; it
/// writes no result or mesh file (fem_pl.cpp).
int Prepare_Coarse_Run(const FE_RUN& run, int ndx, int ndy, FE_RUN& coarse);
/// Keeps the end state of a converged run for the later runs of its sequence.
void Keep_End_State(const FE_RUN& run);

// Nodal results after a solution (nodal_results.cpp); returns false on an element error.
bool Calc_Nodal_Results(FE_RUN& run);
bool Calc_Plastic_Nodal_Results(FE_RUN& run);

// Final results, sums and result records (final_results.cpp).
void Calc_Final_Results(FE_RUN& run);

/// An element's means of its four nodes' moments and shear forces, the principal moment magnitude
/// (sqrt(4 m_xy² + (m_x - m_y)²) + |m_x + m_y|)/2 and the resultant shear force.
struct ELEMENT_RESULT
{
    PLATE_RESULTANTS Mean;
    double Principal_Moment = 0.0;
    double Shear = 0.0;
};
ELEMENT_RESULT Eval_Element_Result(const CORNER_RESULTANTS& corners);

// The mesh and result records, and their files (result_files.cpp).
bool Prepare_Result_Files(FE_RUN& run);
/// The mesh into run.Found: node, element, anchor and load-point tables, element widths and the nodes' extent.
void Record_Mesh(FE_RUN& run);
/// The mesh file of run.Found's mesh.
bool Write_Mesh_File(const FE_RUN& run);
/// The element, node and anchor records of the final results into run.Found.
void Record_Results(FE_RUN& run);
/// Appends run.Found's records to the result files, one block of the combination.
bool Write_Result_Records(const FE_RUN& run);
bool Keep_Assembled_Matrix(FE_RUN& run);
/// Adds an element matrix (upper triangle packed row by row) into the run's matrix: the store on the sparse road,
/// else the skyline.
void Assemble_Run_Element_Matrix(FE_RUN& run, int element, std::span<const double> row_packed,
                                 std::span<const int> equations);
/// The places of an element's matrix entries among the store's values on the sparse road (Find_Sparse_Places).
std::span<const int> Sparse_Element_Places(const FE_RUN& run, int element);
/// Lays the store out on the pattern of the element couplings for the sparse road, with the places of every element's
/// matrix entries in it; both are kept for the process's later runs on the same mesh and equations.
void Lay_Out_Sparse_Store(FE_RUN& run);
/// The assembled matrix back into run.Matrix in skyline form, or in band form (its values then hold the band).
bool Restore_Assembled_Matrix(FE_RUN& run);
bool Restore_Assembled_Band(FE_RUN& run, const BAND_LAYOUT& layout);
/// y := K x for the kept assembled matrix with the positive springs added to its diagonal, as Multiply_Skyline does
/// after Apply_Diagonal_Supports (the same sums in the same order: the entries not kept are zeros). Needs the kept
/// values in memory.
void Multiply_Kept_Matrix(const FE_RUN& run, std::span<const double> springs, std::span<const double> x,
                          std::span<double> y);
bool Open_Scratch_File(FE_RUN& run);
void Close_Scratch_File(FE_RUN& run);
