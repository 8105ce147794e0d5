// The elastic stress checks of the main section check (EN 1993-1-1, 6.2.1(5); DIN 18800-1, El. 747 to 750),
// the c/t classification at the required level and flexural buckling (EN 1993-1-1, 6.3.1).

#include <cmath>
#include <numbers>

#include "sections/checks/buckling_curve.h"
#include "sections/checks/check_settings.h"
#include "sections/checks/section_check_steps.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/section_part_classes.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "standards/materials/aluminium_grades.h"

namespace {

// Compares the stresses of the evaluated section with their design values, classifies the plate
// parts for the level reached and checks flexural buckling. The elastic step merges the plastic
// utilisation with its own and may raise the level, so it must run before the c/t step, which
// picks its limits by that level. Buckling uses only the normal force and keeps its utilisation
// apart in U_b. The mask is both input and record: bits of rules that were not applied are cleared
// as the steps decide. Stresses are in MN/m², section values in cm units.
constexpr double MN_to_kN_cm2 = 0.1;
constexpr double Half = 0.5;
constexpr double Local_Plastic_Stress = 0.8; // DIN 18800-1, El. 749: σ_v up to 1.1·f_d where |σ| ≤ 0.8·f_d
constexpr double Local_Plastic_Factor = 1.1;
constexpr double Simplified_Scale = 0.001; // kN/m² to MN/m²
constexpr int Plastic_Methods =
    Mask_Analytic | Mask_Partial_Forces | Mask_Limit_Stresses | Mask_Extended_Partial_Forces;
constexpr double Small_Inertia = 1e-8;
constexpr double Small_Angle = 0.001;
constexpr double m_to_cm = 100.0;
constexpr double cm_to_mm = 10.0;
constexpr char Turned_Mark = '-'; // first character of the name text of a turned profile

/// σ_v up to 1.1·f_d in spatial checks where every fibre stress N/A ± M/W stays at 0.8·f_d.
bool Spatial_Local_Plastification(const SECTION_CHECK_RUN& run)
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const double W_y[2] = {v.W_u_pos, v.W_u_neg}, W_z[2] = {v.W_v_pos, v.W_v_neg};
    for (int i = 0; i < 2; ++i) {
        if (W_y[i] == 0.0 || W_z[i] == 0.0)
            return true;
    }
    const double limit = Local_Plastic_Stress * run.f_d;
    // The factor 10 turns kN/cm² into MN/m²; the 1000 below does the same for a moment in kNm over
    // a modulus in cm³. M_y = 50 kNm with W = 500 cm³ gives 100 MN/m².
    const double sigma_N = v.A > 0.0 ? 10.0 * run.Forces.N / v.A : 0.0;
    for (int i = 0; i < 2; ++i) {
        // N is combined with one moment at a time; M_y and M_z are not added together.
        if (std::fabs(sigma_N + 1000.0 * run.Forces.M_y / W_y[i]) > limit)
            return false;
        if (std::fabs(sigma_N - 1000.0 * run.Forces.M_z / W_z[i]) > limit)
            return false;
    }
    return true;
}

double Equivalent_Design_Stress(SECTION_CHECK_RUN& run, double tau_Rd, double* U_v)
{
    double sigma_v_Rd = run.f_d;
    *U_v = 0.0;
    if ((run.Mask & Mask_Equivalent_Stress) == 0)
        return sigma_v_Rd;
    // σ_v is needed only if both σ and τ exceed half their design values. For f_d = 200 and σ = 90
    // MN/m² it is skipped whatever τ is, U_v stays 0, and the bit left in the mask shows that the
    // exemption applied.
    if ((run.Mask & Mask_Equivalent_When_Both_High) != 0 &&
        !(run.sigma_abs > Half * run.f_d && run.tau_max > Half * tau_Rd)) {
        run.Mask &= ~Mask_Local_Plastification;
        return sigma_v_Rd;
    }
    run.Mask &= ~Mask_Equivalent_When_Both_High;
    if ((run.Mask & Mask_Local_Plastification) != 0) {
        const bool allowed =
            run.Spatial ? Spatial_Local_Plastification(run) : run.sigma_abs <= Local_Plastic_Stress * run.f_d;
        // For f_d = 200 MN/m² a σ of 150 stays below 160 and raises the limit for σ_v to 220.
        // Otherwise the bit is cleared, so the mask passed to the report matches the limit used.
        if (allowed) {
            sigma_v_Rd = Local_Plastic_Factor * run.f_d;
        } else {
            run.Mask &= ~Mask_Local_Plastification;
        }
    }
    if (run.Family == Family_EN_1999_1_1)
        sigma_v_Rd *= std::sqrt(Get_Aluminium_Interaction_C());
    *U_v = run.sigma_v_max / sigma_v_Rd;
    return sigma_v_Rd;
}

} // namespace

void Run_Elastic_Checks(SECTION_CHECK_RUN& run)
{
    SECTION_CHECK_RESULT& r = run.Result;
    if ((run.Mask & Elastic_Mask_DIN_and_Aluminium) == 0) {
        // Without elastic checks a valid plastic result alone sets U; if there is none, U is left
        // as it was.
        if (run.Plastic_Valid)
            run.Out.U = run.U_pl;
    } else {
        const double f_d = run.f_d;
        double U_sigma = (run.Mask & Mask_Normal_Stress) != 0 ? run.sigma_abs / f_d : 0.0;
        const bool simplified = (run.Mask & Mask_Simplified_Stresses) != 0;
        double U_sigma_s = 0.0, U_v_s = 0.0;
        if (simplified) {
            const SECTION_FORCES& f = run.Forces;
            const double A = Cur_VIRE_Section.values.A;
            // Absolute values are added, so the signs of the forces do not matter. For M_y = 100
            // kNm and W_y = 1000 cm³ the inverse is 1000 1/m³, which gives 100000 kN/m² or 100
            // MN/m².
            const double sigma_s =
                (std::fabs(f.M_y) * run.W_y_inv + (run.Spatial ? std::fabs(f.M_z) * run.W_z_inv : 0.0) +
                 (A > 0.0 ? std::fabs(f.N) * 1e4 / A : 0.0)) *
                    Simplified_Scale +
                std::fabs(f.B) * run.Warping_inv * Simplified_Scale;
            U_sigma_s = sigma_s / f_d;
            U_v_s = std::sqrt(sigma_s * sigma_s + 3.0 * run.tau_max * run.tau_max) / f_d;
            // The bit is cleared once the stresses are known and set again below only if they are
            // used.
            run.Mask &= ~Mask_Simplified_Stresses;
        }
        const double tau_Rd = f_d / std::numbers::sqrt3;
        const double U_tau = (run.Mask & Mask_Shear_Stress) != 0 ? run.tau_max / tau_Rd : 0.0;
        double U_v = 0.0;
        double sigma_v_Rd = Equivalent_Design_Stress(run, tau_Rd, &U_v);
        // The simplified stresses replace the point stresses only where those exceed the limit and
        // the simplified ones are lower: 1.08 against 0.96 switches, 0.98 against 0.90 does not.
        // Both utilisations change together, and the σ_v limit returns to f_d because U_v_s was
        // formed with it.
        if (simplified && ((U_sigma > 1.0 && U_sigma_s < U_sigma) || (U_v > 1.0 && U_v_s < U_v))) {
            U_sigma = U_sigma_s;
            U_v = U_v_s;
            sigma_v_Rd = f_d;
            run.Mask = (run.Mask | Mask_Simplified_Stresses) & ~Mask_Equivalent_When_Both_High;
            // The simplified stresses rest on plastic moduli, so at least the elastic-plastic
            // class is required from the parts.
            if (run.Level < 1)
                run.Level = 1;
        }
        // U_pl takes part in the maximum, so a plastic method that ran with the elastic checks can
        // still govern.
        run.Out.U = std::fmax(std::fmax(U_sigma, U_v), std::fmax(U_tau, run.U_pl));
        run.Status |= Status_Elastic;
        r.f_d = MN_to_kN_cm2 * f_d;
        r.tau_Rd = MN_to_kN_cm2 * tau_Rd;
        r.sigma_v_Rd = MN_to_kN_cm2 * sigma_v_Rd;
        r.U_sigma = U_sigma;
        r.U_tau = U_tau;
        r.U_v = U_v;
        r.U_el = run.Out.U;
        if (run.Text.File != nullptr)
            Write_Elastic_Check_Line(run.Text, run.Mask, run.sigma_abs, run.tau_max, run.sigma_v_max, r);
    }
    // Read after the mask changes of the earlier steps, so a failed analytic interaction with no
    // other plastic method also counts as elastic. U = 0.8 with f_d = 235 gives a governing stress
    // of 188 MN/m².
    if ((run.Mask & Plastic_Methods) == 0) {
        run.Status |= Status_Governing_Elastic;
        run.Out.governing = run.Out.U * run.f_d;
    }
}

void Run_c_t_Check(SECTION_CHECK_RUN& run)
{
    if ((run.Mask & Mask_c_t) == 0)
        return;
    CLASSIFY_INPUT in;
    // The edition bit is kept beside the family because the classification must tell the 2025
    // edition apart; run.Family alone has lost it.
    in.family = run.Kind != nullptr ? run.Kind->Kind_Word & (Family_Bits | Kind_EN_1993_2025) : Family_DIN_18800;
    in.flags = Classify_Reduced_Stress;
    // A factor other than 1, as set in fire, is handed over as a given ε.
    if (run.c_t_Factor != 1.0)
        in.flags |= Classify_Given_Epsilon;
    if (run.Family == Family_EN_1999_1_1) {
        if (Is_Aluminium_Buckling_Class_B(run.Grade) != 0)
            in.flags |= Classify_Buckling_Class_B;
        if (!run.Library_Profile)
            in.flags |= Classify_Welded;
    }
    in.f_y = run.f_y;
    in.E = run.E;
    in.stress_limit = run.f_d;
    in.epsilon = run.c_t_Factor;
    CLASSIFY_RESULT parts;
    Classify_Section_Parts(&in, &parts);
    // Level 0 takes index 2 with ε_3, level 1 index 1 and level 2 index 0: the more plastic the
    // use, the lower the class limits. A level outside 0 to 2 would read past the arrays.
    const int index = 2 - run.Level;
    const double epsilons[3] = {parts.epsilon_1, parts.epsilon_2, parts.epsilon_3};
    run.Status |= Status_c_t;
    run.Out.U_ct_internal = parts.internal[index];
    run.Out.U_ct_outstand = parts.outstand[index];
    SECTION_CHECK_RESULT& r = run.Result;
    r.U_ct_internal = run.Out.U_ct_internal;
    r.U_ct_outstand = run.Out.U_ct_outstand;
    r.Required_Class = 2 - run.Level;
    r.U_ct = std::fmax(r.U_ct_internal, r.U_ct_outstand);
    if (run.Text.File != nullptr) {
        Write_c_t_Text(run.Text, run.Level, (in.family & Kind_EN_1993_2025) != 0, epsilons[index], r.U_ct_internal,
                       r.U_ct_outstand);
    }
}

namespace {

// Both tables are indexed by the curve number, so their order must match the curve enumerators.
constexpr double Imperfection[] = {0.13, 0.21, 0.34, 0.49, 0.76}; // EN 1993-1-1, Table 6.1
constexpr const char* Curve_Names[] = {"a0", "a", "b", "c", "d"};

struct BUCKLING_INPUT
{
    double I = 0.0; ///< cm⁴
    double beta = 1.0, L = 0.0;
    int axis = 0;
};

BUCKLING_DIRECTION Calc_Direction(const SECTION_CHECK_RUN& run, const BUCKLING_INPUT& in, double N_pl_d,
                                  double lambda_1, double h_over_b)
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    BUCKLING_DIRECTION d;
    d.beta = in.beta;
    d.L = m_to_cm * in.L;
    d.L_cr = d.beta * d.L;
    // Length and radius of gyration are both in cm. L = 4 m, β = 1 and I/A = 25 cm² give 400/5 =
    // 80; over λ_1 = 93.9 that is 0.852.
    d.lambda_bar = d.L_cr / (std::sqrt(in.I / v.A) * lambda_1);
    const int shape = run.Library_Profile ? Get_Profile_Shape_Class(run.Profile_Name) : run.Request->shape;
    const int curve =
        Select_Buckling_Curve(in.axis, run.Grade, shape, h_over_b, cm_to_mm * v.t_max, run.Library_Profile ? 1 : 0);
    // Curve d and any unrecognised number take the largest imperfection, 0.76; the unrecognised
    // one is shown as "?" in the texts.
    d.alpha = curve >= Curve_a0 && curve <= Curve_c ? Imperfection[curve] : Imperfection[Curve_d];
    d.Curve = curve >= Curve_a0 && curve <= Curve_d ? Curve_Names[curve] : "?";
    d.Phi = 0.5 * (1.0 + d.alpha * (d.lambda_bar - 0.2) + d.lambda_bar * d.lambda_bar);
    // The first case keeps the root from a negative argument, the cap holds stocky members at 1.
    // With λ_bar = 0.852 and α = 0.34, Phi is 0.974 and chi about 0.69; with λ_bar = 0.1 the
    // formula would give 1.04 and is cut to 1.
    d.chi = d.Phi < d.lambda_bar
                ? 1.0
                : std::fmin(1.0, 1.0 / (d.Phi + std::sqrt(d.Phi * d.Phi - d.lambda_bar * d.lambda_bar)));
    d.N_pl_d = N_pl_d;
    d.N_b_Rd = d.chi * N_pl_d;
    // Compression is negative, so the sign is turned to make the utilisation positive.
    d.U = d.N_b_Rd > 0.0 ? std::fmax(0.0, -run.Forces.N / d.N_b_Rd) : 0.0;
    return d;
}

} // namespace

void Run_Buckling_Check(SECTION_CHECK_RUN& run)
{
    const int directions = Mask_Buckling_In_Plane | Mask_Buckling_Out_of_Plane | Mask_Buckling_Reserved;
    if ((run.Mask & directions) == 0)
        return;
    // Tension is positive, so a member without compression cannot buckle and no status bit is set.
    if (run.Forces.N >= 0.0) {
        run.U_b = 0.0;
        if (run.Text.File != nullptr)
            Write_No_Buckling_Text(run.Text, run.Forces.N);
        return;
    }
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const SECTION_CHECK_PARAMETERS& p = *run.Parameters;
    // The strength is looked up afresh because run.f_y already contains the fire factor, which
    // would otherwise be applied twice.
    double f_y = Get_Section_Material_fy(run.Kind, run.Grade, cm_to_mm * v.t_max);
    double E = run.E;
    if ((run.Mask & Mask_Fire_Reduction) != 0) {
        f_y *= p.Fire_Strength_Factor;
        E *= p.Fire_Stiffness_Factor;
    }
    // The factor 0.1 turns MN/m² into kN/cm²: 235 MN/m², γ_M1 = 1 and 50 cm² give 1175 kN.
    const double N_pl_d = 0.1 * f_y / run.gamma_M1 * v.A;
    const double lambda_1 = std::numbers::pi * std::sqrt(E / f_y);
    // For a turned profile the extents and axes swap roles: h/b is inverted and in-plane buckling
    // is about the profile's own z axis. An empty name is allowed, since its first character is
    // the terminator.
    const bool rotated = run.Name[0] == Turned_Mark;
    const double y_extent = v.y_max - v.y_min, z_extent = v.z_max - v.z_min;
    double h_over_b = y_extent != 0.0 ? z_extent / y_extent : 0.0;
    if (rotated)
        h_over_b = z_extent != 0.0 ? y_extent / z_extent : 0.0;
    const bool turned = std::fabs(v.alpha) > Small_Angle;
    // If the principal axes deviate from y and z, a plane check uses the smaller principal moment
    // for both directions; spatial checks use I_u in the plane and I_v out of it.
    const double I_small = std::fmin(v.I_u, v.I_v);
    const double I_in = run.Spatial ? v.I_u : (turned ? I_small : v.I_y);
    const double I_out = run.Spatial ? v.I_v : (turned ? I_small : v.I_z);
    const BUCKLING_INPUT inputs[2] = {{I_in, p.beta_in, p.L_in, rotated ? 1 : 0},
                                      {I_out, p.beta_out, p.L_out, rotated ? 0 : 1}};
    const int bits[2] = {Mask_Buckling_In_Plane, Mask_Buckling_Out_of_Plane};
    const int status[2] = {Status_Buckling_In_Plane, Status_Buckling_Out_of_Plane};
    for (int i = 0; i < 2; ++i) {
        // A vanishing second moment would give a zero radius of gyration and a division by zero in
        // the slenderness, so that direction is passed over without a status bit.
        if ((run.Mask & bits[i]) == 0 || inputs[i].I <= Small_Inertia)
            continue;
        BUCKLING_DIRECTION d = Calc_Direction(run, inputs[i], N_pl_d, lambda_1, h_over_b);
        d.Direction = i;
        d.Axis = inputs[i].axis == 0 ? "y" : "z";
        // The larger of the two directions counts; U_b does not enter Out.U and meets it only in
        // U_overall.
        run.U_b = std::fmax(run.U_b, d.U);
        run.Status |= status[i];
        if (run.Text.File != nullptr)
            Write_Buckling_Text(run.Text, d, run.Spatial);
    }
}
