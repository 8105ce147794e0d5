#include "sections/profiles/closed_form_sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Terms of the series below this end the summation.
constexpr double Series_Tolerance = 1e-5;
constexpr int Series_Last_Term = 29;

void Rectangle(double b, double h, double v[])
{
    const double A = b * h;
    v[Closed_A] = A;
    v[Closed_Iy] = h * h * A / 12;
    v[Closed_Iz] = b * b * A / 12;
    v[Closed_Wt] = Calc_Rectangle_Torsion(b, h, &v[Closed_IT]);
    v[Closed_Av_z] = v[Closed_Av_y] = 2 * A / 3;
    v[Closed_Wy_Pos] = h > 0 ? v[Closed_Iy] / (h / 2) : 0.0;
    v[Closed_Wy_Neg] = -v[Closed_Wy_Pos];
    v[Closed_Wz_Pos] = b > 0 ? v[Closed_Iz] / (b / 2) : 0.0;
    v[Closed_Wz_Neg] = -v[Closed_Wz_Pos];
    v[Closed_Top] = h / 2;
    v[Closed_y_Min] = -b / 2;
    v[Closed_y_Max] = b / 2;
    v[Closed_Height] = h;
}

void Circle(double D, double d, double v[])
{
    const double R = D / 2, ri = d / 2;
    const double A = std::numbers::pi * (R * R - ri * ri);
    const double I = std::numbers::pi / 4 * (std::pow(R, 4) - std::pow(ri, 4));
    v[Closed_A] = A;
    v[Closed_Iy] = v[Closed_Iz] = I;
    v[Closed_IT] = 2 * I;
    v[Closed_Wt] = R > 0 ? v[Closed_IT] / R : 0.0;
    // Shear areas: 3/4 A of a solid circle, 1/2 A of a thin tube.
    v[Closed_Av_z] = v[Closed_Av_y] = (d <= 0 ? 0.75 : 0.5) * A;
    v[Closed_Wy_Pos] = v[Closed_Wz_Pos] = R > 0 ? I / R : 0.0;
    v[Closed_Wy_Neg] = v[Closed_Wz_Neg] = -v[Closed_Wy_Pos];
    v[Closed_Top] = R;
    v[Closed_y_Min] = -R;
    v[Closed_y_Max] = R;
    v[Closed_Height] = D;
}

/// Fibre values from the second moments, the distances of the extreme fibres and the height.
void Fibres(double v[], double top, double bottom, double half_width, double height)
{
    v[Closed_Wy_Pos] = top > 0 ? v[Closed_Iy] / top : 0.0;
    v[Closed_Wy_Neg] = bottom > 0 ? -v[Closed_Iy] / bottom : 0.0;
    v[Closed_Wz_Pos] = half_width > 0 ? v[Closed_Iz] / half_width : 0.0;
    v[Closed_Wz_Neg] = -v[Closed_Wz_Pos];
    v[Closed_Top] = top;
    v[Closed_y_Min] = -half_width;
    v[Closed_y_Max] = half_width;
    v[Closed_Height] = height;
}

/// A plate of a stacked section: width, height and the depth of its middle below the top edge.
struct STACKED_PLATE
{
    double b, h, z;
    double A() const { return b * h; }
};

/// Plates stacked from the top; ht, hm, hb the heights of the top, middle and bottom plate for the shear area of
/// V_z (hb 0 without a bottom plate).
void Stacked(std::initializer_list<STACKED_PLATE> plates, double torsion_width, double ht, double hm, double hb,
             double v[])
{
    double A = 0, S = 0, height = 0, width = 0;
    for (const STACKED_PLATE& p : plates) {
        A += p.A(), S += p.A() * p.z, height += p.h, width = std::max(width, p.b);
    }
    if (!(A > 0.0)) {
        return;
    }
    const double zs = S / A; // below the top edge
    double I_y = 0, I_z = 0;
    for (const STACKED_PLATE& p : plates) {
        I_y += p.A() * ((zs - p.z) * (zs - p.z) + p.h * p.h / 12);
        I_z += p.A() * p.b * p.b / 12;
    }
    v[Closed_A] = A;
    v[Closed_Iy] = I_y;
    v[Closed_Iz] = I_z;
    v[Closed_Wt] = Calc_Rectangle_Torsion(torsion_width, height, &v[Closed_IT]);
    v[Closed_Av_y] = 2 * A / 3;
    const STACKED_PLATE* p = plates.begin();
    const double A1 = p[0].A(), A2 = p[1].A(), A3 = plates.size() > 2 ? p[2].A() : 0.0;
    // Shear area of V_z from the shear flow at the centroid of the stacked plates.
    const double e = (hm * A2 - hb * A3 + (2 * hm + ht) * A1) / (2 * A);
    const double denominator = e * e + (A2 > 0 ? A3 / A2 : 0.0) * hm * (2 * e + hb);
    v[Closed_Av_z] = denominator > 0 ? 2 * I_y / denominator : 0.0;
    Fibres(v, zs, height - zs, width / 2, height);
}

/// Section values given in m-based units (m², m⁴, m³, m).
void Given_in_Metres(const float in[], double v[])
{
    constexpr double cm_per_m = 100, cm2_per_m2 = 1e4, cm4_per_m4 = 1e8;
    v[Closed_A] = cm2_per_m2 * in[0];
    v[Closed_Iy] = cm4_per_m4 * in[1];
    v[Closed_Iz] = cm4_per_m4 * in[2];
    v[Closed_IT] = cm4_per_m4 * in[3];
    const double width = cm_per_m * in[4], height = cm_per_m * in[5];
    // A fibre distance in cm from I (cm⁴) and W (m³): I·1e-6 / W.
    const auto distance = [](double I, float W, double otherwise) {
        return W != 0.0f ? std::fabs(I * 1e-6 / W) : otherwise;
    };
    const double top = distance(v[Closed_Iy], in[9], height / 2), bottom = distance(v[Closed_Iy], in[10], height / 2);
    const double right = distance(v[Closed_Iz], in[11], width / 2), left = distance(v[Closed_Iz], in[12], width / 2);
    Fibres(v, top, bottom, right, height);
    v[Closed_Wz_Neg] = left > 0 ? -v[Closed_Iz] / left : 0.0;
    v[Closed_y_Min] = -left;
    v[Closed_Av_y] = v[Closed_Av_z] = 2 * v[Closed_A] / 3;
}

} // namespace

int Calc_Closed_Form_Section_Values(int kind, const float in[], double out[], int count)
{
    if (count < 1 || out == nullptr) {
        return 0;
    }
    double v[Closed_Value_Count] = {};
    if (in != nullptr && kind == Closed_Rectangle) {
        Rectangle(in[0], in[1], v);
    } else if (in != nullptr && kind == Closed_Circle) {
        Circle(in[0], in[1], v);
    } else if (in != nullptr && kind == Closed_Two_Plates) {
        Stacked({{in[0], in[3], in[3] / 2}, {in[2], in[1], in[3] + in[1] / 2}}, in[0], in[3], in[1], 0.0, v);
    } else if (in != nullptr && kind == Closed_Three_Plates) {
        Stacked(
            {{in[1], in[0], in[0] / 2}, {in[3], in[2], in[0] + in[2] / 2}, {in[5], in[4], in[0] + in[2] + in[4] / 2}},
            in[3], in[0], in[2], in[4], v);
    } else if (in != nullptr && kind == Closed_Given_in_Metres) {
        Given_in_Metres(in, v);
    } else if (in != nullptr) {
        v[Closed_A] = 1e4 * in[0];
        v[Closed_Wy_Pos] = 1e6 * in[3];
        v[Closed_Wy_Neg] = 1e6 * in[2];
    }
    for (int i = 0; i < count; ++i) {
        out[i] = i < Closed_Value_Count ? v[i] : 0.0;
    }
    return 0;
}

double Calc_Rectangle_Torsion(double a, double b, double* I_T)
{
    const double t = std::min(a, b), c = std::max(a, b);
    if (I_T != nullptr) {
        *I_T = 0.0;
    }
    if (!(t > 0.0)) {
        return 0.0;
    }
    // Series solution of the St. Venant torsion of a rectangle over odd n.
    double S1 = 0.0, S2 = 0.0;
    for (int n = 1; n <= Series_Last_Term; n += 2) {
        const double x = n * std::numbers::pi * c / (2 * t);
        const double term_1 = std::tanh(x) / std::pow(n, 5);
        const double term_2 = 1.0 / (n * n * std::cosh(x));
        S1 += term_1;
        S2 += term_2;
        if (std::fabs(term_1) < Series_Tolerance && term_2 < Series_Tolerance) {
            break;
        }
    }
    const double pi5 = std::pow(std::numbers::pi, 5);
    const double it = (1.0 - 192.0 / pi5 * (t / c) * S1) * t * t * t * c / 3;
    if (I_T != nullptr) {
        *I_T = it;
    }
    const double pi2 = std::numbers::pi * std::numbers::pi;
    return (it / t) / (1.0 - 8.0 / pi2 * S2);
}
