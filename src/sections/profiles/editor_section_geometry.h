#pragma once
// The geometry of an editor section for drawing and for stress points: its sheet lines as a SHEET_LINE_MODEL, one
// thin-walled line model and one polygon model kept in caches for point-by-point access (plate corners with their
// directions, polygon edges and corners), the editor's own picture drawn on the screen, and the member with the
// section written as an extruded solid. Coordinates in cm relative to the centroid (".EY_", ".EZ_"; 0 when missing).
//
// Each cache holds one section, known by its address only: a section whose text changes must not be the cached one.
// Main thread only.

#include "sections/profiles/editor_sections.h"
#include "sections/profiles/outline_polygons.h"
#include "sections/profiles/sheet_line_model.h"

#include <cstdio>
#include <memory>

/// The most polygons of the polygon cache.
inline constexpr int Max_Editor_Polygons = 100;

/// The sheet lines of a thin-walled section (NEWLINES entries of line type 0 up to the first negative id) on the
/// nodes of NODES; null for a null section or one without NODES or NEWLINES. A node id not found gives index 0.
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_of_Editor_Section(const EDITOR_SECTION* section);

/// Loads NODES and LINES of the section into the line cache: the line count, 0 on failure (cache cleared).
int Load_Editor_Line_Cache(const EDITOR_SECTION* section);
/// 4 for a line of the cached section, else 0.
int Get_Editor_Line_Point_Count(const EDITOR_SECTION* section, int line);
/// The unit normal or direction of the line by kind: 0 and 4 the normal (d_z, −d_y), 1 the direction d, 2 the other
/// normal, 3 −d. vector[0] is 0, vector[1..2] the (y, z) components. 1, or 0 for an uncached section, a line out of
/// range, a kind above 4 or a line of zero length.
int Get_Editor_Line_Normal(const EDITOR_SECTION* section, int line, int kind, double vector[3]);
/// A corner of the plate rectangle of the line by kind (0 and 4 start, first side; 1 end, first side; 2 end, second
/// side; 3 start, second side) with a diagonal unit direction; flag 1. point and vector: [0] 0, then y, z.
int Get_Editor_Line_Stress_Point(const EDITOR_SECTION* section, int line, int kind, int* flag, double point[3],
                                 double vector[3]);

/// Loads POLYS into the polygon cache, arcs replaced by chords: the polygon count, 0 on failure.
int Load_Editor_Polygon_Cache(const EDITOR_SECTION* section);
int Get_Editor_Polygon_Point_Count(const EDITOR_SECTION* section, int polygon);
/// The outward unit normal (0, Δz/L, −Δy/L) of the edge from point n to the next; 1, 0 for a zero-length edge or
/// indices out of range.
int Get_Editor_Polygon_Edge_Normal(const EDITOR_SECTION* section, int polygon, int n, double vector[3]);
/// Corner n (0 and the point count both the first point) with the unit bisector of its two edges; flag −1 or +1 by
/// the side of the bisector, 0 for a nearly straight corner or a zero-length edge (vector then not set).
int Get_Editor_Polygon_Corner(const EDITOR_SECTION* section, int polygon, int n, int* flag, double point[3],
                              double vector[3]);

/// The member with this section from start to end as an extruded solid (outline::Write_Member_Surface_Model). 1, 0
/// for a null section or a thin-walled section without sheet lines.
int Write_Editor_Section_Surface_Model(std::FILE* file, const EDITOR_SECTION* section, int colour, int mode,
                                       const double start[3], const double end[3], const outline::AXIS_FRAME& frame);

/// Draws the editor's PICTURE block into the screen rectangle; mode 3 draws any kind, otherwise only a section of
/// that kind.
void Draw_Editor_Section_Picture(const EDITOR_SECTION* section, int x1, int y1, int x2, int y2, int margin, int mode);
