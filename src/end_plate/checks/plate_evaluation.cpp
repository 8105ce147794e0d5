/*
 * Turns the FE results of one load combination into utilisations, an error state and list output.
 * Bolt extremes come first, then the strip check at mesh nodes or elements as FE_Option_1 selects,
 * then the verdict on plastified bolts. The helpers share the combination's result record and a
 * small local state whose error flag, once set, marks the plate as failed after the checks have
 * run. Envelopes and list texts follow the checks because they read the values those write into
 * the sites and the record. FE bolt forces are in kN, while limit forces and the stored extremes
 * are in N.
 */
#include "end_plate/checks/plate_evaluation.h"
#include "end_plate/checks/plate_evaluation_steps.h"

#include "end_plate/checks/check_sections.h"
#include "end_plate/checks/single_bolt_checks.h"
#include "end_plate/fe_results/result_envelopes.h"
#include "end_plate/model/end_plate.h"
#include "geometry/scalar_routines.h"
#include "report/print_options/accepted_excess.h"
#include "sections/checks/plate_strip.h"
#include "standards/materials/steel_grades.h"
#include "standards/materials/steel_material.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Bolt forces F_t of the FE results are multiplied by this before they are stored or compared in
// N: 12.5 kN becomes 12500 N.
constexpr double Newton_per_Kilonewton = 1000.0;
constexpr double Kilonewton_per_Newton = 0.001;
/// Strip check: compression, tension, normal stresses of both signs, shear and equivalent stress.
constexpr int Strip_Check_Mask = 0x31c;
/// mm to cm of the strip thickness.
constexpr double Centimetre_per_Millimetre = 0.1;
/// σ = 4 m / t² of the fully plastic strip, with m in kNm/m = 1000 N·mm/mm.
constexpr double Plastic_Moment_Factor = 4000.0;

// Design strengths in N/mm². Both stay 0 when no partial factor is given, and the site checks read
// an f_yd of nearly 0 as "no strength".
struct PLATE_STRENGTHS
{
    double f_yd = 0.0;
    double tau_yd = 0.0;
};

PLATE_STRENGTHS Plate_Strengths(const END_PLATE& joint)
{
    double f_y = 0.0, f_u = 0.0;
    Get_Range_Strengths(joint.Plate.Material, joint.Plate.T, &f_y, &f_u);
    // The reduction factor applies in every design situation other than the persistent one.
    const double k = joint.Design_Situation != SITUATION_PERSISTENT ? joint.Fire_Factor_fy : 1.0;
    if (joint.Gamma_Plate_Used < Negligible_Value) {
        return {}; // no partial factor: no design strength, so the plate check fails rather than passing
    }
    // Example: f_y = 235, k = 1 and a partial factor of 1.1 give f_yd = 213.6 and tau_yd =
    // 213.6/√3 = 123.3 N/mm².
    return {Calc_Ratio(k * f_y, joint.Gamma_Plate_Used), Calc_fy_over_gamma_sqrt3(k * f_y, joint.Gamma_Plate_Used)};
}

// Collects failures across the steps of one evaluation. Nothing resets error, so one failed site
// or a failed bolt strain is enough to fail the combination.
struct PLATE_STATE
{
    bool error = false;
    bool strength_missing = false; // plastic method without f_yd: this and every following site stay unchecked
};

/// The elastic check of the unit-width strip at one site; false when the strip check was not possible.
template <class VALUES>
bool Check_Elastic_Site(const END_PLATE& joint, const PLATE_STRENGTHS& s, VALUES& v, bool element_site)
{
    PLATE_STRIP_CHECK strip;
    strip.t = Centimetre_per_Millimetre * joint.Plate.T;
    PLATE_STRIP_FORCES forces;
    forces.v_x = v.Q_x;
    forces.v_y = v.Q_y;
    forces.m_x = v.M_xx;
    forces.m_y = v.M_yy;
    forces.m_xy = v.M_xy;
    PLATE_STRIP_STRESSES stresses;
    PLATE_STRIP_UTILISATIONS u;
    const int mask = Strip_Check_Mask;
    // The limits are filled by position: tau_yd belongs in the third place, f_yd in the others.
    const PLATE_STRIP_LIMITS limits{s.f_yd, s.f_yd, s.tau_yd, s.f_yd};
    bool ok = Calc_Plate_Strip_Stresses(&strip, &forces, &stresses) != 0;
    // The call stands to the left of && so that it runs even when the stresses failed; with ok
    // first, it would be skipped and u would not be filled.
    ok = Calc_Plate_Strip_Utilisations(&mask, &limits, &stresses, &u) != 0 && ok;
    // The strip's σ_v is the equivalent stress itself, not its square: no second root.
    double U = s.f_yd > Negligible_Value ? std::fabs(stresses.sigma_v) / s.f_yd : Failed_Utilisation;
    if (U > Part_Failure_Threshold) {
        U = std::max(U, 0.0);
        U = Running_Maximum(U, u.U_normal, Part_Failure_Threshold);
        U = Running_Maximum(U, u.U_tau, Part_Failure_Threshold);
        // The strip check's own equivalent stress utilisation U_v is taken for element sites only;
        // at nodes the equivalent stress enters through the quotient formed above.
        if (element_site) {
            U = Running_Maximum(U, u.U_v, Part_Failure_Threshold);
        }
    }
    v.U_Sigma = Snap_Utilisation(U);
    v.Sigma_x = stresses.sigma_abs_max;
    v.Tau = stresses.tau_max;
    v.Sigma_v = stresses.sigma_v;
    return ok;
}

/// The plastic check of the strip: the von Mises stress of the fully plastic strip over f_yd.
template <class VALUES>
void Check_Plastic_Site(const END_PLATE& joint, const PLATE_STRENGTHS& s, VALUES& v)
{
    // Requires f_yd above Negligible_Value, which the caller tests, because the utilisation
    // divides by it. Example: M_xx = 10 kNm/m on t = 20 mm gives 4000 · 10 / 400 = 100 N/mm².
    // Shear needs no factor, since kN/m equals N/mm: 200 / 20 = 10 N/mm².
    const double t = joint.Plate.T;
    const double sigma_x = Plastic_Moment_Factor * v.M_xx / (t * t);
    const double sigma_y = Plastic_Moment_Factor * v.M_yy / (t * t);
    const double tau_xy = Plastic_Moment_Factor * v.M_xy / (t * t);
    const double tau_xz = v.Q_x / t, tau_yz = v.Q_y / t;
    const double sigma_v2 = sigma_x * sigma_x + sigma_y * sigma_y - sigma_x * sigma_y +
                            3.0 * (tau_xy * tau_xy + tau_xz * tau_xz + tau_yz * tau_yz);
    // A NaN force of the FE results gives a NaN σ_v², which no comparison catches: the check was not possible.
    if (!std::isfinite(sigma_v2)) {
        v.U_Sigma = Failed_Utilisation;
    } else {
        v.U_Sigma = sigma_v2 > Negligible_Value ? Snap_Utilisation(std::sqrt(sigma_v2) / s.f_yd) : 0.0;
    }
    // The stress fields belong to the elastic strip, so they are cleared here rather than left
    // with values from elsewhere.
    v.Sigma_x = v.Tau = v.Sigma_v = 0.0;
}

/// Plastic node utilisations of the FE analysis; elements have none.
inline void Take_Plastic_Node_Values(const FE_ELEMENT_VALUES&, COMBINATION_RESULT&, double&) {}
// Overload resolution on the site type picks this version for nodes and the empty one for
// elements, so the site loop needs no branch. Shear and strain enter the node's U_p and are also
// kept apart as maxima of the combination.
inline void Take_Plastic_Node_Values(const FE_NODE_VALUES& v, COMBINATION_RESULT& r, double& U_p)
{
    const double U_shear = Snap_Utilisation(v.U_q_pl), U_strain = Snap_Utilisation(v.U_eps);
    for (const double u : {U_shear, U_strain}) {
        U_p = Running_Maximum(U_p, u, Part_Failure_Threshold);
    }
    r.Plate_Shear = Running_Maximum(r.Plate_Shear, U_shear, Part_Failure_Threshold);
    r.Plate_Strain = Running_Maximum(r.Plate_Strain, U_strain, Part_Failure_Threshold);
}

// Works in two passes over the same sites: the first fills U_Sigma and U_bz, the second combines
// them with the FE utilisations into U_p. Both skip sites flagged as not checked, whose values
// stay untouched.
template <class VALUES>
void Check_Plate_Sites(const END_PLATE& joint, std::span<VALUES> sites, COMBINATION_RESULT& r, PLATE_STATE& state)
{
    const PLATE_STRENGTHS s = Plate_Strengths(joint);
    constexpr bool element_site = std::is_same_v<VALUES, FE_ELEMENT_VALUES>;
    for (VALUES& v : sites) {
        if ((v.Flags & FE_VALUES_NOT_CHECKED) != 0) {
            continue;
        }
        if (joint.Plate_Check_Plastic == 0) {
            if (!Check_Elastic_Site(joint, s, v, element_site)) {
                // The loop goes on after a failed strip, so the remaining sites still receive
                // their values.
                state.error = true;
            }
        } else if (state.strength_missing || s.f_yd <= Negligible_Value) {
            state.strength_missing = true;
            state.error = true;
            continue;
        } else {
            Check_Plastic_Site(joint, s, v);
        }
        r.Plate_Stress = Running_Maximum(r.Plate_Stress, v.U_Sigma, Part_Failure_Threshold);
        // Only a positive pressure above the negligible value is checked; elsewhere U_bz keeps the
        // value it came with.
        if (joint.Check_Contact_Pressure != 0 && v.B_z > Negligible_Value) {
            v.U_bz = s.f_yd > Negligible_Value ? Snap_Utilisation(v.B_z / s.f_yd) : Failed_Utilisation;
            r.Contact_Pressure = Running_Maximum(r.Contact_Pressure, v.U_bz, Part_Failure_Threshold);
        }
    }
    for (VALUES& v : sites) {
        if ((v.Flags & FE_VALUES_NOT_CHECKED) != 0) {
            continue;
        }
        double U_p = Snap_Utilisation(v.U_p); // starts at the FE analysis' own utilisation
        U_p = Running_Maximum(U_p, v.U_Sigma, Part_Failure_Threshold);
        U_p = Running_Maximum(U_p, v.U_bz, Part_Failure_Threshold);
        Take_Plastic_Node_Values(v, r, U_p);
        // The combined value replaces the FE utilisation in the site, and the envelopes and the
        // search for the governing site read it from there.
        v.U_p = U_p;
        r.Plate = Running_Maximum(r.Plate, U_p, Part_Failure_Threshold);
    }
    // Check_Plastic_Site returns nothing, so a failure there can reach the error flag only through
    // this test on the combined maximum.
    if (r.Plate <= Part_Failure_Threshold) {
        state.error = true;
    }
}

/// F_t extremes (N) into the combination and the running maximum of the bolts' strain utilisation.
void Take_Bolt_Extremes(END_PLATE& joint, int index, COMBINATION_RESULT& r, PLATE_STATE& state)
{
    LOAD_COMBINATION& c = joint.Combinations[index];
    const std::span<const BOLT_VALUES> bolts = Combination_Bolt_Values(joint.FE_Results, index);
    double F_min = 0.0, F_max = 0.0;
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        // The first bolt seeds both extremes. Starting from 0 would be wrong for forces of one
        // sign: 30 and 50 kN must give a minimum of 30000 N, not 0. Without bolts both remain 0.
        F_min = i == 0 ? bolts[i].F_t : std::min(F_min, bolts[i].F_t);
        F_max = i == 0 ? bolts[i].F_t : std::max(F_max, bolts[i].F_t);
        r.Bolt_Strain = Running_Maximum(r.Bolt_Strain, bolts[i].U_wt, Part_Failure_Threshold);
    }
    r.Bolt_Strain = Snap_Utilisation(r.Bolt_Strain);
    c.F_t_Min = Newton_per_Kilonewton * F_min;
    c.F_t_Max = Newton_per_Kilonewton * F_max;
    if (r.Bolt_Strain < Part_Failure_Threshold) {
        state.error = true;
    }
}

/// With plastic bolts: U_pl,min of the FE analysis and the case that every bolt reached its plastic limit.
void Judge_Plastic_Bolts(END_PLATE& joint, int index, COMBINATION_RESULT& r, std::FILE* list, int detail)
{
    if (joint.Plastic_Bolts == 0) {
        return;
    }
    // The summaries may be fewer than the combinations; a null pointer then skips the minimum
    // plastic utilisation.
    const FE_COMBINATION_SUMMARY* summary = index < static_cast<int>(joint.FE_Results.FE_Combination_Results.size())
                                                ? &joint.FE_Results.FE_Combination_Results[index]
                                                : nullptr;
    if (joint.Min_Plastic_Utilisation != 0 && summary != nullptr) {
        r.Min_Plastic = Snap_Utilisation(summary->U_pl_Min);
    }
    const std::span<const BOLT_VALUES> bolts = Combination_Bolt_Values(joint.FE_Results, index);
    // Limited by the bolt values present, the bolt count and the array capacity, since one index
    // runs through both the FE values and joint.Bolts.
    const int n = std::min(static_cast<int>(bolts.size()), std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts));
    int plastified = 0;
    for (int i = 0; i < n; ++i) {
        // The comparison is made in kN, with a small tolerance so that a bolt held at its limit
        // counts despite rounding.
        if (bolts[i].F_t > Plastic_Limit_Force(joint, i) * Kilonewton_per_Newton - Negligible_Value) {
            ++plastified;
        }
    }
    // Without n > 0 an empty set of bolts would count as fully plastified.
    if (n > 0 && plastified == n) {
        constexpr int all_plastic_error =
            COMBINATION_ALL_BOLTS_PLASTIC | COMBINATION_PLATE_CHECK_IMPOSSIBLE | COMBINATION_FE_UNUSABLE;
        r.Plate = Failed_Utilisation;
        r.Error |= all_plastic_error | (joint.Check_Bolts != 0 ? COMBINATION_BOLT_CHECK_IMPOSSIBLE : 0);
        // Overwrites what Take_Bolt_Extremes stored, so this function has to run after it.
        joint.Combinations[index].F_t_Min = joint.Combinations[index].F_t_Max = 0.0;
        if (detail >= 1) {
            Write_Check_Error_Line(list, "FEM: Schrauben zu schwach, alle Schrauben plastiziert !!", detail);
        }
    }
    // Beyond what the summary and the verdict accept: 1, or 1 + the tolerance of the print options (a value over 1
    // reads at least 1.001, Judged_Utilisation).
    if (r.Bolt_Strain > 1.0 && !Utilisation_Holds(r.Bolt_Strain, joint.Print_Options.tolerance_percent) &&
        detail >= 1) {
        Write_Check_Error_Line(list, "FEM: Schrauben zu schwach, Ausnutzung aus Dehnung überschritten !!", detail);
    }
}

/// The envelopes over the combinations of every checked site of the evaluation kind.
void Update_Plate_Envelopes(END_PLATE& joint, int index)
{
    // Only the site kind that was evaluated is updated. Values and results are matched by index,
    // and each loop ends at the shorter of the two.
    END_PLATE_FE_RESULTS& results = joint.FE_Results;
    if (joint.FE_Option_1 != 0) {
        const std::span<FE_NODE_VALUES> values = Combination_Node_Values(results, index);
        for (std::size_t i = 0; i < values.size() && i < results.Node_Results.size(); ++i) {
            if ((values[i].Flags & FE_VALUES_NOT_CHECKED) == 0) {
                Update_Node_Result_Envelope(&values[i], &results.Node_Results[i].Envelope, nullptr,
                                            Plate_Envelope_Utilisation);
            }
        }
        return;
    }
    const std::span<FE_ELEMENT_VALUES> values = Combination_Element_Values(results, index);
    for (std::size_t i = 0; i < values.size() && i < results.Element_Results.size(); ++i) {
        if ((values[i].Flags & FE_VALUES_NOT_CHECKED) == 0) {
            Update_Element_Result_Envelope(&values[i], &results.Element_Results[i].Envelope, nullptr,
                                           Plate_Envelope_Utilisation);
        }
    }
}

} // namespace

// Gives the list texts the same f_yd as the check, so printed quotients agree with the
// utilisations.
double Plate_Design_Yield_Strength(const END_PLATE& joint)
{
    return Plate_Strengths(joint).f_yd;
}

/// The plastic limit force F_t,f of a bolt, N.
double Plastic_Limit_Force(const END_PLATE& joint, int i)
{
    return joint.Bolt_Utilisation_Factor * joint.Bolts[i].Ft_Rd_Gamma;
}

// Example without preload: R = 100 kN for two bolts, F = 40 and 60 kN, bolt strain utilisation
// 0.5. C is 40 and 60; C/0.5 gives 80 and 120, so D is 80 and, capped at R, 100. U = 100/180 =
// 0.556, above the smallest ratio 0.4, and stays.
PLASTIC_BOLT_FORCE_TERMS Calc_Plastic_Bolt_Force_Terms(const END_PLATE& joint, int index, double bolt_strain,
                                                       double current)
{
    const std::span<const BOLT_VALUES> bolts = Combination_Bolt_Values(joint.FE_Results, index);
    const int n = std::min(static_cast<int>(bolts.size()), std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts));
    PLASTIC_BOLT_FORCE_TERMS t;
    t.Bolt_Strain = bolt_strain;
    int below = 0;
    for (int i = 0; i < n; ++i) {
        const END_PLATE_BOLT& bolt = joint.Bolts[i];
        PLASTIC_BOLT_TERM b;
        b.R = Plastic_Limit_Force(joint, i);
        b.F = Newton_per_Kilonewton * bolts[i].F_t;
        b.w = bolts[i].W_t;
        const bool below_limit = b.F < b.R - Negligible_Value;
        below += below_limit ? 1 : 0;
        const bool preloaded = bolt.Preload > Negligible_Value;
        b.Elongated = b.w > Negligible_Value;
        if (b.Elongated) {
            // At the limit F no longer grows with the elongation, and under preload it is not
            // taken as the elastic share, so both cases use elongation times stiffness. This lets
            // the ratio exceed 1: 150 kN against R = 100 kN gives 1.5.
            const double F_elastic = preloaded || !below_limit ? b.w * bolt.Spring_Stiffness : b.F;
            if (b.R > Negligible_Value) {
                const double ratio = F_elastic / b.R;
                // A negative Rho means that no bolt has given a ratio yet, so the first one
                // replaces it instead of being compared.
                t.Rho = t.Rho < 0.0 ? ratio : std::min(t.Rho, ratio);
            }
            b.C = preloaded ? std::min(F_elastic, b.F) : b.F;
        }
        if (bolt_strain <= Negligible_Value) {
            b.D = b.R;
        } else {
            const double C_strain = b.C / bolt_strain;
            // The lower bound C matters for a strain utilisation above 1: with 1.25 and C = 50 kN
            // the quotient is 40 kN, and D is raised to 50 kN.
            b.D = C_strain >= b.R ? b.R : std::max(C_strain, b.C);
        }
        t.S += b.C;
        t.Sum_D += b.D;
        t.Bolts.push_back(b);
    }
    t.U = t.Sum_D > Negligible_Value ? t.S / t.Sum_D : current;
    // As long as one bolt is below its limit, the elastic ratio may not push the result above 1.
    // An unelongated bolt gives no ratio but still counts as below, so a lone ratio of 1.5 from
    // another bolt becomes 1.
    if (below > 0 && t.Rho > 1.0) {
        t.Rho = 1.0;
    }
    t.U = t.Rho > t.U ? t.Rho : t.U;
    return t;
}

double Calc_Plastic_Bolt_Force_Utilisation(const END_PLATE& joint, int index, double bolt_strain, double current)
{
    return Calc_Plastic_Bolt_Force_Terms(joint, index, bolt_strain, current).U;
}

// index must be valid for both Combinations and Combination_Results, which are accessed without a
// range check.
int Evaluate_Combination_Plate(END_PLATE& joint, int index, std::FILE* list, int detail)
{
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    PLATE_STATE state;
    Take_Bolt_Extremes(joint, index, r, state);
    if (joint.Check_Mode != CHECK_MODE_FE_ONLY && joint.Check_Plate_Stress != 0) {
        if (joint.FE_Option_1 != 0) {
            Check_Plate_Sites(joint, Combination_Node_Values(joint.FE_Results, index), r, state);
        } else {
            Check_Plate_Sites(joint, Combination_Element_Values(joint.FE_Results, index), r, state);
        }
    }
    Judge_Plastic_Bolts(joint, index, r, list, detail);
    // Applied after Judge_Plastic_Bolts, so the failure value is the last one written to r.Plate.
    // The steps below still run, and the list shows the results of a failed combination too.
    if (state.error) {
        r.Error |= COMBINATION_FE_UNUSABLE | COMBINATION_PLATE_CHECK_IMPOSSIBLE;
        r.Plate = Failed_Utilisation;
        Write_Check_Error_Line(list, "Stirnplatte: Fehler beim Spannungsnachweis !!", detail);
    }
    Update_Plate_Envelopes(joint, index);
    Write_FE_Output(joint, index, list, detail);
    Write_FE_Summary(joint, index, list, detail);
    if (joint.Plastic_Bolts != 0 && joint.Plastic_Bolt_Force_Utilisation != 0 && joint.Bolt_Count > 0) {
        // Needs the bolt strain set by Take_Bolt_Extremes and must precede the result lines, which
        // print the new value. The terms are kept so that the list shows the very figures used.
        const PLASTIC_BOLT_FORCE_TERMS terms =
            Calc_Plastic_Bolt_Force_Terms(joint, index, r.Bolt_Strain, r.Plastic_Bolt_Forces);
        r.Plastic_Bolt_Forces = Snap_Utilisation(terms.U);
        if (list != nullptr && detail >= 2) {
            Write_Plastic_Bolt_Force_Terms(terms, list);
        }
    }
    Write_Plate_Result_Lines(joint, index, list, detail);
    Close_Check_Section(list);
    return state.error ? 1 : 0;
}
