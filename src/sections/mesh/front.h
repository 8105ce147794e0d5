#pragma once
// The advancing front of one area: closed loops of front nodes with the unmeshed part of the area to the left of
// every front edge, a coarse search grid through which a front step finds nearby front nodes, and the step that
// makes one triangle per front edge until no front is left.
//
// Per area: Set_Current_Area, Init_Search_Grid, Build_Front, Advance_Front.

#include "sections/mesh/mesh_model.h"

namespace mesh {

/// The area being meshed, with the bounding box of its outer contour and its search grid.
struct CURRENT_AREA
{
    AREA* area = nullptr;
    double x_min = 0.0, x_max = 0.0, y_min = 0.0, y_max = 0.0;
    int columns = 1, rows = 1; ///< search cells, counted from 1
    double cell_width = 1.0, cell_height = 1.0;
    double front_area = 0.0;                 ///< the area enclosed by the front as built: what the elements must sum to
    std::vector<std::vector<PLYNOD*>> cells; ///< the front nodes of each search cell, column by column
};
extern CURRENT_AREA Net_Current;

void Set_Current_Area(AREA& area);
/// Set_Current_Area and Init_Search_Grid.
void Init_Search_Grid_for_Area(AREA& area);
/// Cells of the smallest element size of the area's grid (at most 256 a direction, at least one).
void Init_Search_Grid();
/// The search cell of a point.
void Set_Front_Node_Cell(PLYNOD& p);
/// The cell column and row of a point, limited to the grid.
int Search_Cell_Column(double x);
int Search_Cell_Row(double y);
/// Files the front node under its search cell, so that a front step finds it among its neighbours.
void Register_Front_Node(PLYNOD& p);
/// Drops the front nodes that have left the front from the search cells (before they are released).
void Purge_Search_Cells();
/// The loops of the area from its discretised contours and inner lines, joined where loops share a vertex and
/// split where a loop touches itself. Records the enclosed area in Net_Current.front_area.
void Build_Front(AREA& area);
/// A new front node with a new interior mesh node at the position (the area's first node when it has none).
PLYNOD* Add_Front_Node(POINT* start_point, LINE* line, AREA* area, double x, double y);

/// Twice the signed area of the loop through the front node (the shoelace sum).
double Front_Loop_Shoelace(const PLYNOD& first);
/// Whether the loop through the front node encloses area (its shoelace sum above 1e-6).
bool Is_Front_Loop_Positive(const PLYNOD& first);

/// Meshes the current area. 1 when it stopped because Net_Fatal was set, 0 otherwise. Net_Fatal is also set when
/// the front does not close within its bounds (passes, elements, conflict restarts).
int Advance_Front();

/// Triangle quality 2·|area| / sum of squared edge lengths: √3/6 ≈ 0.2887 for an equilateral triangle.
double Calc_Triangle_Quality(double xa, double ya, double xb, double yb, double xc, double yc);

} // namespace mesh
