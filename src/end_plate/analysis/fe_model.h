#pragma once
// The plate model of one FE analysis of the end plate, as the plate solver reads it from its model file: outline,
// thickness and material, mesh density, compression-only bedding, the bolts as anchors, the line loads that carry
// the beam's forces into the plate, an optional opening, the iteration controls, the smoothing of the results and
// the limits of the plastic plate. Units: cm, kN, kN/cm², bedding modulus kN/cm³.
//
// Life: Init_FE_Model, filled by the analysis of one combination, written and solved by Solve_Plate, then
// Free_FE_Model. The load values of the line loads travel beside the model in FE_LINE_LOADS.

#include <cstdio>
#include <span>
#include <vector>

/// Analysis kinds known to the solver; the end plate builds only the first.
enum FE_ANALYSIS_KIND : int
{
    FE_KIND_NONE = 0,
    FE_KIND_OTHER = 1, ///< selects the general relaxation rule of the front end
    FE_KIND_END_PLATE = 2,
};

enum FE_OUTLINE_KIND : int
{
    FE_OUTLINE_RECTANGLE = 0,
    FE_OUTLINE_CIRCLE = 1,
    FE_OUTLINE_POLYGON = 2,
};

enum FE_HOLE_KIND : int
{
    FE_HOLE_NONE = 0,
    FE_HOLE_RECTANGLE = 1, ///< two opposite corners before rotation, turned by the hole angle about its centre
    FE_HOLE_CIRCLE = 2,    ///< centre x1, y1 and radius x2
    FE_HOLE_POLYGONS = 3,
};

/// Table limits of the model, as the end plate sizes it.
inline constexpr int FE_Max_Outline_Points = 64;
inline constexpr int FE_Max_Model_Anchors = 301;
/// Elements per direction of the solver's mesh: at most 200, and at most 800 where the automatic mesh of a thick
/// plate lays elements of 1 mm across its walls (FE_Mesh_Element_Limit), then within FE_Fine_Max_Mesh in all (the
/// 400 x 400 elements whose solve takes 1.2 GB).
inline constexpr int FE_Standard_Max_Elements = 200;
inline constexpr int FE_Fine_Max_Elements = 800;
inline constexpr long FE_Fine_Max_Mesh = 400L * 400;

struct FE_POINT
{
    double X = 0.0, Y = 0.0;

    bool operator==(const FE_POINT&) const = default;
};

struct FE_ANCHOR
{
    double X = 0.0, Y = 0.0;
    double Stiffness = 0.0;        ///< axial spring, kN/cm
    double Moment_Restraint = 0.0; ///< rotational restraint; 0 none
    double Radius_X = 0.0, Radius_Y = 0.0;
    double Plastic_Force = -1.0; ///< kN at which the anchor yields; -1 elastic
    double Preload = 0.0;        ///< kN

    bool operator==(const FE_ANCHOR&) const = default;
};

struct FE_LINE_LOAD
{
    int Start = 0, End = 0; ///< 0-based line-load node numbers
    double Width = -1.0;    ///< thickness of the profile plate the load comes from

    bool operator==(const FE_LINE_LOAD&) const = default;
};

struct FE_MODEL
{
    int Analysis_Kind = FE_KIND_NONE;
    int Outline_Kind = FE_OUTLINE_RECTANGLE;
    double Radius = 0.0;
    std::vector<FE_POINT> Outline; ///< polygon corners, at most FE_Max_Outline_Points
    double Size_X = 0.0, Size_Y = 0.0;
    double Thickness = 0.0;
    double Modulus = 0.0;
    int Elements_X = 0, Elements_Y = 0;
    int Max_Elements = FE_Standard_Max_Elements; ///< per direction: FE_Mesh_Element_Limit of the joint
    double Pressure_Threshold = 0.0;
    double Bedding_Modulus = 0.0;
    double Bedding_Limit = -1.0;
    int Anchor_Overload_Check = 1;
    double Anchor_Utilisation_Factor = 0.95;
    std::vector<FE_ANCHOR> Anchors;
    std::vector<FE_POINT> Load_Nodes;
    std::vector<FE_LINE_LOAD> Line_Loads;
    int Refinement = 1; ///< parallel strips per line load
    int Line_Load_Mode = 2;
    double Line_Load_Limit = 100.0;
    double Self_Weight = 0.0;
    double Area_Load = 0.0;
    int Max_Iterations = 1;
    double Tolerance = 0.0;
    int Hole_Kind = FE_HOLE_NONE;
    double Hole_X1 = 0.0, Hole_Y1 = 0.0, Hole_X2 = 0.0, Hole_Y2 = 0.0;
    double Hole_Angle = 0.0; ///< rad
    std::vector<int> Hole_Point_Counts;
    std::vector<FE_POINT> Hole_Points; ///< polygon after polygon
    int Element_Smoothing = 0;
    int Node_Smoothing = 0;
    double Smoothing_C_n = 1.0;
    double Smoothing_C_w = 1.0;
    double Smoothing_C_t = 0.5;
    double Smoothing_C_p = 0.25;
    double Smoothing_Minimum = 0.0;
    int Plastic_Plate = 0;
    double Plastic_Limit_Stress = 0.0;
    double Plastic_Second_Limit = 0.0;
    double Edge_Strain_Limit = 50.0;
    double Smoothing_Factor = 1.0;
    double Strain_Limit_Factor = 2.0;

    int Hole_Point_Total() const;
    bool operator==(const FE_MODEL&) const = default;
};

/// Load values of the line loads of one analysis, one entry per line load.
struct FE_LINE_LOADS
{
    int Combination = 0;                                ///< 1-based, passed to the solver
    std::vector<double> Start_Intensity, End_Intensity; ///< kN/cm
    std::vector<double> Start_Second, End_Second;       ///< 0 for the end plate
    std::vector<double> Width;                          ///< cm
    std::vector<double> Strip_Flag;                     ///< 1 for the middle strip of a refined line load
    int Count() const { return int(Width.size()); }
    bool operator==(const FE_LINE_LOADS&) const = default;
};

/// Every default, then Size_FE_Model with the counts.
void Init_FE_Model(FE_MODEL& model, int anchors, int nodes, int line_loads, int outline_points,
                   std::span<const int> hole_point_counts);
/// (Re)sizes every array to the counts: anchors cleared (elastic), nodes zeroed, line loads zeroed with width -1,
/// hole points zeroed for the given per-polygon counts.
void Size_FE_Model(FE_MODEL& model, int anchors, int nodes, int line_loads, int outline_points,
                   std::span<const int> hole_point_counts);
void Free_FE_Model(FE_MODEL& model);
inline void Copy_FE_Model(FE_MODEL& target, const FE_MODEL& source)
{
    target = source;
}

/// The smoothing length of the results, cm: the largest of c_t·t, the minimum and, when c_w > 0, c_w/√c_n times the
/// length-weighted mean over the line loads of (t + width)/2.
double Calc_FE_Smoothing_Length(const FE_MODEL& model);

void Init_FE_Line_Loads(FE_LINE_LOADS& loads, int n);
void Size_FE_Line_Loads(FE_LINE_LOADS& loads, int n);
void Free_FE_Line_Loads(FE_LINE_LOADS& loads);
/// Zeroes every value and the combination number, keeping the size.
void Clear_FE_Line_Loads(FE_LINE_LOADS& loads);

/// Clamps an element count per direction to the solver's range 10 .. 200.
int Clamp_FE_Element_Count(int n);
/// Clamps an element count per direction to 10 .. `largest`, itself at most FE_Fine_Max_Elements.
int Clamp_FE_Element_Count(int n, int largest);

/// Writes the model file of the solver: the model, its line loads and the tolerance and load factor of the current
/// attempt. The smoothing length goes into the last record only with node smoothing on. Returns 0, or 1 when a write
/// failed.
int Write_FE_Model_File(std::FILE* file, const FE_MODEL& model, const FE_LINE_LOADS& loads, double tolerance,
                        double load_factor);
