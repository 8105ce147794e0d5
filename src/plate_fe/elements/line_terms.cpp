/*
 * Turns line loads and beams on a segment inside a quadrilateral plate element into element load
 * vectors and packed stiffness matrices, and evaluates deflections at the segment's ends. The
 * functions that take an element type look up which shape functions carry its deflection and
 * rotation, and reject unsupported types and non-positive lengths. Results on the element dofs
 * pass through the matrices of Build_Plate_Field_Transform, while the rotation stiffness and
 * Eval_Segment_End_Deflections stay on field values. Points are placed by the segment's
 * unit-square coordinates, but length and direction come from the separate record, so both must
 * describe the same segment.
 */
#include "plate_fe/elements/line_terms.h"

#include "plate_fe/elements/line_tables.h"

#include <array>
#include <vector>

namespace {

/// The fields of a type along a segment.
struct LINE_FIELDS
{
    SHAPE_SET Deflection;
    int Deflection_Count;
    SHAPE_SET Rotation;
    int Rotation_Count;
    int Samples; ///< equally spaced points of the line-load table
    const LINE_LOAD_TABLE* Table;
};

// Samples must match Table: four points go with the cubic basis, three with the quadratic one.
// Parallel to an element side the deflection functions have just that degree and are integrated
// exactly; on an oblique segment their degree rises by one, and the interpolation is an
// approximation.
constexpr LINE_FIELDS KIRCHHOFF_FIELDS = {FE_POLYNOM_QUAD12, 12, FE_POLYNOM_QUAD8, 8, 4, &FE_INT_LINE4_BASIS2};
constexpr LINE_FIELDS MINDLIN_FIELDS = {FE_POLYNOM_QUAD8, 8, FE_POLYNOM_QUAD4, 4, 3, &FE_INT_LINE3_BASIS2};
constexpr int MINDLIN_QUAD_TYPE = 2;

struct NODE_POSITION
{
    double X, Y;
};

constexpr std::array<NODE_POSITION, 4> QUAD4_NODES = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<NODE_POSITION, 8> QUAD8_NODES = {
    {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}}};
// The position in this list is the function number, and Build_Beam_Operator pairs that number with
// a row of the field transform. Reordering the nodes would therefore multiply functions by the
// wrong field values.
constexpr std::array<NODE_POSITION, 12> QUAD12_NODES = {{{0, 0},
                                                         {1.0 / 3, 0},
                                                         {2.0 / 3, 0},
                                                         {1, 0},
                                                         {1, 1.0 / 3},
                                                         {1, 2.0 / 3},
                                                         {1, 1},
                                                         {2.0 / 3, 1},
                                                         {1.0 / 3, 1},
                                                         {0, 1},
                                                         {0, 2.0 / 3},
                                                         {0, 1.0 / 3}}};

double Quad4(int a, double xi, double eta)
{
    const double xa = 2 * QUAD4_NODES[a].X - 1, ya = 2 * QUAD4_NODES[a].Y - 1;
    return 0.25 * (1 + xi * xa) * (1 + eta * ya);
}

double Quad8(int a, double xi, double eta)
{
    const double xa = 2 * QUAD8_NODES[a].X - 1, ya = 2 * QUAD8_NODES[a].Y - 1;
    // The midside coordinate 0.5 maps to exactly 0, so comparing with == is reliable here.
    if (xa == 0.0) {
        return 0.5 * (1 - xi * xi) * (1 + eta * ya);
    }
    if (ya == 0.0) {
        return 0.5 * (1 + xi * xa) * (1 - eta * eta);
    }
    // The last factor removes the corner function from the two adjacent midside nodes: at xi = 0,
    // eta = ya it is 0 + 1 - 1 = 0, while at the corner itself the product is 0.25 * 2 * 2 * 1 =
    // 1.
    return 0.25 * (1 + xi * xa) * (1 + eta * ya) * (xi * xa + eta * ya - 1);
}

double Quad12(int a, double xi, double eta)
{
    const double xa = 2 * QUAD12_NODES[a].X - 1, ya = 2 * QUAD12_NODES[a].Y - 1;
    if (xa * xa == 1.0 && ya * ya == 1.0) {
        // At the corner itself the last factor is 18 - 10 = 8, which gives 2 * 2 * 8 / 32 = 1. At
        // a third point of an adjacent side it is 9 * (1/9 + 1) - 10 = 0.
        return (1.0 / 32) * (1 + xi * xa) * (1 + eta * ya) * (9 * (xi * xi + eta * eta) - 10);
    }
    if (ya * ya == 1.0) { // on an edge along x, xa = -1/3 or +1/3
        // For xa = 1/3 the value at its own node is 9/32 * 2 * 8/9 * 2 = 1; at the other third
        // point, xi = -1/3, the last factor is 1 - 1 = 0.
        return (9.0 / 32) * (1 + eta * ya) * (1 - xi * xi) * (1 + 9 * xi * xa);
    }
    return (9.0 / 32) * (1 + xi * xa) * (1 - eta * eta) * (1 + 9 * eta * ya);
}

/// The fields of a supported type, or null.
const LINE_FIELDS* Fields_of(int type)
{
    // Type 8 has the same row as type 4 in ELEMENT_TYPE_TABLE and so uses the same fields. Any
    // type not named here gives null, which the callers report as ELEMENT_BAD_TYPE.
    if (type == DISCRETE_KIRCHHOFF_QUAD || type == 8) {
        return &KIRCHHOFF_FIELDS;
    }
    return type == MINDLIN_QUAD_TYPE ? &MINDLIN_FIELDS : nullptr;
}

/// Loads on the deflection-field functions: l int q(s) N_j(s) ds with N_j interpolated along the
/// segment by its values at the sample points.
void Integrate_Line_Load(const LINE_FIELDS& fields, const LINE_SEGMENT& s, const SEGMENT_RECORD& r, double q_start,
                         double q_end, std::array<double, DEFLECTION_FIELD_POINTS>& f)
{
    f.fill(0.0);
    for (int i = 0; i < fields.Samples; ++i) {
        const double t = double(i) / (fields.Samples - 1);
        const double x = s.Xi_A + t * (s.Xi_B - s.Xi_A);
        const double y = s.Eta_A + t * (s.Eta_B - s.Eta_A);
        // The load splits into a constant part q_start, weighted by Integral, and a part growing
        // with s, weighted by Moment. For length 100 and a load rising from 0 to 1, the four
        // Kirchhoff weights add up to 100 * (1/60 + 3/40 + 3/10 + 13/120) = 50, the area of the
        // load triangle.
        const double weight =
            r.Length * q_start * fields.Table->Integral[i] + r.Length * (q_end - q_start) * fields.Table->Moment[i];
        for (int j = 0; j < fields.Deflection_Count; ++j) {
            f[j] += Eval_Shape_Function(fields.Deflection, j, x, y) * weight;
        }
    }
}

/// Line spring c = l k_s on the corner shear strains of type 2, added as T_g^T M T_g.
int Add_Line_Shear_Spring(const ELEMENT_XY& xy, const LINE_SEGMENT& s, const SEGMENT_RECORD& r,
                          PACKED_ELEMENT_MATRIX& k)
{
    const double c = r.Length * r.Line_Spring;
    // Without a spring k stays as it is and the strain transform is not built.
    if (c == 0.0) {
        return ELEMENT_OK;
    }
    FIELD_TRANSFORM tg{};
    if (const int error = Build_Plate_Field_Transform(MINDLIN_QUAD_TYPE, xy, SHEAR_STRAIN_FIELD, tg);
        error != ELEMENT_OK) {
        return error;
    }
    const double ends[2][2] = {{s.Xi_A, s.Eta_A}, {s.Xi_B, s.Eta_B}};
    // The tangential strain is taken as linear between the two ends, so its square integrates with
    // the linear basis products, unpacked here to a full 2 x 2 matrix. A strain of 1 at both ends
    // gives 1/3 + 1/6 + 1/6 + 1/3 = 1, and the spring then contributes exactly c.
    const double phi[2][2] = {{FE_INT_LINE2_LINE2[0], FE_INT_LINE2_LINE2[1]},
                              {FE_INT_LINE2_LINE2[1], FE_INT_LINE2_LINE2[2]}};
    // Tangential shear strain at each segment end, as a row over the dofs.
    std::array<std::array<double, ELEMENT_DOFS>, 2> strain{};
    for (int e = 0; e < 2; ++e) {
        for (int col = 0; col < ELEMENT_DOFS; ++col) {
            for (int a = 0; a < 4; ++a) {
                const double n = Eval_Shape_Function(FE_POLYNOM_QUAD4, a, ends[e][0], ends[e][1]);
                // Each column of tg holds eight rows, the x and y shear strains of the four
                // corners in turn; their projection on the unit direction gives the strain along
                // the segment.
                strain[e][col] +=
                    n * (r.E_x * tg[std::size_t(col) * 8 + 2 * a] + r.E_y * tg[std::size_t(col) * 8 + 2 * a + 1]);
            }
        }
    }
    for (int j = 0; j < ELEMENT_DOFS; ++j) {
        // Only the entries with i <= j are visited because k is packed and symmetric. They are
        // added to what k already holds.
        for (int i = 0; i <= j; ++i) {
            double sum = 0.0;
            for (int p = 0; p < 2; ++p) {
                for (int q = 0; q < 2; ++q) {
                    sum += strain[p][i] * phi[p][q] * strain[q][j];
                }
            }
            k[Packed_Index(i, j)] += c * sum;
        }
    }
    return ELEMENT_OK;
}

constexpr int BEAM_DOFS = 4;
/// B (4 x 12, column-major): w and the slope along the segment at its start and end.
using BEAM_OPERATOR = std::array<double, BEAM_DOFS * ELEMENT_DOFS>;

// Column c of b is the answer to a unit value of dof c: the transforms turn that dof into field
// values, which are then interpolated at both ends of the segment.
int Build_Beam_Operator(int type, const LINE_FIELDS& fields, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                        const SEGMENT_RECORD& record, BEAM_OPERATOR& b)
{
    // These counts are also the column strides of the transforms: 12 deflection and 16 rotation
    // rows for the Kirchhoff types, 8 and 8 for type 2. A wrong stride would read entries
    // belonging to another dof.
    const int deflection_rows = fields.Deflection_Count;
    const int rotation_rows = 2 * fields.Rotation_Count;
    FIELD_TRANSFORM t1{}, t2{};
    if (const int error = Build_Plate_Field_Transform(type, xy, ROTATION_FIELD, t1); error != ELEMENT_OK) {
        return error;
    }
    if (const int error = Build_Plate_Field_Transform(type, xy, DEFLECTION_FIELD, t2); error != ELEMENT_OK) {
        return error;
    }
    const double ends[2][2] = {{segment.Xi_A, segment.Eta_A}, {segment.Xi_B, segment.Eta_B}};
    for (int e = 0; e < 2; ++e) {
        for (int c = 0; c < ELEMENT_DOFS; ++c) {
            double w = 0.0, slope = 0.0;
            for (int j = 0; j < deflection_rows; ++j) {
                w += Eval_Shape_Function(fields.Deflection, j, ends[e][0], ends[e][1]) *
                     t2[std::size_t(c) * deflection_rows + j];
            }
            for (int a = 0; a < fields.Rotation_Count; ++a) {
                const double n = Eval_Shape_Function(fields.Rotation, a, ends[e][0], ends[e][1]);
                // The slope comes from the plate's rotation field projected on the segment
                // direction, not from differentiating w. In type 2 the two fields are interpolated
                // separately, so the beam is tied to both.
                slope += n * (record.E_x * t1[std::size_t(c) * rotation_rows + 2 * a] +
                              record.E_y * t1[std::size_t(c) * rotation_rows + 2 * a + 1]);
            }
            b[std::size_t(c) * BEAM_DOFS + 2 * e] = w;
            b[std::size_t(c) * BEAM_DOFS + 2 * e + 1] = slope;
        }
    }
    return ELEMENT_OK;
}

} // namespace

double Eval_Shape_Function(SHAPE_SET set, int function, double x, double y)
{
    // The quadrilateral functions work on -1..1 and get the mapped coordinates, whereas the line
    // sets take x on 0..1 unchanged.
    const double xi = 2 * x - 1, eta = 2 * y - 1;
    switch (set) {
    case FE_POLYNOM_QUAD4:
        return function >= 0 && function < 4 ? Quad4(function, xi, eta) : 0.0;
    case FE_POLYNOM_QUAD8:
        return function >= 0 && function < 8 ? Quad8(function, xi, eta) : 0.0;
    case FE_POLYNOM_QUAD12:
        return function >= 0 && function < 12 ? Quad12(function, xi, eta) : 0.0;
    case FE_POLYNOM_LINE3:
        return function >= 0 && function < 3 ? Eval_Tensor_Polynomial(1, 2, LINE3_COEFFICIENTS[function], x, y) : 0.0;
    case FE_POLYNOM_LINE4:
        return function >= 0 && function < 4 ? Eval_Tensor_Polynomial(1, 3, LINE4_COEFFICIENTS[function], x, y) : 0.0;
    }
    return 0.0;
}

int Calc_Line_Load_Vector(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record,
                          double q_start, double q_end, ELEMENT_VECTOR& f)
{
    const LINE_FIELDS* fields = Fields_of(type);
    if (fields == nullptr || record.Length <= 0.0) {
        return ELEMENT_BAD_TYPE;
    }
    std::array<double, DEFLECTION_FIELD_POINTS> field{};
    Integrate_Line_Load(*fields, segment, record, q_start, q_end, field);
    FIELD_TRANSFORM t2{};
    if (const int error = Build_Plate_Field_Transform(type, xy, DEFLECTION_FIELD, t2); error != ELEMENT_OK) {
        return error;
    }
    // The field values are t2 times the element displacements, so equal virtual work requires the
    // loads on the field functions to be carried to the dofs by the transpose of t2.
    Multiply_Transposed_Matrix_Vector(t2.data(), field.data(), f.data(), fields->Deflection_Count, ELEMENT_DOFS);
    return ELEMENT_OK;
}

int Calc_Embedded_Beam_Stiffness(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                                 const SEGMENT_RECORD& record, PACKED_ELEMENT_MATRIX& k)
{
    const LINE_FIELDS* fields = Fields_of(type);
    if (fields == nullptr || record.Length <= 0.0) {
        return ELEMENT_BAD_TYPE;
    }
    BEAM_OPERATOR b{};
    if (const int error = Build_Beam_Operator(type, *fields, xy, segment, record, b); error != ELEMENT_OK) {
        return error;
    }
    const double l = record.Length;
    // The length check above keeps this division away from zero. With EI = 1000 and l = 10, s is
    // 1, and the first three packed entries below become 12, 60 and 400.
    const double s = record.EI / (l * l * l);
    // Euler-Bernoulli beam on (w_a, phi_a, w_b, phi_b), packed column by column.
    const std::array<double, 10> beam = {12 * s, 6 * l * s, 4 * l * l * s, -12 * s,    -6 * l * s,
                                         12 * s, 6 * l * s, 2 * l * l * s, -6 * l * s, 4 * l * l * s};
    std::array<double, BEAM_DOFS> scratch{};
    Add_Congruence_Transform(beam, b, k, BEAM_DOFS, ELEMENT_DOFS, CONGRUENCE_SET, scratch);
    return ELEMENT_OK;
}

int Add_Line_Stiffener_Stiffness(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                                 const SEGMENT_RECORD& record, PACKED_ELEMENT_MATRIX& k)
{
    // The beam has to come first because it overwrites k, while the shear spring only adds to it;
    // in the reverse order the spring's share would be lost.
    if (const int error = Calc_Embedded_Beam_Stiffness(type, xy, segment, record, k); error != ELEMENT_OK) {
        return error;
    }
    if (type == MINDLIN_QUAD_TYPE) {
        return Add_Line_Shear_Spring(xy, segment, record, k);
    }
    return ELEMENT_OK;
}

double Eval_Tensor_Polynomial(int dimension, int degree, std::span<const double> coefficients, double x, double y)
{
    const auto horner_x = [&](std::size_t block) {
        double value = 0.0;
        for (int i = degree; i >= 0; --i) {
            // Starting from the highest power, each pass multiplies by x and adds the next
            // coefficient. The middle quadratic function {0, 4, -4} at x = 0.5 runs through -4, 2
            // and 1, its value at its own node.
            value = value * x + coefficients[block + std::size_t(i)];
        }
        return value;
    };
    if (dimension == 1) {
        return horner_x(0);
    }
    double value = 0.0;
    for (int k = degree; k >= 0; --k) {
        // Every power of y owns degree + 1 coefficients, so the two-dimensional case reads (degree
        // + 1) squared values, 9 for degree 2. A dimension other than 1 is handled as 2.
        value = value * y + horner_x(std::size_t(k) * (degree + 1));
    }
    return value;
}

void Combine_Polynomial_Field(SHAPE_SET set, int functions, double x, double y, std::span<const double> nodal,
                              int components, std::span<double> out)
{
    // The sums start from zero, so earlier contents of out are discarded; out must not overlap
    // nodal, which is still read afterwards.
    for (int c = 0; c < components; ++c) {
        out[c] = 0.0;
    }
    for (int j = 0; j < functions; ++j) {
        const double n = Eval_Shape_Function(set, j, x, y);
        for (int c = 0; c < components; ++c) {
            out[c] += n * nodal[std::size_t(j) * components + c];
        }
    }
}

void Interpolate_Polynomial_Field(SHAPE_SET set, int functions, std::span<const double> points,
                                  std::span<const double> nodal, int components, std::span<double> out)
{
    // Written as 2 * p + 1 < size, the test ends at once for an empty list and ignores an unpaired
    // last coordinate. The output needs room for components values per point.
    for (std::size_t p = 0; 2 * p + 1 < points.size(); ++p) {
        Combine_Polynomial_Field(set, functions, points[2 * p], points[2 * p + 1], nodal, components,
                                 out.subspan(p * components, std::size_t(components)));
    }
}

// Expects values of the deflection field itself, 12 for the Kirchhoff types or 8 for type 2,
// rather than element dofs; Eval_Line_Segment_Deflections does that conversion first.
int Eval_Segment_End_Deflections(int type, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record,
                                 std::span<const double> field_values, std::array<double, 2>& w)
{
    const LINE_FIELDS* fields = Fields_of(type);
    if (fields == nullptr || record.Length <= 0.0) {
        return ELEMENT_BAD_TYPE;
    }
    // Laid out as two x, y pairs, so that with one component w[0] belongs to the start and w[1] to
    // the end.
    const double ends[4] = {segment.Xi_A, segment.Eta_A, segment.Xi_B, segment.Eta_B};
    Interpolate_Polynomial_Field(fields->Deflection, fields->Deflection_Count, ends, field_values, 1, w);
    return ELEMENT_OK;
}

int Eval_Line_Segment_Deflections(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                                  const SEGMENT_RECORD& record, const ELEMENT_VECTOR& u, std::array<double, 2>& w)
{
    const LINE_FIELDS* fields = Fields_of(type);
    if (fields == nullptr || record.Length <= 0.0) {
        return ELEMENT_BAD_TYPE;
    }
    FIELD_TRANSFORM t2{};
    if (const int error = Build_Plate_Field_Transform(type, xy, DEFLECTION_FIELD, t2); error != ELEMENT_OK) {
        return error;
    }
    // Sized for the largest deflection field; only the first Deflection_Count entries take part.
    std::array<double, DEFLECTION_FIELD_POINTS> field{};
    Multiply_Matrix_Vector(t2.data(), u.data(), field.data(), fields->Deflection_Count, ELEMENT_DOFS);
    return Eval_Segment_End_Deflections(type, segment, record, field, w);
}

int Add_Line_Rotation_Stiffness(int type, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record, double c, double d,
                                std::span<double> m)
{
    const LINE_FIELDS* fields = Fields_of(type);
    if (fields == nullptr || record.Length <= 0.0) {
        return ELEMENT_BAD_TYPE;
    }
    // Along the segment each rotation-field function is a polynomial of degree 3 at most in the
    // segment parameter sigma (0..1): its derivative is that of the cubic Lagrange interpolant
    // of its values at sigma = 0, 1/3, 2/3, 1. d/ds = (1/l) d/dsigma and ds = l dsigma.
    const int n = fields->Rotation_Count;
    const int values = 2 * n;
    // One row per rotation function and one column per sample; type 2 fills only the first four
    // rows.
    std::array<std::array<double, 4>, 8> samples{};
    for (int i = 0; i < 4; ++i) {
        const double sigma = i / 3.0;
        const double x = segment.Xi_A + sigma * (segment.Xi_B - segment.Xi_A);
        const double y = segment.Eta_A + sigma * (segment.Eta_B - segment.Eta_A);
        for (int a = 0; a < n; ++a) {
            samples[a][i] = Eval_Shape_Function(fields->Rotation, a, x, y);
        }
    }
    const double l = record.Length;
    const double tx = record.E_x, ty = record.E_y, nx = -record.E_y, ny = record.E_x;
    constexpr int GAUSS_POINTS = int(FE_INT_POINT_LINE5.size());
    // Every Gauss point yields two rows, the derivative projected on the segment direction and on
    // its normal, so that c and d can weight them separately. The products of two derivatives have
    // degree 4 at most, within the degree 9 the five points integrate exactly.
    std::vector<double> rows(std::size_t(2 * GAUSS_POINTS) * values, 0.0), factors(2 * GAUSS_POINTS);
    for (int g = 0; g < GAUSS_POINTS; ++g) {
        const double sigma = FE_INT_POINT_LINE5[g];
        double* along = rows.data() + std::size_t(2 * g) * values;
        double* across = along + values;
        for (int a = 0; a < n; ++a) {
            double derivative = 0.0;
            for (int i = 0; i < 4; ++i) {
                const auto& coefficient = LINE4_COEFFICIENTS[i];
                // Derivative a1 + 2 a2 sigma + 3 a3 sigma² in nested form. For the first function
                // at sigma = 0.5 it is -5.5 + 0.5 * (18 - 6.75) = 0.125.
                const double d_basis = coefficient[1] + sigma * (2.0 * coefficient[2] + sigma * 3.0 * coefficient[3]);
                derivative += samples[a][i] * d_basis;
            }
            along[2 * a] = derivative * tx;
            along[2 * a + 1] = derivative * ty;
            across[2 * a] = derivative * nx;
            across[2 * a + 1] = derivative * ny;
        }
        // The rows hold derivatives by sigma. Two of them bring 1/l² and ds brings l, which leaves
        // a single division by l.
        factors[2 * g] = c * FE_INT_FACTOR_LINE5[g] / l;
        factors[2 * g + 1] = d * FE_INT_FACTOR_LINE5[g] / l;
    }
    // Packed triangle on the rotation values, 136 entries for 16 values and 36 for 8; m must hold
    // at least as many.
    std::vector<double> added(std::size_t(values) * (values + 1) / 2);
    Accumulate_Point_Products(rows, values, factors, 2 * GAUSS_POINTS, added);
    // The products are collected in a separate array and then added, so contributions already in m
    // are kept.
    for (std::size_t e = 0; e < added.size(); ++e) {
        m[e] += added[e];
    }
    return ELEMENT_OK;
}

void Get_FE_Dump_Switch(int& flag)
{
    flag = 0;
}
