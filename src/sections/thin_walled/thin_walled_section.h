#pragma once
// The current thin-walled section: nodes in the y-z plane and plate lines between two nodes, each a straight or
// circular-arc strip with a linearly varying thickness, two optional end-face angles and four optional fillet
// radii. Exactly one section exists at a time (Cur_VIRE_Section and the lists of VIRE_State); it is not
// re-entrant. Lengths in cm, angles in radians.
//
// Callers build it in this order: Reset_VIRE_Section (or Release_VIRE_Nodes_and_Lines to keep name, flags and
// given values); optionally name, flags and given section values; Add_VIRE_Node for every node; Add_VIRE_Line
// for every line (its nodes must exist already); optionally Pack_VIRE_Section_Arrays; Calc_VIRE_Section; then
// the reads. Records are never freed while the program runs: release moves them onto free lists for reuse.

#include "sections/thin_walled/line_geometry.h"
#include "sections/thin_walled/outline_piece.h"
#include "sections/thin_walled/section_values.h"

struct VIRE_RESULT_ITEM;

/// Room of the packed copy of the section.
constexpr int VIRE_Packed_Capacity = 100;
/// Characters of the section name, terminator included.
constexpr int VIRE_Name_Size = 28;
/// Stations per line of the centreline model: 0, 0.1, ..., 1.0 of its length from the start node.
constexpr int VIRE_Station_Count = 11;

/// Bits of the section's flags word.
enum VIRE_SECTION_FLAG : int
{
    VIRE_Flag_Rectangle = 0x1,           ///< centreline model: strips' own moments across their thickness included
    VIRE_Flag_Values_Given = 0x2,        ///< A, centroid, alpha, I_u, I_v and the four elastic moduli given
    VIRE_Flag_Torsion_Given = 0x4,       ///< I_T given (used when above 0)
    VIRE_Flag_Warping_Given = 0x8,       ///< I_w given (used when above 0)
    VIRE_Flag_Plastic_Given = 0x10,      ///< both plastic moduli given (used when both are non-zero)
    VIRE_Flag_Shear_Centre_Given = 0x20, ///< y_M, z_M, r_w, I_wz, I_wy, I_w_c given (outline model only)
    VIRE_Flag_Outline_Model = 0x1000,    ///< analyse the real outlines with fillets instead of the centreline model
};

/// Analysis status of Calc_VIRE_Section; 1 to 6 are also kept as the build state.
enum VIRE_STATUS : int
{
    VIRE_Analysed = 0,
    VIRE_Empty = 1,              ///< no node or no line
    VIRE_Zero_Length = 2,        ///< a line's two nodes coincide
    VIRE_No_Thickness = 3,       ///< a line's mean thickness is 0 or less
    VIRE_Not_Connected = 4,      ///< centreline model: a node is not connected to the first node
    VIRE_Degenerate = 5,         ///< a previous analysis found a degenerate second-moment tensor
    VIRE_Missing_Node = 6,       ///< a line was added with a node id that does not exist
    VIRE_Broken_Outline = 7,     ///< outline model: a line's outline could not be closed
    VIRE_Broken_Result_Tree = 8, ///< outline model: a line could not be placed in the result tree
    VIRE_Packing_Cut = 9,        ///< more than 100 nodes or lines: the packed copy of the results is cut
};

/// Kinds of a line.
enum VIRE_LINE_KIND : int
{
    Line_Plate = 0,
    Line_Auxiliary = 1, ///< own square ends; ignored by neighbours' outlines, outline integrals, extents,
                        ///< normal stresses and plate elements; counts in centre-line integrals and torsion
};

/// Bits of the winged-edge side words left_flags and right_flags.
enum VIRE_SIDE_FLAG : int
{
    Side_Code_Mask = 0x30, ///< the side code: 0x20 the face line's left side, 0x10 its right side
    Side_Code_Left = 0x20,
    Side_Code_Right = 0x10,
    Side_Cell = 0x10000,  ///< the side faces a closed cell
    Side_Outer = 0x20000, ///< the side lies on an outer outline
};

/// Flags of an entry of the shear chains (the side entries of the result tree).
enum VIRE_CHAIN_FLAG : int
{
    Chain_Forward = 0x1,         ///< the line is walked from its start node to its end node
    Chain_Backward = 0x2,        ///< walked from its end node to its start node
    Chain_Inner_Start = 0x10000, ///< with Chain_Start: the chain starts at a node where lines still meet
    Chain_Start = 0x20000,       ///< first entry of a chain
    Chain_End = 0x40000,         ///< last entry of a chain
};

/// Plate-element support code of a line (VIRE_LINE::support; negated on the element's other lines).
enum VIRE_SUPPORT_CODE : int
{
    Support_Free = 0,      ///< both ends free
    Support_Start = 1,     ///< start side supported
    Support_End = 2,       ///< end side supported
    Support_Both = 3,      ///< both sides supported
    Support_Excluded = -2, ///< excluded line
};

struct VIRE_NODE
{
    int id;                ///< caller's node id (not tested for uniqueness)
    int use_count;         ///< line ends bound to the node
    int packed_index;      ///< index in the packed copy; during an analysis the node's remaining-line counter
    double y, z;           ///< cm
    double y_rel, z_rel;   ///< relative to the centroid (centreline model)
    double S_y_in, S_z_in; ///< first moments carried into the node by the walks of the analysis
    double w_in;           ///< warping value carried into the node (not cleared when the node is added)
    VIRE_NODE* previous;
    VIRE_NODE* next;
    int outline_word;         ///< analysis work of the outline model
    double outline_values[4]; ///< analysis work of the outline model
};

struct VIRE_LINE
{
    int id;
    VIRE_NODE* start_node; ///< null when its id was not found
    VIRE_NODE* end_node;
    int kind;                                ///< VIRE_LINE_KIND
    double t_start, t_end;                   ///< thickness at the start and at the end node, cm
    double face_angle_start, face_angle_end; ///< end-face angles added to the end tangent direction, rad
    double r_start_left, r_start_right;      ///< fillet radii at the start node, faces q = +1 and q = -1, cm
    double r_end_left, r_end_right;          ///< fillet radii at the end node, faces q = +1 and q = -1, cm
    int element; ///< plate element holding the line; also the visit mark of the analysis walks
    int start_flip, end_flip;
    int first_index, last_index;
    int support;                    ///< VIRE_SUPPORT_CODE
    double t_mean;                  ///< (t_start + t_end) / 2
    double t_elem, c_elem;          ///< thickness and width c of the plate element
    double length;                  ///< chord length between the nodes (analysis)
    double area;                    ///< length x mean thickness (analysis)
    double w_a, w_e;                ///< unit warping ordinates at the start and at the end
    double tq;                      ///< closed-cell shear flow per unit torque (centreline model)
    double S_y[VIRE_Station_Count]; ///< first moment S_y at the stations (centreline model)
    double S_z[VIRE_Station_Count]; ///< first moment S_z at the stations
    double S_w[VIRE_Station_Count]; ///< warping first moment at the stations
    double q_z[VIRE_Station_Count]; ///< unit shear flow for V_z at the stations
    double q_y[VIRE_Station_Count]; ///< unit shear flow for V_y at the stations
    double q_w[VIRE_Station_Count]; ///< unit warping shear flow at the stations
    VIRE_LINE* previous;
    VIRE_LINE* next;
    int left_flags, right_flags; ///< VIRE_SIDE_FLAG words of the left (q = +1) and right (q = -1) side
    VIRE_LINE* start_next;       ///< winged-edge neighbours at the start node
    VIRE_LINE* start_prev;
    VIRE_LINE* end_prev; ///< winged-edge neighbours at the end node
    VIRE_LINE* end_next;
    VIRE_LINE* left_face;  ///< face line of the left side
    VIRE_LINE* right_face; ///< face line of the right side
    VIRE_LINE* part_line;  ///< first line of the connected part holding this line
    VIRE_LINE_GEOMETRY geometry;
    VIRE_OUTLINE_PIECE outline[Outline_Piece_Count];
    VIRE_RESULT_ITEM* result_item; ///< the line's item in the analysis result tree
    double red_start, red_end;     ///< end reductions of the plate element, fractions of its length
};

/// Argument record of Add_VIRE_Line.
struct VIRE_LINE_PROPS
{
    double t_start, t_end;                                       ///< cm
    double sagitta;                                              ///< rise of the arc at mid-chord; 0 straight
    double face_angle_start, face_angle_end;                     ///< rad
    double r_start_left, r_start_right, r_end_left, r_end_right; ///< cm
};

struct VIRE_SECTION
{
    char name[VIRE_Name_Size];
    int identification[3]; ///< set by the current-section builder from a section file; not read here
    int flags;             ///< VIRE_SECTION_FLAG bits
    int packed_line_count;
    int packed_node_count;
    int packed_node_ids[VIRE_Packed_Capacity];
    int packed_line_ids[VIRE_Packed_Capacity];
    int packed_line_start[VIRE_Packed_Capacity]; ///< index of the start node in the packed nodes, -1 none
    int packed_line_end[VIRE_Packed_Capacity];
    float packed_node_y[VIRE_Packed_Capacity];
    float packed_node_z[VIRE_Packed_Capacity];
    float packed_line_t[VIRE_Packed_Capacity]; ///< mean thickness of the packed line
    int cell_count;                            ///< closed cells found by the last analysis
    VIRE_SECTION_VALUES values;
};

/// Lists and build state that belong to the current section.
struct VIRE_SECTION_STATE
{
    int build_state; ///< 0, or the VIRE_STATUS a next analysis returns at once
    VIRE_NODE* node_head;
    VIRE_NODE* node_tail;
    VIRE_NODE* node_free; ///< singly linked through next
    VIRE_LINE* line_head;
    VIRE_LINE* line_tail;
    VIRE_LINE* line_free;
    int cache_id; ///< line lookup cache
    VIRE_LINE* cache_line;
};

extern VIRE_SECTION Cur_VIRE_Section;
extern VIRE_SECTION_STATE VIRE_State;
/// 1: every analysis runs the outline model, and plastic moduli, material section and evaluator are enabled.
extern int VIRE_Extended_Mode;
/// 1: the centreline model's second moments act as with VIRE_Flag_Rectangle.
extern int VIRE_Rectangle_Mode;

/// True when analyses run the outline model (flag 0x1000 or the extended mode).
bool Is_VIRE_Outline_Model();

/// Releases nodes and lines and clears name (" "), identification (-1), flags, packed counts, cell count and
/// section values. Returns 0.
int Reset_VIRE_Section();
/// Moves all nodes and lines onto the free lists, clears build state and lookup cache, frees the plastic and
/// material section objects and releases the evaluator handle. Name, flags and section values stay.
void Release_VIRE_Nodes_and_Lines();
/// Appends a node (cm).
VIRE_NODE* Add_VIRE_Node(int id, double y, double z);
/// Appends a line between the nodes with the given ids; props null means all nine values 0. A missing node
/// sets the build state to VIRE_Missing_Node and leaves the line without geometry.
VIRE_LINE* Add_VIRE_Line(int id, int kind, int start_id, int end_id, const VIRE_LINE_PROPS* props);
/// A plate line of constant thickness t.
VIRE_LINE* Add_VIRE_Line_of_Thickness(int id, int start_id, int end_id, double t);

/// Copies id, y, z of every node in list order; the count, or -1 for a missing array or too small capacity.
int Get_VIRE_Node_Arrays(int ids[], double y[], double z[], int capacity);
/// Copies id, kind, both node ids (-1 for a missing node) and the props (with the sagitta) of every line in list
/// order; the count, or -1 for a missing array or too small capacity.
int Get_VIRE_Line_Arrays(int ids[], int kinds[], int start_ids[], int end_ids[], VIRE_LINE_PROPS props[], int capacity);
/// Fills the packed copy; 0, or 1 when more than 100 nodes or lines cut it.
int Pack_VIRE_Section_Arrays();

/// The line with this id (cached), or null.
VIRE_LINE* Find_VIRE_Line(int id);
/// The ten outline pieces of the line with this id, or null.
const VIRE_OUTLINE_PIECE* Get_VIRE_Line_Results(int id);
/// The unit warping ordinates at the ends of the line with this id; 1 when the line exists, else 0.
int Get_VIRE_Line_End_Warping(int id, double* first, double* second);
/// The point at s (-1 first point, 0 middle, +1 second point) of one outline piece; (0, 0) for a null piece.
void Get_VIRE_Line_Point(double s, const VIRE_OUTLINE_PIECE* piece, double* y, double* z);
