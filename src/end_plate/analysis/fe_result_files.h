#pragma once
// The results of one solve of the plate, as a value: the solver's code and sums, the model solved, its mesh and the
// records of every element, node and anchor, raw and smoothed. The solver exports the same mesh and records as files
// beside the model file: the solve's file base followed by ".net" (mesh, text), ".ele" (12 doubles per element),
// ".kne" (12 doubles per node) or ".ane" (2 doubles per anchor); the binary files hold little-endian doubles, one
// block per combination. Units: cm, kN, kNcm/cm, kN/cm².
//
// The readers of those files report their failures with Report_Error (mode 0) while messages are on; every count and
// index read from a file is checked before use.

#include "end_plate/analysis/fe_model.h"
#include "plate_fe/solver/fem_pl.h"
#include "plate_fe/solver/plate_results.h"

#include <string>
#include <vector>

/// What one solve found. The records are held when the solver ended with results (FE_Writes_Results), also after a
/// code that the front end reports as an error; the mesh once the solver has meshed the plate.
struct FE_SOLUTION
{
    int Code = FE_OK;       ///< 0, a solver code, a front-end code (1001, 1002), or negative on abort
    FE_RESULT_SUMS Sums{};  ///< the solver's sums of the last attempt
    double Tolerance = 0.0; ///< of the last attempt
    int Iterations = 0;     ///< of the last attempt
    int Attempt = -1;       ///< the attempt counter of the last attempt
    /// The text of the code that stands, after a blank; empty after a success. For FE_RESULT_WRITE_FAILED it names
    /// the working files' folder and the cause.
    std::string Error_Text;
    FE_MODEL Model; ///< as solved: with the refinement and the anchor restraints of the last attempt
    FE_MESH Mesh;
    bool Has_Results = false;
    std::vector<FE_ELEMENT_DATA> Raw_Elements, Smoothed_Elements; ///< smoothed = raw unless the model smooths
    std::vector<FE_NODE_DATA> Raw_Nodes, Smoothed_Nodes;
    std::vector<FE_ANCHOR_DATA> Anchors;

    /// The element records the model's smoothing selects.
    const std::vector<FE_ELEMENT_DATA>& Elements() const
    {
        return Model.Element_Smoothing != 0 ? Smoothed_Elements : Raw_Elements;
    }
    const std::vector<FE_NODE_DATA>& Nodes() const { return Model.Node_Smoothing != 0 ? Smoothed_Nodes : Raw_Nodes; }
};

/// Takes the solver's records into the solution as its raw records (an attempt without results leaves none).
void Take_Plate_Results(FE_SOLUTION& solution, FE_PLATE_RESULTS&& results);
/// The smoothed records from the raw ones, as the solution's model asks (copies where it does not smooth).
void Smooth_FE_Solution(FE_SOLUTION& solution);

/// Whole records of the extreme items of a solution (index -1 and ±1e100 before the first).
struct FE_RESULT_EXTREMES
{
    FE_ELEMENT_DATA Min_M, Max_M, Min_Q, Max_Q, Min_B, Max_B, Min_W, Max_W, Mean_B, Sum_B;
    FE_NODE_DATA Node_Min_B, Node_Max_B, Node_Min_W, Node_Max_W, Node_Mean_B, Node_Sum_B;
    FE_ANCHOR_DATA Min_Force, Max_Force, Min_Displacement, Max_Displacement, Mean_Force, Sum_Force;
};

/// The extreme records of a solution; for elements of the records its model's smoothing selects.
FE_RESULT_EXTREMES Find_FE_Result_Extremes(const FE_SOLUTION& solution);

enum FE_READ_RESULT : int
{
    FE_READ_OK = 0,
    FE_READ_UNOPENABLE = 1,
    FE_READ_ELEMENTS_SHORT = 2,
    FE_READ_NODES_SHORT = 3,
    FE_READ_ANCHORS_SHORT = 4,
};

/// Reads the mesh file base + ".net": 0 when it was read completely and its counts, node numbers and coordinates are
/// sound (all finite), else 1 (the mesh is then empty).
int Read_FE_Mesh(const std::string& base, FE_MESH& mesh);
/// Reads the mesh and the records of the 0-based combination from the files of that base (FE_READ_RESULT; a record
/// that is cut short or holds a value that is not finite gives the code of its file).
int Read_FE_Results(const std::string& base, int combination, FE_PLATE_RESULTS& results);
/// Where the FE files of that position file number lie, less their extensions: in the run's private folder (so that
/// no two runs share them), else beside the position when no such folder can be made.
std::string FE_Working_Base(int file_number);
/// Removes the FE files of that position file number (model, mesh, results, scratch).
void Delete_FE_Files(int file_number);
/// Removes the FE files of a solve's file base.
void Delete_FE_Files_at(const std::string& base);
/// The "_%2.2d" suffix of a file number, empty below 0.
std::string FE_File_Suffix(int file_number);

/// 1 when the record carries plate material (weight at least 1e-10).
int Is_FE_Element_Valid(const FE_ELEMENT_DATA* record);
int Is_FE_Node_Valid(const FE_NODE_DATA* record);

/// Below this weight an element or node carries no plate material.
inline constexpr double FE_Material_Weight_Limit = 1e-10;

/// How the smoothing visits the items within the kernel's reach. Both give the same values; the rows of the grid
/// need a tensor grid of one item a cell (its lines may stand off the cells) and take the search otherwise.
enum SMOOTHING_ROAD
{
    SMOOTH_BY_GRID_ROWS,
    SMOOTH_BY_NEIGHBOUR_SEARCH,
};

/// Smoothing of one combination's values with the Gaussian kernel of the model (smoothing length, c_p, plastic
/// factor): raw in, smoothed out. Items without plate material keep their raw values.
void Smooth_FE_Element_Data(const FE_MODEL& model, const std::vector<FE_ELEMENT_DATA>& raw,
                            std::vector<FE_ELEMENT_DATA>& smoothed, SMOOTHING_ROAD road = SMOOTH_BY_GRID_ROWS);
void Smooth_FE_Node_Data(const FE_MODEL& model, const FE_MESH& mesh, const std::vector<FE_NODE_DATA>& raw,
                         std::vector<FE_NODE_DATA>& smoothed, SMOOTHING_ROAD road = SMOOTH_BY_GRID_ROWS);
