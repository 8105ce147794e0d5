/*
 * Builds the stiffness matrices, field transforms, moments and shears of the three-node Kirchhoff
 * plate triangle and of the Reissner-Mindlin triangle and quadrilateral. A transform first writes
 * a field (rotations, deflections or corner shear strains) as a matrix over the dofs, three per
 * node: the deflection, then its two rotation values. Gradients at a reference point turn the
 * rotation matrix into a curvature operator, which the stiffness integrates and the resultants
 * multiply by the displacements. Mindlin elements add shear from assumed strains; the Kirchhoff
 * triangle takes it from the slope of its nodal moments. Transforms are stored by columns, so
 * writer and reader must agree on the row count.
 */
#include "plate_fe/elements/other_plate_elements.h"

#include "plate_fe/elements/element_tables.h"

#include <cmath>
#include <vector>

namespace {

constexpr int MAX_FIELD = 8; // rotation-field functions of the largest of these elements

enum FORMULATION
{
    DISCRETE_KIRCHHOFF,
    REISSNER_MINDLIN,
};

// On a triangle Xi and Eta are the first two area coordinates, 0 to 1; on the quadrilateral both
// run from -1 to 1. Integration weights sum to the reference area, 1/2 or 4, while points used
// only for results carry weight 0.
struct POINT
{
    double Xi, Eta, Weight;
};

/// Derivatives of the functions of a field at a reference point.
struct SHAPE_DERIVATIVES
{
    // Entries from Count onwards stay zero and belong to no function, so loops must stop at Count.
    int Count = 0;
    std::array<double, MAX_FIELD> D_xi{}, D_eta{}, Value{};
};

// Dereferences the table row, so the type must have one; Is_Other_Plate_Element is the test that
// establishes this.
bool Is_Triangle(int type)
{
    return Element_Type_Row(type)->Nodes == 3;
}

// Two-way split: a table formulation other than Reissner-Mindlin is treated as Discrete Kirchhoff.
FORMULATION Formulation_of(int type)
{
    return Element_Type_Row(type)->Formulation == FORMULATION_REISSNER_MINDLIN ? REISSNER_MINDLIN : DISCRETE_KIRCHHOFF;
}

// 1 / sqrt(3), the abscissa of the two-point Gauss rule. With unit weights in both directions the
// rule is exact up to cubic terms in each coordinate.
constexpr double GAUSS_2 = 0.57735026918962576;

/// Geometric functions: linear triangle in area coordinates (N1 = xi, N2 = eta, N3 = 1 - xi - eta)
/// or the bilinear quadrilateral.
SHAPE_DERIVATIVES Geometric(int nodes, double xi, double eta)
{
    SHAPE_DERIVATIVES s;
    s.Count = nodes;
    if (nodes == 3) {
        s.Value = {xi, eta, 1.0 - xi - eta};
        s.D_xi = {1.0, 0.0, -1.0};
        s.D_eta = {0.0, 1.0, -1.0};
        return s;
    }
    // Corner signs in counterclockwise order. At its own corner a function is 0.25 * 2 * 2 = 1,
    // and at any other corner one factor vanishes.
    constexpr double cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
    for (int a = 0; a < 4; ++a) {
        s.Value[a] = 0.25 * (1 + xi * cx[a]) * (1 + eta * cy[a]);
        s.D_xi[a] = 0.25 * cx[a] * (1 + eta * cy[a]);
        s.D_eta[a] = 0.25 * cy[a] * (1 + xi * cx[a]);
    }
    return s;
}

/// Quadratic 6-node triangle: corner, midside, corner, ... (1, 1-2, 2, 2-3, 3, 3-1).
SHAPE_DERIVATIVES Quadratic_Triangle(double xi, double eta)
{
    const double l[3] = {xi, eta, 1.0 - xi - eta};
    const double dl_xi[3] = {1.0, 0.0, -1.0}, dl_eta[3] = {0.0, 1.0, -1.0};
    SHAPE_DERIVATIVES s;
    s.Count = 6;
    for (int c = 0; c < 3; ++c) {
        // Corners take the even slots and midsides the odd ones, and the midside after the third
        // corner wraps round to the first. Rotation_Transform lays out its rows in the same order,
        // so the two must change together.
        const int corner = 2 * c, mid = 2 * c + 1, next = (c + 1) % 3;
        // With l = 1 this gives 1, and with l = 1/2 it gives 0, so a corner function vanishes at
        // the midsides. The midside function is 4 * 1/2 * 1/2 = 1 halfway along its own edge.
        s.Value[corner] = l[c] * (2 * l[c] - 1);
        s.D_xi[corner] = (4 * l[c] - 1) * dl_xi[c];
        s.D_eta[corner] = (4 * l[c] - 1) * dl_eta[c];
        s.Value[mid] = 4 * l[c] * l[next];
        s.D_xi[mid] = 4 * (dl_xi[c] * l[next] + l[c] * dl_xi[next]);
        s.D_eta[mid] = 4 * (dl_eta[c] * l[next] + l[c] * dl_eta[next]);
    }
    return s;
}

struct GRADIENTS
{
    std::array<double, MAX_FIELD> D_x{}, D_y{};
    double Det_J = 0.0;
};

// Converts reference derivatives of a field to x and y derivatives with the inverse Jacobian. The
// field may have more functions than the element has nodes: six for the Kirchhoff triangle, over a
// geometry of three corners.
int Global_Gradients(const ELEMENT_XY& xy, int nodes, const SHAPE_DERIVATIVES& field, double xi, double eta,
                     GRADIENTS& g)
{
    // The map uses the corner nodes only, so sides are straight, and on a triangle the Jacobian is
    // the same at every point.
    const SHAPE_DERIVATIVES geo = Geometric(nodes, xi, eta);
    double j11 = 0, j12 = 0, j21 = 0, j22 = 0;
    for (int a = 0; a < nodes; ++a) {
        j11 += geo.D_xi[a] * xy[2 * a];
        j12 += geo.D_eta[a] * xy[2 * a];
        j21 += geo.D_xi[a] * xy[2 * a + 1];
        j22 += geo.D_eta[a] * xy[2 * a + 1];
    }
    g.Det_J = j11 * j22 - j12 * j21;
    // The determinant is positive only for counterclockwise nodes. Clockwise or collapsed shapes,
    // and quadrilaterals folded at this point, stop here before the division; the gradients are
    // then not set.
    if (g.Det_J <= 0.0) {
        return ELEMENT_BAD_GEOMETRY;
    }
    for (int a = 0; a < field.Count; ++a) {
        g.D_x[a] = (j22 * field.D_xi[a] - j21 * field.D_eta[a]) / g.Det_J;
        g.D_y[a] = (-j12 * field.D_xi[a] + j11 * field.D_eta[a]) / g.Det_J;
    }
    return ELEMENT_OK;
}

/// Radon's 7-point rule of degree 5 on the triangle (weights sum to 1/2).
std::vector<POINT> Radon_Points()
{
    // The weights add up to 3 * w1 + 3 * w2 + 9/80 = 930/2400 + 270/2400 = 1/2, and Det_J is twice
    // the area of the triangle, so the weighted sum of 1 gives the area.
    const double r15 = std::sqrt(15.0);
    const double a1 = (9 + 2 * r15) / 21, b1 = (6 - r15) / 21, a2 = (9 - 2 * r15) / 21, b2 = (6 + r15) / 21;
    const double w1 = (155 - r15) / 2400, w2 = (155 + r15) / 2400;
    // Area coordinates (L1, L2) of each point; the large one at node 3, 1, 2 and then 2, 3, 1.
    return {{b1, b1, w1},
            {a1, b1, w1},
            {b1, a1, w1},
            {b2, a2, w2},
            {b2, b2, w2},
            {a2, b2, w2},
            {1.0 / 3, 1.0 / 3, 9.0 / 80}};
}

std::vector<POINT> Stiffness_Points(int type)
{
    switch (type) {
    case MINDLIN_TRIANGLE:
        // Linear rotations have constant gradients, so the bending integrand is constant and one
        // point with the full weight of 1/2 is exact.
        return {{1.0 / 3, 1.0 / 3, 0.5}};
    case MINDLIN_QUAD:
        return {{-GAUSS_2, -GAUSS_2, 1}, {GAUSS_2, -GAUSS_2, 1}, {GAUSS_2, GAUSS_2, 1}, {-GAUSS_2, GAUSS_2, 1}};
    default:
        return Radon_Points();
    }
}

// Meant for the Mindlin types. On the triangle the strains vary linearly and their products
// quadratically, which the three-point rule integrates exactly; the single bending point would
// not.
std::vector<POINT> Shear_Points(int type)
{
    if (type == MINDLIN_TRIANGLE) {
        const double s = 1.0 / 6, t = 2.0 / 3;
        return {{s, s, s}, {t, s, s}, {s, t, s}};
    }
    return Stiffness_Points(MINDLIN_QUAD);
}

/// Result points: the corners, or the centroid of the Reissner-Mindlin triangle.
std::vector<POINT> Result_Points(int type)
{
    // The curvature is constant over this triangle, so one point describes it. Callers recognise
    // the case by the list having size 1 and copy the values to the nodes.
    if (type == MINDLIN_TRIANGLE) {
        return {{1.0 / 3, 1.0 / 3, 0.0}};
    }
    if (type == MINDLIN_QUAD) {
        return {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    }
    // Area coordinates (1,0), (0,1), (0,0) are nodes 1, 2 and 3 in that order, so the point index
    // can serve as the node index.
    return {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
}

/// The rotation field's functions at a point: the quadratic field of the Discrete Kirchhoff
/// triangle, or the geometric functions that interpolate the nodal rotations.
SHAPE_DERIVATIVES Rotation_Field(int type, double xi, double eta)
{
    return Formulation_of(type) == DISCRETE_KIRCHHOFF ? Quadratic_Triangle(xi, eta)
                                                      : Geometric(Other_Element_Nodes(type), xi, eta);
}

struct EDGE
{
    double Dx, Dy, Length, Ex, Ey;
};

// Edge i runs from node i to the next one, the last edge closing the loop. Returns false when the
// two nodes coincide, since the unit direction (Ex, Ey) would divide by zero.
bool Edge_of(const ELEMENT_XY& xy, int nodes, int i, EDGE& e)
{
    const int j = (i + 1) % nodes;
    e.Dx = xy[2 * j] - xy[2 * i];
    e.Dy = xy[2 * j + 1] - xy[2 * i + 1];
    e.Length = std::hypot(e.Dx, e.Dy);
    if (e.Length == 0.0) {
        return false;
    }
    e.Ex = e.Dx / e.Length;
    e.Ey = e.Dy / e.Length;
    return true;
}

// Writes the rotation values at the field nodes as a matrix over the dofs, two rows per field
// node, and reports the row count that readers need as column stride.
int Rotation_Transform(int type, const ELEMENT_XY& xy, FIELD_TRANSFORM& t, int& rows)
{
    const int n = Other_Element_Nodes(type);
    t.fill(0.0);
    // Captures rows by reference, so rows must be assigned before the first call; both branches
    // below do that first.
    auto at = [&](int row, int column) -> double& { return t[std::size_t(column) * rows + row]; };
    if (Formulation_of(type) == REISSNER_MINDLIN) {
        rows = 2 * n;
        for (int i = 0; i < n; ++i) {
            at(2 * i, 3 * i + 1) = 1.0;
            at(2 * i + 1, 3 * i + 2) = 1.0;
        }
        return ELEMENT_OK;
    }
    rows = 4 * n;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        EDGE e{};
        if (!Edge_of(xy, n, i, e)) {
            return ELEMENT_BAD_GEOMETRY;
        }
        at(4 * i, 3 * i + 1) = 1.0;
        at(4 * i + 1, 3 * i + 2) = 1.0;
        const int mid = 4 * i + 2;
        // Along the edge the deflection is a cubic, whose slope at midside is 1.5 (wj - wi) / L
        // minus a quarter of the two end slopes; across the edge the rotation is the mean of the
        // ends. For an edge of length 2 along x the deflection factors are -0.75 and 0.75, the
        // factor on each x rotation is 0.5 - 0.75 = -0.25 and on each y rotation 0.5.
        for (const int node : {i, j}) {
            const double sign = node == i ? -1.0 : 1.0;
            at(mid, 3 * node) = sign * 1.5 * e.Ex / e.Length;
            at(mid, 3 * node + 1) = 0.5 - 0.75 * e.Ex * e.Ex;
            at(mid, 3 * node + 2) = -0.75 * e.Ex * e.Ey;
            at(mid + 1, 3 * node) = sign * 1.5 * e.Ey / e.Length;
            at(mid + 1, 3 * node + 1) = -0.75 * e.Ex * e.Ey;
            at(mid + 1, 3 * node + 2) = 0.5 - 0.75 * e.Ey * e.Ey;
        }
    }
    return ELEMENT_OK;
}

// Deflections on the element boundary over the dofs: for each edge its start corner, then two
// third points (Kirchhoff) or the midside (Mindlin). That makes 9 rows for the Kirchhoff triangle
// and 6 or 8 for the Mindlin elements.
int Deflection_Transform(int type, const ELEMENT_XY& xy, FIELD_TRANSFORM& t)
{
    const int n = Other_Element_Nodes(type);
    t.fill(0.0);
    const bool kirchhoff = Formulation_of(type) == DISCRETE_KIRCHHOFF;
    const int per_edge = kirchhoff ? 3 : 2;
    const int rows = per_edge * n;
    auto at = [&](int row, int column) -> double& { return t[std::size_t(column) * rows + row]; };
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        EDGE e{};
        if (!Edge_of(xy, n, i, e)) {
            return ELEMENT_BAD_GEOMETRY;
        }
        at(per_edge * i, 3 * i) = 1.0;
        if (kirchhoff) {
            // Cubic Hermite functions at s = 1/3 and 2/3. At s = 1/3 the near value is 1 - 3/9 +
            // 2/27 = 20/27 and the near slope s(1 - s)^2 = 4/27. The far value is the near one
            // mirrored, hence the index 1 - third.
            constexpr double near_value[2] = {20.0 / 27, 7.0 / 27}, near_slope[2] = {4.0 / 27, 2.0 / 27},
                             far_slope[2] = {-2.0 / 27, -4.0 / 27};
            for (int third = 0; third < 2; ++third) {
                const int row = per_edge * i + 1 + third;
                at(row, 3 * i) = near_value[third];
                at(row, 3 * j) = near_value[1 - third];
                at(row, 3 * i + 1) = near_slope[third] * e.Dx;
                at(row, 3 * i + 2) = near_slope[third] * e.Dy;
                at(row, 3 * j + 1) = far_slope[third] * e.Dx;
                at(row, 3 * j + 2) = far_slope[third] * e.Dy;
            }
        } else {
            const int row = per_edge * i + 1;
            at(row, 3 * i) = 0.5;
            at(row, 3 * j) = 0.5;
            // The same cubic at s = 1/2, where the slope functions are 1/8 and -1/8. Multiplying
            // by Dx and Dy turns the x and y slopes into the slope along the edge times its
            // length.
            at(row, 3 * i + 1) = e.Dx / 8;
            at(row, 3 * j + 1) = -e.Dx / 8;
            at(row, 3 * i + 2) = e.Dy / 8;
            at(row, 3 * j + 2) = -e.Dy / 8;
        }
    }
    return ELEMENT_OK;
}

/// Assumed shear strains at the corners from the constant tangential strain of each edge.
int Shear_Strain_Transform(int type, const ELEMENT_XY& xy, FIELD_TRANSFORM& t)
{
    const int n = Other_Element_Nodes(type);
    const int rows = 2 * n;
    t.fill(0.0);
    auto at = [&](int row, int column) -> double& { return t[std::size_t(column) * rows + row]; };
    std::array<EDGE, 4> edges{};
    for (int i = 0; i < n; ++i) {
        if (!Edge_of(xy, n, i, edges[i])) {
            return ELEMENT_BAD_GEOMETRY;
        }
    }
    // gamma_s of edge i -> j as a row over the dofs.
    auto edge_strain = [&](int i, std::array<double, ELEMENT_DOFS>& row) {
        const int j = (i + 1) % n;
        const EDGE& e = edges[i];
        row.fill(0.0);
        row[3 * i] = -1.0 / e.Length;
        row[3 * j] = 1.0 / e.Length;
        row[3 * i + 1] = row[3 * j + 1] = -0.5 * e.Ex;
        row[3 * i + 2] = row[3 * j + 2] = -0.5 * e.Ey;
    };
    for (int i = 0; i < n; ++i) {
        // The two edges meeting at corner i are the one that ends there and the one that starts
        // there; for i = 0 the first is edge n - 1.
        const int arriving = (i + n - 1) % n;
        const EDGE& t1 = edges[arriving];
        const EDGE& t2 = edges[i];
        const double c = t1.Ex * t2.Ex + t1.Ey * t2.Ey;
        // Parallel edges at a corner fix the strain in one direction only, and 1 - c * c would be
        // a zero divisor.
        if (c * c == 1.0) {
            return ELEMENT_BAD_GEOMETRY;
        }
        // d1 and d2 are dual to the edge directions: d1 gives 1 along t1 and 0 along t2. So d1 *
        // g1 + d2 * g2 is the one vector whose projections on both edges equal the edge strains.
        // With t1 = (0,-1) and t2 = (1,0), gamma_x is g2 and gamma_y is -g1.
        const double d1[2] = {(t1.Ex - c * t2.Ex) / (1 - c * c), (t1.Ey - c * t2.Ey) / (1 - c * c)};
        const double d2[2] = {(t2.Ex - c * t1.Ex) / (1 - c * c), (t2.Ey - c * t1.Ey) / (1 - c * c)};
        std::array<double, ELEMENT_DOFS> g1{}, g2{};
        edge_strain(arriving, g1);
        edge_strain(i, g2);
        for (int col = 0; col < 3 * n; ++col) {
            at(2 * i, col) = d1[0] * g1[col] + d2[0] * g2[col];
            at(2 * i + 1, col) = d1[1] * g1[col] + d2[1] * g2[col];
        }
    }
    return ELEMENT_OK;
}

/// kappa = B beta at a point, mapped to the dofs (3 x 3n).
void Curvature_Operator(const GRADIENTS& g, int field, const FIELD_TRANSFORM& t, int rows, int dofs,
                        std::array<double, 3 * ELEMENT_DOFS>& bt)
{
    // t must hold two rows per field function, so rows has to be 2 * field. The third component is
    // the sum of both cross derivatives, twice the tensor twist, which is why the material matrix
    // carries 0.5 * (1 - Nu) for it.
    bt.fill(0.0);
    for (int c = 0; c < dofs; ++c) {
        for (int a = 0; a < field; ++a) {
            const double bx = t[std::size_t(c) * rows + 2 * a];
            const double by = t[std::size_t(c) * rows + 2 * a + 1];
            bt[3 * c] += g.D_x[a] * bx;
            bt[3 * c + 1] += g.D_y[a] * by;
            bt[3 * c + 2] += g.D_y[a] * bx + g.D_x[a] * by;
        }
    }
}

double Bending_Stiffness(const PLATE_MATERIAL& m)
{
    return m.E * m.Thickness * m.Thickness * m.Thickness / (12.0 * (1.0 - m.Nu * m.Nu));
}

/// kappa G t = 5/6 G t.
double Shear_Stiffness(const PLATE_MATERIAL& m)
{
    return 5.0 * m.E * m.Thickness / (12.0 * (1.0 + m.Nu));
}

// Adds to k, which must already hold the bending part. Writes error only on failure, so the caller
// has to preset it to ELEMENT_OK.
void Add_Shear_Stiffness(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const FIELD_TRANSFORM& tg,
                         PACKED_ELEMENT_MATRIX& k, int& error)
{
    const int n = Other_Element_Nodes(type);
    const int rows = 2 * n, dofs = 3 * n;
    const double kgt = Shear_Stiffness(material);
    for (const POINT& p : Shear_Points(type)) {
        GRADIENTS g;
        const SHAPE_DERIVATIVES geo = Geometric(n, p.Xi, p.Eta);
        if (Global_Gradients(xy, n, geo, p.Xi, p.Eta, g) != ELEMENT_OK) {
            error = ELEMENT_BAD_GEOMETRY;
            return;
        }
        // gamma at the point = sum_k N_k gamma_k, both components.
        std::array<double, 2 * ELEMENT_DOFS> gamma{};
        for (int c = 0; c < dofs; ++c) {
            for (int a = 0; a < n; ++a) {
                gamma[2 * c] += geo.Value[a] * tg[std::size_t(c) * rows + 2 * a];
                gamma[2 * c + 1] += geo.Value[a] * tg[std::size_t(c) * rows + 2 * a + 1];
            }
        }
        const double factor = p.Weight * g.Det_J * kgt;
        for (int j = 0; j < dofs; ++j) {
            // Only pairs with i <= j are summed; the packed matrix stores one half of the
            // symmetric stiffness.
            for (int i = 0; i <= j; ++i) {
                k[Packed_Index(i, j)] += factor * (gamma[2 * i] * gamma[2 * j] + gamma[2 * i + 1] * gamma[2 * j + 1]);
            }
        }
    }
}

} // namespace

// The null test comes first, so an unknown type yields false. Of the Kirchhoff types only those
// with three nodes qualify.
bool Is_Other_Plate_Element(int type)
{
    const ELEMENT_TYPE_ROW* row = Element_Type_Row(type);
    return row != nullptr && (row->Formulation == FORMULATION_REISSNER_MINDLIN || row->Nodes == 3);
}

int Other_Element_Nodes(int type)
{
    return Is_Triangle(type) ? 3 : 4;
}

int Build_Other_Field_Transform(int type, const ELEMENT_XY& xy, int mode, FIELD_TRANSFORM& t)
{
    if (!Is_Other_Plate_Element(type)) {
        return ELEMENT_BAD_TYPE;
    }
    // The row count is not passed on to the caller, who has to know it from the type and mode to
    // index t.
    int rows = 0;
    switch (mode) {
    case ROTATION_FIELD:
        return Rotation_Transform(type, xy, t, rows);
    case DEFLECTION_FIELD:
        return Deflection_Transform(type, xy, t);
    case SHEAR_STRAIN_FIELD:
        // The Kirchhoff triangle has no assumed shear strains, so this mode is refused for it.
        return Formulation_of(type) == REISSNER_MINDLIN ? Shear_Strain_Transform(type, xy, t) : ELEMENT_BAD_MODE;
    default:
        return ELEMENT_BAD_MODE;
    }
}

// Sums B^T C B over the integration points, then adds shear for Mindlin types. The type is a
// precondition here, not an error case. After a failure inside the loop or in the shear part, k
// may hold a partial sum and must not be used.
int Calc_Other_Element_Stiffness(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                 PACKED_ELEMENT_MATRIX& k)
{
    FIELD_TRANSFORM t{};
    int rows = 0;
    if (const int error = Rotation_Transform(type, xy, t, rows); error != ELEMENT_OK) {
        return error;
    }
    const int n = Other_Element_Nodes(type);
    const int dofs = 3 * n;
    const double d = Bending_Stiffness(material);
    const double c[3][3] = {
        {d, material.Nu * d, 0.0}, {material.Nu * d, d, 0.0}, {0.0, 0.0, 0.5 * (1.0 - material.Nu) * d}};
    k.fill(0.0);
    for (const POINT& p : Stiffness_Points(type)) {
        const SHAPE_DERIVATIVES field = Rotation_Field(type, p.Xi, p.Eta);
        GRADIENTS g;
        if (const int error = Global_Gradients(xy, n, field, p.Xi, p.Eta, g); error != ELEMENT_OK) {
            return error;
        }
        std::array<double, 3 * ELEMENT_DOFS> bt{};
        Curvature_Operator(g, field.Count, t, rows, dofs, bt);
        const double factor = p.Weight * g.Det_J;
        for (int j = 0; j < dofs; ++j) {
            // C times column j is formed once and reused for every row i up to j.
            double cb[3];
            for (int r = 0; r < 3; ++r) {
                cb[r] = c[r][0] * bt[3 * j] + c[r][1] * bt[3 * j + 1] + c[r][2] * bt[3 * j + 2];
            }
            for (int i = 0; i <= j; ++i) {
                k[Packed_Index(i, j)] += factor * (bt[3 * i] * cb[0] + bt[3 * i + 1] * cb[1] + bt[3 * i + 2] * cb[2]);
            }
        }
    }
    if (Formulation_of(type) == REISSNER_MINDLIN) {
        FIELD_TRANSFORM tg{};
        if (const int error = Shear_Strain_Transform(type, xy, tg); error != ELEMENT_OK) {
            return error;
        }
        int error = ELEMENT_OK;
        Add_Shear_Stiffness(type, xy, material, tg, k, error);
        return error;
    }
    return ELEMENT_OK;
}

// Evaluates moments and shears at the result points from the displacements u. Only the first n
// entries of r are written, so a triangle leaves the fourth as it was.
int Calc_Other_Element_Resultants(int type, const ELEMENT_XY& xy, const PLATE_MATERIAL& material,
                                  const ELEMENT_VECTOR& u, CORNER_RESULTANTS& r)
{
    FIELD_TRANSFORM t{}, tg{};
    int rows = 0;
    if (const int error = Rotation_Transform(type, xy, t, rows); error != ELEMENT_OK) {
        return error;
    }
    const bool mindlin = Formulation_of(type) == REISSNER_MINDLIN;
    if (mindlin) {
        if (const int error = Shear_Strain_Transform(type, xy, tg); error != ELEMENT_OK) {
            return error;
        }
    }
    const int n = Other_Element_Nodes(type);
    const int dofs = 3 * n;
    const double d = Bending_Stiffness(material);
    const std::vector<POINT> points = Result_Points(type);
    for (std::size_t q = 0; q < points.size(); ++q) {
        const POINT& p = points[q];
        const SHAPE_DERIVATIVES field = Rotation_Field(type, p.Xi, p.Eta);
        GRADIENTS g;
        if (const int error = Global_Gradients(xy, n, field, p.Xi, p.Eta, g); error != ELEMENT_OK) {
            return error;
        }
        std::array<double, 3 * ELEMENT_DOFS> bt{};
        Curvature_Operator(g, field.Count, t, rows, dofs, bt);
        double kx = 0, ky = 0, kxy = 0;
        for (int c = 0; c < dofs; ++c) {
            kx += bt[3 * c] * u[c];
            ky += bt[3 * c + 1] * u[c];
            kxy += bt[3 * c + 2] * u[c];
        }
        PLATE_RESULTANTS& out = r[q];
        // kappa is the plain derivative of the rotations, so the minus sign makes moments positive
        // for the opposite curvature.
        out.M_x = -d * (kx + material.Nu * ky);
        out.M_y = -d * (ky + material.Nu * kx);
        out.M_xy = -0.5 * (1.0 - material.Nu) * d * kxy;
        if (mindlin) {
            const SHAPE_DERIVATIVES geo = Geometric(n, p.Xi, p.Eta);
            out.Q_x = out.Q_y = 0.0;
            for (int c = 0; c < dofs; ++c) {
                for (int a = 0; a < n; ++a) {
                    out.Q_x += geo.Value[a] * tg[std::size_t(c) * 2 * n + 2 * a] * u[c];
                    out.Q_y += geo.Value[a] * tg[std::size_t(c) * 2 * n + 2 * a + 1] * u[c];
                }
            }
            out.Q_x *= Shear_Stiffness(material);
            out.Q_y *= Shear_Stiffness(material);
        }
    }
    if (points.size() == 1) {
        for (int k = 1; k < n; ++k) {
            r[k] = r[0]; // one result point: its values at every node
        }
    }
    // The Kirchhoff shears are derivatives of the nodal moments, so this call must come after all
    // corners in r have theirs.
    return mindlin ? ELEMENT_OK : Calc_Other_Shear_from_Nodal_Moments(type, xy, r);
}

// Shears by equilibrium: Q_x = dMx/dx + dMxy/dy and Q_y = dMy/dy + dMxy/dx, with the moments
// interpolated linearly or bilinearly from the nodes. On a triangle with nodes (1,0), (0,1),
// (0,0), an M_x of 3, 1, 1 gives Q_x = 3 - 1 = 2. Only the Q members of m change.
int Calc_Other_Shear_from_Nodal_Moments(int type, const ELEMENT_XY& xy, CORNER_RESULTANTS& m)
{
    if (!Is_Other_Plate_Element(type)) {
        return ELEMENT_BAD_TYPE;
    }
    const int n = Other_Element_Nodes(type);
    const std::vector<POINT> points = Result_Points(type);
    std::array<double, 4> qx{}, qy{};
    for (std::size_t q = 0; q < points.size(); ++q) {
        const SHAPE_DERIVATIVES geo = Geometric(n, points[q].Xi, points[q].Eta);
        GRADIENTS g;
        if (Global_Gradients(xy, n, geo, points[q].Xi, points[q].Eta, g) != ELEMENT_OK) {
            return ELEMENT_BAD_GEOMETRY;
        }
        for (int a = 0; a < n; ++a) {
            qx[q] += g.D_x[a] * m[a].M_x + g.D_y[a] * m[a].M_xy;
            qy[q] += g.D_y[a] * m[a].M_y + g.D_x[a] * m[a].M_xy;
        }
    }
    for (int k = 0; k < n; ++k) {
        // A triangle with one result point gives all its nodes the same shear.
        const std::size_t q = points.size() == 1 ? 0 : std::size_t(k);
        m[k].Q_x = qx[q];
        m[k].Q_y = qy[q];
    }
    return ELEMENT_OK;
}
