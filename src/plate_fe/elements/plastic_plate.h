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

/// Curvature values at the four corners of a type-4 element. Returns false on a geometry failure.
bool Calc_Corner_Curvatures(const ELEMENT_XY& xy, const ELEMENT_VECTOR& u, std::array<CURVATURE_VALUES, 4>& c);

/// Elastic moments of one node; false (and zero moments) when t <= 0.
bool Calc_Elastic_Moments(const PLATE_MATERIAL& material, const CURVATURE_VALUES& c, MOMENT_VALUES& m);

/// Adds the plastic moment correction to m and writes the node's record. Returns false when
/// the node cannot carry its shear or has no strength (no correction then).
bool Eval_Node_Plastic_State(const PLATE_MATERIAL& material, const CURVATURE_VALUES& c, double q_x, double q_y,
                             MOMENT_VALUES& m, PLASTIC_NODE_STATE& state);

struct PLASTIC_CORRECTION
{
    bool Plastic = false; ///< some stiffness point yields; K and F are written only then
    int Error = PLASTIC_OK;
    PACKED_ELEMENT_MATRIX K{};
    ELEMENT_VECTOR F{}; ///< internal-force correction -int B^T dm
};

/// Correction of a type-4 element's tangent stiffness and internal forces for yielding at its
/// 2 x 2 stiffness points; (q_x, q_y) the shear at the centre, share the element's stiffness factor.
void Calc_Element_Plastic_Correction_Ex(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const ELEMENT_VECTOR& u,
                                        double q_x, double q_y, double share, PLASTIC_CORRECTION& out);
