#pragma once
// How large the elements should be everywhere in an area, and the mesh nodes along every line.
//
// Two carriers hold the size: a background grid per area (DMATRIX) and a size vector per line (DVECTOR). Both
// start coarse and are lowered by the line lengths, the local thickness of the region, the distances between
// vertices and lines, and a gradation limit; the lines are then divided into segments that follow their size
// vector. Run for one attempt, in this order: per area Calc_Edge_Polygon (outer contour and holes), Init_Size_Grid
// and Mark_Area_Use; a size vector per line; per area the six passes; a node per used point; Discretise_Net_Line
// per used line. Because every area runs its passes before any line is discretised, a line shared by two areas
// takes the smaller sizes of both.

#include "sections/mesh/mesh_model.h"

namespace mesh {

/// The largest growth of the size per unit distance.
constexpr double Net_Size_Gradient = 0.2;
/// The smallest size a pass imprints.
constexpr double Min_Imprinted_Size = 0.1;

/// The contour polygon (for each line the far end in the contour's direction, for an arc its points but the near
/// end), its signed area and bounding box.
void Calc_Edge_Polygon(EDGE& edge);
/// The polygons of the outer contour and the holes, and the net area: outer area plus the (negative) hole areas.
void Calc_Area_Polygons(AREA& area);
/// The area's grid over the bounding box of its outer contour: h0 = 0.05·diagonal at about three nodes per h0.
void Init_Size_Grid(AREA& area);
/// Counts the use of every contour and inner line and of their end points.
void Mark_Area_Use(AREA& area);
/// The size at a point: bilinear in the grid, divided by Net_Size_Factor.
double Get_Net_Size(const DMATRIX& grid, double x, double y);
/// Lowers the grid nodes near a point to the value (at least Min_Imprinted_Size).
void Imprint_Net_Size(DMATRIX& grid, double x, double y, double value);

/// The single-line and single-point forms of the passes: a line's samples into the grid, the grid into a line's
/// samples, half the distances from a point to a line's segments and to another point.
void Imprint_Line_Size(DMATRIX& grid, const LINE& line);
void Update_Line_Size_Vector(const DMATRIX& grid, LINE& line);
void Imprint_Point_to_Line(DMATRIX& grid, const POINT& p, const LINE& line);
void Imprint_Point_to_Point(DMATRIX& grid, const POINT& p, const POINT& q);

/// The six passes over an area.
void Imprint_Line_Sizes(AREA& area);
void Imprint_Thickness(AREA& area);
void Imprint_Vertex_Line_Distances(AREA& area);
void Imprint_Vertex_Distances(AREA& area);
void Grade_Size_Grid(AREA& area);
void Update_Line_Size_Vectors(AREA& area);

/// A line's size vector: DVECTOR::Count samples of half its length.
void Init_Line_Size_Vector(LINE& line);
/// The size vector read linearly at a distance from the line's start.
double Get_Line_Size(const LINE& line, double d);
/// The point at a distance from the line's start (arc length for arcs), the distance limited to the line.
void Get_Arc_Point(const LINE& line, double d, double* x, double* y);
/// The unit left normal of the line at a point on it (for an arc, Get_Arc_Normal).
void Get_Line_Normal(const LINE& line, double x, double y, double* nx, double* ny);
/// The unit left normal of an arc at a point: away from the centre for a clockwise arc, towards it otherwise.
void Get_Arc_Normal(const CIRCLE& arc, double x, double y, double* nx, double* ny);
/// Fills the line's fixnode: its start point, new nodes at the positions of the size walk, its end point.
/// Net_Fatal when the walk does not end.
void Discretise_Net_Line(LINE& line);

/// Visits every line that bounds or divides the area with the side the area lies on: the outer contour and the
/// holes with their direction, inner lines with Along_Line.
template <typename VISIT>
void For_Each_Area_Line(AREA& area, bool with_inner_lines, VISIT visit)
{
    const auto contour = [&](EDGE& edge) {
        for (std::size_t i = 0; i < edge.line.size(); ++i) {
            visit(*edge.line[i], edge.swit[i], false);
        }
    };
    contour(*area.outer);
    for (EDGE& hole : area.holes) {
        contour(hole);
    }
    if (with_inner_lines) {
        for (LINE* line : area.inner_lines) {
            if (line->active != 0) {
                visit(*line, Along_Line, true);
            }
        }
    }
}

} // namespace mesh
