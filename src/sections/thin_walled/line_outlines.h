#pragma once
// Outlines of the plate lines of the current thin-walled section, with fillets between plates, rounded plate
// corners at free ends and oblique end cuts. Needs the winged-edge topology (the lines meeting at each node in
// angular order). Corner points are intersections of faces and offset faces, solved as two equations in two
// unknowns by Powell's hybrid method.
//
// A fault never stops the builder: it is printed, and the pieces are made by a simpler rule (a failed face
// intersection falls back to the mitre cut, a failed fillet or rounding to the sharp corner, a failed oblique
// end cut to the square one). Only a topology fault leaves pieces of a line unset; the builder then reports it.

#include "sections/thin_walled/thin_walled_section.h"

/// Builds the ten outline pieces of every line. Returns 0, or the number of lines whose outline stayed open.
int Set_Line_Outlines();

/// The corner pieces of one corner at a node: L1 arrives at the node (its face runs into it), L2 leaves it.
/// Either may be null (a free end); both null does nothing. Side code 5 names the piece pair on face q = -1
/// (k0/k1 or k3/k4), 10 the pair on face q = +1 (k5/k6 or k8/k9).
void Line_Outline(const VIRE_NODE* node, VIRE_LINE* L1, int code1, VIRE_OUTLINE_PIECE* first1,
                  VIRE_OUTLINE_PIECE* second1, VIRE_LINE* L2, int code2, VIRE_OUTLINE_PIECE* first2,
                  VIRE_OUTLINE_PIECE* second2);

/// Side codes of Line_Outline.
constexpr int Outline_Side_Right = 5; ///< face q = -1
constexpr int Outline_Side_Left = 10; ///< face q = +1

/// Intersects face q of the line with the straight cut through the node perpendicular to the direction a
/// (radians). On success s becomes the line parameter of the intersection and the result is 1; else 0.
int Calc_Line_Node_Rot_Outline(const VIRE_NODE* node, const VIRE_LINE* line, double* s, double a, double q);

/// Solves P_A(sA, qA) = P_B(sB, qB) for two offset curves, from the start values. 1 when solved; the outputs
/// are written in either case.
int Intersect_VIRE_Offset_Curves(const VIRE_LINE_GEOMETRY& A, double qA, const VIRE_LINE_GEOMETRY& B, double qB,
                                 double* sA, double* sB, double start_sA, double start_sB);

/// Keeps the node vertex of a line's outline within its corner points: X ends at the node, Y starts there, p is
/// the line's other node.
void Fit_VIRE_Outline_Node_Vertex(VIRE_OUTLINE_PIECE* X, VIRE_OUTLINE_PIECE* Y, double p_y, double p_z);

/// The points of one valid outline piece in order: its first point, then n = max(1, 2 x its chord count)
/// further points, the last being its second point. The callback receives (y, z, user data).
void Walk_VIRE_Outline_Piece_Points(const VIRE_OUTLINE_PIECE& piece, void (*callback)(double, double, void*),
                                    void* user_data);
