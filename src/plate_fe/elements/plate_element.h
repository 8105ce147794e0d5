#pragma once
// Four-node Discrete Kirchhoff plate-bending quadrilateral (element type 4, and 8 alike);
// the entry points also serve the types of other_plate_elements.h.
//
// Degrees of freedom, three per node, node by node: deflection w, then the slopes
// theta_x, theta_y (theta_x = dw/dx in the Kirchhoff limit). The rotation field beta is
// quadratic (8-node serendipity: corner values theta, midside values tied to the cubic
// Hermite deflection of each edge); bending energy 1/2 int kappa^T C_b kappa with
// kappa = (beta_x,x, beta_y,y, beta_x,y + beta_y,x) and C_b = D [[1, nu, 0], [nu, 1, 0],
// [0, 0, (1 - nu)/2]]. There is no transverse-shear energy; shear forces follow from
// equilibrium of the moments: q_x = m_x,x + m_xy,y, q_y = m_xy,x + m_y,y.
//
// Element matrices are symmetric and packed: the upper triangle column by column,
// entry (i, j), i <= j (0-based), at j (j + 1)/2 + i. Errors: 0 success,
// ELEMENT_BAD_TYPE, ELEMENT_BAD_GEOMETRY (Jacobian not positive, zero-length edge),
// ELEMENT_BAD_MODE, ELEMENT_NO_RESULT_TABLES.

#include "plate_fe/elements/element_kernels.h"

#include <array>

struct PLATE_MATERIAL
{
    double E = 0.0;         ///< modulus of elasticity, kN/cm²
    double Nu = 0.0;        ///< Poisson's ratio
    double Thickness = 0.0; ///< plate thickness t, cm
    double F_y = 0.0;       ///< yield strength, kN/cm²
    double F_y_Min = 0.0;   ///< lower bound of the shear-reduced yield strength, kN/cm²
};

enum ELEMENT_ERROR
{
    ELEMENT_OK = 0,
    ELEMENT_BAD_TYPE = 1,
    ELEMENT_BAD_GEOMETRY = 2,
    ELEMENT_BAD_MODE = 3,
    /// Types 5 and 6: their result points carry tabulated field values of their own that are not
    /// known here, so they give stiffness, transforms and shear but no resultants.
    ELEMENT_NO_RESULT_TABLES = 4,
};

/// The element type the plate solver uses; types 6 and 8 are the same element (6 with result
/// points of its own).
inline constexpr int DISCRETE_KIRCHHOFF_QUAD = 4;

inline constexpr int ELEMENT_NODES = 4;
inline constexpr int ELEMENT_DOFS = 12;
inline constexpr int ROTATION_FIELD_NODES = 8;
inline constexpr int ROTATION_FIELD_VALUES = 2 * ROTATION_FIELD_NODES;
inline constexpr int DEFLECTION_FIELD_POINTS = 12;
inline constexpr int PACKED_12 = ELEMENT_DOFS * (ELEMENT_DOFS + 1) / 2;

using ELEMENT_XY = std::array<double, 2 * ELEMENT_NODES>; ///< x1, y1, ..., x4, y4 counter-clockwise
using ELEMENT_VECTOR = std::array<double, ELEMENT_DOFS>;
using PACKED_ELEMENT_MATRIX = std::array<double, PACKED_12>;
/// Column-major map from the 12 element dofs to a sampled field of up to 16 rows.
using FIELD_TRANSFORM = std::array<double, ROTATION_FIELD_VALUES * ELEMENT_DOFS>;

/// Moments and shear forces at one result point (kNcm/cm, kN/cm).
struct PLATE_RESULTANTS
{
    double M_x = 0.0, M_y = 0.0, M_xy = 0.0, Q_x = 0.0, Q_y = 0.0;
};

using CORNER_RESULTANTS = std::array<PLATE_RESULTANTS, ELEMENT_NODES>;

inline constexpr int Packed_Index(int i, int j)
{
    return i <= j ? j * (j + 1) / 2 + i : i * (i + 1) / 2 + j;
}

/// Transformation mode of Build_Plate_Field_Transform.
enum FIELD_MODE
{
    ROTATION_FIELD = 1,     ///< 16 rows: beta_x, beta_y at the 8 rotation-field nodes
    DEFLECTION_FIELD = 2,   ///< 12 rows: w at the corners and edge third points
    SHEAR_STRAIN_FIELD = 3, ///< Reissner-Mindlin types only; not available for type 4
};

int Build_Plate_Field_Transform(int type, const ELEMENT_XY& xy, int mode, FIELD_TRANSFORM& t);

int Calc_Plate_Element_Stiffness(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                 PACKED_ELEMENT_MATRIX& k);

/// Moments at the four corners from the displacements, with the shear forces of the
/// corner moments (equilibrium through the bilinear geometry functions).
int Calc_Plate_Element_Resultants(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                  const ELEMENT_VECTOR& u, CORNER_RESULTANTS& r);

/// Shear forces q_x, q_y at the corners from given nodal moments (the Q fields of m are ignored
/// on input and written on output).
int Calc_Shear_from_Nodal_Moments(int type, const ELEMENT_XY& xy, CORNER_RESULTANTS& m);

/// The x and y derivatives of the four bilinear shape functions at each corner of a four-node element, for every
/// element of that cell on the regular mesh.
struct CORNER_SHAPE_DERIVATIVES
{
    std::array<std::array<double, 2 * ELEMENT_NODES>, 4> Global{};
};
/// Returns an ELEMENT_ERROR.
int Build_Corner_Shape_Derivatives(const ELEMENT_XY& xy, CORNER_SHAPE_DERIVATIVES& d);
/// Calc_Shear_from_Nodal_Moments of the supported four-node type with the cell's derivatives given: the same values.
void Calc_Shear_from_Nodal_Moments_with(const CORNER_SHAPE_DERIVATIVES& d, CORNER_RESULTANTS& m);

/// Derivatives of the rotation-field functions with respect to x and y at a reference point
/// (xi, eta in [-1, 1]), and the Jacobian determinant there. Returns ELEMENT_BAD_GEOMETRY when
/// the determinant is not positive.
struct FIELD_GRADIENTS
{
    std::array<double, ROTATION_FIELD_NODES> D_x{}, D_y{};
    double Det_J = 0.0;
};
int Calc_Field_Gradients(const ELEMENT_XY& xy, double xi, double eta, FIELD_GRADIENTS& g);

/// Curvatures (kappa_x, kappa_y, kappa_xy) per element dof at one point, dof by dof.
using CURVATURE_OPERATOR = std::array<double, 3 * ELEMENT_DOFS>;
/// The curvature operator kappa = B beta at a point, mapped to the element dofs: B T.
void Calc_Curvature_Operator(const FIELD_GRADIENTS& g, const FIELD_TRANSFORM& t, CURVATURE_OPERATOR& bt);

/// What Calc_Plate_Element_Resultants of the supported four-node type forms of the geometry alone: the curvature
/// operators at the four corners and the corner shape derivatives, for every element of that cell on the regular
/// mesh.
struct CORNER_RESULTANT_OPERATORS
{
    std::array<CURVATURE_OPERATOR, 4> Curvature{};
    CORNER_SHAPE_DERIVATIVES Shape;
};
/// Returns an ELEMENT_ERROR: those of Calc_Plate_Element_Resultants, and ELEMENT_BAD_TYPE for the other types.
int Build_Corner_Resultant_Operators(int type, const ELEMENT_XY& xy, CORNER_RESULTANT_OPERATORS& operators);
/// Calc_Plate_Element_Resultants of the supported four-node type with the cell's operators given: the same values.
void Calc_Plate_Element_Resultants_with(const CORNER_RESULTANT_OPERATORS& operators, const PLATE_MATERIAL& material,
                                        const ELEMENT_VECTOR& u, CORNER_RESULTANTS& r);

/// Reference points of the stiffness rule (2 x 2 Gauss, node order) and the corners.
struct REFERENCE_POINT
{
    double Xi, Eta, Weight;
};
extern const std::array<REFERENCE_POINT, 4> STIFFNESS_POINTS;
extern const std::array<REFERENCE_POINT, 4> CORNER_POINTS;

/// The upper triangle of a packed (column by column) matrix repacked row by row, as the
/// skyline assembly expects.
void Repack_Element_Matrix(const PACKED_ELEMENT_MATRIX& column_packed, PACKED_ELEMENT_MATRIX& row_packed);
