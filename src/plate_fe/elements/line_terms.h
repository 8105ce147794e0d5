#pragma once
// Line loads and line stiffeners on one straight segment inside a four-node plate element
// (type 4, Discrete Kirchhoff, or type 2, Reissner-Mindlin):
// the consistent load vector of a linearly varying line load, and the stiffness of an
// Euler-Bernoulli beam along the segment tied to the plate's deflection and rotation fields.

#include "plate_fe/elements/plate_element.h"

#include <array>
#include <span>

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
    FE_POLYNOM_LINE3,  ///< quadratic Lagrange functions on 0, 1/2, 1 (of x alone)
    FE_POLYNOM_LINE4,  ///< cubic Lagrange functions on 0, 1/3, 2/3, 1 (of x alone)
};

/// Value of function `function` (0-based) of the set at (x, y); 0 beyond the set.
double Eval_Shape_Function(SHAPE_SET set, int function, double x, double y);

/// A polynomial of the given dimension (1: in x; 2: in x and y) and degree p by nested Horner:
/// coefficient block k (k = 0..p) holds the coefficients of y^k, position i in it that of x^i.
double Eval_Tensor_Polynomial(int dimension, int degree, std::span<const double> coefficients, double x, double y);

/// sum_j N_j(x, y) v_j over the functions of the set, v_j the nodal vectors of `components`
/// values one after the other; out receives the components.
void Combine_Polynomial_Field(SHAPE_SET set, int functions, double x, double y, std::span<const double> nodal,
                              int components, std::span<double> out);

/// The same at several points (x, y pairs); out holds the components point by point.
void Interpolate_Polynomial_Field(SHAPE_SET set, int functions, std::span<const double> points,
                                  std::span<const double> nodal, int components, std::span<double> out);

/// w at the segment's start and end from the values of the type's deflection field.
int Eval_Segment_End_Deflections(int type, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record,
                                 std::span<const double> field_values, std::array<double, 2>& w);

/// w at the segment's start and end from the element displacements.
int Eval_Line_Segment_Deflections(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                                  const SEGMENT_RECORD& record, const ELEMENT_VECTOR& u, std::array<double, 2>& w);

/// Adds 1/2 int (c (t.beta')² + d (n.beta')²) ds along the segment, beta' the derivative of the
/// rotation field along it, t = (E_x, E_y), n = (-E_y, E_x), as a packed matrix on the type's
/// rotation-field values (beta_x, beta_y per field node: 16 for type 4, 8 for type 2).
int Add_Line_Rotation_Stiffness(int type, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record, double c, double d,
                                std::span<double> m);

/// Whether the solver writes a dump protocol of its run: never.
void Get_FE_Dump_Switch(int& flag);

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
