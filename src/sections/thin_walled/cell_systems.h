#pragma once
// Closed-cell systems of a part. In a part with closed cells the shear flow is not fixed by equilibrium alone:
// each cell carries a circulating flow, found from the condition that the shear strains around the cell add up
// to what the common twist demands (nothing for the shear-force cases). The flows of the part cut open are
// computed first; then the cells are collected, the flexibility matrix and the right-hand sides are assembled
// line by line, the system is solved and the circulating flows are added back to the lines.
//
// Sign convention: a circulating flow is positive with the cell on its left (counter-clockwise). A line with the
// cell on its left side is passed from its start to its end (+1), on its right side from its end to its start.

#include "sections/thin_walled/result_tree.h"

/// A cell: its face line and the side code bits of that face (Side_Code_Mask).
struct VIRE_CELL_ENTRY
{
    VIRE_LINE* face;
    int side_flags;
};

/// The cell table of the part being processed, in one block sized for `capacity` cells and laid out for the
/// current n: the n cells, then the n x n flexibility matrix (row-major), then three right-hand sides of length
/// n, which the solutions replace.
struct VIRE_CELL_TABLE
{
    int n;
    int capacity; ///< grows in steps of 10 cells and survives from part to part
    void* block;
    VIRE_CELL_ENTRY* entries;
    double* K;
    double* rhs;        ///< rhs[k * n + i]: right-hand side k of cell i
    int cleared_length; ///< n * n + 3 n doubles of K and the vectors
};

extern VIRE_CELL_TABLE VIRE_Cell_Table;

/// Empties the cell table (capacity kept).
void Reset_VIRE_Cell_Table();
/// Clears the matrix and the right-hand sides for the current cell count.
void Clear_VIRE_Cell_System();

/// Post-cell callback of Walk_Part_Cells: appends the cell. 0 (with a message) when the table cannot grow.
int REALLOC_VIRE_CELLS_BUFFER(VIRE_LINE* face, int side_flags, void* user);

/// per_child callbacks: add one line to the matrix and to the right-hand sides. Return 1.
int Add_Line_to_Cell_Shear_System(VIRE_LINE* line, int kind, void* user);
int Add_Line_to_Cell_Warping_System(VIRE_LINE* line, int kind, void* user);

/// Gauss elimination without pivoting of K x = r for m = 3 right-hand sides or one; rows with a zero diagonal
/// give 0. The solutions replace the vectors; K is destroyed.
void Solve_Cell_System(double* K, double* r1, double* r2, double* r3, int n, int m);
void Solve_Cell_System_1(double* K, double* r, int n);

/// per_child callbacks: add the solved circulating flows to one line. Return 1.
int Add_Cell_Flows_to_Line(VIRE_LINE* line, int kind, void* user);
int Add_Cell_Warping_Flow_to_Line(VIRE_LINE* line, int kind, void* user);

/// The shear system of one part: collect its cells, assemble, solve, add the flows to its lines and make the
/// warping ordinates continuous again. Returns the number of cells (0 when there are none).
int Solve_Part_Cell_Shear_System(VIRE_RESULT_ITEM* part);
/// The same for the warping-shear system.
int Solve_Part_Cell_Warping_System(VIRE_RESULT_ITEM* part);
