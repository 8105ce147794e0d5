/*
 * Integrates shear flows and warping ordinates along the lines of a section and sums them per part
 * and for the whole section. Calc_VIRE_Sectorial_Integrals fills the warping integrals of the
 * lines, sums them and then normalises the ordinates. The shear pass and the warping shear pass
 * share one pattern: scale the stored static moments to flows, integrate the cell terms, solve the
 * cells of the part, then integrate again with the solved state. Results travel through the line
 * fields of the result items, so these steps cannot be reordered or repeated on the same data.
 */
#include "sections/thin_walled/shear_integrals.h"

#include "sections/thin_walled/cell_systems.h"
#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/part_pass.h"
#include "sections/thin_walled/second_moments.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

/// Five-point Gauss-Legendre rule on [-1, 1] with its weights halved (they sum to 1).
constexpr double Gauss_Abscissa[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                                      0.906179845938664};
constexpr double Gauss_Half_Weight[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                         0.1184634425280945};
// Limits an arc to 4 pieces of five points, 20 evaluations of the integrand.
constexpr int Most_Gauss_Pieces = 4;
/// Principal moments below this fraction of their sum carry no shear flow.
constexpr double Principal_Tolerance = 1e-7;
/// Thickness change below this fraction of the mean takes the closed forms of a constant-thickness strip.
constexpr double Linear_Thickness_Ratio = 0.0001;

/// Shear integrand modes.
constexpr int Mode_Cell_Terms = 3;
constexpr int Mode_All = Shear_Integrand_Count;
constexpr int Warping_Mode_Cell_Term = 1;
constexpr int Warping_Mode_All = Warping_Shear_Integrand_Count;

// The clamp also raises an n_seg of 0 to 1, which matters because callers divide by the result.
// One piece is enough for a straight line, as five points are exact for polynomials up to degree
// 9.
int Gauss_Pieces(const VIRE_LINE_GEOMETRY& g)
{
    return Is_Arc_Geometry(g) ? std::clamp(g.n_seg, 1, Most_Gauss_Pieces) : 1;
}

/// The unit tangent of the centre line at s.
void Unit_Tangent(const VIRE_LINE_GEOMETRY& g, double s, double& e_y, double& e_z)
{
    Get_VIRE_Geometry_Tangent(s, 0.0, &g, &e_y, &e_z);
    // A tangent of zero length is left as it is, which avoids a division by zero.
    const double length = std::hypot(e_y, e_z);
    if (length > 0.0) {
        e_y /= length;
        e_z /= length;
    }
}

// Visits direct children only and does not descend into nested groups. The part itself is not
// tested for null here, so callers do that first.
template <typename EACH>
void For_Each_Line_Item(VIRE_RESULT_ITEM* part, EACH each)
{
    for (int i = 0; i < part->count; ++i) {
        VIRE_RESULT_ITEM* child = part->children[i];
        if (Is_VIRE_Line_Item(child) && child->line != nullptr) {
            each(*child);
        }
    }
}

/// Turns the static moments about the principal axes into flows per unit V_y and V_z.
struct FLOW_COEFFICIENTS
{
    double a, b, a_, b_;
};

// Combines the moment tensor of the whole section with that of one part, V, and turns the result
// into the principal axes of the part. If both tensors are equal and regularising leaves them
// unchanged, d2 and d3 cancel and d1 equals d4, so only the rotation by alpha and the division by
// I_v and I_u remain.
FLOW_COEFFICIENTS Flow_Coefficients(const VIRE_PART_VALUES& section, const VIRE_PART_VALUES& V)
{
    double Iy = section.I_y;
    double Iz = section.I_z;
    double Iyz = section.I_yz;
    double k = 0.0;
    Regularise_Moment_Tensor(&Iy, &Iz, &Iyz, &k);
    const double d1 = (Iy * V.I_z - Iyz * V.I_yz) * k;
    const double d2 = (Iz * V.I_yz - V.I_z * Iyz) * k;
    const double d3 = (Iy * V.I_yz - Iyz * V.I_y) * k;
    const double d4 = (Iz * V.I_y - Iyz * V.I_yz) * k;
    const double c = std::cos(V.alpha);
    const double s = std::sin(V.alpha);
    // The tolerance is relative to the part's own moments. If both are 0 it is 0 too, and the
    // strict comparison still prevents the division.
    const double tol = (std::abs(V.I_u) + std::abs(V.I_v)) * Principal_Tolerance;
    FLOW_COEFFICIENTS f{};
    if (std::abs(V.I_v) > tol) {
        f.a = -(c * d1 + s * d3) / V.I_v;
        f.b = -(c * d2 + s * d4) / V.I_v;
    }
    if (std::abs(V.I_u) > tol) {
        f.a_ = -(-s * d1 + c * d3) / V.I_u;
        f.b_ = -(-s * d2 + c * d4) / V.I_u;
    }
    return f;
}

// The old X is saved because the first assignment overwrites it while the second still needs it. Y
// is written last for the same reason.
void Transform_Flow_Pair(double& X, double& Y, const FLOW_COEFFICIENTS& f)
{
    const double x = X;
    X = f.a_ * Y + f.a * x;
    Y = f.b_ * Y + f.b * x;
}

// The map is linear, so the start value, end value and deviations can be transformed separately.
// It works in place: a second call on the same line would transform flows as if they were static
// moments.
void Transform_Line_Flows(VIRE_LINE_RESULT& r, const FLOW_COEFFICIENTS& f)
{
    Transform_Flow_Pair(r.qy_a, r.qz_a, f);
    Transform_Flow_Pair(r.qy_e, r.qz_e, f);
    for (int i = 0; i < Line_Deviation_Count; ++i) {
        Transform_Flow_Pair(r.qy_dev[i], r.qz_dev[i], f);
    }
}

/// Closed forms of the seven warping integrals for w, y, z and t linear along a straight line.
void Straight_Line_Warping_Integrals(VIRE_RESULT_ITEM& item, const VIRE_LINE_GEOMETRY& g, double w_a, double w_e)
{
    const double L = g.length;
    const double w = (w_a + w_e) * 0.5, dw = w_e - w_a;
    const double y = (g.y_a + g.y_e) * 0.5, dy = g.y_e - g.y_a;
    const double z = (g.z_a + g.z_e) * 0.5, dz = g.z_e - g.z_a;
    // Thickness is 2 (h0 + h1 s) for s from -1 to 1, so its mean is 2 h0 and its total change is 4
    // h1. Products of two changes average to 1/12 and products of four to 1/80. Check: w from 0 to
    // 6, t = 2 and L = 10 give Iww = (9 * 2 + 6 * 6 * 2 / 12) * 10 = 240.
    const double t = 2.0 * g.h0, dt = 4.0 * g.h1;
    item.Iw1 = (w * t + dt * dw / 12.0) * L;
    item.Iwy = (y * t * w + (dy * t * dw + (dy * w + y * dw) * dt) / 12.0) * L;
    item.Iwz = (z * t * w + (dz * t * dw + (dz * w + z * dw) * dt) / 12.0) * L;
    item.Iww = (w * w * t + dw * (dw * t + 2.0 * dt * w) / 12.0) * L;
    item.Iwyy = (dy * dy * dt * dw / 80.0 + y * y * w * t +
                 ((2.0 * y * dy * dw + dy * dy * w) * t + (y * y * dw + 2.0 * w * dy * y) * dt) / 12.0) *
                L;
    item.Iwzz = (dz * dz * dt * dw / 80.0 + z * z * w * t +
                 ((2.0 * z * dz * dw + dz * dz * w) * t + (z * z * dw + 2.0 * w * dz * z) * dt) / 12.0) *
                L;
    item.Iwyz = (((dw * (z * dy + y * dz) + w * dy * dz) * t + ((z * dy + y * dz) * w + dw * y * z) * dt) / 12.0 +
                 t * w * y * z + dt * dw * dy * dz / 80.0) *
                L;
}

/// The seven warping integrals by the Gauss rule, the ordinate from the swept area less the cell term.
void Gauss_Line_Warping_Integrals(VIRE_RESULT_ITEM& item, const VIRE_LINE& line)
{
    const VIRE_LINE_GEOMETRY& g = line.geometry;
    const int m = Gauss_Pieces(g);
    item.Iw1 = item.Iwy = item.Iwz = item.Iww = item.Iwyy = item.Iwyz = item.Iwzz = 0.0;
    for (int k = 1; k <= m; ++k) {
        for (int i = 0; i < 5; ++i) {
            // Maps the abscissa into piece k of m. With m = 2 the first piece covers s from -1 to
            // 0 and the second 0 to 1.
            const double s = (2.0 * k - 1.0 + Gauss_Abscissa[i]) / m - 1.0;
            double y = 0.0;
            double z = 0.0;
            Get_VIRE_Geometry_Point(s, 0.0, &g, &y, &z);
            const double w = Calc_Line_Warping_at(&line, s);
            // Area belonging to this point: its share of the length times the local thickness.
            const double dA = Gauss_Half_Weight[i] / m * g.length * 2.0 * (g.h0 + g.h1 * s);
            item.Iw1 += w * dA;
            item.Iwy += w * y * dA;
            item.Iwz += w * z * dA;
            item.Iww += w * w * dA;
            item.Iwyy += w * y * y * dA;
            item.Iwyz += w * y * z * dA;
            item.Iwzz += w * z * z * dA;
        }
    }
}

void Sectorial_Line_Integrals(VIRE_RESULT_ITEM& item)
{
    const VIRE_LINE& line = *item.line;
    const VIRE_LINE_GEOMETRY& g = line.geometry;
    // Arcs and noticeably tapered plates take the Gauss rule. With h0 = 0.5 the closed forms apply
    // up to |h1| = 0.00005, and they need only the ordinates at the two line ends.
    if (!Is_Arc_Geometry(g) && std::abs(g.h1) <= std::abs(g.h0) * Linear_Thickness_Ratio) {
        Straight_Line_Warping_Integrals(item, g, item.line_fields.w_a, item.line_fields.w_e);
    } else {
        Gauss_Line_Warping_Integrals(item, line);
    }
}

/// per_entry callback of the normalisation walk: shifts the line's ordinates by the shift of its part.
int Shift_Line_by_Pass(VIRE_SIDE_ENTRY* entry, void* pass)
{
    const auto& w = *static_cast<const VIRE_WARPING_PASS*>(pass);
    VIRE_WARPING_SHIFT shift{w.o, w.y_p, w.z_p};
    return Shift_Line_Warping(entry, &shift);
}

int Walk_Normalisation(VIRE_WARPING_PASS& pass)
{
    VIRE_RESULT_WALKER walker{};
    walker.group_pre = Normalise_VIRE_Item_Warping_Callback;
    walker.per_entry = Shift_Line_by_Pass;
    // Both callbacks get the same pass, which is how the shift of a part reaches its entries.
    walker.user_group = walker.user_entry = &pass;
    return Walk_VIRE_Parts(&walker);
}

/// Removes the mean of the warping ordinates of every part; with several parts, moves the common pole to the
/// shear centre of the section found from the parts' own shear centres, weighted by their second moments.
void Normalise_Section_Warping(VIRE_RESULT_ITEM& root)
{
    VIRE_WARPING_PASS pass{};
    pass.parent = &root;
    pass.part_count = root.count;
    Walk_Normalisation(pass);
    // With a single part, or none, there is no common pole to find and the first walk is enough.
    if (root.count <= 1) {
        return;
    }
    VIRE_WARPING_SET set = pass.centre_line;
    double k = 0.0;
    double b = set.b, a = set.a, c = set.c;
    // A return of 0 for the centre-line sums switches to the outline sums. The three moments are
    // copied to locals because the call receives their addresses, and all of them must be reloaded
    // from the new set.
    if (Regularise_Moment_Tensor(&b, &a, &c, &k) == 0) {
        set = pass.outline;
        b = set.b;
        a = set.a;
        c = set.c;
        Regularise_Moment_Tensor(&b, &a, &c, &k);
    }
    const double X = set.S1 - set.S3;
    const double Y = set.S4 - set.S2;
    // The second walk starts from a fresh pass so that sums of the first do not carry over; mode 1
    // with e_y and e_z marks it as the pole shift.
    VIRE_WARPING_PASS shift{};
    shift.parent = &root;
    shift.part_count = root.count;
    shift.mode = 1;
    shift.e_y = (a * X + c * Y) * k;
    shift.e_z = (c * X + b * Y) * k;
    Walk_Normalisation(shift);
}

} // namespace

// Returns the mean of the integrand over s from -1 to 1, since the weights sum to 1; the integrand
// must therefore contain the line length itself. The count is also handed on as the mode and must
// not exceed Shear_Integrand_Count, the size of the local buffer. A null line gives zeros.
void Integrate_Along_Line(const VIRE_LINE* line, int count, void (*integrand)(const VIRE_LINE*, int, double, double[]),
                          double out[])
{
    for (int j = 0; j < count; ++j) {
        out[j] = 0.0;
    }
    if (line == nullptr) {
        return;
    }
    const int m = Gauss_Pieces(line->geometry);
    double values[Shear_Integrand_Count] = {};
    for (int k = 1; k <= m; ++k) {
        for (int i = 0; i < 5; ++i) {
            const double s = (2.0 * k - 1.0 + Gauss_Abscissa[i]) / m - 1.0;
            integrand(line, count, s, values);
            for (int j = 0; j < count; ++j) {
                out[j] += Gauss_Half_Weight[i] / m * values[j];
            }
        }
    }
}

void Calc_Line_Shear_Integrand(const VIRE_LINE* line, int mode, double s, double out[])
{
    const double L = line->geometry.length;
    VIRE_SHEAR_FACTORS f{};
    Get_Line_Shear_Factors(line, &f, Reference_Given, s, 0.0, 0);
    const double q_y = f.f1;
    const double q_z = f.f2;
    const double L_t = L * f.f5;
    double e_y = 0.0;
    double e_z = 0.0;
    // Tangents are first needed by the fourth value and coordinates by the eighth. In lower modes
    // they stay 0, but the values built from them are not copied out.
    if (mode >= 4) {
        Unit_Tangent(line->geometry, s, e_y, e_z);
    }
    double y = 0.0;
    double z = 0.0;
    if (mode >= 8) {
        Get_VIRE_Geometry_Point(s, 0.0, &line->geometry, &y, &z);
    }
    // Calc_Part_Shear_Pass reads these values by position, so the order here and the indices there
    // must change together. The first three are the cell terms, which can be requested alone.
    const double all[Shear_Integrand_Count] = {q_y * L_t,
                                               q_z * L_t,
                                               L_t,
                                               e_y * L * q_y,
                                               e_y * L * q_z,
                                               e_z * L * q_y,
                                               e_z * L * q_z,
                                               (y * e_z - z * e_y) * L * f.f3,
                                               q_y * q_y * L_t,
                                               q_z * q_z * L_t,
                                               q_y * q_z * L_t};
    for (int j = 0; j < std::min(mode, Shear_Integrand_Count); ++j) {
        out[j] = all[j];
    }
}

VIRE_PART_SHEAR_SHARE Calc_VIRE_Part_Shear_Share(const VIRE_PART_VALUES& P, const VIRE_PART_VALUES& V)
{
    // The flow coefficients turn S_v' and S_u' into flows per unit V_y, V_z: a·S_v' + a_·S_u' (and b, b_), with
    // a = -U_y/I_v', a_ = -W_y/I_u', b = -U_z/I_v', b_ = -W_z/I_u'.
    const FLOW_COEFFICIENTS f = Flow_Coefficients(P, V);
    // Multiplying by the moments undoes the division in Flow_Coefficients and leaves the bare
    // shares. A moment under the tolerance has coefficients of 0, so its shares are 0 as well.
    return {-f.a * V.I_v, -f.b * V.I_v, -f.a_ * V.I_u, -f.b_ * V.I_u};
}

void Calc_Part_Shear_Pass(VIRE_RESULT_ITEM* part, const VIRE_PART_VALUES& P, const VIRE_PART_VALUES& V,
                          VIRE_SHEAR_PASS_SUMS& sums)
{
    if (part == nullptr || part->entry_count == 0) {
        return;
    }
    // The sums run on over all parts, so this copy lets the part take only its own difference: 0.4
    // before and 1.0 after gives the part 0.6.
    const VIRE_SHEAR_PASS_SUMS before = sums;
    const FLOW_COEFFICIENTS f = Flow_Coefficients(P, V);
    // First round: flows replace the static moments, and the cell terms are stored before the cell
    // system is solved.
    For_Each_Line_Item(part, [&](VIRE_RESULT_ITEM& item) {
        Transform_Line_Flows(item.line_fields, f);
        double cell[Mode_Cell_Terms];
        Integrate_Along_Line(item.line, Mode_Cell_Terms, Calc_Line_Shear_Integrand, cell);
        item.line_fields.f_cell = cell[2];
        item.line_fields.ry_cell = cell[0];
        item.line_fields.rz_cell = cell[1];
    });
    _Calc_Part_Warping(part);
    part->cell_count = Solve_Part_Cell_Shear_System(part);
    sums.cell_count += part->cell_count;
    // Second round: the integrals are taken again after the solution, and the cell terms from the
    // first round are overwritten.
    For_Each_Line_Item(part, [&](VIRE_RESULT_ITEM& item) {
        double v[Mode_All];
        Integrate_Along_Line(item.line, Mode_All, Calc_Line_Shear_Integrand, v);
        item.line_fields.f_cell = v[2];
        item.line_fields.ry_cell = v[0];
        item.line_fields.rz_cell = v[1];
        item.Fy_Vy = v[3];
        item.Fy_Vz = v[4];
        item.Fz_Vy = v[5];
        item.Fz_Vz = v[6];
        item.It_cells = v[7];
        // The shared sums keep the bare integrals, while each item is scaled by its own A_l. The K
        // values of the lines therefore do not add up to that of the part.
        item.K_yy = v[8] * item.A_l;
        item.K_zz = v[9] * item.A_l;
        item.K_yz = v[10] * item.A_l;
        sums.Fy_Vy += v[3];
        sums.Fy_Vz += v[4];
        sums.Fz_Vy += v[5];
        sums.Fz_Vz += v[6];
        sums.It_cells += v[7];
        sums.Kyy += v[8];
        sums.Kzz += v[9];
        sums.Kyz += v[10];
    });
    part->Fy_Vy = sums.Fy_Vy - before.Fy_Vy;
    part->Fy_Vz = sums.Fy_Vz - before.Fy_Vz;
    part->Fz_Vy = sums.Fz_Vy - before.Fz_Vy;
    part->Fz_Vz = sums.Fz_Vz - before.Fz_Vz;
    part->It_cells = sums.It_cells - before.It_cells;
    part->K_yy = (sums.Kyy - before.Kyy) * part->A_l;
    part->K_zz = (sums.Kzz - before.Kzz) * part->A_l;
    part->K_yz = (sums.Kyz - before.Kyz) * part->A_l;
}

void Calc_Line_Warping_Shear_Integrand(const VIRE_LINE* line, int mode, double s, double out[])
{
    const double L = line->geometry.length;
    VIRE_STRESS_FACTORS g{};
    Get_Line_Stress_Factors(line, Reference_Shear_Centre, &g, s, 0.0, 0.0, 0);
    const double q_w = g.g4;
    const double L_t = L * g.g5;
    out[0] = q_w * L_t;
    if (mode < 2) {
        return;
    }
    double y = 0.0;
    double z = 0.0;
    Get_VIRE_Geometry_Point(s, 0.0, &line->geometry, &y, &z);
    // The moment needs the tangents as well as the point, so this value is set to 0 first and
    // computed from mode 3 up.
    out[1] = 0.0;
    if (mode < 3) {
        return;
    }
    double e_y = 0.0;
    double e_z = 0.0;
    Unit_Tangent(line->geometry, s, e_y, e_z);
    const double F_y = e_y * L * q_w;
    const double F_z = e_z * L * q_w;
    out[2] = F_y;
    // Moment of the flow about the point (g2, g3): lever arms 2 and 0 with F_y = 2 and F_z = 5
    // give 2 * 5 - 0 * 2 = 10.
    out[1] = (y - g.g2) * F_z - (z - g.g3) * F_y;
    if (mode >= 4) {
        out[3] = F_z;
    }
    if (mode >= 5) {
        out[4] = q_w * q_w * L_t;
    }
}

// Runs as the group_post callback once the entries of a part are done. It returns 1 even for a
// skipped part, because 0 would end the loop in Calc_VIRE_Warping_Shear.
int Calc_Part_Warping_Shear_Pass(VIRE_RESULT_ITEM* part, void* context)
{
    if (part == nullptr || context == nullptr || part->entry_count == 0) {
        return 1;
    }
    auto& pass = *static_cast<VIRE_WARPING_SHEAR_PASS*>(context);
    const VIRE_WARPING_SHEAR_PASS before = pass;
    const double W = pass.walk.root.I_w;
    // A warping constant of 0 gives a factor of 0, so the flows vanish instead of becoming
    // infinite. With W = 200 a stored value of 50 becomes -0.25.
    const double f = W != 0.0 ? -1.0 / W : 0.0;
    For_Each_Line_Item(part, [&](VIRE_RESULT_ITEM& item) {
        VIRE_LINE_RESULT& r = item.line_fields;
        r.sw_a *= f;
        r.sw_e *= f;
        for (double& d : r.sw_dev) {
            d *= f;
        }
        double cell[Warping_Mode_Cell_Term];
        Integrate_Along_Line(item.line, Warping_Mode_Cell_Term, Calc_Line_Warping_Shear_Integrand, cell);
        r.rw_cell = cell[0];
    });
    Solve_Part_Cell_Warping_System(part);
    For_Each_Line_Item(part, [&](VIRE_RESULT_ITEM& item) {
        double v[Warping_Mode_All];
        Integrate_Along_Line(item.line, Warping_Mode_All, Calc_Line_Warping_Shear_Integrand, v);
        item.line_fields.rw_cell = v[0];
        item.Fy_w = v[2];
        item.Fz_w = v[3];
        // It_cells of the line is written by Calc_Part_Shear_Pass, so that pass has to come before
        // this one.
        item.E_w = v[4] * (item.It_open + item.It_cells);
        pass.moment += v[1];
        pass.Fy += v[2];
        pass.Fz += v[3];
        pass.energy += v[4];
    });
    part->Fy_w = pass.Fy - before.Fy;
    part->Fz_w = pass.Fz - before.Fz;
    part->E_w = (pass.energy - before.energy) * (part->It_open + part->It_cells);
    part->w_min = pass.walk.w_min;
    part->w_max = pass.walk.w_max;
    VIRE_RESULT_ITEM* root = VIRE_Result_Root;
    if (root != nullptr) {
        // The first part replaces whatever the root held, so extremes of an earlier run cannot
        // survive; later parts only widen the range.
        if (!pass.has_extremes) {
            root->w_min = part->w_min;
            root->w_max = part->w_max;
            pass.has_extremes = true;
        } else {
            root->w_min = std::min(root->w_min, part->w_min);
            root->w_max = std::max(root->w_max, part->w_max);
        }
    }
    return 1;
}

int Calc_VIRE_Warping_Shear()
{
    VIRE_WARPING_SHEAR_PASS pass{};
    VIRE_RESULT_ITEM* root = VIRE_Result_Root;
    if (!Is_VIRE_Group(root)) {
        return 1;
    }
    // The walk data has to be filled before the walk starts, as the part callback takes the
    // warping constant from it.
    Calc_Group_Part_Values(root, &pass.walk);
    VIRE_RESULT_WALKER walker{};
    walker.per_entry = Calc_Line_Warping_Integrals;
    walker.user_entry = &pass.walk;
    walker.group_post = Calc_Part_Warping_Shear_Pass;
    // The two callbacks expect different types: the entry callback gets the inner walk data, the
    // group callback the whole pass that contains it.
    walker.user_group = &pass;
    for (int i = 0; i < root->count; ++i) {
        if (Walk_VIRE_Result_Group(root->children[i], &walker) == 0) {
            break;
        }
    }
    // The root takes the totals over all parts, and its energy sum is scaled with the torsion
    // constants of the root, not with those of the parts.
    root->Fy_w = pass.Fy;
    root->Fz_w = pass.Fz;
    root->E_w = pass.energy * (root->It_open + root->It_cells);
    Calc_Part_Shear_Centre(*root, &VIRE_Outline_Blocks.reference);
    return 1;
}

int Calc_VIRE_Sectorial_Integrals()
{
    VIRE_RESULT_ITEM* shear = VIRE_Shear_Root;
    if (shear != nullptr) {
        for (int i = 0; i < shear->count; ++i) {
            VIRE_RESULT_ITEM* item = shear->children[i];
            // Only line items holding exactly one line are integrated; other children keep their
            // values.
            if (Is_VIRE_Line_Item(item) && item->count == 1 && item->line != nullptr) {
                Sectorial_Line_Integrals(*item);
            }
        }
    }
    // The line integrals must be complete before they are summed. The shear centre is computed
    // last, after the ordinates have been shifted.
    Sum_VIRE_Warping_Integrals(VIRE_Result_Root);
    if (VIRE_Result_Root != nullptr) {
        Normalise_Section_Warping(*VIRE_Result_Root);
        Calc_Part_Shear_Centre(*VIRE_Result_Root, &VIRE_Outline_Blocks.reference);
    }
    return 1;
}

// Encodes where a line first appears among the side entries of all parts, counted from 1. The two
// flag bits from bit 17 add thousands, an inner start adds 10000 and a backward entry makes the
// code negative. The fifth entry with bits 2, inner and backward, gives -12005 and side -1. An
// unknown line gives 0 and side 0.
int Get_VIRE_Line_Face_Code(int line_id, int* side)
{
    const VIRE_LINE* line = Find_VIRE_Line(line_id);
    if (line == nullptr) {
        *side = 0;
        return 0;
    }
    int before = 0;
    const VIRE_RESULT_ITEM* root = VIRE_Result_Root;
    for (int p = 0; root != nullptr && p < root->count; ++p) {
        const VIRE_RESULT_ITEM* part = root->children[p];
        for (int e = 0; part != nullptr && e < part->entry_count; ++e) {
            const VIRE_SIDE_ENTRY& entry = part->entries[e];
            if (entry.line != line) {
                ++before;
                continue;
            }
            int code = before + 1 + 1000 * ((entry.flags >> 17) & 3);
            if ((entry.flags & Chain_Inner_Start) != 0) {
                code += 10000;
            }
            const bool backward = (entry.flags & Chain_Backward) != 0;
            *side = backward ? -1 : 1;
            return backward ? -code : code;
        }
    }
    *side = 1;
    // The line exists but is in no part: the result is the number of entries passed, with side 1.
    return before;
}

int Get_VIRE_Line_Kind(const VIRE_LINE* line)
{
    return line != nullptr ? line->kind : 0;
}

int Fill_VIRE_Summary_Block(VIRE_SUMMARY_BLOCK* summary)
{
    if (summary == nullptr) {
        return 0;
    }
    *summary = VIRE_SUMMARY_BLOCK{};
    // The block is already cleared here, so without results the caller gets zeros and not old
    // values.
    if (VIRE_Result_Root == nullptr) {
        return 0;
    }
    return Fill_VIRE_Part_Summary(summary, *VIRE_Result_Root, VIRE_Outline_Blocks.section,
                                  VIRE_Outline_Blocks.reference);
}
