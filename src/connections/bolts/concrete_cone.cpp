/*
 * Computes the concrete-side resistance of an anchor, either for cone failure or for a bonded
 * anchor, in N from lengths in mm. For the cone, the terms are collected once, printed from that
 * record and returned, so text and result cannot differ. The bonded branch takes its bond strength
 * from the shear strength function at the end, which reads the active national annex at each call.
 * Nothing is stored between calls.
 */
#include "connections/bolts/concrete_cone.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Concrete_Strength_Cap = 60.0;   ///< N/mm², EN 1992-4 limits f_ck in the cone formula
constexpr double K1_Threaded_Rod = 7.7;          ///< EN 1992-4 7.2.1.4: k_ucr,N of post-installed anchors
constexpr double K1_Other = 8.9;                 ///< k_ucr,N of headed anchors
constexpr double Critical_Edge_Factor = 1.5;     ///< c_cr,N = 1.5 h_ef
constexpr double Uncracked_Bond_Strength = 20.0; ///< N/mm²: f_ck of the reference τ_Rk,ucr
constexpr double Row_Tolerance = 0.01;           ///< mm: a spacing below this means a single row
constexpr int Persistent_Situation = 0;

double Limited_f_ck(const BOLTED_LAP_JOINT& joint)
{
    return std::min(joint.Plate_2.Material.Fy, Concrete_Strength_Cap);
}

double K1(const FASTENER& f)
{
    // Every design other than the threaded rod, bonded anchors included, gets the higher factor.
    return f.Anchor_Head_Plate == ANCHOR_THREADED_ROD ? K1_Threaded_Rod : K1_Other;
}

/// ψ_s,N = 0.7 + 0.3 c/c_cr,N <= 1 (EN 1992-4 (7.4)); the member extends c = c_cr,N beyond the anchors.
double Psi_s_N()
{
    // With the ratio fixed at 1 the factor is 0.7 + 0.3 = 1.0, so N and N0 agree in the cone
    // terms.
    constexpr double c_over_c_cr = 1.0;
    return std::min(0.7 + 0.3 * c_over_c_cr, 1.0);
}

double Cone_Basic(const BOLTED_LAP_JOINT& joint)
{
    const double h_ef = joint.Fastener.Thread_Length;
    // A threaded rod with f_ck = 25 N/mm² and h_ef = 100 mm gives 7.7 · 5 · 1000 = 38500 N, or
    // 38.5 kN. The root and the power fit only N and mm.
    return K1(joint.Fastener) * std::sqrt(Limited_f_ck(joint)) * std::pow(h_ef, 1.5);
}

/// The spacing s of the group: the one given, or the mean of both.
double Group_Spacing(double p1, double p2)
{
    if (p1 < Row_Tolerance) {
        return p2;
    }
    if (p2 < Row_Tolerance) {
        return p1;
    }
    return (p1 + p2) / 2.0;
}

/// N_Rk,p = ψ_g,Np ψ_s,N π d h_ef τ_Rk · 0.8 (EN 1992-4 7.2.1.6 with the group factor (7.15)).
double Bonded_Resistance(const BOLTED_LAP_JOINT& joint)
{
    const FASTENER& f = joint.Fastener;
    if (f.Anchor_Head_Plate != ANCHOR_BONDED) {
        return 0.0;
    }
    const double h = joint.Plate_2.T, f_ck = Limited_f_ck(joint), d = f.D, h_ef = f.Thread_Length;
    const double tau_Rk = Calc_Concrete_Min_Shear_Strength(h, f_ck);
    const double tau_Rk_ucr = Calc_Concrete_Min_Shear_Strength(h, Uncracked_Bond_Strength);
    // Enters only through psi_g below, where both pitches are given, so there it is their mean:
    // 100 and 140 mm give 120 mm.
    const double s = Group_Spacing(joint.P1, joint.P2);
    // EN 1992-4 (7.14): s_cr,Np = 7.3 d (ψ_sus τ_Rk,ucr)^0.5 <= 3 h_ef with ψ_sus = 0.8.
    constexpr double spacing_factor = 7.3;
    // With d = 16 mm and τ_Rk,ucr = 5 N/mm² the first term is 7.3 · 16 · √4 = 233.6 mm; for h_ef =
    // 70 mm the limit of 210 mm governs.
    const double s_cr = std::min(spacing_factor * d * std::sqrt(0.8 * tau_Rk_ucr), 3.0 * h_ef);
    double psi_g = 1.0;
    // The group factor stays 1 unless there are pitches in both directions. The tests on d and
    // s_cr also keep the divisions below from dividing by zero.
    if (joint.P1 > Row_Tolerance && joint.P2 > Row_Tolerance && d > 0.0 && s_cr > 0.0) {
        const double tau_Rk_c = (K1_Threaded_Rod / std::numbers::pi) / d * std::sqrt(h_ef * f_ck);
        // An f_ck of zero makes tau_Rk_c zero; the ratio is then set to 0 instead of being
        // divided.
        const double r = tau_Rk_c > 0.0 ? tau_Rk_ucr / tau_Rk_c : 0.0;
        const double psi0 = std::max(1.0, std::numbers::sqrt2 - (std::numbers::sqrt2 - 1.0) * std::pow(r, 1.5));
        // With psi0 = 1.2 and s a quarter of s_cr, psi_g = 1.2 - 0.5 · 0.2 = 1.1. At s = s_cr it
        // reaches 1, and beyond that it drops below 1, which the maximum in the return line
        // catches.
        psi_g = psi0 - std::sqrt(s / s_cr) * (psi0 - 1.0);
    }
    constexpr double sustained_share = 0.8;
    return std::max(1.0, psi_g) * Psi_s_N() * std::numbers::pi * d * h_ef * tau_Rk * sustained_share;
}

} // namespace

double Get_Concrete_Gamma_Mc()
{
    return Get_NAD_EC2()->Gamma_c[Persistent_Situation];
}

double Calc_Simplified_Cone_Resistance(const BOLTED_LAP_JOINT& joint)
{
    return Cone_Basic(joint) * Psi_s_N();
}

CONE_TERMS Concrete_Cone_Terms(const BOLTED_LAP_JOINT& joint)
{
    CONE_TERMS t;
    t.K1 = K1(joint.Fastener);
    t.F_ck = Limited_f_ck(joint);
    t.H_ef = joint.Fastener.Thread_Length;
    t.Psi_s_N = Psi_s_N();
    t.N0 = Cone_Basic(joint);
    t.N = t.N0 * t.Psi_s_N;
    return t;
}

void Write_Concrete_Cone_Terms(const CONE_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    // The short form leaves the line open, and the two longer forms end it themselves.
    if (detail < DETAIL_LINE) {
        Write_OLI_Text(list, "N╬\\Rk,c╬r = %.2lf kN", t.N * Kilo);
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%sWiderstand gegen kegelförmigen Betonausbruch%s N╬\\Rk,c╬r", OLI_Line_Prefix,
                   Detail_Colon(detail));
    Write_OLI_Text(list, " = N╬\\Rk,c╬/0╬r%sA╬\\c,N╬r/A╬\\c,N╬/0╬r%sÊ╬\\s,N╬r%sÊ╬\\re,N╬r%sÊ╬\\ec,N╬r%sÊ╬\\M,N╬r", x, x,
                   x, x, x);
    Write_OLI_Text(list, " = %.2lf kN\n%s  ", t.N * Kilo, OLI_Line_Prefix);
    // The last three factors, like the area ratio after them, are printed as fixed 1.0 and are not
    // part of CONE_TERMS. If one of them ever enters the calculation, this text has to change with
    // it.
    Write_OLI_Text(list, "Ê╬\\s,N╬r = %.1lf,  Ê╬\\re,N╬r = %.1lf,  Ê╬\\ec,N╬r = %.1lf,  Ê╬\\M,N╬r = %.1lf", t.Psi_s_N,
                   1.0, 1.0, 1.0);
    Write_OLI_Text(list, ",  A╬\\c,N╬r/A╬\\c,N╬/0╬r = %.1lf", 1.0);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  N╬\\Rk,c╬/0╬r = %.2lf kN\n", t.N0 * Kilo);
        return;
    }
    Write_OLI_Text(list, "\n%s  N╬\\Rk,c╬/0╬r = k╬\\1╬r%sf╬\\ck╬/1/2╬r%sh╬\\ef╬/3/2╬r = %.2lf kN", OLI_Line_Prefix, x,
                   x, t.N0 * Kilo);
    Write_OLI_Text(list, ",  k╬\\1╬r = %.1lf,  f╬\\ck╬r = %.1lf N/mm²,  h╬\\ef╬r = %.1lf mm\n", t.K1, t.F_ck, t.H_ef);
}

double Calc_Concrete_Cone_Resistance(const BOLTED_LAP_JOINT& joint, int mode, std::FILE* list, int detail)
{
    // Any mode other than CONE_BONDED is handled as cone failure.
    if (mode == CONE_BONDED) {
        return Bonded_Resistance(joint);
    }
    const CONE_TERMS terms = Concrete_Cone_Terms(joint);
    Write_Concrete_Cone_Terms(terms, list, detail);
    return terms.N;
}

double Calc_Concrete_Min_Shear_Strength(double h, double f_ck)
{
    const NAD_EC2& ec2 = *Get_NAD_EC2();
    const double gamma_c = ec2.Gamma_c[Persistent_Situation];
    // A zero γ_c would be divided by and a negative f_ck would reach a square root, so such input
    // gives 0.
    if (gamma_c <= 0.0 || h <= 0.0 || f_ck < 0.0) {
        return 0.0;
    }
    // EN 1992-1-1 (6.2a), (6.3N): k = 1 + √(200/d) <= 2.0; v_1 vanishes without longitudinal reinforcement.
    constexpr double reference_depth = 200.0; // mm
    // For h = 800 mm, k = 1 + √0.25 = 1.5. From 200 mm downwards k stays at 2.0.
    const double k = reference_depth / h < 1.0 ? 1.0 + std::sqrt(reference_depth / h) : 2.0;
    constexpr double rho_l = 0.0;
    const double v_1 = ec2.C_Rd_c / gamma_c * k * std::cbrt(100.0 * rho_l * f_ck);
    const double v_min = ec2.V_min_Form == EC2_FORM_FORMULA ? ec2.V_min / gamma_c * k * std::sqrt(f_ck * k) : ec2.V_min;
    // Multiplying by γ_c turns the design value back into a characteristic one. In the formula
    // form γ_c cancels: V_min = 0.05, k = 2 and f_ck = 25 give 0.05 · 2 · √50 = 0.71 N/mm². A
    // v_min given directly by the annex is scaled up by γ_c.
    return gamma_c * std::max(v_1, v_min);
}
