#pragma once
// The material area of a section as closed outline polygons: per connected part one outer loop (counter-clockwise
// in the (y, z) plane, positive area) with its holes (clockwise, negative area), and the bounding box. Built from a
// sheet-line model (the two long sides of every line chained around the nodes), from loops handed in point by
// point, or from a circle. One set exists at a time; every builder frees the previous one. Units those of the
// source; from a model the origin is the section's centroid. Single-threaded.
//
// Edges carry an arc value: the sagitta of the edge from a point to the next, 0 straight, positive with the arc on
// the left of the edge (bulging into a counter-clockwise loop, so it reduces the area).

#include <cstdio>
#include <vector>

struct SHEET_LINE_MODEL;

namespace outline {

/// Building modes: arcs as they come, with finer chords, or kept as arc edges (quadratic mesh elements).
enum OUTLINE_MODE : int
{
    Mode_Standard = 0,
    Mode_Finer_Arcs = 1,
    Mode_Quadratic = 2,
};

struct OUTLINE_POINT
{
    double y = 0.0, z = 0.0;
    double arc = 0.0; ///< sagitta of the edge to the next point; while collecting sides: 1 for a mid-edge point
};

struct OUTLINE_LOOP
{
    int edge_count = 0;                ///< points minus 1: the last point repeats the first
    double area = 0.0;                 ///< signed, positive counter-clockwise
    std::vector<OUTLINE_POINT> points; ///< closed
};

struct OUTLINE_POLYGON
{
    int hole_count = 0;
    double area = 0.0;      ///< outer area plus the (negative) hole areas
    std::vector<int> loops; ///< indices into the set's loops: the outer loop first, then the holes
};

struct OUTLINE_POLYGON_SET
{
    std::vector<std::vector<OUTLINE_POINT>> work_lists; ///< point chains while building
    std::vector<OUTLINE_LOOP> loops;
    std::vector<OUTLINE_POLYGON> polygons;
    double total_area = 0.0;
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
    int current_loop = 0; ///< input interface: 1-based index of the open loop, negative once it is closed
    int mode = Mode_Standard;
};

extern OUTLINE_POLYGON_SET Outline_Polygon_Set;

/// The number of polygons built from the model's outlines; 0 for a null model or when nothing could be built.
int Build_Outline_Polygons(SHEET_LINE_MODEL* model, int mode);
/// Analyses the model and fills two work lists per line (left side a to b, right side b to a), origin at the
/// centroid. The number of work lists; 0 when the analysis gives no summary.
int Build_Work_Polygons(SHEET_LINE_MODEL* model, int mode);
/// Chains the work lists of the model's lines around its nodes into loops and forms the polygons. The number of
/// polygons.
int Merge_Work_Polygons(const SHEET_LINE_MODEL& model);
/// A set of one polygon: the circle of diameter d about the origin (24 chords, 60 in the finer mode, two half
/// circle arcs in the quadratic mode). The number of polygons (1; 0 for d <= 0).
int Build_Circle_Outline_Polygon(double d, int mode);

/// Frees the whole set; all counts and the total area become 0.
void Free_Outline_Polygons();

/// Input of given loops: Begin (frees the set; 1 when count >= 1), then per loop Next, the points, End; Finish
/// gives the number of polygons. orientation > 0 makes the loop counter-clockwise, < 0 clockwise, 0 keeps it.
/// A loop of fewer than three distinct points (two with an arc edge) is dropped at End.
int Begin_Outline_Input(int loop_count, int mode);
void Next_Outline_Loop();
void Add_Outline_Point(double y, double z, double arc);
void End_Outline_Loop(int orientation);
int Finish_Outline_Input();

int Get_Outline_Polygon_Count();
/// The hole count of polygon i (its loops are 0, the outer, to this count); 0 out of range.
int Get_Outline_Loop_Count(int i);
/// The edge count of loop n of polygon i; 0 out of range.
int Get_Outline_Point_Count(int i, int n);
/// 1 after storing point k (0 to the edge count) of loop n of polygon i; 0 out of range, outputs untouched.
int Get_Outline_Point(int i, int n, int k, double* y, double* z, double* arc);
/// The first point of loop n of polygon i, stored only when the loop has a second point; 1 then, else 0.
int Get_Outline_Loop_Start(int i, int n, double* y, double* z, double* arc);
/// 1 when a set exists, else 0 (outputs untouched).
int Get_Outline_Bounding_Box(double* y_min, double* y_max, double* z_min, double* z_max);

/// 1 when (y, z) lies inside the closed loop, on a grid of 1/1000 unit; a point at a vertex counts as outside.
int Point_in_Work_Polygon(const std::vector<OUTLINE_POINT>& loop, double y, double z);
/// The area between the chord (y1, z1)-(y2, z2) and its arc of this sagitta, signed opposite to the arc value.
double Circular_Segment_Area(double y1, double z1, double y2, double z2, double arc);
/// The last steps of every builder: the bounding box over all loops, and the polygons: every loop of positive area
/// starts one, every loop of negative area whose first point lies inside it becomes its hole. The number of
/// polygons; the work lists are released.
void Update_Outline_Bounding_Box();
int Form_Outline_Polygons();
/// Signed area of a closed chain (last point equal to the first) with the segments of its arc edges.
double Calc_Outline_Loop_Area(const std::vector<OUTLINE_POINT>& points);

/// Picture records of the set fitted into the box (x1, y1)-(x2, y2); nothing without a stream, a set or extents.
void Plot_Outline_Polygons(FILE* file, double x1, double y1, double x2, double y2);
/// Prints the work lists to standard output (a debugging aid).
void Dump_Work_Polygons();

/// Axis frame of a member: origin unused here, e_x along the member, e_y and e_z the section axes.
struct AXIS_FRAME
{
    double e_x[3] = {1.0, 0.0, 0.0};
    double e_y[3] = {0.0, 1.0, 0.0};
    double e_z[3] = {0.0, 0.0, 1.0};
};

/// The member from start to end as an extruded solid of the set (built first from the model when it is not null;
/// section coordinates scaled by 0.01, cm to m). 1 when written, 0 without a stream or polygons.
int Write_Member_Surface_Model(SHEET_LINE_MODEL* model, FILE* file, int colour, int mode, const double start[3],
                               const double end[3], const AXIS_FRAME& frame);

} // namespace outline
