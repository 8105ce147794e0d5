#include "sections/profiles/standard_shape_values.h"

#include "sections/profiles/standard_shape_lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// A product of inertia this small against I_y + I_z counts as 0: the axes are principal.
constexpr double Symmetric_Product = 1e-6;

struct PLATE
{
    double b, h; ///< extent in y and in z
    double y, z; ///< centre
};

struct CORNER
{
    double y, z;
};

/// Section values of plates in the frame of the bounding box b x h; corners given for unsymmetric shapes.
void Compose(const std::vector<PLATE>& plates, double b, double h, const std::vector<CORNER>& corners,
             STANDARD_SHAPE_VALUES& v)
{
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (const PLATE& p : plates) {
        const double a = p.b * p.h;
        A += a;
        Sy += a * p.y;
        Sz += a * p.z;
        Iyy += a * p.h * p.h / 12 + a * p.z * p.z;
        Izz += a * p.b * p.b / 12 + a * p.y * p.y;
        Iyz += a * p.y * p.z;
    }
    v.A = A;
    v.y_s = A > 0 ? Sy / A : 0.0;
    v.z_s = A > 0 ? Sz / A : 0.0;
    const double Iy = Iyy - A * v.z_s * v.z_s, Iz = Izz - A * v.y_s * v.y_s;
    const double I_yz = Iyz - A * v.y_s * v.z_s;
    v.width = b;
    v.height = h;
    v.alpha = 0.0;
    v.I_1 = Iy;
    v.I_2 = Iz;
    double eta_min = -b / 2 - v.y_s, eta_max = b / 2 - v.y_s;
    double zeta_min = -h / 2 - v.z_s, zeta_max = h / 2 - v.z_s;
    if (!corners.empty() && std::fabs(I_yz) > Symmetric_Product * (std::fabs(Iy) + std::fabs(Iz))) {
        double alpha = 0.5 * std::atan2(-2 * I_yz, Iy - Iz);
        const double root = 0.5 * std::sqrt((Iy - Iz) * (Iy - Iz) + 4 * I_yz * I_yz);
        v.I_1 = (Iy + Iz) / 2 + root;
        v.I_2 = (Iy + Iz) / 2 - root;
        // I_1 belongs to the principal axis within 45 degrees of y.
        if (std::fabs(alpha) > std::numbers::pi / 4) {
            std::swap(v.I_1, v.I_2);
            alpha += alpha > 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
        }
        v.alpha = alpha;
        const double c = std::cos(alpha), s = std::sin(alpha);
        eta_min = zeta_min = HUGE_VAL;
        eta_max = zeta_max = -HUGE_VAL;
        for (const CORNER& k : corners) {
            const double eta = (k.y - v.y_s) * c + (k.z - v.z_s) * s;
            const double zeta = (k.z - v.z_s) * c - (k.y - v.y_s) * s;
            eta_min = std::min(eta_min, eta), eta_max = std::max(eta_max, eta);
            zeta_min = std::min(zeta_min, zeta), zeta_max = std::max(zeta_max, zeta);
        }
    }
    const auto modulus = [](double I, double distance) { return distance != 0.0 ? I / distance : 0.0; };
    v.W_1_pos = modulus(v.I_1, zeta_max);
    v.W_1_neg = modulus(v.I_1, zeta_min);
    v.W_2_pos = modulus(v.I_2, eta_max);
    v.W_2_neg = modulus(v.I_2, eta_min);
}

void Open_Shape_Values(int code, double h, double b, double tw, double tf, STANDARD_SHAPE_VALUES& v)
{
    switch (code) {
    case Shape_I:
        Compose({{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}}, b, h, {}, v);
        break;
    case Shape_T:
        Compose({{b, tf, 0, -(h - tf) / 2}, {tw, h - tf, 0, tf / 2}}, b, h, {}, v);
        break;
    case Shape_Channel:
        Compose({{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, (b - tw) / 2, 0}}, b, h, {}, v);
        break;
    case Shape_Angle:
        Compose({{tw, h, (b - tw) / 2, 0}, {b - tw, tf, -tw / 2, (h - tf) / 2}}, b, h,
                {{b / 2, -h / 2},
                 {b / 2, h / 2},
                 {-b / 2, h / 2},
                 {-b / 2, h / 2 - tf},
                 {b / 2 - tw, h / 2 - tf},
                 {b / 2 - tw, -h / 2}},
                v);
        break;
    case Shape_Z: {
        const double bf = (b + tw) / 2;
        Compose({{bf, tf, (b - tw) / 4, -(h - tf) / 2}, {bf, tf, -(b - tw) / 4, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}},
                b, h,
                {{b / 2, -h / 2},
                 {b / 2, -h / 2 + tf},
                 {tw / 2, -h / 2 + tf},
                 {tw / 2, h / 2},
                 {-b / 2, h / 2},
                 {-b / 2, h / 2 - tf},
                 {-tw / 2, h / 2 - tf},
                 {-tw / 2, -h / 2}},
                v);
        break;
    }
    default:
        break;
    }
}

void RHS_Values(float h, float b, float tw, float tf, STANDARD_SHAPE_VALUES& v)
{
    // Single precision as the dimensions.
    const float Ai = (b - 2 * tw) * (h - 2 * tf);
    v.A = b * h - Ai;
    v.I_1 = (h * h * b * h - (h - 2 * tf) * (h - 2 * tf) * Ai) / 12.0f;
    v.I_2 = (b * b * b * h - (b - 2 * tw) * (b - 2 * tw) * Ai) / 12.0f;
    v.W_1_pos = h != 0 ? v.I_1 / (h / 2) : 0.0;
    v.W_1_neg = -v.W_1_pos;
    v.W_2_pos = b != 0 ? v.I_2 / (b / 2) : 0.0;
    v.W_2_neg = -v.W_2_pos;
    v.width = b;
    v.height = h;
}

void CHS_Values(float D, float t, STANDARD_SHAPE_VALUES& v)
{
    const float di = D - 2 * t;
    v.A = std::numbers::pi_v<float> * (D * D - di * di) / 4;
    v.I_1 = v.I_2 = v.A * (D * D / 4 + di * di / 4) / 4;
    v.W_1_pos = v.W_2_pos = D != 0 ? 2 * v.I_1 / D : 0.0;
    v.W_1_neg = v.W_2_neg = -v.W_1_pos;
    v.width = v.height = D;
}

void Unequal_I_Values(double h, double t1, double t2, double tw, double b1, double b2, STANDARD_SHAPE_VALUES& v)
{
    const double A1 = b1 * t1, A2 = b2 * t2, hw = h - t1 - t2, Aw = tw * hw;
    const double z1 = -(h - t1) / 2, z2 = (h - t2) / 2, zw = (t1 - t2) / 2;
    v.A = A1 + A2 + Aw;
    v.z_s = v.A > 0 ? (A1 * z1 + A2 * z2 + Aw * zw) / v.A : 0.0;
    v.I_1 = A1 * z1 * z1 + A2 * z2 * z2 + Aw * zw * zw + (hw * hw * Aw + t2 * t2 * A2 + t1 * t1 * A1) / 12 -
            v.A * v.z_s * v.z_s;
    v.I_2 = (tw * tw * Aw + b2 * b2 * A2 + b1 * b1 * A1) / 12;
    v.W_1_pos = v.I_1 / (h / 2 - v.z_s);
    v.W_1_neg = v.I_1 / (-h / 2 - v.z_s);
    const double b = std::max(b1, b2);
    v.W_2_pos = b > 0 ? v.I_2 / (b / 2) : 0.0;
    v.W_2_neg = -v.W_2_pos;
    v.width = b;
    v.height = h;
}

/// Junction term alpha D⁴ of two plates meeting (fillet-free welded or rolled corner).
double Junction(double factor, double tw, double tf, bool tee)
{
    if (std::max(tw, tf) <= 0.0) {
        return 0.0;
    }
    const double alpha = factor * std::min(tw, tf) / std::max(tw, tf);
    const double D = tee ? (tf != 0.0 ? (tf * tf + tw * tw / 4) / tf : 0.0) : 2 * (tw + tf - std::sqrt(2 * tw * tf));
    return alpha * std::pow(D, 4);
}

/// Torsion constant of the open shapes: the plates' l t³ / 3 with their free-edge reductions and the junctions.
double Open_Torsion(int code, const float f[])
{
    const double h = f[0], b = f[1], tw = f[2], tf = f[3];
    const double j_tee = Junction(0.145, tw, tf, true), j_corner = Junction(0.076, tw, tf, false);
    const double tf3 = tf * tf * tf, tw3 = tw * tw * tw;
    switch (code) {
    case Shape_I:
        return 2 * j_tee + (2 * (b - 0.63 * tf) * tf3 + (h - 2 * tf) * tw3) / 3;
    case Shape_T:
        return j_tee + ((h - tf - 0.315 * tw) * tw3 + (b - 0.63 * tf) * tf3) / 3;
    case Shape_Channel:
        return 2 * j_corner + (2 * (b - 0.315 * tf) * tf3 + (h - 2 * tf) * tw3) / 3;
    case Shape_Angle:
        return j_corner + ((h - tf - 0.315 * tw) * tw3 + (b - 0.315 * tf) * tf3) / 3;
    case Shape_Z:
        return 2 * j_corner + (2 * ((b + tw) / 2 - 0.315 * tf) * tf3 + (h - 2 * tf) * tw3) / 3;
    case Shape_Unequal_I: {
        const double t1 = f[1], t2 = f[2], w = f[3], b1 = f[4], b2 = f[5];
        return Junction(0.145, w, t2, true) +
               (w * w * w * (h - t1 - t2) + (b1 - 0.63 * t1) * t1 * t1 * t1 + t2 * t2 * t2 * (b2 - 0.63 * t2)) / 3 +
               Junction(0.145, w, t1, true);
    }
    default:
        return 0.0;
    }
}

double Closed_Torsion(int code, const float f[])
{
    if (code == Shape_RHS) {
        const double h = f[0], b = f[1], tw = f[2], tf = f[3];
        const double d = tf * (h - tf) + tw * (b - tw);
        // Bredt: 4 A_m² / sum(s / t) of the mid-line rectangle.
        return d != 0.0 ? 2 * tw * tf * std::pow((h - tf) * (b - tw), 2) / d : 0.0;
    }
    const double D = f[0], di = D - 2 * f[2];
    return std::numbers::pi / 2 * (std::pow(D / 2, 4) - std::pow(di / 2, 4));
}

} // namespace

int Calc_Standard_Shape_Values(int code, const float f[], int flags, STANDARD_SHAPE_VALUES* out)
{
    const bool handled = (code >= Shape_I && code <= Shape_CHS) || code == Shape_Unequal_I;
    if (out == nullptr || f == nullptr || !handled) {
        return 0;
    }
    STANDARD_SHAPE_VALUES& v = *out;
    if ((flags & Shape_Values_Section) != 0) {
        if (code == Shape_RHS) {
            RHS_Values(f[0], f[1], f[2], f[3], v);
        } else if (code == Shape_CHS) {
            CHS_Values(f[0], f[2], v);
        } else if (code == Shape_Unequal_I) {
            Unequal_I_Values(f[0], f[1], f[2], f[3], f[4], f[5], v);
        } else {
            Open_Shape_Values(code, f[0], f[1], f[2], f[3], v);
        }
        v.flags |= Shape_Values_Section;
    }
    if ((flags & Shape_Values_Torsion) != 0) {
        v.I_T = code == Shape_RHS || code == Shape_CHS ? Closed_Torsion(code, f) : Open_Torsion(code, f);
        v.flags |= Shape_Values_Torsion;
    }
    return 1;
}
