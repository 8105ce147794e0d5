#pragma once
// What one run of the plate solver found: its mesh and the records of every element, node and anchor of the one
// combination solved. The run's files ".net", ".ele", ".kne" and ".ane" are the export of these records (the
// binary files hold the same doubles); nothing needs to read them back. Units: cm, kN, kNcm/cm, kN/cm².

#include <vector>

/// The mesh: the nodes, each element's nodes, the anchors and the load points of the line loads.
struct FE_MESH
{
    int Nodes_per_Element = 0; ///< 0 while no mesh is held
    std::vector<double> Node_X, Node_Y;
    std::vector<int> Element_Nodes; ///< Nodes_per_Element entries per element, 0-based
    std::vector<double> Anchor_X, Anchor_Y;
    std::vector<double> Load_X, Load_Y;
    double Width_X = 0.0, Width_Y = 0.0;                                 ///< element widths
    double Min_X = 1e100, Max_X = -1e100, Min_Y = 1e100, Max_Y = -1e100; ///< extent of the nodes

    bool Held() const { return Nodes_per_Element > 0; }
    int Node_Count() const { return int(Node_X.size()); }
    int Element_Count() const { return Held() ? int(Element_Nodes.size()) / Nodes_per_Element : 0; }
    int Anchor_Count() const { return int(Anchor_X.size()); }
    int Load_Node_Count() const { return int(Load_X.size()); }
};

/// Widens the mesh's extent to the point.
void Extend_FE_Mesh(FE_MESH& mesh, double x, double y);

/// One plate element (".ele" holds its values in the order 0, 1, 2, 6, 9, 3, 4, 5, 7, 8, 10, 11 of these fields).
struct FE_ELEMENT_DATA
{
    int Index = -1;
    double X = 0.0, Y = 0.0; ///< centre
    double M = 0.0;          ///< larger principal moment magnitude
    double M_x = 0.0, M_y = 0.0, M_xy = 0.0;
    double Q = 0.0; ///< resultant shear force
    double Q_x = 0.0, Q_y = 0.0;
    double B = 0.0; ///< contact pressure
    double W = 0.0; ///< deflection, the mean of the element's nodes
    double Area_Weight = 0.0;
};

/// One mesh node (".kne": B first, then M_x to Q_y, then W to U_pl).
struct FE_NODE_DATA
{
    int Index = -1;
    double M_x = 0.0, M_y = 0.0, M_xy = 0.0;
    double Q_x = 0.0, Q_y = 0.0;
    double B = 0.0;
    double W = 0.0;
    double Sigma_z = 0.0; ///< load pressure
    double Weight = 0.0;
    double Eps_pl = 0.0, U_q_pl = 0.0, U_pl = 0.0; ///< plastic plate only, else 0
};

struct FE_ANCHOR_DATA
{
    int Index = -1;
    double Force = 0.0;        ///< kN, negative in tension
    double Displacement = 0.0; ///< cm
};

/// The mesh once the run has built it; the records when the run ends with results (its code says which do).
struct FE_PLATE_RESULTS
{
    FE_MESH Mesh;
    std::vector<FE_ELEMENT_DATA> Elements;
    std::vector<FE_NODE_DATA> Nodes;
    std::vector<FE_ANCHOR_DATA> Anchors;
};

/// The doubles of one record in the order of its file.
inline constexpr int FE_ELEMENT_FILE_VALUES = 12;
inline constexpr int FE_NODE_FILE_VALUES = 12;
inline constexpr int FE_ANCHOR_FILE_VALUES = 2;

void Append_File_Values(const FE_ELEMENT_DATA& r, std::vector<double>& out);
void Append_File_Values(const FE_NODE_DATA& r, std::vector<double>& out);
void Append_File_Values(const FE_ANCHOR_DATA& r, std::vector<double>& out);
FE_ELEMENT_DATA Element_from_File_Values(int index, const double* v);
FE_NODE_DATA Node_from_File_Values(int index, const double* v);
FE_ANCHOR_DATA Anchor_from_File_Values(int index, const double* v);
