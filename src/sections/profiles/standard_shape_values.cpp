#include "sections/profiles/standard_shape_values.h"

#include "sections/profiles/profile_check.h"
#include "sections/profiles/section_descriptor.h"
#include "sections/profiles/standard_shape_lines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

/// The spandrel of a rounded corner: (1 − π/4)·r² with its centroid 0.22337·r from both faces, added in a
/// re-entrant corner (root fillet) and removed from a convex one (toe rounding).
struct SPANDREL
{
    double area; ///< signed
    double y, z;
};

constexpr double Spandrel_Area_Factor = 1.0 - std::numbers::pi / 4;
constexpr double Spandrel_Centroid_Factor = 0.22337;

/// The spandrel of radius r at the corner (y, z); dy, dz (±1) point from the corner into the spandrel.
SPANDREL Spandrel(double r, double y, double z, double dy, double dz, double sign)
{
    const double k = Spandrel_Centroid_Factor * r;
    return {sign * Spandrel_Area_Factor * r * r, y + dy * k, z + dz * k};
}

/// Section values of plates in the frame of the bounding box b x h; corners given for unsymmetric shapes.
/// The spandrels' own second moments are neglected: they enter by their parallel-axis terms.
void Compose(const std::vector<PLATE>& plates, const std::vector<SPANDREL>& spandrels, double b, double h,
             const std::vector<CORNER>& corners, STANDARD_SHAPE_VALUES& v)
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
    for (const SPANDREL& p : spandrels) {
        A += p.area;
        Sy += p.area * p.y;
        Sz += p.area * p.z;
        Iyy += p.area * p.z * p.z;
        Izz += p.area * p.y * p.y;
        Iyz += p.area * p.y * p.z;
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

/// The fillets of a rolled shape (f: corners in the slots of SHAPE_CORNER_PARAMETER); none for a welded one, whose
/// weld legs only shorten the clear widths.
struct FILLETS
{
    double root_top = 0, root_bottom = 0, toe_top = 0, toe_bottom = 0;
};

FILLETS Fillets_of(const float f[])
{
    if (f[Parameter_Rolled_Corners] == 0.0f) {
        return {};
    }
    return {f[Parameter_Root_Top], f[Parameter_Root_Bottom], f[Parameter_Toe_Top], f[Parameter_Toe_Bottom]};
}

/// Root fillets beside a web of thickness tw centred at y_w, under a top flange and over a bottom flange ending
/// at z_top and z_bottom, on the sides listed (−1 left, +1 right); toes at the flange tips y_tip of those sides.
void Add_Flange_Corners(std::vector<SPANDREL>& s, const FILLETS& f, double y_w, double tw, double z_top,
                        double z_bottom, std::initializer_list<double> top_sides,
                        std::initializer_list<double> bottom_sides, double half_b_top, double half_b_bottom)
{
    for (const double side : top_sides) {
        s.push_back(Spandrel(f.root_top, y_w + side * tw / 2, z_top, side, 1, 1));
        s.push_back(Spandrel(f.toe_top, y_w + side * half_b_top, z_top, -side, -1, -1));
    }
    for (const double side : bottom_sides) {
        s.push_back(Spandrel(f.root_bottom, y_w + side * tw / 2, z_bottom, side, -1, 1));
        s.push_back(Spandrel(f.toe_bottom, y_w + side * half_b_bottom, z_bottom, -side, 1, -1));
    }
}

/// Plates in the frame of the bounding box (z downward: the top flange at −h/2).
void Open_Shape_Values(int code, const float f[], STANDARD_SHAPE_VALUES& v)
{
    const double h = f[0], b = f[1], tw = f[2], tf = f[3];
    const FILLETS r = Fillets_of(f);
    std::vector<SPANDREL> s;
    switch (code) {
    case Shape_I:
        Add_Flange_Corners(s, r, 0, tw, -h / 2 + tf, h / 2 - tf, {-1, 1}, {-1, 1}, b / 2, b / 2);
        Compose({{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}}, s, b, h, {}, v);
        break;
    case Shape_T:
        Add_Flange_Corners(s, r, 0, tw, -h / 2 + tf, 0, {-1, 1}, {}, b / 2, 0);
        Compose({{b, tf, 0, -(h - tf) / 2}, {tw, h - tf, 0, tf / 2}}, s, b, h, {}, v);
        break;
    case Shape_Channel:
        // The web on the right (y = (b − tw)/2), the flanges reaching left to −b/2.
        Add_Flange_Corners(s, r, (b - tw) / 2, tw, -h / 2 + tf, h / 2 - tf, {-1}, {-1}, b - tw / 2, b - tw / 2);
        Compose({{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, (b - tw) / 2, 0}}, s, b, h, {},
                v);
        break;
    case Shape_Angle:
        // The vertical leg on the right, the horizontal leg at the bottom: the root in the inner corner, the toes at
        // the inner edges of the two tips.
        s.push_back(Spandrel(r.root_top, b / 2 - tw, h / 2 - tf, -1, -1, 1));
        s.push_back(Spandrel(r.toe_top, b / 2 - tw, -h / 2, 1, 1, -1));
        s.push_back(Spandrel(r.toe_bottom, -b / 2, h / 2 - tf, 1, 1, -1));
        Compose({{tw, h, (b - tw) / 2, 0}, {b - tw, tf, -tw / 2, (h - tf) / 2}}, s, b, h,
                {{b / 2, -h / 2},
                 {b / 2, h / 2},
                 {-b / 2, h / 2},
                 {-b / 2, h / 2 - tf},
                 {b / 2 - tw, h / 2 - tf},
                 {b / 2 - tw, -h / 2}},
                v);
        break;
    case Shape_Z: {
        // The top flange reaches right to b/2, the bottom flange left to −b/2.
        const double bf = (b + tw) / 2;
        Add_Flange_Corners(s, r, 0, tw, -h / 2 + tf, h / 2 - tf, {1}, {-1}, b / 2, b / 2);
        Compose({{bf, tf, (b - tw) / 4, -(h - tf) / 2}, {bf, tf, -(b - tw) / 4, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}},
                s, b, h,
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

/// Flange 1 (b1 × t1) on top, flange 2 (b2 × t2) at the bottom.
void Unequal_I_Values(const float f[], STANDARD_SHAPE_VALUES& v)
{
    const double h = f[0], t1 = f[1], t2 = f[2], tw = f[3], b1 = f[4], b2 = f[5];
    const FILLETS r = Fillets_of(f);
    std::vector<SPANDREL> s;
    Add_Flange_Corners(s, r, 0, tw, -h / 2 + t1, h / 2 - t2, {-1, 1}, {-1, 1}, b1 / 2, b2 / 2);
    const double b = std::max(b1, b2);
    Compose({{b1, t1, 0, -(h - t1) / 2}, {b2, t2, 0, (h - t2) / 2}, {tw, h - t1 - t2, 0, (t1 - t2) / 2}}, s, b, h, {},
            v);
}

/// Junction term alpha D⁴ of two plates meeting at a corner (channels, angles, zeds).
double Corner_Junction(double factor, double tw, double tf)
{
    if (std::max(tw, tf) <= 0.0) {
        return 0.0;
    }
    const double alpha = factor * std::min(tw, tf) / std::max(tw, tf);
    const double D = 2 * (tw + tf - std::sqrt(2 * tw * tf));
    return alpha * std::pow(D, 4);
}

/// Torsion constant of the open shapes: the plates' l t³ / 3 with their free-edge reductions and the junctions; the
/// web-to-flange junctions of I and T shapes with the root fillets of a rolled shape.
double Open_Torsion(int code, const float f[])
{
    const double h = f[0], b = f[1], tw = f[2], tf = f[3];
    const FILLETS fillets = Fillets_of(f);
    const double j_tee = Calc_I_Junction_Torsion(tf, tw, fillets.root_top);
    const double j_tee_bottom = Calc_I_Junction_Torsion(tf, tw, fillets.root_bottom);
    const double j_corner = Corner_Junction(0.076, tw, tf);
    const double tf3 = tf * tf * tf, tw3 = tw * tw * tw;
    switch (code) {
    case Shape_I:
        return j_tee + j_tee_bottom + (2 * (b - 0.63 * tf) * tf3 + (h - 2 * tf) * tw3) / 3;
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
        return Calc_I_Junction_Torsion(t2, w, fillets.root_bottom) +
               (w * w * w * (h - t1 - t2) + (b1 - 0.63 * t1) * t1 * t1 * t1 + t2 * t2 * t2 * (b2 - 0.63 * t2)) / 3 +
               Calc_I_Junction_Torsion(t1, w, fillets.root_top);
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
            Unequal_I_Values(f, v);
        } else {
            Open_Shape_Values(code, f, v);
        }
        v.flags |= Shape_Values_Section;
    }
    if ((flags & Shape_Values_Torsion) != 0) {
        v.I_T = code == Shape_RHS || code == Shape_CHS ? Closed_Torsion(code, f) : Open_Torsion(code, f);
        v.flags |= Shape_Values_Torsion;
    }
    return 1;
}
