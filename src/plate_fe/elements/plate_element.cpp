/*
 * Computes stiffness, corner moments and corner shear forces of a four-node Discrete Kirchhoff
 * plate quadrilateral, and hands the types that Is_Other_Plate_Element accepts to their own
 * routines. A field transform first ties the 12 element dofs to a sampled rotation field; field
 * gradients at a reference point then combine with it into a curvature operator. The stiffness
 * integrates that operator over the Gauss points, while the resultants apply it at the corners and
 * differentiate the corner moments for shear. The Build_ functions depend on geometry alone, so
 * their output can be reused with the _with functions for different displacements and materials.
 * Outputs may be partly written when an error code is returned.
 */
#include "plate_fe/elements/plate_element.h"

#include "plate_fe/elements/element_tables.h"
#include "plate_fe/elements/other_plate_elements.h"

#include <cmath>

namespace {

constexpr double GAUSS_2 = 0.57735026918962576; // 1/sqrt(3)

/// Reference coordinates of the geometric corners.
constexpr std::array<double, 4> CORNER_XI = {-1.0, 1.0, 1.0, -1.0};
// Must keep the counter-clockwise corner order of ELEMENT_XY, because index a selects both the
// shape function and the node coordinates.
constexpr std::array<double, 4> CORNER_ETA = {-1.0, -1.0, 1.0, 1.0};

/// Rotation-field nodes: corner, midside, corner, ... counter-clockwise.
constexpr std::array<double, 8> FIELD_XI = {-1.0, 0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0};
// Field node 2i is corner i and 2i + 1 the midside of the edge from corner i to the next one;
// Rotation_Transform computes its rows from this. Node 7 at (-1, 0), for example, lies between
// corners 3 and 0.
constexpr std::array<double, 8> FIELD_ETA = {-1.0, -1.0, -1.0, 0.0, 1.0, 1.0, 1.0, 0.0};

// Callers rely on this check before they dereference Element_Type_Row(type) without testing for
// null.
bool Is_Known_Type(int type)
{
    return type >= 1 && type <= 8;
}

/// The four-node Discrete Kirchhoff types: 4, and 6 and 8, which share its stiffness rule.
bool Is_Supported_Type(int type)
{
    const ELEMENT_TYPE_ROW* row = Element_Type_Row(type);
    return row != nullptr && row->Nodes == ELEMENT_NODES && row->Formulation == FORMULATION_DISCRETE_KIRCHHOFF;
}

/// Derivatives of the 8-node serendipity functions with respect to xi and eta.
void Serendipity_Derivatives(double xi, double eta, std::array<double, 8>& d_xi, std::array<double, 8>& d_eta)
{
    for (int a = 0; a < 8; ++a) {
        const double xa = FIELD_XI[a];
        const double ya = FIELD_ETA[a];
        // The exact comparisons with zero are reliable because the table holds literal -1, 0 and
        // 1. They separate corners, midsides of the eta = +-1 edges and midsides of the xi = +-1
        // edges.
        if (xa != 0.0 && ya != 0.0) {
            // At its own node a corner function has slope 1.5 in magnitude: for a = 0 at xi = eta
            // = -1 this gives 0.25 * (-1) * 2 * 3 = -1.5.
            d_xi[a] = 0.25 * xa * (1.0 + eta * ya) * (2.0 * xi * xa + eta * ya);
            d_eta[a] = 0.25 * ya * (1.0 + xi * xa) * (xi * xa + 2.0 * eta * ya);
        } else if (xa == 0.0) {
            d_xi[a] = -xi * (1.0 + eta * ya);
            d_eta[a] = 0.5 * ya * (1.0 - xi * xi);
        } else {
            d_xi[a] = 0.5 * xa * (1.0 - eta * eta);
            d_eta[a] = -eta * (1.0 + xi * xa);
        }
    }
}

/// Reference derivatives dN/dxi, dN/deta of the bilinear geometry functions, node by node.
void Bilinear_Derivatives(double xi, double eta, std::array<double, 2 * ELEMENT_NODES>& d)
{
    for (int a = 0; a < ELEMENT_NODES; ++a) {
        d[2 * a] = 0.25 * CORNER_XI[a] * (1.0 + eta * CORNER_ETA[a]);
        d[2 * a + 1] = 0.25 * CORNER_ETA[a] * (1.0 + xi * CORNER_XI[a]);
    }
}

// The row count is the column stride, so a reader must use the same one as the writer. The
// rotation field fills all 16 * 12 entries, whereas the deflection field packs 12 * 12 and leaves
// the last 48 zero.
double& T_At(FIELD_TRANSFORM& t, int row, int column, int rows)
{
    return t[std::size_t(column) * rows + row];
}

// Corner rotations are the nodal slopes. At a midside, the component normal to the edge is the
// mean of the two end slopes, and the component along it is the mid-edge slope of the cubic
// deflection: 1.5 (w_j - w_i) / length minus a quarter of the sum of the end slopes along the
// edge.
int Rotation_Transform(const ELEMENT_XY& xy, FIELD_TRANSFORM& t)
{
    constexpr int rows = ROTATION_FIELD_VALUES;
    t.fill(0.0);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double dx = xy[2 * j] - xy[2 * i];
        const double dy = xy[2 * j + 1] - xy[2 * i + 1];
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length == 0.0) {
            return ELEMENT_BAD_GEOMETRY;
        }
        const double ex = dx / length;
        const double ey = dy / length;
        const int corner_row = 4 * i; // beta_x, beta_y of field node 2i
        T_At(t, corner_row, 3 * i + 1, rows) = 1.0;
        T_At(t, corner_row + 1, 3 * i + 2, rows) = 1.0;
        const int mid_row = 4 * i + 2; // field node 2i + 1, the midside of edge i -> j
        // For an edge of length 2 along x, beta_x is 0.75 (w_j - w_i) - 0.25 (theta_x,i +
        // theta_x,j). The plane w = x then gives 0.75 * 2 - 0.25 * 2 = 1, its exact slope.
        for (const int node : {i, j}) {
            const double w_sign = node == i ? -1.0 : 1.0;
            T_At(t, mid_row, 3 * node, rows) = w_sign * 1.5 * ex / length;
            T_At(t, mid_row, 3 * node + 1, rows) = 0.5 - 0.75 * ex * ex;
            T_At(t, mid_row, 3 * node + 2, rows) = -0.75 * ex * ey;
            T_At(t, mid_row + 1, 3 * node, rows) = w_sign * 1.5 * ey / length;
            T_At(t, mid_row + 1, 3 * node + 1, rows) = -0.75 * ex * ey;
            T_At(t, mid_row + 1, 3 * node + 2, rows) = 0.5 - 0.75 * ey * ey;
        }
    }
    return ELEMENT_OK;
}

/// w at the corners and edge third points by cubic Hermite interpolation along each edge,
/// the end slopes being dx theta_x + dy theta_y.
int Deflection_Transform(const ELEMENT_XY& xy, FIELD_TRANSFORM& t)
{
    constexpr int rows = DEFLECTION_FIELD_POINTS;
    t.fill(0.0);
    // Hermite values at s = 1/3 and 2/3, for instance 1 - 3 s² + 2 s³ = 20/27 at s = 1/3. The
    // slope factors multiply dx and dy, not a unit direction, so the edge length is already
    // included.
    constexpr double near_value[2] = {20.0 / 27.0, 7.0 / 27.0};
    constexpr double near_slope[2] = {4.0 / 27.0, 2.0 / 27.0};
    constexpr double far_slope[2] = {-2.0 / 27.0, -4.0 / 27.0};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double dx = xy[2 * j] - xy[2 * i];
        const double dy = xy[2 * j + 1] - xy[2 * i + 1];
        if (dx == 0.0 && dy == 0.0) {
            return ELEMENT_BAD_GEOMETRY;
        }
        T_At(t, 3 * i, 3 * i, rows) = 1.0;
        for (int third = 0; third < 2; ++third) {
            // Rows run corner i, then the third point nearer i, then the one nearer j. The last
            // edge, from corner 3 back to 0, fills rows 9 to 11.
            const int row = 3 * i + 1 + third;
            T_At(t, row, 3 * i, rows) = near_value[third];
            // By symmetry the far weight is the near weight of the other third point; the pair
            // sums to 1, so a uniform deflection is reproduced.
            T_At(t, row, 3 * j, rows) = near_value[1 - third];
            T_At(t, row, 3 * i + 1, rows) = near_slope[third] * dx;
            T_At(t, row, 3 * i + 2, rows) = near_slope[third] * dy;
            T_At(t, row, 3 * j + 1, rows) = far_slope[third] * dx;
            T_At(t, row, 3 * j + 2, rows) = far_slope[third] * dy;
        }
    }
    return ELEMENT_OK;
}

// Plate rigidity D = E t³ / (12 (1 - nu²)), about 1923 for E = 21000, t = 1, nu = 0.3. The inputs
// are not range-checked here, and nu must differ from +-1.
double Bending_Stiffness(const PLATE_MATERIAL& m)
{
    return m.E * m.Thickness * m.Thickness * m.Thickness / (12.0 * (1.0 - m.Nu * m.Nu));
}

} // namespace

// The weights sum to 4, the area of the reference square.
const std::array<REFERENCE_POINT, 4> STIFFNESS_POINTS = {
    {{-GAUSS_2, -GAUSS_2, 1.0}, {GAUSS_2, -GAUSS_2, 1.0}, {GAUSS_2, GAUSS_2, 1.0}, {-GAUSS_2, GAUSS_2, 1.0}}};
// Zero weights make these points usable for sampling only; a weighted sum over them vanishes.
const std::array<REFERENCE_POINT, 4> CORNER_POINTS = {
    {{-1.0, -1.0, 0.0}, {1.0, -1.0, 0.0}, {1.0, 1.0, 0.0}, {-1.0, 1.0, 0.0}}};

// Geometry is bilinear but the field is quadratic, so the Jacobian comes from the four corner
// functions and is then applied to the eight field functions. D_x and D_y are not written on
// failure.
int Calc_Field_Gradients(const ELEMENT_XY& xy, double xi, double eta, FIELD_GRADIENTS& g)
{
    std::array<double, 2 * ELEMENT_NODES> geometry{};
    Bilinear_Derivatives(xi, eta, geometry);
    std::array<double, 8> d_xi{}, d_eta{};
    Serendipity_Derivatives(xi, eta, d_xi, d_eta);
    std::array<double, 2 * ROTATION_FIELD_NODES> field{}, global{};
    for (int a = 0; a < ROTATION_FIELD_NODES; ++a) {
        field[2 * a] = d_xi[a];
        field[2 * a + 1] = d_eta[a];
    }
    constexpr int PLANE = 2;
    if (Calc_Jacobian_Derivatives(xy, PLANE, ELEMENT_NODES, ROTATION_FIELD_NODES, geometry, field, global, g.Det_J) !=
        0) {
        return ELEMENT_BAD_GEOMETRY;
    }
    for (int a = 0; a < ROTATION_FIELD_NODES; ++a) {
        g.D_x[a] = global[2 * a];
        g.D_y[a] = global[2 * a + 1];
    }
    return ELEMENT_OK;
}

// t must be the ROTATION_FIELD transform: its columns are read with a stride of 16, which would
// misread a deflection transform.
void Calc_Curvature_Operator(const FIELD_GRADIENTS& g, const FIELD_TRANSFORM& t, CURVATURE_OPERATOR& bt)
{
    bt.fill(0.0);
    for (int c = 0; c < ELEMENT_DOFS; ++c) {
        double kx = 0.0, ky = 0.0, kxy = 0.0;
        for (int a = 0; a < ROTATION_FIELD_NODES; ++a) {
            const double bx = t[std::size_t(c) * ROTATION_FIELD_VALUES + 2 * a];
            const double by = t[std::size_t(c) * ROTATION_FIELD_VALUES + 2 * a + 1];
            kx += g.D_x[a] * bx;
            ky += g.D_y[a] * by;
            // This is the full twist beta_x,y + beta_y,x, not half of it; the factor (1 - nu)/2 in
            // the moment law belongs to this definition.
            kxy += g.D_y[a] * bx + g.D_x[a] * by;
        }
        bt[3 * c] = kx;
        bt[3 * c + 1] = ky;
        bt[3 * c + 2] = kxy;
    }
}

int Build_Plate_Field_Transform(int type, const ELEMENT_XY& xy, int mode, FIELD_TRANSFORM& t)
{
    if (!Is_Known_Type(type)) {
        return ELEMENT_BAD_TYPE;
    }
    if (Is_Other_Plate_Element(type)) {
        return Build_Other_Field_Transform(type, xy, mode, t);
    }
    if (mode == SHEAR_STRAIN_FIELD && Is_Supported_Type(type)) {
        return ELEMENT_BAD_MODE;
    }
    // The mode is tested before the formulation, so a bad mode is reported first when both are
    // wrong.
    if (mode != ROTATION_FIELD && mode != DEFLECTION_FIELD) {
        return ELEMENT_BAD_MODE;
    }
    if (!Is_Supported_Type(type)) {
        return ELEMENT_BAD_TYPE;
    }
    return mode == ROTATION_FIELD ? Rotation_Transform(xy, t) : Deflection_Transform(xy, t);
}

int Calc_Plate_Element_Stiffness(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                 PACKED_ELEMENT_MATRIX& k)
{
    if (Is_Other_Plate_Element(type)) {
        return Calc_Other_Element_Stiffness(type, xy, material, k);
    }
    FIELD_TRANSFORM t{};
    // This call also rejects unknown types, which have not been checked up to here.
    if (const int error = Build_Plate_Field_Transform(type, xy, ROTATION_FIELD, t); error != ELEMENT_OK) {
        return error;
    }
    const double d = Bending_Stiffness(material);
    const double c[3][3] = {
        {d, material.Nu * d, 0.0}, {material.Nu * d, d, 0.0}, {0.0, 0.0, 0.5 * (1.0 - material.Nu) * d}};
    // Points accumulate into k, so it must start at zero. If a later point fails, k holds a
    // partial sum and must not be used.
    k.fill(0.0);
    for (const REFERENCE_POINT& p : STIFFNESS_POINTS) {
        FIELD_GRADIENTS g;
        if (const int error = Calc_Field_Gradients(xy, p.Xi, p.Eta, g); error != ELEMENT_OK) {
            return error;
        }
        CURVATURE_OPERATOR bt{};
        Calc_Curvature_Operator(g, t, bt);
        const double factor = p.Weight * g.Det_J;
        for (int j = 0; j < ELEMENT_DOFS; ++j) {
            double cb[3];
            for (int r = 0; r < 3; ++r) {
                // C_b times column j of the operator, formed once and reused for the rows i <= j.
                cb[r] = c[r][0] * bt[3 * j] + c[r][1] * bt[3 * j + 1] + c[r][2] * bt[3 * j + 2];
            }
            // Only the upper triangle is summed; entry (1, 2), for example, goes to position 2 * 3
            // / 2 + 1 = 4.
            for (int i = 0; i <= j; ++i) {
                k[Packed_Index(i, j)] += factor * (bt[3 * i] * cb[0] + bt[3 * i + 1] * cb[1] + bt[3 * i + 2] * cb[2]);
            }
        }
    }
    return ELEMENT_OK;
}

int Calc_Plate_Element_Resultants(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                  const ELEMENT_VECTOR& u, CORNER_RESULTANTS& r)
{
    // The type test must come first, since the row is dereferenced next. Types without known
    // result values skip this branch, so that the builder below returns their error code.
    if (Is_Known_Type(type) && Rule_Values_Are_Known(Element_Type_Row(type)->Result_Rule) &&
        Is_Other_Plate_Element(type)) {
        return Calc_Other_Element_Resultants(type, xy, material, u, r);
    }
    CORNER_RESULTANT_OPERATORS operators;
    if (const int error = Build_Corner_Resultant_Operators(type, xy, operators); error != ELEMENT_OK) {
        return error;
    }
    Calc_Plate_Element_Resultants_with(operators, material, u, r);
    return ELEMENT_OK;
}

int Build_Corner_Resultant_Operators(int type, const ELEMENT_XY& xy, CORNER_RESULTANT_OPERATORS& operators)
{
    if (!Is_Known_Type(type)) {
        return ELEMENT_BAD_TYPE;
    }
    // Tested before the other-element check, so a type lacking result values gets
    // ELEMENT_NO_RESULT_TABLES rather than ELEMENT_BAD_TYPE.
    if (!Rule_Values_Are_Known(Element_Type_Row(type)->Result_Rule)) {
        return ELEMENT_NO_RESULT_TABLES;
    }
    if (Is_Other_Plate_Element(type)) {
        return ELEMENT_BAD_TYPE;
    }
    FIELD_TRANSFORM t{};
    if (const int error = Build_Plate_Field_Transform(type, xy, ROTATION_FIELD, t); error != ELEMENT_OK) {
        return error;
    }
    for (int corner = 0; corner < 4; ++corner) {
        FIELD_GRADIENTS g;
        // Sampling at the corners is stricter than at the Gauss points: a quadrilateral with a
        // straight 180 degree corner has a zero determinant there and fails, although its
        // stiffness can still be formed.
        if (const int error = Calc_Field_Gradients(xy, CORNER_XI[corner], CORNER_ETA[corner], g); error != ELEMENT_OK) {
            return error;
        }
        Calc_Curvature_Operator(g, t, operators.Curvature[std::size_t(corner)]);
    }
    // The field transform holds only for the supported type, so the shear's own check of the type has passed.
    return Build_Corner_Shape_Derivatives(xy, operators.Shape);
}

void Calc_Plate_Element_Resultants_with(const CORNER_RESULTANT_OPERATORS& operators, const PLATE_MATERIAL& material,
                                        const ELEMENT_VECTOR& u, CORNER_RESULTANTS& r)
{
    const double d = Bending_Stiffness(material);
    for (int corner = 0; corner < 4; ++corner) {
        const CURVATURE_OPERATOR& bt = operators.Curvature[std::size_t(corner)];
        double kx = 0.0, ky = 0.0, kxy = 0.0;
        for (int c = 0; c < ELEMENT_DOFS; ++c) {
            kx += bt[3 * c] * u[c];
            ky += bt[3 * c + 1] * u[c];
            kxy += bt[3 * c + 2] * u[c];
        }
        // Moments are -C_b kappa. With D = 2000, nu = 0.3, kx = -0.001 and ky = 0, M_x is 2 and
        // M_y is 0.6.
        r[corner].M_x = -d * (kx + material.Nu * ky);
        r[corner].M_y = -d * (ky + material.Nu * kx);
        r[corner].M_xy = -0.5 * (1.0 - material.Nu) * d * kxy;
    }
    // Must follow the complete loop, because the shear at each corner uses the moments of all
    // four.
    Calc_Shear_from_Nodal_Moments_with(operators.Shape, r);
}

int Calc_Shear_from_Nodal_Moments(int type, const ELEMENT_XY& xy, CORNER_RESULTANTS& m)
{
    if (!Is_Known_Type(type)) {
        return ELEMENT_BAD_TYPE;
    }
    if (Is_Other_Plate_Element(type)) {
        return Calc_Other_Shear_from_Nodal_Moments(type, xy, m);
    }
    if (!Is_Supported_Type(type)) {
        return ELEMENT_BAD_TYPE;
    }
    CORNER_SHAPE_DERIVATIVES d;
    if (const int error = Build_Corner_Shape_Derivatives(xy, d); error != ELEMENT_OK) {
        return error;
    }
    Calc_Shear_from_Nodal_Moments_with(d, m);
    return ELEMENT_OK;
}

int Build_Corner_Shape_Derivatives(const ELEMENT_XY& xy, CORNER_SHAPE_DERIVATIVES& d)
{
    for (int p = 0; p < 4; ++p) {
        std::array<double, 2 * ELEMENT_NODES> geometry{};
        Bilinear_Derivatives(CORNER_XI[p], CORNER_ETA[p], geometry);
        double det = 0.0;
        constexpr int PLANE = 2;
        // The geometry derivatives are passed twice because here the bilinear functions are both
        // the mapping and the field to differentiate.
        if (Calc_Jacobian_Derivatives(xy, PLANE, ELEMENT_NODES, ELEMENT_NODES, geometry, geometry, d.Global[p], det) !=
            0) {
            return ELEMENT_BAD_GEOMETRY;
        }
    }
    return ELEMENT_OK;
}

// Differentiates the bilinear interpolation of the corner moments. The shape derivatives sum to
// zero at a point, so equal moments at all corners give zero shear up to rounding.
void Calc_Shear_from_Nodal_Moments_with(const CORNER_SHAPE_DERIVATIVES& d, CORNER_RESULTANTS& m)
{
    std::array<double, 4> qx{}, qy{};
    for (int p = 0; p < 4; ++p) {
        const std::array<double, 2 * ELEMENT_NODES>& global = d.Global[p];
        for (int a = 0; a < 4; ++a) {
            const double d_x = global[2 * a], d_y = global[2 * a + 1];
            qx[p] += d_x * m[a].M_x + d_y * m[a].M_xy;
            qy[p] += d_y * m[a].M_y + d_x * m[a].M_xy;
        }
    }
    for (int p = 0; p < 4; ++p) {
        m[p].Q_x = qx[p];
        m[p].Q_y = qy[p];
    }
}

// The arguments must be different arrays, since writing row order in place would overwrite entries
// still to be read. Row 0 takes positions 0 to 11, so position 12 receives entry (1, 1), which is
// column-packed at 2.
void Repack_Element_Matrix(const PACKED_ELEMENT_MATRIX& column_packed, PACKED_ELEMENT_MATRIX& row_packed)
{
    int position = 0;
    for (int i = 0; i < ELEMENT_DOFS; ++i) {
        for (int j = i; j < ELEMENT_DOFS; ++j) {
            row_packed[position++] = column_packed[Packed_Index(i, j)];
        }
    }
}
