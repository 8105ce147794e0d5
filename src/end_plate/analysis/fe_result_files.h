#pragma once
// The mesh and result files that the plate solver leaves beside the model file, and the results of the one
// combination held in memory. Every name is FE_File_Base followed by ".net" (mesh, text), ".ele" (12 doubles per
// element), ".kne" (12 doubles per node) or ".ane" (2 doubles per anchor); the binary files hold little-endian
// doubles, one block per combination. Units: cm, kN, kNcm/cm, kN/cm².
//
// The readers keep what they read in the module state below and report their failures with Report_Error (mode 0)
// while messages are on; every count and index read from a file is checked before use.

#include "end_plate/analysis/fe_model.h"
#include "plate_fe/solver/plate_results.h"

#include <string>
#include <vector>

/// Path prefix of the FE files of the position: the base path and "_%2.2d" of the file number.
extern std::string FE_File_Base;

struct FE_MESH_COUNTS
{
    int Nodes = -1; ///< -1 while no mesh has been read
    int Elements = 0;
    int Nodes_per_Element = 0;
    int Anchors = 0;
    int Load_Nodes = 0;
};

/// Whole records of the extreme items of the combination held (index -1 and ±1e100 before the first).
struct FE_RESULT_EXTREMES
{
    FE_ELEMENT_DATA Min_M, Max_M, Min_Q, Max_Q, Min_B, Max_B, Min_W, Max_W, Mean_B, Sum_B;
    FE_NODE_DATA Node_Min_B, Node_Max_B, Node_Min_W, Node_Max_W, Node_Mean_B, Node_Sum_B;
    FE_ANCHOR_DATA Min_Force, Max_Force, Min_Displacement, Max_Displacement, Mean_Force, Sum_Force;
};

extern FE_MESH_COUNTS FE_Mesh_Counts;
extern FE_MESH FE_Mesh;
extern std::vector<FE_ELEMENT_DATA> Raw_FE_Elements, Smoothed_FE_Elements;
extern std::vector<FE_NODE_DATA> Raw_FE_Nodes, Smoothed_FE_Nodes;
extern std::vector<FE_ANCHOR_DATA> FE_Anchors;
extern FE_RESULT_EXTREMES FE_Result_Extremes;
/// 0-based combination whose results are held; -1 none.
extern int FE_Results_Combination;
/// 1 when the solver has written new files since the last read.
extern int FE_Results_Stale;

enum FE_READ_RESULT : int
{
    FE_READ_OK = 0,
    FE_READ_UNOPENABLE = 1,
    FE_READ_ELEMENTS_SHORT = 2,
    FE_READ_NODES_SHORT = 3,
    FE_READ_ANCHORS_SHORT = 4,
};

/// Reads the mesh file: 0 when it was read completely and its counts, node numbers and coordinates are sound (all
/// finite), else 1 (no mesh is then held).
int Read_FE_Mesh();
/// Makes the results of the 0-based combination current (FE_READ_RESULT; a record that is cut short or holds a value
/// that is not finite gives the code of its file). Reads only when another combination is
/// held or the files were rewritten; combination -1 after a new solve only clears the cache.
int Read_FE_Results(int combination);
/// Where the FE files of that position file number lie, less their extensions: in the run's private folder (so that
/// no two runs share them), else beside the position when no such folder can be made.
std::string FE_Working_Base(int file_number);
/// Removes the FE files of that position file number (model, mesh, results, scratch).
void Delete_FE_Files(int file_number);
/// The "_%2.2d" suffix of a file number, empty below 0.
std::string FE_File_Suffix(int file_number);

/// 1 when the record carries plate material (weight at least 1e-10).
int Is_FE_Element_Valid(const FE_ELEMENT_DATA* record);
int Is_FE_Node_Valid(const FE_NODE_DATA* record);

/// Below this weight an element or node carries no plate material.
inline constexpr double FE_Material_Weight_Limit = 1e-10;

/// How the smoothing visits the items within the kernel's reach. Both give the same values; the rows of the grid
/// need a regular mesh (one item on each cell's grid point) and take the search otherwise.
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
