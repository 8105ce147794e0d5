#pragma once
// The plate element types and their point rules. Each type names its number of nodes, its
// formulation and the rule each operation uses; each rule names its points, whether they carry
// weights, and the field and geometry functions evaluated there. The values at the points are
// computed from the shape functions, not stored.

#include <array>
#include <span>

enum ELEMENT_FORMULATION
{
    FORMULATION_DISCRETE_KIRCHHOFF = 1, ///< quadratic rotation field tied to a cubic edge deflection
    FORMULATION_REISSNER_MINDLIN = 2,   ///< assumed transverse shear strains
};

/// One row of the element-type table; the rule columns index INTEGRATION_RULE_TABLE from 1.
struct ELEMENT_TYPE_ROW
{
    int Nodes;
    int Plane_Dimension;
    int Formulation;
    int Result_Rule;    ///< result points: resultants, shear from nodal moments, curvatures
    int Stiffness_Rule; ///< also the points of the plastic correction
    int Shear_Rule;     ///< transverse shear, Reissner-Mindlin types only
    int Spare_Rules[2]; ///< read by no operation
    int Shape_Value_Rule;
    int Moment_Rule; ///< where the moments are taken for the Kirchhoff shear forces
    int Moment_Interpolation_Rule;
};

/// Types 1 to 8. Types 7 and 8 repeat 3 and 4; 5 and 6 differ from 3 and 4 only in their result
/// points, whose rules 28 and 27 carry tabulated values of their own.
inline constexpr std::array<ELEMENT_TYPE_ROW, 8> ELEMENT_TYPE_TABLE = {{
    {3, 2, 2, 15, 5, 4, {21, 4}, 4, 15, 15},
    {4, 2, 2, 6, 7, 7, {22, 7}, 7, 6, 6},
    {3, 2, 1, 19, 17, 21, {23, 25}, 4, 19, 3},
    {4, 2, 1, 20, 18, 22, {24, 26}, 7, 20, 6},
    {3, 2, 1, 28, 17, 21, {23, 25}, 4, 28, 3},
    {4, 2, 1, 27, 18, 22, {24, 26}, 7, 27, 6},
    {3, 2, 1, 19, 17, 21, {23, 25}, 4, 19, 3},
    {4, 2, 1, 20, 18, 22, {24, 26}, 7, 20, 6},
}};

/// The row of a type 1..8, or null.
const ELEMENT_TYPE_ROW* Element_Type_Row(int type);

enum RULE_POINTS
{
    POINTS_GAUSS_LINE_2,   ///< -1/sqrt 3, +1/sqrt 3
    POINTS_GAUSS_LINE_3,   ///< -sqrt 0.6, 0, +sqrt 0.6
    POINTS_TRIANGLE_NODES, ///< the three corners (or six nodes)
    POINTS_TRIANGLE_INNER, ///< area coordinates (1/6, 1/6, 2/3), (2/3, 1/6, 1/6), (1/6, 2/3, 1/6)
    POINTS_CENTROID,       ///< the triangle's centroid
    POINTS_QUAD_NODES,     ///< the four corners (or eight nodes)
    POINTS_GAUSS_2X2,      ///< (-+1/sqrt 3, -+1/sqrt 3) in node order
    POINTS_RADON_7,        ///< Radon's 7-point rule of degree 5
    POINTS_GAUSS_3X3,      ///< xi varying fastest
    POINTS_OWN_TABLES,     ///< mixed or tabulated values of their own, not given
};

enum RULE_FUNCTIONS
{
    FUNCTIONS_LINE_2,
    FUNCTIONS_LINE_3,
    FUNCTIONS_TRIANGLE_3,
    FUNCTIONS_TRIANGLE_6,
    FUNCTIONS_QUAD_4,
    FUNCTIONS_QUAD_8,
    FUNCTIONS_TABULATED, ///< values of its own, not the plain shape functions
};

struct INTEGRATION_RULE
{
    int Point_Count;
    int Points;    ///< RULE_POINTS
    bool Weighted; ///< false: an evaluation rule without weights
    int Field;     ///< RULE_FUNCTIONS of the field
    int Geometry;  ///< RULE_FUNCTIONS of the geometry (the Jacobian)
};

/// Rules 1 to 31 (index rule - 1).
inline constexpr std::array<INTEGRATION_RULE, 31> INTEGRATION_RULE_TABLE = {{
    {2, POINTS_GAUSS_LINE_2, true, FUNCTIONS_LINE_2, FUNCTIONS_LINE_2},
    {3, POINTS_GAUSS_LINE_3, true, FUNCTIONS_LINE_3, FUNCTIONS_LINE_3},
    {3, POINTS_TRIANGLE_NODES, false, FUNCTIONS_TRIANGLE_3, FUNCTIONS_TRIANGLE_3},
    {3, POINTS_TRIANGLE_INNER, true, FUNCTIONS_TRIANGLE_3, FUNCTIONS_TRIANGLE_3},
    {1, POINTS_CENTROID, true, FUNCTIONS_TRIANGLE_3, FUNCTIONS_TRIANGLE_3},
    {4, POINTS_QUAD_NODES, false, FUNCTIONS_QUAD_4, FUNCTIONS_QUAD_4},
    {4, POINTS_GAUSS_2X2, true, FUNCTIONS_QUAD_4, FUNCTIONS_QUAD_4},
    {4, POINTS_GAUSS_2X2, true, FUNCTIONS_QUAD_4, FUNCTIONS_QUAD_4},
    {6, POINTS_TRIANGLE_NODES, false, FUNCTIONS_TRIANGLE_6, FUNCTIONS_TRIANGLE_6},
    {7, POINTS_RADON_7, true, FUNCTIONS_TRIANGLE_6, FUNCTIONS_TRIANGLE_6},
    {3, POINTS_TRIANGLE_INNER, true, FUNCTIONS_TRIANGLE_6, FUNCTIONS_TRIANGLE_6},
    {8, POINTS_QUAD_NODES, false, FUNCTIONS_QUAD_8, FUNCTIONS_QUAD_8},
    {9, POINTS_GAUSS_3X3, true, FUNCTIONS_QUAD_8, FUNCTIONS_QUAD_8},
    {4, POINTS_GAUSS_2X2, true, FUNCTIONS_QUAD_8, FUNCTIONS_QUAD_8},
    {1, POINTS_CENTROID, false, FUNCTIONS_TRIANGLE_3, FUNCTIONS_TRIANGLE_3},
    {4, POINTS_QUAD_NODES, false, FUNCTIONS_QUAD_4, FUNCTIONS_QUAD_4},
    {7, POINTS_RADON_7, true, FUNCTIONS_TRIANGLE_6, FUNCTIONS_TRIANGLE_3},
    {4, POINTS_GAUSS_2X2, true, FUNCTIONS_QUAD_8, FUNCTIONS_QUAD_4},
    {3, POINTS_TRIANGLE_NODES, false, FUNCTIONS_TRIANGLE_6, FUNCTIONS_TRIANGLE_3},
    {4, POINTS_QUAD_NODES, false, FUNCTIONS_QUAD_8, FUNCTIONS_QUAD_4},
    {7, POINTS_OWN_TABLES, true, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {4, POINTS_OWN_TABLES, true, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {7, POINTS_OWN_TABLES, true, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {9, POINTS_OWN_TABLES, true, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {7, POINTS_OWN_TABLES, true, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {4, POINTS_OWN_TABLES, true, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {4, POINTS_QUAD_NODES, false, FUNCTIONS_TABULATED, FUNCTIONS_QUAD_4},
    {3, POINTS_TRIANGLE_NODES, false, FUNCTIONS_TABULATED, FUNCTIONS_TRIANGLE_3},
    {6, POINTS_OWN_TABLES, false, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {8, POINTS_OWN_TABLES, false, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
    {4, POINTS_OWN_TABLES, false, FUNCTIONS_TABULATED, FUNCTIONS_TABULATED},
}};

/// Whether the values of a rule's field functions follow from the shape functions (false for the
/// rules with tabulated values of their own, which the types 5 and 6 need for their results).
bool Rule_Values_Are_Known(int rule);

/// The geometric shape-function values at each point of the type's shape-value rule, the points
/// stride apart in out (at least nodes values each); count receives the number of points.
/// Returns 0, or 1 for a type outside 1..8.
int Get_Rule_Shape_Values(int type, int stride, std::span<double> out, int& count);
