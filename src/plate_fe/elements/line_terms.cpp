#include "plate_fe/elements/line_terms.h"

#include <array>

namespace {

constexpr int SAMPLE_POINTS = 4; // cubic Lagrange along the segment

/// int phi_i ds and int s phi_i ds of the cubic Lagrange basis on s = 0, 1/3, 2/3, 1.
constexpr std::array<double, SAMPLE_POINTS> LINE4_INTEGRAL = {1.0 / 8, 3.0 / 8, 3.0 / 8, 1.0 / 8};
constexpr std::array<double, SAMPLE_POINTS> LINE4_FIRST_MOMENT = {1.0 / 60, 3.0 / 40, 3.0 / 10, 13.0 / 120};

struct NODE_POSITION
{
    double X, Y;
};

constexpr std::array<NODE_POSITION, 4> QUAD4_NODES = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<NODE_POSITION, 8> QUAD8_NODES = {
    {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}}};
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
    if (xa == 0.0) {
        return 0.5 * (1 - xi * xi) * (1 + eta * ya);
    }
    if (ya == 0.0) {
        return 0.5 * (1 + xi * xa) * (1 - eta * eta);
    }
    return 0.25 * (1 + xi * xa) * (1 + eta * ya) * (xi * xa + eta * ya - 1);
}

double Quad12(int a, double xi, double eta)
{
    const double xa = 2 * QUAD12_NODES[a].X - 1, ya = 2 * QUAD12_NODES[a].Y - 1;
    if (xa * xa == 1.0 && ya * ya == 1.0) {
        return (1.0 / 32) * (1 + xi * xa) * (1 + eta * ya) * (9 * (xi * xi + eta * eta) - 10);
    }
    if (ya * ya == 1.0) { // on an edge along x, xa = -1/3 or +1/3
        return (9.0 / 32) * (1 + eta * ya) * (1 - xi * xi) * (1 + 9 * xi * xa);
    }
    return (9.0 / 32) * (1 + xi * xa) * (1 - eta * eta) * (1 + 9 * eta * ya);
}

bool Is_Type_4(int type)
{
    return type == DISCRETE_KIRCHHOFF_QUAD || type == 8;
}

/// Loads on the 12 deflection-field functions.
void Integrate_Line_Load(const LINE_SEGMENT& s, const SEGMENT_RECORD& r, double q_start, double q_end,
                         std::array<double, DEFLECTION_FIELD_POINTS>& f)
{
    f.fill(0.0);
    for (int i = 0; i < SAMPLE_POINTS; ++i) {
        const double t = double(i) / (SAMPLE_POINTS - 1);
        const double x = s.Xi_A + t * (s.Xi_B - s.Xi_A);
        const double y = s.Eta_A + t * (s.Eta_B - s.Eta_A);
        const double weight =
            r.Length * q_start * LINE4_INTEGRAL[i] + r.Length * (q_end - q_start) * LINE4_FIRST_MOMENT[i];
        for (int j = 0; j < DEFLECTION_FIELD_POINTS; ++j) {
            f[j] += Eval_Shape_Function(FE_POLYNOM_QUAD12, j, x, y) * weight;
        }
    }
}

} // namespace

double Eval_Shape_Function(SHAPE_SET set, int function, double x, double y)
{
    const double xi = 2 * x - 1, eta = 2 * y - 1;
    switch (set) {
    case FE_POLYNOM_QUAD4:
        return function >= 0 && function < 4 ? Quad4(function, xi, eta) : 0.0;
    case FE_POLYNOM_QUAD8:
        return function >= 0 && function < 8 ? Quad8(function, xi, eta) : 0.0;
    case FE_POLYNOM_QUAD12:
        return function >= 0 && function < 12 ? Quad12(function, xi, eta) : 0.0;
    }
    return 0.0;
}

int Calc_Line_Load_Vector(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record,
                          double q_start, double q_end, ELEMENT_VECTOR& f)
{
    if (!Is_Type_4(type) || record.Length <= 0.0) {
        return ELEMENT_BAD_TYPE;
    }
    std::array<double, DEFLECTION_FIELD_POINTS> field{};
    Integrate_Line_Load(segment, record, q_start, q_end, field);
    FIELD_TRANSFORM t2{};
    if (const int error = Build_Plate_Field_Transform(type, xy, DEFLECTION_FIELD, t2); error != ELEMENT_OK) {
        return error;
    }
    for (int c = 0; c < ELEMENT_DOFS; ++c) {
        double sum = 0.0;
        for (int r = 0; r < DEFLECTION_FIELD_POINTS; ++r) {
            sum += t2[std::size_t(c) * DEFLECTION_FIELD_POINTS + r] * field[r];
        }
        f[c] = sum;
    }
    return ELEMENT_OK;
}

int Add_Line_Stiffener_Stiffness(int type, const ELEMENT_XY& xy, const LINE_SEGMENT& segment,
                                 const SEGMENT_RECORD& record, PACKED_ELEMENT_MATRIX& k)
{
    if (!Is_Type_4(type) || record.Length <= 0.0) {
        return ELEMENT_BAD_TYPE;
    }
    FIELD_TRANSFORM t1{}, t2{};
    if (const int error = Build_Plate_Field_Transform(type, xy, ROTATION_FIELD, t1); error != ELEMENT_OK) {
        return error;
    }
    if (const int error = Build_Plate_Field_Transform(type, xy, DEFLECTION_FIELD, t2); error != ELEMENT_OK) {
        return error;
    }
    // B (4 x 12): w and the slope along the segment at its start and end.
    std::array<std::array<double, ELEMENT_DOFS>, 4> b{};
    const double ends[2][2] = {{segment.Xi_A, segment.Eta_A}, {segment.Xi_B, segment.Eta_B}};
    for (int e = 0; e < 2; ++e) {
        for (int c = 0; c < ELEMENT_DOFS; ++c) {
            double w = 0.0, slope = 0.0;
            for (int j = 0; j < DEFLECTION_FIELD_POINTS; ++j) {
                w += Eval_Shape_Function(FE_POLYNOM_QUAD12, j, ends[e][0], ends[e][1]) *
                     t2[std::size_t(c) * DEFLECTION_FIELD_POINTS + j];
            }
            for (int a = 0; a < ROTATION_FIELD_NODES; ++a) {
                const double n = Eval_Shape_Function(FE_POLYNOM_QUAD8, a, ends[e][0], ends[e][1]);
                slope += n * (record.E_x * t1[std::size_t(c) * ROTATION_FIELD_VALUES + 2 * a] +
                              record.E_y * t1[std::size_t(c) * ROTATION_FIELD_VALUES + 2 * a + 1]);
            }
            b[2 * e][c] = w;
            b[2 * e + 1][c] = slope;
        }
    }
    const double l = record.Length;
    const double s = record.EI / (l * l * l);
    const double beam[4][4] = {{12 * s, 6 * l * s, -12 * s, 6 * l * s},
                               {6 * l * s, 4 * l * l * s, -6 * l * s, 2 * l * l * s},
                               {-12 * s, -6 * l * s, 12 * s, -6 * l * s},
                               {6 * l * s, 2 * l * l * s, -6 * l * s, 4 * l * l * s}};
    for (int j = 0; j < ELEMENT_DOFS; ++j) {
        double kb[4];
        for (int r = 0; r < 4; ++r) {
            kb[r] = beam[r][0] * b[0][j] + beam[r][1] * b[1][j] + beam[r][2] * b[2][j] + beam[r][3] * b[3][j];
        }
        for (int i = 0; i <= j; ++i) {
            k[Packed_Index(i, j)] = b[0][i] * kb[0] + b[1][i] * kb[1] + b[2][i] * kb[2] + b[3][i] * kb[3];
        }
    }
    return ELEMENT_OK;
}
