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
