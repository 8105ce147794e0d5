#pragma once
// The FE model of one load combination of the end plate, as the model file (".fin") gives it,
// and the parameters that the model kind selects.
//
// Units: lengths cm, forces kN, moments kNcm, stresses and pressures kN/cm².

#include "plate_fe/elements/plate_element.h"
#include "plate_fe/model/area_weights.h"

#include <string>
#include <vector>

/// Table limits of the model file.
inline constexpr int MAX_LINE_LOADS = 100;
inline constexpr int MAX_LOAD_NODES = 200;
inline constexpr int MAX_ANCHORS = 301;

/// Element counts per direction are clamped to this range. The end plate meshes up to 200 elements a direction, and
/// up to 800 across the walls of a plate whose shear needs elements of 1 mm there.
inline constexpr int MIN_ELEMENTS_PER_DIRECTION = 10;
inline constexpr int MAX_ELEMENTS_PER_DIRECTION = 800;

/// Kinds of mesh for which Get_FE_Element_Count_Limits answers.
enum ELEMENT_LIMIT_KIND
{
    ELEMENT_LIMITS_MINIMUM_ONLY = 1, ///< sets the minimum, keeps the maximum
    ELEMENT_LIMITS_END_PLATE = 2,    ///< the plate solver's mesh
};

struct ELEMENT_COUNT_LIMITS
{
    int Minimum = 0, Maximum = 0;
};

/// The element counts per direction that the end-plate analysis allows: kind 1 sets the minimum
/// to 10 and keeps the maximum, kind 2 sets 10 to 200, any other kind changes nothing. The kind comes by reference,
/// as every argument of the solver's callbacks.
void Get_FE_Element_Count_Limits(ELEMENT_COUNT_LIMITS& limits, const int& kind);
/// The same with the kind passed by value; a null record is ignored.
void Get_FE_Element_Count_Limits_by_Value(ELEMENT_COUNT_LIMITS* limits, int kind);

enum MODEL_KIND
{
    MODEL_LINEAR = 1,
    MODEL_END_PLATE = 2, ///< the only kind the end-plate analysis writes
    // every other value: an iterating kind with half-space bedding
};

struct LOAD_NODE
{
    double X = 0.0, Y = 0.0;
};

struct LINE_LOAD
{
    int Start_Node = 0, End_Node = 0;    ///< 0-based into the load nodes
    double Q_Start = 0.0, Q_End = 0.0;   ///< intensity at start and end, kN/cm
    double Q2_Start = 0.0, Q2_End = 0.0; ///< the second pair of intensities
    double Thickness = 0.0;              ///< wall thickness d, cm
    double Second_Value = 0.0;           ///< v: divisor of the stiffener stress
};

struct ANCHOR_INPUT
{
    double X = 0.0, Y = 0.0;
    double Stiffness = 0.0;            ///< axial spring k, kN/cm; -1 for the kind's default
    double Rotational_Stiffness = 0.0; ///< k_r; -1 for the kind's default
    double Inner_Radius = 0.0;         ///< r1: radius of full pressure, cm
    double Outer_Radius = 0.0;         ///< r2: outer radius of the decaying pressure, cm
    double Capacity = 0.0;             ///< P_u > 0: plastic limit in tension, kN
    double Preload = 0.0;              ///< P_0, kN
};

/// The records of the model file in their order.
struct FE_MODEL_FILE
{
    int Kind = MODEL_END_PLATE;
    double Lx = 0.0, Ly = 0.0, Thickness = 0.0;
    int Ndx = 0, Ndy = 0;
    double E = 0.0;
    std::vector<LOAD_NODE> Load_Nodes;
    int Stiffener_Kind = 0;
    double Stiffener_Depth_Factor = 0.0;
    double Bedding = 0.0, Limit_Pressure = 0.0, Threshold_Pressure = 0.0;
    double Self_Weight = 0.0, Area_Load = 0.0;
    std::vector<LINE_LOAD> Line_Loads;
    int Overload_Check = 0;
    double Utilisation_Divisor = 0.0;
    std::vector<ANCHOR_INPUT> Anchors;
    int Mesh_File_Switch = 0;
    int Max_Iterations = 0;
    double Tolerance = 0.0;
    double Relaxation = 0.0; ///< omega of the plastic plate iteration, never a load factor
    SHAPE_LIST Outline, Cutout;
    int Plastic_Switch = 0;
    double F_y = 0.0, F_y_Min = 0.0, Limit_Edge_Strain = 0.0, Smoothing = 0.0;
};

enum MODEL_READ_RESULT
{
    MODEL_READ_OK = 0,
    MODEL_FILE_UNOPENABLE,
    MODEL_FILE_MALFORMED,
    MODEL_FILE_BEYOND_LIMITS,
};

/// Reads the model file. Records are free-format lines (blanks or commas between values; a
/// slash ends a record early and the values not read keep their defaults; a record may go on
/// over several lines). LF and CRLF are accepted.
MODEL_READ_RESULT Read_FE_Model_File(const std::string& path, FE_MODEL_FILE& model);

enum ANCHOR_MODE
{
    ANCHOR_POINT = 1,        ///< one element, bilinear weights, linear spring
    ANCHOR_MEAN = 2,         ///< weights over nodes, tension-only on the mean deflection
    ANCHOR_NODE_SPRINGS = 4, ///< weights over nodes, a tension-only spring at each node
};

enum BEDDING_MODE
{
    BEDDING_HALF_SPACE = 2,
    BEDDING_RAMPED = 3,
};

/// Parameters that follow from the model kind and the tolerance rule.
struct KIND_PARAMETERS
{
    double Nu = 0.3;
    double Default_Stiffness = 2100.0; ///< for anchors whose k or k_r is -1
    int Anchor_Mode = ANCHOR_NODE_SPRINGS;
    int Bedding_Mode = BEDDING_RAMPED;
    double Final_Bedding = 0.0;   ///< c_f
    double Initial_Bedding = 0.0; ///< c_0
    double Tolerance = 0.005;
    int Min_Iterations = 5;
};

KIND_PARAMETERS Select_Kind_Parameters(const FE_MODEL_FILE& model);
