/*
 * Turns the plate forces of one strip into stresses over the relative depth ζ and compares those
 * with design strengths. Check_Plate_Strip runs the chain: the stress step fills the caller's
 * stress record, the grade lookup supplies the limits, and the utilisation step reads both. Normal
 * stresses are compared at the two faces, shear stress at the faces and the mid-plane, and the von
 * Mises stress also at an interior maximum found from a cubic. Every stored extreme carries the ζ
 * where it occurs, so the governing utilisation can be traced to a depth.
 */
#include "sections/checks/plate_strip.h"

#include <algorithm>
#include <cmath>

#include "sections/checks/check_kinds.h"
#include "standards/materials/steel_grade_library.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degrees = 180.0 / Pi;
constexpr double Negligible = 1e-6;
constexpr double Face_Plus = 1.0;
constexpr double Face_Minus = -1.0;
constexpr double Mid_Plane = 0.0;
constexpr double Cm_to_Mm = 10.0;

/// The membrane (s), bending (b) and mid-plane transverse shear (t) stresses of the strip.
struct STRIP_PARTS
{
    // Constant over the thickness, in MN/m².
    double s_x, s_y, s_xy;
    // Values at face +; a depth ζ takes the share ζ of them, so face − gets them with the opposite
    // sign.
    double b_x, b_y, b_xy;
    // Peak values of the parabola; a depth ζ takes the share 1 − ζ², for example 0.75 at ζ = 0.5.
    double t_xz, t_yz;
};

/// The squared von Mises stress at depth ζ.
double Squared_Equivalent(const STRIP_PARTS& p, double zeta)
{
    const double x = p.s_x + zeta * p.b_x;
    const double y = p.s_y + zeta * p.b_y;
    const double xy = p.s_xy + zeta * p.b_xy;
    const double shear = 1.0 - zeta * zeta;
    const double xz = shear * p.t_xz;
    const double yz = shear * p.t_yz;
    return x * x + y * y - x * y + 3.0 * (xy * xy + xz * xz + yz * yz);
}

// Fills the principal values of one face and raises the running tau_max when this face exceeds it.
// For σ_x = 30, σ_y = 10, τ_xy = 10 the radius is 14.14, the direction 22.5° and the principal
// stresses are 34.14 and 5.86.
void Mohr_Circle(PLATE_STRIP_FACE& face, double position, double& tau_max, double& tau_position)
{
    const double d = face.sigma_x - face.sigma_y;
    double radius = 0.0;
    // With equal normal stresses and no shear every direction is principal; Direction then keeps
    // its initial value and the radius is 0.
    if (d != 0.0 || face.tau_xy != 0.0) {
        face.Direction = 0.5 * std::atan2(2.0 * face.tau_xy, d) * Degrees;
        radius = 0.5 * std::sqrt(d * d + 4.0 * face.tau_xy * face.tau_xy);
        // The strict comparison leaves a tie with the position entered earlier.
        if (radius > tau_max) {
            tau_max = radius;
            tau_position = position;
        }
    }
    face.Radius = radius;
    const double mean = (face.sigma_x + face.sigma_y) / 2.0;
    face.sigma_1 = mean + radius;
    face.sigma_2 = mean - radius;
}

/// The stationary points of f(ζ) inside the plate: 6K·ζ³ − D·ζ + P = 0, tried when they are maxima.
void Find_Interior_Maximum(const STRIP_PARTS& p, double& best, double& position)
{
    // With these terms the squared stress is a constant + 2P·ζ + A·ζ² + 3K·(1 − ζ²)²; half its
    // derivative is the cubic above.
    const double K = p.t_xz * p.t_xz + p.t_yz * p.t_yz;
    const double A = p.b_x * p.b_x + p.b_y * p.b_y - p.b_x * p.b_y + 3.0 * p.b_xy * p.b_xy;
    const double P = p.s_x * p.b_x + p.s_y * p.b_y + 3.0 * p.s_xy * p.b_xy - 0.5 * (p.b_x * p.s_y + p.b_y * p.s_x);
    const double D = 6.0 * K - A;
    if (D <= 0.0)
        return;
    const auto consider = [&](double zeta) {
        // Half the second derivative is 18K·ζ² − D; only a negative value marks a maximum. Depths
        // at or beyond the faces are left to the caller's start values.
        if (std::fabs(zeta) >= 1.0 || 18.0 * K * zeta * zeta >= D)
            return;
        const double f = Squared_Equivalent(p, zeta);
        if (f > best) {
            best = f;
            position = zeta;
        }
    };
    if (6.0 * K > Negligible * D || 6.0 * K > Negligible * std::fabs(P)) {
        // Depressed cubic ζ³ − (D/6K)·ζ + P/6K = 0.
        const double r = std::sqrt(D / (18.0 * K));
        // Substituting ζ = 2r·cos θ turns the cubic into cos 3θ = w.
        const double w = -(P / (12.0 * K)) / (r * r * r);
        if (std::fabs(w) > 1.0) {
            double zeta = 2.0 * r * std::cosh(std::acosh(std::fabs(w)) / 3.0);
            if (P > 0.0)
                zeta = -zeta;
            consider(zeta);
            return;
        }
        // |w| <= 1 here, so the root is real and atan2 yields the arc cosine of w. For t_xz = 1
        // alone, K = 1, D = 6, r = 0.577 and θ = 30°: the roots are 1, 0 and −1, and only ζ = 0
        // passes as a maximum, with f = 3.
        const double theta = std::atan2(std::sqrt(1.0 - w * w), w) / 3.0;
        const double sqrt_3 = std::sqrt(3.0);
        consider(2.0 * r * std::cos(theta));
        consider(r * (sqrt_3 * std::sin(theta) - std::cos(theta)));
        consider(-r * (sqrt_3 * std::sin(theta) + std::cos(theta)));
        return;
    }
    if (D <= Negligible * std::fabs(P))
        return;
    consider(P / D);
}

} // namespace

int Calc_Plate_Strip_Stresses(const PLATE_STRIP_CHECK* check, const PLATE_STRIP_FORCES* forces,
                              PLATE_STRIP_STRESSES* stresses)
{
    if (check == nullptr || forces == nullptr || stresses == nullptr)
        return 0;
    // Forces per metre and t in cm to MN/m²: n/t with k = 100/t, 6m/t² and 1.5·v/t.
    double k_n = 0.0, k_m = 0.0, k_v = 0.0;
    // A zero thickness leaves the factors at 0: all stresses become 0 and the call still returns
    // 1.
    if (check->t * 0.01 != 0.0) {
        // For t = 2 cm, k = 50, k_n = 0.05 and k_m = 15: n_x = 200 kN/m gives 10 MN/m² and m_x = 1
        // kNm/m gives 15 MN/m² at the faces.
        const double k = 100.0 / check->t;
        k_n = 0.001 * k;
        k_m = 0.006 * k * k;
        k_v = 1.5 * k_n;
    }
    const PLATE_STRIP_FORCES& f = *forces;
    const STRIP_PARTS p{k_n * f.n_x, k_n * f.n_y,  k_n * f.n_xy, k_m * f.m_x,
                        k_m * f.m_y, k_m * f.m_xy, k_v * f.v_x,  k_v * f.v_y};
    PLATE_STRIP_STRESSES s;
    s.Face_Minus.sigma_x = p.s_x - p.b_x;
    s.Face_Minus.sigma_y = p.s_y - p.b_y;
    s.Face_Minus.tau_xy = p.s_xy - p.b_xy;
    s.Face_Plus.sigma_x = p.s_x + p.b_x;
    s.Face_Plus.sigma_y = p.s_y + p.b_y;
    s.Face_Plus.tau_xy = p.s_xy + p.b_xy;
    s.tau_xz = p.t_xz;
    s.tau_yz = p.t_yz;

    // The transverse shear peak must be set before the two Mohr circles, which only replace it by
    // a larger radius.
    s.tau_max = std::sqrt(p.t_xz * p.t_xz + p.t_yz * p.t_yz);
    s.Position_tau_max = Mid_Plane;
    Mohr_Circle(s.Face_Plus, Face_Plus, s.tau_max, s.Position_tau_max);
    Mohr_Circle(s.Face_Minus, Face_Minus, s.tau_max, s.Position_tau_max);

    // Equal values on both faces are reported at face +, here and for the maximum below.
    const bool plus_min = s.Face_Plus.sigma_2 <= s.Face_Minus.sigma_2;
    s.sigma_min = plus_min ? s.Face_Plus.sigma_2 : s.Face_Minus.sigma_2;
    s.Position_sigma_min = plus_min ? Face_Plus : Face_Minus;
    const bool plus_max = s.Face_Plus.sigma_1 >= s.Face_Minus.sigma_1;
    s.sigma_max = plus_max ? s.Face_Plus.sigma_1 : s.Face_Minus.sigma_1;
    s.Position_sigma_max = plus_max ? Face_Plus : Face_Minus;
    // Starts from the minimum, so equal magnitudes are reported at the position of sigma_min.
    s.sigma_abs_max = std::fabs(s.sigma_min);
    s.Position_abs_max = s.Position_sigma_min;
    if (std::fabs(s.sigma_min) < std::fabs(s.sigma_max)) {
        s.sigma_abs_max = std::fabs(s.sigma_max);
        s.Position_abs_max = s.Position_sigma_max;
    }

    const double f_plus = Squared_Equivalent(p, Face_Plus);
    const double f_minus = Squared_Equivalent(p, Face_Minus);
    // The larger face value is the start that an interior maximum must exceed to replace it.
    double best = f_plus >= f_minus ? f_plus : f_minus;
    double position = f_plus >= f_minus ? Face_Plus : Face_Minus;
    Find_Interior_Maximum(p, best, position);
    s.sigma_v = std::sqrt(best);
    s.Position_sigma_v = position;
    *stresses = s;
    return 1;
}

int Calc_Plate_Strip_Utilisations(const int* mask, const PLATE_STRIP_LIMITS* limits,
                                  const PLATE_STRIP_STRESSES* stresses, PLATE_STRIP_UTILISATIONS* utilisations)
{
    if (mask == nullptr || limits == nullptr || stresses == nullptr || utilisations == nullptr)
        return 0;
    const int m = *mask;
    const PLATE_STRIP_STRESSES& s = *stresses;
    PLATE_STRIP_UTILISATIONS u;
    double largest = 0.0;
    double position = 0.0;
    // Keeps the largest utilisation with its depth. On a tie the earlier check stays, in the order
    // compression, tension, shear, equivalent; with no active check both remain 0.
    const auto govern = [&](double value, double at) {
        if (value > largest) {
            largest = value;
            position = at;
        }
    };
    // Either mask bit enables the check, and the sign test keeps a section purely in tension at
    // U_c = 0. For sigma_min = −180 and a limit of 235, U_c = 0.766.
    if ((m & (Mask_Normal_Stress | Mask_Compression)) != 0 && limits->Compression > 0.0 && s.sigma_min < 0.0) {
        u.U_c = -s.sigma_min / limits->Compression;
        govern(u.U_c, s.Position_sigma_min);
    }
    if ((m & (Mask_Normal_Stress | Mask_Tension)) != 0 && limits->Tension > 0.0 && s.sigma_max > 0.0) {
        u.U_t = s.sigma_max / limits->Tension;
        govern(u.U_t, s.Position_sigma_max);
    }
    if ((m & Mask_Shear_Stress) != 0 && limits->Shear > 0.0 && s.tau_max > 0.0) {
        u.U_tau = s.tau_max / limits->Shear;
        govern(u.U_tau, s.Position_tau_max);
    }
    if ((m & Mask_Equivalent_Stress) != 0 && limits->Equivalent > 0.0 && s.sigma_v > 0.0) {
        u.U_v = s.sigma_v / limits->Equivalent;
        govern(u.U_v, s.Position_sigma_v);
    }
    u.U_max = largest;
    u.U_normal = std::max(u.U_c, u.U_t);
    u.Position = position;
    *utilisations = u;
    return 1;
}

int Check_Plate_Strip(const PLATE_STRIP_CHECK* check, const PLATE_STRIP_FORCES* forces, PLATE_STRIP_STRESSES* stresses,
                      PLATE_STRIP_UTILISATIONS* utilisations)
{
    if (check == nullptr || forces == nullptr || stresses == nullptr || utilisations == nullptr)
        return 0;
    const int stressed = Calc_Plate_Strip_Stresses(check, forces, stresses);
    // Zeroed first, because a limit of 0 switches its check off.
    double strengths[4] = {};
    // The thickness is stored in cm but passed in mm.
    const int found = Get_Steel_Design_Strengths(check->Grade_Id, Cm_to_Mm * check->t, check->Gamma, strengths);
    // Design strengths: out 0, 1 and 3 f_y(t)/γ, out 2 f_y(t)/(γ·√3).
    const PLATE_STRIP_LIMITS limits{strengths[0], strengths[1], strengths[2], strengths[3]};
    const int utilised = Calc_Plate_Strip_Utilisations(&check->Mask, &limits, stresses, utilisations);
    // A failed lookup does not stop the utilisation step; it only shows in this return value, so
    // callers must test it before relying on the outputs.
    return stressed != 0 && found != 0 && utilised != 0 ? 1 : 0;
}
