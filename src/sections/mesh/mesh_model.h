#pragma once
// The in-memory model of the advancing-front mesh generator: the region as read (points, straight and arc lines,
// areas bounded by closed contours), the size fields, the mesh nodes and three-node elements, and the front.
//
// All state of one generator run is global to the generator (one run at a time, main thread only): the three input
// tables, the node, element and front lists, counters and switches. Every run starts from empty tables and ends
// with Free_Net. Records refer to each other by pointer; the tables are filled once per run and never resized
// afterwards, and nodes, elements and front nodes are owned by their lists, so every pointer stays valid until
// Free_Net. A deleted node or element keeps its place in its list, marked removed, and is skipped by every pass.
//
// Coordinates are plain numbers in the unit of the region file; the generator never converts units.

#include <memory>
#include <vector>

namespace mesh {

struct NODE;
struct ELEMENT;
struct AREA;

/// A point of the region file's "POINTS" block.
struct POINT
{
    int number = 0;      ///< as read; only for messages
    int node_number = 0; ///< the mesh node made for the point, 0 while none
    int use_count = 0;   ///< contour and inner-line ends here; 0: the point gets no node
    double x = 0.0, y = 0.0;
    NODE* node = nullptr;
};

/// The arc of a line whose bulge is not 0.
struct CIRCLE
{
    int point_count = 0;       ///< polygon points of the arc, both end points included
    double bulge = 0.0;        ///< sagitta over chord, positive with the arc's middle left of the chord
    double xm = 0.0, ym = 0.0; ///< midpoint of the chord
    double nx = 0.0, ny = 0.0; ///< unit left normal of the chord
    double chord = 0.0;
    double sagitta = 0.0;   ///< signed, bulge times chord
    bool clockwise = false; ///< the arc runs clockwise from start to end (sagitta > 0)
    double radius = 0.0;    ///< |R|
    double cx = 0.0, cy = 0.0;
    double angle = 0.0, angle_degrees = 0.0; ///< central angle
    std::vector<double> x, y;                ///< the polygon points, start to end
};

/// Element sizes sampled along a line: sample k at distance k·step from its start.
struct DVECTOR
{
    static constexpr int Count = 30;
    double step = 0.0;
    std::vector<double> vector; ///< Count values, empty until the vector is made
};

/// A mesh node along a line, from its start.
struct FIXNODE
{
    int node_number = 0;
    double position = 0.0; ///< distance from the line's start (arc length for arcs)
    NODE* node = nullptr;
};

/// A line of the region file's "LINES" block.
struct LINE
{
    int number = 0; ///< as read; used in messages
    int active = 1;
    int use_count = 0; ///< contours and inner-line lists that refer to the line; 0: not discretised
    double length = 0.0;
    POINT* start = nullptr;
    POINT* end = nullptr;
    std::unique_ptr<CIRCLE> circle; ///< null for a straight line
    DVECTOR size;
    std::vector<FIXNODE> fixnode; ///< start point first, end point last
};

/// Direction of a line in a contour.
enum LINE_DIRECTION : int
{
    Along_Line = 0,   ///< from the line's start to its end
    Against_Line = 1, ///< from its end to its start
};

/// A closed contour of an area.
struct EDGE
{
    std::vector<LINE*> line;
    std::vector<int> swit;            ///< LINE_DIRECTION per line
    std::vector<double> xpoly, ypoly; ///< the contour polygon, empty until built
    double area = 0.0;                ///< signed, positive counter-clockwise
    double x_min = 0.0, x_max = 0.0, y_min = 0.0, y_max = 0.0;
};

/// Element sizes on a regular grid over an area: node (i, j) at (x0 + i·dx, y0 + j·dy), index i + nx·j.
struct DMATRIX
{
    int nx = 0, ny = 0;
    double x0 = 0.0, dx = 0.0, y0 = 0.0, dy = 0.0;
    std::vector<double> matrix;
};

/// An area of the region file's "AREAS" block: the outer contour counter-clockwise, the holes clockwise, so that
/// the area lies to the left of every contour.
struct AREA
{
    int number = 0; ///< as read; written into the mesh file as the elements' area number
    double net_area = 0.0;
    std::unique_ptr<EDGE> outer;
    std::vector<EDGE> holes;
    std::vector<LINE*> inner_lines; ///< lines inside the area that the mesh follows
    DMATRIX grid;
    int first_node = -1;    ///< index in Net_Nodes of the area's first interior node, -1 while none
    int first_element = -1; ///< index in Net_Elements of its first element, -1 while none
};

/// A mesh node. Free when it lies neither at an input point nor on a line: only free nodes are moved or removed.
struct NODE
{
    int number = 0;
    double x = 0.0, y = 0.0;
    double shift_x = 0.0, shift_y = 0.0; ///< displacement accumulators of the relaxation
    std::vector<ELEMENT*> patch;         ///< the elements around the node
    POINT* point = nullptr;
    LINE* line = nullptr;
    AREA* area = nullptr; ///< set for interior nodes
    bool removed = false;
};

/// A three-node element, counter-clockwise.
struct ELEMENT
{
    int number = 0;
    NODE* node[3] = {};
    AREA* area = nullptr;
    bool removed = false;
};

/// A node of the advancing front; the unmeshed region lies left of the edge to ply_next.
struct PLYNOD
{
    int node_number = 0;     ///< two front nodes may stand for one mesh node
    long sequence = 0;       ///< creation order
    int column = 0, row = 0; ///< search-grid cell, from 1
    double x = 0.0, y = 0.0;
    PLYNOD* ply_next = nullptr; ///< both links null once the front node has left the front
    PLYNOD* ply_prev = nullptr;
    NODE* node = nullptr;
    AREA* area = nullptr;
    LINE* line = nullptr;         ///< the line it came from, or null
    POINT* start_point = nullptr; ///< for the first front node of each boundary line: a contour vertex
};

inline bool Is_Free_Node(const NODE& node)
{
    return node.point == nullptr && node.line == nullptr;
}

inline bool Is_on_Front(const PLYNOD& p)
{
    return p.ply_next != nullptr;
}

// The run's tables and lists.
extern std::vector<POINT> Net_Points;
extern std::vector<LINE> Net_Lines;
extern std::vector<AREA> Net_Areas;
extern std::vector<std::unique_ptr<NODE>> Net_Nodes;       ///< in creation order
extern std::vector<std::unique_ptr<ELEMENT>> Net_Elements; ///< in creation order
extern std::vector<std::unique_ptr<PLYNOD>> Net_Front;     ///< in creation order
extern int Net_Node_Count;                                 ///< live nodes
extern int Net_Element_Count;                              ///< live elements

// Counters and switches of a run.
extern int Net_Node_Counter;    ///< the next node number handed out, 1 at the start of each attempt
extern int Net_Element_Counter; ///< the next element number, 1 at the start of each attempt
extern double Net_Size_Factor;  ///< divides every size value; at least Min_Net_Size_Factor
extern int Net_Display;         ///< 1 shows every area's mesh and waits for a key
extern int Net_Trace_Level;     ///< above 0 the counts of check and smoothing, above 1 every front step
extern int Net_Fatal;           ///< set by any step that detects a broken mesh
extern double Net_Meshed_Area;  ///< sum of the signed element areas made so far
extern double Net_Total_Area;   ///< sum of the areas' net areas

constexpr double Min_Net_Size_Factor = 0.7;

/// A zeroed node appended to Net_Nodes; the live count + 1.
NODE* New_Net_Node();
/// Marks the node removed and releases its patch; the live count − 1.
void Delete_Net_Node(NODE* node);
/// A zeroed element appended to Net_Elements; the live count + 1.
ELEMENT* New_Net_Element();
/// Marks the element removed; the live count − 1 (its nodes' patches are the caller's to update).
void Delete_Net_Element(ELEMENT* element);
void Add_Element_to_NodePatch(NODE* node, ELEMENT* element);
/// Removes the element from the patch, keeping the order of the others. An element that the patch does not hold
/// is reported on standard output and the patch loses its last entry.
void Erase_Element_from_NodePatch(NODE* node, ELEMENT* element);
/// A zeroed front node appended to Net_Front.
PLYNOD* New_Front_Node();
/// Releases the front nodes that have left the front, keeping the order of the others.
void Purge_Front();
/// Releases an area's size grid and the size vectors of all lines.
void Free_Size_Fields(AREA* area);
/// Releases everything of a run; all tables and lists empty, all counts 0.
void Free_Net();

/// Signed area of the triangle, positive counter-clockwise.
inline double Triangle_Area(double xa, double ya, double xb, double yb, double xc, double yc)
{
    return 0.5 * ((xb - xa) * (yc - ya) - (xc - xa) * (yb - ya));
}
double Element_Area(const ELEMENT& element);

} // namespace mesh
