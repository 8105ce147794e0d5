/*
 * Turns element, node and anchor records into plain doubles and back, and widens a mesh's extent
 * point by point. Writer and reader of a record must keep the same order; the index is not
 * written, so the caller supplies it.
 */
#include "plate_fe/solver/plate_results.h"

#include <algorithm>

void Extend_FE_Mesh(FE_MESH& m, double x, double y)
{
    m.Min_X = std::min(m.Min_X, x);
    m.Max_X = std::max(m.Max_X, x);
    m.Min_Y = std::min(m.Min_Y, y);
    m.Max_Y = std::max(m.Max_Y, y);
}

void Append_File_Values(const FE_ELEMENT_DATA& r, std::vector<double>& out)
{
    out.insert(out.end(), {r.X, r.Y, r.M, r.Q, r.B, r.M_x, r.M_y, r.M_xy, r.Q_x, r.Q_y, r.W, r.Area_Weight});
}

void Append_File_Values(const FE_NODE_DATA& r, std::vector<double>& out)
{
    out.insert(out.end(),
               {r.B, r.M_x, r.M_y, r.M_xy, r.Q_x, r.Q_y, r.W, r.Sigma_z, r.Weight, r.Eps_pl, r.U_q_pl, r.U_pl});
}

void Append_File_Values(const FE_ANCHOR_DATA& r, std::vector<double>& out)
{
    out.insert(out.end(), {r.Force, r.Displacement});
}

FE_ELEMENT_DATA Element_from_File_Values(int index, const double* v)
{
    // The braces follow the fields of FE_ELEMENT_DATA: M_x is v[5] because the file puts Q and B
    // before it.
    return {index, v[0], v[1], v[2], v[5], v[6], v[7], v[3], v[8], v[9], v[4], v[10], v[11]};
}

FE_NODE_DATA Node_from_File_Values(int index, const double* v)
{
    return {index, v[1], v[2], v[3], v[4], v[5], v[0], v[6], v[7], v[8], v[9], v[10], v[11]};
}

FE_ANCHOR_DATA Anchor_from_File_Values(int index, const double* v)
{
    return {index, v[0], v[1]};
}
