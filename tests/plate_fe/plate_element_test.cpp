// The plate element against closed forms: rigid-body modes, a constant-curvature state,
// and the simply supported square plate under uniform load (Timoshenko, Theory of Plates
// and Shells, table 8: w = 0.00406 q a^4/D, m = 0.0479 q a^2 at the centre for nu = 0.3).

#include "plate_fe/elements/plate_element.h"
#include "plate_fe/solver/skyline.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <vector>

namespace {

// The closed forms below use D = E/(12 (1 - 0.09)), which holds for nu = 0.3 and unit thickness,
// so a change of those values here must be carried into each test.
const PLATE_MATERIAL STEEL{21000.0, 0.3, 1.0, 23.5, 0.0};

// Corners run counter-clockwise from the origin: (0,0), (a,0), (a,a), (0,a). The order matters,
// since the element refuses clockwise nodes.
ELEMENT_XY Square(double a)
{
    return {0.0, 0.0, a, 0.0, a, a, 0.0, a};
}

// Each node holds three values in the order w, dw/dx, dw/dy. The caller must pass slopes that
// really are the derivatives of w, or the state is no longer the intended mode. Plain function
// pointers mean that only lambdas without captures can be passed.
ELEMENT_VECTOR Displacements_of(const ELEMENT_XY& xy, double (*w)(double, double), double (*wx)(double, double),
                                double (*wy)(double, double))
{
    ELEMENT_VECTOR u{};
    for (int n = 0; n < 4; ++n) {
        u[3 * n] = w(xy[2 * n], xy[2 * n + 1]);
        u[3 * n + 1] = wx(xy[2 * n], xy[2 * n + 1]);
        u[3 * n + 2] = wy(xy[2 * n], xy[2 * n + 1]);
    }
    return u;
}

// Returns u^T K u, twice the strain energy; the missing half does not matter because callers only
// compare the result with zero.
double Energy(const PACKED_ELEMENT_MATRIX& k, const ELEMENT_VECTOR& u)
{
    ELEMENT_VECTOR ku{};
    Multiply_Packed_Symmetric(k.data(), u.data(), ku.data(), ELEMENT_DOFS, 0);
    double e = 0.0;
    for (int i = 0; i < ELEMENT_DOFS; ++i) {
        e += u[i] * ku[i];
    }
    return e;
}

TEST(PlateElement, RigidModesCarryNoEnergyAndCurvatureGivesConstantMoments)
{
    const ELEMENT_XY xy = Square(2.0);
    PACKED_ELEMENT_MATRIX k{};
    ASSERT_EQ(Calc_Plate_Element_Stiffness(DISCRETE_KIRCHHOFF_QUAD, xy, STEEL, k), ELEMENT_OK);
    const auto one = [](double, double) { return 1.0; };
    const auto zero = [](double, double) { return 0.0; };
    const auto x = [](double x, double) { return x; };
    const auto y = [](double, double y) { return y; };
    // The three rigid modes are a unit lift and the tilts w = x and w = y, each with its matching
    // unit slope.
    EXPECT_NEAR(Energy(k, Displacements_of(xy, one, zero, zero)), 0.0, 1e-8);
    EXPECT_NEAR(Energy(k, Displacements_of(xy, x, one, zero)), 0.0, 1e-8);
    EXPECT_NEAR(Energy(k, Displacements_of(xy, y, zero, one)), 0.0, 1e-8);

    // w = x^2/2: kappa_x = 1, m_x = -D, m_y = -nu D, no twist, no shear.
    const ELEMENT_VECTOR u = Displacements_of(
        xy, [](double x, double) { return 0.5 * x * x; }, x, zero);
    // A stiffness matrix left at zero would pass the three rigid-body checks; a positive energy
    // for a bent state rules that out.
    EXPECT_GT(Energy(k, u), 0.0);
    CORNER_RESULTANTS r{};
    ASSERT_EQ(Calc_Plate_Element_Resultants(DISCRETE_KIRCHHOFF_QUAD, xy, STEEL, u, r), ELEMENT_OK);
    // d is 21000/10.92, about 1923.1, so the expected moments are about -1923.1 and -576.9. The
    // tolerances scale with d to stay relative.
    const double d = STEEL.E / (12.0 * (1.0 - 0.09));
    for (const PLATE_RESULTANTS& p : r) {
        EXPECT_NEAR(p.M_x, -d, 1e-9 * d);
        EXPECT_NEAR(p.M_y, -0.3 * d, 1e-9 * d);
        EXPECT_NEAR(p.M_xy, 0.0, 1e-9 * d);
        EXPECT_NEAR(p.Q_x, 0.0, 1e-9 * d);
    }
}

TEST(PlateElement, ClockwiseNodesAndUnknownTypesAreRefused)
{
    PACKED_ELEMENT_MATRIX k{};
    // Going (0,0), (0,1), (1,1), (1,0) encloses a negative signed area.
    const ELEMENT_XY clockwise{0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0};
    EXPECT_EQ(Calc_Plate_Element_Stiffness(DISCRETE_KIRCHHOFF_QUAD, clockwise, STEEL, k), ELEMENT_BAD_GEOMETRY);
    // 0 and 9 lie just outside the element types 1 to 8 that the patch test builds.
    EXPECT_EQ(Calc_Plate_Element_Stiffness(0, Square(1.0), STEEL, k), ELEMENT_BAD_TYPE);
    EXPECT_EQ(Calc_Plate_Element_Stiffness(9, Square(1.0), STEEL, k), ELEMENT_BAD_TYPE);
    FIELD_TRANSFORM t{};
    // This element offers no shear strain field, while type 2 does, as the end of the patch test
    // shows.
    EXPECT_EQ(Build_Plate_Field_Transform(DISCRETE_KIRCHHOFF_QUAD, Square(1.0), SHEAR_STRAIN_FIELD, t),
              ELEMENT_BAD_MODE);
    EXPECT_EQ(Build_Plate_Field_Transform(DISCRETE_KIRCHHOFF_QUAD, Square(1.0), 4, t), ELEMENT_BAD_MODE);
}

// Both values belong to the centre node; the moment is M_x averaged over the four elements that
// meet there.
struct PLATE_SOLUTION
{
    double W_Centre;
    double M_Centre;
};

/// Simply supported square plate of side a under uniform load q on an n x n mesh.
PLATE_SOLUTION Solve_Simply_Supported(int n, double a, double q)
{
    const double h = a / n;
    const int nodes = (n + 1) * (n + 1);
    // i counts along x and j along y, so numbers run up each column of constant x: for n = 8,
    // node(1, 0) is 9.
    auto node = [n](int i, int j) { return i * (n + 1) + j; };
    PACKED_ELEMENT_MATRIX k{}, row{};
    // All cells are equal squares that differ only by a shift, so one stiffness matrix serves the
    // whole mesh.
    const ELEMENT_XY xy = Square(h);
    EXPECT_EQ(Calc_Plate_Element_Stiffness(DISCRETE_KIRCHHOFF_QUAD, xy, STEEL, k), ELEMENT_OK);
    // Assembly reads the upper triangle row by row, which is not the order the element routine
    // packs it in.
    Repack_Element_Matrix(k, row);
    std::vector<std::array<int, 12>> lists;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // These corners follow the order of Square, so row k of the matrix meets the right
            // node.
            const int corners[4] = {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)};
            std::array<int, 12> lm{};
            for (int c = 0; c < 4; ++c) {
                for (int d = 0; d < 3; ++d) {
                    // Node v owns equations 3v, 3v + 1 and 3v + 2, for w and its two slopes.
                    lm[3 * c + d] = 3 * corners[c] + d;
                }
            }
            lists.push_back(lm);
        }
    }
    // Heights must be gathered from every element before the addresses are computed, because they
    // fix the storage; only then can Values be sized and filled.
    std::vector<int> heights(3 * nodes, 0);
    for (const auto& lm : lists) {
        Update_Column_Heights(heights, lm);
    }
    SKYLINE_MATRIX m;
    Calc_Diagonal_Addresses(heights, m);
    m.Values.assign(std::size_t(m.Stored_Count()), 0.0);
    for (const auto& lm : lists) {
        Assemble_Element_Matrix(m, row, lm);
    }
    std::vector<double> supports(3 * nodes, 0.0), f(3 * nodes, 0.0);
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const bool edge = i == 0 || j == 0 || i == n || j == n;
            if (edge) {
                // A value of -1 suppresses the equation, so its unknown comes out as zero. Both
                // slopes stay free, which leaves the edges able to rotate.
                supports[3 * node(i, j)] = -1.0; // w = 0 along the edges
            }
            // Each node takes the load of its share of the surrounding cells: a whole cell inside,
            // half on an edge, a quarter at a corner. For n = 8 that is 49 + 28/2 + 4/4 = 64
            // cells, the full plate.
            const double share = (i == 0 || i == n ? 0.5 : 1.0) * (j == 0 || j == n ? 0.5 : 1.0);
            f[3 * node(i, j)] = q * h * h * share;
        }
    }
    // Supports go in after assembly and before the solve, which factorises the matrix. A return of
    // 0 means no pivot failed, and f then holds the displacements instead of the loads.
    Apply_Diagonal_Supports(m, supports);
    EXPECT_EQ(Solve_Skyline(m, f), 0);
    std::vector<double> u = f;
    // n must be even for a node to sit at the centre: with n = 8, c = 4 and node(4, 4) = 40 lies
    // at (a/2, a/2).
    const int c = n / 2;
    // Moment at the centre node from the four elements around it (corner of each).
    double m_centre = 0.0;
    const int around[4][2] = {{c - 1, c - 1}, {c, c - 1}, {c, c}, {c - 1, c}};
    // Seen from the cell to its lower left, the centre is the upper right corner, index 2; the
    // other three entries follow the order of the cells in around.
    const int corner_of_centre[4] = {2, 3, 0, 1};
    for (int e = 0; e < 4; ++e) {
        const int i = around[e][0], j = around[e][1];
        const int corners[4] = {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)};
        ELEMENT_VECTOR ue{};
        for (int k2 = 0; k2 < 4; ++k2) {
            for (int d = 0; d < 3; ++d) {
                ue[3 * k2 + d] = u[3 * corners[k2] + d];
            }
        }
        CORNER_RESULTANTS r{};
        EXPECT_EQ(Calc_Plate_Element_Resultants(DISCRETE_KIRCHHOFF_QUAD, xy, STEEL, ue, r), ELEMENT_OK);
        // Moments are computed per element and may differ at a shared node, hence the average. By
        // symmetry M_x and M_y agree at the centre, so one is enough.
        m_centre += 0.25 * r[corner_of_centre[e]].M_x;
    }
    return {u[3 * node(c, c)], m_centre};
}

TEST(PlateElement, SimplySupportedSquarePlateConvergesToTheSeriesSolution)
{
    const double a = 100.0, q = 0.001;
    const double d = STEEL.E / (12.0 * (1.0 - 0.09));
    // With these numbers the deflection is 406.24/d, about 0.2113, and the moment is 0.4789. The
    // moment is positive because M = -D kappa and the curvature is negative under the load.
    const double w_exact = 0.0040624 * q * a * a * a * a / d;
    const double m_exact = 0.04789 * q * a * a;
    // The huge start value lets the first mesh pass; after that each halving of the cell size must
    // strictly reduce the error.
    double previous_error = 1e30;
    for (const int n : {8, 16, 32}) {
        const PLATE_SOLUTION s = Solve_Simply_Supported(n, a, q);
        const double error = std::fabs(s.W_Centre - w_exact);
        EXPECT_LT(error, previous_error) << n;
        previous_error = error;
        if (n == 32) {
            EXPECT_NEAR(s.W_Centre, w_exact, 1e-3 * w_exact);
            // The moment gets a band ten times wider than the deflection, as it depends on second
            // derivatives of w.
            EXPECT_NEAR(s.M_Centre, m_exact, 1e-2 * m_exact);
        }
    }
}

} // namespace

#include "plate_fe/elements/line_terms.h"

namespace {

TEST(LineTerms, UniformLoadOnAnEdgeAndRigidBeam)
{
    const double a = 3.0, q = 2.0;
    const ELEMENT_XY xy = Square(a);
    // Segment ends are given as fractions of the element, not as lengths: (1, 0) is the corner at
    // x = 3 here.
    const LINE_SEGMENT bottom{0.0, 0.0, 1.0, 0.0};
    // The record starts with the segment's length and its direction cosines.
    const SEGMENT_RECORD record{a, 1.0, 0.0, 500.0};
    ELEMENT_VECTOR f{};
    ASSERT_EQ(Calc_Line_Load_Vector(DISCRETE_KIRCHHOFF_QUAD, xy, bottom, record, q, q, f), ELEMENT_OK);
    // These are the end forces and moments of a beam clamped at both ends: qa/2 = 3 and qa^2/12 =
    // 1.5 with opposite signs. The two nodes off the loaded edge get nothing.
    const ELEMENT_VECTOR expected{q * a / 2, q * a * a / 12, 0, q * a / 2, -q * a * a / 12, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(f[i], expected[i], 1e-12) << i;
    }
    // Any segment: the w entries sum to the segment's load.
    const LINE_SEGMENT diagonal{0.1, 0.2, 0.9, 0.7};
    // The length 1.7 is deliberately independent of the segment's ends, which lie about 2.83 apart
    // on this square; the load follows the record's length.
    const SEGMENT_RECORD slanted{1.7, 0.8, 0.6, 0.0};
    ASSERT_EQ(Calc_Line_Load_Vector(DISCRETE_KIRCHHOFF_QUAD, xy, diagonal, slanted, 1.0, 3.0, f), ELEMENT_OK);
    // The load varies from 1 to 3, mean 2, giving 3.4 in all. f still held the first load before
    // this call, so the check also requires the call to replace it rather than add to it.
    EXPECT_NEAR(f[0] + f[3] + f[6] + f[9], 1.7 * 2.0, 1e-12);
    // A record of zeros has no length and is refused, as is element type 3 in the next check.
    EXPECT_EQ(Calc_Line_Load_Vector(DISCRETE_KIRCHHOFF_QUAD, xy, diagonal, SEGMENT_RECORD{}, 1.0, 1.0, f),
              ELEMENT_BAD_TYPE);
    EXPECT_EQ(Calc_Line_Load_Vector(3, xy, diagonal, slanted, 1.0, 1.0, f), ELEMENT_BAD_TYPE);

    PACKED_ELEMENT_MATRIX k{};
    // k starts at zero, so it holds the beam's stiffness alone, and the product below tests
    // nothing else.
    ASSERT_EQ(Add_Line_Stiffener_Stiffness(DISCRETE_KIRCHHOFF_QUAD, xy, bottom, record, k), ELEMENT_OK);
    ELEMENT_VECTOR rigid{}, ku{};
    for (int n = 0; n < 4; ++n) {
        rigid[3 * n] = 1.0;
    }
    Multiply_Packed_Symmetric(k.data(), rigid.data(), ku.data(), ELEMENT_DOFS, 0);
    for (const double v : ku) {
        EXPECT_NEAR(v, 0.0, 1e-9);
    }
}

} // namespace

#include "plate_fe/elements/other_plate_elements.h"

namespace {

/// Displacements of a quadratic deflection w = a x² + b x y + c y² (+ rigid parts) at the nodes.
ELEMENT_VECTOR Quadratic_State(const ELEMENT_XY& xy, int nodes, double a, double b, double c)
{
    // For triangles the entries past the ninth stay zero.
    ELEMENT_VECTOR u{};
    for (int n = 0; n < nodes; ++n) {
        const double x = xy[2 * n], y = xy[2 * n + 1];
        // The rigid part is always added, so a = b = c = 0 yields a pure rigid mode, and in a bent
        // state it must not alter the moments.
        u[3 * n] = a * x * x + b * x * y + c * y * y + 0.3 * x - 0.2 * y + 1.0;
        u[3 * n + 1] = 2 * a * x + b * y + 0.3;
        u[3 * n + 2] = b * x + 2 * c * y - 0.2;
    }
    return u;
}

TEST(PlateElement, EveryBuiltTypePassesTheConstantCurvaturePatch)
{
    // The quadrilateral has no parallel sides, so the patch is not helped by a regular shape. The
    // triangle uses only the first six coordinates.
    const ELEMENT_XY quad{0.0, 0.0, 2.0, 0.2, 1.8, 1.5, 0.1, 1.2};
    const ELEMENT_XY triangle{1.0, 0.0, 0.3, 1.4, 0.0, 0.1, 0, 0};
    const double d = STEEL.E / (12.0 * (1.0 - 0.09));
    for (const int type : {1, 2, 3, 4, 7, 8}) {
        const bool tri = type == 1 || type == 3 || type == 7;
        const ELEMENT_XY& xy = tri ? triangle : quad;
        const int nodes = tri ? 3 : 4;
        PACKED_ELEMENT_MATRIX k{};
        ASSERT_EQ(Calc_Plate_Element_Stiffness(type, xy, STEEL, k), ELEMENT_OK) << type;
        // Rigid-body modes carry no energy.
        ELEMENT_VECTOR rigid = Quadratic_State(xy, nodes, 0, 0, 0), ku{};
        // Checking every nodal force is stricter than checking the energy, where terms could
        // cancel.
        Multiply_Packed_Symmetric(k.data(), rigid.data(), ku.data(), 3 * nodes, 0);
        for (int i = 0; i < 3 * nodes; ++i) {
            EXPECT_NEAR(ku[i], 0.0, 1e-8) << type << " " << i;
        }
        // Constant curvature (Kirchhoff: the shear strains vanish too): exact moments everywhere.
        const double a = 0.01, b = 0.004, c = -0.003;
        CORNER_RESULTANTS r{};
        ASSERT_EQ(Calc_Plate_Element_Resultants(type, xy, STEEL, Quadratic_State(xy, nodes, a, b, c), r), ELEMENT_OK);
        for (int n = 0; n < nodes; ++n) {
            // The curvatures are 2a = 0.02 and 2c = -0.006, so M_x = -0.0182 d, about -35.0, while
            // M_y = -d (-0.006 + 0.006) vanishes.
            EXPECT_NEAR(r[n].M_x, -d * (2 * a + 0.3 * 2 * c), 1e-9 * d) << type;
            EXPECT_NEAR(r[n].M_y, -d * (2 * c + 0.3 * 2 * a), 1e-9 * d) << type;
            // 0.35 is (1 - nu)/2 and 2b is twice the mixed derivative of w, so M_xy = -0.0028 d.
            EXPECT_NEAR(r[n].M_xy, -0.35 * d * 2 * b, 1e-9 * d) << type;
            EXPECT_NEAR(r[n].Q_x, 0.0, 1e-9 * d) << type;
        }
    }
    // Types 5 and 6 share the stiffness, transforms and shear of 3 and 4; their own result-point
    // tables are not known, so they give no resultants.
    for (const auto& [own, same, xy] : {std::tuple{5, 3, triangle}, std::tuple{6, 4, quad}}) {
        PACKED_ELEMENT_MATRIX k_own{}, k_same{};
        ASSERT_EQ(Calc_Plate_Element_Stiffness(own, xy, STEEL, k_own), ELEMENT_OK) << own;
        ASSERT_EQ(Calc_Plate_Element_Stiffness(same, xy, STEEL, k_same), ELEMENT_OK) << same;
        // Exact equality is intended: both types must run through the same arithmetic, not merely
        // agree closely.
        EXPECT_EQ(k_own, k_same) << own;
        CORNER_RESULTANTS r{}, m_own{}, m_same{};
        const int nodes = own == 5 ? 3 : 4;
        EXPECT_EQ(Calc_Plate_Element_Resultants(own, xy, STEEL, Quadratic_State(xy, nodes, 0.01, 0.0, 0.0), r),
                  ELEMENT_NO_RESULT_TABLES);
        for (int n = 0; n < nodes; ++n) {
            // Both arrays start from the same moments, which differ from node to node because
            // shear comes from their gradients; the shear call writes Q_x and Q_y into the same
            // entries.
            m_own[n] = m_same[n] = {0.1 * n, -0.2 * n, 0.05 * n * n, 0.0, 0.0};
        }
        ASSERT_EQ(Calc_Shear_from_Nodal_Moments(own, xy, m_own), ELEMENT_OK);
        ASSERT_EQ(Calc_Shear_from_Nodal_Moments(same, xy, m_same), ELEMENT_OK);
        for (int n = 0; n < nodes; ++n) {
            EXPECT_EQ(m_own[n].Q_x, m_same[n].Q_x) << own;
            EXPECT_EQ(m_own[n].Q_y, m_same[n].Q_y) << own;
        }
    }
    FIELD_TRANSFORM t{};
    EXPECT_EQ(Build_Plate_Field_Transform(2, quad, SHEAR_STRAIN_FIELD, t), ELEMENT_OK);
    EXPECT_EQ(Build_Plate_Field_Transform(3, triangle, SHEAR_STRAIN_FIELD, t), ELEMENT_BAD_MODE);
}

/// Centre deflection of the simply supported square plate on n x n cells of the given type
/// (triangles: each cell cut along its diagonal).
double Simply_Supported_Centre(int type, int n)
{
    const double a = 100.0, q = 0.001, h = a / n;
    // A triangular type has to be named here for its cells to be cut in two; any other type gets
    // four-node cells.
    const bool tri = type == 1 || type == 3;
    const int nodes = (n + 1) * (n + 1);
    auto node = [n](int i, int j) { return i * (n + 1) + j; };
    std::vector<std::vector<int>> elements;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int c[4] = {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)};
            if (tri) {
                // Both halves share the diagonal from c[0] to c[2] and keep the counter-clockwise
                // order.
                elements.push_back({c[0], c[1], c[2]});
                elements.push_back({c[0], c[2], c[3]});
            } else {
                elements.push_back({c[0], c[1], c[2], c[3]});
            }
        }
    }
    std::vector<int> heights(3 * nodes, 0);
    std::vector<std::vector<int>> lists;
    for (const auto& e : elements) {
        std::vector<int> lm;
        for (const int v : e) {
            for (int d = 0; d < 3; ++d) {
                lm.push_back(3 * v + d);
            }
        }
        Update_Column_Heights(heights, lm);
        lists.push_back(lm);
    }
    SKYLINE_MATRIX m;
    Calc_Diagonal_Addresses(heights, m);
    m.Values.assign(std::size_t(m.Stored_Count()), 0.0);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        ELEMENT_XY xy{};
        for (std::size_t k = 0; k < elements[e].size(); ++k) {
            // Division and remainder undo node(): for n = 8, node 40 gives i = 40 / 9 = 4 and j =
            // 40 % 9 = 4. The integer division must happen before the multiplication by h.
            xy[2 * k] = h * (elements[e][k] / (n + 1));
            xy[2 * k + 1] = h * (elements[e][k] % (n + 1));
        }
        PACKED_ELEMENT_MATRIX k{};
        EXPECT_EQ(Calc_Plate_Element_Stiffness(type, xy, STEEL, k), ELEMENT_OK);
        const int nd = int(lists[e].size());
        std::vector<double> row;
        // Writes out the upper triangle row by row, as assembly expects, for either size: 45
        // values for 9 unknowns, 78 for 12.
        for (int i = 0; i < nd; ++i) {
            for (int j = i; j < nd; ++j) {
                row.push_back(k[Packed_Index(i, j)]);
            }
        }
        Assemble_Element_Matrix(m, row, lists[e]);
    }
    std::vector<double> supports(3 * nodes, 0.0), f(3 * nodes, 0.0);
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            if (i == 0 || j == 0 || i == n || j == n) {
                supports[3 * node(i, j)] = -1.0;
            }
            // The load is shared out by cell area for triangles too, regardless of which way the
            // cells are cut.
            f[3 * node(i, j)] = q * h * h * (i == 0 || i == n ? 0.5 : 1.0) * (j == 0 || j == n ? 0.5 : 1.0);
        }
    }
    Apply_Diagonal_Supports(m, supports);
    EXPECT_EQ(Solve_Skyline(m, f), 0);
    return f[3 * node(n / 2, n / 2)];
}

TEST(PlateElement, TrianglesAndMindlinElementsConvergeOnTheSimplySupportedPlate)
{
    const double d = STEEL.E / (12.0 * (1.0 - 0.09));
    // 0.001 and 1e8 are the load and the fourth power of the side set in Simply_Supported_Centre;
    // they must change together.
    const double w_exact = 0.0040624 * 0.001 * 1e8 / d;
    for (const int type : {1, 2, 3}) {
        // Both meshes need an even n so that a node falls on the centre.
        const double coarse = std::fabs(Simply_Supported_Centre(type, 8) - w_exact);
        const double fine = std::fabs(Simply_Supported_Centre(type, 24) - w_exact);
        EXPECT_LT(fine, coarse) << type;
        // The side is 100 times the thickness, so shear deformation adds little and the thin-plate
        // value serves for type 2 as well.
        EXPECT_NEAR(Simply_Supported_Centre(type, 24), w_exact, 0.01 * w_exact) << type;
    }
}

} // namespace

namespace {

TEST(LineTerms, TheMindlinQuadCarriesLineLoadsAndBeamsToo)
{
    const double a = 3.0, q = 2.0;
    const ELEMENT_XY xy = Square(a);
    const LINE_SEGMENT bottom{0.0, 0.0, 1.0, 0.0};
    const SEGMENT_RECORD record{a, 1.0, 0.0, 500.0, 40.0};
    ELEMENT_VECTOR f{};
    ASSERT_EQ(Calc_Line_Load_Vector(2, xy, bottom, record, q, q, f), ELEMENT_OK);
    // The total is qa = 6, shared equally by the two nodes of the loaded edge.
    EXPECT_NEAR(f[0] + f[3], q * a, 1e-12);
    EXPECT_NEAR(f[0], f[3], 1e-12);
    EXPECT_NEAR(f[6] + f[9], 0.0, 1e-12);
    PACKED_ELEMENT_MATRIX k{};
    ASSERT_EQ(Add_Line_Stiffener_Stiffness(2, xy, bottom, record, k), ELEMENT_OK);
    // A rigid tilt of the element stores no energy in the beam or the line spring.
    ELEMENT_VECTOR tilt{}, ku{};
    for (int n = 0; n < 4; ++n) {
        // The deflection 0.1 x + 0.2 y matches the slopes set below; at the corner (3, 3) it is
        // 0.9.
        tilt[3 * n] = 0.1 * xy[2 * n] + 0.2 * xy[2 * n + 1];
        tilt[3 * n + 1] = 0.1;
        tilt[3 * n + 2] = 0.2;
    }
    Multiply_Packed_Symmetric(k.data(), tilt.data(), ku.data(), ELEMENT_DOFS, 0);
    // Each entry is tested because a rigid motion must leave no force at any node.
    for (const double v : ku) {
        EXPECT_NEAR(v, 0.0, 1e-9);
    }
}

} // namespace
