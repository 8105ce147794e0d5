#pragma once
// Elasto-plastic plate bending: an elastic - perfectly plastic layer of thickness t under
// plane stress with the von Mises condition. The stress direction through the thickness is
// the elastic one, so yielding spreads from both faces and leaves an elastic core of
// half-depth z_e. The yield strength is reduced for the transverse shear force
// (f_red = f_y sqrt(1 - rho²), rho = |q| / (t f_y/sqrt 3)), but not below f_y,min.
//
// Curvature values are c = -1000 (beta_x,x, beta_y,y, beta_x,y + beta_y,x), so that
// 0.001 c = -kappa.

#include "plate_fe/elements/plate_element.h"

#include <array>
#include <span>

using CURVATURE_VALUES = std::array<double, 3>;
using MOMENT_VALUES = std::array<double, 3>; ///< m_x, m_y, m_xy

/// Per-node plastic record.
struct PLASTIC_NODE_STATE
{
    double Edge_Strain = 0.0;       ///< largest extreme-fibre strain magnitude, per mille
    double Shear_Utilisation = 0.0; ///< rho
    double Plastic_Depth = 0.0;     ///< J = 1 - 2 z_e / t
};

enum PLASTIC_ERROR
{
    PLASTIC_OK = 0,
    PLASTIC_CURVATURE_FAILED = 1,
    PLASTIC_TANGENT_FAILED = 2,
    PLASTIC_FORCE_FAILED = 3,
    PLASTIC_TRANSFORM_FAILED = 4,
};

/// Extreme-fibre strain in per mille: the larger magnitude of the two principal values of
/// -kappa, times t/2, times 1000 (bending of either sign counts alike).
double Calc_Edge_Strain(const CURVATURE_VALUES& c, double thickness);

/// Values at the four points of a type-4 element: its corners (the result points) or its 2 x 2
/// stiffness points, in node order.
using POINT_CURVATURES = std::array<CURVATURE_VALUES, 4>;
using POINT_MOMENTS = std::array<MOMENT_VALUES, 4>;
/// Tangent correction of each stiffness point, packed 3 x 3: c11, c12, c22, c13, c23, c33.
using POINT_TANGENTS = std::array<std::array<double, 6>, 4>;
/// beta_x, beta_y at the 8 rotation-field nodes.
using ROTATION_VALUES = std::array<double, ROTATION_FIELD_VALUES>;

/// Curvature values at the four corners of a type-4 element. Returns false on a geometry failure.
bool Calc_Corner_Curvatures(const ELEMENT_XY& xy, const ELEMENT_VECTOR& u, POINT_CURVATURES& c);
/// The curvature operators at the four corners of a cell, for every element of that cell on the regular mesh.
struct CORNER_CURVATURE_OPERATORS
{
    std::array<CURVATURE_OPERATOR, 4> Bt{};
};
bool Build_Corner_Curvature_Operators(const ELEMENT_XY& xy, CORNER_CURVATURE_OPERATORS& ops);
/// Calc_Corner_Curvatures with the cell's operators given: the same values.
void Calc_Corner_Curvatures_with(const CORNER_CURVATURE_OPERATORS& ops, const ELEMENT_VECTOR& u, POINT_CURVATURES& c);
/// The same at the 2 x 2 stiffness points.
bool Calc_Curvatures_at_Stiffness_Points(const ELEMENT_XY& xy, const ELEMENT_VECTOR& u, POINT_CURVATURES& c);
/// Curvature values at the corners from given rotation-field values. Returns an ELEMENT_ERROR.
int Calc_Curvatures_at_Result_Points(const ELEMENT_XY& xy, const ROTATION_VALUES& beta, POINT_CURVATURES& c);

/// Elastic moments of one node; false (and zero moments) when t <= 0.
bool Calc_Elastic_Moments(const PLATE_MATERIAL& material, const CURVATURE_VALUES& c, MOMENT_VALUES& m);

/// Adds the plastic moment correction to m and writes the node's record. Returns false when
/// the node cannot carry its shear or has no strength (no correction then).
bool Eval_Node_Plastic_State(const PLATE_MATERIAL& material, const CURVATURE_VALUES& c, double q_x, double q_y,
                             MOMENT_VALUES& m, PLASTIC_NODE_STATE& state);

/// Elastic moments with zero shear at the corners from their curvature values; false when t <= 0.
bool Calc_Moments_from_Curvatures(const PLATE_MATERIAL& material, const POINT_CURVATURES& c, CORNER_RESULTANTS& r);

/// Per corner of a type-4 element with the centre shear (the mean of the corners' q_x, q_y):
/// the plastic moment correction added to moments, and the record (edge strain, shear
/// utilisation, depth of plastification). Returns whether a corner yields; status 1 when the
/// curvatures could not be formed.
bool Eval_Element_Plastic_State(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const ELEMENT_VECTOR& u,
                                const CORNER_RESULTANTS& results, std::array<MOMENT_VALUES, 4>& moments,
                                std::array<PLASTIC_NODE_STATE, 4>& states, int& status);

/// Tangent correction sum_p w_p det J_p share (B_p T)^T C_p (B_p T) over the stiffness points, on
/// the 12 element dofs: B_p the curvature operator of the rotation field, T its transform.
/// Points with a zero correction are passed over. False on a geometry failure.
bool Calc_Tangent_Correction_Stiffness(const ELEMENT_XY& xy, const FIELD_TRANSFORM& transform,
                                       const POINT_TANGENTS& tangents, double share, PACKED_ELEMENT_MATRIX& k);
/// Internal-force correction -sum_p w_p det J_p share (B_p T)^T dm_p on the 12 element dofs.
bool Calc_Moment_Correction_Forces(const ELEMENT_XY& xy, const FIELD_TRANSFORM& transform,
                                   const POINT_MOMENTS& corrections, double share, ELEMENT_VECTOR& f);

struct PLASTIC_CORRECTION
{
    bool Plastic = false; ///< some stiffness point yields; K and F are written only then
    int Error = PLASTIC_OK;
    PACKED_ELEMENT_MATRIX K{};
    ELEMENT_VECTOR F{}; ///< internal-force correction -int B^T dm
};

/// Correction of a type-4 element for yielding at its stiffness points from their curvature
/// values; (q_x, q_y) the shear at the centre, share the element's stiffness factor.
void Calc_Plastic_Plate_Correction(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const POINT_CURVATURES& c,
                                   double q_x, double q_y, double share, PLASTIC_CORRECTION& out);

/// The same from the element displacements, with the centre shear given.
void Calc_Element_Plastic_Correction_Ex(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const ELEMENT_VECTOR& u,
                                        double q_x, double q_y, double share, PLASTIC_CORRECTION& out);

/// Curvature operators B T (3 x 12) of a type-4 element and their Jacobian determinants at its 2 x 2 stiffness points.
/// The plate solver's elements are all the same rectangle, so it forms them once for every element.
struct PLASTIC_POINT_OPERATORS
{
    std::array<CURVATURE_OPERATOR, 4> Bt{};
    std::array<double, 4> Det_J{};
};

/// The operators of the element with corners xy; false on a geometry failure.
bool Build_Plastic_Point_Operators(const ELEMENT_XY& xy, PLASTIC_POINT_OPERATORS& ops);

/// Calc_Element_Plastic_Correction_Ex with the element's operators given.
void Calc_Element_Plastic_Correction_at(const PLASTIC_POINT_OPERATORS& ops, const PLATE_MATERIAL& material,
                                        const ELEMENT_VECTOR& u, double q_x, double q_y, double share,
                                        PLASTIC_CORRECTION& out);

/// The same with the centre shear as the mean of the four corners' q_x, q_y.
void Calc_Element_Plastic_Correction(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const ELEMENT_VECTOR& u,
                                     const CORNER_RESULTANTS& corners, double share, PLASTIC_CORRECTION& out);
