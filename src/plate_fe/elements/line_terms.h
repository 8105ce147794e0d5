#pragma once
// Line loads and line stiffeners on one straight segment inside a four-node plate element
// (type 4, Discrete Kirchhoff, or type 2, Reissner-Mindlin):
// the consistent load vector of a linearly varying line load, and the stiffness of an
// Euler-Bernoulli beam along the segment tied to the plate's deflection and rotation fields.

#include "plate_fe/elements/plate_element.h"

/// End points of the segment in the cell's unit-square coordinates (0..1 along x and y).
struct LINE_SEGMENT
{
    double Xi_A = 0.0, Eta_A = 0.0, Xi_B = 0.0, Eta_B = 0.0;
};

struct SEGMENT_RECORD
{
    double Length = 0.0;         ///< l > 0, cm
    double E_x = 0.0, E_y = 0.0; ///< unit direction in plate coordinates
    double EI = 0.0;             ///< bending stiffness of the beam, kNcm²
    double Line_Spring = 0.0;    ///< k_s: line spring on the shear strains per unit length (type 2 only)
};

/// Shape-function sets on the unit square, each function 1 at its own node.
enum SHAPE_SET
{
    FE_POLYNOM_QUAD4,  ///< bilinear: (0,0), (1,0), (1,1), (0,1)
    FE_POLYNOM_QUAD8,  ///< quadratic serendipity, corner and midside nodes counter-clockwise
    FE_POLYNOM_QUAD12, ///< cubic serendipity, corner and edge third points counter-clockwise
};

/// Value of function `function` (0-based) of the set at (x, y); 0 beyond the set.
double Eval_Shape_Function(SHAPE_SET set, int function, double x, double y);

/// Consistent element load vector of the load q(s) = q_start + s (q_end - q_start) along the segment.
int Calc_Line_Load_Vector(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record,
                          double q_start, double q_end, ELEMENT_VECTOR& f);

/// The stiffness B^T K_beam B of an Euler-Bernoulli beam along the segment on the element dofs
/// (overwrites k), B taking w and the slope along the segment at both ends from the element's
/// deflection and rotation fields.
int Calc_Embedded_Beam_Stiffness(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                                 const SEGMENT_RECORD& record, PACKED_ELEMENT_MATRIX& k);

/// The beam's stiffness B^T K_beam B on the element dofs (overwrites k); for type 2 also the
/// line spring on the shear strains.
int Add_Line_Stiffener_Stiffness(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                                 const SEGMENT_RECORD& record, PACKED_ELEMENT_MATRIX& k);
