#pragma once
// Elastic shear forces of the line pieces of the current thin-walled section: the shear forces and torsion of
// each piece under the section's V_y, V_z, T_p and T_w, its largest shear stress and its shear utilisation, from
// the unit-force coefficients of the element table. Units kN, kNcm, kN/cm2.

#include "sections/checks/tsv_forces.h"

#include <vector>

struct VIRE_ELEMENT_TABLE;
struct VIRE_ELEMENT_ITEM;
struct VIRE_ELEMENT_SUBTABLE;

/// One line piece.
struct TSG_LINE_FORCES
{
    int Id; ///< line id of the element-table item
    double y, z;
    double Angle;
    double V_y, V_z; ///< shear force of the piece in section axes
    double T;        ///< St. Venant torsion of the piece
    double Tau_max;  ///< largest shear stress
    double U_tau;    ///< tau_max sqrt(3) / f_y; 0 when f_y is 0
};

/// All pieces; a residual is the sum over the pieces minus the applied force.
struct TSG_RESULT
{
    std::vector<TSG_LINE_FORCES> Rows;
    int Count;
    int Capacity;
    int Cell_Count;
    double U_tau_max;
    double Residual_V_y;
    double Residual_V_z;
    double Reserved;
    double Residual_T;
};

/// One piece's row. 1, or 0 for a null argument.
int Calc_TSG_Line_Shear(const TSV_FORCES* forces, const VIRE_ELEMENT_ITEM* item, double f_y, TSG_LINE_FORCES* out);
/// Every piece (with split: every leaf of the split items). The holder's record is reused when its capacity
/// suffices; the holder always receives the record in use. 1 ok, 0 failure.
int Calc_TSG_Line_Forces(const TSV_FORCES* forces, const VIRE_ELEMENT_TABLE* table, double f_y, TSG_RESULT** holder,
                         int minimum_rows, int split);
void Free_TSG_Result(TSG_RESULT* result);

/// Leaves under a sub-table (1 without one or with fewer than 2 entries).
int Count_Element_Pieces(const VIRE_ELEMENT_SUBTABLE* subtable);
/// Item count, or the leaf count with split.
int Count_Element_Table_Pieces(const VIRE_ELEMENT_TABLE* table, int split);
/// The index-th item, or with split the index-th leaf (depth first), with its top-level item index and its
/// index under it (-1 when not split); null outside the range.
const VIRE_ELEMENT_ITEM* Get_Element_Table_Piece(const VIRE_ELEMENT_TABLE* table, int index, int split, int* item_index,
                                                 int* sub_index);
/// Recursive step: the index-th leaf under item; index is counted down.
const VIRE_ELEMENT_ITEM* Find_Element_Piece(const VIRE_ELEMENT_ITEM* item, int* index, int* leaf);
