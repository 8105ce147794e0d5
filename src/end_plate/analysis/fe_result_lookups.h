#pragma once
// Look-ups into the FE mesh and the results of one load combination. Every per-combination look-up first makes
// combination n (0-based) current with Read_FE_Results; a mesh look-up reads the mesh file when none is held.
//
// Fill values: an empty record is index -1 with zeros (weights 1.0); a missing record is index -1 with every value
// FE_Missing_Record_Value; a missing number is FE_Missing_Number.

#include "end_plate/analysis/fe_result_files.h"

#include <cstdio>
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
int Get_FE_Mesh_Points(int& count, std::vector<double>& x, std::vector<double>& y, int kind);
int Get_FE_Element_Nodes(int& elements, int& nodes_per_element, std::vector<int>& nodes);
/// The mean of the element's node coordinates; 1 with "Elementindex nicht vorhanden" for a bad number.
int Get_FE_Element_Centre(int element, double& x, double& y);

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

/// The element record n of combination n (smoothed when the model smooths); a missing record when unreadable.
FE_ELEMENT_DATA Get_FE_Element_Data(int n);
FE_ELEMENT_DATA Get_FE_Min_Moment_Element(int n);
FE_ELEMENT_DATA Get_FE_Max_Moment_Element(int n);
FE_ELEMENT_DATA Get_FE_Min_Shear_Element(int n);
FE_ELEMENT_DATA Get_FE_Max_Shear_Element(int n);
FE_ELEMENT_DATA Get_FE_Min_Pressure_Element(int n);
FE_ELEMENT_DATA Get_FE_Max_Pressure_Element(int n);
double Get_FE_Mean_Element_Pressure(int n);
double Get_FE_Element_Pressure_Sum(int n);

/// Copies the combination's records into the array and returns their count; after a failed read the array is left
/// as it was and the count is 0, so that nothing is copied by it.
int Get_FE_Element_Data_Array(int n, std::vector<FE_ELEMENT_DATA>& array, int smoothed);
int Get_FE_Raw_Element_Data_Array(int n, std::vector<FE_ELEMENT_DATA>& array);
int Get_FE_Node_Data_Array(int n, std::vector<FE_NODE_DATA>& array, int smoothed);
int Get_FE_Raw_Node_Data_Array(int n, std::vector<FE_NODE_DATA>& array);

FE_NODE_DATA Get_FE_Min_Pressure_Node(int n);
FE_NODE_DATA Get_FE_Max_Pressure_Node(int n);
double Get_FE_Mean_Node_Pressure(int n);
double Get_FE_Node_Pressure_Sum(int n);

/// The anchor record of the combination held now, without reading; empty when none is held.
void Get_FE_Anchor_Data(FE_ANCHOR_DATA& record, int ignored, int anchor);
FE_ANCHOR_DATA Get_FE_Min_Force_Anchor(int n);
FE_ANCHOR_DATA Get_FE_Max_Force_Anchor(int n);
double Get_FE_Mean_Anchor_Force(int n);
double Get_FE_Anchor_Force_Sum(int n);

/// One element record per combination 0 .. combinations - 1; a missing record where a combination cannot be read.
std::vector<FE_ELEMENT_DATA> Get_FE_Element_History(int element, int combinations, int smoothed);

/// Comparison stress of element record `element` of the combination held, kN/cm²: σ_x = 4 m_x/t² ... (the factor 4
/// of the plastic section modulus t²/4).
double Calc_FE_Element_Comparison_Stress(int element, int smoothed);
double Calc_FE_Element_Bending_Stress(int element, int smoothed);
double Calc_FE_Element_Shear_Stress(int element, int smoothed);

/// The plate-strip check of an element's forces; outs: largest normal stress, largest shear stress and σ_v
/// (kN/cm²), and the utilisation. Returns 1 when every step passed.
int Check_FE_Element_Plate_Strip(int element, int grade_selector, double grade_value, int smoothed, double* out_1,
                                 double* out_2, double* out_3, double* utilisation);
/// 0, or 1 when the results cannot be read.
int Find_FE_Max_Plate_Strip_Element(int n, int grade_selector, double grade_value, int& element, double* out_1,
                                    double* out_2, double* out_3, double* utilisation);
/// The element with the largest σ_v/f; a missing record when the results cannot be read.
void Find_FE_Max_Comparison_Stress_Element(FE_ELEMENT_DATA& record, int n, double f, double* stress,
                                           double* utilisation);

/// Contact area (cm²) of the elements pressed above the threshold (kN/cm²), and their force; -1 when unreadable.
double Calc_FE_Contact_Area(int n, double threshold, double* force);
double Calc_FE_Contact_Area_Default(int n, double* force);

void Write_FE_Element_History_Table(std::FILE* output, int element, int combinations);
void Write_FE_Element_History_at_Point(std::FILE* output, double x, double y, int combinations);
