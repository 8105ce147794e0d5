#pragma once
// The region file: the input of the mesh generator.
//
// A text file of three blocks, each found by a line that begins with its keyword and the record count, followed by
// the records as free-format numbers. Indices are 0-based positions in the referenced table; the numbers of points
// and lines are labels only.
//
//   POINTS n   n records: number, x, y
//   LINES n    n records: number, start point index, end point index, bulge (0 straight, else the sagitta over the
//              chord, positive with the arc's middle left of the chord)
//   AREAS n    n records: number, outer line count m, hole count h, third-contour count t, inner-line count l,
//              inner-point count p; m pairs (line index, direction 0 along / 1 against) of the outer contour; per
//              hole and then per third contour its line count k and k pairs; l inner line indices; p inner point
//              indices
//
// The outer contour runs counter-clockwise and every hole clockwise, so that the area lies left of every contour.
// A missing block reads as an empty table. Third contours and inner points are read and dropped: no step uses them.

#include <cstdio>

namespace mesh {

struct LINE;

enum REGION_READ_STATUS : int
{
    Region_Read_Ok = 0,
    Region_Damaged = 1,          ///< a count or a record cannot be read, or a value is out of range
    Region_Bad_Point_Index = 2,  ///< a line refers to a point outside the table
    Region_Bad_Line_Index = 3,   ///< a contour or inner-line list refers to a line outside the table
    Region_Zero_Chord_Arc = 4,   ///< an arc whose two end points coincide
    Region_No_Outer_Contour = 5, ///< an area without outer contour lines
    Region_Open_Contour = 6,     ///< a contour whose lines do not join end to end into a closed ring
};

/// The largest coordinate magnitude and bulge magnitude a region may hold; larger values are taken as damage.
constexpr double Max_Region_Coordinate = 1.0e9;
constexpr double Max_Region_Bulge = 100.0;

/// Read the three blocks into the tables (points first: lines refer to points, areas to lines). Each refuses the
/// whole block on the first fault and leaves its table empty.
int Read_Net_Points(std::FILE* file);
int Read_Net_Lines(std::FILE* file);
int Read_Net_Areas(std::FILE* file);
/// The three readers in order; the first status other than Region_Read_Ok ends the reading.
int Read_Net_Region(std::FILE* file);

/// Builds the arc of a line whose CIRCLE holds the bulge: centre, radius, angle, polygon points, and the line's
/// length as the arc length. Region_Zero_Chord_Arc when the end points coincide (the arc keeps no points).
int Calc_Net_Circle(LINE& line);

} // namespace mesh
