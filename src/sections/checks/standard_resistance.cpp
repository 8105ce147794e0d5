/*
 * Checks a steel section in a fixed order: torsion, shear, axial force, bending. The stages share
 * one record: torsion lowers the shear resistances or sets the ρ factors, shear sets ρ from what
 * is left, and ρ then lowers the axial and bending resistances before N lowers bending further. U
 * keeps the largest utilisation so far, and a stage that exhausts the section ends the run early.
 * The caller fills in forces, strengths and unreduced resistances first. Values are reduced in
 * place and labels are appended to, so a second run on the same record would start from reduced
 * results.
 */
#include "sections/checks/standard_resistance.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>

#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"

namespace {

// Smaller actions count as absent and skip their checks; torsion is judged by the moment limit.
constexpr double Force_Present = 10.0;   // N
constexpr double Moment_Present = 100.0; // Nmm
constexpr double Resistance_Threshold = 0.001;
constexpr double Tau_Equality = 0.01;  // N/mm²
constexpr double Shear_Fraction = 0.5; // EN 1993-1-1, 6.2.8(2): no reduction up to half the shear resistance
constexpr double Pi = 3.14159265358979323846;

bool Is_I_Family(int type)
{
    return Match_Profile_Family(PROFILE_I, type) != 0;
}

double Band(double u)
{
    return Judged_Utilisation(u);
}

double Ratio_or_1000(double value, double resistance)
{
    // A resistance of practically zero yields the finite value 1000, which reads as a clear
    // failure and avoids a division by zero.
    return resistance > Resistance_Threshold ? std::fabs(value) / resistance : 1000.0;
}

bool Present_Force(double v)
{
    return std::fabs(v) > Force_Present;
}

bool Present_Moment(double m)
{
    return std::fabs(m) > Moment_Present;
}

double Clamp_01(double f)
{
    return std::clamp(f, 0.0, 1.0);
}

// Gives the W_t that turns a torsional moment into a stress by τ = T/W_t: thin-wall theory for
// hollow sections, and I_T over the thickest part for open ones, where the stress peaks.
double Torsion_Modulus(const STEEL_PROFILE& p)
{
    switch (p.type) {
    case PROFILE_CHS: {
        const double r_m = (p.h - p.t_w) / 2.0;
        return 2.0 * Pi * p.t_w * r_m * r_m;
    }
    case PROFILE_RHS: {
        const double h_m = p.h - p.t_fo;
        const double b_m = p.b_o - p.t_w;
        double A_m = b_m * h_m;
        if (p.rolled != 0) {
            double c_top = 0.0, c_toe = 0.0;
            Get_Profile_Corner_Sizes(&p, &c_top, nullptr, &c_toe, nullptr);
            const double r = (c_top + c_toe) / 2.0;
            // Area inside the wall's centre line with rounded corners. With h_m = 100, b_m = 50
            // and r = 10 it is 4000 + 600 + 314 = 4914 instead of 5000.
            A_m = (h_m - 2.0 * r) * b_m + (b_m - 2.0 * r) * 2.0 * r + Pi * r * r;
        }
        // The shear flow is constant around the wall, so the thinnest wall has the highest stress.
        return 2.0 * A_m * std::min(p.t_fo, p.t_w);
    }
    case PROFILE_FLAT: {
        double W_t = 0.0;
        Calc_Rectangle_Torsion_Values(p.t_w, p.h, &W_t);
        return W_t;
    }
    default:
        return p.values.I_T / std::max({p.t_fo, p.t_fu, p.t_w});
    }
}

/// EN 1993-1-1, 6.2.7(9): the shear resistances reduced for the St. Venant torsion stresses.
void Reduce_Shear_for_Torsion(STANDARD_RESISTANCE_CHECK& c, const STEEL_PROFILE& p)
{
    const double T = std::fabs(c.Forces.T);
    const auto root_of = [](double ratio) { return ratio > 1.0 ? 0.0 : std::sqrt(1.0 - ratio); };
    if (Present_Force(c.Forces.V_z)) {
        if (c.Type == PROFILE_RHS || c.Type == PROFILE_CHS) {
            c.f_T_z = std::max(0.0, 1.0 - c.U_T);
        } else if (c.Type == PROFILE_FLAT) {
            c.f_T_z = c.U_T > 1.0 ? 0.0 : std::sqrt(1.0 - c.U_T);
        } else {
            // T/(I_T/t_w) is the torsion stress in the web itself, not the peak Tau_t of the
            // thickest part. If it is 0.36 of 1.25·Tau_Rd, the factor is √0.64 = 0.8.
            c.f_T_z = root_of(T / (p.values.I_T / p.t_w) / (1.25 * c.Tau_Rd));
        }
        c.V_z_Rd.Value = c.f_T_z * c.V_pl_z;
        c.V_z_Rd.Label += "T,";
    }
    if (Present_Force(c.Forces.V_y)) {
        const double ratio = c.Tau_t / c.Tau_Rd;
        if (c.Type == PROFILE_RHS) {
            c.f_T_y = std::max(0.0, 1.0 - ratio);
        } else if (c.Type == PROFILE_FLAT) {
            c.f_T_y = root_of(ratio);
        } else {
            c.f_T_y = root_of(T / (p.values.I_T / std::max(p.t_fo, p.t_fu)) / c.Tau_Rd);
        }
        c.V_y_Rd.Value = c.f_T_y * c.V_pl_y;
        c.V_y_Rd.Label += "T,";
    }
}

/// Returns false when the torsion exhausts the section.
bool Check_Torsion(STANDARD_RESISTANCE_CHECK& c, const STEEL_PROFILE& p)
{
    c.Torsion_Checked = true;
    c.W_t = Torsion_Modulus(p);
    c.Tau_t = c.W_t > Resistance_Threshold ? std::fabs(c.Forces.T) / c.W_t : 0.0;
    // A stress within 0.01 N/mm² of the limit is set equal to it, so rounding cannot fail a
    // section that is just fully used; U_T = 1.0 still passes the test below.
    if (std::fabs(c.Tau_t - c.Tau_Rd) < Tau_Equality) {
        c.Tau_t = c.Tau_Rd;
        c.U_T = 1.0;
    } else
        c.U_T = Band(c.Tau_t / c.Tau_Rd);
    c.U = std::max(c.U, c.U_T);
    if (c.U_T > 1.0)
        return false;
    // Torsion acts on later stages by one path: through the shear resistances if a shear force is
    // present, otherwise through ρ. Check_Shear overwrites both ρ, but it runs just in the first
    // case, so the two do not collide.
    if (Present_Force(c.Forces.V_y) || Present_Force(c.Forces.V_z)) {
        Reduce_Shear_for_Torsion(c, p);
    } else if (Present_Force(c.Forces.N) || Present_Moment(c.Forces.M_y) || Present_Moment(c.Forces.M_z)) {
        // EN 1993-1-1, 6.2.7(6): the torsion lowers the yield strength left for N and M.
        const double ratio = c.Tau_t / c.Tau_Rd;
        c.Rho_y = c.Rho_z = 1.0 - std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
    }
    return true;
}

double Shear_Reduction_Factor(double V, double V_Rd)
{
    if (!Present_Force(V) || std::fabs(V) <= Shear_Fraction * V_Rd + Resistance_Threshold)
        return 0.0;
    // Shear acts but hardly any resistance is left, so the full reduction applies and the division
    // below is avoided.
    if (Shear_Fraction * V_Rd < Resistance_Threshold)
        return 1.0;
    // A shear force of 0.75·V_Rd gives x = 0.5 and ρ = 0.25.
    const double x = std::fabs(V) / (Shear_Fraction * V_Rd) - 1.0;
    return std::min(1.0, x * x);
}

/// Returns false when a shear force exhausts the section.
bool Check_Shear(STANDARD_RESISTANCE_CHECK& c)
{
    c.Shear_Checked = true;
    if (Present_Force(c.Forces.V_z))
        c.U_V_z = Band(Ratio_or_1000(c.Forces.V_z, c.V_z_Rd.Value));
    if (Present_Force(c.Forces.V_y))
        c.U_V_y = Band(Ratio_or_1000(c.Forces.V_y, c.V_y_Rd.Value));
    // Both directions are rated before the refusal, so U shows the worse one.
    c.U = std::max({c.U, c.U_V_z, c.U_V_y});
    if (c.U_V_z > 1.0 || c.U_V_y > 1.0)
        return false;
    // EN 1993-1-1, 6.2.8(3): ρ = (2·V_Ed/V_Rd − 1)².
    c.Rho_z = Shear_Reduction_Factor(c.Forces.V_z, c.V_z_Rd.Value);
    c.Rho_y = Shear_Reduction_Factor(c.Forces.V_y, c.V_y_Rd.Value);
    c.Shear_Reduction = true;
    return true;
}

/// The web and flange parts of the area that the shear reductions act on.
void Split_Area(const STEEL_PROFILE& p, double& A_w, double& A_f)
{
    const double A = p.values.A;
    if (Is_I_Family(p.type)) {
        // Flanges count with their full width; the rest of the area, fillets included, goes to the
        // web.
        A_f = p.b_o * p.t_fo + p.b_u * p.t_fu;
        A_w = A - A_f;
    } else if (p.type == PROFILE_FLAT) {
        // An upright flat bar is all web and a lying one all flange. In between the web share
        // grows with h/t_w: h = 2.5·t_w gives half of A.
        if (p.h >= 5.0 * p.t_w) {
            A_w = A;
        } else if (5.0 * p.h <= p.t_w) {
            A_w = 0.0;
        } else {
            A_w = 0.2 * (p.h / p.t_w) * A;
        }
        A_f = A - A_w;
    } else {
        A_w = p.values.A_vz;
        A_f = A - A_w;
    }
}

bool Rho_Present(double rho)
{
    return rho > Resistance_Threshold;
}

/// Returns false when the axial force exhausts the section or no axial resistance is left.
bool Check_Axial(STANDARD_RESISTANCE_CHECK& c, const STEEL_PROFILE& p)
{
    const double f_d = c.f_y / c.Gamma;
    if (Rho_Present(c.Rho_y) || Rho_Present(c.Rho_z)) {
        // EN 1993-1-1, 6.2.10: the reduced yield strength (1 − ρ)·f_y on the shear area.
        if (c.Type == PROFILE_CHS) {
            c.N_Rd.Value = (1.0 - c.Rho_z) * c.A * f_d;
        } else {
            double A_w = 0.0, A_f = 0.0;
            Split_Area(p, A_w, A_f);
            // Both reductions start from the full area and add up when shear acts in both
            // directions.
            c.A_V = c.A;
            if (Rho_Present(c.Rho_z))
                c.A_V -= c.Rho_z * A_w;
            if (Rho_Present(c.Rho_y))
                c.A_V -= c.Rho_y * A_f;
            c.N_Rd.Value = c.A_V * f_d;
            c.N_Rd.Label += "V,";
            c.Area_Label = "red";
        }
        // The −1 replaces any utilisation found so far, and the flag tells the caller why. This
        // ends the check even when no axial force acts.
        if (c.N_Rd.Value < Resistance_Threshold) {
            c.No_Axial_Resistance = true;
            c.U = -1.0;
            return false;
        }
    }
    if (!Present_Force(c.Forces.N))
        return true;
    c.Axial_Checked = true;
    c.U_N = Band(Ratio_or_1000(c.Forces.N, c.N_Rd.Value));
    c.U = std::max(c.U, c.U_N);
    return c.U_N <= 1.0;
}

void Reduce_Bending_for_Shear(STANDARD_RESISTANCE_CHECK& c, const STEEL_PROFILE& p)
{
    const double f_d = c.f_y / c.Gamma;
    const double W_pl_y = p.values.W_pl_y;
    const double W_pl_z = p.values.W_pl_z;
    c.Bending_with_Shear = Rho_Present(c.Rho_z) || Rho_Present(c.Rho_y);
    if (Rho_Present(c.Rho_z)) {
        double W_V_y = 0.0;
        if (c.Type == PROFILE_CHS || c.Type == PROFILE_FLAT) {
            W_V_y = (1.0 - c.Rho_z) * W_pl_y;
        } else {
            // EN 1993-1-1, 6.2.8(5): the reduced yield strength acts on the web part of W_pl,y.
            const double z_s = p.values.z_s;
            // Each flange adds its area times the distance from z_s to its own centre line.
            const double W_f = (z_s - p.t_fo / 2.0) * p.t_fo * p.b_o + (p.h - z_s - p.t_fu / 2.0) * p.t_fu * p.b_u;
            // With W_pl_y = 1000, W_f = 800 and ρ = 0.25, just the web's 200 is reduced, which
            // leaves 950.
            W_V_y = W_pl_y - c.Rho_z * (W_pl_y - W_f);
        }
        // Rebuilt from the plastic modulus, so the value that came in is replaced and not scaled.
        c.M_y_Rd.Value = W_V_y * f_d;
        c.M_y_Rd.Label += "V,";
    }
    if (Rho_Present(c.Rho_y) && c.Type != PROFILE_CHS) {
        const double W_f = (p.b_o * p.b_o * p.t_fo + p.b_u * p.b_u * p.t_fu) / 4.0;
        const double W_V_z = c.Type == PROFILE_FLAT ? (1.0 - c.Rho_y) * W_pl_z : W_pl_z - c.Rho_y * W_f;
        c.M_z_Rd.Value = W_V_z * f_d;
        c.M_z_Rd.Label += "V,";
    }
}

/// EN 1993-1-1, 6.2.9.1: the bending resistances reduced for the axial force.
void Reduce_Bending_for_Axial(STANDARD_RESISTANCE_CHECK& c, const STEEL_PROFILE& p)
{
    const double N = std::fabs(c.Forces.N);
    const double f_d = c.f_y / c.Gamma;
    // N_Rd already contains the shear or torsion reduction, so n rises with them. Should n exceed
    // 1, the limits below give a factor of 0 and not a negative resistance.
    const double n = N / c.N_Rd.Value;
    c.n = n;
    c.Bending_with_Axial = true;
    const bool m_y = Present_Moment(c.Forces.M_y);
    const bool m_z = Present_Moment(c.Forces.M_z);
    if (c.Type == PROFILE_FLAT) {
        c.f_N_y = c.f_N_z = n * n > 1.0 ? 0.0 : 1.0 - n * n;
    } else if (c.Type == PROFILE_CHS) {
        // n = 0.5 gives 0.5^1.7 = 0.31 and a factor of 0.69.
        const double power = std::pow(n, 1.7);
        c.f_N_y = power > 1.0 ? 0.0 : 1.0 - power;
    } else {
        const double h_w = p.h - p.t_fo - p.t_fu;
        const double A_f = (1.0 - c.Rho_y) * (p.b_o * p.t_fo + p.b_u * p.t_fu);
        // The web's share of the remaining area, held at 0.5 or less. Check_Axial sets A_V just
        // when a ρ is present; otherwise the value that came in with the record counts.
        c.a = c.A_V > 0.0 ? std::min(0.5, (c.A_V - A_f) / c.A_V) : 0.0;
        c.a_z = c.a;
        const bool i_family = Is_I_Family(c.Type);
        if (m_y) {
            const double reduced = Clamp_01((1.0 - n) / (1.0 - 0.5 * c.a));
            if (i_family) {
                const double A_w = (1.0 - c.Rho_z) * h_w * p.t_w;
                // N up to the smaller of a quarter of N_Rd and half the web's strength leaves
                // M_y_Rd whole. Above that the full formula applies at once: n = a = 0.4 gives
                // 0.6/0.8 = 0.75.
                const double N_c_lim = std::min(0.25 * c.N_Rd.Value, 0.5 * A_w * f_d);
                c.f_N_y = N <= N_c_lim + Resistance_Threshold ? 1.0 : reduced;
            } else
                c.f_N_y = reduced;
        }
        if (m_z) {
            if (i_family) {
                const double A_w = (1.0 - c.Rho_y) * h_w * p.t_w;
                const double N_c_lim = A_w * f_d;
                if (N <= N_c_lim + Resistance_Threshold || n <= c.a + Resistance_Threshold) {
                    c.f_N_z = 1.0;
                } else {
                    // With n = 0.7 and a = 0.4, x is 0.5 and the factor 0.75.
                    const double x = (n - c.a) / (1.0 - c.a);
                    c.f_N_z = x * x > 1.0 ? 0.0 : 1.0 - x * x;
                }
            } else {
                // EN 1993-1-1 (6.40): a_f = (A - 2 h t)/A with the section's whole depth h, not the clear height
                // between the flanges (which would leave a larger a_f and a larger M_N,z,Rd).
                const double A_w = (1.0 - c.Rho_z) * 2.0 * p.h * p.t_w;
                c.a_z = c.A_V > 0.0 ? std::clamp((c.A_V - A_w) / c.A_V, 0.0, 0.5) : 0.0;
                c.f_N_z = Clamp_01((1.0 - n) / (1.0 - 0.5 * c.a_z));
            }
        }
    }
    if (m_y) {
        // Multiplies the value already reduced for shear, so Reduce_Bending_for_Shear has to run
        // first.
        c.M_y_Rd.Value *= c.f_N_y;
        if (c.f_N_y < 1.0)
            c.M_y_Rd.Label += "N,";
    }
    if (m_z) {
        c.M_z_Rd.Value *= c.f_N_z;
        if (c.f_N_z < 1.0)
            c.M_z_Rd.Label += "N,";
    }
}

/// EN 1993-1-1, 6.2.9.1(6): exponents of the biaxial interaction.
void Set_Biaxial_Exponents(STANDARD_RESISTANCE_CHECK& c)
{
    const double n = c.N_Rd.Value > Resistance_Threshold ? std::fabs(c.Forces.N) / c.N_Rd.Value : 1000.0;
    if (Is_I_Family(c.Type)) {
        c.Exponent_y = 2.0;
        // n = 0.3 gives an exponent of 1.5; the two cases meet at n = 0.2.
        c.Exponent_z = n < 0.2 ? 1.0 : 5.0 * n;
    } else if (c.Type == PROFILE_RHS) {
        const double denominator = 1.0 - 1.13 * n * n;
        // n = 0.5 gives 1.66/0.7175 = 2.31. The cap of 6 takes effect as the denominator nears
        // zero.
        const double e = denominator > 0.0 ? std::clamp(1.66 / denominator, 1.0, 6.0) : 1.0;
        c.Exponent_y = c.Exponent_z = e;
    } else
        c.Exponent_y = c.Exponent_z = 1.0;
    c.Exponent_z = std::max(1.0, c.Exponent_z);
}

void Check_Bending(STANDARD_RESISTANCE_CHECK& c)
{
    c.Bending_Checked = true;
    const bool m_y = Present_Moment(c.Forces.M_y);
    const bool m_z = Present_Moment(c.Forces.M_z);
    if (m_y && m_z) {
        Set_Biaxial_Exponents(c);
        const auto term = [](double M, double M_Rd, double exponent) {
            return M_Rd > Resistance_Threshold ? std::pow(std::fabs(M) / M_Rd, exponent) : 1000.0;
        };
        c.Term_y = term(c.Forces.M_y, c.M_y_Rd.Value, c.Exponent_y);
        c.Term_z = term(c.Forces.M_z, c.M_z_Rd.Value, c.Exponent_z);
        c.U_M = c.Term_y + c.Term_z;
    } else if (m_y) {
        c.U_M = Ratio_or_1000(c.Forces.M_y, c.M_y_Rd.Value);
    } else {
        // Reached with M_z alone, because the caller returns earlier when neither moment is
        // present.
        c.U_M = Ratio_or_1000(c.Forces.M_z, c.M_z_Rd.Value);
    }
    c.U_M = Band(c.U_M);
    c.U = std::max(c.U, c.U_M);
}

} // namespace

double Calc_Standard_Section_Utilisation(STANDARD_RESISTANCE_CHECK& c, const STEEL_PROFILE& p)
{
    const STANDARD_SECTION_FORCES& f = c.Forces;
    const bool axial_or_bending = Present_Force(f.N) || Present_Moment(f.M_y) || Present_Moment(f.M_z);
    const bool shear = Present_Force(f.V_y) || Present_Force(f.V_z);
    if (Present_Moment(f.T) && !Check_Torsion(c, p))
        return c.U;
    if (shear) {
        const bool carries_on = Check_Shear(c);
        // The flag stays set only if N or a moment is there to be reduced. With shear alone, or
        // after a shear failure, the check ends here.
        c.Shear_Reduction = carries_on && axial_or_bending;
        if (!c.Shear_Reduction)
            return c.U;
    }
    if (!Check_Axial(c, p))
        return c.U;
    if (!Present_Moment(f.M_y) && !Present_Moment(f.M_z))
        return c.U;
    Reduce_Bending_for_Shear(c, p);
    // Keeps the bending resistances after shear but before N, since the next step overwrites them
    // in place.
    c.M_y_Rd_before_N = c.M_y_Rd;
    c.M_z_Rd_before_N = c.M_z_Rd;
    if (Present_Force(f.N))
        Reduce_Bending_for_Axial(c, p);
    Check_Bending(c);
    return c.U;
}
