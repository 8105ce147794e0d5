/*
 * Corrects the elastic moments, stiffness and forces of a four-node Kirchhoff plate element where
 * its faces exceed the yield strength. Displacements become curvature values, these a stress
 * gradient through the depth, and that gradient with the shear-reduced strength gives the
 * half-depth of the elastic core. From the core follow the lost moment and the loss of tangent
 * stiffness, integrated over the stiffness points into an element matrix and a force vector.
 * Corner evaluation follows the same path but adds the lost moment to elastic moments that the
 * caller supplies. Point operators depend only on geometry, so they can be built once and reused
 * for new displacements.
 */
#include "plate_fe/elements/plastic_plate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double INV_SQRT_3 = 0.5773502691896258; // tau_y = f_y / sqrt(3), von Mises
constexpr double CURVATURE_SCALE = 0.001;         // curvature values are -1000 kappa

// Stress is linear in the elastic state, so the stress at depth z is z times these values, and the
// von Mises stress there is z * sqrt(Mises2).
struct STRESS_GRADIENT
{
    double Sx, Sy, Sxy; ///< stress per unit distance from the mid-plane
    double Mises2;      ///< von Mises gradient squared
};

STRESS_GRADIENT Stress_Gradient(const PLATE_MATERIAL& m, const CURVATURE_VALUES& c)
{
    const double e_bar = m.E / (1.0 - m.Nu * m.Nu);
    const double g_r = 0.5 * (1.0 - m.Nu);
    STRESS_GRADIENT s;
    // Curvature values already carry the minus sign of the moment convention, so the stresses here
    // have the sign of the moments.
    s.Sx = e_bar * (CURVATURE_SCALE * c[0] + m.Nu * CURVATURE_SCALE * c[1]);
    s.Sy = e_bar * (CURVATURE_SCALE * c[1] + m.Nu * CURVATURE_SCALE * c[0]);
    s.Sxy = e_bar * g_r * CURVATURE_SCALE * c[2];
    s.Mises2 = s.Sx * s.Sx + s.Sy * s.Sy - s.Sx * s.Sy + 3.0 * s.Sxy * s.Sxy;
    return s;
}

/// Elastic core half-depth when the faces exceed the strength, else a negative value.
double Elastic_Core(const STRESS_GRADIENT& s, double strength, double thickness)
{
    const double half = 0.5 * thickness;
    // Compares squares, so the root is taken only for yielding points. With a gradient of 40, a
    // strength of 200 and a thickness of 20 the face reaches 400, and the core ends at 200 / 40 =
    // 5. Zero curvature never yields.
    if (s.Mises2 > 0.0 && s.Mises2 * half * half > strength * strength) {
        return strength / std::sqrt(s.Mises2);
    }
    return -1.0;
}

/// Moment share of the plastic layers: the elasto-plastic minus the elastic moment per unit
/// stress gradient (negative).
double Plastic_Moment_Share(double z_e, double t)
{
    // Beyond z_e the stress stays at its value there. For t = 20 and z_e = 5 the result is 5 * 75
    // - 2/3 * 875 = -208.3, against an elastic 666.7 per unit gradient. It goes to 0 as z_e
    // reaches t / 2, so the moment has no jump at first yield.
    return z_e * (t * t / 4.0 - z_e * z_e) - (2.0 / 3.0) * (t * t * t / 8.0 - z_e * z_e * z_e);
}

/// Tangent correction c11, c12, c22, c13, c23, c33 (packed 3 x 3) at a plastic point.
std::array<double, 6> Tangent_Correction(const PLATE_MATERIAL& m, const STRESS_GRADIENT& s, double z_e)
{
    const double g_r = 0.5 * (1.0 - m.Nu);
    const double t = m.Thickness;
    const double o = 2.0 * s.Sx - s.Sy;
    const double q = 2.0 * s.Sy - s.Sx;
    const double r = 3.0 * s.Sxy * g_r;
    const double b = q * (q + 2.0 * m.Nu * o) + o * o + 3.0 * s.Sxy * r;
    // The second moment of the two plastic layers, from z_e out to the faces. For t = 20 and z_e =
    // 5 it is 583.3 of the full 666.7.
    const double p = (2.0 / 3.0) * (t * t * t / 8.0 - z_e * z_e * z_e);
    // b is quadratic in the stress gradient and divides below; it vanishes for a zero gradient,
    // which then gets no correction.
    if (b == 0.0) {
        return {};
    }
    // Nu * Nu - 1 is negative for the usual Nu, so the correction takes stiffness away. The
    // stresses appear squared above and below the line, so apart from z_e only their ratios
    // matter.
    const double scale = p * m.E / (b * (m.Nu * m.Nu - 1.0));
    const double a1 = o + m.Nu * q;
    const double a2 = q + m.Nu * o;
    // Sum_Tangent_Correction unpacks the entries in exactly this order.
    return {scale * a1 * a1, scale * a2 * a1, scale * a2 * a2, 0.0, 0.0, scale * r * r};
}

// Resultant shear divided by what the full thickness carries at the yield shear stress. Returns 0
// when there is no strength or thickness to divide by.
double Shear_Utilisation(const PLATE_MATERIAL& m, double q_x, double q_y)
{
    const double tau_y = m.F_y * INV_SQRT_3;
    if (tau_y <= 0.0 || m.Thickness <= 0.0) {
        return 0.0;
    }
    return std::hypot(q_x, q_y) / (m.Thickness * tau_y);
}

double Reduced_Strength(const PLATE_MATERIAL& m, double rho)
{
    if (m.F_y * INV_SQRT_3 <= 0.0) {
        return m.F_y;
    }
    // A utilisation of 0.6 leaves sqrt(1 - 0.36) = 0.8 of the yield strength, and 1 leaves
    // nothing. The case above 1 is split off because the root would have a negative argument.
    return rho <= 1.0 ? m.F_y * std::sqrt(1.0 - rho * rho) : 0.0;
}

/// Curvature operator at a point: kappa = B_T u (3 x 12), with the Jacobian factor.
bool Point_Operator(const ELEMENT_XY& xy, const FIELD_TRANSFORM& t, double xi, double eta, CURVATURE_OPERATOR& bt,
                    double& det_j)
{
    FIELD_GRADIENTS g;
    if (Calc_Field_Gradients(xy, xi, eta, g) != ELEMENT_OK) {
        return false;
    }
    det_j = g.Det_J;
    Calc_Curvature_Operator(g, t, bt);
    return true;
}

CURVATURE_VALUES Curvature_Values(const CURVATURE_OPERATOR& bt, const ELEMENT_VECTOR& u)
{
    CURVATURE_VALUES c{};
    for (int k = 0; k < ELEMENT_DOFS; ++k) {
        for (int r = 0; r < 3; ++r) {
            c[r] += bt[3 * k + r] * u[k];
        }
    }
    for (double& v : c) {
        // Multiplies by -1000, which brings kappa to the scaled, sign-reversed form that the rest
        // of the code expects.
        v *= -1.0 / CURVATURE_SCALE;
    }
    return c;
}

} // namespace

// Largest principal strain at the faces, by magnitude and in per mille. The twist value is twice
// the tensor component, so it enters the root without a factor of 4: c = {0, 0, 2} with thickness
// 20 gives a principal curvature of 0.001 and a strain of 10.
double Calc_Edge_Strain(const CURVATURE_VALUES& c, double thickness)
{
    const double a = CURVATURE_SCALE * c[0];
    const double b = CURVATURE_SCALE * c[1];
    const double twist = CURVATURE_SCALE * c[2];
    const double root = std::sqrt((a - b) * (a - b) + twist * twist);
    const double larger = std::max(std::fabs(0.5 * (a + b + root)), std::fabs(0.5 * (a + b - root)));
    return larger * thickness * 500.0; // times t/2, in per mille
}

namespace {

/// The curvature operators at four reference points of the element.
bool Operators_at(const ELEMENT_XY& xy, const std::array<REFERENCE_POINT, 4>& points,
                  std::array<CURVATURE_OPERATOR, 4>& bt)
{
    // The rotation transform depends on the element alone, so one build serves all four points.
    FIELD_TRANSFORM t{};
    if (Build_Plate_Field_Transform(DISCRETE_KIRCHHOFF_QUAD, xy, ROTATION_FIELD, t) != ELEMENT_OK) {
        return false;
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        double det_j = 0.0;
        if (!Point_Operator(xy, t, points[k].Xi, points[k].Eta, bt[k], det_j)) {
            return false;
        }
    }
    return true;
}

/// Curvature values at four reference points from the element displacements.
bool Curvatures_at(const ELEMENT_XY& xy, const ELEMENT_VECTOR& u, const std::array<REFERENCE_POINT, 4>& points,
                   POINT_CURVATURES& c)
{
    std::array<CURVATURE_OPERATOR, 4> bt{};
    // All operators are built before c is touched, so on failure c keeps what it held.
    // Eval_Element_Plastic_State gets zero curvatures that way.
    if (!Operators_at(xy, points, bt)) {
        return false;
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        c[k] = Curvature_Values(bt[k], u);
    }
    return true;
}

// An exact comparison is right here: points that do not yield keep the zeros their arrays were
// initialised with, and a single nonzero entry counts as plastic.
bool Is_Zero(std::span<const double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return v == 0.0; });
}

} // namespace

bool Calc_Corner_Curvatures(const ELEMENT_XY& xy, const ELEMENT_VECTOR& u, POINT_CURVATURES& c)
{
    return Curvatures_at(xy, u, CORNER_POINTS, c);
}

bool Build_Corner_Curvature_Operators(const ELEMENT_XY& xy, CORNER_CURVATURE_OPERATORS& ops)
{
    return Operators_at(xy, CORNER_POINTS, ops.Bt);
}

// Gives the same values as Calc_Corner_Curvatures without rebuilding the geometry. The operators
// must come from the same element as u.
void Calc_Corner_Curvatures_with(const CORNER_CURVATURE_OPERATORS& ops, const ELEMENT_VECTOR& u, POINT_CURVATURES& c)
{
    for (std::size_t k = 0; k < ops.Bt.size(); ++k) {
        c[k] = Curvature_Values(ops.Bt[k], u);
    }
}

bool Calc_Curvatures_at_Stiffness_Points(const ELEMENT_XY& xy, const ELEMENT_VECTOR& u, POINT_CURVATURES& c)
{
    return Curvatures_at(xy, u, STIFFNESS_POINTS, c);
}

// Starts from the rotation values at the field nodes, two per node, instead of the element dofs,
// so no transform is needed. After an error the corners before the failing one are already filled.
int Calc_Curvatures_at_Result_Points(const ELEMENT_XY& xy, const ROTATION_VALUES& beta, POINT_CURVATURES& c)
{
    for (int corner = 0; corner < ELEMENT_NODES; ++corner) {
        FIELD_GRADIENTS g;
        const int error = Calc_Field_Gradients(xy, CORNER_POINTS[corner].Xi, CORNER_POINTS[corner].Eta, g);
        if (error != ELEMENT_OK) {
            return error;
        }
        double kx = 0.0, ky = 0.0, kxy = 0.0;
        for (int a = 0; a < ROTATION_FIELD_NODES; ++a) {
            kx += g.D_x[a] * beta[2 * a];
            ky += g.D_y[a] * beta[2 * a + 1];
            kxy += g.D_y[a] * beta[2 * a] + g.D_x[a] * beta[2 * a + 1];
        }
        c[corner] = {-kx / CURVATURE_SCALE, -ky / CURVATURE_SCALE, -kxy / CURVATURE_SCALE};
    }
    return ELEMENT_OK;
}

// Clears m first, so a plate without thickness returns false with zero moments.
bool Calc_Elastic_Moments(const PLATE_MATERIAL& material, const CURVATURE_VALUES& c, MOMENT_VALUES& m)
{
    m = {};
    const double t = material.Thickness;
    if (t <= 0.0) {
        return false;
    }
    const double half = 0.5 * t;
    // For t = 20 this is 1000 * 2 / 3 = 666.7, the elastic term that Plastic_Moment_Share
    // subtracts from.
    const double inertia = half * half * half * 2.0 / 3.0; // t³/12
    const double e_bar = material.E / (1.0 - material.Nu * material.Nu);
    m[0] = inertia * e_bar * (CURVATURE_SCALE * c[0] + material.Nu * CURVATURE_SCALE * c[1]);
    m[1] = inertia * e_bar * (CURVATURE_SCALE * c[1] + material.Nu * CURVATURE_SCALE * c[0]);
    m[2] = inertia * e_bar * (1.0 - material.Nu) * 0.5 * CURVATURE_SCALE * c[2];
    return true;
}

// Corrects m in place: it must hold the elastic moments of the same curvatures on entry, and a
// second call would subtract the lost moment twice. Returns false when thickness or strength is
// missing, or when shear alone exceeds the plate's capacity.
bool Eval_Node_Plastic_State(const PLATE_MATERIAL& material, const CURVATURE_VALUES& c, double q_x, double q_y,
                             MOMENT_VALUES& m, PLASTIC_NODE_STATE& state)
{
    const double t = material.Thickness;
    state = PLASTIC_NODE_STATE{};
    state.Edge_Strain = Calc_Edge_Strain(c, t);
    if (t <= 0.0) {
        return false;
    }
    const double rho = Shear_Utilisation(material, q_x, q_y);
    state.Shear_Utilisation = rho;
    // F_y_Min is a floor: even with the strength used up by shear, the plate keeps this much for
    // bending.
    const double strength = std::max(material.F_y_Min, Reduced_Strength(material, rho));
    // The shear alone exhausts the plate: only the lower bound f_y,min is left.
    const bool carries_shear = !(rho > 1.0 && material.F_y * INV_SQRT_3 > 0.0);
    if (strength <= 0.0) {
        return false;
    }
    const STRESS_GRADIENT s = Stress_Gradient(material, c);
    const double z_e = Elastic_Core(s, strength, t);
    if (z_e >= 0.0) {
        const double share = Plastic_Moment_Share(z_e, t);
        m[0] += s.Sx * share;
        m[1] += s.Sy * share;
        m[2] += s.Sxy * share;
        // The plastic share of the thickness: a core half-depth of 5 in a thickness of 20 gives 1
        // - 10 / 20 = 0.5. It stays 0 for an elastic point.
        state.Plastic_Depth = 1.0 - 2.0 * z_e / t;
    }
    return carries_shear;
}

bool Calc_Moments_from_Curvatures(const PLATE_MATERIAL& material, const POINT_CURVATURES& c, CORNER_RESULTANTS& r)
{
    bool ok = true;
    for (int k = 0; k < ELEMENT_NODES; ++k) {
        MOMENT_VALUES m{};
        // The call stands before && ok so that every corner is still computed after one has
        // failed.
        ok = Calc_Elastic_Moments(material, c[k], m) && ok;
        // Shear forces are set to zero here, not preserved, so they have to be filled in after
        // this call.
        r[k] = {m[0], m[1], m[2], 0.0, 0.0};
    }
    return ok;
}

namespace {

// Keeps the Jacobian determinant beside each operator because both integration loops need it.
// After a failure ops is filled only up to the failing point.
bool Build_Point_Operators(const ELEMENT_XY& xy, const FIELD_TRANSFORM& transform, PLASTIC_POINT_OPERATORS& ops)
{
    for (std::size_t p = 0; p < STIFFNESS_POINTS.size(); ++p) {
        if (!Point_Operator(xy, transform, STIFFNESS_POINTS[p].Xi, STIFFNESS_POINTS[p].Eta, ops.Bt[p], ops.Det_J[p])) {
            return false;
        }
    }
    return true;
}

// Integrates B^T C B over the yielding points, with share as a common factor. k is cleared first,
// so it receives the correction alone and not a running total.
void Sum_Tangent_Correction(const PLASTIC_POINT_OPERATORS& ops, const POINT_TANGENTS& tangents, double share,
                            PACKED_ELEMENT_MATRIX& k)
{
    k.fill(0.0);
    for (std::size_t p = 0; p < STIFFNESS_POINTS.size(); ++p) {
        if (Is_Zero(tangents[p])) {
            continue; // not plastic: no correction
        }
        const CURVATURE_OPERATOR& bt = ops.Bt[p];
        const std::array<double, 6>& c = tangents[p];
        const double cm[3][3] = {{c[0], c[1], c[3]}, {c[1], c[2], c[4]}, {c[3], c[4], c[5]}};
        const double factor = STIFFNESS_POINTS[p].Weight * ops.Det_J[p] * share;
        for (int j = 0; j < ELEMENT_DOFS; ++j) {
            double cb[3];
            for (int r = 0; r < 3; ++r) {
                cb[r] = cm[r][0] * bt[3 * j] + cm[r][1] * bt[3 * j + 1] + cm[r][2] * bt[3 * j + 2];
            }
            for (int i = 0; i <= j; ++i) {
                k[Packed_Index(i, j)] += factor * (bt[3 * i] * cb[0] + bt[3 * i + 1] * cb[1] + bt[3 * i + 2] * cb[2]);
            }
        }
    }
}

void Sum_Moment_Correction_Forces(const PLASTIC_POINT_OPERATORS& ops, const POINT_MOMENTS& corrections, double share,
                                  ELEMENT_VECTOR& f)
{
    f.fill(0.0);
    for (std::size_t p = 0; p < STIFFNESS_POINTS.size(); ++p) {
        const MOMENT_VALUES& dm = corrections[p];
        if (Is_Zero(dm)) {
            continue;
        }
        const CURVATURE_OPERATOR& bt = ops.Bt[p];
        const double factor = STIFFNESS_POINTS[p].Weight * ops.Det_J[p] * share;
        for (int j = 0; j < ELEMENT_DOFS; ++j) {
            // Moments have the opposite sign to B u, so the subtraction turns the moment
            // correction into nodal forces that match the stiffness convention.
            f[j] -= factor * (bt[3 * j] * dm[0] + bt[3 * j + 1] * dm[1] + bt[3 * j + 2] * dm[2]);
        }
    }
}

/// Steps 1 to 3 of the correction: the tangent and moment corrections of the plastic points.
/// Returns whether a point yields.
bool Correct_Plastic_Points(const PLATE_MATERIAL& material, const POINT_CURVATURES& c, double q_x, double q_y,
                            POINT_TANGENTS& tangents, POINT_MOMENTS& corrections)
{
    // Entries of points that stay elastic are not written, so the caller must pass both arrays
    // zeroed; the integration loops skip points by those zeros.
    const double t = material.Thickness;
    if (t <= 0.0) {
        return false;
    }
    // One shear pair describes the whole element, so all points share this strength.
    const double strength =
        std::max(Reduced_Strength(material, Shear_Utilisation(material, q_x, q_y)), material.F_y_Min);
    bool plastic = false;
    for (std::size_t p = 0; p < c.size(); ++p) {
        const STRESS_GRADIENT s = Stress_Gradient(material, c[p]);
        // Without the test a strength of 0 would give a core of 0 and count as yielding; -1 keeps
        // such points elastic.
        const double z_e = strength > 0.0 ? Elastic_Core(s, strength, t) : -1.0;
        if (z_e < 0.0) {
            continue;
        }
        plastic = true;
        tangents[p] = Tangent_Correction(material, s, z_e);
        const double moment_share = Plastic_Moment_Share(z_e, t);
        corrections[p] = {s.Sx * moment_share, s.Sy * moment_share, s.Sxy * moment_share};
    }
    return plastic;
}

} // namespace

// Standalone variant that builds the point operators itself from a given rotation transform. On
// failure k is not touched.
bool Calc_Tangent_Correction_Stiffness(const ELEMENT_XY& xy, const FIELD_TRANSFORM& transform,
                                       const POINT_TANGENTS& tangents, double share, PACKED_ELEMENT_MATRIX& k)
{
    PLASTIC_POINT_OPERATORS ops;
    if (!Build_Point_Operators(xy, transform, ops)) {
        return false;
    }
    Sum_Tangent_Correction(ops, tangents, share, k);
    return true;
}

bool Calc_Moment_Correction_Forces(const ELEMENT_XY& xy, const FIELD_TRANSFORM& transform,
                                   const POINT_MOMENTS& corrections, double share, ELEMENT_VECTOR& f)
{
    PLASTIC_POINT_OPERATORS ops;
    if (!Build_Point_Operators(xy, transform, ops)) {
        return false;
    }
    Sum_Moment_Correction_Forces(ops, corrections, share, f);
    return true;
}

void Calc_Plastic_Plate_Correction(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const POINT_CURVATURES& c,
                                   double q_x, double q_y, double share, PLASTIC_CORRECTION& out)
{
    // The steps after the yield check all run, and a later failure replaces an earlier code, so
    // Error names the last step that failed.
    out.Error = PLASTIC_OK;
    POINT_TANGENTS tangents{};
    POINT_MOMENTS corrections{};
    out.Plastic = Correct_Plastic_Points(material, c, q_x, q_y, tangents, corrections);
    if (!out.Plastic) {
        return; // K and F are left as they were
    }
    FIELD_TRANSFORM transform{};
    if (Build_Plate_Field_Transform(DISCRETE_KIRCHHOFF_QUAD, xy, ROTATION_FIELD, transform) != ELEMENT_OK) {
        out.Error = PLASTIC_TRANSFORM_FAILED;
    }
    if (!Calc_Tangent_Correction_Stiffness(xy, transform, tangents, share, out.K)) {
        out.Error = PLASTIC_TANGENT_FAILED;
    }
    if (!Calc_Moment_Correction_Forces(xy, transform, corrections, share, out.F)) {
        out.Error = PLASTIC_FORCE_FAILED;
    }
}

// The transform must succeed before the point operators read it, which the short-circuit of &&
// ensures.
bool Build_Plastic_Point_Operators(const ELEMENT_XY& xy, PLASTIC_POINT_OPERATORS& ops)
{
    FIELD_TRANSFORM transform{};
    return Build_Plate_Field_Transform(DISCRETE_KIRCHHOFF_QUAD, xy, ROTATION_FIELD, transform) == ELEMENT_OK &&
           Build_Point_Operators(xy, transform, ops);
}

void Calc_Element_Plastic_Correction_Ex(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const ELEMENT_VECTOR& u,
                                        double q_x, double q_y, double share, PLASTIC_CORRECTION& out)
{
    // The same steps as Calc_Curvatures_at_Stiffness_Points and Calc_Plastic_Plate_Correction,
    // with the transform and the point operators formed once for the element.
    PLASTIC_POINT_OPERATORS ops;
    if (!Build_Plastic_Point_Operators(xy, ops)) {
        // K and F are not written on this path, so the caller has to look at Error and Plastic
        // before using them.
        out.Plastic = false;
        out.Error = PLASTIC_CURVATURE_FAILED;
        return;
    }
    Calc_Element_Plastic_Correction_at(ops, material, u, q_x, q_y, share, out);
}

// Works without coordinates: geometry enters only through ops, which must belong to the element
// that u describes. This lets an iteration keep ops while the displacements change.
void Calc_Element_Plastic_Correction_at(const PLASTIC_POINT_OPERATORS& ops, const PLATE_MATERIAL& material,
                                        const ELEMENT_VECTOR& u, double q_x, double q_y, double share,
                                        PLASTIC_CORRECTION& out)
{
    out.Plastic = false;
    out.Error = PLASTIC_OK;
    POINT_CURVATURES c{};
    for (std::size_t p = 0; p < c.size(); ++p) {
        c[p] = Curvature_Values(ops.Bt[p], u);
    }
    POINT_TANGENTS tangents{};
    POINT_MOMENTS corrections{};
    out.Plastic = Correct_Plastic_Points(material, c, q_x, q_y, tangents, corrections);
    // An elastic element leaves K and F with their former contents; Plastic tells whether they are
    // valid for this call.
    if (out.Plastic) {
        Sum_Tangent_Correction(ops, tangents, share, out.K);
        Sum_Moment_Correction_Forces(ops, corrections, share, out.F);
    }
}

void Calc_Element_Plastic_Correction(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const ELEMENT_VECTOR& u,
                                     const CORNER_RESULTANTS& corners, double share, PLASTIC_CORRECTION& out)
{
    // The mean of the four corner shears. Components are averaged with their signs, so opposite
    // shears at two corners cancel.
    double q_x = 0.0, q_y = 0.0;
    for (const PLATE_RESULTANTS& r : corners) {
        q_x += 0.25 * r.Q_x;
        q_y += 0.25 * r.Q_y;
    }
    Calc_Element_Plastic_Correction_Ex(xy, material, u, q_x, q_y, share, out);
}

// Corner version for results: moments must come in elastic and are corrected in place, once only.
// Returns whether a corner yields, unlike Eval_Node_Plastic_State, which reports whether the shear
// is carried.
bool Eval_Element_Plastic_State(const ELEMENT_XY& xy, const PLATE_MATERIAL& material, const ELEMENT_VECTOR& u,
                                const CORNER_RESULTANTS& results, std::array<MOMENT_VALUES, 4>& moments,
                                std::array<PLASTIC_NODE_STATE, 4>& states, int& status)
{
    double q_x = 0.0, q_y = 0.0;
    for (const PLATE_RESULTANTS& r : results) {
        q_x += 0.25 * r.Q_x;
        q_y += 0.25 * r.Q_y;
    }
    const double t = material.Thickness;
    const bool has_shear_strength = t > 0.0 && material.F_y * INV_SQRT_3 > 0.0;
    const double rho = has_shear_strength ? Shear_Utilisation(material, q_x, q_y) : 0.0;
    // With no shear strength defined the utilisation is reported as 0 and F_y is used unreduced.
    const double reduced = has_shear_strength ? Reduced_Strength(material, rho) : material.F_y;
    const double strength = std::max(material.F_y_Min, reduced);
    status = 0;
    POINT_CURVATURES c{};
    if (!Calc_Corner_Curvatures(xy, u, c)) {
        // The curvatures are still zero then, so the loop reports zero strains and leaves the
        // moments elastic; status is the only sign of the failure.
        status = 1;
    }
    bool plastic = false;
    for (int k = 0; k < ELEMENT_NODES; ++k) {
        // Strain and utilisation are recorded before the skip below, so every corner gets a
        // complete state even without thickness or strength.
        states[k] = {Calc_Edge_Strain(c[k], t), rho, 0.0};
        if (t <= 0.0 || strength <= 0.0) {
            continue;
        }
        const STRESS_GRADIENT s = Stress_Gradient(material, c[k]);
        const double z_e = Elastic_Core(s, strength, t);
        if (z_e >= 0.0) {
            const double moment_share = Plastic_Moment_Share(z_e, t);
            moments[k][0] += s.Sx * moment_share;
            moments[k][1] += s.Sy * moment_share;
            moments[k][2] += s.Sxy * moment_share;
            states[k].Plastic_Depth = 1.0 - 2.0 * z_e / t;
            plastic = true;
        }
    }
    return plastic;
}
