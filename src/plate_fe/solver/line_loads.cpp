// Line loads and line stiffeners (the welded walls of the profile) on the mesh: every line
// is cut into the pieces inside the cells; each piece gives an element load vector and,
// where asked, the stiffness of a beam along it. The stiffening pieces are recorded so that
// a plane can be fitted through the plate's deflection along the profile.

#include "base/text_output.h"
#include "plate_fe/elements/element_kernels.h"
#include "plate_fe/elements/line_terms.h"
#include "plate_fe/solver/fe_run.h"
#include "plate_fe/solver/vector_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

/// A line shorter than this share of a cell diagonal is ignored, and so is a stiffening piece.
constexpr double NEGLIGIBLE_LENGTH_SHARE = 1e-4;
/// Stiffener depth base of kind 2: this share of the largest distance between load nodes.
constexpr float LOAD_NODE_SPAN_SHARE = 0.005f;

enum STIFFENER_KIND
{
    STIFFENER_DEPTH_FROM_THICKNESS = 1,
    STIFFENER_DEPTH_FROM_SPAN = 2,
};

double Calc_Load_Node_Span_Factor(const FE_MODEL_FILE& model)
{
    double largest = 0.0;
    for (std::size_t a = 0; a < model.Load_Nodes.size(); ++a) {
        for (std::size_t b = a + 1; b < model.Load_Nodes.size(); ++b) {
            largest = std::max(largest, std::hypot(model.Load_Nodes[a].X - model.Load_Nodes[b].X,
                                                   model.Load_Nodes[a].Y - model.Load_Nodes[b].Y));
        }
    }
    return largest * LOAD_NODE_SPAN_SHARE;
}

struct LINE_CONTEXT
{
    const LINE_LOAD* Line;
    int Index;             ///< of the line in the table
    double Ax, Ay, Bx, By; ///< end points in traversal order (x/y frame)
    double Q_A, Q_B;       ///< intensities at A and B
    SEGMENT_RECORD Record;
    bool Swapped_Axes; ///< the primary direction is y
    double Length_Sum = 0.0;
};

struct STIFFENER_SUMS
{
    double S = 0, Sx = 0, Sy = 0, Sxx = 0, Sxy = 0, Syy = 0;
};

/// Dependent unit-load vectors: the Gram determinant below this share of the product of their squared lengths.
constexpr double DEPENDENT_SHARE = 1e-10;

/// Least-squares intensities (q_start, q_end) of the internal forces f against the load vectors of a unit intensity
/// at the start (f_a) and at the end (f_b) of a piece; against a uniform unit intensity (f_u) when the two are
/// dependent.
std::array<double, 2> Fit_Intensities(const ELEMENT_VECTOR& f, const ELEMENT_VECTOR& f_a, const ELEMENT_VECTOR& f_b,
                                      const ELEMENT_VECTOR& f_u)
{
    double aa = 0.0, ab = 0.0, bb = 0.0, af = 0.0, bf = 0.0, uu = 0.0, uf = 0.0;
    for (int k = 0; k < ELEMENT_DOFS; ++k) {
        aa += f_a[k] * f_a[k], ab += f_a[k] * f_b[k], bb += f_b[k] * f_b[k];
        af += f_a[k] * f[k], bf += f_b[k] * f[k];
        uu += f_u[k] * f_u[k], uf += f_u[k] * f[k];
    }
    const double det = aa * bb - ab * ab;
    if (det > DEPENDENT_SHARE * aa * bb) {
        return {(af * bb - bf * ab) / det, (aa * bf - ab * af) / det};
    }
    const double q = uu > 0.0 ? uf / uu : 0.0;
    return {q, q};
}

/// What a walk along the lines does with each piece.
enum PIECE_USE
{
    PIECES_LOAD_AND_STIFFEN, ///< loads into the load vector, stiffeners into the matrix
    PIECES_RECOVER,          ///< the stiffener's intensities from the current solution
};

class LINE_DISTRIBUTION
{
  public:
    explicit LINE_DISTRIBUTION(FE_RUN& run, int use = PIECES_LOAD_AND_STIFFEN,
                               std::vector<RECOVERED_PIECE>* recovered = nullptr)
        : run_(run), use_(use), recovered_(recovered)
    {
        cell_ = run.Cell();
        diagonal_ = std::hypot(run.Mesh.Dx, run.Mesh.Dy);
        span_factor_ = Calc_Load_Node_Span_Factor(run.Model);
        depth_factor_ = run.Model.Kind == MODEL_LINEAR ? 0.0 : std::max(run.Model.Stiffener_Depth_Factor, 0.0);
    }

    int Outside() const { return outside_; }
    const STIFFENER_SUMS& Sums() const { return sums_; }

    void Distribute(int index, const LINE_LOAD& line)
    {
        const LOAD_NODE& a = run_.Model.Load_Nodes[line.Start_Node];
        const LOAD_NODE& b = run_.Model.Load_Nodes[line.End_Node];
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const double length = std::hypot(dx, dy);
        if (length <= NEGLIGIBLE_LENGTH_SHARE * diagonal_) {
            return;
        }
        LINE_CONTEXT c{&line, index, a.X, a.Y, b.X, b.Y, line.Q_Start, line.Q_End, {}, false, 0.0};
        const double depth = Depth_Base(line) * depth_factor_;
        c.Record = {length, dx / length, dy / length, run_.Material.E * line.Thickness * depth * depth * depth / 12.0};
        c.Swapped_Axes = std::fabs(dx) < std::fabs(dy);
        if (Primary(c, c.Ax, c.Ay) > Primary(c, c.Bx, c.By)) {
            std::swap(c.Ax, c.Bx);
            std::swap(c.Ay, c.By);
            std::swap(c.Q_A, c.Q_B);
            c.Record.E_x = -c.Record.E_x;
            c.Record.E_y = -c.Record.E_y;
        }
        Walk_Columns(c);
        if (std::fabs(c.Length_Sum - length) > NEGLIGIBLE_LENGTH_SHARE * length) {
            Print_Numeric_Diagnostic("*** %s, Linie%3d: abs(%8.3f -%8.3f) = %8.4f>%8.4f\n",
                                     use_ == PIECES_RECOVER ? "llschn" : "llemat", index + 1, c.Length_Sum, length,
                                     std::fabs(c.Length_Sum - length), NEGLIGIBLE_LENGTH_SHARE * length);
            ++outside_; // a part of the line lies beyond the mesh: its load would be lost
        }
    }

  private:
    double Depth_Base(const LINE_LOAD& line) const
    {
        switch (run_.Model.Stiffener_Kind) {
        case STIFFENER_DEPTH_FROM_THICKNESS:
            return line.Thickness;
        case STIFFENER_DEPTH_FROM_SPAN:
            return span_factor_;
        default:
            return run_.Material.Thickness;
        }
    }
    double Primary(const LINE_CONTEXT& c, double x, double y) const { return c.Swapped_Axes ? y : x; }
    double Secondary(const LINE_CONTEXT& c, double x, double y) const { return c.Swapped_Axes ? x : y; }

    void Walk_Columns(LINE_CONTEXT& c)
    {
        const double hp = c.Swapped_Axes ? run_.Mesh.Dy : run_.Mesh.Dx;
        const double hs = c.Swapped_Axes ? run_.Mesh.Dx : run_.Mesh.Dy;
        const int np = c.Swapped_Axes ? run_.Mesh.Ndy : run_.Mesh.Ndx;
        const int ns = c.Swapped_Axes ? run_.Mesh.Ndx : run_.Mesh.Ndy;
        const double pa = Primary(c, c.Ax, c.Ay), pb = Primary(c, c.Bx, c.By);
        const double sa = Secondary(c, c.Ax, c.Ay), sb = Secondary(c, c.Bx, c.By);
        const int first = std::max(int(std::trunc(pa / hp)), 0);
        const int last = std::min(int(std::trunc(pb / hp)), np - 1);
        if (last < 0 || first >= np || last < first) {
            return;
        }
        auto s_at = [&](double p) { return pb != pa ? sa + (p - pa) * (sb - sa) / (pb - pa) : sa; };
        auto p_at = [&](double s) { return sb != sa ? pa + (s - sa) * (pb - pa) / (sb - sa) : pa; };
        for (int column = first; column <= last; ++column) {
            const double p1 = std::max(pa, column * hp), p2 = std::min(pb, (column + 1) * hp);
            if (p1 >= p2) {
                continue;
            }
            const double s1 = s_at(p1), s2 = s_at(p2);
            const int r1 = std::clamp(int(std::trunc(s1 / hs)), 0, ns - 1);
            const int r2 = std::clamp(int(std::trunc(s2 / hs)), 0, ns - 1);
            const int step = r2 < r1 ? -1 : 1;
            double cur_p = p1, cur_s = s1;
            for (int row = r1;; row += step) {
                double end_p = p2, end_s = s2;
                if (row != r2) {
                    const double boundary = step > 0 ? (row + 1) * hs : row * hs;
                    const double crossing = p_at(boundary);
                    if (crossing < p2) {
                        end_p = crossing;
                        end_s = boundary;
                    }
                }
                if (end_p > cur_p) {
                    Process_Piece(c, column, row, cur_p, cur_s, end_p, end_s, pa, pb);
                }
                cur_p = end_p;
                cur_s = end_s;
                if (row == r2) {
                    break;
                }
            }
        }
    }

    void Process_Piece(LINE_CONTEXT& c, int column, int row, double p1, double s1, double p2, double s2, double pa,
                       double pb)
    {
        const int ix = c.Swapped_Axes ? row : column;
        const int iy = c.Swapped_Axes ? column : row;
        const double x1 = c.Swapped_Axes ? s1 : p1, y1 = c.Swapped_Axes ? p1 : s1;
        const double x2 = c.Swapped_Axes ? s2 : p2, y2 = c.Swapped_Axes ? p2 : s2;
        const int element = iy + ix * run_.Mesh.Ndy;
        const double dx = run_.Mesh.Dx, dy = run_.Mesh.Dy;
        const LINE_SEGMENT segment{x1 / dx - ix, y1 / dy - iy, x2 / dx - ix, y2 / dy - iy};
        const double xm = 0.5 * (x1 + x2), ym = 0.5 * (y1 + y2);
        const double f1 = (p1 - pa) / (pb - pa), f2 = (p2 - pa) / (pb - pa);
        SEGMENT_RECORD record = c.Record;
        record.Length = std::hypot(x2 - x1, y2 - y1);
        c.Length_Sum += record.Length;
        std::array<int, 12> equations{};
        const bool inside = Make_Element_Equation_List(run_, element, equations);
        const bool stiffening = depth_factor_ > 0.0 && c.Line->Thickness > 0.0 && record.EI != 0.0 &&
                                record.Length > NEGLIGIBLE_LENGTH_SHARE * diagonal_;
        if (!inside) {
            ++outside_;
        }
        if (use_ == PIECES_RECOVER) {
            if (inside && stiffening) {
                Recover(c, element, segment, record);
            }
            return;
        }
        if (inside && stiffening) {
            Add_Stiffener(c, element, segment, record, xm, ym, f1, f2, equations);
        }
        ELEMENT_VECTOR f{};
        const double q1 = c.Q_A + f1 * (c.Q_B - c.Q_A), q2 = c.Q_A + f2 * (c.Q_B - c.Q_A);
        if (Calc_Line_Load_Vector(DISCRETE_KIRCHHOFF_QUAD, cell_, segment, record, q1, q2, f) == ELEMENT_OK) {
            Gather_Element_Vector(Make_Element_Dof_List(run_.Mesh.Elements[element]), f, run_.Load, COMBINE_ADD);
        }
    }

    /// The internal forces K_s u of the piece's stiffener for the element's displacements of the current solution,
    /// turned into the intensities at the piece's ends.
    void Recover(const LINE_CONTEXT& c, int element, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record)
    {
        PACKED_ELEMENT_MATRIX k{};
        if (Add_Line_Stiffener_Stiffness(DISCRETE_KIRCHHOFF_QUAD, cell_, segment, record, k) != ELEMENT_OK) {
            return;
        }
        const ELEMENT_VECTOR u = Element_Values(run_, element, run_.Solution);
        ELEMENT_VECTOR f{}, f_a{}, f_b{}, f_u{};
        Multiply_Packed_Symmetric(k.data(), u.data(), f.data(), ELEMENT_DOFS, 0);
        if (Calc_Line_Load_Vector(DISCRETE_KIRCHHOFF_QUAD, cell_, segment, record, 1.0, 0.0, f_a) != ELEMENT_OK ||
            Calc_Line_Load_Vector(DISCRETE_KIRCHHOFF_QUAD, cell_, segment, record, 0.0, 1.0, f_b) != ELEMENT_OK ||
            Calc_Line_Load_Vector(DISCRETE_KIRCHHOFF_QUAD, cell_, segment, record, 1.0, 1.0, f_u) != ELEMENT_OK) {
            return;
        }
        const std::array<double, 2> q = Fit_Intensities(f, f_a, f_b, f_u);
        recovered_->push_back({c.Index, element, segment, record.Length, q[0], q[1]});
    }

    void Add_Stiffener(const LINE_CONTEXT& c, int element, const LINE_SEGMENT& segment, const SEGMENT_RECORD& record,
                       double xm, double ym, double f1, double f2, const std::array<int, 12>& equations)
    {
        const double area = record.Length * c.Line->Thickness;
        const double q_mid = c.Q_A + 0.5 * (f1 + f2) * (c.Q_B - c.Q_A);
        const double stress = c.Line->Second_Value > 0.0 ? q_mid / (c.Line->Second_Value * c.Line->Thickness) : 0.0;
        run_.Stiffeners.push_back(
            {element, 0.5 * (segment.Xi_A + segment.Xi_B), 0.5 * (segment.Eta_A + segment.Eta_B), area, stress});
        sums_.S += area;
        sums_.Sx += area * xm;
        sums_.Sy += area * ym;
        sums_.Sxx += area * xm * xm;
        sums_.Sxy += area * xm * ym;
        sums_.Syy += area * ym * ym;
        PACKED_ELEMENT_MATRIX k{}, row{};
        if (Add_Line_Stiffener_Stiffness(DISCRETE_KIRCHHOFF_QUAD, cell_, segment, record, k) == ELEMENT_OK) {
            Repack_Element_Matrix(k, row);
            Assemble_Run_Element_Matrix(run_, element, row, equations);
        }
    }

    FE_RUN& run_;
    int use_;
    std::vector<RECOVERED_PIECE>* recovered_;
    ELEMENT_XY cell_{};
    double diagonal_ = 0.0;
    double span_factor_ = 0.0;
    double depth_factor_ = 0.0;
    int outside_ = 0;
    STIFFENER_SUMS sums_;
};

/// Inverse of N = [[Sxx, Sxy, Sx], [Sxy, Syy, Sy], [Sx, Sy, S]] by cofactors; zeros when singular.
std::array<double, 9> Invert_Stiffener_Sums(const STIFFENER_SUMS& s)
{
    const double n[3][3] = {{s.Sxx, s.Sxy, s.Sx}, {s.Sxy, s.Syy, s.Sy}, {s.Sx, s.Sy, s.S}};
    std::array<double, 9> inverse{};
    double cof[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            cof[i][j] = n[i1][j1] * n[i2][j2] - n[i1][j2] * n[i2][j1];
        }
    }
    const double det = n[0][0] * cof[0][0] + n[0][1] * cof[0][1] + n[0][2] * cof[0][2];
    if (det == 0.0) {
        return inverse;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            inverse[3 * i + j] = cof[j][i] / det;
        }
    }
    return inverse;
}

} // namespace

int Distribute_Line_Loads(FE_RUN& run)
{
    run.Stiffeners.clear();
    LINE_DISTRIBUTION distribution(run);
    for (std::size_t i = 0; i < run.Model.Line_Loads.size(); ++i) {
        distribution.Distribute(int(i), run.Model.Line_Loads[i]);
    }
    if (!run.Stiffeners.empty()) {
        run.Stiffener_Inverse = Invert_Stiffener_Sums(distribution.Sums());
    }
    return distribution.Outside();
}

int llschn(FE_RUN& run, std::vector<RECOVERED_PIECE>& pieces)
{
    pieces.clear();
    LINE_DISTRIBUTION recovery(run, PIECES_RECOVER, &pieces);
    for (std::size_t i = 0; i < run.Model.Line_Loads.size(); ++i) {
        recovery.Distribute(int(i), run.Model.Line_Loads[i]);
    }
    return recovery.Outside();
}

namespace {

/// The midpoint of a stiffening piece: its bilinear weights on the element's four nodes, its deflection and place.
struct STIFFENER_POINT
{
    std::array<double, 4> Weights{};
    double W = 0.0, X = 0.0, Y = 0.0;
};

STIFFENER_POINT Stiffener_Point(const FE_RUN& run, const STIFFENER_RECORD& s)
{
    const auto& nodes = run.Mesh.Elements[s.Element];
    STIFFENER_POINT p;
    p.Weights = {(1 - s.Xi) * (1 - s.Eta), s.Xi * (1 - s.Eta), s.Xi * s.Eta, (1 - s.Xi) * s.Eta};
    for (int k = 0; k < 4; ++k) {
        p.W += p.Weights[k] * run.Deflection[nodes[k]];
        p.X += p.Weights[k] * run.Mesh.X[nodes[k]];
        p.Y += p.Weights[k] * run.Mesh.Y[nodes[k]];
    }
    return p;
}

} // namespace

void Calc_Plane_Deviation_Forces(const FE_RUN& run, const std::array<double, 3>& plane, double stiffness,
                                 std::vector<double>& forces)
{
    forces.assign(std::size_t(DOFS_PER_NODE) * run.Mesh.Node_Count, 0.0);
    for (const STIFFENER_RECORD& s : run.Stiffeners) {
        if (s.Area == 0.0) {
            continue;
        }
        const auto& nodes = run.Mesh.Elements[s.Element];
        const STIFFENER_POINT point = Stiffener_Point(run, s);
        const auto& weights = point.Weights;
        const double w = point.W, x = point.X, y = point.Y;
        // A spring between the midpoint and the plane pulls it back: -k A (w - plane), spread like the point.
        const double force = -stiffness * s.Area * (w - (plane[0] * x + plane[1] * y + plane[2]));
        for (int k = 0; k < 4; ++k) {
            forces[run.Dof(nodes[k], W_DOF)] += weights[k] * force;
        }
    }
}

std::array<double, 3> Fit_Stiffener_Plane(const FE_RUN& run)
{
    double swx = 0.0, swy = 0.0, sw = 0.0;
    for (const STIFFENER_RECORD& s : run.Stiffeners) {
        if (s.Area == 0.0) {
            continue;
        }
        const STIFFENER_POINT point = Stiffener_Point(run, s);
        const double w = point.W, x = point.X, y = point.Y;
        swx += s.Area * w * x;
        swy += s.Area * w * y;
        sw += s.Area * w;
    }
    const auto& n = run.Stiffener_Inverse;
    return {n[0] * swx + n[1] * swy + n[2] * sw, n[3] * swx + n[4] * swy + n[5] * sw,
            n[6] * swx + n[7] * swy + n[8] * sw};
}
