#pragma once
// Look-ups into the mesh and the results of one solve (one load combination). A look-up of results answers its fill
// value when the solution holds none; a mesh look-up fails when it holds no mesh.
//
// Fill values: an empty record is index -1 with zeros (weights 1.0); a missing record is index -1 with every value
// FE_Missing_Record_Value; a missing number is FE_Missing_Number.

#include "end_plate/analysis/fe_result_files.h"

#include <cstdio>
#include <span>
#include <vector>

inline constexpr double FE_Missing_Record_Value = -2e100;
inline constexpr double FE_Missing_Number = -1e100;

/// Kinds of mesh points.
enum FE_MESH_POINT_KIND : int
{
    FE_MESH_NODES = 0,
    FE_MESH_ANCHORS = 1,
    FE_MESH_LOAD_NODES = 2,
};

/// 0, or 1 when the mesh cannot be read.
int Get_FE_Mesh_Points(const FE_SOLUTION& solution, int& count, std::vector<double>& x, std::vector<double>& y,
                       int kind);
int Get_FE_Element_Nodes(const FE_SOLUTION& solution, int& elements, int& nodes_per_element, std::vector<int>& nodes);
/// The mean of the element's node coordinates; 1 with "Elementindex nicht vorhanden" for a bad number.
int Get_FE_Element_Centre(const FE_SOLUTION& solution, int element, double& x, double& y);

void Init_FE_Element_Data(FE_ELEMENT_DATA& record);
void Init_FE_Node_Data(FE_NODE_DATA& record);
void Init_FE_Data_Missing(FE_ELEMENT_DATA& record);
void Init_FE_Data_Missing(FE_NODE_DATA& record);
inline void Copy_FE_Element_Data(const FE_ELEMENT_DATA& source, FE_ELEMENT_DATA& target)
{
    target = source;
}
inline void Copy_FE_Node_Data(const FE_NODE_DATA& source, FE_NODE_DATA& target)
{
    target = source;
}
inline void Copy_FE_Anchor_Data(const FE_ANCHOR_DATA& source, FE_ANCHOR_DATA& target)
{
    target = source;
}

/// The element record (smoothed when the model smooths); a missing record when there is none.
FE_ELEMENT_DATA Get_FE_Element_Data(const FE_SOLUTION& solution, int element);
FE_ELEMENT_DATA Get_FE_Min_Moment_Element(const FE_SOLUTION& solution);
FE_ELEMENT_DATA Get_FE_Max_Moment_Element(const FE_SOLUTION& solution);
FE_ELEMENT_DATA Get_FE_Min_Shear_Element(const FE_SOLUTION& solution);
FE_ELEMENT_DATA Get_FE_Max_Shear_Element(const FE_SOLUTION& solution);
FE_ELEMENT_DATA Get_FE_Min_Pressure_Element(const FE_SOLUTION& solution);
FE_ELEMENT_DATA Get_FE_Max_Pressure_Element(const FE_SOLUTION& solution);
double Get_FE_Mean_Element_Pressure(const FE_SOLUTION& solution);
double Get_FE_Element_Pressure_Sum(const FE_SOLUTION& solution);

/// Copies the solution's records into the array and returns their count; without results the array is left as it
/// was and the count is 0, so that nothing is copied by it.
int Get_FE_Element_Data_Array(const FE_SOLUTION& solution, std::vector<FE_ELEMENT_DATA>& array, int smoothed);
int Get_FE_Raw_Element_Data_Array(const FE_SOLUTION& solution, std::vector<FE_ELEMENT_DATA>& array);
int Get_FE_Node_Data_Array(const FE_SOLUTION& solution, std::vector<FE_NODE_DATA>& array, int smoothed);
int Get_FE_Raw_Node_Data_Array(const FE_SOLUTION& solution, std::vector<FE_NODE_DATA>& array);

FE_NODE_DATA Get_FE_Min_Pressure_Node(const FE_SOLUTION& solution);
FE_NODE_DATA Get_FE_Max_Pressure_Node(const FE_SOLUTION& solution);
double Get_FE_Mean_Node_Pressure(const FE_SOLUTION& solution);
double Get_FE_Node_Pressure_Sum(const FE_SOLUTION& solution);

/// The anchor record; empty when there is none.
FE_ANCHOR_DATA Get_FE_Anchor_Data(const FE_SOLUTION& solution, int anchor);
FE_ANCHOR_DATA Get_FE_Min_Force_Anchor(const FE_SOLUTION& solution);
FE_ANCHOR_DATA Get_FE_Max_Force_Anchor(const FE_SOLUTION& solution);
double Get_FE_Mean_Anchor_Force(const FE_SOLUTION& solution);
double Get_FE_Anchor_Force_Sum(const FE_SOLUTION& solution);

/// One element record per solution (one solution per combination); a missing record where one holds no results.
std::vector<FE_ELEMENT_DATA> Get_FE_Element_History(std::span<const FE_SOLUTION> solutions, int element, int smoothed);

/// Comparison stress of element record `element`, kN/cm²: σ_x = 4 m_x/t² ... (the factor 4 of the plastic section
/// modulus t²/4).
double Calc_FE_Element_Comparison_Stress(const FE_SOLUTION& solution, int element, int smoothed);
double Calc_FE_Element_Bending_Stress(const FE_SOLUTION& solution, int element, int smoothed);
double Calc_FE_Element_Shear_Stress(const FE_SOLUTION& solution, int element, int smoothed);

/// The plate-strip check of an element's forces; outs: largest normal stress, largest shear stress and σ_v
/// (kN/cm²), and the utilisation. Returns 1 when every step passed.
int Check_FE_Element_Plate_Strip(const FE_SOLUTION& solution, int element, int grade_selector, double grade_value,
                                 int smoothed, double* out_1, double* out_2, double* out_3, double* utilisation);
/// 0, or 1 when the solution holds no results.
int Find_FE_Max_Plate_Strip_Element(const FE_SOLUTION& solution, int grade_selector, double grade_value, int& element,
                                    double* out_1, double* out_2, double* out_3, double* utilisation);
/// The element with the largest σ_v/f; a missing record when the solution holds no results.
FE_ELEMENT_DATA Find_FE_Max_Comparison_Stress_Element(const FE_SOLUTION& solution, double f, double* stress,
                                                      double* utilisation);

/// Contact area (cm²) of the elements pressed above the threshold (kN/cm²), and their force; -1 without results.
double Calc_FE_Contact_Area(const FE_SOLUTION& solution, double threshold, double* force);
double Calc_FE_Contact_Area_Default(const FE_SOLUTION& solution, double* force);

/// The element's records over the solutions of the combinations, raw and smoothed, as a table.
void Write_FE_Element_History_Table(std::FILE* output, std::span<const FE_SOLUTION> solutions, int element);
/// The same for the element at the point of the first solution's mesh (element 0 without a mesh).
void Write_FE_Element_History_at_Point(std::FILE* output, std::span<const FE_SOLUTION> solutions, double x, double y);
