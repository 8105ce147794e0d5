#pragma once
// Triangulation of the calculated section over its true plate outlines (thickness, fillets and corners), with
// the unit stresses of the section stored in every node, so that normal, shear and equivalent stresses can be
// contoured or searched for any set of internal forces by dot products. Each line is meshed on its own from its
// outline pieces, with a middle row of nodes from its start to its end node; nodes are never shared between
// lines. Built on request from a calculated section and freed by the caller; it keeps no reference to it.

#include "sections/thin_walled/stress_points.h"

struct VIRE_LINE;
struct VIRE_OUTLINE_PIECE;

/// Unit stresses of a node, in this order: per unit N, M_y, M_z, V_y, V_z, T, B and T_w.
constexpr int DWQBTRI_Unit_Stress_Count = 8;

struct DWQBTRI_NODE
{
    int index;      ///< position in the node array
    int line_index; ///< position of the node's line in the packed line list
    int line_id;
    double y, z;  ///< cm
    double omega; ///< warping ordinate about the pole, cm2
    double s, q;  ///< line coordinates
    double unit[DWQBTRI_Unit_Stress_Count];
};

struct DWQBTRI_TRIANGLE
{
    int index;
    int line_index;
    int line_id;
    int nodes[3];
};

struct DWQBTRI
{
    int node_count;
    int triangle_count;
    DWQBTRI_NODE* nodes;
    DWQBTRI_TRIANGLE* triangles;
    int node_capacity;
    int triangle_capacity;
};

/// Subdivision of the mesh.
struct DWQBTRI_OPTIONS
{
    int body_min_stations; ///< strip between the two body pieces of a line (10)
    int body_max_stations; ///< (20)
    int node_min_stations; ///< strips at the start and end nodes (1)
    int node_max_stations; ///< (10)
    int refinement;        ///< 1 or less: as built; 3: each triangle into 9; other values above 1: into 4
    int flags;             ///< DWQBTRI_OPTION_FLAG bits (0)
};

enum DWQBTRI_OPTION_FLAG : int
{
    DWQBTRI_With_Auxiliary_Lines = 0x1, ///< include lines of kind 1
};

constexpr DWQBTRI_OPTIONS DWQBTRI_Default_Options = {10, 20, 1, 10, 1, 0};

/// Where the stress points take their force point, axes and pole (handed to Calc_VIRE_Stress_Point).
struct DWQBTRI_STRESS_FRAME
{
    int force_point_kind;
    double y_F, z_F;
    int axis_kind;
    double axis_angle;
    int pole_kind;
    double y_P, z_P;
};

/// Builds the triangulation of the outline model's section; null without the outline model, for a missing
/// line or outline, or when memory runs out. Options null: the defaults.
DWQBTRI* Build_VIRE_Outline_Triangulation(int force_point_kind, double y_F, double z_F, int axis_kind,
                                          double axis_angle, int pole_kind, double y_P, double z_P,
                                          const DWQBTRI_OPTIONS* options);
/// The triangulation for forces at the centroid along the axes at the absolute angle (rad, from the y axis),
/// warping about the shear centre. A section's forces come along the principal axes of its values as given
/// (Cur_VIRE_Section.values.alpha), which need not be those the outline model finds: an equal angle's outline
/// has them at -45° with I_u the minor moment where the library has +45° with I_u the major one, and read in
/// the outline's own axes M_u would bend the angle about its weak axis and V_v take the flows of V_u.
DWQBTRI* Build_VIRE_Outline_Triangulation_in_Axes(double angle, const DWQBTRI_OPTIONS* options);
/// Frees the arrays and the record; null is ignored.
void Free_DWQBTRI(DWQBTRI* triangulation);

/// Node stresses (sigma, tau, sigma_v = sqrt(sigma2 + 3 tau2)) for the forces. 0 for a null argument.
int Calc_DWQBTRI_Node_Stresses(const DWQBTRI_NODE* node, const VIRE_FORCES* forces, double out[3]);
/// Extremes of (sigma, tau, sigma_v) over all nodes; each triple may be null. 0 (triples zeroed) for a null
/// triangulation or forces, or a missing node array.
int Calc_VIRE_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQBTRI* triangulation, const VIRE_FORCES* forces,
                                                  double minimum[3], double maximum[3]);
/// The same over the nodes of one line, by its id or by its position in the packed line list.
int Calc_DWQBTRI_Line_Stress_Range(const DWQBTRI* triangulation, int line_id, const VIRE_FORCES* forces,
                                   double minimum[3], double maximum[3]);
int Calc_DWQBTRI_Line_Index_Stress_Range(const DWQBTRI* triangulation, int line_index, const VIRE_FORCES* forces,
                                         double minimum[3], double maximum[3]);

/// Steps of the build (each returns a node index, -1 on failure, or 1 / 0).
int Add_DWQBTRI_Outline_Node(DWQBTRI* tri, int line_index, int line_id, const VIRE_OUTLINE_PIECE* piece, double s,
                             const DWQBTRI_STRESS_FRAME& frame);
int Add_DWQBTRI_Line_Node(DWQBTRI* tri, int line_index, int line_id, const VIRE_LINE* line, double s, double q,
                          const DWQBTRI_STRESS_FRAME& frame);
int Add_DWQBTRI_Triangle(DWQBTRI* tri, int line_index, int line_id, int n1, int n2, int n3);
int Add_DWQBTRI_Refined_Triangle(DWQBTRI* tri, int line_index, int line_id, int n1, int n2, int n3, int refinement,
                                 const DWQBTRI_STRESS_FRAME& frame);

/// Node slots of a strip: A start, middle start, B start, A end, middle end, B end; -1 means to be created.
struct DWQBTRI_STRIP_SLOTS
{
    int a_start, m_start, b_start;
    int a_end, m_end, b_end;
};

/// Meshes the strip between piece A (running from the strip's start to its end) and piece B (running back),
/// either of which may be null. 1, or 0 on a failed node or triangle or a required slot left empty.
int Triangulate_DWQBTRI_Strip(const VIRE_LINE* line, int line_index, int line_id, DWQBTRI* tri,
                              const DWQBTRI_STRESS_FRAME& frame, DWQBTRI_STRIP_SLOTS* slots,
                              const VIRE_OUTLINE_PIECE* piece_a, const VIRE_OUTLINE_PIECE* piece_b, int min_stations,
                              int max_stations, int refinement);
